// Backup, compact and restore: each leaves the database whole, whatever
// fails, and the window shows its success text only when the work landed.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <thread>

#include "DbaseMaintenance.h"
#include "frmMaintainDbase.h"
#include "mv/Database.h"
#include "mv/InstallationDb.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

namespace {

// Changes a database file behind the data layer's back, as another program would.
void alter(const QString& file, const QStringList& statements) {
    {
        // The inner block ends the lives of the connection object and its queries before
        // removeDatabase() runs; Qt warns that a connection is still in use when any object refers
        // to it at that point. The name "alter" keeps this connection apart from the ones the data
        // layer opens.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alter"));
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        for (const QString& sql : statements) {
            QSqlQuery q(other);
            // ASSERT_TRUE leaves just this helper when a statement fails. The test that called it
            // records a fatal failure but goes on with its next line.
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alter"));
}

// Writes a file with exactly the given bytes and then sets its mode. The mode matters as much as
// the content: the tests use it to mark a leftover as one of the program's own working copies or
// as someone else's file.
void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, mode));
}

// This is 0600, the mode expected of the copies the program makes. A leftover with this mode is
// cleared by the next run.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
// This is 0644. A file of a working copy's name but with this mode must be left in place.
constexpr QFile::Permissions kReadable = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

// Another program with the database open (a helper process), until stop().
class OtherProgram {
  public:
    OtherProgram(const QString& file, const char* mode) {
        // The helper gets the database file and a mode word as its two arguments. The constructor
        // then blocks until the helper reports, so a test can rely on the database being in use
        // once ready() is true.
        process_.start(QStringLiteral(MORVANE_DB_USER), {file, QLatin1StringView(mode)});
        // Output may arrive in pieces, so the loop goes on until a whole line is there. It also
        // ends when nothing comes for ten seconds or the helper exits; the line read below is then
        // not "ready" and ready() stays false.
        while (process_.waitForReadyRead(10000))
            if (process_.canReadLine()) break;
        // Reading this line also takes it out of the output, which leaves the row count for stop()
        // to read.
        ready_ = process_.readLine().trimmed() == "ready";
    }
    // Covers a test that leaves early through a failed ASSERT without calling stop(): the helper
    // is killed and waited for, so it can't hold the database open into the next test.
    ~OtherProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool ready() const { return ready_; }
    // Ends it; the number of rows it committed.
    int stop() {
        // Closing the helper's standard input is the signal to finish. What it printed after the
        // "ready" line is read once it has ended; text that is no number gives 0.
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
        return process_.readAllStandardOutput().trimmed().toInt();
    }

  private:
    QProcess process_;
    bool ready_ = false;
};

// The mode of each file as it appears in the folders, read at once from a
// thread of its own while the work goes on.
class CreationWatch {
  public:
    explicit CreationWatch(const QStringList& folders) {
        // Close-on-exec keeps the descriptor out of any child process started while the watch
        // runs.
        fd_ = ::inotify_init1(IN_CLOEXEC);
        // The watches are in place before the constructor returns, so the kernel queues whatever
        // the caller creates next, even if the thread has not yet been scheduled. Both creation
        // and renaming into the folder count, since a copy may be built under one name and moved
        // to another.
        for (const QString& f : folders)
            folders_.insert(
                ::inotify_add_watch(fd_, QFile::encodeName(f).constData(), IN_CREATE | IN_MOVED_TO), f);
        // The pipe is there to wake the thread: poll() waits without a time limit, so a byte
        // written here by finish() is what ends an idle wait.
        if (::pipe(stop_) != 0) stop_[0] = stop_[1] = -1;
        // Started last, when the descriptors and the folder map are set. The thread then reads
        // them without a lock, as nothing changes them while it runs.
        thread_ = std::thread([this] { watch(); });
    }
    ~CreationWatch() {
        // The thread must have ended before the descriptors it polls are closed.
        finish();
        ::close(fd_);
        ::close(stop_[0]);
        ::close(stop_[1]);
    }
    // Every (path, mode) seen; ends the watch.
    QList<QPair<QString, unsigned>> finish() {
        // A joined thread is no longer joinable, so a second call just returns the same list. That
        // happens when a test calls finish() and the destructor calls it again.
        if (thread_.joinable()) {
            [[maybe_unused]] const auto n = ::write(stop_[1], "x", 1);
            // After the join no other thread touches seen_, which is why it needs no lock.
            thread_.join();
        }
        return seen_;
    }

