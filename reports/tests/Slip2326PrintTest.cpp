// The PPh 26 slip of the PPh 23/26 family on the shared PPh 26 form: lines
// under their gross test, rates and estimated net income, the total in words
// without a currency word, the signer of the period's return, the display
// locale, a slip that is not stored, and the dialog flag that changes nothing.

#include <QImage>
#include <QTemporaryDir>

#include "COutF113308.h"
#include "PdfText.h"
#include "Print2326Fixture.h"
#include "mv/Settings.h"
#include "mv/test/Locale.h"

using namespace print2326;

namespace {

// Both the stored record and the print calls use this code, so a test that keeps the defaults
// prints the slip it has just stored.
const QString kSlip = QStringLiteral("F113308");
// Default number for storeSlip, direct and preview. The attachment further down is stored and
// printed under the same number, as it belongs to this slip.
const QString kNumber = QStringLiteral("000001/PPH26");

// Holds one fixed case, June 2009 with correction 0: a helper stores the return, another the slip,
// and two more print it, to the sink or as a preview. A test varies the amounts and reads the
// filled fields back by name.
class Slip2326Print : public Print2326Test {
  protected:
    // The period's return, whose signer signs the slip.
    void periodReturn(const QVariant& tick = 0) {
        // The tick lands in CHKC2 and decides who signs: with 0 the tests below expect Budi
        // Santoso, Direktur, with 1 Siti Aminah, Kuasa. The report date is 10 July, a different
        // day and month from the slip's own 15 June, so a slip dated from the return would show.
        storeReturn(6, 2009,
                    {{QStringLiteral("TGL_LAPOR"), QDate(2009, 7, 10)}, {QStringLiteral("CHKC2"), tick}},
                    kSchema2009);
    }

    // The cells come in by value, so the caller's map stays as it was. A test passes just its
    // amounts; the identity cells are added here.
    void storeSlip(QVariantMap cells, const QString& number = kNumber) {
        // insert replaces an existing key, so from here on the fixed values win over whatever a
        // test passed under the same names.
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 6);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), number);
        // The printed date comes from this cell: 15 June 2009 is expected as TGLCTK "15", BLNCTK
        // "Juni" and THNCTK "2009".
        cells.insert(QStringLiteral("TGL_POTONG"), QDate(2009, 6, 15));
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("NON RESIDENT LTD"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("1 RAFFLES PLACE, SINGAPORE"));
        cells.insert(QStringLiteral("INVOICE"), QStringLiteral("INV-26"));
        // Period, correction, number and NPWP are given twice, as cells in the text and as
        // arguments of the record. Both have to agree with what direct and preview ask for, or the
        // slip counts as not stored.
        addDocument(kSlip, QStringLiteral("05"), number, textOf(kSlip, cells), 6, 2009, 0, kNpwp,
                    QStringLiteral("114"));
    }
    // Prints without a preview and returns what reached the sink. The sink's count before the call
    // is compared with the count after it, which tells a new printout from one left by an earlier
    // call in the same test.
    mv::report::Document direct(const QString& number = kNumber) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kSlip, 6, 2009, number, 0);
        // An empty document stands for "nothing was printed", and callers see it as pageCount() 0.
        // Without the comparison, last() would be called on an empty list or hand back an older
        // printout.
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // The same request through pCetakSPT, whose result is recorded in the output's previews and
    // not in the sink. A preview can therefore appear while the printed list stays empty.
    mv::report::Document preview(const QString& number = kNumber) {
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, kSlip, 6, 2009, number, 0);
        return output->previews.size() == before ? mv::report::Document() : output->previews.last().document;
    }
    // Takes a plain char name so that the tests can keep field names in simple literal arrays and
    // loop over them.
    static QString t(const mv::report::Document& doc, const char* name) {
        return text(doc, QLatin1String(name));
    }
};

