#pragma once
// The names of the Pasal 23 services a return or slip names by code, read
// from the services lists its window or printout loaded (CGeneralClass::rsListJasa,
// rsJasaLain).

#include <QDate>
#include <QString>
#include <QVariant>

#include "mv/Database.h"

namespace services {

// The name of service `code` in `list`: the list is narrowed to the rows
// whose KODE_KOMODITI is the code, NAMA_KOMODITI of the row it then stands
// on is taken with its blanks trimmed (an empty name gives ""), and the
// list shows all its rows again. A code the list lacks raises "no current
// record", a list that was not obtained "Object required".
QString nameIn(mv::Recordset& list, const QString& code);

// The lists the code of an other-services entry is looked up in.
struct EntryLists {
    QDate firstDay;            // the first day of the tax month
    mv::Recordset inForce;     // the list in force on that day
    mv::Recordset byDigit[3];  // from April 2007: the lists the last digit names
};

// Where the stored code of an entry is looked up: before April 2007 the whole
// code in the list in force; from then on its last character names the list
// (0, 1 or 2) and the code without it is looked up. Another digit names no
// list (`list` null); a code that does not end in a digit raises a type
// mismatch.
struct Lookup {
    mv::Recordset* list = nullptr;
    QString code;
};
Lookup lookupOf(const QString& code, EntryLists& lists);

// The name of the service an entry's code cell holds. An empty cell or "00"
// names no service (""). Before April 2007 the whole code is looked up in
// the list in force; from then on its last character names the list (0, 1
// or 2) and the code without it is looked up; another digit names no list
// (""). A last character that is not a digit raises a type mismatch; a
// lookup that fails raises as nameIn does.
QString nameOfEntry(const QVariant& cell, EntryLists& lists);

}  // namespace services
