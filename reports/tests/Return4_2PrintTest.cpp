// The PPh 4(2) return printed through the dispatcher, preview and direct,
// in both layouts: payment codes by the tax year, lines by their bases, the
// total and its words, the ticks and counts, the dates, the signer, the
// tax office, the layout the stored return chooses, a period without a
// return or profile, and the same page from both entries.

#include "COutF113204.h"
#include "COutF113204_2009.h"
#include "InkCheck.h"
#include "LineMap4_2.h"
#include "Print4_2Fixture.h"
#include "mv/test/Layouts.h"

using namespace print4_2;

namespace {

using Return4_2Print = Print4_2Test;

// A fill that finds no stored return shows this text. Two tests below compare the whole list of
// messages with it, so it must match to the letter and be shown once, not twice.
const QString kNoRow = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
    "current record.");

}  // namespace

// Between 2006 and 2007 the prefix goes from 0118 to 411128, and some suffixes move with it:
// Label590 goes from 406 to 407 and Label595 from 406 to 401, while Label556 keeps 404. Swapping
// the prefix alone would not pass.
TEST_F(Return4_2Print, TheOlderFormsCodesFollowTheTaxYear) {
    struct Case {
        int month, year;
        QStringList codes;
    };
    const Case cases[] = {
        {12,
         2006,
         {"0118/404", "0118/406", "0118/406", "0118/406", "0118/405", "0118/403", "0118/403", "0118/409",
          "0118/409"}},
        {5,
         2007,
         {"411128/404", "411128/407", "411128/407", "411128/401", "411128/405", "411128/403", "411128/403",
          "411128/409", "411128/409"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The return is stored without cells of its own, so the codes have to come from the tax
        // year and not from any amount on the lines.
        storeReturn(c.month, c.year, {});
        const auto doc = direct(c.month, c.year);
        ASSERT_EQ(doc.pageCount(), 1);
        // The labels stand in the order of the codes in each case, not in the order of their
        // numbers. A label added or moved here needs the same change in both code lists.
        const QStringList labels = {"Label556", "Label590", "Label660", "Label595", "Label593",
                                    "Label571", "Label596", "Label579", "Label597"};
        QStringList printed;
        for (const QString& l : labels) printed << text(doc, l);
        EXPECT_EQ(printed, c.codes);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// On these lines the base alone decides. A base of zero or an empty one blanks all three fields
// even with a rate and tax stored, and any other base, a negative one too, prints all three, zeros
// included.
TEST_F(Return4_2Print, LinesPrintByTheirBaseAndTheTotalAsStored) {
    // Each case in both layouts: a line's cells, what its three fields show.
    struct Case {
        const char *base, *rate, *tax;
        // Base, rate and tax as stored. They are variants so that a case can leave a cell empty,
        // which differs from storing 0.
        QVariant b, r, x;
        QStringList shown;  // empty: the line stays blank
    };
    // B43 has base 0 with tax 5000 and stays blank. B53 has base 48000000 with rate and tax 0 and
    // prints "0,00" and "0". B33 has no base at all and is treated like B43.
    const Case cases[] = {
        {"B43", "B44", "B45", 0, 25, 5000, {}},
        {"B53", "B54", "B55", 48000000, 0, 0, {"48.000.000", "0,00", "0"}},
        {"B6a3", "B6a4", "B6a5", -2000000, 10, -200000, {"-2.000.000", "10,00", "-200.000"}},
        {"B2a3", "B2a4", "B2a5", 1000000, 15, 150000, {"1.000.000", "15,00", "150.000"}},
        {"B33", "B34", "B35", QVariant(), 15, 5000, {}},
    };
    for (const bool layout2009 : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.base) + (layout2009 ? " 2009" : " older"));
            clearReturns();
            // The period picks the layout for the whole test: May 2007 gives the older form, March
            // 2009 the newer one. The same cell names are then checked on both.
            const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
            // The total is stored as 5000 whatever the line's tax is. With B2a5 at 150000 it still
            // has to print "5.000", which shows that the print does not add up the lines again.
            storeOwn(month, year,
                     {{QLatin1String(c.base), c.b},
                      {QLatin1String(c.rate), c.r},
                      {QLatin1String(c.tax), c.x},
                      {QStringLiteral("JmlB5"), 5000}});
            const auto doc = direct(month, year);
            ASSERT_EQ(doc.pageCount(), 1);
            const QStringList shown = {t(doc, c.base), t(doc, c.rate), t(doc, c.tax)};
            // A blank line is expected as three empty strings, so a rate or tax printed beside an
            // empty base fails as well.
            EXPECT_EQ(shown, (c.shown.isEmpty() ? QStringList{QString(), QString(), QString()} : c.shown));
            EXPECT_EQ(t(doc, "JMLB5"), QStringLiteral("5.000"));
        }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Zero and empty are different totals: 0 prints as "0" without words, an empty total leaves both
// controls blank. Neither may show a message or stop the fill.
TEST_F(Return4_2Print, TheTotalPrintsAlwaysItsWordsOnlyWhenItIsNotZero) {
    struct Case {
        QVariant total;
        const char* shown;
        const char* words;
    };
    // The two blanks before "Rupiah" and the one after it belong to the expected words. The
    // comparison is exact, so tidying them here would break the test.
    const Case cases[] = {
        {0, "0", ""}, {1500000, "1.500.000", "Satu Juta Lima Ratus Ribu  Rupiah "}, {QVariant(), "", ""}};
    for (const bool layout2009 : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.shown) + (layout2009 ? " 2009" : " older"));
            clearReturns();
            const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
            storeOwn(month, year, {{QStringLiteral("JmlB5"), c.total}, {QStringLiteral("CHKC1"), 1}});
            const auto doc = direct(month, year);
            EXPECT_EQ(t(doc, "JMLB5"), QLatin1String(c.shown));
            EXPECT_EQ(t(doc, "Terbilang"), QLatin1String(c.words));
            EXPECT_TRUE(ticked(doc, "chkC1"));  // the fill went on
        }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The words of a total in the hundreds of billions, longer than their line,
// print whole and inside their box, in both layouts.
TEST_F(Return4_2Print, TheWordsOfAVeryLargeTotalPrintWholeInTheirBox) {
    // The blanks are kept as the words are built, two before "Rupiah" and one at the end. The
    // check for cut text evens them out on both sides, the check for a single line does not.
    const QString words = QStringLiteral(
        "Sembilan Ratus Delapan Puluh Tujuh Milyar Enam Ratus Lima Puluh Empat Juta Tiga Ratus Dua Puluh "
        "Satu Ribu Sembilan Ratus Delapan Puluh Tujuh  Rupiah ");
    for (const bool layout2009 : {false, true}) {
        SCOPED_TRACE(layout2009 ? "2009" : "older");
        clearReturns();
        const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
        // The total is far above the 32-bit range, so it is given as a double, which still holds a
        // whole number of this size exactly.
        storeOwn(month, year, {{QStringLiteral("JmlB5"), 987654321987.0}});
        const auto doc = direct(month, year);
        EXPECT_EQ(t(doc, "JMLB5"), QStringLiteral("987.654.321.987"));
        // The item itself is needed here, not just its text, because the words may be broken over
        // several lines and the number of lines decides how they are compared.
        const mv::report::Item* item = doc.find(QStringLiteral("Terbilang"));
        ASSERT_NE(item, nullptr);
        // A break between lines drops the blank it falls on.
        EXPECT_EQ(item->lines.join(u' ').simplified(), words.simplified()) << "nothing of the words is cut";
        // On a single line the words must match blank for blank. When they are broken over more
        // lines this compares the words with themselves and passes, and the check above does the
        // work.
        EXPECT_EQ(item->lines.size() == 1 ? item->lines.first() : words, words);
        // The ink check runs over the whole page, but only what it reports about the words' own
        // control counts here. Reports on other controls are passed over.
        for (const QString& fault : inkcheck::faults(doc))
            if (fault.startsWith(QStringLiteral("Terbilang"))) ADD_FAILURE() << fault.toStdString();
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return4_2Print, TheOlderFormsAttachmentsShowTheirTicksAndCounts) {
    // CHKC3 and CHKC5 are left out, so boxes are checked for a stored 0 and for no value at all.
    // CHKC6 holds 2, not 1, to cover a tick stored as another number than one.
    storeReturn(5, 2007,
                {{QStringLiteral("C1"), 2},
                 {QStringLiteral("C4"), 3},
                 {QStringLiteral("CHKC1"), 1},
                 {QStringLiteral("CHKC2"), 0},
                 {QStringLiteral("CHKC4"), 1},
                 {QStringLiteral("CHKC6"), 2}});
    const auto doc = direct(5, 2007);
    EXPECT_EQ(t(doc, "IsiChk1"), QStringLiteral("2"));
    EXPECT_EQ(t(doc, "IsiChk4"), QStringLiteral("3"));
    // Naming std::pair in the first element gives the list its type, and the bare braces after it
    // convert to that. The last three boxes are named CheckBox1 to CheckBox3 on this form and do
    // not follow the chkC names.
    for (const auto& [box, on] : {std::pair{"chkC1", true},
                                  {"chkC2", false},
                                  {"chkC3", false},
                                  {"CheckBox1", true},
                                  {"CheckBox2", false},
                                  {"CheckBox3", true}})
        EXPECT_EQ(ticked(doc, box), on) << box;
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// In this layout the box chkC3 follows the stored CHKC4, not the cell that shares its name. The
// first two cases set one cell each, 1 and 0 against 0 and 1, so reading the wrong one fails both.
TEST_F(Return4_2Print, The2009ListTickShowsTheTickItsWindowEdits) {
    struct Case {
        QVariant chkc3, chkc4;
        bool ticked;
    };
    const Case cases[] = {{1, 0, false}, {0, 1, true}, {1, 1, true}};
    for (const Case& c : cases) {
        clearReturns();
        storeReturn(3, 2009, {{QStringLiteral("CHKC3"), c.chkc3}, {QStringLiteral("CHKC4"), c.chkc4}},
                    kSchema2009);
        EXPECT_EQ(ticked(direct(3, 2009), "chkC3"), c.ticked) << c.chkc3.toInt() << c.chkc4.toInt();
    }
}

// Line nine does not follow the base rule of the other lines: the description in the cell ending
// in 2 decides. Part A has a description and zero amounts and prints its zeros, part B has amounts
// without a description and stays blank.
TEST_F(Return4_2Print, The2009LineNinePrintsByItsDescription) {
    storeOwn(3, 2009,
             {{QStringLiteral("B9A2"), QStringLiteral("SEWA ALAT")},
              {QStringLiteral("B9A3"), 0},
              {QStringLiteral("B9A4"), 0},
              {QStringLiteral("B9A5"), 0},
              {QStringLiteral("B9B3"), 500000},
              {QStringLiteral("B9B4"), 10},
              {QStringLiteral("B9B5"), 50000},
              {QStringLiteral("B9C2"), QStringLiteral("HADIAH")},
              {QStringLiteral("B9C3"), 1000}});
    const auto doc = direct(3, 2009);
    const QStringList a = {t(doc, "B9A2"), t(doc, "B9A3"), t(doc, "B9A4"), t(doc, "B9A5")};
    EXPECT_EQ(a, (QStringList{"SEWA ALAT", "0", "0,00", "0"}));
    // The B9B cells are blank because their row has no description, although 500000, 10 and 50000
    // are stored. B9C4 and B9C5 are blank for another reason: their row prints, but no rate or tax
    // was stored for it.
    for (const char* blank : {"B9B2", "B9B3", "B9B4", "B9B5", "B9C4", "B9C5"})
        EXPECT_EQ(t(doc, blank), "") << blank;
    EXPECT_EQ(t(doc, "B9C2"), QStringLiteral("HADIAH"));
    EXPECT_EQ(t(doc, "B9C3"), QStringLiteral("1.000"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Each sub-line is judged by its own base, so a filled 7c must not bring 7a or 7b with it. The
// total of 140000 is 20000 + 80000 + 40000 and so includes the tax of 7b, which does not print.
TEST_F(Return4_2Print, The2009SubLinesPrintByTheirOwnBases) {
    storeOwn(3, 2009,
             {{QStringLiteral("B7A3"), 0},
              {QStringLiteral("B7B3"), 0},
              {QStringLiteral("B7B5"), 20000},
              {QStringLiteral("B7C3"), 2000000},
              {QStringLiteral("B7C4"), 4},
              {QStringLiteral("B7C5"), 80000},
              {QStringLiteral("B8B31"), 1000000},
              {QStringLiteral("B8B41"), 4},
              {QStringLiteral("B8B51"), 40000},
              {QStringLiteral("JmlB5"), 140000}});
    const auto doc = direct(3, 2009);
    for (const char* blank : {"B7A3", "B7B3", "B7B4", "B7B5", "B8A31", "B8B32", "B8B52"})
        EXPECT_EQ(t(doc, blank), "") << blank;
    EXPECT_EQ(t(doc, "B7C5"), QStringLiteral("80.000"));
    const QStringList b8 = {t(doc, "B8B31"), t(doc, "B8B41"), t(doc, "B8B51")};
    EXPECT_EQ(b8, (QStringList{"1.000.000", "4,00", "40.000"}));
    EXPECT_EQ(t(doc, "JMLB5"), QStringLiteral("140.000"));
}

TEST_F(Return4_2Print, AnEmptyValueLeavesItsControlBlankAndTheFillGoesOn) {
    // The 2009 preview as the direct print: a filled row with an empty rate,
    // an empty reporting date.
    storeReturn(3, 2009,
                {{QStringLiteral("TGL_SETOR"), QDate(2009, 4, 10)},
                 {QStringLiteral("B1a31_2"), 1000000},
                 {QStringLiteral("B1a51_2"), 200000},
                 {QStringLiteral("B8C32"), 3000000},
                 {QStringLiteral("B8C42"), 4},
                 {QStringLiteral("B8C52"), 120000},
                 {QStringLiteral("JmlB5"), 320000},
                 {QStringLiteral("CHKC1"), 1},
                 {QStringLiteral("CHKC2"), 0}},
                kSchema2009);
    // The return has no rate in B1a41_2 and no reporting date. The base and tax beside the rate
    // must still print, and so must everything checked below, down to the signer.
    const auto printed = direct(3, 2009);
    ASSERT_EQ(printed.pageCount(), 1);
    const auto previewed = preview(3, 2009);
    // Comparing the dumps covers the whole document, so the single checks that follow need to read
    // only the printed one.
    EXPECT_EQ(previewed.dump(), printed.dump());
    for (const char* blank : {"B1a41_2", "TGLCTK", "BLNCTK", "THNCTK"})
        EXPECT_EQ(t(printed, blank), "") << blank;
    EXPECT_EQ(t(printed, "B1a31_2"), QStringLiteral("1.000.000"));
    EXPECT_EQ(t(printed, "B1a51_2"), QStringLiteral("200.000"));
    EXPECT_EQ(t(printed, "B8C52"), QStringLiteral("120.000"));
    EXPECT_EQ(t(printed, "KOTA_WP"), QStringLiteral("Jakarta"));
    // This date comes from TGL_SETOR, which is stored, while the three reporting date controls
    // above stay blank. One missing date must not blank the other.
    EXPECT_EQ(t(printed, "DTB"), QStringLiteral("10 April 2009"));
    EXPECT_EQ(t(printed, "JMLB5"), QStringLiteral("320.000"));
    EXPECT_EQ(t(printed, "Terbilang"), QStringLiteral("Tiga Ratus Dua Puluh Ribu  Rupiah "));
    EXPECT_TRUE(ticked(printed, "chkC1"));
    EXPECT_EQ(t(printed, "ttdPJBT"), QStringLiteral("Budi Santoso"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return4_2Print, TheOlderFormWithoutAReportingDatePrintsTheRest) {
    storeReturn(5, 2007,
                {{QStringLiteral("B33"), 1000}, {QStringLiteral("B34"), 20}, {QStringLiteral("B35"), 200}});
    const auto doc = direct(5, 2007);
    // Day, month and year of the reporting date are three controls, and all of them stay blank
    // when the date is empty. The city beside them comes out all the same.
    for (const char* blank : {"TGLCTK", "BLNCTK", "THNCTK"}) EXPECT_EQ(t(doc, blank), "") << blank;
    EXPECT_EQ(t(doc, "KOTA_WP"), QStringLiteral("Jakarta"));
    EXPECT_EQ(t(doc, "NPWP"), QStringLiteral("01.234.567.4-001.000"));
    EXPECT_EQ(t(doc, "B35"), QStringLiteral("200"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The tick in CHKC2 decides both the name and the position, and shows in its own box as well. With
// 1 the holder of the power of attorney signs, with 0 the director.
TEST_F(Return4_2Print, TheReturnsPowerOfAttorneyTickChoosesTheSigner) {
    struct Case {
        QVariant tick;
        const char* name;
        const char* position;
    };
    const Case cases[] = {{1, "Siti Aminah", "Kuasa"}, {0, "Budi Santoso", "Direktur"}};
    for (const bool layout2009 : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layout2009 ? " 2009" : " older"));
            clearReturns();
            // The newer layout is tested here in November 2008, the first month in which a stored
            // return can choose it, and not in March 2009 as in most of the other tests.
            const int month = layout2009 ? 11 : 5, year = layout2009 ? 2008 : 2007;
            storeOwn(month, year, {{QStringLiteral("CHKC2"), c.tick}});
            const auto doc = direct(month, year);
            EXPECT_EQ(t(doc, "ttdPJBT"), QLatin1String(c.name));
            EXPECT_EQ(t(doc, "JbtnPjbt"), QLatin1String(c.position));
            EXPECT_EQ(ticked(doc, "chkC2"), c.tick.toInt() == 1);
        }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return4_2Print, TheTaxOfficeComesFromDigitsTenToTwelveOfTheProfile) {
    struct Case {
        QVariant npwp;
        const char* shown;
        const char* office;
        bool address;
    };
    const Case cases[] = {{kNpwp, "01.234.567.4-001.000", "KPP Pratama Jakarta Matraman", true},
                          {QStringLiteral("012345674999000"), "01.234.567.4-999.000", "", false},
                          {QVariant(), "", "", false}};
    for (const bool layout2009 : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.shown) + (layout2009 ? " 2009" : " older"));
            clearReturns();
            // The number is changed in the profile only, and the printed NPWP changes with it, so
            // the page takes it from there. The update has no condition and reaches every profile
            // row.
            cn.execute(QStringLiteral("UPDATE PROFILE SET NPWP = ?"), {c.npwp});
            const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
            storeOwn(month, year, {{QStringLiteral("JmlB5"), 10}});
            const auto doc = direct(month, year);
            EXPECT_EQ(t(doc, "NPWP"), QLatin1String(c.shown));
            EXPECT_EQ(t(doc, "NM_KPP"), QLatin1String(c.office));
            // Only the start of the address is compared. For the two cases without an office this
            // shows just that the Matraman address is not printed.
            EXPECT_EQ(t(doc, "ALAMATKPP").startsWith(u"Jalan Matraman Raya"), c.address);
            EXPECT_EQ(t(doc, "JMLB5"), QStringLiteral("10"));
        }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The tax month is January and the reporting date lies in February, so the two names cannot be
// mixed up. Under an English display locale the first must stay "Januari" while the second becomes
// "February".
TEST_F(Return4_2Print, TheTaxMonthIsIndonesianTheSigningMonthThatOfTheDisplayLocale) {
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    storeReturn(1, 2009, {{QStringLiteral("TGL_LAPOR"), QDate(2009, 2, 20)}}, kSchema2009);
    const auto doc = direct(1, 2009);
    EXPECT_EQ(t(doc, "MS_PAJAK"), QStringLiteral("Januari"));
    EXPECT_EQ(t(doc, "BLNCTK"), QStringLiteral("February"));
    EXPECT_EQ(t(doc, "TGLCTK"), QStringLiteral("20"));
    EXPECT_EQ(t(doc, "THNCTK"), QStringLiteral("2009"));
}

// The printouts are called here without the dispatcher. With no return stored it would take the
// older form even for March 2009, as a later test shows, and the 2009 form would never be reached.
TEST_F(Return4_2Print, APeriodWithoutAReturnShowsOneMessageTheFixedTextAndPrintsNothing) {
    for (const bool layout2009 : {false, true}) {
        SCOPED_TRACE(layout2009);
        messages->clear();
        const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
        // Going past COutputPPh means that the test has to put the taxpayer and the period into
        // the shared context itself before the printout is called.
        auto& ctx = mdlGeneral::context();
        ctx.gCetakNPWP = kNpwp;
        ctx.gCetakZuvu = QString::number(month);
        ctx.gCetakTahun = QString::number(year);
        ctx.gCetakPembetulan = QStringLiteral("0");
        std::unique_ptr<Printout> out;
        if (layout2009)
            out = std::make_unique<COutF113204_2009>();
        else
            out = std::make_unique<COutF113204>();
        const auto previews = output->previews.size();
        out->pCetakSPT(static_cast<qint16>(month), static_cast<qint16>(year), QStringLiteral("-"), 0, {});
        // Previews still waiting are run first, so that the count, the messages and the document
        // below are those of a finished preview.
        mv::report::runPendingPreviews();
        ASSERT_EQ(output->previews.size(), previews + 1);
        EXPECT_EQ(messages->texts(), QStringList{kNoRow});
        const auto& doc = output->previews.last().document;
        // Nothing that depends on the return or the profile is filled, yet the preview still opens
        // with the fixed text of the form.
        for (const char* blank : {"TGLCTK", "TH_PAJAK", "NPWP", "JMLB5", "B33"})
            EXPECT_EQ(t(doc, blank), "") << blank;
        EXPECT_TRUE(
            doc.dump().contains(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 4 AYAT (2)")));

        // The messages are cleared between the two entries, so each has to show the text once by
        // itself. The same printout object serves both, and its first failure must not silence the
        // second.
        messages->clear();
        const auto printed = sink->printed.size();
        out->pCetakSPTLNG(static_cast<qint16>(month), static_cast<qint16>(year), QStringLiteral("-"), 0, {});
        EXPECT_EQ(sink->printed.size(), printed);
        EXPECT_EQ(messages->texts(), QStringList{kNoRow});
    }
}

// The return is stored and only the profile is missing. The direct print gives no page, while the
// preview opens with what was filled before the stop.
TEST_F(Return4_2Print, AnEmptyProfileShowsOneMessageAndPrintsNothing) {
    cn.execute(QStringLiteral("DELETE FROM PROFILE"));
    for (const bool layout2009 : {false, true}) {
        SCOPED_TRACE(layout2009);
        clearReturns();
        messages->clear();
        const int month = layout2009 ? 3 : 5, year = layout2009 ? 2009 : 2007;
        storeOwn(month, year,
                 {{QStringLiteral("TGL_LAPOR"), QDate(year, month, 20)}, {QStringLiteral("JmlB5"), 10}});
        EXPECT_EQ(direct(month, year).pageCount(), 0);
        EXPECT_EQ(messages->shown().size(), 1);
        messages->clear();
        const auto doc = preview(month, year);
        EXPECT_EQ(messages->shown().size(), 1);
        // The tax year is there but the total is blank, although 10 is stored for it. The fill
        // therefore stops at the profile and does not go on to the amounts.
        EXPECT_EQ(t(doc, "TH_PAJAK"), QString::number(year));
        EXPECT_EQ(t(doc, "NPWP"), QString());
        EXPECT_EQ(t(doc, "JMLB5"), QString());
    }
}

// The first two cases share the period November 2008 and differ only in the schema stored, so the
// date alone cannot choose the layout. Without a stored return the older form is used, even for
// March 2009.
TEST_F(Return4_2Print, TheStoredReturnChoosesTheLayoutAndTheDirectPrintOpensNoWindow) {
    struct Case {
        int month, year;
        const char* schema;  // nullptr: nothing stored
        const char* designer;
        int messages;
    };
    const Case cases[] = {
        {11, 2008, "F113204", "rptF113204", 0},
        {11, 2008, "F113204_2009", "rptF113204_2009", 0},
        // A missing return is told of once, by the fill, in either entry;
        // before November 2008 the layout test does not read it at all.
        {10, 2008, nullptr, "rptF113204", 1},
        {3, 2009, nullptr, "rptF113204", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1/%2 %3").arg(c.month).arg(c.year).arg(QLatin1String(c.designer)).toStdString());
        clearReturns();
        messages->clear();
        if (c.schema)
            storeReturn(c.month, c.year, {{QStringLiteral("JmlB5"), 1000}}, QLatin1String(c.schema));
        const auto before = output->previews.size();
        COutputPPh out;
        out.pCetakSPT(kNpwp, kForm, c.month, c.year, QStringLiteral("-"), 0);
        ASSERT_EQ(output->previews.size(), before + 1);
        EXPECT_EQ(output->previews.last().report->name(), QLatin1String(c.designer));
        EXPECT_EQ(messages->shown().size(), c.messages) << messages->texts().join(u'|').toStdString();
        // The counts are taken again after the preview and its messages are cleared, so what
        // follows belongs to the direct print alone.
        const auto printed = sink->printed.size();
        messages->clear();
        out.pCetakSPTLNG(kNpwp, kForm, c.month, c.year, QStringLiteral("-"), 0);
        // Without a return there is no printed page to compare, so the case ends after checking
        // that nothing reached the sink and that the one message was shown.
        if (!c.schema) {
            EXPECT_EQ(sink->printed.size(), printed);
            EXPECT_EQ(messages->texts(), QStringList{kNoRow});
            continue;
        }
        ASSERT_EQ(sink->printed.size(), printed + 1);
        EXPECT_EQ(output->previews.size(), before + 1);  // no window
        // The last preview is still the one opened above, so this compares both entries on the
        // same stored return.
        EXPECT_EQ(sink->printed.last().dump(), output->previews.last().document.dump());
    }
}

// CHKC2 and CHKC4 are not stored, and the box chkC3 shows CHKC4 in this layout. Both boxes stay
// unticked and no message appears, so an empty tick does not stop the fill.
TEST_F(Return4_2Print, AnEmptyTickLeavesItsBoxAsLaidOut) {
    storeReturn(3, 2009, {{QStringLiteral("CHKC1"), 1}}, kSchema2009);
    const auto doc = direct(3, 2009);
    EXPECT_TRUE(ticked(doc, "chkC1"));
    EXPECT_FALSE(ticked(doc, "chkC2"));
    EXPECT_FALSE(ticked(doc, "chkC3"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Return4_2Print, ASelfPaidConstructionEntryPrintsOnLine8b1) {
    // The entry's carry into a stored 2009 return, as its save runs it.
    storeReturn(3, 2009, {{QStringLiteral("B53"), 1000}, {QStringLiteral("B55"), 100}}, kSchema2009);
    {
        // The block ends the return object before the print, which has to find the carried entry
        // in the stored return and not in memory.
        CF113204_2009 ret;
        ASSERT_TRUE(ret.pGetF113204(kNpwp, kForm, QStringLiteral("01"), 3, 2009, 0, QStringLiteral("-"),
                                    QStringLiteral("113")));
        ASSERT_TRUE(ret.pHitPjk3204(1));  // a return as the set-up leaves it: every amount 0
        ASSERT_TRUE(ret.carrySlip(LineMap4_2::selfPaidConstruction(
                                      1000000, 40000, mv::test::layoutOf(QStringLiteral("F113204"), true)),
                                  0))
            << messages->texts().join(u'|').toStdString();
        // The amounts are worked out again after the carry and only then written. The total
        // becomes 100 from B55 plus the carried 40000, printed below as "40.100". Saving before
        // this step would store a total without the entry.
        ASSERT_TRUE(ret.pHitPjk3204(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    const auto doc = direct(3, 2009);
    // Only the base 1000000 and the tax 40000 were handed over, yet the line also has to show the
    // rate, "4,00", which fits 40000 out of 1000000.
    const QStringList line = {t(doc, "B8B31"), t(doc, "B8B41"), t(doc, "B8B51")};
    EXPECT_EQ(line, (QStringList{"1.000.000", "4,00", "40.000"}));
    EXPECT_EQ(t(doc, "JMLB5"), QStringLiteral("40.100"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
