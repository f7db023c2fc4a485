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
    char digits[vb::detail::kPlainNumberChars];
    return QString::fromLatin1(digits, vb::detail::plainNumberChars(digits, value));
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
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(value.toDouble());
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
    // its time (the seconds of its day) when not midnight; false (nothing
    // put) for another year.
    bool putDate(const QDate& date, int seconds) {
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        if (year < 1 || year > 9999) return false;
        const bool midnight = seconds == 0;
        room(midnight ? 10 : 19);
        const auto two = [this](int n) {
            *at_++ = QChar(u'0' + n / 10 % 10);
            *at_++ = QChar(u'0' + n % 10);
        };
        two(day);
        *at_++ = u'/';
        two(month);
        *at_++ = u'/';
        two(year / 100);
        two(year);
        if (!midnight) {
            *at_++ = u' ';
            two(seconds / 3600);
            *at_++ = u':';
            two(seconds / 60 % 60);
            *at_++ = u':';
            two(seconds % 60);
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
// Whether two moments are written as the same item and read back alike:
// written as their wall-clock day and second, read back by their time spec
// and milliseconds. The very same date and time (as a copy of it holds), or
// the same moment in UTC.
bool sameMoment(const QDateTime& s, const QDateTime& t) {
    unsigned char bitsS[sizeof(QDateTime)], bitsT[sizeof(QDateTime)];
    std::memcpy(bitsS, static_cast<const void*>(&s), sizeof(QDateTime));
    std::memcpy(bitsT, static_cast<const void*>(&t), sizeof(QDateTime));
    if (std::memcmp(bitsS, bitsT, sizeof(QDateTime)) == 0) return true;
    return s.timeSpec() == Qt::UTC && t.timeSpec() == Qt::UTC && s == t;
}

// Whether two values are the very same value, written as the same item:
// of the same type (or both of none) and value bit for bit, or both Nulls of
// that type, for the types written from their value alone. A Null of a type
// is not taken for a value of none: what it reads back as differs. A text
// kept from the join before shares its characters with the one joined
// there: told without comparing them.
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
        case QMetaType::QString: {
            const QString& s = x.get<QString>();
            const QString& t = y.get<QString>();
            return (s.constData() == t.constData() && s.size() == t.size()) || s == t;
        }
        case QMetaType::QDate:
            return x.get<QDate>() == y.get<QDate>();
        case QMetaType::QDateTime:
            return sameMoment(x.get<QDateTime>(), y.get<QDateTime>());
        default:
            return false;
    }
}

}  // namespace

// The notes of joined values, and the comparison of a value with them: the
// same values as sameItem tells apart.
struct Marks {
    enum Kind : quint8 {
        None,    // a value of no type
        Null,    // a Null of its type
        Bits64,  // an amount, a whole number of 64 bits or a date: its bits
        Bits32,  // a whole number
        Bits8,   // a truth value
        Text,    // a text: the characters joined
        Moment,  // a date and time: a copy of it
        Never,   // another type, written again every time
    };

    static void start(JoinedValues& noted, qsizetype n) {
        noted.items_.clear();
        noted.items_.reserve(std::size_t(n));
        noted.moments_.clear();
    }

    static void note(JoinedValues& noted, const QVariant& v) {
        const QVariant::Private& held = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* const type = held.typeInterface();
        if (!type) {
            noted.items_.push_back({0, None, 0});
            return;
        }
        const int id = type->typeId.loadRelaxed();
        if (held.is_null) {
            noted.items_.push_back({id, Null, 0});
            return;
        }
        quint64 bits = 0;
        Kind kind = Bits64;
        switch (id) {
            case QMetaType::Double:
                bits = std::bit_cast<quint64>(held.get<double>());
                break;
            case QMetaType::LongLong:
                bits = quint64(held.get<qlonglong>());
                break;
            case QMetaType::QDate:
                bits = quint64(held.get<QDate>().toJulianDay());
                break;
            case QMetaType::Int:
                kind = Bits32;
                bits = quint32(held.get<int>());
                break;
            case QMetaType::Bool:
                kind = Bits8;
                bits = held.get<bool>();
                break;
            case QMetaType::QString:
                kind = Text;
                break;
            case QMetaType::QDateTime:
                kind = Moment;
                bits = noted.moments_.size();
                noted.moments_.push_back(held.get<QDateTime>());
                break;
            default:
                kind = Never;
        }
        noted.items_.push_back({id, kind, bits});
    }

