// The 2009-layout PPh 4(2) return window: the cells, the row tax, the
// checks of every typed box, the date rules, the Enter walk, the
// attachments, the save and the print.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>

#include "WindowFixture4_2.h"
#include "forms/pph4/frmF113204_2009.h"
#include "mv/AmountBox.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// Fixture for the 2009-layout window. A test prepares the stored return, calls reopen(), works the
// widgets as a user would and compares the boxes with the window's record. The stored row is
// compared separately, because edits reach it only through the save button.
class Return2009Window : public WindowTest {
  protected:
    Return2009Window() {
        // No period is set here, as the base fixture already stands at March 2009. B2A3 and B7B3
        // are the amounts that the rates in boxes 16 and 40 are applied to. B8a3 and B8a4 are
        // there to prove that those rates leave them alone.
        createReturn("F113204_2009", 3, 2009,
                     {{QStringLiteral("B2A3"), 1000000.0},
                      {QStringLiteral("B7B3"), 2000000.0},
                      {QStringLiteral("B8a3"), 700.0},
                      {QStringLiteral("B8a4"), 7.0}});
    }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // Also throws away whatever was typed and not saved, so the next window shows the stored
    // return. Widget pointers taken before the call are no longer valid.
    void reopen() {
        w.reset();
        w = open(QStringLiteral("frmF113204_2009"));
    }
    // A box, its page brought forward.
    QLineEdit* box(int index) {
        QLineEdit* b = fld(w.get(), index);
        auto* tabs = mv::test::child<QTabWidget>(w.get(), "SSTab1");
        // A box on a hidden tab page cannot take the focus or keys, so its page has to be in
        // front. Only a move to the second page is made here; a box of the first page needs that
        // page to be current already. text() goes through here too, so merely reading a box can
        // turn the page.
        if (!b->isVisible() && tabs->widget(1)->isAncestorOf(b)) tabs->setCurrentIndex(1);
        return b;
    }
    QString text(int index) { return box(index)->text(); }
    QCheckBox* chk(int i) { return mv::test::child<QCheckBox>(w.get(), QStringLiteral("Check%1").arg(i)); }
    QDateEdit* picker(const char* name) { return mv::test::child<QDateEdit>(w.get(), name); }
    QPushButton* button(const char* name) { return mv::test::child<QPushButton>(w.get(), name); }
    mv::Recordset record() { return static_cast<ReturnWindow4_2*>(w.get())->returnObject()->record(); }
    // Returns the raw value, for dates and texts; number() turns an empty cell into 0.
    QVariant cell(const char* name) { return record().value(QString::fromLatin1(name)); }
    double number(const char* name) { return cell(name).toDouble(); }
};

TEST_F(Return2009Window, ActivationShowsTheStoredReturn) {
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(0), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(text(630), QStringLiteral("3"));
    EXPECT_EQ(text(640), QStringLiteral("2009"));
    EXPECT_EQ(text(510), QStringLiteral("0"));
    EXPECT_EQ(text(15), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(13), QStringLiteral("0,00"));  // the rate of line 1c
    EXPECT_EQ(focusName(), QStringLiteral("dtTglPsl2126"));
    EXPECT_EQ(mv::test::child<QTabWidget>(w.get(), "SSTab1")->tabText(1), QStringLiteral("Halaman 2."));
    for (int locked : {0, 15, 17, 36, 39, 44, 75}) EXPECT_TRUE(box(locked)->isReadOnly()) << locked;
    for (int open : {3, 4, 14, 16, 37, 45, 63, 74}) EXPECT_FALSE(box(open)->isReadOnly()) << open;
}

