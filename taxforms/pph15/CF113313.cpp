/*
 * Supplies the one row of data that turns the shared steps of Slip15 into this slip, and registers
 * a factory so the class can be made from its form key.
 */
#include "CF113313.h"

#include "Cells15.h"
#include "mv/Registry.h"

using cells::Norm;
using Family15::normCellsByRule;

// Built on the first call and shared by all instances. Each returnLine finds the gross cell and
// takes the next two as rate and tax, so "B13" gives B13, B14 and B15.
const Slip15::Face& CF113313::faceRow() {
    // clang-format off
    static const Face face{QLatin1StringView{"F113313"}, 16, true, TaxRule::RateFirst,
                           normCellsByRule(Family15::cellsF113313(), {Norm::Gross, Norm::Rate, Norm::Tax}),
                           {Family15::returnLine(1, "B13"),
                            Family15::returnLine(2, "B2a3"),
                            Family15::returnLine(3, "B2b3"),
                            {0, nullptr, nullptr, "B2D5"}},
                           true,
                           &Family15::cellsF113313()};
    // clang-format on
    return face;
}

CF113313::CF113313() : Slip15(faceRow()) {}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113313")),
                                            [] { return std::make_unique<CF113313>(); });
}  // namespace
