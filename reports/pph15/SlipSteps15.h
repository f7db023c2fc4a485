#pragma once
// What the three PPh 15 slips write beyond the shared slip frame: the gross
// ("#,##0") and the rate ("0.00"), each written whatever its value (the tax
// is the frame's total, its words only when it is neither empty nor 0).

#include "SlipPrintout.h"

namespace slip15 {

void grossAndRate(SlipPrintout::FillSteps& s);
// The fields grossAndRate writes.
inline const std::vector<const char*> kGrossAndRate = {"JmlBruto", "Tarif"};

}  // namespace slip15
