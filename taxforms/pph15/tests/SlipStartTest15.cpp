// The provisional start and the loads of the three PPh 15 slips: the rows
// their windows write, a leftover of an earlier run cleared, one another
// window holds kept.

#include "SlipFixture15.h"

using namespace slipfixture15;

namespace {

class SlipStartTest15 : public SlipTest15 {};
INSTANTIATE_TEST_SUITE_P(Locales, SlipStartTest15, ::testing::ValuesIn(kLocales));

TEST_P(SlipStartTest15, ANewSlipIsTheRowOfItsWindowsText) {
    auto slip = start<CF113313>(2);
    const mv::Recordset row = slipRow(q("F113313"), kUnnumbered);
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.value(q("JENIS_DOKUMEN")).toString(), q("02"));
    EXPECT_EQ(row.value(q("KD_JENIS_PAJAK")).toString(), q("118"));
    EXPECT_EQ(row.value(q("NIP")).toString(), q("-"));
    EXPECT_EQ(row.value(q("TGL_REKAM")).toString(), q("10/04/2009"));
    EXPECT_EQ(row.value(q("DAT_FORM")).toString(),
              q("012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;;;;3;2009;0;01/04/2009;2;;0;0;0;"));
    const mv::Recordset rs = slip->rs15Form();
    EXPECT_EQ(rs.fieldCount(), 16);
    EXPECT_EQ(rs.value(q("KD_PEMOTONG")).toInt(), 2);
    EXPECT_TRUE(rs.value(q("NoBukti")).isNull());
    EXPECT_EQ(slip->oldNumber(), q("-"));
    EXPECT_EQ(slip->oldValue("JMLBRUTO"), 0);
    EXPECT_EQ(slip->oldValue("PPHDIPTG"), 0);
    // The rate of the form, the tax not yet computed.
    EXPECT_EQ(rs.value(q("Tarif")).toDouble(), 1.2);
    EXPECT_EQ(rs.value(q("PPHDIPTG")).toDouble(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_P(SlipStartTest15, TheAirlineSlipKeepsTheAgentsAddressInALMP) {
    auto slip = start<cf113315>();
    EXPECT_EQ(slipRow(q("F113315"), kUnnumbered).value(q("DAT_FORM")).toString(),
              q("012345674123000;PT PELAYARAN NUSANTARA;;;;3;2009;0;01/04/2009;;0;0;0;JL PELABUHAN 1"));
    const mv::Recordset rs = slip->rs15Form();
    EXPECT_EQ(rs.fieldCount(), 15);
    EXPECT_EQ(rs.value(q("ALMP")).toString(), kAddress);
    EXPECT_TRUE(rs.value(q("ALM")).isNull());
    EXPECT_TRUE(rs.value(q("INVOICE")).isNull());
    // The airline's address is ALM.
    slip->aALM(q("JL BANDARA 2"));
    EXPECT_EQ(slip->rs15Form().value(q("ALM")).toString(), q("JL BANDARA 2"));
    EXPECT_EQ(slip->rs15Form().value(q("ALMP")).toString(), kAddress);
}

TEST_P(SlipStartTest15, StartingTwiceKeepsOneRow) {
    auto slip = start<CF113314>(3);
    EXPECT_TRUE(
        slip->pCreateF113314Hdr(kNpwp, kName, 3, 2009, 0, {}, shippingText(3), kDated, kDated, q("-")));
    EXPECT_EQ(slipRows(q("F113314")), 1);
}

// A leftover carries its own variant: reused by a window of another
// variant it would be carried into the wrong return row.
TEST_P(SlipStartTest15, ALeftoverNobodyHoldsIsClearedNotReused) {
    addSlip("F113313", kUnnumbered, 4, 5000000, 60000);
    auto slip = start<CF113313>(2);
    EXPECT_EQ(slipRows(q("F113313")), 1);
    const mv::Recordset rs = slip->rs15Form();
    EXPECT_EQ(rs.value(q("KD_PEMOTONG")).toInt(), 2);
    EXPECT_EQ(rs.value(q("JMLBRUTO")).toDouble(), 0);
    EXPECT_EQ(rs.value(q("PPHDIPTG")).toDouble(), 0);
}

TEST_P(SlipStartTest15, AProvisionalRowAnotherObjectHoldsIsKept) {
    auto first = start<CF113313>(1);
    auto second = start<CF113313>(1);
    EXPECT_EQ(slipRows(q("F113313")), 1);
    fill(*second, q("000013/PPH15"), 1000000, 12000);
    mv::ActionScope scope;
    ASSERT_TRUE(second->pUpdate());
    ASSERT_TRUE(scope.commit());
    EXPECT_EQ(slipRows(q("F113313"), kUnnumbered), 1);
    EXPECT_EQ(slipRows(q("F113313"), q("000013/PPH15")), 1);
}

TEST_P(SlipStartTest15, TheLoadsFindEveryKindAndStandOnTheFirst) {
    addSlip("F113313", q("000001/PPH15"), 1, 1000000, 12000);
    addSlip("F113313", q("000002/PPH15"), 2, 2000000, 24000);
    addSlip("F113314", q("000003/PPH15"), 1, 3000000, 79200);
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET JENIS_DOKUMEN = '99', KD_JENIS_PAJAK = '111' "
          "WHERE NOBUKTI = '000002/PPH15'"));
    CF113313 slip;
    ASSERT_TRUE(slip.pGetF113313sum(kNpwp, 3, 2009, 0));
    EXPECT_EQ(slip.rs15Form().recordCount(), 2);
    EXPECT_EQ(slip.aNoBuk().toString(), q("000001/PPH15"));
    ASSERT_TRUE(slip.pGetF113313(kNpwp, q("000002/PPH15"), 3, 2009, 0));
    EXPECT_EQ(slip.rs15Form().value(q("JMLBRUTO")).toDouble(), 2000000);
    ASSERT_TRUE(slip.pAssignOldValues());
    EXPECT_EQ(slip.oldNumber(), q("000002/PPH15"));
    EXPECT_EQ(slip.oldValue("PPHDIPTG"), 24000);
    // A number without a row: the schema's fields and no record.
    ASSERT_TRUE(slip.pGetF113313(kNpwp, q("000099/PPH15"), 3, 2009, 0));
    EXPECT_EQ(slip.rs15Form().recordCount(), 0);
    messages->clear();
    slip.aNoBuk(q("x"));
    EXPECT_EQ(messages->shown().size(), 1);
}

// The window's text is stored as it stands, within the form's items.
TEST_P(SlipStartTest15, ATextBeyondTheFormsItemsIsRefused) {
    cf113315 slip;
    EXPECT_FALSE(slip.pCreateF113315Hdr(kNpwp, kName, 3, 2009, 0, {}, airlineText() + q(";;x"), kDated,
                                        kDated, q("-")));
    EXPECT_EQ(messages->texts(), QStringList{cf113315::tooManyItemsText(15)});
    EXPECT_EQ(slipRows(q("F113315")), 0);
    const QString apostrophe = q("%1;PT O'NEIL;;;;3;2009;0;01/04/2009;;0;0;0;JL O'HARA").arg(kNpwp);
    ASSERT_TRUE(slip.pCreateF113315Hdr(kNpwp, kName, 3, 2009, 0, {}, apostrophe, kDated, kDated, q("-")));
    ASSERT_TRUE(slip.pGetF113315(kNpwp, {}, 3, 2009, 0));
    EXPECT_EQ(slip.rs15Form().value(q("ALMP")).toString(), q("JL O'HARA"));
}

}  // namespace

namespace {

// Before a load the cells fail with the record's message; the correction
// setter of the foreign slip alone drops it.
TEST_P(SlipStartTest15, OnlyTheForeignSlipsCorrectionSetterFailsQuietly) {
    CF113314 foreign;
    foreign.aKdP(1);
    EXPECT_TRUE(messages->shown().isEmpty());
    foreign.aDtP(kDated);
    EXPECT_EQ(messages->shown().size(), 1);
    messages->clear();
    cf113315 airline;
    airline.aKdP(1);
    EXPECT_EQ(messages->shown().size(), 1);
    // Loaded, the setter writes the correction.
    auto slip = start<CF113314>(1);
    slip->aKdP(2);
    EXPECT_EQ(slip->aKdP().toInt(), 2);
}

}  // namespace
