// The older-layout PPh 4(2) return window: the payment codes by tax year,
// the rates, the attachment counts, the save and an older-layout return of a
// 2009 period.

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>

#include "WindowFixture4_2.h"
#include "forms/pph4/frmF113204.h"
#include "frmMenu.h"
#include "mv/ReportDispatcher.h"
#include "mv/WindowRegistry.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Shared ground for the older-layout tests. Each test arranges the period, the stored return,
// payments and slips first and opens the window after that, so the window starts from finished
// data. Results are then read in three places: the widgets, the open window's own record, and the
// stored row.
class OlderReturnWindow : public WindowTest {
  protected:
    OlderReturnWindow() {
        // October 2008 is the starting period. B2A3 holds 400.000 and B2A5 a ready-made tax of
        // 2.000 that is deliberately not a product of any rate, so a recalculation would show at
        // once.
        setPeriod(10, 2008);
        createReturn("F113204", 10, 2008,
                     {{QStringLiteral("B2A3"), 400000.0}, {QStringLiteral("B2A5"), 2000.0}});
    }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // Destroys the old window before building the next, so two of them do not exist side by side.
    // Pointers fetched earlier through box(), chk(), picker() or button() dangle after this call
    // and must be fetched again.
    void reopen() {
        w.reset();
        w = open(QStringLiteral("frmF113204"));
    }
    QLineEdit* box(int index) { return fld(w.get(), index); }
    QString text(int index) { return box(index)->text(); }
    QCheckBox* chk(int i) { return mv::test::child<QCheckBox>(w.get(), QStringLiteral("Check%1").arg(i)); }
    QDateEdit* picker(const char* name) { return mv::test::child<QDateEdit>(w.get(), name); }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }
    // Reads the record the open window works on, which can differ from the stored row until a
    // save; stored() and returnRow() look at the row instead. The cast is unchecked, so w must
    // hold a ReturnWindow4_2 whose return object exists.
    mv::Recordset record() { return static_cast<ReturnWindow4_2*>(w.get())->returnObject()->record(); }
    // A null or missing cell also reads as 0 here, so a check against 0 cannot tell an empty cell
    // from a stored zero.
    double number(const char* name) { return record().value(QString::fromLatin1(name)).toDouble(); }
    // Collects lblMAP_0 to lblMAP_8 in index order, so the position of a code in the joined text
    // tells which line it belongs to.
    QStringList mapLabels() {
        QStringList out;
        for (int i = 0; i < 9; ++i)
            out << mv::test::child<QLabel>(w.get(), QStringLiteral("lblMAP_%1").arg(i))->text();
        return out;
    }
};

// The same window must show other codes for another tax year. From 2008 to 2006 more than the
// first half changes: the second and third lines go from 407 to 406 and the fourth from 401 to
// 406, so swapping the prefix alone would fail.
TEST_F(OlderReturnWindow, ThePaymentCodesFollowTheTaxYear) {
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(mapLabels().join(u' '), QStringLiteral("411128/404 411128/407 411128/407 411128/401 411128/405 "
                                                     "411128/403 411128/403 411128/409 411128/409"));
    setPeriod(12, 2006);
    createReturn("F113204", 12, 2006);
    reopen();
    EXPECT_EQ(
        mapLabels().join(u' '),
        QStringLiteral("0118/404 0118/406 0118/406 0118/406 0118/405 0118/403 0118/403 0118/409 0118/409"));
}

