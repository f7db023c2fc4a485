// Backup, compact and restore: each leaves the database whole, whatever
// fails, and the window shows its success text only when the work landed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "DbaseMaintenance.h"
#include "frmMaintainDbase.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"

namespace {

class MaintainDbaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
        mv::FaultInjection::clear();
    }
    void TearDown() override { mv::FaultInjection::clear(); }

    // A write that is still only in the write-ahead log when the copy runs.
    void addGroup(const QString& code, const QString& name) {
        db.connection().execute(QStringLiteral("INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES (?, ?)"),
                                {code, name});
    }
    static int groupsIn(const QString& file) {
        const int n = mv::Connection::openFile(file, true)
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv"))
                          .toInt();
        mv::Connection::closeAllOn(file);
        return n;
    }
    // Rows of every table, to tell that nothing was lost.
    QMap<QString, int> census() {
        const mv::Connection cn = db.connection();
        QMap<QString, int> rows;
        mv::Recordset tables =
            cn.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name NOT LIKE 'sqlite_%'"));
        for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
            const QString t = tables.value(0).toString();
            rows.insert(t, cn.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t)).toInt());
        }
        return rows;
    }
    QString backupMdb() const { return db.folder() + QStringLiteral("/Backup.mdb"); }
    QString other(const char* name) const { return db.folder() + u'/' + QLatin1StringView(name); }

    // The window, shown and activated (it reads the data source then).
    std::unique_ptr<frmMaintainDbase> window() {
        auto w = std::make_unique<frmMaintainDbase>();
        w->show();
        QApplication::processEvents();
        return w;
    }
    static void click(QWidget* w, const char* name) {
        w->findChild<QPushButton*>(QLatin1StringView(name))->click();
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::ScriptedFileDialogs> dialogs;
};

TEST_F(MaintainDbaseTest, BackupRightAfterAWriteHoldsThatWrite) {
    // Held open, the connection keeps the write in its log, as the running
    // program does.
    const mv::Connection open = db.connection();
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    auto w = window();
    EXPECT_EQ(w->currentDbase(), db.file());
    const QString target = other("copy.mdb");
    dialogs->answer(target);
    click(w.get(), "cmdFileName");
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdBackup");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Backup DataBase Berhasil Dengan Nama File : [%1]")
                                            .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(groupsIn(target), 1);
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    EXPECT_EQ(QFileInfo(target).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

TEST_F(MaintainDbaseTest, BackupOntoAnExistingFileAsksAndNoLeavesItUntouched) {
    const QString target = other("old.mdb");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    auto w = window();
    dialogs->answer(target);
    click(w.get(), "cmdFileName");
    messages->answer({mv::Answer::Yes, mv::Answer::No});
    click(w.get(), "cmdBackup");
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("File [%1] Telah Ada, Apakah File Tersebut Akan Di OverWrite?")
                  .arg(QDir::toNativeSeparators(target)));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());

    // Yes replaces it with a whole copy.
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    messages->answer({mv::Answer::Yes, mv::Answer::Yes});
    click(w.get(), "cmdBackup");
    EXPECT_TRUE(messages->texts().last().startsWith(QStringLiteral("Backup DataBase Berhasil")));
    EXPECT_EQ(groupsIn(target), 1);
}

TEST_F(MaintainDbaseTest, BackupOverTheDatabaseItselfIsRefused) {
    const auto before = census();
    EXPECT_FALSE(DbaseMaintenance::backup(db.file(), db.folder() + QStringLiteral("/./Morvane.db"), true));
    EXPECT_EQ(census(), before);
}

TEST_F(MaintainDbaseTest, CompactKeepsEveryRowAndLeavesNoBackupFile) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    addGroup(QStringLiteral("02"), QStringLiteral("Staf"));
    db.connection().execute(QStringLiteral("DELETE FROM tGroupsREdEvuv WHERE KDGROUPS = '02'"));
    const auto before = census();
    auto w = window();
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdRepair");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Proses Compact Basis Data Berhasil"));
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(QFileInfo::exists(backupMdb()));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
}

