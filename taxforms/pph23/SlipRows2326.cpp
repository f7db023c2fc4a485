// The PPh 23/26 slip exchange file: one column table for the four document
// kinds. The 56-column line of an older-layout period is the 68-column one
// without the groups 6b, 7b and 7c, the older PPh 23 slip giving its
// undivided lines 6 and 7 where the 2009 slip has 6a and 7a.

#include "SlipRows2326.h"

#include <array>

#include "Cells2326.h"
#include "ExchangeFile.h"
#include "Family2326.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds, in the order of the table's cell columns.
enum Kind { kSlip23, kFinal23, kSlip26, kAttachment, kKinds };

// Which file a column belongs to.
enum Layouts { kBoth, k2009Only };
constexpr Layouts kSame = kBoth;

// Columns 5 on. A cell is the cell's name, "0" the literal 0 for a column the
// kind has no amount, rate or code for, "" an empty column for a name, series
// number, service code or date it has none for. Every kind's cells are its
// cell table's (kCell).
struct Column {
    // Heading text exactly as it goes into the title line. It is read as Latin-1, so it must stay
    // within that character set.
    const char* title;
    // Indexed by Kind, so a row gives its four entries in enum order. Entries left out at the end
    // of a row would be null, which is the same as kCell and not an empty column.
    std::array<const char*, kKinds> cells;
    // Rows that do not name a layout are in both lines, so just the twelve columns of groups 6b,
    // 7b and 7c state it.
    Layouts layouts = kBoth;
};
// Null marks a cell to be looked up by column number in the kind's cell table. It differs from "",
// which is a real pointer and goes through cellsOf unchanged.
constexpr const char* kCell = nullptr;

// The PPh 23 slip's cell of an export column in its layout's table.
const char* slipCell(const cells::Table& table, int column) {
    // The first cell with the column number wins, so a table should give an export column to one
    // cell.
    for (const auto& cell : table)
        if (cell.exportColumn == column) return cell.name;
    // A column the table does not map comes back as "", the same mark as an empty column, and no
    // error is raised here.
    return "";
}

