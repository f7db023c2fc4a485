#pragma once
// What the PPh 22 list rows print: an empty value prints blank (any other
// failure goes on to the row's caller, so no half-written row prints).
// Dates as stored, in the user's short date form; amounts "#,##0"; the
// NPWP masked, then " / " and the address, an empty part printing as
// empty text.

#include "mv/Database.h"

namespace rows22 {

QString text(const mv::Recordset& line, const char* cell);
QString amount(const mv::Recordset& line, const char* cell);
QString date(const mv::Recordset& line, const char* cell);
QString npwp(const mv::Recordset& line, const char* cell);
QString npwpAndAddress(const mv::Recordset& line, const char* npwpCell, const char* addressCell);

}  // namespace rows22
