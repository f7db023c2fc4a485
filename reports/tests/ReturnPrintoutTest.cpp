// The PPh 21/26 return on its two-page form: payment codes by tax year, the
// row rule, totals and words, ticks and counts, the tax office, a return
// that is not stored, and the PDF the direct print writes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "PdfText.h"
#include "PrintFixture.h"

using namespace printfixture;
using pdftext::run;

namespace {

const QString kF = QStringLiteral("F113201");

// Stores returns of March in the test database and prints them through the dispatcher, either into
// the recording sink or as a preview. Tests read the resulting documents by control name.
class ReturnPrint : public PrintTest {
  protected:
    // The profile is added before each test because the page takes the taxpayer from it. A test
    // that needs another number changes this row with setProfileNpwp().
    ReturnPrint() { addProfile(); }

    // A stored return of March of `year` with the given cells.
    void store(QVariantMap cells, int year = 2009) {
        // The key cells are put in last and replace any of the same name in the given map, so they
        // always agree with the period passed to addDocument() below.
        cells.insert(QStringLiteral("NPWP"), fixture2126::kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        addDocument(kF, QStringLiteral("01"), QStringLiteral("-"), textOf(kF, cells), 3, year);
    }
    // A complete return: two printed rows, totals, ticks and counts.
    void storeFull(int year) {
        // The totals leave out the rows without recipients: JmlB164 is 60000000 + 4500000, without
        // the 7000000 of B34, and JmlB214 is B194 without the 900000 of B204. JmlB185 is 3000000 -
        // 3150000 = -150000, which gives a negative total to put into words.
        store({{QStringLiteral("TGL_LAPOR"), QDate(year, 4, 20)},
               {QStringLiteral("DtB"), QDate(year, 4, 10)},
               {QStringLiteral("B13"), 12},
               {QStringLiteral("B14"), 60000000},
               {QStringLiteral("B15"), 3000000},
               {QStringLiteral("B33"), 0},
               {QStringLiteral("B34"), 7000000},
               {QStringLiteral("B35"), 350000},
               {QStringLiteral("B43"), 3},
               {QStringLiteral("B44"), 4500000},
               {QStringLiteral("JmlB164"), 64500000},
               {QStringLiteral("JmlB165"), 3000000},
               {QStringLiteral("JmlB175"), 3150000},
               {QStringLiteral("JmlB185"), -150000},
               {QStringLiteral("B193"), 1},
               {QStringLiteral("B194"), 20000000},
               {QStringLiteral("B195"), 1000000},
               {QStringLiteral("B203"), 0},
               {QStringLiteral("B204"), 900000},
               {QStringLiteral("JmlB214"), 20000000},
               {QStringLiteral("JmlB215"), 0},
               {QStringLiteral("CHKC1"), 1},
               {QStringLiteral("CHKC2"), 0},
               {QStringLiteral("CHKC3"), 1},
               {QStringLiteral("CHKC4"), 1},
               {QStringLiteral("C1"), 2},
               {QStringLiteral("C4"), 3}},
              year);
    }
    void setProfileNpwp(const QString& npwp) {
        cn.execute(QStringLiteral("UPDATE PROFILE SET NPWP = ?"), {npwp});
    }
    // Returns an empty document when the sink received nothing new. Taking the last print without
    // comparing the counts would hand back the page of an earlier call.
    mv::report::Document direct(int year = 2009) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, kF, 3, year, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // A function that returns a value cannot use ASSERT_EQ, so the count is only expected and the
    // empty list is caught separately before the last preview is read.
    mv::report::Document preview(int year = 2009) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(fixture2126::kNpwp, kF, 3, year, QStringLiteral("-"), 0);
        EXPECT_EQ(output->previews.size(), before + 1);
        return output->previews.isEmpty() ? mv::report::Document() : output->previews.last().document;
    }
    // Counts the items on all pages whose whole text equals the given one. A text broken over
    // lines matches only with line feeds at the same places.
    static int count(const mv::report::Document& doc, const QString& text) {
        int n = 0;
        for (int p = 1; p <= doc.pageCount(); ++p)
            for (const auto& i : doc.items(p)) n += i.lines.join(u'\n') == text;
        return n;
    }
};

TEST_F(ReturnPrint, PaymentCodesFollowTheTaxYear) {
    struct Case {
        int year;
        std::vector<std::pair<const char*, int>> codes;
    };
    // The counts add up to 16 codes in every year: 13 + 1 + 1 + 1 in 2006 and 14 + 1 + 1 in 2007
    // and 2009.
    for (const Case& c : {Case{2006, {{"0111/100", 13}, {"0117/100", 1}, {"0111/401", 1}, {"0119/100", 1}}},
                          Case{2007, {{"411121/100", 14}, {"411121/401", 1}, {"411121/402", 1}}},
                          Case{2009, {{"411121/100", 14}, {"411121/401", 1}, {"411121/402", 1}}}}) {
        SCOPED_TRACE(c.year);
        storeFull(c.year);
        const auto doc = direct(c.year);
        ASSERT_EQ(doc.pageCount(), 2);
        for (const auto& [code, n] : c.codes) EXPECT_EQ(count(doc, QLatin1String(code)), n) << code;
        EXPECT_EQ(text(doc, QStringLiteral("TH_PAJAK")), QString::number(c.year));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(ReturnPrint, RowsTotalsWordsAndTicks) {
    storeFull(2009);
    const auto doc = direct();
    // A row prints by its number of recipients. B33 and B203 are 0, so B34 and B204 stay blank
    // although amounts are stored. Terbilang1 puts the negative JmlB185 into words, and Terbilang2
    // is blank beside a total of 0.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"B13", "12"},
        {"B14", "60.000.000"},
        {"B15", "3.000.000"},
        // Row 2 has no recipients: its amounts stay blank.
        {"B33", ""},
        {"B34", ""},
        {"B35", ""},
        // Row 3 prints with an empty tax cell.
        {"B43", "3"},
        {"B44", "4.500.000"},
        {"B45", ""},
        {"B193", "1"},
        {"B194", "20.000.000"},
        {"B204", ""},
        {"JmlB164", "64.500.000"},
        {"JmlB185", "-150.000"},
        {"JmlB215", "0"},
        {"Terbilang1", "Minus Seratus Lima Puluh Ribu  Rupiah "},
        {"Terbilang2", ""},
        {"C1", "2"},
        {"C4", "3"},
        {"NPWP", "01.234.567.8-901.000"},
        {"NMWP", "PT MAJU MUNDUR"},
        {"KOTA_WP", "JAKARTA"},
        {"MS_PAJAK", "Maret"},
        {"TGLCTK", "20"},
        {"BLNCTK", "April"},
        {"THNCTK", "2009"},
        {"DtB", "10 April 2009"},
        {"ttdPJBT", "BUDI SANTOSO"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(text(doc, QLatin1String(name)), QLatin1String(value)) << name;
    // The hidden 7000000 of row 2 must not turn up under any other control either.
    EXPECT_EQ(count(doc, QStringLiteral("7.000.000")), 0);
    for (const auto& [box, ticked] :
         {std::pair{"chkC1", true}, {"chkC2", false}, {"chkC3", true}, {"chkC4", true}})
        EXPECT_EQ(doc.find(QLatin1String(box))->checked, ticked) << box;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(ReturnPrint, TaxOfficeOfTheProfileNpwp) {
    cn.execute(
        QStringLiteral("INSERT INTO KPP (KD_KPP, NM_KPP, ALAMAT) VALUES ('997', NULL, 'JL. KOSONG 1')"));
    cn.execute(
        QStringLiteral("INSERT INTO KPP (KD_KPP, NM_KPP, ALAMAT) VALUES ('996', 'KPP TANPA ALAMAT', NULL)"));
    // One stored return serves all four cases, since only the profile's number changes between
    // them.
    storeFull(2009);
    struct Case {
        const char* npwp;
        const char* name;
        const char* addressStart;
        int messages;
    };
    // Digits ten to twelve name the office. 995 is not in the table and leaves both controls blank
    // without a message. An empty name (997) shows one message but the address still prints, while
    // an empty address (996) shows one message and leaves the name blank too.
    for (const Case& c : {Case{"012345678001000", "KPP Pratama Jakarta Matraman", "Jalan Matraman Raya", 0},
                          Case{"012345678995000", "", "", 0}, Case{"012345678997000", "", "JL. KOSONG 1", 1},
                          Case{"012345678996000", "", "", 1}}) {
        SCOPED_TRACE(c.npwp);
        setProfileNpwp(QLatin1String(c.npwp));
        const auto before = messages->shown().size();
        const auto doc = direct();
        ASSERT_EQ(doc.pageCount(), 2) << "the fill goes on after the lookup";
        EXPECT_EQ(text(doc, QStringLiteral("NM_KPP")), QLatin1String(c.name));
        const QString address = text(doc, QStringLiteral("ALAMATKPP"));
        // Every text starts with an empty one, so a case without an address has to ask for an
        // empty control instead.
        EXPECT_TRUE(*c.addressStart ? address.startsWith(QLatin1String(c.addressStart)) : address.isEmpty());
        EXPECT_EQ(messages->shown().size() - before, c.messages);
        EXPECT_EQ(text(doc, QStringLiteral("C4")), QStringLiteral("3"));
    }
}

// The payment codes are there because they need only the tax year, while the taxpayer stays blank
// although a profile exists. The messages are not cleared in between, so the second count is one
// from the preview and one from the direct print.
TEST_F(ReturnPrint, ReturnNotStored) {
    const auto doc = preview();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(count(doc, QStringLiteral("411121/100")), 14);
    EXPECT_EQ(text(doc, QStringLiteral("NPWP")), QString());
    EXPECT_EQ(text(doc, QStringLiteral("NMWP")), QString());

    EXPECT_EQ(direct().pageCount(), 0);
    EXPECT_TRUE(sink->printed.isEmpty());
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(ReturnPrint, PreviewAndDirectPrintShowTheSameForm) {
    storeFull(2009);
    const QString previewed = preview().dump();
    // Two empty dumps would be equal as well, so the preview is first shown to hold something.
    EXPECT_FALSE(previewed.isEmpty());
    EXPECT_EQ(previewed, direct().dump());
}

// The same stored returns, but printed to real PDF files that command line tools then read. With
// no sink set, the print goes to the folder named in the environment.
class ReturnPdf : public ReturnPrint {
  protected:
    QTemporaryDir dir;
    ReturnPdf() {
        mv::report::setPrintSink(nullptr);
        qputenv("MORVANE_PRINT_PDF_DIR", dir.path().toUtf8());
    }
    // The variable is cleared while the folder still exists, since members are destroyed only
    // after this body has run. Later tests then do not print into a removed folder.
    ~ReturnPdf() override { qunsetenv("MORVANE_PRINT_PDF_DIR"); }

    QString print(int year) {
        // The number has to be read before the print uses it, as it becomes the start of the file
        // name: 7 gives 0007-rptF113201.pdf.
        const int n = mv::report::PdfFolderSink::nextNumber();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, kF, 3, year, QStringLiteral("-"), 0);
        const QString file =
            dir.filePath(QStringLiteral("%1-rptF113201.pdf").arg(n, 4, 10, QLatin1Char('0')));
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        return file;
    }
    QString pageText(const QString& file, int page) {
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                    QStringLiteral("-raw"), file, QStringLiteral("-")});
    }
};

TEST_F(ReturnPdf, TwoLegalPages) {
    storeFull(2009);
    const QString file = print(2009);
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    // The line end in the pattern keeps a count such as 20 from passing as 2. The size below is
    // Legal, 8.5 by 14 inches at 72 points an inch.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 1008 pts"))))
        << info.toStdString();
    const QString one = pageText(file, 1), two = pageText(file, 2);
    EXPECT_TRUE(one.contains(QStringLiteral("hal 1 dari 2")));
    EXPECT_TRUE(one.contains(QStringLiteral("F.1.1.32.01")));
    EXPECT_FALSE(one.contains(QStringLiteral("411121/401")));
    EXPECT_TRUE(two.contains(QStringLiteral("hal 2 dari 2")));
    EXPECT_TRUE(two.contains(QStringLiteral("411121/401")));
    // Both pages go into one file, and one print leaves nothing else in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ReturnPdf, CountsStandInTheBlanksOfTheirLines) {
    storeFull(2009);
    const auto w = pdftext::words(print(2009));
    // Each count lies between "sebanyak" and "lembar" of its own line.
    for (const char* count : {"2", "3"}) {
        SCOPED_TRACE(count);
        const auto hits = w.values(QLatin1String(count));
        bool between = false;
        // The digits can stand elsewhere in the form too, so it is enough that one of the hits
        // fits. It must be on page 2, less than 60 from "sebanyak" in height, start after that
        // word ends and end before "lembar" begins.
        for (const auto& c : hits)
            for (const auto& s : w.values(QStringLiteral("sebanyak")))
                for (const auto& l : w.values(QStringLiteral("lembar")))
                    between |= c.page == 2 && s.page == 2 && l.page == 2 && std::abs(c.top - s.top) < 60 &&
                               std::abs(l.top - s.top) < 60 && s.left + s.width < c.left &&
                               c.left + c.width < l.left;
        EXPECT_TRUE(between);
    }
}

TEST_F(ReturnPdf, TicksAreDrawn) {
    storeFull(2009);
    const QString file = print(2009);
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"), QStringLiteral("-f"),
         QStringLiteral("2"), QStringLiteral("-singlefile"), file, prefix});
    QImage img(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(img.isNull());
    // Dark pixels inside each box (150 twips at the control's left, centred
    // on its height), page 2 starting at the page break.
    auto inked = [&](int top, int height) {
        int dark = 0;
        // At 144 dpi a pixel is ten twips, hence the division by ten below. For the first box this
        // gives 720 + 22740 - 16725 + 67 = 6802, and rows 683 to 691 of the image are read.
        const int y0 = 720 + top - 16725 + (height - 150) / 2;
        // The samples keep 30 twips away from each side of the 150 twip box, so its outline is not
        // taken for a tick.
        for (int x = 1080 + 555 + 30; x < 1080 + 555 + 120; x += 10)
            for (int y = y0 + 30; y < y0 + 120; y += 10)
                if (qGray(img.pixel(x / 10, y / 10)) < 128) ++dark;
        return dark;
    };
    // The four boxes follow CHKC1 to CHKC4, stored as 1, 0, 1 and 1. The empty second box must
    // have no dark pixel at all, which also shows that the samples miss the outline.
    EXPECT_GT(inked(22740, 285), 0);
    EXPECT_EQ(inked(23025, 270), 0);
    EXPECT_GT(inked(23295, 285), 0);
    EXPECT_GT(inked(23580, 285), 0);
}

TEST_F(ReturnPdf, GoldenTexts) {
    // 2006 and 2009 are taken because their payment codes differ, so each set of codes has its own
    // pair of golden files.
    for (int year : {2006, 2009}) {
        SCOPED_TRACE(year);
        storeFull(year);
        const QString text = golden::foldedText(print(year));
        // direct() reads what the sink received, so a recording sink replaces the PDF folder for
        // the second print of the same return.
        sink = std::make_shared<mv::report::RecordingSink>();
        mv::report::setPrintSink(sink);
        const QString dump = direct(year).dump();
        // Without this the next year's print() would go to the recording sink and leave no file to
        // read.
        mv::report::setPrintSink(nullptr);
        golden::expect(QStringLiteral("rptF113201-%1.txt").arg(year), text);
        golden::expect(QStringLiteral("rptF113201-%1.dump").arg(year), dump);
    }
}

}  // namespace
