#pragma once
// The PPh 21/26 steps of the slip import's row check, after the tests of
// the head columns: the invoice's length and, on the PPh 21 slip F113301,
// the employee's codes, dependants and working days. Each function takes
// the row's fields (trimmed as it reads them) and gives the messages of
// its failed tests, in test order, each ending "; ".

#include <QString>
#include <QStringList>

namespace SlipRowChecks {

// Everything a PPh 21/26 row is tested for after its counterparty's
// address; `month` and `year` are the period's, whose days bound the
// working days.
QString pph21AfterAddress(const QStringList& fields, int month, int year);

}  // namespace SlipRowChecks
