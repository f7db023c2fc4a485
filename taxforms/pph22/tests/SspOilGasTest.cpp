#include "SspFixture22.h"

using namespace fixture22;

namespace {

// Adds nothing to the fixture; a type of its own gives these tests their own suite name for the
// locale runs at the end.
class SspOilGasTest : public Ssp22Fixture {};

// The tax is gross times rate over 100, rounded down: 999 x 0.3 / 100 = 2.997 gives 2, and -100
// gives -0.3, which goes down to -1 and not to 0. A NULL rate counts as 0, while a commodity that
// is not in the table leaves the tax untouched.
TEST_P(SspOilGasTest, TheTaxOfASale) {
    cn.execute(
        q("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES "
          "('08', 'RATE 2.5', 22, 2.5), ('09', 'NO RATE', 22, NULL)"));
    struct Case {
        const char* commodity;
        double gross;
        double pph;
    } cases[] = {
        {"SOLAR", 1000000, 3000},     {"SOLAR", 999, 2},       {"SOLAR", 100, 0},    {"SOLAR", -100, -1},
        {"RATE 2.5", 1000000, 25000}, {"NO RATE", 1000000, 0}, {"UNKNOWN", 1000, 77}};
    for (const Case& c : cases) {
        CInputMigasFinal ssp;
        ASSERT_TRUE(start(ssp, q(c.commodity)));
        // A marker set before the gross: where 77 is still there afterwards, the gross setter
        // computed nothing.
        ssp.aPPH(77);
        ssp.ajmlBruto(c.gross);
        EXPECT_EQ(ssp.rs22Form().value(q("PPH")).toDouble(), c.pph) << c.commodity << " " << c.gross;
    }
    EXPECT_TRUE(messages->texts().isEmpty());
    // A Null commodity keeps the tax, after one message.
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    ssp.aPPH(77);
    ssp.rs22Form().setValue(q("PENJUALAN"), QVariant());
    ssp.ajmlBruto(1000);
    EXPECT_EQ(ssp.rs22Form().value(q("PPH")).toDouble(), 77);
    EXPECT_EQ(messages->texts().size(), 1);
    // A commodity change computes nothing until the gross is set again.
    messages->clear();
    // The rate is looked up when the gross is set. 1,000,000 at SOLAR's 0.3 gives 3,000, which
    // stands after the change to AVTUR until the gross is set again and AVTUR's 0.25 gives 2,500.
    ssp.aPenjualan(q("SOLAR"));
    ssp.ajmlBruto(1000000);
    ssp.aPenjualan(q("AVTUR"));
    EXPECT_EQ(ssp.rs22Form().value(q("PPH")).toDouble(), 3000);
    ssp.ajmlBruto(1000000);
    EXPECT_EQ(ssp.rs22Form().value(q("PPH")).toDouble(), 2500);
}

TEST_P(SspOilGasTest, TheProvisionalSsp) {
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    EXPECT_EQ(rows(q("PPh22MigasFinal")),
              QStringList{q("-|") + kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;01/04/2009;-;0;")});
    EXPECT_EQ(ssp.rs22Form().recordCount(), 1);
    // For a non-collector the taxpayer's number, name and address move from the front of the text
    // to its end.
    CInputMigasTdkFinal other;
    ASSERT_TRUE(start(other, q("SOLAR"), q("Bukan Pemungut")));
    EXPECT_EQ(rows(q("PPh22MigasTdkFinal")), QStringList{q("-|;;;3;2009;0;SOLAR;01/04/2009;-;0;") + kNpwp +
                                                         q(";PT MAJU JAYA;JL MERDEKA 1")});
}

TEST_P(SspOilGasTest, SaveEditMoveAndDelete) {
    const QString solarBefore = commodityHeader(q("SOLAR"));
    ASSERT_FALSE(solarBefore.isEmpty());
    EXPECT_EQ(tail(solarBefore, 4), q("0;0;0;0"));
    // C2 and TotB are checked by their difference from these values, so the checks do not depend
    // on what the return starts with.
    const double c2 = returnCell("C2"), totB = returnCell("TotB");

    // First save.
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 1000000, 3000));
    // The saved SSP takes the place of the provisional row: "-" and SEQ 0 give way to the NTPP and
    // 1, and the date slot goes from the deposit date 01/04/2009 to the day of the sale,
    // 05/03/2009.
    EXPECT_EQ(rows(q("PPh22MigasFinal")),
              QStringList{kNtpp + q("|") + kNpwp +
                          q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;05/03/2009;1234567890123456;1;"
                            "987654324012000;SPBU 34.123;JL RAYA 5;1000000;3000;INV-1")});
    EXPECT_EQ(sspLines(q("D113202")),
              QStringList{q("1|") + kNtpp +
                          q("|3;2009;SOLAR;1;987654324012000;SPBU 34.123;05/03/2009;1000000;3000;") + kNtpp});
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("1000000;3000;0;0"));
    // The gross goes to B6a3, and the tax to B6a5 and into TotB. C2 rises by one for the SSP,
    // whatever its amount.
    EXPECT_EQ(returnCell("B6a3"), 1000000);
    EXPECT_EQ(returnCell("B6a5"), 3000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    EXPECT_EQ(returnCell("TotB"), totB + 3000);
    EXPECT_TRUE(messages->texts().isEmpty());

    // Edited: the old line goes, the new one takes SEQ 2.
    CInputMigasFinal edit;
    ASSERT_TRUE(load(edit, 1, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(edit, false, q("SOLAR"), 800000, 2400));
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 1);
    const QStringList lines = sspLines(q("D113202"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(q("2|"))) << lines[0].toStdString();
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("800000;2400;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 800000);
    EXPECT_EQ(returnCell("B6a5"), 2400);
    EXPECT_EQ(returnCell("C2"), c2 + 1);

    // Moved to PREMIUM, amounts unchanged.
    CInputMigasFinal move;
    // The amounts differ by 0, so an update by difference alone would leave both headers as they
    // were. The old amounts have to leave SOLAR and the full new ones enter PREMIUM, while the
    // return, which adds up the commodities, stays the same.
    ASSERT_TRUE(load(move, 2, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(move, false, q("PREMIUM"), 800000, 2400));
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("0;0;0;0"));
    EXPECT_EQ(tail(commodityHeader(q("PREMIUM")), 4), q("800000;2400;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 800000);
    EXPECT_EQ(returnCell("C2"), c2 + 1);

    // A new SSP started on SOLAR, saved as PREMIUM.
    CInputMigasFinal second;
    // SOLAR's header never held amounts for the provisional SSP, so nothing may be taken from it
    // here. PREMIUM goes 800,000 + 100,000 = 900,000 and 2,400 + 300 = 2,700.
    ASSERT_TRUE(start(second, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(second, true, q("PREMIUM"), 100000, 300, q("2222222222222222")))
        << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 2);
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("0;0;0;0"));
    EXPECT_EQ(tail(commodityHeader(q("PREMIUM")), 4), q("900000;2700;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 900000);
    EXPECT_EQ(returnCell("C2"), c2 + 2);

    // A non-final SSP: collection 1, II5/II6, line 6b.
    CInputMigasTdkFinal notFinal;
    // The non-final totals sit beside the final ones in the same SOLAR header, and C2 counts both
    // sorts of SSP.
    ASSERT_TRUE(start(notFinal, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(notFinal, true, q("SOLAR"), 50000, 150, q("3333333333333333")));
    EXPECT_EQ(sspLines(q("D113202"), 1).size(), 1);
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("0;0;50000;150"));
    EXPECT_EQ(returnCell("B6b3"), 50000);
    EXPECT_EQ(returnCell("B6b5"), 150);
    EXPECT_EQ(returnCell("C2"), c2 + 3);
    EXPECT_TRUE(messages->texts().isEmpty());

    // Deleted: the PPh 2,700 of PREMIUM's second SSP leaves, C2 falls.
    CInputMigasFinal del;
    // The keys are enough; no load comes first. SEQ 4 is the second SSP's line: the first save
    // took 1, the edit 2 and the move 3, and the non-final line is numbered apart in collection 1.
    // PREMIUM goes 900,000 - 100,000 = 800,000 and 2,700 - 300 = 2,400.
    ASSERT_TRUE(del.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("2222222222222222"), q("112"), q("PREMIUM"), 4));
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 1);
    EXPECT_EQ(sspLines(q("D113202")).size(), 1);
    EXPECT_EQ(tail(commodityHeader(q("PREMIUM")), 4), q("800000;2400;0;0"));
    EXPECT_EQ(returnCell("B6a3"), 800000);
    EXPECT_EQ(returnCell("B6a5"), 2400);
    EXPECT_EQ(returnCell("C2"), c2 + 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspOilGasTest, ADeletionFloorsTheListButNotTheReturn) {
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    ssp.pAssignStatus(true, false, false);
    // A tax of 700 is stored as given, not the 3 that SOLAR's rate yields on 1,000.
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 1000, 700));
    // The list shows less than the SSP holds.
    CD113202 list;
    // The list is lowered to 500 while the SSP holds 700. The deletion floors 500 - 700 at 0 in
    // the list, but the return loses the full 700 and not just the 500 that the list gave up.
    ASSERT_TRUE(list.pGetD113202Induk(kNpwp, 3, q("2009"), q("0"), q("SOLAR")));
    list.rs22Form().setValue(q("I6"), 500);
    ASSERT_TRUE(list.pUpdate());
    const double b6a5 = returnCell("B6a5"), c2 = returnCell("C2");
    CInputMigasFinal del;
    ASSERT_TRUE(del.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), q("SOLAR"), 1));
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("0;0;0;0"));
    EXPECT_EQ(returnCell("B6a5"), b6a5 - 700);
    EXPECT_EQ(returnCell("C2"), c2 - 1);
}

