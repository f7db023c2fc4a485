// A month of work on one return, from its creation to the rebuild of its
// first correction, through the members the windows call. What it leaves in
// the document store is compared row by row with the reference under
// data/: any change in what the slip classes write shows here.

#include <QFile>

#include "CD113201.h"
#include "CF113308_A.h"
#include "SlipFixture21.h"
#include "mv/ActionScope.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

// The save helpers return the number their slip was saved under, and the test keeps it to open or
// delete that slip later. Each write goes through act, whose ASSERT_TRUE leaves only act itself:
// after a failed action the helper and the test run on, with the failure recorded.
class SlipLifecycleTest : public SlipTest {
  protected:
    // One user action, as a window runs it.
    static void act(const std::function<bool()>& action) { ASSERT_TRUE(windowAction(action)); }

    // Hides the fixture's saveSlip21, which takes a number and a map of cells. Here the number is
    // the slip class's own proposal, put in place of the provisional one before the save. Without
    // a proposal the number is empty.
    QString saveSlip21(int wagesKind, double wages, int honorariaKind, double honoraria, double prize) {
        auto slip = newSlip();
        const QString number = slip->getNoBuktiHdr(2009, 0).value_or(QString());
        slip->aNoBukti(number);
        slip->aNPWPLT(kPayeeNpwp);
        slip->aNMWPLT(q("BUDI"));
        slip->aALM(q("JL. MAWAR 2"));
        slip->aCMB1(wagesKind);
        slip->aB13(wages);
        // The tax cells follow from the amounts: wages of 4500000 give 225000.
        slip->aB16(wages * 0.05);
        slip->aCMB8(honorariaKind);
        slip->aB83(honoraria);
        slip->aB86(honoraria * 0.05);
        slip->aB33(prize);
        slip->aB93(2000000);
        slip->aB94(50);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
        return number;
    }
    QString saveFinal(double severance, double other) {
        auto slip = newFinalSlip();
        const QString number = slip->getNoBuktiHdr(2009, 0).value_or(QString());
        slip->aNoBukti(number);
        // Overwrites the payee NPWP that newFinalSlip has already set.
        fill(slip->rs2126Form(),
             {{q("NPWPLT"), kNoNpwp}, {q("NMWPLT"), q("SITI")}, {q("ALMLT"), q("JL. MELATI 3")}});
        slip->aB13(severance);
        slip->aB23(other);
        slip->aB24(15);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
        return number;
    }
    // Takes the steps of newSlip by hand, since the fixture has no starter for this class, and
    // recomputes through pHitPjk instead of pHitPjk3302.
    QString save26(double fees, double pension) {
        CF113308_A slip;
        EXPECT_TRUE(slip.pCreateF113308Hdr(kNpwp, kName, 3, 2009, kProvisional, 0, kAddress));
        EXPECT_TRUE(slip.pGetDataF113308(kNpwp, 3, 2009, kProvisional, 0));
        EXPECT_TRUE(slip.getTaxRate());
        slip.pAssignStatus(true, false, false);
        EXPECT_TRUE(slip.pAssignOldValues());
        const QString number = slip.getNoBuktiHdr(2009, 0).value_or(QString());
        slip.aNoBukti(number);
        slip.aNPWPLT(q("888888888888000"));
        slip.aNMWPLT(q("JOHN DOE"));
        slip.aALM(q("1 MAIN STREET, SINGAPORE"));
        slip.aA52(fees);
        slip.aA54(20);
        slip.aA72(pension);
        slip.aA74(20);
        EXPECT_TRUE(slip.pHitPjk(1));
        act([&] { return slip.pUpdate(); });
        return number;
    }

    // PPH21_TEST_DATA is a string literal joined to the file name when compiling, so the path is
    // fixed at build time.
    static QString referenceFile() { return QStringLiteral(PPH21_TEST_DATA "/slip_lifecycle.txt"); }
};