// These four headings are columns 1 to 4, which is why kColumns begins at column 5. The offset 5
// in cellsOf and the start value 4 in olderLayoutColumn both depend on this count.
const char* const kFirstTitles = "Kode Form Bukti Potong;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipotong", {kCell, kCell, kCell, kCell}},  // 5
    {"Nama WP yang Dipotong", {kCell, kCell, kCell, kCell}},  // 6
    {"Alamat WP yang Dipotong", {kCell, kCell, kCell, kCell}},  // 7
    {"Nomor Bukti Potong", {kCell, kCell, kCell, kCell}},  // 8
    {"Tanggal Bukti Potong", {kCell, kCell, kCell, kCell}},  // 9
    {"Nama Obligasi ", {"", "", "", kCell}},  // 10
    {"Jumlah Nilai Bruto 1 / Jumlah Nilai Nominal Obligasi Yg Tidak Diperdagangkan Di Bursa Efek", {kCell, kCell, kCell, kCell}},  // 11
    {"Tarif 1 / Tingkat Bunga per Tahun", {kCell, kCell, kCell, kCell}},  // 12
    {"PPh Yang Dipotong  1", {kCell, kCell, kCell, "0"}},  // 13
    {"Nomor Seri Obligasi ", {"", "", "", kCell}},  // 14
    {"Jumlah Nilai Bruto 2 / Jumlah Harga Perolehan Bersih (tanpa Bunga) Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek", {kCell, "0", kCell, kCell}},  // 15
    {"Tarif 2", {kCell, "0", kCell, "0"}},  // 16
    {"PPh Yang Dipotong  2", {kCell, "0", kCell, "0"}},  // 17
    {"Jumlah Nilai Bruto 3 / Jumlah Harga Penjualan Bersih (tanpa Bunga) Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek", {kCell, "0", kCell, kCell}},  // 18
    {"Tarif 3", {kCell, "0", kCell, "0"}},  // 19
    {"PPh Yang Dipotong  3", {kCell, "0", kCell, "0"}},  // 20
    {"Jumlah Nilai Bruto 4 / Jumlah Diskonto Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek", {kCell, "0", kCell, kCell}},  // 21
    {"Tarif 4", {kCell, "0", kCell, "0"}},  // 22
    {"PPh Yang Dipotong  4", {kCell, "0", kCell, "0"}},  // 23
    {"Jumlah Nilai Bruto 5 / Jumlah Bunga Pada Obligasi Yg Tidak Diperdagangkan Di Bursa Efek", {kCell, "0", kCell, kCell}},  // 24
    {"Tarif 5", {kCell, "0", kCell, "0"}},  // 25
    {"PPh Yang Dipotong 5", {kCell, "0", kCell, "0"}},  // 26
    {"Jumlah Nilai Bruto 6 / Jumlah Total Bunga/Diskonto Obligasi Yang Tidak Diperdagangkan", {kCell, "0", kCell, kCell}},  // 27
    {"Perkiraan Penghasilan Netto 6", {kCell, "0", "0", "0"}},  // 28
    {"Tarif 6", {kCell, "0", kCell, "0"}},  // 29
    {"PPh Yang Dipotong  6", {kCell, "0", kCell, "0"}},  // 30
    {"Jumlah Nilai Bruto 6b", {kCell, "0", "0", "0"}, k2009Only},  // 31
    {"Perkiraan Penghasilan Netto 6b", {kCell, "0", "0", "0"}, k2009Only},  // 32
    {"Tarif 6b", {kCell, "0", "0", "0"}, k2009Only},  // 33
    {"PPh Yang Dipotong  6b", {kCell, "0", "0", "0"}, k2009Only},  // 34
    {"Jumlah Nilai Bruto 7", {kCell, "0", kCell, "0"}},  // 35
    {"Perkiraan Penghasilan Netto 7", {kCell, "0", "0", "0"}},  // 36
    {"Tarif 7", {kCell, "0", kCell, "0"}},  // 37
    {"PPh Yang Dipotong  7", {kCell, "0", kCell, "0"}},  // 38
    {"Jumlah Nilai Bruto 7b", {kCell, "0", "0", "0"}, k2009Only},  // 39
    {"Perkiraan Penghasilan Netto 7b", {kCell, "0", "0", "0"}, k2009Only},  // 40
    {"Tarif 7b", {kCell, "0", "0", "0"}, k2009Only},  // 41
    {"PPh Yang Dipotong  7b", {kCell, "0", "0", "0"}, k2009Only},  // 42
    {"Jumlah Nilai Bruto 7c", {kCell, "0", "0", "0"}, k2009Only},  // 43
    {"Perkiraan Penghasilan Netto 7c", {kCell, "0", "0", "0"}, k2009Only},  // 44
    {"Tarif 7c", {kCell, "0", "0", "0"}, k2009Only},  // 45
    {"PPh Yang Dipotong  7c", {kCell, "0", "0", "0"}, k2009Only},  // 46
    {"Kode Jasa 8a Kep. 170/Pj./2002", {kCell, "", "", ""}},  // 47
    {"Jumlah Nilai Bruto 8a / Jumlah Nilai Bruto 8", {kCell, "0", kCell, "0"}},  // 48
    {"Perkiraan Penghasilan Netto 8a / Perkiraan Penghasilan Netto 8", {kCell, "0", kCell, "0"}},  // 49
    {"Tarif 8a / Tarif 8", {kCell, "0", kCell, "0"}},  // 50
    {"PPh Yang Dipotong  8a / PPh Yang Dipotong  8", {kCell, "0", kCell, "0"}},  // 51
    {"Kode Jasa 8b Kep. 170/Pj./2002", {kCell, "", "", ""}},  // 52
    {"Jumlah Nilai Bruto 8b / Jumlah Nilai Bruto 9", {kCell, "0", kCell, "0"}},  // 53
    {"Perkiraan Penghasilan Netto 8b / Perkiraan Penghasilan Netto 9", {kCell, "0", kCell, "0"}},  // 54
    {"Tarif 8b / Tarif 9", {kCell, "0", kCell, "0"}},  // 55
    {"PPh Yang Dipotong  8b / PPh Yang Dipotong  9", {kCell, "0", kCell, "0"}},  // 56
    {"Kode Jasa 8c Kep. 170/Pj./2002", {kCell, "", "", ""}},  // 57
    {"Jumlah Nilai Bruto 8c / Jumlah Nilai Bruto 10", {kCell, "0", kCell, "0"}},  // 58
    {"Perkiraan Penghasilan Netto 8c", {kCell, "0", "0", "0"}},  // 59
    {"Tarif 8c / Tarif 10", {kCell, "0", kCell, "0"}},  // 60
    {"PPh Yang Dipotong  8c / PPh Yang Dipotong  10", {kCell, "0", kCell, "0"}},  // 61
    {"Jumlah PPh Yang Dipotong", {kCell, "0", kCell, "0"}},  // 62
    {"Invoice", {kCell, kCell, kCell, kCell}},  // 63
    {"Kode Pasal Pada Lampiran Bp F113318", {"0", "0", "0", kCell}},  // 64
    {"Kode PPh Pasal 23 Tidak Dipotong  (Lampiran BP Obligasi Yang Tidak Diperdagangkan F113318)", {"0", "0", "0", kCell}},  // 65
    {"Tanggal Jatuh Tempo Obligasi", {"", "", "", kCell}},  // 66
    {"Tanggal Perolehan Obligasi", {"", "", "", kCell}},  // 67
    {"Tanggal Penjualan Obligasi", {"", "", "", kCell}},  // 68
};
// clang-format on

