#pragma once
// What is the PPh 21/26 family's own: its descriptor (tax kind "111",
// article 21, return F113201, list D113201 and the three slip forms, all
// from CodeSets), the names its classes use for them, and the rules that
// only this family has. The steps every family shares live in the document
// store of taxforms/common.
//
// The three slip kinds (PPh 21, final PPh 21, PPh 26) draw their numbers
// from one run: the slip counter of article 21 over the three forms, so that
// the PPh 21 slip classes propose and test numbers exactly as the PPh 26
// slip does.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>

#include "DocumentStore.h"
#include "FamilyAccess.h"

namespace Family2126 {

class CellPlaces;

// The family's descriptor and what is read from it: provisionalNoBukti() is
// the NOBUKTI of a slip being entered, until its first save (such a row is
// never counted, copied or rebuilt from); slipForms() are the three slip
// forms, familyForms() the five forms of the family in the order their codes
// sort (list, return, slips).
MV_FAMILY_ACCESS(CodeSets::TaxKind::PPh2126)
MV_FAMILY_SLIP_LIST_ACCESS()
// The kind that CD113201::pCreateD113201Hdr writes; loaders find either.
inline constexpr QLatin1StringView kListKindAlt{"11"};

// List chapters (COLLNO): A the PPh 21 slips, B the final PPh 21 and the
// PPh 26 slips.
inline constexpr int kChapterA = 0;
inline constexpr int kChapterB = 1;

const SlipForm& slip21();
const SlipForm& slipFinal();
const SlipForm& slip26();

// What a slip's save or deletion moves: its status, the number it had when
// loaded, and its gross and tax as they stand and as loaded.
struct SlipChange {
    SlipChange(bool a, bool e, bool d, const QString& oldNumber)
        : add(a), edit(e), del(d), oldNoBukti(oldNumber) {}
    bool add;
    bool edit;
    bool del;
    QString oldNoBukti;
    double gross = 0;
    double tax = 0;
    double oldGross = 0;
    double oldTax = 0;
    // The tax as the slip's list line shows it (Null stays Null).
    QVariant lineTax;
};

// The list step of a slip's save or deletion, as one action: the slip's
// line in its chapter replaced (unless deleting), then the chapter totals of
// the list header moved by the change (an added or edited slip) or by the
// slip's amounts (a deleted one). `unsetStatus` is the failure when no
// status is set. A failure is shown and gives false.
bool carryIntoList(const mv::Connection& connection, const SlipForm& form, const mv::Recordset& slip,
                   const SlipChange& change, const QString& unsetStatus);

// The return step of a slip's save or deletion, as one action: the return
// of the slip's period loaded through `connection`, its cells moved by
// move(), totalled and stored. A failure is shown and gives false.
bool carryIntoReturn(const mv::Connection& connection, const mv::Recordset& slip,
                     const std::function<void(CellPlaces&)>& move);

}  // namespace Family2126