TEST_F(Slip2326Print, OnlyLinesWithAGrossPrintAndTheWordsCarryNoCurrency) {
    periodReturn();
    storeSlip({{QStringLiteral("A52"), 20000000},
               {QStringLiteral("A54"), 20},
               {QStringLiteral("A55"), 4000000},
               {QStringLiteral("A14"), 20},  // a line without gross prints blank
               {QStringLiteral("A15"), 5000},
               {QStringLiteral("JMLA5"), 4000000}});
    const auto doc = direct();
    // Stops here if nothing was printed; the field checks below would otherwise fail one by one on
    // an empty document and hide the cause.
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(t(doc, "A52"), QStringLiteral("20.000.000"));
    EXPECT_EQ(t(doc, "A54"), QStringLiteral("20,00"));
    EXPECT_EQ(t(doc, "A55"), QStringLiteral("4.000.000"));
    // A14 and A15 are stored and suppressed; the other names were never stored. Both kinds have to
    // come out as empty text, not as "0" or "0,00".
    for (const char* blank : {"A12", "A14", "A15", "A22", "A82", "A83", "A84", "A102", "A105"})
        EXPECT_EQ(t(doc, blank), QString()) << blank;
    EXPECT_EQ(t(doc, "JmlA5"), QStringLiteral("4.000.000"));
    // The comparison is exact, so the closing space belongs to the expected words. The final slip
    // below ends in "Rupiah " instead.
    EXPECT_EQ(t(doc, "terbilang"), QStringLiteral("Empat Juta "));
    // The values come from three places: the date, the payee, the number and the invoice from
    // storeSlip, the signer from the return chosen by periodReturn, and the taxpayer's name and
    // city from data the fixture sets up, since no cell here holds them.
    const std::vector<std::pair<const char*, const char*>> identity = {
        {"TGLCTK", "15"},
        {"BLNCTK", "Juni"},
        {"THNCTK", "2009"},
        {"KOTA_WP", "Jakarta"},
        {"ttdPJBT", "Budi Santoso"},
        {"JbtnPjbt", "Direktur"},
        {"NPWP", "01.234.567.4-001.000"},
        {"NMWP", "PT MAJU JAYA"},
        {"NPWPLT", "09.876.543.2-109.000"},
        {"NMWPLT", "NON RESIDENT LTD"},
        {"ALMLT", "1 RAFFLES PLACE, SINGAPORE"},
        {"NoBukti", "000001/PPH26"},
        {"Invoice", "INV-26"}};
    for (const auto& [name, value] : identity) EXPECT_EQ(t(doc, name), QLatin1String(value)) << name;
    // A clean print says nothing. On failure the joined texts show which message came up.
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Slip2326Print, LinesEightAndNinePrintTheirEstimatedNetIncome) {
    periodReturn();
    storeSlip({{QStringLiteral("A82"), 100000000},
               {QStringLiteral("A83"), 25},
               {QStringLiteral("A84"), 20},
               {QStringLiteral("A85"), 5000000},
               {QStringLiteral("A92"), 0},
               {QStringLiteral("A93"), 50},
               {QStringLiteral("JMLA5"), 0}});
    const auto doc = direct();
    EXPECT_EQ(t(doc, "A82"), QStringLiteral("100.000.000"));
    EXPECT_EQ(t(doc, "A83"), QStringLiteral("25,00"));
    EXPECT_EQ(t(doc, "A84"), QStringLiteral("20,00"));
    EXPECT_EQ(t(doc, "A85"), QStringLiteral("5.000.000"));
    // A93 holds 50, yet the 0 in A92 keeps it off the paper.
    EXPECT_EQ(t(doc, "A93"), QString());
    // A total of 0 prints, its words do not.
    EXPECT_EQ(t(doc, "JmlA5"), QStringLiteral("0"));
    EXPECT_EQ(t(doc, "terbilang"), QString());
}

TEST_F(Slip2326Print, TheProxyOfThePeriodsReturnSigns) {
    // The tick of 1 is the sole difference from the other tests' return, so the changed name and
    // position can be put down to it. The slip itself needs no amounts for this.
    periodReturn(1);
    storeSlip({{QStringLiteral("JMLA5"), 0}});
    const auto doc = direct();
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), QStringLiteral("Kuasa"));
}

