#include "mv/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cerrno>

#include "DatabaseInternal.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace mv {

namespace detail {

namespace {

// Shared handles of this thread, by database file.
thread_local QHash<QString, std::weak_ptr<Handle>> tHandles;
// The same handles by the name they were asked for (as given, not canonical).
thread_local QHash<QString, std::weak_ptr<Handle>> tHandlesByGivenName;
thread_local int tHandleCounter = 0;

struct FaultState {
    int failAt = 0;
    int count = 0;
    QStringList tables;
    bool reads = false;
};
FaultState& faults() {
    static FaultState f;
    return f;
}

// The statement's first word, compared without regard to case: every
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

bool isReadStatement(const QString& sql) {
    using namespace Qt::Literals::StringLiterals;
    return startsWithWord(sql, {"SELECT"_L1, "PRAGMA"_L1, "WITH"_L1, "EXPLAIN"_L1});
}

bool isSchemaStatement(const QString& sql) {
    using namespace Qt::Literals::StringLiterals;
    return startsWithWord(sql, {"CREATE"_L1, "ALTER"_L1, "DROP"_L1});
}

struct WatchState {
    QStringList tables;
    quint64 generation = 1;
};
WatchState& watched() {
    static WatchState w;
    return w;
}

void noteWrite(const QString& sql) {
    auto& w = watched();
    if (w.tables.isEmpty() || isReadStatement(sql)) return;
    for (const QString& t : w.tables) {
        if (sql.contains(t, Qt::CaseInsensitive)) {
            ++w.generation;
            return;
        }
    }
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

QDateTime wallClock(const QDate& d, const QTime& t = QTime(0, 0)) {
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

}  // namespace

void checkFault(const QString& sql, bool transaction) {
    auto& f = faults();
    ++f.count;
    if (f.failAt > 0 && f.count == f.failAt) {
        f.failAt = 0;
        throw Error(err::DataError,
                    QStringLiteral("Simulated database failure (statement %1).").arg(f.count));
    }
    if (f.tables.isEmpty() || transaction) return;
    const bool read = isReadStatement(sql);
    if (read && !f.reads) return;
    for (const QString& t : f.tables) {
        const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(t)),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(sql).hasMatch())
            throw Error(err::DataError, QStringLiteral("Simulated database failure on table %1.").arg(t));
    }
}

void Handle::close() {
    closed = true;
    prepared.clear();
    // Statements still held (by cursors) end here: a connection with
    // statements left open cannot close.
    for (Compiled* c : QSet<Compiled*>(live)) c->finalize();
    connection = nullptr;
    QSqlDatabase d = db();
    if (!d.isValid() || !d.isOpen()) return;
    // The write-ahead journal is named after the file. SQLite leaves it in
    // place when the file was moved away or replaced while open, and a file
    // put under that name would then read the old file's pages: empty it
    // into the file it belongs to first.
    if (!readOnly) {
        QSqlQuery q(d);
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    d.close();
}

Handle::~Handle() {
    close();
    QSqlDatabase::removeDatabase(connectionName);
}

void Handle::control(const QString& sql) {
    PreparedQuery(*this, sql).exec({});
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

// The error of the connection, as Qt's driver reports it.
Error sqliteError(sqlite3* connection, int code, const QString& sql) {
    const QString text = connection ? QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection)))
                                    : QStringLiteral("Operation is not allowed when the object is closed.");
    return toError(QSqlError(QString(), text, QSqlError::StatementError, QString::number(code)), sql);
}

}  // namespace

Compiled::Compiled(Handle& h, const QString& text) : handle(&h), sql(text) {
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

PreparedQuery::PreparedQuery(Handle& h, const QString& sql, Keep keep)
    : h_(&h), keep_(keep), generation_(h.layoutGeneration) {
    if (auto it = h.prepared.find(sql); it != h.prepared.end()) {
        c_ = std::move(it->second);
        h.prepared.erase(it);
    }
    if (!c_) c_ = std::make_unique<Compiled>(h, sql);
}

PreparedQuery::PreparedQuery(PreparedQuery&& other) noexcept
    : h_(other.h_),
      c_(std::move(other.c_)),
      keep_(other.keep_),
      generation_(other.generation_),
      texts_(std::move(other.texts_)),
      blobs_(std::move(other.blobs_)),
      ran_(other.ran_),
      firstPending_(other.firstPending_),
      onRow_(other.onRow_),
      done_(other.done_) {}

PreparedQuery::~PreparedQuery() {
    if (!c_ || !c_->stmt) return;
    // Reset: a statement left stepping would hold a read snapshot open.
    sqlite3_reset(c_->stmt);
    sqlite3_clear_bindings(c_->stmt);
    if (!ran_ || keep_ == Keep::No || h_->closed || generation_ != h_->layoutGeneration ||
        isSchemaStatement(c_->sql))
        return;
    if (h_->prepared.size() >= kMostPrepared) h_->prepared.clear();
    const QString sql = c_->sql;
    h_->prepared.insert_or_assign(sql, std::move(c_));
}

void PreparedQuery::exec(const Params& params) {
    sqlite3_stmt* s = stmt();
    if (!s)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    sqlite3_reset(s);
    ran_ = firstPending_ = onRow_ = done_ = false;
    texts_.clear();
    blobs_.clear();
    if (sqlite3_bind_parameter_count(s) != params.size())
        throw Error(err::DataError, QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant v = toDb(params[i]);
        const int at = i + 1;
        int rc = SQLITE_OK;
        // As Qt binds: a null text, date or byte array is Null too.
        if (isNullForBinding(v)) {
            rc = sqlite3_bind_null(s, at);
        } else {
            switch (v.typeId()) {
                case QMetaType::QByteArray:
                    blobs_ << v.toByteArray();
                    rc = sqlite3_bind_blob(s, at, blobs_.constLast().constData(),
                                           int(blobs_.constLast().size()), SQLITE_STATIC);
                    break;
                case QMetaType::Int:
                case QMetaType::Bool:
                    rc = sqlite3_bind_int(s, at, v.toInt());
                    break;
                case QMetaType::Double:
                    rc = sqlite3_bind_double(s, at, v.toDouble());
                    break;
                case QMetaType::UInt:
                case QMetaType::LongLong:
                    rc = sqlite3_bind_int64(s, at, v.toLongLong());
                    break;
                case QMetaType::QDateTime:
                    texts_ << v.toDateTime().toString(Qt::ISODateWithMs);
                    break;
                case QMetaType::QTime:
                    texts_ << v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
                    break;
                case QMetaType::QString:
                    texts_ << v.toString();
                    break;
                default:
                    texts_ << v.toString();
                    break;
            }
            switch (v.typeId()) {
                case QMetaType::QByteArray:
                case QMetaType::Int:
                case QMetaType::Bool:
                case QMetaType::Double:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                    break;
                default:
                    rc = sqlite3_bind_text16(s, at, texts_.constLast().utf16(),
                                             int(texts_.constLast().size() * sizeof(QChar)), SQLITE_STATIC);
            }
        }
        if (rc != SQLITE_OK) throw sqliteError(h_->connection, rc, c_->sql);
    }
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        firstPending_ = true;
    } else if (rc == SQLITE_DONE) {
        done_ = true;
    } else {
        const Error e = sqliteError(h_->connection, rc, c_->sql);
        sqlite3_reset(s);
        throw e;
    }
    ran_ = true;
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

QVariant PreparedQuery::value(int i) const {
    sqlite3_stmt* s = stmt();
    if (!s || !onRow_ || i < 0 || i >= sqlite3_column_count(s)) return QVariant();
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(s, i)));
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, i);
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)),
                              sqlite3_column_bytes(s, i));
        default:
            return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(s, i)),
                           sqlite3_column_bytes16(s, i) / qsizetype(sizeof(QChar)));
    }
}

