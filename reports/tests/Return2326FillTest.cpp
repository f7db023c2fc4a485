// The fills of the PPh 23/26 return on its two forms, from stored returns:
// payment codes and line-9 captions by the period, service names by list
// and digit (and the names that cannot be found), the line rule, rates,
// words, ticks and counts, dates by locale, the tax office, and a record or
// profile without a row.

#include <QLocale>

#include "FillRunner.h"
#include "FormSchema.h"
#include "Print2326Fixture.h"
#include "rptF113203.h"
#include "rptF113203_2009.h"

using namespace print2326;
using printfixture::PrintTest;

namespace {

// Runs the fill functions straight on a report object, using returns stored in the test database.
// storedAndFilled() writes the cells of a period and passes on to fill(), which binds the sources,
// fills the form under a FillRunner and returns the finished document for the checks. The tests
// also watch the shared message list, since a failed read shows there while the rest of the form
// may still be filled. Rows stay in the store within a test, so a test that uses a period again
// deletes them first. The last test builds its reports itself, to cover the 2009 form as well.
class OlderFill : public Print2326Test {
  protected:
    // Fills the older form from the stored return of the period, as both
    // of its entries do.
    mv::report::Document fill(int month, int year) {
        rptF113203 r;
        // The sources are bound to this report, so it must exist first and outlive them. The last
        // argument is false for the older form and true for the 2009 one.
        returnfill2326::Sources s = sources(r, month, year, false);
        // The older form is filled with SkipEmpty and the 2009 form with ResumeNext; the
        // expectations on messages and blank fields below hold for this mode.
        FillRunner step(FillRunner::SkipEmpty);
        returnfill2326::fillOlder(r, s, step);
        // The report runs only after the fill, so that the document carries the values just
        // written.
        return r.run();
    }
    // Nothing is deleted here. A caller that stores the same period twice has to empty
    // DS_FORM_INDUK in between.
    mv::report::Document storedAndFilled(int month, int year, const QVariantMap& cells) {
        storeReturn(month, year, cells);
        return fill(month, year);
    }
    static bool ticked(const mv::report::Document& doc, const char* name) {
        const mv::report::Item* i = doc.find(QLatin1String(name));
        // A name that the document lacks gives false instead of following a null pointer.
        return i && i->checked;
    }
};

// The fill compares the whole text, capitals included, so the wording here must match it to the
// letter; a later test changes just the first letter to show this.
const QString kSummary70 = QStringLiteral("Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007");

}  // namespace

