// The set-up wizard as the user meets it: opened from "&Setting SPT", its
// proposals, what its boxes take, which articles it offers, and that it
// hands its choice to the set-up and closes only when that is done.

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "CodeSets.h"
#include "ReturnClasses.h"
#include "SetupFixture.h"
#include "frmSettingSPT.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/test/Windows.h"

using mv::test::child;

namespace {

// The tests open the wizard from the menu, drive its child widgets by name, and read the result
// from the recorded messages, the shell and the database. Unless a test sets the clock, today lies
// in June 2009, so the wizard proposes 5/2009. The shared steps are open(), then press() for Next
// and Finish, then settle() before asking whether the wizard is gone.
class SettingWizard : public SetupFixture {
  protected:
    // The five rights are granted before a wizard is opened. Without them the article buttons are
    // disabled and the tests could not choose an article.
    SettingWizard() { logIn({"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"}); }

    // The wizard, opened as the menu item opens it.
    frmSettingSPT* open() {
        // Triggering the menu item runs the same path as the user's click. The wizard is then
        // looked up below the menu window, so it must stay a descendant of it. This method returns
        // a value and cannot use ASSERT, so callers check the pointer themselves.
        menu->item(QStringLiteral("MnuSettingSPT"))->trigger();
        QApplication::processEvents();
        auto* w = menu->findChild<frmSettingSPT*>();
        EXPECT_TRUE(w);
        return w;
    }
    // A window closed with deleteLater is not surely destroyed by processEvents alone, so the
    // deferred deletes are sent explicitly. The passes around that handle what the click queued
    // and what the destruction posts. Tests that expect a null QPointer depend on this.
    void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    static QTabWidget* tabs(QWidget* w) { return child<QTabWidget>(w, "ssTabNewWizard"); }
    // click() does nothing on a disabled button, so a press that had no effect shows up only in
    // the checks that follow it.
    static void press(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }
    static QString correction(QWidget* w) { return child<QLineEdit>(w, "Text1")->text(); }

    // One typed period: the keys, the text the box must show, and the period as the success
    // message writes it, with no leading zero in the month. "04" is shown as "April - 2009" and
    // created as "4/2009".
    struct Typed {
        const char* keys;
        const char* shown;
        const char* created;
    };
    // The wizard opened for PPh 15 and its period box made ready by `ready`:
    // the keys typed there show the period and Finish creates it.
    void typePeriod(const Typed& t, const std::function<void(QDateEdit*)>& ready) {
        SCOPED_TRACE(t.keys);
        // Several cases run within one test on the same database. Each must therefore name a
        // period not yet created, or Finish would refuse it as already there, and the messages of
        // the case before must go.
        messages->clear();
        // Finish destroys the wizard when it succeeds. The QPointer turns null then, which the
        // clean-up at the end of this helper relies on.
        QPointer<frmSettingSPT> w = open();
        ASSERT_TRUE(w);
        // Option5 is the button of article 21, as the pairs in
        // OffersOnlyArticlesWithARightAndAReturnClass show.
        child<QRadioButton>(w, "Option5")->click();
        press(w, "cmdLanjutkan");
        auto* picker = child<QDateEdit>(w, "DTPicker4");
        // A failed ASSERT inside `ready` leaves only that lambda; the typing below still goes on
        // and may add further failures.
        ready(picker);
        QTest::keyClicks(picker, QString::fromUtf8(t.keys));
        EXPECT_EQ(picker->text(), QString::fromUtf8(t.shown));
        // Finish is pressed straight after the last key, with no Enter or Tab between, so the
        // typed text must already count as the chosen period.
        press(w, "cmdFinish");
        settle();
        EXPECT_EQ(messages->texts(),
                  QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: %1 Berhasil Dibuat").arg(t.created)});
        // The wizard is still there only when Finish did not succeed. It is cancelled so that the
        // next case starts with a fresh one.
        if (w) press(w, "cmdCancelWizard");
        settle();
    }
};

// The January case crosses the year: on 15 January 2010 the month before is December 2009, so the
// year must go back along with the month.
TEST_F(SettingWizard, ProposesThePreviousMonthInIndonesian) {
    for (const auto& [today, shown] : {std::pair{QDate(2010, 1, 15), "Desember - 2009"},
                                       std::pair{QDate(2010, 3, 15), "Februari - 2010"}}) {
        // The clock is set before opening because the proposal is already in the box when open()
        // returns.
        clock->set(QDateTime(today, QTime(9, 0)));
        QPointer<frmSettingSPT> w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(child<QDateEdit>(w, "DTPicker4")->text(), QString::fromUtf8(shown));
        EXPECT_EQ(tabs(w)->currentIndex(), 0);
        EXPECT_TRUE(child<QRadioButton>(w, "Option12")->isChecked());
        press(w, "cmdCancelWizard");
        settle();
        // Cancel must destroy the window, not just hide it; a hidden one would leave this pointer
        // set.
        EXPECT_FALSE(w);
    }
}

// Next looks up the chosen period's latest correction and writes it over whatever the box holds.
// The 7 entered beforehand shows this: a 1 afterwards can only come from the lookup.
TEST_F(SettingWizard, NextProposesTheLatestStoredCorrection) {
    storeCorrections(5, 2009, 1);
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "Option5")->click();
    child<QLineEdit>(w, "Text1")->setText(QStringLiteral("7"));
    press(w, "cmdLanjutkan");  // May 2009, the month before today
    EXPECT_EQ(tabs(w)->currentIndex(), 1);
    EXPECT_EQ(correction(w), QStringLiteral("1"));
    EXPECT_TRUE(child<QDateEdit>(w, "DTPicker4")->hasFocus());  // not the hidden Next

    // A click on a tab only switches; a double click is Next.
    press(w, "cmdBack");
    // Changing the period does not look up the correction again. The box still holds the 1 found
    // for May, and the single click on the tab below must leave it there.
    child<QDateEdit>(w, "DTPicker4")->setDate(QDate(2009, 4, 1));
    QTabBar* bar = tabs(w)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs(w)->currentIndex(), 1);
    EXPECT_EQ(correction(w), QStringLiteral("1"));
    // The second page is already showing, so the double click is seen only in the correction: the
    // 1 left from May becomes April's 0.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(correction(w), QStringLiteral("0"));  // nothing stored for April
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The period is typed as well as stepped: a click on the month or the year
// selects it, and the digits typed replace it.
TEST_F(SettingWizard, APeriodPartClickedIsTypedOver) {
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "Option5")->click();
    press(w, "cmdLanjutkan");
    auto* picker = child<QDateEdit>(w, "DTPicker4");
    ASSERT_EQ(picker->date(), QDate(2009, 5, 1));
    auto* line = picker->findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    // The text's width less six pixels falls on the last digit of the year. The point is measured
    // from the font, so it holds for whatever font the test runs with.
    const int yearAt = line->fontMetrics().horizontalAdvance(picker->text()) - 6;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(yearAt, line->height() / 2));
    // The click's effect on the section may come only after further events, so the test polls for
    // up to a second. Keys sent too early would go to the month.
    QTRY_COMPARE_WITH_TIMEOUT(picker->currentSection(), QDateTimeEdit::YearSection, 1000);
    QCoreApplication::processEvents();
    QTest::keyClicks(picker, QStringLiteral("2008"));
    EXPECT_EQ(picker->date(), QDate(2008, 5, 1));

    // The same after a month whose name the toolkit mistakes.
    picker->setDate(QDate(2009, 3, 1));
    // Measured again because the text has grown from "Mei - 2008" to "Maret - 2009"; the old
    // position would no longer fall on the last digit.
    const int marchYearAt = line->fontMetrics().horizontalAdvance(picker->text()) - 6;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(marchYearAt, line->height() / 2));
    // This waits for the selected text, not for the section, which may still be the year from the
    // first half and would let the wait end at once.
    QTRY_COMPARE_WITH_TIMEOUT(line->selectedText(), QStringLiteral("2009"), 1000);
    QTest::keyClicks(picker, QStringLiteral("2008"));
    EXPECT_EQ(picker->text(), QStringLiteral("Maret - 2008"));
    EXPECT_EQ(picker->date(), QDate(2008, 3, 1));
}

