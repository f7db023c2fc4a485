#pragma once
// The fills of the PPh 23/26 return printouts: every write into the form's
// controls, in the order of the form, from the return's form record (cells
// by name, without regard to case), the profile row, the services lists
// and the print context. The entries load the sources, open the preview or
// not, and hand the fill a runner of their regime (FillRunner.h); the fill
// ends where the runner ends.
//
// A service name that cannot be found (a code its list lacks, a last
// character that is not a digit, a list that was not obtained) leaves its
// name empty; the first such failure of a fill shows its description once,
// and the fill goes on with that entry's code and amounts.

#include <QStringList>
#include "CodeSets.h"
#include "ReturnEntry.h"
#include "ServiceNames.h"
#include "mv/Database.h"

class FillRunner;

namespace mv::report {
class Report;
}

namespace returnfill2326 {

struct Sources : ReturnSources {
    services::EntryLists names;
};

// The eighteen payment-code labels in fill order (Pasal 23 lines 1 to 6,
// 7(a), 8(a), Pasal 26 lines 1 to 10) and their captions for a tax year.
const QStringList& codeLabels();
QStringList paymentCodes(qint16 taxYear);

// The summary text of the other services of a period, by the ninth day of
// its month; the 2009 layout has "Jasa Lain" from January 2009.
QString otherServicesText(const QDate& ninthDay, CodeSets::Layout layout);

// The older form (rptF113203): captions of line 9 by the period, the rates
// of lines 1 to 9c as designed.
void fillOlder(mv::report::Report& r, Sources& s, FillRunner& step);
// The 2009 form (rptF113203_2009): the return's own Pasal 23 rates.
void fill2009(mv::report::Report& r, Sources& s, FillRunner& step);

}  // namespace returnfill2326
