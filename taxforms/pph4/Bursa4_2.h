#pragma once
// The stock exchanges the system knows (table BURSA: the name as typed, and
// its number ID, a 16-bit integer). Every share-sale slip names one, and
// every exchange has its own daily sales list in each period. The share-sale
// slip class keeps the table through these functions; values always travel
// as parameters.
//
// A name is held once whatever its letter case: the column compares without
// case, as the table's unique key does.

#include <QString>

#include "mv/Database.h"

namespace bursa {

// "Nama Bursa Tersebut Telah Terdaftar": the refusal of a name already held.
QString takenText();

// The names by ascending ID (one column BURSA). Raises mv::Error.
mv::Recordset names(const mv::Connection& cn);
// Whether no row bears the name. Raises mv::Error (a failed count is never
// "free").
bool isFree(const mv::Connection& cn, const QString& name);
// Adds the name with the highest ID + 1 (1 for an empty table), in one
// action: a name already held is refused with takenText(), a number beyond
// 32767 with the overflow error; nothing is inserted then. Raises mv::Error.
void add(const mv::Connection& cn, const QString& name);
// The ID of the row bearing the name; no row raises "no current record".
qint16 idOf(const mv::Connection& cn, const QString& name);

}  // namespace bursa
