// Statements of the data layer: values as they are bound and read, the
// prepared statements each handle keeps, and the statements and cursors of
// imports and exports.
#include <link.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <array>
#include <tuple>

#include "DatabaseInternal.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace mv {

namespace detail {

namespace {

// statement passes here, so no pattern is matched.
bool startsWithWord(const QString& sql, std::initializer_list<QLatin1StringView> words) {
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace()) ++i;
    qsizetype end = i;
    while (end < sql.size() && sql[end].isLetter()) ++end;
    const QStringView first = QStringView(sql).mid(i, end - i);
    for (const QLatin1StringView w : words)
        if (first.compare(w, Qt::CaseInsensitive) == 0) return true;
    return false;
}

struct WatchState {
    QStringList tables;
    quint64 generation = 1;
};
WatchState& watched() {
    static WatchState w;
    return w;
}

}  // namespace

namespace {
// The read-only segments of every object mapped as this library is loaded
// (the program and the libraries it links, none of which is ever unloaded),
// and the parts of their data made read-only once relocated.
struct FixedRanges {
    struct Range {
        std::uintptr_t first;
        std::uintptr_t second;
        friend bool operator<(const Range& a, const Range& b) {
            return std::tie(a.first, a.second) < std::tie(b.first, b.second);
        }
    };
    // Only the first `count` are ever read or written: the rest of the
    // table is never touched.
    std::array<Range, 1024> at;
    std::size_t count = 0;

    FixedRanges() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                auto& r = *static_cast<FixedRanges*>(data);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                    const bool fixed =
                        (ph.p_type == PT_LOAD && !(ph.p_flags & PF_W)) || ph.p_type == PT_GNU_RELRO;
                    if (!fixed || r.count == r.at.size()) continue;
                    const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
                    r.at[r.count++] = {from, from + ph.p_memsz};
                }
                return 0;
            },
            this);
        // In address order, so that a look is a binary search.
        std::sort(at.begin(), at.begin() + std::ptrdiff_t(count));
    }
};
const FixedRanges& fixedRanges() {
    static const FixedRanges ranges;
    return ranges;
}
// Taken as the library loads, before a library is opened later.
[[maybe_unused]] const FixedRanges& kFixedAtLoad = fixedRanges();
}  // namespace

bool isReadStatement(const QString& sql) {
    using namespace Qt::Literals::StringLiterals;
    return startsWithWord(sql, {"SELECT"_L1, "PRAGMA"_L1, "WITH"_L1, "EXPLAIN"_L1});
}

bool isSchemaStatement(const QString& sql) {
    using namespace Qt::Literals::StringLiterals;
    return startsWithWord(sql, {"CREATE"_L1, "ALTER"_L1, "DROP"_L1});
}

namespace {
bool writesAny(const QString& sql, const QStringList& tables) {
    if (isReadStatement(sql)) return false;
    for (const QString& t : tables)
        if (sql.contains(t, Qt::CaseInsensitive)) return true;
    return false;
}
}  // namespace

void noteWrite(const QString& sql) {
    auto& w = watched();
    if (!w.tables.isEmpty() && writesAny(sql, w.tables)) ++w.generation;
}

void PreparedQuery::noteWrite() {
    auto& w = watched();
    if (w.tables.isEmpty() || !c_) return;
    // Tables are only ever added to the watch: a kept statement looks at
    // its text again only when one was.
    if (c_->watchedTables != w.tables.size()) {
        c_->writesWatched = writesAny(c_->sql, w.tables);
        c_->watchedTables = w.tables.size();
    }
    if (c_->writesWatched) ++w.generation;
}

FieldType typeFromDeclared(const QString& declared, int* size) {
    const QString d = declared.toUpper();
    *size = 0;
    if (d.contains(u"DATE") || d.contains(u"TIME")) return FieldType::Date;
    if (d.contains(u"BOOL") || d == u"BIT") return FieldType::Boolean;
    if (d.contains(u"INT")) return FieldType::Integer;
    if (d.contains(u"CHAR") || d.contains(u"CLOB") || d.contains(u"TEXT")) {
        static const QRegularExpression re(QStringLiteral("\\((\\d+)\\)"));
        const auto m = re.match(d);
        if (m.hasMatch()) *size = m.captured(1).toInt();
        return FieldType::Text;
    }
    if (d.contains(u"REAL") || d.contains(u"FLOA") || d.contains(u"DOUB") || d.contains(u"NUMERIC") ||
        d.contains(u"DECIMAL") || d.contains(u"CURRENCY") || d.contains(u"MONEY"))
        return FieldType::Double;
    if (d.contains(u"BLOB")) return FieldType::Binary;
    return FieldType::Text;
}

