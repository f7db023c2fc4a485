/*
 * Supplies the facts that turn the shared slip core into the airline charter slip, and registers
 * the class under its form key so that it can be created by form.
 */
#include "cf113315.h"

#include "Cells15.h"
#include "mv/Registry.h"

using cells::Norm;
using Family15::normCellsByRule;

// Static because Slip15 keeps only a reference to it.
const Slip15::Face& cf113315::faceRow() {
    // clang-format off
    static const Face face{QLatin1StringView{"F113315"}, 15, false, TaxRule::ProductFirst,
                           normCellsByRule(Family15::cellsF113315(), {Norm::Rate, Norm::Gross, Norm::Tax}),
                           {Family15::returnLine(0, "B53")},
                           false,
                           &Family15::cellsF113315()};
    // clang-format on
    return face;
}

cf113315::cf113315() : Slip15(faceRow()) {}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113315")),
                                            [] { return std::make_unique<cf113315>(); });
}  // namespace
