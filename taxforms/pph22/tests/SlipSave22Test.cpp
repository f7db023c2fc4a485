// The save and the deletion of the PPh 22 collection slips: one action over
// the slip row, the article-22 counter, the slip's line in D113204 with the
// list's totals, and the slip's lines of the return.

#include "DocumentStore.h"
#include "SlipFixture22.h"
#include "mv/Vb.h"
#include "mv/test/Locale.h"

using namespace fixture22;

namespace {

class SlipSave22Test : public Slip22Fixture {
  protected:
    // Returns a calculated slip that is not yet saved. Both the base and the tax are put in as
    // cells before pHitPjk(), so the caller need not rely on a rate being set up.
    std::unique_ptr<CF113305> newCigaretteNumbered(const QString& number) {
        auto slip = newCigarette();
        party(*slip, number);
        slip->aTglRekam(kSlipDate);
        cells(*slip, {{q("b1"), 2000000.0}, {q("B3"), 3000.0}});
        EXPECT_TRUE(slip->pHitPjk());
        return slip;
    }
};

// The counter is expected to hold just the part before the slash, 000042.
const QString kNumber = QStringLiteral("000042/PPH22");

// Creating the slip already stores a row numbered "-" with 8 items. The save must turn that same
// row into the numbered one with 50 items: the row count stays 1 and both time stamps keep their
// first values.
TEST_F(SlipSave22Test, AFirstSaveTakesTheProvisionalRow) {
    // Read before the slip exists, because the total may already hold other amounts; the check at
    // the end looks at the growth of 25000 only.
    const double totB = returnCell("TotB");
    auto slip = newImport();
    const QString started =
        cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113303'"))
            .toString();
    EXPECT_EQ(mv::test::datForm(cn, {kNpwp, q("F113303"), 3, 2009, 0, q("-")}).split(u';').size(), 8);
    party(*slip, kNumber);
    slip->aTGL_POTONG(kSlipDate);
    cells(*slip, {{q("B3a3"), 1000000.0}, {q("B3a5"), 25000.0}});
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    EXPECT_TRUE(messages->texts().isEmpty());

    EXPECT_EQ(slipRows(q("F113303")), 1);
    EXPECT_EQ(mv::test::datForm(cn, {kNpwp, q("F113303"), 3, 2009, 0, kNumber}).split(u';').size(), 50);
    EXPECT_EQ(cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113303'"))
                  .toString(),
              started);
    EXPECT_EQ(counter(), q("000042"));
    // Written as sequence, slip number and line text; the third item of the text repeats the
    // sequence.
    EXPECT_EQ(lines(), QStringList{q("1|000042/PPH22|3;2009;1;987654324012000;JL PELABUHAN 2;PT IMPORTIR;"
                                     "000042/PPH22;15/03/2009;1000000;25000")});
    EXPECT_EQ(listTotal("TotObjPPh22"), 1000000);
    EXPECT_EQ(listTotal("TotPPh22"), 25000);
    EXPECT_EQ(returnCell("B4a3"), 1000000);
    EXPECT_EQ(returnCell("B4a5"), 25000);
    // The rate is worked out from the return's own amounts: 25000 / 1000000 is 2.5 percent.
    EXPECT_EQ(returnCell("B4a4"), 2.5);
    EXPECT_EQ(returnCell("B4b4"), 7.5);
    EXPECT_EQ(returnCell("TotB"), totB + 25000);
    // The saved slip is released: a second save has nothing to store.
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(slipRows(q("F113303")), 1);
}

// Two slips give 1100000 and 27500. Lowering the first by 200000 and 5000 must leave 900000 and
// 22500; adding the new amounts without taking off the old ones would give 1900000.
TEST_F(SlipSave22Test, AnEditMovesTheListAndTheReturnByTheDifference) {
    ASSERT_TRUE(saveImport(kNumber, 1000000, 25000));
    ASSERT_TRUE(saveImport(q("000043/PPH22"), 100000, 2500));
    auto slip = openImport(kNumber);
    cells(*slip, {{q("B3a3"), 800000.0}, {q("B3a5"), 20000.0}});
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(q("2|000043/PPH22|")));
    EXPECT_TRUE(l[1].startsWith(q("3|000042/PPH22|3;2009;3;"))) << l[1].toStdString();
    EXPECT_TRUE(l[1].endsWith(q(";800000;20000")));
    EXPECT_EQ(listTotal("TotObjPPh22"), 900000);
    EXPECT_EQ(listTotal("TotPPh22"), 22500);
    EXPECT_EQ(returnCell("B4a3"), 900000);
    EXPECT_EQ(returnCell("B4a5"), 22500);
    EXPECT_EQ(returnCell("B4a4"), 2.5);
    EXPECT_EQ(slipRows(q("F113303")), 2);

