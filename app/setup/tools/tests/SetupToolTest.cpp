/*
 * Runs the morvane-setup program as a separate process in a temporary home and checks its exit
 * code and the files it leaves. The fixture points four environment variables into that home, for
 * the program and for this process alike, so that the mv classes here read the same data source
 * entry, database and settings. Each test prepares its files or variables first, then runs the
 * program and compares. None of them supplies an administrator; the program still ends with 0 when
 * an input that is no terminal brings nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "mv/DataSource.h"
#include "mv/Database.h"
#include "mv/Settings.h"
#include "mv/test/Files.h"

namespace {

using mv::test::Outcome;
using mv::test::runProgram;

// A file that cannot be opened reads as empty, so an equal result means something only once the
// file is known to exist.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folder first, since the test homes start out empty. The assertion needs a
// function returning void, and it ends only this helper, not the calling test.
void writeFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(mv::test::putFile(file, bytes));
}

// morvane-setup in a home of its own; this process sees the same environment
// so that it can read back what the command wrote.
class SetupCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the first change and in the order of kVariables, because TearDown pairs the
        // two lists by index.
        for (const char* name : kVariables) saved_.append(qgetenv(name));
        set("HOME", home.path());
        set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
        set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
        set("ODBCINI", odbcIni());
    }
    void TearDown() override {
        for (qsizetype i = 0; i < saved_.size(); ++i) qputenv(kVariables[i], saved_[i]);
    }
    // Both places are needed: env was copied from the system environment when the fixture was
    // built, so a later qputenv does not reach it, and the program is started with env.
    void set(const char* name, const QString& value) {
        qputenv(name, value.toLocal8Bit());
        env.insert(QString::fromLatin1(name), value);
    }

    // Passes no arguments, as any argument makes the program print its usage and end with 2.
    Outcome setup() const { return runProgram(QStringLiteral(MORVANE_SETUP_EXE), {}, env); }
    QString odbcIni() const { return home.filePath(QStringLiteral("odbc.ini")); }
    QString defaultDb() const { return home.filePath(QStringLiteral("data/Morvane/Morvane.db")); }
    QString settingsFile() const { return home.filePath(QStringLiteral("config/Morvane/Morvane.ini")); }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "ODBCINI"};
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QList<QByteArray> saved_;
};

TEST_F(SetupCommand, FirstRunSetsUpEverythingAndASecondChangesNothing) {
    const Outcome first = setup();
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(defaultDb()).constData(), &st), 0) << first.output.toStdString();
    // The mask drops the file type and keeps the permission and special bits; 0600 lets only the
    // owner read and write the database.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const auto entry = mv::DataSource::find();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->database, defaultDb());
    EXPECT_EQ(entry->iniFile, odbcIni());
    EXPECT_EQ(mv::Settings::shortDatePattern(), QStringLiteral("DD/MM/YYYY"));
    EXPECT_NO_THROW(mv::Connection::open().close());

    // Taken after the connection above is closed. The second run finds the database, the entry and
    // the date pattern in place, so each file must stay the same byte for byte.
    const QByteArray db = contents(defaultDb()), ini = contents(odbcIni()),
                     settings = contents(settingsFile());
    const Outcome second = setup();
    ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_EQ(contents(defaultDb()), db);
    EXPECT_EQ(contents(odbcIni()), ini);
    EXPECT_EQ(contents(settingsFile()), settings);
}

TEST_F(SetupCommand, UsesTheDatabaseAnExistingEntryNames) {
    const QString elsewhere = home.filePath(QStringLiteral("shared/Kantor.db"));
    // Another section with its own Database line comes first, so the entry has to be found by its
    // section name; taking the first line would lead to /x/y.db.
    const QByteArray ini =
        QStringLiteral("[Other]\nDatabase=/x/y.db\n\n[riDArIzed]\nDriver=SQLite3\nDatabase=%1\n")
            .arg(elsewhere)
            .toUtf8();
    writeFile(odbcIni(), ini);

    // The named file is missing: it is created there, and only there.
    Outcome run = setup();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_NO_THROW(mv::Connection::openFile(elsewhere).close());
    // The default place must stay empty, since an existing entry decides the file.
    EXPECT_FALSE(QFileInfo::exists(defaultDb()));
    EXPECT_EQ(contents(odbcIni()), ini);

    // The named file exists: it is left exactly as it is.
    const QByteArray db = contents(elsewhere);
    run = setup();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(contents(elsewhere), db);
    EXPECT_FALSE(QFileInfo::exists(defaultDb()));
}

TEST_F(SetupCommand, KeepsTheUsersShortDateSetting) {
    // Written by this process into the redirected settings, with a pattern other than the
    // program's own DD/MM/YYYY, so that an overwrite would show.
    mv::Settings::setShortDatePattern(QStringLiteral("dd/MM/yy"));
    const Outcome run = setup();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(mv::Settings::shortDatePattern(), QStringLiteral("dd/MM/yy"));
}

TEST_F(SetupCommand, WritesNoEntryWhenTheDatabaseCannotBeMade) {
    // A plain file stands where the data folder should be, so creating the Morvane folder below it
    // fails.
    writeFile(home.filePath(QStringLiteral("blocked")), "a file, not a folder");
    set("XDG_DATA_HOME", home.filePath(QStringLiteral("blocked")));
    const Outcome run = setup();
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    // The program makes the database before it writes the entry and stops at the first failure, so
    // no entry is left naming a database that does not exist.
    EXPECT_FALSE(QFileInfo::exists(odbcIni()));
    EXPECT_FALSE(mv::DataSource::find().has_value());
}

}  // namespace
