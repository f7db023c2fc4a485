// The PPh 23/26 slip list: its Pasal 23 and Pasal 26 sections over as many
// pages as the rows need, the headings and form number on every page, the
// signature once at the end, stored totals, growing rows, empty values, a
// list that is not stored and a return without a reporting date.

#include <QImage>
#include <QTemporaryDir>

#include "PdfText.h"
#include "Print2326Fixture.h"
#include "mv/Settings.h"

using namespace print2326;

namespace {

// The tests build a stored return, a list header and its rows, print the list through COutputPPh
// and examine the resulting document, its pixels or its PDF. periodReturn() supplies the reporting
// date and the signer, header() the period and the totals, and line() the rows, and all three
// write November 2008, so changing the period in one means changing it in the others and in
// direct(). The rows do not update the header, which lets the tests see where a total comes from.
// Storing must come before printing, because direct() returns the document as it was printed at
// that moment.
const QString kD = QStringLiteral("D113205");

class List2326Print : public Print2326Test {
  protected:
    // The pattern is fixed before any test body runs, so 5 November 2008 is expected as 05/11/2008
    // whatever the settings were before.
    List2326Print() { mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY")); }

    // The return of November 2008 that signs and dates the list.
    void periodReturn(const QVariant& reported = QDate(2008, 12, 10), const QVariant& tick = 0) {
        // The date is a QVariant so that a test can pass a null one. A tick of 1 makes the proxy
        // sign, while the default 0 leaves the signature to the official.
        storeReturn(11, 2008, {{QStringLiteral("TGL_LAPOR"), reported}, {QStringLiteral("CHKC2"), tick}},
                    kSchema2009);
    }
    // The default totals differ from what the rows add up to. Rows 1 to 3 of section A give
    // 3,000,006 and 60,000, against the stored 3,300,000 and 66,000.
    void header(double a6 = 3300000, double a7 = 66000, double b6 = 777, double b7 = 77) {
        addDocument(kD, QStringLiteral("08"), QStringLiteral("-"),
                    textOf(kD, {{QStringLiteral("NPWP"), kNpwp},
                                {QStringLiteral("NMWP"), QStringLiteral("PT DAFTAR")},
                                {QStringLiteral("ALM"), QStringLiteral("JL. MERDEKA NO. 1")},
                                {QStringLiteral("MS_PAJAK"), 11},
                                {QStringLiteral("TH_PAJAK"), 2008},
                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                {QStringLiteral("TOTA6"), a6},
                                {QStringLiteral("TOTA7"), a7},
                                {QStringLiteral("TOTB6"), b6},
                                {QStringLiteral("TOTB7"), b7}}),
                    11, 2008, 0, kNpwp, QStringLiteral("114"));
    }
    // A line of section A (0) or B (1), in storage order.
    void line(int section, int n, const QVariant& name, const QVariant& address = {},
              const QVariant& remark = QStringLiteral("TF")) {
        // The number is padded to six digits, so 4 becomes 000004/PPH23. Callers go on counting in
        // section B instead of starting again at 1, which keeps slip numbers distinct across the
        // sections.
        const QString number = QStringLiteral("%1/PPH23").arg(n, 6, 10, QLatin1Char('0'));
        // The section is stored twice, as COLLNO and in the name of the text (CollA for 0, CollB
        // for 1), and the two must agree. The form code and period are literals here, so they do
        // not follow a change to kD.
        cn.execute(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113205', 11, 2008, 0, ?, ?, ?, ?)"),
            {section, n, number,
             textOf(section == 0 ? QStringLiteral("D113205-CollA") : QStringLiteral("D113205-CollB"),
                    {{QStringLiteral("MS_PAJAK"), 11},
                     {QStringLiteral("TH_PAJAK"), 2008},
                     {QStringLiteral("SEQ"), n},
                     {QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp},
                     {QStringLiteral("ALMLT"), address},
                     {QStringLiteral("NMWPLT"), name},
                     {QStringLiteral("NOBUKTI"), number},
                     {QStringLiteral("TGL_POTONG"), QDate(2008, 11, 5)},
                     {QStringLiteral("JMLOBJPJK"), 1000000 + n},
                     {QStringLiteral("PPHDIPTG"), 20000},
                     {QStringLiteral("KETERANGAN"), remark}})});
    }
    mv::report::Document direct() {
        // The count is taken first so that a call that prints nothing gives back an empty document
        // with 0 pages. Taking the last item regardless would return an earlier job, or read from
        // an empty list.
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kD, 11, 2008, QStringLiteral("-"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

// Both ends are included: numbers(1, 3) gives 1, 2, 3. A start above the end gives an empty list.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << QString::number(n);
    return out;
}

TEST_F(List2326Print, BothSectionsPrintTheirRowsAndStoredTotalsThenOneSignature) {
    periodReturn();
    header();
    for (int n = 1; n <= 3; ++n) line(0, n, QStringLiteral("WP %1").arg(n), QStringLiteral("JL. SATU"));
    line(1, 4, QStringLiteral("NON RESIDENT"), QStringLiteral("SINGAPORE"), QStringLiteral("F"));
    const auto doc = direct();
    ASSERT_EQ(doc.pageCount(), 1);
    // The section B row was stored with sequence 4 but prints as 1, because the printed number
    // counts from 1 in each section and is not the stored one.
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A3")),
              (QStringList{u"WP 1"_qs, u"WP 2"_qs, u"WP 3"_qs, u"NON RESIDENT"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A2")).first(), QStringLiteral("09.876.543.2-109.000 / JL. SATU"));
    EXPECT_EQ(texts(doc, QStringLiteral("A4")).first(), QStringLiteral("000001/PPH23"));
    EXPECT_EQ(texts(doc, QStringLiteral("A5")).first(), QStringLiteral("05/11/2008"));
    // Row 1 has 1,000,000 + 1 as its amount, so the figure also shows which row it came from.
    EXPECT_EQ(texts(doc, QStringLiteral("A6")).first(), QStringLiteral("1.000.001"));
    EXPECT_EQ(texts(doc, QStringLiteral("A7")).first(), QStringLiteral("20.000"));
    EXPECT_EQ(texts(doc, QStringLiteral("A8")), (QStringList{u"TF"_qs, u"TF"_qs, u"TF"_qs, u"F"_qs}));
    // Section B follows section A's totals row.
    const auto rowsA = doc.findAll(QStringLiteral("A1"));
    const mv::report::Item* headingB = doc.find(QStringLiteral("Label528"));
    const mv::report::Item* totalsA = doc.find(QStringLiteral("TotA6"));
    // Stops the test if either item is missing, since the position checks below dereference both
    // pointers.
    ASSERT_TRUE(headingB && totalsA);
    EXPECT_EQ(headingB->lines.join(u'\n'), QStringLiteral("B.  PPh Pasal 26"));
    // The positions form a chain down the page: last row of section A, its totals, the heading of
    // section B, then the first row of B. The fourth A1 item, index 3, is that row.
    EXPECT_GT(totalsA->rect.top(), rowsA[2]->rect.top());
    EXPECT_GT(headingB->rect.top(), totalsA->rect.top());
    EXPECT_GT(rowsA[3]->rect.top(), headingB->rect.top());
    // The stored totals, not the sums of the rows.
    const std::vector<std::pair<const char*, const char*>> once = {{"TotA6", "3.300.000"},
                                                                   {"TotA7", "66.000"},
                                                                   {"TotB6", "777"},
                                                                   {"TotB7", "77"},
                                                                   {"MS_PAJAK", "November"},
                                                                   {"TH_PAJAK", "2008"},
                                                                   {"NMWP", "PT DAFTAR"},
                                                                   {"NPWP", "01.234.567.4-001.000"},
                                                                   {"KOTA_WP", "Jakarta"},
                                                                   {"TGLCTK", "10"},
                                                                   {"BLNCTK", "Desember"},
                                                                   {"THNCTK", "2008"},
                                                                   {"ttdPJBT", "Budi Santoso"},
                                                                   {"JbtnPjbt", "Direktur"}};
    // Comparing with a list of one item checks the value and also that the field was printed
    // exactly once.
    for (const auto& [name, value] : once)
        EXPECT_EQ(texts(doc, QLatin1String(name)), QStringList{QLatin1String(value)}) << name;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(List2326Print, TheProxySignsWhenTheReturnSaysSo) {
    // Only the tick differs from the default return, so the change of name and title comes from
    // it.
    periodReturn(QDate(2008, 12, 10), 1);
    header();
    const auto doc = direct();
    EXPECT_EQ(texts(doc, QStringLiteral("ttdPJBT")), QStringList{u"Siti Aminah"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("JbtnPjbt")), QStringList{u"Kuasa"_qs});
}

TEST_F(List2326Print, EmptyValuesPrintBlankAndTheRowsGoOn) {
    periodReturn();
    header();
    line(0, 1, QStringLiteral("WP SATU"));
    // Name and remark are null here while the address is filled. A3 and A8 must keep an empty item
    // for this row, or the values of row 3 would appear to belong to row 2.
    line(0, 2, QVariant(), QStringLiteral("JL. DUA"), QVariant());
    line(0, 3, QStringLiteral("WP TIGA"));
    const auto doc = direct();
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), numbers(1, 3));
    EXPECT_EQ(texts(doc, QStringLiteral("A3")), (QStringList{u"WP SATU"_qs, QString(), u"WP TIGA"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A8")), (QStringList{u"TF"_qs, QString(), u"TF"_qs}));
    // A payee without an address: the masked NPWP and the separator.
    EXPECT_EQ(texts(doc, QStringLiteral("A2")).first(), QStringLiteral("09.876.543.2-109.000 / "));
    // A section without lines prints its heading and its totals row only.
    EXPECT_EQ(texts(doc, QStringLiteral("Label528")), QStringList{u"B.  PPh Pasal 26"_qs});
    // The stored 777 prints although section B has no lines, so the totals row does not depend on
    // there being any.
    EXPECT_EQ(texts(doc, QStringLiteral("TotB6")), QStringList{u"777"_qs});
    EXPECT_EQ(texts(doc, QStringLiteral("Label526")), QStringList{u"JUMLAH      PPh PASAL 26"_qs});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(List2326Print, ALongListFlowsOverPagesWithHeadingsOnEach) {
    periodReturn();
    header();
    for (int n = 1; n <= 130; ++n) line(0, n, QStringLiteral("WP %1").arg(n));
    // Stored as 201 to 203, clear of the 130 rows of section A, and expected to print as 1 to 3.
    for (int n = 1; n <= 3; ++n) line(1, 200 + n, QStringLiteral("WP B%1").arg(n), {}, QStringLiteral("F"));
    const auto doc = direct();
    ASSERT_GE(doc.pageCount(), 3);
    // Rows 1 to 130 once each, then section B from 1.
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), numbers(1, 130) + numbers(1, 3));
    QList<int> all;
    for (int p = 1; p <= doc.pageCount(); ++p) all << p;
    for (const char* everyPage : {"Label520", "Label559", "FFFFFF"})
        EXPECT_EQ(pagesOf(doc, QLatin1String(everyPage)), all) << everyPage;
    // Narrowed to page 2, the form number must appear once, so a continuation page carries it
    // without a duplicate.
    EXPECT_EQ(texts(doc, QStringLiteral("FFFFFF"), 2), QStringList{u"D.1.1.32.05"_qs});
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), QList<int>{});
    // The last page is cut from the list: with pages 1, 2, 3 the footer rule is expected on 1 and
    // 2.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), all.mid(0, all.size() - 1));
    // No row is split: each row's fields and rules stand on one page, inside
    // the content area above the footer.
    for (const mv::report::Item* i : doc.findAll(QStringLiteral("A1")))
        EXPECT_LE(i->rect.bottom(), 20160 - 720 - 300) << i->lines.join(u' ').toStdString();
    // The signature belongs after the last row of section B, so finding it on an earlier page
    // would mean it is repeated with the page parts.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("ttdPJBT")), QList<int>{doc.pageCount()});
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(List2326Print, AGrownRowCarriesItsNineRulesToItsBottom) {
    periodReturn();
    header();
    line(0, 1, QStringLiteral("WP SATU"),
         QStringLiteral("JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK JAKARTA "
                        "BARAT DKI JAKARTA"));
    line(0, 2, QStringLiteral("WP DUA"));
    const auto doc = direct();
    const auto cells = doc.findAll(QStringLiteral("A2"));
    ASSERT_EQ(cells.size(), 2u);
    // Makes sure the address really wrapped to at least three lines. With a row of normal height
    // the rule checks below would prove nothing about growth.
    ASSERT_GE(cells[0]->lines.size(), 3) << cells[0]->lines.join(u'|').toStdString();
    const int top = cells[0]->rect.top(), bottom = cells[0]->rect.bottom();
    for (const char* rule :
         {"LineA", "LineB", "LineC", "LineD", "LineE", "LineF", "LineG", "LineH", "LineI"}) {
        const auto rules = doc.findAll(QLatin1String(rule));
        ASSERT_EQ(rules.size(), 2u) << rule;
        // The rule must start exactly at the row's top, while its end may be 15 twips off the
        // bottom. The second row's rule starts within the same distance, so the two join into one
        // line down the column.
        EXPECT_EQ(rules[0]->line.y1(), top) << rule;
        EXPECT_NEAR(rules[0]->line.y2(), bottom, 15) << rule;
        EXPECT_NEAR(rules[1]->line.y1(), bottom, 15) << rule;
    }
    EXPECT_GT(cells[1]->rect.top(), bottom - 15);

    // On paper: the rule between address and name is inked down the whole
    // grown row (144 dpi, ten twips a pixel).
    QTemporaryDir dir;
    const QImage img = pdftext::pixels(doc, dir.path());
    ASSERT_FALSE(img.isNull());
    // Twips become pixels by integer division: 1080 + 2985 = 4065, which gives pixel column 406.
    const int x = (1080 + 2985) / 10;
    auto inked = [&](int y) {
        // Columns 405 to 407 are tried, since rounding can put a thin rule one pixel to either
        // side. A grey value under 128 counts as ink.
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(img.pixel(x + dx, y / 10)) < 128) return true;
        return false;
    };
    // The scan keeps 20 twips, or two pixels, away from both ends, so ink at the row's edges is
    // not taken for the rule. It moves on three pixels at a time.
    for (int y = top + 20; y < bottom - 20; y += 30) EXPECT_TRUE(inked(y)) << y;
}

TEST_F(List2326Print, MissingListSaysSoOnceAndPrintsNothing) {
    periodReturn();
    COutputPPh out;
    // This call opens a preview, whereas direct() uses pCetakSPTLNG and goes to the print sink.
    // Without a stored list the preview still appears, showing the period but no rows.
    out.pCetakSPT(kNpwp, kD, 11, 2008, QStringLiteral("-"), 0);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(
        messages->texts().first(),
        QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 23/26 11/2008 Pembetulan Ke-0 Tidak Ditemukan"));
    ASSERT_EQ(output->previews.size(), 1);
    const auto preview = output->previews.first().document;
    EXPECT_EQ(texts(preview, QStringLiteral("A1")), QStringList{});
    EXPECT_EQ(texts(preview, QStringLiteral("MS_PAJAK")), QStringList{u"November"_qs});

    // The 0 pages are those of the empty document that direct() returns when the sink has not
    // grown.
    EXPECT_EQ(direct().pageCount(), 0);
    // The messages were not cleared in between, so this is one from the preview plus one from the
    // direct print.
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(List2326Print, EmptyReportingDateLeavesTheDateBlank) {
    periodReturn(QVariant());
    header();
    const auto doc = direct();
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    // A list holding one empty string means the field is on the page but blank. An empty list
    // would mean that it was not printed at all.
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK"})
        EXPECT_EQ(texts(doc, QLatin1String(f)), QStringList{QString()}) << f;
    EXPECT_EQ(texts(doc, QStringLiteral("NMWP")), QStringList{u"PT DAFTAR"_qs});
}

TEST_F(List2326Print, GoldenTexts) {
    periodReturn();
    header();
    // Enough rows to run over several pages, so the golden files also cover page breaks, repeated
    // headings and the change of section.
    for (int n = 1; n <= 130; ++n) line(0, n, QStringLiteral("WP %1").arg(n), QStringLiteral("JL. SATU"));
    for (int n = 1; n <= 3; ++n) line(1, 200 + n, QStringLiteral("WP B%1").arg(n), {}, QStringLiteral("F"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const auto doc = direct();
    // The PDF has to be written before its text can be read back. It lies in the temporary
    // directory, which is removed with its contents when the test ends.
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptD113205.txt"), golden::foldedText(pdf));
    // The dump is taken from the document itself and the text from the finished PDF, so a
    // difference in the text file alone points to the PDF output. A deliberate change to the
    // list's wording affects both golden files.
    golden::expect(QStringLiteral("rptD113205.dump"), doc.dump());
}

}  // namespace
