#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTemporaryDir>

#include "mv/GuiServices.h"
#include "mv/test/Windows.h"

namespace {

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
        {{}, {}, QStringLiteral("report"), QStringLiteral("report.csv"), QStringLiteral("Ms. Excel CSV File (*.csv)")},
        {QStringLiteral("Text File (*.txt)"), {}, QStringLiteral("report"), QStringLiteral("report.txt"),
         QStringLiteral("Text File (*.txt)")},
        {{}, QStringLiteral("Text File (*.txt)"), QStringLiteral("report"), QStringLiteral("report.txt"),
         QStringLiteral("Text File (*.txt)")},
        {{}, {}, QStringLiteral("report.txt"), QStringLiteral("report.txt"),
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
