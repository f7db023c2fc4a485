#pragma once
// The row checks of a PPh 4(2) slip exchange row (59 fields): the slips
// and the two self-paid payments, after the tax month, year, correction and
// form code that every article tests.

#include "SlipRowHeadChecks.h"

namespace SlipRowChecks4 {

// `t` holds the row's fields trimmed. The name is the stock exchange of a
// share-sale row.
SlipRowChecks::Outcome check(const QStringList& t, const SlipRowChecks::Consulted& c);

}  // namespace SlipRowChecks4
