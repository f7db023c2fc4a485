/*
 * Keeps the slip list of a tax return in step with its slips and rebuilds the return from the
 * stored slips. The header record comes from DS_FORM_INDUK, the chapter lines from
 * DS_FORM_LAMPIRAN; new totals stay in memory until pUpdate writes them. They arrive either as
 * signed differences under the status from pAssignStatus or as fresh sums of lines, and both ways
 * end in pHitTotAB. The rebuild works on a second record, update_. Loading, line and rebuild
 * methods show an mv::Error and return false, while pHitSpt, pHitPjkSpt and pHitDaftarAfterImpor
 * let it reach the caller.
 */
#include "CD113201.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Cells2126.h"
#include "DocumentStore.h"
#include "Family2126.h"
#include "StoredLines.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using namespace store;

namespace {

// The index of a field; a record without it raises the data layer's
// "Item cannot be found".
int field(const mv::Recordset& rs, const char* name) {
    // Names are resolved to positions once, so that loops over many records can read by index. The
    // value asked for on a negative index serves only to raise the error.
    const int i = rs.fieldIndex(name);
    if (i < 0) rs.value(name);
    return i;
}

// Thrown by pGetD113201 and sumStored, which need a header. Month 3, year 2024 and correction 0
// give "... 3/2024 Pembetulan Ke-0 Tidak Ditemukan".
mv::Error noHeader(int month, int year, int correction) {
    return mv::Error(
        mv::err::NoCurrentRecord,
        QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 21/26 %1/%2 Pembetulan Ke-%3 Tidak Ditemukan")
            .arg(month)
            .arg(year)
            .arg(correction));
}

// Thrown when records could not be built from stored text. An empty result is a different case: it
// means nothing was stored.
mv::Error unreadable(const QString& form) {
    return mv::Error(mv::err::DataError, QStringLiteral("Data %1 Tidak Dapat Dibaca").arg(form));
}

// A slip amount: present (not Null, not Empty) and its value.
struct Amount {
    // An absent amount keeps the value 0, so sums may add `value` without asking `present` first.
    bool present = false;
    double value = 0;
    bool nonZero() const { return present && value != 0; }
};

Amount amountAt(const mv::Recordset& rs, int i) {
    const QVariant v = rs.value(i);
    if (vb::IsNull(v) || vb::IsEmpty(v)) return {};
    return {true, vb::CDbl(v)};
}

// A code cell (CMB1, CMB8) compared with the numbers 0, 1 and 2; -1 for an
// empty cell.
int codeAt(const mv::Recordset& rs, int i) {
    // The -1 lies outside 0 to 2, so SlipTotals::add passes over a slip without a code instead of
    // taking it for code 0.
    const QVariant v = rs.value(i);
    if (vb::IsNull(v) || vb::IsEmpty(v)) return -1;
    return static_cast<int>(vb::CLng(v));
}

// What one slip moves into a row of the return: the sums of its cells that
// move the row's gross and tax, and whether any of that gross is not 0.
struct Moved {
    double gross = 0, tax = 0;
    bool counted = false;
};

// The places of a slip's cells that move one row.
struct MovingCells {
    // The positions belong to the recordset they were looked up in, so SlipTotals::add makes them
    // again for each page.
    std::vector<int> gross, tax;

    MovingCells(const mv::Recordset& slips, const Family2126::SlipRow& row) {
        for (const char* c : row.gross) gross.push_back(field(slips, c));
        for (const char* c : row.tax) tax.push_back(field(slips, c));
    }
    MovingCells(const mv::Recordset& slips, const char* grossCell, const char* taxCell)
        : gross{field(slips, grossCell)}, tax{field(slips, taxCell)} {}

    // Reads the record `slips` stands on; the caller moves the cursor.
    Moved of(const mv::Recordset& slips) const {
        Moved m;
        for (const int i : gross) {
            const Amount a = amountAt(slips, i);
            m.gross += a.value;
            // Decided cell by cell, not from the sum: gross cells of 100 and -100 add up to 0, yet
            // the slip still counts as a recipient.
            m.counted = m.counted || a.nonZero();
        }
        for (const int i : tax) m.tax += amountAt(slips, i).value;
        return m;
    }
};

// One row of the return being rebuilt: its three cells and what the slips
// added so far.
struct Target {
    // The -1 places hold until target() fills them in. The sums are kept apart from the record
    // until storeInto.
    int count = -1, gross = -1, tax = -1;
    double n = 0, g = 0, t = 0;

