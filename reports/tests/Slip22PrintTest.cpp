// The three PPh 22 collection slips printed through the dispatcher: the
// lines by their own tests, the layout's field names over the slip's cells,
// the import slip's own PPh rates, the sector texts, the total and its
// words, the signing date, a slip that is not stored, and the title box.

#include "CF113303.h"
#include "CF113304.h"
#include "CF113305.h"
#include "InkCheck.h"
#include "Print22Fixture.h"
#include "Printout.h"
#include "mv/Vb.h"

using namespace print22;

namespace {

// Slips are saved through their own classes and then printed, so these tests cover the saved cells
// as well as the layout. The fixture takes a parameter, which the line at the end of the file
// supplies.
class Slip22Print : public Print22Test {
  protected:
    // The stored cell of a saved slip, as the printout formats an amount.
    QString storedAmount(const char* form, const char* number, const char* cell) {
        CF113303 slip;
        if (!slip.pGetBukti(kNpwp, q(number), 3, 2009, 0)) return q("<none>");
        Q_UNUSED(form);
        return mv::vb::Format(slip.rs22Form().value(q(cell)), q("#,##0"), mv::vb::displayLocale());
    }
};

TEST_P(Slip22Print, TheImportSlipsLinesAndItsOwnPphRates) {
    // The cell names are not the field names on the page: B1 prints in B13, B3 in B15, and B25 to
    // B27 in B2h3 to B2h5. The figures fit their rates: 2.5 percent of 12,345,678 is 308,641.95,
    // given as 308,641, and 12.5 percent of 500,000 is 62,500.
    ASSERT_TRUE(saveSlip<CF113303>(q("IMP-1"), {{q("B1"), 10000000},
                                                {q("B3"), 1000000},
                                                {q("B4"), 0},
                                                {q("B6"), 5000},
                                                {q("B3a3"), 12345678},
                                                {q("B3a4"), 2.5},
                                                {q("B3a5"), 308641},
                                                {q("B3b3"), 0},
                                                {q("B25"), 500000},
                                                {q("B26"), 12.5},
                                                {q("B27"), 62500},
                                                {q("JnsBrg"), q("KERTAS")},
                                                {q("BykBrg"), 0},
                                                {q("SatBrg"), q("ROL")},
                                                {q("Nil_Impor"), 0}}))
        << told().toStdString();
    const auto doc = direct(q("F113303"), q("IMP-1"));
    ASSERT_EQ(doc.pageCount(), 1) << told().toStdString();
    // A zero amount prints as a blank here. The B3a and B3b rates carry a percent sign while B2h4
    // does not, and the 7,50 of B3b4 was not among the cells given.
    const std::pair<const char*, const char*> shown[] = {{"B13", "10.000.000"},
                                                         {"B15", "1.000.000"},
                                                         {"B2a3", ""},
                                                         {"B2a5", ""},
                                                         {"B3a3", "12.345.678"},
                                                         {"B3a4", "2,50 %"},
                                                         {"B3a5", "308.641"},
                                                         {"B3b3", ""},
                                                         {"B3b4", "7,50 %"},  // an empty line's rate too
                                                         {"B3b5", ""},
                                                         {"B2h3", "500.000"},
                                                         {"B2h4", "12,50"},
                                                         {"B2h5", "62.500"},
                                                         {"JnsBrg", "KERTAS"},
                                                         {"BykBrg", ""},
                                                         {"SatBrg", "ROL"},
                                                         {"Nil_Impor", ""},
                                                         {"TGLCTK", "15"},
                                                         {"BLNCTK", "Maret"},
                                                         {"THNCTK", "2009"},
                                                         {"KOTA_WP", "Jakarta"},
                                                         {"NoBukti", "IMP-1"},
                                                         {"NMWPLT", "PT IMPORTIR"},
                                                         {"NPWPLT", "98.765.432.4-012.000"},
                                                         {"NMWP", "PT MAJU JAYA"},
                                                         {"NKKPP", "KPP Pratama Jakarta Matraman"}};
    for (const auto& [field, text] : shown) EXPECT_EQ(t(doc, field), q(text)) << field;
    // The total was not among the cells given, so the expected figure is read back from the saved
    // slip.
    EXPECT_EQ(t(doc, "JmlB5"), storedAmount("F113303", "IMP-1", "JmlB5"));
    // The words depend on that total, so the ending alone is checked, with its spaces.
    EXPECT_TRUE(t(doc, "terbilang").endsWith(q(" Rupiah "))) << t(doc, "terbilang").toStdString();
    EXPECT_EQ(told(), QString());
}

TEST_P(Slip22Print, TheIndustrySlipsLinesAndSectors) {
    // One line is filled: 1.5 percent of 3,000,000 is 45,000. As the sole line it is also the
    // total, and the words follow from it.
    ASSERT_TRUE(saveSlip<CF113304>(
        q("IND-1"), {{q("B23"), 3000000}, {q("B24"), 1.5}, {q("B25"), 45000}, {q("B62"), q("KAYU")}}))
        << told().toStdString();
    auto doc = direct(q("F113304"), q("IND-1"));
    const std::pair<const char*, const char*> shown[] = {
        {"B23", "3.000.000"}, {"B24", "1,50"},
        {"B25", "45.000"},    {"B62", "KAYU"},
        {"B13", ""},          {"b14", ""},
        {"JmlB5", "45.000"},  {"terbilang", "Empat Puluh Lima Ribu  Rupiah "}};
    for (const auto& [field, text] : shown) EXPECT_EQ(t(doc, field), q(text)) << field;
    // A line prints on its price alone; the sector texts always.
    ASSERT_TRUE(saveSlip<CF113304>(q("IND-3"), {{q("B53"), 0}, {q("B52"), q("KACA")}, {q("B55"), 1000}}));
    doc = direct(q("F113304"), q("IND-3"));
    // The first element names std::pair so that the bare braces after it can take its type.
    for (const auto& [field, text] : {std::pair{"B52", "KACA"}, {"B53", ""}, {"B54", ""}, {"B55", ""}})
        EXPECT_EQ(t(doc, field), q(text)) << field;
    EXPECT_EQ(told(), QString());
}

TEST_P(Slip22Print, TheCigaretteSlipsWordsFollowItsTax) {
    // In the first case the price is 0, so the three figures stay blank, yet the words still give
    // the tax of 12,000. The second is a full line, where 2.5 percent of 2,000,000 is 50,000.
    const struct {
        const char *b1, *b2, *b3;
        const char *shown1, *shown2, *shown3, *words;
    } cases[] = {
        {"0", "2.5", "12000", "", "", "", "Dua Belas Ribu  Rupiah "},
        {"2000000", "2.5", "50000", "2.000.000", "2,50", "50.000", "Lima Puluh Ribu  Rupiah "},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString number = q("ROK-%1").arg(++n);
        SCOPED_TRACE(number.toStdString());
        // The slip is saved without cells and the three values are then set one at a time in the
        // stored document. They are given as text with a decimal point, and the page must show a
        // comma.
        ASSERT_TRUE(saveSlip<CF113305>(number, {})) << told().toStdString();
        setItem(q("F113305"), number, q("B1"), q(c.b1));
        setItem(q("F113305"), number, q("B2"), q(c.b2));
        setItem(q("F113305"), number, q("B3"), q(c.b3));
        const auto doc = direct(q("F113305"), number);
        EXPECT_EQ(t(doc, "B1"), q(c.shown1));
        EXPECT_EQ(t(doc, "B2"), q(c.shown2));
        EXPECT_EQ(t(doc, "B3"), q(c.shown3));
        EXPECT_EQ(t(doc, "terbilang"), q(c.words));
        EXPECT_EQ(t(doc, "TGLCTK"), q("15"));
        EXPECT_EQ(t(doc, "BLNCTK"), q("Maret"));
        EXPECT_EQ(t(doc, "THNCTK"), q("2009"));
        EXPECT_EQ(t(doc, "KOTA_WP"), q("Jakarta"));
    }
    EXPECT_EQ(told(), QString());
}

TEST_P(Slip22Print, AZeroTotalPrintsZeroAndNoWords) {
    // With no cells given the total is zero. It prints as "0", unlike the amounts of the lines,
    // which are blank at zero, and it has no words.
    ASSERT_TRUE(saveSlip<CF113304>(q("IND-0"), {}));
    const auto doc = direct(q("F113304"), q("IND-0"));
    EXPECT_EQ(t(doc, "JmlB5"), q("0"));
    EXPECT_EQ(t(doc, "terbilang"), QString());
    EXPECT_EQ(told(), QString());
}

TEST_P(Slip22Print, ASlipNotStoredShowsOneMessageAndPrintsNothing) {
    for (const char* form : {"F113303", "F113304", "F113305"}) {
        SCOPED_TRACE(form);
        // The messages are cleared before each of the two prints, so one message is required from
        // the preview and another from the direct print.
        messages->clear();
        const auto doc = preview(q(form), q("NONE"));
        EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
        EXPECT_EQ(t(doc, "NoBukti"), QString());
        // The heading shows that the preview opened the form itself, though its number is blank.
        EXPECT_TRUE(doc.dump().contains(q("BUKTI PEMUNGUTAN")));
        messages->clear();
        // What direct returns is not used. The number of printed documents before and after shows
        // that nothing reached the sink.
        const auto printed = sink->printed.size();
        direct(q(form), q("NONE"));
        EXPECT_EQ(sink->printed.size(), printed);
        EXPECT_EQ(messages->shown().size(), 1) << told().toStdString();
    }
}

TEST_P(Slip22Print, TheDirectPrintIgnoresTheDialogFlag) {
    ASSERT_TRUE(saveSlip<CF113304>(q("IND-2"), {{q("B13"), 1000000}}));
    // This test goes to the printout class itself and not through direct, so it fills the print
    // context by hand before the call.
    mdlGeneral::context().gCetakNPWP = kNpwp;
    mdlGeneral::context().gCetakZuvu = q("3");
    mdlGeneral::context().gCetakTahun = q("2009");
    mdlGeneral::context().gCetakPembetulan = q("0");
    QStringList dumps;
    for (const bool dialog : {false, true}) {
        // Fresh extras for each round leave the flag as the one difference between the two prints.
        PrintExtras extras;
        extras.bDisplayDialog = dialog;
        auto out = PrintoutClasses::instance().create(q("F113304"));
        ASSERT_TRUE(out);
        out->pCetakSPTLNG(3, 2009, q("IND-2"), 0, extras);
        // The document just printed is the last one in the sink, so its dump is taken before the
        // next round adds another.
        dumps << sink->printed.last().dump();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

// Parameterised tests do not run until a value is supplied. The expected texts above are written
// for this locale, with a point between thousands and a decimal comma.
INSTANTIATE_TEST_SUITE_P(Indonesian, Slip22Print, ::testing::Values("id_ID"));

}  // namespace
