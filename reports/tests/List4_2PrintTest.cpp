// The PPh 4(2) slip list D113206: collections A and B over as many landscape
// pages as the rows need, the headings and form number on every page, the
// stored totals, rows numbered from 1 in each collection, growing rows,
// empty values, a list that is not stored and a return without a reporting
// date.

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CD113206.h"
#include "PdfText.h"
#include "Print4_2Fixture.h"
#include "mv/Settings.h"
#include "mv/test/Faults.h"

using namespace print4_2;

namespace {

// Stores one list in a test database, prints it and checks the text, page and position of named
// items in the resulting document. periodReturn() stores the return that dates the signature,
// header() the list's record with its totals, and line() one row; a test calls those it needs and
// then prints. direct() prints through pCetakSPTLNG and takes the document from the sink, while
// pCetakSPT delivers a preview to the output. The collected messages tell whether a print ran
// quietly. The helpers share one period, month 3 of 2009 with correction 0, so a change of period
// has to be made in each of them.
const QString kD = QStringLiteral("D113206");

class List4_2Print : public Print4_2Test {
  protected:
    // Row dates are expected as 05/03/2009, which depends on this pattern, so it is set before a
    // test body runs.
    List4_2Print() { mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY")); }

    // The return of March 2009 that signs and dates the list.
    void periodReturn(const QVariant& reported = QDate(2009, 4, 10), const QVariant& tick = 0) {
        // The default date is what the tests expect as 10, April and 2009 in TGLCTK, BLNCTK and
        // THNCTK. An empty variant gives a return that exists but has no reporting date.
        storeOwn(3, 2009, {{QStringLiteral("TGL_LAPOR"), reported}, {QStringLiteral("CHKC2"), tick}});
    }
    void header(const QVariant& a6 = 3300000, const QVariant& a7 = 66000, double b6 = 777, double b7 = 77) {
        // The totals have no tie to the rows. Three rows of A add up to 3,000,006 in NOP while A6
        // is 3,300,000, so a printout that summed its rows instead of reading the stored totals
        // would fail.
        addDocument(kD, QStringLiteral("08"), QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT DAFTAR")},
                                {QStringLiteral("ALM"), QStringLiteral("JL. MERDEKA NO. 1")},
                                {QStringLiteral("MS_PAJAK"), 3},
                                {QStringLiteral("TH_PAJAK"), 2009},
                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                {QStringLiteral("A6"), a6},
                                {QStringLiteral("A7"), a7},
                                {QStringLiteral("B6"), b6},
                                {QStringLiteral("B7"), b7}}),
                    3, 2009, 0, kNpwp, QStringLiteral("113"));
    }
    // A line of collection A (0) or B (1), in storage order.
    void line(int coll, int n, const QVariant& name, const QVariant& address = QStringLiteral("JL. SATU"),
              const QVariant& npwp = printfixture::kPayeeNpwp) {
        // Padded with zeros to six digits: n = 1 gives 000001/PPH4.
        const QString number = QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0'));
        // SEQ is the storage order, not the printed number: a row of B stored with n = 4 prints as
        // 1 when it is B's first. NOP is 1,000,000 + n, so an amount tells which row it came from.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113206', 3, 2009, 0, ?, ?, ?, ?)"),
            {coll, n, number,
             textOf(coll == 0 ? QStringLiteral("D113206-CollA") : QStringLiteral("D113206-CollB"),
                    {{QStringLiteral("MS_PAJAK"), 3},
                     {QStringLiteral("TH_PAJAK"), 2009},
                     {QStringLiteral("SEQ"), n},
                     {QStringLiteral("NPWPLT"), npwp},
                     {QStringLiteral("ALMLT"), address},
                     {QStringLiteral("NMWPLT"), name},
                     {QStringLiteral("NOBUKTI"), number},
                     {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5)},
                     {QStringLiteral("NOP"), 1000000 + n},
                     {QStringLiteral("PPHDIPTG"), 20000}})});
    }
    // The count of printed documents is compared before and after the call. When nothing new was
    // printed the result is an empty document with zero pages, not the last one of an earlier
    // print.
    mv::report::Document direct() {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kD, 3, 2009, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // Serves as failure text; the checks themselves count messages->shown().
    QString shown() { return messages->texts().join(u'|'); }
};