int PreparedQuery::rowsAffected() const {
    return h_->connection ? sqlite3_changes(h_->connection) : -1;
}

QVariant PreparedQuery::lastInsertId() const {
    if (!h_->connection) return QVariant();
    const qint64 id = sqlite3_last_insert_rowid(h_->connection);
    return id ? QVariant(id) : QVariant();
}

void Handle::transaction(const QString& sql) {
    checkFault(sql, true);
    control(sql);
}

void Handle::loadSchema() {
    if (schemaLoaded) return;
    tableFields.clear();
    columnTypes.clear();
    rowidTables.clear();
    QStringList tables;
    QSet<QString> withRowid;
    {
        static const QRegularExpression withoutRowid(QStringLiteral("\\bWITHOUT\\s+ROWID\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
        QSqlQuery q(db());
        if (!q.exec(
                QStringLiteral("SELECT name, type, sql FROM sqlite_master WHERE type IN ('table','view')")))
            throw toError(q.lastError());
        while (q.next()) {
            tables << q.value(0).toString();
            if (q.value(1).toString() == u"table" && !withoutRowid.match(q.value(2).toString()).hasMatch())
                withRowid.insert(q.value(0).toString());
        }
    }
    for (const QString& t : tables) {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(t)))) throw toError(q.lastError());
        QList<Field> fields;
        QStringList keyColumns;
        bool integerKey = false;
        while (q.next()) {
            if (q.value(5).toInt() > 0) {
                keyColumns << q.value(1).toString();
                integerKey = q.value(2).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
            }
            Field f;
            f.name = q.value(1).toString();
            f.type = typeFromDeclared(q.value(2).toString(), &f.size);
            fields << f;
            const QString key = f.name.toLower();
            // A column that is a date anywhere is read as a date by queries
            // whose table the layer cannot tell (joins).
            if (!columnTypes.contains(key) || f.type == FieldType::Date) columnTypes.insert(key, f.type);
        }
        tableFields.insert(t.toLower(), fields);
        // A sole INTEGER PRIMARY KEY is the row identity under another name.
        if (withRowid.contains(t))
            rowidTables.insert(t.toLower(),
                               keyColumns.size() == 1 && integerKey ? keyColumns.first() : QString());
    }
    schemaLoaded = true;
}

Error toError(const QSqlError& e, const QString& sql) {
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const QString native = e.nativeErrorCode();
    if (text.contains(u"UNIQUE constraint failed") || text.contains(u"PRIMARY KEY") || native == u"2067" ||
        native == u"1555") {
        return Error(
            err::DuplicateKey,
            QStringLiteral("The changes you requested to the table were not successful because they "
                           "would create duplicate values in the index, primary key, or relationship. (%1)")
                .arg(text));
    }
    Q_UNUSED(sql);
    return Error(err::DataError, text.isEmpty() ? QStringLiteral("Database error") : text);
}

void noteRollback(Handle& handle) {
    handle.invalidateSchema();
    ++watched().generation;
}

FieldIndex::FieldIndex(const QList<Field>& fields) {
    for (int i = fields.size() - 1; i >= 0; --i) lower.insert(fields[i].name.toLower(), i);
    for (const Field& f : fields) exact.insert(f.name, lower.value(f.name.toLower()));
}

std::shared_ptr<const FieldIndex> sharedIndex(const QList<Field>& fields) {
    struct Known {
        QList<Field> fields;  // keeps the buffer, and so its address, for this entry
        std::shared_ptr<const FieldIndex> index;
    };
    thread_local std::vector<Known> known;
    for (const Known& k : known)
        if (k.fields.constData() == fields.constData() && k.fields.size() == fields.size()) return k.index;
    if (known.size() >= 64) known.erase(known.begin());
    known.push_back({fields, std::make_shared<const FieldIndex>(fields)});
    return known.back().index;
}

