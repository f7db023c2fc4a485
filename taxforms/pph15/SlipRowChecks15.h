#pragma once
// The row checks of a PPh 15 slip exchange row (15 fields): the slips, the
// PPh 24 entries and the self-paid payment, after the tax month, year,
// correction and form code that every article tests.

#include "SlipRowHeadChecks.h"

namespace SlipRowChecks15 {

// `t` holds the row's fields trimmed.
SlipRowChecks::Outcome check(const QStringList& t, const SlipRowChecks::Consulted& c);

}  // namespace SlipRowChecks15
