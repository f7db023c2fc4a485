#pragma once
// Splits an SQL script into its statements, since the SQL driver runs one
// statement per call.

#include <QStringList>

namespace mv::db::detail {

// Statements end at ";" outside quotes, bracketed names and comments, and,
// within CREATE TRIGGER, only at the ";" after END. Comments are dropped;
// empty statements are skipped.
QStringList splitSqlScript(const QString& script);

}  // namespace mv::db::detail
