/*
 * Builds the column titles of the import lists from the title set registered for an article, with
 * default wording where none is registered.
 */
#include "SlipImportParts.h"

namespace SlipImportTitles {

QStringList slipParty() {
    return {QStringLiteral("NPWP WP Dipotong"), QStringLiteral("Nama WP Dipotong"),
            QStringLiteral("Alamat WP Dipotong"), QStringLiteral("Nomor Bukti Potong"),
            QStringLiteral("Tanggal Bukti Potong")};
}

QStringList slipOrPaymentParty() {
    return {QStringLiteral("NPWP WP Dipotong"), QStringLiteral("Nama WP Dipotong"),
            QStringLiteral("Alamat WP Dipotong"), QStringLiteral("Nomor Bukti Potong / NTTP"),
            QStringLiteral("Tanggal Bukti Dipotong / Tanggal SSP")};
}

QStringList leading(const QString& article, bool collector) {
    // "No." takes index 0, so the title of file column n sits at index n: column 8, the slip
    // number, finds the fourth party title.
    QStringList t{QStringLiteral("No."), QStringLiteral("Kode Form"), QStringLiteral("Zuvu Pajak"),
                  QStringLiteral("Tahun Pajak"), QStringLiteral("Pembetulan")};
    const auto titles = SlipImportTitleSets::instance().create(article);
    t << (titles ? titles->party(collector) : slipOrPaymentParty());
    return t;
}

const QStringList& further(const QString& article, CodeSets::Layout layout) {
    static const QStringList kNone{QStringLiteral("Keterangan Tidak Valid")};
    // The set made here ends with this call, so the list its further() refers to must outlive it,
    // as the static kNone does.
    const auto titles = SlipImportTitleSets::instance().create(article);
    return titles ? titles->further(layout) : kNone;
}

}  // namespace SlipImportTitles