TEST_F(SlipLifecycleTest, LeavesTheStoreAsTheReferenceHoldsIt) {
    // Must come before the first save, because the proposals are counted on from here.
    useCounter(q("7"));
    createReturn();

    // The order of these saves matters: each proposal depends on the slips already stored, so
    // swapping two calls changes the numbers in the reference.
    const QString wages = saveSlip21(0, 4500000, 0, 1000000, 0);
    const QString moved = saveSlip21(1, 7250000, 2, 300000, 150000);
    const QString gone = saveSlip21(2, 1000000, 1, 0, 0);
    const QString severance = saveFinal(60000000, 2000000);
    const QString finalGone = saveFinal(0, 500000);
    const QString abroad = save26(12000000, 3000000);

    // A new slip given up before its first save.
    {
        // newSlip has already created the row under the provisional number, so giving up means
        // deleting it by that number.
        auto slip = newSlip();
        EXPECT_TRUE(slip->pDelF113301(kNpwp, 3, 2009, 0, kProvisional));
    }

    // Edits, two of them under a new number.
    {
        auto slip = openSlip(moved);
        // Set after openSlip has found the slip by its former number and taken the old values.
        // From the save on, moved no longer names this slip.
        slip->aNoBukti(q("000100/PPH21"));
        slip->aCMB1(0);
        slip->aB13(8000000);
        slip->aCMB8(0);
        slip->aB83(0);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
    }
    {
        auto slip = openSlip(wages);
        slip->aB33(250000);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
    }
    {
        auto slip = openFinalSlip(severance);
        slip->aB23(2500000);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
    }
    {
        CF113308_A slip;
        ASSERT_TRUE(slip.pGetEditF113308(kNpwp, 3, 2009, abroad, 0));
        slip.pAssignStatus(false, true, false);
        ASSERT_TRUE(slip.pAssignOldValues());
        slip.aNoBukti(q("000200/PPH21"));
        slip.aA62(1000000);
        slip.aA64(20);
        ASSERT_TRUE(slip.pHitPjk(1));
        act([&] { return slip.pUpdate(); });
    }

    // Deletions.
    act([&] { return CF113301().pDel(kNpwp, q("F113301"), q("02"), 3, 2009, 0, gone, q("111")); });
    // The deletion works from its arguments alone, on an object into which no slip was loaded.
    act([&] { return CF113302().pDel(kNpwp, q("F113302"), q("03"), 3, 2009, 0, finalGone, q("111")); });

    // The first correction, rebuilt from its slips.
    act([&] { return CF113201().pCopyAllData(kNpwp, q("111"), 3, 2009, 0); });
    {
        // The copy keeps the slip numbers, so wages also finds the slip in correction 1.
        auto slip = openSlip(wages, 3, 2009, 1);
        slip->aB13(4750000);
        EXPECT_TRUE(slip->pHitPjk3302(1));
        act([&] { return slip->pUpdate(); });
    }
    // The list is loaded, recomputed and saved before the return is updated from it. A false from
    // any step skips the commit in windowAction.
    act([&] {
        CD113201 list;
        if (!list.pGetD113201(kNpwp, 3, 2009, 1)) return false;
        list.pHitDaftarAfterImpor();
        return list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 1);
    });

    EXPECT_TRUE(messages->shown().isEmpty());
    const QString dump = snapshot().join(u'\n') + u'\n';
    QFile reference(referenceFile());
    // Only the presence of the variable counts, even with an empty value. Such a run compares
    // nothing and writes the file even if an expectation above has failed, so keep the new
    // reference only from a run that passes.
    if (qEnvironmentVariableIsSet("MORVANE_WRITE_REFERENCE")) {
        ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
        reference.write(dump.toUtf8());
        return;
    }
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly)) << referenceFile().toStdString();
    EXPECT_EQ(dump, QString::fromUtf8(reference.readAll()));
}

}  // namespace
