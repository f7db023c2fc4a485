#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mv/OwnerOnlyFile.h"
#include "mv/test/Files.h"

namespace {

using mv::test::bytesOf;
using mv::test::modeOf;

TEST(OwnerOnlyFile, WritesForTheOwnerAloneOrLeavesEverythingAsItWas) {
    QTemporaryDir dir;
    const mode_t umask = ::umask(022);
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(mv::writeOwnerOnly(path, "one"));
    EXPECT_EQ(bytesOf(path), QByteArray("one"));
    EXPECT_EQ(modeOf(path), 0600u);

    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(mv::writeOwnerOnly(path, "two"));
    EXPECT_EQ(bytesOf(path), QByteArray("two"));
    EXPECT_EQ(modeOf(path), 0600u);
    ::umask(umask);

    struct Case {
        const char* what;
        QString path;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const Case failures[] = {
        {"a missing folder", dir.filePath(QStringLiteral("none/out.csv"))},
        {"a folder", dir.filePath(QStringLiteral("folder"))},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.what);
        QString why;
        EXPECT_FALSE(mv::writeOwnerOnly(c.path, "three", &why));
        EXPECT_TRUE(why.startsWith(QStringLiteral("File [%1] tidak dapat ditulis: ").arg(c.path)))
            << why.toStdString();
    }
    EXPECT_EQ(bytesOf(path), QByteArray("two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder"), QStringLiteral("out.csv")}));
}

// Every step of the write can fail as a full or failing disk makes it; the
// message names the file and the system's reason, the old file stays byte
// for byte and no temporary file is left.
TEST(OwnerOnlyFile, AFailureAtAnyStepKeepsTheOldFileAndNamesTheReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray older(8068, 'o');
    ASSERT_TRUE(mv::test::putFile(path, older));
    struct Case {
        const char* what;
        mv::OwnerOnlyStep step;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"the folder refuses a new file", mv::OwnerOnlyStep::Create, EROFS, "Read-only file system"},
        {"the disk is full at the write", mv::OwnerOnlyStep::Write, ENOSPC, "No space left on device"},
        {"the file grows past its limit", mv::OwnerOnlyStep::Write, EFBIG, "File too large"},
        {"the sync fails", mv::OwnerOnlyStep::Sync, EIO, "Input/output error"},
        {"the close tells a late failure", mv::OwnerOnlyStep::Close, ENOSPC, "No space left on device"},
        {"the rename fails", mv::OwnerOnlyStep::Rename, EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mv::failNextOwnerOnlyWrite(c.step, c.error);
        QString why;
        EXPECT_FALSE(mv::writeOwnerOnly(path, QByteArray(20000, 'n'), &why));
        EXPECT_EQ(why,
                  QStringLiteral("File [%1] tidak dapat ditulis: %2").arg(path, QLatin1String(c.reason)));
        EXPECT_EQ(bytesOf(path), older);
        EXPECT_EQ(mv::test::entriesOf(dir.path()), QStringList{QStringLiteral("out.csv")});
    }
    // A write after a failure is whole again.
    ASSERT_TRUE(mv::writeOwnerOnly(path, "whole"));
    EXPECT_EQ(bytesOf(path), QByteArray("whole"));
}

