/*
 * Exercises the list forms directly: the kind a commodity header gets, lines replaced and removed
 * by key, and the ways header totals are derived. A list object loads the header and lines of one
 * period and commodity, changes them in memory and stores the header with pUpdate, while the
 * pCreate methods write at once. Collection 0 feeds I5 and I6, collection 1 feeds II5 and II6.
 * Headers are matched by items inside their text as well as by columns, so several tests plant
 * near misses.
 */
#include "SspFixture22.h"

using namespace fixture22;

namespace {

class SspListsTest : public Ssp22Fixture {
  protected:
    // The commodity is item 6, counted from 0, of the ";" text: number, name, address, month,
    // year, correction, commodity. The first match by rowid wins, and an empty string means there
    // is no such header.
    QString kindOf(const QString& commodity) {
        mv::Cursor c =
            cn.cursor(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' "
                        "ORDER BY rowid"));
        while (c.next())
            if (c.value(1).toString().split(u';').value(6) == commodity) return c.value(0).toString();
        return {};
    }
    void clearHeaders() { cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'")); }
    // The month goes into the text as given while the column gets 3, so a caller can make the two
    // disagree, as with "03".
    void addHeader(const QString& kind, const QString& commodity, const QString& month = q("3")) {
        addSsp(
            q("D113202"), kind, q("-"),
            kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;") + month + q(";2009;0;") + commodity + q(";0.3;0;0;0;0"),
            3, 2009);
    }
};

TEST_P(SspListsTest, TheNextHeaderKind) {
    CD113202 list;
    // "07" to "12" are the six seeded commodities; AVTUR came later.
    EXPECT_EQ(list.pCheckHdr(kNpwp, 3, 2009, 0, q("AVTUR")), std::optional<bool>(false));
    // The address comes before the name in this call, although the stored text has the name first.
    // The kind is the highest one present plus one: 12 + 1 = 13.
    ASSERT_TRUE(list.pCreateHdrInduk(3, 2009, 0, q("AVTUR"), kNpwp, kAddress, kName, kSspToday));
    EXPECT_EQ(kindOf(q("AVTUR")), q("13"));
    EXPECT_EQ(commodityHeader(q("AVTUR")),
              kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;AVTUR;0.25;0;0;0;0"));
    EXPECT_EQ(list.pCheckHdr(kNpwp, 3, 2009, 0, q("avtur")), std::optional<bool>(true));
    // Numbers, not texts: "07", "8", "9", "10" are followed by "11".
    clearHeaders();
    // Compared as texts, "9" would be the highest and "10" would be handed out twice.
    addHeader(q("07"), q("A"));
    addHeader(q("8"), q("B"));
    addHeader(q("9"), q("C"));
    addHeader(q("10"), q("D"));
    EXPECT_EQ(list.nextHeaderKind(kNpwp, 3, 2009, 0), q("11"));
    clearHeaders();
    EXPECT_EQ(list.nextHeaderKind(kNpwp, 3, 2009, 0), q("07"));
    // 7 + 1 is stored as "08", padded to two digits.
    addHeader(q("07"), q("A"));
    ASSERT_TRUE(list.pCreateHdrInduk(3, 2009, 0, q("SOLAR"), kNpwp, kAddress, kName, kSspToday));
    EXPECT_EQ(kindOf(q("SOLAR")), q("08"));
    // The header created on demand takes the next kind too.
    clearHeaders();
    addHeader(q("07"), q("A"));
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 1000, 3));
    EXPECT_EQ(kindOf(q("SOLAR")), q("08"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspListsTest, AHeaderOnDemandOfANonCollectorNamesNobody) {
    setKind(q("Bukan Pemungut"));
    clearHeaders();
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR"), q("Bukan Pemungut")));
    // The SSP names another number here, yet the header row's NPWP column must keep the taxpayer's
    // own, while the identity fields in its text stay blank.
    ssp.aNPWP(q("011111111111000"));
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 0, 0));
    EXPECT_EQ(commodityHeader(q("SOLAR")), q(";;;3;2009;0;SOLAR;0.3;0;0;0;0"));
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' AND NPWP = ? AND NIP = '' AND "
                "NOBUKTI = '-' AND KD_JENIS_PAJAK = '112' AND TGL_REKAM = '10/04/2009'"),
              {kNpwp}),
        1);
}