// Both ends are included: numbers(1, 3) gives 1, 2, 3. With from above to the list is empty.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

TEST_F(List4_2Print, BothCollectionsPrintTheirRowsAndStoredTotalsThenOneSignature) {
    periodReturn();
    header();
    for (int n = 1; n <= 3; ++n) line(0, n, QStringLiteral("WP %1").arg(n));
    line(1, 4, QStringLiteral("PT LAIN"), QStringLiteral("JL. DUA"));
    const auto doc = direct();
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptD113206"));
    // Rows of both collections use the same item names, so one lookup returns A's three rows
    // followed by B's one. B starts again at 1 although its row was stored with SEQ 4.
    EXPECT_EQ(texts(doc, QStringLiteral("DA1")), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("DA3")),
              (QStringList{u"WP 1"_qs, u"WP 2"_qs, u"WP 3"_qs, u"PT LAIN"_qs}));
    // NPWP and address share one cell, joined by a slash. The stored NPWP is printed with its mask
    // of dots and hyphens.
    EXPECT_EQ(texts(doc, QStringLiteral("DA2")).first(), QStringLiteral("09.876.543.2-109.000 / JL. SATU"));
    EXPECT_EQ(texts(doc, QStringLiteral("DA4")).first(), QStringLiteral("05/03/2009"));
    EXPECT_EQ(texts(doc, QStringLiteral("DA5")).first(), QStringLiteral("000001/PPH4"));
    EXPECT_EQ(texts(doc, QStringLiteral("DA6")).first(), QStringLiteral("1.000.001"));
    EXPECT_EQ(texts(doc, QStringLiteral("DA7")).first(), QStringLiteral("20.000"));
    const std::vector<std::pair<const char*, const char*>> once = {{"A6", "3.300.000"},
                                                                   {"A7", "66.000"},
                                                                   {"B6", "777"},
                                                                   {"B7", "77"},
                                                                   {"MS_PAJAK", "Maret"},
                                                                   {"TH_PAJAK", "2009"},
                                                                   {"NMWP", "PT DAFTAR"},
                                                                   {"NPWP", "01.234.567.4-001.000"},
                                                                   {"KOTA_WP", "Jakarta"},
                                                                   {"TGLCTK", "10"},
                                                                   {"BLNCTK", "April"},
                                                                   {"THNCTK", "2009"},
                                                                   {"ttdPJBT", "Budi Santoso"},
                                                                   {"JbtnPjbt", "Direktur"}};
    // texts() returns one entry for each item found, so comparing with a one-element list fails
    // both when the item is missing and when it is printed twice.
    for (const auto& [name, value] : once)
        EXPECT_EQ(texts(doc, QLatin1String(name)), QStringList{QLatin1String(value)}) << name;
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The reads of the list's lines an action makes.
int lineReads(const std::function<void()>& action) {
    // Counts reads of the table that line() fills, so loading the header or the return does not
    // enter the number.
    return mv::test::readsOf(QStringLiteral("DS_FORM_LAMPIRAN"), action);
}