  private:
    void watch() {
        // The kernel fills the buffer with inotify_event records that are read in place through a
        // cast, so the buffer needs that type's alignment.
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            pollfd p[2] = {{fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            ::poll(p, 2, -1);
            // The inotify descriptor is looked at before the stop pipe. If both are ready, the
            // events are read first and the loop comes round again, so files created before
            // finish() was called are still recorded.
            if (!(p[0].revents & POLLIN)) return;  // told to stop, nothing left to read
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // Records vary in length: a fixed header, then e->len bytes of name including its
                // padding. Stepping by the header alone would land inside the name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                // An event without a name concerns the watched folder itself, not a file in it.
                if (e->len == 0) continue;
                const QString path = folders_.value(e->wd) + u'/' + QFile::decodeName(e->name);
                struct stat st {};
                // The mode is read shortly after the event, so a file already removed or renamed
                // away by then is left out instead of being reported wrongly. lstat() looks at a
                // link itself, not at its target. The mask drops the file type: 0100600 for a
                // regular file becomes 0600.
                if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
                    seen_.append({path, st.st_mode & 07777u});
            }
        }
    }
    int fd_ = -1;
    int stop_[2] = {-1, -1};
    // Maps the watch descriptor that inotify gives for a folder back to its path, because an event
    // carries just the descriptor and the bare file name.
    QHash<int, QString> folders_;
    QList<QPair<QString, unsigned>> seen_;
    std::thread thread_;
};

// Answers every question Yes and passes the other boxes on, so that a sweep
// counts what the user is told.
class YesToQuestions : public mv::MessageService {
  public:
    // Holds a reference, so the scripted messages must outlive this service. sweep() keeps to that
    // by putting the previous service back before its local object goes.
    explicit YesToQuestions(mv::ScriptedMessages& told) : told_(told) {}
    mv::Answer show(const mv::Message& m) override {
        // Questions are answered here and leave no trace in told_, so the boxes recorded there are
        // the outcomes: one failure message or the success text.
        return m.buttons == mv::Buttons::YesNo ? mv::Answer::Yes : told_.show(m);
    }

  private:
    mv::ScriptedMessages& told_;
};