// "SOLAR X" begins with SOLAR, and "_" in a LIKE pattern stands for any one character, so "S_LAR"
// would fit SOLAR. Matching by prefix would bring N1 into the SOLAR list, and an unescaped pattern
// would bring N2 into the list of S_LAR.
TEST_P(SspListsTest, ACommodityIsAWholeItem) {
    cn.execute(
        q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES "
          "('08', 'SOLAR X', 22, 0.3), ('09', 'S_LAR', 22, 0.3)"));
    CD113202 make;
    ASSERT_TRUE(make.pCreateHdrInduk(3, 2009, 0, q("SOLAR X"), kNpwp, kAddress, kName, kSspToday));
    ASSERT_TRUE(make.pCreateHdrInduk(3, 2009, 0, q("S_LAR"), kNpwp, kAddress, kName, kSspToday));
    ASSERT_TRUE(make.pCreateD113202Hdr(3, 2009, 0, 0, q("N1"), kBuyer, {}, q("A"), QDate(2009, 3, 5),
                                       q("SOLAR X"), 100, 1, 1));
    ASSERT_TRUE(make.pCreateD113202Hdr(3, 2009, 0, 0, q("N2"), kBuyer, {}, q("A"), QDate(2009, 3, 5),
                                       q("SOLAR"), 200, 2, 2));
    ASSERT_TRUE(make.pCreateD113202Hdr(3, 2009, 0, 0, q("N3"), kBuyer, {}, q("A"), QDate(2009, 3, 5),
                                       q("S_LAR"), 300, 3, 3));
    CD113202 list;
    ASSERT_TRUE(list.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    EXPECT_EQ(list.aPenjualan(), q("SOLAR"));
    ASSERT_EQ(list.rs22FormColl1().recordCount(), 1);
    EXPECT_EQ(list.rs22FormColl1().value(q("NTPP")).toString(), q("N2"));
    EXPECT_EQ(list.rs22FormColl2().recordCount(), 0);
    CD113202 under;
    ASSERT_TRUE(under.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("S_LAR")));
    ASSERT_EQ(under.rs22FormColl1().recordCount(), 1);
    EXPECT_EQ(under.rs22FormColl1().value(q("NTPP")).toString(), q("N3"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspListsTest, LinesReplacedAndRemovedByKey) {
    CD113202 list;
    ASSERT_TRUE(list.pCreateD113202Hdr(3, 2009, 0, 0, kNtpp, kBuyer, q("JL"), q("SPBU"), QDate(2009, 3, 5),
                                       q("SOLAR"), 100, 1, 1));
    // Same NTPP and SEQ 1 as the line before, so it replaces that line. The address "JL" is passed
    // but does not appear in the line's text.
    ASSERT_TRUE(list.pCreateD113202Hdr(3, 2009, 0, 0, kNtpp, kBuyer, q("JL"), q("SPBU 2"), QDate(2009, 3, 6),
                                       q("SOLAR"), 200, 2, 1));
    EXPECT_EQ(sspLines(q("D113202")), QStringList{q("1|") + kNtpp + q("|3;2009;SOLAR;1;") + kBuyer +
                                                  q(";SPBU 2;06/03/2009;200;2;") + kNtpp});
    const QStringList before = state();
    // Neither call names the stored line of collection 0 and SEQ 1. Removing a line that does not
    // exist succeeds without a message.
    ASSERT_TRUE(list.pDeleteD113202Coll(q("X"), 3, 2009, 0, kNtpp, 0, 2));
    ASSERT_TRUE(list.pDeleteD113202Coll(q("X"), 3, 2009, 0, kNtpp, 1, 1));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(messages->texts().isEmpty());
    // A party holding ";" is refused by the joiner, nothing written.
    EXPECT_FALSE(list.pCreateD113202Hdr(3, 2009, 0, 0, kNtpp, kBuyer, q("JL"), q("A;B"), QDate(2009, 3, 6),
                                        q("SOLAR"), 200, 2, 1));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(state(), before);
}

TEST_P(SspListsTest, TotalsFromTheLinesAndByDifference) {
    CD113202 list;
    // The amount serves as gross and as SEQ, with a tax of 1 each. I5 comes to 100, not 50: the
    // line of -50 takes nothing off the gross, while both taxes count in I6. The line with empty
    // amounts adds 0.
    for (double a : {100.0, -50.0})
        ASSERT_TRUE(list.pCreateD113202Hdr(3, 2009, 0, 0, q("N%1").arg(a), kBuyer, {}, q("A"),
                                           QDate(2009, 3, 5), q("SOLAR"), a, 1, a));
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113202"), 7, q("N7"), q("3;2009;SOLAR;7;;;;;;N7"), 3, 2009);
    ASSERT_TRUE(list.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    ASSERT_TRUE(list.pPPhFinal(1));
    ASSERT_TRUE(list.pPPhTdkFinal(1));
    EXPECT_EQ(list.rs22Form().value(q("I5")).toDouble(), 100);
    EXPECT_EQ(list.rs22Form().value(q("I6")).toDouble(), 2);
    EXPECT_EQ(list.rs22Form().value(q("II5")).toDouble(), 0);
    // No line: 0 and 0.
    CD113202 empty;
    ASSERT_TRUE(empty.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("PREMIUM")));
    empty.rs22Form().setValue(q("I5"), 9);
    ASSERT_TRUE(empty.pPPhFinal(1));
    EXPECT_EQ(empty.rs22Form().value(q("I5")).toDouble(), 0);
    EXPECT_EQ(empty.rs22Form().value(q("I6")).toDouble(), 0);
    // By difference: floored after a subtraction; no flag subtracts.
    empty.rs22Form().setValue(q("I5"), 1000000);
    empty.rs22Form().setValue(q("I6"), 500);
    empty.pAssignStatus(false, false, true);
    // On a deletion 500 - 700 = -200 becomes 0. An edit adds the signed difference, 1,000,000 -
    // 200,000 = 800,000. Without a status the amount is taken off, 800,000 - 100,000 = 700,000.
    ASSERT_TRUE(empty.pJmlPajakFinal(0, 700));
    EXPECT_EQ(empty.rs22Form().value(q("I6")).toDouble(), 0);
    empty.pAssignStatus(false, true, false);
    ASSERT_TRUE(empty.pJmlPajakFinal(-200000, 0));
    EXPECT_EQ(empty.rs22Form().value(q("I5")).toDouble(), 800000);
    empty.pAssignStatus(false, false, false);
    ASSERT_TRUE(empty.pJmlPajakFinal(100000, 0));
    EXPECT_EQ(empty.rs22Form().value(q("I5")).toDouble(), 700000);
    ASSERT_TRUE(empty.pUpdate());
    EXPECT_EQ(tail(commodityHeader(q("PREMIUM")), 4), q("700000;0;0;0"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The loader looks for the month as the text "3", so a header holding "03" is missed although its
// column says 3. The load still succeeds, with an empty record.
TEST_P(SspListsTest, AMonthWithALeadingZeroIsNoMatch) {
    clearHeaders();
    addHeader(q("07"), q("SOLAR"), q("03"));
    CD113202 list;
    ASSERT_TRUE(list.pGetD113202Induk(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    EXPECT_TRUE(list.rs22Form().isEmpty());
    // A caller's own record is stored as a second header.
    CD113202 own;
    mv::Recordset rs = own.rs22Form();
    CD113202 shape;
    // The record is borrowed from month 4, relabelled as 3 and handed to an object that loaded
    // nothing. pUpdate does not take the "03" header for the same one and adds a row; the older
    // row keeps kind "07".
    ASSERT_TRUE(shape.pCreateHdrInduk(4, 2009, 0, q("SOLAR"), kNpwp, kAddress, kName, kSspToday));
    ASSERT_TRUE(shape.pGetD113202Induk(kNpwp, 4, q("2009"), q("0"), q("SOLAR")));
    mv::Recordset record = shape.rs22Form();
    record.setValue(q("MS_PAJAK"), 3);
    own.rs22Form(record);
    ASSERT_TRUE(own.pUpdate());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202' AND MS_PAJAK = 3")), 2);
    EXPECT_EQ(kindOf(q("SOLAR")), q("07"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspListsTest, TheLinesOfACorrection) {
    CD113202 list;
    ASSERT_TRUE(list.pCreateD113202Hdr(3, 2009, 0, 0, q("C0"), kBuyer, {}, q("A"), QDate(2009, 3, 5),
                                       q("SOLAR"), 100, 1, 1));
    ASSERT_TRUE(list.pCreateD113202Hdr(3, 2009, 1, 0, q("C1"), kBuyer, {}, q("A"), QDate(2009, 3, 5),
                                       q("SOLAR"), 100, 1, 1));
    ASSERT_TRUE(list.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    const QString header = list.rs22Form().value(q("PENJUALAN")).toString();
    // This fetches the lines of correction 1 into the first collection and leaves the header
    // loaded for correction 0 in place.
    ASSERT_TRUE(list.pGetLampiran1(3, q("2009"), q("1"), q("SOLAR")));
    ASSERT_EQ(list.rs22FormColl1().recordCount(), 1);
    EXPECT_EQ(list.rs22FormColl1().value(q("NTPP")).toString(), q("C1"));
    EXPECT_EQ(list.rs22Form().value(q("PENJUALAN")).toString(), header);
    ASSERT_TRUE(list.pGetLampiran2(3, q("2009"), q("1"), q("SOLAR")));
    EXPECT_EQ(list.rs22FormColl2().recordCount(), 0);
}

TEST_P(SspListsTest, TheImportListsTotalledWithoutLines) {
    CD113203 imports;
    ASSERT_TRUE(imports.pGetD113203(kNpwp, 3, q("2009"), q("0")));
    // The planted 9 has to give way to 0: a list without lines is still totalled.
    imports.rs22Form().setValue(q("JmlPPh"), 9);
    ASSERT_TRUE(imports.pPPhFinal(1));
    ASSERT_TRUE(imports.pUpdate());
    EXPECT_EQ(listHeader(q("D113203")), kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;0"));
    // The header load keeps the lines record.
    const mv::Recordset lines = imports.rs22FormColl1();
    ASSERT_TRUE(imports.pGetD113203Induk(kNpwp, 3, q("2009"), q("0")));
    EXPECT_FALSE(imports.rs22FormColl1().isNull());
    EXPECT_EQ(imports.rs22FormColl1().recordCount(), lines.recordCount());
    CDPPh22DbyrSdr selfPaid;
    ASSERT_TRUE(selfPaid.pGetD113203(kNpwp, 3, q("2009"), q("0")));
    ASSERT_TRUE(selfPaid.pPPhFinal(1));
    ASSERT_TRUE(selfPaid.pUpdate());
    EXPECT_EQ(tail(listHeader(q("DImporDbyrSdr")), 2), q("0;0"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspListsTest, AHeaderUpdateThatFailsWritesNothing) {
    CD113202 list;
    ASSERT_TRUE(list.pGetD113202(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    // Set once before the sweep, so a failed pUpdate must not lose the new rate from memory. The
    // last five header fields are the rate and the four totals.
    list.aTarif(q("0.5"));
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return state(); }, [&] { return list.pUpdate(); }),
              0);
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 5), q("0.5;0;0;0;0"));
    messages->clear();
    CD113202 lines;
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return state(); },
                  [&] {
                      return lines.pCreateD113202Hdr(3, 2009, 0, 0, kNtpp, kBuyer, {}, q("A"),
                                                     QDate(2009, 3, 5), q("SOLAR"), 1, 1, 1);
                  }),
              0);
}

// Indonesian writes a decimal comma, so a rate such as 0.25 stored in the locale's form would fail
// the text comparisons under id_ID.
INSTANTIATE_TEST_SUITE_P(Locales, SspListsTest, ::testing::Values("en_US", "id_ID"));

}  // namespace
