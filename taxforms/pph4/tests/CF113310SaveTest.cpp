// The deposit-interest slip's save and deletion: the list line with the
// total gross and JmlB5, the older interest cells of line 1a (resident) or
// 1b (non-resident), and in a 2009 return also the 2009 line 1 row by row.

#include <algorithm>
#include <tuple>

#include "SaveFixture4_2.h"

using namespace slipfixture4_2;

namespace {

// Runs deposit-interest slips through save, edit and deletion against the test database, then
// reads back the list line, the list totals and the cells of the period's return. A slip is
// started or opened, given its payee and amounts, normalised with pHitPjk and only then saved. The
// list and the return move by the difference between the slip's present amounts and its old
// values, so an edit depends on when those were taken. Periods 10/2008 and 3/2009 stand for the
// two return layouts. Refused actions are checked by comparing a snapshot from before with one
// from after.
class InterestSaveTest : public SaveTest4_2 {
  protected:
    void SetUp() override {
        SaveTest4_2::SetUp();
        // A skip in the base SetUp only leaves that function, so it is asked for here before the
        // returns are created.
        if (IsSkipped()) return;
        createReturns();
    }
    std::unique_ptr<CF113310> openInterest(const QString& number, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113310>();
        EXPECT_TRUE(slip->pGetF113310(kNpwp, q("F113310"), q("03"), month, year, 0, number));
        EXPECT_TRUE(slip->pHitPjk(1));
        slip->pAssignStatus(false, true, false);
        // The old values are what the next save takes out of the list and the return. They are
        // taken after the first normalisation and before the caller edits anything, so they match
        // the amounts the slip was stored with.
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // The worked example: 1a domestic 1,000,000 / 200,000, row 2 abroad
    // 500,000 / 100,000, row 5 300,000 / 45,000.
    bool saveExample(int month, int year) {
        auto slip = startInterest(1, month, year);
        payee(*slip, q("000042/PPH4"));
        slip->aB1A3(1000000);
        // Pair 4 holds the ticks of row 2, so these two lines move that row from domestic to
        // abroad.
        slip->aOPTDN4(0);
        slip->aOPTLN4(1);
        slip->aB23(500000);
        // With the rate in place first, the gross setter computes 300,000 at 15 as 45,000.
        slip->aB54(15);
        slip->aB53(300000);
        EXPECT_TRUE(slip->pHitPjk(1));
        return save(*slip);
    }
    bool removeInterest(const QString& number, int month = 3, int year = 2009) {
        // The object is handed over without being loaded or given old values here.
        CF113310 slip;
        return remove(slip, q("F113310"), q("03"), number, month, year);
    }
};

TEST_F(InterestSaveTest, AResidentSlipInTheOlderReturn) {
    // Read before the save, so the check below is on the rise by one and not on a fixed count.
    const double c4 = ret("C4", 10, 2008);
    ASSERT_TRUE(saveExample(10, 2008)) << shown().toStdString();
    ASSERT_EQ(lines(0, 10, 2008).size(), 1);
    const QStringList line = lines(0, 10, 2008).value(0).split(u';');
    // The line carries the whole slip, domestic and abroad together: 1,000,000 + 500,000 + 300,000
    // gross and 200,000 + 100,000 + 45,000 tax.
    EXPECT_EQ(line.value(8), q("1800000"));
    EXPECT_EQ(line.value(9), q("345000"));
    // The older cells split by tick only, so row 5 joins row 1a: 1,000,000 + 300,000 gross and
    // 200,000 + 45,000 tax.
    EXPECT_EQ(ret("B1a31", 10, 2008), 1300000);
    EXPECT_EQ(ret("B1a51", 10, 2008), 245000);
    // The rate is worked back from the totals and kept to two decimals: 245,000 of 1,300,000 is
    // 18.846 percent, stored as 18.85.
    EXPECT_EQ(ret("B1a41", 10, 2008), 18.85);
    EXPECT_EQ(ret("B1a32", 10, 2008), 500000);
    EXPECT_EQ(ret("B1a52", 10, 2008), 100000);
    EXPECT_EQ(ret("B1a42", 10, 2008), 20);
    EXPECT_EQ(ret("C4", 10, 2008), c4 + 1);
    EXPECT_EQ(returnItems(10, 2008), 56);
}

TEST_F(InterestSaveTest, AResidentSlipReachesThe2009Line1) {
    const double jmlB5 = ret("JmlB5");
    ASSERT_TRUE(saveExample(3, 2009)) << shown().toStdString();
    EXPECT_EQ(ret("B1a31"), 1300000);
    EXPECT_EQ(ret("B1a51"), 245000);
    EXPECT_EQ(ret("B1a32"), 500000);
    EXPECT_EQ(ret("B1a52"), 100000);
    // The cells ending in _2 keep the rows apart where the older ones merge them: the 300,000 of
    // row 5 stands in B1C3_2 at its own rate of 15 and is not added to the 1,000,000 of row 1a.
    EXPECT_EQ(ret("B1a31_2"), 1000000);
    EXPECT_EQ(ret("B1a51_2"), 200000);
    EXPECT_EQ(ret("B1a41_2"), 20);
    EXPECT_EQ(ret("B1a32_2"), 500000);
    EXPECT_EQ(ret("B1a52_2"), 100000);
    EXPECT_EQ(ret("B1a42_2"), 20);
    EXPECT_EQ(ret("B1C3_2"), 300000);
    EXPECT_EQ(ret("B1C5_2"), 45000);
    EXPECT_EQ(ret("B1C4_2"), 15);
    EXPECT_EQ(ret("JmlB5"), jmlB5 + 345000);

    // The abroad row moved to domestic.
    {
        auto slip = openInterest(q("000042/PPH4"));
        // Only the ticks change. The save must take 500,000 out of the abroad cells and add it to
        // the domestic ones, although the slip's total stays the same.
        slip->aOPTDN4(1);
        slip->aOPTLN4(0);
        ASSERT_TRUE(save(*slip)) << shown().toStdString();
    }
    EXPECT_EQ(ret("B1a31"), 1800000);
    EXPECT_EQ(ret("B1a51"), 345000);
    EXPECT_EQ(ret("B1a32"), 0);
    EXPECT_EQ(ret("B1a52"), 0);
    // With no gross left there is nothing to work a rate from, and the cell holds 20.
    EXPECT_EQ(ret("B1a42"), 20);
    // Row 2 shares this line with row 1a, so its 500,000 joins the 1,000,000 once it is domestic.
    EXPECT_EQ(ret("B1a31_2"), 1500000);
    EXPECT_EQ(ret("B1a51_2"), 300000);
    EXPECT_EQ(ret("B1a32_2"), 0);
    EXPECT_EQ(ret("B1a52_2"), 0);
    EXPECT_EQ(ret("B1a42_2"), 20);
    EXPECT_EQ(list("A6"), 1800000);
    EXPECT_EQ(list("A7"), 345000);
    // An edit does not count the slip a second time.
    EXPECT_EQ(ret("C4"), 1);

    ASSERT_TRUE(removeInterest(q("000042/PPH4"))) << shown().toStdString();
    for (const char* cell : {"B1a31", "B1a51", "B1a32", "B1a52", "B1a31_2", "B1a51_2", "B1C3_2", "B1C5_2"})
        EXPECT_EQ(ret(cell), 0) << cell;
    // Emptied lines go back to a rate of 20, including B1C4_2, which held 15 while row 5 was in
    // it.
    for (const char* rate : {"B1a41", "B1a42", "B1a41_2", "B1a42_2", "B1C4_2"})
        EXPECT_EQ(ret(rate), 20) << rate;
    EXPECT_EQ(ret("C4"), 0);
    EXPECT_EQ(ret("JmlB5"), jmlB5);
}

// The window keeps its slip after a save and takes the old values again:
// the next save moves the return from those, and the return step alone
// reads the slip as it stands, not as the last save read it.
TEST_F(InterestSaveTest, ASlipSavedAgainMovesFromTheOldValuesTakenLast) {
    auto slip = startInterest();
    payee(*slip, q("000042/PPH4"));
    slip->aB1A3(1000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    // Takes the amounts just saved as the new old values. If the slip still held those from its
    // start, the next save would add 2,000,000 to the 1,000,000 already carried and end at
    // 3,000,000.
    ASSERT_TRUE(keepEditing(*slip));
    slip->aB1A3(2000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(list("A6"), 2000000);
    EXPECT_EQ(ret("B1a31"), 2000000);
    EXPECT_EQ(ret("B1a31_2"), 2000000);

    ASSERT_TRUE(keepEditing(*slip));
    slip->aB1A3(2500000);
    ASSERT_TRUE(slip->pHitPjk(1));
    {
        // The return step is called without the save around it, so the test opens and commits the
        // action itself.
        mv::ActionScope scope;
        ASSERT_TRUE(slip->pUpdF113204_2009()) << shown().toStdString();
        ASSERT_TRUE(scope.commit());
    }
    // The step moves the return by 500,000, from the 2,000,000 of the last save to the 2,500,000
    // now in the slip.
    EXPECT_EQ(ret("B1a31"), 2500000);
    EXPECT_EQ(ret("B1a31_2"), 2500000);
    EXPECT_EQ(ret("C4"), 1);
}

// The slip's cells are found once for the records of one field list: a
// record of the same cells in another order is read by its own fields.
TEST_F(InterestSaveTest, ARecordOfAnotherFieldOrderIsReadByItsOwnFields) {
    auto slip = startInterest();
    payee(*slip, q("000042/PPH4"));
    slip->aB1A3(1000000);
    slip->aOPTDN4(0);
    slip->aOPTLN4(1);
    slip->aB23(500000);
    slip->aB53(300000);
    ASSERT_TRUE(slip->pHitPjk(1));

    const mv::Recordset record = slip->rs4_2Form();
    QList<mv::Field> fields = record.fields();
    // Same cells and same values, with the field order turned round. A position remembered from
    // the first record would now point at a different cell.
    std::reverse(fields.begin(), fields.end());
    mv::Recordset reversed = mv::Recordset::fromFields(fields);
    QVector<QVariant> values;
    // Values are fetched by name in the reversed order, so each one lands under its own field when
    // the record is appended.
    for (const mv::Field& f : fields) values << record.value(f.name);
    reversed.appendRecord(values);
    reversed.moveFirst();
    slip->rs4_2Form(reversed);
    {
        mv::ActionScope scope;
        ASSERT_TRUE(slip->pUpdF113204_2009()) << shown().toStdString();
        ASSERT_TRUE(scope.commit());
    }
    // Row 1a and row 5 are domestic and give 1,300,000, and row 2 is abroad with 500,000. These
    // totals hold only if ticks and amounts were both read from the right fields.
    EXPECT_EQ(ret("B1a31"), 1300000);
    EXPECT_EQ(ret("B1a32"), 500000);
    EXPECT_EQ(ret("B1a31_2"), 1000000);
    EXPECT_EQ(ret("C4"), 1);
}

TEST_F(InterestSaveTest, ANonResidentSlipGoesToLine1b) {
    for (const auto& [month, year] : {std::pair{10, 2008}, std::pair{3, 2009}}) {
        auto slip = startInterest(2, month, year);
        payee(*slip, q("000042/PPH4"));
        slip->aB1A3(1000000);
        slip->aB43(400000);
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(save(*slip)) << shown().toStdString();
        // For a non-resident the older cells take all rows in one line: 1,000,000 + 400,000 gross,
        // and at 20 a tax of 280,000.
        EXPECT_EQ(ret("B1b3", month, year), 1400000);
        EXPECT_EQ(ret("B1b5", month, year), 280000);
        EXPECT_EQ(ret("B1b4", month, year), 20);
    }
    // In the 2009 cells the row decides the line and not the payee kind: row 1a goes to B1a31_2
    // just as for a resident, and row 4 goes to B1b3_2.
    EXPECT_EQ(ret("B1a31_2"), 1000000);
    EXPECT_EQ(ret("B1a51_2"), 200000);
    EXPECT_EQ(ret("B1b3_2"), 400000);
    EXPECT_EQ(ret("B1b5_2"), 80000);
}

TEST_F(InterestSaveTest, AStoredSlipOfAnotherPayeeKindIsRefused) {
    // An imported slip, every amount stored.
    QVariantMap cells{{q("NPWP"), kNpwp},
                      {q("MS_PAJAK"), 3},
                      {q("TH_PAJAK"), 2009},
                      {q("KD_PEMBETULAN_KE"), 0},
                      {q("TGL_POTONG"), QDate(2009, 3, 15)},
                      {q("NOBUKTI"), q("000042/PPH4")},
                      {q("OPTWP"), 3},
                      {q("NPWPLT"), kPayee},
                      {q("JmlB5"), 0}};
    // Joins row and column to names such as B1A3 and B64, 24 cells in all, each stored as 0.
    for (const char* row : {"B1A", "B1B", "B1C", "B2", "B3", "B4", "B5", "B6"})
        for (const char* column : {"3", "4", "5"})
            cells.insert(QString::fromLatin1(row) + QLatin1StringView(column), 0);
    // Replaces the 0 the loop put under this key, since a map holds one value for each key.
    cells.insert(q("B1A3"), 1000);
    addDocument(q("F113310"), q("03"), q("000042/PPH4"), textOf(q("F113310"), cells));
    // Opening and normalising a slip with payee kind 3 succeeds. It is the save, and below it the
    // deletion, that refuses the kind.
    auto slip = openInterest(q("000042/PPH4"));
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{q("Jenis Wajib Pajak Tidak Valid")});
    EXPECT_EQ(snapshot(), before);
    messages->clear();
    EXPECT_FALSE(removeInterest(q("000042/PPH4")));
    EXPECT_EQ(messages->texts(), QStringList{q("Jenis Wajib Pajak Tidak Valid")});
    EXPECT_EQ(snapshot(), before);
}

// The frame's refusals hold for the interest slip too: each one message,
// nothing written.
TEST_F(InterestSaveTest, RefusalsWriteNothing) {
    ASSERT_TRUE(saveExample(3, 2009)) << shown().toStdString();
    // Wraps one refused action: it must return false, show exactly one message and leave the
    // snapshot as it was. The text is compared only when the caller gives one.
    const auto refused = [&](const char* what, const std::function<bool()>& action,
                             const QString& text = {}) {
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(action()) << what;
        EXPECT_EQ(messages->shown().size(), 1) << what << shown().toStdString();
        if (!text.isEmpty()) {
            EXPECT_EQ(messages->texts(), QStringList{text}) << what;
        }
        EXPECT_EQ(snapshot(), before) << what;
    };
    {
        auto slip = openInterest(q("000042/PPH4"));
        slip->pAssignStatus(false, false, false);
        refused(
            "neither add nor edit", [&] { return save(*slip); },
            q("Status Data Belum Ditentukan, Data Tidak Disimpan"));
    }
    {
        auto slip = startInterest(1);
        payee(*slip, q("-"));
        slip->aB1A3(1000);
        ASSERT_TRUE(slip->pHitPjk(1));
        refused(
            "the provisional number", [&] { return save(*slip); }, q("Nomor Bukti Potong Belum Diisi"));
    }
    {
        auto slip = openInterest(q("000042/PPH4"));
        // Changes the stored text behind the open slip, which still holds the row as it was
        // loaded. This happens before the snapshot in the helper, so the change itself is not
        // taken for a write by the save.
        cn.execute(
            q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'PT PENERIMA', 'PT LAIN') WHERE "
              "KD_FORM = 'F113310'"));
        slip->aB1A3(2000000);
        ASSERT_TRUE(slip->pHitPjk(1));
        refused(
            "a row changed by another connection", [&] { return save(*slip); },
            DocumentStore::changedByOtherText());
    }
    refused(
        "a number not stored", [&] { return removeInterest(q("000099/PPH4")); },
        q("Bukti Potong PPh Pasal 4 Ayat (2) Nomor 000099/PPH4 Tidak Ditemukan"));
    // A period without its list header (10/2008), or without its return
    // (03/2009).
    for (const auto& [form, month, year] :
         {std::tuple{"D113206", 10, 2008}, std::tuple{"F113204", 3, 2009}}) {
        // The deletions add up over the two passes, but each pass uses a period of its own, so the
        // header missing from 10/2008 does not affect the slip of 3/2009.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                   {q(form), month, year});
        auto slip = startInterest(1, month, year);
        payee(*slip, q("000044/PPH4"));
        slip->aB1A3(1000);
        ASSERT_TRUE(slip->pHitPjk(1));
        refused(form, [&] { return save(*slip); });
    }
}

TEST_F(InterestSaveTest, AFailureAnywhereRollsTheActionBack) {
    auto slip = startInterest(1);
    payee(*slip, q("000042/PPH4"));
    slip->aB1A3(1000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    messages->clear();
    // The same slip object is saved again and again during the sweep, so a failed attempt must not
    // leave it in a state that spoils the next one.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return save(*slip); });
    // Guards against a sweep that ends early and would prove little: more than five must be
    // counted.
    EXPECT_GT(swept, 5);
    // The amount appears once, so none of the failed attempts left a part of itself in the list or
    // the return.
    EXPECT_EQ(list("A6"), 1000000);
    EXPECT_EQ(ret("B1a31_2"), 1000000);
    messages->clear();
    const int deleted = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); }, [&] { return removeInterest(q("000042/PPH4")); });
    EXPECT_GT(deleted, 5);
    EXPECT_EQ(ret("B1a31_2"), 0);
    EXPECT_EQ(ret("C4"), 0);
}

}  // namespace
