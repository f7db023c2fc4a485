// The PPh 15 slip list: three chapters numbered each from 1, the stored
// totals, no total under column (3) of chapter II, an empty chapter, the
// head's rules over pages, growing rows, empty values, the list the entry
// loaded, a list that is not stored, the tax office, and the golden texts.

#include <QTemporaryDir>

#include "InkCheck.h"
#include "PdfText.h"
#include "Print15Fixture.h"
#include "ReturnPdf.h"

using namespace print15;

namespace {

// The form's code, passed to each print. The document's title is this code with "rpt" before it.
const QString kList = QStringLiteral("D113209");

// Fixture for the slip list. A list's head, with its totals, and its lines are stored separately,
// so a test can make the totals disagree with the rows or store a list with no rows at all.
class List15Print : public Print15Test {
  protected:
    // The return decides the date and the signatory that print. DtL of 20 April 2009 comes out as
    // "20", "April" and "2009", and with CHKC2 at 0 the signatory is Budi Santoso. A test that
    // needs other values must clear this return before storing its own.
    List15Print() {
        storeReturn(3, 2009, {{QStringLiteral("DtL"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // Used for chapters 0 and 1, which share these columns. The name is a QVariant, so that a test
    // can pass a null one. seq also goes into NoBukti, which gives each line its own slip number.
    void slipLine(int chapter, int seq, const QVariant& name, double gross, double tax) {
        addListLine(chapter, seq,
                    {{QStringLiteral("NPWPdetails"), QStringLiteral("987654324012000")},
                     {QStringLiteral("Nmdetails"), name},
                     {QStringLiteral("NoBukti"), QStringLiteral("%1/PPH15").arg(seq)},
                     {QStringLiteral("JmlBruto"), gross},
                     {QStringLiteral("PPhDiptg"), tax}});
    }
    // Chapter 2 has other columns and so needs its own helper. Its country prints in the A2 cell,
    // where the first two chapters print the tax number.
    void creditLine(int seq, const QString& country, double gross, double abroad, double credit) {
        addListLine(2, seq,
                    {{QStringLiteral("NPWP"), kNpwp},
                     {QStringLiteral("NegSP"), country},
                     {QStringLiteral("JmlBruto"), gross},
                     {QStringLiteral("JmlPjkLN"), abroad},
                     {QStringLiteral("PPh24"), credit}});
    }
    // Three lines in chapter 0, two in 1, one in 2; totals as stored.
    void storeSix() {
        // I4A, I5A and I5B agree with the rows: 3 x 2,000,000 = 6,000,000, 3 x 24,000 = 72,000 and
        // 2 x 24,000 = 48,000. The rows of I4B would add up to 4,000,000. II3 holds 777, a value
        // found nowhere else, so that its absence from the print can be checked.
        storeList({{QStringLiteral("I4A"), 6000000},
                   {QStringLiteral("I5A"), 72000},
                   {QStringLiteral("I4B"), 999},  // differs from its rows: the stored value prints
                   {QStringLiteral("I5B"), 48000},
                   {QStringLiteral("II3"), 777},
                   {QStringLiteral("II4"), 500000},
                   {QStringLiteral("II5"), 100000}});
        // seq runs on through the chapters, 1 to 6, and does not restart. Only then can a test
        // tell the printed row number, which does restart, from the stored one.
        for (int i = 1; i <= 3; ++i) slipLine(0, i, QStringLiteral("PT KAPAL %1").arg(i), 2000000, 24000);
        for (int i = 4; i <= 5; ++i) slipLine(1, i, QStringLiteral("PT ARMADA %1").arg(i), 2000000, 24000);
        creditLine(6, QStringLiteral("SINGAPURA"), 10000000, 500000, 100000);
    }
};

TEST_F(List15Print, ChaptersNumberTheirRowsAndPrintTheStoredTotals) {
    storeSix();
    const auto doc = direct(kList);
    // Stops here when nothing was printed, because first() and last() below must not be called on
    // an empty list. The messages shown are added to the failure text.
    ASSERT_GE(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptD113209"));
    // The stored seq 1, 2, 3, 4, 5, 6 prints as 1, 2, 3, 1, 2, 1.
    EXPECT_EQ(texts(doc, QStringLiteral("A1")),
              QStringList({u"1"_qs, u"2"_qs, u"3"_qs, u"1"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A3")).first(), QStringLiteral("PT KAPAL 1"));
    // The fifteen stored digits 987654324012000 are printed with their punctuation.
    EXPECT_EQ(texts(doc, QStringLiteral("A2")).first(), QStringLiteral("98.765.432.4-012.000"));
    EXPECT_EQ(texts(doc, QStringLiteral("A2")).last(), QStringLiteral("SINGAPURA"));
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {{"I4A", "6.000.000"},
                 {"I5A", "72.000"},
                 {"I4B", "999"},
                 {"I5B", "48.000"},
                 {"II4", "500.000"},
                 {"II5", "100.000"},
                 {"MS_PAJAK", "Maret"},
                 {"TH_PAJAK", "2009"},
                 {"NPWP", "01.234.567.4-123.000"},
                 {"NMWP", "PT PELAYARAN NUSANTARA"},
                 {"KOTA_WP", "Jakarta"},
                 {"TGLCTK", "20"},
                 {"BLNCTK", "April"},
                 {"THNCTK", "2009"},
                 {"ttdPJBT", "Budi Santoso"},
                 {"JbtnPjbt", "Direktur"},
                 {"NM_KPP", "KPP Madya Medan"}};
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    // Chapter II has no total under column (3).
    EXPECT_FALSE(doc.dump().contains(QStringLiteral("\"777\"")));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(List15Print, AnEmptyChapterPrintsItsCaptionAndZeroTotals) {
    storeList({{QStringLiteral("I4A"), 0},
               {QStringLiteral("I5A"), 0},
               {QStringLiteral("I4B"), 0},
               {QStringLiteral("I5B"), 0},
               {QStringLiteral("II4"), 0},
               {QStringLiteral("II5"), 0}});
    const auto doc = direct(kList);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_TRUE(texts(doc, QStringLiteral("A1")).isEmpty());
    // A stored zero prints as "0". A total with no value prints blank instead, which the test of
    // empty values covers.
    for (const char* total : {"I4A", "I5A", "I4B", "I5B", "II4", "II5"})
        EXPECT_EQ(t(doc, total), u"0"_qs) << total;
    const QString dump = doc.dump();
    // The quotes belong to the search, so the whole caption must match, including the blank at the
    // end of the second one.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"PPh yang dipotong pihak lain\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"PPh pihak lain yang dipotong \"")));
}

TEST_F(List15Print, TheHeadsRulesOverPagesAndTheChapterHeadsOnce) {
    storeList({{QStringLiteral("I4A"), 0}, {QStringLiteral("I5A"), 0}});
    // Enough rows for three pages or more, so that there is at least one page that is neither
    // first nor last.
    for (int i = 1; i <= 120; ++i) slipLine(0, i, QStringLiteral("PT KAPAL %1").arg(i), 1000, 10);
    const auto doc = direct(kList);
    ASSERT_GE(doc.pageCount(), 3) << shown().toStdString();
    const QList<int> header = pagesOf(doc, QStringLiteral("LineHeader"));
    EXPECT_FALSE(header.contains(1));
    for (int p = 2; p <= doc.pageCount(); ++p) EXPECT_TRUE(header.contains(p)) << p;
    const QList<int> footer = pagesOf(doc, QStringLiteral("LineFooter"));
    // value(0) gives 0 when the signature was not printed. The comparison with the page count then
    // fails, where an index would run past the end of the list.
    const int signature = pagesOf(doc, QStringLiteral("ttdPJBT")).value(0);
    EXPECT_EQ(signature, doc.pageCount());
    for (int p = 1; p < signature; ++p) EXPECT_TRUE(footer.contains(p)) << p;
    // The footer's rule closes the pages that continue; the page with the signature goes without
    // it.
    EXPECT_FALSE(footer.contains(signature));
    // The column heads print once, on page 1.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHead1N")), QList<int>({1}));
    EXPECT_EQ(texts(doc, QStringLiteral("A1")).last(), QStringLiteral("120"));
}

TEST_F(List15Print, AWrappedNameMakesItsRowTallerAndTheRulesReachItsBottom) {
    // Without totals the list still has to be stored, since a list that is not stored prints no
    // pages.
    storeList({});
    slipLine(0, 1, QStringLiteral("PT PELAYARAN SAMUDRA RAYA NUSANTARA INDONESIA"), 1000, 10);
    slipLine(0, 2, QStringLiteral("PT KAPAL"), 1000, 10);
    const auto doc = direct(kList);
    const auto names = doc.findAll(QStringLiteral("A3"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_GT(names[0]->lines.size(), 1);
    const int bottom = names[1]->rect.top();  // the next row starts where this one ends
    int reaching = 0;
    // Each row has its own LineB, so the match on the top edge picks the one of the first row. Its
    // bottom may stop up to 15 units short of the next row.
    for (const mv::report::Item* rule : doc.findAll(QStringLiteral("LineB")))
        if (rule->rect.top() == names[0]->rect.top() && rule->rect.bottom() >= bottom - 15) ++reaching;
    EXPECT_EQ(reaching, 1);
    // On paper: the rule's ink runs down the whole grown row.
    QTemporaryDir dir;
    const QImage img = pdftext::pixels(doc, dir.path());
    ASSERT_FALSE(img.isNull());
    const mv::report::Item* rule = doc.findAll(QStringLiteral("LineB")).front();
    // The document's units are ten to a pixel of the image, hence the division here and in the
    // loop below.
    const int x = rule->rect.left() / 10;
    int inked = 0, rows = 0;
    // Starts and ends 20 units, or two pixels, inside the row, so that rounding at its edges does
    // not count as a gap.
    for (int y = (names[0]->rect.top() + 20) / 10; y < (bottom - 20) / 10; ++y, ++rows) {
        bool dark = false;
        // One pixel to either side is accepted too, as the rule may be rounded to a neighbouring
        // column.
        for (int dx = -1; dx <= 1; ++dx) dark = dark || qGray(img.pixel(x + dx, y)) < 128;
        if (dark) ++inked;
    }
    // Guards the next check, which would also hold for an empty loop with 0 equal to 0. More than
    // 40 pixels means a row of over 400 units.
    EXPECT_GT(rows, 40);
    EXPECT_EQ(inked, rows);
}

TEST_F(List15Print, EmptyValuesPrintBlankAndTheRowsGoOn) {
    storeList({{QStringLiteral("I5A"), 48000}});  // I4A empty
    slipLine(0, 1, QVariant(), 1000, 10);
    slipLine(0, 2, QStringLiteral("PT KAPAL"), 2000, 20);
    const auto doc = direct(kList);
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), QStringList({u"1"_qs, u"2"_qs}));
    // The null name keeps its place as an empty text, so the second name stays beside row 2.
    EXPECT_EQ(texts(doc, QStringLiteral("A3")), QStringList({QString(), u"PT KAPAL"_qs}));
    EXPECT_EQ(t(doc, "I4A"), QString());
    EXPECT_EQ(t(doc, "I5A"), QStringLiteral("48.000"));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(List15Print, TheChaptersPrintTheListTheEntryLoaded) {
    storeSix();
    // The preview lays out once the entry has returned; a line added in
    // between is not the print's.
    const auto before = output->previews.size();
    {
        // The entry object is gone at the end of this block, before the later line is stored.
        COutputPPh out;
        out.pCetakSPT(kNpwp, kList, 3, 2009, QStringLiteral("-"), 0);
    }
    // Makes previews[before] below a valid index, and shows that the entry made exactly one
    // preview.
    ASSERT_EQ(output->previews.size(), before + 1);
    slipLine(0, 9, QStringLiteral("PT LATER"), 1000, 10);
    const auto second = preview(kList);
    // The first preview keeps the six lines it loaded, although it is read after the seventh was
    // stored. The second starts from a new entry and so has seven.
    EXPECT_EQ(texts(output->previews[before].document, QStringLiteral("A1")).size(), 6);
    EXPECT_EQ(texts(second, QStringLiteral("A1")).size(), 7);
}

TEST_F(List15Print, AListThatIsNotStoredIsSaidOnceAndNotPrinted) {
    EXPECT_EQ(direct(kList).pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 1u) << shown().toStdString();
}

TEST_F(List15Print, ReportingDateBlankWithoutOneAndTheOfficesNameWithoutAddress) {
    // Removes the return stored by the constructor, whose DtL would otherwise supply a date.
    clearReturns();
    storeReturn(3, 2009, {{QStringLiteral("CHKC2"), 1}});
    storeSix();
    cn.execute(QStringLiteral("UPDATE KPP SET ALAMAT = NULL WHERE KD_KPP = '123'"));
    const auto doc = direct(kList);
    ASSERT_GE(doc.pageCount(), 1);
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK", "ALAMATKPP"}) EXPECT_EQ(t(doc, f), QString()) << f;
    EXPECT_EQ(t(doc, "NM_KPP"), QStringLiteral("KPP Madya Medan"));
    // With CHKC2 at 1 the signatory is Siti Aminah, not the Budi Santoso of the other tests.
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
}

TEST_F(List15Print, PreviewAndDirectPrintGiveTheSameDump) {
    storeSix();
    // Comparing the dumps covers the whole layout, not just chosen cells.
    EXPECT_EQ(direct(kList).dump(), preview(kList).dump());
}

class List15Pdf : public List15Print {
  protected:
    ReturnPdfFolder pdf;
};

TEST_F(List15Pdf, TwoLegalPagesWithTheChaptersInsideTheHostsMarginsAndGolden) {
    storeSix();
    // Continues after the six lines of storeSix, so no seq is used twice. Chapter 1 grows to 2 +
    // 54 = 56 rows, which carries the list on to a second page.
    for (int i = 7; i <= 60; ++i) slipLine(1, i, QStringLiteral("PT ARMADA %1").arg(i), 1000, 10);
    const QString file = pdf.print(kNpwp, kList, 3, 2009, QStringLiteral("rptD113209"));
    const QString info = pdftext::run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    // Legal paper in points: 8.5 x 72 = 612 by 14 x 72 = 1008.
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 1008 pts"))) << info.toStdString();
    // The chapters stand in the host's left margin, not their own 720.
    for (const pdftext::Word& w : pdftext::words(file).values(QStringLiteral("98.765.432.4-012.000")))
        EXPECT_GE(w.left, 1080 + 600);
    const auto doc = ReturnPdfFolder::recorded(kNpwp, kList, 3, 2009);
    // ADD_FAILURE does not stop the test, so one run reports every fault and still compares the
    // golden texts.
    for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
    // Two golden texts: this one is taken from the PDF file, the next from the recorded document
    // with its layout.
    golden::expect(QStringLiteral("rptD113209-2pages.txt"), golden::foldedText(file));
    golden::expect(QStringLiteral("rptD113209-2pages.dump"), doc.dump());
}

}  // namespace
