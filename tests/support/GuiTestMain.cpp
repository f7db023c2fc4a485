#include <gtest/gtest.h>

#include <QApplication>

#include "mv/test/StoredTexts.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(mv::test::storedTextsCheck());
    return RUN_ALL_TESTS();
}
