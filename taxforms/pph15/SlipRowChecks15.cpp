#include "SlipRowChecks15.h"

#include "DocumentStore.h"
#include "SlipRowChecks.h"

namespace SlipRowChecks15 {

namespace {

// A credit line's number is its line on the sheet: the entry and its list
// line keep it as a 32-bit whole number, as the entry window numbers on, and
// the entry is found again by the number's plain text, so "07" or "1.0"
// would not find it.
bool lineNumber(const QString& text) {
    const std::optional<long long> n = SlipRowChecks::wholeNumber(text);
    return n && *n >= 1 && *n <= store::kLastLineNumber && QString::number(*n) == text;
}

const QString kLineNumberRefused =
    QStringLiteral("Nomor Urut PPh Pasal 24 Harus Berupa Angka 1 - %1; ").arg(store::kLastLineNumber);

}  // namespace

using namespace SlipRowChecks;

Outcome check(const QStringList& t, const Consulted& c) {
    Outcome o;
    QString& m = o.messages;
    const QString& code = t[0];
    const bool credit = code == u"PPh24";  // a line of the PPh 24 credit sheet
    const bool selfPaid = code == u"FImblnPelPenLN";
    const bool party = !credit && !selfPaid;

    if (party) m += npwpTest(t[4]);
    // A PPh 24 entry's sequence number is tested as a slip number.
    numberTest(o, t[7], selfPaid, true, c);
    // A text that is no number at all is refused with the number columns.
    if (credit && SlipImportItems::readNumber(t[7]) && !lineNumber(t[7])) m += kLineNumberRefused;
    if (!credit) m += dateTest(t[8], selfPaid, c, kDateSlipOrSsp);
    if (party)
        m += textTest(t[5], 50, "Nama WP Dipotong Tidak Boleh Kosong; ",
                      "Panjang Nama WP Dipotong Maksimal 50 Karakter; ");
    const QString emptyOption = QStringLiteral("Kode Option Penghasilan Tidak Boleh Kosong; ");
    const QString badOption = QStringLiteral("Kode Option Penghasilan Tidak Valid; ");
    if (code == u"F113313") m += optionTest(t[10], {1, 2, 3, 4}, emptyOption, badOption);
    if (code == u"F113314") m += optionTest(t[10], {1, 3}, emptyOption, badOption);
    if (party)
        m += textTest(t[6], 255, "Alamat WP Dipotong Tidak Boleh Kosong; ",
                      "Panjang Alamat WP Dipotong Maksimal 255 Karakter; ");
    m += textTest(t[14], 100, nullptr, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    if (credit)
        m += textTest(t[9], 50, "Negara Sumber Penghasilan PPh 24 Tidak Boleh Kosong; ",
                      "Negara Sumber Penghasilan PPh 24 Maksimal 50 Karakter; ");
    return o;
}

}  // namespace SlipRowChecks15
