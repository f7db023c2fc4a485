// The minimum-wage window: the list, the proposal of a new period, the two
// date rules, and that each save and delete lands whole before it says so.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Shell.h"
#include "frmMenu.h"
#include "frmSettingUMP.h"
#include "mCommon.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace,
// where QString lives. Without it a failed comparison would not print the string as plain quoted
// text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using mv::test::child;
using mv::test::q;

namespace {

// The start may equal the end of the period before but not precede it: against an end of
// 30/06/2010, a start of 29/06/2010 brings this text and 30/06/2010 passes.
inline const QString kStart =
    q("Tanggal Awal Berlaku Tidak Boleh Kurang Dari Tanggal Akhir Berlaku Zuvu Sebelumnya");
// The tests expect this text for equal dates too, so a period has to end at least one day after it
// starts.
inline const QString kEnd = q("Tanggal Akhir Berlaku Tidak Boleh Kurang Dari Tanggal Awal Berlaku");
inline const QString kSaved = q("Data Berhasil Disimpan");
inline const QString kDeleted = q("Data Berhasil Dihapus");

// Opens the real window through the real menu, on a table with two known periods and a clock that
// stands still. Tests reach the widgets by object name, so renaming one in the form breaks them
// here.
class SettingUMP : public ::testing::Test {
  protected:
    SettingUMP() {
        // The proposal for an empty table uses today's date, so the clock is held at 10/02/2010 to
        // give the tests a fixed answer.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 2, 10), QTime(9, 0))));
        cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU"));
        // Period 2 starts on 31/12/2009, the day period 1 ends. The shared day is a legal state
        // under the start rule.
        cn.execute(
            q("INSERT INTO SETTING_UMP_PPH_ZUVU (KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR) "
              "VALUES (1, 1000000, ?, ?), (2, 1100000, ?, ?)"),
            {QDate(2009, 1, 1), QDate(2009, 12, 31), QDate(2009, 12, 31), QDate(2010, 6, 30)});
        // The shell is shared by the whole process. It is replaced before the menu is built and
        // before the right is set, so nothing from an earlier test reaches this one and the right
        // is not wiped again.
        shell() = Shell{};
        menu = std::make_unique<frmMenu>();
        // The right is given first, then applied to the menus, then the lock is refreshed. The
        // item has to end up enabled, because a disabled QAction ignores trigger() and open()
        // would find no window.
        shell().gHakMenu.set(QLatin1StringView("mnuSettingUMP"), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1200, 800);
        mv::test::showActive(*menu);
    }
    // Faults are cleared before the menu goes, so that closing the window cannot run into an
    // injected failure. The menu is destroyed while the message script, the connection and the
    // fixed clock still exist.
    ~SettingUMP() override {
        mCommon::SetMenuPermission(false);
        mv::FaultInjection::clear();
        menu.reset();
        mv::setClock(nullptr);
    }

