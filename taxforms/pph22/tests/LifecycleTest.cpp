// A month of PPh 22 collection slips lived through at random, through the
// members the windows call: after every action the stored return and the
// slip list equal their rebuild from the stored documents (the import's
// recompute), and every slip has its one list line. The return's rates are
// left out (lc::rateCells).

#include "Cells22.h"
#include "SlipFixture22.h"
#include "SlipImport22.h"
#include "mv/test/Lifecycle.h"

using namespace fixture22;
namespace lc = mv::test::lifecycle;

namespace {

class LifecycleTest : public Slip22Fixture {
  protected:
    template <class T>
    static lc::Slip held(std::shared_ptr<T> slip, std::function<bool(T&)> normalise) {
        // The lambdas below capture only the raw pointer. s.object is what owns the slip, so they
        // may be called only while it, or a copy of it, is alive.
        lc::Slip s;
        s.object = slip;
        T* p = slip.get();
        s.record = [p] { return p->rs22Form(); };
        s.normalise = [p, normalise] { return normalise(*p); };
        s.save = [p] { return save(*p); };
        // Prepares the same object for another save: the status flags are set first, then the old
        // values are taken, and that second step gives the answer.
        s.again = [p] {
            p->pAssignStatus(false, true, false);
            return p->pAssignOldValues();
        };
        return s;
    }

    // Describes one slip form to the lifecycle runner: its amount rows, the cells that hold the
    // same value on each slip, and how to start, open and remove a slip. Both start and open wrap
    // their result through held(), so new and reopened slips are driven in the same way.
    template <class T>
    lc::SlipKind kind(const char* form, std::vector<lc::AmountRow> rows, std::function<bool(T&)> normalise,
                      std::function<std::unique_ptr<T>()> start,
                      std::function<std::unique_ptr<T>(const QString&)> open, bool dated = true) {
        lc::SlipKind k;
        k.form = q(form);
        k.rows = std::move(rows);
        k.fixedCells = {{q("NMWPLT"), kPartyName}, {q("ALMLT"), kPartyAddress}};
        if (dated) k.fixedCells.insert(q("Tgl_Potong"), kSlipDate);
        // A collection slip's object lets its slip go once its save landed.
        k.keeps = false;
        k.start = [start, normalise] { return held<T>(std::shared_ptr<T>(start()), normalise); };
        k.open = [open, normalise](const QString& n) {
            return held<T>(std::shared_ptr<T>(open(n)), normalise);
        };
        k.remove = [](const QString& n) { return remove<T>(n); };
        return k;
    }

    lc::Family family() {
        lc::Family f;
        f.cn = cn;
        // The period is March 2009, not the base fixture's default of 2008. The rebuild below must
        // name the same one, or it would recompute a different return.
        f.period = {kNpwp, 3, 2009, 0};
        f.documents = {{q("F113202"), q("F113202")}, {q("D113204"), q("D113204")}};
        f.rebuild = [] { return SlipImport22::recompute(kNpwp, 3, 2009, 0, {}); };
        f.derived = lc::rateCells(q("F113202"), Family22::cellsF113202());
        f.messages = [this] { return messages->texts().join(u'\n'); };
        // Pads to six digits, so 1 becomes "000001/PPH22".
        f.number = [](int n) { return QStringLiteral("%1/PPH22").arg(n, 6, 10, QChar(u'0')); };
        f.kinds.push_back(kind<CF113303>(
            "F113303", {{q("B3a3"), q("B3a5")}, {q("B3b3"), q("B3b5")}},
            [](CF113303& s) { return s.pHitPjk(1); }, [this] { return newImport(); },
            [this](const QString& n) { return openImport(n); }));
        std::vector<lc::AmountRow> industry;
        // Each prefix gives a pair of cells: "B1" becomes B13 for the base and B15 for the tax.
        for (const char* row : {"B1", "B2", "B3", "B4", "B5", "B6", "B7"})
            industry.push_back({q(row) + u'3', q(row) + u'5'});
        f.kinds.push_back(kind<CF113304>(
            "F113304", industry, [](CF113304& s) { return s.pHitPjk3304(1); },
            [this] { return newIndustry(); }, [this](const QString& n) { return openIndustry(n); }));
        // The last argument, false, leaves Tgl_Potong out of the fixed cells of this form.
        f.kinds.push_back(kind<CF113305>(
            "F113305", {{q("b1"), q("B3")}}, [](CF113305& s) { return s.pHitPjk(); },
            [this] { return newCigarette(); }, [this](const QString& n) { return openCigarette(n); }, false));
        return f;
    }
};

TEST_F(LifecycleTest, EveryActionLeavesTheReturnAndTheListAsTheirRebuild) {
    lc::Family f = family();
    lc::expectCleanRuns(f, {22u, 2222u, 20090303u});
    // Any message still held after the runs fails the test, and its text is printed as the reason.
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

}  // namespace
