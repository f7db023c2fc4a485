// The pager of the one-table lists over a list of its own: the pages and
// their arrows, the page size box, the search, the ticks of a click,
// "Pilih Semua" and a range of rows, and the commands' steps (one ticked
// line to change, the delete of the ticked lines as one action).

#include "forms/common/CheckListPager.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;
using mv::test::tickedRows;
using mv::test::typeInto;

class Pager : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 250; ++i) lines << QStringLiteral("LINE %1").arg(i);
        view = new mv::CheckListView(&window);
        view->setHeaders({QString(), QStringLiteral("No."), QStringLiteral("Nama")});
        CheckListPager::Hooks hooks;
        hooks.matching = [this](int criterion, const QString& keyword) {
            asked = {criterion, keyword};
            QList<int> out;
            for (int i = 0; i < lines.size(); ++i)
                if (criterion == 0 || lines[i].contains(keyword)) out << i;
            return out;
        };
        hooks.cells = [this](int line) { return QStringList{lines[line]}; };
        hooks.reload = [this] { ++reloads; };
        pager = new CheckListPager(&window, view, std::move(hooks));
        auto* layout = new QVBoxLayout(&window);
        layout->addLayout(pager->pagingRow());
        layout->addLayout(pager->toolsRow());
        layout->addWidget(view);
        pager->restart({QStringLiteral("Semua"), QStringLiteral("Nama")});
        pager->fill();
        ASSERT_TRUE(mv::test::showActive(window));
    }

    QString pageText() const { return pager->pageBox()->text(); }
    void click(const char* name) { child<QPushButton>(&window, name)->click(); }
    // The first cell after "No." of the rows shown.
    QString firstShown() const {
        return pager->pageLines().isEmpty() ? QString() : lines[pager->pageLines()[0]];
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    QWidget window;
    mv::CheckListView* view = nullptr;
    CheckListPager* pager = nullptr;
    QStringList lines;
    std::pair<int, QString> asked;
    int reloads = 0;
};

TEST_F(Pager, TurnsPagesOfTheSizeTyped) {
    EXPECT_EQ(view->rowTotal(), 100);
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 3 Halaman"));
    const struct Step {
        const char* arrow;
        const char* page;
        int rows;
        const char* first;
    } steps[] = {
        {"cmdFirstLastPgFinal_1", "Halaman 3 Dari 3 Halaman", 50, "LINE 200"},
        {"cmdPrevNextPgFinal_1", "Halaman 3 Dari 3 Halaman", 50, "LINE 200"},  // no page past the last
        {"cmdPrevNextPgFinal_0", "Halaman 2 Dari 3 Halaman", 100, "LINE 100"},
        {"cmdFirstLastPgFinal_0", "Halaman 1 Dari 3 Halaman", 100, "LINE 0"},
        {"cmdPrevNextPgFinal_0", "Halaman 1 Dari 3 Halaman", 100, "LINE 0"},  // none before the first
    };
    for (const Step& s : steps) {
        click(s.arrow);
        EXPECT_EQ(pageText(), QString::fromLatin1(s.page)) << s.arrow;
        EXPECT_EQ(view->rowTotal(), s.rows) << s.arrow;
        EXPECT_EQ(firstShown(), QString::fromLatin1(s.first)) << s.arrow;
    }
    // The rows are numbered from 1 on every page.
    click("cmdPrevNextPgFinal_1");
    EXPECT_EQ(mv::test::cellText(view, 0, 1), QStringLiteral("1"));

    // A size that is no size is refused and the old one comes back; another
    // size shows its first page.
    typeInto(pager->pageSizeBox(), QStringLiteral("0"), Qt::Key_Tab);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol")});
    EXPECT_EQ(pager->pageSizeBox()->text(), QStringLiteral("100"));
    typeInto(pager->pageSizeBox(), QStringLiteral("60"), Qt::Key_Tab);
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 5 Halaman"));
    EXPECT_EQ(view->rowTotal(), 60);

    // Lines gone since the page was shown: the page begins beyond the last
    // line, and the list is read afresh.
    click("cmdFirstLastPgFinal_1");
    lines = lines.mid(0, 30);
    EXPECT_EQ(reloads, 0);
    pager->fill();
    EXPECT_EQ(reloads, 1);
}

