// The lottery-prize slip's save and deletion: one action over the slip row,
// the counter, its line in collection A of D113206 with A6 / A7, and line 4
// and C4 of the return of its period in the layout the return is stored in.

#include <tuple>

#include "CF113204_2009.h"
#include "SaveFixture4_2.h"
#include "SlipReturn4_2.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

class PrizeSaveTest : public SaveTest4_2 {
  protected:
    void SetUp() override {
        SaveTest4_2::SetUp();
        if (IsSkipped()) return;
        createReturns();
    }
    std::unique_ptr<CF113309> openPrize(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113309>();
        EXPECT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // A new slip of row 1 gross at 25 %.
    bool saveNew(const QString& number, double gross, int month = 3, int year = 2009) {
        auto slip = startPrize(month, year);
        payee(*slip, number);
        slip->aB13(gross);
        EXPECT_TRUE(slip->pHitPjk(1));
        return save(*slip);
    }
    // A new slip of row 1 gross saved and kept open, as the window keeps it
    // for an edit; then its gross changed and saved again.
    std::unique_ptr<CF113309> savedAndKept(const QString& number, double gross) {
        auto slip = startPrize();
        payee(*slip, number);
        slip->aB13(gross);
        EXPECT_TRUE(slip->pHitPjk(1));
        EXPECT_TRUE(save(*slip)) << shown().toStdString();
        EXPECT_TRUE(keepEditing(*slip));
        return slip;
    }
    bool savedAgain(CF113309& slip, double gross) {
        slip.aB13(gross);
        return slip.pHitPjk(1) && save(slip);
    }
    // The totals of collection A, line 4 of the return and C4.
    void expectCarried(double gross, double tax, int slips) {
        EXPECT_EQ(list("A6"), gross);
        EXPECT_EQ(list("A7"), tax);
        EXPECT_EQ(ret("B43"), gross);
        EXPECT_EQ(ret("B45"), tax);
        EXPECT_EQ(ret("C4"), slips);
    }
    bool removePrize(const QString& number, int month = 3, int year = 2009) {
        CF113309 slip;
        return remove(slip, q("F113309"), q("02"), number, month, year);
    }
};

TEST_F(PrizeSaveTest, ANewSlipLandsInTheRowTheListAndTheReturn) {
    const double jmlB5 = ret("JmlB5");
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    EXPECT_TRUE(datForm(q("F113309")).isEmpty());
    EXPECT_EQ(datForm(q("F113309"), 3, 2009, 0, q("000042/PPH4")).split(u';').size(), 37);
    EXPECT_EQ(counterNumber(), q("000042"));
    EXPECT_EQ(lines(), QStringList{q("3;2009;1;987654324012000;JL TEST 2;PT PENERIMA;000042/PPH4;15/03/2009;"
                                     "5000000;1250000")});
    EXPECT_EQ(list("A6"), 5000000);
    EXPECT_EQ(list("A7"), 1250000);
    EXPECT_EQ(ret("B43"), 5000000);
    EXPECT_EQ(ret("B45"), 1250000);
    EXPECT_EQ(ret("B44"), 25);
    EXPECT_EQ(ret("C4"), 1);
    EXPECT_EQ(ret("JmlB5"), jmlB5 + 1250000);
    EXPECT_EQ(returnItems(), 107);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(PrizeSaveTest, AnEditMovesByTheDifferenceAndARenumberingLeavesNoLineBehind) {
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    {
        auto slip = openPrize(q("000042/PPH4"));
        slip->aB13(5678);
        slip->aB15(1234);
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(save(*slip)) << shown().toStdString();
    }
    EXPECT_EQ(list("A6"), 5678);
    EXPECT_EQ(list("A7"), 1234);
    EXPECT_EQ(ret("B43"), 5678);
    EXPECT_EQ(ret("B45"), 1234);
    EXPECT_EQ(ret("B44"), 21.73);
    EXPECT_EQ(ret("C4"), 1);
    {
        auto slip = openPrize(q("000042/PPH4"));
        slip->aNoBukti(q("000050/PPH4"));
        ASSERT_TRUE(save(*slip)) << shown().toStdString();
    }
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().value(0).split(u';').value(6), q("000050/PPH4"));
    EXPECT_EQ(counterNumber(), q("000050"));
    EXPECT_EQ(list("A6"), 5678);
    EXPECT_EQ(ret("C4"), 1);
}

TEST_F(PrizeSaveTest, ADeletionTakesTheSlipOutEverywhere) {
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    ASSERT_TRUE(removePrize(q("000042/PPH4"))) << shown().toStdString();
    EXPECT_EQ(rowsOf(q("F113309")), 0);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(list("A6"), 0);
    EXPECT_EQ(list("A7"), 0);
    EXPECT_EQ(ret("B43"), 0);
    EXPECT_EQ(ret("B45"), 0);
    EXPECT_EQ(ret("B44"), 25);
    EXPECT_EQ(ret("C4"), 0);
    // The counter keeps the number.
    EXPECT_EQ(counterNumber(), q("000042"));
}

TEST_F(PrizeSaveTest, ReturnsOfTheOlderLayoutKeepTheirItems) {
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000, 10, 2008)) << shown().toStdString();
    EXPECT_EQ(ret("B43", 10, 2008), 5000000);
    EXPECT_EQ(ret("B45", 10, 2008), 1250000);
    EXPECT_EQ(ret("B44", 10, 2008), 25);
    EXPECT_EQ(ret("C4", 10, 2008), 1);
    EXPECT_EQ(returnItems(10, 2008), 56);
    // A return of 12/2008 stored in the older layout is carried through it.
    createReturn(12, 2008, false);
    ASSERT_EQ(returnItems(12, 2008), 56);
    ASSERT_TRUE(saveNew(q("000043/PPH4"), 1000, 12, 2008)) << shown().toStdString();
    EXPECT_EQ(returnItems(12, 2008), 56);
    EXPECT_EQ(ret("B43", 12, 2008), 1000);
    EXPECT_EQ(ret("B45", 12, 2008), 250);
}

