// A month of PPh 21/26 slips lived through at random, through the members
// the windows call: after every action the stored return and slip list
// equal their rebuild from the stored slips (the import's recompute), and
// every slip has its one list line.

#include "CD113201.h"
#include "CF113308_A.h"
#include "SlipFixture21.h"
#include "SlipImport2126.h"
#include "mv/ActionScope.h"
#include "mv/test/Lifecycle.h"
#include "mv/test/Text.h"

using namespace fixture2126;
namespace lc = mv::test::lifecycle;

namespace {

using mv::test::q;

// A class object as the driver holds it: the window's normalisation, its
// save in one ActionScope, and the status and old values taken again for a
// further edit of the object that saved.
template <class T>
lc::Slip held(std::shared_ptr<T> slip, std::function<bool(T&)> normalise) {
    // The lambdas hold only the bare pointer p, so s.object must keep the slip alive for as long
    // as one of them may be called.
    lc::Slip s;
    s.object = slip;
    T* p = slip.get();
    s.record = [p] { return p->rs2126Form(); };
    s.normalise = [p, normalise] { return normalise(*p); };
    // commit() is reached only when pUpdate() returned true; after a refusal the scope ends
    // without a commit.
    s.save = [p] {
        mv::ActionScope scope;
        return p->pUpdate() && scope.commit();
    };
    // The status triple is the one an opened slip gets below, not the (true, false, false) of a
    // new one, so the object goes on as an edited slip. The old values are taken after it, from
    // the cells as just saved.
    s.again = [p] {
        p->pAssignStatus(false, true, false);
        return p->pAssignOldValues();
    };
    return s;
}

// Runs one removal in a scope of its own, committed only when the members report success. The
// callable is used before the function returns, so its callers may capture their arguments by
// reference.
bool deleted(const std::function<bool()>& members) {
    mv::ActionScope scope;
    return members() && scope.commit();
}

class LifecycleTest : public SlipTest {
  protected:
    // Runs anew for each test, so every one starts from the same counter and a freshly created
    // return.
    LifecycleTest() {
        useCounter(q("000000"));
        createReturn();
    }

