/*
 * Keeps a foreign tax credit in step in three stored places: the entry's document, its line in the
 * slip list and the totals of the list and the return. A save enters at storeEntry, which takes a
 * number, has pUpdate write the document and the return, then writes the line and moves the list's
 * totals. After a deletion, carry leads to pUpdAfterDelete, which corrects the list and the
 * return. The steps share the status flags, the old number, the old credit and the period, so
 * pAssignStatus and pAssignOldValues must run before a save.
 */
#include "CFPPh24.h"

#include "CD113209.h"
#include "CF113205.h"
#include "Cells15.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Registry.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family15;

namespace {

// Covers both ways a value can be missing: a database Null, as MAX gives over no rows, and a
// variant that was never filled.
bool isEmpty(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v);
}

QString listForm() {
    return QString(kSlipListForm);
}

}  // namespace

CFPPh24::CFPPh24() : SlipDocument(Family15::taxKind(), descriptor().slip(QString(kPPh24Entry))) {}

CFPPh24::~CFPPh24() = default;

SlipDocument::Unreadable CFPPh24::unreadable(int month, int year, int corr) const {
    return {mv::err::DataError, QStringLiteral("Data PPh Pasal 24 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                                    .arg(month)
                                    .arg(year)
                                    .arg(corr)};
}

DocumentStore::DeleteTexts CFPPh24::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data PPh Pasal 24 Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti), mv::err::DataError,
            QStringLiteral("Data PPh Pasal 24 Nomor %1 Tidak Ditemukan").arg(sNoBukti)};
}

