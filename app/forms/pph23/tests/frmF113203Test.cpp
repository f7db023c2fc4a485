// The older-layout PPh 23/26 return window: its captions and service names
// by period, the differences of its cells and free row 10, and its Enter walk.

#include <QLabel>
#include <QTabWidget>

#include "WindowFixture2326.h"
#include "forms/pph23/frmF113203.h"
#include "mv/AmountBox.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2326;

// The window lives in w, and each test stores its return before opening it, because the captions
// and cells are read back from a freshly opened window.
class OlderReturnWindow : public WindowTest {
  protected:
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // The old window is destroyed before open runs. Assigning straight to w would build the new
    // window first, and the two would exist side by side for a while.
    void openFor(int month, int year) {
        setPeriod(month, year);
        w.reset();
        w = open("frmF113203");
    }
    QString text(int index) { return fld(w.get(), index)->text(); }
    // Reads the return object held by the open window, so a typed value shows here before any
    // save. A null or absent cell gives 0, so a match with 0 does not prove that the cell was
    // written. w must hold a ReturnWindow2326, as the cast is unchecked.
    double cell(const char* name) {
        return static_cast<ReturnWindow2326*>(w.get())
            ->returnObject()
            ->record()
            .value(QLatin1String(name))
            .toDouble();
    }
};

// The same code can name different services by period: "05" gives "Jasa penyelidikan dan keamanan"
// for 3/2007 but "Jasa aktuaris" for 12/2006. "00" gives an empty box, and a stored text that is
// no code, such as kep, appears as it stands.
TEST_F(OlderReturnWindow, ActivationNamesTheServicesAndCaptionsRowNineByThePeriod) {
    const QString kep = QStringLiteral("Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002");
    struct Case {
        int month, year;
        QString a, b, c;
        const char* names[3];
        const char* row9;
        const char* map9;
    } cases[] = {
        {4,
         2007,
         "012",
         "050",
         "00",
         {"Jasa teknik", "Jasa aktuaris", ""},
         "9.         Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :",
         "411124/101"},
        {3,
         2007,
         "05",
         "00",
         "00",
         {"Jasa penyelidikan dan keamanan", "", ""},
         "9.         Jasa lain ex. PER Orvenda No. PER-178/PJ./2006 :",
         "411124/101"},
        {12,
         2006,
         kep,
         "05",
         "00",
         {"Jasa Lain ex. SK Orvenda No. KEP-170/PJ./2002", "Jasa aktuaris", ""},
         "9.         Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002 :",
         "0114/101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.year).toStdString());
        createOlderReturn(
            c.month, c.year,
            {{QStringLiteral("B19A1"), c.a}, {QStringLiteral("B19B1"), c.b}, {QStringLiteral("B19C1"), c.c}});
        openFor(c.month, c.year);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(38), QLatin1String(c.names[0]));
        EXPECT_EQ(text(39), QLatin1String(c.names[1]));
        EXPECT_EQ(text(90), QLatin1String(c.names[2]));
        EXPECT_EQ(mv::test::child<QLabel>(w.get(), "Label3_34")->text(), QLatin1String(c.row9));
        EXPECT_EQ(mv::test::child<QLabel>(w.get(), "Label3_9")->text(), QLatin1String(c.map9));
        // isHidden reports the button's own hidden state, so the result does not depend on whether
        // its parents are on screen.
        EXPECT_TRUE(WindowTest::button(w.get(), "cmdJasa")->isHidden());
        EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    }
    // The loop ended with 12/2006, so that return is still stored. With a services list added for
    // the same period, a second opening has to show the button that the first one hid.
    addServicesList(12, 2006, {}, 0, 0);
    openFor(12, 2006);
    EXPECT_FALSE(WindowTest::button(w.get(), "cmdJasa")->isHidden());
    EXPECT_EQ(WindowTest::button(w.get(), "cmdJasa")->text(),
              QStringLiteral("&Daftar Jasa Lain ex. SK Orvenda"));
}

// An older-layout return stored for a 2009 period keeps the PER-70 texts:
// this window has no "Jasa Lain" caption.
TEST_F(OlderReturnWindow, AnOlderReturnOfTwoThousandNineKeepsThePer70Captions) {
    const QString per70 = QStringLiteral("Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007");
    // The first cell holds the full text and the second a code, so both ways of naming a service
    // are covered for 2009: the text is shown unchanged and "052" is looked up.
    createOlderReturn(1, 2009,
                      {{QStringLiteral("B19A1"), per70}, {QStringLiteral("B19B1"), QStringLiteral("052")}});
    openFor(1, 2009);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(38), per70);
    EXPECT_EQ(text(39), QStringLiteral("Jasa perencanaan konstruksi"));
    EXPECT_EQ(mv::test::child<QLabel>(w.get(), "Label3_34")->text(),
              QStringLiteral("9.         Jasa lain ex. PER Orvenda No. PER-70/PJ./2007 :"));
}