// Each test gets a database of its own in a temporary folder, with scripted answers standing in
// for the message boxes and file dialogs. Answers are queued before the click that will use them,
// because a click runs the whole step before it returns.
class MaintainDbaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogs = std::make_shared<mv::ScriptedFileDialogs>();
        mv::setFileDialogs(dialogs);
        // Done before the first statement below, so that a fault armed earlier can't hit the
        // insert.
        mv::FaultInjection::clear();
        // The database in use holds the user who works in it, and so does
        // every copy of it that may be restored.
        db.connection().execute(
            QStringLiteral("INSERT INTO tUserREdEvuv (UNAME, KDGROUP, UAKTIF) VALUES (?, ?, ?)"),
            {QStringLiteral("admin"), QStringLiteral("01"), QStringLiteral("A")});
    }
    // Disarms a fault even when the test left early through a failed ASSERT, before the fixture's
    // members are destroyed.
    void TearDown() override { mv::FaultInjection::clear(); }

    // A write that is still only in the write-ahead log when the copy runs.
    void addGroup(const QString& code, const QString& name) {
        db.connection().execute(QStringLiteral("INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES (?, ?)"),
                                {code, name});
    }
    // Counts the group rows in any database file. The tests add a group before or after a backup,
    // so 0 or 1 tells which state a file holds.
    static int groupsIn(const QString& file) {
        const int n = mv::Connection::openFile(file, true)
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv"))
                          .toInt();
        // Lets go of the file again, so that a later step finds no connection of the test's own on
        // it.
        mv::Connection::closeAllOn(file);
        return n;
    }
    // Rows of every table, to tell that nothing was lost.
    QMap<QString, int> census() {
        // Maps each table to its row count, so comparing two results shows a lost or added table
        // as well as lost or added rows. A value changed within a row does not show; tests that
        // need that compare more.
        const mv::Connection cn = db.connection();
        QMap<QString, int> rows;
        mv::Recordset tables =
            cn.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "name NOT LIKE 'sqlite_%'"));
        for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
            const QString t = tables.value(0).toString();
            // A table name can't be bound as a parameter, so it is put into the text, in double
            // quotes to allow for unusual names.
            rows.insert(t, cn.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t)).toInt());
        }
        return rows;
    }
    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        // A file that can't be opened gives an empty array, the same as an empty file. A caller
        // that compares contents must first check that it got something.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString backupMdb() const { return db.folder() + QStringLiteral("/Backup.mdb"); }
    QString dbName() const { return QFileInfo(db.file()).fileName(); }
    // The files of the database's folder, but the journals SQLite keeps.
    QStringList folderFiles() const {
        // Hidden files are listed because the working copies of backup and restore have names
        // starting with a dot. Sorting by name makes two lists directly comparable.
        QStringList names =
            QDir(db.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        // SQLite creates and removes these beside the database as connections come and go, so
        // their presence says nothing about whether a step cleaned up.
        names.removeIf([](const QString& n) {
            return n.endsWith(QLatin1StringView("-wal")) || n.endsWith(QLatin1StringView("-shm")) ||
                   n.endsWith(QLatin1StringView("-journal"));
        });
        return names;
    }
    // Makes each statement of a step started by `button` fail in turn; each
    // failure must leave the database and its folder as they were, with one
    // message and no success text.
    void sweep(const std::function<void(QWidget*)>& prepare, const char* button, const QString& success,
               int statements) {
        auto w = window();
        mv::ScriptedMessages told;
        // The window is told to use this service for the length of the sweep. Its questions get
        // Yes, so each attempt reaches the work itself.
        const auto previous = mv::setMessageService(std::make_shared<YesToQuestions>(told));
        // Database content and file names form one list, so a stray working copy counts as a
        // difference just as a changed row does.
        const auto state = [this] { return mv::test::snapshot(db.connection()) + folderFiles(); };
        const int swept = mv::test::sweepFaults(told, state, [&] {
            if (prepare) prepare(w.get());
            click(w.get(), button);
            // The result of an attempt is judged by the last box shown. A prefix is enough because
            // the backup's success text goes on with the file name; the empty check comes first
            // because last() needs an element.
            return !told.texts().isEmpty() && told.texts().last().startsWith(success);
        });
        mv::setMessageService(previous);
        // The lower bound keeps the sweep from passing with nothing tested, for instance if the
        // button had done no work at all.
        EXPECT_GE(swept, statements);
    }
    // With an empty name this gives the folder and its closing slash, which some tests use to
    // build names that start with a dot.
    QString other(const char* name) const { return db.folder() + u'/' + QLatin1StringView(name); }

    // The window, shown and activated (it reads the data source then).
    std::unique_ptr<frmMaintainDbase> window() {
        auto w = std::make_unique<frmMaintainDbase>();
        w->show();
        QApplication::processEvents();
        return w;
    }
    static void click(QWidget* w, const char* name) {
        // Qt ignores click() on a disabled button, so a step whose button was not enabled by a
        // file choice does nothing and shows no box.
        w->findChild<QPushButton*>(QLatin1StringView(name))->click();
    }

    // Declared first, so it is destroyed last, after the scripted messages and dialogs.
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
    // Choosing a file is what enables the button.
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdBackup");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Backup DataBase Berhasil Dengan Nama File : [%1]")
                                            .arg(QDir::toNativeSeparators(target)));
    // The copy has the row although the write may still have been in the log alone. Copying the
    // main file byte for byte would have missed it.
    EXPECT_EQ(groupsIn(target), 1);
    // A successful backup uses up the choice; another one needs a file to be chosen again.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    // Masks out the owner's bits: neither the group nor others may read the copy, which holds the
    // same data as the database.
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
    // The first answer agrees to the backup, the second declines to overwrite the file.
    messages->answer({mv::Answer::Yes, mv::Answer::No});
    click(w.get(), "cmdBackup");
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("File [%1] Telah Ada, Apakah File Tersebut Akan Di OverWrite?")
                  .arg(QDir::toNativeSeparators(target)));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    // After a No the choice stays, which lets the second click below run without going through the
    // file dialog again.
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
    // The "/./" makes the text of the path differ from db.file() while it leads to the same file.
    // The last argument allows overwriting, as the second backup in the file mode test shows, so
    // the refusal comes from the files being one and the same.
    EXPECT_FALSE(DbaseMaintenance::backup(db.file(), db.folder() + QStringLiteral("/./Morvane.db"), true));
    EXPECT_EQ(census(), before);
}

TEST_F(MaintainDbaseTest, CompactKeepsEveryRowAndLeavesNoBackupFile) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    addGroup(QStringLiteral("02"), QStringLiteral("Staf"));
    // Leaves one group of two and some freed space in the file. The census is taken after this, so
    // the deleted row must not come back either.
    db.connection().execute(QStringLiteral("DELETE FROM tGroupsREdEvuv WHERE KDGROUPS = '02'"));
    const auto before = census();
    auto w = window();
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdRepair");
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Proses Compact Basis Data Berhasil"));
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(QFileInfo::exists(backupMdb()));
    // SQLite answers with the single word "ok" when it finds nothing wrong in the file's
    // structure.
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
        // Must come before the checks: census() runs statements of its own, which an armed fault
        // could hit.
        mv::FaultInjection::clear();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(backupMdb()));
        EXPECT_EQ(census(), before);
    }
}

TEST_F(MaintainDbaseTest, ALeftoverBackupMdbStopsTheCompactBeforeAnythingChanges) {
    // Not a working copy of this program: readable by others.
    writeFile(backupMdb(), "someone's file", kReadable);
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

// A file that is no database of this program is refused with a reason in
// the program's words, saying what the file is and that the database was
// not changed: never the engine's own text. So is a database that holds no
// user: over it nobody could log in, not even to restore this one back.
TEST_F(MaintainDbaseTest, RestoreRefusesAFileThatIsNoDatabaseOfThisSystemOrHoldsNoUser) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    const auto before = census();
    const QString empty = other("kosong.db");
    // SQLite itself opens a file of no bytes as a new, empty database, so this case needs a check
    // beyond whether the file opens.
    writeFile(empty, QByteArray(), kOwnerOnly);
    const QString text = other("catatan.txt");
    writeFile(text, "this is not a database\n", kOwnerOnly);
    // Another program's database, and a copy of ours without the document store.
    const QString stranger = other("lain.db");
    // A sound SQLite file with none of the tables expected here, so the refusal has to come from
    // its content, not its format.
    alter(stranger, {QStringLiteral("CREATE TABLE notes (id INTEGER, body TEXT)"),
                     QStringLiteral("INSERT INTO notes VALUES (1, 'x')")});
    const QString foreign = other("foreign.mdb");
    {
        // VACUUM INTO fails if the target exists with content in it. The copy it writes includes
        // what is still in the write-ahead log.
        QFile::remove(foreign);
        const mv::Connection cn = mv::Connection::openFile(db.file());
        cn.execute(QStringLiteral("VACUUM INTO ?"), {foreign});
    }
    alter(foreign, {QStringLiteral("DROP TABLE DS_FORM_INDUK")});
    const QString lacking = other("lacking.mdb");
    {
        QFile::remove(lacking);
        const mv::Connection cn = mv::Connection::openFile(db.file());
        cn.execute(QStringLiteral("VACUUM INTO ?"), {lacking});
    }
    // Here the document store is present and one other table is gone, so the reason can name the
    // table.
    alter(lacking, {QStringLiteral("DROP TABLE BURSA")});
    const QString gone = other("hilang.db");
    const QString fresh = other("baru.db");
    // Has the installation's tables but no user yet, which leaves the user check as the one that
    // refuses it.
    ASSERT_TRUE(mv::db::createInstallationDatabase(fresh));
    const QString noUser = other("tanpa-user.mdb");
    // Starts as a proper backup, so nothing but the missing user separates this file from one that
    // would be restored.
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), noUser, false));
    alter(noUser, {QStringLiteral("DELETE FROM tUserREdEvuv")});
    const auto withoutAUser = [](const QString& file) {
        return QStringLiteral("File [%1] Tidak Memiliki Data User: Tidak Ada User Yang Dapat Login")
            .arg(file);
    };

    // Puts a reason between the heading and the line saying that the current database was not
    // changed, the frame shared by the cases below.
    const auto told = [](const QString& reason) {
        return QStringLiteral("Critical Error in Restoring Database File\r\n") + reason +
               QStringLiteral("\r\nDatabase Saat Ini Tidak Diubah");
    };
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {empty, told(QStringLiteral("File [%1] Kosong, Bukan File Database").arg(empty))},
        {text, told(QStringLiteral("File [%1] Bukan File Database").arg(text))},
        {stranger, told(QStringLiteral("File [%1] Bukan Database Program Ini").arg(stranger))},
        {foreign, told(QStringLiteral("File [%1] Bukan Database Program Ini").arg(foreign))},
        {lacking,
         told(QStringLiteral("File [%1] Bukan Database Program Ini: Tabel BURSA Tidak Ada").arg(lacking))},
        {gone, told(QStringLiteral("File [%1] Tidak Ditemukan").arg(gone))},
        {fresh, told(withoutAUser(fresh))},
        {noUser, told(withoutAUser(noUser))},
    };
    // Compares the main file byte for byte, while census() also sees rows still in the log. The
    // check for emptiness matters because bytesOf() gives an empty array on failure, and two
    // failures would compare equal.
    const QByteArray bytes = bytesOf(db.file());
    ASSERT_FALSE(bytes.isEmpty());
    auto w = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs->answer(c.file);
        click(w.get(), "cmdFileRestore");
        // Clears the record after the file choice, so the two boxes counted below are the question
        // and the refusal.
        messages->clear();
        messages->answer(mv::Answer::Yes);
        click(w.get(), "cmdRestore");
        ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(messages->texts().last(), c.message);
        EXPECT_EQ(messages->shown().last().title, QStringLiteral("WARNING"));
        EXPECT_EQ(census(), before);
        EXPECT_EQ(bytesOf(db.file()), bytes);
        EXPECT_FALSE(QFileInfo::exists(db.file() + QStringLiteral(".before-restore")));
        // A refused file must be chosen anew, which is why each case goes through the dialog
        // again.
        EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdRestore"))->isEnabled());
    }
}

