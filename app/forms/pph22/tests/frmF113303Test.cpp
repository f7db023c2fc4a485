// The import slip window: the default rates of the eleven lines, the PPh
// lines with the doubled rate of a collectee without NPWP (the value added
// and luxury-goods lines not doubled), the tax and rate bounds, the goods
// line, and the save into the list and the return.

#include <QLabel>

#include "SlipWindowFixture22.h"
#include "forms/pph22/frmF113303.h"
#include "mv/test/ScriptedServices.h"

namespace {

using namespace windows22;
using mv::Answer;

// The trailing space belongs to the message. The texts are compared exactly, so trimming it would
// fail the test.
const QString kHigh =
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Impor ");

// The constructor opens an import slip for the fixture's period, so a test starts with a window
// ready. A test that needs another period, or a clean slip for each case, sets the period first
// and opens again. Typing a value computes the tax of its line, the PPh lines feed the total in
// box 31 with its words, and saving carries the amounts on into the return.
class ImportSlipWindowTest : public SlipWindowTest {
  protected:
    ImportSlipWindowTest() { open("frmF113303"); }
    // Unchecked cast: w must hold a frmF113303, and the object changes with each opening.
    CF113303* slip() { return static_cast<frmF113303*>(w.get())->slip(); }
};

TEST_F(ImportSlipWindowTest, CollecteeAndNumberBoxes) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)"));
    payeeAndNumberCases("frmF113303");
}

TEST_F(ImportSlipWindowTest, ANewSlipTakesTheRatesOfEveryLine) {
    // The two arrays are paired by position, and the loop runs over the first, so a rate box added
    // here needs its text added below. No collectee has been entered yet, so the PPh rates 2,50
    // and 7,50 appear undoubled.
    const int rates[] = {9, 11, 13, 15, 17, 19, 21, 23, 25, 28, 30};
    const char* shown[] = {"10,00", "10,00", "20,00", "30,00", "40,00", "50,00",
                           "60,00", "75,00", "0,00",  "2,50",  "7,50"};
    for (size_t i = 0; i < std::size(rates); ++i) {
        EXPECT_EQ(text(rates[i]), QLatin1StringView(shown[i])) << rates[i];
    }
}

TEST_F(ImportSlipWindowTest, TaxesTotalAndWords) {
    type(npwp(), kPartner);
    // 2.5 percent of 12,345,678 is 308,641.95 and 7.5 percent is 925,925.85. Each is cut to whole
    // rupiah before adding, giving 1,234,566; cutting only the sum would give 1,234,567.
    type(box(27), QStringLiteral("12345678"));
    type(box(29), QStringLiteral("12345678"));
    EXPECT_EQ(text(47), QStringLiteral("308.641"));
    EXPECT_EQ(text(48), QStringLiteral("925.925"));
    EXPECT_EQ(text(31), QStringLiteral("1.234.566"));
    EXPECT_EQ(words(),
              QStringLiteral("Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Enam Rupiah"));
}

TEST_F(ImportSlipWindowTest, OnlyThePphLinesFollowTheCollectee) {
    struct Case {
        int month, year;
        const char* value;
        int valueBox, taxBox;
        const char* tax;
    } cases[] = {
        {3, 2009, "1000000", 27, 47, "50.000"},
        {12, 2008, "1000000", 27, 47, "25.000"},
        {3, 2009, "10000000", 8, 39, "1.000.000"},
    };
    // Without an NPWP the 2.5 percent of box 27 becomes 5 percent in 03/2009 but not in 12/2008,
    // while the 10 percent on box 8 stays as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxBox);
        setPeriod(c.month, c.year);
        open("frmF113303");
        collectee(kNil);
        type(box(c.valueBox), QString::fromLatin1(c.value));
        EXPECT_EQ(text(c.taxBox), QLatin1StringView(c.tax));
    }
    // The window of the last case is still open, with 1,000,000 of tax in box 39. A total of 0
    // shows that this line is not part of it.
    EXPECT_EQ(text(31), QStringLiteral("0"));
    // An NPWP changed after the value computes the PPh again.
    setPeriod(3, 2009);
    open("frmF113303");
    type(npwp(), kPartner);
    type(box(27), QStringLiteral("1000000"));
    EXPECT_EQ(text(47), QStringLiteral("25.000"));
    // Box 27 is not touched again: changing the collectee alone must bring the doubled rate to the
    // value already there.
    collectee(kNil);
    EXPECT_EQ(text(47), QStringLiteral("50.000"));
}

