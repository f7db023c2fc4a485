// Faults of the data layer: the database's errors as the program's own, and
// the test-only injection of failing statements.
#include <sqlite3.h>

#include <QRegularExpression>

#include "DatabaseInternal.h"
#include "mv/ActionScope.h"
#include "mv/StatementLog.h"

namespace mv {

namespace detail {

namespace {

// Keeps one process-wide record of planned failures and turns SQLite result codes into the errors
// the program throws. Each statement handed to checkFault is counted, optionally recorded, then
// compared with the plan that FaultInjection sets; a match throws before checkFault returns. Real
// errors enter through sqliteError, which prefers the engine texts and otherwise falls back to
// toError. Both paths share engineText, so a simulated full disk reads exactly like a real one.
// The plan and the recording share one state, so clearing one clears the other.
struct FaultState {
    int failAt = 0;
    int failAs = SQLITE_ERROR;
    int count = 0;
    QStringList tables;
    bool reads = false;
    bool record = false;
    QStringList recorded;
};
FaultState& faults() {
    // Built on first use and kept for the life of the process, so a planned fault carries over
    // from one test to the next until clear() runs.
    static FaultState f;
    return f;
}

// The engine's own words for the conditions a user can act on, by its
// primary result code; empty for the others, whose text is passed on.
// The words fit the running action: a delete says that nothing was deleted.
QString engineText(int code) {
    const ActionKind kind = ActionScope::currentKind();
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, is 5
    // + 2 * 256, so it masks to 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return engine::busyText(kind);
        case SQLITE_FULL:
            return engine::diskFullText(kind);
        case SQLITE_READONLY:
            return engine::readOnlyText(kind);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return engine::damagedText(kind);
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return engine::unreachableText(kind);
        default:
            // Empty tells both callers to use a text of their own.
            return {};
    }
}

// What did not happen, as each text says it.
QString nothingDone(ActionKind kind) {
    // Every kind but Delete gets the wording about saving. The clause lands mid-sentence in the
    // engine texts, so it carries no punctuation.
    return kind == ActionKind::Delete ? QStringLiteral("Tidak Ada Data Yang Dihapus")
                                      : QStringLiteral("Tidak Ada Data Yang Disimpan");
}

}  // namespace

void checkFault(const QString& sql, bool transaction) {
    auto& f = faults();
    ++f.count;
    // Recorded before any fault can throw, so a statement made to fail is in the list too.
    if (f.record) f.recorded << sql;
    if (f.failAt > 0 && f.count == f.failAt) {
        // Disarmed before the throw, so the statements that follow, such as a rollback, run
        // normally.
        f.failAt = 0;
        if (const QString text = engineText(f.failAs); !text.isEmpty()) throw Error(err::DataError, text);
        throw Error(err::DataError,
                    QStringLiteral("Simulated database failure (statement %1).").arg(f.count));
    }
    // Faults by table pass over transaction statements; the count above has already included them.
    if (f.tables.isEmpty() || transaction) return;
    const bool read = isReadStatement(sql);
    if (read && !f.reads) return;
    for (const QString& t : f.tables) {
        // Matches the name as a whole word anywhere in the text: "Item" hits "FROM item" but not
        // "ItemDetail" or "Item_1", as an underscore counts as a word character.
        const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(t)),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(sql).hasMatch())
            throw Error(err::DataError, QStringLiteral("Simulated database failure on table %1.").arg(t));
    }
}

Error toError(const QSqlError& e, const QString& sql) {
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const QString native = e.nativeErrorCode();
    // 2067 and 1555 are SQLite's extended codes for a UNIQUE and a PRIMARY KEY violation; the
    // message is tested too, since a plain constraint code, 19, does not tell them apart.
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

// The error of the connection: in the program's own words where the user
// can act on it, else as Qt's driver reports it.
Error sqliteError(sqlite3* connection, int code, const QString& sql) {
    if (const QString text = engineText(code); !text.isEmpty()) return Error(err::DataError, text);
    // The message belongs to the connection and later calls on it may replace it, so it is copied
    // into a QString at once.
    const QString text = connection ? QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection)))
                                    : QStringLiteral("Operation is not allowed when the object is closed.");
    // The text goes in as the database text, which toError takes first, and the code as decimal
    // digits, which it compares as a string.
    return toError(QSqlError(QString(), text, QSqlError::StatementError, QString::number(code)), sql);
}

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

}  // namespace detail

void FaultInjection::failStatement(int n, As as) {
    // Counts from the statements already seen: after 7, n = 2 sets failAt to 9, so the next
    // statement passes and the one after it throws. An n of 0 fails nothing, as checkFault counts
    // before it compares.
    detail::faults().failAt = detail::faults().count + n;
    detail::faults().failAs = as == As::DiskFull   ? SQLITE_FULL
                              : as == As::ReadOnly ? SQLITE_READONLY
                                                   : SQLITE_ERROR;
}

QString engine::busyText(ActionKind kind) {
    return QStringLiteral("Database Sedang Dipakai Oleh Program Lain, ") + detail::nothingDone(kind) +
           QStringLiteral(". Silahkan Ulangi Beberapa Saat Lagi");
}
QString engine::diskFullText(ActionKind kind) {
    return QStringLiteral("Disk Tempat Database Penuh, ") + detail::nothingDone(kind) +
           QStringLiteral(". Silahkan Kosongkan Sebagian Isi Disk, Lalu Ulangi");
}
QString engine::readOnlyText(ActionKind kind) {
    return QStringLiteral("File Database Tidak Dapat Ditulis, ") + detail::nothingDone(kind) +
           QStringLiteral(". Silahkan Periksa Hak Tulis File Dan Foldernya, Lalu Ulangi");
}
QString engine::damagedText(ActionKind kind) {
    return QStringLiteral("File Database Rusak, ") + detail::nothingDone(kind) +
           QStringLiteral(". Silahkan Kembalikan Database Dari Backup Melalui Maintain DataBase");
}
QString engine::unreachableText(ActionKind kind) {
    return QStringLiteral("File Database Tidak Dapat Dibaca Atau Ditulis, ") + detail::nothingDone(kind) +
           QStringLiteral(". Silahkan Periksa Disk Atau Folder Database, Lalu Ulangi");
}
void FaultInjection::failTable(const QString& table, bool reads) {
    // Tables add up, and their faults repeat on every matching statement until clear(), unlike the
    // single shot of failStatement.
    detail::faults().tables << table;
    // One flag serves all the tables: once a call asks for reads to fail, they fail for tables
    // named without it as well.
    detail::faults().reads = detail::faults().reads || reads;
}
void FaultInjection::clear() {
    // Also sets the statement count back to 0, stops the recording and drops what it held.
    detail::faults() = detail::FaultState{};
}
int FaultInjection::statementCount() {
    return detail::faults().count;
}

void statementlog::start() {
    // Adds to what was recorded earlier; only clear() empties the list.
    detail::faults().record = true;
}
QStringList statementlog::recorded() {
    return detail::faults().recorded;
}

}  // namespace mv