TEST_F(MaintainDbaseTest, RestoreReplacesTheDatabaseAndKeepsASafetyCopy) {
    const QString saved = other("saved.mdb");
    // Taken before the group is added, so the saved copy holds 0 groups and the current database
    // 1. After the restore the database must have 0 and the safety copy 1, which shows that
    // neither was mistaken for the other.
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    addGroup(QStringLiteral("01"), QStringLiteral("After the backup"));
    auto w = window();
    dialogs->answer(saved);
    click(w.get(), "cmdFileRestore");
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdRestore");
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Restore DataBase Berhasil\r\nSilahkan Login Kembali"));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 0);
    EXPECT_EQ(groupsIn(db.file() + QStringLiteral(".before-restore")), 1);
}

TEST_F(MaintainDbaseTest, RestoreOfTheDatabaseItselfIsRefusedHoweverThePathIsWritten) {
    auto w = window();
    // Leaves the folder and comes back in by name: /tmp/x becomes /tmp/x/../x/Morvane.db.
    // Comparing the two paths as text would take them for different files.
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
    // No value stands for a dialog closed without a choice.
    dialogs->answer(std::nullopt);
    click(w.get(), "cmdFileName");
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
    EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("txtFileName"))->text().isEmpty());
}

TEST_F(MaintainDbaseTest, WithoutADataSourceTheWindowWarnsAndCloses) {
    const QByteArray ini = qgetenv("ODBCINI");
    // Points ODBC at a settings file that isn't there, so the window finds no data source when it
    // is activated.
    qputenv("ODBCINI", (db.folder() + QStringLiteral("/none.ini")).toLocal8Bit());
    // Not held by a unique_ptr, because the window deletes itself when it closes and would then be
    // deleted twice. The QPointer turns null once that has happened.
    QPointer<frmMaintainDbase> w = new frmMaintainDbase;
    w->show();
    QApplication::processEvents();
    // A second round handles what the first one posted.
    QApplication::processEvents();
    // Put back before the first ASSERT, so a failure can't leave the setting changed for the tests
    // that follow.
    qputenv("ODBCINI", ini);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().first(),
              QStringLiteral(
                  "WINDOWS CRITCAL ERROR!!\r\nSilahkan Hubungi Administrator Kantor Pelayanan Pajak (KPP)"));
    EXPECT_EQ(messages->shown().first().title, QStringLiteral("WARNING"));
    // Outside a running event loop, processEvents() does not carry out deleteLater(); the deferred
    // deletions have to be sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(MaintainDbaseTest, BackupOntoTheDatabaseItselfIsRefusedBeforeAnyQuestion) {
    const QString hardLink = other("same-file.db");
    // A hard link is a second name for the same file. No tidying of the path reveals that, so the
    // check has to compare the files themselves.
    ASSERT_EQ(::link(QFile::encodeName(db.file()).constData(), QFile::encodeName(hardLink).constData()), 0);
    auto w = window();
    for (const QString& target : {db.folder() + QStringLiteral("/./") + dbName(), hardLink}) {
        SCOPED_TRACE(target.toStdString());
        messages->clear();
        dialogs->answer(target);
        click(w.get(), "cmdFileName");
        click(w.get(), "cmdBackup");
        // One box means the refusal came first, with no question about starting or overwriting
        // before it.
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->texts().first(),
                  QStringLiteral("Proses Backup DataBase Tidak Dapat Dilakukan\r\n(File "
                                 "Yang Akan Di Backup Sama Dengan File Asli)"));
        EXPECT_EQ(messages->shown().first().title, QStringLiteral("INFORMASI"));
    }
}

TEST_F(MaintainDbaseTest, TheFileDialogsOpenOnTheProgramsFilesInTheDatabasesFolder) {
    auto w = window();
    click(w.get(), "cmdFileName");
    click(w.get(), "cmdFileRestore");
    ASSERT_EQ(dialogs->requests().size(), 2);
    for (const mv::FileDialogRequest& r : dialogs->requests()) {
        EXPECT_EQ(r.directory, QFileInfo(db.file()).absolutePath());
        // The program's own type has to come first in the filter list.
        EXPECT_TRUE(r.filter.startsWith(QStringLiteral("File DataBase (*.db);;"))) << r.filter.toStdString();
        EXPECT_TRUE(r.filter.contains(QStringLiteral("Ms. Acces File (*.mdb)")));
    }
    // The backup asks about an existing file itself: the dialog does not ask first.
    EXPECT_EQ(dialogs->requests().first().kind, mv::FileDialogRequest::Save);
    EXPECT_FALSE(dialogs->requests().first().confirmOverwrite);
}

