/*
 * Runs the program named by the MORVANE_NEWDB environment variable as a separate process and
 * checks its exit codes, its output and the file it leaves behind.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "mv/InstallationDb.h"
#include "mv/test/Files.h"

namespace {

using mv::test::bytesOf;
using mv::test::runProgram;

TEST(NewDbTool, CreatesOnceAndRefusesAfterwards) {
    const QString tool = QString::fromLocal8Bit(qgetenv("MORVANE_NEWDB"));
    ASSERT_FALSE(tool.isEmpty()) << "MORVANE_NEWDB names no program";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("New.db"));

    const mv::test::Outcome usage = runProgram(tool, {});
    EXPECT_NE(usage.exitCode, 0);
    EXPECT_TRUE(usage.output.contains(QStringLiteral("Usage"))) << usage.output.toStdString();

    const mv::test::Outcome first = runProgram(tool, {file});
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    // Kept to show later that the refused second run leaves the file unchanged byte for byte.
    const QByteArray created = bytesOf(file);
    // A SQLite 3 database starts with this header, so an empty file would fail here.
    EXPECT_TRUE(created.startsWith("SQLite format 3"));

    const mv::test::Outcome second = runProgram(tool, {file});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.output.contains(QStringLiteral("already exists"))) << second.output.toStdString();
    EXPECT_EQ(bytesOf(file), created);
}

}  // namespace