    // A lone slip's rewritten line takes line 1 again.
    ASSERT_TRUE(deleteImport(q("000043/PPH22")));
    auto again = openImport(kNumber);
    ASSERT_TRUE(save(*again));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines()[0].startsWith(q("1|")));
}

// A save adds to what the return already holds: 500000 typed plus 1000000 from the slip is
// 1500000, and 12500 + 25000 = 37500. The rate is then tax over base, rounded to two decimals:
// 20000 / 600000 gives 3.33 and 20000 / 300000 gives 6.67.
TEST_F(SlipSave22Test, TheReturnKeepsWhatWasTypedOnIt) {
    const struct {
        const char* name;
        QVariantMap typed;
        double base, tax;
        double b4a3, b4a5, b4a4;
    } cases[] = {
        {"typed before the first save",
         {{q("B4a3"), 500000.0}, {q("B4a5"), 12500.0}},
         1000000,
         25000,
         1500000,
         37500,
         2.5},
        {"a rate of its own", {}, 600000, 20000, 600000, 20000, 3.33},
        {"a rate rounded up", {}, 300000, 20000, 300000, 20000, 6.67},
        {"a rate with one decimal", {}, 200000, 5000, 200000, 5000, 2.5},
    };
    for (const auto& c : cases) {
        for (const bool comma : {false, true}) {
            // Each pass starts from a fresh set-up; otherwise the slip of the pass before would
            // still count in the sums.
            clearFamily();
            ASSERT_TRUE(setUp(3, 2009));
            // Lives for one pass only, and is set after the set-up, so the comma locale covers the
            // save and the reading of the cells.
            std::optional<mv::test::DisplayLocale> locale;
            if (comma) locale.emplace("id_ID");
            if (!c.typed.isEmpty()) setReturn(c.typed);
            ASSERT_TRUE(saveImport(kNumber, c.base, c.tax)) << c.name << told().toStdString();
            EXPECT_EQ(returnCell("B4a3"), c.b4a3) << c.name;
            EXPECT_EQ(returnCell("B4a5"), c.b4a5) << c.name;
            EXPECT_EQ(returnCell("B4a4"), c.b4a4) << c.name << (comma ? " comma" : "");
            ASSERT_EQ(lines().size(), 1);
            // arg() with %1 formats without the locale, so the expected line is the same plain
            // digits in both passes.
            EXPECT_TRUE(
                lines()[0].endsWith(q(";15/03/2009;%1;%2").arg(c.base, 0, 'f', 0).arg(c.tax, 0, 'f', 0)))
                << lines()[0].toStdString();
        }
    }
}

// With unchanged amounts the difference is zero, so totals and return amounts stay put while row,
// line and counter move to the new number. The 9.0 put into B4b4 beforehand shows that the save
// sets this rate again, to 7.5.
TEST_F(SlipSave22Test, ARenumberedSlipMovesItsRowAndLine) {
    ASSERT_TRUE(saveImport(kNumber, 1000000, 25000));
    setReturn({{q("B4b4"), 9.0}});
    auto slip = openImport(kNumber);
    slip->aNoBukti(q("000050/PPH22"));
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    EXPECT_EQ(slipRows(q("F113303")), 1);
    EXPECT_FALSE(slipRow(q("F113303"), q("000050/PPH22")).isEmpty());
    EXPECT_EQ(counter(), q("000050"));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines()[0].startsWith(q("1|000050/PPH22|"))) << lines()[0].toStdString();
    EXPECT_EQ(listTotal("TotObjPPh22"), 1000000);
    EXPECT_EQ(listTotal("TotPPh22"), 25000);
    EXPECT_EQ(returnCell("B4a3"), 1000000);
    EXPECT_EQ(returnCell("B4b4"), 7.5);
}

TEST_F(SlipSave22Test, DeletingTheOnlySlip) {
    ASSERT_TRUE(saveImport(kNumber, 1000000, 25000));
    const QString counted = counter();
    // The list's totals had drifted below the slip's amounts.
    {
        // The list object ends with this block, so the changed total is stored and the object gone
        // before the deletion reads the list.
        cd113204 list;
        ASSERT_TRUE(list.pGetD113204Induk(kNpwp, 3, q("2009"), q("0")));
        list.rs22Form().setValue(q("TotObjPPh22"), 400000.0);
        ASSERT_TRUE(list.pUpdate());
    }
    // Taking 1000000 off the drifted 400000 would give -600000; the total must stop at 0.
    ASSERT_TRUE(deleteImport(kNumber)) << told().toStdString();
    EXPECT_EQ(slipRows(q("F113303")), 0);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(listTotal("TotObjPPh22"), 0);
    EXPECT_EQ(listTotal("TotPPh22"), 0);
    EXPECT_EQ(returnCell("B4a3"), 0);
    EXPECT_EQ(returnCell("B4a5"), 0);
    // The import rate stays at 2.5 although its base is now 0, and the counter does not go back to
    // free the deleted number.
    EXPECT_EQ(returnCell("B4a4"), 2.5);
    EXPECT_EQ(counter(), counted);
}

