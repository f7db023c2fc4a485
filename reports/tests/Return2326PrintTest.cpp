// The PPh 23/26 return printed through the dispatcher, preview and direct:
// the 2009 form's rates, names, summary entry and free line, the layout
// the stored return chooses, a period without a return, and the same text
// from both entries.

#include "InkCheck.h"
#include "Print2326Fixture.h"

using namespace print2326;

namespace {

// Prints PPh 23/26 returns and checks the texts of single controls: rates, service names, the
// summary entry and the signer. A test stores just the cells it needs, prints the period and looks
// controls up by name in the returned document. Codes of other services go into B19A1, B19B1 and
// B19C1; their last digit tells which list the name comes from. Loops empty the return table
// before storing the next case, and message checks after a loop cover all of its passes.
class Return2326Print : public Print2326Test {
  protected:
    // The schema is fixed here whatever the period, so a test can also print the 2009 form for
    // December 2008.
    void store2009(int month, int year, QVariantMap cells) { storeReturn(month, year, cells, kSchema2009); }
};

// Reads the expected name from the reference table instead of spelling it out. The code goes in
// without its list digit, so 041 on a return is looked up here as 04.
QString per178Name(const mv::Connection& cn, const char* code) {
    return cn
        .scalar(QStringLiteral(
                    "SELECT NAMA_KOMODITI FROM REF_JASA_PER178_2006 WHERE KODE_KOMODITI = ? AND PASAL = 23"),
                {QLatin1String(code)})
        .toString();
}

}  // namespace