// ---------------------------------------------------------------------------
// Record set data

struct Row {
    QVector<QVariant> values;
    qint64 rowid = -1;
    bool deleted = false;
};

struct RecordsetData {
    QList<Field> fields;
    std::shared_ptr<const FieldIndex> index;
    std::vector<Row> rows;
    std::vector<int> view;  // rows shown, in order
    int pos = -1;           // index into view; -1 BOF, view.size() EOF
    int probe = -1;         // row index a filter predicate is looking at

    enum class Mode { None, Edit, Add } mode = Mode::None;
    QVector<QVariant> saved;  // values before the edit
    QVector<bool> dirty;

    // Write-back and requery.
    std::shared_ptr<Handle> handle;
    QString table;  // single-table source; empty when not updatable
    QString sql;
    Params params;
    bool hasRowid = false;
    QSet<QString> tableColumns;  // lower-case
    int rowidField = -1;         // the field of the table's INTEGER PRIMARY KEY
    std::vector<bool> untyped;   // expression fields no value has typed yet
    int addedFrom = -1;          // the position addNew left, for cancelUpdate

    QList<QPair<int, bool>> sort;  // field, descending
    Recordset::RowPredicate filter;

    QHash<int, std::function<void(const RecordsetEvent&)>> observers;
    int nextToken = 1;

    void buildIndex() { index = sharedIndex(fields); }
    int find(const QString& name) const { return index ? index->find(name) : -1; }

    void notify(RecordsetEvent::Kind kind, int field = -1) {
        if (observers.isEmpty()) return;
        const auto copy = observers;
        for (const auto& o : copy) o(RecordsetEvent{kind, field});
    }

    Row* current() {
        if (probe >= 0) return &rows[probe];
        if (pos < 0 || pos >= static_cast<int>(view.size())) return nullptr;
        return &rows[view[pos]];
    }

    int deletedInView = 0;  // deleted rows still standing in the view

    void purgeDeleted() {
        if (deletedInView == 0) return;
        deletedInView = 0;
        std::vector<int> keep;
        int newPos = pos;
        for (int i = 0; i < static_cast<int>(view.size()); ++i) {
            if (rows[view[i]].deleted) {
                if (i < pos) --newPos;
                continue;
            }
            keep.push_back(view[i]);
        }
        view.swap(keep);
        pos = std::clamp(newPos, -1, static_cast<int>(view.size()));
    }

    void rebuildView();
    void writeBack();
};

