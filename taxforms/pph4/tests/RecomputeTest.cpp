// The full recomputation of a PPh 4(2) return from the stored slips and
// self-paid entries of its period, as the slip import runs it (getTaxRate,
// pUpdF113204, pHitPjk3204, pUpdate), in both layouts.

#include "ConstructionFixture4_2.h"
#include "Recompute4_2.h"
#include "mv/test/Layouts.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

using Cells = std::vector<std::pair<std::vector<const char*>, const char*>>;

// Each test runs once per display locale with two stored returns, the older layout for June 2008
// and the 2009 layout for March 2009. A test stores slips and self-paid entries, calls recompute
// and compares the resulting cells as text. Calling recompute with false leaves the result in
// memory for recomputedCells, while the default also stores it, which is what the tests on stored
// text and failures use.
class RecomputeTest : public ConstructionTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    // As a member it is set before the constructor body runs, so the returns made by addPeriod are
    // already written under the tested locale.
    mv::test::DisplayLocale display{GetParam()};
    RecomputeTest() {
        addPeriod(6, 2008);
        addPeriod(3, 2009);
    }
    int next_ = 100;
    // The counter is raised before use, so the first number is 000101/PPH4. It is not reset
    // between the cases of a test, and it cannot yield "-", the number of a provisional document.
    QString nextNumber() { return QStringLiteral("%1/PPH4").arg(++next_, 6, 10, QLatin1Char('0')); }
    // Stored documents of the period, as an import writes them.
    void lottery(const QVariantMap& v, int month = 3, int year = 2009) {
        addSlip(q("F113309"), q("02"), nextNumber(), v, month, year);
    }
    void interest(const QVariantMap& v, int month = 3, int year = 2009) {
        addSlip(q("F113310"), q("03"), nextNumber(), v, month, year);
    }
    // Row 1a placed domestically (100 / 20), row 1b abroad (200 / 40), row 4
    // (50 / 10).
    void residentInterest() {
        interest({{q("OPTWP"), 1},
                  {q("OPTDN1"), 1},
                  {q("OPTLN1"), 0},
                  {q("OPTDN2"), 0},
                  {q("OPTLN2"), 1},
                  {q("B1A3"), 100},
                  {q("B1A5"), 20},
                  {q("B1B3"), 200},
                  {q("B1B5"), 40},
                  {q("B43"), 50},
                  {q("B45"), 10}});
    }
    void rent(int mode, double gross, double tax, int month = 3, int year = 2009) {
        addSlip(q("F113312"), q("05"), nextNumber(),
                {{q("KD_PEMOTONG"), mode}, {q("JMLBRUTO"), gross}, {q("PPHDIPTG"), tax}}, month, year);
    }
    // The three rows differ so that a mix-up shows in the result: the slip's first row goes to the
    // B cells of the return, the second to the A cells and the third to the C cells. JmlB5 is
    // their tax, 10 + 20 + 30 = 60.
    void construction(int mode, int month = 3, int year = 2009) {
        addSlip(q("F113316"), q("06"), nextNumber(),
                {{q("KD_PEMOTONG"), mode},
                 {q("B13"), 100},
                 {q("B15"), 10},
                 {q("B23"), 200},
                 {q("B25"), 20},
                 {q("B33"), 300},
                 {q("B35"), 30},
                 {q("JmlB5"), 60}},
                month, year);
    }
    // The mark is a QVariant so that a case can also pass a null one, which is not the same as 0.
    void bond(const QVariant& mark, double jml, double tax) {
        addSlip(q("F113317"), q("07"), nextNumber(),
                {{q("OptPPhFinTdkDiptg"), mark}, {q("JML"), jml}, {q("PPhFinal"), tax}});
    }
    // Removes the six slip forms and the two self-paid forms but leaves the F113204 row, which
    // shares the table with the slips. The return has to survive because each recomputation starts
    // from it.
    void clearDocuments() {
        cn.execute(
            q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113309', 'F113310', 'F113311', 'F113312', "
              "'F113316', 'F113317')"));
        cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM IN ('FSewaTnhBgn', 'FJasaKonstruksi')"));
    }
    // One set of documents with the cells expected from it. Each group of cell names is compared
    // with a single text that joins their values with slashes in the same order.
    struct Case {
        const char* name;
        std::function<void()> documents;
        Cells cells;
    };
    // Clears documents and messages before each case, so amounts and counts come from that case
    // alone. The assertion on recompute leaves this helper at the first failure, and the cases
    // after it are then not run.
    void run(const std::vector<Case>& cases, int month, int year) {
        for (const Case& c : cases) {
            clearDocuments();
            c.documents();
            messages->clear();
            ASSERT_TRUE(recompute(month, year, false)) << c.name << shown().toStdString();
            for (const auto& [names, expected] : c.cells)
                EXPECT_EQ(recomputedCells(names), q(expected)) << c.name;
            EXPECT_TRUE(messages->texts().isEmpty()) << c.name << shown().toStdString();
        }
    }
};