TEST_P(SspOilGasTest, Refusals) {
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 1000000, 3000));
    messages->clear();
    const QStringList before = state();
    // Not stored.
    CInputMigasFinal none;
    EXPECT_FALSE(none.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("9999999999999999"), q("112"), q("SOLAR"), 1));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Data SSP PPh Pasal 22 Dengan NTPP 9999999999999999 Tidak Ditemukan")});
    EXPECT_EQ(state(), before);
    // Changed by another connection after the load.
    messages->clear();
    // A save compares the stored row with what was loaded. The 'x' added afterwards plays another
    // connection's edit and must survive the refusal, so the state is compared with the one taken
    // after it.
    CInputMigasFinal edit;
    ASSERT_TRUE(load(edit, 1, q("SOLAR")));
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = DAT_FORM || 'x' WHERE KD_FORM = 'PPh22MigasFinal'"));
    const QStringList changed = state();
    EXPECT_FALSE(saveOilGas(edit, false, q("SOLAR"), 800000, 2400));
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(state(), changed);
    // Deleted by another connection after the load.
    messages->clear();
    CInputMigasFinal gone;
    // Cuts the 'x' off again, so the row is back to its saved text before the load. Once the row
    // is deleted, the save is refused and must not bring it back.
    cn.execute(
        q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = substr(DAT_FORM, 1, length(DAT_FORM) - 1) WHERE KD_FORM = "
          "'PPh22MigasFinal'"));
    ASSERT_TRUE(load(gone, 1, q("SOLAR")));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal'"));
    const QStringList deleted = state();
    EXPECT_FALSE(saveOilGas(gone, false, q("SOLAR"), 800000, 2400));
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    EXPECT_EQ(state(), deleted);
}

