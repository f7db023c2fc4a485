#pragma once
// Internals of the data layer, shared by its files: the connection and its
// data source (Database.cpp), statements and their cache
// (DatabaseStatements.cpp), record sets (DatabaseRecordset.cpp), write-back
// (DatabaseWriteBack.cpp), faults (DatabaseFaults.cpp) and ActionScope.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mv/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mv::detail {

// Entries found by the address a caller's text stands at (a literal, a text
// it keeps), looked at on nearly every call the layer serves: one flat run
// of slots, probed in turn from where the address scatters to, rather than
// a node per entry behind a division. Entries only come and go all at once.
template <typename Key, typename Value>
class AddressTable {
  public:
    Value* find(const Key* key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = start(key);; at = (at + 1) & mask_) {
            Slot& s = slots_[at];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    const Value* find(const Key* key) const { return const_cast<AddressTable*>(this)->find(key); }
    void put(const Key* key, Value value) {
        if (Value* v = find(key)) {
            *v = std::move(value);
            return;
        }
        if (2 * (size_ + 1) > slots_.size()) grow();
        std::size_t at = start(key);
        while (slots_[at].key) at = (at + 1) & mask_;
        slots_[at] = Slot{key, std::move(value)};
        ++size_;
    }
    std::size_t size() const { return size_; }
    void clear() {
        slots_.clear();
        mask_ = 0;
        size_ = 0;
    }

  private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };
    std::size_t start(const Key* key) const {
        // Fibonacci scattering: neighbouring literals land far apart.
        return std::size_t((quintptr(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
        mask_ = slots_.size() - 1;
        size_ = 0;
        for (Slot& s : old)
            if (s.key) put(s.key, std::move(s.value));
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

// The fields of a record set by name, without regard to case. Sets with the
// same fields (every record of one form schema, every read of one text)
// share one.
struct FieldIndex {
    QHash<QString, int> lower;  // lower-case name -> field; a repeated name finds its first field
    QHash<QString, int> exact;  // each name as spelled -> what `lower` finds for it

    // The names' own texts, kept so that their buffers stay where they are,
    // and each buffer's field: a caller that walks a record's fields asks
    // for each by the field's own name, found then by the buffer's address.
    // A text with a buffer of its own at such an address shares that
    // buffer (see keptAt), so it is that name when its length is.
    QList<Field> names;
    struct Named {
        qsizetype size;
        int field;
    };
    AddressTable<QChar, Named> byBuffer;

    // Names over characters no buffer of their own holds (a literal's,
    // which lie in the program's read-only data and never move or change),
    // by the address of those characters, so that a read of a field named by
    // a literal does not hash the name each time. As with the Latin-1 names
    // below, the name is kept as it was spelled there and compared at each
    // look: a text made over someone else's characters (fromRawData) may
    // come to stand at an address with others. A name longer than
    // kShortRaw characters is found through the hash, as before.
    static constexpr qsizetype kShortRaw = 15;
    struct RawEntry {
        int field = -1;
        int size = 0;
        char16_t spelled[kShortRaw + 1] = {};
    };
    mutable AddressTable<QChar, RawEntry> rawAt;

    explicit FieldIndex(const QList<Field>& fields);
    int find(const QString& name) const {
        // A name over characters of no buffer of its own (a literal) is
        // found by their address, out of line; a text of its own, as most
        // names are, here without a call.
        if (!name.data_ptr().isMutable()) return findRaw(name);
        if (const Named* n = byBuffer.find(name.constData()); n && n->size == name.size()) return n->field;
        if (const auto it = exact.constFind(name); it != exact.constEnd()) return *it;
        return lower.value(name.toLower(), -1);
    }
    int findRaw(const QString& name) const;
    // Callers mostly spell a name as its field does: found without making a
    // lower-case copy first. A name over characters of no buffer of its own
    // is kept by their address (see rawAt).
    int findHashed(const QString& name) const;

    // Names given as Latin-1 texts (a cell table's own names), by the
    // address of their characters, so that a form's computation does not
    // make a text of every cell's name each time. The field found there is
    // checked against the name each time: another text may come to stand at
    // an address. An index serves the sets of one thread.
    // The name found is kept as it was spelled there, and compared byte for
    // byte: a name of a cell is a few characters, while a comparison without
    // regard to case against the field's text costs more than the rest.
    // A name of up to kShortName characters is kept in the entry itself, so
    // that a look touches one line of memory; a longer one beside the
    // entries (the cells are named in a few letters and digits).
    // The entries stand in the order their names were first asked for, and
    // a form's computation asks for its cells in the same order on every
    // save: the entry after the last one found is looked at first, which
    // mostly lies in memory right beside it.
    static constexpr std::size_t kShortName = 15;
    struct Latin1Entry {
        const char* at = nullptr;
        int field = -1;
        int longName = -1;  // index into longNames, or -1: the name is `shortName`
        char shortName[kShortName + 1] = {};
    };
    static bool spells(const char* kept, const char* text) { return std::strcmp(kept, text) == 0; }
    bool spells(const Latin1Entry& e, const char* text) const {
        return spells(e.longName < 0 ? e.shortName : longNames[std::size_t(e.longName)].c_str(), text);
    }
    mutable std::vector<Latin1Entry> latin1;
    mutable AddressTable<char, std::size_t> latin1At;  // by address: the entry's place in `latin1`
    mutable std::vector<std::string> longNames;
    mutable std::size_t nextGuess = 0;
    // The guess looked at where the name is asked for; the rest apart, so
    // that the guess stays a few instructions.
    int find(const char* name) const {
        if (nextGuess < latin1.size()) {
            const Latin1Entry& e = latin1[nextGuess];
            if (e.at == name && spells(e, name)) {
                ++nextGuess;
                return e.field;
            }
        }
        return findUnguessed(name);
    }
    int findUnguessed(const char* name) const;
};

// The index of a field list, shared by every set made from the same list
// (the same list buffer, which a copy kept here holds unchanged).
std::shared_ptr<const FieldIndex> sharedIndex(const QList<Field>& fields);

struct Handle;

// The fields a select text reads, once its columns are all typed from the
// tables (by the text run).
struct ReadLayout {
    QList<Field> fields;
    std::shared_ptr<const FieldIndex> index;
};

// Whether `text`, found under the address of the kept copy `kept` of a text,
// is that text: a text with a buffer of its own at the kept copy's address
// shares that buffer, which cannot change while shared; a text over someone
// else's characters (fromRawData) is compared.
inline bool keptAt(const QString& kept, const QString& text) {
    return kept.size() == text.size() &&
           (text.data_ptr().isMutable() || QStringView(kept) == QStringView(text));
}

// The copy of a text kept beside an entry found by the text's address: the
// text itself when it has a buffer of its own (shared, so it stays as it
// is) or stands in fixed characters, otherwise characters of its own. A
// text made over someone else's characters shares them with its copies, and
// a copy kept so would read as whatever the caller's buffer holds later,
// comparing equal to the next text put there.
inline QString keptCopy(const QString& text) {
    return text.data_ptr().isMutable() || mv::fixedData(text.constData())
               ? text
               : QString(text.constData(), text.size());
}

// What a select text reads, as SQLite compiled it on a handle; decided once
// per text and layout.
struct ReadPlan {
    // The one table or view whose rows the select reads as they are (no
    // join, grouping, distinct rows or aggregate), lower-case; its columns
    // type the fields. Empty otherwise.
    QString source;
    // The table the records write back to: the source when it is a table
    // with row identities on a writable handle. Empty when read-only.
    QString table;
    // The text as written, kept here: a read runs this copy, whose address
    // finds its prepared statement at once, rather than the caller's text,
    // which a caller that makes its text anew for each read would have
    // looked up by its characters twice.
    QString text;
    quint32 tableKey = 0;  // of `table`
    // The table keeps a key of its own (a unique index or constraint): no
    // other row can come to bear a row's key while that row bears it.
    bool uniqueKey = false;
    // Reads run the rewritten text and write back: the table is known to
    // the handle with its fields (plans last no longer than the handle's
    // knowledge of the tables).
    bool writable = false;
    QString rewritten;          // with the hidden row identity as the first column
    std::vector<bool> columns;  // by field: a column of the table under its own name
    int rowidField = -1;        // the field of the table's INTEGER PRIMARY KEY
    // The fields it reads, found by its first run that typed them all: run
    // as written [0] and rewritten [1]. Kept with the plan, so that a read
    // finds them without looking its text up again.
    mutable std::shared_ptr<const ReadLayout> layouts[2];
    // The texts that write a record back, by the fields they write: a save
    // writes the same fields of a record each time.
    struct WriteText {
        bool insert;
        std::vector<int> fields;
        QString sql;
    };
    mutable std::vector<WriteText> writeTexts;
};

// A statement prepared on a handle's connection.
struct Compiled {
    Compiled(Handle& h, const QString& sql);
    // Made out of line: a statement is mostly given back to the handle
    // rather than destroyed, and the places that may destroy it stay short.
    [[gnu::noinline]] ~Compiled();
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    void finalize();

    Handle* handle;
    sqlite3_stmt* stmt = nullptr;
    // Stepped since it was last reset: it must be reset before its values
    // are bound again. A statement that was not is bound at once.
    bool stepped = false;
    QString sql;
    bool schema;  // changes the layout: never kept
    // May delete rows that conflict with the ones it writes, which SQLite
    // tells no one of ("OR REPLACE", "REPLACE INTO"; also a call of the
    // function of that name).
    bool mayReplace;
    // The type of the first column, as the tables gave it at that layout.
    std::optional<FieldType> firstType;
    quint64 firstTypeLayout = 0;
    // Whether the text writes a table whose writes are watched, decided for
    // the first `watchedTables` of them.
    qsizetype watchedTables = -1;
    bool writesWatched = false;
    // Bound texts of plain ASCII, by parameter, handed to SQLite as the
    // UTF-8 they already are; kept with the statement, so that the next run
    // reuses their buffers.
    std::vector<std::string> asciiTexts;
    // The fields its rows were last found to hold, and how often SQLite had
    // compiled it anew by then: SQLite compiles a kept statement again when
    // the layout changed under it (another program's ALTER TABLE), and the
    // columns it then reads may be others.
    std::shared_ptr<const ReadLayout> layout;
    int layoutCompiles = 0;
    // The fields a cursor over it reads (its columns, typed by the handle's
    // tables), with the handle's layout generation and SQLite's count of
    // compiles they were found at: a cursor run on the same text again
    // takes them as they are, and either change finds them anew.
    QList<Field> cursorFields;
    quint64 cursorFieldsLayout = 0;
    int cursorFieldsCompiles = -1;
    // The last short text of plain ASCII read from each column, by column:
    // a statement run again mostly reads the same codes, numbers and dates
    // as before (a save reads the rows it read the last time), and a text
    // read with the same bytes shares this one rather than a buffer of its
    // own.
    std::vector<QString> lastTexts;
};

struct Handle : std::enable_shared_from_this<Handle> {
    QString file;  // canonical
    QString connectionName;
    // A number of its own among every handle the process opens, never given
    // again: what was read through this handle is told from what a later
    // one reads (see StoreStamp).
    quint64 serial = 0;
    // The data version last looked at within an action, with the action
    // and the era of its transaction then.
    quint64 stampAction = 0;
    quint64 stampEra = 0;
    qint64 stampVersion = 0;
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
    // What the layouts were read under: the data version last seen to leave
    // them standing, and PRAGMA schema_version (see loadSchema).
    qint64 layoutsVersion = 0;
    qint64 layoutsCookie = 0;
    qint64 schemaVersion();

    // The connection itself. Statements run straight on it: Qt's result
    // layer costs more per run than most of a save's statements themselves.
    sqlite3* connection = nullptr;
    // Prepared statements by their text, reset and ready to run again, so
    // that a save does not parse its statements anew each time. A statement
    // in use leaves its entry empty: a nested use of the same text prepares
    // its own.
    std::unordered_map<QString, std::unique_ptr<Compiled>> prepared;
    // The same entries by the address of the text a call site passed: a call
    // site that runs the same text again (a literal, a text it keeps) finds
    // its entry without hashing the whole text. Each holds a copy of its
    // text, so that the buffer at that address stays the text's own.
    struct KeptByAddress {
        QString text;
        std::unique_ptr<Compiled>* entry = nullptr;
    };
    AddressTable<QChar, KeptByAddress> preparedByAddress;
    // Advances whenever the kept statements are dropped: an entry found
    // before then is gone.
    quint64 preparedEpoch = 0;
    // The entry of a text (made when `make`; null when not kept and not
    // made); dropping the kept statements first when too many are kept.
    std::unique_ptr<Compiled>* preparedEntry(const QString& sql, bool make);
    void dropPrepared() {
        prepared.clear();
        preparedByAddress.clear();
        ++preparedEpoch;
    }
    // Every statement prepared on the connection and not yet finalised
    // (kept, in use, or held by a cursor): closing finalises them first, as
    // a connection with statements left cannot close.
    QSet<Compiled*> live;
    // Advances whenever the layout may have changed: a statement prepared
    // before then is not kept.
    quint64 layoutGeneration = 0;
    std::unordered_map<QString, std::shared_ptr<const ReadPlan>> readPlans;  // by select text
    // The same plans by the address of the text a call site passed (as
    // `preparedByAddress`), each with a copy of its text.
    struct PlanByAddress {
        QString text;
        std::shared_ptr<const ReadPlan> plan;
    };
    AddressTable<QChar, PlanByAddress> readPlansByAddress;
    void* noting = nullptr;  // what the select being planned reads (see noteReads)

    // The rows written through the connection in the transaction open on
    // it, as SQLite tells each one: a record read inside the transaction can
    // then tell that its row is unchanged without reading it again. While
    // the transaction is open no other connection can write the file.
    struct Written {
        quint32 table;  // tableKey of the table's name
        int op;         // SQLITE_INSERT, SQLITE_UPDATE or SQLITE_DELETE
        qint64 rowid;
    };
    // Advances as a transaction begins and whenever one is rolled back, in
    // whole or to a savepoint: what was read before may be undone since.
    quint64 era = 0;
    std::vector<Written> written;
    // Writes of the era no longer held (the list is cut when it grows long,
    // as in an import); a record read before them is read again.
    quint64 writtenBefore = 0;
    quint64 writes() const { return writtenBefore + written.size(); }
    void beginEra() {
        ++era;
        written.clear();
        writtenBefore = 0;
    }

    // The fields and values of the last record written back, emptied, kept
    // for the next one: a save writes back a few records each time, and
    // their lists need not be made anew. A write-back takes them and gives
    // them back when it is done.
    std::vector<int> writeFields;
    Params writeValues;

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
    [[gnu::noinline, gnu::cold]] void invalidateSchema() {
        dropPrepared();
        readPlans.clear();
        readPlansByAddress.clear();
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
    PreparedQuery(Handle& h, const QString& sql);
    ~PreparedQuery();
    PreparedQuery(PreparedQuery&& other) noexcept;
    PreparedQuery& operator=(PreparedQuery&&) = delete;

    // Binds the values and runs the statement to its first row; throws the
    // database's error.
    void exec(const Params& params);
    // Resets the statement after a run whose rows are not read, so that it
    // holds no read open until its next run.
    void finish();
    // Onto the next row (the first, after exec); false at the end, or when
    // the statement was finalised because its connection closed.
    bool next();
    bool onRow() const { return onRow_; }
    int columnCount() const;
    QString columnName(int i) const;
    // Whether column i is named `name` (plain ASCII), as columnName reads it.
    bool columnNamed(int i, QLatin1StringView name) const;
    QVariant value(int i) const;
    // The same, in the type of a field: fromDb(value(i), type), read from
    // the column without a value in between for the kinds a record mostly
    // holds.
    QVariant value(int i, FieldType type) const;
    // The same for a column the statement is known to have, on its current
    // row (a record set's read, whose fields are its columns).
    QVariant valueAt(int i, FieldType type) const;
    // Column i as an integer, on the current row (the row identity).
    qint64 int64At(int i) const;
    // Rows the last write of the connection changed, and the row identity it
    // gave a new row (Null when none).
    int rowsAffected() const;
    QVariant lastInsertId() const;
    // The statement changes the layout (CREATE, ALTER, DROP).
    bool schemaStatement() const { return c_ && c_->schema; }
    // Counts a write to a watched table before the statement runs.
    void noteWrite();
    // The type the handle's tables give the first column, read once per
    // kept statement.
    FieldType firstColumnType();
    // Whether the columns from `first` on are the fields of `layout`, by
    // name and number: looked at anew only when the statement is another or
    // SQLite compiled it again since the last look.
    // A layout read with the row identity first (`first` 1) also finds that
    // column under its name.
    bool reads(const std::shared_ptr<const ReadLayout>& layout, int first);
    // The fields of a cursor over the statement (see Compiled::cursorFields),
    // typed by the tables as the handle knows them (the caller has looked
    // at their layouts).
    const QList<Field>& cursorFields();

  private:
    sqlite3_stmt* stmt() const { return c_ ? c_->stmt : nullptr; }
    // Where column i keeps its last short text.
    QString* keptText(int i) const;
    // Binds a value that is neither a number nor a text held as such.
    int bindOther(sqlite3_stmt* s, int at, const QVariant& value);
    Handle* h_;
    std::unique_ptr<Compiled> c_;
    quint64 generation_;
    quint64 epoch_;                               // of the kept statements when `entry_` was found
    std::unique_ptr<Compiled>* entry_ = nullptr;  // where the statement goes back
    QList<QString> texts_;                        // bound texts stay alive while the statement runs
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

// The key a table's name is found by among the written rows: the same for
// every spelling of the name (SQLite's names compare without regard to
// case). Two names may share a key; a write is then taken for both.
quint32 tableKey(const char* name);
quint32 tableKey(const QString& name);

// Where a record read now stands among the handle's writes.
struct ReadMark {
    quint64 era = 0;  // 0: read outside a transaction
    quint64 writes = 0;
    qint64 changes = 0;  // the connection's count of changed rows
};
ReadMark readMark(const Handle& h);
// Whether nothing written since `mark` can have changed row `rowid` of the
// table of key `table` or added a row to it. `exact` asks for more: that
// nothing at all was written to that table since.
// Where the table keeps a key of its own (`uniqueKey`), an update of another
// row cannot give it the row's key and does not count.
bool untouchedSince(const Handle& h, const ReadMark& mark, quint32 table, qint64 rowid, bool uniqueKey,
                    bool exact = false);

// An action rolled back on the handle: what was read of the tables' layout
// and contents since it began may no longer hold (cached table layouts,
// cached form schemas).
void noteRollback(Handle& handle);
// PRAGMA data_version on the handle, looked at as StoreStamp describes: once
// within an action, in its transaction, and again after a rollback there;
// at every call outside any action. Throws the database's error.
qint64 dataVersion(Handle& h);

// ---------------------------------------------------------------------------
// Values as they are bound and read.

// The type a column's declared type gives it, and the width of a text.
FieldType typeFromDeclared(const QString& declared, int* size);
// A value as it is bound: dates as ISO text, Empty as Null.
QVariant toDb(const QVariant& v);
// A value as read, in the type of its field.
QVariant fromDb(const QVariant& v, FieldType type);
FieldType typeFromValue(const QVariant& v);
QDateTime wallClock(const QDate& d, const QTime& t = QTime(0, 0));
std::optional<QDateTime> parseIso(const QString& s);
QString quoted(const QString& identifier);

// The kinds of statement, by their first word.
bool isReadStatement(const QString& sql);
bool isSchemaStatement(const QString& sql);

// Counts a write to a watched table (watchTableWrites).
void noteWrite(const QString& sql);
// A file was closed or replaced under its name: what others cached of its
// contents no longer holds.
void noteContentsReplaced();

// Runs a statement of the layer: enlisted in the current action, counted by
// the fault injection, and read forward only.
PreparedQuery runStatement(Handle& h, const QString& sql, const Params& params);

// ---------------------------------------------------------------------------
// Faults.

// The error of the connection, as Qt's driver reports it.
Error sqliteError(sqlite3* connection, int code, const QString& sql);
Error noCurrentRecord();
Error itemNotFound(const QString& name);
Error notUpdatable(const QString& what);
Error rowNotFound();

// ---------------------------------------------------------------------------
// Record sets.

struct Row {
    QVector<QVariant> values;
    qint64 rowid = -1;
    bool deleted = false;
};

// Which fields of a record an edit changed: room for the fields of a form
// record in the set itself, so that an edit makes no list of its own.
class FieldFlags {
  public:
    qsizetype size() const { return size_; }
    bool operator[](qsizetype i) const { return (words()[i >> 6] >> (i & 63)) & 1; }
    void set(qsizetype i) { words()[i >> 6] |= quint64(1) << (i & 63); }
    // n fields, none changed.
    void reset(qsizetype n) {
        const std::size_t count = std::size_t(n + 63) / 64;
        if (count > kHeld) {
            more_.assign(count, 0);
        } else {
            more_.clear();
            std::fill(held_, held_ + count, 0);
        }
        size_ = n;
    }
    void clear() { size_ = 0; }

  private:
    static constexpr std::size_t kHeld = 4;  // fields of 256
    const quint64* words() const { return more_.empty() ? held_ : more_.data(); }
    quint64* words() { return more_.empty() ? held_ : more_.data(); }
    qsizetype size_ = 0;
    quint64 held_[kHeld] = {};
    std::vector<quint64> more_;
};

struct RecordsetData {
    QList<Field> fields;
    std::shared_ptr<const FieldIndex> index;
    std::vector<Row> rows;
    std::vector<int> view;  // rows shown, in order
    int pos = -1;           // index into view; -1 BOF, view.size() EOF
    int probe = -1;         // row index a filter predicate is looking at

    enum class Mode { None, Edit, Add } mode = Mode::None;
    // The values the edit changed, as they were before it, each with its
    // field: an edit changes a few fields of a record, which then need no
    // copy of the whole record, nor a place for every field.
    std::vector<std::pair<int, QVariant>> saved;
    void restoreSaved(Row& r) const {
        for (const auto& [i, v] : saved)
            if (i < dirty.size() && dirty[i]) r.values[i] = v;
    }
    FieldFlags dirty;

    // Write-back and requery.
    std::shared_ptr<Handle> handle;
    QString table;  // single-table source; empty when not updatable
    QString sql;
    Params params;
    bool hasRowid = false;
    std::shared_ptr<const ReadPlan> plan;  // of the last read that could write back
    quint32 tableKey = 0;                  // of `table`
    ReadMark mark;                         // when the records were read, or last written back
    int rowidField = -1;                   // the field of the table's INTEGER PRIMARY KEY
    std::vector<bool> untyped;             // expression fields no value has typed yet
    int addedFrom = -1;                    // the position addNew left, for cancelUpdate

    QList<QPair<int, bool>> sort;  // field, descending
    Recordset::RowPredicate filter;

    QHash<int, std::function<void(const RecordsetEvent&)>> observers;
    int nextToken = 1;

    void buildIndex() { index = sharedIndex(fields); }
    int find(const QString& name) const { return index ? index->find(name) : -1; }
    int find(const char* name) const { return index ? index->find(name) : -1; }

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

    // Whether the field writes back to its column.
    bool writesBack(int field) const {
        return plan && field >= 0 && field < static_cast<int>(plan->columns.size()) && plan->columns[field];
    }

    void rebuildView();
    void writeBack();
};

[[noreturn, gnu::cold]] void throwObjectRequired();
// The data of a record set (Recordset::data), found without a call from
// the files of the layer that do not define it.
inline RecordsetData& dataOf(const std::shared_ptr<RecordsetData>& d) {
    if (!d) throwObjectRequired();
    return *d;
}

int compareValues(const QVariant& a, const QVariant& b);
// Reads the set's records (again), with the fields of the text's layout.
void load(RecordsetData& d);

// ---------------------------------------------------------------------------
// Write-back.

// What the select text reads on the handle (kept by the handle until its
// layout may have changed).
std::shared_ptr<const ReadPlan> readPlan(Handle& h, const QString& sql);
// Lets the handle's connection tell the plans what a select reads; once,
// as it opens.
void noteReads(Handle& h);
constexpr auto kRowidColumn = "__mv_rowid__";

}  // namespace mv::detail