TEST_P(RecomputeTest, Layout2009) {
    run(
        {
            {"two lottery slips",
             [&] {
                 // The bases stand in different rows of the two slips and still add up in B43: 100
                 // + 300 = 400, tax 20 + 60 = 80, rate 80 / 400 = 20 percent.
                 lottery({{q("B13"), 100}, {q("JmlB5"), 20}});
                 lottery({{q("B23"), 300}, {q("JmlB5"), 60}});
             },
             {{{"B43", "B45", "B44", "C4"}, "400/80/20/2"}}},
            {"a mode-2 rent slip and a self-paid rent entry",
             [&] {
                 rent(2, 100, 10);
                 addEntry(true, q("1111"), 50, 5);
             },
             {{{"B6a3", "B6a5", "B6a4", "C4"}, "150/15/10/1"}}},
            {"a mode-1 construction slip",
             [&] { construction(1); },
             {{{"B7B3", "B7B5", "B7B4"}, "100/10/10"},
              {{"B7A3", "B7A5", "B7A4"}, "200/20/10"},
              {{"B7C3", "B7C5", "B7C4"}, "300/30/10"},
              {{"B73", "B75", "B74"}, "600/60/10"},
              {{"B8B32", "B8a3", "B8b3"}, "0/0/0"}}},
            {"a mode-3 construction slip",
             [&] { construction(3); },
             {{{"B8B32", "B8B52", "B8B42"}, "100/10/10"},
              {{"B8A32", "B8A52", "B8A42"}, "200/20/10"},
              {{"B8C32", "B8C52", "B8C42"}, "300/30/10"},
              {{"B8b3", "B8b5", "B8b4"}, "600/60/10"},
              {{"B7B3", "B73", "B8B31"}, "0/0/0"}}},
            {"a mode-2 construction slip and a self-paid construction entry",
             [&] {
                 // The self-paid entry joins the slip's first row: 100 + 1000 = 1100 with tax 10 +
                 // 30 = 40, a rate of 3.636 percent. The line total is then 1100 + 200 + 300 =
                 // 1600 with tax 90, or 5.625 percent, so the rate comes from the sums and is not
                 // an average of the row rates.
                 construction(2);
                 addEntry(false, q("2222"), 1000, 30);
             },
             {{{"B8B31", "B8B51", "B8B41"}, "1100/40/3.6363636363636362"},
              {{"B8A31", "B8A51", "B8A41"}, "200/20/10"},
              {{"B8C31", "B8C51", "B8C41"}, "300/30/10"},
              {{"B8a3", "B8a5", "B8a4"}, "1600/90/5.625"},
              {{"C4"}, "1"}}},
            {"a resident interest slip",
             [&] { residentInterest(); },
             {{{"B1a31", "B1a51", "B1a32", "B1a52"}, "150/30/200/40"},
              {{"B1a31_2", "B1a51_2", "B1a32_2", "B1a52_2", "B1b3_2", "B1b5_2"}, "100/20/200/40/50/10"}}},
            {"a non-resident interest slip",
             [&] {
                 // For a non-resident, B1b3 takes both rows, 100 + 300 = 400, with tax 20 + 60 =
                 // 80. The cells ending in _2 still separate them, and the first row lands in the
                 // domestic cell although no tick is given.
                 interest({{q("OPTWP"), 2},
                           {q("B1A3"), 100},
                           {q("B1A5"), 20},
                           {q("B53"), 300},
                           {q("B55"), 60},
                           {q("JmlB5"), 80}});
             },
             {{{"B1b3", "B1b5", "B1a31"}, "400/80/0"},
              {{"B1a31_2", "B1a51_2", "B1C3_2", "B1C5_2"}, "100/20/300/60"}}},
            {"a resident slip with row 1a unticked",
             [&] {
                 // Neither OPTDN1 nor OPTLN1 is given, and the row still counts as domestic
                 // instead of being dropped.
                 interest({{q("OPTWP"), 1}, {q("B1A3"), 100}, {q("B1A5"), 10}});
             },
             {{{"B1a31", "B1a51", "B1a32"}, "100/10/0"}}},
            {"bond slips by their mark",
             [&] {
                 // The base counts whatever the mark, 1000 + 2000 + 3000 = 6000. The tax is 400,
                 // from the slip marked 0; the 600 of the slip with a null mark is left out.
                 bond(1, 1000, 0);
                 bond(0, 2000, 400);
                 bond(QVariant(), 3000, 600);
             },
             {{{"B33", "B35", "C4"}, "6000/400/3"}}},
            {"provisional slips and self-paid entries do not count",
             [&] {
                 // Three lottery and two rent slips make C4 5. The documents numbered "-" are
                 // provisional, so B43 is 30 and not 1030, and B6a3 is 50 and not 120.
                 for (int i = 0; i < 3; ++i) lottery({{q("B13"), 10}});
                 rent(1, 100, 10);
                 rent(3, 100, 10);
                 addSlip(q("F113309"), q("02"), q("-"), {{q("B13"), 1000}, {q("JmlB5"), 250}});
                 addEntry(true, q("3333"), 50, 5);
                 addEntry(true, q("-"), 70, 7);
             },
             {{{"C4", "B43", "B6a3"}, "5/30/50"}}},
            {"a slip of no mode", [&] { rent(0, 100, 10); }, {{{"C4", "B53", "B6a3", "B6b3"}, "1/0/0/0"}}},
            {"a base three times its tax",
             [&] {
                 // The last digit depends on the order of the arithmetic: 100 * 100 / 300 gives
                 // this text, while dividing first and multiplying by 100 afterwards ends in
                 // ...333.
                 lottery({{q("B13"), 300}, {q("JmlB5"), 100}});
             },
             {{{"B44"}, "33.333333333333336"}}},
            {"a tax on a base of 0 keeps the rate",
             [&] {
                 // With a base of 0 there is nothing to divide by, so B44 keeps the 25 of the
                 // stored return. The case before computed 33.33, so finding 25 also depends on
                 // recompute with false not storing its result.
                 lottery({{q("JmlB5"), 50}});
             },
             {{{"B43", "B45", "B44"}, "0/50/25"}}},
            {"an empty amount counts 0",
             [&] {
                 // A null amount must neither fail the recomputation nor disturb the sum of the
                 // other rows.
                 lottery({{q("B13"), 100}, {q("B23"), QVariant()}, {q("JmlB5"), 10}});
             },
             {{{"B43", "B45"}, "100/10"}}},
        },
        3, 2009);
}