QString isoDate(const QDateTime& dt) {
    if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A value as it is bound: dates as ISO text, Empty as Null.
QVariant toDb(const QVariant& v) {
    if (vb::IsNull(v) || vb::IsEmpty(v)) return QVariant();
    switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QDateTime:
            return isoDate(v.toDateTime());
        case QMetaType::Bool:
            return v.toBool() ? 1 : 0;
        // The driver binds only int, long long and double as numbers; any
        // other width would reach the database as text.
        case QMetaType::Float:
            return static_cast<double>(v.toFloat());
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::UInt:
            return v.toLongLong();
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong n = v.toULongLong();
            if (n > static_cast<qulonglong>(LLONG_MAX)) return static_cast<double>(n);
            return static_cast<qlonglong>(n);
        }
        default:
            return v;
    }
}

QDateTime wallClock(const QDate& d, const QTime& t) {
    return QDateTime(d, t, Qt::UTC);
}

std::optional<QDateTime> parseIso(const QString& s) {
    const QString t = s.trimmed();
    if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) return std::nullopt;
        if (t.size() == 10) return wallClock(d);
        QTime tm = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
        if (!tm.isValid()) tm = QTime::fromString(t.mid(11, 5), QStringLiteral("HH:mm"));
        if (!tm.isValid()) return std::nullopt;
        return wallClock(d, tm);
    }
    return std::nullopt;
}

// A value as read, in the type of its field.
QVariant fromDb(const QVariant& v, FieldType type) {
    if (v.isNull() || !v.isValid()) return QVariant();
    switch (type) {
        case FieldType::Date: {
            if (v.typeId() == QMetaType::QString) {
                if (auto d = parseIso(v.toString())) return *d;
                if (auto d = stored::parseDate(v.toString())) return *d;
            }
            return v;
        }
        case FieldType::Integer: {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (ok && n >= INT_MIN && n <= INT_MAX && v.typeId() != QMetaType::Double)
                return static_cast<int>(n);
            return v;
        }
        case FieldType::Double: {
            if (v.typeId() == QMetaType::QString) return v;  // a text the column kept as it came
            return v.toDouble();
        }
        case FieldType::Boolean:
            return v.toLongLong() != 0;
        case FieldType::Text:
            if (v.typeId() == QMetaType::QString) return v;
            return v.toString();
        case FieldType::Binary:
            return v;
    }
    return v;
}

FieldType typeFromValue(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return FieldType::Integer;
        case QMetaType::Double:
            return FieldType::Double;
        case QMetaType::QByteArray:
            return FieldType::Binary;
        default:
            return FieldType::Text;
    }
}

QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

void noteContentsReplaced() {
    ++watched().generation;
}

namespace {

// Texts built with a varying number of values (bound IN lists) would fill
// the cache without end; past this many it starts again.
constexpr std::size_t kMostPrepared = 256;

// Qt's driver binds Null for these as well as for a null variant.
bool isNullForBinding(const QVariant& v) {
    if (v.isNull()) return true;
    switch (v.typeId()) {
        case QMetaType::QString:
            return static_cast<const QString*>(v.constData())->isNull();
        case QMetaType::QByteArray:
            return static_cast<const QByteArray*>(v.constData())->isNull();
        case QMetaType::QDateTime:
            return static_cast<const QDateTime*>(v.constData())->isNull();
        case QMetaType::QDate:
            return static_cast<const QDate*>(v.constData())->isNull();
        case QMetaType::QTime:
            return static_cast<const QTime*>(v.constData())->isNull();
        case QMetaType::QUuid:
            return static_cast<const QUuid*>(v.constData())->isNull();
        default:
            return false;
    }
}

// `text` narrowed into `out` when every character of it is ASCII: then its
// UTF-8 is those bytes, and SQLite, which stores UTF-8, need not translate
// it. Any other text is left to SQLite's own translation, as before.
bool narrowAscii(QStringView text, std::string& out) {
    const char16_t* u = text.utf16();
    const qsizetype n = text.size();
    // Narrowed as it is looked at, in one pass over a text that may be a
    // whole form's data; what was narrowed of a text that is not ASCII is
    // left unused.
    out.resize(std::size_t(n));
    char* to = out.data();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        any |= u[i];
        to[i] = char(u[i]);
    }
    return any < 0x80;
}

