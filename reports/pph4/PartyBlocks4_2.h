#pragma once
// The party blocks of the rent and construction slips. A slip withheld by
// another party (mode 3) prints this taxpayer in the upper block, with the
// address stored on the slip, and the counterparty as the withholder; every
// other mode leaves the blocks as the frame filled them.

#include "SlipPrintout.h"

namespace pph4print {

void exchangePartiesInModeThree(SlipPrintout::FillSteps& s);

}  // namespace pph4print
