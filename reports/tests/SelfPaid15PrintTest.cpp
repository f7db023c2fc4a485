// The PPh 15 self-paid lists: the shipping list's payments by date, the trade representative's rows by
// importer name then address, numbered across pages, the stored totals, the deposit and report dates, the
// signer by the officer flag in the preview and by the return in the direct print, the tax office's name, the
// head's rules over pages, a wrapping importer, and the golden texts.

#include "InkCheck.h"
#include "PdfText.h"
#include "Print15Fixture.h"
#include "ReturnPdf.h"
#include "mv/Settings.h"

using namespace print15;

namespace {

// These codes go into KD_FORM as they stand and also pick the document type in header(). The
// report's title and the golden file names are "rpt" followed by the code, so changing a code here
// breaks those checks as well.
const QString kShipping = QStringLiteral("DImblnPelPenLN");
const QString kTrade = QStringLiteral("DWklDagang");

// Every test starts with a March 2009 return and no list. A list is one header row in
// DAT_SSP_PPh22 plus payment rows in LAMPIRAN_SSP_PPh22, both stored under the same KD_FORM and
// period. The helpers write the two parts separately, so a test can store totals that disagree
// with its rows.
class SelfPaid15Print : public Print15Test {
  protected:
    // The pattern is set here because the expected dates, such as 02/03/2009, are compared as
    // text. The return's DtL of 20 April is where the shipping list gets its printed day 20, as
    // that list's header holds no date of its own.
    SelfPaid15Print() {
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        storeReturn(3, 2009, {{QStringLiteral("DtL"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // The map is taken by value, so the common cells are added to a copy. They are inserted after
    // the caller's and replace equal keys, so a test can't override the taxpayer or the period
    // through cells.
    void header(const QString& form, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("NMWP"), QStringLiteral("PT PELAYARAN NUSANTARA"));
        cells.insert(QStringLiteral("ALM"), QStringLiteral("JL. PELABUHAN 9"));
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        // The period is written twice, as columns and inside DAT_FORM, and the two must agree. The
        // document type follows the form: 07 for the shipping list, 09 for the trade list.
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 3, 2009, 0, '-', '118', ?, '01/04/2009', '02/04/2009', '')"),
            {kNpwp, form, form == kShipping ? QStringLiteral("07") : QStringLiteral("09"),
             textOf(form, cells)});
    }
    // The sequence number also makes the payment number, so seq 2 is NTPP2. The tests can then
    // tell from the printed numbers which stored row landed where.
    void line(const QString& form, int seq, QVariantMap cells) {
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("SEQ"), seq);
        const QString number = QStringLiteral("NTPP%1").arg(seq);
        // Only a missing NTPP is filled in. The NOBUKTI column takes the generated number in
        // either case.
        if (!cells.contains(QStringLiteral("NTPP"))) cells.insert(QStringLiteral("NTPP"), number);
        // The cells are encoded under the form's name with "-Coll" added, while KD_FORM keeps the
        // plain name that the header row carries.
        cn.execute(
            QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, 3, 2009, 0, 0, ?, ?, ?)"),
            {form, seq, number, textOf(form + QStringLiteral("-Coll"), cells)});
    }
    // A row's amounts are PHSL and PPH, whereas the header's totals are JmlPHSL and JmlPPh. Mixing
    // up the names would leave the amounts out of the stored text.
    void payment(int seq, const QDate& paid, double gross, double tax) {
        line(kShipping, seq,
             {{QStringLiteral("TGL_POTONG"), paid},
              {QStringLiteral("PHSL"), gross},
              {QStringLiteral("PPH"), tax}});
    }
    // The tax number and the payment date are the same for every importer, so neither can decide
    // the printed order in the sorting test.
    void importer(int seq, const QString& name, const QString& address, double gross, double tax) {
        line(kTrade, seq,
             {{QStringLiteral("NPWPLT"), QStringLiteral("987654324012000")},
              {QStringLiteral("NMWPLT"), name},
              {QStringLiteral("ALMLT"), address},
              {QStringLiteral("JMLPHSL"), gross},
              {QStringLiteral("JmlPPh"), tax},
              {QStringLiteral("TGLBAYAR"), QDate(2009, 3, 30)}});
    }
    // The report date is a QVariant so that a test can pass a null one. The totals stay the same
    // whatever rows follow: three rows of 10,000,000 at 0.44 % give 44,000 each, or 132,000
    // together.
    void tradeHeader(const QVariant& reported = QDate(2009, 4, 15)) {
        header(kTrade, {{QStringLiteral("TGL_SETOR"), QDate(2009, 4, 1)},
                        {QStringLiteral("TGL_LAPOR"), reported},
                        {QStringLiteral("TOTALPHSL"), 30000000},
                        {QStringLiteral("TOTALPPH"), 132000}});
    }
};

// Stored order and date order differ: rows 1, 2 and 3 are paid on the 15th, the 2nd and the 28th,
// so they print as NTPP2, NTPP1, NTPP3. Column A1 still reads 1, 2, 3 because it counts printed
// places, not SEQ.
TEST_F(SelfPaid15Print, ShippingPaymentsPrintByDateWithTheStoredTotals) {
    // The rows add up to 6,000,000 and 158,400, so a report that summed them could not print 9.999
    // and 999.
    header(kShipping, {{QStringLiteral("JmlPHSL"), 9999}, {QStringLiteral("JmlPPh"), 999}});
    payment(1, QDate(2009, 3, 15), 1000000, 26400);
    payment(2, QDate(2009, 3, 2), 2000000, 52800);
    payment(3, QDate(2009, 3, 28), 3000000, 79200);
    const auto doc = direct(kShipping);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptDImblnPelPenLN"));
    EXPECT_EQ(texts(doc, QStringLiteral("A1")), QStringList({u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A3")),
              QStringList({u"02/03/2009"_qs, u"15/03/2009"_qs, u"28/03/2009"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A2")), QStringList({u"NTPP2"_qs, u"NTPP1"_qs, u"NTPP3"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A4")).first(), QStringLiteral("2.000.000"));
    // The stored totals, not the rows' sum; no tax office.
    EXPECT_EQ(t(doc, "TotPhsl"), QStringLiteral("9.999"));
    EXPECT_EQ(t(doc, "TotPajak"), QStringLiteral("999"));
    // The expected text is "<absent>" and not an empty string, which is what a field printed blank
    // gives in the empty report date test below.
    EXPECT_EQ(t(doc, "NM_KPP"), QStringLiteral("<absent>"));
    for (const auto& [f, v] : {std::pair{"ttdPJBT", "Budi Santoso"},
                               {"TGLCTK", "20"},
                               {"BLNCTK", "April"},
                               {"MS_PAJAK", "Maret"},
                               {"NPWP", "01.234.567.4-123.000"}})
        EXPECT_EQ(t(doc, f), QString::fromUtf8(v)) << f;
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

// The name decides first and the address breaks the tie. Row 3 (PT ABADI, JL. B) comes before row
// 2 (PT ABADI, JL. C), and PT ZAMRUD comes last although its JL. A is the lowest address.
TEST_F(SelfPaid15Print, TradeRowsByImporterNameThenAddressWithTheHeadersDates) {
    tradeHeader();
    importer(1, QStringLiteral("PT ZAMRUD"), QStringLiteral("JL. A"), 10000000, 44000);
    importer(2, QStringLiteral("PT ABADI"), QStringLiteral("JL. C"), 10000000, 44000);
    importer(3, QStringLiteral("PT ABADI"), QStringLiteral("JL. B"), 10000000, 44000);
    // The last argument is the officer flag. The stored return has CHKC2 0, with which the direct
    // print signs as Budi Santoso, yet this preview must show Siti Aminah, so the flag outweighs
    // the return here.
    const auto doc = preview(kTrade, 3, 2009, QStringLiteral("-"), false);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(texts(doc, QStringLiteral("A2")),
              QStringList({u"PT ABADI / JL. B"_qs, u"PT ABADI / JL. C"_qs, u"PT ZAMRUD / JL. A"_qs}));
    EXPECT_EQ(texts(doc, QStringLiteral("A5")).first(), QStringLiteral("44.000"));
    // Day 15 is the header's TGL_LAPOR. Had the date come from the return, as in the shipping
    // list, it would read 20.
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {{"TotPhsl", "30.000.000"},
                 {"TotPajak", "132.000"},
                 {"TGL_SETOR", "01 April 2009"},
                 {"TGLCTK", "15"},
                 {"BLNCTK", "April"},
                 {"THNCTK", "2009"},
                 {"ttdPJBT", "Siti Aminah"},
                 {"JbtnPjbt", "Kuasa"},
                 {"KPP", "KPP Madya Medan"},
                 {"NMWP", "PT PELAYARAN NUSANTARA"},
                 {"ALM", "JL. PELABUHAN 9"},
                 {"NPWP", "01.234.567.4-123.000"},
                 {"MS_PAJAK", "Maret"},
                 {"TH_PAJAK", "2009"},
                 {"KOTA_WP", "Jakarta"}};
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    const QString dump = doc.dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"PPh Terutang 0,44 %\n(Rp)\"")) ||
                dump.contains(QStringLiteral("PPh Terutang 0,44 %")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Lembar ke-1  :  untuk Kantor Pelayang Pajak\"")));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

TEST_F(SelfPaid15Print, TheTradeListsSignerByFlagInThePreviewAndByTheReturnWhenPrinted) {
    tradeHeader();
    importer(1, QStringLiteral("PT ABADI"), QStringLiteral("JL. B"), 1000, 4);
    const auto officer = preview(kTrade, 3, 2009, QStringLiteral("-"), true);
    EXPECT_EQ(t(officer, "ttdPJBT"), QStringLiteral("Budi Santoso"));
    EXPECT_EQ(t(officer, "JbtnPjbt"), QStringLiteral("Direktur"));
    // The direct print prints at once, signed as the return's tick says.
    clearReturns();
    // The constructor's return is cleared first so that only this one, with CHKC2 1, remains. The
    // direct print takes no officer flag, so the expected change of signer to Siti Aminah can come
    // only from the return.
    storeReturn(3, 2009, {{QStringLiteral("DtL"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 1}});
    const auto printed = direct(kTrade);
    ASSERT_EQ(printed.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(t(printed, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

// With no TGL_LAPOR the three date fields print blank. They must not fall back on the return's 20
// April, and the town beside them still prints.
TEST_F(SelfPaid15Print, AnEmptyReportDateLeavesTheDateBlank) {
    tradeHeader(QVariant());
    importer(1, QStringLiteral("PT ABADI"), QStringLiteral("JL. B"), 1000, 4);
    const auto doc = direct(kTrade);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK"}) EXPECT_EQ(t(doc, f), QString()) << f;
    EXPECT_EQ(t(doc, "KOTA_WP"), QStringLiteral("Jakarta"));
}

TEST_F(SelfPaid15Print, RowsNumberAcrossPagesWithTheHeadsAndRulesOfEachPage) {
    tradeHeader();
    // The number is padded to three digits because rows sort by name as text. Unpadded, "10" would
    // come before "2"; padded, the printed order is the stored order.
    for (int i = 1; i <= 90; ++i)
        importer(i, QStringLiteral("PT IMPOR %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("JL. B"),
                 1000, 4);
    const auto doc = direct(kTrade);
    ASSERT_GE(doc.pageCount(), 2) << shown().toStdString();
    // A count that restarted on each page would end below 90.
    EXPECT_EQ(texts(doc, QStringLiteral("A1")).last(), QStringLiteral("90"));
    QList<int> all;
    for (int p = 1; p <= doc.pageCount(); ++p) all << p;
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHN")), all);  // the column heads on every page
    // The header rule is left out on the first page and the footer rule on the last. On three
    // pages that means 2, 3 for LineHeader and 1, 2 for LineFooter. The check for at least two
    // pages keeps both lists from being empty.
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineHeader")), all.mid(1));
    EXPECT_EQ(pagesOf(doc, QStringLiteral("LineFooter")), all.mid(0, all.size() - 1));
}

TEST_F(SelfPaid15Print, AWrappingImporterMakesItsRowTallerAndTheRulesReachItsBottom) {
    tradeHeader();
    importer(1, QStringLiteral("PT PELAYARAN SAMUDRA RAYA NUSANTARA INDONESIA"),
             QStringLiteral("JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK"), 1000,
             4);
    importer(2, QStringLiteral("PT ZZ"), QStringLiteral("JL. B"), 1000, 4);
    const auto doc = direct(kTrade);
    const auto rows = doc.findAll(QStringLiteral("A2"));
    ASSERT_EQ(rows.size(), 2u);
    // The long name sorts before PT ZZ, so rows[0] is the wrapped row and rows[1] the plain one
    // below it.
    EXPECT_GT(rows[0]->lines.size(), 1);
    const auto rules = doc.findAll(QStringLiteral("LineB"));
    ASSERT_EQ(rules.size(), 2u);
    // The first row's rule may stop at most 15 units above the next row's top: with that top at
    // 1000 it must reach 985 or lower on the page. A rule that kept its one-line height would fall
    // short.
    EXPECT_GE(rules[0]->rect.bottom(), rows[1]->rect.top() - 15);
}

TEST_F(SelfPaid15Print, PreviewAndDirectPrintOfTheShippingListGiveTheSameDump) {
    header(kShipping, {{QStringLiteral("JmlPHSL"), 1000}, {QStringLiteral("JmlPPh"), 10}});
    payment(1, QDate(2009, 3, 15), 1000, 10);
    // Comparing whole dumps catches a difference in anything the dump records, not just in a few
    // named fields.
    EXPECT_EQ(direct(kShipping).dump(), preview(kShipping).dump());
}

TEST_F(SelfPaid15Print, AListThatIsNotStoredIsSaidOnceAndNotPrinted) {
    for (const QString& form : {kShipping, kTrade}) {
        SCOPED_TRACE(form.toStdString());
        // The messages are cleared on each pass, or the first form's message would be counted
        // again for the second.
        messages->clear();
        // The return is stored but no header is, so the print must yield no pages and exactly one
        // message.
        EXPECT_EQ(direct(form).pageCount(), 0);
        EXPECT_EQ(messages->shown().size(), 1u) << shown().toStdString();
    }
}

// The PDF folder is a member of this subclass, so only the golden test creates one. It is built
// after the base constructor has stored the return.
class SelfPaid15Pdf : public SelfPaid15Print {
  protected:
    ReturnPdfFolder pdf;
};

TEST_F(SelfPaid15Pdf, GoldenTexts) {
    // Here the totals do match the rows: 26,400 + 52,800 + 79,200 = 158,400 for shipping, and
    // 44,000 + 88,000 = 132,000 for trade.
    header(kShipping, {{QStringLiteral("JmlPHSL"), 6000000}, {QStringLiteral("JmlPPh"), 158400}});
    payment(1, QDate(2009, 3, 15), 1000000, 26400);
    payment(2, QDate(2009, 3, 2), 2000000, 52800);
    payment(3, QDate(2009, 3, 28), 3000000, 79200);
    tradeHeader();
    importer(1, QStringLiteral("PT ZAMRUD"), QStringLiteral("JL. A"), 10000000, 44000);
    importer(2, QStringLiteral("PT ABADI"), QStringLiteral("JL. C"), 20000000, 88000);
    for (const QString& form : {kShipping, kTrade}) {
        SCOPED_TRACE(form.toStdString());
        // The print comes first, since the next line fetches the document recorded for the same
        // taxpayer, form and period.
        const QString file = pdf.print(kNpwp, form, 3, 2009, QStringLiteral("rpt") + form);
        const auto doc = ReturnPdfFolder::recorded(kNpwp, form, 3, 2009);
        // ADD_FAILURE doesn't end the test, so every fault is reported and the golden comparisons
        // still run.
        for (const QString& fault : inkcheck::faults(doc)) ADD_FAILURE() << fault.toStdString();
        // Each form has two golden files: the text read back from the PDF and the dump of the
        // document it was made from.
        golden::expect(QStringLiteral("rpt%1.txt").arg(form), golden::foldedText(file));
        golden::expect(QStringLiteral("rpt%1.dump").arg(form), doc.dump());
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
}

}  // namespace