TEST_F(SlipSave22Test, LineNumbersRunOverEveryCorrection) {
    for (int seq = 1; seq <= 5; ++seq)
        addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), seq, q("00000%1/PPH22").arg(seq),
                q("3;2009;%1;;;;00000%1/PPH22;01/03/2009;0;0").arg(seq), 3, 2009, 0);
    {
        CF113202 ret;
        // The copy counts only once the scope is committed, and the rest of the test builds on the
        // copied lines.
        mv::ActionScope scope;
        ASSERT_TRUE(ret.pCopyAllData(kNpwp, q("112"), 3, 2009, 0)) << told().toStdString();
        ASSERT_TRUE(scope.commit());
    }
    cn.execute(
        q("DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113204' AND KD_PEMBETULAN_KE = 1 AND SEQ > 3"));
    auto slip = newImport(3, 2009, 1);
    party(*slip, kNumber);
    slip->aTGL_POTONG(kSlipDate);
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    EXPECT_TRUE(lines(3, 1).last().startsWith(q("6|000042/PPH22|3;2009;6;")));
}

TEST_F(SlipSave22Test, IndustrySlips) {
    const struct {
        const char* name;
        QVariantMap cells;
        const char* sector;
    } cases[] = {
        {"lines 1 and 2",
         {{q("B13"), 1000000.0}, {q("B15"), 25000.0}, {q("B23"), 2000000.0}, {q("B25"), 20000.0}},
         "Kertas"},
        {"lines 2 and 5",
         {{q("B23"), 100.0}, {q("B25"), 10.0}, {q("B53"), 100.0}, {q("B55"), 10.0}, {q("B52"), q("Pupuk")}},
         "Pupuk"},
        {"lines 1 and 4",
         {{q("B13"), 100.0}, {q("B15"), 10.0}, {q("B43"), 100.0}, {q("B45"), 10.0}},
         "Otomotif"},
        {"line 6 without a name",
         {{q("B43"), 100.0}, {q("B45"), 10.0}, {q("B63"), 100.0}, {q("B65"), 10.0}, {q("B62"), q(" ")}},
         "Otomotif"},
        {"line 6 with no name at all",
         {{q("B43"), 100.0}, {q("B45"), 10.0}, {q("B63"), 100.0}, {q("B65"), 10.0}},
         "Otomotif"},
        {"line 7 named", {{q("B73"), 100.0}, {q("B75"), 10.0}, {q("B72"), q("Kayu")}}, "Kayu"},
    };
    for (const auto& c : cases) {
        clearFamily();
        ASSERT_TRUE(setUp(3, 2009));
        messages->clear();
        auto slip = newIndustry();
        party(*slip, kNumber);
        slip->aTGL_POTONG(kSlipDate);
        cells(*slip, c.cells);
        ASSERT_TRUE(slip->pHitPjk3304(1));
        ASSERT_TRUE(save(*slip)) << c.name << told().toStdString();
        EXPECT_TRUE(messages->texts().isEmpty()) << c.name;
        EXPECT_EQ(returnText("B11"), q(c.sector)) << c.name;
    }
    // The first case's amounts.
    clearFamily();
    ASSERT_TRUE(setUp(3, 2009));
    // Starting values are kept because B13 and B15 are checked by their growth: 1000000 + 2000000
    // = 3000000 and 25000 + 20000 = 45000, which is 1.5 percent.
    const double b13 = returnCell("B13"), b15 = returnCell("B15");
    auto slip = newIndustry();
    party(*slip, kNumber);
    slip->aTGL_POTONG(kSlipDate);
    cells(*slip, cases[0].cells);
    ASSERT_TRUE(slip->pHitPjk3304(1));
    ASSERT_TRUE(save(*slip));
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines()[0].endsWith(q(";15/03/2009;3000000;45000"))) << lines()[0].toStdString();
    EXPECT_EQ(listTotal("TotObjPPh22"), 3000000);
    EXPECT_EQ(returnCell("B13"), b13 + 3000000);
    EXPECT_EQ(returnCell("B15"), b15 + 45000);
    EXPECT_EQ(returnCell("B14"), 1.5);
}

