/*
 * Keeps the list of PPh Pasal 15 slips: a header row in DS_FORM_INDUK and three chapters of lines
 * in DS_FORM_LAMPIRAN, each holding its values as one delimited text. A load fills the header
 * record, the chapter records and the period that later calls rely on, so it must come before
 * totals or a header save. Totals are reached in three ways: from the loaded lines, from the
 * stored lines, or by moving the old total by the lines that changed. They change the header in
 * memory only, until pUpdateInduk stores it. An mv::Error is shown where it is caught and becomes
 * a false or empty result.
 */
#include "CD113209.h"

#include <algorithm>

#include "Cells15.h"
#include "CodeSets.h"
#include "DocumentStore.h"
#include "Family15.h"
#include "FormSchema.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Registry.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family15;

namespace {

QString name(const char* n) {
    return QString::fromLatin1(n);
}

QString listForm() {
    return QString(kSlipListForm);
}

mv::Error noHeader(int month, int year, int correction) {
    return mv::Error(
        mv::err::NoCurrentRecord,
        QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 15 %1/%2 Pembetulan Ke-%3 Tidak Ditemukan")
            .arg(month)
            .arg(year)
            .arg(correction));
}

// A line amount of a chapter and the header cell that totals it.
struct LineTotal {
    // `item` names a field of the chapter's lines, `cell` the header field that takes its sum.
    const char* item;
    const char* cell;
};

// The totals of a chapter, in the order of its lines' amounts.
const std::vector<LineTotal>& lineTotals(int coll) {
    // Cells without a return cell are passed over, and the order of the rest is kept. The Amount
    // constants index into that order, so reordering the cells of a chapter shifts which sum each
    // pHit method computes.
    static const auto of = [](int chapter) {
        std::vector<LineTotal> out;
        for (const auto& c : cellsD113209Lines(chapter))
            if (c.returnCell) out.push_back({c.name, c.returnCell});
        return out;
    };
    // Built once, on the first call, and indexed by chapter number. The order of the initializers
    // must therefore match the chapter constants, and `coll` must be 0 to 2.
    static const std::vector<LineTotal> totals[] = {of(kOtherPartyChapter), of(kSlipChapter),
                                                    of(kPPh24Chapter)};
    return totals[coll];
}

mv::Error unreadable(const QString& form) {
    return mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(form));
}

// Constructing this static object registers the factory under the form's key, so the class needs
// no other mention to be created by form.
const mv::Registration<ListClasses> kList(CodeSets::formKey(listForm()),
                                          [] { return std::make_unique<CD113209>(); });

}  // namespace

CD113209::CD113209() {
    cn_ = store::openConnection();
}

CD113209::~CD113209() = default;

QString CD113209::formCode() const {
    return listForm();
}

void CD113209::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

// ---------------------------------------------------------------------------
// Lines

bool CD113209::pDeleteD113209Coll(const QString&, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    // Removes each line with this number in the given chapter and correction; finding none is no
    // error and still commits. The header's totals are not touched here.
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        cn_.execute(QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND COLLNO = ? AND "
                                   "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
                    {listForm(), iCollNo, iMsPjk, iThPjk, iCorrSeq, sNoBukti});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CD113209::pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq) {
    return deleteEarlierStorage(cn_, snmForm, iMsPjk, iThPjk, iCorrSeq);
}