TEST_F(MaintainDbaseTest, AFailedBackupTellsWhyWithoutAskingAboutAFileThatIsNotThere) {
    const QString target = other("no-such-folder/copy.mdb");
    auto w = window();
    dialogs->answer(target);
    click(w.get(), "cmdFileName");
    // One Yes is enough: the question, then the failure. A question about overwriting would make a
    // third box and fail the count below.
    messages->answer(mv::Answer::Yes);
    click(w.get(), "cmdBackup");
    ASSERT_EQ(messages->shown().size(), 2) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->texts().last(),
              QStringLiteral("Critical Error in Copying File\r\nFolder [%1] Tidak Ada\r\nTidak Ada File Yang "
                             "Dibuat Atau Diubah")
                  .arg(other("no-such-folder")));
    EXPECT_EQ(messages->shown().last().title, QStringLiteral("WARNING"));
    // The choice survives a failure, so the user can create the folder and try again.
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled());
}

TEST_F(MaintainDbaseTest, RestoreAndCompactAreRefusedWhileAnotherProgramUsesTheDatabase) {
    // Created before the backup, so the saved copy has the table as well. Its row count is
    // compared with what the helper reports as committed.
    db.connection().execute(QStringLiteral("CREATE TABLE writer_rows (n INTEGER)"));
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    addGroup(QStringLiteral("01"), QStringLiteral("After the backup"));
    struct Case {
        const char* other;  // holds a write transaction open, or writes row after row
        bool restore;
    } cases[] = {{"hold", true}, {"loop", true}, {"hold", false}, {"loop", false}};
    auto w = window();
    int written = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.other) + (c.restore ? " restore" : " compact"));
        OtherProgram user(db.file(), c.other);
        // Without this the step could run before the helper has the database open, and would
        // rightly succeed.
        ASSERT_TRUE(user.ready());
        messages->clear();
        if (c.restore) {
            dialogs->answer(saved);
            click(w.get(), "cmdFileRestore");
            messages->answer(mv::Answer::Yes);
            click(w.get(), "cmdRestore");
            EXPECT_EQ(messages->texts().last(),
                      QStringLiteral("Critical Error in Restoring Database File\r\n") +
                          DbaseMaintenance::inUseText() +
                          QStringLiteral("\r\nDatabase Saat Ini Tidak Diubah"));
        } else {
            messages->answer(mv::Answer::Yes);
            click(w.get(), "cmdRepair");
            EXPECT_EQ(messages->texts().last(),
                      DbaseMaintenance::inUseText() + QStringLiteral("\r\nDatabase Tidak Diubah"));
        }
        // Adds up over the cases, since the database is not replaced in any of them and keeps the
        // rows of the earlier ones.
        written += user.stop();
        // Not replaced, and nothing the other program saved is lost.
        EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 1);
        EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM writer_rows")).toInt(),
                  written);
        EXPECT_FALSE(QFileInfo::exists(db.file() + QStringLiteral(".before-restore")));
        EXPECT_FALSE(QFileInfo::exists(backupMdb()));
    }
    // Shows that the helper did write. With no rows at all, the comparisons above would hold as 0
    // equal to 0.
    EXPECT_GT(written, 0);
    // With the other program gone, the restore goes through.
    EXPECT_TRUE(DbaseMaintenance::restore(saved, db.file()));
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 0);
}

