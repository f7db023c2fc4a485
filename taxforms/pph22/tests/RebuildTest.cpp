// The full rebuild of the return from the period's documents, through the
// slip import's sequence in one action: load, default rates, rebuild,
// normalise, store.
#include <functional>

#include "Documents22.h"

using namespace fixture22;

namespace {

// Works on March 2009. Each helper loads a return object of its own, so what cell() reports comes
// from the database and not from an object left over from the rebuild.
class RebuildTest : public Documents22Fixture {
  protected:
    // The caller's sequence; answers whether the action landed.
    bool rebuild(int corr = 0) {
        CF113202 ret;
        mv::ActionScope scope;
        // The order matters: the rates are in place before the documents are summed, the sums
        // before the return is normalised, and the store comes last. Because && stops at the first
        // failure, a document that cannot be read leaves pUpdate uncalled.
        const bool done = ret.pGetF113202(kNpwp, 3, q("2009"), QString::number(corr)) && ret.getTaxRate() &&
                          ret.pUpdF113202(kNpwp, 3, 2009, corr) && ret.pHitPjk3202(1) && ret.pUpdate();
        // The commit is the left operand, so it runs even after a failed step, and done then turns
        // the answer to false. A test can therefore tell that a failed rebuild changed nothing
        // even though its action was closed normally.
        return scope.commit() && done;
    }
    double cell(const char* name, int corr = 0) {
        CF113202 ret;
        // Many expectations are 0, so a return that fails to load answers with a value that cannot
        // be mistaken for an emptied cell.
        if (!ret.pGetF113202(kNpwp, 3, q("2009"), QString::number(corr))) return -999;
        return ret.rs22Form().value(QString::fromLatin1(name)).toDouble();
    }
    // Stale values in every rebuilt cell, as a return carried wrongly holds.
    void spoil(int corr = 0) {
        CF113202 ret;
        ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, q("2009"), QString::number(corr)));
        mv::Recordset r = ret.rs22Form();
        // With 777 in each cell, a rebuild that adds to the carried value or skips a line gives a
        // wrong figure instead of passing by chance.
        for (const char* c : {"B4a3", "B4a5", "B4b3", "B4b5", "B13", "B15", "B23", "B25", "B6a3", "B6a5",
                              "B6b3", "B6b5", "C2"})
            r.setValue(QString::fromLatin1(c), 777);
        r.setValue(q("B11"), q("Semen dan lain-lain"));
        ASSERT_TRUE(ret.pUpdate());
    }
    // The same thirteen cells that spoil() overwrites. The rates B4a4, B4b4, B14 and B24 are not
    // among them, because a line without documents keeps its rate.
    static inline const char* const kRebuilt[] = {"B4a3", "B4a5", "B4b3", "B4b5", "B13",  "B15", "B23",
                                                  "B25",  "B6a3", "B6a5", "B6b3", "B6b5", "C2"};
};

TEST_P(RebuildTest, NoDocumentsZeroTheLinesAndKeepTheRates) {
    spoil();
    // Read after spoil() and before the rebuild, so the comparison below shows that the rebuild
    // itself left the rates alone.
    const double b4a4 = cell("B4a4"), b4b4 = cell("B4b4"), b14 = cell("B14"), b24 = cell("B24");
    ASSERT_TRUE(rebuild()) << told().toStdString();
    for (const char* c : kRebuilt) EXPECT_EQ(cell(c), 0) << c;
    EXPECT_EQ(cell("B4a4"), b4a4);
    EXPECT_EQ(cell("B4b4"), b4b4);
    EXPECT_EQ(cell("B14"), b14);
    EXPECT_EQ(cell("B24"), b24);
    CF113202 ret;
    ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, q("2009"), q("0")));
    EXPECT_EQ(ret.aB11(), q("Semen dan lain-lain"));
    EXPECT_TRUE(messages->texts().isEmpty()) << told().toStdString();
}

