// The save of the three PPh 15 slips and their carry into the return: the
// row of the slip's variant, its rate derived again, C4; one action, never
// carried twice, refused over a row another window changed.

#include "SlipFixture15.h"

using namespace slipfixture15;

namespace {

class SlipSaveTest15 : public SlipTest15 {
  protected:
    // Runs after the base constructor has stored the return, which setReturn loads. The cells
    // agree with each other: 12,000 of 1,000,000 is 1.2%. Starting C4 at 3 lets a test tell a
    // count raised by one from a count set to 1.
    SlipSaveTest15() {
        // Row 1 as earlier slips left it.
        setReturn({{q("B13"), 1000000}, {q("B15"), 12000}, {q("B14"), 1.2}, {q("C4"), 3}});
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, SlipSaveTest15, ::testing::ValuesIn(kLocales));

TEST_P(SlipSaveTest15, ASlipMovesItsRowByTheChangeAndC4ByOne) {
    ASSERT_TRUE(saveNew<CF113313>(1, q("000013/PPH15"), 2000000, 25000));
    // Old row plus slip: 1,000,000 + 2,000,000 gross and 12,000 + 25,000 tax. The rate is 37,000 /
    // 3,000,000 = 1.2333%, rounded to 1.23. JmlB5 equals the tax of this row because the other
    // rows hold none.
    EXPECT_EQ(cell("B13"), 3000000);
    EXPECT_EQ(cell("B15"), 37000);
    EXPECT_EQ(cell("B14"), 1.23);
    EXPECT_EQ(cell("C4"), 4);
    EXPECT_EQ(cell("JmlB5"), 37000);
    EXPECT_EQ(slipRows(q("F113313")), 1);
    // The save turns the provisional row into the numbered one, leaving no second row behind.
    EXPECT_EQ(slipRows(q("F113313"), kUnnumbered), 0);
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15")).toString(),
              q("000013"));
    const mv::Recordset row = slipRow(q("F113313"), q("000013/PPH15"));
    EXPECT_EQ(row.value(q("TGL_REKAM")).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(q("KD_JENIS_PAJAK")).toString(), q("118"));

