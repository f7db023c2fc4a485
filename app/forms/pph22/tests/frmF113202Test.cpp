// The PPh 22 return window: the typed cells and their checks, the tax rules
// of lines 3 and 5, the MAP/KJS captions by tax year, the attachment ticks
// with their counts, the dates, the save, the print and a view-only return.

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>

#include "SlipWindowFixture22.h"
#include "forms/pph22/frmF113202.h"
#include "mv/FitText.h"

namespace {

using namespace windows22;
using mv::Answer;

// A test opens the window through openReturn(), drives its boxes, ticks and date pickers as a user
// would, and reads the outcome in up to three places: the text a box shows, the window's own
// unsaved record through cell(), and the saved row through returnRow(). Period, payments and
// printing rights are set up before the opening, because the window reads them as it opens. The
// messages are cleared just before the step under test, so that texts() holds what that step
// caused.
class ReturnWindow22 : public SlipWindowTest {
  protected:
    void openReturn() { open("frmF113202"); }
    // The cast is unchecked, so w must hold a frmF113202. The result is null when the window found
    // no return to load, and a new opening brings a new object, so fetch it again instead of
    // keeping the pointer.
    CF113202* ret() { return static_cast<frmF113202*>(w.get())->returnObject(); }
    // Reads the value the window holds now, whether saved or not. It goes straight through ret(),
    // so the window must have loaded a return.
    double cell(const char* name) { return mv::vb::CDbl(ret()->rs22Form().value(QString::fromLatin1(name))); }
    QCheckBox* tick(int i) { return child<QCheckBox>(QStringLiteral("KCheck_%1").arg(i)); }
    QDateEdit* picker(const char* name) { return child<QDateEdit>(QString::fromLatin1(name)); }
    // The saved fields of a return share the one DAT_FORM text, so comparing this string before
    // and after a step shows a change in any of them. Period and correction are fixed: a test that
    // opens 03/2009 can use it, one on another period cannot.
    QString returnRow() {
        return cn
            .scalar(QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202' AND MS_PAJAK = 3 "
                "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0"))
            .toString();
    }
    void ssp(const char* form, const char* number, int corr = 0) {
        // The values are bound in the order of the question marks, which puts the correction
        // before the slip number, the reverse of the order of the parameters.
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, '01', 3, 2009, ?, ?, '112', '', '01/04/2009', '01/04/2009', '')"),
            {kNpwp, QString::fromLatin1(form), corr, QString::fromLatin1(number)});
    }
    // The number n goes into NTPP and keeps otherwise equal payments apart. The period is month
    // and year run together, as in 032009.
    void payment(int article, const char* map, const char* period, int n) {
        cn.execute(
            QStringLiteral("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, "
                           "JmlByr) VALUES (?, ?, ?, ?, '100', ?, '2009-04-05', 1000)"),
            {kNpwp, QString::fromLatin1(period), article, QString::fromLatin1(map),
             QStringLiteral("NTPP%1").arg(n)});
    }
    // The payments of 03/2009: four collected and oil and gas inputs, two
    // PPh 22 slips and a transfer, and what the counts leave out.
    void payments() {
        // The tests expect these seven rows to give a count of 4 in C2. The row C2 carries
        // correction 1 while the return is correction 0, and the last row has a dash where a slip
        // number would be.
        ssp("PPh22MigasFinal", "A1");
        ssp("PPh22MigasFinal", "A2");
        ssp("PPh22MigasTdkFinal", "B1");
        ssp("PPh22Impor", "C1");
        ssp("PPh22ImporDbyrSdr", "D1");
        ssp("PPh22Impor", "C2", 1);
        ssp("PPh22MigasFinal", "-");
        payment(22, "0112", "032009", 1);
        payment(22, "0113", "032009", 2);
        // This payment and the next each differ from the first in one point, the article or the
        // month. Without them the count for C3 is payments 1 and 2 plus the transfer below, which
        // makes 3.
        payment(23, "0112", "032009", 3);
        payment(22, "0112", "042009", 4);
        cn.execute(
            QStringLiteral("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, "
                           "JumlahPBK) VALUES ('PBK-1', ?, 22, 3, 2009, 5000)"),
            {kNpwp});
    }
    void saveReturn(Answer a) {
        // The answer must be in place before the click, because the question is asked and answered
        // while click() is still running.
        messages->answer(a);
        child(QStringLiteral("cmdUpd"))->click();
    }
};