TEST_F(List4_2Print, BothSectionsPrintTheOneLoadOfTheList) {
    periodReturn();
    header();
    line(0, 1, QStringLiteral("WP SATU"));
    line(1, 2, QStringLiteral("PT LAIN"));
    // The cost of one load is measured here rather than written as a number, so the test still
    // holds if loading a list comes to need more or fewer reads.
    const int oneLoad = lineReads([&] {
        CD113206 list;
        // A failed ASSERT leaves just this lambda, and the test body goes on after it.
        ASSERT_TRUE(list.pGetD113206(kNpwp, 3, 2009, 0));
    });
    // With a baseline of zero the comparisons below would pass without proving anything.
    ASSERT_GT(oneLoad, 0);
    mv::report::Document doc;
    // If sections A and B each loaded the list for themselves, the count would exceed that of a
    // single load.
    EXPECT_EQ(lineReads([&] { doc = direct(); }), oneLoad);
    EXPECT_EQ(texts(doc, QStringLiteral("DA3")), (QStringList{u"WP SATU"_qs, u"PT LAIN"_qs}));
    // The preview lays out its sections from the same load, after the entry.
    EXPECT_EQ(lineReads([&] {
                  COutputPPh out;
                  out.pCetakSPT(kNpwp, kD, 3, 2009, QStringLiteral("-"), 0);
              }),
              oneLoad);
    ASSERT_FALSE(output->previews.isEmpty());
    EXPECT_EQ(texts(output->previews.last().document, QStringLiteral("DA3")),
              (QStringList{u"WP SATU"_qs, u"PT LAIN"_qs}));
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(List4_2Print, CollectionBOnlyLeavesAItsHeadingAndTotals) {
    periodReturn();
    header(0, 0, 2000000, 40000);
    line(1, 1, QStringLiteral("PT LAIN"));
    line(1, 2, QStringLiteral("PT LAIN DUA"));
    const auto doc = direct();
    EXPECT_EQ(texts(doc, QStringLiteral("DA1")), numbers(1, 2));
    // A stored total of zero prints as 0, not as a blank.
    EXPECT_EQ(texts(doc, QStringLiteral("A6")), QStringList{u"0"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("B6")), QStringList{u"2.000.000"_qs});
    // A's heading and totals row stand above B's first row.
    const auto heads = doc.findAll(QStringLiteral("Label1"));
    // Several items are named Label1, so the headings are told apart by their text. Lines are
    // joined with a newline, which means a heading that wrapped would not match.
    QStringList headings;
    for (const mv::report::Item* i : heads) headings << i->lines.join(u'\n');
    EXPECT_TRUE(headings.contains(u"A.  PPh pihak lain yang dipotong"_qs))
        << headings.join(u'|').toStdString();
    EXPECT_TRUE(headings.contains(u"B.  PPh yang dipotong pihak lain"_qs));
    // Tops can be compared without looking at the pages as long as the list stays on one page;
    // four rows do so in the first test.
    EXPECT_LT(doc.find(QStringLiteral("A6"))->rect.top(), doc.findAll(QStringLiteral("DA1"))[0]->rect.top());
}

TEST_F(List4_2Print, EmptyValuesPrintBlankAndTheRowsGoOn) {
    periodReturn();
    header();
    line(0, 1, QStringLiteral("WP SATU"));
    // This row lacks name and address, the next one the NPWP, so each side of the separator is
    // empty once.
    line(0, 2, QVariant(), QVariant());
    line(0, 3, QStringLiteral("WP TIGA"), QStringLiteral("JAKARTA"), QVariant());
    const auto doc = direct();
    EXPECT_EQ(texts(doc, QStringLiteral("DA1")), numbers(1, 3));
    // The empty name still yields an item with blank text. If it were left out, the list would
    // have two entries and WP TIGA would move up into the second row's place.
    EXPECT_EQ(texts(doc, QStringLiteral("DA3")), (QStringList{u"WP SATU"_qs, QString(), u"WP TIGA"_qs}));
    // " / " stands when the address or the NPWP is empty.
    EXPECT_EQ(texts(doc, QStringLiteral("DA2")),
              (QStringList{u"09.876.543.2-109.000 / JL. SATU"_qs, u"09.876.543.2-109.000 / "_qs,
                           u" / JAKARTA"_qs}));
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(List4_2Print, ALongListFlowsOverLandscapePagesWithHeadingsOnEach) {
    periodReturn();
    header();
    for (int n = 1; n <= 130; ++n) line(0, n, QStringLiteral("WP %1").arg(n));
    // B's rows are stored as 201 to 203 and are still expected to print as 1 to 3.
    for (int n = 1; n <= 3; ++n) line(1, 200 + n, QStringLiteral("WP B%1").arg(n));
    const auto doc = direct();
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(texts(doc, QStringLiteral("DA1")), numbers(1, 130) + numbers(1, 3));
    QList<int> all;
    // The full run of page numbers, built from the real page count, because the test fixes just a
    // minimum of three pages.
    for (int p = 1; p <= doc.pageCount(); ++p) all << p;
    for (const char* everyPage : {"Label10", "Label24", "Label30"})
        EXPECT_EQ(pagesOf(doc, QLatin1String(everyPage)), all) << everyPage;
    EXPECT_EQ(texts(doc, QStringLiteral("Label30"), 2), QStringList{u"D.1.1.32.06"_qs});
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), QList<int>{});
    // The closing line stands on each page that is followed by another: with three pages that is 1
    // and 2. The last page goes without it.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), all.mid(0, all.size() - 1));
    // Landscape Legal: no row below the footer of its page.
    for (const mv::report::Item* i : doc.findAll(QStringLiteral("DA1")))
        EXPECT_LE(i->rect.bottom(), 12240 - 720 - 285) << i->lines.join(u' ').toStdString();
    // A's totals after its last row.
    const auto rows = doc.findAll(QStringLiteral("DA1"));
    const mv::report::Item* totals = doc.find(QStringLiteral("A6"));
    // Index 129 is A's 130th and last row, since B's rows come after it. Tops count just when both
    // items are on the same page, because positions start again on each page.
    EXPECT_TRUE(totals->page > rows[129]->page ||
                (totals->page == rows[129]->page && totals->rect.top() > rows[129]->rect.top()));
    EXPECT_EQ(pagesOf(doc, QStringLiteral("ttdPJBT")), QList<int>{doc.pageCount()});
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(List4_2Print, AGrownRowCarriesItsEightRulesToItsBottom) {
    periodReturn();
    header();
    // Long enough to wrap in its column; the second row keeps the short default address for
    // comparison.
    line(0, 1, QStringLiteral("WP SATU"),
         QStringLiteral("JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK JAKARTA "
                        "BARAT DKI JAKARTA"));
    line(0, 2, QStringLiteral("WP DUA"));
    const auto doc = direct();
    const auto cells = doc.findAll(QStringLiteral("DA2"));
    ASSERT_EQ(cells.size(), 2u);
    // Makes sure the row really grew before its rules are measured; on a one-line row the checks
    // below would say nothing about growth.
    ASSERT_GE(cells[0]->lines.size(), 3) << cells[0]->lines.join(u'|').toStdString();
    const int top = cells[0]->rect.top(), bottom = cells[0]->rect.bottom();
    for (const char* rule : {"LineA", "LineB", "LineC", "LineD", "LineE", "LineF", "LineG", "LineH"}) {
        // One rule for each row, in row order: index 0 belongs to the grown row and index 1 to the
        // plain one.
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), 2u) << rule;
        EXPECT_EQ(rules[0]->line.y1(), top) << rule;
        // Down to the row's bottom, where the next row's rule begins.
        EXPECT_GE(rules[0]->line.y2(), bottom) << rule;
        EXPECT_LE(rules[0]->line.y2(), bottom + 30) << rule;
        // The rules have to meet exactly. The 30 twips allowed above are for passing the cell's
        // bottom, not for a gap between rows.
        EXPECT_EQ(rules[1]->line.y1(), rules[0]->line.y2()) << rule;
        // The next row does not grow with it.
        EXPECT_LE(rules[1]->line.y2() - rules[1]->line.y1(), 270) << rule;
    }
    // On paper: the column rule at 720 inked down the whole grown row.
    QTemporaryDir dir;
    const QImage img = pdftext::pixels(doc, dir.path());
    ASSERT_FALSE(img.isNull());
    // Positions are in twips and a pixel is ten of them, so the rule is looked for at x = 3240 /
    // 10 = 324.
    const int x = (2520 + 720) / 10;
    auto inked = [&](int y) {
        // One pixel to either side is accepted too, as rounding can shift a thin line. Darker than
        // half grey counts as ink.
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(img.pixel(x + dx, y / 10)) < 128) return true;
        return false;
    };
    // Samples every third pixel and stays 20 twips away from both ends, where the row's edges
    // could blur the result.
    for (int y = top + 20; y < bottom - 20; y += 30) EXPECT_TRUE(inked(y)) << y;
}