TEST_P(RebuildTest, EachSlipFormFillsItsLine) {
    struct Case {
        const char* what;
        std::function<bool()> store;
        std::vector<std::pair<const char*, double>> expected;
    };
    // Base and tax are summed over the slips and the rate follows from the sums: 100,000 on
    // 4,000,000 is 2.5, and a typed tax of 12,345 on 1,000,000 gives 1.2345 instead of the default
    // rate.
    const std::vector<Case> cases{
        {"two import slips",
         [this] {
             return saveImportSlip(q("000001/PPH22"), 1000000, 25000) &&
                    saveImportSlip(q("000002/PPH22"), 3000000, 75000);
         },
         {{"B4a3", 4000000}, {"B4a5", 100000}, {"B4a4", 2.5}, {"B4b3", 0}, {"B4b5", 0}}},
        {"a typed tax",
         [this] { return saveImportSlip(q("000001/PPH22"), 1000000, 12345); },
         {{"B4a3", 1000000}, {"B4a5", 12345}, {"B4a4", 1.2345}}},
        {"an industry slip",
         [this] {
             // Two rows of one slip meet in a single line of the return: 1,000,000 + 480,000 =
             // 1,480,000 and 25,000 + 12,000 = 37,000, which is again 2.5 percent.
             return saveSlip<CF113304>(
                 q("000001/PPH22"),
                 {{q("B13"), 1000000}, {q("B15"), 25000}, {q("B23"), 480000}, {q("B25"), 12000}});
         },
         {{"B13", 1480000}, {"B15", 37000}, {"B14", 37000 * 100.0 / 1480000}}},
        {"a cigarette slip",
         [this] {
             return saveSlip<CF113305>(q("000001/PPH22"), {{q("b1"), 2000000}, {q("B3"), 3000}});
         },
         {{"B23", 2000000}, {"B25", 3000}, {"B24", 0.15}}},
    };
    for (const Case& c : cases) {
        // The pattern matches the slip forms F113303 to F113305 but not the return F113202, so
        // each case starts without slips and with the return in place.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM LIKE 'F1133%'"));
        ASSERT_TRUE(c.store()) << c.what << ": " << told().toStdString();
        const double b4b4 = cell("B4b4");
        spoil();
        ASSERT_TRUE(rebuild()) << c.what << ": " << told().toStdString();
        for (const auto& [name, value] : c.expected)
            EXPECT_DOUBLE_EQ(cell(name), value) << c.what << " " << name;
        // None of the cases stores a document for the B4b line, so its rate must stay as it was
        // before the rebuild.
        EXPECT_EQ(cell("B4b4"), b4b4) << c.what;
        EXPECT_EQ(cell("C2"), 0) << c.what;
    }
    CF113202 ret;
    ASSERT_TRUE(ret.pGetF113202(kNpwp, 3, q("2009"), q("0")));
    EXPECT_EQ(ret.aB11(), q("Semen dan lain-lain"));
}

TEST_P(RebuildTest, C2CountsTheOilAndGasAndImportInputsOnly) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(1000000, QString::number(1000 + i)))
            << told().toStdString();
    ASSERT_TRUE(saveOilGasInput<CInputMigasTdkFinal>(2000000, q("2000"))) << told().toStdString();
    ASSERT_TRUE(saveImportInput<CInputPPh22Impor>(q("3000"), QDate(2009, 3, 7), 400000, 10000, {}));
    ASSERT_TRUE(saveImportInput<CInputPPh22Impor>(q("3001"), QDate(2009, 3, 7), 400000, 10000, {}));
    ASSERT_TRUE(saveImportInput<CInputPPh22DbyrSdr>(q("4000"), QDate(2009, 3, 7), 400000, 10000, q("PIB-1")));
    // Provisional documents beside them count nowhere.
    ASSERT_TRUE(saveImportSlip(q("-"), 0, 0));
    ASSERT_TRUE(saveOilGasInput<CInputMigasFinal>(0, q("-")));
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    spoil();
    setReturn({{q("CHKC2"), 0}});
    ASSERT_TRUE(rebuild()) << told().toStdString();
    // Three MigasFinal, one MigasTdkFinal and two Impor inputs make 6. The DbyrSdr input, the
    // numbered slip and the two provisional documents add nothing.
    EXPECT_EQ(cell("C2"), 6);
    // Three inputs of 1,000,000 each. The MigasTdkFinal input goes to B6b3 instead, so the two
    // kinds are summed apart.
    EXPECT_EQ(cell("B6a3"), 3000000);
    EXPECT_EQ(cell("B6a5"), 9000);
    EXPECT_EQ(cell("B6b3"), 2000000);
    EXPECT_EQ(cell("B6b5"), 6000);
    EXPECT_EQ(cell("B4a3"), 1000000);
    EXPECT_EQ(cell("B4a5"), 25000);
}

