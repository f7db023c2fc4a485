// The PPh 21/26 slip list: its two chapters over as many pages as the rows
// need, the headings and the form number on every page, the signature once
// at the end, growing rows, empty values, and a list that is not stored.

#include <QImage>
#include <QTemporaryDir>

#include "PdfText.h"
#include "PrintFixture.h"
#include "mv/ReportDispatcher.h"
#include "mv/Settings.h"

using namespace printfixture;

namespace {

// Stores a two-chapter list, prints it and checks on which page, with what text and at what height
// its named items land. The constructor prepares the profile and the date pattern; a test then
// adds a return, a header and lines, or calls fullList() for the long case, and prints. direct()
// returns the document from the sink, while pCetakSPT produces previews. The correction number
// passes through header(), line() and direct(), so two versions of one period can be stored side
// by side and printed apart.
const QString kD = QStringLiteral("D113201");

class ListPrint : public PrintTest {
  protected:
    ListPrint() {
        addProfile();
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    }

    void header(int corr = 0) {
        // The A + B totals agree with their parts: 1,300,000 + 777 = 1,300,777 and 65,000 + 77 =
        // 65,077. They do not all agree with the rows: the 130 amounts of fullList() add up to
        // 1,308,515, so the expected figures can just come from the stored totals.
        addDocument(kD, QStringLiteral("05"), QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), fixture2126::kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT LIST")},
                                {QStringLiteral("KD_PEMBETULAN_KE"), corr},
                                {QStringLiteral("MS_PAJAK"), 3},
                                {QStringLiteral("TH_PAJAK"), 2009},
                                {QStringLiteral("TOTA6"), 1300000},
                                {QStringLiteral("TOTA7"), 65000},
                                {QStringLiteral("TOTB6"), 777},
                                {QStringLiteral("TOTB7"), 77},
                                {QStringLiteral("TOTAB6"), 1300777},
                                {QStringLiteral("TOTAB7"), 65077}}),
                    3, 2009, corr);
    }
    // A line of chapter A (0) or B (1).
    void line(int chapter, int n, const QVariant& name, const QVariant& address = {}, int corr = 0) {
        // The amount carries the line number, so n = 1 prints as 10.001. The tax is 500 on each
        // line, and the slip number is padded to six digits.
        addListLine(chapter, QStringLiteral("%1/PPH21").arg(n, 6, 10, QLatin1Char('0')), name, address,
                    10000 + n, 500, corr);
    }
    // The list of the fixture: 130 lines in chapter A, 3 in chapter B.
    void fullList() {
        addReturn(0);
        header();
        for (int n = 1; n <= 130; ++n) line(0, n, QStringLiteral("WP %1").arg(n));
        // Stored with numbers 201 to 203, while the printed numbering of chapter B begins at 1.
        for (int n = 1; n <= 3; ++n) line(1, 200 + n, QStringLiteral("WP B%1").arg(n));
    }
    mv::report::Document direct(int corr = 0) {
        // Remembered so that a call that prints nothing returns an empty document instead of the
        // one printed before it.
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(fixture2126::kNpwp, kD, 3, 2009, QStringLiteral("-"), corr);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

// Inclusive at both ends; an empty list when from is above to.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

TEST_F(ListPrint, ChaptersFlowOverThreePages) {
    fullList();
    const auto doc = direct();
    ASSERT_EQ(doc.pageCount(), 3);
    // 51 rows on the first page, 60 on the second and 19 on the third make 130. The first page
    // holds fewer because it also carries the title items checked below.
    EXPECT_EQ(texts(doc, QStringLiteral("NO"), 1), numbers(1, 51));
    EXPECT_EQ(texts(doc, QStringLiteral("NO"), 2), numbers(52, 111));
    EXPECT_EQ(texts(doc, QStringLiteral("NO"), 3), numbers(112, 130));
    // Chapter B numbers from 1 again; only it has a seventh column.
    EXPECT_EQ(texts(doc, QStringLiteral("A7")), (QStringList{u"500"_qs, u"500"_qs, u"500"_qs}));
    EXPECT_EQ(pagesOf(doc, QStringLiteral("A7")), QList<int>{3});
    // In chapter B the item A1 is the row number, while in chapter A the same name holds NPWP and
    // address. The 3 is B's last row.
    EXPECT_TRUE(texts(doc, QStringLiteral("A1"), 3).contains(QStringLiteral("3")));

    for (const char* everyPage : {"Label520", "FFFFFF"})
        EXPECT_EQ(pagesOf(doc, QLatin1String(everyPage)), (QList<int>{1, 2, 3}));
    for (const char* firstPage : {"Label539", "Label546", "MS_PAJAK"})
        EXPECT_EQ(pagesOf(doc, QLatin1String(firstPage)), QList<int>{1});
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), QList<int>{});
    // The closing line marks pages that continue, so the last page has none.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), (QList<int>{1, 2}));

    const std::vector<std::pair<const char*, const char*>> once = {{"MS_PAJAK", "Maret"},
                                                                   {"TH_PAJAK", "2009"},
                                                                   {"TotA6", "1.300.000"},
                                                                   {"TotB7", "77"},
                                                                   {"TotAB6", "1.300.777"},
                                                                   {"TotAB7", "65.077"},
                                                                   {"Label548", "J U M L A H     A  +  B"},
                                                                   {"NMWP", "PT LIST"},
                                                                   {"NPWP", "01.234.567.8-901.000"},
                                                                   {"KOTA_WP", "JAKARTA"},
                                                                   {"TGLCTK", "20"},
                                                                   {"BLNCTK", "April"},
                                                                   {"THNCTK", "2009"},
                                                                   {"ttdPJBT", "BUDI SANTOSO"}};
    // A one-element list also catches an item repeated on a later page.
    for (const auto& [name, value] : once)
        EXPECT_EQ(texts(doc, QLatin1String(name)), QStringList{QLatin1String(value)}) << name;
    EXPECT_EQ(pagesOf(doc, QStringLiteral("ttdPJBT")), QList<int>{3});
    // A payee without an address: the masked NPWP and the separator.
    EXPECT_EQ(texts(doc, QStringLiteral("A1"), 1).first(), QStringLiteral("09.876.543.2-109.000 / "));
    EXPECT_EQ(texts(doc, QStringLiteral("A4"), 1).first(), QStringLiteral("05/03/2009"));
    EXPECT_EQ(texts(doc, QStringLiteral("A5"), 1).first(), QStringLiteral("10.001"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(ListPrint, AGrownRowCarriesItsRulesToItsBottom) {
    addReturn(0);
    header();
    // Chapter B is used, where A2 is the cell that wraps with the address; in chapter A that name
    // holds the payee's name.
    line(1, 1, QStringLiteral("WP SATU"),
         QStringLiteral(
             "JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK JAKARTA BARAT"));
    line(1, 2, QStringLiteral("WP DUA"));
    const auto doc = direct();
    const auto cells = doc.findAll(QStringLiteral("A2"));
    ASSERT_EQ(cells.size(), 2u);
    // Without real growth the rule checks below would prove nothing.
    ASSERT_GE(cells[0]->lines.size(), 3) << cells[0]->lines.join(u'|').toStdString();
    const int bottom = cells[0]->rect.bottom();
    for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE", "LineF", "LineG", "LineH"}) {
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), 2u) << rule;
        EXPECT_EQ(rules[0]->line.y1(), cells[0]->rect.top()) << rule;
        // The upper rule's end and the lower rule's start may each be 15 twips off the cell's
        // bottom, so a gap of at most 30 twips, or three pixels, passes.
        EXPECT_NEAR(rules[0]->line.y2(), bottom, 15) << rule;
        EXPECT_NEAR(rules[1]->line.y1(), bottom, 15) << rule;
    }
    // The next row starts below the grown one.
    EXPECT_GT(cells[1]->rect.top(), bottom - 15);

    // On paper: the rule between name and number is inked down the whole
    // grown row (144 dpi, ten twips a pixel).
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(doc.writePdf(pdf));
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the page number is left out of the output name, and -gray produces a .pgm
    // file; the name opened below relies on both.
    pdftext::run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-gray"),
                  QStringLiteral("-singlefile"), pdf, prefix});
    QImage img(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(img.isNull());
    // 5332 / 10 is cut to pixel 533, and the neighbouring pixels are tried as well to absorb the
    // rounding.
    const int x = (1080 + 4252) / 10;
    auto inked = [&](int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(img.pixel(x + dx, y / 10)) < 128) return true;
        return false;
    };
    // Starts and ends 20 twips inside the row and steps three pixels at a time, so a longer break
    // in the rule is hit.
    for (int y = cells[0]->rect.top() + 20; y < bottom - 20; y += 30) EXPECT_TRUE(inked(y)) << y;
}

