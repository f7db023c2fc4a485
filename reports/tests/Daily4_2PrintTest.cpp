// The daily share and bond sales list D113207: 31 day rows whatever the
// month, each day's lines summed, amounts in thousands of Rupiah, the
// header's totals, the exchange handed in by the caller.

#include <QTemporaryDir>

#include "PdfText.h"
#include "Print4_2Fixture.h"

using namespace print4_2;

namespace {

const QString kD = QStringLiteral("D113207");

// Fixture for a list whose month varies by test. A test calls period() first, then header() and
// line() with the same month, and prints with direct().
class Daily4_2Print : public Print4_2Test {
  protected:
    // The report date is the tenth of the following month. Adding a month to a valid date also
    // works for December, where it gives 10 January 2010; month + 1 as an argument would give an
    // invalid date.
    void period(int month) {
        storeOwn(month, 2009,
                 {{QStringLiteral("TGL_LAPOR"), QDate(2009, month, 10).addMonths(1)},
                  {QStringLiteral("CHKC2"), 0}});
    }
    // The total is stored both as TotBkShmPdr and as Total, the other two sums being zero. A
    // second header for the same month takes another kind, as the test with two exchanges does.
    void header(int month, const QString& exchange, double total = 0, const QString& kind = u"09"_qs) {
        addDocument(kD, kind, QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT BURSA EFEK")},
                                {QStringLiteral("ALM"), QStringLiteral("JL. SUDIRMAN")},
                                {QStringLiteral("MS_PAJAK"), month},
                                {QStringLiteral("TH_PAJAK"), 2009},
                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                {QStringLiteral("BURSA"), exchange},
                                {QStringLiteral("TotShmPdr"), 0},
                                {QStringLiteral("TotBkShmPdr"), total},
                                {QStringLiteral("TotObl"), 0},
                                {QStringLiteral("Total"), total}}),
                    month, 2009, 0, kNpwp, QStringLiteral("113"));
    }
    // The month is the period the line is stored under, while sold is its own date and may fall in
    // another month. The amount goes into both JmlBkShmPdr and JML, so columns A3 and A5 show the
    // same figure.
    void line(int month, int n, const QDate& sold, double nonFounder,
              const QString& exchange = u"JAKARTA"_qs) {
        const QString number = QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0'));
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113207', ?, 2009, 0, 0, ?, ?, ?)"),
            {month, n, number,
             textOf(QStringLiteral("D113207-Coll"), {{QStringLiteral("MS_PAJAK"), month},
                                                     {QStringLiteral("TH_PAJAK"), 2009},
                                                     {QStringLiteral("BURSA"), exchange},
                                                     {QStringLiteral("TGL_POTONG"), sold},
                                                     {QStringLiteral("NOBUKTI"), number},
                                                     {QStringLiteral("SEQ"), n},
                                                     {QStringLiteral("JmlShmPdr"), 0},
                                                     {QStringLiteral("JmlBkShmPdr"), nonFounder},
                                                     {QStringLiteral("JmlObl"), 0},
                                                     {QStringLiteral("JML"), nonFounder},
                                                     {QStringLiteral("KETERANGAN"), QStringLiteral("TF")}})});
    }
    // Returns the document this call printed, or one without pages if the sink did not grow. The
    // exchange is the last argument of the call and decides which of several stored headers is
    // printed.
    mv::report::Document direct(int month, const QString& exchange = u"JAKARTA"_qs) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kD, month, 2009, QStringLiteral("-"), 0, exchange);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

// The expected texts of column A1, "1" to "31", the same for a month of any length.
QStringList days() {
    QStringList out;
    for (int d = 1; d <= 31; ++d) out << QString::number(d);
    return out;
}