    // The notes of items first to last of `from`, for the items copied so.
    static void copy(JoinedValues& noted, const JoinedValues& from, qsizetype first, qsizetype last) {
        const std::size_t at = noted.items_.size();
        noted.items_.insert(noted.items_.end(), from.items_.cbegin() + first,
                            from.items_.cbegin() + last + 1);
        if (from.moments_.empty()) return;
        for (auto it = noted.items_.begin() + qsizetype(at); it != noted.items_.end(); ++it)
            if (it->kind == Moment) {
                noted.moments_.push_back(from.moments_[std::size_t(it->bits)]);
                it->bits = noted.moments_.size() - 1;
            }
    }

    // A join before, where its notes and text lie.
    struct Before {
        explicit Before(const NotedBefore& b)
            : items(b.values.items_.data()),
              moments(b.values.moments_.data()),
              starts(b.starts.data()),
              n(qsizetype(b.starts.size())),
              text(b.text.constData()),
              textSize(b.text.size()) {}
        const JoinedValues::Item* items;
        const QDateTime* moments;
        const qsizetype* starts;
        qsizetype n;
        const QChar* text;
        qsizetype textSize;
    };

    // Whether `v` is the value noted as item k of the join before.
    static bool same(const QVariant& v, const Before& before, qsizetype k) {
        const JoinedValues::Item& m = before.items[k];
        const QVariant::Private& held = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* const type = held.typeInterface();
        if (m.kind == None) return !type;
        if (!type || type->typeId.loadRelaxed() != m.type) return false;
        // The bits of a value of these types lie in the variant itself.
        const auto bits = [&](auto width) {
            decltype(width) x;
            std::memcpy(&x, held.data.data, sizeof x);
            return !held.is_null && quint64(x) == m.bits;
        };
        switch (m.kind) {
            case Bits64:
                return bits(quint64());
            case Bits32:
                return bits(quint32());
            case Bits8:
                return bits(quint8());
            case Null:
                return held.is_null;
            case Text: {
                if (held.is_null) return false;
                const QString& t = held.get<QString>();
                const qsizetype from = before.starts[k];
                const qsizetype to = k + 1 < before.n ? before.starts[k + 1] - 1 : before.textSize;
                return t.size() == to - from && std::memcmp(static_cast<const void*>(t.constData()),
                                                            static_cast<const void*>(before.text + from),
                                                            std::size_t(to - from) * sizeof(QChar)) == 0;
            }
            case Moment:
                return !held.is_null &&
                       sameMoment(held.get<QDateTime>(), before.moments[std::size_t(m.bits)]);
            default:
                return false;
        }
    }
};