// Replacing is a delete by the old number followed by an insert, so a slip can change its number
// in the same step. The header is left alone; `change`, if given, carries what a caller needs to
// move the totals, and is meant to be used only after a true result.
bool writeD113209Line(const mv::Connection& cn, int month, int year, int correction, int collNo,
                      const QString& oldNumber, bool replace, std::optional<double> seq,
                      const QString& number, const QString& datForm1, const QString& datForm2,
                      LineChange* change) {
    mv::ActionScope scope;
    try {
        // Cleared first, so that a structure used for an earlier line does not bring its old
        // amounts into the totals.
        if (change) *change = {};
        if (replace) {
            const QString where = QStringLiteral(
                " FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                "KD_PEMBETULAN_KE = ? AND COLLNO = ? AND NOBUKTI = ?");
            const mv::Params key{listForm(), month, year, correction, collNo, oldNumber};
            // The old lines, read as they go: the chapter's totals move by
            // what they held.
            if (change) {
                mv::Recordset lines = cn.query(QStringLiteral("SELECT COLLNO, DAT_FORM") + where, key);
                if (!lines.isEmpty())
                    for (lines.moveFirst(); !lines.eof(); lines.moveNext())
                        change->taken << store::TakenLine{lines.value(0).toInt(), lines.value(1).toString()};
            }
            // Uses the same condition and key as the read above, so the lines reported as taken
            // are the ones deleted. The read has to come first, as their text is gone afterwards.
            cn.execute(QStringLiteral("DELETE") + where, key);
        }
        if (!seq) {
            // The highest number is sought over all chapters and corrections of the month, not
            // just this one. With 41 as the highest the line gets 42, and with no lines MAX is
            // Null and it gets 1. A replaced line is already deleted by now, so if it held the
            // highest number, that number can be given out again.
            const QVariant max = cn.scalar(QStringLiteral("SELECT MAX(SEQ) FROM DS_FORM_LAMPIRAN WHERE "
                                                          "KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                                           {listForm(), month, year});
            seq = (vb::IsNull(max) || vb::IsEmpty(max) ? 0.0 : max.toDouble()) + 1;
        }
        // The number goes on past 32767 as the import numbers on: no file
        // or printout of the list holds it in 16 bits.
        const qint64 n = store::checkedLineNumber(cn, listForm(), collNo, qint64(*seq), month, year);
        // The line number goes between the two halves of the form's text: "a;b" and "c" with
        // number 7 give the items a, b, 7, c. An empty half still adds one empty item, because the
        // split of an empty text has one part, and that shifts the items after it.
        QVariantList items;
        for (const QString& item : datForm1.split(u';')) items << item;
        items << n;
        for (const QString& item : datForm2.split(u';')) items << item;
        const QString text = mv::stored::join(items);
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {listForm(), month, year, correction, collNo, n, number, text});
        // The text exactly as inserted, so that moving the totals parses the same amounts a
        // recount would read from the store.
        if (change) change->stored = text;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// Only a FlagdUpd of 1 replaces the line numbered iNOBUKTI; with other values that number is
// ignored and a line is added. Either way the line gets a new sequence number.
bool CD113209::pCreateD113209Br(const QString&, int iMsPjk, int iThPjk, int KdP, int iCollNo,
                                const QString& iNOBUKTI, const QString& datForm1, const QString& datForm2,
                                int FlagdUpd, const QString& sNoBuktiBaru, LineChange* change) {
    return writeD113209Line(cn_, iMsPjk, iThPjk, KdP, iCollNo, iNOBUKTI, FlagdUpd == 1, std::nullopt,
                            sNoBuktiBaru, datForm1, datForm2, change);
}

bool CD113209::storeSlipLine(const QString& sNPWP, int iMsPjk, int iThPjk, int KdP, int iCollNo,
                             const QString& iNOBUKTI, const QString& datForm1, const QString& datForm2,
                             int FlagdUpd, const QString& sNoBuktiBaru) {
    // The outer scope spans the line and the header, and commits only when each step has returned
    // true. The header is loaded before the totals move because they are added to its cells, and
    // stored after.
    mv::ActionScope scope;
    LineChange change;
    // The chapter's totals move by the old lines and the new one: a save
    // reads none of the lines left, however many.
    return pCreateD113209Br(sNPWP, iMsPjk, iThPjk, KdP, iCollNo, iNOBUKTI, datForm1, datForm2, FlagdUpd,
                            sNoBuktiBaru, &change) &&
           pGetD113209Induk(sNPWP, iMsPjk, iThPjk, KdP) && moveChapter(iCollNo, change) && pUpdateInduk() &&
           scope.commit();
}

// ---------------------------------------------------------------------------
// Loading and storing

bool CD113209::load(Load how, const QString& sNPWP, const QString& number, int month, int year, int corr) {
    // The mode decides how far the correction narrows the search. Correction applies it to header
    // and lines, EveryCorrection to the header alone, and Number to neither, but keeps just the
    // slips with the given number. Results are gathered in local records and handed to the members
    // at the end, so a load that fails on the way leaves the earlier one in place.
    try {
        mv::Params hp{sNPWP, listForm(), month, year};
        QString headerSql = QStringLiteral(
            "SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?");
        if (how != Load::Number) {
            headerSql += QStringLiteral(" AND KD_PEMBETULAN_KE = ?");
            hp << corr;
        }
        // Several rows can match, above all in Number mode where the correction is left out. The
        // one with the lowest rowid is taken.
        mv::Recordset row = cn_.query(headerSql + QStringLiteral(" ORDER BY rowid"), hp);
        if (row.isEmpty()) throw noHeader(month, year, corr);
        row.moveFirst();
        mv::Recordset header = builder_.pBuildSPT(listForm(), row);
        if (header.isNull()) throw unreadable(listForm());
        mv::Recordset colls[3];
        // With HeaderOnly no chapter is read and the three records stay null, which is not the
        // same as a chapter that was read and has no lines.
        for (int c = 0; c < 3 && how != Load::HeaderOnly; ++c) {
            mv::Params p{listForm(), month, year, c};
            QString sql = QStringLiteral(
                "SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                "COLLNO = ?");
            if (how == Load::Correction) {
                sql += QStringLiteral(" AND KD_PEMBETULAN_KE = ?");
                p << corr;
            } else if (how == Load::Number && c == kSlipChapter) {
                // Only the slip chapter is narrowed to the number; the other two come in full for
                // the month.
                sql += QStringLiteral(" AND NOBUKTI = ?");
                p << number;
            }
            mv::Recordset lines = cn_.query(sql + QStringLiteral(" ORDER BY rowid"), p);
            if (!lines.isEmpty()) lines.moveFirst();
            const QString schema = CodeSets::collectionSchema(listForm(), c);
            colls[c] = builder_.pBuildSPT(schema, lines);
            // Null means the schema could not be turned into a record. A chapter without lines
            // gives an empty record and is accepted.
            if (colls[c].isNull()) throw unreadable(schema);
            if (!colls[c].isEmpty()) colls[c].moveFirst();
        }
        if (how == Load::EveryCorrection) {
            // The correction the records are shown under, in memory, where
            // a record holds one (the lines' records hold none).
            for (mv::Recordset* rs : {&header, &colls[0], &colls[1], &colls[2]}) {
                const int i = rs->fieldIndex(QStringLiteral("KD_PEMBETULAN_KE"));
                if (rs->isEmpty() || i < 0) continue;
                rs->moveLast();
                rs->setValue(i, corr);
            }
        }
        // The builder leaves its source at the end.
        row.moveFirst();
        header.moveFirst();
        row_ = row;
        // saveFormText is given known_ together with the form and the row, so what was kept for
        // the row loaded before must go when row_ changes.
        known_.forget();
        form_ = header;
        for (int c = 0; c < 3; ++c) coll_[c] = colls[c];
        // storedTotals selects its lines by these three values, so they have to change together
        // with the header whose cells it fills.
        month_ = month;
        year_ = year;
        corr_ = corr;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113209::pGetD113209(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
    return load(Load::Correction, sNPWP, {}, iMs_Pjk, iTh_Pjk, iCorrSeq);
}

bool CD113209::pGetD113209Upd(const QString& sNPWP, const QString& iNOBUKTI, int iMs_Pjk, int iTh_Pjk,
                              int iCorrSeq) {
    return load(Load::Number, sNPWP, iNOBUKTI, iMs_Pjk, iTh_Pjk, iCorrSeq);
}

bool CD113209::pGetD113209Corrseq(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
    return load(Load::EveryCorrection, sNPWP, {}, iMs_Pjk, iTh_Pjk, iCorrSeq);
}

// Drops the chapters of an earlier load. The totals over loaded lines then have nothing to work
// on, while the stored and moved totals still work, since they need only the header and the
// period.
bool CD113209::pGetD113209Induk(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq) {
    return load(Load::HeaderOnly, sNPWP, {}, iMs_Pjk, iTh_Pjk, iCorrSeq);
}

// Stores the header as it stands in form_ into the row it was loaded from, so a load must have
// succeeded before. Lines are not written here.
bool CD113209::pUpdateInduk() {
    mv::ActionScope scope;
    if (form_.isNull() || row_.isNull() || row_.isEmpty()) {
        mv::showError(mv::Error(mv::err::NoCurrentRecord,
                                QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 15 Tidak Ditemukan")));
        return false;
    }
    if (!store::saveFormText(cn_, builder_, form_, row_, known_)) return false;
    return scope.commit();
}

bool CD113209::pUpdate() {
    return pUpdateInduk();
}

// ---------------------------------------------------------------------------
// Totals

bool CD113209::total(int coll, int amount) {
    // Looked up outside the try block: an amount index the chapter does not have leaves as
    // std::out_of_range, not as a shown error and false.
    const LineTotal& t = lineTotals(coll).at(std::size_t(amount));
    const char* const field = t.item;
    const char* const cell = t.cell;
    try {
        // The value() calls here whose result is dropped serve to raise the record's own error for
        // a missing record or field, in place of a message made up here.
        if (form_.isNull() || form_.isEmpty()) form_.value(name(cell));
        mv::Recordset lines = coll_[coll];
        if (lines.isNull()) lines.value(name(field));
        double sum = 0;
        if (!lines.isEmpty()) {
            const int i = lines.fieldIndex(name(field));
            if (i < 0) lines.value(name(field));
            // Negative amounts count as they are.
            for (lines.moveFirst(); !lines.eof(); lines.moveNext()) sum += vb::CDbl(lines.value(i));
            lines.moveFirst();
        }
        const int h = form_.fieldIndex(name(cell));
        if (h < 0) form_.value(name(cell));
        form_.setValue(h, lines.isEmpty() ? QVariant(0) : QVariant(sum));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// A chapter's totals in the order of its lines' amounts (Cells15.h).
enum Amount { kGross = 0, kTax = 1, kForeignTax = 1, kCredit = 2 };

// This method and the six after it sum the lines in memory, so what they total depends on the last
// load: after a load by number the slips' sums cover that number only. kTax and kForeignTax are
// both 1, because each is the second amount of its own chapter.
bool CD113209::pHitJmlBruto() {
    return total(kSlipChapter, kGross);
}
bool CD113209::pHitJmlBrutoPhkLn() {
    return total(kOtherPartyChapter, kGross);
}
bool CD113209::pHitPPhDiptg() {
    return total(kSlipChapter, kTax);
}
bool CD113209::pHitPPhDiptgPhkLn() {
    return total(kOtherPartyChapter, kTax);
}
bool CD113209::pHitJmlBrutoPPh24() {
    return total(kPPh24Chapter, kGross);
}
bool CD113209::pHitJmlPjkLNPPh24() {
    return total(kPPh24Chapter, kForeignTax);
}
bool CD113209::pHitPPh24() {
    return total(kPPh24Chapter, kCredit);
}

// Any chapter but the other party's takes the totals of the slips.
bool CD113209::pHitStoredChapter(int iCollNo) {
    return storedTotals(iCollNo, iCollNo == kOtherPartyChapter ? kOtherPartyChapter : kSlipChapter);
}

// Needs its own entry, since pHitStoredChapter would look for the slips' amounts in this chapter
// and aim at the slips' header cells.
bool CD113209::pHitStoredPPh24() {
    return storedTotals(kPPh24Chapter, kPPh24Chapter);
}

// Returns the places and fills `cells` in the same order, so index k means one amount in both.
// Places are found by name in the chapter's schema, ignoring case: with fields X, Gross, Tax, the
// amounts Gross and Tax are at 1 and 2. `coll` says whose lines are read and `totalsOf` whose
// amounts and header cells are meant.
QList<qsizetype> CD113209::amountPlaces(int coll, int totalsOf, std::vector<const char*>& cells) const {
    std::vector<const char*> items;
    for (const LineTotal& t : lineTotals(totalsOf)) {
        items.push_back(t.item);
        cells.push_back(t.cell);
    }
    const qsizetype n = qsizetype(items.size());
    if (form_.isNull() || form_.isEmpty()) form_.value(name(cells[0]));
    const QString schema = CodeSets::collectionSchema(listForm(), coll);
    const QList<mv::Field> fields = FormSchema::fields(cn_, schema);
    // The position of each amount in a line's text.
    QList<qsizetype> at(n, -1);
    for (qsizetype i = 0; i < fields.size(); ++i)
        for (qsizetype k = 0; k < n; ++k)
            if (fields[i].name.compare(name(items[k]), Qt::CaseInsensitive) == 0) at[k] = i;
    // A chapter without one of the amounts, or another number, has no
    // such totals.
    for (qsizetype k = 0; k < n; ++k)
        if (at[k] < 0) throw unreadable(schema.isEmpty() ? listForm() : schema);
    return at;
}

// For lines already deleted, passed as they were read before the deletion. The header must be
// loaded.
bool CD113209::takeOutChapter(int iCollNo, const QList<store::TakenLine>& taken) {
    return moved(iCollNo, iCollNo == kOtherPartyChapter ? kOtherPartyChapter : kSlipChapter, taken, {});
}

// Expects the change of a write that succeeded, as the stored text is always added.
bool CD113209::moveChapter(int iCollNo, const LineChange& change) {
    return moved(iCollNo, iCollNo == kOtherPartyChapter ? kOtherPartyChapter : kSlipChapter, change.taken,
                 {change.stored});
}

bool CD113209::takeOutPPh24(const QList<store::TakenLine>& taken) {
    return moved(kPPh24Chapter, kPPh24Chapter, taken, {});
}

bool CD113209::movePPh24(const LineChange& change) {
    return moved(kPPh24Chapter, kPPh24Chapter, change.taken, {change.stored});
}

// Works out the new totals from the old ones: 500 with a line of 120 taken and one of 150 added
// goes to 380 and then 530. Whenever that cannot be relied on, it gives way to a full recount,
// which reads the stored lines, so the lines must have been changed in the store before this is
// called.
bool CD113209::moved(int coll, int totalsOf, const QList<store::TakenLine>& taken, const QStringList& added) {
    const auto recount = [&] { return storedTotals(coll, totalsOf); };
    try {
        std::vector<const char*> cells;
        const QList<qsizetype> at = amountPlaces(coll, totalsOf, cells);
        QList<double> left;
        for (const char* cell : cells) {
            const QVariant v = form_.value(name(cell));
            // An unset total gives nothing to start from, so the lines are counted instead.
            if (vb::IsNull(v) || vb::IsEmpty(v)) return recount();
            left << vb::CDbl(v);
        }
        for (const store::TakenLine& line : taken) {
            // The list may hold lines of other chapters; they have no part in these totals.
            if (line.collNo != coll) continue;
            const QList<QStringView> amounts = store::itemsAt(line.text, at);
            for (qsizetype k = 0; k < amounts.size(); ++k) {
                // An empty amount counted nothing in the lines' sum; negative
                // ones count as they are.
                if (amounts[k].isEmpty()) continue;
                const std::optional<double> v = mv::stored::parseNumber(amounts[k]);
                // Totals are doubles, and a subtraction that rounds would leave a small error that
                // later saves carry on. The check therefore comes before the subtraction, and a
                // refusal leads to the recount.
                if (!v || !store::exactlyTakenOut(left[k], *v)) return recount();
                left[k] -= *v;
            }
        }
        for (const QString& text : added) {
            const QList<QStringView> amounts = store::itemsAt(text, at);
            for (qsizetype k = 0; k < amounts.size(); ++k) {
                // An empty amount is the recount's error, a negative one
                // counts as it is.
                if (amounts[k].isEmpty()) return recount();
                const std::optional<double> v = mv::stored::parseNumber(amounts[k]);
                // Adding is checked as taking out the negated amount, so one test serves both
                // directions: 380 less -150 is 530.
                if (!v || !store::exactlyTakenOut(left[k], -*v)) return recount();
                left[k] += *v;
            }
        }
        // The cells are set only after the last line has been worked in, so a recount that starts
        // midway finds the header without half-moved totals.
        for (size_t k = 0; k < cells.size(); ++k) form_.setValue(name(cells[k]), left[qsizetype(k)]);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// Sums the text of the stored lines for the period of the last load, without using the chapter
// records in memory. Only the header record has to be loaded.
bool CD113209::storedTotals(int coll, int totalsOf) {
    try {
        std::vector<const char*> cells;
        const QList<qsizetype> at = amountPlaces(coll, totalsOf, cells);
        const qsizetype n = at.size();
        const QString schema = CodeSets::collectionSchema(listForm(), coll);
        QList<double> sums(n, 0.0);
        bool empty = true, nullAmount = false;
        // Read in stored order without a sort, so that a chapter of any size
        // is summed in the memory of one line.
        mv::Cursor lines = store::storedLines(cn_, listForm(), month_, year_, corr_, coll);
        while (lines.next()) {
            empty = false;
            const QVariant dat = lines.value(0);
            if (vb::IsNull(dat)) throw unreadable(schema);
            const QString text = dat.toString();
            const QStringView view(text);
            const QList<QStringView> amount = store::itemsAt(view, at);
            for (qsizetype k = 0; k < n; ++k) {
                // An empty or missing amount is Null: the sum's error, once
                // every line has been read.
                if (amount[k].isEmpty()) {
                    nullAmount = true;
                    continue;
                }
                const std::optional<double> v = mv::stored::parseNumber(amount[k]);
                if (!v) throw unreadable(schema);
                // Negative amounts count as they are.
                sums[k] += *v;
            }
        }
        // Raised after the loop, so a line that cannot be read takes precedence over an empty
        // amount, wherever the two stand. The header cells have not been changed at this point.
        if (nullAmount) throw mv::invalidUseOfNullError();
        for (qsizetype k = 0; k < n; ++k) {
            const int h = form_.fieldIndex(name(cells[k]));
            if (h < 0) form_.value(name(cells[k]));
            // A chapter without lines sets its totals to 0 and does not leave the former sums
            // standing.
            form_.setValue(h, empty ? QVariant(0) : QVariant(sums[k]));
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113209::pHitPjk(int nrec) {
    try {
        // The final and not-final sums name fields the list's schemas do not
        // hold; the record answers with its message.
        const auto sum = [&](const mv::Recordset& loaded, const char* field) {
            double s = 0;
            mv::Recordset lines = loaded;
            // With nrec other than 1, or with no lines loaded, each sum is 0 without a field being
            // looked up.
            if (nrec != 1 || lines.isNull() || lines.isEmpty()) return s;
            for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
                const QVariant v = lines.value(name(field));
                // Negative amounts are left out here, unlike in total(): 100 and -30 give 100, not
                // 70.
                if (!vb::IsNull(v) && !vb::IsEmpty(v) && vb::CDbl(v) >= 0) s += vb::CDbl(v);
            }
            return s;
        };
        // Chapter 0 supplies the sums that are not final and chapter 1 the final ones. All four
        // are taken before the first cell is set, so an error among the lines leaves the header as
        // it was.
        const double taxNotFinal = sum(coll_[0], "JmlPPhPs15"), grossNotFinal = sum(coll_[0], "JmlObjPs15");
        const double taxFinal = sum(coll_[1], "JmlPPhPs15"), grossFinal = sum(coll_[1], "JmlObjPs15");
        form_.setValue(QStringLiteral("JmlObjPPhTdFinal"), grossNotFinal);
        form_.setValue(QStringLiteral("JmlPPhTdFinal"), taxNotFinal);
        form_.setValue(QStringLiteral("JmlObjPPhFinal"), grossFinal);
        form_.setValue(QStringLiteral("JmlPPhFinal"), taxFinal);
        form_.setValue(QStringLiteral("JmlObjPPh"), grossNotFinal + grossFinal);
        form_.setValue(QStringLiteral("JmlPPh"), taxNotFinal + taxFinal);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Header cells

QVariant CD113209::aMsPjk() const {
    return store::variantCell(form_, named<"MS_PAJAK">());
}
// Changes the loaded header in memory; pUpdateInduk has to follow for the value to be stored.
void CD113209::set(const char* cell, const QVariant& v) {
    store::setCell(form_, QString::fromLatin1(cell), v);
}
QVariant CD113209::aThPjk() const {
    return store::variantCell(form_, named<"TH_PAJAK">());
}
QVariant CD113209::aNoBuk() const {
    return store::variantCell(form_, named<"NoBukti", cells::Held::Lacked>());
}
QVariant CD113209::aNPWP() const {
    return store::variantCell(form_, named<"NPWP">());
}

// ---------------------------------------------------------------------------
// The variant of a stored shipping slip

std::optional<int> CD113209::pGetOptWP(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                       const QString& skdform, int iThPjk, int iPemb) {
    // Three outcomes must be kept apart: a variant read from the slip, 0 when the form is not a
    // shipping slip or no single slip matches, and an empty result when an error has been shown.
    try {
        if (skdform != kDomesticShippingSlip && skdform != kForeignShippingSlip) return 0;
        mv::Recordset rows = cn_.query(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND "
                                                      "NOBUKTI = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND "
                                                      "KD_PEMBETULAN_KE = ? AND KD_FORM = ? LIMIT 2"),
                                       {sNPWP, strBukti, iMsPjk, iThPjk, iPemb, skdform});
        // The query stops at two rows, which is enough to tell one match from several.
        if (rows.recordCount() != 1) return 0;
        rows.moveFirst();
        // KD_PEMOTONG, the slip's eleventh item.
        const QStringList items = vb::CStr(rows.value(0)).split(u';');
        // Index 10 needs at least eleven items. A shorter text or a blank item is reported as a
        // Null, and an item such as "x" as a type mismatch below, so neither is mistaken for
        // variant 0.
        if (items.size() <= 10 || items[10].trimmed().isEmpty()) throw mv::invalidUseOfNullError();
        const std::optional<qint32> variant = mv::stored::parseInteger(items[10].trimmed());
        if (!variant) throw mv::typeMismatchError();
        return int(*variant);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}
