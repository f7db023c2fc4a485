#pragma once
// Internals of the data layer shared by Database.cpp and ActionScope.cpp.

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

#include "mv/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mv::detail {

// The fields of a record set by name, without regard to case. Sets with the
// same fields (every record of one form schema, every read of one text)
// share one.
struct FieldIndex {
    QHash<QString, int> lower;  // lower-case name -> field; a repeated name finds its first field
    QHash<QString, int> exact;  // each name as spelled -> what `lower` finds for it

    explicit FieldIndex(const QList<Field>& fields);
    int find(const QString& name) const {
        // Callers mostly spell a name as its field does: found without
        // making a lower-case copy first.
        if (const auto it = exact.constFind(name); it != exact.constEnd()) return *it;
        return lower.value(name.toLower(), -1);
    }
};

// The index of a field list, shared by every set made from the same list
// (the same list buffer, which a copy kept here holds unchanged).
std::shared_ptr<const FieldIndex> sharedIndex(const QList<Field>& fields);

struct Handle;

// A statement prepared on a handle's connection.
struct Compiled {
    Compiled(Handle& h, const QString& sql);
    ~Compiled();
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    void finalize();

    Handle* handle;
    sqlite3_stmt* stmt = nullptr;
    QString sql;
};

struct Handle : std::enable_shared_from_this<Handle> {
    QString file;  // canonical
    QString connectionName;
    bool readOnly = false;
    // The file it opened (device and inode): a file put in its place under
    // the same name is another database, which this handle must not serve.
    std::pair<quint64, quint64> identity{0, 0};
    int depth = 0;  // transaction levels open: 1 = BEGIN, n = n-1 savepoints on top
    bool closed = false;
    QHash<QString, QList<Field>> tableFields;  // by lower-case table name
    QHash<QString, FieldType> columnTypes;     // by lower-case column name, over all tables
    // Tables whose rows a record set can write back by row identity (not
    // views, not WITHOUT ROWID tables), each with the name of its INTEGER
    // PRIMARY KEY column, which is the row identity itself (empty if none).
    QHash<QString, QString> rowidTables;  // by lower-case table name
    bool schemaLoaded = false;

    // The connection itself. Statements run straight on it: Qt's result
    // layer costs more per run than most of a save's statements themselves.
    sqlite3* connection = nullptr;
    // Prepared statements by their text, reset and ready to run again, so
    // that a save does not parse its statements anew each time. A statement
    // in use is taken out: a nested use of the same text prepares its own.
    std::unordered_map<QString, std::unique_ptr<Compiled>> prepared;
    // Every statement prepared on the connection and not yet finalised
    // (kept, in use, or held by a cursor): closing finalises them first, as
    // a connection with statements left cannot close.
    QSet<Compiled*> live;
    // Advances whenever the layout may have changed: a statement prepared
    // before then is not kept.
    quint64 layoutGeneration = 0;
    // The fields a select text reads, once its columns are all typed from
    // the tables (by the text run).
    struct ReadLayout {
        QList<Field> fields;
        std::shared_ptr<const FieldIndex> index;
    };
    std::unordered_map<QString, ReadLayout> readLayouts;

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }
    // Closes the database for good; connections still holding it fail on use.
    void close();
    ~Handle();

    // Runs pragmas and the rollbacks that must not fail on purpose: no fault
    // injection, no enlisting.
    void control(const QString& sql);
    // Runs a transaction statement (BEGIN IMMEDIATE, SAVEPOINT, RELEASE,
    // COMMIT, ROLLBACK TO): counted and failed by FaultInjection like any
    // other statement, so that every step of an action can be rehearsed.
    void transaction(const QString& sql);
    void loadSchema();
    void invalidateSchema() {
        prepared.clear();
        readLayouts.clear();
        ++layoutGeneration;
        schemaLoaded = false;
        tableFields.clear();
        columnTypes.clear();
        rowidTables.clear();
    }
};

// One run of a statement of the handle: taken from the handle's prepared
// statements (or prepared now), given back reset when it ran well. Values
// bind and read as Qt's SQLite driver binds and reads them.
class PreparedQuery {
  public:
    enum class Keep { Yes, No };  // No: a reader that keeps its result open
    PreparedQuery(Handle& h, const QString& sql, Keep keep = Keep::Yes);
    ~PreparedQuery();
    PreparedQuery(PreparedQuery&& other) noexcept;
    PreparedQuery& operator=(PreparedQuery&&) = delete;

    // Binds the values and runs the statement to its first row; throws the
    // database's error.
    void exec(const Params& params);
    // Onto the next row (the first, after exec); false at the end, or when
    // the statement was finalised because its connection closed.
    bool next();
    bool onRow() const { return onRow_; }
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    // Rows the last write of the connection changed, and the row identity it
    // gave a new row (Null when none).
    int rowsAffected() const;
    QVariant lastInsertId() const;

  private:
    sqlite3_stmt* stmt() const { return c_ ? c_->stmt : nullptr; }
    Handle* h_;
    std::unique_ptr<Compiled> c_;
    Keep keep_;
    quint64 generation_;
    QList<QString> texts_;  // bound texts stay alive while the statement runs
    QList<QByteArray> blobs_;
    bool ran_ = false;
    bool firstPending_ = false;  // exec stepped onto the first row
    bool onRow_ = false;
    bool done_ = false;
};

Error toError(const QSqlError& e, const QString& sql = {});

// Counts the statement and throws when FaultInjection wants it to fail.
// Transaction statements name no table, so only the count can fail them.
void checkFault(const QString& sql, bool transaction = false);

// An action rolled back on the handle: what was read of the tables' layout
// and contents since it began may no longer hold (cached table layouts,
// cached form schemas).
void noteRollback(Handle& handle);

}  // namespace mv::detail
