// The PPh 23/26 return as the PDF folder receives it: one Legal page, its
// fonts, where its texts stand, the title box's shading, and the golden
// texts and dumps of four periods.

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "InkCheck.h"
#include "PdfText.h"
#include "Print2326Fixture.h"
#include "ReturnPdf.h"
#include "mv/report/PrintSink.h"

using namespace print2326;
using pdftext::run;

namespace {

// Stores a filled PPh 23/26 return, prints it into a PDF folder and inspects the result as words,
// as pixels and as a recorded document. A test first stores the return, then prints the period,
// and only then reads the file or the recording. Positions are in twips and are written as page
// margin plus place in the section, with 1080 for the left margin and 360 for the top. Tests that
// print several periods empty the return table in between, so that one stored return is in play at
// a time.
class Return2326Pdf : public Print2326Test {
  protected:
    ReturnPdfFolder pdf;

    // The 2009 layout starts with November 2008: 10/2008 gives false, 11/2008 gives true. This
    // picks the schema to store under and the report name to expect, so the two must keep
    // agreeing.
    static bool is2009(int month, int year) { return year > 2008 || (year == 2008 && month > 10); }

    // A return of the period with every part filled.
    void storeFull(int month, int year) {
        const bool l2009 = is2009(month, year);
        // The dates fall on the 20th and the 10th of the following month, so 12/2006 gives 20 and
        // 10 January 2007. The amounts follow from their rates: B19A6 is 4,000,000 x 30 % x 15 % =
        // 180,000, and B286 is 10,000,000 x 25 % x 20 % = 500,000. The code in B19A1 depends on
        // the period: 05 before April 2007, 012 from then until the 2009 layout, and 042 in that
        // layout.
        QVariantMap cells = {
            {QStringLiteral("TGL_LAPOR"), QDate(year, month, 1).addMonths(1).addDays(19)},
            {QStringLiteral("TGL_SETOR"), QDate(year, month, 1).addMonths(1).addDays(9)},
            {QStringLiteral("B113"), 10000000},
            {QStringLiteral("B115"), 15},
            {QStringLiteral("B116"), 1500000},
            {QStringLiteral("B19A1"), l2009                                        ? QStringLiteral("042")
                                      : year < 2007 || (year == 2007 && month < 4) ? QStringLiteral("05")
                                                                                   : QStringLiteral("012")},
            {QStringLiteral("B19A2"), QStringLiteral("411124/104")},
            {QStringLiteral("B19A3"), 4000000},
            {QStringLiteral("B19A4"), 30},
            {QStringLiteral("B19A5"), 15},
            {QStringLiteral("B19A6"), 180000},
            {QStringLiteral("B19B1"), QStringLiteral("00")},
            {QStringLiteral("B19C1"), QStringLiteral("00")},
            {QStringLiteral("B1101"), QStringLiteral("Sewa peralatan")},
            {QStringLiteral("B1102"), QStringLiteral("411124/100")},
            {QStringLiteral("B1103"), 2000000},
            {QStringLiteral("B1104"), 100},
            {QStringLiteral("B1105"), 15},
            {QStringLiteral("B1106"), 300000},
            {QStringLiteral("JMLB16"), 2180000},
            {QStringLiteral("B283"), 10000000},
            {QStringLiteral("B284"), 25},
            {QStringLiteral("B285"), 20},
            {QStringLiteral("B286"), 500000},
            {QStringLiteral("JMLB26"), 500000},
            {QStringLiteral("CHKC1"), 1},
            {QStringLiteral("CHKC2"), 0},
            {QStringLiteral("CHKC3"), 1},
            {QStringLiteral("CHKC4"), 1},
            {QStringLiteral("CHKC5"), 0},
            {QStringLiteral("CHKC6"), 0},
            {QStringLiteral("C1"), 2},
            {QStringLiteral("C4"), 3},
            {QStringLiteral("C5"), 0}};
        // The two layouts store these rows under different keys. In the 2009 one the rate is a
        // cell of its own: 5,000,000 x 10 % x 2 % = 10,000.
        if (l2009) {
            cells.insert({{QStringLiteral("B173a"), 5000000},
                          {QStringLiteral("B174a"), 10},
                          {QStringLiteral("B175a"), 2},
                          {QStringLiteral("B176a"), 10000},
                          {QStringLiteral("B183c"), 1000000},
                          {QStringLiteral("B184c"), 100},
                          {QStringLiteral("B185c"), 2},
                          {QStringLiteral("B186c"), 20000}});
        } else {
            // No rate is stored for this row of the older layout. The tax of 75,000 is 5,000,000 x
            // 10 % x 15 %.
            cells.insert({{QStringLiteral("B173"), 5000000},
                          {QStringLiteral("B174"), 10},
                          {QStringLiteral("B176"), 75000}});
        }
        storeReturn(month, year, cells, l2009 ? kSchema2009 : kForm);
    }

    // The report name is handed to the PDF folder when printing and also begins the names of the
    // golden files.
    QString designer(int month, int year) const {
        return is2009(month, year) ? QStringLiteral("rptF113203_2009") : QStringLiteral("rptF113203");
    }

    QString print(int month, int year) { return pdf.print(kNpwp, kForm, month, year, designer(month, year)); }
    static mv::report::Document recorded(int month, int year) {
        return ReturnPdfFolder::recorded(kNpwp, kForm, month, year);
    }
    QImage pixels(const QString& file) { return pdf.pixels(file); }
};

// The period of each golden pair.
struct Period {
    int month, year;
};
// Two periods for each layout. The first two also take different branches for the code in B19A1:
// 05 for 12/2006 and 012 for 5/2007.
const Period kGoldenPeriods[] = {{12, 2006}, {5, 2007}, {12, 2008}, {1, 2009}};

}  // namespace

