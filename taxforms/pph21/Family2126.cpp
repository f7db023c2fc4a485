/*
 * Carries a saved or deleted slip into the two documents that count it, the slip list and the
 * return of its period. Each step opens its own scope, loads its document by the slip's NPWP,
 * month, year and correction, applies the change, stores the document and commits as its last act.
 * A step that fails returns false before that commit, and a caught mv::Error is shown first. The
 * three form accessors rely on the order of the descriptor's slipForms.
 */
#include "Family2126.h"

#include <array>

#include "CD113201.h"
#include "CF113201.h"
#include "Cells2126.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace Family2126 {

const SlipForm& slip21() {
    return descriptor().slipForms[0];
}

const SlipForm& slipFinal() {
    return descriptor().slipForms[1];
}

const SlipForm& slip26() {
    return descriptor().slipForms[2];
}

namespace {

// The schema of a chapter's lines, as the code tables fix it: named once.
QString lineSchema(int chapter) {
    static const std::array<QString, 2> schemas{CodeSets::collectionSchema(listForm(), kChapterA),
                                                CodeSets::collectionSchema(listForm(), kChapterB)};
    // Any other chapter is looked up at each call rather than used as an index past the two
    // entries.
    if (chapter == kChapterA || chapter == kChapterB) return schemas[size_t(chapter)];
    return CodeSets::collectionSchema(listForm(), chapter);
}

// The slip's items its list step reads, in the order it reads them.
enum SlipItem : size_t {
    Month,
    Year,
    Correction,
    PayeeNpwp,
    PayeeAddress,
    PayeeName,
    Number,
    Date,
    AgentNpwp
};
// Indexed by SlipItem, so the two orders must change together. It is a constant at namespace scope
// because CellPlaces::each() needs a list that stays put.
const std::vector<const char*> kSlipItems{
    "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NPWPLT", "ALMLT", "NMWPLT", "NoBukti", "DtP", "NPWP"};

}  // namespace

bool carryIntoList(const mv::Connection& connection, const SlipForm& form, const mv::Recordset& slip,
                   const SlipChange& change, const QString& unsetStatus) {
    store::StepScope scope;
    try {
        if (!change.add && !change.edit && !change.del) throw mv::Error(mv::err::DataError, unsetStatus);
        const CellPlaces places(slip);
        const std::vector<int>& fields = places.each(kSlipItems);
        const auto field = [&](SlipItem item) { return places.value({kSlipItems[item], fields[item]}); };
        const QVariant monthField = field(Month);
        const int month = vb::CInt(monthField);
        const QVariant yearField = field(Year);
        const int year = vb::CInt(yearField);
        const int corr = vb::CInt(field(Correction));
        const bool chapterA = form.chapter == kChapterA;
        CD113201 list(connection);
        // An add or edit flag wins over a del flag set with it.
        if (change.add || change.edit) {
            // The line's items; the seventh is the slip's number. Each is
            // put in place as read, with no copy of its own.
            QVariantList items;
            items.reserve(10);
            items << monthField << yearField << QVariant(0);
            for (const SlipItem item : {PayeeNpwp, PayeeAddress, PayeeName, Number, Date})
                items.emplace_back(field(item));
            items << QVariant(change.gross) << change.lineTax;
            const QString line = store::composeText(connection, lineSchema(form.chapter), items);
            // Month, year and the constant 0 take places 0 to 2 and the payee's items 3 to 5,
            // which puts the number at 6. An item inserted before it shifts this index.
            const QString number = vb::CStr(items[6]);
            if (!(chapterA ? list.pCreateD113201Coll1(month, year, corr, change.oldNoBukti, 0, line, number)
                           : list.pCreateD113201Coll2(month, year, corr, change.oldNoBukti, 0, line, number)))
                return false;
        }
        if (!list.pGetIndukD113201(vb::CStr(field(AgentNpwp)), month, year, corr)) return false;
        // Without its header the list has no totals to move: fail rather
        // than store the slip with a list that does not count it.
        list.rs2126Form().value(0);
        // An added or edited slip moves the totals by the difference: a gross edited from
        // 1,000,000 to 1,200,000 passes 200,000, while an added slip whose old amounts stay at 0
        // passes its whole gross.
        double gross = change.gross;
        double tax = change.tax;
        if (change.add || change.edit) {
            list.pAssignStatus(change.add, !change.add, false);
            gross -= change.oldGross;
            tax -= change.oldTax;
        } else {
            // The amounts go in with their sign unchanged; here only the status tells the list
            // that they belong to a deleted slip.
            list.pAssignStatus(false, false, true);
        }
        if (!(chapterA ? list.pJmlPPhTdFinal(gross, tax) : list.pJmlPPhFinal(gross, tax))) return false;
        if (!list.pUpdate()) return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool carryIntoReturn(const mv::Connection& connection, const mv::Recordset& slip,
                     const std::function<void(CellPlaces&)>& move) {
    store::StepScope scope;
    try {
        CF113201 ret(connection);
        const auto [npwp, month, year, corr] = store::periodCells(slip);
        if (!ret.pGetF113201(vb::CStr(npwp), vb::CInt(month), vb::CInt(year), vb::CInt(corr))) return false;
        // The cells must be moved before the totals are worked out, and both before the update, or
        // the stored totals would not match the rows. An mv::Error raised inside move() is caught
        // here too.
        CellPlaces cells(ret.rs2126Form());
        move(cells);
        if (!ret.totalUnwatched()) return false;
        if (!ret.pUpdate()) return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

}  // namespace Family2126
