// The PPh 22 return printed through the dispatcher, preview and direct: the
// payment codes by the tax year, lines by their bases, the total and its
// words, the sector text, the ticks and counts, the signer, the dates, the
// tax office, and a period without a return.

#include "COutF113202.h"
#include "Print22Fixture.h"
#include "mv/report/Layout.h"
#include "mv/test/Locale.h"
#include "rptF113202.h"

using namespace print22;
using mv::report::Layout;

namespace {

// Each test puts cells into the stored return, fills the form through direct() or preview(), and
// reads the printed fields back by name with t(). Most tests end by requiring told() to be empty,
// so a message raised while filling fails them even if the fields look right. Cases in a loop work
// on one database, so every case sets the cells or rows that its own expectations depend on.
class Return22Print : public Print22Test {};

const QString kForm = QStringLiteral("F113202");

// The years stand on both sides of the change of codes, which is more than a new prefix. The first
// and third labels share 0112/100 in 2006 but part in 2007 into 411122/100 and 411122/900.
TEST_P(Return22Print, TheCodesFollowTheTaxYear) {
    const struct {
        int year;
        QStringList codes;
    } cases[] = {
        {2006,
         {"0112/100", "0112/402", "0112/100", "0113/100", "0113/100", "0112/100", "0112/401", "0112/100"}},
        {2007,
         {"411122/100", "411122/402", "411122/900", "411123/100", "411123/100", "411122/100", "411122/401",
          "411122/100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        ASSERT_TRUE(setUp(3, c.year));
        const auto doc = direct(kForm, q("-"), 0, {}, c.year);
        ASSERT_EQ(doc.pageCount(), 1);
        QStringList printed;
        // The expected lists follow the order of codeLabels(), so reordering that list means
        // reordering both rows above.
        for (const QString& l : COutF113202::codeLabels()) printed << t(doc, l.toLatin1().constData());
        EXPECT_EQ(printed, c.codes);
        EXPECT_EQ(t(doc, "TH_PAJAK"), QString::number(c.year));
    }
    EXPECT_EQ(told(), QString());
}

// The base decides whether a line prints. With a base of 0 or null the tariff and tax stay blank
// even when stored, as the 5000 in B15 shows. With a base but a null tariff, the base and tax
// print and only the tariff is blank.
TEST_P(Return22Print, LinesPrintByTheirBases) {
    const struct {
        QVariantMap cells;
        std::vector<std::pair<const char*, const char*>> shown;
    } cases[] = {
        {{{q("B13"), 0}, {q("B14"), 1.5}, {q("B15"), 5000}}, {{"B13", ""}, {"B14", ""}, {"B15", ""}}},
        {{{q("B13"), 3000000}, {q("B14"), 1.5}, {q("B15"), 45000}},
         {{"B13", "3.000.000"}, {"B14", "1,50"}, {"B15", "45.000"}}},
        {{{q("B23"), QVariant()}, {q("B25"), 7000}}, {{"B23", ""}, {"B25", ""}}},
        {{{q("B4b3"), 2000000}, {q("B4b4"), QVariant()}, {q("B4b5"), 150000}},
         {{"B4b3", "2.000.000"}, {"B4b4", ""}, {"B4b5", "150.000"}}},
        {{{q("B6a3"), 1000000}, {q("B6a5"), 3000}}, {{"B6a3", "1.000.000"}, {"B6a5", "3.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.front().first);
        setReturn(c.cells);
        const auto doc = direct(kForm);
        for (const auto& [field, text] : c.shown) EXPECT_EQ(t(doc, field), q(text)) << field;
    }
    // Lines 6a and 6b have no tariff field at all.
    EXPECT_EQ(Layout::load(rptF113202::layoutFile()).find(q("B6a4")), nullptr);
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, TheTotalAlwaysItsWordsWhenNotZero) {
    setReturn({{q("TotB"), 0}});
    auto doc = direct(kForm);
    EXPECT_EQ(t(doc, "TotB"), q("0"));
    EXPECT_EQ(t(doc, "terbilang"), QString());
    setReturn({{q("TotB"), 1500000}});
    doc = direct(kForm);
    EXPECT_EQ(t(doc, "TotB"), q("1.500.000"));
    // The two blanks before Rupiah and the one after it belong to the expected text, as the
    // comparison is exact.
    EXPECT_EQ(t(doc, "terbilang"), q("Satu Juta Lima Ratus Ribu  Rupiah "));
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, TheSectorTextPrintsUnchanged) {
    // The cell B11 prints in the field B12. A stored "0" counts as no sector and prints blank, the
    // same as an empty text or null.
    const struct {
        QVariant b11;
        const char* shown;
    } cases[] = {{q("SEMEN DAN KERTAS"), "SEMEN DAN KERTAS"}, {q(""), ""}, {q("0"), ""}, {QVariant(), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        setReturn({{q("B11"), c.b11}, {q("TotB"), 5000}});
        const auto doc = direct(kForm);
        EXPECT_EQ(t(doc, "B12"), q(c.shown));
        EXPECT_EQ(t(doc, "TotB"), q("5.000"));  // the rest of the form is filled
    }
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, TheTicksCountsAndSigner) {
    setReturn({{q("CHKC1"), 1}, {q("CHKC4"), 0}, {q("CHKC7"), QVariant()}, {q("C2"), 4}, {q("C3"), 0}});
    auto doc = direct(kForm);
    EXPECT_TRUE(ticked(doc, "chkC1"));
    EXPECT_FALSE(ticked(doc, "chkC4"));
    EXPECT_FALSE(ticked(doc, "chkC7"));
    EXPECT_EQ(t(doc, "C2"), q("4"));
    EXPECT_EQ(t(doc, "C3"), q("0"));
    EXPECT_EQ(t(doc, "ttdPJBT"), q("Budi Santoso"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), q("Direktur"));
    // A tick in CHKC4 changes both the signer's name and the title under it; with 0 the first
    // signer stands.
    setReturn({{q("CHKC4"), 1}});
    doc = direct(kForm);
    EXPECT_TRUE(ticked(doc, "chkC4"));
    EXPECT_EQ(t(doc, "ttdPJBT"), q("Siti Aminah"));
    EXPECT_EQ(t(doc, "JbtnPjbt"), q("Kuasa"));
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, TheDatesAndMonths) {
    setReturn({{q("TGL_LAPOR"), QDate(2009, 4, 20)}, {q("TGL_SETOR"), QDate(2009, 4, 15)}});
    auto doc = direct(kForm);
    EXPECT_EQ(t(doc, "TGLCTK"), q("20"));
    EXPECT_EQ(t(doc, "BLNCTK"), q("April"));
    EXPECT_EQ(t(doc, "THNCTK"), q("2009"));
    EXPECT_EQ(t(doc, "DtB"), q("15 April 2009"));
    EXPECT_EQ(t(doc, "MS_PAJAK"), q("Maret"));
    {
        // The English locale holds only inside these braces. The month names must stay Indonesian
        // on this form whatever the display locale is.
        mv::test::DisplayLocale english("en_US");
        doc = direct(kForm);
        EXPECT_EQ(t(doc, "BLNCTK"), q("April"));
        EXPECT_EQ(t(doc, "MS_PAJAK"), q("Maret"));
    }
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, TheTaxOfficeOfTheProfilesNpwp) {
    const struct {
        const char* npwp;
        const char *office, *npwpShown;
        bool address;
    } cases[] = {{"012345674001000", "KPP Pratama Jakarta Matraman", "01.234.567.4-001.000", true},
                 {"012345674999000", "", "01.234.567.4-999.000", false}};
    // The office is looked up by digits ten to twelve of the NPWP: 012345674001000 gives 001,
    // which has a row. 999 has none, so the office name and address are blank while the profile's
    // own fields still print, without a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.npwp);
        cn.execute(q("UPDATE PROFILE SET NPWP = ?"), {q(c.npwp)});
        const auto doc = direct(kForm);
        EXPECT_EQ(t(doc, "NM_KPP"), q(c.office));
        EXPECT_EQ(!t(doc, "ALAMATKPP").isEmpty(), c.address);
        EXPECT_EQ(t(doc, "NPWP"), q(c.npwpShown));
        EXPECT_EQ(t(doc, "NMWP"), fixture22::kName);
        EXPECT_EQ(t(doc, "ALAMAT"), fixture22::kAddress);
        EXPECT_EQ(t(doc, "KOTA_WP"), q("Jakarta"));
    }
    EXPECT_EQ(told(), QString());
}

TEST_P(Return22Print, APeriodWithoutAReturnShowsOneMessageAndPrintsNothing) {
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    // Cleared so that the count below holds only the message of this preview.
    messages->clear();
    const auto doc = preview(kForm);
    EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
    // The codes are written before the return is read, so the preview still shows them over an
    // otherwise blank page.
    EXPECT_EQ(t(doc, "Label556"), q("411122/100"));
    for (const char* blank : {"TGLCTK", "TH_PAJAK", "NPWP", "TotB", "ttdPJBT"})
        EXPECT_EQ(t(doc, blank), "") << blank;
    messages->clear();
    // The count before the call is kept because the sink may already hold pages; direct() must add
    // none.
    const auto printed = sink->printed.size();
    direct(kForm);
    EXPECT_EQ(sink->printed.size(), printed);
    EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
}

TEST_P(Return22Print, PreviewAndDirectPrintFillTheSame) {
    setReturn({{q("B13"), 3000000},
               {q("B14"), 1.5},
               {q("B15"), 45000},
               {q("TotB"), 45000},
               {q("CHKC1"), 1},
               {q("TGL_LAPOR"), QDate(2009, 4, 20)}});
    const auto printed = direct(kForm, q("-"));
    const auto shown = preview(kForm, q("0001"));
    // The calls differ in their second argument, "-" and "0001", and the filled page must not
    // depend on it.
    EXPECT_EQ(printed.dump(), shown.dump());
}

// TEST_P cases run only through an instantiation. The expected texts, such as 3.000.000 and 1,50,
// are written for this locale.
INSTANTIATE_TEST_SUITE_P(Indonesian, Return22Print, ::testing::Values("id_ID"));

}  // namespace