namespace {

// A join before by its values, or by their notes.
struct ByValues {
    const JoinedBefore& before;
    qsizetype size() const { return before.values.size(); }
    bool theseValues(const QVariantList& values) const {
        return before.values.constData() == values.constData();
    }
    bool same(const QVariantList& values, qsizetype k) const { return sameItem(values[k], before.values[k]); }
    void copyNotes(JoinedValues*, qsizetype, qsizetype) const {}
};
struct ByNotes {
    explicit ByNotes(const NotedBefore& b) : before(b), marks(b) {}
    const NotedBefore& before;
    const Marks::Before marks;
    qsizetype size() const { return before.values.size(); }
    bool theseValues(const QVariantList&) const { return false; }
    bool same(const QVariantList& values, qsizetype k) const { return Marks::same(values[k], marks, k); }
    void copyNotes(JoinedValues* noted, qsizetype first, qsizetype last) const {
        if (noted) Marks::copy(*noted, before.values, first, last);
    }
};

template <class Before>
QString joinItems(const QVariantList& values, std::vector<NumberReadBack>* readBack,
                  const Before* by = nullptr, std::vector<qsizetype>* starts = nullptr,
                  CopiedItems* copied = nullptr, JoinedValues* noted = nullptr) {
    const auto* const before = by ? &by->before : nullptr;
    const qsizetype n = values.size();
    if (copied) copied->clear();
    if (noted) Marks::start(*noted, n);
    if (starts) {
        starts->clear();
        starts->reserve(std::size_t(n));
    }
    const bool fromBefore = before && by->size() == n && before->starts.size() == std::size_t(n);
    if (fromBefore && by->theseValues(values)) {
        // The very values joined before.
        if (readBack) *readBack = before->readBack;
        if (starts) *starts = before->starts;
        if (copied && n > 0) copied->emplace_back(0, n - 1);
        return before->text;
    }
    auto told = fromBefore ? before->readBack.cbegin() : std::vector<NumberReadBack>::const_iterator();
    Joined out(fromBefore ? before->text.size() + 16 : n * 12);
    char digits[vb::detail::kPlainNumberChars];
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant& v = values[i];
        // A run of unchanged items is copied at once, with the separators
        // between them.
        qsizetype last = i - 1;
        while (fromBefore && last + 1 < n && by->same(values, last + 1)) ++last;
        if (last >= i) {
            if (i > 0) out.put(u';');
            const qsizetype from = before->starts[std::size_t(i)];
            const qsizetype to =
                last + 1 < n ? before->starts[std::size_t(last) + 1] - 1 : before->text.size();
            const qsizetype shift = out.size() - from;
            if (starts) {
                const std::size_t at = starts->size();
                starts->resize(at + std::size_t(last - i + 1));
                const qsizetype* const was = before->starts.data() + i;
                qsizetype* const now = starts->data() + at;
                for (qsizetype k = 0; k <= last - i; ++k) now[k] = was[k] + shift;
            }
            out.putSpan(before->text.constData() + from, to - from);
            if (readBack) {
                while (told != before->readBack.cend() && told->item < i) ++told;
                for (; told != before->readBack.cend() && told->item <= last; ++told)
                    readBack->push_back(*told);
            }
            if (copied) copied->emplace_back(i, last);
            by->copyNotes(noted, i, last);
            i = last;
            continue;
        }
        if (i > 0) out.put(u';');
        if (starts) starts->push_back(out.size());
        if (noted) Marks::note(*noted, v);
        const QVariant::Private& held = v.data_ptr();
        switch (held.is_null ? 0 : vb::detail::typeIdOf(v)) {
            case QMetaType::Double: {
                const double x = held.get<double>();
                if (std::fabs(x) >= kStoredLimit) throw amountTooLarge(x);
                const int n = vb::detail::plainNumberChars(digits, x);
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
                if (out.putDate(at.date(), at.time().msecsSinceStartOfDay() / 1000)) continue;
                break;
            }
            case QMetaType::QDate: {
                const QDate& day = held.get<QDate>();
                if (!day.isValid()) continue;
                if (out.putDate(day, 0)) continue;
                break;
            }
            case QMetaType::LongLong: {
                const qlonglong x = held.get<qlonglong>();
                if (std::llabs(x) >= 1'000'000'000'000'000LL) throw amountTooLarge(static_cast<double>(x));
                const auto end = std::to_chars(digits, digits + sizeof digits, x).ptr;
                out.putAscii(digits, end - digits);
                continue;
            }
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
    return joinItems<ByNotes>(values, nullptr);
}

QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack) {
    readBack.clear();
    return joinItems<ByNotes>(values, &readBack);
}

QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack, const JoinedBefore* before,
             std::vector<qsizetype>& starts, CopiedItems* copied) {
    readBack.clear();
    if (!before) return joinItems<ByNotes>(values, &readBack, nullptr, &starts, copied);
    const ByValues by{*before};
    return joinItems(values, &readBack, &by, &starts, copied);
}

QString join(const QVariantList& values, std::vector<NumberReadBack>& readBack, const NotedBefore* before,
             std::vector<qsizetype>& starts, CopiedItems* copied, JoinedValues* noted) {
    readBack.clear();
    if (!before) return joinItems<ByNotes>(values, &readBack, nullptr, &starts, copied, noted);
    const ByNotes by(*before);
    return joinItems(values, &readBack, &by, &starts, copied, noted);
}

qsizetype itemCount(QStringView text) {
    // A plain count over the characters, which the compiler makes wide: a
    // return's text is read and counted on every save.
    const char16_t* chars = text.utf16();
    return std::count(chars, chars + text.size(), u';') + 1;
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
