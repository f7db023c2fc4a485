// The PPh 15 slip exchange file: one column table for the four kinds of
// document row (the two shipping slips share one).

#include "SlipRows15.h"

#include <array>

#include "CodeSets.h"
#include "ExchangeFile.h"
#include "Family15.h"
#include "SlipExportArticle.h"

namespace {

// The document kinds, in the order of the table's cell columns.
enum Kind { kShipping, kAirline, kPPh24, kSelfPaid, kKinds };

// Columns 5 on: a cell's name, "0" or "1" the literal, "" an empty column.
struct Column {
    const char* title;
    std::array<const char*, kKinds> cells;
};

const char* const kFirstTitles =
    "Kode Form Bukti Potong / Kode Form Input PPh Yang Dibayar Sendiri;Zuvu Pajak;Tahun Pajak;Pembetulan";

// clang-format off
const Column kColumns[] = {
    {"NPWP WP yang Dipotong", {"NPWPLT", "NPWPLT", "", ""}},  // 5
    {" Nama WP yang Dipotong", {"NMWPLT", "NMWPLT", "", ""}},  // 6
    {"Alamat WP yang Dipotong", {"ALMLT", "ALM", "", ""}},  // 7
    {"Nomor Bukti Potong / Nomor Urut Pada PPh Pasal 24 Yang Dapat Diperhitungkan / NTPP", {"NoBukti", "NoBukti", "SEQ", "NTTP"}},  // 8
    {"Tanggal Bukti Potong / Tanggal SSP", {"DtP", "DtP", "", "Tgl_Potong"}},  // 9
    {"Negara Sumber Penghasilan", {"", "", "NegSP", ""}},  // 10
    {"Kode Option Penghasilan", {"KD_PEMOTONG", "1", "", ""}},  // 11
    {"Jumlah Bruto / Jumlah Penghasilan Pada Form Input Yang Dibayar Sendiri", {"JMLBRUTO", "JMLBRUTO", "JMLBRUTO", "JMLBRUTO"}},  // 12
    {"Tarif  /  Jumlah Pajak Terutang yang dibayar di luar negeri", {"Tarif", "Tarif", "JmlPjkLN", "0"}},  // 13
    {"PPh Yang Dipotong  /  PPh Pasal 24 Yang Dapat Diperhitungkan / Jumlah PPh Pada Form Input Yang Dibayar Sendiri", {"PPHDIPTG", "PPHDIPTG", "PPh24", "PPH"}},  // 14
    {"Invoice / Keterangan", {"INVOICE", "INVOICE", "INVOICE", "keterangan"}},  // 15
};
// clang-format on
static_assert(std::size(kColumns) == 11);

QStringList cellsOf(Kind kind) {
    QStringList cells;
    for (const Column& c : kColumns) cells << QString::fromLatin1(c.cells[kind]);
    return cells;
}

QString row(Kind kind, const QString& formCode, const mv::Recordset& record, const QString& month,
            const QString& year, int correction) {
    static const QStringList columns[kKinds] = {cellsOf(kShipping), cellsOf(kAirline), cellsOf(kPPh24),
                                                cellsOf(kSelfPaid)};
    return ExchangeFile::slipLine(columns[kind], formCode, record, month, year, correction);
}

}  // namespace

QString pRowF113313(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kShipping, formCode, record, month, year, correction);
}

QString pRowF113314(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kShipping, formCode, record, month, year, correction);
}

QString pRowF113315(const QString& formCode, const mv::Recordset& record, const QString& month,
                    const QString& year, int correction) {
    return row(kAirline, formCode, record, month, year, correction);
}

QString pRowPPh24(const QString& formCode, const mv::Recordset& record, const QString& month,
                  const QString& year, int correction) {
    return row(kPPh24, formCode, record, month, year, correction);
}

QString pRowFImblnPelPenLN(const QString& formCode, const mv::Recordset& record, const QString& month,
                           const QString& year, int correction) {
    return row(kSelfPaid, formCode, record, month, year, correction);
}

QString slipRowsTitle15() {
    QString t = QString::fromLatin1(kFirstTitles);
    for (const Column& c : kColumns) {
        t += u';';
        t += QString::fromLatin1(c.title);
    }
    return t;
}

namespace {

std::unique_ptr<SlipExportArticle> makeSlipRows15() {
    auto a = std::make_unique<SlipExportArticle>();
    a->title = slipRowsTitle15();
    a->writers.insert(QString(Family15::kDomesticShippingSlip), withoutAgentKind(pRowF113313));
    a->writers.insert(QString(Family15::kForeignShippingSlip), withoutAgentKind(pRowF113314));
    a->writers.insert(QString(Family15::kDomesticAirlineSlip), withoutAgentKind(pRowF113315));
    a->writers.insert(QString(Family15::kPPh24Entry), withoutAgentKind(pRowPPh24));
    a->writers.insert(QString(Family15::kForeignFeesEntry), withoutAgentKind(pRowFImblnPelPenLN));
    a->provisionalNumbers << Family15::provisionalNoBukti() << Family15::provisionalSelfPaidNoBukti();
    return a;
}

const mv::Registration<SlipExportArticles> kSlipRows15(CodeSets::articleKey(Family15::article()),
                                                       makeSlipRows15);

}  // namespace
