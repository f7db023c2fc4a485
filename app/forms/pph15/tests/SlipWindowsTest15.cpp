// The three PPh 15 slip windows: the variants' sides, the provisional slip,
// the row's checks, the number, the counterparty's NPWP and the save with its
// list line, totals and return in one action.

#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "WindowFixture15.h"
#include "mv/NpwpBox.h"
#include "mv/test/ScriptedServices.h"

namespace windows15 {
namespace {

// Drives the slip windows through their widgets and checks both what the user sees and what the
// store holds afterwards. A test opens a window through the fixture, types into boxes found by
// object name, then reads the message texts, the focus and the boxes; the saving tests go on to
// the slip rows, the list lines and the totals of list and return. Window, connection and message
// recorder come from the fixture, so messages are cleared before the step being judged, and the
// answer to a question is set before the click that raises it. Unless a test sets another period,
// the return is that of March 2009.
class SlipWindows15 : public WindowTest15 {
  protected:
    // The boxes of F113313 (txtfld_) unless the window says otherwise.
    QLineEdit* box(int index, const char* prefix = "txtfld_") {
        // Object names are matched with their case, so the boxes of frmF113314 need the prefix
        // "txtFld_" and are not found under the default one.
        return child<QLineEdit>(q(prefix) + QString::number(index));
    }
    QString text(int index) { return box(index)->text(); }
    mv::NpwpBox* npwpBox(const char* name) { return child<mv::NpwpBox>(name); }
    QDateEdit* date() { return child<QDateEdit>("DTPicker1"); }

