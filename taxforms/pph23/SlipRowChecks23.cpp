#include "SlipRowChecks23.h"

#include <QDate>

#include "Regulations2326.h"
#include "SlipImportItems.h"
#include "SlipRowChecks.h"

namespace SlipRowChecks {

namespace {

// Where the tested fields lie in a layout.
struct Layout23 {
    int services;  // the code of service item 8a; 8b and 8c follow five and ten places on
    int invoice;
    int codes;  // the attachment's article code, then its option code
    int dates;  // maturity, then acquisition and sale
};

constexpr Layout23 kOlder{34, 50, 51, 53};
constexpr Layout23 k2009{46, 62, 63, 65};

const Layout23& layoutOf(CodeSets::Layout layout) {
    return layout.isFirst() ? kOlder : k2009;
}

// The highest service code of the list in force on the slip date; the
// older layout's periods span three lists, the 2009 one the last only.
int highestServiceCode(const std::optional<QDate>& date) {
    return (date ? services::regulationOn(*date, services::Forms::Older)
                 : services::latest(services::Forms::Older))
        .services;
}

// A code of the attachment: 0 or 1.
QString optionCode(const QString& v, const QString& what) {
    if (v.isEmpty()) return what + QStringLiteral(" Tidak Boleh Kosong; ");
    const std::optional<double> n = SlipImportItems::readNumber(v);
    if (!n || (*n != 0 && *n != 1)) return what + QStringLiteral(" Tidak Valid; ");
    return {};
}

}  // namespace

QString pph23BondDates(const QStringList& fields, CodeSets::Layout layout) {
    if (fields.value(0).trimmed() != u"F113318") return {};
    struct Date {
        const char* empty;
        const char* invalid;
    };
    static constexpr Date kDates[] = {
        {"Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; ", "Tanggal Jatuh Tempo Tidak Valid; "},
        {"Tanggal Perolehan Obligasi Tidak Boleh Kosong; ", "Tanggal Perolehan Obligasi Tidak Valid; "},
        {"Tanggal Penjualan Obligasi Tidak Boleh Kosong; ", "Tanggal Penjualan Obligasi Tidak Valid; "}};
    QString m;
    int field = layoutOf(layout).dates;
    for (const Date& d : kDates) {
        const QString v = fields.value(field++).trimmed();
        if (v.isEmpty())
            m += QLatin1String(d.empty);
        else if (!strictDate(v))
            m += QLatin1String(d.invalid);
    }
    return m;
}

QString pph23AfterAddress(QStringList& fields, CodeSets::Layout layout, bool passedSoFar, bool& filled) {
    const Layout23& at = layoutOf(layout);
    const auto t = [&](int i) { return fields.value(i).trimmed(); };
    QString m = invoiceLength(t(at.invoice));
    const QString form = t(0);

    if (form == u"F113306" && passedSoFar && m.isEmpty()) {
        const int highest = highestServiceCode(strictDate(t(8)));
        for (int item = 1; item <= 3; ++item) {
            const int codeField = at.services + 5 * (item - 1);
            for (const int f : {codeField, codeField + 1})
                if (f < fields.size() && fields[f].trimmed().isEmpty()) {
                    fields[f] = QStringLiteral("0");
                    filled = true;
                }
            const QString code = t(codeField);
            const QString number = QString::number(item);
            // A code beyond any list (a 16-bit overflow included) is as
            // invalid as one out of the list. It is picked from the window's
            // list and stored in digits: "33.0", "+33" or "33,0" is none.
            const std::optional<long long> n = digits(code) ? wholeNumber(code) : std::nullopt;
            if (!n || (*n != 0 && (*n < 1 || *n > highest))) {
                m +=
                    QStringLiteral("Kode Jasa ") + number + QStringLiteral(" Untuk BP F113306 Tidak Valid; ");
            } else if (*n == 0) {
                // A gross that is no number is the number columns' message;
                // a negative one needs its service as much as a positive
                // one (the return refuses either without it).
                const std::optional<double> gross = SlipImportItems::readNumber(t(codeField + 1));
                if (gross && *gross != 0)
                    m += QStringLiteral("Kode Jasa ") + number +
                         QStringLiteral(" Untuk BP F113306 Harus Diisi; ");
            }
        }
    }

    if (form == u"F113318") {
        m += optionCode(t(at.codes), QStringLiteral("Kode Pasal Untuk Lampiran BP F113318"));
        m += optionCode(t(at.codes + 1), QStringLiteral("Kode Option PPh Pasal 23 Tidak Dipotong"));
        // Name and serial number may stay empty only when the bond's total
        // interest or discount is written exactly "0".
        const bool noInterest = t(26) == u"0";
        const QString name = t(9);
        if (!name.isEmpty()) {
            if (name.size() > 50) m += QStringLiteral("Panjang Nama Obligasi Maksimal 50 Karakter; ");
        } else if (!noInterest) {
            m += QStringLiteral("Nama Obligasi Harus Diisi (Tidak Boleh Kosong); ");
        }
        const QString serial = t(13);
        if (serial.isEmpty()) {
            if (!noInterest) m += QStringLiteral("Nomor Seri Obligasi Tidak Boleh Kosong; ");
        } else if (serial.size() > 50) {
            m += QStringLiteral("Panjang Nomor Seri Obligasi Maksimal 50 Karakter; ");
        }
    }
    return m;
}

}  // namespace SlipRowChecks
