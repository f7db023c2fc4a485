#include "mv/StoredText.h"

#include <QStringList>
#include <QTime>
#include <cmath>
#include <cstdlib>

#include "mv/Error.h"
#include "mv/Vb.h"

namespace mv::stored {

namespace {

Error invalidItem(const QString& text) {
    QString shown = text.left(80);
    shown.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
        .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    if (text.size() > 80) shown += QStringLiteral("...");
    return Error(
        err::StoredTextInvalid,
        QStringLiteral("Nilai \"%1\" tidak dapat disimpan: data formulir tidak boleh memuat tanda \";\" "
                       "atau pindah baris.")
            .arg(shown));
}

// The stored form keeps 15 significant digits: an amount of 10^15 or more
// would be written rounded (1.00000000024E+15 for 1,000,000,000,239,999),
// and every total moved by it would drift from the slips it adds up.
constexpr double kStoredLimit = 1e15;

Error amountTooLarge(double value) {
    // Every digit, grouped as the user reads amounts: the display format
    // would round it to the fifteen digits it cannot hold.
    const QString digits = QString::number(std::fabs(value), 'f', 0);
    QString shown = value < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) shown += u'.';
        shown += digits[i];
    }
    return Error(err::StoredTextInvalid,
                 QStringLiteral("Jumlah %1 Melebihi Batas Nilai Yang Dapat Disimpan (999.999.999.999.999), "
                                "Data Tidak Disimpan")
                     .arg(shown));
}

Error invalidDate() {
    return Error(err::StoredTextInvalid, QStringLiteral("Tanggal yang tidak sah tidak dapat disimpan."));
}

int digitsAt(const QString& s, qsizetype from, qsizetype count) {
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (i >= s.size() || s[i] < u'0' || s[i] > u'9') return -1;
        n = n * 10 + (s[i].unicode() - u'0');
    }
    return n;
}

}  // namespace

QString numberText(double value) {
    QString out;
    vb::detail::appendGeneralNumber(out, value);
    return out;
}

QString dateText(const QDate& date) {
    if (!date.isValid()) throw invalidDate();
    // Every slip, line and return stored carries dates: written digit by
    // digit, without the locale's formatter, for the years of four digits.
    const int year = date.year();
    if (year < 1 || year > 9999) return date.toString(QStringLiteral("dd/MM/yyyy"));
    const auto digit = [](int n) { return QChar(u'0' + n % 10); };
    const QChar text[] = {digit(date.day() / 10),
                          digit(date.day()),
                          u'/',
                          digit(date.month() / 10),
                          digit(date.month()),
                          u'/',
                          digit(year / 1000),
                          digit(year / 100),
                          digit(year / 10),
                          digit(year)};
    return QString(text, 10);
}

QString dateText(const QDateTime& dateTime) {
    if (!dateTime.isValid()) throw invalidDate();
    const QTime t = dateTime.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return dateText(dateTime.date());
    return dateText(dateTime.date()) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

namespace {
// Whether a text can stand as an item: one look at each character.
bool fitsAnItem(QStringView text) {
    for (const QChar c : text)
        if (c == u';' || c == u'\r' || c == u'\n') return false;
    return true;
}
}  // namespace

QString itemText(const QVariant& value) {
    if (vb::IsNull(value) || vb::IsEmpty(value)) return QString();
    QString text;
    switch (vb::detail::typeIdOf(value)) {
        case QMetaType::QDate:
            return dateText(value.toDate());
        case QMetaType::QDateTime:
            return dateText(value.toDateTime());
        case QMetaType::QString:
            text = value.data_ptr().get<QString>();
            break;
        default:
            text = vb::CStr(value);
    }
    if (!fitsAnItem(text)) throw invalidItem(text);
    return text;
}

QString join(const QVariantList& values) {
    // Written straight into one text: a form record is converted on every
    // save and every slip of a rebuilt list.
    QString out;
    out.reserve(values.size() * 12);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out += u';';
        const QVariant& v = values[i];
        const int type = vb::detail::typeIdOf(v);
        if (type == QMetaType::Double && !v.data_ptr().is_null) {
            const double x = v.data_ptr().get<double>();
            if (std::fabs(x) >= kStoredLimit) throw amountTooLarge(x);
            vb::detail::appendGeneralNumber(out, x);
        } else if (type == QMetaType::QString && !v.data_ptr().is_null) {
            // A text goes in as it is, once it is known to fit.
            const QString& text = v.data_ptr().get<QString>();
            if (!fitsAnItem(text)) throw invalidItem(text);
            out += text;
        } else if (type == QMetaType::LongLong && std::llabs(v.toLongLong()) >= 1'000'000'000'000'000LL) {
            throw amountTooLarge(static_cast<double>(v.toLongLong()));
        } else
            out += itemText(v);
    }
    return out;
}

std::optional<double> parseNumber(QStringView text) {
    double v = 0;
    if (vb::detail::scanStoredNumber(text, &v) != vb::detail::NumberScan::Ok) return std::nullopt;
    return v;
}

std::optional<qint32> parseInteger(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
        n = n * 10 + (t[i].unicode() - u'0');
        if (n > 2147483648LL) return std::nullopt;
    }
    if (t.startsWith(u'-')) n = -n;
    if (n > 2147483647LL) return std::nullopt;
    return static_cast<qint32>(n);
}

std::optional<QDateTime> parseDate(const QString& text) {
    if (text.size() < 10 || text[2] != u'/' || text[5] != u'/') return std::nullopt;
    const int day = digitsAt(text, 0, 2), month = digitsAt(text, 3, 2), year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    if (text.size() == 10) return QDateTime(date, QTime(0, 0), Qt::UTC);
    // " H:mm:ss" or " HH:mm:ss"
    if (text[10] != u' ') return std::nullopt;
    const qsizetype h = text.size() == 18 ? 1 : (text.size() == 19 ? 2 : 0);
    if (h == 0) return std::nullopt;
    const int hour = digitsAt(text, 11, h);
    const qsizetype m = 11 + h;
    if (text[m] != u':' || text[m + 3] != u':') return std::nullopt;
    const int minute = digitsAt(text, m + 1, 2), second = digitsAt(text, m + 4, 2);
    if (hour < 0 || minute < 0 || second < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return QDateTime(date, QTime(hour, minute, second), Qt::UTC);
}

}  // namespace mv::stored
