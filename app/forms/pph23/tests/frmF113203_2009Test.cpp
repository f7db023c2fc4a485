// The 2009-layout PPh 23/26 return window: what an activation shows, the
// editing of its cells and the free row, the Enter walk, the attachments,
// the save and the print.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>

#include "PaymentRecount.h"
#include "WindowFixture2326.h"
#include "forms/pph23/frmF113203_2009.h"
#include "mv/AmountBox.h"
#include "mv/HelpService.h"
#include "mv/ReportDispatcher.h"

namespace {

using namespace windows2326;
using mv::Answer;

// The constructor stores a return for 1/2009 with one service given as text and two as codes, but
// opens no window. A test can therefore change the period or the stored cells first, and has to
// call reopen before it touches w.
class Return2009Window : public WindowTest {
  protected:
    Return2009Window() {
        createReturn(1, 2009,
                     {{QStringLiteral("B19A1"), QStringLiteral("Jasa Lain")},
                      {QStringLiteral("B19B1"), QStringLiteral("051")},
                      {QStringLiteral("B19C1"), QStringLiteral("052")}});
    }
    std::unique_ptr<QWidget> w;
    mv::RecordingReportDispatcher::Installed recording;

    // Closes the old window before opening the next, so the two do not overlap. Pass false for
    // staysOpen where the activation may fail or the window may close itself.
    void reopen(bool staysOpen = true) {
        w.reset();
        w = open("frmF113203_2009", staysOpen);
    }
    QString text(int index) { return fld(w.get(), index)->text(); }
    QCheckBox* chk(int i) { return mv::test::child<QCheckBox>(w.get(), QStringLiteral("Check%1").arg(i)); }
    QDateEdit* picker(const char* name) { return mv::test::child<QDateEdit>(w.get(), name); }
    QPushButton* button(const char* name) { return WindowTest::button(w.get(), name); }
    // This is the return as the open window holds it, including typed values that are not saved
    // yet. Tests that ask what reached the database use stored() or returnRow() instead. The cast
    // needs w to hold a ReturnWindow2326.
    mv::Recordset record() { return static_cast<ReturnWindow2326*>(w.get())->returnObject()->record(); }
    // A null or missing cell reads as 0 here. Where that difference matters, compare the QVariant
    // from record() instead.
    double cell(const char* name) { return record().value(QString::fromLatin1(name)).toDouble(); }
    // text() returns a copy, so removing the mnemonic mark leaves the button itself unchanged.
    QString shownTitle(const QPushButton* b) { return b->text().remove(u'&'); }
};

TEST_F(Return2009Window, ActivationNamesTheServicesAndShowsTheListButtonOnlyWithAList) {
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The stored text is shown as it is, while the codes "051" and "052" in the next two cells are
    // turned into service names.
    EXPECT_EQ(text(34), QStringLiteral("Jasa Lain"));
    EXPECT_EQ(text(39), QStringLiteral("Jasa penyelidikan dan keamanan"));
    EXPECT_EQ(text(49), QStringLiteral("Jasa Aktuaris"));
    EXPECT_TRUE(button("cmdJasa")->isHidden());
    EXPECT_EQ(text(1), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(text(60), QStringLiteral("Nol Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));

    // The list is added while the first window is still open. The button is checked after a new
    // activation, which is when the window looks for a list.
    addServicesList(1, 2009, {}, 0, 0);
    reopen();
    EXPECT_FALSE(button("cmdJasa")->isHidden());
    EXPECT_EQ(shownTitle(button("cmdJasa")), QStringLiteral("Daftar Jasa Lain"));
}

// Code "052" means "Jasa perencanaan konstruksi" for 11/2008 but "Jasa Aktuaris" for 1/2009, so
// the period has to choose the table of names. A code without a name leaves its box empty and
// raises no message.
TEST_F(Return2009Window, ALateTwoThousandEightPeriodNamesFromPer70AndAMissingCodeNamesNothing) {
    // The return for 1/2009 from the constructor stays in the store beside the new one. The period
    // set here decides which of the two the window loads.
    setPeriod(11, 2008);
    createReturn(11, 2008,
                 {{QStringLiteral("B19A1"), QStringLiteral("052")},
                  {QStringLiteral("B19B1"), QStringLiteral("012")},
                  {QStringLiteral("B19C1"), QStringLiteral("00")}});
    addServicesList(11, 2008, {}, 0, 0);
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(text(34), QStringLiteral("Jasa perencanaan konstruksi"));
    EXPECT_EQ(text(39), QString());
    EXPECT_EQ(text(49), QString());
    EXPECT_EQ(text(60), QStringLiteral("Nol Rupiah"));
    EXPECT_EQ(text(109), QStringLiteral("Nol Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    EXPECT_EQ(button("cmdJasa")->text(), QStringLiteral("&Daftar Jasa Lain ex. SK Orvenda"));
}

TEST_F(Return2009Window, EveryAmountBoxShowsFifteenDigitsWhole) {
    reopen();
    // The lower bound keeps the test from passing when the helper finds few or no amount boxes to
    // try.
    EXPECT_GT(mv::test::expectAmountsWhole(w.get()), 10);
}

// For most labels the first part changes with the tax year, 0114 to 411124 and 0117 to 411127,
// while the part after the slash stays. Labels 0 and 19 read the same in both years.
TEST_F(Return2009Window, MapCaptionsFollowTheTaxYear) {
    struct Case {
        int label;
        const char* y2006;
        const char* y2007;
    } cases[] = {{9, "0114/101", "411124/101"},   {11, "0114/401", "411124/401"},
                 {28, "0114/104", "411124/104"},  {71, "0117/101", "411127/101"},
                 {48, "0117/105", "411127/105"},  {0, "411124/100", "411124/100"},
                 {19, "411124/104", "411124/104"}};
    // mapCaption is static, so both years can be checked without a window. The labels of a real
    // window for 1/2009 follow below and must show the newer codes.
    for (const Case& c : cases) {
        EXPECT_EQ(ReturnWindow2326::mapCaption(c.label, 2006), QLatin1String(c.y2006)) << c.label;
        EXPECT_EQ(ReturnWindow2326::mapCaption(c.label, 2007), QLatin1String(c.y2007)) << c.label;
    }
    reopen();
    EXPECT_EQ(mv::test::child<QLabel>(w.get(), "Label3_9")->text(), QStringLiteral("411124/101"));
    EXPECT_EQ(mv::test::child<QLabel>(w.get(), "Label3_24")->text(), QStringLiteral("411124/104"));
}

// Three rules are covered. A rate must lie above 0 and below 100, a net income percentage may be 0
// or 100 but no more, and a map code may not be empty. The rate rule also refuses 0,004, though it
// is above zero.
TEST_F(Return2009Window, EachBoxChecksItsValueByItsGroup) {
    reopen();
    const QString rateHigh = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
    const QString rateLow = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");
    const QString netHigh = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
    struct Case {
        int box;
        const char* cell;
        const char* typed;
        const char* message;  // null: accepted
        const char* next;
    } cases[] = {
        {61, "B115", "99,99", nullptr, "txtFld_8"},
        {61, "B115", "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", nullptr},
        {61, "B115", "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %", nullptr},
        {61, "B115", "0,004", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %", nullptr},
        {61, "B115", "", "Invalid Number Format", nullptr},
        {20, "B174a", "100", nullptr, "txtFld_67"},
        {20, "B174a", "0", nullptr, "txtFld_67"},
        {20, "B174a", "100,1", "Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %", nullptr},
        {98, "B284", "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %", nullptr},
        {35, "B19A2", "", "Kode Map/Kode Jenis Setoran Harus Diisi", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + c.typed);
        messages->clear();
        // Kept as a QVariant, so the comparison after a refusal also notices a change between null
        // and 0.
        const QVariant before = record().value(QString::fromLatin1(c.cell));
        // The page with the box must be current before typing, because a box on a hidden page
        // cannot take the focus.
        if (c.box == 98) mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        if (c.box != 98) mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(0);
        type(fld(w.get(), c.box), QString::fromLatin1(c.typed));
        if (c.message) {
            ASSERT_EQ(texts().size(), 1);
            EXPECT_EQ(texts().first(), QLatin1String(c.message));
            const auto& m = messages->shown().first();
            // Text that is no number is reported differently from a number out of range: a
            // critical "WARNING" instead of an "INFORMASI" message.
            const bool notNumber = QLatin1String(c.message) == u"Invalid Number Format";
            EXPECT_EQ(m.title, notNumber ? QStringLiteral("WARNING") : QStringLiteral("INFORMASI"));
            EXPECT_EQ(m.icon, notNumber ? mv::Icon::Critical : mv::Icon::Information);
            // A refusal keeps the focus in the box and leaves the cell as it was, so a bad value
            // does not reach the return object.
            EXPECT_EQ(focusName(), QStringLiteral("txtFld_%1").arg(c.box));
            EXPECT_EQ(record().value(QString::fromLatin1(c.cell)), before);
        } else {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_EQ(focusName(), QLatin1String(c.next));
            EXPECT_DOUBLE_EQ(cell(c.cell), QString::fromLatin1(c.typed).replace(u',', u'.').toDouble());
        }
        // The next case starts from a value the box takes.
        if (c.message && c.box == 61) type(fld(w.get(), 61), QStringLiteral("15"));
        // These corrections also set what the next case sees as the value before typing. After 100
        // is refused in box 61, for example, 15 is entered, and the case with 0 then expects B115
        // to stay 15.
        if (c.message && c.box == 20) type(fld(w.get(), 20), QStringLiteral("50"));
        if (c.message && c.box == 98) type(fld(w.get(), 98), QStringLiteral("50"));
        if (c.message && c.box == 35) type(fld(w.get(), 35), QStringLiteral("411124/104"));
    }
    (void)rateHigh;
    (void)rateLow;
    (void)netHigh;
}

TEST_F(Return2009Window, KeysAndEntryFormats) {
    reopen();
    QLineEdit* code = fld(w.get(), 35);
    code->setFocus();
    code->selectAll();
    // Letters are turned to upper case, the hyphen and the slash stay, and "!" and "," are dropped
    // while typing.
    QTest::keyClicks(code, QStringLiteral("ab-1/x!,"));
    EXPECT_EQ(code->text(), QStringLiteral("AB-1/X"));

    QLineEdit* rate = fld(w.get(), 62);
    rate->setFocus();
    rate->selectAll();
    // The point and the minus are dropped and the comma is kept as the decimal sign, so the digits
    // close up: "1.5-2,5" ends as 152,5.
    QTest::keyClicks(rate, QStringLiteral("1.5-2,5"));
    EXPECT_EQ(rate->text(), QStringLiteral("152,5"));

    // A changed rate leaves the row's tax, which the slips put there.
    storeCells({{QStringLiteral("B116"), 150000}, {QStringLiteral("B113"), 1250000}});
    reopen();
    EXPECT_EQ(text(7), QStringLiteral("1.250.000"));
    // The row has a gross of 1250000 and a tax of 150000. If the new rate of 20 recomputed the
    // tax, B116 would become 250000 and the total JMLB16 would move with it; both must stay at
    // 150000.
    type(fld(w.get(), 61), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(cell("B115"), 20);
    EXPECT_DOUBLE_EQ(cell("B116"), 150000);
    EXPECT_DOUBLE_EQ(cell("JMLB16"), 150000);

    // Entering an amount box shows its plain digits, all selected.
    storeCells({{QStringLiteral("B1103"), 1250000}});
    reopen();
    EXPECT_EQ(text(56), QStringLiteral("1.250.000"));
    QLineEdit* gross = fld(w.get(), 56);
    // The focus arrives as if by Tab. The grouping points disappear and the whole number is
    // selected, so the first digit typed replaces the old amount.
    gross->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gross->text(), QStringLiteral("1250000"));
    EXPECT_EQ(gross->selectedText(), QStringLiteral("1250000"));
}

// First the row is filled by typing, which computes the tax. Then stored rows are reopened one at
// a time, and the tax box is tested against the other cells of its row.
TEST_F(Return2009Window, TheFreeRowComputesItsTaxAndTestsItAgainstTheRow) {
    reopen();
    type(fld(w.get(), 56), QStringLiteral("1000000"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_75"));
    type(fld(w.get(), 75), QStringLiteral("15"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_57"));
    type(fld(w.get(), 57), QStringLiteral("50"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_58"));
    // 1000000 x 50 % x 15 % = 75000. The figure appears once the net percentage, the last of the
    // three inputs, is entered; boxes 59 and 60 show it in digits and in words.
    EXPECT_DOUBLE_EQ(cell("B1106"), 75000);
    EXPECT_EQ(text(59), QStringLiteral("75.000"));
    EXPECT_EQ(text(60), QStringLiteral("Tujuh Puluh Lima Ribu Rupiah"));

    // The fraction is cut off, not rounded: 1000000,6 is kept as 1000000, where rounding would
    // give 1000001.
    type(fld(w.get(), 56), QStringLiteral("1000000,6"));
    EXPECT_DOUBLE_EQ(cell("B1103"), 1000000);

    const QString high = QStringLiteral(
        "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
    // Each refusal sends the focus to the cell at fault, which is often not the tax box itself. A
    // row of zeros with a tax of 0 is accepted. With a gross of 0 and a tax of 10, the limit by
    // the gross amount is reported, although the description is empty too. The -1 in the refused
    // cases is not compared with anything.
    struct Case {
        const char* gross;
        const char* net;  // null: the stored 0
        const char* rate;
        const char* description;
        const char* tax;
        const char* message;  // null: stored
        const char* focus;
        double b1106;
    } cases[] = {
        {"1000000", nullptr, "15", "JASA X", "75000",
         "Perkiraan Penghasilan Netto Tidak Boleh Sama Dengan 0 %", "txtFld_57", -1},
        {"1000000", "50", nullptr, "JASA X", "75000", "Tarif Tidak Boleh Sama Dengan 0 %", "txtFld_75", -1},
        {"1000000", "50", "15", "JASA X", "0",
         "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", "txtFld_58", -1},
        {"1000000", "50", "15", "JASA X", "1000000",
         "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ", "txtFld_58",
         -1},
        {"1000000", "50", "15", "", "75000", "Jenis Penghasilan Harus Diisi", "txtFld_54", -1},
        {"1000000", "50", "15", "JASA X", "70000", nullptr, "txtFld_77", 70000},
        {"0", "0", "0", "JASA X", "0", nullptr, "txtFld_77", 0},
        {"0", "0", "0", "", "10",
         "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan "
         "Bruto ",
         "txtFld_58", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tax) + " " + (c.message ? c.message : ""));
        // The row as the case has it, stored; a stored 0 is the new
        // return's. The user comes to the tax box with that row.
        QVariantMap row{{QStringLiteral("B1101"), QString::fromLatin1(c.description)},
                        {QStringLiteral("B1103"), QString::fromLatin1(c.gross).toDouble()},
                        {QStringLiteral("B1104"), c.net ? QString::fromLatin1(c.net).toDouble() : 0.0},
                        {QStringLiteral("B1105"), c.rate ? QString::fromLatin1(c.rate).toDouble() : 0.0}};
        // Storing the row and reopening gives the window combinations that typing would check or
        // recompute on the way, such as a gross amount with a net percentage of 0.
        storeCells(row);
        reopen();
        messages->clear();
        const double before = cell("B1106");
        type(fld(w.get(), 58), QString::fromLatin1(c.tax));
        if (c.message) {
            ASSERT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
            EXPECT_EQ(texts().first(), QLatin1String(c.message));
            EXPECT_DOUBLE_EQ(cell("B1106"), before);
            // The refused figure stays in the box for the user to correct, while the cell keeps
            // its earlier value. Box and cell differ until an entry is accepted.
            EXPECT_DOUBLE_EQ(fld<mv::AmountBox>(w.get(), 58)->enteredValue().toDouble(),
                             QString::fromLatin1(c.tax).toDouble());
        } else {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            // In the accepted case with a gross amount, 70000 is kept although the row computes to
            // 75000. The check tests the limits and does not force the computed tax.
            EXPECT_DOUBLE_EQ(cell("B1106"), c.b1106);
            EXPECT_EQ(mv::test::child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
            // Accepting a row with a gross of 0 also empties its description: "JASA X" was stored,
            // and B1101 must read as an empty string afterwards.
            if (QLatin1String(c.gross) == u"0") {
                EXPECT_EQ(record().value(QStringLiteral("B1101")).toString(), QString());
            }
        }
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
    }
    (void)high;
}

TEST_F(Return2009Window, EnterWalksTheBoxesTheTicksAndTheDates) {
    reopen();
    type(fld(w.get(), 61), QStringLiteral("15"));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_8"));
    // Enter stops at box 8 and then goes on to 9, both of which Tab passes over in the Tab test
    // below.
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_9"));

    mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
    type(fld(w.get(), 106), QStringLiteral("20"));
    EXPECT_EQ(focusName(), QStringLiteral("Check1"));
    // The walk continues from Check1, where the Enter in box 106 has just put the focus.
    EXPECT_EQ(enterWalk(7), QStringLiteral("Check2 Check3 Check4 Check5 Check6 DTPicker2 cmdSimpan"));

    // Box 112 shows an attachment count. Enter there leads on to the reporting date and not back
    // into the cells.
    fld(w.get(), 112)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));

    picker("DTPicker3")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_61"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();

    // View-only: the reporting date leads to Close; Save is off, the rest works.
    setPeriod(1, 2009, 0, false);
    // reopen leaves the period alone, so the false given to setPeriod is still in force when the
    // new window is activated.
    reopen();
    EXPECT_FALSE(button("cmdSimpan")->isEnabled());
    EXPECT_TRUE(button("cmdCetak")->isEnabled());
    picker("DTPicker2")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

// Tab runs through the cells the user types into, row by row, then the
// ticks, the reporting date and the buttons.
TEST_F(Return2009Window, TabFollowsTheEditableCellsRowByRow) {
    reopen();
    // The starting widget is recorded first, so 16 key presses give 17 names.
    QStringList walk{focusName()};
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '),
              QStringLiteral("DTPicker3 txtFld_61 txtFld_62 txtFld_63 txtFld_64 txtFld_65 txtFld_66 "
                             "txtFld_20 txtFld_67 txtFld_23 txtFld_68 txtFld_26 txtFld_69 txtFld_29 "
                             "txtFld_70 txtFld_32 txtFld_71"));
    // Passing through cells that were not edited raises no message, even though a rate of 0 would
    // be refused if it were typed.
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
    // The second walk starts at box 106, which is not recorded. The list therefore begins with the
    // widget that follows it.
    fld(w.get(), 106)->setFocus(Qt::TabFocusReason);
    walk = QStringList{};
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        walk << focusName();
    }
    EXPECT_EQ(walk.join(u' '),
              QStringLiteral("Check1 Check2 Check3 Check4 Check5 Check6 DTPicker2 cmdCetak cmdSimpan"));
}

// Stores payments, transfers and slips around the period 1/2009, among them rows that differ in
// article or period or carry the number "-". With these present, a count that drops one of its
// conditions gives a wrong total.
class Return2009Attachments : public Return2009Window {
  protected:
    Return2009Attachments() {
        // Of the four payments, two have article 23 and period 012009. One of the others has
        // article 21, the other period 022009.
        const auto ssp = [this](int article, const char* map, const char* period) {
            cn.execute(
                QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, "
                               "TglSSP, NTPP, JmlByr) VALUES (1, ?, ?, ?, ?, '100', ?, "
                               "'0000000000000000', 1000)"),
                {article, kNpwp, QString::fromLatin1(period), QString::fromLatin1(map), QDate(2009, 2, 2)});
        };
        ssp(23, "0114", "012009");
        ssp(23, "0117", "012009");
        ssp(21, "0114", "012009");
        ssp(23, "0114", "022009");
        // The same transfer is stored twice, once with a real number and once with "-". The
        // expected total of 3 fits two payments plus one transfer.
        for (const char* number : {"PBK-1", "-"})
            cn.execute(
                QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, "
                               "JumlahPBK, KodeJnsPjk) VALUES (23, ?, 1, 2009, ?, 1000, '411124')"),
                {QString::fromLatin1(number), kNpwp});
        // The calls differ in form, kind and number, while the period 1/2009 is the same for all.
        // One F113306 slip has "-" in place of a number.
        const auto slip = [this](const char* form, const char* kind, const char* number) {
            mv::test::addDocument(cn,
                                  {kNpwp, QString::fromLatin1(form), 1, 2009, 0, QString::fromLatin1(number)},
                                  QString::fromLatin1(kind), QStringLiteral("114"), QString());
        };
        slip("F113306", "03", "000001/PPH23");
        slip("F113306", "03", "000002/PPH23");
        slip("F113306", "03", "-");
        slip("F113308", "05", "000003/PPH23");
        slip("F113307", "04", "000004/PPH23");
        slip("F113318", "06", "000005/PPH23");
    }
};

TEST_F(Return2009Attachments, TickingCountsThePeriodsDocuments) {
    reopen();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The ticks and counts are already in place after the activation, before the user touches a
    // box.
    for (int i : {1, 3, 4, 5}) EXPECT_TRUE(chk(i)->isChecked()) << i;
    for (int i : {2, 6}) EXPECT_FALSE(chk(i)->isChecked()) << i;
    EXPECT_EQ(text(110), QStringLiteral("3"));
    EXPECT_EQ(text(111), QStringLiteral("3"));
    EXPECT_EQ(text(112), QStringLiteral("1"));
    // The same sum as the payment lists' recount writes.
    EXPECT_EQ(PaymentRecount::count(cn, kNpwp, 23, 1, 2009), std::optional<double>(3));

    // Taking the tick away sets the shown count and C1 to 0. Setting it again counts anew and
    // returns to 3.
    chk(1)->setChecked(false);
    EXPECT_EQ(text(110), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(cell("C1"), 0);
    chk(1)->setChecked(true);
    EXPECT_EQ(text(110), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(cell("C1"), 3);

    // A count that fails writes nothing: tick and count stay, one message.
    messages->clear();
    // Even taking a tick away fails while this table cannot be read. The box then has to return to
    // its ticked state, so that tick, shown count and C1 still agree.
    mv::FaultInjection::failTable(QStringLiteral("datGorvine"), true);
    chk(1)->setChecked(false);
    // The fault is removed before the checks, so that it cannot affect the save further down.
    mv::FaultInjection::clear();
    EXPECT_TRUE(chk(1)->isChecked());
    EXPECT_EQ(text(110), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(cell("C1"), 3);
    EXPECT_EQ(messages->shown().size(), 1);

    // The save stores the ticks and the counts as shown.
    messages->clear();
    // The answer is set before the click, because the save asks its question while click() is
    // still running.
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    ASSERT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    // The values come from the database this time, so the loop compares what was saved with what
    // the window shows.
    const mv::Recordset rs = stored();
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("CHKC%1").arg(i)).toDouble(), chk(i)->isChecked() ? 1 : 0)
            << i;
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("C1")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("C4")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("C5")).toDouble(), 1);
}

// Three tries on one window: a date order that is refused, a save the user declines, and one that
// is confirmed. The stored row is compared after the first two to show that nothing was written.
TEST_F(Return2009Window, SaveChecksTheDatesAsksAndStoresEverythingInOneStep) {
    reopen();
    // The reporting date is set one day before the payment date. This is refused before the
    // question is asked, and the focus goes to the date to correct.
    picker("DTPicker3")->setDate(QDate(2009, 3, 15));
    picker("DTPicker2")->setDate(QDate(2009, 3, 14));
    const QString before = returnRow();
    button("cmdSimpan")->click();
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts().first(),
              QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak "
                             "Boleh Kurang Dari Tanggal Penyetoran SPT)"));
    EXPECT_EQ(messages->shown().first().title, QStringLiteral("INFORMASI"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));
    EXPECT_EQ(returnRow(), before);

    // Equal dates are accepted; the reporting date just may not be the earlier one.
    picker("DTPicker2")->setDate(QDate(2009, 3, 15));
    type(fld(w.get(), 61), QStringLiteral("12"));
    messages->clear();
    messages->answer(Answer::No);
    button("cmdSimpan")->click();
    // The question appears once and nothing follows it. The rate of 12 stays in the window but
    // does not reach the stored row.
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_EQ(returnRow(), before);

    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    // The order counts: first the question, then the success message.
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(messages->shown().first().title, QStringLiteral("KONFIRMASI"));
    EXPECT_EQ(messages->shown().first().buttons, mv::Buttons::YesNo);
    // The typed cell, both dates and the tick are read back from the store, since one confirmed
    // save has to carry all of them.
    const mv::Recordset rs = stored();
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("B115")).toDouble(), 12);
    EXPECT_EQ(rs.value(QStringLiteral("TGL_SETOR")).toDate(), QDate(2009, 3, 15));
    EXPECT_EQ(rs.value(QStringLiteral("TGL_LAPOR")).toDate(), QDate(2009, 3, 15));
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("CHKC1")).toDouble(), 1);
    // Save stays enabled after a success, so the user can go on editing and save again.
    EXPECT_TRUE(button("cmdSimpan")->isEnabled());
}

TEST_F(Return2009Window, AFailedOrStaleSaveWritesNothingAndTellsNoSuccess) {
    reopen();
    type(fld(w.get(), 61), QStringLiteral("12"));
    // The helper gets a snapshot of the table and an action that reports success by the saved
    // message. With both it can tell a failed save that changed the table, or one that still
    // claimed success.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}); },
        [this] {
            // The answer is given inside the action, since each run of the save asks again.
            messages->answer(Answer::Yes);
            button("cmdSimpan")->click();
            return texts().contains(kSaved);
        },
        true);
    // A sweep that met no fault would prove nothing, so at least one is required.
    EXPECT_GT(swept, 0);

    // Another program changes the return after this activation.
    reopen();
    {
        // A second return object loads, changes and saves the same row while the window still
        // holds the earlier state. The window's save is then based on outdated data and has to be
        // refused.
        cf113203_2009 other;
        ASSERT_TRUE(load(other, 1, 2009));
        other.rs2326Form().setValue(QStringLiteral("B116"), 5000);
        ASSERT_TRUE(other.pUpdate());
    }
    // The row is read after the other save. The final comparison thus shows that the foreign value
    // 5000 in B116 was not overwritten.
    const QString changed = returnRow();
    messages->clear();
    messages->answer(Answer::Yes);
    button("cmdSimpan")->click();
    EXPECT_FALSE(texts().contains(kSaved));
    EXPECT_EQ(returnRow(), changed);
}

TEST_F(Return2009Window, PrintSendsTheServicesListFirstWhenThePeriodHasOne) {
    reopen();
    fld(w.get(), 61)->setFocus();
    fld(w.get(), 61)->setText(QString());  // not a number: Print checks nothing
    button("cmdCetak")->click();
    ASSERT_EQ(recording.calls().size(), 1);
    // The request expected for the return itself. It is compared as a whole, so a change in one of
    // its fields fails the test.
    const mv::PrintRequest ret{
        kNpwp, QStringLiteral("F113203"), 1, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[0].request, ret);
    EXPECT_TRUE(texts().isEmpty());

    addServicesList(1, 2009, {}, 0, 0);
    reopen();
    button("cmdCetak")->click();
    // The recorder keeps the first print, so the total is 3: one call from before and two from
    // this click, the services list ahead of the return.
    ASSERT_EQ(recording.calls().size(), 3);
    const mv::PrintRequest list{
        kNpwp, QStringLiteral("frmListJasa"), 1, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(recording.calls()[1].request, list);
    EXPECT_EQ(recording.calls()[2].request, ret);

    // A lookup of the list that fails prints nothing at all: one message,
    // never the return alone as if the period had no list.
    messages->clear();
    // The window was opened while the table could be read, so the failure hits the lookup made by
    // the click and not the activation.
    mv::FaultInjection::failTable(QStringLiteral("DS_FORM_INDUK"), true);
    button("cmdCetak")->click();
    mv::FaultInjection::clear();
    EXPECT_EQ(recording.calls().size(), 3);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(texts().contains(kSaved));

    // Whether the form can be printed is tested with a new activation, both for a dispatcher that
    // refuses the form and for none at all.
    recording.setCanPrint(QStringLiteral("F113203"), false);
    reopen();
    EXPECT_FALSE(button("cmdCetak")->isEnabled());
    {
        mv::NoReportDispatcher none;
        reopen();
        EXPECT_FALSE(button("cmdCetak")->isEnabled());
    }
}

// Whatever statement of an activation fails, the list button is hidden only
// with a message: a list that could not be looked up never counts as none.
TEST_F(Return2009Window, AFailedActivationNeverHidesTheListButtonSilently) {
    addServicesList(1, 2009, {}, 0, 0);
    mv::FaultInjection::clear();
    // The window may close itself when a statement fails, so it is not required to stay open. The
    // first run uses the same setting.
    reopen(false);
    const int statements = mv::FaultInjection::statementCount();
    ASSERT_GT(statements, 0);
    // The list exists and the run without faults shows the button. A button that is hidden later
    // is therefore the result of the fault.
    ASSERT_FALSE(button("cmdJasa")->isHidden());
    int hiddenWithMessage = 0;
    for (int n = 1; n <= statements; ++n) {
        SCOPED_TRACE(n);
        // The old window goes before the fault is set. Otherwise a statement run while closing it
        // could take the place of statement n of the new activation.
        w.reset();
        messages->clear();
        mv::FaultInjection::clear();
        mv::FaultInjection::failStatement(n);
        reopen(false);
        mv::FaultInjection::clear();
        // A button still shown after a fault is accepted without a message; just the hidden one
        // has to be explained to the user.
        if (button("cmdJasa")->isHidden()) {
            EXPECT_FALSE(messages->shown().isEmpty());
            ++hiddenWithMessage;
        }
    }
    // Makes sure that at least one fault really hid the button, as the check inside the loop would
    // otherwise not have run.
    EXPECT_GT(hiddenWithMessage, 0);
}

TEST_F(Return2009Window, AMissingReturnClosesAndClosingKeepsTheStore) {
    // The constructor stored a return for 1/2009 and none for this period, so the activation finds
    // nothing to show.
    setPeriod(2, 2009);
    reopen(false);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_EQ(texts().first(),
              QStringLiteral("SPT PPh Untuk Zuvu Pajak: 2/2009 Tidak Ada, Silahkan Tentukan Pilihan Lain"));
    // The window may still be visible when open returns, so the check repeats while events are
    // processed until it has closed.
    QTRY_VERIFY(!w->isVisible());

    setPeriod(1, 2009);
    reopen();
    const QString before = returnRow();
    // An unsaved change is left in the window on purpose. Closing must neither ask about it nor
    // write it to the store.
    type(fld(w.get(), 61), QStringLiteral("12"));
    // Set to 0 first, so that finding 1 after the window is gone shows that closing it restored
    // the value.
    shell().gModeBaru = 0;
    messages->clear();
    w.reset();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(returnRow(), before);
    EXPECT_EQ(shell().gModeBaru, 1);
    EXPECT_EQ(shell().gModeDaftar, 0);
    EXPECT_EQ(shell().gModeUbah, 0);
}

TEST_F(Return2009Window, ARateOfZeroNeverTrapsTheUserAwayFromCloseOrHelp) {
    auto help = std::make_shared<mv::RecordingHelp>();
    const auto previous = mv::setHelpService(help);
    reopen();
    QLineEdit* rate = fld(w.get(), 61);
    rate->setFocus();
    rate->selectAll();
    // The keys are sent singly because type() would finish the entry and run the check. The box is
    // left holding a 0 that Enter would refuse.
    QTest::keyClicks(rate, QStringLiteral("0"));
    QTest::keyClick(rate, Qt::Key_F1);
    // A real mouse click can take the focus out of the rate box, which calling click() would not
    // do. This is the moment at which a check on leaving could stop the user.
    QTest::mouseClick(button("cmdHelp"), Qt::LeftButton);
    // One call comes from F1 inside the box and one from the button. Both must open the same help
    // context.
    ASSERT_EQ(help->calls.size(), 2);
    for (const auto& call : help->calls) EXPECT_EQ(call.context, 10110);
    QTest::mouseClick(button("cmdTutup"), Qt::LeftButton);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    QTRY_VERIFY(!w->isVisible());
    // The help service is shared beyond this window, so the earlier one is put back for the tests
    // that follow.
    mv::setHelpService(previous);
}

// "&Cetak" (printing available), "&Tutup" and "&Help" check nothing. Only
// the free row's tax, the last cell of the first tab, has one next in the
// Tab chain, and Tab leaves it as Enter does: checked, on to the second tab.
TEST_F(Return2009Window, TabFromTheLastCellOfTheFirstTabChecksIt) {
    reopen();
    // Tab skips a disabled button, so the exit listed next exists just while printing is
    // available.
    EXPECT_TRUE(WindowTest::button(w.get(), "cmdCetak")->isEnabled());
    EXPECT_EQ(uncheckedTabExits(w.get()).join(u' '), QStringLiteral("txtFld_58>cmdCetak"));
    mv::test::child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(0);
    messages->clear();
    // The row has no gross amount, so a tax of 10 is not below it and is refused. The focus stays
    // in box 58 instead of reaching the print button.
    type(fld(w.get(), 58), QStringLiteral("10"), Qt::Key_Tab);
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan "
                                                 "Jumlah Penghasilan Bruto "));
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_58"));
    type(fld(w.get(), 54), QStringLiteral("JASA X"));
    // With a tax of 0 the empty row is valid. Tab then follows the path of Enter to box 77 on the
    // second tab and not the Tab chain to the print button.
    type(fld(w.get(), 58), QStringLiteral("0"), Qt::Key_Tab);
    EXPECT_EQ(mv::test::child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_77"));
}

}  // namespace