// The month is typed by its number or by the beginning of its name, once
// the month part is clicked; the year follows.
TEST_F(SettingWizard, AMonthIsTypedByItsNumberOrItsName) {
    // Keys without a year keep the 2009 in the box, while "feb2008" and "Mei2007" run on into the
    // year. "Jun" and "jul" need their third letter, since "Ju" begins both Juni and Juli; "Ag" is
    // enough for Agustus. A letter that begins no month, as in "xOkt", is dropped.
    for (const Typed& t :
         {Typed{"Feb", "Februari - 2009", "2/2009"}, Typed{"feb2008", "Februari - 2008", "2/2008"},
          Typed{"04", "April - 2009", "4/2009"}, Typed{"9", "September - 2009", "9/2009"},
          Typed{"Jun", "Juni - 2009", "6/2009"}, Typed{"jul", "Juli - 2009", "7/2009"},
          Typed{"Ag", "Agustus - 2009", "8/2009"}, Typed{"Mei2007", "Mei - 2007", "5/2007"},
          Typed{"Des", "Desember - 2009", "12/2009"}, Typed{"xOkt", "Oktober - 2009", "10/2009"}})
        typePeriod(t, [](QDateEdit* picker) {
            ASSERT_EQ(picker->date(), QDate(2009, 5, 1));
            auto* line = picker->findChild<QLineEdit*>();
            ASSERT_TRUE(line);
            // Eight pixels from the left edge lies within the month's name, so the click picks the
            // month part.
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(8, line->height() / 2));
            QTRY_COMPARE_WITH_TIMEOUT(picker->currentSection(), QDateTimeEdit::MonthSection, 1000);
            QCoreApplication::processEvents();
        });
}

// A whole period typed after Ctrl+A is the period the box shows and the
// period Finish creates: the month by its number, then the year.
TEST_F(SettingWizard, APeriodTypedAfterSelectAllIsThePeriodCreated) {
    // Without a separator the first two digits are the month, so "112007" is November 2007 and not
    // January. A separator ends a month of one digit, as in "3/2008", and the box's own " - " may
    // be typed as well.
    for (const Typed& t :
         {Typed{"032009", "Maret - 2009", "3/2009"}, Typed{"122008", "Desember - 2008", "12/2008"},
          Typed{"012010", "Januari - 2010", "1/2010"}, Typed{"3/2008", "Maret - 2008", "3/2008"},
          Typed{"04 - 2007", "April - 2007", "4/2007"}, Typed{"112007", "November - 2007", "11/2007"},
          Typed{"042010", "April - 2010", "4/2010"}})
        typePeriod(t, [](QDateEdit* picker) {
            // No click is made here: Next has already put the focus on the period box, and Ctrl+A
            // must work from there.
            ASSERT_TRUE(picker->hasFocus());
            QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        });
}

// Of "a1b23" the letters are dropped, 1 and 2 are taken, and 3 finds the box full, which leaves
// 12. An emptied box gets its 0 back when it is left by Return or by Tab, and both move on to
// Finish.
TEST_F(SettingWizard, CorrectionTakesTwoDigitsAndIsNeverLeftEmpty) {
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "Option5")->click();
    press(w, "cmdLanjutkan");
    auto* box = child<QLineEdit>(w, "Text1");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("a1b23"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    box->clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_TRUE(child<QPushButton>(w, "cmdFinish")->hasFocus());

    box->setFocus();
    box->clear();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_TRUE(child<QPushButton>(w, "cmdFinish")->hasFocus());
}