TEST_F(Slip2326Print, TheDateAndAmountsFollowTheDisplayLocale) {
    periodReturn();
    storeSlip(
        {{QStringLiteral("A12"), 1500000}, {QStringLiteral("A14"), 20}, {QStringLiteral("JMLA5"), 300000}});
    // A named object, so that it lives through the printing; an unnamed temporary would be gone at
    // the semicolon. The cells were stored before it, so the locale can act on the output alone:
    // 1500000 is expected as "1,500,000" here and would be "1.500.000" under the default.
    mv::test::DisplayLocale english("en_US");
    const auto doc = direct();
    EXPECT_EQ(t(doc, "BLNCTK"), QStringLiteral("June"));
    EXPECT_EQ(t(doc, "A12"), QStringLiteral("1,500,000"));
    EXPECT_EQ(t(doc, "A14"), QStringLiteral("20.00"));
}

// The return is stored and the slip is not, so the message is about the slip. The two ways of
// printing differ: the preview still shows one page with blank fields, the direct print sends
// nothing to the sink.
TEST_F(Slip2326Print, ASlipNotStoredIsSaidOnceAndNotPrinted) {
    periodReturn();
    const auto shown = preview();
    ASSERT_EQ(messages->shown().size(), 1);
    ASSERT_EQ(shown.pageCount(), 1);
    for (const char* blank : {"TGLCTK", "NPWPLT", "NoBukti", "A12", "JmlA5", "terbilang"})
        EXPECT_EQ(t(shown, blank), QString()) << blank;
    EXPECT_EQ(direct().pageCount(), 0);
    // The count runs on from the preview: one message there and one from the direct print make 2.
    // Clearing the messages in between would change this number.
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

// Prints the same stored slip twice, with the flag off and then on, and compares the complete
// dumps, so a difference in a field no other test looks at would show as well.
TEST_F(Slip2326Print, TheDialogFlagChangesNothing) {
    periodReturn();
    storeSlip({{QStringLiteral("A12"), 1500000}, {QStringLiteral("JMLA5"), 300000}});
    // The print class is called directly here, not through COutputPPh, and its call has no
    // argument for the NPWP. The test therefore fills the context itself; the month, year and
    // correction are text there and must match the numbers passed to pCetakSPTLNG below.
    auto& ctx = mdlGeneral::context();
    ctx.gCetakNPWP = kNpwp;
    ctx.gCetakZuvu = QStringLiteral("6");
    ctx.gCetakTahun = QStringLiteral("2009");
    ctx.gCetakPembetulan = QStringLiteral("0");
    QStringList dumps;
    for (bool dialog : {false, true}) {
        // A new printout for each pass, so nothing the first one kept can make the second look
        // alike.
        auto printout = PrintoutClasses::instance().create(kSlip);
        ASSERT_TRUE(printout);
        PrintExtras extras;
        extras.bDisplayDialog = dialog;
        printout->pCetakSPTLNG(6, 2009, kNumber, 0, extras);
        // dumps grows by one per pass, so the expected count is 1 and then 2: each pass printed
        // exactly once, with the flag on as well.
        ASSERT_EQ(sink->printed.size(), dumps.size() + 1);
        dumps << sink->printed.last().dump();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The final PPh 23 slip on a cooperative's savings interest.
class Final2326Print : public Slip2326Print {
  protected:
    // Interest and tax are free and need not fit together, which lets a test set one of them to 0.
    // The rate is stored as 20 on purpose of the check on Label704, which must read 15 %.
    void storeFinal(const QVariant& interest, const QVariant& tax) {
        const QString form = QStringLiteral("F113307"), number = QStringLiteral("000002/PPH23");
        addDocument(form, QStringLiteral("04"), number,
                    textOf(form, {{QStringLiteral("NPWP"), kNpwp},
                                  {QStringLiteral("MS_PAJAK"), 6},
                                  {QStringLiteral("TH_PAJAK"), 2009},
                                  {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                  {QStringLiteral("TGL_POTONG"), QDate(2009, 6, 15)},
                                  {QStringLiteral("NOBUKTI"), number},
                                  {QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp},
                                  {QStringLiteral("NMWPLT"), QStringLiteral("ANGGOTA KOPERASI")},
                                  {QStringLiteral("ALMLT"), QStringLiteral("JL. MAWAR 3")},
                                  {QStringLiteral("JMLPHSL"), interest},
                                  {QStringLiteral("TARIFPHSL"), 20},
                                  {QStringLiteral("PPHDIPTG"), tax}}),
                    6, 2009, 0, kNpwp, QStringLiteral("114"));
    }
    // The counterpart of direct for form F113307, with the same empty document when nothing was
    // printed. The word final is special in C++ just in certain places, so it is a legal method
    // name.
    mv::report::Document final() {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, QStringLiteral("F113307"), 6, 2009, QStringLiteral("000002/PPH23"), 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
};

TEST_F(Final2326Print, TheAmountsPrintTogetherAndTheWordsFollowTheTax) {
    periodReturn();
    // Two separate tests show up here. The amounts hang on the interest: with 0 and a tax of 5,000
    // both stay blank, with 1,000,000 and a tax of 0 both print, the tax as "0". The words hang on
    // the tax: 5,000 is spelled out although its figure is blank, and 0 gives no words.
    const struct {
        QVariant interest, tax;
        const char *shownInterest, *shownTax, *words;
    } cases[] = {
        {1500000, 225000, "1.500.000", "225.000", "Dua Ratus Dua Puluh Lima Ribu  Rupiah "},
        {0, 5000, "", "", "Lima Ribu  Rupiah "},
        {1000000, 0, "1.000.000", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownInterest);
        // Every case stores its slip under the same number and period, so the previous one has to
        // go first. The condition on KD_FORM leaves the return in place, which is stored once
        // before the loop.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113307'"));
        storeFinal(c.interest, c.tax);
        const auto doc = final();
        // An ASSERT leaves the whole test, so the remaining cases do not run after a case that
        // printed nothing.
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(t(doc, "JmlPhsl"), QLatin1String(c.shownInterest));
        EXPECT_EQ(t(doc, "PPhDiptg"), QLatin1String(c.shownTax));
        EXPECT_EQ(t(doc, "terbilang"), QLatin1String(c.words));
        // The form's fixed rate, whatever the slip stores.
        EXPECT_EQ(t(doc, "Label704"), QStringLiteral("15 %"));
        EXPECT_EQ(t(doc, "NoBukti"), QStringLiteral("000002/PPH23"));
        EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Budi Santoso"));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Final2326Print, TheDateAndAmountsFollowTheDisplayLocale) {
    periodReturn();
    storeFinal(1500000, 225000);
    // Set after storing and before printing, so the month name and the grouping are decided by the
    // print itself.
    mv::test::DisplayLocale english("en_US");
    const auto doc = final();
    EXPECT_EQ(t(doc, "BLNCTK"), QStringLiteral("June"));
    EXPECT_EQ(t(doc, "JmlPhsl"), QStringLiteral("1,500,000"));
}

TEST_F(Final2326Print, GoldenTexts) {
    periodReturn();
    storeFinal(1500000, 225000);
    // The directory is removed with this object, so it has to outlive the reading of the PDF
    // below.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("final.pdf"));
    const auto doc = final();
    // The text is read back from this file, so there is no point in going on if it could not be
    // written.
    ASSERT_TRUE(doc.writePdf(pdf));
    // Two comparisons of one document: the text as it can be read from the finished PDF, and below
    // it the dump of the document itself. A wanted change of the form usually touches both golden
    // files.
    golden::expect(QStringLiteral("rptF113307.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptF113307.dump"), doc.dump());
}

// The bond-interest attachment of the slip 000001/PPH26.
class Attachment2326Print : public Slip2326Print {
  protected:
    // gtest builds a new fixture object for each test, so the pattern is in force before every
    // test body here. The expected "15/06/2009" and "02/01/2008" rest on it.
    Attachment2326Print() { mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY")); }
    void storeAttachment(QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 6);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        // The attachment names the slip it belongs to in NOBUKTIPTG, where the slip itself uses
        // NOBUKTI. It still prints in the field NoBukti.
        cells.insert(QStringLiteral("NOBUKTIPTG"), kNumber);
        cells.insert(QStringLiteral("TGL_POTONG"), QDate(2009, 6, 15));
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("PEMEGANG OBLIGASI"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. SUDIRMAN 5"));
        // Map keys are case-sensitive, and the table cells of this form have lower-case names.
        cells.insert(QStringLiteral("a1"), QStringLiteral("OBLIGASI PT ABC"));
        addDocument(QStringLiteral("F113318"), QStringLiteral("06"), kNumber,
                    textOf(QStringLiteral("F113318"), cells), 6, 2009, 0, kNpwp, QStringLiteral("114"));
    }
    // Works as direct does, with the attachment's form as the default and the shared slip number.
    mv::report::Document print(const QString& form = QStringLiteral("F113318")) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, form, 6, 2009, kNumber, 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    // An item that find() does not return counts as unticked, so the null pointer is never
    // followed.
    static bool ticked(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        return i && i->checked;
    }
};

TEST_F(Attachment2326Print, TheArticleAndTheNotWithheldTickFollowTheRecord) {
    periodReturn();
    // Article 0 ticks CheckBox1 and article 1 CheckBox2; exactly one of the two is ticked in each
    // case. An empty article behaves like 1, and an empty notWithheld like 0, so a record without
    // either value prints as PPh 26 with the last box open.
    const struct {
        QVariant article, notWithheld;
        bool ps23, ps26, box;
    } cases[] = {
        {0, 1, true, false, true},
        {1, 0, false, true, false},
        {QVariant(), QVariant(), false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.article.toString().toStdString());
        // The three cases share one number and period; without this the earlier attachment would
        // still be stored when the next is added.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318'"));
        storeAttachment(
            {{QStringLiteral("OPTPPH"), c.article}, {QStringLiteral("OPTPPHPS23"), c.notWithheld}});
        const auto doc = print();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(ticked(doc, "CheckBox1"), c.ps23);
        EXPECT_EQ(ticked(doc, "CheckBox2"), c.ps26);
        EXPECT_EQ(ticked(doc, "optPPhFinTdkDiptg"), c.box);
        // On paper: the cross fills the middle of a ticked box (144 dpi, ten
        // twips a pixel), an unticked one is white there.
        QTemporaryDir dir;
        const QImage img = pdftext::pixels(doc, dir.path());
        ASSERT_FALSE(img.isNull());
        // Looks at the rendered page, where the checks above looked at the document's flags. The
        // pointer from find() is used directly, so the name must exist on the form.
        auto inked = [&](const char* name) {
            const QRect r = doc.find(QLatin1String(name))->rect;
            // Twips become pixels by dividing by ten. A box at left 1000, top 500 and height 210
            // is probed at x = 1075 / 10 = 107 and y = 605 / 10 = 60. No margin is added, so the
            // rectangle is taken as measured from the corner of the page.
            const int x = (r.left() + 75) / 10, y = (r.top() + r.height() / 2) / 10;
            // Nine pixels around the point are tried, as the integer division can miss a thin
            // cross by one. A single dark one is enough.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (qGray(img.pixel(x + dx, y + dy)) < 128) return true;
            return false;
        };
        EXPECT_EQ(inked("CheckBox1"), c.ps23);
        EXPECT_EQ(inked("CheckBox2"), c.ps26);
        EXPECT_EQ(inked("optPPhFinTdkDiptg"), c.box);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Attachment2326Print, ValuesPrintUnderTheirTestsAndTheDatesAsStored) {
    periodReturn();
    // The sample holds the edge cases together: b1 and k2 are 0, g1 is missing, and j2 is
    // negative, the difference of i1 and h1, 8,500,000 - 10,000,000 = -1,500,000. JML is 0 as well
    // but has to print.
    storeAttachment({{QStringLiteral("OPTPPH"), 0},
                     {QStringLiteral("b1"), 0},
                     {QStringLiteral("c1"), QStringLiteral("SERI-7")},
                     {QStringLiteral("d1"), 12.5},
                     {QStringLiteral("e1"), QDate(2009, 6, 15)},
                     {QStringLiteral("f1"), QDate(2008, 1, 2)},
                     {QStringLiteral("h1"), 10000000},
                     {QStringLiteral("i1"), 8500000},
                     {QStringLiteral("j2"), -1500000},
                     {QStringLiteral("k2"), 0},
                     {QStringLiteral("JML"), 0},
                     {QStringLiteral("INVOICE"), QStringLiteral("CATATAN")}});
    const auto doc = print();
    // A zero in b1 or k2 prints blank while the total prints "0". In f1 the day and the month are
    // both below 13, so "02/01/2008" also proves their order.
    const std::vector<std::pair<const char*, const char*>> values = {{"d1", "12,50"},
                                                                     {"e1", "15/06/2009"},
                                                                     {"f1", "02/01/2008"},
                                                                     {"g1", ""},
                                                                     {"j2", "-1.500.000"},
                                                                     {"b1", ""},
                                                                     {"k2", ""},
                                                                     {"jml", "0"},
                                                                     {"h1", "10.000.000"},
                                                                     {"i1", "8.500.000"},
                                                                     {"a1", "OBLIGASI PT ABC"},
                                                                     {"c1", "SERI-7"},
                                                                     {"NoBukti", "000001/PPH26"},
                                                                     {"Invoice", "CATATAN"},
                                                                     {"NKKPP", ""},
                                                                     {"NMWP", "PT MAJU JAYA"},
                                                                     {"ttdPJBT", "Budi Santoso"},
                                                                     {"BLNCTK", "Juni"}};
    for (const auto& [name, value] : values) EXPECT_EQ(t(doc, name), QLatin1String(value)) << name;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Attachment2326Print, ThePreviewIsModalAndShowsTheFilledForm) {
    periodReturn();
    storeAttachment({{QStringLiteral("OPTPPH"), 1}, {QStringLiteral("JML"), 2500000}});
    COutputPPh out;
    out.pCetakSPT(kNpwp, QStringLiteral("F113318"), 6, 2009, kNumber, 0);
    ASSERT_EQ(output->previews.size(), 1);
    EXPECT_EQ(output->previews.first().modality, mv::report::Modality::Modal);
    // A reference into the recorded previews, valid as long as no further preview is added in this
    // test.
    const auto& doc = output->previews.first().document;
    EXPECT_EQ(t(doc, "jml"), QStringLiteral("2.500.000"));
    EXPECT_EQ(t(doc, "NoBukti"), QStringLiteral("000001/PPH26"));
    EXPECT_TRUE(ticked(doc, "CheckBox2"));
}

// Previews first and prints second, as the message counts of 1 and 2 build on each other. The
// preview stays modal even without a record and shows a blank total.
TEST_F(Attachment2326Print, AnAttachmentNotStoredIsSaidOnceAndNotPrinted) {
    periodReturn();
    COutputPPh out;
    out.pCetakSPT(kNpwp, QStringLiteral("F113318"), 6, 2009, kNumber, 0);
    ASSERT_EQ(messages->shown().size(), 1);
    ASSERT_EQ(output->previews.size(), 1);
    EXPECT_EQ(output->previews.first().modality, mv::report::Modality::Modal);
    EXPECT_EQ(t(output->previews.first().document, "jml"), QString());
    EXPECT_EQ(print().pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

TEST_F(Attachment2326Print, GoldenTexts) {
    periodReturn();
    // The amounts agree with each other: j2 is 99,500,000 - 98,000,000 = 1,500,000, and JML is j2
    // + k2 = 6,500,000. Changing a value here changes both golden files.
    storeAttachment({{QStringLiteral("OPTPPH"), 0},
                     {QStringLiteral("OPTPPHPS23"), 1},
                     {QStringLiteral("b1"), 100000000},
                     {QStringLiteral("c1"), QStringLiteral("SERI-7")},
                     {QStringLiteral("d1"), 12.5},
                     {QStringLiteral("e1"), QDate(2009, 6, 15)},
                     {QStringLiteral("f1"), QDate(2008, 1, 2)},
                     {QStringLiteral("g1"), QDate(2009, 6, 10)},
                     {QStringLiteral("h1"), 98000000},
                     {QStringLiteral("i1"), 99500000},
                     {QStringLiteral("j2"), 1500000},
                     {QStringLiteral("k2"), 5000000},
                     {QStringLiteral("JML"), 6500000}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("attachment.pdf"));
    const auto doc = print();
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptF113318.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptF113318.dump"), doc.dump());
}

TEST_F(Slip2326Print, GoldenTexts) {
    periodReturn();
    storeSlip({{QStringLiteral("A22"), 50000000},
               {QStringLiteral("A24"), 20},
               {QStringLiteral("A25"), 10000000},
               {QStringLiteral("A82"), 100000000},
               {QStringLiteral("A83"), 25},
               {QStringLiteral("A84"), 20},
               {QStringLiteral("A85"), 5000000},
               {QStringLiteral("JMLA5"), 15000000}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    const auto doc = direct();
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptF113308-2326.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptF113308-2326.dump"), doc.dump());
}

}  // namespace
