// What the share-sale, bond and rent slips refuse, each once per class, and
// their saves and deletions under a failure at every statement in turn:
// nothing written, one message, and the same object saves again.

#include "SaleRentFixture4_2.h"

using namespace slipfixture4_2;

namespace {

// One class's slip as the tests below drive it: a new one filled in, a
// stored one opened for an edit, a deletion by number, the list header its
// save needs.
struct Kind {
    // kind() fills these fields by position, so their order counts: gross and edited are both
    // doubles, and swapping them would still compile. The two values belong to the amounts that
    // make and open enter, so a change to one needs a change to the other.
    const char* form;
    const char* docKind;
    // Share sales are totalled under D113208, while bond and rent slips share D113206, so a test
    // that renames this header reaches two of the three classes through the same code.
    const char* list;
    // The first total of the list after the new slip, and after its edit.
    double gross;
    double edited;
    std::function<std::unique_ptr<Slip4_2>(const QString& number)> make;
    std::function<std::unique_ptr<Slip4_2>(const QString& number)> open;
    // The slip handed in must be of this kind's own class, because the lambdas cast it down with
    // static_cast and nothing checks the type at run time.
    std::function<bool(Slip4_2&, const QString& number)> remove;
};

// The int parameter picks the class: 0 share sale, 1 bond, 2 rent. Every test starts with the
// period 6/2008 in place, which is the period that make, open and remove have written into them.
class SaleRentRefusalsTest : public SaleRentTest4_2, public ::testing::WithParamInterface<int> {
  protected:
    SaleRentRefusalsTest() { addPeriod(6, 2008); }

