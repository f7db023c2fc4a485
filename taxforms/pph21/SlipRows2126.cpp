// The PPh 21/26 slip exchange file: 52 columns shared by the three slip
// forms, a column a form lacks holding "0".

#include <QStringList>

#include "SlipRows2126.h"

#include "ExchangeFile.h"
#include "Family2126.h"
#include "SlipExportArticle.h"

namespace {

// The title line as it has always been written, in eleven pieces; column 36
// runs across the boundary of the seventh and eighth.
const char* const kTitlePieces[] = {
    "Kode Form Bukti Potong;Zuvu Pajak;Tahun Pajak;Pembetulan;NPWP WP yang Dipotong;Nama WP yang Dipotong;",
    "Alamat WP yang Dipotong;Nomor Bukti Potong;Tanggal Bukti Potong;Kode Upah Pegawai;Option PTKP Pegawai;",
    "Jumlah Tanggungan PTKP;Jumlah Hari Kerja Pegawai;Jumlah Penghasilan Bruto 1;Tarif 1;PPh Yang Dipotong "
    "1;",
    "Jumlah Penghasilan Bruto 2;Tarif 2;PPh Yang Dipotong 2;Jumlah Penghasilan Bruto 3;Tarif 3;"
    "PPh Yang Dipotong 3;",
    "Jumlah Penghasilan Bruto 4;Tarif 4;PPh Yang Dipotong 4;"
    "Option PTKP Komisi Distributor MLM / Direct Selling;Jumlah Tanggungan PTKP;",
    "Jumlah Penghasilan Bruto 5;Tarif 5;PPh Yang Dipotong 5;Jumlah Penghasilan Bruto 6;Tarif 6;"
    "PPh Yang Dipotong 6;",
    "Option PTKP Untuk Pegawai Honorer;Jumlah Tanggungan PTKP Untuk Pegawai Honorer;"
    "Kode Untuk: Pegawai Honorer, ",
    "Mantan  Pegawai yang menerima jasa produksi, tantiem, gratifikasi & bonus, Honorarium atau imbalan "
    "lainnya;Jumlah Penghasilan Bruto 7;Tarif 7;PPh Yang Dipotong 7;",
    "Jumlah Penghasilan Bruto 8;Tarif 8A;Tarif 8B;PPh Yang Dipotong 8;Jumlah Penghasilan Bruto 9;Tarif 9A;"
    "Tarif 9B;PPh Yang Dipotong 9;",
    "Jumlah Penghasilan Bruto 10;Tarif 10;PPh Yang Dipotong 10;",
    "Jumlah PPh Yang Dipotong;Invoice",
};

// Columns 5 to 52 by form: a cell name, or "0" for a column the form lacks.
QStringList columns(std::initializer_list<const char*> names) {
    QStringList l;
    for (const char* n : names) l << QString::fromLatin1(n);
    return l;
}

const QStringList kF113301 = columns({"NPWPLT",    "NMWPLT",    "ALMLT",
                                      "NoBukti",   "DtP",       "CMB1",
                                      "OPTPTKP1",  "JMLTNGGN1", "JMLHARIKERJA",
                                      "B13",       "B15",       "B16",
                                      "B33",       "B35",       "B36",
                                      "B43",       "B45",       "B46",
                                      "B53",       "B55",       "B56",
                                      "OPTPTKP6",  "JMLTNGGN6", "B63",
                                      "B65",       "B66",       "B73",
                                      "B75",       "B76",       "OPTPTKP8",
                                      "JMLTNGGN8", "CMB8",      "B83",
                                      "B85",       "B86",       "B93",
                                      "B94",       "B95",       "B96",
                                      "0",         "0",         "0",
                                      "0",         "0",         "0",
                                      "0",         "JmlB6",     "INVOICE"});
const QStringList kF113302 =
    columns({"NPWPLT", "NMWPLT", "ALMLT", "NoBukti", "DtP", "0", "0", "0", "0", "B13", "B14",   "B15",
             "B23",    "B24",    "B25",   "0",       "0",   "0", "0", "0", "0", "0",   "0",     "0",
             "0",      "0",      "0",     "0",       "0",   "0", "0", "0", "0", "0",   "0",     "0",
             "0",      "0",      "0",     "0",       "0",   "0", "0", "0", "0", "0",   "JmlB5", "INVOICE"});
const QStringList kF113308_A =
    columns({"NPWPLT", "NMWPLT", "ALMLT", "NoBukti", "DtP", "0", "0", "0", "0",   "0",   "0",     "0",
             "0",      "0",      "0",     "0",       "0",   "0", "0", "0", "0",   "0",   "0",     "A52",
             "A54",    "A55",    "A62",   "A64",     "A65", "0", "0", "0", "A72", "A74", "A75",   "0",
             "0",      "0",      "0",     "0",       "0",   "0", "0", "0", "0",   "0",   "JMLA5", "INVOICE"});

// The position of each cell in the records of one schema (-1 for a column
// the form lacks), found once: the records the export builds of one schema
// share its field list, which the entry holds so that it stays the same.
struct CellPositions {
    const QStringList* cells = nullptr;
    QList<mv::Field> fields;
    QList<int> positions;
};

const QList<int>& positionsOf(const QStringList& cells, const mv::Recordset& record) {
    thread_local CellPositions known[3];
    for (const CellPositions& k : known)
        if (k.cells == &cells && k.fields.constData() == record.fields().constData()) return k.positions;
    CellPositions& k = known[&cells == &kF113301 ? 0 : &cells == &kF113302 ? 1 : 2];
    QList<int> positions;
    for (const QString& cell : cells) {
        if (cell == QLatin1StringView("0")) {
            positions << -1;
            continue;
        }
        const int i = record.fieldIndex(cell);
        if (i < 0) record.value(cell);  // raises "Item cannot be found"
        positions << i;
    }
    k = {&cells, record.fields(), std::move(positions)};
    return k.positions;
}

QString row(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
            const QString& month, const QString& year, int correction) {
    const QList<int>& positions = positionsOf(cells, record);
    QString line = formCode;
    line.reserve(512);
    line += u';';
    line += QString::number(ExchangeFile::wholeNumber(month));
    line += u';';
    line += QString::number(ExchangeFile::wholeNumber(year));
    line += u';';
    line += QString::number(correction);
    for (const int i : positions) {
        line += u';';
        if (i < 0)
            line += u'0';
        else
            line += ExchangeFile::value(record.value(i));
    }
    return line;
}

}  // namespace

QString pRowF113301(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kF113301, formCode, record, month, year, correction);
}

QString pRowF113302(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kF113302, formCode, record, month, year, correction);
}

QString pRowF113308_A(const QString& formCode, const mv::Recordset& record, const QString& month,
                      const QString& year, int correction) {
    return row(kF113308_A, formCode, record, month, year, correction);
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows2126() {
    auto a = std::make_unique<SlipExportArticle>();
    for (const char* piece : kTitlePieces) a->title += QString::fromLatin1(piece);
    const auto plain = [](auto writer) {
        return [writer](const QString& f, const mv::Recordset& r, const QString& m, const QString& y, int c,
                        const QString&) { return writer(f, r, m, y, c); };
    };
    a->writers.insert(QStringLiteral("F113301"), plain(pRowF113301));
    a->writers.insert(QStringLiteral("F113302"), plain(pRowF113302));
    a->writers.insert(QStringLiteral("F113308_A"), plain(pRowF113308_A));
    a->provisionalNumbers << Family2126::provisionalNoBukti();
    return a;
}

const mv::Registration<SlipExportArticles> kSlipRows2126(CodeSets::articleKey(Family2126::article()),
                                                         makeSlipRows2126);

}  // namespace