TEST_F(ReturnWindow22, ActivationShowsTheStoredReturnAndItsCaptions) {
    openReturn();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 22"));
    EXPECT_EQ(text(0), QStringLiteral("01.234.567.4-123.000"));
    EXPECT_EQ(text(1), kName);
    EXPECT_EQ(text(63), QStringLiteral("3"));
    EXPECT_EQ(text(64), QStringLiteral("2009"));
    EXPECT_EQ(text(51), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker3"));
    // Box 27 shows the total and boxes 28 and 29 the two counts, so typing there would contradict
    // what the window works out itself.
    for (int locked : {0, 3, 5, 6, 8, 12, 14, 21, 26, 27, 28, 29})
        EXPECT_TRUE(mv::isEntryLocked(box(locked))) << locked;
    for (int open : {22, 4, 7, 9, 10, 11, 13, 16, 18, 19, 20})
        EXPECT_FALSE(mv::isEntryLocked(box(open))) << open;
    for (int manual : {9, 10, 11, 18, 19, 20})
        EXPECT_EQ(box(manual)->toolTip(), QStringLiteral("Input Manual")) << manual;
}

TEST_F(ReturnWindow22, TheMapCaptionsFollowTheTaxYear) {
    // The order here must match the order of the codes in each case below, since the two lists are
    // compared position by position.
    const char* labels[] = {"Label1_15", "Label1_17", "Label1_19", "Label1_20",
                            "Label1_21", "Label1_36", "Label1_37", "Label1_38"};
    struct Case {
        int month, year;
        QStringList codes;
    } cases[] = {
        {3,
         2009,
         {"411122/100", "411122/402", "411122/900", "411123/100", "411123/100", "411122/100", "411122/401",
          "411122/100"}},
        {12,
         2008,
         {"411122/100", "411122/402", "411122/900", "411123/100", "411123/100", "411122/100", "411122/401",
          "411122/100"}},
        {6,
         2006,
         {"0112/100", "0112/402", "0112/100", "0113/100", "0113/100", "0112/100", "0112/401", "0112/100"}},
    };
    // The period is set before the window opens, as the captions are chosen then. The cases pin
    // that 06/2006 has the four-digit codes and 12/2008 the six-digit ones. More than the prefix
    // changes: the third caption goes from 0112/100 to 411122/900.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        setPeriod(c.month, c.year);
        openReturn();
        QStringList shown;
        for (const char* l : labels) shown << child<QLabel>(QString::fromLatin1(l))->text();
        EXPECT_EQ(shown, c.codes);
    }
}