    // Builds a new Kind at each call. Its make and open lambdas capture this, so a Kind must not
    // outlive the test object it came from.
    Kind kind() {
        switch (GetParam()) {
            case 0:
                return {"F113311",
                        "04",
                        "D113208",
                        2000000000,
                        2500000000,
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = startShare();
                            payee(*s, n);
                            s->aBursa(q("JAKARTA"));
                            s->aB13(2000000000.0);
                            // The second amount stays out of the expected gross: with
                            // 2,000,000,000 in B13 and 500,000,000 here, the first list total is
                            // still 2,000,000,000.
                            s->aB23(500000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = std::make_unique<CF113311>();
                            EXPECT_TRUE(s->pGetF113311(kNpwp, q("F113311"), q("04"), 6, 2008, 0, n));
                            s->pAssignStatus(false, true, false);
                            // The old values have to be kept while the record is as loaded, before
                            // the new amount goes in. Without this call pUpdate refuses the save,
                            // as ASaveWithoutOldValuesIsRefused shows.
                            EXPECT_TRUE(s->pAssignOldValues());
                            EXPECT_TRUE(s->pHitPjk(1));
                            s->aB13(2500000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [](Slip4_2& s, const QString& n) {
                            // The share-sale deletion takes the exchange name as one more argument
                            // than the other two classes, and it is the name that make entered.
                            return static_cast<CF113311&>(s).pDeleteF113311(
                                kNpwp, q("F113311"), q("04"), 6, 2008, 0, n, q("113"), q("JAKARTA"));
                        }};
            case 1:
                return {"F113317",
                        "07",
                        "D113206",
                        10000000,
                        12000000,
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = startBond(6, 2008);
                            payee(*s, n);
                            s->aI1(10000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = std::make_unique<CF113317>();
                            EXPECT_TRUE(s->pGetF113317(kNpwp, q("F113317"), q("07"), 6, 2008, 0, n));
                            s->pAssignStatus(false, true, false);
                            EXPECT_TRUE(s->pAssignOldValues());
                            EXPECT_TRUE(s->pHitPjk(1));
                            s->aI1(12000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [](Slip4_2& s, const QString& n) {
                            return static_cast<CF113317&>(s).pDeleteF113317(kNpwp, q("F113317"), q("07"), 6,
                                                                            2008, 0, n, q("113"));
                        }};
            default:
                return {"F113312",
                        "05",
                        "D113206",
                        48000000,
                        50000000,
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = startRent(1);
                            payee(*s, n);
                            s->ajmlBruto(48000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [this](const QString& n) -> std::unique_ptr<Slip4_2> {
                            auto s = std::make_unique<CF113312>();
                            EXPECT_TRUE(s->pGetF113312(kNpwp, q("F113312"), q("05"), 6, 2008, 0, n));
                            s->pAssignStatus(false, true, false);
                            EXPECT_TRUE(s->pAssignOldValues());
                            EXPECT_TRUE(s->pHitPjk(1));
                            s->ajmlBruto(50000000.0);
                            EXPECT_TRUE(s->pHitPjk(1));
                            return s;
                        },
                        [](Slip4_2& s, const QString& n) {
                            return static_cast<CF113312&>(s).pDeleteF113312(kNpwp, q("F113312"), q("05"), 6,
                                                                            2008, 0, n, q("113"));
                        }};
        }
    }
    // Runs step as one action. The commit stands to the left of &&, so it is called after a failed
    // step too; the other way round it would be skipped. True needs both the step and the commit
    // to succeed.
    static bool inAction(const std::function<bool()>& step) {
        mv::ActionScope scope;
        const bool done = step();
        return scope.commit() && done;
    }
    // Takes the slips, list headers and returns, the list lines, the number counter and the
    // exchanges. A write to a table not named here would go unnoticed by the checks that compare
    // two states.
    QStringList state() {
        return mv::test::snapshot(
            cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("SETTING_NOBUKTI_PPH"), q("BURSA")});
    }
    // A refused save or deletion: one message, nothing written.
    void refused(const char* what, const std::function<bool()>& step, const QString& text = {}) {
        // Messages of earlier steps are dropped first, so the count of one below belongs to this
        // step. The state is taken here as well, so whatever a test changed by SQL beforehand
        // counts as the starting point.
        messages->clear();
        const QStringList before = state();
        EXPECT_FALSE(inAction(step)) << what;
        EXPECT_EQ(messages->shown().size(), 1) << what << ": " << shown().toStdString();
        // An empty text means that just the number of messages is checked. value(0) gives an empty
        // string when no message was shown, so a missing message fails the comparison and does not
        // read past the end.
        if (!text.isEmpty()) {
            EXPECT_EQ(messages->texts().value(0), text) << what;
        }
        EXPECT_EQ(state(), before) << what;
    }
};

TEST_P(SaleRentRefusalsTest, WhatASaveAndADeletionRefuse) {
    const Kind k = kind();
    const QString form = q(k.form);
    {
        auto slip = k.make(q("000043/PPH4"));
        // All three flags false means that no status is set. The slip is filled in otherwise, so
        // the refusal comes from the status alone.
        slip->pAssignStatus(false, false, false);
        refused(
            "no status", [&] { return slip->pUpdate(); },
            q("Status Data Belum Ditentukan, Data Tidak Disimpan"));
    }
    {
        // Loaded, never snapshot.
        auto first = k.make(q("000043/PPH4"));
        // The dash is the number of a provisional slip, so a save under it has to be refused
        // although the slip had a proper number when it was made.
        refused("the number -", [&] {
            first->aNoBukti(q("-"));
            return first->pUpdate();
        });
    }
    // Clears any rows the two refused slips left, so the next make starts with no slip of this
    // form in the store.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form});
    {
        auto slip = k.make(q("000043/PPH4"));
        // The header is renamed and not deleted, so the same row with its text can be put back
        // afterwards.
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'X' WHERE KD_FORM = ?"), {q(k.list)});
        refused("no list header", [&] { return slip->pUpdate(); });
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = ? WHERE KD_FORM = 'X'"), {q(k.list)});
        // The list header has its own name again before the return takes X. If both were called X
        // at once, the statement that restores one would rename the other too.
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'X' WHERE KD_FORM = 'F113204'"));
        refused("no return", [&] { return slip->pUpdate(); });
        cn.execute(q("UPDATE DS_FORM_INDUK SET KD_FORM = 'F113204' WHERE KD_FORM = 'X'"));
        // The same object that was refused twice now saves without being filled in again, so a
        // refusal must leave the slip itself fit for another try.
        ASSERT_TRUE(inAction([&] { return slip->pUpdate(); })) << shown().toStdString();
    }
    {
        // open loads the slip and keeps its old values; the stored text is changed after that. The
        // replacement has an effect just where the payee's name occurs in the text, so the name
        // payee() enters must contain it.
        auto slip = k.open(q("000043/PPH4"));
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'PT PENERIMA', 'PT LAIN') "
                     "WHERE KD_FORM = ?"),
                   {form});
        refused(
            "changed by another", [&] { return slip->pUpdate(); }, DocumentStore::changedByOtherText());
    }
    {
        auto slip = k.make(q("000044/PPH4"));
        // The slip serves merely as an object to call the deletion on. The number asked for was
        // never stored, and the message must name that number and not the slip's own.
        refused(
            "a number not stored", [&] { return k.remove(*slip, q("000099/PPH4")); },
            Slip4_2::notFoundText(q("000099/PPH4")));
    }
}

TEST_P(SaleRentRefusalsTest, ASaveWithoutOldValuesIsRefused) {
    const Kind k = kind();
    auto made = k.make(q("000043/PPH4"));
    ASSERT_TRUE(inAction([&] { return made->pUpdate(); }));
    // An object that loaded the slip but never kept it as loaded.
    std::unique_ptr<Slip4_2> fresh;
    // Written out per class because each has its own pGet method, and k.open cannot be used here
    // since it calls pAssignOldValues itself.
    switch (GetParam()) {
        case 0: {
            auto s = std::make_unique<CF113311>();
            ASSERT_TRUE(s->pGetF113311(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("000043/PPH4")));
            fresh = std::move(s);
            break;
        }
        case 1: {
            auto s = std::make_unique<CF113317>();
            ASSERT_TRUE(s->pGetF113317(kNpwp, q("F113317"), q("07"), 6, 2008, 0, q("000043/PPH4")));
            fresh = std::move(s);
            break;
        }
        default: {
            auto s = std::make_unique<CF113312>();
            ASSERT_TRUE(s->pGetF113312(kNpwp, q("F113312"), q("05"), 6, 2008, 0, q("000043/PPH4")));
            fresh = std::move(s);
        }
    }
    // The edit status is set, yet the refusal carries the same text as a missing status: pUpdate
    // needs both the status and the old values.
    fresh->pAssignStatus(false, true, false);
    refused(
        "no old values", [&] { return fresh->pUpdate(); },
        q("Status Data Belum Ditentukan, Data Tidak Disimpan"));
}

TEST_P(SaleRentRefusalsTest, ALeftoverProvisionalSlipIsCleared) {
    const Kind k = kind();
    // A provisional slip of an earlier run, nobody holding it, with amounts.
    QString text;
    {
        auto leftover = k.make(q("-"));
        // Turns a filled-in slip into the text a stored row would hold, so that the leftover below
        // has real amounts in it.
        text = CSPTBuilder().pConvertToString(leftover->rs4_2Form());
    }
    // Removes what making the leftover wrote, then one row is added by hand, so the store holds a
    // single provisional slip that no object refers to.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {q(k.form)});
    addDocument(q(k.form), q(k.docKind), q("-"), text, 6, 2008);
    auto slip = k.make(q("000043/PPH4"));
    // One row, not two: the new slip takes the place of the leftover and stands under the dash
    // until it is saved.
    EXPECT_EQ(rowsOf(q(k.form)), 1);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    ASSERT_TRUE(inAction([&] { return slip->pUpdate(); })) << shown().toStdString();
    // The list and the return moved by this slip's amounts alone.
    EXPECT_EQ(totalsOf(q(k.list), 6, 2008).section(u';', 0, 0).toDouble(), k.gross);
    EXPECT_EQ(returnCell(6, 2008, "C4"), 1);
    EXPECT_EQ(rowsOf(q(k.form)), 1);
}

TEST_P(SaleRentRefusalsTest, AFailureAtEveryStatementLeavesTheStoreAsItWas) {
    const Kind k = kind();
    auto slip = k.make(q("000043/PPH4"));
    // The sweep repeats the save with a failure at one statement after another until it goes
    // through, so the slip is stored when it returns.
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return state(); }, [&] { return inAction([&] { return slip->pUpdate(); }); });
    // Guards against a sweep that met hardly any statements and so proved nothing.
    EXPECT_GT(faults, 5);
    const QString saved = totalsOf(q(k.list), 6, 2008);
    EXPECT_EQ(saved.section(u';', 0, 0).toDouble(), k.gross);
    EXPECT_EQ(returnCell(6, 2008, "C4"), 1);

