#include "mv/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QUrl>
#include <atomic>
#include <cerrno>

#include "DatabaseInternal.h"
#include "mv/ActionScope.h"
#include "mv/BusyTimeout.h"
#include "mv/CurrentAction.h"
#include "mv/StoreStamp.h"

namespace mv {

namespace detail {

namespace {

// Shared handles of this thread, by database file.
thread_local QHash<QString, std::weak_ptr<Handle>> tHandles;
// The same handles by the name they were asked for (as given, not canonical).
thread_local QHash<QString, std::weak_ptr<Handle>> tHandlesByGivenName;
thread_local int tHandleCounter = 0;
// How long a statement waits for another connection's write lock.
constexpr int kBusyTimeout = 5000;
thread_local int tBusyTimeout = kBusyTimeout;
// The handle each data source led to last, by the name it was asked for.
thread_local QHash<QString, std::weak_ptr<Handle>> tHandlesByDataSource;

// The last of those names asked for, with its handle: business objects ask
// for the one data source over and over, mostly by the one text, which is
// then found by the address of its characters (a held copy keeps a buffer
// of its own at that address; other characters are compared) rather than
// hashed each time. The library is loaded with the program, so the
// thread's state is reached without a call into the loader (ActionScope).
struct LastDataSource {
    const QChar* at = nullptr;
    QString name;  // keptCopy
    std::weak_ptr<Handle> handle;
};
[[gnu::tls_model("initial-exec")]] constinit thread_local LastDataSource* tLastDataSource = nullptr;

LastDataSource& lastDataSource() {
    if (!tLastDataSource) {
        // Frees it as the thread ends.
        thread_local const std::unique_ptr<LastDataSource> owner(tLastDataSource = new LastDataSource);
    }
    return *tLastDataSource;
}

// The handle the data source led to last (null when none).
std::shared_ptr<Handle> handleOfDataSource(const QString& dataSource) {
    LastDataSource& last = lastDataSource();
    if (last.at == dataSource.constData() && keptAt(last.name, dataSource)) return last.handle.lock();
    const auto it = tHandlesByDataSource.constFind(dataSource);
    if (it == tHandlesByDataSource.constEnd()) return nullptr;
    last = {dataSource.constData(), keptCopy(dataSource), *it};
    return it->lock();
}

void ledTo(const QString& dataSource, const std::shared_ptr<Handle>& h) {
    tHandlesByDataSource.insert(keptCopy(dataSource), h);
    lastDataSource() = {dataSource.constData(), keptCopy(dataSource), h};
}
}  // namespace

void Handle::close() {
    closed = true;
    dropPrepared();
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

void Handle::transaction(const QString& sql) {
    checkFault(sql, true);
    control(sql);
}

void Handle::loadSchema() {
    // Another program's change of a table's layout is a commit like any
    // other: the layouts hold while the handle sees no commit of anyone else
    // since they were read (looked at as StoreStamp describes), and after one
    // while the schema's own counter is still the one they were read under.
    const qint64 version = dataVersion(*this);
    if (schemaLoaded) {
        if (version == layoutsVersion) return;
        const qint64 cookie = schemaVersion();
        layoutsVersion = version;
        if (cookie == layoutsCookie) return;
        invalidateSchema();
    }
    layoutsVersion = version;
    layoutsCookie = schemaVersion();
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

void noteRollback(Handle& handle) {
    handle.invalidateSchema();
    // Rows written since a read may be back as they were before it, and the
    // hook is not told of rows a rollback restores.
    ++handle.era;
    noteContentsReplaced();
}

namespace {

quint32 keyStep(quint32 key, char c) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return (key ^ quint8(c)) * 16777619u;
}

// Every row the connection inserts, updates or deletes, as SQLite tells it
// (also those a trigger writes).
void noteWritten(void* handle, int op, const char*, const char* table, sqlite3_int64 rowid) {
    auto& h = *static_cast<Handle*>(handle);
    // An import writes many rows in one action; what it writes is not kept
    // beyond a bound, and a record read before the cut is read again.
    if (h.written.size() >= 4096) {
        h.writtenBefore += h.written.size();
        h.written.clear();
    }
    h.written.push_back({tableKey(table), op, rowid});
}

}  // namespace

quint32 tableKey(const char* name) {
    quint32 key = 2166136261u;
    for (; name && *name; ++name) key = keyStep(key, *name);
    return key;
}

quint32 tableKey(const QString& name) {
    quint32 key = 2166136261u;
    // Names outside ASCII fold only their ASCII letters, as SQLite does.
    const QByteArray utf8 = name.toUtf8();
    for (const char c : utf8) key = keyStep(key, c);
    return key;
}

ReadMark readMark(const Handle& h) {
    if (h.closed || !h.connection || h.depth == 0) return {};
    return {h.era, h.writes(), qint64(sqlite3_total_changes64(h.connection))};
}

bool untouchedSince(const Handle& h, const ReadMark& mark, quint32 table, qint64 rowid, bool uniqueKey,
                    bool exact) {
    if (h.closed || !h.connection || h.depth == 0 || mark.era == 0 || mark.era != h.era) return false;
    if (mark.writes < h.writtenBefore) return false;
    // A change the hook is not told of (a table emptied whole, a row of a
    // table without row identities) still counts among the changed rows.
    if (qint64(sqlite3_total_changes64(h.connection)) - mark.changes != qint64(h.writes() - mark.writes))
        return false;
    for (auto w = h.written.begin() + qsizetype(mark.writes - h.writtenBefore); w != h.written.end(); ++w) {
        if (w->table != table) continue;
        // A new row may bear the record's key, and so may a row updated
        // where the table keeps no key of its own; a deletion of another
        // row changes nothing the record holds.
        if (exact || w->rowid == rowid || w->op == SQLITE_INSERT || (w->op == SQLITE_UPDATE && !uniqueKey))
            return false;
    }
    return true;
}

}  // namespace detail

using detail::Handle;
using detail::RecordsetData;
using detail::runStatement;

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
        throw Error(err::ConnectionFailed, QStringLiteral("Data Source %1 Tidak Ditemukan").arg(dataSource));
    if (entry->database.isEmpty())
        throw Error(err::ConnectionFailed,
                    QStringLiteral("Data Source %1 Tidak Menunjuk File Database").arg(dataSource));
    return openFile(entry->database);
}

Connection Connection::current(const QString& dataSource) {
    // Within an action its handle is the one every object writes through,
    // and the file cannot be replaced under it by this program: restoring
    // closes the handles first.
    if (auto h = detail::handleOfDataSource(dataSource); h && !h->closed && h->depth > 0)
        return Connection(h);
    Connection opened = open(dataSource);
    detail::ledTo(dataSource, opened.h_);
    return opened;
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
        throw Error(err::ConnectionFailed, QStringLiteral("File Database [%1] Tidak Ditemukan").arg(path));
    const QString file = info.canonicalFilePath();
    const QString key = file + (readOnly ? QStringLiteral("|ro") : QString());
    if (auto existing = detail::tHandles.value(key).lock(); existing && !existing->closed) {
        if (existing->identity == fileIdentity(file)) return Connection(existing);
        // Another file now stands under this name (replaced without closing
        // first): the old handle must not write into the file that is gone.
        existing->close();
        detail::tHandles.remove(key);
        detail::noteContentsReplaced();  // what others cached of the old file
    }

    // SQLite would open such a file read-only without a word, and every save
    // would then fail; the journal files beside it need the folder as well.
    if (!readOnly) {
        const auto writable = [](const QString& p) {
            return ::access(QFile::encodeName(p).constData(), W_OK) == 0;
        };
        QString why;
        if (!writable(file))
            why = errno == EROFS ? QStringLiteral("Disknya Hanya Dapat Dibaca")
                                 : QStringLiteral("File Tersebut Hanya Dapat Dibaca");
        else if (!writable(QFileInfo(file).absolutePath()))
            why = QStringLiteral("Foldernya Hanya Dapat Dibaca");
        if (!why.isEmpty())
            throw Error(err::ReadOnly,
                        QStringLiteral("File Database [%1] Tidak Dapat Ditulis, %2").arg(path, why));
    }

    auto h = std::make_shared<Handle>();
    static std::atomic<quint64> serials{0};
    h->serial = ++serials;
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
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(detail::tBusyTimeout) +
            (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        // The engine's own words stay out of what the user reads.
        if (!db.open())
            throw Error(err::ConnectionFailed, QStringLiteral("File [%1] Tidak Dapat Dibuka").arg(path));
        const QVariant native = db.driver()->handle();
        if (qstrcmp(native.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(native.constData()))
            throw Error(err::ConnectionFailed, QStringLiteral("File [%1] Tidak Dapat Dibuka").arg(path));
        h->connection = *static_cast<sqlite3* const*>(native.constData());
        detail::noteReads(*h);
        sqlite3_update_hook(h->connection, detail::noteWritten, h.get());
    }
    try {
        bool isOurs = false;
        {
            QSqlQuery q(h->db());
            // A file that cannot be read (its folder closed to the journal,
            // say) is reported as that, not as a stranger's file.
            if (!q.exec(QStringLiteral(
                    "SELECT 1 FROM sqlite_master WHERE type='table' AND name='DS_FORM_INDUK'"))) {
                const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
                throw Error(err::ConnectionFailed,
                            code == SQLITE_NOTADB ? QStringLiteral("File [%1] Bukan File Database").arg(path)
                                                  : QStringLiteral("File [%1] Tidak Dapat Dibaca").arg(path));
            }
            isOurs = q.next();
        }
        if (!isOurs)
            throw Error(err::ConnectionFailed,
                        QStringLiteral("File [%1] Bukan Database Program Ini").arg(path));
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

void setBusyTimeout(int milliseconds) {
    detail::tBusyTimeout = milliseconds > 0 ? milliseconds : detail::kBusyTimeout;
    for (const std::weak_ptr<detail::Handle>& known : std::as_const(detail::tHandles))
        if (const auto h = known.lock(); h && !h->closed && h->connection)
            sqlite3_busy_timeout(h->connection, detail::tBusyTimeout);
}

void Connection::closeAllOn(const QString& databaseFile) {
    const QString file = handlePath(databaseFile);
    for (const QString& key : {file, file + QStringLiteral("|ro")}) {
        if (auto h = detail::tHandles.value(key).lock()) h->close();
        detail::tHandles.remove(key);
    }
    // The file is about to be replaced (or was): what others cached of its
    // contents no longer holds.
    detail::noteContentsReplaced();
}

namespace detail {

qint64 dataVersion(Handle& h) {
    const quint64 action = currentAction();
    // Within an action the transaction is taken first: once it is open no
    // other program can commit until it ends.
    if (action != 0) {
        ActionScope::enlist(h);
        if (h.depth > 0 && h.stampAction == action && h.stampEra == h.era) return h.stampVersion;
    }
    static const QString pragma = QStringLiteral("PRAGMA data_version");
    PreparedQuery q(h, pragma);
    q.exec({});
    const qint64 version = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    if (action != 0 && h.depth > 0) {
        h.stampAction = action;
        h.stampEra = h.era;
        h.stampVersion = version;
    }
    return version;
}

qint64 Handle::schemaVersion() {
    static const QString pragma = QStringLiteral("PRAGMA schema_version");
    PreparedQuery q(*this, pragma);
    q.exec({});
    const qint64 cookie = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return cookie;
}

}  // namespace detail

StoreStamp storeStamp(const Connection& connection) {
    Handle& h = connection.handle();
    const quint64 writes = tableWriteGeneration();
    const qint64 version = detail::dataVersion(h);
    return {h.serial, writes, version};
}

Recordset Connection::query(const QString& sql, const Params& params) const {
    auto d = std::make_shared<RecordsetData>();
    d->handle = h_;
    handle();
    d->sql = sql;
    d->params = params;
    detail::load(*d);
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
    if (q.firstColumnType() == FieldType::Date) return detail::fromDb(v, FieldType::Date);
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
}  // namespace mv
