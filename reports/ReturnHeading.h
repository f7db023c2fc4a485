#pragma once
// The head of a return form, written the same way by every family's return
// printout, each write one step of the caller's runner, in this order: the
// signing date `TGLCTK`, `BLNCTK`, `THNCTK` ("DD", "MMMM", "YYYY" of the
// return's `TGL_LAPOR`, or of the family's own date cell), `TH_PAJAK` and `MS_PAJAK` of the call, the
// profile's `NPWP` (masked), `NMWP`, `ALAMAT` and `KOTA_WP` (the profile's
// current name also on a return made before a rename), the signer's name and
// position (`ttdPJBT`, `JbtnPjbt`) for the article and the print
// context's period, and the tax office of digits 10 to 12 of the profile's
// NPWP (not looked up for an empty one).

#include <QString>
#include <QStringList>

struct ReturnSources;
class FillRunner;

namespace mv::report {
class Report;
}

using SignerLookup = QString (*)(qint16 article, qint16 month, qint16 year, qint16 correction);

void fillReturnHeading(mv::report::Report& r, const ReturnSources& s, qint16 article, SignerLookup name,
                       SignerLookup position, FillRunner& step, const char* dateCell = "TGL_LAPOR");

// The fields the head writes, the tax office's name and address among them.
QStringList returnHeadingFields();
