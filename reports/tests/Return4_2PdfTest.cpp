// The PPh 4(2) return as the PDF folder receives it, in both layouts: one
// Legal page, its fonts, where the NPWP stands, the title box's shading,
// ticks drawn, and the golden texts and dumps of four periods.

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "InkCheck.h"
#include "PdfText.h"
#include "Print4_2Fixture.h"
#include "ReturnPdf.h"
#include "mv/report/PrintSink.h"

using namespace print4_2;
using pdftext::run;

namespace {

// Prints PPh 4(2) returns into a PDF folder in both layouts and checks the page, the position of
// the NPWP, the title box, the ticks and the golden files. The fixture stores a return, prints its
// period and then reads the file as words or pixels, or takes the recorded document. The two
// layouts have different top margins, so the position checks for both carry the margin with the
// period. Stored returns are cleared between the periods of a loop.
class Return4_2Pdf : public Print4_2Test {
  protected:
    ReturnPdfFolder pdf;

    // A return of the period with every part of its layout filled.
    void storeFull(int month, int year) {
        const bool l2009 = is2009(month, year);
        // These cells are common to both layouts. The taxes follow from their rates, for example
        // 10,000,000 x 0.5 % = 50,000. The B6a row is negative, so a minus sign also goes through
        // the print: -2,000,000 x 10 % = -200,000. The two dates are the 20th and the 10th of the
        // following month.
        QVariantMap cells = {{QStringLiteral("TGL_LAPOR"), QDate(year, month, 1).addMonths(1).addDays(19)},
                             {QStringLiteral("TGL_SETOR"), QDate(year, month, 1).addMonths(1).addDays(9)},
                             {QStringLiteral("B2a3"), 10000000},
                             {QStringLiteral("B2a4"), 0.5},
                             {QStringLiteral("B2a5"), 50000},
                             {QStringLiteral("B43"), 4000000},
                             {QStringLiteral("B44"), 25},
                             {QStringLiteral("B45"), 1000000},
                             {QStringLiteral("B53"), 48000000},
                             {QStringLiteral("B54"), 10},
                             {QStringLiteral("B55"), 4800000},
                             {QStringLiteral("B6a3"), -2000000},
                             {QStringLiteral("B6a4"), 10},
                             {QStringLiteral("B6a5"), -200000},
                             {QStringLiteral("CHKC1"), 1},
                             {QStringLiteral("CHKC2"), 0},
                             {QStringLiteral("CHKC3"), 1},
                             {QStringLiteral("CHKC4"), 1},
                             {QStringLiteral("CHKC5"), 0},
                             {QStringLiteral("CHKC6"), 0},
                             {QStringLiteral("C1"), 2},
                             {QStringLiteral("C4"), 3}};
        if (l2009) {
            // The total in JmlB5 is the sum of the taxes stored here and above, with the negative
            // one taken off: 20,000,000 + 50,000 + 1,000,000 + 4,800,000 - 200,000 + 7,500,000 +
            // 40,000 + 450,000 = 33,640,000. Change it along with any of them.
            cells.insert({{QStringLiteral("B1a31_2"), 100000000},
                          {QStringLiteral("B1a41_2"), 20},
                          {QStringLiteral("B1a51_2"), 20000000},
                          {QStringLiteral("B7B3"), 250000000},
                          {QStringLiteral("B7B4"), 3},
                          {QStringLiteral("B7B5"), 7500000},
                          {QStringLiteral("B8B31"), 1000000},
                          {QStringLiteral("B8B41"), 4},
                          {QStringLiteral("B8B51"), 40000},
                          {QStringLiteral("B9A2"), QStringLiteral("SEWA ALAT")},
                          {QStringLiteral("B9A3"), 3000000},
                          {QStringLiteral("B9A4"), 15},
                          {QStringLiteral("B9A5"), 450000},
                          {QStringLiteral("JmlB5"), 33640000}});
        } else {
            // The same rows under the keys of the older layout. It has no B9A row, so the total is
            // lower by that tax of 450,000 and comes to 33,190,000.
            cells.insert({{QStringLiteral("B1a31"), 100000000},
                          {QStringLiteral("B1a41"), 20},
                          {QStringLiteral("B1a51"), 20000000},
                          {QStringLiteral("B73"), 250000000},
                          {QStringLiteral("B74"), 3},
                          {QStringLiteral("B75"), 7500000},
                          {QStringLiteral("B8b3"), 1000000},
                          {QStringLiteral("B8b4"), 4},
                          {QStringLiteral("B8b5"), 40000},
                          {QStringLiteral("JmlB5"), 33190000}});
        }
        storeOwn(month, year, cells);
    }

    // The expected report name follows the same is2009 test as the cells in storeFull, so a period
    // cannot be filled for one layout and looked for under the other.
    static QString designer(int month, int year) {
        return is2009(month, year) ? QStringLiteral("rptF113204_2009") : QStringLiteral("rptF113204");
    }

