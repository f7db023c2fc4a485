#pragma once
// The data layer in place of ADO over ODBC: connections on the data source,
// statements whose values are always bound parameters, disconnected record
// sets, forward-only cursors, and test-only fault injection.
//
// All connections of one thread to one database file share one SQLite
// handle, so that an ActionScope spans every business object of a user
// action. Date columns are kept as ISO text ("YYYY-MM-DD[ HH:MM:SS]") so
// that ranges compare correctly; the layer converts them both ways.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "mv/ActionKind.h"
#include "mv/DataSource.h"
#include "mv/Error.h"

namespace mv {

enum class FieldType { Text, Integer, Double, Date, Boolean, Binary };

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // longest text a Text field takes; 0 = no limit
};

using Params = QVariantList;

// Whether `at` lies in the read-only data of the program or of a library it
// links (a literal's characters, a constant table, and the tables made
// read-only once relocated): what stands there never changes and is never
// freed, so a text or a table found at such an address is that one, with no
// need to spell it out again. A library opened later is not among them.
bool fixedData(const void* at);

class Recordset;
class Cursor;
class Statement;
struct StoreStamp;

namespace detail {
struct Handle;
struct RecordsetData;
}  // namespace detail

class Connection {
  public:
    Connection() = default;  // closed

    // Opens the data source. Never creates a database: a missing entry, a
    // missing file or a file without the document store is an Error.
    static Connection open(const QString& dataSource = kDataSourceName);
    // The connection a business object works on: inside an action, the
    // action's own on the data source, found without a look at any file;
    // otherwise the thread's shared one, as open() finds it. Errors as open().
    static Connection current(const QString& dataSource = kDataSourceName);
    // Opens a database file directly (maintenance and its checks). A file
    // put in the place of one already open (same name, another file) is
    // opened anew, and the handle on the old one is closed.
    static Connection openFile(const QString& path, bool readOnly = false);

    bool isOpen() const { return static_cast<bool>(h_); }
    void close() { h_.reset(); }
    QString databaseFile() const;

    // A SELECT as a disconnected record set; one that reads plain columns of
    // a single table writes its changes back by row identity. Views, joins,
    // groups and expressions are read-only.
    Recordset query(const QString& sql, const Params& params = {}) const;
    Cursor cursor(const QString& sql, const Params& params = {}) const;
    // Any other statement; returns the number of rows it touched.
    int execute(const QString& sql, const Params& params = {}) const;
    // First column of the first row, or Null.
    QVariant scalar(const QString& sql, const Params& params = {}) const;
    Statement prepare(const QString& sql) const;

    bool tableExists(const QString& table) const;
    QList<Field> tableFields(const QString& table) const;

    // Closes every shared handle of this thread on the file (before a
    // restore replaces it, or after it was moved away). Connections still
    // held then fail on use.
    static void closeAllOn(const QString& databaseFile);

  private:
    friend class Recordset;
    friend class Statement;
    friend struct detail::RecordsetData;
    friend StoreStamp storeStamp(const Connection& connection);
    explicit Connection(std::shared_ptr<detail::Handle> h) : h_(std::move(h)) {}
    static Connection openCanonical(const QString& path, bool readOnly);
    detail::Handle& handle() const;
    std::shared_ptr<detail::Handle> h_;
};

// A prepared statement run many times in one pass (imports, exports).
class Statement {
  public:
    Statement() = default;
    int exec(const Params& params = {});
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

  private:
    friend class Connection;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Forward-only reading of a large result.
class Cursor {
  public:
    Cursor();
    ~Cursor();
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    bool next();
    int fieldCount() const;
    QString fieldName(int i) const;
    QVariant value(int i) const;
    QVariant value(const QString& name) const;

  private:
    friend class Connection;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

struct RecordsetEvent {
    enum Kind { FieldChanged, Moved, RecordAdded, RecordDeleted, Reloaded } kind;
    int field = -1;  // FieldChanged: the field's index
};

// A disconnected, in-memory record set: ordered typed fields found without
// regard to case, Null values, a current record. Copies share one set, so
// every holder sees the same record and its change notifications; it stays
// usable after whatever returned it is gone.
class Recordset {
  public:
    Recordset() = default;  // no object
    // An empty, updatable set with these fields and no records (a form
    // record of a schema).
    static Recordset fromFields(const QList<Field>& fields);

    bool isNull() const { return !d_; }
    explicit operator bool() const { return static_cast<bool>(d_); }
    bool sameAs(const Recordset& other) const { return d_ == other.d_; }

