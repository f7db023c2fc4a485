#include "SlipRowChecks21.h"

#include "SlipImportItems.h"
#include "SlipRowHeadChecks.h"

namespace SlipRowChecks {

QString pph21AfterAddress(const QStringList& fields) {
    const auto t = [&](int i) { return fields.value(i).trimmed(); };
    QString m = invoiceLength(t(51));
    if (t(0) != u"F113301") return m;

    // The employee's codes take 0, 1 or 2 only.
    struct Code {
        int field;
        const char* label;
    };
    static constexpr Code kCodes[] = {{9, "Kode Upah Pegawai "},
                                      {10, "Kode PTKP Pegawai "},
                                      {25, "Kode PTKP Komisi Distributor MLM/Direct Selling "},
                                      {33, "Kode PTKP Pegawai Honorer "},
                                      {35, "Kode Pegawai "}};
    for (const Code& c : kCodes) {
        const QString v = t(c.field);
        if (v.isEmpty()) {
            m += QLatin1String(c.label) + QStringLiteral("Tidak Boleh Kosong; ");
        } else {
            const std::optional<double> n = SlipImportItems::readNumber(v);
            if (!n || (*n != 0 && *n != 1 && *n != 2))
                m += QLatin1String(c.label) + QStringLiteral("Tidak Valid; ");
        }
    }
    // Dependants and working days have an upper bound here and need not be
    // whole; their cells refuse a count below zero (the import's items).
    const auto bounded = [&](int field, double highest, const QString& what) {
        const QString v = t(field);
        if (v.isEmpty()) {
            m += what + QStringLiteral(" Tidak Boleh Kosong; ");
        } else {
            const std::optional<double> n = SlipImportItems::readNumber(v);
            if (!n || *n > highest) m += what + QStringLiteral(" Tidak Valid; ");
        }
    };
    bounded(11, 100, QStringLiteral("Jumlah Tanggungan PTKP"));
    bounded(12, 31, QStringLiteral("Jumlah Hari Kerja Pegawai"));
    return m;
}

}  // namespace SlipRowChecks
