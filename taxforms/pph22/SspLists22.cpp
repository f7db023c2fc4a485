/*
 * Keeps three SSP lists of a return period: it creates and finds their headers, loads and writes
 * their lines, and brings the header totals into step. Each list class owns one ListCore, which
 * holds the open header record, while the loaded lines sit in coll1_ and, for oil and gas, coll2_.
 * A load fills these, the totals are then recomputed from the lines or moved by an amount, and
 * pUpdate stores the header. Totals are named through the family's cell tables, so a change there
 * reaches every sum here. The registrations at the end create each class by its form code.
 */
#include "SspLists22.h"

#include <algorithm>

#include "Cells22.h"
#include "CodeSets.h"
#include "Family22.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kCaption202 = QStringLiteral("Daftar SSP PPh Pasal 22 Migas");

// Null and Empty both give an empty string, so callers can compare or parse the result without
// testing for either first.
QString text(const QVariant& v) {
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : v.toString();
}

// A year or correction handed over as text.
int number(const QString& s) {
    return vb::CInt(QVariant(s));
}

// The commodity header test: its month, year and correction items the
// period's (whole numbers, "03" is not 3) and its PENJUALAN item the
// commodity.
lists::ListCore::HeaderTest commodityTest(int month, int year, int corr, const QString& commodity) {
    // Captures by value, because ListCore runs the test after this function has returned. The
    // positions are those createHeader writes: three identity items at 0 to 2, then month, year,
    // correction and commodity at 3 to 6. A header with items 3, 2024, 0, SOLAR passes for month
    // 3, year 2024, correction 0 and commodity "solar".
    return [=](const QStringList& items) {
        return lists::itemAt(items, 3) == QString::number(month) &&
               lists::itemAt(items, 4) == QString::number(year) &&
               lists::itemAt(items, 5) == QString::number(corr) &&
               lists::sameName(lists::itemAt(items, 6), commodity);
    };
}

// The `i`-th total a list's line moves (its base before its PPh) and the
// line cell it sums, from the line's table.
lists::TotalColumn total(const cells::Table& line, std::size_t i) {
    // The return cell of the carry serves as the header cell of the total, and the first slip cell
    // as the line cell that is summed. The index follows the order of the line's table, so
    // reordering that table swaps the totals.
    const Family22::Carry c = Family22::carries(line).at(i);
    return {c.returnCell, c.slipCells.front()};
}
// Chapter 0 is the final part (collection 0) and chapter 1 the non-final part (collection 1).
// Index 0 is the base and index 1 the PPh.
lists::TotalColumn chapterTotal(int chapter, std::size_t i) {
    return total(Family22::cellsD113202Line(chapter), i);
}
// The index means different things on the two lists: on the self-paid list 0 is the base and 1 the
// PPh, on the import list 0 is already the PPh.
lists::TotalColumn importTotal(bool selfPaid, std::size_t i) {
    return selfPaid ? total(Family22::cellsDImporDbyrSdrLine(), i) : total(Family22::cellsD113203Line(), i);
}

// The start of a commodity line's text: its month, year and commodity items.
QString linePrefix(int month, int year, const QString& commodity) {
    // For month 3, year 2024 and SOLAR this gives "3;2024;SOLAR;". It must stay equal to the first
    // three items that pCreateD113202Hdr writes, otherwise the loads and sums by commodity find no
    // lines.
    return mv::stored::join({month, year, commodity}) + u';';
}

}  // namespace

namespace ssplists22 {

Profile profile(const mv::Connection& cn) {
    Profile p;
    // Without a PROFILE row all four texts stay empty and nothing is raised. The ordering by rowid
    // keeps the answer the same from call to call when there are several rows.
    mv::Recordset rs = cn.query(
        QStringLiteral("SELECT NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP FROM PROFILE ORDER BY rowid LIMIT 1"));
    if (!rs.isEmpty()) {
        rs.moveFirst();
        p.npwp = text(rs.value(0));
        p.name = text(rs.value(1));
        p.address = text(rs.value(2));
        p.kind = text(rs.value(3));
    }
    return p;
}

}  // namespace ssplists22

// ---------------------------------------------------------------------------
// CD113202

CD113202::CD113202() : list_(Family22::kOilGasListForm, kCaption202, Family22::taxKind()) {}

CD113202::~CD113202() = default;

// The status also sets the direction in which pJmlPajakFinal and pJmlPajakTdkFinal move the
// totals, so it has to be assigned before them.
void CD113202::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