TEST_P(RecomputeTest, Layout2009WithoutDocuments) {
    // Taken before the recomputation, because the rates are expected to stay as stored while the
    // bases and taxes drop to 0.
    const mv::Recordset before = returnOf(3, 2009);
    ASSERT_TRUE(recompute(3, 2009, false)) << shown().toStdString();
    // The lines come from the map that the recomputation itself uses, so a line added there is
    // checked here without a change to this test.
    for (const LineMap4_2::Line* line : Recompute4_2::slipFedLines(mv::test::layoutOf(q("F113204"), true))) {
        EXPECT_EQ(recomputed.value(q(line->base)).toDouble(), 0) << line->base;
        EXPECT_EQ(recomputed.value(q(line->tax)).toDouble(), 0) << line->tax;
        EXPECT_EQ(recomputed.value(q(line->rate)).toDouble(), before.value(q(line->rate)).toDouble())
            << line->rate;
    }
    EXPECT_EQ(recomputed.value(q("C4")).toDouble(), 0);
}

TEST_P(RecomputeTest, StoredByTheImportSequence) {
    residentInterest();
    // Line 1 typed on the return screen is rebuilt from the slips; line 9
    // stays the screen's.
    setReturnCells(3, 2009, {{q("B1C3_2"), 999}, {q("B1C5_2"), 99}, {q("B9A3"), 500}, {q("B9A5"), 50}});
    ASSERT_TRUE(recompute()) << shown().toStdString();
    EXPECT_EQ(returnCells({"B1a51_2", "B1a52_2", "B1b5_2", "B1C3_2", "B1C5_2", "B9A3", "B9A5"}),
              q("20/40/10/0/0/500/50"));
    const QString once = datForm(q("F113204"));
    EXPECT_EQ(returnCell(3, 2009, "JmlB5"), 70 + 50);
    // A second run must give the same text to the byte: the sums are built anew and not added to
    // what the first run stored.
    ASSERT_TRUE(recompute()) << shown().toStdString();
    EXPECT_EQ(datForm(q("F113204")), once);
}

