// The file dialogs of the running program.

#include "mv/GuiServices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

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

// The program's Open dialog on `folder`; what it answers.
std::optional<QString> openDialog(const QString& folder, const QString& filter) {
    mv::WidgetFileDialogs dialogs;
    mv::FileDialogRequest request;
    request.kind = mv::FileDialogRequest::Open;
    request.directory = folder;
    request.filter = filter;
    return dialogs.choose(request);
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
    EXPECT_FALSE(openDialog(db.folder(), QStringLiteral("File DataBase (*.db)")));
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

// The detail list shows a reporting file's long name whole, with its size
// and time beside it in the program's language (Indonesian month names),
// whatever the system's locale.
TEST(FileDialogs, TheDetailListShowsWholeNamesAndIndonesianDates) {
    QTemporaryDir folder;
    const QString name = QStringLiteral("012345674012000200912090F113201_lampiran_bukti_potong.csv");
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(498, 'x'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2009, 8, 15), QTime(10, 25)), QFileDevice::FileModificationTime));
    file.close();

    QString shownDate;
    QString shownSize;
    std::vector<int> missing;  // columns narrower than their text
    mv::test::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        dialog->setViewMode(QFileDialog::Detail);
        QAbstractItemModel* model = details->model();
        QModelIndex row;
        const bool found = QTest::qWaitFor(
            [&] {
                for (int r = 0; r < model->rowCount(details->rootIndex()); ++r)
                    if (model->index(r, 0, details->rootIndex()).data().toString() == name)
                        row = model->index(r, 0, details->rootIndex());
                return row.isValid();
            },
            5000);
        ASSERT_TRUE(found);
        QCoreApplication::processEvents();
        shownSize = row.siblingAtColumn(1).data().toString();
        shownDate = row.siblingAtColumn(3).data().toString();
        const QFontMetrics metrics(details->font());
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = row.siblingAtColumn(column);
            const int icon = column == 0 ? details->iconSize().width() + 8 : 0;
            if (details->header()->sectionSize(column) <
                metrics.horizontalAdvance(cell.data().toString()) + icon)
                missing.push_back(column);
        }
        dialog->reject();
    });
    EXPECT_FALSE(openDialog(folder.path(), QStringLiteral("Ms. Excel CSV File (*.csv)")));
    EXPECT_EQ(missing, std::vector<int>{});
    EXPECT_EQ(shownDate, QStringLiteral("15 Agu 2009 10:25"));
    EXPECT_EQ(shownSize, QLocale(QLocale::Indonesian, QLocale::Indonesia).formattedDataSize(498));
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
