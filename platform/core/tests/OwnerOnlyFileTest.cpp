#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mv/OwnerOnlyFile.h"

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(bytesOf(path), QByteArray("two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder"), QStringLiteral("out.csv")}));
}

}  // namespace
