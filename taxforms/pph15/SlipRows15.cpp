// The PPh 15 slip exchange file: one column table for the five kinds of
// document row; the columns of the slips, the PPh 24 entries and the
// self-paid payments are their cell tables'.

#include "SlipRows15.h"

#include <array>

#include "Cells15.h"
#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family15.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds, in the order of the table's cell columns.
enum Kind { kDomestic, kForeign, kAirline, kPPh24, kSelfPaid, kKinds };

// Columns 5 on: a cell's name, "0" or "1" the literal, "" an empty column;
// the cells of a document kind are its cell table's (kCell).
struct Column {
    // The title as it stands in the file's first line; slipRowsTitle15 joins them in this order.
    const char* title;
    // One entry for each document kind, indexed by Kind, so a new kind needs an entry in every row
    // and a place in the same order.
    std::array<const char*, kKinds> cells;
};
// Told from "" by the pointer: null sends cellsOf to the kind's cell table, while "" is a finished
// answer, an empty column.
constexpr const char* kCell = nullptr;

// Columns 1 to 4, already joined; with the eleven rows of kColumns they make the 15 titles.
const char* const kFirstTitles =
    "Kode Form Bukti Potong / Kode Form Input PPh Yang Dibayar Sendiri;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipotong", {kCell, kCell, kCell, "", ""}},  // 5
    {" Nama WP yang Dipotong", {kCell, kCell, kCell, "", ""}},  // 6
    {"Alamat WP yang Dipotong", {kCell, kCell, kCell, "", ""}},  // 7
    {"Nomor Bukti Potong / Nomor Urut Pada PPh Pasal 24 Yang Dapat Diperhitungkan / NTPP", {kCell, kCell, kCell, kCell, kCell}},  // 8
    {"Tanggal Bukti Potong / Tanggal SSP", {kCell, kCell, kCell, "", kCell}},  // 9
    {"Negara Sumber Penghasilan", {"", "", "", kCell, ""}},  // 10
    {"Kode Option Penghasilan", {kCell, kCell, "1", "", ""}},  // 11
    {"Jumlah Bruto / Jumlah Penghasilan Pada Form Input Yang Dibayar Sendiri", {kCell, kCell, kCell, kCell, kCell}},  // 12
    {"Tarif  /  Jumlah Pajak Terutang yang dibayar di luar negeri", {kCell, kCell, kCell, kCell, "0"}},  // 13
    {"PPh Yang Dipotong  /  PPh Pasal 24 Yang Dapat Diperhitungkan / Jumlah PPh Pada Form Input Yang Dibayar Sendiri", {kCell, kCell, kCell, kCell, kCell}},  // 14
    {"Invoice / Keterangan", {kCell, kCell, kCell, kCell, kCell}},  // 15
};
// clang-format on
static_assert(std::size(kColumns) == 11);

// A slip's cell of an export column in its table; "" for none.
const char* slipCell(const cells::Table& table, int column) {
    // The first cell with the column number wins, so two cells of a table must not share an export
    // column: the second would never be written.
    for (const auto& cell : table)
        if (cell.exportColumn == column) return cell.name;
    return "";
}

// Resolves one kind's columns 5 to 15 to cell names and literals. The airline slip, for example,
// gets "" for column 10, the literal "1" for column 11 and table names for the rest.
QStringList cellsOf(Kind kind) {
    QStringList cells;
    // The number is counted, not stored: a row's place in kColumns is its column, so inserting or
    // moving a row shifts the lookups of those after it.
    int column = 5;
    for (const Column& c : kColumns) {
        const char* cell = c.cells[kind];
        // Only null entries are looked up; "", "0" and "1" pass through unchanged.
        if (cell == kCell) {
            switch (kind) {
                case kDomestic:
                    cell = slipCell(Family15::cellsF113313(), column);
                    break;
                case kForeign:
                    cell = slipCell(Family15::cellsF113314(), column);
                    break;
                case kAirline:
                    cell = slipCell(Family15::cellsF113315(), column);
                    break;
                case kPPh24:
                    cell = slipCell(Family15::cellsPPh24(), column);
                    break;
                // Takes kSelfPaid, and would also take a kind added to the enum without a case of
                // its own.
                default:
                    cell = slipCell(Family15::cellsFImblnPelPenLN(), column);
                    break;
            }
        }
        // Added for empty columns too, so the list keeps eleven entries and later cells stay under
        // their titles.
        cells << QString::fromLatin1(cell);
        ++column;
    }
    return cells;
}

QString row(Kind kind, const QString& formCode, const mv::Recordset& record, const QString& month,
            const QString& year, int correction) {
    // Built once, at the first row written, and indexed by Kind: the initialisers must follow the
    // enum's order.
    static const QStringList columns[kKinds] = {cellsOf(kDomestic), cellsOf(kForeign), cellsOf(kAirline),
                                                cellsOf(kPPh24), cellsOf(kSelfPaid)};
    return ExchangeFile::slipLine(columns[kind], formCode, record, month, year, correction);
}

}  // namespace

QString pRowF113313(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kDomestic, formCode, record, month, year, correction);
}

QString pRowF113314(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kForeign, formCode, record, month, year, correction);
}

QString pRowF113315(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kAirline, formCode, record, month, year, correction);
}

// Columns 5 to 7, 9 and 11 stay empty: an entry has no payee, slip date or income code.
QString pRowPPh24(const QString& formCode, const mv::Recordset& record, const QString& month,
                  const QString& year, int correction) {
    return row(kPPh24, formCode, record, month, year, correction);
}

// Column 13 is the literal "0", and columns 5 to 7, 10 and 11 stay empty.
QString pRowFImblnPelPenLN(const QString& formCode, const mv::Recordset& record, const QString& month,
                           const QString& year, int correction) {
    return row(kSelfPaid, formCode, record, month, year, correction);
}

QStringList slipRowCells15(const QString& formCode) {
    if (formCode == Family15::kDomesticShippingSlip) return cellsOf(kDomestic);
    if (formCode == Family15::kForeignShippingSlip) return cellsOf(kForeign);
    if (formCode == Family15::kDomesticAirlineSlip) return cellsOf(kAirline);
    if (formCode == Family15::kPPh24Entry) return cellsOf(kPPh24);
    // Any other form code gets the self-paid cells, not an empty list.
    return cellsOf(kSelfPaid);
}

QString slipRowsTitle15() {
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        // The separator goes before each title because kFirstTitles ends without one.
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows15() {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = slipRowsTitle15();
    // The writers are keyed by form code; the form code a writer receives is passed on to the line
    // and does not choose its columns.
    a->writers.insert(QString(Family15::kDomesticShippingSlip), withoutAgentKind(pRowF113313));
    a->writers.insert(QString(Family15::kForeignShippingSlip), withoutAgentKind(pRowF113314));
    a->writers.insert(QString(Family15::kDomesticAirlineSlip), withoutAgentKind(pRowF113315));
    a->writers.insert(QString(Family15::kPPh24Entry), withoutAgentKind(pRowPPh24));
    a->writers.insert(QString(Family15::kForeignFeesEntry), withoutAgentKind(pRowFImblnPelPenLN));
    a->provisionalNumbers << Family15::provisionalNoBukti() << Family15::provisionalSelfPaidNoBukti();
    return a;
}

// Registered during static initialisation under the article's key, with the function that builds
// the article's title, writers and provisional numbers.
const mv::Registration<SlipExportArticles> kSlipRows15(CodeSets::articleKey(Family15::article()),
                                                       makeSlipRows15);

}  // namespace