int compareValues(const QVariant& a, const QVariant& b) {
    const bool an = vb::IsNull(a), bn = vb::IsNull(b);
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);  // Null sorts first
    const auto ta = a.typeId(), tb = b.typeId();
    const auto numeric = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
               t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Bool;
    };
    if (numeric(ta) && numeric(tb)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) &&
        (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
        // As wall-clock times: a stored date (no zone) equals the same day
        // given as a QDate or a local QDateTime, whatever the machine's zone.
        const auto wall = [](const QVariant& v) {
            if (v.typeId() == QMetaType::QDate) return std::pair(v.toDate(), QTime(0, 0));
            const QDateTime dt = v.toDateTime();
            return std::pair(dt.date(), dt.time());
        };
        const auto x = wall(a), y = wall(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

void RecordsetData::rebuildView() {
    view.clear();
    deletedInView = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i].deleted) continue;
        if (filter) {
            probe = i;
            bool keep = false;
            try {
                keep = filter(Recordset());  // replaced below: see Recordset::setFilter
            } catch (...) {
                probe = -1;
                throw;
            }
            probe = -1;
            if (!keep) continue;
        }
        view.push_back(i);
    }
    if (!sort.isEmpty()) {
        std::stable_sort(view.begin(), view.end(), [this](int x, int y) {
            for (const auto& [f, desc] : sort) {
                const int c = compareValues(rows[x].values[f], rows[y].values[f]);
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    pos = 0;  // the first record; with none, BOF and EOF together
}

}  // namespace detail

using detail::Handle;
using detail::RecordsetData;

// ---------------------------------------------------------------------------
// Connection

Handle& Connection::handle() const {
    if (!h_ || h_->closed)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return *h_;
}

QString Connection::databaseFile() const {
    return h_ ? h_->file : QString();
}

namespace {

std::pair<quint64, quint64> fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

// The name a handle is kept under: the canonical path, also for a file that
// has just been moved away (its folder still resolves).
QString handlePath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

}  // namespace

Connection Connection::open(const QString& dataSource) {
    const auto entry = DataSource::find(dataSource);
    if (!entry)
        throw Error(err::ConnectionFailed,
                    QStringLiteral("Data source name not found and no default driver specified (%1)")
                        .arg(dataSource));
    if (entry->database.isEmpty())
        throw Error(err::ConnectionFailed,
                    QStringLiteral("The data source %1 names no database file.").arg(dataSource));
    return openFile(entry->database);
}

Connection Connection::openFile(const QString& path, bool readOnly) {
    // Business objects open the same name over and over: a handle found
    // under the name as given serves it while the name still leads to the
    // file the handle opened (one stat, no canonicalisation).
    const QString givenKey = path + (readOnly ? QStringLiteral("|ro") : QString());
    if (auto known = detail::tHandlesByGivenName.value(givenKey).lock(); known && !known->closed) {
        const auto identity = fileIdentity(path);
        if (identity == known->identity && identity != std::pair<quint64, quint64>{0, 0})
            return Connection(known);
    }
    Connection opened = openCanonical(path, readOnly);
    if (detail::tHandlesByGivenName.size() > 64) detail::tHandlesByGivenName.clear();
    detail::tHandlesByGivenName.insert(givenKey, opened.h_);
    return opened;
}

Connection Connection::openCanonical(const QString& path, bool readOnly) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw Error(err::ConnectionFailed,
                    QStringLiteral("The database file \"%1\" cannot be found.").arg(path));
    const QString file = info.canonicalFilePath();
    const QString key = file + (readOnly ? QStringLiteral("|ro") : QString());
    if (auto existing = detail::tHandles.value(key).lock(); existing && !existing->closed) {
        if (existing->identity == fileIdentity(file)) return Connection(existing);
        // Another file now stands under this name (replaced without closing
        // first): the old handle must not write into the file that is gone.
        existing->close();
        detail::tHandles.remove(key);
        ++detail::watched().generation;  // what others cached of the old file
    }

    // SQLite would open such a file read-only without a word, and every save
    // would then fail; the journal files beside it need the folder as well.
    if (!readOnly) {
        const auto writable = [](const QString& p) {
            return ::access(QFile::encodeName(p).constData(), W_OK) == 0;
        };
        QString why;
        if (!writable(file))
            why = errno == EROFS ? QStringLiteral("its file system is read-only")
                                 : QStringLiteral("the file is read-only");
        else if (!writable(QFileInfo(file).absolutePath()))
            why = QStringLiteral("its folder is read-only");
        if (!why.isEmpty())
            throw Error(err::ReadOnly,
                        QStringLiteral("The database \"%1\" cannot be written: %2.").arg(path, why));
    }

    auto h = std::make_shared<Handle>();
    h->file = file;
    h->readOnly = readOnly;
    h->identity = fileIdentity(file);
    h->connectionName = QStringLiteral("mv-%1-%2")
                            .arg(reinterpret_cast<quintptr>(&detail::tHandles))
                            .arg(++detail::tHandleCounter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), h->connectionName);
        // mode=rw: opening never creates a database.
        db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                           (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000") +
                             (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        if (!db.open()) {
            const Error e = detail::toError(db.lastError());
            throw Error(
                err::ConnectionFailed,
                QStringLiteral("The database \"%1\" cannot be opened: %2").arg(path, e.description()));
        }
        const QVariant native = db.driver()->handle();
        if (qstrcmp(native.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(native.constData()))
            throw Error(err::ConnectionFailed,
                        QStringLiteral("The database \"%1\" cannot be opened.").arg(path));
        h->connection = *static_cast<sqlite3* const*>(native.constData());
    }
    try {
        bool isOurs = false;
        {
            QSqlQuery q(h->db());
            // A file that cannot be read (its folder closed to the journal,
            // say) is reported as that, not as a stranger's file.
            if (!q.exec(QStringLiteral(
                    "SELECT 1 FROM sqlite_master WHERE type='table' AND name='DS_FORM_INDUK'")))
                throw Error(err::ConnectionFailed,
                            QStringLiteral("The database \"%1\" cannot be read: %2")
                                .arg(path, detail::toError(q.lastError()).description()));
            isOurs = q.next();
        }
        if (!isOurs)
            throw Error(err::ConnectionFailed,
                        QStringLiteral("The file \"%1\" is not a database of this program.").arg(path));
        if (!readOnly) {
            h->control(QStringLiteral("PRAGMA journal_mode=WAL"));
            h->control(QStringLiteral("PRAGMA synchronous=FULL"));
        }
    } catch (const Error&) {
        throw;
    }
    detail::tHandles.insert(key, h);
    return Connection(h);
}

void Connection::closeAllOn(const QString& databaseFile) {
    const QString file = handlePath(databaseFile);
    for (const QString& key : {file, file + QStringLiteral("|ro")}) {
        if (auto h = detail::tHandles.value(key).lock()) h->close();
        detail::tHandles.remove(key);
    }
    // The file is about to be replaced (or was): what others cached of its
    // contents no longer holds.
    ++detail::watched().generation;
}

namespace {

// Every statement the layer runs is read forward only.
detail::PreparedQuery runStatement(Handle& h, const QString& sql, const Params& params,
                                   detail::PreparedQuery::Keep keep = detail::PreparedQuery::Keep::Yes) {
    ActionScope::enlist(h);
    detail::checkFault(sql);
    detail::noteWrite(sql);
    detail::PreparedQuery q(h, sql, keep);
    q.exec(params);
    if (detail::isSchemaStatement(sql)) h.invalidateSchema();
    return q;
}

// A select over one table, whose records can be written back by row identity.
struct SingleTable {
    QString table;
    QString rewritten;      // with the hidden row identity as the first column
    bool star = false;      // the select list holds "*"
    QSet<QString> columns;  // lower-case names the list selects as plain columns
    QSet<QString> aliases;  // lower-case names the list gives to anything else
};

std::optional<SingleTable> singleTable(const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*SELECT\\s+(.+?)\\s+FROM\\s+\"?([A-Za-z_][A-Za-z0-9_$]*)\"?\\s*(WHERE\\b.*|"
                       "ORDER\\s+BY\\b.*|LIMIT\\b.*)?;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bad(
        QStringLiteral("\\b(JOIN|UNION|GROUP\\s+BY|DISTINCT|COUNT|SUM|MAX|MIN|AVG|INTERSECT|EXCEPT)\\b|,\\s*"
                       "\"?[A-Za-z_]+\"?\\s+WHERE"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch()) return std::nullopt;
    const QString selectList = m.captured(1);
    if (bad.match(selectList).hasMatch() || selectList.contains(u'(')) return std::nullopt;
    // A subquery in the condition, or rows that stand for groups: keep it read-only.
    static const QRegularExpression badTail(
        QStringLiteral("\\b(FROM|GROUP\\s+BY|HAVING|UNION|INTERSECT|EXCEPT|WINDOW)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (badTail.match(m.captured(3)).hasMatch()) return std::nullopt;
    SingleTable st;
    st.table = m.captured(2);
    // Which fields are the table's columns: a plain (optionally qualified)
    // column name or "*"; anything else (an alias, an expression) is not.
    static const QRegularExpression plain(
        QStringLiteral("^\\s*(?:\"?[A-Za-z_][A-Za-z0-9_$]*\"?\\s*\\.\\s*)?"  // an optional table name
                       "(\\*|\"[^\"]+\"|\\[[^\\]]+\\]|[A-Za-z_][A-Za-z0-9_$]*)\\s*$"));
    static const QRegularExpression trailingName(
        QStringLiteral("[\"\\[]?([A-Za-z_][A-Za-z0-9_$]*)[\"\\]]?\\s*$"));
    for (const QString& item : selectList.split(u',')) {
        const auto p = plain.match(item);
        if (p.hasMatch()) {
            QString name = p.captured(1);
            if (name == u"*") {
                st.star = true;
                continue;
            }
            if (name.startsWith(u'"') || name.startsWith(u'[')) name = name.mid(1, name.size() - 2);
            st.columns.insert(name.toLower());
            continue;
        }
        st.aliases.insert(item.trimmed().toLower());
        if (const auto a = trailingName.match(item); a.hasMatch()) st.aliases.insert(a.captured(1).toLower());
    }
    const int selectEnd = m.capturedStart(1);
    st.rewritten = sql.left(selectEnd) + QStringLiteral("rowid AS __mv_rowid__, ") + sql.mid(selectEnd);
    return st;
}

// What a select text says of its table does not change: read once per text.
const std::optional<SingleTable>& singleTableCached(const QString& sql) {
    thread_local QHash<QString, std::optional<SingleTable>> known;
    if (const auto it = known.constFind(sql); it != known.constEnd()) return *it;
    if (known.size() >= 512) known.clear();
    return *known.insert(sql, singleTable(sql));
}

constexpr auto kRowidColumn = "__mv_rowid__";

void load(RecordsetData& d) {
    Handle& h = *d.handle;
    h.loadSchema();
    const auto st = singleTableCached(d.sql);
    QList<Field> tableFields;
    if (st) tableFields = h.tableFields.value(st->table.toLower());
    const bool writable =
        st && h.rowidTables.contains(st->table.toLower()) && !tableFields.isEmpty() && !h.readOnly;
    auto q = runStatement(h, writable ? st->rewritten : d.sql, d.params);
    const int first = writable ? 1 : 0;
    if (writable && q.columnName(0) != QLatin1String(kRowidColumn))
        throw Error(err::DataError, QStringLiteral("row identity missing"));

    const bool fresh = d.fields.isEmpty();
    const QString& executed = writable ? st->rewritten : d.sql;
    if (const auto known = h.readLayouts.find(executed); fresh && known != h.readLayouts.end()) {
        d.fields = known->second.fields;
        d.index = known->second.index;
    } else if (fresh) {
        for (int c = first; c < q.columnCount(); ++c) {
            Field f;
            f.name = q.columnName(c);
            bool known = false;
            for (const Field& tf : tableFields) {
                if (tf.name.compare(f.name, Qt::CaseInsensitive) == 0) {
                    f.type = tf.type;
                    f.size = tf.size;
                    known = true;
                    break;
                }
            }
            if (!known) {
                const auto it = h.columnTypes.constFind(f.name.toLower());
                if (it != h.columnTypes.constEnd() && st) {
                    f.type = *it;
                    known = true;
                } else if (it != h.columnTypes.constEnd() && *it == FieldType::Date) {
                    f.type = FieldType::Date;
                    known = true;
                }
            }
            f.size = known ? f.size : 0;
            if (!known) f.type = FieldType::Text;
            d.untyped.push_back(!known);  // decided from the values below
            d.fields << f;
        }
        d.buildIndex();
        if (std::none_of(d.untyped.begin(), d.untyped.end(), [](bool u) { return u; })) {
            if (h.readLayouts.size() >= 256) h.readLayouts.clear();
            h.readLayouts.insert_or_assign(executed, Handle::ReadLayout{d.fields, d.index});
        }
    }
    d.untyped.resize(d.fields.size(), false);
    d.rows.clear();
    while (q.next()) {
        detail::Row r;
        r.values.resize(d.fields.size());
        if (writable) r.rowid = q.value(0).toLongLong();
        for (int c = 0; c < d.fields.size(); ++c) {
            const QVariant raw = q.value(c + first);
            if (d.untyped[c]) {
                r.values[c] = raw.isNull() ? QVariant() : raw;
            } else {
                r.values[c] = detail::fromDb(raw, d.fields[c].type);
            }
        }
        d.rows.push_back(std::move(r));
    }
    // Expression columns take the type of their first value; one that had
    // none yet (an empty first read) is typed by a later requery.
    for (int c = 0; c < d.fields.size(); ++c) {
        if (!d.untyped[c]) continue;
        for (const auto& r : d.rows) {
            if (!r.values[c].isNull() && r.values[c].isValid()) {
                d.fields[c].type = detail::typeFromValue(r.values[c]);
                d.untyped[c] = false;
                break;
            }
        }
        for (auto& r : d.rows) r.values[c] = detail::fromDb(r.values[c], d.fields[c].type);
    }
    if (writable) {
        d.table = st->table;
        d.hasRowid = true;
        d.tableColumns.clear();
        for (const Field& tf : tableFields) {
            const QString name = tf.name.toLower();
            if ((st->star || st->columns.contains(name)) && !st->aliases.contains(name))
                d.tableColumns.insert(name);
        }
        const QString key = h.rowidTables.value(st->table.toLower()).toLower();
        d.rowidField = key.isEmpty() || !d.tableColumns.contains(key) ? -1 : d.index->lower.value(key, -1);
    }
}

QVariant convertTo(const Field& f, const QVariant& v) {
    if (vb::IsNull(v) || vb::IsEmpty(v)) return QVariant();
    switch (f.type) {
        case FieldType::Text: {
            const QString s = v.typeId() == QMetaType::QString ? v.toString() : vb::CStr(v);
            if (f.size > 0 && s.size() > f.size)
                throw Error(
                    err::ValueTooLong,
                    QStringLiteral("The value \"%1\" is longer than the %2 characters field %3 can hold.")
                        .arg(s.left(60))
                        .arg(f.size)
                        .arg(f.name));
            return s;
        }
        case FieldType::Integer:
            return static_cast<int>(vb::CLng(v));
        case FieldType::Double:
            return vb::CDbl(v);
        case FieldType::Date: {
            if (v.typeId() == QMetaType::QDate) return detail::wallClock(v.toDate());
            if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime dt = v.toDateTime();
                return detail::wallClock(dt.date(), dt.time());
            }
            if (v.typeId() == QMetaType::QString) {
                if (auto d = stored::parseDate(v.toString())) return detail::wallClock(d->date(), d->time());
                if (auto d = detail::parseIso(v.toString())) return *d;
            }
            throw typeMismatchError();
        }
        case FieldType::Boolean:
            if (v.typeId() == QMetaType::Bool) return v;
            return vb::CDbl(v) != 0.0;
        case FieldType::Binary:
            return v;
    }
    return v;
}

}  // namespace

Recordset Connection::query(const QString& sql, const Params& params) const {
    auto d = std::make_shared<RecordsetData>();
    d->handle = h_;
    handle();
    d->sql = sql;
    d->params = params;
    load(*d);
    d->rebuildView();
    return Recordset(d);
}

int Connection::execute(const QString& sql, const Params& params) const {
    const auto q = runStatement(handle(), sql, params);
    return q.rowsAffected();
}

QVariant Connection::scalar(const QString& sql, const Params& params) const {
    Handle& h = handle();
    auto q = runStatement(h, sql, params);
    if (!q.next()) return QVariant();
    const QVariant v = q.value(0);
    if (v.isNull()) return QVariant();
    const QString column = q.columnName(0).toLower();
    h.loadSchema();
    const auto it = h.columnTypes.constFind(column);
    if (it != h.columnTypes.constEnd() && *it == FieldType::Date) return detail::fromDb(v, FieldType::Date);
    return v;
}

bool Connection::tableExists(const QString& table) const {
    return !scalar(
                QStringLiteral(
                    "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                {table})
                .isNull();
}

QList<Field> Connection::tableFields(const QString& table) const {
    Handle& h = handle();
    h.loadSchema();
    return h.tableFields.value(table.toLower());
}

// ---------------------------------------------------------------------------
// Statement and Cursor

struct Statement::Impl {
    std::shared_ptr<Handle> h;
    QString sql;
    std::optional<QSqlQuery> q;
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
    detail::noteWrite(d_->sql);
    if (!d_->q) {
        d_->q.emplace(d_->h->db());
        if (!d_->q->prepare(d_->sql)) {
            const Error e = detail::toError(d_->q->lastError(), d_->sql);
            d_->q.reset();
            throw e;
        }
    }
    for (int i = 0; i < params.size(); ++i) d_->q->bindValue(i, detail::toDb(params[i]));
    if (!d_->q->exec()) throw detail::toError(d_->q->lastError(), d_->sql);
    const int n = d_->q->numRowsAffected();
    d_->q->finish();
    if (detail::isSchemaStatement(d_->sql)) d_->h->invalidateSchema();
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
    QHash<QString, int> index;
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
    c.d_->q.emplace(runStatement(h, sql, params, detail::PreparedQuery::Keep::No));
    for (int i = 0; i < c.d_->q->columnCount(); ++i) {
        Field f{c.d_->q->columnName(i), FieldType::Text, 0};
        const auto it = h.columnTypes.constFind(f.name.toLower());
        f.type = it != h.columnTypes.constEnd() ? *it : FieldType::Text;
        if (!c.d_->index.contains(f.name.toLower())) c.d_->index.insert(f.name.toLower(), i);
        c.d_->fields << f;
    }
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
    const auto it = d_->index.constFind(name.toLower());
    if (it == d_->index.constEnd())
        throw Error(
            err::ItemNotFound,
            QStringLiteral(
                "Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                .arg(name));
    return value(*it);
}

// ---------------------------------------------------------------------------
// Recordset

namespace {
Error noCurrentRecord() {
    return Error(
        err::NoCurrentRecord,
        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested "
                       "operation requires a current record."));
}
Error itemNotFound(const QString& name) {
    return Error(
        err::ItemNotFound,
        QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                       "ordinal (%1).")
            .arg(name));
}
Error notUpdatable(const QString& what) {
    return Error(
        err::NotUpdatable,
        QStringLiteral("Current Recordset does not support updating %1: it was not read as plain columns "
                       "of one table.")
            .arg(what));
}
Error rowNotFound() {
    return Error(err::RowNotFound,
                 QStringLiteral("Row cannot be located for updating. Some values may have been "
                                "changed since it was last read."));
}
// A set read from the database takes only the changes it can write back.
void checkWritable(const RecordsetData& d) {
    if (d.handle && d.table.isEmpty()) throw notUpdatable(QStringLiteral("this record set"));
}
void checkWritable(const RecordsetData& d, int field) {
    checkWritable(d);
    if (d.handle && !d.tableColumns.contains(d.fields[field].name.toLower()))
        throw notUpdatable(QStringLiteral("the field %1").arg(d.fields[field].name));
}
}  // namespace

RecordsetData& Recordset::data() const {
    if (!d_) throw Error(err::ObjectRequired, QStringLiteral("Object required"));
    return *d_;
}

Recordset Recordset::fromFields(const QList<Field>& fields) {
    auto d = std::make_shared<RecordsetData>();
    d->fields = fields;
    d->buildIndex();
    d->pos = 0;
    return Recordset(d);
}

int Recordset::fieldCount() const {
    return data().fields.size();
}
const QList<Field>& Recordset::fields() const {
    return data().fields;
}
const Field& Recordset::field(int i) const {
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    return d.fields[i];
}
int Recordset::fieldIndex(const QString& name) const {
    return data().find(name);
}

QVariant Recordset::value(int i) const {
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    return r->values[i];
}

const QVariantList& Recordset::currentValues() const {
    detail::Row* r = data().current();
    if (!r || r->deleted) throw noCurrentRecord();
    return r->values;
}

QVariant Recordset::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(name);
    return value(i);
}

void Recordset::setValue(int i, const QVariant& v) {
    auto& d = data();
    if (i < 0 || i >= d.fields.size()) throw itemNotFound(QString::number(i));
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d, i);
    const QVariant converted = convertTo(d.fields[i], v);
    if (d.mode == RecordsetData::Mode::None) {
        d.mode = RecordsetData::Mode::Edit;
        d.saved = r->values;
        d.dirty = QVector<bool>(d.fields.size(), false);
    }
    if (d.dirty.size() != d.fields.size()) d.dirty = QVector<bool>(d.fields.size(), false);
    r->values[i] = converted;
    d.dirty[i] = true;
    d.notify(RecordsetEvent::FieldChanged, i);
}

void Recordset::setValue(const QString& name, const QVariant& v) {
    const int i = fieldIndex(name);
    if (i < 0) throw itemNotFound(name);
    setValue(i, v);
}

int Recordset::recordCount() const {
    auto& d = data();
    int n = 0;
    for (int r : d.view)
        if (!d.rows[r].deleted) ++n;
    return n;
}

bool Recordset::bof() const {
    auto& d = data();
    return d.view.empty() || d.pos < 0;
}
bool Recordset::eof() const {
    auto& d = data();
    return d.view.empty() || d.pos >= static_cast<int>(d.view.size());
}
int Recordset::position() const {
    return bof() || eof() ? -1 : data().pos;
}

void RecordsetData::writeBack() {
    if (mode == Mode::None) return;
    Row* r = current();
    if (!r) return;
    if (handle && !table.isEmpty()) {
        if (handle->closed)
            throw Error(err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
        QStringList cols;
        Params params;
        if (mode == Mode::Add) {
            for (int i = 0; i < fields.size(); ++i) {
                if (!tableColumns.contains(fields[i].name.toLower()) || vb::IsNull(r->values[i])) continue;
                cols << detail::quoted(fields[i].name);
                params << r->values[i];
            }
            QString sql = cols.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(detail::quoted(table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(detail::quoted(table), cols.join(u','),
                                         QStringList(cols.size(), QStringLiteral("?")).join(u','));
            const auto q = runStatement(*handle, sql, params);
            r->rowid = q.lastInsertId().toLongLong();
            // The key the database gave the row, as the record's own value.
            if (rowidField >= 0 && vb::IsNull(r->values[rowidField]))
                r->values[rowidField] = detail::fromDb(QVariant(r->rowid), FieldType::Integer);
        } else {
            for (int i = 0; i < fields.size(); ++i) {
                if (i >= dirty.size() || !dirty[i] || !tableColumns.contains(fields[i].name.toLower()))
                    continue;
                cols << detail::quoted(fields[i].name) + QStringLiteral("=?");
                params << r->values[i];
            }
            if (!cols.isEmpty()) {
                params << r->rowid;
                const auto q = runStatement(*handle,
                                            QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                                .arg(detail::quoted(table), cols.join(u',')),
                                            params);
                // A row that is gone (deleted by another member, or by a
                // rolled-back action) must not read as saved.
                if (q.rowsAffected() != 1) throw rowNotFound();
                // A changed INTEGER PRIMARY KEY is the row's identity itself.
                if (rowidField >= 0 && rowidField < dirty.size() && dirty[rowidField])
                    r->rowid = r->values[rowidField].toLongLong();
            }
        }
    }
    mode = Mode::None;
    saved.clear();
    dirty.clear();
}

void Recordset::update() {
    auto& d = data();
    if (d.mode == RecordsetData::Mode::None) return;
    if (!d.current()) throw noCurrentRecord();
    d.writeBack();
}

bool Recordset::editing() const {
    return data().mode != RecordsetData::Mode::None;
}
bool Recordset::isUpdatable() const {
    auto& d = data();
    return !d.handle || !d.table.isEmpty();
}

void Recordset::cancelUpdate() {
    auto& d = data();
    if (d.mode == RecordsetData::Mode::Add) {
        const int row = d.view[d.pos];
        d.rows[row].deleted = true;
        ++d.deletedInView;
        d.mode = RecordsetData::Mode::None;
        d.purgeDeleted();
        // The record that was current before addNew is current again.
        d.pos = std::clamp(d.addedFrom, 0, static_cast<int>(d.view.size()));
        d.notify(RecordsetEvent::RecordDeleted);
    } else if (d.mode == RecordsetData::Mode::Edit) {
        if (detail::Row* r = d.current()) r->values = d.saved;
        d.mode = RecordsetData::Mode::None;
        d.notify(RecordsetEvent::Moved);
    }
    d.saved.clear();
    d.dirty.clear();
}

void Recordset::addNew() {
    auto& d = data();
    checkWritable(d);
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    detail::Row r;
    r.values.resize(d.fields.size());
    d.rows.push_back(std::move(r));
    d.purgeDeleted();
    d.addedFrom = d.pos;
    d.view.push_back(static_cast<int>(d.rows.size()) - 1);
    d.pos = static_cast<int>(d.view.size()) - 1;
    d.mode = RecordsetData::Mode::Add;
    d.saved.clear();
    d.dirty = QVector<bool>(d.fields.size(), false);
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::appendRecord(QVector<QVariant> values) {
    auto& d = data();
    // A record that is not stored would stand in a set read from the
    // database as if it were.
    if (d.handle) throw notUpdatable(QStringLiteral("with a record that is not stored"));
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    values.resize(d.fields.size());
    detail::Row r;
    r.values = std::move(values);
    d.rows.push_back(std::move(r));
    d.view.push_back(static_cast<int>(d.rows.size()) - 1);
    d.pos = static_cast<int>(d.view.size()) - 1;
    d.notify(RecordsetEvent::RecordAdded);
}

void Recordset::deleteRecord() {
    auto& d = data();
    if (d.mode == RecordsetData::Mode::Add) {
        cancelUpdate();
        return;
    }
    detail::Row* r = d.current();
    if (!r || r->deleted) throw noCurrentRecord();
    checkWritable(d);
    if (d.mode == RecordsetData::Mode::Edit) {
        r->values = d.saved;
        d.mode = RecordsetData::Mode::None;
    }
    if (d.handle && !d.table.isEmpty()) {
        if (d.handle->closed)
            throw Error(err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
        runStatement(*d.handle, QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(detail::quoted(d.table)),
                     {r->rowid});
    }
    // The record stays current, as deleted, until the next move.
    r->deleted = true;
    ++d.deletedInView;
    d.notify(RecordsetEvent::RecordDeleted);
}

void Recordset::setPosition(int index) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.purgeDeleted();
    d.pos = std::clamp(index, -1, static_cast<int>(d.view.size()));
    d.notify(RecordsetEvent::Moved);
}

void Recordset::moveFirst() {
    setPosition(0);
}
void Recordset::moveLast() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.purgeDeleted();
    d.pos = d.view.empty() ? 0 : static_cast<int>(d.view.size()) - 1;
    d.notify(RecordsetEvent::Moved);
}

void Recordset::moveNext() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.pos >= static_cast<int>(d.view.size())) throw noCurrentRecord();
    const bool currentDeleted = d.pos >= 0 && d.rows[d.view[d.pos]].deleted;
    d.purgeDeleted();
    if (!currentDeleted) ++d.pos;
    if (d.pos > static_cast<int>(d.view.size())) d.pos = static_cast<int>(d.view.size());
    d.notify(RecordsetEvent::Moved);
}

void Recordset::movePrevious() {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.pos < 0) throw noCurrentRecord();
    d.purgeDeleted();
    --d.pos;
    if (d.pos < -1) d.pos = -1;
    d.notify(RecordsetEvent::Moved);
}

void Recordset::setSort(const QString& sort) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    d.sort.clear();
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(u' ');
        bool desc = false;
        if (words.size() > 1) {
            desc = words.last().compare(u"DESC", Qt::CaseInsensitive) == 0;
            if (desc || words.last().compare(u"ASC", Qt::CaseInsensitive) == 0) words.removeLast();
        }
        const QString name = words.join(u' ').remove(u'[').remove(u']');
        const int f = fieldIndex(name);
        if (f < 0) throw itemNotFound(name);
        d.sort.append({f, desc});
    }
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

void Recordset::setFilter(RowPredicate predicate) {
    auto& d = data();
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    // The predicate looks at each record through a handle on this set.
    const std::weak_ptr<RecordsetData> weak = d_;
    d.filter = predicate ? RowPredicate([predicate, weak](const Recordset&) {
        return predicate(Recordset::fromData(weak.lock()));
    })
                         : nullptr;
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

void Recordset::setFilter(const QString& fieldName, const QVariant& equals) {
    const int f = fieldIndex(fieldName);
    if (f < 0) throw itemNotFound(fieldName);
    setFilter([f, equals](const Recordset& r) {
        return detail::compareValues(r.value(f), equals) == 0 && !vb::IsNull(r.value(f));
    });
}

void Recordset::clearFilter() {
    setFilter(RowPredicate());
}

void Recordset::requery() {
    auto& d = data();
    if (!d.handle) return;
    if (d.mode != RecordsetData::Mode::None) d.writeBack();
    if (d.handle->closed)
        throw Error(err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    load(d);
    d.rebuildView();
    d.notify(RecordsetEvent::Reloaded);
}

int Recordset::subscribe(std::function<void(const RecordsetEvent&)> observer) const {
    auto& d = data();
    const int token = d.nextToken++;
    d.observers.insert(token, std::move(observer));
    return token;
}

void Recordset::unsubscribe(int token) const {
    if (d_) d_->observers.remove(token);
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

void FaultInjection::failStatement(int n) {
    detail::faults().failAt = detail::faults().count + n;
}
void FaultInjection::failTable(const QString& table, bool reads) {
    detail::faults().tables << table;
    detail::faults().reads = detail::faults().reads || reads;
}
void FaultInjection::clear() {
    detail::faults() = detail::FaultState{};
}
int FaultInjection::statementCount() {
    return detail::faults().count;
}

}  // namespace mv
