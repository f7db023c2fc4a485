// The three slip printouts filled from stored slips: what each field shows,
// which rows print, words, signer and failures.

#include <QPrinterInfo>

#include "PrintFixture.h"

using namespace printfixture;
using mv::report::Document;

namespace {

// Fixture with a profile and a return but no slip: each test stores the slips it needs, prints
// them and reads the fields of the resulting document.
class SlipPrint : public PrintTest {
  protected:
    SlipPrint() {
        addProfile();
        addReturn(0);
    }
};

// The number for tests that need a single slip; tests with several slips build their own.
const QString kNo = QStringLiteral("000001/PPH21");

}  // namespace

// Checks one filled slip field by field. The payee, invoice, date and signer values are not given
// here but come from the fixture's stored rows.
TEST_F(SlipPrint, Pph21SlipFieldsFollowTheFillRules) {
    // The lines are picked for their cases: B13 and B16 an ordinary pair, B33 a zero gross with a
    // tax beside it, B43 and B46 a negative pair, and B53 a line that is not stored at all. JmlB6
    // is deliberately not the sum of the taxes, which shows that the total is printed as stored
    // and not added up again.
    addPayeeSlip(QStringLiteral("F113301"), kNo,
                 {{QStringLiteral("B13"), 1000000},
                  {QStringLiteral("B16"), 50000},
                  {QStringLiteral("B33"), 0},
                  {QStringLiteral("B36"), 20000},
                  {QStringLiteral("B43"), -150000},
                  {QStringLiteral("B46"), -7500},
                  {QStringLiteral("B93"), 10000000},
                  {QStringLiteral("B94"), 50},
                  {QStringLiteral("B96"), 250000},
                  {QStringLiteral("B95"), 15},
                  {QStringLiteral("JmlB6"), 1234567}});
    const Document doc = printDirect(QStringLiteral("F113301"), kNo);
    ASSERT_EQ(doc.pageCount(), 1);
    // QString() stands for a field without text; Qt compares a null and an empty string as equal.
    struct Case {
        const char* field;
        QString expected;
    };
    // The words are compared to the letter, with two spaces before "Rupiah" and one after it.
    const Case cases[] = {
        {"B13", QStringLiteral("1.000.000")},
        {"B16", QStringLiteral("50.000")},
        {"B33", QString()},  // a zero gross prints no figures, whatever the tax holds
        {"B36", QString()},
        {"B43", QStringLiteral("-150.000")},  // negative counts as not zero
        {"B46", QStringLiteral("-7.500")},
        {"B93", QStringLiteral("10.000.000")},
        {"B94", QStringLiteral("50,00")},
        {"B96", QStringLiteral("250.000")},
        {"B53", QString()},
        {"JmlB6", QStringLiteral("1.234.567")},
        {"Terbilang",
         QStringLiteral("Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh  Rupiah ")},
        {"NPWPLT", QStringLiteral("09.876.543.2-109.000")},
        {"NMWPLT", QStringLiteral("ANDI WIJAYA")},
        {"NoBukti", kNo},
        {"Invoice", QStringLiteral("INV-7")},
        {"TGLCTK", QStringLiteral("15")},
        {"BLNCTK", QStringLiteral("Maret")},
        {"THNCTK", QStringLiteral("2009")},
        {"KOTA_WP", QStringLiteral("JAKARTA")},
        {"NPWP", QStringLiteral("01.234.567.8-901.000")},
        {"NMWP", QStringLiteral("PT MAJU MUNDUR")},
        {"NKKPP", QStringLiteral("JAKARTA TANAH ABANG")},
        {"ttdPJBT", QStringLiteral("BUDI SANTOSO")},
        {"JbtnPjbt", QStringLiteral("DIREKTUR")},
        // The rate column keeps its fixed captions.
        {"Label633", QStringLiteral("5 %")},
        {"Label641", QStringLiteral("*)")},
    };
    // EXPECT lets the loop run on after a mismatch, and the field's name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(text(doc, QLatin1String(c.field)), c.expected) << c.field;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Separates a stored zero from a null: zero prints the figure 0 but no words, null prints neither.
// 1000 covers the special word "Seribu".
TEST_F(SlipPrint, TotalsAndWordsAsStored) {
    struct Case {
        // A QVariant, so that one of the cases can hold a null.
        QVariant total;
        QString amount;
        QString words;
    };
    const Case cases[] = {
        {0, QStringLiteral("0"), QString()},
        {QVariant(), QString(), QString()},
        {1000, QStringLiteral("1.000"), QStringLiteral("Seribu  Rupiah ")},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A slip of its own for each case: the first is 000001/PPH21, the second 000002/PPH21.
        const QString number = QStringLiteral("00000%1/PPH21").arg(++n);
        addPayeeSlip(QStringLiteral("F113301"), number, {{QStringLiteral("JmlB6"), c.total}});
        const Document doc = printDirect(QStringLiteral("F113301"), number);
        EXPECT_EQ(text(doc, QStringLiteral("JmlB6")), c.amount) << n;
        EXPECT_EQ(text(doc, QStringLiteral("Terbilang")), c.words) << n;
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The twelve digits fill the fifteen places of the mask from the right. 012345674123 leaves three
// places blank, while the mask's points and dash stay.
TEST_F(SlipPrint, ShortNpwpLeavesTheLeadingPlacesBlank) {
    // Takes the place of the payee number that the fixture stores by default.
    addPayeeSlip(QStringLiteral("F113301"), kNo,
                 {{QStringLiteral("NPWPLT"), QStringLiteral("012345674123")}});
    EXPECT_EQ(text(printDirect(QStringLiteral("F113301"), kNo), QStringLiteral("NPWPLT")),
              QStringLiteral("  . 01.234.5-674.123"));
}

// Slip a has a gross on its second line and slip b a zero there, with the same rate and tax, so
// only the gross can make the difference in what prints.
TEST_F(SlipPrint, FinalSlipPrintsItsRateOnlyWithItsGross) {
    const QString a = QStringLiteral("000001/PPH21"), b = QStringLiteral("000002/PPH21");
    // B25 is 7.5 % of 400000 = 30000, and JmlB5 is 100000 + 30000 = 130000, the amount the words
    // must spell.
    addPayeeSlip(QStringLiteral("F113302"), a,
                 {{QStringLiteral("B13"), 2000000},
                  {QStringLiteral("B14"), 5},
                  {QStringLiteral("B15"), 100000},
                  {QStringLiteral("B23"), 400000},
                  {QStringLiteral("B24"), 7.5},
                  {QStringLiteral("B25"), 30000},
                  {QStringLiteral("JmlB5"), 130000}});
    addPayeeSlip(QStringLiteral("F113302"), b,
                 {{QStringLiteral("B23"), 0}, {QStringLiteral("B24"), 7.5}, {QStringLiteral("B25"), 30000}});
    const Document doc = printDirect(QStringLiteral("F113302"), a);
    EXPECT_EQ(text(doc, QStringLiteral("B13")), QStringLiteral("2.000.000"));
    EXPECT_EQ(text(doc, QStringLiteral("B15")), QStringLiteral("100.000"));
    EXPECT_EQ(text(doc, QStringLiteral("Label669")), QStringLiteral("*)"));
    // The rate prints with two decimals, so 7.5 becomes "7,50".
    EXPECT_EQ(text(doc, QStringLiteral("B24")), QStringLiteral("7,50"));
    // The document's field is asked for as b25, although the stored value is B25.
    EXPECT_EQ(text(doc, QStringLiteral("b25")), QStringLiteral("30.000"));
    EXPECT_EQ(text(doc, QStringLiteral("terbilang")), QStringLiteral("Seratus Tiga Puluh Ribu  Rupiah "));
    const Document other = printDirect(QStringLiteral("F113302"), b);
    // Rate and tax are both stored for slip b, yet the zero gross blanks them.
    EXPECT_EQ(text(other, QStringLiteral("B24")), QString());
    EXPECT_EQ(text(other, QStringLiteral("b25")), QString());
}

// Fills three lines, one of them with a zero gross, and checks that lines without stored values
// stay empty.
TEST_F(SlipPrint, Pph26SlipFillsOnlyItsOwnLines) {
    const QString a = QStringLiteral("000001/PPH21");
    // The null NPWPLT must print as an empty field, not as a bare mask. The total is 200000 +
    // 60000 = 260000, without the 5000 of the line whose gross is zero.
    addPayeeSlip(QStringLiteral("F113308_A"), a,
                 {{QStringLiteral("NPWPLT"), QVariant()},
                  {QStringLiteral("A52"), 1000000},
                  {QStringLiteral("A54"), 20},
                  {QStringLiteral("A55"), 200000},
                  {QStringLiteral("A62"), 0},
                  {QStringLiteral("A64"), 20},
                  {QStringLiteral("A65"), 5000},
                  {QStringLiteral("A72"), 300000},
                  {QStringLiteral("A74"), 20},
                  {QStringLiteral("A75"), 60000},
                  {QStringLiteral("JMLA5"), 260000}});
    const Document doc = printDirect(QStringLiteral("F113308_A"), a);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(text(doc, QStringLiteral("A52")), QStringLiteral("1.000.000"));
    EXPECT_EQ(text(doc, QStringLiteral("A54")), QStringLiteral("20,00"));
    EXPECT_EQ(text(doc, QStringLiteral("A55")), QStringLiteral("200.000"));
    EXPECT_EQ(text(doc, QStringLiteral("A65")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("A75")), QStringLiteral("60.000"));
    EXPECT_EQ(text(doc, QStringLiteral("JmlA5")), QStringLiteral("260.000"));
    EXPECT_EQ(text(doc, QStringLiteral("terbilang")), QStringLiteral("Dua Ratus Enam Puluh Ribu  Rupiah "));
    EXPECT_EQ(text(doc, QStringLiteral("NPWPLT")), QString());
    // These lines have no value in the slip, so text in one of them would mean that a value went
    // to the wrong field.
    for (const char* other : {"A12", "A42", "A82", "A83", "A93", "A104", "A105"})
        EXPECT_EQ(text(doc, QLatin1String(other)), QString()) << other;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SlipPrint, DisplayLocaleDecidesGroupingDecimalsAndMonthNames) {
    // Must come before the print, because figures and month name are turned into text while the
    // slip is filled.
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    addPayeeSlip(
        QStringLiteral("F113301"), kNo,
        {{QStringLiteral("B13"), 1000000}, {QStringLiteral("B93"), 10000000}, {QStringLiteral("B94"), 50}});
    const Document doc = printDirect(QStringLiteral("F113301"), kNo);
    // The same stored values print as 1.000.000, 50,00 and Maret in the test of the Pasal 21 slip.
    EXPECT_EQ(text(doc, QStringLiteral("B13")), QStringLiteral("1,000,000"));
    EXPECT_EQ(text(doc, QStringLiteral("B94")), QStringLiteral("50.00"));
    EXPECT_EQ(text(doc, QStringLiteral("BLNCTK")), QStringLiteral("March"));
}

// The two ways of printing part here: the direct print gives up with no page, while the preview
// opens with one page of fixed captions and empty fields. Each shows one message.
TEST_F(SlipPrint, MissingSlipGivesOneMessageAndNoPage) {
    EXPECT_EQ(printDirect(QStringLiteral("F113301"), QStringLiteral("999999/PPH21")).pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(sink->printed.isEmpty());
    // The preview still opens and shows the form as designed.
    messages->clear();
    COutputPPh out;
    out.pCetakSPT(fixture2126::kNpwp, QStringLiteral("F113301"), 3, 2009, QStringLiteral("999999/PPH21"), 0);
    // ASSERT, because the next lines read the first preview.
    ASSERT_EQ(output->previews.size(), 1);
    EXPECT_EQ(messages->shown().size(), 1);
    const Document doc = output->previews.first().document;
    EXPECT_EQ(doc.pageCount(), 1);
    // A filled field stays empty, whereas the caption checked next belongs to the layout and shows
    // without a slip.
    EXPECT_EQ(text(doc, QStringLiteral("TGLCTK")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("Label273")), QStringLiteral("BUKTI PEMOTONGAN PPh PASAL 21"));
}

TEST_F(SlipPrint, EmptyProfileEndsTheFillAfterTheDate) {
    // Takes away the profile that the constructor stored; the return stays.
    cn.execute(QStringLiteral("DELETE FROM PROFILE"));
    addPayeeSlip(QStringLiteral("F113301"), kNo, {{QStringLiteral("B13"), 1000}});
    const Document doc = printDirect(QStringLiteral("F113301"), kNo);
    ASSERT_EQ(doc.pageCount(), 1);  // printed as far as it was filled
    // These checks pin the order of the fill: the date comes first, then the profile, then the
    // slip's lines. B13 is stored, but the fill has ended before it is reached.
    EXPECT_EQ(text(doc, QStringLiteral("TGLCTK")), QStringLiteral("15"));
    EXPECT_EQ(text(doc, QStringLiteral("KOTA_WP")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("B13")), QString());
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(SlipPrint, NoPrinterGivesItsMessageAndNoJob) {
    addPayeeSlip(QStringLiteral("F113301"), kNo, {{QStringLiteral("B13"), 1000}});
    // Makes the recording sink refuse the job, which stands in for a computer without a usable
    // printer.
    sink->fail = true;
    // The returned document is not needed; the test looks at the message and at the empty job
    // list.
    printDirect(QStringLiteral("F113301"), kNo);
    ASSERT_EQ(messages->shown().size(), 1);
    const mv::Message& m = messages->shown().first();
    EXPECT_EQ(m.text, QStringLiteral("Tidak Ada Printer Yang Dapat Digunakan, Dokumen Tidak Dicetak"));
    EXPECT_EQ(m.title, QStringLiteral("PERINGATAN"));
    EXPECT_EQ(m.icon, mv::Icon::Exclamation);
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(SlipPrint, DefaultPrinterMissingIsSaidOnce) {
    // With a default printer the test would send a real page to it.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    addPayeeSlip(QStringLiteral("F113301"), kNo, {{QStringLiteral("B13"), 1000}});
    // Replaces the recording sink, so the search for a printer is the real one.
    mv::report::setPrintSink(std::make_shared<mv::report::DefaultPrinterSink>());
    printDirect(QStringLiteral("F113301"), kNo);
    // Comparing the whole list checks the wording and that the message came exactly once.
    EXPECT_EQ(messages->texts(), QStringList{mv::report::kNoPrinterMessage});
}