    // The known partner, then a number, the gross and the tax of F113313,
    // dated in the return's month.
    void fill(const QString& number, const QString& gross, const QString& tax) {
        // 31 March is the last day the March return accepts; 1 April is refused at the save.
        date()->setDate(QDate(2009, 3, 31));
        type(npwpBox("mskNPWPLT"), kPartner);
        type(box(2), number);
        // The gross goes in before the tax, because leaving the gross box works the tax out anew
        // from the rate and would replace a tax typed earlier.
        type(box(6), gross);
        type(box(8), tax);
    }
    void save(mv::Answer a, const char* button = "cmdUpdate") {
        // The click asks its question and finishes the save before it returns, so the answer has
        // to be waiting by then.
        messages->answer(a);
        child(button)->click();
    }
    // A provisional slip is a row of the form with an empty NOBUKTI. The count is not narrowed to
    // a period or a taxpayer, so it takes in such rows of any return.
    int provisionalRows(const char* form) {
        return cn
            .scalar(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI = ''"), {q(form)})
            .toInt();
    }
};

// The counterparty's NPWP is typed in mskNPWPLT when the taxpayer withholds and in mskNPWP when
// others withhold from it. The active box must have the focus, be empty and show its profile
// button, while the opposite box already holds the taxpayer's own number.
TEST_F(SlipWindows15, TheVariantsPlaceTheCounterparty) {
    struct Case {
        const char* window;
        int variant;
        const char* ending;
        const char* active;
        const char* button;
        const char* hidden;
    } cases[] = {
        {"frmF113313", 1, "PELAYARAN DN (FINAL)", "mskNPWPLT", "CmdProfile", "CmdProfile2"},
        {"frmF113313", 2, "(FINAL) (Dari Indonesia)", "mskNPWPLT", "CmdProfile", "CmdProfile2"},
        {"frmF113313", 3, "(FINAL) (Dari Luar Indonesia)", "mskNPWPLT", "CmdProfile", "CmdProfile2"},
        {"frmF113313", 4, "(DIPOTONG PIHAK LAIN)", "mskNPWP", "CmdProfile2", "CmdProfile"},
        {"frmF113314", 1, "PENERBANGAN LN (FINAL)", "mskNPWPLT", "CmdProfile", "CmdProfile2"},
        {"frmF113314", 2, "(DISETOR SENDIRI)", "mskNPWPLT", "CmdProfile", "CmdProfile2"},
        {"frmF113314", 3, "(DIPOTONG PIHAK LAIN)", "mskNPWP", "CmdProfile2", "CmdProfile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.variant));
        open(c.window, c.variant);
        EXPECT_TRUE(w->windowTitle().endsWith(q(c.ending))) << w->windowTitle().toStdString();
        EXPECT_EQ(focusName(), q(c.active));
        EXPECT_TRUE(child(c.button)->isVisible());
        EXPECT_FALSE(child(c.hidden)->isVisible());
        // Comparing as QString compares the letters; two const char pointers would compare
        // addresses.
        const char* own = q(c.active) == u"mskNPWP" ? "mskNPWPLT" : "mskNPWP";
        EXPECT_EQ(npwpBox(own)->digits(), kNpwp);
        EXPECT_TRUE(npwpBox(c.active)->digits().isEmpty());
    }
    // The airline slip: its own NPWP in a shown box, one NPWP box.
    open("frmF113315");
    EXPECT_EQ(box(9)->text(), q("01.234.567.4-123.000"));
    EXPECT_TRUE(mv::isEntryLocked(box(9)));
    EXPECT_EQ(focusName(), q("mskNPWPLT"));
    // findChild returns null for a widget that does not exist, so this asks for more than a hidden
    // button: the airline window must not have one at all.
    EXPECT_EQ(w->findChild<QWidget*>(q("CmdProfile2")), nullptr);
    EXPECT_EQ(w->findChild<QWidget*>(q("mskNPWP")), nullptr);
    EXPECT_TRUE(child("cmdUpdateF")->isVisible());
}

// The captions run to over a hundred letters; the title bar of the window's
// frame in the main window (a child window's, in bold) shows each whole, up
// to the width of the screen. The test's screen is 800 pixels wide: the
// letters are made smaller than the program's so that the captions fit it.
TEST_F(SlipWindows15, TheTitleBarShowsTheWholeCaption) {
    struct SmallLetters {
        // Filled before the constructor's body runs, so it holds the font from before the change
        // and the destructor can put it back however the test ends. The windows opened below are
        // measured with the small font.
        QFont before = QApplication::font();
        SmallLetters() {
            QFont small = before;
            small.setPointSizeF(6);
            QApplication::setFont(small);
        }
        ~SmallLetters() { QApplication::setFont(before); }
    } small;
    const std::pair<const char*, int> cases[] = {{"frmF113313", 1}, {"frmF113313", 2}, {"frmF113313", 3},
                                                 {"frmF113313", 4}, {"frmF113314", 1}, {"frmF113314", 2},
                                                 {"frmF113314", 3}, {"frmF113315", 1}};
    for (const auto& [window, variant] : cases) {
        SCOPED_TRACE(std::string(window) + " " + std::to_string(variant));
        open(window, variant);
        QStyle* style = w->style();
        QStyleOptionTitleBar bar;
        bar.initFrom(w.get());
        // The title bar belongs to the frame, which is wider than the window by one frame border
        // on each side.
        bar.rect = QRect(0, 0, w->width() + 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), 30);
        // The buttons and the system menu take their room from the label, so the bar is described
        // with the full set a child window carries; fewer would make the label look wider than it
        // is.
        bar.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        const QRect label =
            style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, w.get());
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        // A screen narrower than the caption takes the window at its width.
        const int screen = w->screen()->availableGeometry().width();
        // A window already as wide as the screen cannot grow for its caption, so the label is
        // measured only below that width. The two bounds that follow hold in either case.
        if (w->width() < screen) {
            EXPECT_GE(label.width(), QFontMetrics(bold).horizontalAdvance(w->windowTitle()))
                << w->windowTitle().toStdString();
        }
        EXPECT_LE(w->width(), screen);
        // Widening for the caption must not cost the contents their room: the window is at least
        // its size hint, or the screen's width if that is smaller.
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), screen));
    }
}