TEST_F(SettingWizard, OffersOnlyArticlesWithARightAndAReturnClass) {
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    // Every family is built, and each is offered under its own caption.
    for (const auto& [o, article] :
         {std::pair{"Option5", 21}, std::pair{"Option6", 22}, std::pair{"Option7", 23},
          std::pair{"Option3", 4}, std::pair{"Option4", 15}}) {
        EXPECT_TRUE(child<QRadioButton>(w, o)->isEnabled()) << o;
        EXPECT_EQ(child<QRadioButton>(w, o)->text(),
                  QString(CodeSets::familyOfArticle(article)->captions.setup))
            << o;
    }
    // The ampersand marks the shortcut key, so the user reads "Pasal 15". The literal is checked
    // here because the loop above only compares the button with the caption table.
    EXPECT_EQ(child<QRadioButton>(w, "Option4")->text(), QStringLiteral("Pasal 1&5"));
    press(w, "cmdCancelWizard");
    settle();

    // Without its right, a built family is not offered.
    shell().gHakMenu.set(QStringLiteral("mnuPPh21"), false);
    shell().gHakMenu.set(QStringLiteral("mnuPPh23"), false);
    shell().gHakMenu.set(QStringLiteral("mnuPPh4"), false);
    shell().gHakMenu.set(QStringLiteral("mnuPPh22"), false);
    shell().gHakMenu.set(QStringLiteral("mnuPPh15"), false);
    // The rights were withdrawn while no wizard was open, so it is this new one that must take
    // them into account.
    w = open();
    ASSERT_TRUE(w);
    for (const char* o : {"Option5", "Option6", "Option7", "Option3", "Option4"})
        EXPECT_FALSE(child<QRadioButton>(w, o)->isEnabled()) << o;
}

// PPh 15 by keyboard alone: the article, Next, the month stepped back to
// March, Finish; the return of 03/2009 is created and its menu opened.
TEST_F(SettingWizard, SetsUpAPph15PeriodByKeyboard) {
    QPointer<frmSettingSPT> w = open();
    ASSERT_TRUE(w);
    auto* pph15 = child<QRadioButton>(w, "Option4");
    pph15->setFocus();
    QTest::keyClick(pph15, Qt::Key_Space);
    ASSERT_TRUE(pph15->isChecked());
    QTest::keyClick(child<QPushButton>(w, "cmdLanjutkan"), Qt::Key_Space);
    ASSERT_EQ(tabs(w)->currentIndex(), 1);
    auto* picker = child<QDateEdit>(w, "DTPicker4");
    ASSERT_EQ(picker->date(), QDate(2009, 5, 1));
    picker->setFocus();
    // The arrow keys step the current section. With the year current, two presses of Down would
    // lead to May 2007 instead of March 2009.
    picker->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    ASSERT_EQ(picker->date(), QDate(2009, 3, 1));
    QTest::keyClick(child<QPushButton>(w, "cmdFinish"), Qt::Key_Space);
    settle();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: 3/2009 Berhasil Dibuat")});
    EXPECT_FALSE(w);
    EXPECT_EQ(shell().gKdForm, QStringLiteral("F113205"));
    EXPECT_EQ(cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113205' AND "
                                       "MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0"))
                  .toInt(),
              1);
    EXPECT_TRUE(menuEnabled("mnuPPh15"));
}

TEST_F(SettingWizard, FinishWaitsForAnArticle) {
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    auto* finish = child<QPushButton>(w, "cmdFinish");
    // Next goes on to the second page even with no article chosen; it is Finish that stays
    // disabled there.
    press(w, "cmdLanjutkan");
    EXPECT_FALSE(finish->isEnabled());
    press(w, "cmdBack");
    child<QRadioButton>(w, "Option5")->click();
    press(w, "cmdLanjutkan");
    EXPECT_TRUE(finish->isEnabled());
}

