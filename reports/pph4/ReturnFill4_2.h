#pragma once
// The fills of the PPh 4(2) return printouts: every write into the form's
// controls, in the order of the form, from the return's form record (cells
// by name, without regard to case), the profile row and the print context.
// The entries load the sources, open the preview or not, and hand the fill
// a runner (FillRunner.h); both layouts fill under SkipEmpty, so an empty
// value leaves its one control as laid out and any other failure ends the
// fill after its message.

#include <QStringList>

#include "CodeSets.h"
#include "ReturnEntry.h"

namespace mv::report {
class Report;
}

namespace returnfill4_2 {

using Sources = ReturnSources;

// The older form's nine payment-code labels in fill order (lines 1a, 2a, 2b,
// 3, 4, 5, 6a, 7, 8a) and their captions for a tax year.
const QStringList& codeLabels();
QStringList paymentCodes(qint16 taxYear);

// The older form (rptF113204): lines 1 to 8, the attachments with their
// counts.
void fillOlder(mv::report::Report& r, Sources& s, FillRunner& step);
// The 2009 form (rptF113204_2009): lines 1a to 9c and three ticks.
void fill2009(mv::report::Report& r, Sources& s, FillRunner& step);

// Every control name a fill writes, for the layout checks.
QStringList writtenNames(CodeSets::Layout layout);

}  // namespace returnfill4_2