TEST_F(SlipSave22Test, IndustryLineOneOfTheReturn) {
    // A rate from the return's own line.
    setReturn({{q("B13"), 2000000.0}, {q("B15"), 9000.0}});
    auto first = newIndustry();
    party(*first, kNumber);
    first->aTGL_POTONG(kSlipDate);
    cells(*first, {{q("B13"), 1000000.0}, {q("B15"), 1000.0}});
    ASSERT_TRUE(first->pHitPjk3304(1));
    ASSERT_TRUE(save(*first));
    EXPECT_EQ(returnCell("B14"), 0.33);
    EXPECT_EQ(returnText("B11"), q("Semen"));

    // A deletion while others keep the line: no sector, the rate again.
    setReturn({{q("B13"), 5000000.0}, {q("B15"), 10200.0}});
    // Takes 1000000 and 1000 off the amounts just set, leaving 4000000 and 9200, so the rate
    // becomes 0.23.
    ASSERT_TRUE(remove<CF113304>(kNumber));
    EXPECT_EQ(returnCell("B13"), 4000000);
    EXPECT_EQ(returnCell("B15"), 9200);
    EXPECT_EQ(returnCell("B14"), 0.23);
    EXPECT_EQ(returnText("B11"), QString());

    // The last one takes the line down to nothing.
    setReturn({{q("B13"), 0.0}, {q("B15"), 0.0}});
    auto last = newIndustry();
    party(*last, q("000043/PPH22"));
    last->aTGL_POTONG(kSlipDate);
    cells(*last, {{q("B43"), 1000000.0}, {q("B45"), 4500.0}});
    ASSERT_TRUE(last->pHitPjk3304(1));
    ASSERT_TRUE(save(*last));
    EXPECT_EQ(returnText("B11"), q("Otomotif"));
    ASSERT_TRUE(remove<CF113304>(q("000043/PPH22")));
    EXPECT_EQ(returnCell("B13"), 0);
    EXPECT_EQ(returnCell("B15"), 0);
    // Unlike the import rate, which outlives its last slip, this one falls to 0 with the line.
    EXPECT_EQ(returnCell("B14"), 0);
    EXPECT_EQ(returnText("B11"), QString());
}

TEST_F(SlipSave22Test, CigaretteSlips) {
    auto slip = newCigarette();
    party(*slip, kNumber);
    slip->aTglRekam(kSlipDate);
    // Only the base is given; pHitPjk() supplies the tax, 0.15 percent of 2000000 = 3000.
    slip->aB1(2000000.0);
    ASSERT_TRUE(slip->pHitPjk());
    ASSERT_TRUE(save(*slip)) << told().toStdString();
    EXPECT_EQ(lines(), QStringList{q("1|000042/PPH22|3;2009;1;987654324012000;JL PELABUHAN 2;PT IMPORTIR;"
                                     "000042/PPH22;15/03/2009;2000000;3000")});
    EXPECT_EQ(returnCell("B23"), 2000000);
    EXPECT_EQ(returnCell("B25"), 3000);
    EXPECT_EQ(returnCell("B24"), 0.15);

    const struct { double base, tax, rate; } rates[] = {{2000000, 50000, 2.5}, {3000000, 50000, 1.67}};
    // The slip is saved again unchanged, so the difference is zero and the amounts set on the
    // return remain. What moves is the rate: 50000 / 2000000 is 2.5 and 50000 / 3000000 is 1.67.
    for (const auto& r : rates) {
        setReturn({{q("B23"), r.base}, {q("B25"), r.tax}});
        auto edit = openCigarette(kNumber);
        ASSERT_TRUE(save(*edit));
        EXPECT_EQ(returnCell("B24"), r.rate) << r.base;
    }

    // Puts the return back to exactly this slip's amounts, so that removing it brings the line to
    // 0.
    setReturn({{q("B23"), 2000000.0}, {q("B25"), 3000.0}});
    // With nothing left on the line, B24 falls back to the rate in SETTING_TARIF_PPH, or to 0 when
    // that row is missing. The pass with the rate must come first, since the row is deleted for
    // good in the second, which also needs a new slip under the number just freed.
    for (const bool withRate : {true, false}) {
        if (!withRate) {
            cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113305'"));
            ASSERT_TRUE(save(*newCigaretteNumbered(kNumber)));
        }
        ASSERT_TRUE(remove<CF113305>(kNumber));
        EXPECT_EQ(returnCell("B23"), 0);
        EXPECT_EQ(returnCell("B24"), withRate ? 0.15 : 0);
    }
}

}  // namespace
