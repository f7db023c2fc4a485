#include "SlipRowChecks4.h"

#include "SlipRowChecks.h"

namespace SlipRowChecks4 {

using namespace SlipRowChecks;

namespace {

// The forms whose field 9 is tested, with the label of their messages.
QString labelOf(const QString& code) {
    if (code == u"F113309") return QStringLiteral("Jenis Hadiah Undian 1 ");
    if (code == u"F113311") return QStringLiteral("Nama Bursa ");
    if (code == u"F113312" || code == u"FSewaTnhBgn")
        return QStringLiteral("Lokasi Tanah dan/atau Bangunan ");
    if (code == u"F113317") return QStringLiteral("Nama Obligasi ");
    return {};
}

// A holding or time period of a bond: one to three digits.
QString periodTest(const QString& days, const char* what) {
    const QString w = QString::fromLatin1(what);
    if (days.isEmpty()) return w + QStringLiteral(" Tidak Boleh Kosong; ");
    if (!digits(days)) return w + QStringLiteral(" Tidak Valid (Harus Berupa Digit Angka); ");
    if (days.size() > 3) return w + QStringLiteral(" Maksimal 3 Digit Angka; ");
    return {};
}

// A required bond date.
QString bondDateTest(const QString& date, const char* empty, const char* noDate) {
    if (date.isEmpty()) return QString::fromLatin1(empty);
    if (!strictDate(date)) return QString::fromLatin1(noDate);
    return {};
}

}  // namespace

Outcome check(const QStringList& t, const Consulted& c) {
    Outcome o;
    QString& m = o.messages;
    const QString& code = t[0];
    const bool selfPaid = code == u"FSewaTnhBgn" || code == u"FJasaKonstruksi";
    if (code == u"F113311") o.name = t[9];

    if (!selfPaid) m += npwpTest(t[4]);
    numberTest(o, t[7], selfPaid, true, c);
    m += dateTest(t[8], selfPaid, c, kDateSlipOrSsp);
    if (code == u"F113317") {
        m += bondDateTest(t[48], "Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; ",
                          "Tanggal Jatuh Tempo Tidak Valid; ");
        m += bondDateTest(t[49], "Tanggal Perolehan Obligasi Tidak Boleh Kosong; ",
                          "Tanggal Perolehan Obligasi Tidak Valid; ");
        m += bondDateTest(t[50], "Tanggal Penjualan Obligasi Tidak Boleh Kosong; ",
                          "Tanggal Penjualan Obligasi Tidak Valid; ");
    }
    if (code == u"F113310")
        for (int n = 1; n <= 6; ++n)
            if (t[52 + n].size() > 100)
                m += QStringLiteral("Panjang Nomor SKB%1 Maksimal 100 Karakter; ").arg(n);
    if (!selfPaid) {
        m += textTest(t[5], 50, "Nama WP Dipotong Tidak Boleh Kosong; ",
                      "Panjang Nama WP Dipotong Maksimal 50 Karakter; ");
        m += textTest(t[6], 255, "Alamat WP Dipotong Tidak Boleh Kosong; ",
                      "Panjang Alamat WP Dipotong Maksimal 255 Karakter; ");
    }
    m += textTest(t[47], 100, nullptr, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    if (code == u"F113312" || code == u"F113316")
        m += optionTest(t[11], {1, 3}, QStringLiteral("Kode Jenis BP Tidak Boleh Kosong; "),
                        QStringLiteral("Kode Jenis BP Tidak Valid; "));
    if (code == u"F113317") {
        m += optionTest(t[11], {0, 1},
                        QStringLiteral("Kode Option PPh Final Tidak Dipotong Tidak Boleh Kosong; "),
                        QStringLiteral("Kode Option PPh Final Tidak Dipotong Tidak Valid; "));
        const QString holding = periodTest(t[51], "Holding Periode Obligasi");
        m += holding;
        QString time = periodTest(t[52], "Time Periode Obligasi");
        if (time.isEmpty() && holding.isEmpty() && t[52].toInt() < t[51].toInt())
            time = QStringLiteral(
                "Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi; ");
        m += time;
    }
    if (code == u"F113310") {
        m += optionTest(t[10], {1, 2}, QStringLiteral("Kode Jenis WP Tidak Boleh Kosong; "),
                        QStringLiteral("Kode Jenis WP Tidak Valid; "));
        for (int n = 1; n <= 5; ++n)
            m += optionTest(t[6 + 5 * n], {0, 1},
                            QStringLiteral("Kode Tempat Penyimpanan %1 Tidak Boleh Kosong; ").arg(n),
                            QStringLiteral("Kode Tempat Penyimpanan %1 Tidak Valid; ").arg(n));
    }
    if (const QString label = labelOf(code); !label.isEmpty())
        m += textTest(
            t[9], 50,
            code == u"F113309" ? QString() : label + QStringLiteral("Harus Diisi (Tidak Boleh Kosong); "),
            QStringLiteral("Panjang ") + label + QStringLiteral("Maksimal 50 Karakter; "));
    if (code == u"F113309")
        for (int n = 2; n <= 6; ++n)
            if (t[5 * n + 5].size() > 50)
                m += QStringLiteral("Panjang Jenis Hadiah Undian %1 Maksimal 50 Karakter; ").arg(n);
    if (code == u"F113317")
        m += textTest(t[15], 50, "Nomor Seri Obligasi Tidak Boleh Kosong; ",
                      "Panjang Nomor Seri Obligasi Maksimal 50 Karakter; ");
    return o;
}

}  // namespace SlipRowChecks4