QString title(CodeSets::Layout layout) {
    // The separator goes before each further heading, so the line has none at its end. The result
    // has 4 + 64 = 68 headings in the 2009 layout and 4 + 52 = 56 in the first.
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        // The same test as in cellsOf. Both must skip the same columns, or the headings would no
        // longer stand over their values.
        if (layout.isFirst() && c.layouts == k2009Only) continue;
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

// One kind's columns in one layout.
QStringList cellsOf(Kind kind, CodeSets::Layout layout) {
    // Entry 0 is column 5. The list has 64 entries in the 2009 layout and 52 in the first one.
    QStringList cells;
    // The loop variable must stay a reference, because the column number is worked out from its
    // address within kColumns.
    for (const Column& c : kColumns) {
        if (layout.isFirst() && c.layouts == k2009Only) continue;
        // The number is the row's place in the 68-column line even when the older line is being
        // built. "Jumlah Nilai Bruto 7" is looked up as 35 in both layouts, although it is the
        // 31st column of the older line. The cell tables must therefore use the 68-column numbers,
        // and a row inserted into kColumns shifts the number of every row after it.
        const int column = int(&c - kColumns) + 5;
        const char* cell = c.cells[kind];
        // Null alone calls for a lookup; "0" and "" are passed on as they stand.
        if (!cell) {
            switch (kind) {
                case kSlip26:
                    cell = slipCell(Family2326::cellsF113308(), column);
                    break;
                case kFinal23:
                    cell = slipCell(Family2326::cellsF113307(), column);
                    break;
                case kAttachment:
                    cell = slipCell(Family2326::cellsF113318(), column);
                    break;
                // The PPh 23 slip is the one kind with a cell table for each layout. The other
                // three read the same table in both.
                default:
                    cell = layout.isFirst() ? slipCell(Family2326::cellsF113306(), column)
                                            : slipCell(Family2326::cellsF113306_2009(), column);
            }
        }
        cells << QString::fromLatin1(cell);
    }
    return cells;
}

// The layout after the first (the later ones write their rows alike).
CodeSets::Layout divided() {
    // Looked up by name on each call. Its result differs from the default Layout{}, which stands
    // for the first layout throughout this code.
    return CodeSets::layoutNamed(Family2326::returnForm(), CodeSets::k2009);
}

// The kind comes from the calling writer and not from formCode, which is passed on unchecked. The
// two have to agree, or the record would be read with another form's cell names.
QString row(Kind kind, CodeSets::Layout layout, const QString& formCode, const mv::Recordset& record,
            const QString& month, const QString& year, int correction) {
    // Built once, on the first row written, as the column lists do not change from record to
    // record. The first index is 0 for the first layout and 1 for the later one, and the second
    // index follows Kind.
    static const QStringList columns[2][kKinds] = {
        {cellsOf(kSlip23, {}), cellsOf(kFinal23, {}), cellsOf(kSlip26, {}), cellsOf(kAttachment, {})},
        {cellsOf(kSlip23, divided()), cellsOf(kFinal23, divided()), cellsOf(kSlip26, divided()),
         cellsOf(kAttachment, divided())},
    };
    // Any layout other than the first takes the lists built for divided(). The cell list starts at
    // column 5, so the form code, month, year and correction are handed over separately.
    return ExchangeFile::slipLine(columns[layout.isFirst() ? 0 : 1][kind], formCode, record, month, year,
                                  correction);
}

}  // namespace

