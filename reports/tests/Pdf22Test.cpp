// The PPh 22 printouts as files: one Legal page of the fonts we ship for the
// return and slips, the return's and the oil and gas list's values where
// the forms place them, the slips' title box with its shadow, and each
// printout's Document and text against its golden file.

#include <QTemporaryDir>

#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "PdfText.h"
#include "Print22Fixture.h"
#include "SspInput22.h"

using namespace print22;
using pdftext::run;

namespace {

// Checks PPh 22 printouts as a reader of the finished PDF would see them. The tests start with
// fillPeriod, which stores the documents of 3/2009, then print through direct(), which hands back
// the Document the recording sink caught. That Document becomes a PDF in a temporary directory,
// and the poppler tools turn it into page facts, words with places, pixels or plain text. Filling
// has to come first, since direct() returns an empty Document when nothing was printed.
class Pdf22 : public Print22Test {
  protected:
    QTemporaryDir dir;
    // The path comes back even when writing failed; the failure is recorded and the test goes on.
    // The name is the file's stem, so a second document under the same name in one test replaces
    // the first.
    QString pdfOf(const mv::report::Document& doc, const QString& name) {
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(doc.writePdf(file));
        return file;
    }
    // The documents of a filled period: the return, one slip of each kind,
    // the lists with rows.
    void fillPeriod() {
        // The figures agree with each other: 1.5 percent of 3,000,000 is 45,000, the value given
        // to both B15 and TotB.
        setReturn({{q("B13"), 3000000},
                   {q("B14"), 1.5},
                   {q("B15"), 45000},
                   {q("B11"), q("SEMEN")},
                   {q("TotB"), 45000},
                   {q("CHKC1"), 1},
                   {q("C2"), 2},
                   {q("TGL_LAPOR"), QDate(2009, 4, 20)},
                   {q("TGL_SETOR"), QDate(2009, 4, 15)},
                   {q("CHKC4"), 0}});
        // A failed ASSERT in this helper leaves only fillPeriod, not the calling test. The numbers
        // IMP-1, IND-1 and ROK-1 are the keys by which the tests print these slips.
        ASSERT_TRUE(saveSlip<CF113303>(q("IMP-1"), {{q("B1"), 10000000},
                                                    {q("B3a3"), 10000000},
                                                    {q("B3a4"), 2.5},
                                                    {q("JnsBrg"), q("KERTAS")},
                                                    {q("BykBrg"), 40},
                                                    {q("SatBrg"), q("ROL")},
                                                    {q("Nil_Impor"), 10000000}}));
        ASSERT_TRUE(saveSlip<CF113304>(q("IND-1"), {{q("B13"), 3000000}, {q("B52"), q("KACA")}}));
        ASSERT_TRUE(saveSlip<CF113305>(q("ROK-1"), {{q("B1"), 2000000}}));
        ASSERT_TRUE(saveImportInput<CInputPPh22Impor>(q("1111222233334444"), QDate(2009, 3, 5), 2000000,
                                                      50000, q("PIB 1")));
        ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q("1000000000000002"), QDate(2009, 3, 2), 1000000,
                                                        25000, q("PIB 2")));
        ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000, q("2000000000000001")));
        // Drops whatever the saves reported, so that a later check sees only messages from
        // printing.
        messages->clear();
    }
};

TEST_P(Pdf22, TheReturnAndSlipsPrintOneLegalPageInOurFonts) {
    fillPeriod();
    // Only the first entry names its type; the other braces take it over. The return has no slip
    // number and goes by "-".
    for (const auto& [form, number] :
         {std::pair{"F113202", "-"}, {"F113303", "IMP-1"}, {"F113304", "IND-1"}, {"F113305", "ROK-1"}}) {
        SCOPED_TRACE(form);
        const QString file = pdfOf(direct(q(form), q(number)), q(form));
        const QString info = run(q("pdfinfo"), {file});
        // The line break in the pattern matters: without it, 10 or 12 pages would match as well.
        EXPECT_TRUE(info.contains(QRegularExpression(q("Pages:\\s+1\\n")))) << info.toStdString();
        // Legal in points, 72 to the inch: 8.5 x 72 = 612 and 14 x 72 = 1008.
        EXPECT_TRUE(info.contains(QRegularExpression(q("Page size:\\s+612 x 1008 pts"))))
            << info.toStdString();
        const QString fonts = run(q("pdffonts"), {file});
        EXPECT_TRUE(fonts.contains(q("LiberationSerif"))) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains(q("WineTahoma"))) << fonts.toStdString();
        // DejaVu in the list would mean that some text was set in a substitute for the two fonts
        // above.
        EXPECT_FALSE(fonts.contains(q("DejaVu"))) << fonts.toStdString();
    }
    EXPECT_EQ(told(), QString());
}

