/*
 * Describes the foreign shipping and airline slip to Slip15 as one static row of data, and
 * registers the class's factory under its form key.
 */
#include "CF113314.h"

#include "Cells15.h"
#include "mv/Registry.h"

using cells::Norm;
using Family15::normCellsByRule;

// The row with variant 0 names three cells, since "B4b3" resolves to B4b3, B4b4 and B4b5, where
// F113313's last row names a tax alone.
const Slip15::Face& CF113314::faceRow() {
    // clang-format off
    static const Face face{QLatin1StringView{"F113314"}, 16, true, TaxRule::RateFirst,
                           normCellsByRule(Family15::cellsF113314(), {Norm::Gross, Norm::Rate, Norm::Tax}),
                           {Family15::returnLine(1, "B33"),
                            Family15::returnLine(2, "B4a3"),
                            Family15::returnLine(0, "B4b3")},
                           true,
                           &Family15::cellsF113314()};
    // clang-format on
    return face;
}

CF113314::CF113314() : Slip15(faceRow()) {}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113314")),
                                            [] { return std::make_unique<CF113314>(); });
}  // namespace