    // Returns null when no window came up, so tests wrap the call in ASSERT_TRUE before they touch
    // a widget through w.
    frmSettingUMP* open() {
        menu->item(q("mnuSettingUMP"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmSettingUMP*>();
        EXPECT_TRUE(w);
        return w;
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvPTKP"); }
    QPushButton* button(const char* name) { return child<QPushButton>(w, name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(w, name); }
    QDateEdit* picker(int i) { return child<QDateEdit>(w, QStringLiteral("DTPicker1_%1").arg(i)); }
    // Reads columns 1 to 4: code, amount, start and end. The result counts from 0, so
    // row(1).value(1) is the amount of the second row.
    QStringList row(int r) {
        QStringList out;
        for (int c = 1; c <= 4; ++c) out << mv::test::cellText(list(), r, c);
        return out;
    }
    int stored() { return cn.scalar(q("SELECT COUNT(*) FROM SETTING_UMP_PPH_ZUVU")).toInt(); }
    QStringList table() { return mv::test::snapshot(cn, {q("SETTING_UMP_PPH_ZUVU")}); }
    // Sends a real mouse click to the viewport, since that is the widget of an item view that
    // receives mouse events. The centre of column 2 is the point hit.
    void click(int r) {
        const QRect rect = list()->visualItemRect(list()->item(r, 2));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // The answer is set before the click because the question is asked while the click is still
    // running. In the message log the question comes first and the result second, at index 1.
    void save(mv::Answer a = mv::Answer::Yes) {
        messages->answer(a);
        button("cmdUpdate")->click();
        QApplication::processEvents();
    }
    bool entryState() { return button("cmdUpdate")->isEnabled() && box("txtFields_1")->isEnabled(); }

    // The order of these members matters: the connection is taken from the database, and members
    // are destroyed in reverse, so the database goes last.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::unique_ptr<frmMenu> menu;
    // Not owned here: the window is a child of the menu, and the pointer is dead once the menu is
    // reset.
    frmSettingUMP* w = nullptr;
};

TEST_F(SettingUMP, OpensOnTheStoredPeriodsInTheBrowseState) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), q("Setting Upah Minimum Provinsi"));
    EXPECT_EQ(row(0), (QStringList{q("1"), q("1.000.000,00"), q("01/01/2009"), q("31/12/2009")}));
    EXPECT_EQ(row(1), (QStringList{q("2"), q("1.100.000,00"), q("31/12/2009"), q("30/06/2010")}));
    EXPECT_TRUE(button("cmdAdd")->isEnabled());
    // Change and Delete wait for a ticked row, and a freshly opened list has none.
    EXPECT_FALSE(button("cmdEd")->isEnabled());
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
    EXPECT_FALSE(button("cmdDelete")->isEnabled());
    EXPECT_FALSE(box("txtFields_1")->isEnabled());
    EXPECT_EQ(menu->menuLock().count(), 1);  // the main menus locked
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The empty list's message stands over the window, once it is on screen.
TEST_F(SettingUMP, TheEmptyListIsToldOnceTheWindowIsShown) {
    auto seen = std::make_shared<mv::test::MessagesNotingScreen>();
    // The window is looked up afresh through the menu, because the message may arrive while open()
    // is still handling events and w is not yet set.
    seen->onScreen = [this] {
        auto* form = menu->findChild<frmSettingUMP*>();
        return form && form->isVisible();
    };
    // Takes the place of the fixture's scripted messages for the opening, and the earlier service
    // is put back afterwards.
    const auto previous = mv::setMessageService(seen);
    cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU"));
    open();
    // The message can come from a later turn of the event loop, so the test polls for up to a
    // second instead of checking at once.
    QTRY_COMPARE_WITH_TIMEOUT(seen->texts().size(), 1, 1000);
    mv::setMessageService(previous);
    EXPECT_EQ(seen->texts(), QStringList{q("Daftar UMP Belum Terisi")});
    EXPECT_EQ(seen->seen, QList<bool>{true});
    // One more round of events shows that the message is not repeated.
    QApplication::processEvents();
    EXPECT_EQ(seen->texts().size(), 1);
}

TEST_F(SettingUMP, AnEmptyTableProposesOneAndTodayAndSaveRunsTheEndRule) {
    cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU"));
    ASSERT_TRUE(open());
    QTRY_COMPARE_WITH_TIMEOUT(messages->texts(), QStringList{q("Daftar UMP Belum Terisi")}, 1000);
    // With no rows there is nothing to select, so the box does not stay ticked.
    child<QCheckBox>(w, "Check1")->click();
    EXPECT_FALSE(child<QCheckBox>(w, "Check1")->isChecked());
    button("cmdAdd")->click();
    EXPECT_EQ(box("txtFields_0")->text(), q("1"));
    EXPECT_EQ(picker(0)->date(), QDate(2010, 2, 10));
    EXPECT_EQ(picker(1)->date(), QDate(2010, 2, 10));
    box("txtFields_1")->setText(q("1000000"));
    messages->clear();
    save();
    // Index 0 is the question and index 1 the refusal: start and end are both 10/02/2010, and
    // equal dates break the end rule. value() gives an empty string for a missing index, so a lost
    // message fails the test without a crash.
    EXPECT_EQ(messages->texts().value(1), kEnd);
    EXPECT_TRUE(entryState());
    EXPECT_TRUE(stored() == 0);
}

TEST_F(SettingUMP, NewProposesTheNextCodeFromThePreviousEnd) {
    ASSERT_TRUE(open());
    button("cmdAdd")->click();
    EXPECT_EQ(box("txtFields_0")->text(), q("3"));
    EXPECT_EQ(picker(0)->date(), QDate(2010, 6, 30));
    // The proposed end lies after the proposed start, so a proposal saved with just an amount
    // passes both rules. The save test relies on this.
    EXPECT_EQ(picker(1)->date(), QDate(2011, 12, 31));
    EXPECT_EQ(box("txtFields_1")->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), box("txtFields_1"));
    EXPECT_TRUE(entryState());
}

TEST_F(SettingUMP, TheAmountBoxTakesDigitsAndEnterMovesOn) {
    ASSERT_TRUE(open());
    button("cmdAdd")->click();
    QLineEdit* amount = box("txtFields_1");
    QTest::keyClick(amount, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(amount->text(), q("0,00"));
    EXPECT_EQ(QApplication::focusWidget(), picker(0));
    // The letter and the dot are dropped, leaving 12. The text is still bare digits here, whereas
    // leaving the empty box by Enter above turned it into 0,00.
    mv::test::typeInto(amount, q("1a.2"), Qt::Key_unknown);
    EXPECT_EQ(amount->text(), q("12"));
    mv::test::typeInto(amount, q("1234567890123456"), Qt::Key_unknown);
    // Sixteen digits are typed and fifteen are kept.
    EXPECT_EQ(amount->text().size(), 15);
}

TEST_F(SettingUMP, TheStartRuleComparesWithCodeMinusOne) {
    ASSERT_TRUE(open());
    button("cmdAdd")->click();
    box("txtFields_1")->setText(q("1200000"));
    // The rule runs when the field is left, so the picker needs the focus before the date is set
    // and Tab is pressed. The new code is 3, hence the comparison with the end of code 2,
    // 30/06/2010.
    picker(0)->setFocus();
    picker(0)->setDate(QDate(2010, 6, 29));
    QTest::keyClick(picker(0), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(messages->texts(), QStringList{kStart});
    EXPECT_EQ(QApplication::focusWidget(), picker(0));
    messages->clear();
    picker(0)->setDate(QDate(2010, 6, 30));
    QTest::keyClick(picker(0), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), picker(1));
    // The start is now 30/06/2010 as well, so leaving the end field by Enter is refused and the
    // focus stays.
    picker(1)->setDate(QDate(2010, 6, 30));
    QTest::keyClick(picker(1), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messages->texts(), QStringList{kEnd});
    EXPECT_EQ(QApplication::focusWidget(), picker(1));
}

TEST_F(SettingUMP, ASavedPeriodIsListedAndNoDiscardsIt) {
    ASSERT_TRUE(open());
    button("cmdAdd")->click();
    box("txtFields_1")->setText(q("1200000"));
    // No to the question ends the entry without writing. The next New begins again, which is why
    // the amount is set a second time.
    save(mv::Answer::No);
    EXPECT_FALSE(entryState());
    EXPECT_EQ(list()->rowTotal(), 2);
    button("cmdAdd")->click();
    box("txtFields_1")->setText(q("1200000"));
    messages->clear();
    save();
    EXPECT_EQ(messages->texts().value(1), kSaved);
    EXPECT_EQ(row(2), (QStringList{q("3"), q("1.200.000,00"), q("30/06/2010"), q("31/12/2011")}));
    EXPECT_FALSE(entryState());
}

TEST_F(SettingUMP, AClickShowsItsRowAndChangeSavesItInPlace) {
    ASSERT_TRUE(open());
    click(1);
    EXPECT_EQ(mv::test::tickedRows(list()), QList<int>{1});
    EXPECT_EQ(box("txtFields_0")->text(), q("2"));
    EXPECT_EQ(box("txtFields_1")->text(), q("1.100.000,00"));
    EXPECT_TRUE(button("cmdEd")->isEnabled());
    EXPECT_TRUE(button("cmdDelete")->isEnabled());
    // A second click on the same row takes the tick off and empties the fields.
    click(1);
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());
    EXPECT_EQ(box("txtFields_0")->text(), QString());
    click(1);
    button("cmdEd")->click();
    mv::test::typeInto(box("txtFields_1"), q("1150000"), Qt::Key_unknown);
    save();
    EXPECT_EQ(list()->rowTotal(), 2);
    EXPECT_EQ(row(1).value(1), q("1.150.000,00"));
    // Select all, then a click: only that row.
    child<QCheckBox>(w, "Check1")->click();
    EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1}));
    // Row 0 is already ticked here, yet the click does not untick it: with several rows ticked, a
    // click reduces the choice to the clicked one.
    click(0);
    EXPECT_EQ(mv::test::tickedRows(list()), QList<int>{0});
    EXPECT_EQ(box("txtFields_0")->text(), q("1"));
}

