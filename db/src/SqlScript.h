#pragma once
// Splits an SQL script into its statements, since the SQL driver runs one
// statement per call.

#include <QStringList>

namespace mv::db::detail {

// Statements end where SQLite ends them: at ";" outside quotes, bracketed
// names and comments, and, within CREATE TRIGGER, only at the ";" after its
// END. Comments before a statement are dropped; empty statements are
// skipped.
QStringList splitSqlScript(const QString& script);

}  // namespace mv::db::detail