// Opening a new slip writes a row at once, under the return's key with an empty number, and
// closing the window removes it. May is used here, so a month fixed at the usual March would show.
TEST_F(SlipWindows15, ANewSlipIsProvisionalUntilClosed) {
    createReturn(5, 2009);
    setPeriod(5, 2009);
    open("frmF113313", 2);
    const mv::Recordset rs = mv::test::stored(cn, {kNpwp, q("F113313"), 5, 2009, 0, q("")});
    // The fields below are read from the current row, so the test stops here if there is none.
    ASSERT_TRUE(rs && rs.position() >= 0);
    // The variant the window was opened with is stored in the row, here 2.
    EXPECT_EQ(rs.value(q("KD_PEMOTONG")).toInt(), 2);
    // section counts from zero: parts 6 to 8 of the semicolon-separated text repeat the last three
    // numbers of the row's key, 5, 2009 and 0.
    EXPECT_EQ(cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113313' AND NOBUKTI = ''"))
                  .toString()
                  .section(u';', 6, 8),
              q("5;2009;0"));
    EXPECT_EQ(text(9), q("Nol Rupiah"));
    EXPECT_FALSE(child("cmdCetak")->isVisible());
    w->close();
    EXPECT_EQ(provisionalRows("F113313"), 0);
}

// The tax must lie above zero and below the gross: with a gross of 1000, 999 passes while 1000 and
// 0 are refused. Gross and tax both zero pass, although either limit taken alone would refuse
// them.
TEST_F(SlipWindows15, TheRowChecksGrossRateAndTax) {
    const QString low = q("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    const QString high = q("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan");
    struct Case {
        const char* gross;
        const char* tax;
        QString message;
    } cases[] = {
        {"1000", "1000", high}, {"1000", "999", {}}, {"1000", "0", low}, {"0", "5", high}, {"0", "0", {}},
    };
    open("frmF113313");
    type(npwpBox("mskNPWPLT"), kPartner);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.tax);
        type(box(6), q(c.gross));
        // Even a gross of 0 is accepted on leaving its box; the pair is judged when the tax box is
        // left.
        ASSERT_EQ(focusName(), q("txtfld_7"));
        messages->clear();
        type(box(8), q(c.tax));
        EXPECT_EQ(texts().join(u'|'), c.message);
        // A refused tax keeps the focus in its own box, an accepted one moves it on to txtfld_34.
        EXPECT_EQ(focusName(), c.message.isEmpty() ? q("txtfld_34") : q("txtfld_8"));
    }
    // The rate: above 0, below 100; the tax follows the gross and the rate.
    type(box(6), q("1005"));
    messages->clear();
    type(box(7), q("0"));
    EXPECT_EQ(texts(), QStringList{q("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")});
    messages->clear();
    type(box(7), q("100"));
    EXPECT_EQ(texts(), QStringList{q("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %")});
    messages->clear();
    // The decimal sign is a comma. 1005 at 1,2 % is 12.06, and the tax box shows whole rupiah, 12.
    type(box(7), q("1,2"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(text(8), q("12"));
    messages->clear();
    // An emptied gross is not read as 0, which would pass; it is refused as no number, and the
    // focus stays.
    type(box(6), QString());
    EXPECT_EQ(texts(), QStringList{q("Invalid Number Format")});
    EXPECT_EQ(focusName(), q("txtfld_6"));
}

// The three windows number their boxes differently but must reckon alike: 1000000 x 1.2 / 100 =
// 12000, with the amount in words following the tax while the tax box still has the focus.
TEST_F(SlipWindows15, AMillionAtOnePointTwoIsTwelveThousandInEveryWindow) {
    struct Case {
        const char* window;
        const char* prefix;
        // A words index of -1 marks a window that shows the amount in words in txtTerbilang
        // instead of a numbered box.
        int gross, rate, tax, words;
    } cases[] = {{"frmF113313", "txtfld_", 6, 7, 8, 9},
                 {"frmF113314", "txtFld_", 6, 7, 8, -1},
                 {"frmF113315", "txtfld_", 4, 5, 6, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        open(c.window);
        type(npwpBox("mskNPWPLT"), kPartner);
        type(box(c.gross, c.prefix), q("1000000"));
        type(box(c.rate, c.prefix), q("1,2"));
        EXPECT_EQ(box(c.tax, c.prefix)->text(), q("12000"));  // focused: plain
        const QString words =
            c.words < 0 ? child<QLineEdit>("txtTerbilang")->text() : box(c.words, c.prefix)->text();
        EXPECT_EQ(words, q("Dua Belas Ribu Rupiah"));
    }
}

// A typed number is padded to six digits and given the suffix, so 7 becomes 000007/PPH15, and an
// empty box takes the next proposal, here 13. The result must be free across the slip forms and
// months, not just within this form's return.
TEST_F(SlipWindows15, TheNumberIsCompletedAndFree) {
    open("frmF113313");
    type(npwpBox("mskNPWPLT"), kPartner);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"7", "000007/PPH15"}, {"123456", "123456/PPH15"}, {"", "000013/PPH15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(box(2), q(c.typed));
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(2), q(c.shown));
        EXPECT_EQ(focusName(), q("DTPicker1"));
    }
    // A number an airline slip of another month holds is taken.
    addDocument("F113315", "04", q("000009/PPH15"), 7);
    messages->clear();
    type(box(2), q("9"));
    EXPECT_EQ(texts(), QStringList{q("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti")});
    // On a new slip a refused number is wiped; a listed slip gets its stored number back instead.
    EXPECT_EQ(text(2), QString());
    EXPECT_EQ(focusName(), q("txtfld_2"));

    // A failed lookup refuses after its one message.
    messages->clear();
    // A lookup that fails must not pass for one that found nothing, or a number already in use
    // could be accepted. The fault is cleared straight after the step so that later reads work
    // again.
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    type(box(2), q("55"));
    mv::FaultInjection::clear();
    EXPECT_EQ(texts().size(), 1);
    EXPECT_EQ(focusName(), q("txtfld_2"));
}