TEST_P(RecomputeTest, FailuresStoreNothing) {
    lottery({{q("B13"), 100}, {q("JmlB5"), 10}});
    // Inserted by SQL so that DAT_FORM can be NULL. The valid lottery slip beside it must not
    // reach the return either: one message, and the stored rows stay as they were.
    cn.execute(q("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                 "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113316', '06', 3, 2009, "
                 "0, '000999/PPH4', '113', NULL)"),
               {kNpwp});
    const QStringList before = snapshot();
    EXPECT_FALSE(recompute());
    EXPECT_EQ(messages->texts().size(), 1) << shown().toStdString();
    EXPECT_EQ(snapshot(), before);

    // The damaged slip has to go before the sweep, or recompute would fail without an injected
    // fault as well.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '000999/PPH4'"));
    const QStringList clean = snapshot();
    messages->clear();
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return recompute(); });
    // The lower bound makes sure that the sweep really met a number of failing statements. The
    // changed snapshot and the 100 in B43 show that it ended with a run that stored its result.
    EXPECT_GT(faults, 8);
    EXPECT_NE(snapshot(), clean);
    EXPECT_EQ(returnCell(3, 2009, "B43"), 100);
    // The same sweep for the older layout, with its own slip, since the period decides which
    // return is recomputed.
    lottery({{q("B13"), 200}, {q("JmlB5"), 20}}, 6, 2008);
    messages->clear();
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return recompute(6, 2008); }),
              8);
    EXPECT_EQ(returnCell(6, 2008, "B43"), 200);

    // A return object without a loaded return.
    CF113204_2009 unloaded;
    messages->clear();
    EXPECT_FALSE(unloaded.pUpdF113204(3, 2009, 0));
    EXPECT_EQ(messages->texts().size(), 1);
}

