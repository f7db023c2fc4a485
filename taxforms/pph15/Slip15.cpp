/*
 * Holds what the PPh 15 slips have in common, while a Face gives each one its form, cell table,
 * tax formula and return rows. A slip is started or loaded into record_, changed through set,
 * normalised by pHitPjk and saved by pUpdate; pUpdF113205 carries the difference between its new
 * and old amounts into the return. A deletion takes two calls in order: deleteSaved removes the
 * slip and keeps its amounts, then pUpdAfterDelete takes them out of list and return. The status
 * flags and old values steer the carry, so they must be set before it.
 */
#include "Slip15.h"

#include "CD113209.h"
#include "CF113205.h"
#include "Cells15.h"
#include "Family15.h"
#include "SlipRules.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// A number as the store compares it: a window's empty number is the empty
// text, never Null.
QString numberText(const QString& n) {
    // Qt binds a null QString as SQL NULL, which equals nothing in a comparison, so a slip with an
    // empty number would not be found.
    return n.isNull() ? QStringLiteral("") : n;
}

const QString kUnreadable = QStringLiteral("Data Bukti Potong PPh Pasal 15 Tidak Dapat Dibaca");

}  // namespace

Slip15::Slip15(const Face& face)
    : SlipDocument(Family15::taxKind(), Family15::descriptor().slip(QString(face.form))), face_(face) {}

// Defined where CF113205 is a complete type, since the owned return is destroyed here.
Slip15::~Slip15() = default;

// The return object is made on first need and then reused. pUpdF113205 loads it again at each
// carry, so amounts from an earlier carry are not built upon.
CF113205& Slip15::periodReturn() {
    if (!return_) return_ = std::make_unique<CF113205>();
    return *return_;
}

QString Slip15::notFoundText(const QString& sNoBukti) {
    return QStringLiteral("Bukti Potong PPh Pasal 15 Nomor %1 Tidak Ditemukan").arg(sNoBukti);
}

QString Slip15::noDeletionText() {
    return QStringLiteral("Tidak Ada Bukti Potong PPh Pasal 15 Yang Dihapus, SPT Tidak Diubah");
}

QString Slip15::tooManyItemsText(int items) {
    return QStringLiteral("Data Bukti Potong PPh Pasal 15 Lebih Dari %1 Isian").arg(items);
}

SlipDocument::Unreadable Slip15::unreadable(int, int, int) const {
    return {mv::err::ObjectRequired, kUnreadable};
}

DocumentStore::DeleteTexts Slip15::deleteTexts(const QString& sNoBukti) const {
    return {kUnreadable, mv::err::ObjectRequired, notFoundText(sNoBukti)};
}

// ---------------------------------------------------------------------------
// Provisional slip, loading, old values

bool Slip15::startSlip15(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                         const QString& iNoBuk, const QString& sStr, const QVariant& sDate1,
                         const QVariant& sDate2, const QString& sNIP) {
    Q_UNUSED(sNmWP);
    Q_UNUSED(sDate1);
    Q_UNUSED(sDate2);
    Q_UNUSED(sNIP);
    return startSlip(sNPWP, iMsPjk, iThPjk, iKdP, numberText(iNoBuk), ProvisionalMatch::SameKind, [&] {
        // Empty parts count as items: "1;2;" gives three. A text with exactly face_.items parts is
        // accepted, one more is refused before any value is handed to startSlip.
        const QStringList items = sStr.split(u';');
        if (items.size() > face_.items) throw mv::Error(mv::err::DataError, tooManyItemsText(face_.items));
        QVariantList values;
        for (const QString& item : items) values << item;
        return values;
    });
}

bool Slip15::loadSlip(const QString& sNPWP, const QString& iNOBUKTI, int iMsPjk, int iThPjk, int iCorrSeq) {
    const QString number = numberText(iNOBUKTI);
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &number);
}

// The null pointer means that no number was given. That differs from a pointer to an empty text,
// which loadSlip passes for a slip whose number is empty.
bool Slip15::loadPeriod(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    return loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, nullptr);
}

// These are the two amounts that pUpdF113205 later asks old() for; a further amount carried into
// the return would have to be added here.
bool Slip15::pAssignOldValues() {
    return takeOld({"JMLBRUTO", "PPHDIPTG"});
}

QString Slip15::oldNumber() const {
    return oldNoBukti() == provisionalNoBukti() ? QString(CodeSets::kNoNumber) : oldNoBukti();
}

// ---------------------------------------------------------------------------
// Cells and computation