// The longest text a column keeps for its next read (see Compiled::lastTexts):
// the codes, numbers and dates of a row, not its form's data, which mostly
// changes from one read to the next.
constexpr int kKeptText = 64;

// The text of a column's value, as value() reads a text. Stored bytes below
// 0x80 are the characters themselves: they are widened as they are looked
// at, in one pass over a text that may be a whole form's data; anything
// else is read through SQLite's translation, as before. A short text with
// the bytes of the one `kept` holds is that text; a new one of plain ASCII
// is kept in its place.
QString textOf(sqlite3_value* value, QString* kept) {
    const unsigned char* bytes = sqlite3_value_text(value);
    const int n = sqlite3_value_bytes(value);
    if (bytes) {
        if (n == 0) return QString::fromLatin1(reinterpret_cast<const char*>(bytes), 0);  // empty, not Null
        // A kept text is plain ASCII: bytes that equal it as Latin-1 are its
        // UTF-8 as well.
        const bool keeps = n <= kKeptText;
        if (keeps && kept->size() == n && *kept == QLatin1StringView(reinterpret_cast<const char*>(bytes), n))
            return *kept;
        QString text(n, Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(text.data());
        unsigned char any = 0;
        for (int k = 0; k < n; ++k) {
            any |= bytes[k];
            to[k] = bytes[k];
        }
        if (any < 0x80) {
            if (keeps) *kept = text;
            return text;
        }
    }
    return QString(reinterpret_cast<const QChar*>(sqlite3_value_text16(value)),
                   sqlite3_value_bytes16(value) / qsizetype(sizeof(QChar)));
}

}  // namespace

Compiled::Compiled(Handle& h, const QString& text)
    : handle(&h),
      sql(keptCopy(text)),
      schema(isSchemaStatement(text)),
      mayReplace(text.contains(QLatin1StringView("REPLACE"), Qt::CaseInsensitive)) {
    if (!h.connection)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    const void* tail = nullptr;
    const int rc = sqlite3_prepare16_v3(h.connection, text.utf16(), int(text.size() * sizeof(QChar)),
                                        SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK) {
        const Error e = sqliteError(h.connection, rc, text);
        finalize();
        throw e;
    }
    h.live.insert(this);
    if (tail && !QStringView(static_cast<const QChar*>(tail)).trimmed().isEmpty()) {
        finalize();
        throw Error(err::DataError, QStringLiteral("Unable to execute multiple statements at a time"));
    }
}

Compiled::~Compiled() {
    finalize();
}

void Compiled::finalize() {
    if (stmt) sqlite3_finalize(stmt);
    stmt = nullptr;
    if (handle) handle->live.remove(this);
    handle = nullptr;
}

std::unique_ptr<Compiled>* Handle::preparedEntry(const QString& sql, bool make) {
    const QChar* at = sql.constData();
    if (const KeptByAddress* a = preparedByAddress.find(at); a && keptAt(a->text, sql)) return a->entry;
    auto it = prepared.find(sql);
    if (it == prepared.end()) {
        if (!make) return nullptr;
        if (prepared.size() >= kMostPrepared) dropPrepared();
        it = prepared.try_emplace(keptCopy(sql)).first;
    }
    if (preparedByAddress.size() >= 4 * kMostPrepared) preparedByAddress.clear();
    preparedByAddress.put(at, KeptByAddress{keptCopy(sql), &it->second});
    return &it->second;
}

PreparedQuery::PreparedQuery(Handle& h, const QString& sql)
    : h_(&h), generation_(h.layoutGeneration), epoch_(h.preparedEpoch) {
    entry_ = h.preparedEntry(sql, true);
    epoch_ = h.preparedEpoch;
    if (entry_) c_ = std::move(*entry_);
    if (!c_) c_ = std::make_unique<Compiled>(h, sql);
}