    // Fields.
    int fieldCount() const;
    const QList<Field>& fields() const;
    const Field& field(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent
    // The same for a plain Latin-1 name (a cell table's own), found without
    // making a text of it each time.
    int fieldIndex(const char* name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Values of the current record. A name not among the fields raises
    // "Item cannot be found"; no current record raises "No current record".
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    QVariant value(const char* name) const;
    QVariant operator[](const QString& name) const { return value(name); }
    // Converts to the field's type; a text longer than the field's width is
    // refused, never cut. On a set read from the database, a field it cannot
    // write back (an expression, or any field of a read-only set) is refused
    // (err::NotUpdatable), so no change is lost silently.
    void setValue(int i, const QVariant& v);
    void setValue(const QString& name, const QVariant& v);
    void setValue(const char* name, const QVariant& v);
    // Every value of the current record, in field order (a form record
    // converted whole into its stored text).
    const QVariantList& currentValues() const;

    // Position.
    int recordCount() const;
    bool bof() const;
    bool eof() const;
    bool isEmpty() const { return recordCount() == 0; }
    int position() const;  // 0-based index of the current record; -1 at BOF or EOF
    void setPosition(int index);
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Editing. On a set read from one table, update() and deleteRecord()
    // write through at once; a disconnected set changes in memory only. An
    // edit whose stored row is gone raises err::RowNotFound. A new record of
    // a table with an INTEGER PRIMARY KEY learns the key it was given, and a
    // changed key stays the record's identity. cancelUpdate() after addNew()
    // makes the record that was current before it current again.
    void addNew();
    // Appends a saved record whose values already have their fields' types
    // (the form record builder's fast path) and makes it current. Sets made
    // in memory only: a set read from the database refuses it.
    void appendRecord(QVector<QVariant> values);
    void update();
    void updateBatch() { update(); }
    void cancelUpdate();
    void deleteRecord();
    bool isUpdatable() const;
    bool editing() const;
    // Whether the current record is known to hold what its row of `table`
    // stores now, without reading the row again: it was read (or written
    // back) through the connection inside the transaction of the action
    // still open there, no edit of it is pending, no savepoint has been
    // rolled back since, and nothing written through the connection since
    // can have changed the row or given another row of the table its key
    // (other connections cannot write while the action holds the file).
    // False whenever that is not known: the caller then reads the row.
    bool unchangedSinceRead(const Connection& connection, const QString& table) const;
    // Whether field i of the current record is already changed in the edit
    // in progress while no one listens to the set's notifications: writing
    // the value it holds into it again would change nothing anyone sees.
    bool quietlyEdited(int i) const;

    // "FIELD [ASC|DESC], ..."; an empty text restores the read order.
    void setSort(const QString& sort);
    using RowPredicate = std::function<bool(const Recordset& row)>;
    // Shows only the records the predicate accepts (it is called with the
    // set positioned on each record in turn); clearFilter shows all again.
    void setFilter(RowPredicate predicate);
    void setFilter(const QString& fieldName, const QVariant& equals);
    void clearFilter();
    // Reads the records again (sets read from the database).
    void requery();

    // Change notifications for bound windows.
    int subscribe(std::function<void(const RecordsetEvent&)> observer) const;
    void unsubscribe(int token) const;

  private:
    explicit Recordset(std::shared_ptr<detail::RecordsetData> d) : d_(std::move(d)) {}
    static Recordset fromData(std::shared_ptr<detail::RecordsetData> d) { return Recordset(std::move(d)); }
    friend class Connection;
    detail::RecordsetData& data() const;
    std::shared_ptr<detail::RecordsetData> d_;
};

// Counts writes to the tables whose contents others cache (the form
// schemas): a cache compares the generation it read at with this one. It
// also advances when an action rolls back and when a database file is
// closed or replaced under its name (restore), since either may undo writes.
void watchTableWrites(const QString& table);
quint64 tableWriteGeneration();

// "?, ?, ?" for a bound `IN (...)` list of n values.
QString placeholders(qsizetype n);

// Escapes "%", "_" and the escape character itself for `LIKE ? ESCAPE '\'`.
QString likeEscape(const QString& value);

// What the user is told when the database engine cannot do what was asked:
// the file held by another program, a full disk, a file that cannot be
// written, a damaged file, or one the system cannot read or write. The
// action that met it is rolled back whole, so each says that nothing was
// stored (a delete: that nothing was deleted), and what to do. Without a
// kind, the words of a save.
namespace engine {
QString busyText(ActionKind kind = ActionKind::Save);
QString diskFullText(ActionKind kind = ActionKind::Save);
QString readOnlyText(ActionKind kind = ActionKind::Save);
QString damagedText(ActionKind kind = ActionKind::Save);
QString unreachableText(ActionKind kind = ActionKind::Save);
}  // namespace engine

// Test-only: makes statements fail so that rollback paths can be rehearsed.
// The transaction statements of ActionScope (BEGIN IMMEDIATE, SAVEPOINT,
// RELEASE, COMMIT, ROLLBACK TO) count and fail as statements too; the final
// ROLLBACK of an action never fails on purpose.
class FaultInjection {
  public:
    // How a failed statement is reported: as a plain failure, or as the
    // engine reports a full disk or a file that cannot be written.
    enum class As { Failure, DiskFull, ReadOnly };
    // The n-th statement from now (1-based) fails.
    static void failStatement(int n, As as = As::Failure);
    // Every statement that names the table fails (writes only, unless
    // `reads` is set).
    static void failTable(const QString& table, bool reads = false);
    static void clear();
    // Statements run since the last clear (for sweeping every step of a save).
    static int statementCount();
};

}  // namespace mv