// A file made in pieces lands whole, under the owner alone while it is
// made; abandoned, failed or broken off by an error, it leaves the old file
// byte for byte and no temporary file.
TEST(OwnerOnlyFile, AFileMadeInPiecesIsWholeOrNotThere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray older("older");
    const QStringList alone{QStringLiteral("out.csv")};
    struct Case {
        const char* what;
        bool failWrite;  // the disk is full at the second piece
        bool complete;   // what the producer answers
        bool raise;      // the producer raises after the second piece
        const char* file;
        const char* reason;
    } cases[] = {
        {"three pieces", false, true, false, "one-two-three", ""},
        {"abandoned", false, false, false, "older", ""},
        {"a full disk", true, true, false, "older", "No space left on device"},
        {"an error of the producer", false, true, true, "older", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mv::test::putFile(path, older));
        int pieces = 0;
        QString why;
        bool written = false;
        const auto produce = [&](const mv::PieceWriter& write) {
            for (const char* piece : {"one", "-two", "-three"}) {
                if (pieces == 1 && c.failWrite) mv::failNextOwnerOnlyWrite(mv::OwnerOnlyStep::Write, ENOSPC);
                if (!write(QByteArrayView(piece))) return false;
                ++pieces;
                // The file in the making is the owner's alone from its first byte.
                for (const QString& name : mv::test::entriesOf(dir.path()))
                    if (name != alone.first()) {
                        EXPECT_EQ(modeOf(dir.filePath(name)), 0600u);
                    }
                if (pieces == 2 && c.raise) throw std::runtime_error("stopped");
            }
            return c.complete;
        };
        try {
            written = mv::writeOwnerOnly(path, produce, &why);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(c.raise);
        }
        EXPECT_EQ(written, QByteArrayView(c.file) != "older");
        EXPECT_EQ(bytesOf(path), QByteArray(c.file));
        if (written) {
            EXPECT_EQ(modeOf(path), 0600u);
        }
        EXPECT_EQ(why, *c.reason ? QStringLiteral("File [%1] tidak dapat ditulis: %2").arg(path, c.reason)
                                 : QString());
        EXPECT_EQ(pieces, c.failWrite ? 1 : c.raise ? 2 : 3);
        EXPECT_EQ(mv::test::entriesOf(dir.path()), alone);
    }
}

// Under umask 022 the temporary file is 0600 the moment it appears, never
// narrowed afterwards.
TEST(OwnerOnlyFile, EveryNameIsTheOwnersAloneFromItsFirstByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const mode_t before = ::umask(022);
    mv::test::ModeWatch watch(dir.path());
    const bool written = mv::writeOwnerOnly(path, QByteArray(1 << 20, 'x'));
    const QList<mv::test::ModeWatch::Seen> seen = watch.stop();
    ::umask(before);
    ASSERT_TRUE(written);
    QStringList created;
    for (const auto& s : seen) {
        if (s.mode != 0) {
            EXPECT_EQ(s.mode, 0600u) << s.name.toStdString();
        }
        EXPECT_FALSE(s.attributes) << s.name.toStdString();
        if (s.created) created << s.name;
    }
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created.first().startsWith(QStringLiteral(".out.csv."))) << created.first().toStdString();
}

// A real disk that is full, and one that is read-only (a small file system
// of the test's own, where it may be mounted).
TEST(OwnerOnlyFile, AFullOrReadOnlyDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        mv::test::SmallFileSystem disk(
            dir.filePath(readOnly ? QStringLiteral("ro") : QStringLiteral("full")));
        if (!disk.isMounted()) GTEST_SKIP() << "a file system can be mounted by root only";
        const QString path = disk.path() + QStringLiteral("/out.csv");
        const QByteArray older(8068, 'o');
        ASSERT_TRUE(mv::test::putFile(path, older));
        ASSERT_TRUE(readOnly ? disk.makeReadOnly() : disk.fill());
        QString why;
        EXPECT_FALSE(mv::writeOwnerOnly(path, QByteArray(12000, 'n'), &why));
        EXPECT_TRUE(why.endsWith(readOnly ? QStringLiteral(": Read-only file system")
                                          : QStringLiteral(": No space left on device")))
            << why.toStdString();
        EXPECT_EQ(bytesOf(path), older);
        EXPECT_EQ(mv::test::entriesOf(disk.path()),
                  readOnly ? QStringList{QStringLiteral("out.csv")}
                           : (QStringList{QStringLiteral("filler"), QStringLiteral("out.csv")}));
    }
}

// A real failure of the write that needs no root: a child process whose
// files may not grow past 4 KB, the signal of that limit ignored, as
// `ulimit -f` leaves a shell.
TEST(OwnerOnlyFile, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray older(8068, 'o');
    ASSERT_TRUE(mv::test::putFile(path, older));
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString why;
        const bool written = mv::writeOwnerOnly(path, QByteArray(20000, 'n'), &why);
        const QByteArray answer = (written ? QByteArray("written") : why.toUtf8());
        (void)!::write(channel[1], answer.constData(), static_cast<size_t>(answer.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(QString::fromUtf8(answer),
              QStringLiteral("File [%1] tidak dapat ditulis: File too large").arg(path));
    EXPECT_EQ(bytesOf(path), older);
    EXPECT_EQ(mv::test::entriesOf(dir.path()), QStringList{QStringLiteral("out.csv")});
}

}  // namespace
