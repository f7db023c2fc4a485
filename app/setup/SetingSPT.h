#pragma once
// The return set-up: create the return of a period (correction 0), start a
// correction as a copy of the one before it, or open a stored one, for one
// of the five articles; then point that article's period context at it and
// enable its menu. Also the small services that windows everywhere call:
// the stored-layout test, help and the NPWP check.

#include <QString>
#include <QVariant>
#include <optional>

#include "CodeSets.h"
#include "mv/Database.h"

class frmSettingSPT;

namespace SetingSPT {

// What the wizard chose: "New" or "Open", the article (21, 22, 23, 4 or 15),
// the period, and the correction as typed ("01" stays "01").
struct Choice {
    QString mode;
    int article = 0;
    int month = 0;
    int year = 0;
    QString correction;
};

enum class Outcome {
    Done,     // the wizard closes
    Refused,  // told why; the wizard shows its first page
    Error,    // reported; the wizard stays on its page
};

// Runs the set-up of `choice`. A set-up that writes lands whole: the article's
// context, flag and menu change only once the return is stored.
Outcome SetupSPT(const Choice& choice);
// Reads the wizard's controls, runs the set-up and closes the wizard or turns
// it back to its first page as the outcome says.
Outcome SetupSPT(frmSettingSPT& wizard);

// The article's period context := the choice: the correction text as it
// stands, then the month "MM", then the year "YYYY". Other articles: nothing.
void SetPeriodContext(int article, const Choice& choice);

// Refines the shell's layout of the set-up from a stored return (a row of
// DS_FORM_INDUK) when the period's is a later one: a PPh 23/26 or PPh 4(2)
// return keeps the earlier layout it was created in.
void SetSchemaFromSPT(const mv::Recordset& row);

// Whether a stored return (or, without a form code, the period) is in the
// 2009 layout; false after a message when it cannot be told.
bool IsNewSchemaSPT(const QString& month, const QString& year, const QString& correction, const QString& npwp,
                    const QString& formCode);
// The layout itself, by the same test.
CodeSets::Layout LayoutOfSPT(const QString& month, const QString& year, const QString& correction,
                             const QString& npwp, const QString& formCode);
// Opens the help page `context`; command 1 (by context) is the only one.
void ShowHelp(int command, int context);
// Whether an NPWP is valid; shows nothing, the caller says what is wrong.
bool IsValidNPWP(const QString& npwp);

// The highest correction stored for a period under a form code (any
// document kind): Null when there is none; nothing, after its message, when
// the lookup failed.
std::optional<QVariant> LatestCorrection(const QString& npwp, const QString& formCode, int month, int year);

// The return form code of an article ("F113201" for 21); empty for others.
QString formCodeOf(int article);
// The key under which the article's return class is registered: its form
// code, or for articles 4 and 23 in the 2009 layout "F113204_2009" and
// "F113203_2009".
QString returnClassKey(int article, CodeSets::Layout layout);

}  // namespace SetingSPT