// Reads the headers of every commodity in the period, since they share one run of document kinds.
QString CD113202::nextHeaderKind(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) const {
    // As numbers: over "07", "8", "9", "10" the text maximum would be "9".
    mv::Cursor c = list_.connection().cursor(
        QStringLiteral(
            "SELECT JENIS_DOKUMEN FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
            "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
        {sNPWP, list_.form(), iMsPjk, iThPjk, iCorrSeq});
    // A kind that does not parse as an integer is skipped, so it neither raises nor counts towards
    // the maximum.
    int highest = 0;
    while (c.next())
        if (const std::optional<qint32> k = mv::stored::parseInteger(text(c.value(0)).trimmed()))
            highest = std::max(highest, int(*k));
    // The first commodity kind is 7. With no header, highest is 0 and the first kind "07" is
    // taken. With 9 as the highest, 9 + 1 - 7 + 1 = 4 asks for the fourth kind, which is "10".
    const int first = CodeSets::commodityHeaderKind(1).toInt();
    return highest < first ? Family22::commodityKind(1) : Family22::commodityKind(highest + 1 - first + 1);
}

bool CD113202::pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sPenjualan,
                               const QString& sNPWP, const QString& sAlamat, const QString& sNmWP,
                               const QDate& dTgl_Rekam) {
    // The parameters bring the address before the name, but the header text wants NPWP, name,
    // address, so the two are swapped here.
    return createHeader(iMsPjk, iThPjk, iCorrSeq, sPenjualan, sNPWP, {sNPWP, sNmWP, sAlamat}, dTgl_Rekam);
}