TEST_F(Pager, SearchesByTheChosenCriterion) {
    pager->criteriaBox()->setCurrentIndex(1);
    pager->keywordBox()->setText(QStringLiteral(" LINE 24 "));
    click("cmdCariLvFinal");
    EXPECT_EQ(asked, std::make_pair(1, QStringLiteral("LINE 24")));
    // LINE 24 and LINE 240 to 249.
    EXPECT_EQ(view->rowTotal(), 11);
    EXPECT_EQ(pageText(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    // The first criterion is every line: its keyword goes.
    pager->criteriaBox()->setCurrentIndex(0);
    click("cmdCariLvFinal");
    EXPECT_TRUE(pager->keywordBox()->text().isEmpty());
    EXPECT_EQ(view->rowTotal(), 100);
}

TEST_F(Pager, TicksRowsByClickSelectAllAndRange) {
    click("cmdPrevNextPgFinal_1");  // page 2: lines 100 to 199

    // A click ticks its row alone; a second click on it unticks it.
    emit view->rowClicked(2);
    emit view->rowClicked(5);
    EXPECT_EQ(tickedRows(view), QList<int>{5});
    EXPECT_EQ(pager->tickedLines(), QList<int>{105});
    emit view->rowClicked(5);
    EXPECT_TRUE(tickedRows(view).isEmpty());

    // "Pilih Semua" ticks every row of the page and clears with its tick.
    pager->selectAllBox()->click();
    EXPECT_EQ(tickedRows(view).size(), 100);
    EXPECT_EQ(pager->tickedLines().first(), 100);
    EXPECT_EQ(pager->tickedLines().last(), 199);
    pager->selectAllBox()->click();
    EXPECT_TRUE(tickedRows(view).isEmpty());

    // "Baris :" takes the place of "Pilih Semua" and ticks the rows between
    // its boxes, in either order, a row past the last as the last.
    pager->selectAllBox()->click();
    pager->rangeBox()->click();
    EXPECT_FALSE(pager->selectAllBox()->isChecked());
    EXPECT_TRUE(tickedRows(view).isEmpty());
    auto* from = child<QLineEdit>(&window, "Text6");
    auto* to = child<QLineEdit>(&window, "Text7");
    ASSERT_TRUE(from->isEnabled());
    typeInto(from, QStringLiteral("5"));
    typeInto(to, QStringLiteral("2"));
    EXPECT_EQ(tickedRows(view), (QList<int>{1, 2, 3, 4}));
    typeInto(to, QStringLiteral("999"));
    EXPECT_EQ(to->text(), QStringLiteral("100"));
    EXPECT_EQ(tickedRows(view).size(), 96);

    // A click on a row releases the range and ticks that row alone.
    emit view->rowClicked(0);
    EXPECT_FALSE(pager->rangeBox()->isChecked());
    EXPECT_FALSE(from->isEnabled());
    EXPECT_EQ(tickedRows(view), QList<int>{0});

    // Another page starts with nothing ticked.
    pager->selectAllBox()->click();
    click("cmdPrevNextPgFinal_1");
    EXPECT_TRUE(tickedRows(view).isEmpty());
    EXPECT_FALSE(pager->selectAllBox()->isChecked());
}

TEST_F(Pager, OneTickedLineToChange) {
    EXPECT_EQ(pager->oneTicked(), std::nullopt);
    emit view->rowClicked(3);
    EXPECT_EQ(pager->oneTicked(), 3);
    pager->selectAllBox()->click();
    EXPECT_EQ(pager->oneTicked(), std::nullopt);
    EXPECT_EQ(messages->texts(), (QStringList{QStringLiteral("Pilih Data Yang Akan Diubah"),
                                              QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah")}));
}

// Each line of the list is a row of a table of its own; the delete removes
// the rows of the ticked lines, all or none.
TEST_F(Pager, DeletesTheTickedLinesAsOneAction) {
    const mv::Connection cn = db.connection();
    cn.execute(QStringLiteral("CREATE TABLE entries (line INTEGER PRIMARY KEY)"));
    const auto store = [&](const QList<int>& stored) {
        cn.execute(QStringLiteral("DELETE FROM entries"));
        for (int line : stored) cn.execute(QStringLiteral("INSERT INTO entries VALUES (?)"), {line});
    };
    const auto storedLines = [&] {
        QList<int> out;
        mv::Recordset rs = cn.query(QStringLiteral("SELECT line FROM entries ORDER BY line"));
        for (; !rs.eof(); rs.moveNext()) out << rs.value(0).toInt();
        return out;
    };
    CheckListPager::Deletion deletion;
    deletion.stored = [&](int line) -> std::optional<bool> {
        return cn.query(QStringLiteral("SELECT 1 FROM entries WHERE line = ?"), {line}).recordCount() > 0;
    };
    deletion.missing = [](int line) { return QStringLiteral("LINE %1 Tidak Ada").arg(line); };
    deletion.remove = [&](int line) {
        mv::Connection::current().execute(QStringLiteral("DELETE FROM entries WHERE line = ?"), {line});
        return true;
    };
    auto progress = std::make_shared<mv::ScriptedProgress>();
    const std::shared_ptr<mv::Progress> previous = mv::setProgress(progress);

    EXPECT_FALSE(pager->removeTicked(deletion));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Pilih Data Yang Akan Dihapus")});

    const struct Case {
        const char* what;
        QList<int> stored;
        mv::Answer answer;
        qint64 cancelAt;
        bool landed;
        QList<int> left;
        const char* told;  // after the question
    } cases[] = {
        {"the question answered No", {1, 2, 3, 9}, mv::Answer::No, -1, false, {1, 2, 3, 9}, nullptr},
        {"a line gone meanwhile", {1, 3, 9}, mv::Answer::Yes, -1, false, {1, 3, 9}, "LINE 2 Tidak Ada"},
        {"a cancel", {1, 2, 3, 9}, mv::Answer::Yes, 2, false, {1, 2, 3, 9}, nullptr},
        {"every line stored", {1, 2, 3, 9}, mv::Answer::Yes, -1, true, {9}, "Data Berhasil Dihapus"},
    };
    for (const Case& c : cases) {
        store(c.stored);
        pager->rangeBox()->click();
        typeInto(child<QLineEdit>(&window, "Text6"), QStringLiteral("2"));
        typeInto(child<QLineEdit>(&window, "Text7"), QStringLiteral("4"));
        ASSERT_EQ(pager->tickedLines(), (QList<int>{1, 2, 3})) << c.what;
        messages->clear();
        messages->answer(c.answer);
        progress->cancelAt(c.cancelAt);
        EXPECT_EQ(pager->removeTicked(deletion), c.landed) << c.what;
        EXPECT_EQ(storedLines(), c.left) << c.what;
        QStringList told = messages->texts();
        told.removeFirst();  // the question
        EXPECT_EQ(told, c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{}) << c.what;
        pager->release();
    }
    mv::setProgress(previous);
}

}  // namespace
