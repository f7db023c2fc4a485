#pragma once
// The party blocks of a slip whose tax another party withheld from this
// taxpayer: when the slip's `KD_PEMOTONG` is the form's code (compared as a
// number; an empty code is no match), the upper block prints this taxpayer
// (the profile's masked NPWP and name, with the address stored on the slip
// in `ALM`) and the lower block the counterparty as the withholder; any
// other code leaves the blocks as the frame filled them. The lower block
// never prints an address.

#include "SlipPrintout.h"

void exchangePartiesWhen(SlipPrintout::FillSteps& s, int otherPartyCode, const char* addressField);
