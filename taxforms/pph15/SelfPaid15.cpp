/*
 * Describes the self-paid payments and their lists as constant tables for the common entry and
 * list classes, and carries a foreign fees payment into the return. The names of date and amount
 * cells are not written out but found by kind and position, so the order of cells in the family's
 * tables matters here. Each entry table takes its list table from the function that builds it on
 * first use. Only the foreign fees entry names a carry step; the trade office entry has none.
 */
#include "SelfPaid15.h"

#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "CF113205.h"
#include "CPPhImbalanPelPenLN.h"
#include "Cells15.h"
#include "CodeSets.h"
#include "Family15.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace selfpaid15 {

namespace {

// The name of the `nth` cell (from 0) of a kind in a table, in form order.
const char* nthOf(const cells::Table& table, cells::Kind kind, int nth) {
    // nth goes down only on a cell of the wanted kind, because the test of the kind comes first.
    // For nth 1, the first amount compares 1 with 0 and leaves 0, and the second amount is
    // returned.
    for (const auto& c : table)
        if (c.kind == kind && nth-- == 0) return c.name;
    // Reached when the table has fewer cells of the kind than asked for.
    return nullptr;
}

// The tables below take place 0 as the gross and place 1 as the tax. An amount cell put ahead of
// these in a form's table would shift both names without a compile error.
const char* amountOf(const cells::Table& table, int nth) {
    return nthOf(table, cells::Kind::Amount, nth);
}

const char* dateOf(const cells::Table& table) {
    return nthOf(table, cells::Kind::Date, 0);
}

}  // namespace

const selfpaid::ListTable& foreignFeesList() {
    static const selfpaid::ListTable table{
        .form = Family15::kForeignFeesListForm,
        .kind = Family15::kForeignFeesListKind,
        .location = false,
        .caption =
            "Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan Pelayaran "
            "dan/atau Penerbangan LN",
        .taxKind = QLatin1StringView{"118"},
        .grossTotal = amountOf(Family15::cellsDImblnPelPenLN(), 0),
        .taxTotal = amountOf(Family15::cellsDImblnPelPenLN(), 1),
        .lineGross = amountOf(Family15::cellsDImblnPelPenLNLines(), 0),
        .lineTax = amountOf(Family15::cellsDImblnPelPenLNLines(), 1),
        .emptyTotalStays = true};
    return table;
}

// Differs from the foreign fees list in setting importer and headerDates. Fields not named in the
// initialiser keep the defaults of ListTable.
const selfpaid::ListTable& tradeOfficeList() {
    static const selfpaid::ListTable table{
        .form = Family15::kTradeOfficeListForm,
        .kind = Family15::kTradeOfficeListKind,
        .location = false,
        .caption = "SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia",
        .taxKind = QLatin1StringView{"118"},
        .importer = true,
        .headerDates = true,
        .grossTotal = amountOf(Family15::cellsDWklDagang(), 0),
        .taxTotal = amountOf(Family15::cellsDWklDagang(), 1),
        .lineGross = amountOf(Family15::cellsDWklDagangLines(), 0),
        .lineTax = amountOf(Family15::cellsDWklDagangLines(), 1),
        .emptyTotalStays = true};
    return table;
}

// carryRow4a calls this function in turn, but only its address is stored here, so building the
// table does not re-enter itself.
const selfpaid::EntryTable& foreignFeesEntry() {
    static const selfpaid::EntryTable table{.form = Family15::kForeignFeesEntry,
                                            .kind = QLatin1StringView{"08"},
                                            .location = false,
                                            .list = foreignFeesList(),
                                            .carry = carryRow4a,
                                            .taxKind = QLatin1StringView{"118"},
                                            .dateField = dateOf(Family15::cellsFImblnPelPenLN()),
                                            .grossField = amountOf(Family15::cellsFImblnPelPenLN(), 0),
                                            .taxField = amountOf(Family15::cellsFImblnPelPenLN(), 1),
                                            .headerFromProfile = false,
                                            .staleRefused = true,
                                            .notFound = kNotFound};
    return table;
}