    QString print(int month, int year) { return pdf.print(kNpwp, kForm, month, year, designer(month, year)); }
    static mv::report::Document recorded(int month, int year) {
        return ReturnPdfFolder::recorded(kNpwp, kForm, month, year);
    }
    QImage pixels(const QString& file) { return pdf.pixels(file); }
};

struct Period {
    int month, year;
    // The page's top margin: the 2009 form stands higher on the sheet, its
    // signature block clear of the bottom quarter inch no printer inks.
    int top = 720;
};
// Two periods for each layout. The margin has to match the layout of the period: 720 for the older
// form and 420 from the 2009 one, which 11/2008 already uses.
const Period kGoldenPeriods[] = {{12, 2006, 720}, {5, 2007, 720}, {11, 2008, 420}, {3, 2009, 420}};

}  // namespace

TEST_F(Return4_2Pdf, OneLegalPageInItsFontsWithTheNpwpInPlace) {
    // One period for each layout, so both top margins are measured.
    for (const Period& p : {Period{5, 2007, 720}, Period{3, 2009, 420}}) {
        SCOPED_TRACE(p.year);
        clearReturns();
        storeFull(p.month, p.year);
        const QString file = print(p.month, p.year);
        expectOneLegalPageInReportFonts(file);
        const auto npwp = pdftext::words(file).values(QStringLiteral("01.234.567.4-001.000"));
        // Exactly one match is required, as the position checks below read the first one.
        ASSERT_EQ(npwp.size(), 1);
        EXPECT_NEAR(npwp.front().left, 1080 + 2805, 40);
        // The place within the section is the same in both layouts and the margin alone moves it:
        // 720 + 3015 = 3735 in the older form and 420 + 3015 = 3435 in the 2009 one.
        EXPECT_NEAR(npwp.front().top, p.top + 3015, 60);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return4_2Pdf, TheTitleBoxIsGreyOnABlackShadow) {
    for (const Period& p : {Period{5, 2007, 720}, Period{3, 2009, 420}}) {
        SCOPED_TRACE(p.year);
        clearReturns();
        storeFull(p.month, p.year);
        const QImage img = pixels(print(p.month, p.year));
        ASSERT_FALSE(img.isNull());
        // Takes positions within the section, adds the margins and divides by the ten twips of a
        // pixel. With a top margin of 720 the point 1200, 2120 is read at pixel 228, 284.
        const auto at = [&](int x, int y) { return qGray(img.pixel((1080 + x) / 10, (p.top + y) / 10)); };
        // The box: 1140..9330 x 2055..2595; its shadow 45 to the right and
        // about as much lower.
        EXPECT_EQ(at(1200, 2120), 192);
        // Column 9355 lies between the right edge of the box at 9330 and that of the shadow at
        // 9375. Sampling starts below the top of the box because the shadow begins lower than the
        // box does.
        for (int y = 2180; y < 2580; y += 60) EXPECT_LT(at(9355, y), 64) << y;
        // Row 2620 is under the bottom of the box at 2595 and still inside the shadow.
        for (int x = 1300; x < 9300; x += 600) EXPECT_LT(at(x, 2620), 64) << x;
        // This point is below the box but left of where the shadow starts, near 1185. It must stay
        // white, or the shadow would be a frame around the box instead of an offset copy.
        EXPECT_GT(at(1160, 2625), 224);  // left of the shadow
    }
}

TEST_F(Return4_2Pdf, TickedBoxesAreDrawnAsX) {
    // CHKC5 is not stored, which provides the empty box for the last check. CHKC4 is the cell
    // behind CheckBox1.
    storeReturn(5, 2007,
                {{QStringLiteral("CHKC1"), 1}, {QStringLiteral("CHKC2"), 0}, {QStringLiteral("CHKC4"), 1}});
    const QImage img = pixels(print(5, 2007));
    ASSERT_FALSE(img.isNull());
    // Dark pixels on the diagonals inside each box: 150 twips at the
    // control's left, centred on its height (270).
    const auto inked = [&](int top) {
        int dark = 0;
        const int x0 = 1080 + 180, y0 = 720 + top + (270 - 150) / 2;
        // Walks both diagonals at once in eight steps, staying 40 twips off the edges so that the
        // outline of the box is not counted.
        for (int d = 40; d <= 110; d += 10)
            if (qGray(img.pixel((x0 + d) / 10, (y0 + d) / 10)) < 128 ||
                qGray(img.pixel((x0 + 150 - d) / 10, (y0 + d) / 10)) < 128)
                ++dark;
        return dark;
    };
    EXPECT_GT(inked(13680), 4);  // chkC1
    EXPECT_EQ(inked(13950), 0);  // chkC2 0
    EXPECT_GT(inked(14490), 4);  // CheckBox1
    EXPECT_EQ(inked(14760), 0);  // CheckBox2 empty
}

TEST_F(Return4_2Pdf, GoldenTextsAndDumps) {
    for (const Period& p : kGoldenPeriods) {
        SCOPED_TRACE(p.year);
        clearReturns();
        storeFull(p.month, p.year);
        const QString file = print(p.month, p.year);
        // Taken after the print of the same period, so that the dump and the PDF text describe the
        // same return.
        const auto doc = recorded(p.month, p.year);
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        // Gives names such as rptF113204-2007-05, with the month in two digits, so every period
        // has its own pair of golden files.
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(designer(p.month, p.year))
                                 .arg(p.year)
                                 .arg(p.month, 2, 10, QLatin1Char('0'));
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(file));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
    // The messages are not cleared inside the loop, so this covers all four periods: a fully
    // filled return must print without a word.
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