    // Adds what one slip moves into the row: its gross and tax, and one
    // recipient when any of its gross is not 0.
    void add(const Moved& slip) {
        // Gross and tax are added even when the slip isn't counted: a slip with tax 5 and no gross
        // raises the tax by 5 and the recipients by none.
        g += slip.gross;
        t += slip.tax;
        if (slip.counted) n += 1;
    }
    void storeInto(mv::Recordset& ret) const {
        // Adds to what the cells already hold, so a second call would count the same slips twice.
        // A rebuild has to set the fed rows to 0 beforehand.
        ret.setValue(count, amount(ret.value(count)) + n);
        ret.setValue(gross, amount(ret.value(gross)) + g);
        ret.setValue(tax, amount(ret.value(tax)) + t);
    }
};

Target target(const mv::Recordset& ret, const Family2126::ReturnRows::Row& row) {
    Target r;
    // A table row names its cells in the order count, gross, tax; another order would send sums
    // into the wrong cells.
    r.count = field(ret, row[0]);
    r.gross = field(ret, row[1]);
    r.tax = field(ret, row[2]);
    return r;
}

}  // namespace

CD113201::CD113201() {
    cn_ = openConnection();
}

CD113201::CD113201(const mv::Connection& connection) : cn_(connection), builder_(connection) {}

CD113201::~CD113201() = default;

void CD113201::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    // The flags stay set until the next call; addToChapter reads them and doesn't clear them.
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

// ---------------------------------------------------------------------------
// Header

mv::Recordset CD113201::readHeader(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    // The whole row is fetched because it becomes rs21Hdr_, which pUpdate hands to saveFormText
    // together with the edited record.
    mv::Recordset rs = cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                                "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                 {sNPWP, listForm(), bulan, tahun, Pembetulan});
    if (!rs.isEmpty()) rs.moveFirst();
    return rs;
}