    // Describes the three slip kinds to the driver. The description is built afresh on each call
    // and its lambdas capture this fixture, so it must not outlive the test.
    lc::Family family() {
        lc::Family f;
        f.cn = cn;
        f.messages = [this] { return messages->texts().join(u'\n'); };
        f.period = {kNpwp, 3, 2009, 0};
        f.documents = {{q("F113201"), q("F113201")}, {q("D113201"), q("D113201")}};
        // The recompute takes the same four values as f.period; the two must change together, or
        // the stored return would be compared with the rebuild of another period.
        f.rebuild = [] { return SlipImport2126::recompute(kNpwp, 3, 2009, 0); };
        // The slips name their normalisation differently, pHitPjk3302 or pHitPjk; these lambdas
        // give held() one form for all of them.
        const auto normal21 = [](CF113301& s) { return s.pHitPjk3302(1); };
        const auto normalFinal = [](CF113302& s) { return s.pHitPjk3302(1); };
        const auto normal26 = [](CF113308_A& s) { return s.pHitPjk(1); };

        lc::SlipKind wages;
        wages.form = q("F113301");
        wages.weight = 3;
        // Each stem gives a gross cell and its tax cell: "B1" becomes B13 and B16. There is no
        // "B2" among the stems.
        for (const char* row : {"B1", "B3", "B4", "B5", "B6", "B7", "B8", "B9"})
            wages.rows.push_back({q(row) + u'3', q(row) + u'6'});
        wages.codes = {{q("CMB1"), {0, 1, 2}}, {q("CMB8"), {0, 1, 2}}};
        wages.fixedCells = {{q("NMWPLT"), q("BUDI")}, {q("ALMLT"), q("JL. MAWAR 2")}};
        wages.start = [this, normal21] {
            // The shared pointer takes the slip over from the fixture helper, since the driver's
            // record needs shared ownership.
            return held<CF113301>(std::shared_ptr<CF113301>(newSlip()), normal21);
        };
        wages.open = [this, normal21](const QString& n) {
            return held<CF113301>(std::shared_ptr<CF113301>(openSlip(n)), normal21);
        };
        wages.remove = [](const QString& n) {
            return deleted(
                [&] { return CF113301().pDel(kNpwp, q("F113301"), q("02"), 3, 2009, 0, n, q("111")); });
        };

        lc::SlipKind finalSlip;
        finalSlip.form = q("F113302");
        // Here the tax stands in the cell ending in 5, not 6 as on the wage slip: B13 goes with
        // B15, B23 with B25.
        finalSlip.rows = {{q("B13"), q("B15")}, {q("B23"), q("B25")}};
        finalSlip.fixedCells = {{q("NMWPLT"), q("SITI")}, {q("ALMLT"), q("JL. MELATI 3")}};
        finalSlip.start = [this, normalFinal] {
            return held<CF113302>(std::shared_ptr<CF113302>(newFinalSlip()), normalFinal);
        };
        finalSlip.open = [this, normalFinal](const QString& n) {
            return held<CF113302>(std::shared_ptr<CF113302>(openFinalSlip(n)), normalFinal);
        };
        finalSlip.remove = [](const QString& n) {
            return deleted(
                [&] { return CF113302().pDel(kNpwp, q("F113302"), q("03"), 3, 2009, 0, n, q("111")); });
        };

        lc::SlipKind abroad;
        abroad.form = q("F113308_A");
        abroad.rows = {{q("A52"), q("A55")}, {q("A62"), q("A65")}, {q("A72"), q("A75")}};
        abroad.fixedCells = {{q("NMWPLT"), q("JOHN DOE")}, {q("ALMLT"), q("1 MAIN STREET, SINGAPORE")}};
        abroad.payeeNpwp = q("NPWPLT");
        // The steps of a new slip are written out here: header, data, rates, then status and old
        // values. They are checked with EXPECT because gtest's ASSERT macros return without a
        // value and cannot stand in a lambda that returns a slip.
        abroad.start = [normal26] {
            auto slip = std::make_shared<CF113308_A>();
            EXPECT_TRUE(slip->pCreateF113308Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
            EXPECT_TRUE(slip->pGetDataF113308(kNpwp, 3, 2009, kProvisional, 0));
            EXPECT_TRUE(slip->getTaxRate());
            slip->pAssignStatus(true, false, false);
            EXPECT_TRUE(slip->pAssignOldValues());
            return held<CF113308_A>(slip, normal26);
        };
        // An existing slip is loaded by its number and takes no default rates, so the stored cells
        // stay as they were read.
        abroad.open = [normal26](const QString& n) {
            auto slip = std::make_shared<CF113308_A>();
            EXPECT_TRUE(slip->pGetEditF113308(kNpwp, 3, 2009, n, 0));
            slip->pAssignStatus(false, true, false);
            EXPECT_TRUE(slip->pAssignOldValues());
            return held<CF113308_A>(slip, normal26);
        };
        abroad.remove = [](const QString& n) {
            return deleted(
                [&] { return CF113308_A().pDel(kNpwp, q("F113308_A"), q("04"), 3, 2009, 0, n, q("111")); });
        };
        // The order matters: the PPh 26 test below takes its kind as kinds[2].
        f.kinds = {wages, finalSlip, abroad};
        return f;
    }
};

TEST_F(LifecycleTest, EveryActionLeavesTheReturnAndTheListAsTheirRebuild) {
    lc::Family f = family();
    lc::expectCleanRuns(f, {21u, 2126u, 20090301u});
    EXPECT_TRUE(messages->shown().isEmpty());
}

// A slip leaving a wages row that other slips still fill: the row loses the
// slip's recipient, whatever the others hold.
TEST_F(LifecycleTest, AKindChangeTakesTheSlipsRecipientOutOfTheRowItLeaves) {
    // Only the cells in the map are written, so an edit may name just what changes. A failed
    // ASSERT leaves this lambda alone, and the test goes on to its next step.
    const auto save = [&](CF113301& slip, const QVariantMap& cells) {
        fill(slip.rs2126Form(), cells);
        ASSERT_TRUE(slip.pHitPjk3302(1));
        ASSERT_TRUE(windowAction([&] { return slip.pUpdate(); }));
    };
    const auto again = [](CF113301& slip) {
        slip.pAssignStatus(false, true, false);
        ASSERT_TRUE(slip.pAssignOldValues());
    };
    // The tax is 5 % of the gross, so 1000000 gives a B16 of 50000. All three slips carry the same
    // payee name and address.
    const auto wages = [](const char* number, int kind, double gross) {
        return QVariantMap{
            {q("NoBukti"), q(number)}, {q("NMWPLT"), q("BUDI")}, {q("ALMLT"), q("JL. MAWAR 2")},
            {q("CMB1"), kind},         {q("B13"), gross},        {q("B16"), gross * 0.05}};
    };
    // 1. add 000001; 2. edit the kept 000001.
    auto first = newSlip();
    save(*first, wages("000001/PPH21", 2, 1000000));
    again(*first);
    // CMB1 is not in the map, so the slip keeps kind 2 and stays in its row.
    save(*first, {{q("B13"), 1500000.0}, {q("B16"), 75000.0}});
    // 3. add 000002; 4. edit 000002, opened.
    save(*newSlip(), wages("000002/PPH21", 2, 500000));
    save(*openSlip(q("000002/PPH21")), {{q("B13"), 600000.0}, {q("B16"), 30000.0}});
    // 5. add 000003; 6. edit the kept 000003.
    auto third = newSlip();
    save(*third, wages("000003/PPH21", 0, 2000000));
    again(*third);
    save(*third, {{q("B13"), 2500000.0}});
    // 7. edit 000002 again, changing its kind.
    save(*openSlip(q("000002/PPH21")), {{q("CMB1"), 0}});

    // Of the two slips entered with kind 2 only 000001 is left, hence 1 in B63. Row B43 holds
    // 000003 and the moved 000002, hence 2: slips of one payee name count separately.
    EXPECT_EQ(cell(q("F113201"), q("B63")), 1);
    EXPECT_EQ(cell(q("F113201"), q("B43")), 2);
    EXPECT_EQ(lc::differencesFromRebuild(family()), QStringList());
    EXPECT_TRUE(messages->shown().isEmpty());
}

// A PPh 26 slip's payee counts in row 14 while any of its gross is not 0,
// edits across 0 included.
TEST_F(LifecycleTest, APph26PayeeCountsWhileItsGrossIsNotZero) {
    const struct {
        const char* name;
        double first, edited;
        double payees;
    } cases[] = {
        {"from 0 to a gross", 0, 1000000, 1},
        {"from a gross to 0", 1000000, 0, 0},
        {"from a gross to another", 1000000, 1500000, 1},
        {"from 0 to 0", 0, 0, 0},
    };
    lc::Family f = family();
    // A reference into f, which therefore has to live through the whole loop.
    const lc::SlipKind& abroad = f.kinds[2];
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is padded to six digits: the first case gets "000001/PPH21", the second
        // "000002/PPH21".
        const QString number = QStringLiteral("%1/PPH21").arg(++made, 6, 10, QChar(u'0'));
        lc::Slip slip = abroad.start();
        fill(slip.record(),
             {{q("NoBukti"), number}, {q("NPWPLT"), q("888888888888000")}, {q("A52"), c.first}});
        ASSERT_TRUE(slip.normalise() && slip.save());
        // The second save goes through a newly loaded object, so its old gross comes from the
        // database and not from the object that added the slip.
        slip = abroad.open(number);
        fill(slip.record(), {{q("A52"), c.edited}});
        ASSERT_TRUE(slip.normalise() && slip.save());
        // The count follows the edited gross alone: 0 then 1000000 gives 1, 1000000 then 0 gives
        // 0.
        EXPECT_EQ(cell(q("F113201"), q("B153")), c.payees);
        EXPECT_EQ(lc::differencesFromRebuild(f), QStringList());
        // Without this removal a payee of one case would still be counted in B153 during the next.
        ASSERT_TRUE(abroad.remove(number));
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace
