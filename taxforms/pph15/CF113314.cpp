#include "CF113314.h"

#include "mv/Registry.h"

const Slip15::Face& CF113314::faceRow() {
    // clang-format off
    static const Face face{QLatin1StringView{"F113314"}, 16, true, TaxRule::RateFirst,
                           {"JMLBRUTO", "Tarif", "PPHDIPTG"},
                           {{1, "B33",  "B34",  "B35"},
                            {2, "B4a3", "B4a4", "B4a5"},
                            {0, "B4b3", "B4b4", "B4b5"}},
                           true};
    // clang-format on
    return face;
}

CF113314::CF113314() : Slip15(faceRow()) {}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113314")),
                                            [] { return std::make_unique<CF113314>(); });
}  // namespace
