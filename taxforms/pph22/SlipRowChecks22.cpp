#include "SlipRowChecks22.h"

namespace SlipRowChecks22 {

using namespace SlipRowChecks;

namespace {

constexpr NpwpWording kNpwp{"NPWP WP Harus 15 Digit; ", "NPWP WP Tidak Valid; ", "Kode KPP WP Tidak Valid; "};
constexpr NumberWording kNumber{"Nomor Bukti Pungut Tidak Boleh Kosong; ",
                                "Panjang Nomor Pungut Potong Maksimal 30 Karakter; ",
                                "Nomor Bukti Pungut Telah Dipakai; ", "Nomor Bukti Pungut Tidak Valid; "};
constexpr DateWording kDate{"Tanggal Pemungutan Tidak Boleh Kosong; ", "Tanggal Pemungutan Tidak Valid; ",
                            "Tanggal Pemungutan Tidak Valid; "};

}  // namespace

Outcome check(const QStringList& t, const Consulted& c) {
    Outcome o;
    QString& m = o.messages;
    const QString& code = t[0];
    const bool oilAndGas = code == u"PPh22MigasFinal" || code == u"PPh22MigasTdkFinal";
    const bool selfPaid = code == u"PPh22ImporDbyrSdr";
    const bool payment = oilAndGas || selfPaid || code == u"PPh22Impor";
    if (oilAndGas) o.name = t[9];

    // The self-paid import is its agent's own payment, never searched; a
    // row of another form has no field 7 test.
    if (payment || code == u"F113303" || code == u"F113304" || code == u"F113305")
        numberTest(o, t[7], payment, !selfPaid, c, kNumber);
    m += dateTest(t[8], payment, c, kDate);
    if (!selfPaid) {
        m += npwpTest(t[4], kNpwp);
        m += textTest(t[5], 50, "Nama WP Tidak Boleh Kosong; ", "Panjang Nama WP Maksimal 50 Karakter; ");
        m += textTest(t[6], 255, "Alamat WP Tidak Boleh Kosong; ",
                      "Panjang Alamat WP Maksimal 255 Karakter; ");
        m += textTest(t[38], 100, nullptr, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    } else {
        m += textTest(t[38], 100, "Nomor PIB Harus Diisi (Tidak Boleh Kosong); ",
                      "Panjang Nomor PIB Maksimal 100 Karakter; ");
    }
    if (code == u"F113303") m += textTest(t[9], 50, nullptr, "Panjang Jenis Barang Maksimal 50 Karakter; ");
    if (oilAndGas)
        m += textTest(t[9], 50, "Nama Komoditi Migas Harus Diisi (Tidak Boleh Kosong); ",
                      "Panjang Nama Komoditi Migas Maksimal 50 Karakter; ");
    if (code == u"F113304") {
        // Item lines 5 to 7: a priced line needs its name.
        struct ItemLine {
            int name, price, number;
            const char* label;
        };
        for (const ItemLine& l :
             {ItemLine{25, 26, 5, "Jenis Industri "}, ItemLine{29, 30, 6, "Sektor Industri/Eksportir "},
              ItemLine{33, 34, 7, "Sektor Industri/Eksportir "}}) {
            const QString label = QString::fromLatin1(l.label) + QString::number(l.number);
            if (t[l.name].size() > 50)
                m += QStringLiteral("Panjang ") + label + QStringLiteral(" Maksimal 50 Karakter; ");
            else if (t[l.name].isEmpty() && !t[l.price].isEmpty() && t[l.price] != u"0")
                m += label + QStringLiteral(" Harus Diisi; ");
        }
    }
    m += textTest(t[11], 50, nullptr, "Panjang Satuan Barang Maksimal 50 Karakter; ");
    return o;
}

}  // namespace SlipRowChecks22
