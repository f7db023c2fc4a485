// What a construction slip's save and deletion refuse (one message, nothing
// written), a leftover provisional slip cleared, and the same object saving
// again once a refusal is gone.

#include "ConstructionFixture4_2.h"

using namespace slipfixture4_2;

namespace {

// made() builds a slip that can be saved as it is; a test then spoils one condition, and refused()
// checks that the step returns false with one message and an unchanged store.
class ConstructionRefusalsTest : public ConstructionTest4_2 {
  protected:
    ConstructionRefusalsTest() { addPeriod(3, 2009); }
    std::unique_ptr<CF113316> made(const QString& number) {
        Rows r;
        r.gross[0] = 10000000;
        return newConstruction(number, 1, r);
    }
    // Runs the step inside its own action. commit() stands first in the return, so it is called
    // even after a failed step, and true needs both.
    static bool inAction(const std::function<bool()>& step) {
        mv::ActionScope scope;
        const bool done = step();
        return scope.commit() && done;
    }
    // The snapshot is taken on entry, after the caller has spoiled something, so that change does
    // not count against the step. With an empty text only the number of messages is checked.
    void refused(const char* what, const std::function<bool()>& step, const QString& text = {}) {
        messages->clear();
        const QStringList before = snapshot();
        EXPECT_FALSE(inAction(step)) << what;
        EXPECT_EQ(messages->shown().size(), 1) << what << ": " << shown().toStdString();
        if (!text.isEmpty()) {
            EXPECT_EQ(messages->texts().value(0), text) << what;
        }
        EXPECT_EQ(snapshot(), before) << what;
    }
};

TEST_F(ConstructionRefusalsTest, WhatASaveAndADeletionRefuse) {
    const QString status = q("Status Data Belum Ditentukan, Data Tidak Disimpan");
    {
        auto slip = made(q("000043/PPH4"));
        slip->pAssignStatus(false, false, false);
        refused(
            "no status", [&] { return slip->pUpdate(); }, status);
    }
    {
        auto slip = made(q("000043/PPH4"));
        slip->aNoBukti(q("-"));
        // The same object is tried twice, with - and then with a null. The first is the number of
        // the provisional slip and cannot serve as a final one.
        refused("the number -", [&] { return slip->pUpdate(); });
        slip->aNoBukti(QVariant());
        refused("no number", [&] { return slip->pUpdate(); });
    }
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113316'"));
    {
        auto slip = made(q("000043/PPH4"));
        // Renaming the form code hides the header from the save. It is renamed back before the
        // return is hidden, so each refusal has one cause.
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'X' WHERE KD_FORM = 'D113206'"));
        refused("no list header", [&] { return slip->pUpdate(); });
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'D113206' WHERE KD_FORM = 'X'"));
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'X' WHERE KD_FORM = 'F113204'"));
        refused("no return", [&] { return slip->pUpdate(); });
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'F113204' WHERE KD_FORM = 'X'"));
        // The same object saves once the refusal is gone.
        ASSERT_TRUE(inAction([&] { return slip->pUpdate(); })) << shown().toStdString();
        // One slip's gross and a count of 1: the two refused tries have added nothing.
        EXPECT_EQ(returnCells({"B7B3", "C4"}), q("10000000/1"));
    }
    {
        auto slip = openConstruction(q("000043/PPH4"));
        // The stored text changes after the slip was read, so it no longer matches what the object
        // started from.
        cn.execute(
            q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'PT PENERIMA', 'PT LAIN') "
              "WHERE KD_FORM = 'F113316'"));
        refused(
            "changed by another", [&] { return slip->pUpdate(); }, DocumentStore::changedByOtherText());
    }
    {
        CF113316 fresh;
        ASSERT_TRUE(fresh.pGetF113316(kNpwp, q("F113316"), q("06"), 3, 2009, 0, q("000043/PPH4")));
        // Marked as an edit but without pAssignOldValues; the save refuses with the same text as
        // for a missing status.
        fresh.pAssignStatus(false, true, false);
        refused(
            "no old values", [&] { return fresh.pUpdate(); }, status);
    }
    refused(
        "a number not stored", [&] { return removeConstruction(q("000099/PPH4")); },
        Slip4_2::notFoundText(q("000099/PPH4")));
}

TEST_F(ConstructionRefusalsTest, ALeftoverProvisionalSlipIsCleared) {
    QString text;
    {
        auto leftover = made(q("-"));
        // The text of a real provisional slip is kept, its row deleted and then put back under the
        // number -, as an abandoned slip would have left it.
        text = CSPTBuilder().pConvertToString(leftover->rs4_2Form());
    }
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113316'"));
    addDocument(q("F113316"), q("06"), q("-"), text);
    auto slip = made(q("000044/PPH4"));
    // One row means that the new start replaced the leftover rather than adding a second.
    EXPECT_EQ(rowsOf(q("F113316")), 1);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    ASSERT_TRUE(inAction([&] { return slip->pUpdate(); })) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113206"), 3, 2009), q("10000000;200000;0;0"));
    EXPECT_EQ(returnCells({"B7B3", "C4"}), q("10000000/1"));
    EXPECT_EQ(rowsOf(q("F113316")), 1);
}

TEST_F(ConstructionRefusalsTest, EmptyPayeeTextsAreEmptyItems) {
    auto slip = startConstruction(3);
    slip->aNoBukti(q("000045/PPH4"));
    slip->aNPWPLT(kPayee);
    slip->aB13(1000000);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    // Name and address were never set, so the two items after the payee's number are empty but
    // keep their places.
    EXPECT_EQ(lines(q("D113206"), 3, 2009, 1),
              QStringList{q("1:3;2009;1;987654324012000;;;000045/PPH4;15/03/2009;1000000;20000")});
}

}  // namespace

namespace {

TEST_F(ConstructionRefusalsTest, WhatNoWindowLetsThroughIsRefusedAtTheSave) {
    // Declared outside the lambda because the callbacks keep a raw pointer to the slip, which is
    // good only until the next call resets it.
    std::unique_ptr<CF113316> slip;
    mv::test::expectSlipRefusals(cn, *messages, [&] {
        slip.reset();
        slip = made(q("000043/PPH4"));
        CF113316* s = slip.get();
        return mv::test::SlipUnderTest{
            [s](double v) { s->aB13(v); }, [s](const QString& v) { s->aNPWPLT(v); },
            [s](const QString& v) { s->aNMWPLT(v); },
            [s] { return inAction([s] { return s->pHitPjk(1) && s->pUpdate(); }); }};
    });
}

}  // namespace