TEST_F(MaintainDbaseTest, AFailureMidCompactLeavesTheOriginalIntact) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    const auto before = census();
    // The copy, then its check: a failure at either step.
    for (int step : {1, 2}) {
        SCOPED_TRACE(step);
        mv::FaultInjection::failStatement(step);
        const auto result = DbaseMaintenance::compact(db.file());
        mv::FaultInjection::clear();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(backupMdb()));
        EXPECT_EQ(census(), before);
    }
}

TEST_F(MaintainDbaseTest, ALeftoverBackupMdbStopsTheCompactBeforeAnythingChanges) {
    {
        QFile f(backupMdb());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone's file");
    }
    const auto before = census();
    auto w = window();
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdRepair");
    EXPECT_NE(messages->texts().last(), QStringLiteral("Proses Compact Basis Data Berhasil"));
    EXPECT_EQ(census(), before);
    QFile f(backupMdb());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("someone's file"));
}

TEST_F(MaintainDbaseTest, RestoreRefusesAFileThatIsNoDatabaseOfThisSystem) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    const auto before = census();
    const QString text = other("notes.mdb");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database\n");
    }
    const QString foreign = other("foreign.mdb");
    {
        QFile::remove(foreign);
        const mv::Connection cn = mv::Connection::openFile(db.file());
        cn.execute(QStringLiteral("VACUUM INTO ?"), {foreign});
    }
    {
        // A database, but of another program: no document store.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("DROP TABLE DS_FORM_INDUK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));

    auto w = window();
    for (const QString& file : {text, foreign}) {
        SCOPED_TRACE(file.toStdString());
        dialogs->answer(file);
        click(w.get(), "cmdFileRestore");
        messages->answer(mv::Answer::Yes);
        click(w.get(), "cmdRestore");
        // The Part's text, and the reason on a line of its own.
        const QString text = messages->texts().last();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Critical Error in Restoring Database File\r\n")) &&
                    text.contains(u'"' + file + u'"'))
            << text.toStdString();
        EXPECT_EQ(census(), before);
        EXPECT_FALSE(QFileInfo::exists(db.file() + QStringLiteral(".before-restore")));
        EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdRestore"))->isEnabled());
    }
}

TEST_F(MaintainDbaseTest, RestoreReplacesTheDatabaseAndKeepsASafetyCopy) {
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    addGroup(QStringLiteral("01"), QStringLiteral("After the backup"));
    auto w = window();
    dialogs->answer(saved);
    click(w.get(), "cmdFileRestore");
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdRestore");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Restore DataBase Berhasil"));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 0);
    EXPECT_EQ(groupsIn(db.file() + QStringLiteral(".before-restore")), 1);
}

TEST_F(MaintainDbaseTest, RestoreOfTheDatabaseItselfIsRefusedHoweverThePathIsWritten) {
    auto w = window();
    dialogs->answer(db.folder() + QStringLiteral("/../") + QFileInfo(db.folder()).fileName() +
                    QStringLiteral("/Morvane.db"));
    click(w.get(), "cmdFileRestore");
    click(w.get(), "cmdRestore");
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Proses Restore DataBase Tidak Dapat Dilakukan\r\n(File Yang Akan "
                             "Di Restore Sama Dengan File Asli)"));
}

TEST_F(MaintainDbaseTest, ACancelledChoiceKeepsTheFileAndTheButtons) {
    auto w = window();
    dialogs->answer(std::nullopt);
    click(w.get(), "cmdFileName");
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("txtFileName"))->text().isEmpty());
}

TEST_F(MaintainDbaseTest, WithoutADataSourceTheWindowWarnsAndCloses) {
    const QByteArray ini = qgetenv("ODBCINI");
    qputenv("ODBCINI", (db.folder() + QStringLiteral("/none.ini")).toLocal8Bit());
    QPointer<frmMaintainDbase> w = new frmMaintainDbase;
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    qputenv("ODBCINI", ini);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().first(),
              QStringLiteral(
                  "WINDOWS CRITCAL ERROR!!\r\nSilahkan Hubungi Administrator Kantor Pelayanan Pajak (KPP)"));
    EXPECT_EQ(messages->shown().first().title, QStringLiteral("WARNING"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

}  // namespace
