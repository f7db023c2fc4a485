#pragma once
// The other-service names a PPh 23 slip printout writes, from the services
// list of the slip's regulation.

#include "ServiceNames.h"
#include "mv/report/Report.h"

class FillRunner;

namespace services {

// Writes the names of a PPh 23 slip's three other services (cells and
// fields A8a2, A8b2, A8c2) from `list`, each as a step of `step`: a code
// "00" or an empty one names none. A name that cannot be found stays
// empty: the first such failure shows its description once, and the fill
// goes on.
void writeSlipNames(FillRunner& step, mv::report::Report& report, const mv::Recordset& slip,
                    mv::Recordset& list);

}  // namespace services