bool CD113201::pGetIndukD113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    // The previous period's header is dropped before anything is read, so after a failed load no
    // old record is left for the totals calls to change. The chapters in coll1_ and coll2_ are not
    // touched here.
    rs21Hdr_ = {};
    known_.forget();
    rs2126Form_ = {};
    month_ = bulan;
    year_ = tahun;
    corr_ = Pembetulan;
    try {
        rs21Hdr_ = readHeader(sNPWP, bulan, tahun, Pembetulan);
        rs2126Form_ = builder_.pBuildSPT(listForm(), rs21Hdr_);
        // Null means the text could not be built into a record and fails the load. A period
        // without a header gives an empty record instead and still returns true; callers that need
        // a header test for that themselves.
        if (rs2126Form_.isNull()) throw unreadable(listForm());
        if (!rs21Hdr_.isEmpty()) {
            rs21Hdr_.moveFirst();
            rs2126Form_.moveFirst();
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113201::pGetD113201(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    // The failure has been shown by the call itself, so it isn't reported a second time.
    if (!pGetIndukD113201(sNPWP, bulan, tahun, Pembetulan)) return false;
    try {
        if (rs2126Form_.isEmpty()) throw noHeader(bulan, tahun, Pembetulan);
        // Reads the lines stored under one COLLNO and builds them with that chapter's schema. A
        // chapter without lines is no error: moveFirst is skipped and the empty record returned.
        const auto chapter = [&](int collNo, const QString& schema) {
            mv::Recordset lines = cn_.query(
                QStringLiteral(
                    "SELECT * FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                    "AND KD_PEMBETULAN_KE = ? AND COLLNO = ? ORDER BY rowid"),
                {listForm(), bulan, tahun, Pembetulan, collNo});
            if (!lines.isEmpty()) lines.moveFirst();
            mv::Recordset records = builder_.pBuildSPT(schema, lines);
            if (records.isNull()) throw unreadable(schema);
            if (!records.isEmpty()) records.moveFirst();
            return records;
        };
        // Both chapters are read before either member is set, so a failure in chapter B also
        // leaves the old chapter A in place and the two never come from different periods.
        mv::Recordset a = chapter(kChapterA, QStringLiteral("D113201-CollA"));
        mv::Recordset b = chapter(kChapterB, QStringLiteral("D113201-CollB"));
        coll1_ = a;
        coll2_ = b;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113201::pUpdate() {
    StepScope scope;
    // saveFormText gets the record, the row it came from and the text that row is known to hold.
    // When it fails, the scope is left without a commit.
    if (!saveFormText(cn_, builder_, rs2126Form_, rs21Hdr_, known_)) return false;
    return scope.commit();
}

bool CD113201::pCreateD113201Hdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                 const QString& sNmWP, const QString& sAlm) {
    mv::ActionScope scope;
    try {
        // The order matches the placeholders of the count below, and the insert builds on the same
        // list.
        const mv::Params key{sNPWP, listForm(), QString(kListKindAlt), iMsPjk, iThPjk, iCorrSeq, taxKind()};
        const qint64 n =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                      "AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                      "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = ?"),
                       key)
                .toLongLong();
        // A header that is already there is left as it is, and the call still succeeds.
        if (n == 0) {
            // Values go by position: the three texts, correction, month and year, then the six
            // totals at 0.
            const QString text = composeText(
                cn_, listForm(), {sNPWP, sNmWP, sAlm, iCorrSeq, iMsPjk, iThPjk, 0, 0, 0, 0, 0, 0});
            mv::Params p = key;
            // The key holds seven values, with the tax kind at index 6. Inserting "-" there moves
            // the tax kind to 7, and the text follows at 8, which gives nine values in the order
            // of the nine columns.
            p.insert(6, QStringLiteral("-"));
            p << text;
            cn_.execute(
                QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                               "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                p);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

QVariant CD113201::aNPWP() const {
    try {
        return rs2126Form_.value(QStringLiteral("NPWP"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}

// ---------------------------------------------------------------------------
// Lines

bool CD113201::pCreateD113201Coll1(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, double iSeq,
                                   const QString& sDatForm, const QString& sNoBuktiBaru) {
    return replaceLine(kChapterA, iMsPjk, iThPjk, iCorrSeq, sNoBukti, iSeq, sDatForm, sNoBuktiBaru);
}

bool CD113201::pCreateD113201Coll2(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, double iSeq,
                                   const QString& sDatForm, const QString& sNoBuktiBaru) {
    return replaceLine(kChapterB, iMsPjk, iThPjk, iCorrSeq, sNoBukti, iSeq, sDatForm, sNoBuktiBaru);
}

bool CD113201::replaceLine(int collNo, int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                           double iSeq, const QString& sDatForm, const QString& sNoBuktiBaru) {
    // Delete and insert share one scope, committed after both have run. For a slip renumbered from
    // A1 to A2, the lines under A1 go and one under A2 is written; for a new slip the delete finds
    // nothing and the insert still runs.
    StepScope scope;
    try {
        const QString form = listForm();
        // Every line under the old number goes, so that a slip never keeps
        // two lines whatever an earlier fault left behind.
        cn_.execute(
            QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                           "AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND COLLNO = ?"),
            {form, iMsPjk, iThPjk, iCorrSeq, sNoBukti, collNo});
        cn_.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {form, iMsPjk, iThPjk, iCorrSeq, collNo, iSeq, sNoBuktiBaru, sDatForm});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CD113201::pDeleteD113201Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    // The number of deleted rows isn't looked at, so a slip number without lines also gives true.
    // The header totals stay as they are; the caller takes the slip's amounts off through
    // pAssignStatus and the chapter's totals call.
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        cn_.execute(
            QStringLiteral("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND COLLNO = ? AND MS_PAJAK = ? "
                           "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"),
            {listForm(), iCollNo, iMsPjk, iThPjk, iCorrSeq, sNoBukti});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Totals

namespace {

// The header's amount cells in the order of its table, and for each total
// of both chapters where it and the chapters' totals it adds stand there.
struct HeaderAmounts {
    // The indexes in `both` are places in this list, not field positions of a record; pHitTotAB
    // turns them into fields.
    std::vector<const char*> cells;
    struct Both {
        size_t total, a, b;
    };
    std::vector<Both> both;
};

// Built on the first call and shared from then on, since the tables it is made from don't depend
// on a record.
const HeaderAmounts& headerAmounts() {
    static const HeaderAmounts amounts = [] {
        HeaderAmounts out;
        for (const auto& cell : cellsD113201())
            if (cell.kind == cells::Kind::Amount) out.cells.push_back(cell.name);
        const auto at = [&](const char* name) {
            // A name that isn't in the list gives cells.size(), which is no place in it. Every
            // total named in listTotals therefore has to be an Amount cell of cellsD113201.
            return size_t(std::find(out.cells.begin(), out.cells.end(), name) - out.cells.begin());
        };
        const ListTotals& totals = listTotals();
        // The index pairs like with like: 0 is gross and 1 is tax, in `both` as in each chapter's
        // totals.
        for (size_t i = 0; i < totals.both.size(); ++i)
            out.both.push_back(
                {at(totals.both[i]), at(totals.chapters[0][i].total), at(totals.chapters[1][i].total)});
        return out;
    }();
    return amounts;
}

}  // namespace

// For callers that hold no CellPlaces yet; addToChapter passes the one it has already made.
void CD113201::pHitTotAB() {
    pHitTotAB(CellPlaces(rs2126Form_));
}

void CD113201::pHitTotAB(const CellPlaces& h) {
    const HeaderAmounts& amounts = headerAmounts();
    // fields[i] is the position of amounts.cells[i]; the two lists must be walked with the same
    // index.
    const std::vector<int>& fields = h.each(amounts.cells);
    const auto cell = [&](size_t i) { return Placed{amounts.cells[i], fields[i]}; };
    mv::Recordset& rs = rs2126Form_;
    // Null amounts become 0 before the sums are taken, in every amount cell of the header and not
    // just in the totals.
    for (size_t i = 0; i < amounts.cells.size(); ++i) {
        const int f = h.checked(fields[i], amounts.cells[i]);
        if (vb::IsNull(rs.currentValues().at(f))) rs.setValue(f, 0.0);
    }
    // Assigned, not added, so repeating the call changes nothing: chapter totals of 100 and 50
    // give 150 each time.
    for (const HeaderAmounts::Both& both : amounts.both)
        rs.setValue(h.checked(fields[both.total], amounts.cells[both.total]),
                    h.number(cell(both.a)) + h.number(cell(both.b)));
}

bool CD113201::addToChapter(int chapter, double jObjPPh, double jPPh) {
    try {
        const CellPlaces h(rs2126Form_);
        const auto& sums = listTotals().chapters[size_t(chapter)];
        // With a gross total of 1000 and jObjPPh 200, add or edit gives 1200, delete gives 800,
        // and no status leaves 1000. For an edit the caller passes the difference: a slip going
        // from 200 to 250 passes 50.
        double sign = 0;
        if (bAddData_ || bEditData_)
            sign = 1;
        else if (bDeleteData_)
            sign = -1;
        if (sign != 0) {
            mv::Recordset& rs = rs2126Form_;
            // sums[0] is the chapter's gross total and sums[1] its tax total.
            const int g = h.at(sums[0].total);
            rs.setValue(g, amount(rs.currentValues().at(g)) + sign * jObjPPh);
            const int t = h.at(sums[1].total);
            rs.setValue(t, amount(rs.currentValues().at(t)) + sign * jPPh);
        }
        // Runs after the chapter totals have changed, so that the totals of both chapters include
        // the change. It also runs when no status is set, which still fills Null cells and renews
        // those totals.
        pHitTotAB(h);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CD113201::pJmlPPhTdFinal(double jObjPPh, double jPPh) {
    return addToChapter(kChapterA, jObjPPh, jPPh);
}

bool CD113201::pJmlPPhFinal(double jObjPPh, double jPPh) {
    return addToChapter(kChapterB, jObjPPh, jPPh);
}

bool CD113201::sumStored() {
    try {
        // The period comes from the last pGetIndukD113201 call, which must therefore come first;
        // without it the message names period 0/0.
        if (rs2126Form_.isNull() || rs2126Form_.isEmpty()) throw noHeader(month_, year_, corr_);
        // One ChapterSum gathers all pages of a chapter. A false result from eachBuiltPage is
        // turned into an error, so a partial sum is never stored.
        const auto sum = [&](int collNo, const QString& schema) {
            mv::Cursor lines = storedLines(cn_, listForm(), month_, year_, corr_, collNo);
            ChapterSum s;
            if (!eachBuiltPage(builder_, schema, lines, [&](mv::Recordset& page) { s.add(page, collNo); }))
                throw unreadable(schema);
            return s;
        };
        // Both sums are complete before the header is touched, so an unreadable line in either
        // chapter leaves the old totals standing.
        const ChapterSum a = sum(kChapterA, QStringLiteral("D113201-CollA"));
        const ChapterSum b = sum(kChapterB, QStringLiteral("D113201-CollB"));
        storeChapterSums(a, b);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

void CD113201::storeChapterSums(const ChapterSum& a, const ChapterSum& b) {
    const ListTotals& totals = listTotals();
    // Replaces the chapter totals, where addToChapter adds to them. The totals of both chapters
    // are renewed afterwards, from the values just set.
    for (const auto& [chapter, sum] : {std::pair{0, &a}, std::pair{1, &b}}) {
        const auto& sums = totals.chapters[size_t(chapter)];
        rs2126Form_.setValue(QString::fromLatin1(sums[0].total), sum->gross);
        rs2126Form_.setValue(QString::fromLatin1(sums[1].total), sum->tax);
    }
    pHitTotAB();
}

void CD113201::pHitDaftarAfterImpor() {
    // A chapter that is null or has no lines keeps the sum 0, and its header totals are then set
    // to 0.
    ChapterSum a, b;
    if (!coll1_.isNull() && !coll1_.isEmpty()) {
        a.add(coll1_, kChapterA);
        // Summing runs the cursor past the last line, so it is put back on the first for whoever
        // reads the chapter next.
        coll1_.moveFirst();
    }
    if (!coll2_.isNull() && !coll2_.isEmpty()) {
        b.add(coll2_, kChapterB);
        coll2_.moveFirst();
    }
    storeChapterSums(a, b);
}

void CD113201::ChapterSum::add(mv::Recordset& lines, int chapter) {
    // Negative and empty line amounts are left out, each of the two on its own.
    if (lines.isEmpty()) return;
    const auto& sums = listTotals().chapters[size_t(chapter)];
    // Looked up on each call, because sumStored passes a new recordset for every page. The sums
    // themselves carry on from the page before.
    const int g = field(lines, sums[0].line), t = field(lines, sums[1].line);
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const Amount ga = amountAt(lines, g), ta = amountAt(lines, t);
        // A line with gross -50 and tax 5 adds nothing to the gross but 5 to the tax.
        if (ga.present && ga.value >= 0) gross += ga.value;
        if (ta.present && ta.value >= 0) tax += ta.value;
    }
}

// ---------------------------------------------------------------------------
// Rebuild of the return from the stored slips

namespace {

// The rows of the return that one slip kind feeds, as the tables name them
// (Family2126::slipMoves), with what its slips added so far. The slips may
// come in pages: each slip is added in turn, in the order read, so that the
// sums are those of one pass.
class SlipTotals {
  public:
    // Looks up the cells of the return only; those of the slips are looked up in add, page by
    // page. The position in `picked` is the code value that selects the row, so the three rows
    // must stand in code order.
    SlipTotals(const mv::Recordset& ret, int nrec) : moves_(Family2126::slipMoves(nrec)) {
        for (const Family2126::KindRows& k : moves_.byKind) {
            std::array<Target, 3> picked;
            for (size_t r = 0; r < picked.size(); ++r) picked[r] = target(ret, k.rows[r]);
            byKind_.push_back(picked);
        }
        for (const Family2126::SlipRow& r : moves_.fixed) fixed_.push_back(target(ret, r.row));
    }

    // Adds every slip record of `slips`, which is left on no record.
    void add(mv::Recordset& slips) {
        struct Code {
            int field;
            MovingCells picked;
            // The rows moved with the pick, and which of the picked rows each is.
            std::vector<std::pair<MovingCells, int>> joined;
        };
        std::vector<Code> codes;
        for (const Family2126::KindRows& k : moves_.byKind) {
            Code c{field(slips, k.code), MovingCells(slips, k.gross, k.tax), {}};
            // Finds the further cells that move into one of this code's three rows, and notes
            // which row, so that a slip feeding a row both ways can be counted there once.
            for (const Family2126::SlipRow& w : moves_.withKind)
                for (int r = 0; r < 3; ++r)
                    if (w.row == k.rows[size_t(r)]) c.joined.emplace_back(MovingCells(slips, w), r);
            codes.push_back(std::move(c));
        }
        std::vector<MovingCells> fixed;
        for (const Family2126::SlipRow& r : moves_.fixed) fixed.emplace_back(slips, r);
        for (slips.moveFirst(); !slips.eof(); slips.moveNext()) {
            for (size_t k = 0; k < codes.size(); ++k) {
                const int kind = codeAt(slips, codes[k].field);
                // A code that is empty or outside 0 to 2 moves nothing for this code cell, its
                // joined cells included. The other code cells and the fixed rows are still
                // handled.
                if (kind < 0 || kind > 2) continue;
                std::array<Target, 3>& rows = byKind_[k];
                const Moved picked = codes[k].picked.of(slips);
                bool pickedJoined = false;
                // Suppose the code is 1 and the pick is gross 100, tax 5. Joined cells of row 1
                // with gross 40, tax 2 make that row grow by 140 and 7 and by one recipient, not
                // two. Joined cells of another row are added there as a recipient of their own.
                // The pick is added at each joined entry of its row, so the tables must name a row
                // at most once.
                for (const auto& [cells, row] : codes[k].joined) {
                    const Moved with = cells.of(slips);
                    Target& into = rows[size_t(row)];
                    if (row == kind) {
                        // Prizes and honoraria of one recipient: one recipient of their row.
                        into.g += with.gross + picked.gross;
                        into.t += with.tax + picked.tax;
                        if (with.counted || picked.counted) into.n += 1;
                        pickedJoined = true;
                    } else {
                        into.add(with);
                    }
                }
                // Without joined cells on its row, the pick still has to be added on its own.
                if (!pickedJoined) rows[size_t(kind)].add(picked);
            }
            // Row 14 grows by the PPh 26 slip's own sums (rows 5 + 6 + 7), as
            // the slip's list line and its save carry them, not amount by amount.
            for (size_t r = 0; r < fixed.size(); ++r) fixed_[r].add(fixed[r].of(slips));
        }
    }

    // Kept apart from add so that the return changes only after the last page has been read.
    void storeInto(mv::Recordset& ret) const {
        for (const auto& rows : byKind_)
            for (const Target& t : rows) t.storeInto(ret);
        for (const Target& t : fixed_) t.storeInto(ret);
    }

  private:
    // A reference, not a copy, so the table given by slipMoves must outlive this object.
    const Family2126::SlipMoves& moves_;
    // byKind_[k] belongs to moves_.byKind[k] and fixed_[r] to moves_.fixed[r]; add relies on the
    // matching order.
    std::vector<std::array<Target, 3>> byKind_;
    std::vector<Target> fixed_;
};

}  // namespace

void CD113201::pHitSpt(int nrec) {
    if (nrec < 1 || nrec > 3) return;
    mv::Recordset& ret = update_;
    mv::Recordset& slips = rs2126Form_;
    if (slips.isNull()) throw mv::Error(mv::err::ObjectRequired, QStringLiteral("Object required"));
    ret.value(0);  // raises the data layer's error when there is no current return record
    // The slips are added on top of what the return holds. Nothing is set to 0 here, so calling
    // this twice with the same slips doubles their share.
    SlipTotals totals(ret, nrec);
    totals.add(slips);
    totals.storeInto(ret);
}

void CD113201::pHitPjkSpt() {
    mv::Recordset& ret = update_;
    // Fills Null cells only; a number already there is kept, so this may run after the slips have
    // been added.
    const auto zero = [&ret](const char* cell) {
        const int i = field(ret, cell);
        if (vb::IsNull(ret.value(i))) ret.setValue(i, 0.0);
    };
    const Family2126::ReturnRows& rows = Family2126::returnRows();
    for (const auto& row : rows.partB)
        for (const char* c : row) zero(c);
    for (const auto& row : rows.finals)
        for (const char* c : row) zero(c);
    zero(returnCounts().payments);
    zero(returnCounts().slips);
    for (const char* c : rows.totals) zero(c);

    // The totals come last, after the cells have been filled.
    CellPlaces places(ret);
    sumReturnTotals(places);
}

bool CD113201::pUpdF113201(const QString& sNPWP, int iMsPjk, int iThPjk, int Pembetulan) {
    mv::ActionScope scope;
    try {
        mv::Recordset stored =
            cn_.query(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                     "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                      {sNPWP, returnForm(), iMsPjk, iThPjk, Pembetulan});
        if (!stored.isEmpty()) stored.moveFirst();
        update_ = builder_.pBuildSPT(returnForm(), stored);
        if (update_.isNull()) throw unreadable(returnForm());

        // Only what the slips feed starts again from zero; what the user typed
        // (rows 1 and 2, the credited overpayment), the payment count and the
        // ticks stay as stored.
        const Family2126::ReturnRows& rows = Family2126::returnRows();
        // `typed` is the number of leading rows to leave alone: at 2, the loop starts with the
        // third row, at index 2.
        for (size_t r = rows.typed; r < rows.partB.size(); ++r)
            for (const char* c : rows.partB[r]) update_.setValue(field(update_, c), 0.0);
        for (const auto& row : rows.finals)
            for (const char* c : row) update_.setValue(field(update_, c), 0.0);
        update_.setValue(field(update_, returnCounts().slips), 0.0);

        // The slips of each kind are read forward and added a page at a
        // time, so that a period of any size is rebuilt in the memory of one
        // page.
        double slips = 0;
        const QStringList forms = slipForms();
        // `kind` is also the number slipMoves takes, so slipForms must list its forms in the same
        // order: PPh 21, final PPh 21, PPh 26.
        for (int kind = 1; kind <= 3; ++kind) {
            const QString& form = forms[kind - 1];
            // Slips still under the provisional number are left out of both the rows and the slip
            // count. This `rows` hides the table of the same name above.
            mv::Cursor rows =
                cn_.cursor(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                          "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? "
                                          "AND NOBUKTI <> ?"),
                           {sNPWP, form, iMsPjk, iThPjk, Pembetulan, provisionalNoBukti()});
            // One set of sums per kind. storeInto adds to the cells, so where two kinds feed the
            // same row their shares add up: 100 from one and 50 from the next give 150.
            SlipTotals totals(update_, kind);
            qint64 read = 0;
            if (!eachBuiltPage(builder_, form, rows, [&](mv::Recordset& records) {
                    read += records.recordCount();
                    totals.add(records);
                }))
                throw unreadable(form);
            // A kind without slips has nothing to add; its rows keep the zeros set above or what
            // another kind brought.
            if (read == 0) continue;
            slips += double(read);
            totals.storeInto(update_);
            // As the slips' record did, which the rebuild held in rs2126Form.
            rs2126Form_ = {};
        }
        // Counts each record read, even one whose code moved no row: 12, 0 and 3 slips give 15.
        update_.setValue(field(update_, returnCounts().slips), slips);
        pHitPjkSpt();
        // The save opens an action of its own inside this one and has already shown its failure,
        // so here it is enough to leave without a commit.
        if (!pUpdateF113201(sNPWP, iMsPjk, iThPjk, Pembetulan)) return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

bool CD113201::pUpdateF113201(const QString& sNPWP, int iMsPjk, int iThPjk, int Pembetulan) {
    mv::ActionScope scope;
    try {
        // Read and written in this one action: the comparing save meets the
        // row as read here.
        mv::Recordset rows =
            cn_.query(QStringLiteral("SELECT * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? "
                                     "AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                      {sNPWP, returnForm(), iMsPjk, iThPjk, Pembetulan});
        if (!rows.isEmpty()) rows.moveFirst();
        // A fresh KnownText, because known_ speaks for the list's header row and this is the row
        // of the return.
        store::KnownText known;
        if (!saveFormText(cn_, builder_, update_, rows, known)) return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return scope.commit();
}

QString CD113201::formCode() const {
    return listForm();
}

namespace {
// Registers a factory under the key of the list's form during static initialisation, so listForm
// and CodeSets::formKey must already work at that point. The objects it makes open their own
// connection.
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(listForm()),
                                            [] { return std::make_unique<CD113201>(); });
}  // namespace
