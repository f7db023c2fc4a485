// The slips as they come out of the PDF folder: one file per print, the page
// size, fonts, positions of the values, the golden texts and the shading.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "COutF113301.h"
#include "PdfText.h"
#include "PrintFixture.h"
#include "mdlGeneral.h"

using namespace printfixture;

namespace {

using pdftext::run;

// The three slips share this number, so the form code handed to print is what tells them apart.
const QString kNo = QStringLiteral("000001/PPH21");

// Fixture that stores one slip per form and lets prints fall into a temporary folder. GoogleTest
// builds a new fixture for each test, so a test starts with an empty folder and may count its
// files.
class SlipPdf : public PrintTest {
  protected:
    // Removed with its contents when the fixture is destroyed, so a path returned by print is good
    // only within the test.
    QTemporaryDir dir;
    SlipPdf() {
        // The folder sink, as the setting or the environment chooses it.
        mv::report::setPrintSink(nullptr);
        qputenv("MORVANE_PRINT_PDF_DIR", dir.path().toUtf8());
        addProfile();
        addReturn(0);
        // The stored total is the sum of the two tax amounts: B16 50000 + B96 150000 = JmlB6
        // 200000.
        addPayeeSlip(QStringLiteral("F113301"), kNo,
                     {{QStringLiteral("B13"), 1000000},
                      {QStringLiteral("B16"), 50000},
                      {QStringLiteral("B93"), 2000000},
                      {QStringLiteral("B94"), 50},
                      {QStringLiteral("B96"), 150000},
                      {QStringLiteral("JmlB6"), 200000}});
        // Here too the total adds up: B15 100000 + B25 60000 = JmlB5 160000, where B25 is 15 % of
        // B23 400000.
        addPayeeSlip(QStringLiteral("F113302"), kNo,
                     {{QStringLiteral("B13"), 2000000},
                      {QStringLiteral("B15"), 100000},
                      {QStringLiteral("B23"), 400000},
                      {QStringLiteral("B24"), 15},
                      {QStringLiteral("B25"), 60000},
                      {QStringLiteral("JmlB5"), 160000}});
        addPayeeSlip(QStringLiteral("F113308_A"), kNo,
                     {{QStringLiteral("A52"), 1000000},
                      {QStringLiteral("A54"), 20},
                      {QStringLiteral("A55"), 200000},
                      {QStringLiteral("JMLA5"), 200000}});
    }
    // Without this a later test in the same process would still be pointed at a folder that no
    // longer exists.
    ~SlipPdf() override { qunsetenv("MORVANE_PRINT_PDF_DIR"); }

    // Prints directly and gives the file written.
    QString print(const QString& form, const QString& designer) {
        // Read before printing, because the print takes this number for its file name: number 7
        // gives 0007-rptF113301.pdf.
        const int n = mv::report::PdfFolderSink::nextNumber();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, form, 3, 2009, kNo, 0);
        const QString file =
            dir.filePath(QStringLiteral("%1-%2.pdf").arg(n, 4, 10, QLatin1Char('0')).arg(designer));
        // EXPECT and not ASSERT, as a fatal assertion cannot stand in a function that returns a
        // value. The path is returned even when the file is absent.
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        return file;
    }
};

using pdftext::words;

}  // namespace

// The form code and the report's name differ for the third slip: F113308_A prints through
// rptF113308.
TEST_F(SlipPdf, EachDirectPrintWritesOneLegalPage) {
    for (const auto& [form, designer] :
         {std::pair{"F113301", "rptF113301"}, {"F113302", "rptF113302"}, {"F113308_A", "rptF113308"}}) {
        const QString file = print(QLatin1String(form), QLatin1String(designer));
        const QString info = run(QStringLiteral("pdfinfo"), {file});
        // The line end in the pattern keeps a count such as 10 from passing as 1.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        // 612 x 1008 points at 72 to the inch are 8.5 x 14 inches.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 1008 pts"))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String(designer))) << "title";
        const QString fonts = run(QStringLiteral("pdffonts"), {file});
        EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif"))) << fonts.toStdString();
        EXPECT_TRUE(fonts.contains(QStringLiteral("WineTahoma"))) << fonts.toStdString();
        EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVu"))) << fonts.toStdString();
    }
    // One file per pass of the loop and nothing beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SlipPdf, DialogFlagChangesNothing) {
    // The printout class is called directly here and gets no NPWP as an argument, so the context
    // is filled first.
    mdlGeneral::context() = {
        fixture2126::kNpwp, QStringLiteral("3"), QStringLiteral("2009"), QStringLiteral("0"), 1, {}};
    QStringList texts;
    for (bool dialog : {false, true}) {
        // Asked anew in each pass, since the first print has used up its number.
        const int n = mv::report::PdfFolderSink::nextNumber();
        COutF113301 printout;
        PrintExtras extras;
        extras.bDisplayDialog = dialog;
        printout.pCetakSPTLNG(3, 2009, kNo, 0, extras);
        const QString file =
            dir.filePath(QStringLiteral("%1-rptF113301.pdf").arg(n, 4, 10, QLatin1Char('0')));
        // The layout option keeps the arrangement on the page in the text, so a shifted value
        // would show as a difference too; "-" sends the text to standard output.
        texts << run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    }
    // Two prints that both gave no text would compare equal, so the first must hold something.
    EXPECT_FALSE(texts[0].isEmpty());
    EXPECT_EQ(texts[0], texts[1]);
}