TEST_F(ListPrint, EmptyValuesPrintBlankAndTheChapterGoesOn) {
    addReturn(0);
    header();
    line(0, 1, QStringLiteral("WP SATU"));
    line(0, 2, QVariant());
    line(0, 3, QStringLiteral("WP TIGA"));
    const auto doc = direct();
    EXPECT_EQ(texts(doc, QStringLiteral("NO")), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    // The row without a name keeps its place with a blank item; dropping it would shift WP TIGA
    // up.
    EXPECT_EQ(texts(doc, QStringLiteral("A2")), (QStringList{u"WP SATU"_qs, QString(), u"WP TIGA"_qs}));
    // An empty chapter prints its title and its totals only.
    EXPECT_EQ(texts(doc, QStringLiteral("A7")), QStringList{});
    EXPECT_EQ(texts(doc, QStringLiteral("Label528")), QStringList{u"B.  FINAL"_qs});
    // Chapter B has no rows here, yet its total is 777, because it is read from the header.
    EXPECT_EQ(texts(doc, QStringLiteral("TotB6")), QStringList{u"777"_qs});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(ListPrint, EmptyReportingDateLeavesTheDateBlank) {
    // The return is stored, but with an empty reporting date.
    addReturn(0, QVariant());
    header();
    const auto doc = direct();
    // One message for the missing date, and the list is printed all the same.
    EXPECT_EQ(messages->shown().size(), 1);
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK"})
        EXPECT_EQ(texts(doc, QLatin1String(f)), QStringList{QString()}) << f;
    EXPECT_EQ(texts(doc, QStringLiteral("NMWP")), QStringList{u"PT LIST"_qs});
}

TEST_F(ListPrint, MissingListSaysSoOnce) {
    COutputPPh out;
    // Neither a return nor a list is stored. The period and correction in the expected message are
    // those passed in this call.
    out.pCetakSPT(fixture2126::kNpwp, kD, 3, 2009, QStringLiteral("-"), 0);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(
        messages->texts().first(),
        QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 21/26 3/2009 Pembetulan Ke-0 Tidak Ditemukan"));
    ASSERT_EQ(output->previews.size(), 1);
    EXPECT_EQ(texts(output->previews.first().document, QStringLiteral("NO")), QStringList{});

    EXPECT_EQ(direct().pageCount(), 0);
    // The count runs on from the preview's message, so the direct print has added one of its own.
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(ListPrint, EachPreviewKeepsItsOwnCorrection) {
    addReturn(0);
    header(0);
    header(1);
    line(0, 1, QStringLiteral("KOREKSI NOL"));
    // Same period as the line before but correction 1, so a load that ignored the correction would
    // mix the two names.
    line(0, 2, QStringLiteral("KOREKSI SATU"), {}, 1);
    // Gives a new dispatcher for each preview, as separate print requests would have.
    auto dispatcher = [] { return mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode); };
    for (int corr : {0, 1}) {
        auto out = dispatcher();
        mv::PrintRequest r;
        r.npwp = fixture2126::kNpwp;
        r.formCode = kD;
        r.month = 3;
        r.year = 2009;
        r.slipNumber = QStringLiteral("-");
        r.correction = corr;
        out->pCetakSPT(r);
    }
    // The contents are compared after both previews exist, so a second request that changed the
    // first one's data would be noticed.
    ASSERT_EQ(output->previews.size(), 2);
    EXPECT_EQ(texts(output->previews[0].document, QStringLiteral("A2")), QStringList{u"KOREKSI NOL"_qs});
    EXPECT_EQ(texts(output->previews[1].document, QStringLiteral("A2")), QStringList{u"KOREKSI SATU"_qs});
}

TEST_F(ListPrint, GoldenTexts) {
    // The long list, so the stored texts cover page breaks and both chapters.
    fullList();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const auto doc = direct();
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptD113201.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptD113201.dump"), doc.dump());
}

}  // namespace