    auto edited = k.open(q("000043/PPH4"));
    mv::test::sweepFaults(
        *messages, [&] { return state(); }, [&] { return inAction([&] { return edited->pUpdate(); }); });
    EXPECT_NE(totalsOf(q(k.list), 6, 2008), saved);
    // The edit moves the total by the difference. For a rent slip 48,000,000 becomes 50,000,000;
    // adding the edited slip on top would give 98,000,000. The return's C4 stays at 1 for the same
    // reason.
    EXPECT_EQ(totalsOf(q(k.list), 6, 2008).section(u';', 0, 0).toDouble(), k.edited);
    EXPECT_EQ(returnCell(6, 2008, "C4"), 1);

    CF113311 share;
    CF113317 bond;
    CF113312 rent;
    // The casts are needed because the branches of a conditional must share one type, and pointers
    // to the three classes do not. The chosen object has loaded nothing: the deletion finds the
    // slip by its number.
    Slip4_2* remover = GetParam() == 0   ? static_cast<Slip4_2*>(&share)
                       : GetParam() == 1 ? static_cast<Slip4_2*>(&bond)
                                         : static_cast<Slip4_2*>(&rent);
    mv::test::sweepFaults(
        *messages, [&] { return state(); },
        [&] { return inAction([&] { return k.remove(*remover, q("000043/PPH4")); }); });
    EXPECT_EQ(rowsOf(q(k.form)), 0);
    EXPECT_EQ(returnCell(6, 2008, "C4"), 0);
}