TEST_F(SlipWindows15, AListedSlipKeepsItsOwnNumber) {
    open("frmF113313");
    fill(q("1"), q("2000000"), q("24000"));
    save(mv::Answer::Yes);
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    addDocument("F113315", "04", q("000009/PPH15"), 7);
    // After a save the window holds the next provisional slip, so it is destroyed before the
    // stored slip is opened from the list.
    w.reset();
    openListed("frmF113313", q("000001/PPH15"));
    EXPECT_TRUE(child("cmdCetak")->isVisible());
    EXPECT_EQ(text(2), q("000001/PPH15"));
    messages->clear();
    type(box(2), q("9"));
    EXPECT_EQ(texts(), QStringList{q("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti")});
    EXPECT_EQ(text(2), q("000001/PPH15"));
    messages->clear();
    // Typing 1 completes to the slip's own number. The check for a free number has to leave out
    // the slip being edited, otherwise it would find itself and refuse.
    type(box(2), q("1"));
    EXPECT_TRUE(texts().isEmpty());
}

// Covers what leaving the NPWP box does. Nine leading zeros stand for a counterparty without a
// number and unlock the name box for typing, but a KPP code of 000 followed by other digits is
// refused. A registered partner fills the name and address, keeps the name locked and sends the
// focus to the number.
TEST_F(SlipWindows15, TheCounterpartyNpwp) {
    struct Case {
        const char* typed;
        const char* message;
        const char* focus;
        bool open;
    } cases[] = {
        {"000000000000000", "", "txtfld_4", true},
        {"000000000123456", "", "txtfld_4", true},
        {"000000000000456", "Kode KPP Tidak Valid", "mskNPWPLT", false},
        {"01234567412300", "Data NPWP Harus 15 Karakter", "mskNPWPLT", false},
        {"012345675123000", "NPWP Tersebut Tidak Valid", "mskNPWPLT", false},
        {"987654324012000", "", "txtfld_2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open("frmF113313");
        messages->clear();
        type(npwpBox("mskNPWPLT"), q(c.typed));
        EXPECT_EQ(texts().join(u'|'), q(c.message));
        EXPECT_EQ(focusName(), q(c.focus));
        EXPECT_EQ(mv::isEntryLocked(box(4)), !c.open);
    }
    // Reads the window left by the last case, so the registered partner has to stay last in the
    // table.
    EXPECT_EQ(text(4), q("PT KAPAL"));
    EXPECT_EQ(text(5), q("JL LAUT 1"));

    // An unknown valid NPWP: the message and the new-partner dialog.
    open("frmF113313");
    messages->clear();
    bool dialog = false;
    // Set up before the typing, because leaving the box opens the dialog and typing does not go on
    // until it is closed.
    mv::test::whenModal([&dialog](QWidget* d) {
        dialog = d->objectName() == u"frmInputDataWP";
        d->close();
    });
    type(npwpBox("mskNPWPLT"), q("012345674123000"));
    EXPECT_EQ(texts(), QStringList{q("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru")});
    EXPECT_TRUE(dialog);
}

// The save checks in a fixed order: the date, then completeness, and only then the question. The
// first failure ends it with one message, so the Yes prepared for the wrong date is not used.
TEST_F(SlipWindows15, TheSaveChecksDateNumberAndCompleteness) {
    open("frmF113313");
    fill(q("1"), q("2000000"), q("24000"));
    date()->setDate(QDate(2009, 4, 1));
    messages->clear();
    save(mv::Answer::Yes);
    EXPECT_EQ(texts(), QStringList{q("Tanggal Bukti Pemotongan Tidak Valid")});
    EXPECT_EQ(focusName(), q("DTPicker1"));
    date()->setDate(QDate(2009, 3, 31));
    // An address emptied: the two-line warning.
    type(npwpBox("mskNPWPLT"), kNil);
    box(5)->clear();
    messages->clear();
    messages->answer(mv::Answer::Yes);
    child("cmdUpdate")->click();
    // The warning is one fixed text with both lines, so the line about the tax appears too,
    // although the tax is 24000 and only the address is missing.
    EXPECT_EQ(texts(),
              QStringList{q("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
                            "Dengan Lengkap\r\n** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau "
                            "Sama Dengan Nol !")});
    EXPECT_EQ(rows("F113313", q("000001/PPH15")), 0);
    // Cancel to the question focuses mskNPWPLT and writes nothing.
    box(5)->setText(q("JL SAMUDRA 2"));
    messages->clear();
    save(mv::Answer::Cancel);
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_EQ(focusName(), q("mskNPWPLT"));
    EXPECT_EQ(rows("F113313", q("000001/PPH15")), 0);
}

// A new slip starts on a date of the return's month, whenever the return is
// prepared, and is saved with it untouched.
TEST_F(SlipWindows15, ANewSlipStartsOnADateOfItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Today's date is set before the window opens, since the start date is worked out on
        // opening.
        mv::test::setToday(c.today);
        open("frmF113313");
        EXPECT_EQ(date()->date(), c.shown);
    }
    // Goes on in the window of the last start date. The date is never set here: Return only passes
    // through its box, so the save must accept the date the window proposed.
    type(npwpBox("mskNPWPLT"), kPartner);
    type(box(2), QString());
    QTest::keyClick(date(), Qt::Key_Return);
    type(box(6), q("2000000"));
    type(box(8), q("24000"));
    messages->clear();
    save(mv::Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rows("F113313", q("000013/PPH15")), 1);
}