PreparedQuery::PreparedQuery(PreparedQuery&& other) noexcept
    : h_(other.h_),
      c_(std::move(other.c_)),
      generation_(other.generation_),
      epoch_(other.epoch_),
      entry_(other.entry_),
      texts_(std::move(other.texts_)),
      blobs_(std::move(other.blobs_)),
      ran_(other.ran_),
      firstPending_(other.firstPending_),
      onRow_(other.onRow_),
      done_(other.done_) {}

PreparedQuery::~PreparedQuery() {
    if (!c_ || !c_->stmt) return;
    // Reset: a statement left stepping would hold a read snapshot open. Its
    // values stay bound: every run binds each of them anew (their count is
    // checked) before it steps, so none is ever read again.
    if (c_->stepped) {
        sqlite3_reset(c_->stmt);
        c_->stepped = false;
    }
    if (!ran_ || h_->closed || generation_ != h_->layoutGeneration || c_->schema) return;
    std::unique_ptr<Compiled>* entry =
        entry_ && epoch_ == h_->preparedEpoch ? entry_ : h_->preparedEntry(c_->sql, true);
    *entry = std::move(c_);
}

FieldType PreparedQuery::firstColumnType() {
    if (!c_ || !c_->stmt) return FieldType::Text;
    if (!c_->firstType || c_->firstTypeLayout != h_->layoutGeneration) {
        h_->loadSchema();
        const auto it = h_->columnTypes.constFind(columnName(0).toLower());
        c_->firstType = it != h_->columnTypes.constEnd() ? *it : FieldType::Text;
        c_->firstTypeLayout = h_->layoutGeneration;
    }
    return *c_->firstType;
}

bool PreparedQuery::reads(const std::shared_ptr<const ReadLayout>& layout, int first) {
    sqlite3_stmt* s = stmt();
    if (!s) return false;
    const int compiles = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (c_->layout == layout && c_->layoutCompiles == compiles) return true;
    const QList<Field>& fields = layout->fields;
    if (sqlite3_column_count(s) != fields.size() + first) return false;
    if (first == 1 && !columnNamed(0, QLatin1StringView(kRowidColumn))) return false;
    for (int c = 0; c < fields.size(); ++c)
        if (columnName(c + first) != fields.at(c).name) return false;
    c_->layout = layout;
    c_->layoutCompiles = compiles;
    return true;
}

const QList<Field>& PreparedQuery::cursorFields() {
    static const QList<Field> none;
    sqlite3_stmt* s = stmt();
    if (!s) return none;
    const int compiles = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (c_->cursorFieldsCompiles == compiles && c_->cursorFieldsLayout == h_->layoutGeneration)
        return c_->cursorFields;
    QList<Field> fields;
    const int n = columnCount();
    fields.reserve(n);
    for (int i = 0; i < n; ++i) {
        Field f{columnName(i), FieldType::Text, 0};
        const auto it = h_->columnTypes.constFind(f.name.toLower());
        f.type = it != h_->columnTypes.constEnd() ? *it : FieldType::Text;
        fields << f;
    }
    c_->cursorFields = std::move(fields);
    c_->cursorFieldsLayout = h_->layoutGeneration;
    c_->cursorFieldsCompiles = compiles;
    return c_->cursorFields;
}

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void throwClosed() {
    throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}
[[noreturn, gnu::noinline, gnu::cold]] void throwCountMismatch() {
    throw Error(err::DataError, QStringLiteral("Parameter count mismatch"));
}
[[noreturn, gnu::noinline, gnu::cold]] void throwSqlite(sqlite3* connection, int rc, const QString& sql) {
    throw sqliteError(connection, rc, sql);
}
}  // namespace

// Any value but a number or a text, as Qt's driver binds it: converted as
// it is bound (dates as ISO text), a null text, date or byte array as Null.
int PreparedQuery::bindOther(sqlite3_stmt* s, int at, const QVariant& value) {
    const QVariant v = toDb(value);
    if (isNullForBinding(v)) return sqlite3_bind_null(s, at);
    switch (v.typeId()) {
        case QMetaType::QByteArray:
            blobs_ << v.toByteArray();
            return sqlite3_bind_blob(s, at, blobs_.constLast().constData(), int(blobs_.constLast().size()),
                                     SQLITE_STATIC);
        case QMetaType::Int:
        case QMetaType::Bool:
            return sqlite3_bind_int(s, at, v.toInt());
        case QMetaType::Double:
            return sqlite3_bind_double(s, at, v.toDouble());
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(s, at, v.toLongLong());
        case QMetaType::QDateTime:
            texts_ << v.toDateTime().toString(Qt::ISODateWithMs);
            break;
        case QMetaType::QTime:
            texts_ << v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
            break;
        default:
            texts_ << v.toString();
            break;
    }
    return sqlite3_bind_text16(s, at, texts_.constLast().utf16(),
                               int(texts_.constLast().size() * sizeof(QChar)), SQLITE_STATIC);
}

