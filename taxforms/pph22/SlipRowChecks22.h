#pragma once
// The row checks of a PPh 22 slip exchange row (39 fields): the collection
// slips and the four payment slips, after the tax month, year, correction
// and form code that every article tests.

#include "SlipRowHeadChecks.h"

namespace SlipRowChecks22 {

// `t` holds the row's fields trimmed. The name is the commodity of an oil
// and gas payment.
SlipRowChecks::Outcome check(const QStringList& t, const SlipRowChecks::Consulted& c);

}  // namespace SlipRowChecks22