TEST_F(Return2326Print, The2009FormPrintsTheReturnsOwnRatesOnEveryLine) {
    // The cells mix rates with and without income beside them. B19B5 is not stored at all, to tell
    // a missing rate from a zero one.
    store2009(1, 2009,
              {{QStringLiteral("B115"), 15},
               {QStringLiteral("B175a"), 2},
               {QStringLiteral("B19C5"), 0},
               {QStringLiteral("B113"), 1000000},
               {QStringLiteral("B116"), 150000},
               {QStringLiteral("B213"), 0},
               {QStringLiteral("B215"), 20},
               {QStringLiteral("B216"), 5000},
               {QStringLiteral("B1101"), QStringLiteral("Sewa peralatan")},
               {QStringLiteral("B1103"), 2000000},
               {QStringLiteral("B1105"), 15}});
    const auto doc = direct(1, 2009);
    ASSERT_EQ(doc.pageCount(), 1);
    // Rates print with two decimals and a decimal comma, while amounts use points between the
    // thousands, as B113 shows below.
    EXPECT_EQ(t(doc, "B115"), QStringLiteral("15,00 %"));
    EXPECT_EQ(t(doc, "B175a"), QStringLiteral("2,00 %"));
    // A stored zero is still a rate and prints as 0,00 %. The missing B19B5 on the next line
    // leaves just the percent sign with its leading space.
    EXPECT_EQ(t(doc, "B19c5"), QStringLiteral("0,00 %"));
    EXPECT_EQ(t(doc, "B19b5"), QStringLiteral(" %"));
    EXPECT_EQ(t(doc, "B113"), QStringLiteral("1.000.000"));
    EXPECT_EQ(t(doc, "B215"), QString());  // a Pasal 26 line without income
    // B216 was stored as 5000, yet it stays blank along with its rate because the income in B213
    // is 0.
    EXPECT_EQ(t(doc, "B216"), QString());
    EXPECT_EQ(t(doc, "B1101"), QStringLiteral("Sewa peralatan"));
    // The rate on the free line prints bare, without the decimals and percent sign that B115 gets
    // from the same value 15.
    EXPECT_EQ(t(doc, "B1105"), QStringLiteral("15"));
    EXPECT_EQ(t(doc, "Label738"), QStringLiteral("411124/100"));
    EXPECT_EQ(t(doc, "Label742"), QStringLiteral("411124/104"));
    EXPECT_EQ(t(doc, "Label745"), QStringLiteral("411124/104"));
    // Goes through the whole list of code labels, so those not named above must at least start
    // with one of the two prefixes.
    for (const QString& label : returnfill2326::codeLabels())
        EXPECT_TRUE(text(doc, label).startsWith(u"411124/") || text(doc, label).startsWith(u"411127/"))
            << label.toStdString();
    EXPECT_EQ(t(doc, "NPWP"), QStringLiteral("01.234.567.4-001.000"));
    EXPECT_EQ(t(doc, "NM_KPP"), QStringLiteral("KPP Pratama Jakarta Matraman"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2326Print, OtherServicesAreNamedFromTheirPeriodsLists) {
    struct Case {
        int month, year;
        const char* code;
        // A QString and not a literal, because one expected name is read from the database.
        QString name;
    };
    // The same code can mean different services: 042 is one name in December 2008 and another in
    // January 2009. Within 2009 the last digit switches the list, so 040, 041 and 042 lead to
    // three sources. 045 and 00 give a blank name, and the check after the loop shows that they do
    // so without a message.
    const Case cases[] = {
        {12, 2008, "042", QStringLiteral("Jasa pengawasan konstruksi")},
        // The summary text of a 2009-layout return before 2009 is the PER-70 one.
        {12, 2008, "Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007",
         QStringLiteral("Jasa Lain ex. PER Orvenda No. PER-70/PJ./2007")},
        {1, 2009, "042", QStringLiteral("Jasa Penilai (Appraisal)")},
        {1, 2009, "041", per178Name(cn, "04")},
        {1, 2009, "040", QStringLiteral("Jasa penilai")},
        {1, 2009, "045", QString()},
        {1, 2009, "00", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        store2009(c.month, c.year, {{QStringLiteral("B19A1"), QLatin1String(c.code)}});
        const auto doc = direct(c.month, c.year);
        // A long name may be broken over several lines, so line breaks are turned into spaces
        // before comparing.
        EXPECT_EQ(t(doc, "B19a1").replace(u'\n', u' '), c.name);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A service's name prints at 6 pt, wrapped inside its box, from its row's
// baseline.
TEST_F(Return2326Print, ServiceNamesPrintAtSixPointsInsideTheirBoxes) {
    // Covers both forms with a short name and with the longest one of the list. The line count is
    // exact, so a change in font width or box size that moves a break shows up here.
    const struct {
        const char* what;
        int month, year;
        const QString& schema;
        const char* code;
        int lines;
        bool onLetter;  // the first line on the baseline of the row's letter
    } cases[] = {
        {"older form, the longest name of its list", 12, 2008, kForm, "102", 2, true},
        {"older form, a name of one line", 12, 2008, kForm, "042", 1, true},
        {"2009 form, a name of one line", 1, 2009, kSchema2009, "042", 1, true},
        {"2009 form, the longest name of its list", 1, 2009, kSchema2009, "232", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        storeReturn(c.month, c.year, {{QStringLiteral("B19A1"), QLatin1String(c.code)}}, c.schema);
        const auto doc = direct(c.month, c.year);
        const mv::report::Item* name = doc.find(QStringLiteral("B19a1"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->style.size, 6);
        // Zero means that the text was not shrunk to fit, so the 6 pt checked above is the size it
        // really prints at.
        EXPECT_EQ(name->shrunkTo, 0);
        EXPECT_EQ(name->lines.size(), c.lines) << name->lines.join(u'|').toStdString();
        const mv::report::Item* letter = doc.find(QStringLiteral("Label668"));
        ASSERT_NE(letter, nullptr);
        if (c.onLetter) {
            // Compares the first run of each text. A name of five lines is thus measured by its
            // top line, which must share the baseline of Label668 within 15 twips.
            EXPECT_NEAR(mv::report::textRuns(*name).front().origin.y(),
                        mv::report::textRuns(*letter).front().origin.y(), 15);
        }
        // Faults of other controls are passed over, as this test answers for the name box alone.
        for (const QString& fault : inkcheck::faults(doc))
            if (fault.startsWith(u"B19a1")) ADD_FAILURE() << fault.toStdString();
    }
}

// Every name of every list a form's other-services entries can name (the
// codes of line 8's own rows aside), three to a return: each prints whole,
// at its own 6 pt, inside its box and off the rules.
TEST_F(Return2326Print, EveryServiceNameOfTheFormsListsPrintsWholeAtSixPoints) {
    // The digit is appended to each code and selects the list: code 04 with digit 2 is stored as
    // 042. It must match the list that serviceList reads, or the names would be compared with
    // those of another list.
    const struct {
        const char* what;
        int month, year;
        const QString& schema;
        int digit;
    } cases[] = {
        {"older form, the list of 2006", 5, 2007, kForm, 0},
        {"older form, the list of January 2007", 5, 2007, kForm, 1},
        {"older form, the list of April 2007", 5, 2007, kForm, 2},
        {"2009 form in 2008, the list of 2006", 12, 2008, kSchema2009, 0},
        {"2009 form in 2008, the list of January 2007", 12, 2008, kSchema2009, 1},
        {"2009 form in 2008, the list of April 2007", 12, 2008, kSchema2009, 2},
        {"2009 form, the list of 2009", 1, 2009, kSchema2009, 2},
    };
    // The names are spelled as the controls are. The cells use capitals, so they are converted
    // when stored: B19a1 becomes B19A1.
    const char* const rows[] = {"B19a1", "B19b1", "B19c1"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList codes, names;
        // Codes and names are collected in parallel, so the same index in both refers to one
        // service. Rows skipped below must be left out of both.
        for (mv::Recordset list = serviceList(c.digit, c.year, c.schema == kSchema2009); !list.eof();
             list.moveNext()) {
            const QString name = list.value(QStringLiteral("NAMA_KOMODITI")).toString().trimmed();
            const QString code = list.value(QStringLiteral("KODE_KOMODITI")).toString();
            if (name.isEmpty() ||
                QStringList({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")})
                    .contains(code))
                continue;
            codes << code + QString::number(c.digit);
            names << name;
        }
        // A list that came back empty or very short would let the loops below pass without testing
        // anything.
        ASSERT_GE(names.size(), 10);
        // Filling the three rows at once cuts the number of prints: ten names need four returns,
        // the last with a single name. Both inner loops stop at the end of the list for that
        // reason.
        for (qsizetype first = 0; first < names.size(); first += 3) {
            QVariantMap cells;
            for (int row = 0; row < 3 && first + row < names.size(); ++row)
                cells.insert(QString::fromLatin1(rows[row]).toUpper(), codes.at(first + row));
            cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
            storeReturn(c.month, c.year, cells, c.schema);
            const auto doc = direct(c.month, c.year);
            // Collected once for the document and then filtered by row, since the three names
            // share one page.
            const QStringList faults = inkcheck::faults(doc);
            for (int row = 0; row < 3 && first + row < names.size(); ++row) {
                const QString& name = names.at(first + row);
                SCOPED_TRACE(name.toStdString());
                const mv::report::Item* item = doc.find(QLatin1String(rows[row]));
                ASSERT_NE(item, nullptr);
                // Joining the lines with spaces undoes the wrapping. Simplifying both sides evens
                // out runs of spaces, so a difference means that words were lost or changed.
                EXPECT_EQ(item->lines.join(u' ').simplified(), name.simplified());
                EXPECT_GE(item->style.size, 6);
                EXPECT_EQ(item->shrunkTo, 0)
                    << item->lines.size() << " lines in " << item->rect.width() << "x" << item->rect.height();
                for (const QString& fault : faults)
                    if (fault.startsWith(QLatin1String(rows[row]))) ADD_FAILURE() << fault.toStdString();
            }
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2326Print, ANameThatCannotBeFoundShowsOnceAndTheDirectPrintPrints) {
    // Two ways to miss: 022 ends in a list digit that other codes here use, while 04X ends in a
    // letter.
    for (const char* code : {"022", "04X"}) {
        SCOPED_TRACE(code);
        cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        messages->clear();
        store2009(1, 2009,
                  {{QStringLiteral("B19B1"), QLatin1String(code)},
                   {QStringLiteral("B19C1"), QStringLiteral("032")},  // a second failure says nothing
                   {QStringLiteral("B19B2"), QStringLiteral("411124/104")},
                   {QStringLiteral("B19B3"), 3000000},
                   {QStringLiteral("B19B4"), 10},
                   {QStringLiteral("B19B6"), 6000},
                   {QStringLiteral("JMLB16"), 6000}});
        const auto printed = direct(1, 2009);
        ASSERT_EQ(printed.pageCount(), 1);
        // Two of the three rows hold codes without a name, yet one message is expected for the
        // whole print.
        EXPECT_EQ(messages->shown().size(), 1);
        // The name alone is lost. The code, the amounts of the same row and the total below must
        // still print.
        EXPECT_EQ(t(printed, "B19b1"), QString());
        EXPECT_EQ(t(printed, "B19b2"), QStringLiteral("411124/104"));
        EXPECT_EQ(t(printed, "B19b3"), QStringLiteral("3.000.000"));
        EXPECT_EQ(t(printed, "B19b6"), QStringLiteral("6.000"));
        EXPECT_EQ(t(printed, "JmlB16"), QStringLiteral("6.000"));
        // The preview must give its own message, so the one from the direct print is cleared
        // first.
        messages->clear();
        const auto previewed = preview(1, 2009);
        EXPECT_EQ(messages->shown().size(), 1);
        // Both entries have to treat the missing name alike, down to the whole dump.
        EXPECT_EQ(previewed.dump(), printed.dump());
    }
}

TEST_F(Return2326Print, TheSummaryEntryPrintsItsAmountsAndOnlyTheRateLabelsOfTheOthers) {
    // With the summary text in the first row, the other two rows are filled as well, to prove that
    // their contents are held back.
    store2009(1, 2009,
              {{QStringLiteral("B19A1"), QStringLiteral("Jasa Lain")},
               {QStringLiteral("B19A2"), QStringLiteral("411124/104")},
               {QStringLiteral("B19A3"), 0},
               {QStringLiteral("B19A4"), 0},
               {QStringLiteral("B19A6"), 0},
               {QStringLiteral("B19B1"), QStringLiteral("042")},
               {QStringLiteral("B19B3"), 1000000},
               {QStringLiteral("B19B5"), 2},
               {QStringLiteral("B19C3"), 1000000}});
    const auto doc = direct(1, 2009);
    EXPECT_EQ(t(doc, "B19a1"), QStringLiteral("Jasa Lain"));
    // In the summary row zeros print as figures: 0 for amounts and 0,00 for the percentage.
    EXPECT_EQ(t(doc, "B19a3"), QStringLiteral("0"));
    EXPECT_EQ(t(doc, "B19a4"), QStringLiteral("0,00"));
    EXPECT_EQ(t(doc, "B19a6"), QStringLiteral("0"));
    // B19B1, B19B3 and B19C3 were stored and must not appear, while B19B2 and B19C1 were never
    // filled.
    for (const char* blank : {"B19b1", "B19b2", "B19b3", "B19c1", "B19c3"})
        EXPECT_EQ(t(doc, blank), QString());
    // The rate label is the exception: it prints although the rest of its row is blank.
    EXPECT_EQ(t(doc, "B19b5"), QStringLiteral("2,00 %"));
    EXPECT_EQ(t(doc, "B1101"), QString());
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return2326Print, TheReturnsPowerOfAttorneyTickChoosesTheSigner) {
    struct Case {
        // A QVariant, so that a case can pass an empty tick beside 1 and 0.
        QVariant tick;
        const char* name;
        const char* position;
    };
    // An empty tick counts as ticked: it gives the same signer as 1, and only an explicit 0 gives
    // the other one.
    const Case cases[] = {
        {1, "Siti Aminah", "Kuasa"}, {0, "Budi Santoso", "Direktur"}, {QVariant(), "Siti Aminah", "Kuasa"}};
    for (const bool layout2009 : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layout2009 ? " 2009" : " older"));
            cn.execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
            // One period for each layout, which makes six prints with the three ticks. The schema
            // is passed to match.
            const int month = layout2009 ? 1 : 5, year = layout2009 ? 2009 : 2007;
            storeReturn(month, year, {{QStringLiteral("CHKC2"), c.tick}}, layout2009 ? kSchema2009 : kForm);
            const auto doc = direct(month, year);
            EXPECT_EQ(t(doc, "ttdPJBT"), QLatin1String(c.name));
            EXPECT_EQ(t(doc, "JbtnPjbt"), QLatin1String(c.position));
        }
}