// The save totals the stored return as the return's own computation does:
// an untouched amount with a fraction is floored, a rate keeps its fraction,
// and computing the return again afterwards changes nothing.
TEST_F(PrizeSaveTest, TheSaveTotalsTheReturnAsItsOwnComputationDoes) {
    {
        mv::ActionScope scope;
        CF113204_2009 r;
        ASSERT_TRUE(r.pGetF113204(kNpwp, q("F113204"), q("01"), 3, 2009, 0, q("-"), q("113")));
        r.aB33(1000.7);
        r.aB34(12.5);
        r.aB35(250.5);
        ASSERT_TRUE(r.pUpdate());
        ASSERT_TRUE(scope.commit()) << shown().toStdString();
    }
    ASSERT_EQ(ret("B33"), 1000.7);
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    EXPECT_EQ(ret("B33"), 1000);
    EXPECT_EQ(ret("B34"), 12.5);
    EXPECT_EQ(ret("B35"), 250);
    EXPECT_EQ(ret("B43"), 5000000);
    const QString saved = datForm(q("F113204"));
    {
        mv::ActionScope scope;
        CF113204_2009 r;
        ASSERT_TRUE(r.pGetF113204(kNpwp, q("F113204"), q("01"), 3, 2009, 0, q("-"), q("113")));
        ASSERT_TRUE(r.pHitPjk3204(1));
        ASSERT_TRUE(r.pUpdate());
        ASSERT_TRUE(scope.commit()) << shown().toStdString();
    }
    EXPECT_EQ(datForm(q("F113204")), saved);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// The return step called alone refuses a return stored in the other layout
// and a period without a return, writing nothing; the layout the return is
// stored in takes it.
// The window keeps its slip after a save and takes the old values again:
// the next save moves the list and the return from those, not from the
// amounts the object first loaded.
TEST_F(PrizeSaveTest, ASlipSavedAgainMovesFromTheOldValuesTakenLast) {
    auto slip = savedAndKept(q("000042/PPH4"), 5000000);
    ASSERT_TRUE(savedAgain(*slip, 6000000)) << shown().toStdString();
    expectCarried(6000000, 1500000, 1);
}

// A slip kept open keeps its list and return between its saves: each save
// reads them again, so what another slip's save and deletion moved in
// between stays, and a deletion from the kept slip takes out only its own.
TEST_F(PrizeSaveTest, ASlipKeptOpenMovesWhatOtherSavesLeftBetweenItsOwn) {
    auto slip = savedAndKept(q("000042/PPH4"), 5000000);
    ASSERT_TRUE(saveNew(q("000043/PPH4"), 2000000)) << shown().toStdString();
    ASSERT_TRUE(saveNew(q("000044/PPH4"), 1000000)) << shown().toStdString();
    ASSERT_TRUE(removePrize(q("000044/PPH4"))) << shown().toStdString();
    ASSERT_TRUE(savedAgain(*slip, 6000000)) << shown().toStdString();
    expectCarried(8000000, 2000000, 2);
    ASSERT_TRUE(remove(*slip, q("F113309"), q("02"), q("000042/PPH4"))) << shown().toStdString();
    expectCarried(2000000, 500000, 1);
}

TEST_F(PrizeSaveTest, TheReturnStepAloneTakesOnlyTheLayoutTheReturnIsStoredIn) {
    struct Case {
        int month, year;
        bool layout2009;
        QString refusal;
    };
    const Case cases[] = {
        {3, 2009, false, SlipReturn4_2::layoutMismatchText(3, 2009, 0)},
        {10, 2008, true, SlipReturn4_2::layoutMismatchText(10, 2008, 0)},
        {11, 2009, true, SlipReturn4_2::missingReturnText(11, 2009, 0)},
        {3, 2009, true, {}},
        {10, 2008, false, {}},
    };
    for (const Case& c : cases) {
        auto slip = startPrize(c.month, c.year);
        payee(*slip, q("000042/PPH4"));
        const QStringList before = snapshot();
        messages->clear();
        const bool done = c.layout2009 ? slip->pUpdF113204_2009() : slip->pUpdF113204();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(done) << c.month << '/' << c.year << ' ' << shown().toStdString();
            EXPECT_TRUE(messages->shown().isEmpty()) << c.month << '/' << c.year;
        } else {
            EXPECT_FALSE(done) << c.month << '/' << c.year;
            EXPECT_EQ(messages->texts(), QStringList{c.refusal}) << c.month << '/' << c.year;
            EXPECT_EQ(snapshot(), before) << c.month << '/' << c.year;
        }
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113309"), q("02"), c.month, c.year, 0, q("-"), q("113")));
    }
}