TEST_F(SettingUMP, NewKeepsTheShownAmountAndAGoneCodeIsProposedAgain) {
    ASSERT_TRUE(open());
    click(1);
    button("cmdAdd")->click();
    EXPECT_EQ(child<mv::AmountBox>(w, "txtFields_1")->value().toDouble(), 1100000);
    // The row goes behind the window's back. With just code 1 left in the table the next New has
    // to propose 2, so the code cannot be one remembered from the earlier proposal.
    cn.execute(q("DELETE FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP = 2"));
    save(mv::Answer::No);
    button("cmdAdd")->click();
    EXPECT_EQ(box("txtFields_0")->text(), q("2"));
}

TEST_F(SettingUMP, DeleteAsksAndNoKeepsTheTicks) {
    ASSERT_TRUE(open());
    // The button is disabled while nothing is ticked. Enabling it by hand reaches the check inside
    // the delete itself.
    button("cmdDelete")->setEnabled(true);
    button("cmdDelete")->click();
    EXPECT_EQ(messages->texts(), QStringList{q("Pilih Data Yang Akan Dihapus !")});
    child<QCheckBox>(w, "Check1")->click();
    messages->clear();
    messages->answer(mv::Answer::No);
    button("cmdDelete")->click();
    EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1}));
    EXPECT_EQ(stored(), 2);
    messages->answer(mv::Answer::Yes);
    button("cmdDelete")->click();
    // The first two texts are the questions answered No and Yes. After them come the success and
    // then the notice of the emptied list.
    EXPECT_EQ(messages->texts().mid(2), (QStringList{kDeleted, q("Daftar UMP Belum Terisi")}))
        << messages->texts().join(q("|")).toStdString();
    EXPECT_TRUE(stored() == 0);
}