// Two changes are tested. The codes and the kind caption change with the year, between December
// 2006 and January 2007. The regulation caption changes again inside 2007, between March and
// April, so the year alone does not settle it.
TEST_F(OlderFill, CodesAndLineNineCaptionsFollowThePeriod) {
    struct Case {
        int month, year;
        const char* first;
        const char* last;
        const char* kind;
        const char* regulation;
    };
    const Case cases[] = {
        {12, 2006, "0114/101", "0117/105", "Jasa lain ex. SK. Orvenda", "No. KEP-170/PJ./2002 : ***)"},
        {1, 2007, "411124/101", "411127/105", "Jasa lain ex. PER Orvenda", "No. PER-178/PJ./2006 : ***)"},
        {3, 2007, "411124/101", "411127/105", "Jasa lain ex. PER Orvenda", "No. PER-178/PJ./2006 : ***)"},
        {4, 2007, "411124/101", "411127/105", "Jasa lain ex. PER Orvenda", "No. PER-70/PJ./2007 : ***)"},
        {10, 2008, "411124/101", "411127/105", "Jasa lain ex. PER Orvenda", "No. PER-70/PJ./2007 : ***)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.year).toStdString());
        const auto doc = storedAndFilled(c.month, c.year, {});
        // This list comes from the same code that the fill belongs to, so the loop proves only
        // that each code lands on its label. The literal first and last codes below check the
        // values themselves.
        const QStringList codes = returnfill2326::paymentCodes(static_cast<qint16>(c.year));
        for (int i = 0; i < codes.size(); ++i)
            EXPECT_EQ(text(doc, returnfill2326::codeLabels()[i]), codes[i]);
        EXPECT_EQ(t(doc, "Label503"), QLatin1String(c.first));
        EXPECT_EQ(t(doc, "Label618"), QLatin1String(c.last));
        EXPECT_EQ(t(doc, "Label666"), QLatin1String(c.kind));
        EXPECT_EQ(t(doc, "Label667"), QLatin1String(c.regulation));
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Up to March 2007 the period picks the list, so code 05 gives one name in December 2006 and
// another in March 2007. In May 2007 the last digit picks it: 012, 011 and 010 all ask for code
// 01, each in a different list. 013 names no list and 00 no service, and both print blank without
// a message.
TEST_F(OlderFill, ServiceNamesComeFromTheListOfTheirPeriodOrDigit) {
    struct Case {
        int month, year;
        const char* cell;
        const char* code;
        const char* name;  // the expected name; "PER178-01": that list's code 01
    };
    const Case cases[] = {
        {3, 2007, "B19A1", "05", "Jasa penyelidikan dan keamanan"},
        {12, 2006, "B19A1", "05", "Jasa aktuaris"},
        {5, 2007, "B19B1", "012", "Jasa teknik"},
        {5, 2007, "B19B1", "011", "PER178-01"},
        {5, 2007, "B19B1", "010", "Jasa profesi"},
        {5, 2007, "B19B1", "013", ""},
        {5, 2007, "B19C1", "00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Several cases share May 2007, so the return of the case before must go first.
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        const auto doc = storedAndFilled(c.month, c.year, {{QLatin1String(c.cell), QLatin1String(c.code)}});
        QString expected = QLatin1String(c.name);
        // The marker stands for a name read from the reference table, so the test follows the
        // table's own wording. The query needs PASAL as well as the code to pick the row.
        if (expected == u"PER178-01")
            expected = cn.scalar(QStringLiteral("SELECT NAMA_KOMODITI FROM REF_JASA_PER178_2006 WHERE "
                                                "KODE_KOMODITI = '01' AND PASAL = 23"))
                           .toString();
        // The cell names have a capital where the form's fields have a small letter: in B19A1 the
        // character at index 3 is A, which gives the field B19a1.
        const QString field =
            QString::fromLatin1(c.cell).replace(3, 1, QString::fromLatin1(c.cell).at(3).toLower());
        EXPECT_EQ(text(doc, field).replace(u'\n', u' '), expected);  // a long name wraps at blanks
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A failed name lookup costs only the name. The code and amount of the same entry, the free line,
// the total, a rate of the second section, a tick and a count must all still print.
TEST_F(OlderFill, ANameThatCannotBeFoundLeavesItEmptyAndTheFormWhole) {
    struct Case {
        int month, year;
        const char* code;
    };
    const Case cases[] = {{5, 2007, "01"}, {12, 2006, "99"}, {5, 2007, "0A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        // Without this the messages of the earlier cases would add up and break the count of one.
        messages->clear();
        const auto doc = storedAndFilled(c.month, c.year,
                                         {{QStringLiteral("B19A1"), QLatin1String(c.code)},
                                          {QStringLiteral("B19B1"), QLatin1String("99")},  // a second failure
                                          {QStringLiteral("B19A2"), QStringLiteral("411124/100")},
                                          {QStringLiteral("B19A3"), 2000000},
                                          {QStringLiteral("B1101"), QStringLiteral("Sewa gudang")},
                                          {QStringLiteral("JMLB16"), 30000},
                                          {QStringLiteral("B213"), 1000000},
                                          {QStringLiteral("B215"), 20},
                                          {QStringLiteral("CHKC1"), 1},
                                          {QStringLiteral("C1"), 2}});
        // One message is expected for the whole fill, although both B19A1 and B19B1 hold codes
        // without a name.
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(t(doc, "B19a1"), QString());
        EXPECT_EQ(t(doc, "B19a2"), QStringLiteral("411124/100"));
        EXPECT_EQ(t(doc, "B19a3"), QStringLiteral("2.000.000"));
        EXPECT_EQ(t(doc, "B1101"), QStringLiteral("Sewa gudang"));
        EXPECT_EQ(t(doc, "JmlB16"), QStringLiteral("30.000"));
        EXPECT_EQ(t(doc, "B215"), QStringLiteral("20,00"));
        EXPECT_TRUE(ticked(doc, "chkC1"));
        EXPECT_EQ(t(doc, "C1"), QStringLiteral("2"));
    }
}

// With the summary text in B19A1, that entry prints its text and amounts as stored, and the
// entries B and C stay blank although they hold codes and amounts. Without it, B and C print by
// their own codes.
TEST_F(OlderFill, TheSummaryTextPrintsItsAmountsAndLeavesTheOtherEntriesBlank) {
    // B19A1 is left out of the shared cells, so the two runs differ in that one value.
    const QVariantMap cells = {{QStringLiteral("B19A2"), QStringLiteral("411124/100")},
                               {QStringLiteral("B19A3"), 0},
                               {QStringLiteral("B19A4"), 0},
                               {QStringLiteral("B19A6"), 0},
                               {QStringLiteral("B19B1"), QStringLiteral("012")},
                               {QStringLiteral("B19B2"), QStringLiteral("411124/104")},
                               {QStringLiteral("B19B3"), 1000000},
                               {QStringLiteral("B19C1"), QStringLiteral("010")},
                               {QStringLiteral("B19C3"), 500000}};
    QVariantMap summary = cells;
    summary.insert(QStringLiteral("B19A1"), kSummary70);
    auto doc = storedAndFilled(5, 2007, summary);
    EXPECT_EQ(t(doc, "B19a1"), kSummary70);
    // Zeros do print here, as 0 and 0,00, while an ordinary line with a gross of 0 prints nothing.
    EXPECT_EQ(t(doc, "B19a3"), QStringLiteral("0"));
    EXPECT_EQ(t(doc, "B19a4"), QStringLiteral("0,00"));
    EXPECT_EQ(t(doc, "B19a6"), QStringLiteral("0"));
    for (const char* blank : {"B19b1", "B19b2", "B19b3", "B19c1", "B19c3"})
        EXPECT_EQ(t(doc, blank), QString());

    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
    QVariantMap nearMiss = cells;
    // The small j makes the text miss the exact comparison, so it is handled as a service code.
    // Its last character, the 7 of 2007, then picks no list, and the name is blank without a
    // message.
    nearMiss.insert(QStringLiteral("B19A1"), QString(kSummary70).replace(0, 1, u'j'));
    doc = storedAndFilled(5, 2007, nearMiss);
    EXPECT_EQ(t(doc, "B19a1"), QString());  // "7" names no list
    EXPECT_EQ(t(doc, "B19b1"), QStringLiteral("Jasa teknik"));
    EXPECT_EQ(t(doc, "B19b3"), QStringLiteral("1.000.000"));
    EXPECT_EQ(t(doc, "B19c1"), QStringLiteral("Jasa profesi"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The gross decides whether a line prints: 0 blanks the whole line, as B116 shows with its stored
// 5000, while a negative gross prints with its sign.
TEST_F(OlderFill, LinesPrintByTheirGrossAndRatesAsTheFormHasThem) {
    const auto doc = storedAndFilled(5, 2007,
                                     {{QStringLiteral("B113"), 0},
                                      {QStringLiteral("B116"), 5000},
                                      {QStringLiteral("B123"), -150000},
                                      {QStringLiteral("B126"), -22500},
                                      {QStringLiteral("B173"), 1000000},
                                      {QStringLiteral("B174"), 10},
                                      {QStringLiteral("B175"), 10},
                                      {QStringLiteral("B283"), 10000000},
                                      {QStringLiteral("B284"), 25},
                                      {QStringLiteral("B285"), 20},
                                      {QStringLiteral("B286"), 500000},
                                      {QStringLiteral("B293"), 0},
                                      {QStringLiteral("B295"), 20},
                                      {QStringLiteral("B1101"), QStringLiteral("Sewa peralatan")},
                                      {QStringLiteral("B1102"), QStringLiteral("411124/100")},
                                      {QStringLiteral("B1103"), 1000000},
                                      {QStringLiteral("B1105"), 7.5}});
    struct Case {
        const char* name;
        const char* text;
    };
    // Rates print with two decimals, as 10,00 in B174, but the free line's B1105 prints whole, so
    // 7.5 shows as 8. B1106 is not stored and stays blank although its line has a gross. Label678
    // is expected to read 15% beside a stored B175 of 10, so the label does not follow that cell.
    const Case cases[] = {
        {"B113", ""},
        {"B116", ""},
        {"B123", "-150.000"},
        {"B126", "-22.500"},
        {"B173", "1.000.000"},
        {"B174", "10,00"},
        {"Label678", "15%"},
        {"B283", "10.000.000"},
        {"B284", "25,00"},
        {"B285", "20,00"},
        {"B286", "500.000"},
        {"B295", ""},
        {"B1101", "Sewa peralatan"},
        {"B1103", "1.000.000"},
        {"B1105", "8"},
        {"B1106", ""},
        {"Label671", "15%"},
    };
    for (const Case& c : cases) EXPECT_EQ(t(doc, c.name), QLatin1String(c.text)) << c.name;

    // The free line without income keeps only its name and code.
    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
    const auto zero = storedAndFilled(5, 2007,
                                      {{QStringLiteral("B1101"), QStringLiteral("Sewa peralatan")},
                                       {QStringLiteral("B1102"), QStringLiteral("411124/100")},
                                       {QStringLiteral("B1103"), 0},
                                       {QStringLiteral("B1104"), 100},
                                       {QStringLiteral("B1105"), 15},
                                       {QStringLiteral("B1106"), 5000}});
    // The stored rates of 100 and 15 and the tax of 5000 must all vanish with the gross of 0.
    const Case free[] = {
        {"B1101", "Sewa peralatan"},
        {"B1102", "411124/100"},
        {"B1103", ""},
        {"B1104", ""},
        {"B1105", ""},
        {"B1106", ""},
    };
    for (const Case& c : free) EXPECT_EQ(t(zero, c.name), QLatin1String(c.text)) << c.name;
}

// A stored 0 and an empty cell differ for counts: C1 prints 0, while C5, which is not stored,
// prints blank. For ticks they look the same, as chkC2 and chkC5 are both clear. A total of 0
// prints its figure but no words.
TEST_F(OlderFill, TotalsWordsTicksAndCounts) {
    auto doc = storedAndFilled(5, 2007,
                               {{QStringLiteral("JMLB16"), 560000},
                                {QStringLiteral("JMLB26"), 0},
                                {QStringLiteral("CHKC1"), 1},
                                {QStringLiteral("CHKC2"), 0},
                                {QStringLiteral("C1"), 0},
                                {QStringLiteral("C4"), 12}});
    EXPECT_EQ(t(doc, "JmlB16"), QStringLiteral("560.000"));
    EXPECT_EQ(t(doc, "Terbilang1"), QStringLiteral("Lima Ratus Enam Puluh Ribu  Rupiah "));
    EXPECT_EQ(t(doc, "JmlB26"), QStringLiteral("0"));
    EXPECT_EQ(t(doc, "Terbilang2"), QString());
    EXPECT_TRUE(ticked(doc, "chkC1"));
    EXPECT_FALSE(ticked(doc, "chkC2"));
    EXPECT_FALSE(ticked(doc, "chkC5"));
    EXPECT_EQ(t(doc, "C1"), QStringLiteral("0"));
    EXPECT_EQ(t(doc, "C4"), QStringLiteral("12"));
    EXPECT_EQ(t(doc, "C5"), QString());
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(OlderFill, DatesFollowTheDisplayLocaleAndTheTaxMonthItsOwnNames) {
    // The return is stored once and filled twice, so only the locale can change the result.
    storeReturn(5, 2007,
                {{QStringLiteral("TGL_LAPOR"), QDate(2007, 6, 20)},
                 {QStringLiteral("TGL_SETOR"), QDate(2007, 6, 15)}});
    auto doc = fill(5, 2007);
    EXPECT_EQ(t(doc, "TGLCTK"), QStringLiteral("20"));
    EXPECT_EQ(t(doc, "BLNCTK"), QStringLiteral("Juni"));
    EXPECT_EQ(t(doc, "THNCTK"), QStringLiteral("2007"));
    EXPECT_EQ(t(doc, "DtB"), QStringLiteral("15 Juni 2007"));
    EXPECT_EQ(t(doc, "MS_PAJAK"), QStringLiteral("Mei"));
    // The reporting month and the deposit date follow the display locale, but the tax month stays
    // Mei. The locale stays English for the rest of this test.
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    doc = fill(5, 2007);
    EXPECT_EQ(t(doc, "BLNCTK"), QStringLiteral("June"));
    EXPECT_EQ(t(doc, "DtB"), QStringLiteral("15 June 2007"));
    EXPECT_EQ(t(doc, "MS_PAJAK"), QStringLiteral("Mei"));

    cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
    // Without a reporting date its three fields are blank. The total shows as 1,000 because the
    // English locale is still set.
    doc = storedAndFilled(5, 2007, {{QStringLiteral("JMLB16"), 1000}});
    for (const char* blank : {"TGLCTK", "BLNCTK", "THNCTK"}) EXPECT_EQ(t(doc, blank), QString());
    EXPECT_EQ(t(doc, "JmlB16"), QStringLiteral("1,000"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(OlderFill, TheTaxOfficeComesFromDigitsTenToTwelveOfTheProfile) {
    // A return without cells is enough, as the office and the NPWP come from the profile.
    storeReturn(5, 2007, {});
    auto doc = fill(5, 2007);
    EXPECT_EQ(t(doc, "NPWP"), QStringLiteral("01.234.567.4-001.000"));
    EXPECT_EQ(t(doc, "NM_KPP"), QStringLiteral("KPP Pratama Jakarta Matraman"));
    EXPECT_TRUE(messages->shown().isEmpty());

    // Digits ten to twelve are now 999, a code without a row in KPP. That leaves name and address
    // blank and raises no message, unlike the null address below.
    cn.execute(QStringLiteral("UPDATE PROFILE SET NPWP = '012345674999000'"));
    doc = fill(5, 2007);
    EXPECT_EQ(t(doc, "NM_KPP"), QString());
    EXPECT_EQ(t(doc, "ALAMATKPP"), QString());
    EXPECT_TRUE(messages->shown().isEmpty());

    cn.execute(QStringLiteral("UPDATE KPP SET ALAMAT = NULL WHERE KD_KPP = '001'"));
    // The profile goes back to its first NPWP so that office 001 is found again, now with a null
    // address.
    cn.execute(QStringLiteral("UPDATE PROFILE SET NPWP = ?"), {kNpwp});
    doc = fill(5, 2007);
    // Comparing the whole list also proves that there was just one message.
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Invalid use of Null")});
    // The null address costs the office name too, though the row still holds it. The city and the
    // last payment code print, so the failure stays within the office block.
    EXPECT_EQ(t(doc, "NM_KPP"), QString());
    EXPECT_EQ(t(doc, "KOTA_WP"), QStringLiteral("Jakarta"));
    EXPECT_EQ(t(doc, "JmlB26"), QString());  // empty in the store
    EXPECT_EQ(t(doc, "Label618"), QStringLiteral("411127/105"));
}

// What the fill wrote before the failed read stays on the form, so these checks also fix the order
// of its steps: codes and captions, then the return, then the profile.
TEST_F(OlderFill, AReturnOrProfileWithoutARowEndsTheFillAtItsFirstRead) {
    auto doc = fill(5, 2007);  // nothing stored
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                         "Requested operation requires a current record.")});
    // Codes and captions need only the period, so they print without a stored return, while the
    // tax year is still blank.
    EXPECT_EQ(t(doc, "Label503"), QStringLiteral("411124/101"));
    EXPECT_EQ(t(doc, "Label667"), QStringLiteral("No. PER-70/PJ./2007 : ***)"));
    EXPECT_EQ(t(doc, "TH_PAJAK"), QString());

    messages->clear();
    storeReturn(5, 2007, {{QStringLiteral("TGL_LAPOR"), QDate(2007, 6, 20)}});
    // With the return stored but no profile, the fill gets as far as the tax month and stops
    // before the NPWP and the name.
    cn.execute(QStringLiteral("DELETE FROM PROFILE"));
    doc = fill(5, 2007);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(t(doc, "MS_PAJAK"), QStringLiteral("Mei"));
    EXPECT_EQ(t(doc, "NPWP"), QString());
    EXPECT_EQ(t(doc, "NMWP"), QString());
}

namespace {

// Every cell of the schema holding a value, so that every line prints: the
// numbers 1, the service codes "00" (or the summary text), the other texts
// and the dates a value of their kind.
QVariantMap everyCell(const mv::Connection& cn, const QString& schema, const QString& firstService) {
    QVariantMap cells;
    // The cells come from the schema itself, so a field added there is covered without a change
    // here.
    for (const mv::Field& f : FormSchema::parse(FormSchema::text(cn, schema))) {
        // The 1 stands for every type other than date and text, which replace it below.
        QVariant v = 1;
        if (f.type == mv::FieldType::Date) v = QDate(2009, 2, 20);
        if (f.type == mv::FieldType::Text) v = QStringLiteral("X");
        cells.insert(f.name, v);
    }
    // These must come after the loop, because insert() replaces the value that the loop gave the
    // same cell. The code 00 prints a blank name without a lookup message, where an X would not be
    // a service code.
    cells.insert(QStringLiteral("B19A1"), firstService);
    cells.insert(QStringLiteral("B19B1"), QStringLiteral("00"));
    cells.insert(QStringLiteral("B19C1"), QStringLiteral("00"));
    return cells;
}

}  // namespace

TEST_F(OlderFill, EveryWriteOfBothFillsReachesAControlOfItsForm) {
    struct Case {
        bool layout2009;
        const char* firstService;
    };
    // The summary text differs by form: the older one expects the full sentence with the
    // regulation, the 2009 one just two words.
    const Case cases[] = {{false, "00"},
                          {false, "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007"},
                          {true, "00"},
                          {true, "Jasa Lain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstService);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        messages->clear();
        const QString schema = c.layout2009 ? kSchema2009 : kForm;
        // The period must suit the form: May 2007 for the older one, January 2009 for the other.
        const int month = c.layout2009 ? 1 : 5, year = c.layout2009 ? 2009 : 2007;
        // The cells are built from and stored under the same schema, so that the form's own set of
        // fields is used.
        storeReturn(month, year, everyCell(cn, schema, QLatin1String(c.firstService)), schema);
        // The two forms are different classes, and the sources and both fills accept the common
        // base, so one pointer serves both.
        std::unique_ptr<mv::report::Report> r;
        if (c.layout2009)
            r = std::make_unique<rptF113203_2009>();
        else
            r = std::make_unique<rptF113203>();
        returnfill2326::Sources s = sources(*r, month, year, c.layout2009);
        FillRunner step(c.layout2009 ? FillRunner::ResumeNext : FillRunner::SkipEmpty);
        if (c.layout2009)
            returnfill2326::fill2009(*r, s, step);
        else
            returnfill2326::fillOlder(*r, s, step);
        // Checked apart from the messages, since a runner that ended early would have left later
        // writes untried.
        EXPECT_FALSE(step.ended());
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
        const auto doc = r->run();
        EXPECT_EQ(t(doc, "JmlB26"), QStringLiteral("1"));
        EXPECT_EQ(t(doc, "C5"), QStringLiteral("1"));
        EXPECT_EQ(t(doc, "B19a3"), QStringLiteral("1"));
    }
}