// The one tall page scrolls: the window fits the screen and its buttons stay in it.
TEST_F(OlderReturnWindow, TheWindowFitsTheScreenWithItsButtonsInSight) {
    reopen();
    w->show();
    // Lets pending layout and show events run; sizes and positions read before that would not be
    // final.
    QCoreApplication::processEvents();
    const QRect room = w->screen()->availableGeometry();
    EXPECT_LE(w->height(), room.height());
    for (const char* name : {"cmdSimpan", "cmdcetak", "cmdHelp", "cmdTutup"}) {
        SCOPED_TRACE(name);
        const QPushButton* b = button(name);
        // The button's corner is mapped into window coordinates because its own position is
        // relative to its direct parent, which need not be the window.
        EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w.get(), QPoint(0, 0)), b->size())));
    }
    auto* scroll = mv::test::child<QScrollArea>(w.get(), "scrollPage");
    // Box 45 belongs to the scrolling page, so it may lie out of sight while the window keeps its
    // height.
    EXPECT_TRUE(scroll->isAncestorOf(fld(w.get(), 45)));
    // The whole width of the page shows; only its height scrolls.
    EXPECT_GE(scroll->viewport()->width(), scroll->widget()->minimumSizeHint().width());
}

// Opened in a main window lower than its page, the window is fitted into
// the main window's area as every work window is: its buttons and the top
// of its page show, and the page scrolls to its last tick.
TEST_F(OlderReturnWindow, TheWindowFitsTheMainWindowsAreaAndItsPageScrolls) {
    for (const int mainHeight : {800, 450}) {
        SCOPED_TRACE(mainHeight);
        frmMenu menu;
        menu.resize(1280, mainHeight);
        ASSERT_TRUE(mv::test::showActive(menu));
        // create() is given only a window name, so the form mode, document number and form code
        // have to stand in the shared state before it is called.
        mCommon::InitFormMode();
        shell().gNoBukti = QStringLiteral("-");
        shell().gKdForm = QStringLiteral("F113204");
        // release() hands the window over to the menu's area; the test keeps a plain pointer that
        // is good only while this pass's menu lives.
        QWidget* window = menu.openChild(mv::WindowRegistry::create(QStringLiteral("frmF113204")).release());
        QCoreApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_TRUE(sub);
        const QRect area = menu.mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry())) << sub->height() << " in " << area.height();
        for (const char* name : {"cmdSimpan", "cmdcetak", "cmdHelp", "cmdTutup", "txtfld_0"}) {
            SCOPED_TRACE(name);
            const QWidget* c = mv::test::child<QWidget>(window, name);
            const QRect inArea(c->mapTo(menu.mdiArea()->viewport(), QPoint(0, 0)), c->size());
            EXPECT_TRUE(area.contains(inArea));
        }
        auto* scroll = mv::test::child<QScrollArea>(window, "scrollPage");
        // Scroll first and measure afterwards: scrolling moves the page, so a position mapped
        // earlier would be out of date.
        scroll->ensureWidgetVisible(mv::test::child<QWidget>(window, "Check5"));
        const QWidget* last = mv::test::child<QWidget>(window, "Check5");
        EXPECT_TRUE(scroll->viewport()->rect().contains(
            QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size())));
    }
}

// An older-layout return of March 2009, opened in the main window's area of
// a 1280 x 800 screen: every wrapped caption of its scrolling page shows
// whole, clear of the codes and boxes beside it, and holds its row open for
// no lines it does not have.
TEST_F(OlderReturnWindow, WrappedCaptionsStayClearOfTheirNeighboursInTheMainWindowsArea) {
    setPeriod(3, 2009);
    createReturn("F113204", 3, 2009);
    QMdiArea area;
    QWidget* open = openInArea(area, QStringLiteral("frmF113204"));
    ASSERT_TRUE(open);
    // The faults are joined and compared with an empty text, so a failure prints each fault on its
    // own line.
    EXPECT_EQ(mv::test::wrappedCaptionFaults(open).join(u'\n'), QString());
}