// Follows one slip through the whole save: the slip row, its line in chapter 1 of the list, the
// list's totals, and the cells of the return fed by them.
TEST_F(SlipWindows15, YesStoresTheSlipItsLineTotalsAndReturn) {
    open("frmF113313");
    fill(QString(), q("2000000"), q("24000"));
    messages->clear();
    save(mv::Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rows("F113313", q("000013/PPH15")), 1);
    const QStringList lines = listLines(1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].section(u';', 0, 1), q("3;2009"));
    // From part 3 on, the line holds the counterparty's NPWP and name, the number, the gross and
    // the tax.
    EXPECT_EQ(lines[0].section(u';', 3), q("987654324012000;PT KAPAL;000013/PPH15;2000000;24000"));
    EXPECT_EQ(listCell("I4B"), 2000000);
    EXPECT_EQ(listCell("I5B"), 24000);
    EXPECT_EQ(returnCell("B13"), 2000000);
    EXPECT_EQ(returnCell("B15"), 24000);
    // The next new slip, empty.
    EXPECT_EQ(text(2), QString());
    EXPECT_EQ(npwpBox("mskNPWPLT")->digits(), QString());
    // This row belongs to the next new slip, which the window starts by itself after a save; the
    // saved slip now carries its number.
    EXPECT_EQ(provisionalRows("F113313"), 1);
    // The partner was already registered, so the save must not add it a second time.
    EXPECT_EQ(partnerRows(), 1);
}