void PreparedQuery::exec(const Params& params) {
    sqlite3_stmt* s = stmt();
    if (!s) throwClosed();
    // A kept statement comes back reset; one run here before (an import's
    // statement, run again) is reset now.
    if (c_->stepped) {
        sqlite3_reset(s);
        c_->stepped = false;
    }
    // Rows it deletes so are not among the rows written: what was read
    // before is no longer known to stand.
    if (c_->mayReplace) ++h_->era;
    ran_ = firstPending_ = onRow_ = done_ = false;
    texts_.clear();
    blobs_.clear();
    if (sqlite3_bind_parameter_count(s) != params.size()) throwCountMismatch();
    std::vector<std::string>& ascii = c_->asciiTexts;
    if (ascii.size() < std::size_t(params.size())) ascii.resize(std::size_t(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const int at = i + 1;
        int rc = SQLITE_OK;
        const QVariant& p = params[i];
        const QVariant::Private& held = p.data_ptr();
        // Numbers as they are held, without a converted copy: a typed Null
        // binds Null, as any other.
        switch (vb::detail::typeIdOf(p)) {
            case QMetaType::Int:
                rc = held.is_null ? sqlite3_bind_null(s, at) : sqlite3_bind_int(s, at, held.get<int>());
                break;
            case QMetaType::Bool:
                rc = held.is_null ? sqlite3_bind_null(s, at)
                                  : sqlite3_bind_int(s, at, held.get<bool>() ? 1 : 0);
                break;
            case QMetaType::Double:
                rc = held.is_null ? sqlite3_bind_null(s, at) : sqlite3_bind_double(s, at, held.get<double>());
                break;
            case QMetaType::LongLong:
                rc = held.is_null ? sqlite3_bind_null(s, at)
                                  : sqlite3_bind_int64(s, at, held.get<qlonglong>());
                break;
            case QMetaType::QString: {
                // A text, the most of what is bound, without a converted copy.
                const QString& t = *static_cast<const QString*>(p.constData());
                std::string& narrow = ascii[std::size_t(i)];
                if (t.isNull())
                    rc = sqlite3_bind_null(s, at);
                else if (narrowAscii(t, narrow))
                    rc = sqlite3_bind_text(s, at, narrow.data(), int(narrow.size()), SQLITE_STATIC);
                else
                    rc = sqlite3_bind_text16(s, at, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_STATIC);
                break;
            }
            default:
                rc = bindOther(s, at, p);
        }
        if (rc != SQLITE_OK) throwSqlite(h_->connection, rc, c_->sql);
    }
    c_->stepped = true;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        firstPending_ = true;
    } else if (rc == SQLITE_DONE) {
        done_ = true;
    } else {
        const Error e = sqliteError(h_->connection, rc, c_->sql);
        sqlite3_reset(s);
        c_->stepped = false;
        throw e;
    }
    ran_ = true;
}

void PreparedQuery::finish() {
    if (sqlite3_stmt* s = stmt()) {
        sqlite3_reset(s);
        c_->stepped = false;
    }
    firstPending_ = onRow_ = false;
    done_ = true;
}

bool PreparedQuery::next() {
    sqlite3_stmt* s = stmt();
    onRow_ = false;
    if (!s || !ran_ || done_) return false;
    if (firstPending_) {
        firstPending_ = false;
        return onRow_ = true;
    }
    // An error after the first row ends the rows, as Qt's driver ends them.
    if (sqlite3_step(s) == SQLITE_ROW) return onRow_ = true;
    done_ = true;
    return false;
}

int PreparedQuery::columnCount() const {
    return stmt() ? sqlite3_column_count(stmt()) : 0;
}

QString PreparedQuery::columnName(int i) const {
    // Qt's driver drops the quotes of a quoted name.
    return QString(reinterpret_cast<const QChar*>(sqlite3_column_name16(stmt(), i))).remove(u'"');
}