// The NPWP retyped and Enter pressed: every line is cut to whole rupiah and
// the total and its words follow at once, before any other box is left.
TEST_F(ImportSlipWindowTest, AnNpwpChangeCutsEveryLineAndTotalsAtOnce) {
    struct Case {
        QString from, to;
        const char *api, *other, *total, *words;
    } cases[] = {
        {kPartner, kNil, "2.000.000", "499.999", "2.499.999",
         "Dua Juta Empat Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah"},
        {kNil, kPartner, "1.000.000", "249.999", "1.249.999",
         "Satu Juta Dua Ratus Empat Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        open("frmF113303");
        collectee(c.from);
        type(box(27), QStringLiteral("40000000"));
        type(box(29), QStringLiteral("3333333"));
        // The new rate is applied to the value, not to the tax already cut. 15 percent of
        // 3,333,333 is 499,999.95, cut to 499,999, whereas doubling the earlier 249,999 would give
        // 499,998.
        type(npwp(), c.to);
        EXPECT_EQ(text(47), QLatin1StringView(c.api));
        EXPECT_EQ(text(48), QLatin1StringView(c.other));
        EXPECT_EQ(text(31), QLatin1StringView(c.total));
        EXPECT_EQ(words(), QLatin1StringView(c.words));
        // The record must hold the cut amount too, not 499,999.95 behind a box that shows 499.999.
        // The points between the thousands are removed so that the expected text can be read as a
        // number.
        EXPECT_EQ(slip()->rs22Form().value(QStringLiteral("B3b5")).toDouble(),
                  QString::fromLatin1(c.other).remove(u'.').toDouble());
    }
}

TEST_F(ImportSlipWindowTest, TaxAndRateBounds) {
    struct Case {
        int box;
        const char* typed;
        QString message;
    } cases[] = {
        {39, "1000000", kHigh}, {39, "999999", {}}, {39, "0", kLow},
        {9, "0", kRateLow},     {25, "0", {}},      {8, "", QStringLiteral("Invalid Number Format")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        open("frmF113303");
        type(npwp(), kPartner);
        // The tax is measured against this value, so it has to be there first: 1,000,000 is
        // refused as equal to it and 999,999 is the highest tax accepted. A rate of 0 is refused
        // in box 9 but allowed in box 25, whose default is 0,00.
        type(box(8), QStringLiteral("1000000"));
        messages->clear();
        type(box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(texts().join(u'|'), c.message);
    }
}

TEST_F(ImportSlipWindowTest, TheGoodsLine) {
    type(npwp(), kPartner);
    type(box(4), QStringLiteral("KAIN"));
    messages->clear();
    type(box(5), QStringLiteral("0"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol"));
    // Each box is given a good value after its refusal, so that the next step starts from a valid
    // line and brings just its own message.
    type(box(5), QStringLiteral("5"));
    messages->clear();
    type(box(6), QString());
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Data Satuan Barang Harus Diisi"));
    type(box(6), QStringLiteral("ROL"));
    messages->clear();
    type(box(7), QStringLiteral("0"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Data Nilai Impor Harus Diisi"));
}

TEST_F(ImportSlipWindowTest, YesStoresTheSlipItsListLineAndTheReturn) {
    // The return may already hold amounts, so they are read before the save and the test checks
    // what the slip adds to them.
    const double base = returnCell("B4a3"), tax = returnCell("B4a5"), totB = returnCell("TotB");
    type(npwp(), kPartner);
    type(box(0), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    QTest::keyClick(date(), Qt::Key_Return);
    type(box(27), QStringLiteral("600000"));
    // Typed over the computed 15,000, which is 2.5 percent of 600,000. The return's rate then
    // follows from the amounts, 20,000 of 600,000 or 3.33 percent, and not from the slip's default
    // rate.
    type(box(47), QStringLiteral("20000"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    const QStringList lines = listLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("000007/PPH22"))) << lines[0].toStdString();
    EXPECT_EQ(returnCell("B4a3"), base + 600000);
    EXPECT_EQ(returnCell("B4a5"), tax + 20000);
    EXPECT_EQ(returnCell("TotB"), totB + 20000);
    EXPECT_NEAR(returnCell("B4a4"), 3.33, 0.005);
    EXPECT_EQ(formRows("F113303", QStringLiteral("-")), 1);
}

// A return is mostly prepared in the month after its own: a new slip starts
// on a date of the return's month, and is saved without the date touched.
TEST_F(ImportSlipWindowTest, ANewSlipStartsOnADateOfItsPeriod) {
    for (const mv::test::StartDate& c : mv::test::startDates(3, 2009)) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // Today's date is set before the opening, because the window picks its starting date then.
        mv::test::setToday(c.today);
        open("frmF113303");
        EXPECT_EQ(date()->date(), c.shown);
    }
    type(npwp(), kPartner);
    type(box(0), QStringLiteral("7"));
    // Enter passes over the date without changing it, so the slip is saved with the date the last
    // opening proposed.
    QTest::keyClick(date(), Qt::Key_Return);
    type(box(27), QStringLiteral("600000"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(listLines().size(), 1);
}

TEST_F(ImportSlipWindowTest, AFailedSaveLeavesTheStoreAsItWas) {
    // With no NPWP to look up, name and address are typed by hand, so the slip is complete and the
    // save can fail only through the faults put in its way.
    type(npwp(), kNil);
    type(box(2), QStringLiteral("PT IMPOR"));
    type(box(3), QStringLiteral("JL PELABUHAN"));
    type(box(0), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    type(box(27), QStringLiteral("600000"));
    sweepTheSave();
}

// What the three windows of the family differ in over the parties.
struct WindowCase {
    const char* window;
    const char* agentTitle;
    const char* payeeTitle;
    const char* form;
    const char* kind;
    const char* afterOwnNumber;  // Enter after a listed slip's own number
};
// The first window is the odd one out: it speaks of collecting instead of withholding, and its own
// number leads to the goods line, not to the date.
const WindowCase kWindows[] = {
    {"frmF113303", "Pemungut Pajak :", "Wajib Pajak Dipungut", "F113303", "02", "txtfld_4"},
    {"frmF113304", "Pemotong Pajak :", "Wajib Pajak Dipotong :", "F113304", "03", "DTPicker2"},
    {"frmF113305", "Pemotong Pajak :", "Wajib Pajak Dipotong :", "F113305", "04", "DTPicker2"},
};

// Uses the base fixture, which opens no window by itself, so the loop can go through all three.
TEST_F(SlipWindowTest, EachWindowTitlesItsPartyGroups) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        open(c.window);
        QStringList labels;
        for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromLatin1(c.agentTitle))) << labels.join(u'|').toStdString();
        EXPECT_TRUE(labels.contains(QString::fromLatin1(c.payeeTitle))) << labels.join(u'|').toStdString();
        const bool collector = QString::fromLatin1(c.agentTitle).startsWith(u"Pemungut");
        // The list is searched for whole texts, colon included. The collecting window must be free
        // of both withholding captions, which guards against wording shared by mistake between the
        // windows.
        EXPECT_EQ(labels.contains(QStringLiteral("Pemotong Pajak :")), !collector);
        EXPECT_EQ(labels.contains(QStringLiteral("Wajib Pajak Dipotong :")), !collector);
        w->close();
    }
}

TEST_F(SlipWindowTest, EnterAfterAListedSlipsOwnNumberGoesWhereEachWindowSays) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        const QVariantMap stored{{QStringLiteral("NPWP"), kNpwp},
                                 {QStringLiteral("MS_PAJAK"), 3},
                                 {QStringLiteral("TH_PAJAK"), 2009},
                                 {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                 {QStringLiteral("NoBukti"), QStringLiteral("000012/PPH22")},
                                 {QStringLiteral("NPWPLT"), kPartner},
                                 {QStringLiteral("NMWPLT"), QStringLiteral("PT TEST")},
                                 {QStringLiteral("ALMLT"), QStringLiteral("JL TEST")}};
        mv::test::addDocument(
            cn, {kNpwp, QString::fromLatin1(c.form), 3, 2009, 0, QStringLiteral("000012/PPH22")},
            QString::fromLatin1(c.kind), QStringLiteral("112"),
            mv::test::textOf(cn, QString::fromLatin1(c.form), stored));
        openListed(c.window, QStringLiteral("000012/PPH22"));
        messages->clear();
        // The short entry 12 is completed to 000012/PPH22, the number this slip already has in the
        // list. It must not be refused as a duplicate of itself, hence no message.
        type(box(0), QStringLiteral("12"));
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        EXPECT_EQ(text(0), QStringLiteral("000012/PPH22"));
        EXPECT_EQ(focusName(), QString::fromLatin1(c.afterOwnNumber));
        // Another number goes to the date, as on a new slip.
        box(0)->setFocus();
        type(box(0), QStringLiteral("13"));
        EXPECT_EQ(focusName(), QStringLiteral("DTPicker2"));
        w->close();
        w.reset();
        // The next window stores a slip under the same number, so this one is removed first, after
        // the window that showed it is gone.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '000012/PPH22'"));
    }
}

}  // namespace
