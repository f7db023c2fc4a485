// The 2009 PPh 23 slip: its lines under their gross test, the other
// services named from the list of the tax year, a name that cannot be found,
// the thirteen tariffs on every line, a slip that is not stored, and the
// layout the period's return chooses.

#include <QImage>
#include <QTemporaryDir>

#include "PdfText.h"
#include "Print2326Fixture.h"

using namespace print2326;

namespace {

// One form code serves both layouts. It is the same in the record and in the print call; the
// layouts differ in the schema the cells are written with and in the title of the printout.
const QString kSlip = QStringLiteral("F113306");
const QString kNumber = QStringLiteral("000001/PPH23");

// Takes the month and year in each helper, unlike a fixture bound to one period, because the tests
// compare periods with different service lists and layouts. Return, slip and print call must name
// the same period.
class Slip23Print : public Print2326Test {
  protected:
    // The period's return of the 2009 layout, whose signer signs the slip.
    void periodReturn(int month, int year) {
        // kSchema2009 makes this a return of the newer layout, and by that the slip prints in the
        // newer layout too, also for a period in 2008. The report date is the 20th, apart from the
        // slip's 10th.
        storeReturn(month, year,
                    {{QStringLiteral("TGL_LAPOR"), QDate(year, month, 20)}, {QStringLiteral("CHKC2"), 0}},
                    kSchema2009);
    }
    // The test's cells are completed here; a fixed name overrides the same name passed in, as
    // insert replaces.
    void storeSlip(int month, int year, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), month);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), kNumber);
        cells.insert(QStringLiteral("TGL_POTONG"), QDate(year, month, 10));
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("CV JASA"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. MELATI 9"));
        // The text is built for F113306_2009 but stored under the plain form code. The suffix
        // belongs to the cell schema, not to the record.
        addDocument(kSlip, QStringLiteral("03"), kNumber, textOf(QStringLiteral("F113306_2009"), cells),
                    month, year, 0, kNpwp, QStringLiteral("114"));
    }
    // Returns the new printout, or an empty document with no pages if the sink's count did not
    // grow.
    mv::report::Document direct(int month, int year) {
        const auto before = sink->printed.size();
        COutputPPh out;
        out.pCetakSPTLNG(kNpwp, kSlip, month, year, kNumber, 0);
        return sink->printed.size() == before ? mv::report::Document() : sink->printed.last();
    }
    static QString t(const mv::report::Document& doc, const char* name) {
        return text(doc, QLatin1String(name));
    }
};