TEST_F(MaintainDbaseTest, RestoreRefusesADatabaseLackingAnyInstallationTableOrColumn) {
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    QString error;
    const QList<mv::db::TableLayout> tables = mv::db::installationTables(&error);
    // Guards the loop below, which would pass without testing anything if the list came back
    // empty.
    ASSERT_GT(tables.size(), 10) << error.toStdString();
    addGroup(QStringLiteral("01"), QStringLiteral("After the backup"));
    const auto before = census();
    const QString damaged = other("damaged.mdb");
    int cases = 0;
    for (const mv::db::TableLayout& t : tables) {
        const QString table = u'"' + t.name + u'"';
        QStringList kept;
        // All columns but the last, quoted: for columns A, B and C this gives "A" and "B", and C
        // is the one the reason must name.
        for (const QString& c : t.columns.mid(0, t.columns.size() - 1)) kept << u'"' + c + u'"';
        // One variant removes the table, the other rebuilds it without its last column. In the
        // second, the legacy setting keeps views and triggers pointing at the table's own name
        // instead of following the rename to mv_old.
        struct Variant {
            QStringList change;
            QString named;  // what the reason must name
        } variants[] = {
            {{QStringLiteral("DROP TABLE %1").arg(table)}, t.name},
            // The same name with one column less: a look-alike of another program.
            {{QStringLiteral("PRAGMA legacy_alter_table = ON"),
              QStringLiteral("ALTER TABLE %1 RENAME TO mv_old").arg(table),
              QStringLiteral("CREATE TABLE %1 AS SELECT %2 FROM mv_old").arg(table, kept.join(u',')),
              QStringLiteral("DROP TABLE mv_old")},
             t.columns.value(t.columns.size() - 1)},
        };
        for (const Variant& v : variants) {
            // Having more than one statement marks the rebuilding variant. With no column left its
            // SELECT would have an empty list and not be valid SQL.
            if (v.change.size() > 1 && kept.isEmpty()) continue;  // a one-column table: its absence covers it
            SCOPED_TRACE((v.change.last() + u' ' + t.name).toStdString());
            // QFile::copy() does not overwrite, so the previous case's file has to go first. Each
            // case starts from an unharmed copy.
            QFile::remove(damaged);
            ASSERT_TRUE(QFile::copy(saved, damaged));
            alter(damaged, v.change);
            const auto result = DbaseMaintenance::restore(damaged, db.file());
            EXPECT_FALSE(result);
            EXPECT_TRUE(result.error.contains(QStringLiteral("Bukan Database Program Ini")))
                << result.error.toStdString();
            // Opening refuses a file without the document store before any table is looked at.
            if (t.name != QLatin1StringView("DS_FORM_INDUK")) {
                EXPECT_TRUE(result.error.contains(v.named)) << result.error.toStdString();
            }
            ++cases;
        }
    }
    // The dropped table accounts for one case per table, so a higher count proves that the variant
    // with a missing column ran too.
    EXPECT_GT(cases, tables.size());
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(QFileInfo::exists(db.file() + QStringLiteral(".before-restore")));
    // The same copy without the damage is accepted, so the refusals above were due to the changes
    // made to it.
    const auto restored = DbaseMaintenance::restore(saved, db.file());
    EXPECT_TRUE(restored) << restored.error.toStdString();
}

TEST_F(MaintainDbaseTest, EveryCopyIsTheOwnersAloneFromItsFirstByte) {
    // With this mask a file created with the usual 0666 would show up as 0644. A mode of 0600 can
    // then come from the program alone, not from a strict setting of the person running the tests.
    const mode_t umask = ::umask(022);
    const QString copies = other("copies");
    // Made before the watch starts, since the new folder would otherwise be recorded with a mode
    // other than 0600.
    ASSERT_TRUE(QDir().mkdir(copies));
    const QString saved = copies + QStringLiteral("/saved.mdb");
    QList<QPair<QString, unsigned>> seen;
    {
        CreationWatch watch({db.folder(), copies});
        EXPECT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
        // Replacing an existing copy is run as well, since it may create its files in another way
        // than a first backup.
        EXPECT_TRUE(DbaseMaintenance::backup(db.file(), saved, true));
        EXPECT_TRUE(DbaseMaintenance::compact(db.file()));
        EXPECT_TRUE(DbaseMaintenance::restore(saved, db.file()));
        seen = watch.finish();
    }
    ::umask(umask);
    // Collected so the expected names can be looked for afterwards; the loop on its own would pass
    // if nothing had been seen.
    QStringList names;
    for (const auto& [path, mode] : seen) {
        names << QFileInfo(path).fileName();
        EXPECT_EQ(mode, 0600u) << path.toStdString();
    }
    // The working copies that live long enough to be seen every time.
    for (const QString& name : {QStringLiteral("saved.mdb"), QStringLiteral("Backup.mdb"), dbName(),
                                dbName() + QStringLiteral(".before-restore")})
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " in " << names.join(u' ').toStdString();
}