// A leftover provisional slip's amounts never reach the list or the return;
// one that another object holds stays, and the new slip gets a row of its
// own.
TEST_F(PrizeSaveTest, ProvisionalSlipsOfOthersAreNeverCarried) {
    addLeftoverPrize();
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    EXPECT_EQ(list("A6"), 5000000);
    EXPECT_EQ(ret("B43"), 5000000);
    EXPECT_EQ(rowsOf(q("F113309")), 1);

    auto held = startPrize();
    held->aB13(700);
    ASSERT_TRUE(saveNew(q("000043/PPH4"), 1000)) << shown().toStdString();
    EXPECT_EQ(rowsOf(q("F113309")), 3);
    EXPECT_FALSE(datForm(q("F113309")).isEmpty());
    EXPECT_EQ(ret("B43"), 5001000);
    EXPECT_EQ(ret("C4"), 2);
}

// Under a decimal-comma display the amounts typed as shown land the same.
TEST_F(PrizeSaveTest, ADecimalCommaDisplayChangesNoStoredText) {
    mv::test::DisplayLocale display("de_DE");
    auto slip = startPrize();
    payee(*slip, q("000042/PPH4"));
    slip->aB13(QVariant(q("5.000.000")));
    slip->aB14(QVariant(q("25")));
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(lines(), QStringList{q("3;2009;1;987654324012000;JL TEST 2;PT PENERIMA;000042/PPH4;15/03/2009;"
                                     "5000000;1250000")});
    EXPECT_EQ(ret("B44"), 25);
    EXPECT_EQ(datForm(q("F113204")).split(u';').size(), 107);
}