bool PreparedQuery::columnNamed(int i, QLatin1StringView name) const {
    // Read as SQLite holds it, without making a text of it; a quoted name
    // is read as columnName reads it.
    const char* raw = stmt() ? sqlite3_column_name(stmt(), i) : nullptr;
    if (raw && QLatin1StringView(raw) == name) return true;
    return columnName(i) == name;
}

namespace {
// Room for the kept texts of every column of the statement, made on its
// first read of a text.
[[gnu::noinline]] void makeKeptTexts(std::vector<QString>& kept, int i, sqlite3_stmt* s) {
    kept.resize(std::max(std::size_t(i) + 1, std::size_t(sqlite3_column_count(s))));
}
}  // namespace

QString* PreparedQuery::keptText(int i) const {
    std::vector<QString>& kept = c_->lastTexts;
    if (std::size_t(i) >= kept.size()) [[unlikely]]
        makeKeptTexts(kept, i, c_->stmt);
    return &kept[std::size_t(i)];
}

QVariant PreparedQuery::value(int i) const {
    sqlite3_stmt* s = stmt();
    if (!s || !onRow_ || i < 0 || i >= sqlite3_column_count(s)) return QVariant();
    // The column's value taken once and read as a value: each
    // sqlite3_column_* call would take and release the connection's lock
    // again, and a text column is asked its type, its text and its length.
    // The connection serves one thread only, and the value is read before the
    // statement moves on.
    sqlite3_value* v = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_BLOB: {
            const void* blob = sqlite3_value_blob(v);
            return QByteArray(static_cast<const char*>(blob), sqlite3_value_bytes(v));
        }
        default:
            return textOf(v, keptText(i));
    }
}

QVariant PreparedQuery::value(int i, FieldType type) const {
    sqlite3_stmt* s = stmt();
    if (!s || !onRow_ || i < 0 || i >= sqlite3_column_count(s)) return QVariant();
    return valueAt(i, type);
}

QVariant PreparedQuery::valueAt(int i, FieldType type) const {
    sqlite3_value* v = sqlite3_column_value(c_->stmt, i);  // taken once, as in value(i)
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER: {
            const qint64 n = sqlite3_value_int64(v);
            switch (type) {
                case FieldType::Integer:
                    if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
                    return QVariant(qlonglong(n));
                case FieldType::Double:
                    return static_cast<double>(n);
                case FieldType::Boolean:
                    return n != 0;
                default:
                    break;
            }
            break;
        }
        case SQLITE_FLOAT:
            if (type == FieldType::Double) return sqlite3_value_double(v);
            break;
        case SQLITE_TEXT:
            // A text the column kept as it came stays a text in a number field.
            if (type == FieldType::Text || type == FieldType::Double) return textOf(v, keptText(i));
            break;
        default:
            break;
    }
    return fromDb(value(i), type);
}

qint64 PreparedQuery::int64At(int i) const {
    return sqlite3_value_int64(sqlite3_column_value(c_->stmt, i));
}

int PreparedQuery::rowsAffected() const {
    return h_->connection ? sqlite3_changes(h_->connection) : -1;
}

QVariant PreparedQuery::lastInsertId() const {
    if (!h_->connection) return QVariant();
    const qint64 id = sqlite3_last_insert_rowid(h_->connection);
    return id ? QVariant(id) : QVariant();
}

// Every statement the layer runs is read forward only.
PreparedQuery runStatement(Handle& h, const QString& sql, const Params& params) {
    ActionScope::enlist(h);
    checkFault(sql);
    PreparedQuery q(h, sql);
    q.noteWrite();
    q.exec(params);
    if (q.schemaStatement()) h.invalidateSchema();
    return q;
}

}  // namespace detail

bool fixedData(const void* at) {
    const detail::FixedRanges& ranges = detail::fixedRanges();
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    // Most looks ask about the literals of one library: the range found
    // last is looked at first.
    thread_local std::size_t last = 0;
    if (last < ranges.count && address >= ranges.at[last].first && address < ranges.at[last].second)
        return true;
    const auto begin = ranges.at.begin(), end = begin + std::ptrdiff_t(ranges.count);
    const auto after = std::upper_bound(begin, end, address,
                                        [](std::uintptr_t a, const auto& range) { return a < range.first; });
    // The ranges do not overlap: the relocated part lies in a writable
    // segment, which is none of them.
    if (after == begin || address >= (after - 1)->second) return false;
    last = std::size_t(after - 1 - begin);
    return true;
}

