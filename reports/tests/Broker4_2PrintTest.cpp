// The securities-broker list D113208: landscape, lines in load order, the
// broker's NPWP with the exchange, the stored totals, rows numbered on
// across pages.

#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfText.h"
#include "Print4_2Fixture.h"

using namespace print4_2;

namespace {

const QString kD = QStringLiteral("D113208");

// Fixture for a list of March 2009. A test stores the header and then its lines, and prints
// through direct(); the constructor has already stored the agent's own record for the period.
class Broker4_2Print : public Print4_2Test {
  protected:
    // The report date lies in April while the period is March, so a test can tell the month of
    // BLNCTK ("April") from that of MS_PAJAK ("Maret").
    Broker4_2Print() {
        storeOwn(3, 2009, {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 10)}, {QStringLiteral("CHKC2"), 0}});
    }
    // The totals are chosen so that they cannot come from adding up lines: three default lines
    // carry 3000000 in SP, while TotSP is 111. A printed "111" therefore proves that the stored
    // total was used.
    void header() {
        addDocument(kD, QStringLiteral("10"), QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT BURSA EFEK")},
                                {QStringLiteral("ALM"), QStringLiteral("JL. SUDIRMAN")},
                                {QStringLiteral("MS_PAJAK"), 3},
                                {QStringLiteral("TH_PAJAK"), 2009},
                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                {QStringLiteral("TotSP"), 111},
                                {QStringLiteral("TotBSP"), 2222},
                                {QStringLiteral("TotObl"), 0},
                                {QStringLiteral("TotPPh"), 3333}}),
                    3, 2009, 0, kNpwp, QStringLiteral("113"));
    }
    // The number n marks a line in three places: SEQ, the slip number (3 gives "000003/PPH4") and
    // the tax, 3000 + n. The tax makes a line recognisable in print whatever row it lands on. A
    // null QVariant for npwp or exchange stores the line without that value.
    void line(int n, const QVariant& npwp, const QVariant& exchange, double sp = 1000000,
              double bsp = 2000000) {
        const QString number = QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0'));
        // The form, month, year and correction number written into this statement repeat the ones
        // header() stores the list under. Change them together, or the lines no longer belong to
        // the list being printed.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113208', 3, 2009, 0, 0, ?, ?, ?)"),
            {n, number,
             textOf(QStringLiteral("D113208-Coll"), {{QStringLiteral("MS_PAJAK"), 3},
                                                     {QStringLiteral("TH_PAJAK"), 2009},
                                                     {QStringLiteral("SEQ"), n},
                                                     {QStringLiteral("NPWPdetails"), npwp},
                                                     {QStringLiteral("NOBUKTI"), number},
                                                     {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5)},
                                                     {QStringLiteral("BURSA"), exchange},
                                                     {QStringLiteral("SP"), sp},
                                                     {QStringLiteral("BSP"), bsp},
                                                     {QStringLiteral("Obl"), 0},
                                                     {QStringLiteral("PPH"), 3000 + n}})});
    }
    // Comparing the size of the sink before and after tells a new printout from an old one. When
    // nothing was printed the result is a default Document, which has no pages, so last() is not
    // called on an empty list.
    mv::report::Document direct() {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kD, 3, 2009, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

// The lines go in as 3, 1, 2 to separate the row number from the sequence number. Column A1 must
// still count 1, 2, 3, while the taxes in A6 keep the order of insertion: 3.003, 3.001, 3.002.
TEST_F(Broker4_2Print, LinesInLoadOrderWithTheExchangeAndTheStoredTotals) {
    header();
    line(3, printfixture::kPayeeNpwp, QStringLiteral("JAKARTA"));
    line(1, printfixture::kPayeeNpwp, QVariant());
    line(2, QVariant(), QStringLiteral("JAKARTA"));
    const auto doc = direct();
    // An assertion that stops the test, with the messages shown as its text, since the checks
    // below mean nothing without a printed page.
    ASSERT_EQ(doc.pageCount(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptD113208"));
    EXPECT_TRUE(doc.pageSetup().landscape);
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    // The separator is printed even when one side is missing: the second line has no exchange and
    // ends in " / ", the third has no number and starts with it.
    EXPECT_EQ(
        texts(doc, QStringLiteral("A2")),
        (QStringList{u"09.876.543.2-109.000 / JAKARTA"_qs, u"09.876.543.2-109.000 / "_qs, u" / JAKARTA"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A6")), (QStringList{u"3.003"_qs, u"3.001"_qs, u"3.002"_qs}));
    // Share-sale lines hold no bonds: "0" on every row.
    EXPECT_EQ(texts(doc, QStringLiteral("A5")), (QStringList{u"0"_qs, u"0"_qs, u"0"_qs}));
    // Comparing with a list of one text checks two things at once: the value, and that the field
    // occurs a single time in the document.
    const std::vector<std::pair<const char*, const char*>> once = {{"TotSP", "111"},
                                                                   {"TotBSP", "2.222"},
                                                                   {"TotObl", "0"},
                                                                   {"TotPPh", "3.333"},
                                                                   {"MS_PAJAK", "Maret"},
                                                                   {"NMWP", "PT BURSA EFEK"},
                                                                   {"ttdPJBT", "Budi Santoso"},
                                                                   {"BLNCTK", "April"}};
    for (const auto& [name, value] : once)
        EXPECT_EQ(texts(doc, QLatin1String(name)), QStringList{QLatin1String(value)}) << name;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Sixty lines are enough to overflow one page. The row numbers must run from 1 to 60 without
// starting again on the second page.
TEST_F(Broker4_2Print, RowsNumberOnAcrossPagesUnderRepeatedHeadings) {
    header();
    for (int n = 1; n <= 60; ++n) line(n, printfixture::kPayeeNpwp, QStringLiteral("JAKARTA"));
    const auto doc = direct();
    ASSERT_GE(doc.pageCount(), 2);
    QStringList numbers;
    for (int n = 1; n <= 60; ++n) numbers << QString::number(n);
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), numbers);
    // The list of page numbers serves as the expected value for an item that repeats on each page,
    // such as Label16.
    QList<int> all;
    for (int p = 1; p <= doc.pageCount(); ++p) all << p;
    EXPECT_EQ(pagesOf(doc, QStringLiteral("Label16")), all);
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), QList<int>{});
    // The footer rule is left out on the last page: with three pages the expected list is 1, 2.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), all.mid(0, all.size() - 1));
    // The height 12240 is the 612 points of the landscape page at 20 units a point. Less the two
    // deductions, no row may reach below 11235.
    for (const mv::report::Item* i : doc.findAll(QStringLiteral("A1")))
        EXPECT_LE(i->rect.bottom(), 12240 - 720 - 285);
}

// No header is stored here, just the own record from the constructor. The print must end in
// exactly one message and leave the sink untouched.
TEST_F(Broker4_2Print, AMissingListSaysSoOnceAndPrintsNothing) {
    EXPECT_EQ(direct().pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(Broker4_2Print, GoldenTexts) {
    header();
    line(1, printfixture::kPayeeNpwp, QStringLiteral("JAKARTA"));
    // The second line has a zero in SP and a larger BSP, so the golden files also cover a zero
    // amount in a column where the first line has a value.
    line(2, printfixture::kPayeeNpwp, QStringLiteral("SURABAYA"), 0, 5000000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const auto doc = direct();
    ASSERT_TRUE(doc.writePdf(pdf));
    const QString info = pdftext::run(QStringLiteral("pdfinfo"), {pdf});
    // The size is read back from the written PDF, so landscape is checked in the file as well as
    // in the page setup: 1008 by 612 points is 14 by 8.5 inches.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1008 x 612 pts"))))
        << info.toStdString();
    // Two golden files are kept: the text taken from the PDF, and the dump of the document it was
    // written from.
    golden::expect(QStringLiteral("rptD113208.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptD113208.dump"), doc.dump());
}

}  // namespace