// Unlike the older layout, a typed rate is worked out at once: 15 % of 1.000.000 is 150.000. B2A5
// starts empty, so the total rises by exactly that sum. The focus then rests on box 17, which is
// locked but can still be focused.
TEST_F(Return2009Window, ARateTypedOnAShownLineSetsItsTaxAndTheTotal) {
    reopen();
    const double total = number("JmlB5");
    type(box(16), QStringLiteral("15"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(number("B2A4"), 15);
    EXPECT_DOUBLE_EQ(number("B2A5"), 150000);
    EXPECT_DOUBLE_EQ(number("JmlB5"), total + 150000);
    EXPECT_EQ(text(17), QStringLiteral("150.000"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_17"));
}

// The window is reopened for each case, so that nothing carries over from the last one: box 65 is
// refused with 100 and later accepted with 12. A refused value leaves the cell at 0 and the focus
// in the box; an accepted one lets the focus move on.
TEST_F(Return2009Window, EveryTypedBoxIsCheckedAsItIsLeft) {
    struct Case {
        int box;
        const char* typed;
        const char* message;  // empty: accepted
        const char* title;
        const char* cell;
        double stored;
    } cases[] = {
        {4, "99,99", "", "", "B1A41_2", 99.99},
        {4, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "INFORMASI", "B1A41_2", 0},
        {51, "12a", "", "", "B8B31", 12},      // the key filter drops the letter
        {14, "1.2.3", "", "", "B1C5_2", 123},  // grouping marks, as the display writes them
        {65, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "INFORMASI", "B9A4", 0},
        {46, "150", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", "INFORMASI", "B8A41", 0},
        {65, "12", "", "", "B9A4", 12},
        {9, "", "", "", "B1B3_2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.box));
        reopen();
        messages->clear();
        enter(box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
        EXPECT_DOUBLE_EQ(number(c.cell), c.stored);
        // An empty message starts with the terminating zero, so this is true only for the refused
        // cases.
        if (*c.message) {
            // Stops the test here if no message came, because first() must not be called on an
            // empty list.
            ASSERT_FALSE(messages->shown().isEmpty());
            EXPECT_EQ(messages->shown().first().title, QLatin1StringView(c.title));
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
        } else {
            EXPECT_NE(focusName(), QStringLiteral("txtfld_%1").arg(c.box));
        }
    }
    // A rate takes five characters and two decimals: 99,995 cannot be typed.
    reopen();
    type(box(4), QStringLiteral("99,995"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(number("B1A41_2"), 99.99);
}

// 10 % of 1000,7 would be 100,07, but the tax is kept as 100 and the amount itself as 1000. The
// record is read only after both boxes are left, as the tax needs amount and rate.
TEST_F(Return2009Window, AnAmountTypedWithDecimalsGivesTheCutTaxAndShowsWhole) {
    reopen();
    enter(box(45), QStringLiteral("1000,7"));
    enter(box(46), QStringLiteral("10"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(number("B8A51"), 100);
    EXPECT_DOUBLE_EQ(number("B8A31"), 1000);
    EXPECT_EQ(text(45), QStringLiteral("1.000"));
    EXPECT_EQ(text(47), QStringLiteral("100"));
    // An emptied amount is 0, and so is its tax.
    enter(box(45), QString());
    // The rate of 10 is still in place, so the tax falls to 0 through the amount alone.
    EXPECT_EQ(text(45), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(number("B8A51"), 0);
}

TEST_F(Return2009Window, AnEmptiedDescriptionStaysEmpty) {
    reopen();
    enter(box(63), QStringLiteral("SEWA ALAT"));
    EXPECT_EQ(cell("B9A2").toString(), QStringLiteral("SEWA ALAT"));
    enter(box(63), QString());
    // A null cell and an empty text both pass this comparison. The move to box 64 shows that
    // emptying the box is not refused.
    EXPECT_EQ(cell("B9A2").toString(), QString());
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_64"));
}

// 3 % of the 2.000.000 in B7B3 gives 60.000 in B7B5. The names differ from the older cells only in
// small ways, so the test checks that 700 and 7 are still in B8a3 and B8a4.
TEST_F(Return2009Window, TheLineSevenRatesWriteTheCellsTheyShow) {
    reopen();
    type(box(40), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(number("B7B4"), 3);
    EXPECT_DOUBLE_EQ(number("B7B5"), 60000);
    // The older-layout cells that the slip classes keep stay as they were.
    EXPECT_DOUBLE_EQ(number("B8a3"), 700);
    EXPECT_DOUBLE_EQ(number("B8a4"), 7);
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    // The new window reads the stored row, so the 3,00 and 60.000 below come from the save and not
    // from what was typed.
    reopen();
    EXPECT_EQ(text(40), QStringLiteral("3,00"));
    EXPECT_EQ(text(41), QStringLiteral("60.000"));
}

TEST_F(Return2009Window, TheTotalIsNamedInWordsFromItsNumber) {
    // Only a single tax cell is stored, and no total. The words must still name 1.500.000, so the
    // total is worked out from the cells when the window opens.
    storeCells("F113204_2009", {{QStringLiteral("B1A51_2"), 1500000.0}});
    reopen();
    EXPECT_EQ(mv::test::child<QPlainTextEdit>(w.get(), "txtTerbilang2")->toPlainText(),
              QStringLiteral("Satu Juta Lima Ratus Ribu Rupiah"));
}

// The total stands under the tax column; its words run across the table and
// show whole: the words of a total in the hundreds of billions wrap onto the
// box's second line instead of running out of sight.
TEST_F(Return2009Window, TheTotalStandsUnderTheTaxColumnAndItsWordsShowWhole) {
    storeCells("F113204_2009", {{QStringLiteral("B1A51_2"), 987654321987.0}});
    reopen();
    // Called for its side effect: it brings the page with the total to the front, so that the
    // boxes measured below are laid out. After that fld() is enough.
    box(75);
    QCoreApplication::processEvents();
    const QLineEdit* total = fld(w.get(), 75);
    const QLineEdit* tax = fld(w.get(), 74);
    const QLineEdit* amount = fld(w.get(), 72);
    const auto* words = mv::test::child<QPlainTextEdit>(w.get(), "txtTerbilang2");
    // The boxes are compared in window coordinates, as their own positions count from their direct
    // parents.
    const QRect t = QRect(total->mapTo(w.get(), QPoint(0, 0)), total->size());
    const QRect x = QRect(tax->mapTo(w.get(), QPoint(0, 0)), tax->size());
    EXPECT_EQ(t.left(), x.left());
    EXPECT_EQ(t.right(), x.right());
    const QRect ws = QRect(words->mapTo(w.get(), QPoint(0, 0)), words->size());
    // The words begin to the left of the amount column and end flush with the tax column.
    EXPECT_LT(ws.left(), amount->mapTo(w.get(), QPoint(0, 0)).x());
    EXPECT_EQ(ws.right(), x.right());

    const QString text = words->toPlainText();
    ASSERT_EQ(text,
              QStringLiteral("Sembilan Ratus Delapan Puluh Tujuh Milyar Enam Ratus Lima Puluh Empat Juta "
                             "Tiga Ratus Dua Puluh Satu Ribu Sembilan Ratus Delapan Puluh Tujuh Rupiah"));
    // Longer than one line of the box, and every line of it within the box.
    const QFontMetricsF fm(words->font());
    // The width left for text: the document keeps its margin on both the left and the right side
    // of the viewport.
    const double room = words->viewport()->width() - 2 * words->document()->documentMargin();
    // Guards the test itself: if the text fitted on one line, the check for two lines would say
    // nothing about wrapping.
    EXPECT_GT(fm.horizontalAdvance(text), room);
    // The text has no line breaks, so it is one block and its layout holds all the wrapped lines.
    const QTextLayout* layout = words->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lineCount(), 2);
    int shown = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // Text widths are fractions of a pixel, hence the half pixel of tolerance.
        EXPECT_LE(line.naturalTextWidth(), room + 0.5) << i;
        shown += line.textLength();
    }
    // The lines together must hold as many characters as the text, so no part of it is lost
    // between them.
    EXPECT_EQ(shown, text.size());
    // A scroll range of 0 means that both lines fit the height of the box with nothing left to
    // scroll to.
    EXPECT_EQ(words->verticalScrollBar()->maximum(), 0);
}

// Opened in the main window's area of a 1280 x 800 screen, the window shows
// every wrapped caption of both pages whole, clear of the codes and boxes
// beside it, and asking for no lines it does not have.
TEST_F(Return2009Window, WrappedCaptionsStayClearOfTheirNeighboursInTheMainWindowsArea) {
    QMdiArea area;
    QWidget* open = openInArea(area, QStringLiteral("frmF113204_2009"));
    ASSERT_TRUE(open);
    EXPECT_EQ(mv::test::wrappedCaptionFaults(open).join(u'\n'), QString());
}

// From box 19 the walk goes in steps of three from rate to rate, passing over the boxes between
// them, and ends on box 44. The tenth Enter shows the end: the focus stays on 44. Tab is pressed
// only nine times, up to the same box.
TEST_F(Return2009Window, EnterWalksTheRatesOfTheShownLinesToTheTaxOfSevenC) {
    reopen();
    box(19)->setFocus(Qt::TabFocusReason);
    QStringList walk;
    for (int i = 0; i < 10; ++i) {
        // The key goes to whatever has the focus now, since each press moves it.
        QTest::keyClick(focus(), Qt::Key_Return);
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '), QStringLiteral("txtfld_22 txtfld_25 txtfld_28 txtfld_31 txtfld_34 txtfld_37 "
                                              "txtfld_40 txtfld_43 txtfld_44 txtfld_44"));
    // Tab walks the same way.
    box(19)->setFocus(Qt::TabFocusReason);
    walk.clear();
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '), QStringLiteral("txtfld_22 txtfld_25 txtfld_28 txtfld_31 txtfld_34 txtfld_37 "
                                              "txtfld_40 txtfld_43 txtfld_44"));
    // Passing through rates without changing them must not bring up a message.
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
}

// For the tax month March 2009, 28 February is refused and 1 March is the first date accepted.
// Later dates pass, even one in the next year. The date is checked when Enter is pressed in the
// picker.
TEST_F(Return2009Window, ThePaymentDateMustLieInTheTaxMonthOrLater) {
    storeCells("F113204_2009", {{QStringLiteral("TGL_SETOR"), QDate(2009, 4, 1)}});
    reopen();
    struct Case {
        QDate date;
        bool accepted;
    } cases[] = {{{2009, 2, 28}, false}, {{2009, 3, 1}, true}, {{2009, 7, 15}, true}, {{2010, 1, 10}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        messages->clear();
        picker("dtTglPsl2126")->setFocus();
        picker("dtTglPsl2126")->setDate(c.date);
        QTest::keyClick(picker("dtTglPsl2126"), Qt::Key_Return);
        if (c.accepted) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_EQ(cell("TGL_SETOR").toDate(), c.date);
            EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));
            // Puts the stored date back to 1 April and reopens, so that the next case starts from
            // the same state as the first.
            storeCells("F113204_2009", {{QStringLiteral("TGL_SETOR"), QDate(2009, 4, 1)}});
            reopen();
        } else {
            EXPECT_EQ(texts(), QStringList{QStringLiteral("Tanggal Pembayaran SPT Tidak Valid")});
            // A refused date does not stay in the picker; it goes back to the stored 1 April.
            EXPECT_EQ(picker("dtTglPsl2126")->date(), QDate(2009, 4, 1));
            EXPECT_EQ(focusName(), QStringLiteral("dtTglPsl2126"));
        }
    }
}

// Two rules with two texts. A report before the payment gives the long one. A report after the
// payment but still within the tax month gives the short one: 31 December is refused for December
// 2009 and 2 January 2010 is accepted. 31 March breaks both rules and gets the long text, so the
// payment rule comes first.
TEST_F(Return2009Window, TheReportingDateFollowsThePaymentDateAndTheTaxMonth) {
    const QString longText = QStringLiteral(
        "Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal Penyetoran "
        "SPT)");
    struct Case {
        int month, year;
        QDate payment, report;
        const char* message;
    } cases[] = {
        {3, 2009, {2009, 4, 10}, {2009, 3, 31}, "long"},
        {3, 2009, {2009, 4, 10}, {2009, 4, 10}, ""},
        {12, 2009, {2009, 12, 15}, {2009, 12, 31}, "Tanggal Pelaporan SPT Tidak Valid"},
        {12, 2009, {2009, 12, 15}, {2010, 1, 2}, ""},
    };
    // The fixture creates only the March return, so the December cases need one of their own.
    createReturn("F113204_2009", 12, 2009);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report.toString().toStdString());
        setPeriod(c.month, c.year);
        // 1 February 2010 is not used as a typed date in any case, so finding it in the picker
        // afterwards proves that the refused date was put back.
        storeCells("F113204_2009", {{QStringLiteral("TGL_LAPOR"), QDate(2010, 2, 1)}}, c.month, c.year);
        reopen();
        picker("dtTglPsl2126")->setDate(c.payment);
        picker("DTPicker1")->setFocus();
        picker("DTPicker1")->setDate(c.report);
        // Cleared only after both dates are set, so that just the messages raised by Enter are
        // compared.
        messages->clear();
        QTest::keyClick(picker("DTPicker1"), Qt::Key_Return);
        // "long" is a marker, not a message. Its first letter is enough to tell it apart, as the
        // real short text starts with a capital T.
        const QString expected = *c.message == 'l' ? longText : QString::fromLatin1(c.message);
        EXPECT_EQ(texts().join(u'|'), expected);
        if (expected.isEmpty()) {
            EXPECT_EQ(cell("TGL_LAPOR").toDate(), c.report);
            EXPECT_EQ(focusName(), QStringLiteral("cmdSimpan"));
        } else {
            EXPECT_EQ(picker("DTPicker1")->date(), QDate(2010, 2, 1));
            EXPECT_EQ(focusName(), QStringLiteral("DTPicker1"));
        }
    }
}

// A null CHKC1 means that no choice was stored yet, so the tick opens set and C1 becomes 3 + 1 = 4
// in the window's record. The row must stay as it was until the save. Unticking writes 0 to both
// cells.
TEST_F(Return2009Window, AnEmptyPaymentTickOpensTickedAndCountedButStoresOnlyBySave) {
    addPayments(3, 2009, 3, 1);
    storeCells("F113204_2009", {{QStringLiteral("CHKC1"), QVariant()}, {QStringLiteral("C1"), 0.0}});
    const QString before = returnRow();
    reopen();
    EXPECT_TRUE(chk(1)->isChecked());
    EXPECT_DOUBLE_EQ(number("C1"), 4);
    EXPECT_EQ(returnRow(), before);
    chk(1)->setChecked(false);
    EXPECT_DOUBLE_EQ(number("C1"), 0);
    EXPECT_DOUBLE_EQ(number("CHKC1"), 0);
    chk(1)->setChecked(true);
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(stored().value(QStringLiteral("C1")).toDouble(), 4);
}

TEST_F(Return2009Window, SaveStoresEverythingInOneStepOrNothing) {
    reopen();
    type(box(16), QStringLiteral("15"));
    picker("dtTglPsl2126")->setDate(QDate(2009, 4, 10));
    picker("DTPicker1")->setDate(QDate(2009, 4, 12));
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    const mv::Recordset rs = stored();
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("B2A5")).toDouble(), 150000);
    EXPECT_EQ(rs.value(QStringLiteral("TGL_SETOR")).toDate(), QDate(2009, 4, 10));
    EXPECT_EQ(rs.value(QStringLiteral("TGL_LAPOR")).toDate(), QDate(2009, 4, 12));

    // A fresh change, so that the save attempts in the sweep have something new to write.
    type(box(19), QStringLiteral("5"));
    // The sweep is given a snapshot of the return table and a save attempt that reports whether it
    // landed. The answer is given inside the attempt, because each save asks its question again.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}); },
        [this] {
            messages->answer(Answer::Yes);
            button("cmdSimpan")->click();
            return texts().contains(kSaved);
        },
        true);
    // Fails if the sweep went through no fault at all, since it would then have proved nothing.
    EXPECT_GT(swept, 0);

    // Another program changes the return after this activation: refused.
    reopen();
    // The order matters: the window has to load the row before this change. If the cell were
    // stored before reopen(), the window would know the new value and the save would have no
    // reason to refuse.
    storeCells("F113204_2009", {{QStringLiteral("B1A31_2"), 5000.0}});
    const QString changed = returnRow();
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    EXPECT_FALSE(texts().contains(kSaved));
    // The refused save must leave the 5.000 written from outside untouched.
    EXPECT_EQ(returnRow(), changed);
}

// The focus goes to the save button only once a save landed; a save
// declined or refused leaves it where the user was.
TEST_F(Return2009Window, OnlyALandedSaveTakesTheFocusToItsButton) {
    const struct {
        Answer answer;
        QDate report;
        bool landed;
    } cases[] = {
        {Answer::Yes, QDate(2009, 4, 12), true},
        {Answer::No, QDate(2009, 4, 12), false},
        {Answer::Yes, QDate(2009, 4, 1), false},  // before the deposit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toString().toStdString());
        reopen();
        picker("dtTglPsl2126")->setDate(QDate(2009, 4, 10));
        picker("DTPicker1")->setDate(c.report);
        // Puts the focus in a known box first. A click made by code does not move the focus by
        // itself, so if it ends on the save button, the window has put it there.
        box(16)->setFocus();
        messages->clear();
        messages->answer(c.answer);
        button("cmdSimpan")->click();
        EXPECT_EQ(texts().contains(kSaved), c.landed);
        if (c.landed)
            EXPECT_EQ(focusName(), QStringLiteral("cmdSimpan"));
        else
            EXPECT_NE(focusName(), QStringLiteral("cmdSimpan"));
    }
}

// Printing sends one request and does not reload the window: the unsaved 12 stays in the box and
// in the record. The request is compared as a whole and carries the form code F113204, without the
// year that the window's own name has.
TEST_F(Return2009Window, PrintSendsTheStoredReturnAndKeepsWhatWasTyped) {
    reopen();
    type(box(16), QStringLiteral("12"));
    button("cmdcetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    const mv::PrintRequest ret{
        kNpwp, QStringLiteral("F113204"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, ret);
    EXPECT_EQ(text(16), QStringLiteral("12,00"));
    EXPECT_DOUBLE_EQ(number("B2A4"), 12);

    // Set before reopening, as the new window is the one expected to open with its print button
    // disabled.
    recording.setCanPrint(QStringLiteral("F113204"), false);
    reopen();
    EXPECT_FALSE(button("cmdcetak")->isEnabled());
}

TEST_F(Return2009Window, AViewOnlyReturnCannotBeSaved) {
    setPeriod(3, 2009, 0, false);
    reopen();
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    picker("DTPicker1")->setFocus();
    // 12 April lies after the tax month, so that rule does not hold the focus on the picker and
    // the test sees only where Enter leads.
    picker("DTPicker1")->setDate(QDate(2009, 4, 12));
    QTest::keyClick(picker("DTPicker1"), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

// No return exists for May 2009, so the window must show a message naming the period and close
// itself. Its return object stays null, which is why record(), cell() and number() must not be
// called in this test.
TEST_F(Return2009Window, AMissingReturnClosesTheWindowWithTheSetUpsText) {
    setPeriod(5, 2009);
    shell().gNoBukti = QStringLiteral("-");
    w = mv::WindowRegistry::create(QStringLiteral("frmF113204_2009"));
    ASSERT_TRUE(w);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("SPT PPh Untuk Zuvu Pajak: 5/2009 Tidak Ada, Silahkan Tentukan "
                                         "Pilihan Lain")});
    // A second round of events gives the window time to close before its visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(static_cast<ReturnWindow4_2*>(w.get())->returnObject(), nullptr);
}

}  // namespace
