#include "CF113313.h"

#include "mv/Registry.h"

const Slip15::Face& CF113313::faceRow() {
    // clang-format off
    static const Face face{QLatin1StringView{"F113313"}, 16, true, TaxRule::RateFirst,
                           {"JMLBRUTO", "Tarif", "PPHDIPTG"},
                           {{1, "B13",  "B14",  "B15"},
                            {2, "B2a3", "B2a4", "B2A5"},
                            {3, "B2b3", "B2b4", "B2B5"},
                            {0, nullptr, nullptr, "B2D5"}},
                           true};
    // clang-format on
    return face;
}

CF113313::CF113313() : Slip15(faceRow()) {}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113313")),
                                            [] { return std::make_unique<CF113313>(); });
}  // namespace
