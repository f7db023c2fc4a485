#include "mv/StoredText.h"

#include <QStringList>
#include <QTime>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "GeneralNumber.h"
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

namespace {
// A joined text written in place, character by character into its own
// buffer: a form record of a few hundred items is joined on every save and
// for every slip of a rebuilt list.
class Joined {
  public:
    explicit Joined(qsizetype guess) : text_(std::max<qsizetype>(guess, 16), Qt::Uninitialized) {
        at_ = text_.data();
        end_ = at_ + text_.size();
    }
    void put(QChar c) {
        room(1);
        *at_++ = c;
    }
    // A text, refused when it holds what would shift the items after it;
    // checked as it is copied.
    void putItem(const QString& text) {
        room(text.size());
        const QChar* from = text.constData();
        const QChar* const to = from + text.size();
        for (QChar* out = at_; from != to; ++from, ++out) {
            const QChar c = *from;
            if (c == u';' || c == u'\r' || c == u'\n') throw invalidItem(text);
            *out = c;
        }
        at_ += text.size();
    }
    void putAscii(const char* from, qsizetype n) {
        room(n);
        for (qsizetype i = 0; i < n; ++i) at_[i] = QChar(static_cast<uchar>(from[i]));
        at_ += n;
    }
    // A valid date of a year of four digits as dateText writes it, with
    // its time when not midnight; false (nothing put) for another year.
    bool putDate(const QDate& date, const QTime& time) {
        const int year = date.year();
        if (year < 1 || year > 9999) return false;
        const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
        room(midnight ? 10 : 19);
        const auto two = [this](int n) {
            *at_++ = QChar(u'0' + n / 10 % 10);
            *at_++ = QChar(u'0' + n % 10);
        };
        two(date.day());
        *at_++ = u'/';
        two(date.month());
        *at_++ = u'/';
        two(year / 100);
        two(year);
        if (!midnight) {
            *at_++ = u' ';
            two(time.hour());
            *at_++ = u':';
            two(time.minute());
            *at_++ = u':';
            two(time.second());
        }
        return true;
    }
    // Characters of a text joined before, as they stand.
    void putSpan(const QChar* from, qsizetype n) {
        room(n);
        if (n) std::memcpy(static_cast<void*>(at_), from, std::size_t(n) * sizeof(QChar));
        at_ += n;
    }
    qsizetype size() const { return at_ - text_.constData(); }
    // The last n characters put.
    QStringView last(qsizetype n) const { return QStringView(at_ - n, n); }
    QString take() && {
        text_.truncate(at_ - text_.constData());
        return std::move(text_);
    }

  private:
    void room(qsizetype n) {
        if (end_ - at_ >= n) return;
        const qsizetype used = at_ - text_.constData();
        text_.resize(std::max(2 * text_.size(), used + n));
        at_ = text_.data() + used;
        end_ = text_.data() + text_.size();
    }
    QString text_;
    QChar* at_;
    QChar* end_;
};
}  // namespace

