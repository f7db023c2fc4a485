#include <gtest/gtest.h>

#include <QCoreApplication>

#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