// In variant 4 the taxpayer is the one withheld from, so the slip goes to chapter 0 and its own
// totals, I4A and I5A. The tax reaches the return in B2D5, and the cells for tax the taxpayer
// withholds stay 0.
TEST_F(SlipWindows15, WithheldByOthersGoesToChapterZeroWithoutPartner) {
    open("frmF113313", 4);
    date()->setDate(QDate(2009, 3, 31));
    type(npwpBox("mskNPWP"), q("000000000123456"));
    type(box(1), q("PT PEMOTONG"));
    type(box(27), q("JL DERMAGA 9"));
    type(box(2), q("1"));
    type(box(6), q("1000000"));
    type(box(8), q("12000"));
    messages->clear();
    save(mv::Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(listLines(0).size(), 1);
    EXPECT_TRUE(listLines(1).isEmpty());
    EXPECT_EQ(listCell("I4A"), 1000000);
    EXPECT_EQ(listCell("I5A"), 12000);
    EXPECT_EQ(listCell("I4B"), 0);
    EXPECT_EQ(returnCell("B2D5"), 12000);
    EXPECT_EQ(returnCell("B15"), 0);
    // Still the one partner found after a save for a registered partner: the withholder typed by
    // hand is not added.
    EXPECT_EQ(partnerRows(), 1);
}

// Two slips name the same airline with no NPWP of its own. Its zeros cannot tell partners apart,
// so the second save has to find the first one's row by name as well, not insert another.
TEST_F(SlipWindows15, TheAirlineWithoutNpwpIsOnePartner) {
    for (const char* number : {"1", "2"}) {
        open("frmF113315");
        date()->setDate(QDate(2009, 3, 31));
        type(npwpBox("mskNPWPLT"), q("000000000123456"));
        type(box(2), q("PT UDARA"));
        type(box(3), q("JL BANDARA 1"));
        // The numbers 1 and 2 differ because the second slip would otherwise be refused as already
        // taken.
        type(box(11), q(number));
        type(box(4), q("1000000"));
        messages->clear();
        save(mv::Answer::Yes, "cmdUpdateF");
        ASSERT_EQ(texts(), (QStringList{kAsk, kSaved}));
    }
    EXPECT_EQ(
        cn.scalar(q("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '000000000123456' AND "
                    "NAMA_WP_PARTNER = 'PT UDARA' AND KODE_FAKTUR_PARTNER = '-' AND JENIS_WP_PARTNER = 2"))
            .toInt(),
        1);
    // Only the gross is typed. The rate the window starts with makes 18000 of 1000000, which is
    // 1.8 %, and the return adds up both slips.
    EXPECT_EQ(returnCell("B55"), 2 * 18000);
}

TEST_F(SlipWindows15, AFailedLineWriteStoresNothing) {
    open("frmF113313");
    fill(q("1"), q("2000000"), q("24000"));
    // Taken after the filling, so the provisional row is part of the state that must come back.
    const QStringList before = mv::test::snapshot(cn, mv::test::slipStoreTables());
    messages->clear();
    mv::FaultInjection::failTable(q("DS_FORM_LAMPIRAN"));
    save(mv::Answer::Yes);
    mv::FaultInjection::clear();
    // The question and one message about the failure.
    EXPECT_EQ(texts().size(), 2);
    EXPECT_FALSE(texts().contains(kSaved));
    EXPECT_EQ(mv::test::snapshot(cn, mv::test::slipStoreTables()), before);
    // The entries stay in the window after a failed save, so the user can try again without typing
    // them anew.
    EXPECT_EQ(text(2), q("000001/PPH15"));
    EXPECT_EQ(text(4), q("PT KAPAL"));
}

TEST_F(SlipWindows15, EveryFaultOfTheSaveLeavesTheStoreAsItWas) {
    open("frmF113313");
    fill(q("1"), q("2000000"), q("24000"));
    // Saves with faults injected and compares the snapshots, until a save succeeds. The slip is
    // filled in once, beforehand, so the retries rely on the entries outliving a failure. The
    // lower bound on the count keeps the test from passing when hardly any fault was met.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [this] { return mv::test::snapshot(cn, mv::test::slipStoreTables()); },
                  [this] {
                      save(mv::Answer::Yes);
                      return texts().contains(kSaved);
                  },
                  true),
              4);
}

