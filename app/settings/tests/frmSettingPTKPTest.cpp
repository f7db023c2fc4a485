// The PTKP window: the list, the new and the edited period with their date
// checks, the delete of the ticked codes, and that each save and delete
// lands whole before the window goes on.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "SettingsWindowFixture.h"
#include "frmSettingPTKP.h"
#include "mv/AmountBox.h"
#include "mv/CheckListView.h"
#include "mv/Services.h"

using mv::test::child;
using mv::test::q;

namespace {

// Runs the PTKP window through the menu on the four start-up periods, under a fixed clock. The
// window moves between a view state and an entry state, which viewState() and entryState() test as
// a whole; newPeriod() and edit() lead into the second, and a good save leads back. A row can be
// chosen by a click, ticked, or both, and these are separate conditions for changing and deleting,
// so click() and tick() are separate helpers. Tests compare the recorded messages, the table and
// the list, and two of them repeat a save or a delete under injected database faults.
inline const QString kStart = q("Awal Zuvu Berlaku Tidak Boleh Kurang Dari Akhir Berlaku Zuvu Sebelumnya");
inline const QString kWrongDates = q("Anda Salah Memasukkan Tanggal Berlaku !");
inline const QString kIncomplete = q("Anda Tidak Lengkap Mengisi Data");
inline const QString kDeleted = q("Data Berhasil Dihapus");
inline const QString kEmpty = q("Daftar PTKP Belum Terisi");

// The start-up rows in place: PTKP codes 1 to 4, the last from 2009.
class SettingPTKP : public SettingsWindowFixture {
  protected:
    // The base fixture has made `cn` and `menu` by the time this body runs. The start-up rows are
    // written before any test opens the window.
    SettingPTKP() {
        // A fixed day keeps the results from depending on the date of the run.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 2, 10), QTime(9, 0))));
        {
            // The block ends this object's life before the menu is refreshed.
            mCreaTable startUp;
            startUp.pUpdatePTKP2009();
        }
        shell().gHakMenu.set(QLatin1StringView("mnuSettingPTKP"), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
    }
    // The clock is set for the whole process, so it must not stay on for the next test.
    ~SettingPTKP() override { mv::setClock(nullptr); }

    // Finds the window by type under the menu. Tests that open it twice close it first, or the old
    // one could be returned; after closing, `w` is stale until the next call.
    frmSettingPTKP* open() {
        menu->item(q("mnuSettingPTKP"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmSettingPTKP*>();
        EXPECT_TRUE(w);
        return w;
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvPTKP"); }
    QPushButton* button(const char* name) { return child<QPushButton>(w, name); }
    // Box 0 holds the code and stays disabled, box 1 the PTKP amount, box 2 the amount per
    // dependant.
    QLineEdit* box(int i) { return child<QLineEdit>(w, QStringLiteral("txtFields_%1").arg(i)); }
    // The same widgets as box(), taken as their own type to read the number instead of the text.
    mv::AmountBox* amount(int i) { return child<mv::AmountBox>(w, QStringLiteral("txtFields_%1").arg(i)); }
    QDateEdit* picker(int i) { return child<QDateEdit>(w, QStringLiteral("DTPicker1_%1").arg(i)); }
    QCheckBox* all() { return child<QCheckBox>(w, "Check1"); }
    // Leaves out column 0, so index 0 is the running number, 1 and 2 are the amounts, 3 and 4 the
    // dates: row(1).value(1) is the PTKP amount of the second row.
    QStringList row(int r) {
        QStringList out;
        for (int c = 1; c <= 5; ++c) out << mv::test::cellText(list(), r, c);
        return out;
    }
    // Reads the codes from the database and not from the list, so the two can be checked against
    // each other.
    QStringList codes() {
        QStringList out;
        mv::Cursor c = cn.cursor(q("SELECT KdPTKP FROM RefPTKP ORDER BY KdPTKP"));
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The whole table as text, for comparing before and after.
    QStringList table() { return mv::test::snapshot(cn, {q("RefPTKP")}); }
    // A click on a row: it becomes the chosen row.
    void click(int r) {
        // A click chooses the row without ticking it; the rectangle is in viewport coordinates, so
        // the viewport gets the click.
        const QRect rect = list()->visualItemRect(list()->item(r, 2));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    // Sets the ticks directly and not by mouse, so no row becomes the chosen one.
    void tick(std::initializer_list<int> rows) {
        for (int r : rows) list()->setTickedRow(r, true);
    }
    // The answers are queued before the click because the questions come up while it runs. Earlier
    // messages are kept, so a test clears them first when it wants only the new ones.
    void press(const char* name, std::initializer_list<mv::Answer> answers = {}) {
        messages->answer(answers);
        button(name)->click();
        QApplication::processEvents();
    }
    // Leaves a picker by Tab, its checks running.
    void leave(int i, const QDate& d) {
        // The focus comes first: the check belongs to leaving the picker, and a picker that never
        // had the focus cannot be left.
        picker(i)->setFocus();
        picker(i)->setDate(d);
        QTest::keyClick(picker(i), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // True only if the buttons, the inputs and the three empty boxes all agree. The dates are left
    // out, since the pickers keep theirs after a save.
    bool viewState() {
        return button("cmdAdd")->isEnabled() && button("cmdEd")->isEnabled() &&
               button("cmdDelete")->isEnabled() && !button("cmdUpdate")->isEnabled() &&
               !box(1)->isEnabled() && !box(2)->isEnabled() && !picker(0)->isEnabled() &&
               !picker(1)->isEnabled() && box(0)->text().isEmpty() && box(1)->text().isEmpty() &&
               box(2)->text().isEmpty();
    }
    // Holds for a new and for an edited period alike; the code in box 0 is locked in both.
    bool entryState() {
        return !button("cmdAdd")->isEnabled() && !button("cmdEd")->isEnabled() &&
               !button("cmdDelete")->isEnabled() && button("cmdUpdate")->isEnabled() && box(1)->isEnabled() &&
               box(2)->isEnabled() && picker(0)->isEnabled() && picker(1)->isEnabled() &&
               !box(0)->isEnabled();
    }
    // "&Baru" with the two amounts typed.
    void newPeriod(const char* ptkp, const char* dependant) {
        press("cmdAdd");
        box(1)->setText(q(ptkp));
        box(2)->setText(q(dependant));
    }
    // "&Ubah" on row r, ticked and chosen.
    void edit(int r) {
        tick({r});
        click(r);
        press("cmdEd", {mv::Answer::Yes});
    }

    frmSettingPTKP* w = nullptr;
};

TEST_F(SettingPTKP, OpensOnTheStoredPeriodsInTheViewState) {
    EXPECT_EQ(menu->item(q("mnuSettingPTKP"))->shortcut(), QKeySequence(q("Ctrl+K")));
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), q("Setting PTKP"));
    ASSERT_EQ(list()->rowTotal(), 4);
    // Amounts show points for thousands and a comma with two decimals, so 2880000 reads
    // 2.880.000,00.
    EXPECT_EQ(row(0),
              (QStringList{q("1"), q("2.880.000,00"), q("1.440.000,00"), q("01/01/2001"), q("31/12/2004")}));
    EXPECT_EQ(row(3),
              (QStringList{q("4"), q("15.840.000,00"), q("1.320.000,00"), q("01/01/2009"), q("31/12/2016")}));
    // The opening dates are fixed ones and come neither from the clock, set to 2010, nor from a
    // stored period.
    EXPECT_EQ(picker(0)->text(), q("Rabu, 15 Januari 2003"));
    EXPECT_EQ(picker(1)->text(), q("Kamis, 31 Desember 2099"));
    // Each label ends in one colon.
    for (int i = 0; i < 5; ++i) {
        const QString text = child<QLabel>(w, QStringLiteral("lblLabels_%1").arg(i))->text();
        EXPECT_EQ(text.count(u':'), 1) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u':')) << text.toStdString();
    }
    EXPECT_TRUE(viewState());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(menu->menuLock().count(), 1);  // the main menus locked
    button("cmdClose")->click();
    QApplication::processEvents();
    // Carries out the deferred delete now; until then findChild() could still find the closed
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(menu->findChild<frmSettingPTKP*>());
    // Closing the window gives back the one lock it took on opening.
    EXPECT_EQ(menu->menuLock().count(), 0);
}

// The proposed code is the highest stored one plus 1: codes 1, 2 and 5 give 6, so the gap at 3 and
// 4 is not filled, and an empty table gives 1.
TEST_F(SettingPTKP, NewProposesTheNextCodeAndAnEmptyTableAnyStart) {
    const struct {
        const char* what;
        const char* stored;  // the codes left
        const char* proposed;
        const QStringList opening;
    } cases[] = {
        {"empty table", "", "1", {kEmpty}},
        {"codes 1, 2, 5", "1, 2, 5", "6", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM RefPTKP"));
        // `stored` only decides between no rows and the three rows below; its text does not reach
        // the INSERT, so a further set of codes needs a change here too.
        if (*c.stored)
            cn.execute(
                q("INSERT INTO RefPTKP VALUES (1, 1, 1, '2001-01-01', '2001-12-31'), "
                  "(2, 1, 1, '2002-01-01', '2002-12-31'), (5, 1, 1, '2003-01-01', '2003-12-31')"));
        messages->clear();
        ASSERT_TRUE(open());
        // Waits because the message on an empty table can come after open() has returned.
        QTRY_COMPARE_WITH_TIMEOUT(messages->texts(), c.opening, 1000);
        press("cmdAdd");
        EXPECT_EQ(box(0)->text(), q(c.proposed));
        EXPECT_TRUE(entryState());
        EXPECT_EQ(QApplication::focusWidget(), box(1));
        EXPECT_EQ(picker(0)->date(), QDate(2003, 1, 15));  // the pickers keep their dates
        EXPECT_EQ(picker(1)->date(), QDate(2099, 12, 31));
        // With no stored period there is no earlier end to hold the start against, so even 1990
        // passes.
        if (!*c.stored) {
            messages->clear();
            leave(0, QDate(1990, 1, 1));
            EXPECT_TRUE(messages->texts().isEmpty());
        }
        // Closed in each pass, so the next open() finds a new window.
        closeFrame(w);
    }
}

// The empty list's message stands over the window, once it is on screen.
TEST_F(SettingPTKP, TheEmptyListIsToldOnceTheWindowIsShown) {
    // Notes for each message whether the window was visible when it came. It is shared because the
    // message service holds it too.
    auto seen = std::make_shared<mv::test::MessagesNotingScreen>();
    seen->onScreen = [this] {
        // Looks the window up afresh, since `w` is not yet set while open() is still running.
        auto* form = menu->findChild<frmSettingPTKP*>();
        return form && form->isVisible();
    };
    const auto previous = mv::setMessageService(seen);
    cn.execute(q("DELETE FROM RefPTKP"));
    open();
    // Polls for the message, which need not be there when open() returns.
    QTRY_COMPARE_WITH_TIMEOUT(seen->texts().size(), 1, 1000);
    mv::setMessageService(previous);
    EXPECT_EQ(seen->texts(), QStringList{kEmpty});
    EXPECT_EQ(seen->seen, QList<bool>{true});
    QApplication::processEvents();
    EXPECT_EQ(seen->texts().size(), 1);
}

TEST_F(SettingPTKP, TheAmountBoxesTakeAmountsAndEnterMovesOnFromAFilledOne) {
    ASSERT_TRUE(open());
    press("cmdAdd");
    // Leaving the box by Enter formats the amount and moves the focus to the next box.
    mv::test::typeInto(box(1), q("54000000"));
    EXPECT_EQ(box(1)->text(), q("54.000.000,00"));
    EXPECT_EQ(QApplication::focusWidget(), box(2));
    QTest::keyClick(box(2), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(2));  // empty: nothing
    // Qt::Key_unknown types without leaving, so the text is seen unformatted: letter, point and
    // minus are dropped and 123 remains.
    mv::test::typeInto(box(2), q("12a.3-"), Qt::Key_unknown);
    EXPECT_EQ(box(2)->text(), q("123"));
    QTest::keyClick(box(2), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), picker(0));
    box(2)->setFocus();
    box(2)->selectAll();
    // Pasted text keeps its points and comma, unlike typed text: they are read as thousands and
    // decimals. The result, 4500000.5, is exact in a double, so a plain comparison works.
    QApplication::clipboard()->setText(q("4.500.000,50"));
    QTest::keyClick(box(2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(amount(2)->value().toDouble(), 4500000.5);
}

TEST_F(SettingPTKP, ANewPeriodIsStoredAndTheWindowGoesBackToView) {
    ASSERT_TRUE(open());
    newPeriod("54000000", "4500000");
    // A start equal to the latest stored end is still accepted; the next test shows one day
    // earlier refused.
    leave(0, QDate(2016, 12, 31));  // the last day of code 4: shared
    leave(1, QDate(2099, 12, 31));
    press("cmdUpdate");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    // A column name cannot be bound as a parameter, so it is put into the text of the query.
    const auto stored = [this](const char* column) {
        return cn.scalar(q("SELECT %1 FROM RefPTKP WHERE KdPTKP = 5").arg(q(column)));
    };
    EXPECT_EQ(stored("PTKP").toDouble(), 54000000);
    EXPECT_EQ(stored("PTKPTanggungan").toDouble(), 4500000);
    EXPECT_EQ(stored("TglAwal").toDate(), QDate(2016, 12, 31));
    EXPECT_EQ(stored("TglAkhir").toDate(), QDate(2099, 12, 31));
    EXPECT_TRUE(viewState());
    // A save empties the three boxes, but the pickers go on showing the dates just stored.
    EXPECT_EQ(picker(0)->date(), QDate(2016, 12, 31));
    EXPECT_EQ(picker(1)->date(), QDate(2099, 12, 31));
    ASSERT_EQ(list()->rowTotal(), 5);
    EXPECT_EQ(row(4).value(1), q("54.000.000,00"));
}

TEST_F(SettingPTKP, TheDateChecksRefuseAtThePickerAndAgainAtSave) {
    ASSERT_TRUE(open());
    newPeriod("54000000", "4500000");
    // The cases sit on the edges. The latest stored end is 31/12/2016, so a start on 30/12/2016 is
    // one day too early; an end equal to the start passes, one day less does not.
    const struct {
        const char* what;
        QDate start, end;
        QString message;  // empty: accepted
    } cases[] = {
        {"start a day before the latest end", {2016, 12, 30}, {2099, 12, 31}, kStart},
        {"end equal to the start", {2017, 1, 1}, {2017, 1, 1}, {}},
        {"end a day before the start", {2017, 1, 2}, {2017, 1, 1}, kWrongDates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set without leaving the picker; leaving the end picker below is what runs the check on
        // both dates.
        picker(0)->setDate(c.start);
        messages->clear();
        leave(1, c.end);
        const QStringList expected = c.message.isEmpty() ? QStringList{} : QStringList{c.message};
        EXPECT_EQ(messages->texts(), expected);
        if (!c.message.isEmpty()) {
            // The focus returns to the start picker although it was the end picker that was left.
            EXPECT_EQ(QApplication::focusWidget(), picker(0));
            messages->clear();
            // The same dates are refused again by the save itself, with the same message and no
            // new row.
            press("cmdUpdate");
            EXPECT_EQ(messages->texts(), expected);
            EXPECT_EQ(QApplication::focusWidget(), picker(0));
            EXPECT_TRUE(entryState());
            EXPECT_EQ(codes().size(), 4);
        }
    }
    // Puts the dates right, 2/1/2017 to 31/12/2017, so the empty amount is the only reason left to
    // refuse.
    picker(1)->setDate(QDate(2017, 12, 31));
    box(2)->clear();
    messages->clear();
    press("cmdUpdate");
    EXPECT_EQ(messages->texts(), QStringList{kIncomplete});
    EXPECT_TRUE(entryState());
    EXPECT_EQ(codes().size(), 4);
}

// The pickers show the weekday in front; the keyboard types the day, the
// month and the year.
TEST_F(SettingPTKP, AWholeDateTypedIntoALongFormPickerIsTheDateTyped) {
    ASSERT_TRUE(open());
    EXPECT_EQ(QApplication::focusWidget(), list());
    press("cmdAdd");
    const struct {
        const char* what;
        bool selectAll;
        const char* typed;
        QDate expected;
        QString shown;
    } cases[] = {
        {"entered by Tab", false, "31122016", {2016, 12, 31}, q("Sabtu, 31 Desember 2016")},
        {"after Ctrl+A", true, "01012017", {2017, 1, 1}, q("Minggu, 01 Januari 2017")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the focus away first, so that each pass enters the picker anew and finds it in the
        // short form.
        box(2)->setFocus();
        picker(0)->setFocus(Qt::TabFocusReason);
        if (c.selectAll) QTest::keyClick(picker(0), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(picker(0)->displayFormat(), q("dd/MM/yyyy"));  // typed in the short form
        // The digits run on from day to month to year without separators: 31122016 becomes 31, 12
        // and 2016.
        QTest::keyClicks(picker(0), q(c.typed));
        EXPECT_EQ(picker(0)->date(), c.expected);
        // Leaving the picker brings back the long form with the weekday.
        box(2)->setFocus();
        EXPECT_EQ(picker(0)->text(), c.shown);
    }
}

TEST_F(SettingPTKP, ChangeLoadsTheFirstTickedCodeAndReplacesItUnderItsCode) {
    ASSERT_TRUE(open());
    press("cmdEd");  // no chosen row: nothing
    EXPECT_TRUE(messages->texts().isEmpty());
    // Chooses code 4 without a tick, so cmdEd asks for one instead of loading the row.
    click(3);
    press("cmdEd");
    EXPECT_EQ(messages->texts(), QStringList{q("Pilih Data Yang Akan Anda Ubah!")});
    // Rows 1 and 3 hold codes 2 and 4. Code 2 is loaded although row 3 is the chosen one: the
    // first tick decides.
    tick({1, 3});
    messages->clear();
    press("cmdEd", {mv::Answer::Yes});
    EXPECT_EQ(messages->texts(), QStringList{q("Apakah Data Tersebut Akan Diubah ?")});
    EXPECT_EQ(box(0)->text(), q("2"));
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    // Box 1 has the focus and shows the bare number for editing, while box 2 shows the formatted
    // amount.
    EXPECT_EQ(box(1)->text(), q("12000000"));
    EXPECT_EQ(box(2)->text(), q("1.200.000,00"));
    EXPECT_EQ(picker(0)->date(), QDate(2005, 1, 1));
    EXPECT_EQ(picker(1)->date(), QDate(2005, 12, 31));
    EXPECT_TRUE(entryState());
    box(1)->setText(q("12500000"));
    messages->clear();
    press("cmdUpdate");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(viewState());
    // The same four codes as before: the change replaced code 2 and did not add a fifth.
    EXPECT_EQ(codes(), (QStringList{q("1"), q("2"), q("3"), q("4")}));
    EXPECT_EQ(cn.scalar(q("SELECT PTKP FROM RefPTKP WHERE KdPTKP = 2")).toDouble(), 12500000);
    EXPECT_EQ(row(1).value(1), q("12.500.000,00"));
}

// An edited period starts no earlier than the latest end of the lower codes.
TEST_F(SettingPTKP, AnEditedStartIsHeldAgainstTheLowerCodes) {
    ASSERT_TRUE(open());
    // Row 2 holds code 3. The lower codes 1 and 2 end on 31/12/2005 at the latest, so a start on
    // 30/12/2005 is refused and one on 31/12/2005 passes. The end of code 4, in 2016, does not
    // count.
    edit(2);
    ASSERT_EQ(box(0)->text(), q("3"));
    // Taken before the refused save, to show that it changed nothing.
    const QStringList before = table();
    messages->clear();
    leave(0, QDate(2005, 12, 30));
    EXPECT_TRUE(messages->texts().isEmpty());  // no picker check in edit mode
    press("cmdUpdate");
    EXPECT_EQ(messages->texts(), QStringList{kStart});
    EXPECT_EQ(QApplication::focusWidget(), picker(0));
    EXPECT_EQ(table(), before);
    picker(0)->setDate(QDate(2005, 12, 31));
    messages->clear();
    press("cmdUpdate");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(cn.scalar(q("SELECT TglAwal FROM RefPTKP WHERE KdPTKP = 3")).toDate(), QDate(2005, 12, 31));
}

TEST_F(SettingPTKP, AFaultInAnEditsSaveLeavesThePeriodAndTheEditMode) {
    ASSERT_TRUE(open());
    edit(1);
    box(1)->setText(q("12500000"));
    // The step gives back whether the save went through. The entry is not typed again between
    // runs, so a failed save must leave the window ready for the next press.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return table(); },
        [this] {
            press("cmdUpdate");
            // Only a completed save leads back to the view state, so that state serves as the sign
            // of success.
            const bool landed = viewState();
            if (!landed) {
                EXPECT_TRUE(entryState());
                EXPECT_EQ(box(0)->text(), q("2"));
            }
            return landed;
        });
    EXPECT_GE(swept, 2);
    // Once the sweep has ended, the change from 12000000 has been stored.
    EXPECT_EQ(cn.scalar(q("SELECT PTKP FROM RefPTKP WHERE KdPTKP = 2")).toDouble(), 12500000);
}

TEST_F(SettingPTKP, DeleteRemovesTheTickedCodes) {
    const struct {
        const char* what;
        // Called after open(), because it works on the list of the window just opened.
        std::function<void()> choose;
        bool otherProgramDeletes2;
        QStringList left;
        QStringList said;  // after the question
    } cases[] = {
        {"rows 1 and 3",
         [this] {
             tick({0, 2});
             click(2);
         },
         false,
         {q("2"), q("4")},
         {kDeleted}},
        {"code 2 gone meanwhile, rows 3 and 4",
         [this] {
             tick({2, 3});
             click(3);
         },
         true,
         {q("1")},
         {kDeleted}},
        {"Hapus Semua", [this] { all()->click(); }, false, {}, {kDeleted, kEmpty}},
        {"nothing ticked, a chosen row",
         [this] { click(1); },
         false,
         {q("1"), q("2"), q("3"), q("4")},
         {kDeleted}},
    };
    // Each pass writes the four periods anew, since the pass before may have deleted some. The
    // ticks decide what goes: with only a chosen row all four codes stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM RefPTKP"));
        cn.execute(
            q("INSERT INTO RefPTKP VALUES (1, 2880000, 1440000, '2001-01-01', '2004-12-31'), "
              "(2, 12000000, 1200000, '2005-01-01', '2005-12-31'), "
              "(3, 13200000, 1200000, '2006-01-01', '2008-12-31'), "
              "(4, 15840000, 1320000, '2009-01-01', '2016-12-31')"));
        ASSERT_TRUE(open());
        c.choose();
        // Removed after the list was filled. Rows 3 and 4 must still mean codes 3 and 4, which
        // leaves only code 1.
        if (c.otherProgramDeletes2) cn.execute(q("DELETE FROM RefPTKP WHERE KdPTKP = 2"));
        messages->clear();
        press("cmdDelete", {mv::Answer::Yes});
        // mid(1) drops the question, which always comes first here.
        EXPECT_EQ(messages->texts().mid(1), c.said);
        EXPECT_EQ(codes(), c.left);
        EXPECT_EQ(list()->rowTotal(), c.left.size());
        // The running numbers close up after a delete: codes 2 and 4 stand as 1 and 2.
        for (int r = 0; r < list()->rowTotal(); ++r) EXPECT_EQ(row(r).value(0), QString::number(r + 1));
        EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());
        if (all()->isChecked()) all()->click();
        closeFrame(w);
    }
}

TEST_F(SettingPTKP, DeleteWithoutAChosenRowOrAnsweredNoOnlyRefills) {
    ASSERT_TRUE(open());
    // Ticks without a chosen row: the delete asks nothing, and refilling the list clears the
    // ticks.
    tick({0, 1});
    press("cmdDelete");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());
    tick({0});
    click(0);
    // With a chosen row the question does come; a No deletes nothing but still refills the list.
    press("cmdDelete", {mv::Answer::No});
    EXPECT_TRUE(mv::test::tickedRows(list()).isEmpty());
    EXPECT_EQ(codes().size(), 4);
}

TEST_F(SettingPTKP, AFaultInADeletePassLeavesTheTableAndTheTicks) {
    ASSERT_TRUE(open());
    // Ticked once for the whole sweep. A failed delete must keep these ticks, or the next run
    // would have nothing left to delete.
    tick({0, 2, 3});
    click(3);
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return table(); },
        [this] {
            press("cmdDelete", {mv::Answer::Yes});
            // The window is in the view state whether the delete worked or not, so the message is
            // what tells success.
            const bool deleted = messages->texts().contains(kDeleted);
            if (!deleted) {
                EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 2, 3}));
            }
            return deleted;
        },
        true);
    EXPECT_GE(swept, 3);
    // Rows 0, 2 and 3 held codes 1, 3 and 4, so only code 2 is left.
    EXPECT_EQ(codes(), QStringList{q("2")});
}

TEST_F(SettingPTKP, ClosingAsksOnlyFromTheCloseButton) {
    ASSERT_TRUE(open());
    // The second amount is left empty on purpose, so the save asked for on closing is refused as
    // incomplete. The window closes all the same and no row is added.
    newPeriod("54000000", "");
    // The start fits the latest stored end, which keeps the date check from answering first.
    picker(0)->setDate(QDate(2016, 12, 31));
    press("cmdClose", {mv::Answer::Yes});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messages->texts(), (QStringList{q("Apakan Data Tersebut Akan Disimpan ?"), kIncomplete}));
    EXPECT_FALSE(menu->findChild<frmSettingPTKP*>());
    EXPECT_EQ(codes().size(), 4);

    ASSERT_TRUE(open());
    edit(1);
    const QStringList before = table();
    box(1)->setText(q("99000000"));
    messages->clear();
    // Closes the window without its own button: no question comes and the typed 99000000 is
    // dropped.
    closeFrame(w);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_FALSE(menu->findChild<frmSettingPTKP*>());
    EXPECT_EQ(table(), before);
    EXPECT_EQ(menu->menuLock().count(), 0);
}

TEST_F(SettingPTKP, ACodePast32767OverflowsAndTheViewStays) {
    // 32767 is the largest signed 16-bit number, so the next code, 32768, no longer fits.
    cn.execute(q("INSERT INTO RefPTKP VALUES (32767, 1, 1, '2017-01-01', '2017-12-31')"));
    ASSERT_TRUE(open());
    press("cmdAdd");
    EXPECT_EQ(messages->texts(), QStringList{q("Overflow")});
    // The failed proposal must not leave the window halfway into the entry state.
    EXPECT_TRUE(viewState());
}

}  // namespace