const selfpaid::EntryTable& tradeOfficeEntry() {
    static const selfpaid::EntryTable table{.form = Family15::kTradeOfficeEntry,
                                            .kind = QLatin1StringView{"10"},
                                            .location = false,
                                            .list = tradeOfficeList(),
                                            .carry = nullptr,
                                            .taxKind = QLatin1StringView{"118"},
                                            .importer = true,
                                            .dateField = dateOf(Family15::cellsFWklDagang()),
                                            .grossField = amountOf(Family15::cellsFWklDagang(), 0),
                                            .taxField = amountOf(Family15::cellsFWklDagang(), 1),
                                            .blankRemark = true,
                                            .headerFromProfile = false,
                                            .staleRefused = true,
                                            .notFound = kNotFound};
    return table;
}

bool carryRow4a(const selfpaid::Change& c) {
    // The return cells the payment's gross and tax move, and the rate of
    // their row.
    static const cells::Table& entry = Family15::cellsFImblnPelPenLN();
    // The names are looked up once and kept. The result of cellNamed is used without a test
    // because grossField and taxField were themselves taken from this same table.
    static const char* const grossInto = cells::cellNamed(entry, foreignFeesEntry().grossField)->returnCell;
    static const char* const taxInto = cells::cellNamed(entry, foreignFeesEntry().taxField)->returnCell;
    static const char* const rateOf = Family15::returnLine(0, grossInto).rate;
    CF113205 ret;
    if (!ret.pGetF113205(c.npwp, c.month, c.year, c.corr)) return false;
    store::StoredCells cells(ret.rs15Form());
    // An edit from a gross of 1,000 to 1,500 moves the row by 500. For an added payment the old
    // amounts have to be 0, or the row would gain too little. A deletion takes off the old
    // amounts, which are the ones the row already holds.
    if (c.add || c.edit) {
        cells.add(grossInto, c.gross - c.oldGross);
        cells.add(taxInto, c.tax - c.oldTax);
    } else if (c.del) {
        cells.sub(grossInto, c.oldGross);
        cells.sub(taxInto, c.oldTax);
    }
    // The rate is worked out after the moves, from the row's new tax and gross. Without a rate the
    // function ends before pUpdate, so the moved amounts are not stored.
    const std::optional<double> rate = Family15::carryRate(cells.get(taxInto), cells.get(grossInto),
                                                           QString(Family15::kForeignShippingSlip));
    if (!rate) return false;
    cells.set(rateOf, *rate);
    return ret.pHitPjk(1) && ret.pUpdate();
}

void Entry15::set(const char* cell, const QVariant& v) {
    // Without a text in absent_ an unknown name goes on to setCell, which deals with it in its own
    // way.
    if (!cells::cellNamed(cells_, cell) && absent_) {
        mv::showError(mv::Error(mv::err::DataError, QString::fromLatin1(absent_)));
        return;
    }
    setCell(cell, v);
}

QString Entry15::aALM() const {
    const QVariant v = cell("ALM");
    return vb::IsNull(v) || vb::IsEmpty(v) ? QString() : v.toString();
}

bool List15::load(const QString& sNPWP, int bulan, const QString& tahun, const QString& Pembetulan,
                  bool lines) {
    int year = 0, corr = 0;
    try {
        // Both texts are converted before anything is loaded, so a bad correction stops the load
        // as surely as a bad year. Corrections "1" and "01" both become 1.
        year = vb::CInt(tahun);
        corr = vb::CInt(Pembetulan);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return lines ? loadWithLines(sNPWP, bulan, year, corr) : loadHeader(sNPWP, bulan, year, corr);
}

}  // namespace selfpaid15

namespace {
// The lists register under their own form codes, not under that of the return, and each call of a
// factory makes a new list object.
const mv::Registration<ListClasses> kForeignFees(CodeSets::formKey(QString(Family15::kForeignFeesListForm)),
                                                 [] { return std::make_unique<CDPPhImbalanPelPenLN>(); });
const mv::Registration<ListClasses> kTradeOffice(CodeSets::formKey(QString(Family15::kTradeOfficeListForm)),
                                                 [] { return std::make_unique<CDWklDagang>(); });
}  // namespace
