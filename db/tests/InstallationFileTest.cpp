/*
 * Creates installation databases in temporary folders and checks that they are complete under
 * their final name, private to their owner and never put in place of something else. Leftovers are
 * found by listing the folder before and after. The refusal test runs once for each Occupant,
 * which first puts something under the wanted name. The last test covers the default path and
 * changes the environment while it runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "mv/InstallationDb.h"

namespace {

// Hidden entries count because the temporary database has a name that begins with a dot, and
// System makes Qt list links to nothing. Sorting by name lets two listings be compared directly.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Empty for an empty file and also for whatever cannot be read as a file, such as a folder or a
// link to nothing; those need the other checks of the refusal test.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(InstallationFile, IsForItsOwnerOnlyWhateverTheUmaskAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Morvane.db"));
    // With a umask of 0 no permission is held back, so the owner-only mode can come only from the
    // function under test. The umask belongs to the whole process and is put back before the first
    // ASSERT, which could leave the test early.
    const mode_t previous = ::umask(0);
    QString error;
    const bool created = mv::db::createInstallationDatabase(file, &error);
    ::umask(previous);
    ASSERT_TRUE(created) << error.toStdString();

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits together with the set-id and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The finished file starts as a hard link beside its temporary name where the file system
    // allows it, so this also shows that the temporary name was removed.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("Morvane.db")});
    EXPECT_TRUE(contents(file).startsWith("SQLite format 3"));
}

TEST(InstallationFile, FailsInAMissingFolderAndCreatesNothing) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(
        mv::db::createInstallationDatabase(dir.filePath(QStringLiteral("absent/Morvane.db")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());
}

// Whatever already holds the name stays exactly as it was.
struct Occupant {
    const char* what;
    // Puts the occupant at the given path, in a folder that is still empty.
    std::function<void(const QString& path)> make;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Occupant. It prints
// the description in place of the raw bytes.
void PrintTo(const Occupant& o, std::ostream* os) {
    *os << o.what;
}

class InstallationFileRefusal : public ::testing::TestWithParam<Occupant> {};

TEST_P(InstallationFileRefusal, LeavesAnExistingNameUntouched) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Morvane.db"));
    GetParam().make(path);
    const QFileInfo before(path);
    const QByteArray bytesBefore = contents(path);
    const QStringList entriesBefore = folderEntries(dir.path());

    QString error;
    EXPECT_FALSE(mv::db::createInstallationDatabase(path, &error)) << GetParam().what;
    // The reason is checked as well, so that a failure from another cause does not pass for a
    // refusal.
    EXPECT_TRUE(error.contains(QStringLiteral("already exists"))) << error.toStdString();

    const QFileInfo after(path);
    EXPECT_EQ(contents(path), bytesBefore) << GetParam().what;
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(folderEntries(dir.path()), entriesBefore) << "a temporary file was left behind";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))))
        << "a dangling link was followed";
}

INSTANTIATE_TEST_SUITE_P(
    Occupants, InstallationFileRefusal,
    ::testing::Values(Occupant{"an installation database",
                               [](const QString& p) { ASSERT_TRUE(mv::db::createInstallationDatabase(p)); }},
                      Occupant{"an empty file",
                               [](const QString& p) {
                                   // Opening for writing is enough to create the file. SQLite
                                   // would accept zero bytes as a new database and fill it, so the
                                   // refusal has to come from the name being taken.
                                   QFile f(p);
                                   ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                               }},
                      Occupant{"a file of the user",
                               [](const QString& p) {
                                   QFile f(p);
                                   ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                   f.write("the user's own data\n");
                               }},
                      Occupant{"a link to nothing",
                               [](const QString& p) {
                                   // The target lies in the same folder, where the test looks for
                                   // it afterwards: writing through the link would create it.
                                   // QFileInfo::exists() is false for such a link, so this case
                                   // depends on the separate isSymLink() check.
                                   ASSERT_TRUE(QFile::link(
                                       QFileInfo(p).absolutePath() + QStringLiteral("/nowhere"), p));
                               }},
                      Occupant{"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }}));

TEST(InstallationFile, DefaultFileFollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(mv::db::defaultDatabaseFile(), QStringLiteral("/srv/data/Morvane/Morvane.db"));
    qputenv("XDG_DATA_HOME", "relative/data");  // invalid by the XDG rules
    EXPECT_EQ(mv::db::defaultDatabaseFile(),
              QDir::homePath() + QStringLiteral("/.local/share/Morvane/Morvane.db"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(mv::db::defaultDatabaseFile(),
              QDir::homePath() + QStringLiteral("/.local/share/Morvane/Morvane.db"));
    // If the variable was unset before, it comes back empty, which defaultDatabaseFile treats the
    // same way.
    qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
