// A month of PPh 23/26 slips lived through at random, through the members
// the windows call. The return has no rebuild from its slips: after every
// action, deleting every stored slip through its class (in an action rolled
// back) must leave the return and the list header as the set-up made them;
// the list header equals its rebuild from its lines (the import's
// recompute), and every slip has its one list line.

#include "CF113308.h"
#include "SlipFixture23.h"
#include "SlipImport2326.h"
#include "mv/test/Lifecycle.h"

using namespace slips23;
namespace lc = mv::test::lifecycle;

namespace {

class LifecycleTest : public SlipTest23 {
  protected:
    template <class T>
    static lc::Slip held(std::shared_ptr<T> slip) {
        // The closures hold the raw pointer p while s.object keeps the slip alive, so they may be
        // called only as long as this lc::Slip or a copy of its object exists. A closure holding
        // slip itself would work too, but one owner in the struct is enough.
        lc::Slip s;
        s.object = slip;
        T* p = slip.get();
        s.record = [p] { return p->rs2326Form(); };
        s.normalise = [p] { return p->pHitPjk(1); };
        s.save = [p] { return windowAction([p] { return p->pUpdate(); }); };
        // Puts a saved slip into the state in which open hands one over: the same three status
        // flags, then the old values taken anew. A slip from start carries the flags true, false,
        // false until this runs.
        s.again = [p] {
            p->pAssignStatus(false, true, false);
            return p->pAssignOldValues();
        };
        return s;
    }

    // Month 3 of 2009, correction 0, is repeated in f.period, in f.rebuild and in the calls of
    // both slip kinds below. Change them together, or the slips land in a period without this
    // return.
    LifecycleTest() { setUpReturn(3, 2009); }

    // Several closures capture this, for the messages and for opening PPh 23 slips, so the family
    // must not outlive the test object that built it.
    lc::Family family() {
        lc::Family f;
        f.cn = cn;
        f.messages = [this] { return messages->texts().join(u'\n'); };
        f.period = {kNpwp, 3, 2009, 0};
        f.documents = {{q("D113205"), q("D113205")}};
        f.emptied = {{q("F113203"), q("F113203_2009")}, {q("D113205"), q("D113205")}};
        f.rebuild = [] { return SlipImport2326::recompute(kNpwp, 3, 2009, 0); };
        // Pads to six digits, so n = 7 gives 000007/PPH23.
        f.number = [](int n) { return QStringLiteral("%1/PPH23").arg(n, 6, 10, QChar(u'0')); };
        const QVariantMap party{{q("NMWPLT"), q("CV SUMBER")},
                                {q("ALMLT"), q("JL MAWAR 2")},
                                {q("TGL_POTONG"), QDate(2009, 3, 10)}};

        lc::SlipKind pph23;
        pph23.form = q("F113306");
        pph23.weight = 2;
        // Each pair is a gross cell and its tax cell: A1 gives A13 and A16.
        for (const char* row : {"A1", "A2", "A4", "A5"}) pph23.rows.push_back({q(row) + u'3', q(row) + u'6'});
        // In these rows the digit sits before a letter suffix, so it is replaced in place instead
        // of appended: A63a becomes A66a and A73c becomes A76c.
        for (const char* row : {"A63a", "A63b", "A73a", "A73b", "A73c"}) {
            QString tax = q(row);
            tax[2] = u'6';
            pph23.rows.push_back({q(row), tax});
        }
        pph23.fixedCells = party;
        pph23.start = [this] {
            return held<CF113306_2009>(std::shared_ptr<CF113306_2009>(newSlip(3, 2009)));
        };
        pph23.open = [this](const QString& n) {
            return held<CF113306_2009>(std::shared_ptr<CF113306_2009>(open(3, 2009, n)));
        };
        // Deletes by key through a new object, so no slip has to be loaded first.
        pph23.remove = [](const QString& n) {
            return windowAction([&] {
                return CF113306_2009().pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, n,
                                                           q("114"));
            });
        };

        // The gross and tax digits differ from those of the other kind: A1 gives A12 and A15 here.
        // The weight is left at the default of SlipKind.
        lc::SlipKind pph26;
        pph26.form = q("F113308");
        for (const char* row : {"A1", "A2", "A3", "A4", "A5"})
            pph26.rows.push_back({q(row) + u'2', q(row) + u'5'});
        pph26.fixedCells = party;
        // The header is created under the number "-" and read back before the rates are fetched.
        // The old values are taken after the rates and before pHitPjk, the same order that open
        // keeps.
        pph26.start = [] {
            auto slip = std::make_shared<CF113308>();
            EXPECT_TRUE(slip->pCreateF113308Hdr(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-"), q("114"),
                                                {}, kName, kAddress, QDate(2009, 3, 31)));
            EXPECT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-")));
            EXPECT_TRUE(slip->getTaxRate());
            slip->pAssignStatus(true, false, false);
            EXPECT_TRUE(slip->pAssignOldValues());
            EXPECT_TRUE(slip->pHitPjk(1));
            return held<CF113308>(slip);
        };
        // Unlike start, this does not call getTaxRate: the slip goes on with the rates it was
        // stored with.
        pph26.open = [](const QString& n) {
            auto slip = std::make_shared<CF113308>();
            EXPECT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, n));
            slip->pAssignStatus(false, true, false);
            EXPECT_TRUE(slip->pAssignOldValues());
            EXPECT_TRUE(slip->pHitPjk(1));
            return held<CF113308>(slip);
        };
        pph26.remove = [](const QString& n) {
            return windowAction([&] {
                return CF113308().pDeleteF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, n, q("114"));
            });
        };
        f.kinds = {pph23, pph26};
        return f;
    }
};

INSTANTIATE_TEST_SUITE_P(Locale, LifecycleTest, ::testing::Values("id_ID"));

TEST_P(LifecycleTest, EveryActionLeavesTheReturnAndTheListAsTheSlipsMakeThem) {
    lc::Family f = family();
    lc::expectCleanRuns(f, {23u, 2326u, 20090304u});
    // The messages are checked once more after the runs, and their texts are printed if one was
    // shown.
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

}  // namespace