void Slip15::set(const char* name, const QVariant& v) {
    // A name the table lacks is handled as Plain and passed to setCell as given; a known one takes
    // the table's own spelling.
    const cells::Cell* cell = cells::cellNamed(*face_.table, name);
    const QString field = QString::fromLatin1(cell ? cell->name : name);
    switch (cell ? cells::ruleOf<Family15::Rule15>(*cell) : Family15::Rule15::Plain) {
        case Family15::Rule15::Computes:
            setComputing(*cell, v);
            return;
        case Family15::Rule15::Tax:
            // Stores the tax without computing, so a tax entered by hand stands until the gross or
            // rate of its line is set again.
            shown([&] { record_.setValue(field, slips::entryDouble(v)); });
            return;
        case Family15::Rule15::Quiet:
            try {
                record_.setValue(field, v);
            } catch (const mv::Error&) {
                // Dropped without a message, as this cell's setter always did.
            }
            return;
        case Family15::Rule15::Plain:
        case Family15::Rule15::Number:
            setCell(field, v);
            return;
    }
}

void Slip15::setComputing(const cells::Cell& cell, const QVariant& v) {
    shown([&] {
        // Stored first, because the gross and rate below are read back from the record and one of
        // them is the value just set.
        record_.setValue(cell.field(), slips::entryDouble(v));
        // The line's gross, rate and tax, in one pass over the table.
        const cells::Cell* of[3] = {};
        // Any cell of the line that is neither gross nor rate lands in the tax slot, so a line
        // must have exactly one of each; a fourth cell would replace the tax.
        for (const cells::Cell& c : *face_.table)
            if (c.line && qstrcmp(c.line, cell.line) == 0)
                of[c.norm == cells::Norm::Gross ? 0 : c.norm == cells::Norm::Rate ? 1 : 2] = &c;
        Q_ASSERT(of[0] && of[1] && of[2]);
        const double gross = number(of[0]->name);
        const double rate = number(of[1]->name);
        // A gross of 1,000,000 at a rate of 2 gives 20,000 either way. The order of the operations
        // can still change the last digits of a double, which is why the face chooses it.
        record_.setValue(of[2]->field(),
                         face_.tax == TaxRule::RateFirst ? gross * (rate / 100) : (gross * rate) * 0.01);
    });
}

bool Slip15::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        // Rates are only filled when empty and are kept out of floorOrZero, which the other cells
        // pass through.
        for (const slips::NormCell& cell : face_.normalOrder) {
            if (cell.rule == cells::Norm::Rate)
                zeroIfEmpty({cell.name});
            else
                floorOrZero({cell.name});
        }
    });
}

bool Slip15::getTaxRate() {
    return defaultRates(Family15::article(), QString(face_.form), {"Tarif"}, {"Tarif"});
}

// ---------------------------------------------------------------------------
// Saving and the carry

bool Slip15::pUpdate() {
    // Once the caller's action has landed, the slip as saved is the old
    // values and the status edit (SlipDocument::saveSlip).
    return saveWithStatus();
}

// Finds the return row that the slip moves. An empty KD_PEMOTONG reads as 0, which the loop
// matches to no row, so it ends at the last row, as does a code without a row of its own. The last
// row is therefore the fallback, and face_.rows must not be empty.
const Slip15::ReturnRow& Slip15::returnRow() const {
    if (!face_.variant) return face_.rows.back();
    const QVariant v = record_.value(QStringLiteral("KD_PEMOTONG"));
    const double variant = vb::IsNull(v) || vb::IsEmpty(v) ? 0 : vb::CDbl(v);
    for (const ReturnRow& row : face_.rows)
        if (row.variant != 0 && variant == row.variant) return row;
    return face_.rows.back();
}

