#pragma once
// Test-only: the texts of the statements the data layer runs, recorded from
// start() until FaultInjection::clear(), so that a test counts the reads
// of a table an action makes.

#include <QStringList>

namespace mv::statementlog {

void start();
QStringList recorded();

}  // namespace mv::statementlog
