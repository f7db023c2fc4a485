#pragma once
// The head of a return form, written the same way by every family's return
// printout, each write one step of the caller's runner, in this order: the
// signing date `TGLCTK`, `BLNCTK`, `THNCTK` ("DD", "MMMM", "YYYY" of the
// return's `TGL_LAPOR`, or of the family's own date cell), `TH_PAJAK` and `MS_PAJAK` of the call, the
// profile's `NPWP` (masked), the return's own name `NMWP` (returnAgentName), the profile's `ALAMAT` and
// `KOTA_WP`, the signer's
// name and position (`ttdPJBT`, `JbtnPjbt`) for the article and the print
// context's period, and the tax office of digits 10 to 12 of the profile's
// NPWP (not looked up for an empty one).

#include <QString>
#include <QStringList>
#include <QVariant>

struct ReturnSources;
class FillRunner;

namespace mv::report {
class Report;
}

namespace mv {
class Recordset;
}

// The agent's name a return prints: the one stored in the return (`nameCell`
// of its record), which its window shows as well, so that a return made
// before the profile was renamed prints the name it was made under; the
// profile's where the return holds none.
QVariant returnAgentName(const mv::Recordset& ret, const mv::Recordset& profile,
                         const char* nameCell = "NmWP");

using SignerLookup = QString (*)(qint16 article, qint16 month, qint16 year, qint16 correction);

void fillReturnHeading(mv::report::Report& r, const ReturnSources& s, qint16 article, SignerLookup name,
                       SignerLookup position, FillRunner& step, const char* dateCell = "TGL_LAPOR");

// The fields the head writes, the tax office's name and address among them.
QStringList returnHeadingFields();