TEST_P(RebuildTest, OnlyTheAskedCorrectionCounts) {
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    CF113202 ret;
    {
        // The block ends this action before the next slip is saved, so the copied documents are
        // committed by then.
        mv::ActionScope scope;
        ASSERT_TRUE(Family22Fixture::load(ret, 3, 2009) && ret.pCopyAllData(kNpwp, q("112"), 3, 2009, 0) &&
                    ret.pCopyAllDataSSP(kNpwp, q("112"), 3, 2009, 0));
        ASSERT_TRUE(scope.commit());
    }
    ASSERT_TRUE(saveImportSlip(q("000002/PPH22"), 3000000, 75000, 1));
    spoil(1);
    ASSERT_TRUE(rebuild(1)) << told().toStdString();
    // The slip copied from correction 0 and the one saved in correction 1 add up: 1,000,000 +
    // 3,000,000. Correction 0 below still holds only its own 1,000,000.
    EXPECT_EQ(cell("B4a3", 1), 4000000);
    spoil(0);
    ASSERT_TRUE(rebuild(0)) << told().toStdString();
    EXPECT_EQ(cell("B4a3", 0), 1000000);
}

TEST_P(RebuildTest, AnUnreadableDocumentFailsTheRebuildWhole) {
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    ASSERT_TRUE(saveImportSlip(q("000002/PPH22"), 1000000, 25000));
    spoil();
    emptyItem(q("DS_FORM_INDUK"), q("F113303"), q("000001/PPH22"), q("B3b3"));
    // Taken after the damage, so any difference later comes from the rebuild. The second slip is
    // still readable here, and a partial sum of it must not be stored either.
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(rebuild());
    ASSERT_EQ(messages->texts().size(), 1) << told().toStdString();
    EXPECT_TRUE(messages->texts()[0].endsWith(q("[F113303 000001/PPH22]"))) << told().toStdString();
    EXPECT_EQ(snapshot(), before);
    // A text the builder cannot read at all, and no loaded return.
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET DAT_FORM = NULL WHERE KD_FORM = 'F113303' AND NOBUKTI = '000002/PPH22'"));
    messages->clear();
    EXPECT_FALSE(rebuild());
    ASSERT_EQ(messages->texts().size(), 1) << told().toStdString();
    CF113202 unloaded;
    messages->clear();
    EXPECT_FALSE(unloaded.pUpdF113202(kNpwp, 3, 2009, 0));
    EXPECT_EQ(messages->texts().size(), 1);
}

// The documents are read a page at a time: every page counts, and a damaged
// document on a later page is named by its own number.
TEST_P(RebuildTest, APeriodOfManyPagesSumsEveryDocumentAndNamesTheDamagedOne) {
    ASSERT_TRUE(saveImportSlip(q("000001/PPH22"), 1000000, 25000));
    // The recursion runs from 2 to 1203 and adds 1,202 copies numbered C00002 to C01203. With the
    // original slip that makes 1,203 documents of the same amounts.
    cn.execute(
        q("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 1203) "
          "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
          "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
          "SELECT d.NPWP, d.KD_FORM, d.JENIS_DOKUMEN, d.MS_PAJAK, d.TH_PAJAK, d.KD_PEMBETULAN_KE, "
          "printf('C%05d', n.i), d.KD_JENIS_PAJAK, d.DAT_FORM, d.TGL_REKAM, d.TGL_UBAH, d.NIP "
          "FROM DS_FORM_INDUK d, n WHERE d.KD_FORM = 'F113303' AND d.NOBUKTI = '000001/PPH22'"));
    spoil();
    ASSERT_TRUE(rebuild()) << told().toStdString();
    EXPECT_EQ(cell("B4a3"), 1203.0 * 1000000);
    EXPECT_EQ(cell("B4a5"), 1203.0 * 25000);

    // The copies share one text, so the number in the message can only come from the row's own
    // NOBUKTI.
    emptyItem(q("DS_FORM_INDUK"), q("F113303"), q("C01100"), q("B3b3"));
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(rebuild());
    ASSERT_EQ(messages->texts().size(), 1) << told().toStdString();
    EXPECT_TRUE(messages->texts()[0].endsWith(q("[F113303 C01100]"))) << told().toStdString();
    EXPECT_EQ(snapshot(), before);
}

// The two locales write decimals differently, a point in en_US and a comma in id_ID, and the
// expected figures are the same for both.
INSTANTIATE_TEST_SUITE_P(Locales, RebuildTest, ::testing::Values("en_US", "id_ID"));

}  // namespace