TEST_P(SaleRentRefusalsTest, AnOlderLayoutReturnOfALaterPeriodKeepsItsLayout) {
    // A 12/2008 return stored with the older 56 items.
    addPeriod(12, 2008, false);
    // Makes sure the older layout is really what is stored; otherwise the same check after the
    // save would say nothing about a layout being kept.
    ASSERT_EQ(returnItems(12, 2008), 56);
    std::unique_ptr<Slip4_2> slip;
    // make is tied to 6/2008, so each class is started here for 12/2008. Share sale and rent are
    // given a date within that month as well.
    switch (GetParam()) {
        case 0: {
            auto s = startShare(12, 2008, QDate(2008, 12, 15));
            s->aBursa(q("JAKARTA"));
            s->aB13(1000);
            slip = std::move(s);
            break;
        }
        case 1: {
            auto s = startBond(12, 2008);
            s->aI1(1000);
            slip = std::move(s);
            break;
        }
        default: {
            auto s = startRent(1, 12, 2008, QDate(2008, 12, 15));
            s->ajmlBruto(1000);
            slip = std::move(s);
        }
    }
    slip->aNoBukti(q("000043/PPH4"));
    slip->aNPWPLT(kPayee);
    slip->aNMWPLT(kPayeeName);
    slip->aALMLT(kPayeeAddress);
    ASSERT_TRUE(inAction([&] { return slip->pUpdate(); })) << shown().toStdString();
    // The save writes into the return, as C4 shows, but has to write it back with its own 56
    // items.
    EXPECT_EQ(returnItems(12, 2008), 56);
    EXPECT_EQ(returnCell(12, 2008, "C4"), 1);
}

// A new class needs its own case in kind() and in the other switches. A value without one falls
// into default and would be tested as a rent slip without any warning.
INSTANTIATE_TEST_SUITE_P(Classes, SaleRentRefusalsTest, ::testing::Values(0, 1, 2));

}  // namespace
