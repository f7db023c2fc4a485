// The PPh 4(2) slips: rows under their gross test, the fixed rate captions,
// the total and its words, the withholding date, the signer of the period's
// return, the bond's items that print with no zero test, the party blocks of
// mode 3, the grey boxes, a slip that is not stored, and the golden texts.

#include <QImage>
#include <QTemporaryDir>

#include "PdfText.h"
#include "Print4_2Fixture.h"
#include "Printout.h"
#include "mv/Settings.h"

using namespace print4_2;

namespace {

// Every slip in these tests is stored under this one number, and direct and preview ask for it by
// default. Slips of different forms can stand side by side with it, so the form code tells them
// apart. Two slips of one form would clash, which is why tests that store a form again delete the
// earlier slip first.
const QString kNumber = QStringLiteral("000001/PPH4");

// The fixture puts in the two things a slip print needs besides the slip itself: the tax office
// name in the profile and a return for March 2009 that tells who signs. Tests then call storeSlip
// and read the page back through direct or preview.
class Slip4_2Print : public Print4_2Test {
  protected:
    Slip4_2Print() {
        // The slips print this name in NKKPP, and the identity checks below compare against
        // exactly this text.
        cn.execute(QStringLiteral("UPDATE PROFILE SET NKKPP = 'KPP Pratama Jakarta Matraman'"));
        // CHKC2 0 makes the taxpayer's own officer sign, and 1 makes the proxy sign. The filing
        // date of 20 April is kept apart from the withholding date of 5 March, so a slip showing
        // "05 Maret" proves that the date came from the slip and not from the return.
        storeOwn(3, 2009, {{QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // A slip of March 2009 with a payee, a withholding date and the cells.
    void storeSlip(const QString& form, const QString& kind, QVariantMap cells) {
        // The map is taken by value, so these inserts leave the caller's cells alone. An insert
        // replaces an existing key, so a test cannot override the taxpayer, period, number or
        // payee through its cells. The withholding date below is the one exception.
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), kNumber);
        // The test is for the key and not for a value. A test that passes TGL_POTONG with an empty
        // QVariant therefore stores a slip with no date, while a test that leaves the key out gets
        // 5 March 2009.
        if (!cells.contains(QStringLiteral("TGL_POTONG")))
            cells.insert(QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5));
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. SUDIRMAN 5"));
        // The key goes in a second time beside the cells: number, month 3, year 2009 and
        // correction 0. Direct and preview ask for these same values, so a change here must be
        // made there too, or the slip will not be found.
        addDocument(form, kind, kNumber, textOf(form, cells), 3, 2009, 0, kNpwp, QStringLiteral("113"));
    }
    mv::report::Document direct(const QString& form, const QString& number = kNumber) {
        // The count before the call tells whether this call printed at all. If nothing was added,
        // the result is an empty document with a page count of 0. Returning the last entry
        // regardless would hand a test the slip of an earlier print and hide the failure.
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 3, 2009, number, 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    mv::report::Document preview(const QString& form, const QString& number = kNumber) {
        // Works as in direct, but counts the previews. The two lists are separate, so a preview
        // can be shown to leave the printed list untouched.
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, form, 3, 2009, number, 0);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    // Joins the message texts into one line for the failure output, so a page that did not print
    // comes with the reason the program gave.
    QString shown() { return messages->texts().join(u'|'); }
};

// The form code selects the stored slip and the report, whose title is "rpt" followed by the code,
// such as rptF113309. Each form is stored with its own kind: 02 for this one, 03 for interest and
// 05 for rent.
const QString kLottery = QStringLiteral("F113309");
const QString kInterest = QStringLiteral("F113310");
const QString kRent = QStringLiteral("F113312");

// In a cell name such as B13 the first digit is the row and the last the column: 2 is the prize, 3
// the gross, 5 the tax. A gross of 0 blanks the gross and the tax of its row but not the prize, so
// row 2 prints "Motor" while its stored tax of 1000 stays off the page.
TEST_F(Slip4_2Print, LotteryRowsPrintUnderTheirGrossAndTheRateIsTheForms) {
    // The taxes of rows 1 and 3 are 25 % of their gross: 50,000,000 of 200,000,000 and 1,500,000
    // of 6,000,000. The total is stored as 1,500,000 and not as their sum of 51,500,000, so the
    // page can match only if it prints the stored total and adds nothing up.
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
    // The page must exist before its cells are read, so this check ends the test instead of
    // letting every lookup below fail on an empty document.
    ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
    EXPECT_EQ(doc.title(), QStringLiteral("rptF113309"));
    // Expected text by control name. Rows 4 and 6 were not stored and must come out blank. The
    // words carry two spaces before "Rupiah" and one after it, and both are part of the
    // comparison.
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
    // The rate captions are counted by their text over the whole page. Three rows are stored and
    // one of them has a gross of 0, so a count of six shows that rows without amounts keep their
    // caption too.
    for (const mv::report::Item& i : doc.items(1))
        if (i.lines.join(u'\n') == u"25 %") ++rates;
    EXPECT_EQ(rates, 6);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// A zero total and an empty total are different cases. Zero is a value and prints "0", but it has
// no words. An empty cell prints neither. Code that reads the empty cell as 0 would fail the third
// case.
TEST_F(Slip4_2Print, ATotalOfZeroPrintsZeroAndNoWords) {
    const struct {
        QVariant total;
        const char *printed, *words;
    } cases[] = {
        {0, "0", ""}, {1500000, "1.500.000", "Satu Juta Lima Ratus Ribu  Rupiah "}, {QVariant(), "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        clearReturns();
        // The constructor's return is put back after clearReturns and before the print, because
        // the signer of the slip is taken from the return of the period.
        storeOwn(3, 2009, {{QStringLiteral("CHKC2"), 0}});
        storeSlip(kLottery, QStringLiteral("02"), {{QStringLiteral("JmlB5"), c.total}});
        const auto doc = direct(kLottery);
        EXPECT_EQ(t(doc, "JmlB5"), QLatin1String(c.printed));
        EXPECT_EQ(t(doc, "Terbilang"), QLatin1String(c.words));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The same stored date gives "Maret" under the Indonesian locale and "March" under the American
// one, so the month name is made at print time. The day keeps its leading zero in both. With no
// date, all three parts stay blank.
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
        // The locale has to be set before direct is called, since the month name is formed while
        // the page is built. Each case sets its own, so none depends on what the case before it
        // left behind.
        mv::vb::setDisplayLocale(c.locale);
        // The key is present even in the case without a date, so storeSlip does not fill in its
        // default of 5 March.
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
    // The constructor stored a return with CHKC2 0. It has to go before the one with CHKC2 1 is
    // stored, or the period would have two returns that name different signers.
    clearReturns();
    storeOwn(3, 2009, {{QStringLiteral("CHKC2"), 1}});
    // The slip itself says nothing about the signer. The names expected below can follow only from
    // the return of the same month.
    storeSlip(kInterest, QStringLiteral("03"), {{QStringLiteral("JmlB5"), 0}});
    const auto doc = direct(kInterest);
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), QStringLiteral("Kuasa"));
}

// Unlike the lottery slip, this form prints the stored rate, with two decimals: 20 becomes
// "20,00". The test for a row is its gross and not the value being printed, so row 4 with a gross
// of 3,000,000 shows its zero rate and zero tax as "0,00" and "0".
TEST_F(Slip4_2Print, InterestRowsWithTheirStoredRateAndTheTypedKind) {
    // Row B1A is the opposite case to row 4: its gross is 0, so its stored tax of 700 must not
    // print. Row 6 has a typed kind but no gross, and the kind still prints. The total is stored
    // as 200,000, the tax of row 3.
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
    // Some control names differ from the stored cells in their case, as JMLB5 does from JmlB5. The
    // names here are those of the report.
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

// The two ways of output differ when the slip is missing. Direct print gives a message and no
// page. Preview gives a message and one page whose fields are blank.
TEST_F(Slip4_2Print, ASlipNotStoredIsSaidOnceAndNotPrinted) {
    for (const QString& form : {kLottery, kInterest}) {
        SCOPED_TRACE(form.toStdString());
        // The messages are cleared for each form, so the counts below start from zero: one after
        // the direct print, and two after the preview has added its own.
        messages->clear();
        EXPECT_EQ(direct(form, QStringLiteral("999999/PPH4")).pageCount(), 0);
        EXPECT_EQ(messages->shown().size(), 1) << shown().toStdString();
        const auto doc = preview(form, QStringLiteral("999999/PPH4"));
        EXPECT_EQ(messages->shown().size(), 2) << shown().toStdString();
        // The preview does open a page, so the date, the payee and the number are checked to be
        // blank and not left over from some other slip.
        ASSERT_EQ(doc.pageCount(), 1);
        for (const char* blank : {"TGLCTK", "NPWPLT", "NoBukti"})
            EXPECT_EQ(t(doc, blank), QString()) << blank;
    }
    // Checked after both forms: neither the failed direct prints nor the previews may have put
    // anything in the printed list.
    EXPECT_TRUE(sink->printed.isEmpty());
}

// Compares the full dump of both documents, so any difference in text or layout that the dump
// records fails the test. Both slips are stored under the same number, and each print must pick
// the one of its own form.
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
        // Positions are in twips from the page margins. One inch is 1440 twips, so at 144 dpi a
        // pixel is ten twips. The lottery point inside the box becomes x (1080 + 2000) / 10 = 308
        // and y (720 + 3450) / 10 = 417.
        QString form;
        int insideX, insideY, shadowX, shadowY;
    } cases[] = {{kLottery, 2000, 3450, 8760, 3000}, {kInterest, 1750, 3180, 8350, 2700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        const auto doc = direct(c.form);
        QTemporaryDir dir;
        const QImage img = pdftext::pixels(doc, dir.path());
        // Without an image there are no pixels to read, so the test stops here before the lambda
        // below is used.
        ASSERT_FALSE(img.isNull());
        auto grey = [&](int x, int y) { return qGray(img.pixel((1080 + x) / 10, (720 + y) / 10)); };
        // The fill must be exactly 192. The shadow only has to be darker than 64, which still
        // tells it from the grey fill and from white paper.
        EXPECT_EQ(grey(c.insideX, c.insideY), 192);
        EXPECT_LT(grey(c.shadowX, c.shadowY), 64);
    }
}

// The cells here add up as on a real slip: 50,000,000 and 1,500,000 give the lottery total of
// 51,500,000, and 2,000,000 and 200,000 give the interest total of 2,200,000. A change to any
// stored value changes the page, so the golden files must then be renewed with it.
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
    // The designer name serves as the trace for failures and as the base name of the two golden
    // files.
    for (const auto& [form, designer] :
         {std::pair{kLottery, "rptF113309"}, std::pair{kInterest, "rptF113310"}}) {
        SCOPED_TRACE(designer);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
        const auto doc = direct(form);
        // The PDF must be written before its text can be read back. The directory is removed at
        // the end of each round, so both comparisons have to be made inside the loop.
        ASSERT_TRUE(doc.writePdf(pdf));
        // The text is taken from the written PDF and the dump from the document in memory. A fault
        // in the PDF output alone shows in the first and not in the second.
        golden::expect(QLatin1String(designer) + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(QLatin1String(designer) + QStringLiteral(".dump"), doc.dump());
    }
}

// Mode 3 puts the taxpayer in the upper block and the payee in the lower one. Modes 1 and 2 and an
// empty mode all print the payee above. The control names stay with their place on the page: in
// mode 3, NPWPLT shows the taxpayer's number and NPWP the payee's.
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
        // Each case stores the same number again, so the slip of the case before has to go first.
        // The delete is held to this form, and the return that names the signer is not stored
        // again here.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113312'"));
        // ALM is stored in every case but is expected only in mode 3, where it fills the upper
        // address. In the other modes that place shows the payee's address from ALMLT.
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
        // From here on the values must be the same in every mode, as the exchange touches only the
        // parties. The controls have other names than the cells: JMLBRUTO prints in JmlPhsl, and
        // Tarif in TARIFPHSL with two decimals. The tax of 1,000,000 is 10 % of the gross.
        EXPECT_EQ(t(doc, "lokasi"), QStringLiteral("RUKO BLOK A 12, 120 M2"));
        EXPECT_EQ(t(doc, "JmlPhsl"), QStringLiteral("10.000.000"));
        EXPECT_EQ(t(doc, "TARIFPHSL"), QStringLiteral("10,00"));
        EXPECT_EQ(t(doc, "PPhDiptg"), QStringLiteral("1.000.000"));
        EXPECT_EQ(t(doc, "terbilang"), QStringLiteral("Satu Juta  Rupiah "));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The row and the words follow different tests. The tax figure prints only under a gross that is
// not zero, while the words depend on the tax alone. A tax of 500,000 without a gross therefore
// leaves the figure blank but prints "Lima Ratus Ribu". A zero tax under a gross of 2,000,000
// prints "0" and no words.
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

// These two modes give the two arrangements of the party blocks. In the test above, mode 2 and an
// empty mode expect the same blocks as mode 1, so they get no golden files of their own.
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
        // The mode is part of the file name, as in rptF113312-mode3, because both pages come from
        // one report and would otherwise share a golden file.
        const QString name = QStringLiteral("rptF113312-mode%1").arg(mode);
        golden::expect(name + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(name + QStringLiteral(".dump"), doc.dump());
    }
}

// The share-sale, bond-interest and construction slips: one slip of each
// form at a time.
const QString kShares = QStringLiteral("F113311");
// Stored with kind 07. Its cell and control names are single letters with a digit, unlike the row
// and column names of the other forms.
const QString kBond = QStringLiteral("F113317");
const QString kBuild = QStringLiteral("F113316");

// One expected control and its text. Both are bare pointers to string literals, which live for the
// whole run. A pointer into a temporary string would be left dangling inside the tables below.
struct Printed {
    const char* name;
    const char* text;
};

// Builds on the fixture above, so the office name and the March return are already stored. It adds
// a way to store a form repeatedly, which lets a test run many cases without clearing the return.
class Slip4_2MorePrint : public Slip4_2Print {
  protected:
    Slip4_2MorePrint() {
        // The bond's dates print in the short date form the system requires.
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    }
    void storeOne(const QString& form, const QString& kind, const QVariantMap& cells) {
        // Removes the slips of this one form and leaves those of the others. Storing twice
        // therefore replaces the slip, and a test can still hold one slip of each of the three
        // forms at once.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form});
        storeSlip(form, kind, cells);
    }
    // These three wrappers bind each form to its kind code, so a test gives only the cells and
    // cannot pair a form with the wrong kind.
    void storeShares(const QVariantMap& cells) { storeOne(kShares, QStringLiteral("04"), cells); }
    void storeBond(const QVariantMap& cells) { storeOne(kBond, QStringLiteral("07"), cells); }
    void storeBuild(const QVariantMap& cells) { storeOne(kBuild, QStringLiteral("06"), cells); }
    static void expectPrinted(const mv::report::Document& doc, std::initializer_list<Printed> cells) {
        // EXPECT and not ASSERT, so one run reports every cell that differs, each with its control
        // name.
        for (const Printed& c : cells) EXPECT_EQ(t(doc, c.name), QString::fromUtf8(c.text)) << c.name;
    }
    // The captions printed on the page, one string each.
    static QStringList captions(const mv::report::Document& doc) {
        QStringList out;
        // Only labels are collected, so a data field that happens to print the same text does not
        // count as a caption. The lines of one label are joined, and a match must therefore cover
        // the whole caption.
        for (const mv::report::Item& i : doc.items(1))
            if (i.kind == mv::report::ControlKind::Label) out << i.lines.join(u'\n');
        return out;
    }
};

// The first digit of a cell name is the row: B13 and B15 are the sale value and tax of the founder
// shares, B23 and B25 those of the other shares. A sale value of 0 or an empty one blanks its row,
// even when a tax of 500 is stored in it. The total has its own rule: 0 prints as "0", and only an
// empty total is blank.
TEST_F(Slip4_2MorePrint, ShareSaleRowsPrintUnderTheirSaleValueWithTheFormsRates) {
    // The first case stores a rate of 1, but its tax of 1,250,000 is 0.5 % of 250,000,000, the
    // rate printed on the form. The list in each case only points at its entries, which live as
    // long as this table does, so it must not be kept beyond the test.
    const struct {
        const char* what;
        QVariant b13, b15, b23, b25, total;
        std::initializer_list<Printed> printed;
    } cases[] = {
        {"founder shares at a stored rate of 1",
         250000000,
         1250000,
         QVariant(),
         QVariant(),
         1250000,
         {{"B13", "250.000.000"},
          {"B15", "1.250.000"},
          {"B23", ""},
          {"B25", ""},
          {"JMLB5", "1.250.000"},
          {"terbilang", "Satu Juta Dua Ratus Lima Puluh Ribu  Rupiah "}}},
        {"founder shares only, the other row 0 with a tax",
         2000000,
         10000,
         0,
         500,
         10000,
         {{"B13", "2.000.000"},
          {"B15", "10.000"},
          {"B23", ""},
          {"B25", ""},
          {"JMLB5", "10.000"},
          {"terbilang", "Sepuluh Ribu  Rupiah "}}},
        {"both rows, a tax left empty",
         1000000,
         5000,
         3000000,
         QVariant(),
         5000,
         {{"B13", "1.000.000"}, {"B15", "5.000"}, {"B23", "3.000.000"}, {"B25", ""}, {"JMLB5", "5.000"}}},
        {"no sale", 0, 0, 0, 0, 0, {{"B13", ""}, {"B23", ""}, {"JMLB5", "0"}, {"terbilang", ""}}},
        {"an empty total", 0, 0, 0, 0, QVariant(), {{"JMLB5", ""}, {"terbilang", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rates 1 and 7 differ from the form's own on purpose, and the exchange's name is
        // stored although the form does not print it. Both are the same in every case, so the
        // checks after the print can be shared.
        storeShares({{QStringLiteral("B13"), c.b13},
                     {QStringLiteral("B14"), 1},
                     {QStringLiteral("B15"), c.b15},
                     {QStringLiteral("B23"), c.b23},
                     {QStringLiteral("B24"), 7},
                     {QStringLiteral("B25"), c.b25},
                     {QStringLiteral("JmlB5"), c.total},
                     {QStringLiteral("BURSA"), QStringLiteral("BURSA EFEK INDONESIA")}});
        const auto doc = direct(kShares);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(doc.title(), QStringLiteral("rptF113311"));
        expectPrinted(doc, c.printed);
        // Row 2 keeps its captions; the rates are the form's whatever is stored.
        const QStringList labels = captions(doc);
        // "2. " is compared with its trailing space, since the whole caption must match. These
        // captions must be there in the cases without any sale as well.
        for (const char* caption : {"2. ", "Bukan Saham Pendiri", "0,5 %", "0,1 %"})
            EXPECT_TRUE(labels.contains(QLatin1String(caption))) << caption;
        // The count stays at five in every case, which shows that the currency captions do not
        // vanish with the amounts beside them.
        EXPECT_EQ(labels.count(QStringLiteral("Rp.")), 5);
        for (const mv::report::Item& i : doc.items(1)) {
            // Compares the whole text of an item, so it fails only for an item that prints nothing
            // but this name. "1,00" is how the stored rate of 1 would look with two decimals.
            EXPECT_NE(i.lines.join(u' '), QStringLiteral("BURSA EFEK INDONESIA"));
            EXPECT_NE(i.lines.join(u' '), QStringLiteral("1,00"));
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// Covers the fields that the row tests leave out. The payee's address prints in ALAMAT here, while
// the rent and construction forms have it in ALMLT.
TEST_F(Slip4_2MorePrint, ShareSaleIdentityBlockDateAndSigner) {
    storeShares(
        {{QStringLiteral("B13"), 1000000}, {QStringLiteral("B15"), 5000}, {QStringLiteral("JmlB5"), 5000}});
    expectPrinted(direct(kShares), {{"NPWPLT", "09.876.543.2-109.000"},
                                    {"NMWPLT", "ANDI WIJAYA"},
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
                                    {"NoBukti", "000001/PPH4"}});
    // The slip stays as stored and is printed again after the change of locale, so a different
    // month name can come only from the locale.
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(t(direct(kShares), "BLNCTK"), QStringLiteral("March"));
}

// Items a to g print whatever is stored, so b1 shows "0" and d1 "0,00". Items h to k, the rate and
// the periods are blank at zero. The final tax is a case of its own: zero prints as "0" but has no
// words. A cell that is empty prints blank under either rule.
TEST_F(Slip4_2MorePrint, BondItemsAToGPrintAlwaysAndTheOthersWhenNotZero) {
    // In the second case the stored rate is 0 and stays blank, while the stored tax of 300,000
    // prints; it is 20 % of 1,500,000. In the third, the sale at 10,000,000 less the cost of
    // 10,050,000 gives -50,000, and the interest of 100,000 brings the sum to 50,000. JML prints
    // twice, in jml and jml2.
    const struct {
        const char* what;
        QVariantMap cells;
        std::initializer_list<Printed> printed;
        bool ticked;
    } cases[] = {
        {"not withheld, no tax",
         {{QStringLiteral("OptPPhFinTdkDiptg"), 1},
          {QStringLiteral("b1"), 0},
          {QStringLiteral("d1"), 0},
          {QStringLiteral("k2"), 1000000},
          {QStringLiteral("JML"), 1000000},
          {QStringLiteral("Tarif"), 20},
          {QStringLiteral("HoldingPeriode"), 90},
          {QStringLiteral("TimePeriode"), 180},
          {QStringLiteral("PPhFinal"), 0}},
         {{"b1", "0"},
          {"d1", "0,00"},
          {"k2", "1.000.000"},
          {"jml", "1.000.000"},
          {"jml2", "1.000.000"},
          {"Tarif", "20,00"},
          {"HoldingPeriode", "90"},
          {"TimePeriode", "180"},
          {"PPhFinal", "0"},
          {"terbilang", ""}},
         true},
        {"sold at its price, with interest",
         {{QStringLiteral("OptPPhFinTdkDiptg"), 0},
          {QStringLiteral("a1"), QStringLiteral("OBLIGASI FR0027")},
          {QStringLiteral("b1"), 100000000},
          {QStringLiteral("c1"), QStringLiteral("FR0027")},
          {QStringLiteral("d1"), 12.5},
          {QStringLiteral("E1"), QDate(2009, 1, 15)},
          {QStringLiteral("F1"), QDate(2008, 7, 15)},
          {QStringLiteral("G1"), QDate(2009, 3, 5)},
          {QStringLiteral("h1"), 0},
          {QStringLiteral("i1"), 0},
          {QStringLiteral("j2"), 0},
          {QStringLiteral("k2"), 1500000},
          {QStringLiteral("JML"), 1500000},
          {QStringLiteral("Tarif"), 0},
          {QStringLiteral("PPhFinal"), 300000}},
         {{"a1", "OBLIGASI FR0027"},
          {"b1", "100.000.000"},
          {"c1", "FR0027"},
          {"d1", "12,50"},
          {"e1", "15/01/2009"},
          {"f1", "15/07/2008"},
          {"g1", "05/03/2009"},
          {"h1", ""},
          {"i1", ""},
          {"j2", ""},
          {"k2", "1.500.000"},
          {"jml", "1.500.000"},
          {"jml2", "1.500.000"},
          {"Tarif", ""},
          {"HoldingPeriode", ""},
          {"PPhFinal", "300.000"},
          {"terbilang", "Tiga Ratus Ribu  Rupiah "}},
         false},
        // The form's "#,##0": a sale below the acquisition price prints its
        // discount with a leading minus, as the paper form has no brackets.
        {"sold below its price",
         {{QStringLiteral("h1"), 10050000},
          {QStringLiteral("i1"), 10000000},
          {QStringLiteral("j2"), -50000},
          {QStringLiteral("k2"), 100000},
          {QStringLiteral("JML"), 50000},
          {QStringLiteral("PPhFinal"), 10000}},
         {{"h1", "10.050.000"},
          {"i1", "10.000.000"},
          {"j2", "-50.000"},
          {"jml", "50.000"},
          {"jml2", "50.000"}},
         false},
        {"empty cells",
         {},
         {{"b1", ""}, {"d1", ""}, {"e1", ""}, {"jml", ""}, {"jml2", ""}, {"PPhFinal", ""}, {"terbilang", ""}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call replaces the bond slip of the case before, so a cell that a case leaves out is
        // really absent and not carried over.
        storeBond(c.cells);
        const auto doc = direct(kBond);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(doc.title(), QStringLiteral("rptF113317"));
        expectPrinted(doc, c.printed);
        // The box is ticked for a stored 1. It stays empty for a stored 0 and also when the cell
        // is missing, as in the last two cases.
        EXPECT_EQ(ticked(doc, "optPPhFinTdkDiptg"), c.ticked);
        // The caption's rate is the form's.
        EXPECT_TRUE(
            captions(doc).contains(QStringLiteral("PPh Final ( 20 % X jumlah bunga/diskonto obligasi) =")));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// Gross, rate and tax of a row all hang on the gross of that same row. Row 2 prints 10,000,000 at
// "4,00" with 400,000, while row 3 hides its stored rate of 4. The total comes from JmlB5 and
// prints in TotB, so 70,000 still shows there when the row that holds it is blank.
TEST_F(Slip4_2MorePrint, ConstructionRowsPrintUnderTheirOwnGross) {
    const struct {
        const char* what;
        QVariantMap cells;
        std::initializer_list<Printed> printed;
    } cases[] = {
        {"only row 2",
         {{QStringLiteral("B23"), 10000000},
          {QStringLiteral("B24"), 4},
          {QStringLiteral("B25"), 400000},
          {QStringLiteral("B33"), 0},
          {QStringLiteral("B34"), 4},
          {QStringLiteral("B35"), 0},
          {QStringLiteral("JmlB5"), 400000}},
         {{"B13", ""},
          {"B14", ""},
          {"B15", ""},
          {"B23", "10.000.000"},
          {"B24", "4,00"},
          {"B25", "400.000"},
          {"B33", ""},
          {"B34", ""},
          {"TotB", "400.000"},
          {"terbilang", "Empat Ratus Ribu  Rupiah "}}},
        {"a row of gross 0 with a stored tax",
         {{QStringLiteral("B13"), 0},
          {QStringLiteral("B14"), 2},
          {QStringLiteral("B15"), 70000},
          {QStringLiteral("JmlB5"), 70000}},
         {{"B13", ""},
          {"B14", ""},
          {"B15", ""},
          {"TotB", "70.000"},
          {"terbilang", "Tujuh Puluh Ribu  Rupiah "}}},
        {"all rows 0",
         {{QStringLiteral("B13"), 0},
          {QStringLiteral("B23"), 0},
          {QStringLiteral("B33"), 0},
          {QStringLiteral("JmlB5"), 0}},
         {{"B15", ""}, {"B25", ""}, {"B35", ""}, {"TotB", "0"}, {"terbilang", ""}}},
        {"an empty total", {}, {{"B13", ""}, {"TotB", ""}, {"terbilang", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is constant, so the mode goes into a copy. Mode 1 keeps the party blocks in
        // their usual places; the exchange has its own test below.
        QVariantMap cells = c.cells;
        cells.insert(QStringLiteral("KD_PEMOTONG"), 1);
        storeBuild(cells);
        const auto doc = direct(kBuild);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        EXPECT_EQ(doc.title(), QStringLiteral("rptF113316"));
        expectPrinted(doc, c.printed);
    }
    // The slip still stored here is the last case, the one without amounts. The captions are
    // therefore checked on a page with no filled row.
    const QStringList labels = captions(direct(kBuild));
    for (const char* caption : {"2.", "Jasa Perencanaan Konstruksi", "Pemotong/Pemungut Pajak,"})
        EXPECT_TRUE(labels.contains(QLatin1String(caption))) << caption;
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The same rule as on the rent slip: only mode 3 moves the taxpayer to the upper block, and an
// empty mode prints as 1 and 2 do. This form has its own report, so the rule is checked for it
// separately.
TEST_F(Slip4_2MorePrint, ConstructionModeThreeExchangesThePartyBlocks) {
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
        storeBuild({{QStringLiteral("KD_PEMOTONG"), c.mode},
                    {QStringLiteral("ALM"), QStringLiteral("JL. MERDEKA NO. 1")},
                    {QStringLiteral("B13"), 10000000},
                    {QStringLiteral("B14"), 2},
                    {QStringLiteral("B15"), 200000},
                    {QStringLiteral("JmlB5"), 200000}});
        const auto doc = direct(kBuild);
        ASSERT_EQ(doc.pageCount(), 1) << shown().toStdString();
        // The row and the total are checked along with the parties, to show that the exchange
        // leaves the amounts in place.
        expectPrinted(doc, {{"NPWPLT", c.upperNpwp},
                            {"NMWPLT", c.upperName},
                            {"ALMLT", c.upperAddress},
                            {"NPWP", c.lowerNpwp},
                            {"NMWP", c.lowerName},
                            {"B13", "10.000.000"},
                            {"TotB", "200.000"}});
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// All three slips are stored before the first print. That works because storeOne removes only
// slips of the form it is storing.
TEST_F(Slip4_2MorePrint, TheGreyBoxesOfTheForms) {
    storeShares({{QStringLiteral("JmlB5"), 0}});
    storeBond({{QStringLiteral("PPhFinal"), 0}});
    storeBuild({{QStringLiteral("JmlB5"), 0}});
    // 144 dpi, ten twips a pixel. Inside each title box under its rule (the
    // construction slip's on its black shadow), and the construction slip's
    // total row over the gross and rate columns.
    const struct {
        // The left margin is part of each case because the bond's is 720 and that of the others
        // 1080; the top margin is 720 for all. The construction shadow is read at x (1080 + 8260)
        // / 10 = 934 and y (720 + 4000) / 10 = 472. A grey of 0 marks a point that should be
        // black.
        QString form;
        int left, x, y, grey;
    } cases[] = {{kShares, 1080, 1400, 3300, 192}, {kBond, 720, 900, 3700, 192},
                 {kBuild, 1080, 1800, 4100, 192},  {kBuild, 1080, 8260, 4000, 0},
                 {kBuild, 1080, 3500, 9300, 192},  {kBuild, 1080, 6700, 9400, 192}};
    for (const auto& c : cases) {
        // The construction form has four points, so the form code alone would not tell which one
        // failed. The position is added to the trace.
        SCOPED_TRACE(c.form.toStdString() + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        const auto doc = direct(c.form);
        QTemporaryDir dir;
        const QImage img = pdftext::pixels(doc, dir.path());
        ASSERT_FALSE(img.isNull());
        const int grey = qGray(img.pixel((c.left + c.x) / 10, (720 + c.y) / 10));
        // Black is given a margin up to 64, while the grey of the boxes must match exactly.
        if (c.grey == 0) {
            EXPECT_LT(grey, 64);
        } else {
            EXPECT_EQ(grey, c.grey);
        }
    }
}

// The same contract as for the lottery and interest slips: a message and no page from the direct
// print, a message and one blank page from the preview. Nothing is stored for these forms in this
// test, so the number cannot be found.
TEST_F(Slip4_2MorePrint, ASlipNotStoredIsSaidOnceAndNotPrinted) {
    for (const QString& form : {kShares, kBond, kBuild}) {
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

// Adds a third way to the same page: the printout class made for the form, called with the dialog
// flag. The direct print supplies the dump that the other two are measured against. The
// construction slip is in mode 3, so the exchanged blocks are compared too.
TEST_F(Slip4_2MorePrint, PreviewDirectPrintAndTheDialogFlagGiveTheSamePage) {
    storeShares(
        {{QStringLiteral("B13"), 1000000}, {QStringLiteral("B15"), 5000}, {QStringLiteral("JmlB5"), 5000}});
    storeBond({{QStringLiteral("k2"), 1000000},
               {QStringLiteral("JML"), 1000000},
               {QStringLiteral("PPhFinal"), 200000}});
    storeBuild({{QStringLiteral("KD_PEMOTONG"), 3},
                {QStringLiteral("B13"), 10000000},
                {QStringLiteral("B15"), 200000},
                {QStringLiteral("JmlB5"), 200000}});
    auto& ctx = mdlGeneral::context();
    for (const QString& form : {kShares, kBond, kBuild}) {
        SCOPED_TRACE(form.toStdString());
        const QString dump = direct(form).dump();
        EXPECT_EQ(preview(form).dump(), dump);
        // The call on the printout takes the period, number and correction but no taxpayer, so the
        // context has to be filled before it. The values are the ones direct passes, here as
        // strings, and they must agree with the stored slip.
        ctx.gCetakNPWP = kNpwp;
        ctx.gCetakZuvu = QStringLiteral("3");
        ctx.gCetakTahun = QStringLiteral("2009");
        ctx.gCetakPembetulan = QStringLiteral("0");
        auto printout = PrintoutClasses::instance().create(form);
        // A form code without a registered class would give no object, and the call below needs
        // one.
        ASSERT_TRUE(printout);
        PrintExtras extras;
        extras.bDisplayDialog = true;
        printout->pCetakSPTLNG(3, 2009, kNumber, 0, extras);
        // The newest entry of the printed list is the one from the printout call, as the direct
        // print came before it and the preview goes to another list.
        EXPECT_EQ(sink->printed.last().dump(), dump);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip4_2MorePrint, GoldenTexts) {
    // The figures follow the form's rates: 0.5 % of 250,000,000 is 1,250,000 and 0.1 % of
    // 40,000,000 is 40,000, which together give 1,290,000.
    storeShares({{QStringLiteral("B13"), 250000000},
                 {QStringLiteral("B14"), 0.5},
                 {QStringLiteral("B15"), 1250000},
                 {QStringLiteral("B23"), 40000000},
                 {QStringLiteral("B24"), 0.1},
                 {QStringLiteral("B25"), 40000},
                 {QStringLiteral("JmlB5"), 1290000},
                 {QStringLiteral("INVOICE"), QStringLiteral("SAHAM-3")},
                 {QStringLiteral("BURSA"), QStringLiteral("BURSA EFEK INDONESIA")}});
    // The amounts hang together: 99,000,000 less 98,000,000 is a discount of 1,000,000, the
    // interest of 1,500,000 makes it 2,500,000, and 20 % of that is the tax of 500,000. Here h1 to
    // k2 are all non-zero, so these optional items appear in the golden page.
    storeBond({{QStringLiteral("OptPPhFinTdkDiptg"), 0},
               {QStringLiteral("a1"), QStringLiteral("OBLIGASI FR0027")},
               {QStringLiteral("b1"), 100000000},
               {QStringLiteral("c1"), QStringLiteral("FR0027")},
               {QStringLiteral("d1"), 12.5},
               {QStringLiteral("E1"), QDate(2009, 1, 15)},
               {QStringLiteral("F1"), QDate(2008, 7, 15)},
               {QStringLiteral("G1"), QDate(2009, 3, 5)},
               {QStringLiteral("h1"), 98000000},
               {QStringLiteral("i1"), 99000000},
               {QStringLiteral("j2"), 1000000},
               {QStringLiteral("k2"), 1500000},
               {QStringLiteral("JML"), 2500000},
               {QStringLiteral("Tarif"), 20},
               {QStringLiteral("HoldingPeriode"), 50},
               {QStringLiteral("TimePeriode"), 50},
               {QStringLiteral("PPhFinal"), 500000},
               {QStringLiteral("INVOICE"), QStringLiteral("OBL-3")}});
    // All three rows are filled: 2 % of 10,000,000 and 4 % of 5,000,000 give 200,000 each, 4 % of
    // 2,000,000 gives 80,000, and the total is 480,000.
    storeBuild({{QStringLiteral("KD_PEMOTONG"), 1},
                {QStringLiteral("B13"), 10000000},
                {QStringLiteral("B14"), 2},
                {QStringLiteral("B15"), 200000},
                {QStringLiteral("B23"), 5000000},
                {QStringLiteral("B24"), 4},
                {QStringLiteral("B25"), 200000},
                {QStringLiteral("B33"), 2000000},
                {QStringLiteral("B34"), 4},
                {QStringLiteral("B35"), 80000},
                {QStringLiteral("JmlB5"), 480000},
                {QStringLiteral("INVOICE"), QStringLiteral("KONS-3")}});
    // The slips were all stored before the loop, one for each form, so each round only has to
    // print its form and compare the text and the dump with the two files named after the report.
    for (const auto& [form, designer] : {std::pair{kShares, "rptF113311"}, std::pair{kBond, "rptF113317"},
                                         std::pair{kBuild, "rptF113316"}}) {
        SCOPED_TRACE(designer);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
        const auto doc = direct(form);
        ASSERT_TRUE(doc.writePdf(pdf));
        golden::expect(QLatin1String(designer) + QStringLiteral(".txt"), golden::foldedText(pdf));
        golden::expect(QLatin1String(designer) + QStringLiteral(".dump"), doc.dump());
    }
}

}  // namespace