TEST_F(SettingWizard, CancelOnEitherPageChangesNothingAndGivesTheMenusBack) {
    for (const char* cancel : {"cmdCancelWizard", "cmdCancelAll"}) {
        frmSettingSPT* w = open();
        ASSERT_TRUE(w);
        EXPECT_FALSE(menuEnabled("mnuSetting"));
        EXPECT_FALSE(menuEnabled("mnuFile"));
        // Taken while the wizard is open, so that the comparison covers what was chosen and
        // cancelled in it.
        const QStringList before = state();
        const QString mode = shell().gSetupMode;
        child<QRadioButton>(w, "Option5")->click();
        press(w, "cmdLanjutkan");
        // Each Cancel button is tried from its own page: cmdCancelWizard after going back to the
        // first, cmdCancelAll on the second.
        if (QByteArrayView(cancel) == "cmdCancelWizard") press(w, "cmdBack");
        press(w, cancel);
        settle();
        EXPECT_FALSE(menu->findChild<frmSettingSPT*>()) << cancel;
        EXPECT_EQ(state(), before);
        EXPECT_EQ(shell().gSetupMode, mode);
        EXPECT_TRUE(menuEnabled("mnuSetting")) << cancel;
        EXPECT_TRUE(menuEnabled("mnuFile"));
    }
}

TEST_F(SettingWizard, FinishSetsUpAndClosesOrTurnsBackToTheFirstPage) {
    QPointer<frmSettingSPT> w = open();
    ASSERT_TRUE(w);
    child<QRadioButton>(w, "Option5")->click();
    press(w, "cmdLanjutkan");
    press(w, "cmdFinish");
    settle();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: 5/2009 Berhasil Dibuat")});
    EXPECT_FALSE(w);
    EXPECT_EQ(shell().gSetupMode, QStringLiteral("New"));
    EXPECT_EQ(shell().gKdForm, QStringLiteral("F113201"));
    EXPECT_EQ(shell().period(CodeSets::Article::PPh21).month, QStringLiteral("05"));
    EXPECT_TRUE(menuEnabled("mnuPPh21"));
    EXPECT_TRUE(menuEnabled("mnuSetting"));

    // The same again is refused: page 0, the wizard open.
    messages->clear();
    w = open();
    child<QRadioButton>(w, "Option5")->click();
    press(w, "cmdLanjutkan");
    child<QLineEdit>(w, "Text1")->setText(QStringLiteral("0"));
    press(w, "cmdFinish");
    settle();
    // A refusal leaves the same wizard open, and the next step goes on with it instead of opening
    // another.
    ASSERT_TRUE(w);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral(
                  "SPT PPh Untuk Zuvu Pajak: 5/2009 Sudah Ada, Silahkan Tentukan Pilihan Lain")});
    EXPECT_EQ(tabs(w)->currentIndex(), 0);

    // Open the one stored.
    messages->clear();
    // Option13 switches from creating to opening. The period is still 5/2009 and Next proposes its
    // correction 0, the one just created, so it opens without a question or a message.
    child<QRadioButton>(w, "Option13")->click();
    press(w, "cmdLanjutkan");
    press(w, "cmdFinish");
    settle();
    EXPECT_FALSE(w);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(shell().gSetupMode, QStringLiteral("Open"));
}

TEST_F(SettingWizard, F1ShowsItsHelpPage) {
    auto help = std::make_shared<mv::RecordingHelp>();
    // The recorder takes the place of the real help, so F1 opens nothing. The earlier service is
    // put back before the ASSERT on the calls, because a failure there leaves the test and would
    // keep the recorder in place for later tests.
    auto previous = mv::setHelpService(help);
    frmSettingSPT* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(child<QRadioButton>(w, "Option12"), Qt::Key_F1);
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10033);
}

}  // namespace