// Without lines the 31 cells of A3 are blank texts, not zeros, whereas the Total of zero from the
// header is printed as "0".
TEST_F(Daily4_2Print, AnEmptyListPrints31DaysAndTheHeaderTotals) {
    period(2);
    header(2, u"JAKARTA"_qs);
    const auto doc = direct(2);
    ASSERT_EQ(doc.pageCount(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), days());
    EXPECT_EQ(texts(doc, QStringLiteral("A3")), QStringList(31, QString()));
    EXPECT_EQ(texts(doc, QStringLiteral("Total")), QStringList{u"0"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("BURSA")), QStringList{u"JAKARTA"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("MS_PAJAK")), QStringList{u"Februari"_qs});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Columns are indexed from zero, so the row of day d is at d - 1: index 4 is 5 March, where
// 1200000 and 300000 make 1500000 and print as "1.500".
TEST_F(Daily4_2Print, TheLinesOfADayAreSummedInThousands) {
    period(3);
    header(3, u"JAKARTA"_qs, 1234567);
    line(3, 1, QDate(2009, 3, 5), 1200000);
    line(3, 2, QDate(2009, 3, 5), 300000);
    line(3, 3, QDate(2009, 3, 7), 400);
    // A line of another month counts on the row of its day number.
    line(3, 4, QDate(2009, 2, 9), 1234567);
    const auto doc = direct(3);
    const QStringList a2 = texts(doc, QStringLiteral("A2")), a3 = texts(doc, QStringLiteral("A3")),
                      a4 = texts(doc, QStringLiteral("A4")), a5 = texts(doc, QStringLiteral("A5")),
                      a6 = texts(doc, QStringLiteral("A6"));
    // The size is asserted before the indexing below, because reading past the end of a shorter
    // list would abort the program instead of failing the test.
    ASSERT_EQ(a3.size(), 31);
    EXPECT_EQ(a3[4], QStringLiteral("1.500"));
    EXPECT_EQ(a5[4], QStringLiteral("1.500"));
    // A day that has lines shows zeros in the columns without an amount, here A2 and A4.
    EXPECT_EQ(a2[4], QStringLiteral("0"));
    EXPECT_EQ(a4[4], QStringLiteral("0"));
    EXPECT_EQ(a6[4], QStringLiteral("TF"));
    // Day 7 has a line of 400, which rounds to no thousands but still prints "0". Day 6 has no
    // line and stays blank.
    EXPECT_EQ(a3[6], QStringLiteral("0"));
    // Day 9 shows the rounding upwards: 1234567 becomes 1234.567 thousands and prints as "1.235".
    EXPECT_EQ(a3[8], QStringLiteral("1.235"));
    EXPECT_EQ(a3[5], QString());
    // The total comes from the header, 1234567. The four lines add up to 2734967, which would have
    // printed as "2.735".
    EXPECT_EQ(texts(doc, QStringLiteral("TotBkShmPdr")), QStringList{u"1.235"_qs});
}

// In 2009 February ends on the 28th, so the sale of 5000 on that day fills index 27 with "5". The
// rows from index 28 on keep their day numbers and have blank amounts.
TEST_F(Daily4_2Print, FebruaryStillPrintsDays29To31Empty) {
    period(2);
    header(2, u"JAKARTA"_qs);
    line(2, 1, QDate(2009, 2, 28), 5000);
    const auto doc = direct(2);
    const QStringList a1 = texts(doc, QStringLiteral("A1")), a3 = texts(doc, QStringLiteral("A3"));
    ASSERT_EQ(a1.size(), 31);
    EXPECT_EQ(a1.mid(28), (QStringList{u"29"_qs, u"30"_qs, u"31"_qs}));
    EXPECT_EQ(a3[27], QStringLiteral("5"));
    EXPECT_EQ(a3.mid(28), QStringList(3, QString()));
}

// Two lists of the same month are stored, one for each exchange. Printing both in turn shows that
// the exchange handed in selects the header: SURABAYA brings the total 7000, printed as "7".
TEST_F(Daily4_2Print, TheExchangePrintedIsTheOneHandedIn) {
    period(3);
    header(3, u"JAKARTA"_qs, 0, u"09"_qs);
    header(3, u"SURABAYA"_qs, 7000, u"10"_qs);
    line(3, 1, QDate(2009, 3, 5), 1200000, u"SURABAYA"_qs);
    const auto doc = direct(3, u"SURABAYA"_qs);
    EXPECT_EQ(texts(doc, QStringLiteral("BURSA")), QStringList{u"SURABAYA"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("Total")), QStringList{u"7"_qs});
    EXPECT_EQ(texts(direct(3, u"JAKARTA"_qs), QStringLiteral("BURSA")), QStringList{u"JAKARTA"_qs});
}

// The header total equals the two lines of 5 March, 1200000 and 300000, so the golden page shows a
// list whose total agrees with its rows.
TEST_F(Daily4_2Print, GoldenTexts) {
    period(3);
    header(3, u"JAKARTA"_qs, 1500000);
    line(3, 1, QDate(2009, 3, 5), 1200000);
    line(3, 2, QDate(2009, 3, 5), 300000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const auto doc = direct(3);
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptD113207.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptD113207.dump"), doc.dump());
}

}  // namespace