// `identity` must hold exactly three items. The nine added below complete the twelve of the header
// text, and commodityTest finds the period and commodity by position, so a shorter or longer
// identity would make the header unfindable.
bool CD113202::createHeader(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sPenjualan,
                            const QString& sNPWP, const QVariantList& identity, const QDate& dTgl_Rekam) {
    mv::ActionScope scope;
    try {
        const mv::Connection& cn = list_.connection();
        const mv::Recordset rate = cn.query(
            QStringLiteral("SELECT TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = ? AND NAMA_KOMODITI = ? "
                           "ORDER BY KODE_KOMODITI LIMIT 1"),
            {CodeSets::Article::PPh22, sPenjualan});
        // Stays an invalid value when the commodity has no row for this article; the header is
        // created all the same, without a rate.
        QVariant tarif;
        if (!rate.isEmpty()) {
            mv::Recordset r = rate;
            r.moveFirst();
            tarif = r.value(0);
        }
        const QString kind = nextHeaderKind(sNPWP, iMsPjk, iThPjk, iCorrSeq);
        const QString t = store::composeText(
            cn, list_.form(),
            identity + QVariantList{iMsPjk, iThPjk, iCorrSeq, sPenjualan, tarif, 0, 0, 0, 0});
        list_.insertHeader(sNPWP, kind, iMsPjk, iThPjk, iCorrSeq, t, mv::stored::dateText(dTgl_Rekam));
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

// An optional in a plain condition tests only whether there is an answer, so `if (pCheckHdr(...))`
// would also be true for "no header". Callers have to test for nullopt first and then read the
// value.
std::optional<bool> CD113202::pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                                        const QString& sPenjualan) {
    try {
        mv::Cursor c = list_.connection().cursor(
            QStringLiteral(
                "SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? "
                "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
            {sNPWP, list_.form(), iMsPjk, iThPjk, iCorrSeq});
        // The commodity is an item inside DAT_FORM and has no column of its own, so the query
        // narrows to the period and the text of each row is tested here.
        const auto accept = commodityTest(iMsPjk, iThPjk, iCorrSeq, sPenjualan);
        while (c.next())
            if (accept(text(c.value(0)).split(u';'))) return true;
        return false;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CD113202::pCreateD113202Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QDate& dTgl_Potong, const QString& sPenjualan, double dJmlPhsl,
                                 double dJmlPjk, double dSeq) {
    Q_UNUSED(sAlmLt);
    // The NTPP and SEQ go in twice, as the key of the line and as items of its text. The item
    // order is that of the collection's cells, starting with the three that linePrefix matches. An
    // invalid date is written as an empty value.
    return list_.writeNumberedLine(
        iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq,
        {iMsPjk, iThPjk, sPenjualan, dSeq, sNPWPLT, sNmWPLT,
         dTgl_Potong.isValid() ? QVariant(dTgl_Potong) : QVariant(), dJmlPhsl, dJmlPjk, sNoBukti});
}

bool CD113202::loadHeader(const QString& npwp, int month, int year, int corr, const QString& commodity) {
    return list_.loadHeader(npwp, month, year, corr, commodityTest(month, year, corr, commodity));
}

bool CD113202::loadLines(int collNo, int month, int year, int corr, const QString& commodity,
                         mv::Recordset& into) {
    // `into` is assigned only after a successful load, so a failure leaves the caller's former
    // lines in place.
    mv::Recordset lines = list_.loadLines(month, year, corr, collNo, linePrefix(month, year, commodity));
    if (lines.isNull()) return false;
    into = lines;
    return true;
}

bool CD113202::pGetD113202(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan,
                           const QString& sPenjualan) {
    const int year = number(tahun), corr = number(Pembetulan);
    if (!loadHeader(sNPWP, bulan, year, corr, sPenjualan)) return false;
    try {
        // A true answer from loadHeader is not taken as proof that the commodity has a header;
        // this check raises when there is none.
        list_.requireHeader();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    // Both collections are read into locals first, so that coll1_ and coll2_ are replaced together
    // or not at all. The header record has been loaded by then in either case.
    mv::Recordset one, two;
    if (!loadLines(0, bulan, year, corr, sPenjualan, one) ||
        !loadLines(1, bulan, year, corr, sPenjualan, two))
        return false;
    coll1_ = one;
    coll2_ = two;
    return true;
}

bool CD113202::pGetD113202Induk(const QString& sNPWP, int bulan, const QString& tahun,
                                const QString& Pembetulan, const QString& sPenjualan) {
    // Makes no requireHeader check, so true alone does not prove that a header exists. The
    // collections keep the lines of an earlier load, and pPPhFinal or pPPhTdkFinal would sum
    // those.
    return loadHeader(sNPWP, bulan, number(tahun), number(Pembetulan), sPenjualan);
}

bool CD113202::pDeleteD113202Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo, double dSeq) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq);
}

QVariant CD113202::aNPWP() const {
    return list_.headerCell(QStringLiteral("npwp"));
}
QString CD113202::aPenjualan() const {
    return text(list_.headerCell(QStringLiteral("PENJUALAN")));
}
void CD113202::set(const char* cell, const QVariant& v) {
    const QString name = QString::fromLatin1(cell);
    // The rule of the cell in the table decides the path: a Number cell is converted below, and
    // when the conversion raises, the error is shown and the cell keeps its former value. Other
    // cells take the value unchanged.
    if (cells::ruleOf<Rule22>(Family22::settable(Family22::cellsD113202(), cell)) != Rule22::Number) {
        list_.setHeaderCell(name, v);
        return;
    }
    try {
        list_.setHeaderCell(name, vb::CDbl(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

bool CD113202::pPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    // Sums what coll1_ holds at this moment, so the lines must have been loaded by pGetD113202 or
    // pGetLampiran1, or handed over through rs22FormColl1.
    return list_.recompute(coll1_, {chapterTotal(0, 0), chapterTotal(0, 1)});
}

bool CD113202::pPPhTdkFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll2_, {chapterTotal(1, 0), chapterTotal(1, 1)});
}

bool CD113202::sumStored(const QString& sPenjualan) {
    // Month and year come from the loaded header but the commodity from the argument, so the
    // header must be open first. If the recount of collection 0 fails, collection 1 is not
    // recounted.
    const QString prefix = linePrefix(list_.month(), list_.year(), sPenjualan);
    return list_.recomputeStored(0, {chapterTotal(0, 0), chapterTotal(0, 1)}, prefix) &&
           list_.recomputeStored(1, {chapterTotal(1, 0), chapterTotal(1, 1)}, prefix);
}

bool CD113202::pJmlPajakFinal(double jPhsl, double jPPh) {
    // With a stored I5 of 100, moving 150 in delete mode gives -50, which is kept as 0. A later
    // move back of 150 then yields 150 and not 100, so only a recount restores an exact total
    // after the floor has applied.
    return list_.moveFloored({{chapterTotal(0, 0).header, jPhsl}, {chapterTotal(0, 1).header, jPPh}});
}

bool CD113202::pJmlPajakTdkFinal(double jPhsl, double jPPh) {
    return list_.moveFloored({{chapterTotal(1, 0).header, jPhsl}, {chapterTotal(1, 1).header, jPPh}});
}

bool CD113202::pUpdate() {
    // A header that came from a stored row goes back to that row. Everything below serves a record
    // handed over through rs22Form without such a row.
    if (list_.hasHeader()) return list_.store();
    mv::ActionScope scope;
    try {
        const mv::Recordset form = list_.formRecord();
        // The record needs a current row, because its period and commodity are read from it to
        // find the stored header.
        if (form.isNull() || form.isEmpty() || form.position() < 0) throw list_.noHeader();
        const ssplists22::Profile p = ssplists22::profile(list_.connection());
        const int month = vb::CInt(form.value(QStringLiteral("MS_PAJAK")));
        const int year = vb::CInt(form.value(QStringLiteral("TH_PAJAK")));
        const int corr = vb::CInt(form.value(QStringLiteral("KD_PEMBETULAN_KE")));
        const QString commodity = text(form.value(QStringLiteral("PENJUALAN")));
        // The kind is passed as a function, so it is worked out only if the core asks for one.
        // When storeAdding answers false without raising, commit comes first in the expression so
        // that the scope is still closed, and `&& false` keeps the answer negative whatever commit
        // returns.
        if (!list_.storeAdding(p.npwp, commodityTest(month, year, corr, commodity),
                               [&] { return nextHeaderKind(p.npwp, month, year, corr); }))
            return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

bool CD113202::pGetLampiran1(int bulan, const QString& tahun, const QString& Pembetulan,
                             const QString& sPenjualan) {
    // Loads straight into coll1_, which keeps its former lines when the load fails. No NPWP is
    // needed, as lines are found by period, correction, collection and prefix.
    return loadLines(0, bulan, number(tahun), number(Pembetulan), sPenjualan, coll1_);
}

bool CD113202::pGetLampiran2(int bulan, const QString& tahun, const QString& Pembetulan,
                             const QString& sPenjualan) {
    return loadLines(1, bulan, number(tahun), number(Pembetulan), sPenjualan, coll2_);
}

// ---------------------------------------------------------------------------
// CD113203, CDPPh22DbyrSdr

namespace ssplists22 {

// Keeps a reference to the table, so the table must outlive the list; the two constants of the
// header do.
ImportList::ImportList(const ImportTable& table)
    : table_(table), list_(table.form, QString::fromUtf8(table.caption), Family22::taxKind()) {}

ImportList::~ImportList() = default;

void ImportList::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

bool ImportList::pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP,
                                 const QString& sAlamat, const QString& sNmWP, const QDate& dTgl_Rekam) {
    return createHeader(iMsPjk, iThPjk, iCorrSeq, sNPWP, {sNPWP, sNmWP, sAlamat}, dTgl_Rekam);
}

bool ImportList::createHeader(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP,
                              const QVariantList& identity, const QDate& dTgl_Rekam) {
    mv::ActionScope scope;
    try {
        // Seven items for the import list: three of identity, three of the period and one total.
        // The self-paid list gets an eighth, as it has two totals.
        QVariantList items = identity + QVariantList{iMsPjk, iThPjk, iCorrSeq, 0};
        if (table_.selfPaid) items << 0;
        const QString t = store::composeText(list_.connection(), list_.form(), items);
        // The kind is fixed by the table, unlike the oil and gas list, where each further
        // commodity header takes the next number.
        list_.insertHeader(sNPWP, QString(table_.kind), iMsPjk, iThPjk, iCorrSeq, t,
                           mv::stored::dateText(dTgl_Rekam));
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

std::optional<bool> ImportList::pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    try {
        // A count by columns is enough, since these headers carry no commodity to look for inside
        // their text. As with the oil and gas check, nullopt must be told apart from false.
        return list_.connection()
                   .scalar(
                       QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND "
                                      "MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                       {sNPWP, list_.form(), iMsPjk, iThPjk, iCorrSeq})
                   .toLongLong() > 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool ImportList::pGetD113203(const QString& sNPWP, int bulan, const QString& tahun,
                             const QString& Pembetulan) {
    // Header and lines of collection 0 come from one call, and coll1_ changes only when it
    // succeeds.
    mv::Recordset lines = list_.loadWithLines(sNPWP, bulan, number(tahun), number(Pembetulan), 0);
    if (lines.isNull()) return false;
    coll1_ = lines;
    return true;
}

bool ImportList::pGetD113203Induk(const QString& sNPWP, int bulan, const QString& tahun,
                                  const QString& Pembetulan) {
    // Leaves coll1_ as it was. To recount after loading the header alone, use sumStored, which
    // reads the stored lines, and not pPPhFinal.
    return list_.loadHeader(sNPWP, bulan, number(tahun), number(Pembetulan));
}

bool ImportList::pUpdate() {
    if (list_.hasHeader()) return list_.store();
    mv::ActionScope scope;
    try {
        const mv::Recordset form = list_.formRecord();
        if (form.isNull() || form.isEmpty() || form.position() < 0) throw list_.noHeader();
        // The self-paid list takes the NPWP from the record itself, the import list from the
        // profile; the header is searched for, and added, under that number.
        const QString npwp =
            table_.selfPaid ? text(form.value(QStringLiteral("NPWP"))) : profile(list_.connection()).npwp;
        // No header test is passed, because NPWP, form and period already identify the header
        // here.
        if (!list_.storeAdding(npwp, {}, [&] { return QString(table_.kind); }))
            return scope.commit() && false;
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

bool ImportList::pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                    const QString& sNoBukti, int iCollNo, double dSeq) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq);
}

bool ImportList::pPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    // The self-paid list recomputes base and PPh, the import list its single PPh total, which is
    // at index 0 there.
    if (table_.selfPaid) return list_.recompute(coll1_, {importTotal(true, 0), importTotal(true, 1)});
    return list_.recompute(coll1_, {importTotal(false, 0)});
}

bool ImportList::sumStored() {
    // No prefix is given, so the sum is not narrowed to part of the period's lines, as it is by
    // commodity on the oil and gas list.
    if (table_.selfPaid) return list_.recomputeStored(0, {importTotal(true, 0), importTotal(true, 1)});
    return list_.recomputeStored(0, {importTotal(false, 0)});
}

bool ImportList::moveTotals(double jPhsl, double jPPh) {
    // jPhsl is used only on this branch; the import list has no base total, and its pJmlPajak
    // passes 0 for it.
    if (table_.selfPaid)
        return list_.moveFloored({{importTotal(true, 0).header, jPhsl}, {importTotal(true, 1).header, jPPh}});
    return list_.moveFloored({{importTotal(false, 0).header, jPPh}});
}

bool ImportList::writeLine(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                           double dSeq, const QVariantList& items) {
    return list_.writeNumberedLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq, items);
}

}  // namespace ssplists22

bool CD113203::pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QString& sKet, double dJmlPjk, double dSeq) {
    // Unlike the oil and gas line, this one does write the address. The collection number is
    // passed on as given, but loading and summing read collection 0 only, so a line written
    // elsewhere would not be counted.
    return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq,
                     {iMsPjk, iThPjk, dSeq, sNPWPLT, sAlmLt, sNmWPLT, dJmlPjk, sNoBukti, sKet});
}

QVariant CD113203::aNPWP() const {
    return core().headerCell(QStringLiteral("NPWP"));
}
void CD113203::set(const char* cell, const QVariant& v) {
    // The result is not used; the call is there for its check of the name against the table. No
    // conversion to a number follows, unlike in CD113202::set.
    Family22::settable(Family22::cellsD113203(), cell);
    core().setHeaderCell(QString::fromLatin1(cell), v);
}

bool CDPPh22DbyrSdr::pCreateD113203Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo,
                                       const QString& sNoBukti, const QDate& dtBayarSSP,
                                       const QString& sNoPIB, double dPhsl, double dJmlPjk, double dSeq) {
    // An invalid payment date is written as an empty value. The item order must match the
    // self-paid line's cells, because the sums pick base and PPh by cell.
    return writeLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq,
                     {iMsPjk, iThPjk, dSeq, dPhsl, dJmlPjk, sNoBukti,
                      dtBayarSSP.isValid() ? QVariant(dtBayarSSP) : QVariant(), sNoPIB});
}

namespace {
// The three SSP lists by their form codes, as the family record names them.
const mv::Registration<ListClasses> kOilGas(CodeSets::formKey(QStringLiteral("D113202")),
                                            [] { return std::make_unique<CD113202>(); });
// The key is built from the same table that formCode() reads, so the registered code and the code
// the object reports cannot drift apart. Registration happens when this object is constructed, and
// each call of the function makes a new list with its own state.
const mv::Registration<ListClasses> kImport(CodeSets::formKey(QString(ssplists22::kImportList.form)),
                                            [] { return std::make_unique<CD113203>(); });
const mv::Registration<ListClasses> kSelfPaid(CodeSets::formKey(QString(ssplists22::kSelfPaidList.form)),
                                              [] { return std::make_unique<CDPPh22DbyrSdr>(); });
}  // namespace