TEST_F(MaintainDbaseTest, LeftoversOfACutShortCompactOrRestoreAreClearedByTheNextRun) {
    // A compact cut short leaves its copy as "Backup.mdb", perhaps half written.
    writeFile(backupMdb(), "SQLite format 3", kOwnerOnly);
    EXPECT_TRUE(DbaseMaintenance::compact(db.file()));
    EXPECT_FALSE(QFileInfo::exists(backupMdb()));

    // A restore cut short leaves its hidden working copies; a file of that
    // kind of name that this program did not make stays.
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    // Gives a name such as ".Morvane.db.restore-a1B2c3" in the database's folder.
    const QString incoming = other("") + u'.' + dbName() + QStringLiteral(".restore-a1B2c3");
    const QString safety = other("") + u'.' + dbName() + QStringLiteral(".before-restore-x9Y8z7");
    // Follows the same pattern as the incoming copy but is written readable by others below, so
    // the name alone must not be enough to have it removed.
    const QString foreign = other("") + u'.' + dbName() + QStringLiteral(".restore-zzzzzz");
    writeFile(incoming, QByteArray(4096, 'x'), kOwnerOnly);
    writeFile(safety, QByteArray(4096, 'x'), kOwnerOnly);
    writeFile(foreign, "keep", kReadable);
    EXPECT_TRUE(DbaseMaintenance::restore(saved, db.file()));
    EXPECT_FALSE(QFileInfo::exists(incoming));
    EXPECT_FALSE(QFileInfo::exists(safety));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

// A run killed while a working copy was open leaves the copy's journal
// beside it (or alone, once the copy went); the next run of the same step
// clears both.
TEST_F(MaintainDbaseTest, JournalsOfACutShortRunGoWithItsWorkingCopies) {
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    const QString hidden = other("") + u'.';
    const auto restore = [&] { return bool(DbaseMaintenance::restore(saved, db.file())); };
    // Passes true because the target exists from the backup above.
    const auto backup = [&] { return bool(DbaseMaintenance::backup(db.file(), saved, true)); };
    const auto compact = [&] { return bool(DbaseMaintenance::compact(db.file())); };
    // Each case pairs a leftover's name with the step that must clear it. A backup's working copy
    // is named after its target, those of a restore after the database.
    const struct {
        const char* what;
        QString copy;
        bool withCopy;
        std::function<bool()> run;
    } cases[] = {
        {"restore's incoming copy", hidden + dbName() + QStringLiteral(".restore-a1B2c3"), true, restore},
        {"restore's safety copy", hidden + dbName() + QStringLiteral(".before-restore-x9Y8z7"), true,
         restore},
        {"a journal whose copy went", hidden + dbName() + QStringLiteral(".restore-q4W5e6"), false, restore},
        {"backup's copy", hidden + QStringLiteral("saved.mdb.backup-r7T8y9"), true, backup},
        {"compact's copy", backupMdb(), true, compact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList left;
        // With the copy there are four files to clear, without it the three journals alone.
        if (c.withCopy) left << c.copy;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) left << c.copy + QLatin1StringView(suffix);
        // The bytes are no valid database or journal, so clearing them can't depend on opening
        // them.
        for (const QString& file : left) writeFile(file, QByteArray(4096, 'x'), kOwnerOnly);
        EXPECT_TRUE(c.run());
        for (const QString& file : left) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    }
}

// Each write path of the window, every statement failed in turn.
TEST_F(MaintainDbaseTest, FaultsInTheBackupLeaveNoCopy) {
    const QString target = other("copy.mdb");
    sweep(
        [&](QWidget* w) {
            // A failed backup keeps the button enabled, so the file is chosen for the first
            // attempt and stays chosen for the rest.
            if (!w->findChild<QPushButton*>(QStringLiteral("cmdBackup"))->isEnabled()) {
                dialogs->answer(target);
                click(w, "cmdFileName");
            }
        },
        "cmdBackup", QStringLiteral("Backup DataBase Berhasil"), 1);
    // Nothing but the backup creates this file, so a run did go through to its end.
    EXPECT_TRUE(QFileInfo::exists(target));
}

TEST_F(MaintainDbaseTest, FaultsInTheCompactLeaveTheDatabaseAsItWas) {
    addGroup(QStringLiteral("01"), QStringLiteral("Admin"));
    // A compact needs no file to be chosen, hence the empty preparation. At least six statements
    // must have been failed in turn.
    sweep({}, "cmdRepair", QStringLiteral("Proses Compact Basis Data Berhasil"), 6);
}

TEST_F(MaintainDbaseTest, FaultsInTheRestoreLeaveTheDatabaseAsItWas) {
    const QString saved = other("saved.mdb");
    ASSERT_TRUE(DbaseMaintenance::backup(db.file(), saved, false));
    addGroup(QStringLiteral("01"), QStringLiteral("After the backup"));
    sweep(
        [&](QWidget* w) {
            // Unlike the backup, a refused restore disables its button, so the file is chosen
            // again before each attempt.
            dialogs->answer(saved);
            click(w, "cmdFileRestore");
        },
        "cmdRestore", QStringLiteral("Restore DataBase Berhasil"), 8);
    // The saved copy has no group while the database had one, so 0 shows that a restore landed in
    // the end.
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")).toInt(), 0);
}

}  // namespace
