// The PPh 21/26 slip exchange file: 52 columns shared by the three slip
// forms, a column a form lacks holding "0".

#include <QStringList>

#include "SlipRows2126.h"

#include "Cells2126.h"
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

// Columns 5 to 52 by form, from the form's cell table: a cell name, or "0"
// for a column the form lacks.
constexpr int kLastColumn = 52;

// `cells` covers columns 5 to 52, that is 48 entries; the first four columns, form code, month,
// year and correction, come from the other arguments.
QString row(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
            const QString& month, const QString& year, int correction) {
    return ExchangeFile::slipLine(cells, formCode, record, month, year, correction);
}

}  // namespace

QString pRowF113301(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    // The column list is the same for each row of a form, so it is worked out on the first call
    // and kept; an export of many slips does not search the cell table again.
    static const QStringList columns = cells::exportColumns(Family2126::cellsF113301(), kLastColumn);
    return row(columns, formCode, record, month, year, correction);
}

QString pRowF113302(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    // The cell table is all that differs from the wage slip's writer. The last column is passed so
    // that the list is filled up to column 52 for a form with few cells too.
    static const QStringList columns = cells::exportColumns(Family2126::cellsF113302(), kLastColumn);
    return row(columns, formCode, record, month, year, correction);
}

QString pRowF113308_A(const QString& formCode, const mv::Recordset& record, const QString& month,
                      const QString& year, int correction) {
    static const QStringList columns = cells::exportColumns(Family2126::cellsF113308_A(), kLastColumn);
    return row(columns, formCode, record, month, year, correction);
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows2126() {
    auto a = std::make_unique<SlipExportArticle>();
    // The pieces are joined with nothing between them, so each must bring its own closing
    // semicolon. The seventh ends inside a title instead, and the last has none because the line
    // ends there.
    for (const char* piece : kTitlePieces) a->title += QString::fromLatin1(piece);
    // The row writers take five arguments, and the wrapper fits them to the type the map holds.
    // The keys are the form codes, so a new form of this family needs an entry here as well as its
    // writer.
    a->writers.insert(QStringLiteral("F113301"), withoutAgentKind(pRowF113301));
    a->writers.insert(QStringLiteral("F113302"), withoutAgentKind(pRowF113302));
    a->writers.insert(QStringLiteral("F113308_A"), withoutAgentKind(pRowF113308_A));
    // Taken from the family and not spelled out here, so that the export and the other users of
    // the provisional number agree on its text.
    a->provisionalNumbers << Family2126::provisionalNoBukti();
    return a;
}

// The function is handed over, not a finished article, and the key comes from the family's own
// article value.
const mv::Registration<SlipExportArticles> kSlipRows2126(CodeSets::articleKey(Family2126::article()),
                                                         makeSlipRows2126);

}  // namespace
