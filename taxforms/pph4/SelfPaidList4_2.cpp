/*
 * Registers the two self-paid list classes during static initialisation, each under its form's key
 * with a factory that makes a new list.
 */
#include "SelfPaidList4_2.h"

#include "CodeSets.h"

namespace {
const mv::Registration<ListClasses> kRent(CodeSets::formKey(QString(lists4_2::kRentList.form)),
                                          [] { return std::make_unique<CDPPhSewaTanahBangunan>(); });
const mv::Registration<ListClasses> kConstruction(
    CodeSets::formKey(QString(lists4_2::kConstructionList.form)),
    [] { return std::make_unique<CDPPhJasaKonstruksi>(); });
}  // namespace