bool Slip15::pUpdF113205() {
    store::StepScope scope;
    // Leaving the lambda early raises no error, so done is what tells a finished carry from one
    // that stopped at a missing return or rate.
    bool done = false;
    if (!shown([&] {
            const Period p = recordPeriod();
            const ReturnRow& row = returnRow();
            const bool changing = bAddData_ || bEditData_;
            // The new amounts are read only where they move the row.
            const double gross = changing && row.gross ? number("JMLBRUTO") : 0;
            const double tax = changing ? number("PPHDIPTG") : 0;
            CF113205& ret = periodReturn();
            if (!ret.pGetF113205(p.npwp, p.month, p.year, p.corr)) return;
            // The row's cells and the slip count, placed once per field list
            // of the return; read and written as store::StoredCells does.
            mv::Recordset rs = ret.rs15Form();
            // Its gross, rate and tax, and the count of slips.
            const std::vector<const char*> moved{row.gross, row.rate, row.tax, Family15::returnSlipCount()};
            const std::shared_ptr<const std::vector<int>> at = store::placesOf(rs, moved);
            const auto get = [&](std::size_t k) { return store::numberAt(rs, (*at)[k], moved[k]); };
            const auto set = [&](std::size_t k, double v) { store::setAt(rs, (*at)[k], moved[k], v); };
            const auto add = [&](std::size_t k, double by) { set(k, get(k) + by); };
            enum : std::size_t { kGross, kRate, kTax, kCount };
            if (changing) {
                // An edit from gross 1,000 and tax 20 to 1,500 and 30 adds 500 and 10; deleting
                // that slip later takes off 1,500 and 30.
                if (row.gross) add(kGross, gross - old("JMLBRUTO"));
                add(kTax, tax - old("PPHDIPTG"));
            } else if (bDeleteData_) {
                if (row.gross) add(kGross, -old("JMLBRUTO"));
                add(kTax, -old("PPHDIPTG"));
            }
            if (row.gross) {
                // Must follow the moves above, as the rate is drawn from the row's new tax and
                // gross.
                const std::optional<double> rate =
                    Family15::carryRate(cn_, get(kTax), get(kGross), QString(face_.form));
                if (!rate) return;
                set(kRate, *rate);
            }
            // An edit leaves the count alone, since the slip was counted when it was added.
            if (bAddData_)
                add(kCount, 1);
            else if (bDeleteData_)
                add(kCount, -1);
            done = ret.computeUnwatched() && ret.pUpdate();
        }))
        return false;
    return done && scope.commit();
}

// ---------------------------------------------------------------------------
// Deleting

bool Slip15::pDelete_Bukti(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    // The provisional slip is this object's own form and kind; another key
    // names no slip of this class.
    if (snmForm.compare(slipForm().form(), Qt::CaseInsensitive) != 0 || sJnsDok != slipForm().kind() ||
        sJnsPjk != Family15::taxKind())
        return true;
    // The number goes through numberText as in startSlip15, so a null number leads to the same
    // slip as an empty one.
    return removeSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, numberText(sNoBukti));
}

bool Slip15::deleteSaved(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                         int iCollNo) {
    // Cleared before the attempt, so that a failed deletion cannot pass for an earlier one in
    // pUpdAfterDelete.
    deleted_ = false;
    mv::Recordset slip;
    const bool ok = store_.deleteSlip(
        builder_, slipForm(), row_, slip, sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti,
        sJnsPjk, deleteTexts(sNoBukti),
        [&] {
            // The slip stays loaded for the return step of pUpdAfterDelete.
            record_ = slip;
            // The deletion branch of pUpdF113205 subtracts the old values, so they are taken from
            // the deleted slip while record_ holds it.
            if (!pAssignOldValues()) return false;
            pAssignStatus(false, false, true);
            return true;
        },
        [] { return true; }, iCollNo);
    deleted_ = ok;
    return ok;
}

bool Slip15::pUpdAfterDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                             int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sJnsDok);
    Q_UNUSED(sNoBukti);
    Q_UNUSED(sJnsPjk);
    // Each deletion leaves the list and the return once.
    const bool deleted = deleted_ && bDeleteData_ && !bAddData_ && !bEditData_;
    // Cleared before any step that can fail: a second call is refused even when the first one
    // stopped halfway, and needs a new deletion first.
    deleted_ = false;
    if (!deleted) {
        mv::showError(mv::Error(mv::err::DataError, noDeletionText()));
        return false;
    }
    // The list and the return change in one action. Each failing step below returns before the
    // commit, so the list is not left reduced while the return still counts the slip.
    mv::ActionScope scope;
    CD113209 list;
    if (!list.pGetD113209Induk(sNPWP, iMsPjk, iThPjk, iCorrSeq)) return false;
    // The chapters' totals lose what the slip's line held, as its save moved
    // them: a deletion reads none of the lines left, however many.
    const QList<store::TakenLine>& taken = store_.takenLines();
    if (!list.takeOutChapter(Family15::kSlipChapter, taken)) return false;
    // Only a face with otherPartyTotals has amounts in the second chapter; the same taken lines
    // serve both.
    if (face_.otherPartyTotals && !list.takeOutChapter(Family15::kOtherPartyChapter, taken)) return false;
    if (!list.pUpdateInduk()) return false;
    if (!pUpdF113205()) return false;
    return scope.commit();
}