TEST_F(SlipPdf, ValuesStandWhereTheLayoutPutsThem) {
    const auto w = words(print(QStringLiteral("F113301"), QStringLiteral("rptF113301")));
    // NPWPLT is left-aligned at 2220 (no rule beside it), B13 right-aligned
    // 30 twips clear of the column's rule at 5655 (15 wide), each on the
    // middle of its one-line box.
    const auto npwp = w.values(QStringLiteral("09.876.543.2-109.000"));
    ASSERT_EQ(npwp.size(), 1);
    // Left margin plus position in the section: 1080 + 2220 = 3300 twips, with half a point (10
    // twips) of tolerance.
    EXPECT_NEAR(npwp[0].left, 1080 + 2220, 10);
    EXPECT_NEAR(npwp[0].top, 720 + 3510 + 75, 20);
    const auto gross = w.values(QStringLiteral("1.000.000"));
    ASSERT_EQ(gross.size(), 1);
    // The right edge is checked, as the width varies with the figures: 1080 + 5655 - 8 - 30 =
    // 6697, where 8 is half the rule's width rounded up.
    EXPECT_NEAR(gross[0].left + gross[0].width, 1080 + 5655 - 8 - 30, 10);
    EXPECT_NEAR(gross[0].top, 720 + 6555 + 75, 20);
}

// Prints each slip twice, once into the folder for the PDF's text and once into a recording sink
// for the document's dump, and compares both with stored files.
TEST_F(SlipPdf, GoldenTexts) {
    for (const auto& [form, designer] :
         {std::pair{"F113301", "rptF113301"}, {"F113302", "rptF113302"}, {"F113308_A", "rptF113308"}}) {
        SCOPED_TRACE(designer);
        const QString text = golden::foldedText(print(QLatin1String(form), QLatin1String(designer)));
        // The document the PDF was drawn from, item by item.
        COutputPPh out;
        // A new sink in each pass, so that its list holds this pass's document alone.
        sink = std::make_shared<mv::report::RecordingSink>();
        mv::report::setPrintSink(sink);
        out.pCetakSPTLNG(fixture2126::kNpwp, QLatin1String(form), 3, 2009, kNo, 0);
        // Gives the choice back to the environment before the next pass, whose print expects a
        // file. It stands before the ASSERT, which would leave the test at once.
        mv::report::setPrintSink(nullptr);
        ASSERT_EQ(sink->printed.size(), 1);
        golden::expect(QLatin1String(designer) + QStringLiteral(".txt"), text);
        golden::expect(QLatin1String(designer) + QStringLiteral(".dump"), sink->printed.first().dump());
    }
}

TEST_F(SlipPdf, TitleBoxIsShadedAndTheEmblemDrawn) {
    const QString file = print(QStringLiteral("F113301"), QStringLiteral("rptF113301"));
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the image is named page.pgm, without a page number.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), file, prefix});
    QImage img(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(img.isNull());
    // 144 dpi: one pixel is ten twips. Page twips = margins + section twips.
    auto px = [&](int x, int y) { return qGray(img.pixel((1080 + x) / 10, (720 + y) / 10)); };
    // Traced: (1080 + 8000) / 10 = 908 across and (720 + 2500) / 10 = 322 down.
    EXPECT_EQ(px(8000, 2500), 192);  // inside the title box, beside its caption
    EXPECT_LT(px(8615, 2700), 40);   // the shadow strip right of the box
    int dark = 0;                    // the emblem's box holds a picture
    for (int x = 495; x < 1485; x += 10)
        for (int y = 555; y < 1530; y += 10)
            if (px(x, y) < 128) ++dark;
    // The loops step one pixel at a time through 99 x 98 points; a few dark ones from a stray line
    // are not enough.
    EXPECT_GT(dark, 50);
}
