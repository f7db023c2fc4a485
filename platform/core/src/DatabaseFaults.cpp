// Faults of the data layer: the database's errors as the program's own, and
// the test-only injection of failing statements.
#include <sqlite3.h>

#include <QRegularExpression>

#include "DatabaseInternal.h"
#include "mv/StatementLog.h"

namespace mv {

namespace detail {

namespace {

struct FaultState {
    int failAt = 0;
    int count = 0;
    QStringList tables;
    bool reads = false;
    bool record = false;
    QStringList recorded;
};
FaultState& faults() {
    static FaultState f;
    return f;
}

}  // namespace

void checkFault(const QString& sql, bool transaction) {
    auto& f = faults();
    ++f.count;
    if (f.record) f.recorded << sql;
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

// The error of the connection, as Qt's driver reports it.
Error sqliteError(sqlite3* connection, int code, const QString& sql) {
    const QString text = connection ? QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection)))
                                    : QStringLiteral("Operation is not allowed when the object is closed.");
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

void statementlog::start() {
    detail::faults().record = true;
}
QStringList statementlog::recorded() {
    return detail::faults().recorded;
}

}  // namespace mv
