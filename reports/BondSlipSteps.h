#pragma once
// The fill steps the bond-interest slips of every family share: the bond's
// three dates in the stored short date form, its name and serial number as
// stored, and the not-withheld tick (ticked when its cell is not 0, as laid
// out when empty).

#include "SlipPrintout.h"

namespace bondslip {

void dates(SlipPrintout::FillSteps& s);
void notWithheldTick(SlipPrintout::FillSteps& s, const char* cell);
void names(SlipPrintout::FillSteps& s);

}  // namespace bondslip
