/*
 * Runs the GUI tests without a display, unless the process was started as the second program,
 * whose status then ends it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "mv/test/SecondProgram.h"
#include "mv/test/StoredTexts.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/WindowsLeftOpen.h"

int main(int argc, char** argv) {
    if (const int status = mv::test::runAsSecondProgram(argc, argv); status >= 0) return status;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(mv::test::storedTextsCheck());
    const int status = RUN_ALL_TESTS();
    // Widgets must be deleted while the QApplication still exists.
    mv::test::deleteWindowsLeftOpen();
    return status;
}