TEST_F(OlderReturnWindow, TheFreeRowRateIsAnyNumberAndItsTaxTestsTheRange) {
    createOlderReturn(10, 2008);
    openFor(10, 2008);
    // Tab 1's net income boxes take the net-income rule here.
    for (const char* typed : {"0", "100"}) {
        messages->clear();
        // Both ends of the range are accepted: 0 and 100 each pass without a message, and Enter
        // moves on to box 71.
        type(fld(w.get(), 70), QLatin1String(typed));
        EXPECT_TRUE(texts().isEmpty()) << typed;
        EXPECT_EQ(focusName(), QStringLiteral("txtFld_71"));
    }
    // A rate of 100 is taken and reaches B1105 at once. The refusal comes later, when the user
    // leaves the tax box 45.
    type(fld(w.get(), 44), QStringLiteral("100"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(cell("B1105"), 100);
    // The whole row is put in the store and the window reopened, so box 45 is tested against known
    // values and not against what earlier typing left behind.
    storeCells<cf113203>({{QStringLiteral("B1103"), 1000000},
                          {QStringLiteral("B1104"), 50},
                          {QStringLiteral("B1105"), 100},
                          {QStringLiteral("B1101"), QStringLiteral("JASA X")}},
                         10, 2008);
    openFor(10, 2008);
    type(fld(w.get(), 45), QStringLiteral("70000"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %")});
    // The focus goes back to the rate in box 44, the cell at fault, and not to the tax box where
    // the entry was made.
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_44"));

    messages->clear();
    type(fld(w.get(), 44), QStringLiteral("15"));
    // With a rate of 15 the row works out at 1000000 x 50 % x 15 % = 75000, yet 70000 is accepted
    // and kept. The tax box may differ from the computed figure.
    type(fld(w.get(), 45), QStringLiteral("70000"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(cell("B1106"), 70000);
    EXPECT_EQ(mv::test::child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_49"));
}

TEST_F(OlderReturnWindow, EnterFollowsTheOlderOrder) {
    createOlderReturn(10, 2008);
    openFor(10, 2008);
    // typed null: Enter in the box as it stands (a read-only box passes the
    // walk on and keeps its value).
    struct Case {
        int box;
        const char* typed;
        const char* next;
    } cases[] = {{26, "15", "txtFld_31"},   {33, "2", "txtFld_34"},   {34, nullptr, "txtFld_40"},
                 {7, nullptr, "txtFld_26"}, {8, nullptr, "txtFld_9"}, {52, "20", "txtFld_53"},
                 {78, "20", "Check1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Box 52 is on the second tab, and a widget on a hidden page cannot take the focus. Box 78
        // comes after it in the table and relies on the same page still being current.
        if (c.box == 52) mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        if (c.typed) {
            type(fld(w.get(), c.box), QLatin1String(c.typed));
        } else {
            // The text is noted before Enter, so the later comparison shows that passing through
            // the box did not reformat or clear it.
            const QString shown = text(c.box);
            fld(w.get(), c.box)->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focus(), Qt::Key_Return);
            EXPECT_EQ(text(c.box), shown);
        }
        EXPECT_EQ(focusName(), QLatin1String(c.next));
    }
    // The walk starts from Check1, where the last case of the table left the focus, so the order
    // of the cases matters here.
    EXPECT_EQ(enterWalk(7), QStringLiteral("Check2 Check3 Check4 Check5 Check6 DTPicker2 cmdSimpan"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    mv::test::child<QWidget>(w.get(), "DTPicker3")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_26"));

    // View-only: the reporting date leads to Close.
    setPeriod(10, 2008, 0, false);
    // openFor is not used here: it would call setPeriod again with just month and year and lose
    // the false passed above.
    w.reset();
    w = open("frmF113203");
    EXPECT_FALSE(WindowTest::button(w.get(), "cmdSimpan")->isEnabled());
    mv::test::child<QWidget>(w.get(), "DTPicker2")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

// As in the 2009 window: the free row's tax is the one box with "&Cetak"
// next in the Tab chain, and Tab leaves it checked, on to the second tab.
TEST_F(OlderReturnWindow, TabFromTheLastCellOfTheFirstTabChecksIt) {
    createOlderReturn(4, 2007);
    openFor(4, 2007);
    // A disabled button is skipped by Tab, so the expected exit to cmdCetak depends on printing
    // being available.
    EXPECT_TRUE(WindowTest::button(w.get(), "cmdCetak")->isEnabled());
    EXPECT_EQ(uncheckedTabExits(w.get()).join(u' '), QStringLiteral("txtFld_45>cmdCetak"));
    mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(0);
    messages->clear();
    // One message and an unmoved focus show that Tab ran the check. Without it the focus would
    // have gone on to the print button.
    type(fld(w.get(), 45), QStringLiteral("10"), Qt::Key_Tab);
    EXPECT_EQ(messages->shown().size(), 1) << texts().join(u'|').toStdString();
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_45"));
}

}  // namespace