TEST_F(Return2326Pdf, OneLegalPageInItsFontsWithItsTextsInPlace) {
    for (const Period& p : {Period{5, 2007}, Period{1, 2009}}) {
        SCOPED_TRACE(p.year);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        storeFull(p.month, p.year);
        const QString file = print(p.month, p.year);
        expectOneLegalPageInReportFonts(file);

        const auto w = pdftext::words(file);
        const auto npwp = w.values(QStringLiteral("01.234.567.4-001.000"));
        ASSERT_EQ(npwp.size(), 1);
        // The control stands 2325 from the section's left edge, so the text should start at 3405
        // on the page, give or take 40.
        EXPECT_NEAR(npwp.front().left, 1080 + 2325, 40);
        EXPECT_NEAR(npwp.front().top, 360 + 2235, 60);
        const auto gross = w.values(QStringLiteral("10.000.000"));
        ASSERT_FALSE(gross.isEmpty());
        double right = 0;
        // storeFull puts 10,000,000 in both B113 and B283, so the amount can occur more than once.
        // Only the one near the height of 5100 is measured. If none is there, right stays 0 and
        // the next check fails.
        for (const auto& g : gross)
            if (std::abs(g.top - (360 + 4740)) < 120) right = g.left + g.width;
        // The amount is right-aligned, so its end is compared with the right edge of its box: 1080
        // + 5085 + 1650 = 7815.
        EXPECT_NEAR(right, 1080 + 5085 + 1650, 40);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2326Pdf, TheTitleBoxIsGreyOnABlackShadow) {
    storeFull(1, 2009);
    const QImage img = pixels(print(1, 2009));
    ASSERT_FALSE(img.isNull());
    // One pixel covers ten twips, so page positions are divided by 10 before the image is read.
    const auto at = [&](int pageX, int pageY) { return qGray(img.pixel(pageX / 10, pageY / 10)); };
    // The box: section 1125..9255 x 1440..1935; the shadow 30 lower and to the right.
    EXPECT_EQ(at(1080 + 3000, 360 + 1480), 192);
    // Column 9270 lies midway between the right edge of the box at 9255 and that of the shadow at
    // 9285.
    for (int y = 360 + 1500; y < 360 + 1930; y += 60) EXPECT_LT(at(1080 + 9270, y), 64) << y;

    // The older form: only the second outline there, a thin line beside a
    // white strip.
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
    storeFull(5, 2007);
    const QImage older = pixels(print(5, 2007));
    ASSERT_FALSE(older.isNull());
    const auto olderAt = [&](int pageX, int pageY) { return qGray(older.pixel(pageX / 10, pageY / 10)); };
    EXPECT_EQ(olderAt(1080 + 3000, 360 + 1480), 192);
    // The same column that was black in the 2009 form must be nearly white here.
    for (int y = 360 + 1560; y < 360 + 1900; y += 60) EXPECT_GT(olderAt(1080 + 9270, y), 224) << y;
    int dark = 0;
    // Seven columns across the strip are sampled. One to three dark ones mean a thin line: none
    // would be a lost outline, and more would be a solid shadow.
    for (int x = 1080 + 9240; x < 1080 + 9310; x += 10) dark += olderAt(x, 360 + 1700) < 128;
    EXPECT_GE(dark, 1);
    EXPECT_LE(dark, 3);
}

TEST_F(Return2326Pdf, TicksAreDrawnAsTheEngineDrawsThem) {
    // CHKC5 is left out on purpose, so the third check below sees a box whose cell was never
    // stored.
    storeReturn(5, 2007, {{QStringLiteral("CHKC1"), 1}, {QStringLiteral("CHKC2"), 0}});
    const QImage img = pixels(print(5, 2007));
    ASSERT_FALSE(img.isNull());
    // Dark pixels inside each box: 150 twips at the control's left, centred
    // on its height (285).
    auto inked = [&](int top) {
        int dark = 0;
        const int y0 = 360 + top + (285 - 150) / 2;
        // Sampling keeps 30 twips away from the edges of the box, so its outline is not counted as
        // a tick. That leaves 9 x 9 points.
        for (int x = 1080 + 1560 + 30; x < 1080 + 1560 + 120; x += 10)
            for (int y = y0 + 30; y < y0 + 120; y += 10)
                if (qGray(img.pixel(x / 10, y / 10)) < 128) ++dark;
        return dark;
    };
    EXPECT_GT(inked(14565), 0);  // CHKC1 1
    EXPECT_EQ(inked(14790), 0);  // CHKC2 0
    EXPECT_EQ(inked(15465), 0);  // CHKC5 empty
}

TEST_F(Return2326Pdf, GoldenTextsAndDumps) {
    for (const Period& p : kGoldenPeriods) {
        SCOPED_TRACE(p.year);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        storeFull(p.month, p.year);
        const QString file = print(p.month, p.year);
        const auto doc = recorded(p.month, p.year);
        // Each fault is reported as a failure of its own without stopping the test, so the golden
        // comparisons below still run.
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        // The month is padded to two digits, which gives names such as rptF113203-2007-05.
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(designer(p.month, p.year))
                                 .arg(p.year)
                                 .arg(p.month, 2, 10, QLatin1Char('0'));
        // The text is taken from the PDF file and the dump from the recorded document, so the
        // golden pair covers both the file and the layout behind it.
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(file));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