using detail::Handle;
using detail::runStatement;

// ---------------------------------------------------------------------------
// Statement and Cursor

struct Statement::Impl {
    std::shared_ptr<Handle> h;
    QString sql;
    // Prepared on the first run and kept for the statement's life: an
    // import runs one text for every row.
    std::optional<detail::PreparedQuery> q;
};

Statement Connection::prepare(const QString& sql) const {
    Statement s;
    s.d_ = std::make_unique<Statement::Impl>();
    s.d_->h = h_;
    handle();
    s.d_->sql = sql;
    return s;
}

int Statement::exec(const Params& params) {
    if (!d_ || !d_->h || d_->h->closed)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    ActionScope::enlist(*d_->h);
    detail::checkFault(d_->sql);
    if (d_->q) {
        // Whether the text writes a watched table is decided once.
        d_->q->noteWrite();
    } else {
        detail::noteWrite(d_->sql);
        d_->q.emplace(*d_->h, d_->sql);
    }
    d_->q->exec(params);
    const int n = d_->q->rowsAffected();
    d_->q->finish();
    if (d_->q->schemaStatement()) {
        // The layout changed: the next run prepares the text anew.
        d_->q.reset();
        d_->h->invalidateSchema();
    }
    return n;
}

Statement::~Statement() {
    if (d_) d_->q.reset();
}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

struct Cursor::Impl {
    std::shared_ptr<Handle> h;
    std::optional<detail::PreparedQuery> q;
    QList<Field> fields;
};

Cursor::Cursor() = default;
Cursor::~Cursor() {
    if (d_) d_->q.reset();
}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

Cursor Connection::cursor(const QString& sql, const Params& params) const {
    Cursor c;
    c.d_ = std::make_unique<Cursor::Impl>();
    c.d_->h = h_;
    Handle& h = handle();
    h.loadSchema();
    // Kept as any other statement: reset when the cursor ends, and given
    // back for the next cursor on the same text.
    c.d_->q.emplace(runStatement(h, sql, params));
    // Shared with the statement, which keeps them for the next cursor.
    c.d_->fields = c.d_->q->cursorFields();
    return c;
}

namespace {
Error cursorClosed() {
    return Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}
const Field& cursorField(bool open, const QList<Field>& fields, int i) {
    if (!open) throw cursorClosed();
    if (i < 0 || i >= fields.size())
        throw Error(err::ItemNotFound,
                    QStringLiteral("Item cannot be found in the collection corresponding to the "
                                   "requested name or ordinal (%1).")
                        .arg(i));
    return fields[i];
}
const QList<Field> kNoFields;
}  // namespace

bool Cursor::next() {
    return d_ && d_->q && d_->q->next();
}
int Cursor::fieldCount() const {
    return d_ ? d_->fields.size() : 0;
}
QString Cursor::fieldName(int i) const {
    return cursorField(d_ && d_->q, d_ ? d_->fields : kNoFields, i).name;
}
QVariant Cursor::value(int i) const {
    const Field& f = cursorField(d_ && d_->q, d_ ? d_->fields : kNoFields, i);
    if (!d_->q->onRow())
        throw Error(
            err::NoCurrentRecord,
            QStringLiteral("Either BOF or EOF is True. Requested operation requires a current record."));
    const QVariant v = d_->q->value(i);
    if (v.isNull()) return QVariant();
    if (f.type == FieldType::Date) return detail::fromDb(v, FieldType::Date);
    return v;
}
QVariant Cursor::value(const QString& name) const {
    if (!d_ || !d_->q) throw cursorClosed();
    // A cursor reads a few columns: the first of the name, in any case,
    // found without making a lower-case copy of it.
    for (int i = 0; i < d_->fields.size(); ++i)
        if (d_->fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) return value(i);
    throw Error(
        err::ItemNotFound,
        QStringLiteral(
            "Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
            .arg(name));
}

// ---------------------------------------------------------------------------

QString placeholders(qsizetype n) {
    QStringList marks;
    marks.reserve(n);
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString likeEscape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

void watchTableWrites(const QString& table) {
    auto& w = detail::watched();
    if (!w.tables.contains(table, Qt::CaseInsensitive)) w.tables << table;
}
quint64 tableWriteGeneration() {
    return detail::watched().generation;
}

}  // namespace mv
