// The file dialogs of the running program.

#include "mv/GuiServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

// Whether this process holds a lock on `file`, as the kernel lists them.
bool holdsLock(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return false;
    const QByteArray pid = QByteArray::number(::getpid());
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // "1: POSIX ADVISORY READ <pid> <major:minor:inode> <start> <end>"
        if (f.size() >= 6 && f[1] == "POSIX" && f[4] == pid && f[5].endsWith(inode)) return true;
    }
    return false;
}

// SQLite keeps a connection's claim on its database as POSIX locks, which the
// system drops when the process closes any descriptor of that file. A dialog
// that opened the files it lists to name their type would thus let another
// program check point and remove the log under a running program.
TEST(FileDialogs, ListingTheDatabaseFolderKeepsTheDatabaseLocks) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK"));
    if (!QFile::exists(QStringLiteral("/proc/locks"))) GTEST_SKIP() << "the system lists no locks";
    ASSERT_TRUE(holdsLock(db.file()));

    bool listed = false;
    bool kept = false;
    mv::test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // The type column is filled once the dialog has looked at the file.
        listed = QTest::qWaitFor([&] { return !model->type(model->index(db.file())).isEmpty(); }, 5000);
        kept = holdsLock(db.file());
        dialog->reject();
    });
    mv::WidgetFileDialogs dialogs;
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Open;
    request.directory = db.folder();
    request.filter = QStringLiteral("File DataBase (*.db)");
    EXPECT_FALSE(dialogs.choose(request));
    EXPECT_TRUE(listed);
    EXPECT_TRUE(kept);
}

// A name typed without an extension is saved under the chosen filter's, so
// that the file is listed again where the program looks for it.
TEST(FileDialogs, ASavedNameGetsTheChosenFiltersExtension) {
    QTemporaryDir folder;
    struct Case {
        const char* typed;
        int filter;
        const char* saved;
    };
    const Case cases[] = {
        {"backup1", 0, "backup1.db"},
        {"backup1", 1, "backup1.mdb"},
        {"backup1.bak", 0, "backup1.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        mv::test::whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            const QStringList filters = dialog->nameFilters();
            ASSERT_GT(filters.size(), c.filter);
            dialog->selectNameFilter(filters[c.filter]);
            emit dialog->filterSelected(filters[c.filter]);
            auto* name = mv::test::child<QLineEdit>(dialog, "fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromLatin1(c.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        mv::WidgetFileDialogs dialogs;
        mv::FileDialogRequest request;
        request.kind = mv::FileDialogRequest::Save;
        request.directory = folder.path();
        request.filter = QStringLiteral("File DataBase (*.db);;Ms. Acces File (*.mdb)");
        EXPECT_EQ(dialogs.choose(request), folder.path() + u'/' + QString::fromLatin1(c.saved));
    }
}

const QString kFilter = QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)");

TEST(FileDialog, FilterEntriesAndExtensions) {
    EXPECT_EQ(mv::filterEntries(kFilter), (QStringList{QStringLiteral("Ms. Excel CSV File (*.csv)"),
                                                       QStringLiteral("Text File (*.txt)")}));
    EXPECT_EQ(mv::filterExtension(QStringLiteral("Ms. Excel CSV File (*.csv)")), "csv");
    EXPECT_EQ(mv::filterExtension(QStringLiteral("All (*)")), "");
}

// A name typed without an extension gets the chosen filter's, and the
// filter shown at opening is the one asked for.
TEST(FileDialog, SaveAppendsTheChosenFiltersExtension) {
    QTemporaryDir dir;
    struct Case {
        QString shownFirst, pick, typed, expectedName, expectedFilter;
    };
    const QList<Case> cases = {
        {{},
         {},
         QStringLiteral("report"),
         QStringLiteral("report.csv"),
         QStringLiteral("Ms. Excel CSV File (*.csv)")},
        {QStringLiteral("Text File (*.txt)"),
         {},
         QStringLiteral("report"),
         QStringLiteral("report.txt"),
         QStringLiteral("Text File (*.txt)")},
        {{},
         QStringLiteral("Text File (*.txt)"),
         QStringLiteral("report"),
         QStringLiteral("report.txt"),
         QStringLiteral("Text File (*.txt)")},
        {{},
         {},
         QStringLiteral("report.txt"),
         QStringLiteral("report.txt"),
         QStringLiteral("Ms. Excel CSV File (*.csv)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + c.pick.toStdString());
        mv::FileDialogRequest r;
        r.kind = mv::FileDialogRequest::Save;
        r.title = QStringLiteral("Simpan");
        r.directory = dir.path();
        r.filter = kFilter;
        r.selectedFilter = c.shownFirst;
        r.confirmOverwrite = false;
        QFileDialog dialog;
        mv::WidgetFileDialogs::prepareSaveDialog(dialog, r);
        EXPECT_EQ(dialog.selectedNameFilter(),
                  c.shownFirst.isEmpty() ? mv::filterEntries(kFilter).first() : c.shownFirst);
        if (!c.pick.isEmpty()) {
            dialog.selectNameFilter(c.pick);
            emit dialog.filterSelected(c.pick);  // as the user's choice does
        }
        dialog.selectFile(c.typed);
        EXPECT_EQ(dialog.selectedFiles().value(0), dir.filePath(c.expectedName));
        EXPECT_EQ(dialog.selectedNameFilter(), c.expectedFilter);
    }
}

TEST(FileDialog, ScriptedDialogsAnswerWithAFilter) {
    mv::ScriptedFileDialogs dialogs;
    dialogs.answer(QStringLiteral("/a.csv"));
    dialogs.answer(QStringLiteral("/b.txt"), QStringLiteral("Text File (*.txt)"));
    dialogs.answer(std::nullopt);
    mv::FileDialogRequest r;
    r.filter = kFilter;
    EXPECT_EQ(dialogs.chooseFile(r)->filter, "Ms. Excel CSV File (*.csv)");
    EXPECT_EQ(dialogs.chooseFile(r)->filter, "Text File (*.txt)");
    EXPECT_EQ(dialogs.choose(r), std::nullopt);
    EXPECT_EQ(dialogs.requests().size(), 3);
}

}  // namespace
