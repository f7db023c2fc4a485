#include <gtest/gtest.h>

#include <QCoreApplication>

#include "mv/test/StoredTexts.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(mv::test::storedTextsCheck());
    return RUN_ALL_TESTS();
}