TEST_F(ReturnWindow22, EveryTypedBoxIsCheckedAsItIsLeft) {
    const QString high = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
    const QString invalid = QStringLiteral("Invalid Number Format");
    // For a refused entry the stored figure is not used, because the cell must then keep whatever
    // it held before. The last field is the box with the focus afterwards: the next one on
    // acceptance, the same one on refusal.
    struct Case {
        int box;
        const char* typed;
        QString message;  // empty: accepted
        const char* cell;
        double stored;
        int next;
    } cases[] = {
        {4, "99,99", {}, "B14", 99.99, 7}, {4, "0", {}, "B14", 0, 7},
        {4, "100", high, "B14", 0, 4},     {4, "", invalid, "B14", 0, 4},
        {10, "1,5", {}, "B34", 1.5, 11},   {16, "7,5", {}, "B4b4", 7.5, 18},
        {9, "", invalid, "B33", 0, 9},     {18, "250000", {}, "B53", 250000, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.box));
        // A fresh window for each case keeps a value accepted in one from becoming the starting
        // value of the next.
        openReturn();
        const double before = cell(c.cell);
        messages->clear();
        type(box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), c.message);
        EXPECT_DOUBLE_EQ(cell(c.cell), c.message.isEmpty() ? c.stored : before);
        if (!c.message.isEmpty()) {
            ASSERT_EQ(messages->shown().size(), 1);
            // The two refusals also look different: text that is no number gives a critical
            // WARNING, a tariff of 100 or more an INFORMASI notice.
            const bool number = c.message == invalid;
            EXPECT_EQ(messages->shown().first().title,
                      number ? QStringLiteral("WARNING") : QStringLiteral("INFORMASI"));
            EXPECT_EQ(messages->shown().first().icon, number ? mv::Icon::Critical : mv::Icon::Information);
        }
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_%1").arg(c.next));
    }
    // A tariff takes five characters: of "99,999" the box keeps "99,99".
    openReturn();
    type(box(4), QStringLiteral("99,999"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The limit on length shows in the stored number: 99.999 is also below 100 and would pass the
    // check, but would be stored as such.
    EXPECT_DOUBLE_EQ(cell("B14"), 99.99);
}

TEST_F(ReturnWindow22, TheSectorTakesCapitalsAndTheAmountsNoFullStop) {
    openReturn();
    box(22)->setFocus();
    box(22)->selectAll();
    // Selecting the text first makes the keys replace the stored sector. The letters turn into
    // capitals, the full stop and the slash stay, and the exclamation mark, comma and at sign are
    // dropped.
    QTest::keyClicks(box(22), QStringLiteral("abc!,@./x"));
    EXPECT_EQ(text(22), QStringLiteral("ABC./X"));
    QTest::keyClick(box(22), Qt::Key_Return);
    EXPECT_EQ(ret()->aB11(), QStringLiteral("ABC./X"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_4"));

    // The last argument replaces the key that would leave the box, so the text is read while still
    // being edited. The full stop is ignored and not taken as a decimal sign, hence 15.
    type(box(9), QStringLiteral("1.5"), Qt::Key_unknown);
    EXPECT_EQ(text(9), QStringLiteral("15"));
}

// Line 1's caption keeps its distance from the sector box beside it.
// The first line's caption beside the sector box, and "Terbilang" beside
// the words.
TEST_F(ReturnWindow22, TheFirstLinesCaptionStandsClearOfTheSectorBox) {
    openReturn();
    const std::pair<const char*, QWidget*> cases[] = {
        {"Badan Usaha Industri/Eksportir", box(22)},
        {"Terbilang", child<QLineEdit>(QStringLiteral("txtTerbilang"))},
    };
    for (const auto& [text, beside] : cases) {
        SCOPED_TRACE(text);
        QLabel* caption = nullptr;
        // The loop runs on after a match, so with two labels of the same text the last would be
        // measured.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QLatin1StringView(text)) caption = l;
        ASSERT_TRUE(caption);
        // A widget's geometry is relative to its parent, so the two positions can be compared only
        // under the same parent.
        ASSERT_EQ(caption->parentWidget(), beside->parentWidget());
        // QRect::right() is the last pixel inside the caption, so a difference of 4 leaves three
        // free pixels: with right() at 99 and the box at 103, pixels 100 to 102 are empty.
        EXPECT_GE(beside->geometry().left() - caption->geometry().right(), 4);
    }
}

TEST_F(ReturnWindow22, LineThreeComputesItsTaxAndBoundsATypedOne) {
    openReturn();
    // Base first, then tariff: leaving the tariff computes the tax, 1,000,000 times 1.5 percent,
    // and carries it into the total and its words.
    type(box(9), QStringLiteral("1000000"));
    type(box(10), QStringLiteral("1,5"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The tax box has the focus and shows the number as edited.
    EXPECT_EQ(text(11), QStringLiteral("15000"));
    EXPECT_EQ(text(27), QStringLiteral("15.000"));
    EXPECT_EQ(words(), QStringLiteral("Lima Belas Ribu Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_11"));

    // Both entries sit exactly on a limit. The tax must be above 0 and below the base of
    // 1,000,000, and a refusal leaves the tax and the total at 15,000.
    struct Case {
        const char* typed;
        const char* message;
    } refused[] = {
        {"0", "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {"1000000", "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Objek Pajak"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        type(box(11), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
        EXPECT_DOUBLE_EQ(cell("B35"), 15000);
        EXPECT_DOUBLE_EQ(cell("TotB"), 15000);
        EXPECT_EQ(focusName(), QStringLiteral("txtfld_11"));
    }
    messages->clear();
    // A typed tax need not agree with the tariff: 20,000 would be 2 percent of the base, yet it is
    // accepted and replaces the computed 15,000 in the total.
    type(box(11), QStringLiteral("20000"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(cell("B35"), 20000);
    EXPECT_EQ(text(27), QStringLiteral("20.000"));
    EXPECT_EQ(words(), QStringLiteral("Dua Puluh Ribu Rupiah"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_13"));
    // The tariff left again, even unchanged, puts the computed tax back.
    type(box(10), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(cell("B35"), 15000);
}

// The words of a total in the billions show whole across the table; those
// of one in the hundreds of trillions are drawn smaller to show whole; a
// short total is drawn at the box's own size again.
TEST_F(ReturnWindow22, TheWordsOfALongTotalShowWhole) {
    openReturn();
    auto* line = child<QLineEdit>(QStringLiteral("txtTerbilang"));
    // A copy, so it still holds the original size after the window has changed the font of the
    // line.
    const QFont own = line->font();
    struct Case {
        const char* base;
        const char* spelledFrom;
        bool smaller;
    } cases[] = {
        {"98798798798", "Sembilan Puluh Delapan Milyar", false},
        {"987987987987987", "Sembilan Ratus Delapan Puluh Tujuh Triliun", true},
        {"10000", "Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah", false},
    };
    // The window stays open through the loop, and the order of the cases matters: the short total
    // comes after the shrunken one and so proves that the size is put back. At 99.99 percent the
    // base of 10000 gives 9999, the largest tariff allowed keeping each total close to its base.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        type(box(9), QString::fromLatin1(c.base));
        type(box(10), QStringLiteral("99,99"));
        const QString spelled = words();
        ASSERT_TRUE(spelled.startsWith(QLatin1StringView(c.spelledFrom))) << spelled.toStdString();
        EXPECT_LE(QFontMetricsF(line->font()).horizontalAdvance(spelled), mv::textRoom(line));
        EXPECT_EQ(line->font().pointSizeF() < own.pointSizeF(), c.smaller);
        EXPECT_EQ(line->toolTip(), spelled);
        // QLineEdit puts the cursor at the end of a newly set text and scrolls to it, so the
        // cursor has to go back to 0 for the words to show from their beginning.
        EXPECT_EQ(line->cursorPosition(), 0);
    }
}

TEST_F(ReturnWindow22, LineFiveHasTheRulesOfLineThree) {
    openReturn();
    type(box(18), QStringLiteral("1234567"));
    type(box(19), QStringLiteral("1,5"));
    // 1.5 percent of 1,234,567 is 18,518.505. Rounding would give 18,519, so this pins that the
    // fraction is cut off.
    EXPECT_EQ(text(20), QStringLiteral("18518"));
    type(box(18), QStringLiteral("0"));
    messages->clear();
    type(box(20), QStringLiteral("5"));
    EXPECT_EQ(texts().join(u'|'),
              QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Objek Pajak"));
    messages->clear();
    type(box(20), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(cell("B55"), 0);
    EXPECT_EQ(focusName(), QStringLiteral("KCheck_0"));
}

TEST_F(ReturnWindow22, AShownBoxLeftStoresItsOwnValueAgain) {
    {
        // The amounts are saved through a separate object before the window opens, since box 12 is
        // locked and a test cannot type into it.
        CF113202 stored;
        ASSERT_TRUE(stored.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        stored.aB4a3(600000);
        stored.aB4a5(20000);
        ASSERT_TRUE(stored.pUpdate());
    }
    openReturn();
    EXPECT_EQ(text(12), QStringLiteral("600.000"));
    box(12)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box(12), Qt::Key_Return);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    // The box shows 600.000 with a point between the thousands. Read as a decimal sign, that point
    // would turn the amount into 600 when Enter stores it again.
    EXPECT_DOUBLE_EQ(cell("B4a3"), 600000);
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_13"));
}

TEST_F(ReturnWindow22, TheTicksCountThePaymentsOfThePeriod) {
    payments();
    openReturn();
    // Tick i belongs to the cell CHKC followed by i + 1: tick 1 is CHKC2, tick 3 is CHKC4 and tick
    // 7 is CHKC8.
    for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(tick(i)->isChecked()) << i;
    for (int i : {3, 6, 7}) EXPECT_FALSE(tick(i)->isChecked()) << i;
    EXPECT_EQ(text(28), QStringLiteral("4"));
    EXPECT_EQ(text(29), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(cell("C2"), 4);
    EXPECT_DOUBLE_EQ(cell("C3"), 3);

    // Taking the tick off sets the count to 0, and putting it back counts the payments afresh.
    tick(1)->click();
    EXPECT_EQ(text(28), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(cell("C2"), 0);
    EXPECT_DOUBLE_EQ(cell("CHKC2"), 0);
    tick(1)->click();
    EXPECT_EQ(text(28), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(cell("C2"), 4);

    // A count that cannot be taken changes nothing, with one message.
    messages->clear();
    mv::FaultInjection::failTable(QStringLiteral("DAT_SSP_PPh22"), true);
    tick(1)->click();
    mv::FaultInjection::clear();
    EXPECT_EQ(texts().size(), 1);
    // Qt takes the tick off as part of the click, so finding it set means the window put it back
    // after the count failed.
    EXPECT_TRUE(tick(1)->isChecked());
    EXPECT_EQ(text(28), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(cell("C2"), 4);
    EXPECT_DOUBLE_EQ(cell("CHKC2"), 1);

    tick(3)->click();
    EXPECT_DOUBLE_EQ(cell("CHKC4"), 1);
}

TEST_F(ReturnWindow22, TheReturnDateMayNotComeBeforeTheDeposit) {
    openReturn();
    const QString before = returnRow();
    // DTPicker3 is the deposit date and DTPicker1 the reporting date. One day too early is refused
    // before the save question is asked, so the prepared Yes has no effect; the same day passes.
    picker("DTPicker3")->setDate(QDate(2009, 4, 15));
    picker("DTPicker1")->setDate(QDate(2009, 4, 14));
    messages->clear();
    saveReturn(Answer::Yes);
    EXPECT_EQ(texts(),
              QStringList{QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT "
                                         "Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)")});
    EXPECT_EQ(focusName(), QStringLiteral("DTPicker1"));
    EXPECT_EQ(returnRow(), before);

    picker("DTPicker1")->setDate(QDate(2009, 4, 15));
    messages->clear();
    saveReturn(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
}

TEST_F(ReturnWindow22, YesStoresEverythingNoNothing) {
    payments();
    openReturn();
    type(box(22), QStringLiteral("KERTAS"));
    type(box(4), QStringLiteral("1,5"));
    type(box(9), QStringLiteral("1000000"));
    type(box(10), QStringLiteral("1,5"));
    // The payments leave this tick off, so a stored CHKC8 of 1 can come only from the click.
    tick(7)->click();
    picker("DTPicker3")->setDate(QDate(2009, 4, 10));
    picker("DTPicker1")->setDate(QDate(2009, 4, 12));
    const QString before = returnRow();
    messages->clear();
    saveReturn(Answer::No);
    EXPECT_EQ(texts(), QStringList{kAsk});
    EXPECT_EQ(returnRow(), before);

    messages->clear();
    saveReturn(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kAsk, kSaved}));
    // A new object loads the return from the database, so the checks below see what was saved and
    // not what the window still holds.
    CF113202 stored;
    ASSERT_TRUE(stored.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
    const mv::Recordset rs = stored.rs22Form();
    EXPECT_EQ(rs.value(QStringLiteral("B11")).toString(), QStringLiteral("KERTAS"));
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("B14")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("B33")).toDouble(), 1000000);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("B35")).toDouble(), 15000);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("C2")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("C3")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("CHKC8")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("CHKC4")).toDouble(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("TGL_SETOR")).toDate(), QDate(2009, 4, 10));
    EXPECT_EQ(rs.value(QStringLiteral("TGL_LAPOR")).toDate(), QDate(2009, 4, 12));
    EXPECT_TRUE(child(QStringLiteral("cmdUpd"))->isEnabled());
}

TEST_F(ReturnWindow22, ASaveThatFailsStoresNothingAndKeepsTheValues) {
    openReturn();
    type(box(9), QStringLiteral("1000000"));
    type(box(10), QStringLiteral("2"));
    // The save is tried under injected faults until it reports success. DS_FORM_INDUK is compared
    // through the snapshot, and after each attempt the typed figures must still be there: 2
    // percent of 1,000,000 is 20,000.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK")}); },
        [this] {
            saveReturn(Answer::Yes);
            EXPECT_DOUBLE_EQ(cell("B35"), 20000);
            return texts().contains(kSaved);
        },
        true);
    EXPECT_GT(swept, 0);

    // Another program changes the return after the activation: refused.
    openReturn();
    {
        CF113202 other;
        ASSERT_TRUE(other.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")));
        other.aB53(5000);
        ASSERT_TRUE(other.pUpdate());
    }
    // Taken after the other object has saved, so an equal row at the end proves that its 5000 in
    // B53 was not overwritten by the window's older copy.
    const QString changed = returnRow();
    type(box(10), QStringLiteral("3"));
    messages->clear();
    saveReturn(Answer::Yes);
    EXPECT_FALSE(texts().contains(kSaved));
    EXPECT_EQ(returnRow(), changed);
}

TEST_F(ReturnWindow22, PrintSendsTheStoredReturnWithoutCheckingTheBox) {
    openReturn();
    box(4)->setFocus();
    box(4)->selectAll();
    // Box 4 is now empty, which would bring the number message if it were left. Calling click()
    // does not move the focus, so the box is not left and printing goes ahead.
    QTest::keyClick(box(4), Qt::Key_Delete);
    messages->clear();
    child(QStringLiteral("cmdCetak"))->click();
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    ASSERT_EQ(printer.calls().size(), 1);
    const mv::PrintRequest request{
        kNpwp, QStringLiteral("F113202"), 3, 2009, QStringLiteral("-"), 0, QString(), true, 1};
    EXPECT_EQ(printer.calls()[0].request, request);

    printer.setCanPrint(QStringLiteral("F113202"), false);
    openReturn();
    EXPECT_FALSE(child(QStringLiteral("cmdCetak"))->isEnabled());
}

TEST_F(ReturnWindow22, AnOlderCorrectionIsViewOnly) {
    setPeriod(3, 2009, 0, false);
    openReturn();
    EXPECT_FALSE(child(QStringLiteral("cmdUpd"))->isEnabled());
    // Enter on the reporting date goes to the close button here, as a disabled save button cannot
    // take the focus.
    picker("DTPicker1")->setFocus();
    QTest::keyClick(picker("DTPicker1"), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("cmdClose"));
}

TEST_F(ReturnWindow22, AMissingReturnClosesTheWindowWithTheSetUpsText) {
    setPeriod(5, 2009);
    shell().gNoBukti = QStringLiteral("-");
    w = mv::WindowRegistry::create(QStringLiteral("frmF113202"));
    ASSERT_TRUE(w);
    w->show();
    // The second round runs whatever the first one queued, so the window has had its chance to
    // close before it is checked.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    // The closed window is still owned by w, which is why ret() may be called here at all.
    EXPECT_EQ(ret(), nullptr);
    EXPECT_EQ(texts().size(), 1);
}

}  // namespace