// Runs the same kinds of documents against the layout without the cells ending in _2 and without
// the separate construction rows. With no documents B74 stays at 4, because a rate without a base
// is kept.
TEST_P(RecomputeTest, OlderLayout) {
    run(
        {
            {"none",
             [] {},
             {{{"B1a31", "B1a51", "B1a32", "B1a52", "B1b3", "B1b5", "B2a3", "B2a5", "B2b3",
                "B2b5",  "B33",   "B35",   "B43",   "B45",  "B53",  "B55",  "B6a3", "B6a5",
                "B6b3",  "B6b5",  "B73",   "B75",   "B8a3", "B8a5", "B8b3", "B8b5", "C4"},
               "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"},
              {{"B43", "B73", "B74"}, "0/0/4"}}},
            {"a mode-2 rent slip and a self-paid rent entry",
             [&] {
                 rent(2, 100, 10, 6, 2008);
                 addEntry(true, q("1111"), 50, 5, 6, 2008);
             },
             {{{"B6a3", "B6a5", "B6a4"}, "150/15/10"}}},
            {"a mode-2 construction slip and a self-paid construction entry",
             [&] {
                 // There is a single line for mode 2 here, so the three slip rows and the entry go
                 // into one sum: 100 + 200 + 300 + 1000 = 1600, tax 60 + 30 = 90.
                 construction(2, 6, 2008);
                 addEntry(false, q("2222"), 1000, 30, 6, 2008);
             },
             {{{"B8a3", "B8a5", "B8a4", "C4"}, "1600/90/5.625/1"}}},
            {"a mode-1 construction slip",
             [&] { construction(1, 6, 2008); },
             {{{"B73", "B75", "B74"}, "600/60/10"}}},
            {"row 1a ticked abroad and row 4",
             [&] {
                 // The tick abroad applies to row 1a alone. Row 4 still goes to the domestic
                 // cells, so one slip feeds both pairs.
                 interest({{q("OPTWP"), 1},
                           {q("OPTDN1"), 0},
                           {q("OPTLN1"), 1},
                           {q("B1A3"), 100},
                           {q("B1A5"), 10},
                           {q("B43"), 50},
                           {q("B45"), 5}},
                          6, 2008);
             },
             {{{"B1a32", "B1a52", "B1a31", "B1a51"}, "100/10/50/5"}}},
            {"a tick value 2",
             [&] {
                 // A tick counts when its value is 1. With 2 in both, the 100 is added to neither
                 // cell.
                 interest({{q("OPTWP"), 1}, {q("OPTDN1"), 2}, {q("OPTLN1"), 2}, {q("B1A3"), 100}}, 6, 2008);
             },
             {{{"B1a31", "B1a32"}, "0/0"}}},
            {"an empty JmlB5",
             [&] {
                 // The slip without a tax total still adds its base: 300 with tax 20, a rate of
                 // 6.67 percent.
                 lottery({{q("B13"), 100}, {q("JmlB5"), QVariant()}}, 6, 2008);
                 lottery({{q("B13"), 200}, {q("JmlB5"), 20}}, 6, 2008);
             },
             {{{"B43", "B45", "B44"}, "300/20/6.666666666666667"}}},
            {"documents of another NPWP, period, correction or tax kind",
             [&] {
                 // Each document misses the period's key in one respect. The bases 1, 2, 4 and 8
                 // have distinct sums, so a wrong B43 tells which of them were let in; 5, for
                 // example, means the first and the third.
                 addSlip(q("F113309"), q("02"), nextNumber(), {{q("B13"), 1}}, 6, 2008, 0,
                         q("099999999999000"));
                 lottery({{q("B13"), 2}}, 5, 2008);
                 addSlip(q("F113309"), q("02"), nextNumber(), {{q("B13"), 4}}, 6, 2008, 1);
                 // Written with the general helper because the tax kind has to be 114 instead of
                 // the 113 of the other documents.
                 mv::test::addDocument(cn, {kNpwp, q("F113309"), 6, 2008, 0, nextNumber()}, q("02"), q("114"),
                                       textOf(q("F113309"), {{q("B13"), 8}}));
             },
             {{{"B43", "C4"}, "0/0"}}},
        },
        6, 2008);
}

// Both locales write a decimal comma, while the expected texts have a point. A number formatted or
// parsed by the display locale would therefore fail the comparison.
INSTANTIATE_TEST_SUITE_P(DisplayLocales, RecomputeTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