TEST_F(Slip23Print, LinesPrintUnderTheirGrossAndTariffsOnEveryLine) {
    periodReturn(1, 2009);
    // The amounts do not add up on purpose of no calculation: what is stored is what prints. A76a
    // stays 150.000 although 15 % of a third of 10,000,000 would be about 500,000, and JMLA6 stays
    // 415.000.
    storeSlip(1, 2009,
              {{QStringLiteral("A73a"), 10000000},
               {QStringLiteral("A74a"), 33.3333},
               {QStringLiteral("A75a"), 15},
               {QStringLiteral("A76a"), 150000},
               {QStringLiteral("A23"), 0},
               {QStringLiteral("A26"), 5000},
               {QStringLiteral("A15"), 15},
               {QStringLiteral("A25"), 2},
               {QStringLiteral("JMLA6"), 415000}});
    const auto doc = direct(1, 2009);
    ASSERT_EQ(doc.pageCount(), 1) << messages->texts().join(u'|').toStdString();
    // The title names the layout that was printed, so this also proves that the return chose the
    // newer one.
    EXPECT_EQ(doc.title(), QStringLiteral("rptF113306_2009"));
    EXPECT_EQ(t(doc, "A73a"), QStringLiteral("10.000.000"));
    // The stored 33.3333 is cut to two decimals for display.
    EXPECT_EQ(t(doc, "A74a"), QStringLiteral("33,33"));
    EXPECT_EQ(t(doc, "A76a"), QStringLiteral("150.000"));
    // Line 2 has no gross: its tax stays blank; the total is the stored one.
    EXPECT_EQ(t(doc, "A23"), QString());
    // The 5,000 is stored, but A23 is 0, and the gross decides for the whole line.
    EXPECT_EQ(t(doc, "A26"), QString());
    EXPECT_EQ(t(doc, "A6"), QStringLiteral("415.000"));
    EXPECT_EQ(t(doc, "Terbilang"), QStringLiteral("Empat Ratus Lima Belas Ribu  Rupiah "));
    // The tariffs of the slip, also on lines without amounts.
    EXPECT_EQ(t(doc, "A15"), QStringLiteral("15,00 %"));
    EXPECT_EQ(t(doc, "A25"), QStringLiteral("2,00 %"));
    EXPECT_EQ(t(doc, "A75a"), QStringLiteral("15,00 %"));
    // With no tariff stored the number is empty and the sign remains, so the text is a space and
    // "%", not an empty string.
    EXPECT_EQ(t(doc, "A35"), QStringLiteral(" %"));
    EXPECT_EQ(t(doc, "A8c5"), QStringLiteral(" %"));
    EXPECT_EQ(t(doc, "ttdPJBT"), QStringLiteral("Budi Santoso"));
    EXPECT_EQ(t(doc, "NoBukti"), kNumber);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Slip23Print, OtherServicesAreNamedFromTheListOfTheTaxYear) {
    // One code, two names: "04" means another service in the list for 2008 than in the list for
    // 2009. Both returns use the newer layout, so the difference comes from the tax year and not
    // from the form.
    const struct {
        int month, year;
        const char* name;
    } cases[] = {{12, 2008, "Jasa pengawasan konstruksi"}, {1, 2009, "Jasa Penilai (Appraisal)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        periodReturn(c.month, c.year);
        // The cases lie in different periods, so the second slip is stored beside the first and
        // nothing has to be deleted in between.
        storeSlip(c.month, c.year,
                  {{QStringLiteral("A8a2"), QStringLiteral("04")},
                   {QStringLiteral("A8a3"), 2000000},
                   {QStringLiteral("A8b2"), QStringLiteral("00")},
                   {QStringLiteral("A8b3"), 1000000},
                   {QStringLiteral("JMLA6"), 0}});
        const auto doc = direct(c.month, c.year);
        EXPECT_EQ(t(doc, "A8a2"), QLatin1String(c.name));
        EXPECT_EQ(t(doc, "A8a3"), QStringLiteral("2.000.000"));
        // No service chosen: the amounts without a name.
        EXPECT_EQ(t(doc, "A8b2"), QString());
        EXPECT_EQ(t(doc, "A8b3"), QStringLiteral("1.000.000"));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Slip23Print, AServiceThatCannotBeNamedIsSaidOnceAndTheSlipGoesOn) {
    periodReturn(1, 2009);
    // Two codes have no name here, "02" and "99", and still one message is expected for the slip.
    // "05" comes after them and is named, which shows that the search goes on after a failure. Its
    // line has no gross in A8c3, so the name does not depend on one.
    storeSlip(1, 2009,
              {{QStringLiteral("A8a2"), QStringLiteral("02")},
               {QStringLiteral("A8a3"), 1000000},
               {QStringLiteral("A8b2"), QStringLiteral("99")},
               {QStringLiteral("A8c2"), QStringLiteral("05")},
               {QStringLiteral("A8c5"), 2},
               {QStringLiteral("JMLA6"), 20000}});
    const auto doc = direct(1, 2009);
    EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(t(doc, "A8a2"), QString());
    EXPECT_EQ(t(doc, "A8b2"), QString());
    EXPECT_EQ(t(doc, "A8c2"), QStringLiteral("Jasa Aktuaris"));
    // The amounts, the total and its words do not wait for the name.
    EXPECT_EQ(t(doc, "A8a3"), QStringLiteral("1.000.000"));
    EXPECT_EQ(t(doc, "A6"), QStringLiteral("20.000"));
    EXPECT_EQ(t(doc, "Terbilang"), QStringLiteral("Dua Puluh Ribu  Rupiah "));
    EXPECT_EQ(t(doc, "A8c5"), QStringLiteral("2,00 %"));
    EXPECT_EQ(t(doc, "A15"), QStringLiteral(" %"));
}

TEST_F(Slip23Print, ASlipNotStoredIsSaidOnceAndNotPrinted) {
    periodReturn(1, 2009);
    // Goes through pCetakSPT for the preview first. It shows a form without the slip's data and
    // says so once; the direct print below adds the second message and prints nothing.
    COutputPPh out;
    out.pCetakSPT(kNpwp, kSlip, 1, 2009, kNumber, 0);
    ASSERT_EQ(messages->shown().size(), 1);
    ASSERT_EQ(output->previews.size(), 1);
    const auto& doc = output->previews.first().document;
    for (const char* blank : {"TGLCTK", "NPWPLT", "A13", "A6", "Terbilang"})
        EXPECT_EQ(t(doc, blank), QString()) << blank;
    // Without a stored slip the form shows its own tariff. A stored slip that lacks A15 prints "
    // %" instead, as the test above expects, so the two cases must be kept apart.
    EXPECT_EQ(t(doc, "A15"), QStringLiteral("15,00 %"));
    EXPECT_EQ(direct(1, 2009).pageCount(), 0);
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(sink->printed.isEmpty());
}

// The older layout, chosen for the periods whose return has it.
class OlderSlip23Print : public Slip23Print {
  protected:
    // Differs from periodReturn in leaving out the schema, so storeReturn's default applies and
    // the older layout is printed.
    void olderReturn(int month, int year) {
        storeReturn(month, year,
                    {{QStringLiteral("TGL_LAPOR"), QDate(year, month, 20)}, {QStringLiteral("CHKC2"), 0}});
    }
    // The withholding date is an argument of its own because it may lie outside the tax month, or
    // be empty, which is why it is a QVariant. The cells are written with the schema of the plain
    // form code.
    void storeOlder(int month, int year, const QVariant& withheld, QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), kNpwp);
        cells.insert(QStringLiteral("MS_PAJAK"), month);
        cells.insert(QStringLiteral("TH_PAJAK"), year);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), kNumber);
        cells.insert(QStringLiteral("TGL_POTONG"), withheld);
        cells.insert(QStringLiteral("NPWPLT"), printfixture::kPayeeNpwp);
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("CV JASA"));
        addDocument(kSlip, QStringLiteral("03"), kNumber, textOf(kSlip, cells), month, year, 0, kNpwp,
                    QStringLiteral("114"));
    }
};

