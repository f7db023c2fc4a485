#pragma once
// The tax office a return is addressed to, written into its designer: the
// office's address into `ALAMATKPP`, then its name into `NM_KPP`. The code is
// bound as a parameter. An office the table lacks leaves both blank without
// a message; any failure (the connection, the query, an empty address or
// name in the row found) shows its description once and ends the lookup,
// and the caller's fill goes on. Each return printout's private pGetKPP
// calls it. Written `EachOnItsOwn`, an empty address prints blank and the
// name is still written (a failure of one write ends only that write).

#include <QString>

namespace mv::report {
class Report;
}

enum class TaxOfficeWrites { Together, EachOnItsOwn };

// The name alone of the office of that code: empty when the table lacks
// it; any failure (an empty name included) shows its description and gives
// an empty name.
QString taxOfficeName(const QString& code);

void fillTaxOffice(mv::report::Report& designer, const QString& code,
                   TaxOfficeWrites writes = TaxOfficeWrites::Together);