TEST_P(Pdf22, ValuesStandWhereTheFormsPlaceThem) {
    fillPeriod();
    const auto ret = pdftext::words(pdfOf(direct(q("F113202")), q("return")));
    const auto copies = ret.values(q("Lembar"));
    ASSERT_FALSE(copies.isEmpty());
    // The word occurs more than once and the hash gives no page order, so the topmost one is
    // picked by its place. The check for an empty list above keeps the iterator valid.
    const auto first = *std::min_element(copies.begin(), copies.end(),
                                         [](const auto& a, const auto& b) { return a.top < b.top; });
    // Page offset plus place in the form, in twips: 1080 + 6945 = 8025, about 5.57 inches from the
    // left edge. The tolerance of 40 twips is 2 points.
    EXPECT_NEAR(first.left, 1080 + 6945, 40);
    EXPECT_NEAR(first.top, 720 + 30, 60);
    const auto npwp = ret.values(q("01.234.567.4-123.000"));
    ASSERT_EQ(npwp.size(), 1);
    EXPECT_NEAR(npwp[0].left, 1080 + 2610, 40);
    // A one-line box centres its capitals: the word's top is below the box's.
    EXPECT_NEAR(npwp[0].top, 720 + 3585 + 60, 40);
    const auto doc = direct(q("D113202"), q("-"), 0, q("SOLAR"));
    // Legal turned on its side: 14 x 1440 = 20160 wide and 8.5 x 1440 = 12240 high.
    EXPECT_EQ(QList<int>({doc.pageSetup().pageWidth(), doc.pageSetup().pageHeight()}),
              QList<int>({20160, 12240}));
    const auto oil = pdftext::words(pdfOf(doc, q("oil")));
    const auto solar = oil.values(q("SOLAR"));
    ASSERT_EQ(solar.size(), 1);
    EXPECT_NEAR(solar[0].left, 2520 + 1035, 40);
    EXPECT_NEAR(solar[0].top, 720 + 2130 + 60, 40);
}

TEST_P(Pdf22, TheSlipsTitleBoxIsGreyOverItsBlackShadow) {
    fillPeriod();
    for (const auto& [form, number] :
         {std::pair{"F113303", "IMP-1"}, {"F113304", "IND-1"}, {"F113305", "ROK-1"}}) {
        SCOPED_TRACE(form);
        // Every pass writes the same file names in the directory; the image is already loaded when
        // the next pass replaces them.
        const QImage page = pdftext::pixels(direct(q(form), q(number)), dir.path());
        ASSERT_FALSE(page.isNull());
        // Ten twips a pixel: inside the grey box, and in the shadow's strip
        // right of it.
        const auto grey = [&](int x, int y) { return qGray(page.pixel((1080 + x) / 10, (720 + y) / 10)); };
        // The point falls on pixel (382, 459), since 3825 / 10 is cut to 382. Were the shadow
        // painted over the box, this pixel would be dark.
        EXPECT_NEAR(grey(2445 + 300, 2370 + 1500), 192, 8);
        // The box ends at 2445 + 4815, so 20 twips more is two pixels into the strip.
        EXPECT_LT(grey(2445 + 4815 + 20, 2370 + 800), 40);
    }
}

TEST_P(Pdf22, GoldenTexts) {
    fillPeriod();
    // The second case below prints the return of 3/2006, so that period is set up besides the
    // filled one.
    ASSERT_TRUE(setUp(3, 2006));
    messages->clear();
    const struct {
        const char *name, *form, *number, *temp;
        int year;
    } cases[] = {{"rptF113202-2009", "F113202", "-", "", 2009},
                 {"rptF113202-2006", "F113202", "-", "", 2006},
                 {"rptF113303", "F113303", "IMP-1", "", 2009},
                 {"rptF113304", "F113304", "IND-1", "", 2009},
                 {"rptF113305", "F113305", "ROK-1", "", 2009},
                 {"rptD113202", "D113202", "-", "SOLAR", 2009},
                 {"rptD113203", "D113203", "-", "", 2009},
                 {"rptD113204", "D113204", "-", "", 2009},
                 {"rptDImporDbyrSdr", "DImporDbyrSdr", "-", "", 2009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = direct(q(c.form), q(c.number), 0, q(c.temp), c.year);
        // An empty Document means nothing was printed; the messages shown then tell why, and the
        // remaining cases are not compared.
        ASSERT_GE(doc.pageCount(), 1) << told().toStdString();
        // The .txt file holds what poppler reads from the PDF, the .dump file the Document itself.
        // A difference in .txt alone therefore points to the writing of the PDF or its reading
        // back.
        golden::expect(q(c.name) + q(".txt"), golden::foldedText(pdfOf(doc, q(c.name))));
        golden::expect(q(c.name) + q(".dump"), doc.dump());
    }
    EXPECT_EQ(told(), QString());
}

// The parameter is the display locale; without an instance the TEST_P bodies above would not run.
INSTANTIATE_TEST_SUITE_P(Indonesian, Pdf22, ::testing::Values("id_ID"));

}  // namespace