TEST_F(List4_2Print, OnPaperALandscapeLegalPage) {
    periodReturn();
    header();
    line(0, 1, QStringLiteral("WP SATU"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(direct().writePdf(pdf));
    const QString info = pdftext::run(QStringLiteral("pdfinfo"), {pdf});
    // 1008 x 612 points is 14 by 8.5 inches, or 20160 x 12240 twips, at 20 twips to the point.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1008 x 612 pts"))))
        << info.toStdString();
    // Column 2's first word where the field starts: 2520 + 750 twips.
    const auto words = pdftext::words(pdf);
    // Checked first because value() on a missing key returns a default entry, which would look
    // like a wrong position.
    ASSERT_TRUE(words.contains(QStringLiteral("09.876.543.2-109.000")));
    // The tolerance of 40 twips is two points.
    EXPECT_NEAR(words.value(QStringLiteral("09.876.543.2-109.000")).left, 2520 + 750, 40);
}

TEST_F(List4_2Print, MissingListSaysSoOnceAndPrintsNothing) {
    periodReturn();
    COutputPPh out;
    // The return exists but no list does. The preview is still produced, without rows, and one
    // message is shown.
    out.pCetakSPT(kNpwp, kD, 3, 2009, QStringLiteral("-"), 0);
    ASSERT_EQ(messages->shown().size(), 1) << shown().toStdString();
    ASSERT_EQ(output->previews.size(), 1);
    const auto preview = output->previews.first().document;
    EXPECT_EQ(texts(preview, QStringLiteral("DA1")), QStringList{});
    // The month stands in the preview although no list is stored to take it from.
    EXPECT_EQ(texts(preview, QStringLiteral("MS_PAJAK")), QStringList{u"Maret"_qs});
    EXPECT_EQ(direct().pageCount(), 0);
    // Messages add up over the test: one from the preview, one from the direct print.
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(List4_2Print, EmptyReportingDateLeavesTheDateBlank) {
    periodReturn(QVariant());
    header();
    const auto doc = direct();
    EXPECT_EQ(messages->shown().size(), 1) << shown().toStdString();
    // A list holding one empty string means the item is on the page but blank; a missing item
    // would give an empty list.
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK"})
        EXPECT_EQ(texts(doc, QLatin1String(f)), QStringList{QString()}) << f;
    EXPECT_EQ(texts(doc, QStringLiteral("NMWP")), QStringList{u"PT DAFTAR"_qs});
}

TEST_F(List4_2Print, GoldenTexts) {
    periodReturn();
    header();
    for (int n = 1; n <= 40; ++n) line(0, n, QStringLiteral("WP %1").arg(n));
    for (int n = 1; n <= 3; ++n) line(1, 200 + n, QStringLiteral("WP B%1").arg(n), QStringLiteral("JL. B"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    // Printed once and used for both comparisons, so the PDF text and the dump describe the same
    // document.
    const auto doc = direct();
    ASSERT_TRUE(doc.writePdf(pdf));
    // The first comparison covers the text that reached the PDF, the second the laid-out document
    // itself.
    golden::expect(QStringLiteral("rptD113206.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptD113206.dump"), doc.dump());
}

}  // namespace