// In this layout the rate is stored but the tax is not worked out from it. With 400.000 in B2A3, a
// rate of 99,99 would give 399.960, yet B2A5 must stay 2.000 and the total must not move.
TEST_F(OlderReturnWindow, ARateIsCheckedAndChangesNoTax) {
    reopen();
    const double total = number("JmlB5");
    struct Case {
        const char* typed;
        bool accepted;
        // 100 itself is refused, which makes 99,99 the highest rate with two decimals. An empty
        // box counts as 0. Keep the empty case last, as the check of box 16 after the loop expects
        // its 0,00.
        double stored;
    } cases[] = {{"99,99", true, 99.99}, {"100", false, 0}, {"150", false, 0}, {"", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        enter(box(16), QString::fromLatin1(c.typed));
        if (c.accepted) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_DOUBLE_EQ(number("B2A4"), c.stored);
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_19"));
        } else {
            EXPECT_EQ(texts(), QStringList{kRateTooHigh});
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_16"));
        }
        EXPECT_DOUBLE_EQ(number("B2A5"), 2000);
        EXPECT_DOUBLE_EQ(number("JmlB5"), total);
    }
    EXPECT_EQ(text(16), QStringLiteral("0,00"));
    // Only the rates take typing.
    for (int locked : {3, 5, 15, 17, 44, 45, 12, 13}) EXPECT_TRUE(box(locked)->isReadOnly()) << locked;
}

// Payments of 3 and 1 give a count of 4. Three slips are added but only 2 are counted, because the
// one numbered "-" is left out. Unticking sets the count to 0 and ticking again brings back 4.
TEST_F(OlderReturnWindow, TheTicksCountThePeriodsPaymentsAndSlips) {
    addPayments(10, 2008, 3, 1);
    addSlip("F113309", "02", "000001/PPH4", 10, 2008);
    addSlip("F113312", "05", "000002/PPH4", 10, 2008);
    addSlip("F113310", "03", "-", 10, 2008);
    reopen();
    EXPECT_TRUE(chk(1)->isChecked());
    EXPECT_EQ(text(12), QStringLiteral("4"));
    EXPECT_EQ(text(13), QStringLiteral("2"));
    chk(1)->setChecked(false);
    EXPECT_EQ(text(12), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(number("C1"), 0);
    chk(1)->setChecked(true);
    EXPECT_EQ(text(12), QStringLiteral("4"));
}

TEST_F(OlderReturnWindow, SaveRefusesAPaymentAfterTheReportingDateAndTakesEqualDates) {
    reopen();
    picker("dtTglPsl2126")->setDate(QDate(2008, 11, 11));
    picker("DTPicker1")->setDate(QDate(2008, 11, 10));
    // Taken after the dates are set and before the click, so the later comparison shows that the
    // refused save wrote nothing.
    const QString before = returnRow(10, 2008);
    button("cmdSimpan")->click();
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak "
                                         "Boleh Kurang Dari Tanggal Penyetoran SPT)")});
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker1"));
    EXPECT_EQ(returnRow(10, 2008), before);

    picker("DTPicker1")->setDate(QDate(2008, 11, 11));
    messages->clear();
    // The answer has to be ready before the click, since the save asks its question before it
    // writes.
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(stored("F113204", 10, 2008).value(QStringLiteral("TGL_LAPOR")).toDate(), QDate(2008, 11, 11));
}

TEST_F(OlderReturnWindow, AViewOnlyReturnLeadsTheReportingDateToClose) {
    setPeriod(10, 2008, 0, false);
    reopen();
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    picker("DTPicker1")->setFocus();
    // The save button is disabled and cannot take the focus, so Enter on the reporting date must
    // go on to the close button.
    QTest::keyClick(picker("DTPicker1"), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

TEST_F(OlderReturnWindow, AnOlderLayoutReturnOfATwoThousandNinePeriodKeepsItsLayout) {
    setPeriod(11, 2008);
    createReturn("F113204", 11, 2008);
    // The starting number must be right for the last check to mean anything: the save may neither
    // add nor drop items, so 56 before is 56 after.
    ASSERT_EQ(storedItems(11, 2008), 56);
    EXPECT_EQ(frmMenu::windowFor(QStringLiteral("mnuSPT4")), QStringLiteral("frmF113204"));
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    enter(box(4), QStringLiteral("20"));
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(storedItems(11, 2008), 56);
}

}  // namespace