// The last argument makes the period view-only. That disables the save button but not the
// provisional row, which is written on opening and must still be removed on closing.
TEST_F(SlipWindows15, ViewOnlyStillMakesAndRemovesTheProvisionalSlip) {
    setPeriod(3, 2009, 0, false);
    open("frmF113314");
    EXPECT_FALSE(child("cmdUpdate")->isEnabled());
    EXPECT_EQ(provisionalRows("F113314"), 1);
    w->close();
    EXPECT_EQ(provisionalRows("F113314"), 0);
}

}  // namespace
}  // namespace windows15

namespace windows15 {
namespace {

// Saved straight from the box being typed in, the number box never visited
// (the first slip of the return): the gross typed counts as left, and the
// number box takes its proposal instead of meeting the provisional slip's
// empty number, whether Simpan is clicked or pressed with the focus still in
// the box.
TEST_F(SlipWindows15, ASaveFromTheBoxBeingTypedInTakesItsValueAndTheProposedNumber) {
    open("frmF113313");
    // The second pass goes on in the empty slip that the first save leaves behind, so both ways of
    // pressing are tried in one window and take consecutive numbers, 13 and 14.
    for (const mv::test::Press how : {mv::test::Press::Mouse, mv::test::Press::FocusStays}) {
        SCOPED_TRACE(int(how));
        mv::test::clickAndType(npwpBox("mskNPWPLT"), kPartner);
        mv::test::clickAndType(box(6), q("2000000"));
        // Still empty just before the press, so the number stored must come from the save itself.
        EXPECT_EQ(text(2), QString());
        messages->clear();
        messages->answer(mv::Answer::Yes);
        mv::test::press(child("cmdUpdate"), how);
        EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    }
    EXPECT_EQ(listLines(1).size(), 2);
    EXPECT_EQ(rows("F113313", q("000013/PPH15")), 1);
    EXPECT_EQ(rows("F113313", q("000014/PPH15")), 1);
    // No tax is typed: 2000000 at the starting rate of 1.2 % gives 24000 a slip, 48000 for both. A
    // gross not taken over from the box would be missing from this total.
    EXPECT_EQ(listCell("I5B"), 48000);
}

}  // namespace
}  // namespace windows15
