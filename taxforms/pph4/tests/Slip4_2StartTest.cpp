// The provisional start, the load and the old values of the two
// financial-income slips.

#include "SlipFixture4_2.h"
#include "mv/Vb.h"

using namespace slipfixture4_2;

namespace {

class Slip4_2StartTest : public SlipTest4_2 {};

TEST_F(Slip4_2StartTest, APrizeSlipStartsWithItsEightHeaderItems) {
    CF113309 slip;
    ASSERT_TRUE(slip.pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113"), kName,
                                       kAddress, QDate(2009, 3, 15)));
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    EXPECT_EQ(datForm(q("F113309")), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;15/03/2009;-"));
    const mv::Recordset row = cn.query(q(
        "SELECT JENIS_DOKUMEN, KD_JENIS_PAJAK, TGL_REKAM, NIP FROM DS_FORM_INDUK WHERE KD_FORM = 'F113309'"));
    EXPECT_EQ(row.value(0).toString(), q("02"));
    EXPECT_EQ(row.value(1).toString(), q("113"));
    EXPECT_EQ(row.value(2).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(3).toString(), q("-"));

    ASSERT_TRUE(slip.pGetF113309(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-")));
    const mv::Recordset r = slip.rs4_2Form();
    ASSERT_EQ(r.fieldCount(), 37);
    for (int i = 11; i < 37; ++i) EXPECT_TRUE(mv::vb::IsNull(r.value(i))) << i;
    slip.pAssignStatus(true, false, false);
    ASSERT_TRUE(slip.pAssignOldValues());
    EXPECT_EQ(slip.oldNoBukti(), q("-"));
    for (const char* cell : {"B13", "B23", "B33", "B43", "B53", "B63", "B15", "B65", "JmlB5"})
        EXPECT_EQ(slip.oldValue(cell), 0) << cell;
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(Slip4_2StartTest, AnInterestSlipStartsWithTheTicksOfItsPayeeKind) {
    struct Case {
        int optWp;
        QString tail;
    };
    for (const Case& c : {Case{1, q(";1;0;1;0;1;0;1;0;1;0;1")}, Case{2, q(";0;0;0;0;0;0;0;0;0;0;2")}}) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        CF113310 slip;
        ASSERT_TRUE(slip.pCreateF113310Hdr(kNpwp, q("F113310"), q("03"), 3, 2009, 0, q("-"), q("113"), kName,
                                           kAddress, QDate(2009, 3, 15), c.optWp));
        EXPECT_EQ(datForm(q("F113310")),
                  q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;15/03/2009;-") + c.tail);
    }
    // A slip of another payee kind would reach no interest cell of the return.
    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    CF113310 slip;
    EXPECT_FALSE(slip.pCreateF113310Hdr(kNpwp, q("F113310"), q("03"), 3, 2009, 0, q("-"), q("113"), kName,
                                        kAddress, QDate(2009, 3, 15), 3));
    EXPECT_EQ(rowsOf(q("F113310")), 0);
    EXPECT_EQ(messages->texts(), QStringList{q("Jenis Wajib Pajak Tidak Valid")});
}

// In this family "ALM" is the agent's address and "ALMLT" the payee's; the
// slip windows give the payee's address through aALMLT, and a slip that
// wrote it over the agent's would print the payee's address in the agent's
// block.
TEST_F(Slip4_2StartTest, EachAddressMemberWritesItsOwnCell) {
    auto slip = startPrize();
    slip->aALM(q("JL AGEN 2"));
    EXPECT_EQ(slip->rs4_2Form().value(q("ALM")).toString(), q("JL AGEN 2"));
    EXPECT_TRUE(mv::vb::IsNull(slip->rs4_2Form().value(q("ALMLT"))));
    slip->aALMLT(q("JL PENERIMA 3"));
    EXPECT_EQ(slip->rs4_2Form().value(q("ALMLT")).toString(), q("JL PENERIMA 3"));
    EXPECT_EQ(slip->aALM(), q("JL AGEN 2"));
    EXPECT_EQ(slip->aALMT(), q("JL PENERIMA 3"));
}

TEST_F(Slip4_2StartTest, ANewInterestSlipOpenedAsItsWindowOpensItHasNoOldAmounts) {
    auto slip = startInterest(1);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    EXPECT_EQ(slip->oldSums().gross, 0);
    EXPECT_EQ(slip->oldSums().taxDomestic, 0);
    EXPECT_EQ(slip->oldValue("JmlB5"), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// A leftover's amounts would become the new slip's old values and never
// reach the list or the return: it is cleared when nobody holds it.
TEST_F(Slip4_2StartTest, ALeftoverProvisionalSlipIsClearedNotReused) {
    addLeftoverPrize();
    auto slip = startPrize();
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    EXPECT_EQ(datForm(q("F113309")), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;15/03/2009;-"));
    EXPECT_EQ(slip->oldValue("B13"), 0);
    EXPECT_EQ(slip->rs4_2Form().value(q("B13")).toDouble(), 0);
}

TEST_F(Slip4_2StartTest, AProvisionalSlipAnotherObjectHoldsStays) {
    auto first = startPrize();
    first->aB13(1000000);
    auto second = startPrize();
    // The first object's row is untouched; the second slip is held in memory.
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    EXPECT_EQ(second->rs4_2Form().value(q("B14")).toDouble(), 25);
    // A discard by the second leaves the first one's row.
    EXPECT_TRUE(second->pDelete(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113")));
    EXPECT_EQ(rowsOf(q("F113309")), 1);
    // Its own discard removes it.
    EXPECT_TRUE(first->pDelete(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("-"), q("113")));
    EXPECT_EQ(rowsOf(q("F113309")), 0);
}

TEST_F(Slip4_2StartTest, ANumberedSlipThatIsStoredIsLeftAsItIs) {
    const QString text =
        textOf(q("F113309"), {{q("NPWP"), kNpwp}, {q("NOBUKTI"), q("000042/PPH4")}, {q("B13"), 500}});
    addDocument(q("F113309"), q("02"), q("000042/PPH4"), text);
    CF113309 slip;
    ASSERT_TRUE(slip.pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("000042/PPH4"), q("113"),
                                       kName, kAddress, QDate(2009, 3, 15)));
    EXPECT_EQ(datForm(q("F113309"), 3, 2009, 0, q("000042/PPH4")), text);
    // Loaded by the class's own schema, whatever the form code says.
    ASSERT_TRUE(slip.pGetF113309(kNpwp, q("F113310"), q("03"), 3, 2009, 0, q("000042/PPH4")));
    EXPECT_EQ(slip.rs4_2Form().fieldCount(), 37);
    EXPECT_EQ(slip.rs4_2Form().value(q("B13")).toDouble(), 500);
}

TEST_F(Slip4_2StartTest, DiscardingAKeyWithoutARowChangesNothing) {
    const QStringList before = snapshot();
    CF113309 slip;
    EXPECT_TRUE(slip.pDelete(kNpwp, q("F113309"), q("02"), 3, 2009, 0, q("000099/PPH4"), q("113")));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace
