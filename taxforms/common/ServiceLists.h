#pragma once
// The four PPh 23 services lists and their built-in contents: the PASAL 23
// rows of JENIS_KOMODITI (KEP-170/PJ./2002), REF_JASA_PER178_2006,
// REF_JASA_PER70_2007 and REF_JASA_PMK244. Each is a code, a name and a
// percentage: the deemed net income in the first three, the withholding
// rate in the last. The shipped reference files and the KEP-170 rows of the
// schema hold these same lists (a test keeps them equal), so a new
// database's services lists are never re-seeded.
//
// Positions run from 1 to count(list); position 0 is the "00" row that
// heads every stored list. The services-list windows and ServiceListStore
// take the built-in values from here, and only from here.

#include <QString>

namespace ServiceLists {

enum class List { Kep170, Per178, Per70, Pmk244 };

// The table the list is stored in (its PASAL 23 rows).
QString table(List list);
// N: the services of the list (a stored list holds N + 1 rows with "00").
int count(List list);

// Position 0 gives "00", the empty text and 0; a position above N (or below
// 0) the empty text and 0. A code is the position with two digits.
QString GetKodeJasa(List list, int n);
QString GetNamaJasa(List list, int n);
double GetNettoDefault(List list, int n);

}  // namespace ServiceLists