// The shared entry window holds an SSP as a shared self-paid entry: its
// save through that face must still be the family's (the SSP's own row and
// list line, the commodity's header, line 6 of the return) and refuse a row
// changed since the load.
TEST_P(SspOilGasTest, TheSharedEntrySavesAnSspAsTheFamilyDoes) {
    CInputMigasFinal first;
    ASSERT_TRUE(start(first, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(first, true, q("SOLAR"), 1000000, 3000));
    const double c2 = returnCell("C2");
    // Works through the base type, writing SEQ into the record instead of calling a setter. The
    // record is a handle on the entry's own data and not a copy, so the number reaches pUpdate. No
    // tax is given: ajmlBruto has to compute it. As pGet also succeeds without a match, an empty
    // record is turned into false.
    const auto edit = [&](selfpaid::SelfPaidEntry& entry, double bruto) {
        if (!entry.pGet(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), kName, kAddress, QDate(2009, 4, 1), 1,
                        q("SOLAR")) ||
            entry.record().isEmpty())
            return false;
        entry.pAssignStatus(false, true, false);
        if (!entry.pAssignOldValues() || !entry.pHitPjk(1)) return false;
        entry.ajmlBruto(bruto);
        const std::optional<double> seq = entry.pGetMaxSeqNo(3, 2009, 0, 0);
        if (!seq) return false;
        mv::Recordset record = entry.record();
        store::setCell(record, u"SEQ", *seq);
        return entry.pUpdate();
    };

    // Changed by another connection after the load: refused, nothing moves.
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = DAT_FORM || 'x' WHERE KD_FORM = 'PPh22MigasFinal'"));
    const QStringList changed = state();
    messages->clear();
    {
        std::unique_ptr<selfpaid::SelfPaidEntry> stale = std::make_unique<CInputMigasFinal>();
        ASSERT_TRUE(stale->pGet(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), kName, kAddress, QDate(2009, 4, 1),
                                1, q("SOLAR")));
        // The entry was loaded with the 'x', so removing it makes the stored row differ from the
        // loaded one. It also puts the row back to its plain text for the save after this block.
        cn.execute(q("UPDATE DAT_SSP_PPh22 SET DAT_FORM = substr(DAT_FORM, 1, length(DAT_FORM) - 1) "
                     "WHERE KD_FORM = 'PPh22MigasFinal'"));
        const QStringList restored = state();
        ASSERT_NE(restored, changed);
        stale->pAssignStatus(false, true, false);
        ASSERT_TRUE(stale->pAssignOldValues());
        stale->ajmlBruto(800000);
        EXPECT_FALSE(stale->pUpdate());
        EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
        EXPECT_EQ(state(), restored);
    }

    // Saved: the old line gives way to the one of SEQ 2, PPH at SOLAR's rate.
    messages->clear();
    std::unique_ptr<selfpaid::SelfPaidEntry> entry = std::make_unique<CInputMigasFinal>();
    ASSERT_TRUE(edit(*entry, 800000)) << messages->texts().join(u'|').toStdString();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 1);
    const QStringList lines = sspLines(q("D113202"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(q("2|"))) << lines[0].toStdString();
    EXPECT_EQ(tail(commodityHeader(q("SOLAR")), 4), q("800000;2400;0;0"));
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((QList<double>{returnCell("B6a3"), returnCell("B6a5"), returnCell("C2")}),
              (QList<double>{800000, 2400, c2}));
}

TEST_P(SspOilGasTest, AnEmptySeqOrAPeriodWithoutAReturnIsRefused) {
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR")));
    // The steps of a save are written out because the usual helper would supply a SEQ, and this
    // case needs it to be Null.
    ssp.pAssignStatus(true, false, false);
    ASSERT_TRUE(ssp.pAssignOldValues());
    ssp.aNTTP(kNtpp);
    ssp.aNPWPLT(kBuyer);
    ssp.aNMWPLT(q("SPBU"));
    ssp.aALMLT(q("JL"));
    ssp.aTGL_PUNGUT(QDate(2009, 3, 5));
    ssp.ajmlBruto(1000);
    ssp.rs22Form().setValue(q("SEQ"), QVariant());
    const QStringList before = state();
    EXPECT_FALSE(ssp.pUpdate());
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(state(), before);
    // Without the return.
    messages->clear();
    // With SEQ filled in, the same object gets past the first refusal and meets the absent return.
    // By then the SSP row, its line and the header are due as well, and none of them may be left
    // written.
    ssp.aSEQ(1);
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    const QStringList noReturn = state();
    EXPECT_FALSE(ssp.pUpdate());
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(state(), noReturn);
}

// Without lines the number is 1. Lines of PREMIUM count too, because numbering runs over the whole
// list and not per commodity: 4 + 1 = 5. The two lines at 9 belong to another collection and
// another correction; counting either would give 10.
TEST_P(SspOilGasTest, TheNextLineNumber) {
    CInputMigasFinal ssp;
    EXPECT_EQ(ssp.pGetMaxSeqNo(3, 2009, 0, 0), 1.0);
    for (int s = 1; s <= 4; ++s)
        addLine(q("LAMPIRAN_SSP_PPh22"), q("D113202"), s, q("N"), q("3;2009;PREMIUM;"), 3, 2009);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113202"), 9, q("N"), q("x"), 3, 2009, 0, 1);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113202"), 9, q("N"), q("x"), 3, 2009, 1, 0);
    EXPECT_EQ(ssp.pGetMaxSeqNo(3, 2009, 0, 0), 5.0);
}

TEST_P(SspOilGasTest, AbandonedProvisionalSsps) {
    {
        CInputMigasFinal a;
        ASSERT_TRUE(start(a, q("SOLAR")));
    }
    // A second leftover, of another commodity, as an earlier run left it.
    cn.execute(
        q("INSERT INTO DAT_SSP_PPh22 SELECT NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
          "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, replace(DAT_FORM, 'SOLAR', 'PREMIUM'), TGL_REKAM, "
          "TGL_UBAH, NIP FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal'"));
    {
        CInputMigasFinal saved;
        cn.execute(
            q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal' AND DAT_FORM LIKE '%PREMIUM%'"));
        ASSERT_TRUE(start(saved, q("SOLAR")));
        ASSERT_TRUE(saveOilGas(saved, true, q("SOLAR"), 1000, 3));
    }
    cn.execute(q("INSERT INTO DAT_SSP_PPh22 VALUES (?, 'PPh22MigasFinal', '05', 3, 2009, 0, '-', '112', ?, "
                 "'01/04/2009', '01/04/2009', '')"),
               {kNpwp, kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;01/04/2009;-;0;")});
    cn.execute(q("INSERT INTO DAT_SSP_PPh22 VALUES (?, 'PPh22MigasFinal', '05', 3, 2009, 0, '-', '112', ?, "
                 "'01/04/2009', '01/04/2009', '')"),
               {kNpwp, kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;PREMIUM;01/04/2009;-;0;")});
    CInputMigasFinal cleaner;
    // No commodity is given, so the leftovers of SOLAR and PREMIUM both go. The saved SSP stays
    // because its NTPP is not "-".
    ASSERT_TRUE(cleaner.pDelete(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, QDate()));
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 1);
    // A leftover SOLAR row goes when a new SSP starts on PREMIUM.
    cn.execute(q("INSERT INTO DAT_SSP_PPh22 VALUES (?, 'PPh22MigasFinal', '05', 3, 2009, 0, '-', '112', ?, "
                 "'01/04/2009', '01/04/2009', '')"),
               {kNpwp, kNpwp + q(";PT MAJU JAYA;JL MERDEKA 1;3;2009;0;SOLAR;01/04/2009;-;0;")});
    CInputMigasFinal fresh;
    // Two rows remain after this: the saved SSP and the new provisional one.
    ASSERT_TRUE(start(fresh, q("PREMIUM")));
    EXPECT_EQ(fresh.rs22Form().recordCount(), 1);
    EXPECT_EQ(fresh.aPenjualan(), q("PREMIUM"));
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspOilGasTest, AnSspStartedWhileAnotherWindowHoldsTheProvisionalRow) {
    CInputMigasFinal window;
    ASSERT_TRUE(start(window, q("SOLAR")));
    const QStringList held = rows(q("PPh22MigasFinal"));
    CInputMigasFinal second;
    // The first window's object is still alive, unlike those of the leftovers in the test above,
    // and its "-" row must not be replaced. The second start still succeeds, with one PREMIUM
    // record and no change to the stored rows; its save then adds a row of its own.
    ASSERT_TRUE(start(second, q("PREMIUM")));
    EXPECT_EQ(second.rs22Form().recordCount(), 1);
    EXPECT_EQ(second.aPenjualan(), q("PREMIUM"));
    EXPECT_EQ(rows(q("PPh22MigasFinal")), held);
    ASSERT_TRUE(saveOilGas(second, true, q("PREMIUM"), 1000000, 3000));
    const QStringList now = rows(q("PPh22MigasFinal"));
    ASSERT_EQ(now.size(), 2);
    EXPECT_EQ(now[0], held[0]);
    EXPECT_TRUE(now[1].startsWith(kNtpp + q("|"))) << now[1].toStdString();
    EXPECT_EQ(tail(commodityHeader(q("PREMIUM")), 4), q("1000000;3000;0;0"));
    // The window's own SSP saves into its provisional row.
    ASSERT_TRUE(saveOilGas(window, true, q("SOLAR"), 1000, 3, q("7777777777777777")));
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal' AND NOBUKTI = '-'")),
        0);
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 2);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspOilGasTest, ANonCollectorsSsp) {
    setKind(q("Bukan Pemungut"));
    CInputMigasFinal ssp;
    ASSERT_TRUE(start(ssp, q("SOLAR"), q("Bukan Pemungut")));
    // The SSP names another number, but the row's NPWP column has to stay the taxpayer's, which is
    // what the load searches by. An edit keyed on the entered number would miss the row or leave a
    // second one.
    ssp.aNPWP(q("011111111111000"));
    ASSERT_TRUE(saveOilGas(ssp, true, q("SOLAR"), 1000, 3));
    CInputMigasFinal edit;
    ASSERT_TRUE(load(edit, 1, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(edit, false, q("SOLAR"), 2000, 6));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal' AND NPWP = ?"),
                    {kNpwp}),
              1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspOilGasTest, EveryFailureLeavesTheStoreAsItWas) {
    CInputMigasFinal first;
    ASSERT_TRUE(start(first, q("SOLAR")));
    ASSERT_TRUE(saveOilGas(first, true, q("SOLAR"), 1000000, 3000));
    // Clears earlier messages first, so that those of one action do not mix with the next. The
    // callers expect a result above 0, as a sweep that met no fault would prove nothing.
    const auto sweep = [&](const std::function<bool()>& action) {
        messages->clear();
        return mv::test::sweepFaults(
            *messages, [&] { return state(); }, action);
    };
    CInputMigasFinal starter;
    ASSERT_TRUE(start(starter, q("SOLAR")));
    // The input is built inside the action, so a failed attempt leaves nothing in memory for the
    // next. The last attempt succeeds and leaves this SSP stored as SEQ 2.
    EXPECT_GT(sweep([&] {
                  CInputMigasFinal ssp;
                  return load(ssp, 0, q("SOLAR"), q("-")) &&
                         saveOilGas(ssp, true, q("SOLAR"), 5000, 15, q("4444444444444444"));
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputMigasFinal ssp;
                  return load(ssp, 1, q("SOLAR")) && saveOilGas(ssp, false, q("SOLAR"), 6000, 18);
              }),
              0);
    // The number is read back instead of assumed: the first save took 1, the new SSP 2 and the
    // edit 3. The move to PREMIUM then changes two commodity headers in one save, so a fault
    // between them must undo the first.
    const double seq = cn.scalar(q("SELECT MAX(SEQ) FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'D113202' AND "
                                   "COLLNO = 0 AND NOBUKTI = ?"),
                                 {kNtpp})
                           .toDouble();
    EXPECT_GT(sweep([&] {
                  CInputMigasFinal ssp;
                  return load(ssp, seq, q("SOLAR")) && saveOilGas(ssp, false, q("PREMIUM"), 6000, 18);
              }),
              0);
    const double other =
        cn.scalar(q("SELECT SEQ FROM LAMPIRAN_SSP_PPh22 WHERE NOBUKTI = '4444444444444444'")).toDouble();
    EXPECT_GT(sweep([&] {
                  CInputMigasFinal ssp;
                  return ssp.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("4444444444444444"), q("112"),
                                         q("SOLAR"), other);
              }),
              0);
    EXPECT_EQ(rows(q("PPh22MigasFinal")).size(), 1);
    // The non-final input, into collection 1 and line 6b.
    CInputMigasTdkFinal notFinal;
    ASSERT_TRUE(start(notFinal, q("SOLAR")));
    // Collection 1 has its own numbers, so this SSP is saved, and then deleted, as SEQ 1 although
    // collection 0 has gone further.
    EXPECT_GT(sweep([&] {
                  CInputMigasTdkFinal ssp;
                  return load(ssp, 0, q("SOLAR"), q("-")) &&
                         saveOilGas(ssp, true, q("SOLAR"), 5000, 15, q("8888888888888888"));
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputMigasTdkFinal ssp;
                  return ssp.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, q("8888888888888888"), q("112"),
                                         q("SOLAR"), 1);
              }),
              0);
    EXPECT_TRUE(rows(q("PPh22MigasTdkFinal")).isEmpty());
}

// Expected texts are the same in both runs, so amounts and dates must not be stored in the form
// the locale prefers.
INSTANTIATE_TEST_SUITE_P(Locales, SspOilGasTest, ::testing::Values("en_US", "id_ID"));

}  // namespace