TEST_F(PrizeSaveTest, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(CF113309&)> prepare;
        QString text;
    };
    const Case cases[] = {
        {"neither add nor edit", [](CF113309& s) { s.pAssignStatus(false, false, false); },
         q("Status Data Belum Ditentukan, Data Tidak Disimpan")},
        {"the provisional number", [](CF113309& s) { s.aNoBukti(q("-")); },
         q("Nomor Bukti Potong Belum Diisi")},
        {"an empty date", [](CF113309& s) { s.aTGL_POTONG(QVariant()); }, {}},
    };
    for (const Case& c : cases) {
        auto slip = startPrize();
        payee(*slip, q("000042/PPH4"));
        slip->aB13(1000);
        ASSERT_TRUE(slip->pHitPjk(1));
        c.prepare(*slip);
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(save(*slip)) << c.what;
        EXPECT_EQ(messages->shown().size(), 1) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(messages->texts().value(0), c.text) << c.what;
        }
        EXPECT_EQ(snapshot(), before) << c.what;
        ASSERT_TRUE(slip->pDelete(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113")));
    }
    // No old values.
    {
        CF113309 slip;
        ASSERT_TRUE(slip.pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113"), kName,
                                           kAddress, QDate(2009, 3, 15)));
        ASSERT_TRUE(slip.pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-")));
        slip.pAssignStatus(true, false, false);
        payee(slip, q("000042/PPH4"));
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(save(slip));
        EXPECT_EQ(messages->texts(), QStringList{q("Status Data Belum Ditentukan, Data Tidak Disimpan")});
        EXPECT_EQ(snapshot(), before);
    }
    // A period without its list header (10/2008), or without its return
    // (03/2009).
    for (const auto& [form, month, year] :
         {std::tuple{"D113206", 10, 2008}, std::tuple{"F113204", 3, 2009}}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                   {q(form), month, year});
        auto slip = startPrize(month, year);
        payee(*slip, q("000044/PPH4"));
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(save(*slip)) << form;
        EXPECT_EQ(messages->shown().size(), 1) << form;
        EXPECT_EQ(snapshot(), before) << form;
    }
}

TEST_F(PrizeSaveTest, ARowChangedByAnotherConnectionIsRefused) {
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    auto slip = openPrize(q("000042/PPH4"));
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'PT PENERIMA', 'PT LAIN') WHERE KD_FORM = "
          "'F113309'"));
    slip->aB13(1000);
    ASSERT_TRUE(slip->pHitPjk(1));
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PrizeSaveTest, DeletingANumberNotStoredChangesNothing) {
    ASSERT_TRUE(saveNew(q("000042/PPH4"), 5000000)) << shown().toStdString();
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(removePrize(q("000099/PPH4")));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Bukti Potong PPh Pasal 4 Ayat (2) Nomor 000099/PPH4 Tidak Ditemukan")});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PrizeSaveTest, AnEmptyPayeeAddressIsAnEmptyItemOfTheLine) {
    auto slip = startPrize();
    payee(*slip, q("000042/PPH4"));
    slip->aALMLT(QVariant());
    slip->aB13(1000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(lines().value(0).split(u';').value(4), q(""));
}

// A failure at any statement of a save or a deletion leaves everything as
// it was, with one message; the same object then saves again, and the list
// and the return see the change once.
TEST_F(PrizeSaveTest, AFailureAnywhereRollsTheActionBack) {
    auto slip = startPrize();
    payee(*slip, q("000042/PPH4"));
    slip->aB13(2000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    messages->clear();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return save(*slip); });
    EXPECT_GT(swept, 5);
    EXPECT_EQ(list("A6"), 2000000);
    EXPECT_EQ(ret("B43"), 2000000);
    EXPECT_EQ(ret("C4"), 1);
    messages->clear();
    const int deleted = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return removePrize(q("000042/PPH4")); });
    EXPECT_GT(deleted, 5);
    EXPECT_EQ(ret("B43"), 0);
    EXPECT_EQ(ret("C4"), 0);
}

}  // namespace
