#pragma once
// Internals of the data layer shared by Database.cpp and ActionScope.cpp.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

#include "mv/Database.h"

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

    // Prepared statements by their text, reset and ready to run again, so
    // that a save does not parse its statements anew each time. A statement
    // in use is taken out: a nested use of the same text prepares its own.
    struct Prepared {
        std::unique_ptr<QSqlQuery> query;
        qsizetype params = 0;
    };
    std::unordered_map<QString, Prepared> prepared;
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
// statements (or prepared now), given back reset when it ran well.
class PreparedQuery {
public:
    PreparedQuery(Handle& h, const QString& sql, qsizetype params);
    ~PreparedQuery();
    PreparedQuery(PreparedQuery&& other) noexcept;
    PreparedQuery& operator=(PreparedQuery&&) = delete;

    // Binds the values and runs the statement; throws the database's error.
    void exec(const Params& params);
    QSqlQuery* operator->() const { return q_.get(); }
    QSqlQuery& operator*() const { return *q_; }
    // For a reader that keeps the result open: never given back.
    QSqlQuery release();

private:
    Handle* h_;
    QString sql_;
    std::unique_ptr<QSqlQuery> q_;
    qsizetype params_;
    quint64 generation_;
    bool ran_ = false;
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