QString pRowF113306(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kSlip23, {}, formCode, record, month, year, correction);
}

// Only columns 5 to 9, 11 to 13 and 63 are read from the slip's cells; the others are fixed "0" or
// empty columns.
QString pRowF113307(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kFinal23, {}, formCode, record, month, year, correction);
}

QString pRowF113308(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kSlip26, {}, formCode, record, month, year, correction);
}

// The bond amounts share the gross columns of the slips, while the tax columns hold 0. The bond's
// own codes and dates, columns 64 to 68, land in columns 52 to 56 of this line.
QString pRowF113318(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kAttachment, {}, formCode, record, month, year, correction);
}

// The one writer that fills the twelve additional columns from cells, using the 2009 slip's own
// table.
QString pRowF113306_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction) {
    return row(kSlip23, divided(), formCode, record, month, year, correction);
}

// Reads the same cells as pRowF113307. The line differs by the twelve additional columns, each a
// fixed 0.
QString pRowF113307_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction) {
    return row(kFinal23, divided(), formCode, record, month, year, correction);
}

// Same cells as pRowF113308, with 0 in columns 31 to 34 and 39 to 46.
QString pRowF113308_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction) {
    return row(kSlip26, divided(), formCode, record, month, year, correction);
}

// Same cells as pRowF113318; the twelve zeros move the bond's codes and dates back to columns 64
// to 68.
QString pRowF113318_2009(const QString& formCode, const mv::Recordset& record, const QString& month,
                         const QString& year, int correction) {
    return row(kAttachment, divided(), formCode, record, month, year, correction);
}

// Builds the list anew on each call, so a caller going through many rows may want to keep it.
QStringList slipRowCells(const QString& formCode, CodeSets::Layout layout) {
    if (formCode == u"F113306") return cellsOf(kSlip23, layout);
    if (formCode == u"F113307") return cellsOf(kFinal23, layout);
    if (formCode == u"F113308") return cellsOf(kSlip26, layout);
    // F113318 is not tested by name: any code other than the three above gets the attachment's
    // cells, so a caller has to rule out unknown codes itself.
    return cellsOf(kAttachment, layout);
}

// Counts the columns the older line keeps up to the one asked for. Column 30 stays 30, 31 gives 0,
// 35 becomes 31, 47 becomes 35 and 68 becomes 56.
int olderLayoutColumn(int column) {
    int older = 4;
    for (const Column& c : kColumns) {
        // Counted before the comparison, so that a kept column's own place is included in the
        // result.
        if (c.layouts != k2009Only) ++older;
        if (int(&c - kColumns) + 5 == column) return c.layouts == k2009Only ? 0 : older;
    }
    // Reached for columns outside 5 to 68. Columns 1 to 4 also give 0, although the older line has
    // them in the same place.
    return 0;
}

namespace {

// Pairs each title line with the writers of the same layout. A title and its writers must change
// together, as the writers' columns follow that title's order.
std::unique_ptr<SlipExportArticle> makeSlipRows2326() {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = title({});
    a->writers.insert(QStringLiteral("F113306"), withoutAgentKind(pRowF113306));
    a->writers.insert(QStringLiteral("F113307"), withoutAgentKind(pRowF113307));
    a->writers.insert(QStringLiteral("F113308"), withoutAgentKind(pRowF113308));
    a->writers.insert(QString(Family2326::kAttachmentForm), withoutAgentKind(pRowF113318));
    // The entry for the 2009 layout uses the same four form codes as keys, so the layout decides
    // which writer a form gets.
    SlipExportArticle::Rows& later = a->later.emplace_back();
    later.title = title(divided());
    later.writers.insert(QStringLiteral("F113306"), withoutAgentKind(pRowF113306_2009));
    later.writers.insert(QStringLiteral("F113307"), withoutAgentKind(pRowF113307_2009));
    later.writers.insert(QStringLiteral("F113308"), withoutAgentKind(pRowF113308_2009));
    later.writers.insert(QString(Family2326::kAttachmentForm), withoutAgentKind(pRowF113318_2009));
    a->provisionalNumbers << Family2326::provisionalNoBukti();
    return a;
}

// Constructed during static initialisation, which is when the article key is worked out. The
// factory is passed as a function, and the cell lists in row() wait for the first row.
const mv::Registration<SlipExportArticles> kSlipRows2326(CodeSets::articleKey(Family2326::article()),
                                                         makeSlipRows2326);

}  // namespace