namespace {
// Whether two values are the very same value, written as the same item:
// of the same type (or both of none) and value bit for bit, or both Nulls of
// that type, for the types written from their value alone. A Null of a type
// is not taken for a value of none: what it reads back as differs.
bool sameItem(const QVariant& a, const QVariant& b) {
    const QVariant::Private& x = a.data_ptr();
    const QVariant::Private& y = b.data_ptr();
    const QtPrivate::QMetaTypeInterface* const typeX = x.typeInterface();
    const QtPrivate::QMetaTypeInterface* const typeY = y.typeInterface();
    if (!typeX || !typeY) return !typeX && !typeY;
    const int type = typeX->typeId.loadRelaxed();
    if (typeX != typeY && type != typeY->typeId.loadRelaxed()) return false;
    if (x.is_null || y.is_null) return x.is_null && y.is_null;
    switch (type) {
        case QMetaType::Double:
            return std::bit_cast<quint64>(x.get<double>()) == std::bit_cast<quint64>(y.get<double>());
        case QMetaType::Int:
            return x.get<int>() == y.get<int>();
        case QMetaType::LongLong:
            return x.get<qlonglong>() == y.get<qlonglong>();
        case QMetaType::Bool:
            return x.get<bool>() == y.get<bool>();
        case QMetaType::QString:
            return x.get<QString>() == y.get<QString>();
        default:
            return false;
    }
}

QString joinItems(const QVariantList& values, std::vector<NumberReadBack>* readBack,
                  const JoinedBefore* before = nullptr, std::vector<qsizetype>* starts = nullptr,
                  CopiedItems* copied = nullptr) {
    const qsizetype n = values.size();
    if (copied) copied->clear();
    if (starts) {
        starts->clear();
        starts->reserve(std::size_t(n));
    }
    const bool fromBefore = before && before->values.size() == n && before->starts.size() == std::size_t(n);
    if (fromBefore && before->values.constData() == values.constData()) {
        // The very values joined before.
        if (readBack) *readBack = before->readBack;
        if (starts) *starts = before->starts;
        if (copied && n > 0) copied->emplace_back(0, n - 1);
        return before->text;
    }
    auto told = fromBefore ? before->readBack.cbegin() : std::vector<NumberReadBack>::const_iterator();
    Joined out(fromBefore ? before->text.size() + 16 : n * 12);
    char digits[vb::detail::kGeneralNumberChars];
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant& v = values[i];
        // A run of unchanged items is copied at once, with the separators
        // between them.
        qsizetype last = i - 1;
        while (fromBefore && last + 1 < n && sameItem(values[last + 1], before->values[last + 1])) ++last;
        if (last >= i) {
            if (i > 0) out.put(u';');
            const qsizetype from = before->starts[std::size_t(i)];
            const qsizetype to =
                last + 1 < n ? before->starts[std::size_t(last) + 1] - 1 : before->text.size();
            const qsizetype shift = out.size() - from;
            if (starts)
                for (qsizetype k = i; k <= last; ++k)
                    starts->push_back(before->starts[std::size_t(k)] + shift);
            out.putSpan(before->text.constData() + from, to - from);
            if (readBack) {
                while (told != before->readBack.cend() && told->item < i) ++told;
                for (; told != before->readBack.cend() && told->item <= last; ++told)
                    readBack->push_back(*told);
            }
            if (copied) copied->emplace_back(i, last);
            i = last;
            continue;
        }
        if (i > 0) out.put(u';');
        if (starts) starts->push_back(out.size());
        const QVariant::Private& held = v.data_ptr();
        switch (held.is_null ? 0 : vb::detail::typeIdOf(v)) {
            case QMetaType::Double: {
                const double x = held.get<double>();
                if (std::fabs(x) >= kStoredLimit) throw amountTooLarge(x);
                const int n = vb::detail::generalNumberChars(digits, x);
                out.putAscii(digits, n);
                // Below the limit a whole amount is written digit for digit;
                // -0 is left to its digits, which decide its sign.
                if (readBack && !(std::isfinite(x) && static_cast<double>(static_cast<qint64>(x)) == x &&
                                  !(x == 0 && std::signbit(x))))
                    if (const auto back = parseNumber(out.last(n))) readBack->push_back({i, *back});
                continue;
            }
            case QMetaType::QString:
                // A text goes in as it is, checked as it is copied.
                out.putItem(held.get<QString>());
                continue;
            case QMetaType::Int: {
                const auto end = std::to_chars(digits, digits + sizeof digits, held.get<int>()).ptr;
                out.putAscii(digits, end - digits);
                continue;
            }
            case QMetaType::QDateTime: {
                // Every slip and return carries dates: written where they go,
                // as dateText writes them, without a text of their own.
                const QDateTime& at = held.get<QDateTime>();
                if (!at.isValid()) continue;  // Null: an empty item
                if (out.putDate(at.date(), at.time())) continue;
                break;
            }
            case QMetaType::QDate: {
                const QDate& day = held.get<QDate>();
                if (!day.isValid()) continue;
                if (out.putDate(day, QTime(0, 0))) continue;
                break;
            }
            case QMetaType::LongLong:
                if (std::llabs(held.get<qlonglong>()) >= 1'000'000'000'000'000LL)
                    throw amountTooLarge(static_cast<double>(held.get<qlonglong>()));
                break;
            default:
                break;
        }
        const QString item = itemText(v);
        out.putItem(item);
    }
    return std::move(out).take();
}
}  // namespace

QString join(const QVariantList& values) {
    return joinItems(values, nullptr);
}

QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack) {
    readBack.clear();
    return joinItems(values, &readBack);
}

QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack, const JoinedBefore* before,
             std::vector<qsizetype>& starts, CopiedItems* copied) {
    readBack.clear();
    return joinItems(values, &readBack, before, &starts, copied);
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
