#include "SlipRowChecks21.h"

#include <QDate>

#include "SlipImportItems.h"
#include "SlipRowHeadChecks.h"

namespace SlipRowChecks {

QString pph21AfterAddress(const QStringList& fields, int month, int year) {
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
    // Dependants and working days have an upper bound here; their cells
    // refuse a count below zero or with fractions, as their boxes take
    // digits only (the import's items). The working days box refuses more
    // days than the period's month has.
    const auto bounded = [&](int field, double highest, const QString& what) -> std::optional<double> {
        const QString v = t(field);
        if (v.isEmpty()) {
            m += what + QStringLiteral(" Tidak Boleh Kosong; ");
            return std::nullopt;
        }
        const std::optional<double> n = SlipImportItems::readNumber(v);
        if (!n || *n > highest) {
            m += what + QStringLiteral(" Tidak Valid; ");
            return std::nullopt;
        }
        return n;
    };
    bounded(11, 100, QStringLiteral("Jumlah Tanggungan PTKP"));
    const auto days = bounded(12, 31, QStringLiteral("Jumlah Hari Kerja Pegawai"));
    const QDate first(year, month, 1);
    if (days && first.isValid() && *days > first.daysInMonth())
        m += QStringLiteral("Kolom 13: Maksimal Jumlah Hari Kerja Bulan Ini Adalah %1 Hari; ")
                 .arg(first.daysInMonth());
    return m;
}

}  // namespace SlipRowChecks