    // Edited to 24,000: the row by the difference, C4 as it was.
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 20), QTime(9, 30))));
    // The clock now stands ten days later, so a save that wrote today's date into TGL_UBAH would
    // show 20/04/2009 below.
    auto edited = open<CF113313>(q("000013/PPH15"));
    edited->aPPhDiptg(24000);
    {
        mv::ActionScope scope;
        ASSERT_TRUE(edited->pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(cell("B13"), 3000000);
    // 37,000 less the 1,000 difference. With the gross unchanged the rate becomes 36,000 /
    // 3,000,000 = 1.2%.
    EXPECT_EQ(cell("B15"), 36000);
    EXPECT_EQ(cell("B14"), 1.2);
    EXPECT_EQ(cell("C4"), 4);
    EXPECT_EQ(slipRows(q("F113313")), 1);
    // A save never changes the record dates.
    EXPECT_EQ(slipRow(q("F113313"), q("000013/PPH15")).value(q("TGL_UBAH")).toString(), q("10/04/2009"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_P(SlipSaveTest15, EachVariantReachesItsRow) {
    struct Case {
        const char* form;
        int variant;
        double gross, tax;
        std::vector<std::pair<const char*, double>> cells;  // after the save
    };
    // Taxes are chosen so that some derived rates differ from the form's default: 7,000 / 500,000
    // gives 1.4 against 1.2, and 50,000 / 2,000,000 gives 2.5 against 2.64. A carry that merely
    // copied the default would fail on those rows.
    const Case cases[] = {
        // Row 2d takes the tax alone; no gross and no rate move.
        {"F113313", 4, 800000, 9600, {{"B2D5", 9600}, {"B2D1", -9600}, {"B14", 1.2}, {"B2a4", 1.2}}},
        {"F113313", 7, 800000, 9600, {{"B2D5", 9600}, {"B13", 1000000}}},
        {"F113313", 2, 2000000, 24000, {{"B2a3", 2000000}, {"B2A5", 24000}, {"B2a4", 1.2}}},
        {"F113313", 3, 500000, 7000, {{"B2b3", 500000}, {"B2B5", 7000}, {"B2b4", 1.4}}},
        {"F113314", 1, 3000000, 79200, {{"B33", 3000000}, {"B35", 79200}, {"B34", 2.64}}},
        {"F113314", 2, 1000000, 26400, {{"B4a3", 1000000}, {"B4a5", 26400}, {"B4a4", 2.64}}},
        {"F113314", 3, 2000000, 50000, {{"B4b3", 2000000}, {"B4b5", 50000}, {"B4b4", 2.5}}},
        {"F113315", 0, 1000000, 18000, {{"B53", 1000000}, {"B55", 18000}, {"B54", 1.8}}},
    };
    int number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.form << " " << c.variant);
        // All cases share one database, so the rows filled by earlier cases are emptied and C4 is
        // put back to 3. B13 and B15 are left out because no case here carries into row 1.
        setReturn({{q("B2D5"), 0},
                   {q("B2a3"), 0},
                   {q("B2A5"), 0},
                   {q("B2b3"), 0},
                   {q("B2B5"), 0},
                   {q("B33"), 0},
                   {q("B35"), 0},
                   {q("B4a3"), 0},
                   {q("B4a5"), 0},
                   {q("B4b3"), 0},
                   {q("B4b5"), 0},
                   {q("B53"), 0},
                   {q("B55"), 0},
                   {q("C4"), 3}});
        // Incremented before use and padded to six digits, so the first case gets 000021/PPH15 and
        // no two cases share a number.
        const QString n = q("%1/PPH15").arg(++number, 6, 10, QLatin1Char('0'));
        bool saved = false;
        if (q(c.form) == u"F113313")
            saved = saveNew<CF113313>(c.variant, n, c.gross, c.tax);
        else if (q(c.form) == u"F113314")
            saved = saveNew<CF113314>(c.variant, n, c.gross, c.tax);
        else
            saved = saveNew<cf113315>(c.variant, n, c.gross, c.tax);
        ASSERT_TRUE(saved);
        for (const auto& [name, value] : c.cells) EXPECT_EQ(cell(name), value) << name;
        EXPECT_EQ(cell("C4"), 4);
    }
}

TEST_P(SlipSaveTest15, TheObjectSavedTwiceCarriesNothingTwice) {
    auto slip = start<CF113313>(1);
    fill(*slip, q("000013/PPH15"), 2000000, 25000);
    // The first save has to renew the old values and switch the object from new to edit. Otherwise
    // the second would add 2,000,000 and 25,000 again and raise C4 to 5.
    for (int i = 0; i < 2; ++i) {
        mv::ActionScope scope;
        ASSERT_TRUE(slip->pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(cell("B13"), 3000000);
    EXPECT_EQ(cell("B15"), 37000);
    EXPECT_EQ(cell("C4"), 4);
    EXPECT_TRUE(slip->editData());
    // Renumbered on the same object: the row moves, nothing is carried twice.
    slip->aNoBuk(q("000014/PPH15"));
    slip->aPPhDiptg(26000);
    mv::ActionScope scope;
    ASSERT_TRUE(slip->pUpdate());
    ASSERT_TRUE(scope.commit());
    EXPECT_EQ(slipRows(q("F113313")), 1);
    EXPECT_EQ(slipRows(q("F113313"), q("000014/PPH15")), 1);
    // Only the change since the last save is carried: 37,000 + (26,000 - 25,000).
    EXPECT_EQ(cell("B15"), 38000);
    EXPECT_EQ(cell("C4"), 4);
}

// With no status the row keeps its amounts and C4, its rate is derived
// again and the return stored.
TEST_P(SlipSaveTest15, WithoutAStatusTheCarryOnlyDerivesTheRate) {
    // A rate that does not fit the amounts, so the 1.2 expected below can only come from deriving
    // it again as 12,000 / 1,000,000.
    setReturn({{q("B14"), 9.99}});
    auto slip = start<CF113313>(1);
    fill(*slip, q("000013/PPH15"), 2000000, 25000);
    slip->pAssignStatus(false, false, false);
    // Called directly because pUpdate refuses a slip without a status before any carry could be
    // seen.
    ASSERT_TRUE(slip->pUpdF113205());
    EXPECT_EQ(cell("B13"), 1000000);
    EXPECT_EQ(cell("B14"), 1.2);
    EXPECT_EQ(cell("C4"), 3);
}

TEST_P(SlipSaveTest15, ARowChangedByAnotherWindowIsRefused) {
    addSlip("F113313", q("000005/PPH15"), 1, 1000000, 12000);
    auto slip = open<CF113313>(q("000005/PPH15"));
    slip->aPPhDiptg(13000);
    // Changes the stored text behind the loaded slip's back. The snapshot is taken after this, so
    // it also proves that the other window's change survives the refusal.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = DAT_FORM || 'x' WHERE NOBUKTI = '000005/PPH15'"));
    const QStringList before = snapshot();
    messages->clear();
    {
        mv::ActionScope scope;
        EXPECT_FALSE(slip->pUpdate());
        // After a refused save the action can no longer be committed, even if the caller tries.
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(snapshot(), before);
    // Gone since the load: the same.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '000005/PPH15'"));
    addSlip("F113313", q("000006/PPH15"), 1, 1000000, 12000);
    auto gone = open<CF113313>(q("000006/PPH15"));
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE NOBUKTI = '000006/PPH15'"));
    const QStringList without = snapshot();
    messages->clear();
    mv::ActionScope scope;
    EXPECT_FALSE(gone->pUpdate());
    EXPECT_FALSE(scope.commit());
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(snapshot(), without);
}

TEST_P(SlipSaveTest15, ASaveWithoutStatusOldValuesOrNumberIsRefused) {
    const QString status = q("Status Data Belum Ditentukan, Data Tidak Disimpan");
    struct Case {
        const char* name;
        std::function<void(CF113313&)> spoil;
        QString text;
    };
    const Case cases[] = {
        {"no status", [](CF113313& s) { s.pAssignStatus(false, false, false); }, status},
        {"delete status", [](CF113313& s) { s.pAssignStatus(false, false, true); }, status},
        {"number empty", [](CF113313& s) { s.aNoBuk(kUnnumbered); }, q("Nomor Bukti Potong Belum Diisi")},
        {"number null", [](CF113313& s) { s.aNoBuk(QVariant()); }, q("Nomor Bukti Potong Belum Diisi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slip for each case, since the previous one was spoiled. The snapshot below is
        // taken after the start and so includes the provisional row.
        auto slip = start<CF113313>(1);
        fill(*slip, q("000013/PPH15"), 2000000, 25000);
        c.spoil(*slip);
        const QStringList before = snapshot();
        messages->clear();
        mv::ActionScope scope;
        EXPECT_FALSE(slip->pUpdate());
        EXPECT_FALSE(scope.commit());
        EXPECT_EQ(messages->texts(), QStringList{c.text});
        EXPECT_EQ(snapshot(), before);
    }
    // Old values never taken.
    CF113313 fresh;
    // Status and number are set here and only pAssignOldValues is missing; the refusal uses the
    // same text as a missing status.
    ASSERT_TRUE(fresh.pGetF113313(kNpwp, {}, 3, 2009, 0));
    fresh.pAssignStatus(true, false, false);
    fresh.aNoBuk(q("000013/PPH15"));
    messages->clear();
    EXPECT_FALSE(fresh.pUpdate());
    EXPECT_EQ(messages->texts(), QStringList{status});
}

TEST_P(SlipSaveTest15, AFailureAnywhereInTheSaveWritesNothing) {
    auto slip = start<CF113314>(1);
    fill(*slip, q("000013/PPH15"), 3000000, 79200);
    // The same slip object goes through the failed attempts and the one that succeeds. The totals
    // below show a single carry, so a failed save must leave the object fit to be saved again.
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); },
        [&] {
            mv::ActionScope scope;
            return slip->pUpdate() && scope.commit();
        });
    EXPECT_GT(faults, 3);
    EXPECT_EQ(cell("B33"), 3000000);
    EXPECT_EQ(cell("B35"), 79200);
    EXPECT_EQ(cell("C4"), 4);
    EXPECT_EQ(slipRows(q("F113314")), 1);
}

TEST_P(SlipSaveTest15, AFailedDefaultRateFailsTheCarry) {
    auto slip = start<CF113314>(1);
    // With a gross of 0 no rate can be derived from the amounts, so the carry needs the default
    // from the settings. The fault is armed after start, which needs a working rate lookup itself.
    fill(*slip, q("000013/PPH15"), 0, 0);
    const QStringList before = snapshot();
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    messages->clear();
    mv::ActionScope scope;
    EXPECT_FALSE(slip->pUpdate());
    EXPECT_FALSE(scope.commit());
    EXPECT_EQ(messages->shown().size(), 1);
    mv::FaultInjection::clear();
    EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

TEST_P(SlipSaveTest15, WhatNoWindowLetsThroughIsRefusedAtTheSave) {
    std::unique_ptr<CF113313> slip;
    mv::test::expectSlipRefusals(cn, *messages, [&] {
        // The old slip must go first: the assignment below would run start while that slip still
        // held the provisional row, and a held row is kept rather than cleared.
        slip.reset();
        slip = start<CF113313>();
        fill(*slip, q("000042/PPH15"), 1000000, 12000);
        // The setters keep this raw pointer, which is valid because slip is declared outside the
        // lambda and lives until the next call replaces it.
        CF113313* s = slip.get();
        return mv::test::SlipUnderTest{[s](double v) { s->ajmlBruto(v); },
                                       [s](const QString& v) { s->aNPWPLT(v); },
                                       [s](const QString& v) { s->aNMWPLT(v); },
                                       [s] {
                                           mv::ActionScope scope;
                                           return s->pHitPjk(1) && s->pUpdate() && scope.commit();
                                       }};
    });
}

}  // namespace
