// The PPh 4(2) slips: rows under their gross test, the fixed rate captions,
// the total and its words, the withholding date, the signer of the period's
// return, a slip that is not stored, and the golden texts.

#include <QImage>
#include <QTemporaryDir>

#include "PdfText.h"
#include "Print4_2Fixture.h"

using namespace print4_2;

namespace {

const QString kNumber = QStringLiteral("000001/PPH4");

class Slip4_2Print : public Print4_2Test {
  protected:
    Slip4_2Print() {
        cn.execute(QStringLiteral("UPDATE PROFILE SET NKKPP = 'KPP Pratama Jakarta Matraman'"));
        storeOwn(3, 2009, {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // A slip of March 2009 with a payee, a withholding date and the cells.
    void storeSlip(const QString& form, const QString& kind, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), kNumber);
        if (!cells.contains(QStringLiteral("TGL_POTONG")))
            cells.insert(QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5));
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. SUDIRMAN 5"));
        addDocument(form, kind, kNumber, textOf(form, cells), 3, 2009, 0, kNpwp, QStringLiteral("113"));
    }
    mv::report::Document direct(const QString& form, const QString& number = kNumber) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, 2009, number, 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    mv::report::Document preview(const QString& form, const QString& number = kNumber) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, form, 3, 2009, number, 0);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    QString shown() { return messages->texts().join(u'|'); }
};

const QString kLottery = QStringLiteral("F113309");
const QString kInterest = QStringLiteral("F113310");
const QString kRent = QStringLiteral("F113312");

TEST_F(Slip4_2Print, LotteryRowsPrintUnderTheirGrossAndTheRateIsTheForms) {
    storeSlip(kLottery, QStringLiteral("02"),
              {{QStringLiteral("B12"), QStringLiteral("Mobil")},
               {QStringLiteral("B13"), 200000000},
               {QStringLiteral("B14"), 20},
               {QStringLiteral("B15"), 50000000},
               {QStringLiteral("B22"), QStringLiteral("Motor")},
               {QStringLiteral("B23"), 0},
               {QStringLiteral("B25"), 1000},
               {QStringLiteral("B32"), QStringLiteral("Televisi")},
               {QStringLiteral("B33"), 6000000},
               {QStringLiteral("B35"), 1500000},
               {QStringLiteral("JmlB5"), 1500000}});
    const auto doc = direct(kLottery);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptF113309"));
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {
        {"B12", "Mobil"},
        {"B13", "200.000.000"},
        {"B15", "50.000.000"},
        {"B22", "Motor"},
        {"B23", ""},
        {"B25", ""},
        {"B32", "Televisi"},
        {"B33", "6.000.000"},
        {"B35", "1.500.000"},
        {"B42", ""},
        {"B43", ""},
        {"B62", ""},
        {"JmlB5", "1.500.000"},
        {"Terbilang", "Satu Juta Lima Ratus Ribu  Rupiah "},
        {"NPWPLT", "09.876.543.2-109.000"},
        {"ALAMAT", "JL. SUDIRMAN 5"},
        {"NPWP", "01.234.567.4-001.000"},
        {"NMWP", "PT MAJU JAYA"},
        {"NKKPP", "KPP Pratama Jakarta Matraman"},
        {"KOTA_WP", "Jakarta"},
        {"TGLCTK", "05"},
        {"BLNCTK", "Maret"},
        {"THNCTK", "2009"},
        {"ttdPJBT", "Budi Santoso"},
        {"JbtnPjbt", "Direktur"},
        {"NoBukti", "000001/PPH4"},
    };
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    // "25 %" on every row, whatever rate is stored.
    int rates = 0;
    for (const mv::report::Item& i : doc.items(1))
        if (i.lines.join(u'\n') == u"25 %") ++rates;
    EXPECT_EQ(rates, 6);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip4_2Print, ATotalOfZeroPrintsZeroAndNoWords) {
    const struct {
        QVariant total;
        const char *printed, *words;
    } cases[] = {
        {0, "0", ""}, {1500000, "1.500.000", "Satu Juta Lima Ratus Ribu  Rupiah "}, {QVariant(), "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        clearReturns();
        storeOwn(3, 2009, {{QStringLiteral("CHKC2"), 0}});
        storeSlip(kLottery, QStringLiteral("02"), {{QStringLiteral("JmlB5"), c.total}});
        const auto doc = direct(kLottery);
        EXPECT_EQ(t(doc, "JmlB5"), QLatin1String(c.printed));
        EXPECT_EQ(t(doc, "Terbilang"), QLatin1String(c.words));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip4_2Print, TheWithholdingDateFollowsTheDisplayLocale) {
    const struct {
        QLocale locale;
        QVariant withheld;
        const char *day, *month, *year;
    } cases[] = {{QLocale(QLocale::Indonesian, QLocale::Indonesia), QDate(2009, 3, 5), "05", "Maret", "2009"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), QDate(2009, 3, 5), "05", "March", "2009"},
                 {QLocale(QLocale::Indonesian, QLocale::Indonesia), QVariant(), "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        clearReturns();
        storeOwn(3, 2009, {{QStringLiteral("CHKC2"), 0}});
        mv::vb::setDisplayLocale(c.locale);
        storeSlip(kLottery, QStringLiteral("02"), {{QStringLiteral("TGL_POTONG"), c.withheld}});
        const auto doc = direct(kLottery);
        EXPECT_EQ(t(doc, "TGLCTK"), QLatin1String(c.day));
        EXPECT_EQ(t(doc, "BLNCTK"), QLatin1String(c.month));
        EXPECT_EQ(t(doc, "THNCTK"), QLatin1String(c.year));
        // The city prints with its comma all the same.
        EXPECT_EQ(t(doc, "KOTA_WP"), QStringLiteral("Jakarta"));
    }
}

TEST_F(Slip4_2Print, TheProxySignsWhenThePeriodsReturnSaysSo) {
    clearReturns();
    storeOwn(3, 2009, {{QStringLiteral("CHKC2"), 1}});
    storeSlip(kInterest, QStringLiteral("03"), {{QStringLiteral("JmlB5"), 0}});
    const auto doc = direct(kInterest);
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), QStringLiteral("Kuasa"));
}

TEST_F(Slip4_2Print, InterestRowsWithTheirStoredRateAndTheTypedKind) {
    storeSlip(kInterest, QStringLiteral("03"),
              {{QStringLiteral("OPTWP"), 2},
               {QStringLiteral("B33"), 1000000},
               {QStringLiteral("B34"), 20},
               {QStringLiteral("B35"), 200000},
               // Exempted by its certificate: gross, rate and the tax stored.
               {QStringLiteral("B43"), 3000000},
               {QStringLiteral("B44"), 0},
               {QStringLiteral("B45"), 0},
               {QStringLiteral("NoSKB4"), QStringLiteral("SKB-0042")},
               {QStringLiteral("B1A3"), 0},
               {QStringLiteral("B1A5"), 700},
               {QStringLiteral("B62"), QStringLiteral("Bunga obligasi")},
               {QStringLiteral("JmlB5"), 200000}});
    const auto doc = direct(kInterest);
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    const struct {
        const char* name;
        const char* printed;
    } cells[] = {{"B33", "1.000.000"},
                 {"B34", "20,00"},
                 {"B35", "200.000"},
                 {"B43", "3.000.000"},
                 {"B44", "0,00"},
                 {"B45", "0"},
                 {"B1A3", ""},
                 {"B1A5", ""},
                 {"B63", ""},
                 {"B62", "Bunga obligasi"},
                 {"JMLB5", "200.000"},
                 {"terbilang", "Dua Ratus Ribu  Rupiah "},
                 {"ALAMAT", "JL. SUDIRMAN 5"}};
    for (const auto& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.printed)) << c.name;
    // The exemption number has no place on the form.
    for (const mv::report::Item& i : doc.items(1))
        EXPECT_FALSE(i.lines.join(u' ').contains(QStringLiteral("SKB-0042")));
}

TEST_F(Slip4_2Print, ASlipNotStoredIsSaidOnceAndNotPrinted) {
    for (const QString& form : {kLottery, kInterest}) {
        SCOPED_TRACE(form.toStdString());
        messages->clear();
        EXPECT_EQ(direct(form, QStringLiteral("999999/PPH4")).pageCount(), 0);
        EXPECT_EQ(messages->shown().size(), 1) << shown().toStdString();
        const auto doc = preview(form, QStringLiteral("999999/PPH4"));
        EXPECT_EQ(messages->shown().size(), 2) << shown().toStdString();
        ASSERT_EQ(doc.pageCount(), 1);
        for (const char* blank : {"TGLCTK", "NPWPLT", "NoBukti"})
            EXPECT_EQ(t(doc, blank), QString()) << blank;
    }
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(Slip4_2Print, PreviewAndDirectPrintGiveTheSamePage) {
    storeSlip(kLottery, QStringLiteral("02"),
              {{QStringLiteral("B12"), QStringLiteral("Mobil")},
               {QStringLiteral("B13"), 200000000},
               {QStringLiteral("B15"), 50000000},
               {QStringLiteral("JmlB5"), 50000000}});
    storeSlip(kInterest, QStringLiteral("03"),
              {{QStringLiteral("B23"), 5000000},
               {QStringLiteral("B24"), 20},
               {QStringLiteral("B25"), 1000000},
               {QStringLiteral("JmlB5"), 1000000}});
    for (const QString& form : {kLottery, kInterest}) {
        SCOPED_TRACE(form.toStdString());
        EXPECT_EQ(preview(form).dump(), direct(form).dump());
    }
}

TEST_F(Slip4_2Print, TheTitleBoxIsGreyOnItsBlackShadow) {
    storeSlip(kLottery, QStringLiteral("02"), {{QStringLiteral("JmlB5"), 0}});
    storeSlip(kInterest, QStringLiteral("03"), {{QStringLiteral("JmlB5"), 0}});
    // 144 dpi, ten twips a pixel; the page's margins 1080 and 720. Inside
    // the box under its rule, and the shadow right of the box's edge.
    const struct {
        QString form;
        int insideX, insideY, shadowX, shadowY;
    } cases[] = {{kLottery, 2000, 3450, 8760, 3000}, {kInterest, 1750, 3180, 8350, 2700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        const auto doc = direct(c.form);
        QTemporaryDir dir;
        const QImage img = pdftext::pixels(doc, dir.path());
        ASSERT_FALSE(img.isNull());
        auto grey = [&](int x, int y) { return qGray(img.pixel((1080 + x) / 10, (720 + y) / 10)); };
        EXPECT_EQ(grey(c.insideX, c.insideY), 192);
        EXPECT_LT(grey(c.shadowX, c.shadowY), 64);
    }
}

TEST_F(Slip4_2Print, GoldenTexts) {
    storeSlip(kLottery, QStringLiteral("02"),
              {{QStringLiteral("B12"), QStringLiteral("Mobil")},
               {QStringLiteral("B13"), 200000000},
               {QStringLiteral("B15"), 50000000},
               {QStringLiteral("B32"), QStringLiteral("Televisi")},
               {QStringLiteral("B33"), 6000000},
               {QStringLiteral("B35"), 1500000},
               {QStringLiteral("JmlB5"), 51500000},
               {QStringLiteral("INVOICE"), QStringLiteral("UNDIAN-7")}});
    storeSlip(kInterest, QStringLiteral("03"),
              {{QStringLiteral("B1A3"), 10000000},
               {QStringLiteral("B1A4"), 20},
               {QStringLiteral("B1A5"), 2000000},
               {QStringLiteral("B33"), 1000000},
               {QStringLiteral("B34"), 20},
               {QStringLiteral("B35"), 200000},
               {QStringLiteral("B62"), QStringLiteral("Bunga lain")},
               {QStringLiteral("JmlB5"), 2200000},
               {QStringLiteral("INVOICE"), QStringLiteral("DEP-7")}});
    for (const auto& [form, designer] :
         {std::pair{kLottery, "rptF113309"}, std::pair{kInterest, "rptF113310"}}) {
        SCOPED_TRACE(designer);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
        const auto doc = direct(form);
        ASSERT_TRUE(doc.writePdf(pdf));
        golden::expect(QLatin1String(designer) + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(QLatin1String(designer) + QStringLiteral(".dump"), doc.dump());
    }
}

TEST_F(Slip4_2Print, RentModeThreeExchangesThePartyBlocks) {
    const struct {
        QVariant mode;
        const char *upperNpwp, *upperName, *upperAddress, *lowerNpwp, *lowerName;
    } cases[] = {
        {3, "01.234.567.4-001.000", "PT MAJU JAYA", "JL. MERDEKA NO. 1", "09.876.543.2-109.000",
         "ANDI WIJAYA"},
        {1, "09.876.543.2-109.000", "ANDI WIJAYA", "JL. SUDIRMAN 5", "01.234.567.4-001.000", "PT MAJU JAYA"},
        {2, "09.876.543.2-109.000", "ANDI WIJAYA", "JL. SUDIRMAN 5", "01.234.567.4-001.000", "PT MAJU JAYA"},
        {QVariant(), "09.876.543.2-109.000", "ANDI WIJAYA", "JL. SUDIRMAN 5", "01.234.567.4-001.000",
         "PT MAJU JAYA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.toString().toStdString());
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113312'"));
        storeSlip(kRent, QStringLiteral("05"),
                  {{QStringLiteral("KD_PEMOTONG"), c.mode},
                   {QStringLiteral("ALM"), QStringLiteral("JL. MERDEKA NO. 1")},
                   {QStringLiteral("Lokasi"), QStringLiteral("RUKO BLOK A 12, 120 M2")},
                   {QStringLiteral("JMLBRUTO"), 10000000},
                   {QStringLiteral("Tarif"), 10},
                   {QStringLiteral("PPHDIPTG"), 1000000}});
        const auto doc = direct(kRent);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(t(doc, "NPWPLT"), QLatin1String(c.upperNpwp));
        EXPECT_EQ(t(doc, "NMWPLT"), QLatin1String(c.upperName));
        EXPECT_EQ(t(doc, "ALMLT"), QLatin1String(c.upperAddress));
        EXPECT_EQ(t(doc, "NPWP"), QLatin1String(c.lowerNpwp));
        EXPECT_EQ(t(doc, "NMWP"), QLatin1String(c.lowerName));
        EXPECT_EQ(t(doc, "lokasi"), QStringLiteral("RUKO BLOK A 12, 120 M2"));
        EXPECT_EQ(t(doc, "JmlPhsl"), QStringLiteral("10.000.000"));
        EXPECT_EQ(t(doc, "TARIFPHSL"), QStringLiteral("10,00"));
        EXPECT_EQ(t(doc, "PPhDiptg"), QStringLiteral("1.000.000"));
        EXPECT_EQ(t(doc, "terbilang"), QStringLiteral("Satu Juta  Rupiah "));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip4_2Print, RentWithoutGrossPrintsNoRowButTheWordsOfItsTax) {
    const struct {
        QVariant gross, tax;
        const char *row, *words;
    } cases[] = {{0, 500000, "", "Lima Ratus Ribu  Rupiah "},
                 {QVariant(), 500000, "", "Lima Ratus Ribu  Rupiah "},
                 {2000000, 0, "0", ""},
                 {2000000, QVariant(), "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113312'"));
        storeSlip(kRent, QStringLiteral("05"),
                  {{QStringLiteral("KD_PEMOTONG"), 1},
                   {QStringLiteral("JMLBRUTO"), c.gross},
                   {QStringLiteral("Tarif"), 10},
                   {QStringLiteral("PPHDIPTG"), c.tax}});
        const auto doc = direct(kRent);
        EXPECT_EQ(t(doc, "PPhDiptg"), QLatin1String(c.row));
        EXPECT_EQ(t(doc, "terbilang"), QLatin1String(c.words));
    }
}

TEST_F(Slip4_2Print, RentGoldenTextsInModesOneAndThree) {
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113312'"));
        storeSlip(kRent, QStringLiteral("05"),
                  {{QStringLiteral("KD_PEMOTONG"), mode},
                   {QStringLiteral("ALM"), QStringLiteral("JL. MERDEKA NO. 1")},
                   {QStringLiteral("Lokasi"), QStringLiteral("RUKO BLOK A 12, 120 M2")},
                   {QStringLiteral("JMLBRUTO"), 10000000},
                   {QStringLiteral("Tarif"), 10},
                   {QStringLiteral("PPHDIPTG"), 1000000},
                   {QStringLiteral("INVOICE"), QStringLiteral("SEWA-3")}});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
        const auto doc = direct(kRent);
        ASSERT_TRUE(doc.writePdf(pdf));
        const QString name = QStringLiteral("rptF113312-mode%1").arg(mode);
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
}

}  // namespace
