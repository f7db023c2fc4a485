#pragma once
// No stored number text of a test database may be written in exponent form
// ("1E+15"): each TempDatabase is read when its test ends, and the check that
// the test mains add reads every database left in the scratch folder (the
// data folder of a set-up a test ran, copies it made) when the run ends.

#include <QStringList>

namespace testing {
class Environment;
}

namespace mv::test {

// The exponent texts of the database file `file` (mv::test::exponentTexts),
// each led by the file's name; none when the file is no database.
QStringList exponentTextsIn(const QString& file);
// A test failure naming them, if there are any.
void expectNoExponentIn(const QString& file);
// The end-of-run check over the scratch folder, for AddGlobalTestEnvironment.
::testing::Environment* storedTextsCheck();

}  // namespace mv::test