// Each statement of a save and of a delete pass made to fail: the table as
// it was, one message, no success text, the entry or the ticks kept.
TEST_F(SettingUMP, AFailureAnywhereLeavesTheTableAsItWas) {
    ASSERT_TRUE(open());
    click(1);
    button("cmdEd")->click();
    box("txtFields_1")->setText(q("1150000"));
    // The last function is one attempt and reports whether it landed; the one before it reads the
    // table, so that the state before and after a failure can be compared.
    int swept = mv::test::sweepFaults(
        *messages, [this] { return table(); },
        [this] {
            save();
            // The success text is searched for in the whole log, because reading the list again
            // afterwards can fail and add a message behind it.
            const bool saved = messages->texts().contains(kSaved);
            if (!saved) {
                // A failed save has to stay in the entry state, also because the next attempt
                // clicks Save without pressing Change again.
                EXPECT_TRUE(entryState());
            }
            return saved;
        },
        true);
    EXPECT_GE(swept, 1);
    EXPECT_FALSE(entryState());
    EXPECT_EQ(cn.scalar(q("SELECT UMP_PER_BULAN FROM SETTING_UMP_PPH_ZUVU WHERE KODE_UMP = 2")).toDouble(),
              1150000);
    // The run that landed may have failed in reading the list again after
    // its success: "&Baru" and No read it once more.
    button("cmdAdd")->click();
    save(mv::Answer::No);
    child<QCheckBox>(w, "Check1")->click();
    ASSERT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1}));
    swept = mv::test::sweepFaults(
        *messages, [this] { return table(); },
        [this] {
            messages->answer(mv::Answer::Yes);
            button("cmdDelete")->click();
            QApplication::processEvents();
            const bool deleted = messages->texts().contains(kDeleted);
            if (!deleted) {
                // The ticks have to survive a failure, since the next attempt deletes by the same
                // ticks.
                EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1}));
            }
            return deleted;
        },
        true);
    EXPECT_GE(swept, 1);
    EXPECT_TRUE(stored() == 0);
}

}  // namespace