TEST_F(OlderSlip23Print, TheServicesCaptionsFollowTheWithholdingDate) {
    // The rows stand on both sides of each border. 31 December 2006 is the last day of the first
    // pair of captions and 1 January 2007 the first of the second; 8 April 2007 still has No.PER
    // 178/PJ/2006 and 9 April has No.PER 70/PJ/2007. Label680 changes at the first border alone.
    // An empty date gets the latest captions.
    const struct {
        int month, year;
        QVariant withheld;
        const char *first, *second;
    } cases[] = {
        {12, 2006, QDate(2006, 12, 31), "Jasa lain ex. SK Orvenda", "No.KEP 170/PJ/2002:"},
        {1, 2007, QDate(2007, 1, 1), "Jasa lain ex. PER Orvenda", "No.PER 178/PJ/2006:"},
        {4, 2007, QDate(2007, 4, 8), "Jasa lain ex. PER Orvenda", "No.PER 178/PJ/2006:"},
        {5, 2007, QDate(2007, 4, 9), "Jasa lain ex. PER Orvenda", "No.PER 70/PJ/2007:"},
        {6, 2007, QVariant(), "Jasa lain ex. PER Orvenda", "No.PER 70/PJ/2007:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        olderReturn(c.month, c.year);
        storeOlder(c.month, c.year, c.withheld, {{QStringLiteral("JMLA6"), 0}});
        const auto doc = direct(c.month, c.year);
        // The captions belong to the older layout, so a slip in the other one ends the test here.
        ASSERT_EQ(doc.title(), QStringLiteral("rptF113306"));
        EXPECT_EQ(t(doc, "Label680"), QLatin1String(c.first));
        EXPECT_EQ(t(doc, "Label681"), QLatin1String(c.second));
        EXPECT_EQ(t(doc, "Label701"), QStringLiteral("1."));
    }
}

TEST_F(OlderSlip23Print, ServicesAreNamedFromTheListOfTheWithholdingDayInTheTaxMonth) {
    // Caption and list go by different dates. In the second case the caption follows the real
    // date, 15 December 2006, while the names are sought for the 15th in the tax month, January
    // 2007. Code "05" therefore gives the same service as in the first case although the captions
    // differ.
    const struct {
        int month, year;
        QDate withheld;
        const char* caption;
    } cases[] = {{2, 2007, QDate(2007, 2, 10), "No.PER 178/PJ/2006:"},
                 {1, 2007, QDate(2006, 12, 15), "No.KEP 170/PJ/2002:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        olderReturn(c.month, c.year);
        storeOlder(c.month, c.year, c.withheld,
                   {{QStringLiteral("A8a2"), QStringLiteral("05")},
                    {QStringLiteral("A8b2"), QStringLiteral("00")},
                    {QStringLiteral("A8b3"), 1000000},
                    {QStringLiteral("A8c2"), QStringLiteral("05")},
                    {QStringLiteral("A8c3"), 0},
                    {QStringLiteral("A63"), 2000000},
                    {QStringLiteral("A64"), 33.3333},
                    {QStringLiteral("JMLA6"), 0}});
        const auto doc = direct(c.month, c.year);
        EXPECT_EQ(t(doc, "Label681"), QLatin1String(c.caption));
        EXPECT_EQ(t(doc, "A8a2"), QStringLiteral("Jasa penyelidikan dan keamanan"));
        // Code "00" stands for no service chosen: no name, no message, and the gross beside it
        // still prints.
        EXPECT_EQ(t(doc, "A8b2"), QString());
        EXPECT_EQ(t(doc, "A8b3"), QStringLiteral("1.000.000"));
        EXPECT_EQ(t(doc, "A8c2"), QStringLiteral("Jasa penyelidikan dan keamanan"));
        // A gross of 0 prints blank, while the name in A8c2 above it prints all the same.
        EXPECT_EQ(t(doc, "A8c3"), QString());
        EXPECT_EQ(t(doc, "A64"), QStringLiteral("33,33"));
        // A total of 0 is shown as a figure but not spelled out.
        EXPECT_EQ(t(doc, "A6"), QStringLiteral("0"));
        EXPECT_EQ(t(doc, "Terbilang"), QString());
    }
}

TEST_F(OlderSlip23Print, ANameNotFoundOrNoListIsSaidOnceAndTheSlipGoesOn) {
    // In the first case the list exists and lacks "99"; two lines use the code, yet one message
    // comes. In the second the day is 31 and the tax month February, and 31 February is no date,
    // so no list can be chosen: "Type mismatch" comes first and one more message follows. The
    // field messages is the expected count, not the fixture's recorder.
    const struct {
        int month;
        QDate withheld;
        const char* code;
        int messages;
    } cases[] = {{2, QDate(2007, 2, 10), "99", 1}, {2, QDate(2007, 1, 31), "05", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The recorder counts on across cases, so it is emptied to make the expected number that
        // of one case.
        messages->clear();
        // Both cases use February 2007. All forms are deleted here, the return included, so it is
        // stored again just below.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        olderReturn(c.month, 2007);
        storeOlder(c.month, 2007, c.withheld,
                   {{QStringLiteral("A8a2"), QLatin1String(c.code)},
                    {QStringLiteral("A8a3"), 1000000},
                    {QStringLiteral("A8b2"), QLatin1String(c.code)},
                    {QStringLiteral("A8c3"), 500000},
                    {QStringLiteral("JMLA6"), 415000}});
        const auto doc = direct(c.month, 2007);
        // An ASSERT, as the first text is read below and first() needs a list that is not empty.
        ASSERT_EQ(messages->shown().size(), c.messages) << messages->texts().join(u'|').toStdString();
        if (c.messages == 2) {
            EXPECT_EQ(messages->texts().first(), QStringLiteral("Type mismatch"));
        }
        EXPECT_EQ(t(doc, "A8a2"), QString());
        // A line keeps its gross when its name is missing, also A8c3, which has no service code at
        // all.
        EXPECT_EQ(t(doc, "A8a3"), QStringLiteral("1.000.000"));
        EXPECT_EQ(t(doc, "A8c3"), QStringLiteral("500.000"));
        EXPECT_EQ(t(doc, "A6"), QStringLiteral("415.000"));
        EXPECT_EQ(t(doc, "Terbilang"), QStringLiteral("Empat Ratus Lima Belas Ribu  Rupiah "));
    }
}

TEST_F(OlderSlip23Print, GoldenTexts) {
    olderReturn(4, 2007);
    // Withheld on 10 April 2007, one day after the last change of captions, so the golden text
    // holds the latest pair. The total is the sum of the taxes: 150,000 + 1,500,000 + 450,000 =
    // 2,100,000. This layout gets no tariffs from the record.
    storeOlder(4, 2007, QDate(2007, 4, 10),
               {{QStringLiteral("A13"), 1000000},
                {QStringLiteral("A16"), 150000},
                {QStringLiteral("A73"), 10000000},
                {QStringLiteral("A74"), 100},
                {QStringLiteral("A76"), 1500000},
                {QStringLiteral("A8a2"), QStringLiteral("05")},
                {QStringLiteral("A8a3"), 3000000},
                {QStringLiteral("A8a4"), 100},
                {QStringLiteral("A8a6"), 450000},
                {QStringLiteral("JMLA6"), 2100000}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    const auto doc = direct(4, 2007);
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptF113306.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptF113306.dump"), doc.dump());
}

TEST_F(Slip23Print, TheReturnOfThePeriodChoosesTheSlipsLayout) {
    // 10/2008 has the older layout; 11/2008 takes the layout of its stored
    // return.
    const struct {
        // December comes after the month with the newer return and still has to print the older
        // layout, so the choice goes by the return of the slip's own period and not by a date from
        // which the new form holds.
        int month, year;
        bool newer;
        const char* printed;
    } cases[] = {{10, 2008, false, "rptF113306"},
                 {11, 2008, true, "rptF113306_2009"},
                 {12, 2008, false, "rptF113306"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        storeReturn(c.month, c.year, {{QStringLiteral("CHKC2"), 0}}, c.newer ? kSchema2009 : kForm);
        // The slip is written with the 2009 schema in all three cases, so the return is the one
        // thing that differs besides the month.
        storeSlip(c.month, c.year, {{QStringLiteral("JMLA6"), 0}});
        EXPECT_EQ(direct(c.month, c.year).title(), QLatin1String(c.printed));
    }
}

TEST_F(Slip23Print, TheTitleBoxIsGreyOnItsBlackShadow) {
    // Both layouts: 144 dpi, ten twips a pixel, the page's top margin 360.
    periodReturn(1, 2009);
    // The two slips lie in different periods and can be stored together; the loop then prints each
    // without touching the other.
    storeSlip(1, 2009, {{QStringLiteral("JMLA6"), 0}});
    storeReturn(10, 2008, {{QStringLiteral("CHKC2"), 0}});
    storeSlip(10, 2008, {{QStringLiteral("JMLA6"), 0}});
    for (const auto& [month, year] : {std::pair{1, 2009}, std::pair{10, 2008}}) {
        const auto doc = direct(month, year);
        SCOPED_TRACE(doc.title().toStdString());
        QTemporaryDir dir;
        const QImage img = pdftext::pixels(doc, dir.path());
        ASSERT_FALSE(img.isNull());
        // Takes a point in the form's own twips, adds the left margin of 1080 and the top margin
        // of 360, and divides by ten. The point (2800, 3080) becomes pixel (388, 344).
        auto grey = [&](int x, int y) { return qGray(img.pixel((1080 + x) / 10, (360 + y) / 10)); };
        // The three points test fill, shadow and paper. The box ends at 8595: the second point
        // lies 25 twips beyond it, pixel 970, on the shadow, the third 105 twips beyond it, pixel
        // 978, on white. The limits 64 and 230 leave room for smoothing at the edges, while the
        // grey must be exact.
        EXPECT_EQ(grey(2800, 3080), 192);  // inside the title box, under the number
        EXPECT_LT(grey(8620, 2600), 64);   // the shadow right of the box's edge at 8595
        EXPECT_GT(grey(8700, 2600), 230);  // and white beyond it
    }
}

TEST_F(Slip23Print, GoldenTexts) {
    periodReturn(1, 2009);
    // Each line's tax follows from its gross: 15 % of 1,000,000 is 150,000, 2 % of 10,000,000 is
    // 200,000 and 2 % of 3,000,000 is 60,000, which add up to the 410,000 in JMLA6. The tariffs
    // are stored here, unlike in the older layout's sample.
    storeSlip(1, 2009,
              {{QStringLiteral("A13"), 1000000},
               {QStringLiteral("A15"), 15},
               {QStringLiteral("A16"), 150000},
               {QStringLiteral("A73a"), 10000000},
               {QStringLiteral("A74a"), 100},
               {QStringLiteral("A75a"), 2},
               {QStringLiteral("A76a"), 200000},
               {QStringLiteral("A8a2"), QStringLiteral("05")},
               {QStringLiteral("A8a3"), 3000000},
               {QStringLiteral("A8a4"), 100},
               {QStringLiteral("A8a5"), 2},
               {QStringLiteral("A8a6"), 60000},
               {QStringLiteral("JMLA6"), 410000},
               {QStringLiteral("INVOICE"), QStringLiteral("INV-23")}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    const auto doc = direct(1, 2009);
    // The PDF must exist before its text is read, and the temporary directory must still be there,
    // so both stay in this scope.
    ASSERT_TRUE(doc.writePdf(pdf));
    golden::expect(QStringLiteral("rptF113306_2009.txt"), golden::foldedText(pdf));
    golden::expect(QStringLiteral("rptF113306_2009.dump"), doc.dump());
}

}  // namespace