// Must run after the entry is loaded and before its cells are edited. pUpdate finds the stored row
// by oldNumber_, and the return moves by the difference from oldCredit_, so values taken after an
// edit would hide the change.
bool CFPPh24::pAssignOldValues() {
    try {
        const QVariant seq = record_.value(QStringLiteral("SEQ"));
        const QVariant credit = record_.value(QStringLiteral("PPh24"));
        // The "-" of an entry without SEQ differs from the "" of the provisional entry, so
        // pUpdate's lookup passes that row by and inserts a new document.
        oldNumber_ = isEmpty(seq) ? QStringLiteral("-") : mv::stored::itemText(seq);
        oldCredit_ = store::amount(credit);
        period_ = recordPeriod();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Starting, loading, saving

bool CFPPh24::pCreatePPh24Hdr(const QString& sNPWP, const QString&, int iMsPjk, int iThPjk, int iKdP,
                              const QString& iNoBuk, const QString& sStr) {
    return startSlip(sNPWP, iMsPjk, iThPjk, iKdP, iNoBuk, ProvisionalMatch::SameKind, [&] {
        QVariantList items;
        // The split keeps empty parts, so "1;2024;;npwp;name;address;0" gives seven items with the
        // third blank, which is the place of SEQ in the record.
        for (const QString& item : sStr.split(u';')) items << item;
        return items;
    });
}

bool CFPPh24::pGetPPh24(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq, const QString& sbukti) {
    return loadSlips(sNPWP, iMs_Pjk, iTh_Pjk, iCorrSeq, &sbukti);
}

std::optional<double> CFPPh24::pGetMaxSeqNo(int iMsPjk, int iThPjk, int KdP, int iCollNo) {
    try {
        const QVariant max =
            cn_.scalar(QStringLiteral("SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? "
                                      "AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                                      "KD_PEMBETULAN_KE = ? AND COLLNO = ?"),
                       {listForm(), iMsPjk, iThPjk, KdP, iCollNo});
        // The entry's number is its line's: a list that can hold no further
        // line says so before the entry takes a number it cannot keep.
        const qint64 next = isEmpty(max) ? 1 : qint64(max.toDouble()) + 1;
        return double(store::checkedLineNumber(cn_, listForm(), iCollNo, next, iMsPjk, iThPjk));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CFPPh24::pUpdate() {
    mv::ActionScope scope;
    try {
        // Checked before anything is written: without one of these flags the document could be
        // stored while the return took no credit for it.
        if (!bAddData_ && !bEditData_)
            throw mv::Error(
                mv::err::DataError,
                QStringLiteral("The entry cannot be saved: it is neither a new nor an edited entry."));
        const QVariant seq = record_.value(QStringLiteral("SEQ"));
        // SEQ becomes the document's number, so a caller that does not come through storeEntry
        // must set it first.
        if (isEmpty(seq)) throw mv::invalidUseOfNullError();
        const QString number = mv::stored::itemText(seq);
        const Period p = recordPeriod();
        const QString text = builder_.pConvertToString(record_);
        // Looked up by the old number because an edited entry is about to take a new one. A search
        // by the new number would miss its row and insert a second document.
        mv::Recordset row = cn_.query(
            QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? "
                           "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM = ? "
                           "AND JENIS_DOKUMEN = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI = ?"),
            {p.npwp, p.month, p.year, p.corr, slipForm().form(), slipForm().kind(), taxKind(), oldNumber_});
        if (row.isEmpty()) {
            // A new entry: the provisional one stays for the next.
            const QString today = store::todayText();
            cn_.execute(
                QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                               "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, "
                               "TGL_UBAH, NIP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                {p.npwp, slipForm().form(), slipForm().kind(), p.month, p.year, p.corr, number, taxKind(),
                 text, today, today});
        } else {
            // An edited entry keeps its row; just the text and the number are replaced here.
            row.moveFirst();
            row.setValue(QStringLiteral("DAT_FORM"), text);
            row.setValue(QStringLiteral("NOBUKTI"), number);
            row.update();
        }
        // Set before the return step, which finds the return to change through period_ and not
        // through the record.
        period_ = p;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // Runs while the scope is still open, so a return that cannot be stored ends the save before
    // the document is committed.
    if (!pUpdF113205()) return false;
    return scope.commit();
}

bool CFPPh24::pCreateD113209Br(double dSeq, int iMsPjk, int iThPjk, int KdP, int iCollNo,
                               const QString& iNOBUKTI, const QString& datForm1, const QString& datForm2,
                               int FlagdUpd, LineChange* change) {
    return writeD113209Line(cn_, iMsPjk, iThPjk, KdP, iCollNo, iNOBUKTI, FlagdUpd == 1, dSeq,
                            mv::stored::numberText(dSeq), datForm1, datForm2, change);
}

bool CFPPh24::storeEntry(const QString& sNPWP, const QString& sNmWP, const QString& sAlm, int iMsPjk,
                         int iThPjk, int KdP, const QString& iNOBUKTI, int FlagdUpd) {
    mv::ActionScope scope;
    const std::optional<double> seq = pGetMaxSeqNo(iMsPjk, iThPjk, KdP, kPPh24Chapter);
    if (!seq) return false;
    // The number must be in the record before pUpdate, which takes both NOBUKTI and the stored
    // text from it.
    aSequence(*seq);
    if (!pUpdate()) return false;
    QString first, second;
    try {
        // The line is handed over in two halves because its number goes between them: "1;2024",
        // then 6, then the payer, country and amounts. That is the cell order of the chapter's
        // lines in cellsD113209Lines, so the items must keep this order.
        first = mv::stored::join({iMsPjk, iThPjk});
        second = mv::stored::join({sNPWP, sNmWP, sAlm, record_.value(QStringLiteral("NegSP")),
                                   record_.value(QStringLiteral("JmlBruto")),
                                   record_.value(QStringLiteral("JmlPjkLN")),
                                   record_.value(QStringLiteral("PPh24"))});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    LineChange change;
    if (!pCreateD113209Br(*seq, iMsPjk, iThPjk, KdP, kPPh24Chapter, iNOBUKTI, first, second, FlagdUpd,
                          &change))
        return false;
    // II3, II4 and II5 move by the old line and the new one: a save reads
    // none of the lines left, however many.
    CD113209 list;
    // The order matters: the header is loaded before its totals are moved, stored after that, and
    // the commit comes last. The first step that answers false stops the rest and leaves the
    // action uncommitted.
    return list.pGetD113209Induk(sNPWP, iMsPjk, iThPjk, KdP) && list.movePPh24(change) &&
           list.pUpdateInduk() && scope.commit();
}

// ---------------------------------------------------------------------------
// Cells

void CFPPh24::set(const char* cell, const QVariant& v) {
    // The cell table decides the conversion, not the caller: SEQ, JmlBruto, JmlPjkLN and PPh24
    // carry the Number rule. A name the table lacks goes to setCell unconverted.
    const cells::Cell* row = cells::cellNamed(Family15::cellsPPh24(), cell);
    if (row && cells::ruleOf<Family15::Rule15>(*row) == Family15::Rule15::Number)
        setNumber(cell, v);
    else
        setCell(QString::fromLatin1(cell), v);
}

void CFPPh24::setNumber(const char* cell, const QVariant& v) {
    try {
        const QString name = QString::fromLatin1(cell);
        const int i = record_.fieldIndex(name);
        if (i < 0) record_.value(name);
        // The conversion comes before the store, so a text that is no number raises its error
        // while the cell still holds its old value.
        record_.setValue(i, vb::CDbl(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

QVariant CFPPh24::aKdP() const {
    return variantCell(named<"KD_PEMBETULAN_KE">());
}
QVariant CFPPh24::gSeq() const {
    return variantCell(named<"SEQ">());
}

bool CFPPh24::Inisialisasi() {
    return shown([&] {
        // SEQ is a Count, not an Amount, so it stays empty and a new entry is not given the number
        // 0.
        for (const auto& cell : Family15::cellsPPh24())
            if (cell.kind == cells::Kind::Amount) zeroIfEmpty({cell.name});
    });
}

// ---------------------------------------------------------------------------
// The return, discarding, deleting

bool CFPPh24::pUpdF113205() {
    mv::ActionScope scope;
    CF113205 ret;
    if (!ret.pGetF113205(period_.npwp, period_.month, period_.year, period_.corr)) return false;
    try {
        store::StoredCells cells(ret.rs15Form());
        // One formula serves new and edited entries. A new credit of 700 has the old value 0 and
        // adds 700; an edit from 500 to 700 adds 200. A deletion takes off the old 500.
        if (bAddData_ || bEditData_)
            cells.add("B2C5", store::amount(record_.value(QStringLiteral("PPh24"))) - oldCredit_);
        else if (bDeleteData_)
            cells.sub("B2C5", oldCredit_);
        // An edit leaves the count alone, since the same document stays attached to the return.
        if (bAddData_)
            cells.add(Family15::returnSlipCount(), 1);
        else if (bDeleteData_)
            cells.sub(Family15::returnSlipCount(), 1);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // The totals are worked out after B2C5 has moved and before the return is stored, otherwise
    // the stored sum would lag behind its rows.
    if (!ret.pHitPjk(1) || !ret.pUpdate()) return false;
    return scope.commit();
}

bool CFPPh24::pDelete_Bukti(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                            int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        // The number of rows removed is not looked at, so this step does not tell a discarded
        // entry from one that was not there.
        cn_.execute(
            QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? "
                           "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? "
                           "AND KD_JENIS_PAJAK = ?"),
            {sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CFPPh24::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                      int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    return pDel(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
}

// Passes on the kept period and old number, so both must still describe the entry being deleted.
bool CFPPh24::carry() {
    return pUpdAfterDelete(period_.npwp, slipForm().form(), slipForm().kind(), period_.month, period_.year,
                           period_.corr, oldNumber_, taxKind());
}

bool CFPPh24::pUpdAfterDelete(const QString& sNPWP, const QString&, const QString&, int iMsPjk, int iThPjk,
                              int iCorrSeq, const QString&, const QString&) {
    // The arguments pick just the list's header. The return is found through period_ and reduced
    // by oldCredit_ under the delete status, so a direct caller needs those members set for the
    // same entry.
    mv::ActionScope scope;
    CD113209 list;
    // II3, II4 and II5 lose what the entry's line held: a deletion reads
    // none of the lines left, however many.
    if (!list.pGetD113209Induk(sNPWP, iMsPjk, iThPjk, iCorrSeq) || !list.takeOutPPh24(store_.takenLines()) ||
        !list.pUpdateInduk())
        return false;
    // Nested in this scope, so the list's totals are not committed when the return cannot be
    // changed.
    if (!pUpdF113205()) return false;
    return scope.commit();
}

namespace {
// Registered during static initialization, so an entry can be made from its form key without
// naming the class.
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("PPh24")),
                                            [] { return std::make_unique<CFPPh24>(); });
}  // namespace
