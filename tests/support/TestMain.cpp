/*
 * Starts the executable either as the second program or, when its arguments do not ask for that,
 * as the Google Test run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "mv/test/SecondProgram.h"
#include "mv/test/StoredTexts.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    // Comes first because the second program makes its own QCoreApplication, and only one may
    // exist.
    if (const int status = mv::test::runAsSecondProgram(argc, argv); status >= 0) return status;
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(mv::test::storedTextsCheck());
    return RUN_ALL_TESTS();
}
