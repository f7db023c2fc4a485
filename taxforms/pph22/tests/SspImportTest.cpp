/*
 * Takes collected and self-paid import SSPs through start, save, edit and deletion and compares
 * the stored rows as text. An SSP begins as a provisional row under NTPP "-" with SEQ 0; it is
 * loaded, given its status, filled, numbered and stored by pUpdate, which also writes a list line
 * and the list header's total. A collected import moves a count in the period's return and so
 * needs that return, while a self-paid one leaves it alone. Snapshots of the store show that a
 * refusal or failure writes nothing.
 */
#include "SspFixture22.h"

using namespace fixture22;

namespace {

const QDate kDeposit(2009, 4, 1);
const QString kImporter = QStringLiteral("987654324012000");

class SspImportTest : public Ssp22Fixture {
  protected:
    // Creates the provisional row and loads it back by its own keys, NTPP "-" and SEQ 0, because
    // the setters in the save helpers work on a loaded record. Both input classes take the same
    // two calls, hence the template.
    template <class Input>
    bool startImport(Input& ssp, const QString& kind = kCollector) {
        return ssp.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, kDeposit, {},
                              kind) &&
               ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, kDeposit, 0);
    }
    // pGet returns true even when no row matches and then holds an empty record, so the record is
    // tested as well; otherwise a save would go on with nothing loaded.
    template <class Input>
    bool loadImport(Input& ssp, const QString& ntpp, double seq) {
        return ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, ntpp, q("112"), kName, kAddress, kDeposit, seq) &&
               !ssp.rs22Form().isEmpty();
    }
    bool saveImport(CInputPPh22Impor& ssp, bool add, const QString& ntpp, double pph,
                    const QVariant& remark = QString()) {
        ssp.pAssignStatus(add, !add, false);
        // Both calls come before the setters, while the record still holds what was loaded: an
        // edit has to take away the old amounts and the old line, and the setters overwrite NTPP
        // and tax.
        if (!ssp.pAssignOldValues() || !ssp.pHitPjk(1)) return false;
        ssp.aTGL_PUNGUT(QDate(2009, 3, 7));
        ssp.aNTTP(ntpp);
        ssp.aNPWPLT(kImporter);
        ssp.aNMWPLT(q("PT IMPORTIR"));
        ssp.aALMLT(q("JL PELABUHAN 2"));
        ssp.ajmlBruto(pph * 40);
        ssp.aPPH(pph);
        ssp.aKeterangan(remark);
        // Despite the name, this gives the number after the highest stored one. An edit gets a new
        // SEQ too, 2 when its old line is 1, because that line still exists at this point. An
        // empty optional means the query failed, and the save stops.
        const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, 0);
        if (!seq) return false;
        ssp.aSEQ(*seq);
        return ssp.pUpdate();
    }
    bool saveSelfPaid(CInputPPh22DbyrSdr& ssp, bool add, const QString& ntpp, double bruto, double pph) {
        ssp.pAssignStatus(add, !add, false);
        if (!ssp.pAssignOldValues() || !ssp.pHitPjk(1)) return false;
        ssp.aTGL_PUNGUT(QDate(2009, 3, 7));
        ssp.aNTTP(ntpp);
        ssp.aNoPIB(q("PIB-1"));
        ssp.ajmlBruto(bruto);
        ssp.aPPH(pph);
        const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, 0);
        if (!seq) return false;
        ssp.aSEQ(*seq);
        return ssp.pUpdate();
    }
};

// A collector's own number, name and address stand first in a collected import, a non-collector's
// stand last. The kind is matched exactly: an empty one and the lower-case "pemungut" both give
// the non-collector's layout. A self-paid import has them first for both kinds tried.
TEST_P(SspImportTest, TheProvisionalTexts) {
    struct Case {
        const char* kind;
        bool selfPaid;
        const char* text;
    } cases[] = {
        {"Pemungut", false, "012345674123000;PT MAJU JAYA;JL MERDEKA 1;3;2009;0;01/04/2009;-;0;"},
        {"Bukan Pemungut", false, ";;;3;2009;0;01/04/2009;-;0;012345674123000;PT MAJU JAYA;JL MERDEKA 1"},
        {"", false, ";;;3;2009;0;01/04/2009;-;0;012345674123000;PT MAJU JAYA;JL MERDEKA 1"},
        {"pemungut", false, ";;;3;2009;0;01/04/2009;-;0;012345674123000;PT MAJU JAYA;JL MERDEKA 1"},
        {"Bukan Pemungut", true, "012345674123000;PT MAJU JAYA;JL MERDEKA 1;3;2009;0;01/04/2009;-;0;"},
        {"Pemungut", true, "012345674123000;PT MAJU JAYA;JL MERDEKA 1;3;2009;0;01/04/2009;-;0;"},
    };
    // The store is not emptied between cases, so expecting a single row also shows that a start
    // replaces the "-" row of the case before.
    for (const Case& c : cases) {
        const QString form = c.selfPaid ? q("PPh22ImporDbyrSdr") : q("PPh22Impor");
        if (c.selfPaid) {
            CInputPPh22DbyrSdr ssp;
            ASSERT_TRUE(startImport(ssp, q(c.kind)));
        } else {
            CInputPPh22Impor ssp;
            ASSERT_TRUE(startImport(ssp, q(c.kind)));
        }
        EXPECT_EQ(rows(form), QStringList{q("-|") + q(c.text)}) << c.kind;
        EXPECT_EQ(
            cn.scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DAT_SSP_PPh22 WHERE KD_FORM = ?"), {form})
                .toString(),
            q("10/04/2009|10/04/2009"));
    }
    CInputPPh22Impor ssp;
    ASSERT_TRUE(startImport(ssp));
    EXPECT_EQ(ssp.rs22Form().recordCount(), 1);
    // The number check counts the provisional SSP: "-" is taken.
    EXPECT_EQ(ssp.pCheckNTTP(kNpwp, 2009, q("-"), 3, 0).recordCount(), 1);
    // The provisional row holds SEQ 0, so SEQ 1 finds nothing. That counts as success with an
    // empty record and no message.
    CInputPPh22Impor other;
    ASSERT_TRUE(other.pGet(kNpwp, {}, {}, 3, 2009, 0, q("-"), q("112"), kName, kAddress, kDeposit, 1));
    EXPECT_TRUE(other.rs22Form().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspImportTest, SaveEditAndDeleteACollectedImport) {
    const double c2 = returnCell("C2");
    const QString ntpp = q("5555555555555555");
    CInputPPh22Impor ssp;
    ASSERT_TRUE(startImport(ssp));
    ASSERT_TRUE(saveImport(ssp, true, ntpp, 500));
    EXPECT_EQ(sspLines(q("D113203")),
              QStringList{q("1|") + ntpp + q("|3;2009;1;987654324012000;JL PELABUHAN 2;PT IMPORTIR;500;") +
                          ntpp + q(";")});
    EXPECT_EQ(tail(listHeader(q("D113203")), 1), q("500"));
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    // Edited under a new NTPP.
    const QString renumbered = q("6666666666666666");
    // Loaded under the old NTPP and SEQ 1, stored as SEQ 2. The header goes 500 - 500 + 300 = 300,
    // and C2 stays because it is still the same SSP.
    CInputPPh22Impor edit;
    ASSERT_TRUE(loadImport(edit, ntpp, 1));
    ASSERT_TRUE(saveImport(edit, false, renumbered, 300));
    EXPECT_EQ(
        sspLines(q("D113203")),
        QStringList{q("2|") + renumbered + q("|3;2009;2;987654324012000;JL PELABUHAN 2;PT IMPORTIR;300;") +
                    renumbered + q(";")});
    EXPECT_EQ(tail(listHeader(q("D113203")), 1), q("300"));
    EXPECT_EQ(returnCell("C2"), c2 + 1);
    // storedForm: one SSP of the NTPP and SEQ.
    CInputPPh22Impor probe;
    // Three outcomes are kept apart: the form's name for one match, an empty string when nothing
    // matches, as for SEQ 3 below, and an empty optional when the query fails.
    EXPECT_EQ(probe.storedForm(kNpwp, 3, 2009, 0, renumbered, 2, {}),
              std::optional<QString>(q("PPh22Impor")));
    EXPECT_EQ(probe.storedForm(kNpwp, 3, 2009, 0, renumbered, 3, {}), std::optional<QString>(QString()));
    EXPECT_EQ(probe.pCheckNTTP(kNpwp, 2009, renumbered, 3, 0).recordCount(), 1);
    CInputPPh22DbyrSdr selfPaid;
    EXPECT_EQ(selfPaid.pCheckNTTP(kNpwp, 2009, renumbered, 3, 0).recordCount(), 0);
    EXPECT_EQ(selfPaid.storedForm(kNpwp, 3, 2009, 0, renumbered, 2, {}), std::optional<QString>(QString()));
    // Deleted with a list total below the SSP.
    CD113203 list;
    // The header is set to 200 while the SSP holds 300. Taking 300 off would give -100; the total
    // is floored at 0 instead, and C2 still falls by 1.
    ASSERT_TRUE(list.pGetD113203Induk(kNpwp, 3, q("2009"), q("0")));
    list.rs22Form().setValue(q("JmlPPh"), 200);
    ASSERT_TRUE(list.pUpdate());
    CInputPPh22Impor del;
    ASSERT_TRUE(del.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, renumbered, q("112"), {}, 2));
    EXPECT_TRUE(sspLines(q("D113203")).isEmpty());
    EXPECT_EQ(tail(listHeader(q("D113203")), 1), q("0"));
    EXPECT_EQ(returnCell("C2"), c2);
    EXPECT_TRUE(rows(q("PPh22Impor")).isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspImportTest, SelfPaidSspsNeverTouchTheReturn) {
    const QString ret = storedReturn();
    CInputPPh22DbyrSdr ssp;
    ASSERT_TRUE(startImport(ssp));
    ASSERT_TRUE(saveSelfPaid(ssp, true, kNtpp, 1000, 25));
    EXPECT_EQ(tail(listHeader(q("DImporDbyrSdr")), 2), q("1000;25"));
    CInputPPh22DbyrSdr edit;
    ASSERT_TRUE(loadImport(edit, kNtpp, 1));
    ASSERT_TRUE(saveSelfPaid(edit, false, kNtpp, 2000, 50));
    EXPECT_EQ(tail(listHeader(q("DImporDbyrSdr")), 2), q("2000;50"));
    EXPECT_EQ(sspLines(q("DImporDbyrSdr")),
              QStringList{q("2|") + kNtpp + q("|3;2009;2;2000;50;") + kNtpp + q(";07/03/2009;PIB-1")});
    // The same NTPP on a second SSP.
    CInputPPh22DbyrSdr second;
    // pUpdate accepts an NTPP already in use. The new SSP gets SEQ 3, which alone tells it from
    // the first at SEQ 2 in a lookup, and the header now holds 2010;51.
    ASSERT_TRUE(startImport(second));
    ASSERT_TRUE(saveSelfPaid(second, true, kNtpp, 10, 1));
    EXPECT_EQ(rows(q("PPh22ImporDbyrSdr")).size(), 2);
    EXPECT_EQ(second.storedForm(kNpwp, 3, 2009, 0, kNtpp, 3, {}),
              std::optional<QString>(q("PPh22ImporDbyrSdr")));
    EXPECT_EQ(storedReturn(), ret);
    // An SSP stored twice under one NTPP and SEQ is no single SSP.
    cn.execute(
        q("INSERT INTO DAT_SSP_PPh22 SELECT * FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22ImporDbyrSdr' AND "
          "DAT_FORM LIKE '%;3;%' ORDER BY rowid DESC LIMIT 1"));
    EXPECT_EQ(second.storedForm(kNpwp, 3, 2009, 0, kNtpp, 3, {}), std::optional<QString>(QString()));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE rowid = (SELECT MAX(rowid) FROM DAT_SSP_PPh22)"));
    CInputPPh22DbyrSdr del;
    ASSERT_TRUE(del.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), {}, 2));
    EXPECT_EQ(tail(listHeader(q("DImporDbyrSdr")), 2), q("10;1"));
    EXPECT_EQ(storedReturn(), ret);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// With the list header removed, the save has to create it. For a non-collector its three identity
// fields stay blank, and the tax of 500 is added in the same save.
TEST_P(SspImportTest, ANonCollectorsFirstImportCreatesABlankHeader) {
    setKind(q("Bukan Pemungut"));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113203'"));
    CInputPPh22Impor ssp;
    ASSERT_TRUE(startImport(ssp, q("Bukan Pemungut")));
    ASSERT_TRUE(saveImport(ssp, true, kNtpp, 500));
    EXPECT_EQ(listHeader(q("D113203")), q(";;;3;2009;0;500"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(SspImportTest, TheNextLineNumber) {
    CInputPPh22Impor ssp;
    for (int s : {1, 2, 5}) addLine(q("LAMPIRAN_SSP_PPh22"), q("D113203"), s, q("N"), q("x"), 3, 2009);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("DImporDbyrSdr"), 9, q("N"), q("x"), 3, 2009);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113203"), 9, q("N"), q("x"), 4, 2009);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113203"), 9, q("N"), q("x"), 3, 2009, 1);
    addLine(q("LAMPIRAN_SSP_PPh22"), q("D113203"), 9, q("N"), q("x"), 3, 2009, 0, 1);
    EXPECT_EQ(ssp.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(6));
    mv::FaultInjection::failStatement(1);
    EXPECT_EQ(ssp.pGetMaxSeqNo(3, 2009, 0, 0), std::nullopt);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
    messages->clear();
    mv::FaultInjection::failStatement(1);
    EXPECT_EQ(ssp.storedForm(kNpwp, 3, 2009, 0, kNtpp, 1, {}), std::nullopt);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_P(SspImportTest, Refusals) {
    CInputPPh22Impor ssp;
    ASSERT_TRUE(startImport(ssp));
    const QStringList before = state();
    // A remark holding ";".
    EXPECT_FALSE(saveImport(ssp, true, kNtpp, 500, q("A;B")));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(state(), before);
    // An NTPP that is not stored.
    messages->clear();
    CInputPPh22Impor none;
    EXPECT_FALSE(none.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), {}, 1));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Data SSP PPh Pasal 22 Dengan NTPP ") + kNtpp + q(" Tidak Ditemukan")});
    EXPECT_EQ(state(), before);
    // A period without a return.
    messages->clear();
    // Starting an SSP works without the return, but saving a collected import does not. The state
    // to preserve is therefore the one after the second start.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
    const QStringList noReturn = state();
    CInputPPh22Impor again;
    ASSERT_TRUE(startImport(again));
    const QStringList started = state();
    EXPECT_FALSE(saveImport(again, true, kNtpp, 500));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(state(), started);
    Q_UNUSED(noReturn);
}

// Each SSP action builds a fresh input, so nothing held in memory by a failed attempt reaches the
// next. A sweep ends with its action done: the edit loads the SEQ 1 that the first sweep saved,
// and the deletion names the SEQ 2 that the edit stored.
TEST_P(SspImportTest, EveryFailureLeavesTheStoreAsItWas) {
    const auto sweep = [&](const std::function<bool()>& action) {
        messages->clear();
        return mv::test::sweepFaults(
            *messages, [&] { return state(); }, action);
    };
    CInputPPh22Impor starter;
    ASSERT_TRUE(startImport(starter));
    EXPECT_GT(sweep([&] {
                  CInputPPh22Impor ssp;
                  return loadImport(ssp, q("-"), 0) && saveImport(ssp, true, kNtpp, 500);
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputPPh22Impor ssp;
                  return loadImport(ssp, kNtpp, 1) && saveImport(ssp, false, kNtpp, 300);
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputPPh22Impor ssp;
                  return ssp.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), {}, 2);
              }),
              0);
    CInputPPh22DbyrSdr selfStarter;
    ASSERT_TRUE(startImport(selfStarter));
    EXPECT_GT(sweep([&] {
                  CInputPPh22DbyrSdr ssp;
                  return loadImport(ssp, q("-"), 0) && saveSelfPaid(ssp, true, kNtpp, 1000, 25);
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputPPh22DbyrSdr ssp;
                  return loadImport(ssp, kNtpp, 1) && saveSelfPaid(ssp, false, kNtpp, 2000, 50);
              }),
              0);
    EXPECT_GT(sweep([&] {
                  CInputPPh22DbyrSdr ssp;
                  return ssp.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, kNtpp, q("112"), {}, 2);
              }),
              0);
    EXPECT_TRUE(rows(q("PPh22Impor")).isEmpty());
    EXPECT_TRUE(rows(q("PPh22ImporDbyrSdr")).isEmpty());
    // The list header's store.
    CD113203 list;
    // Loaded and changed once, outside the sweep: the same object must still be able to store its
    // 75 after failed attempts.
    ASSERT_TRUE(list.pGetD113203Induk(kNpwp, 3, q("2009"), q("0")));
    list.rs22Form().setValue(q("JmlPPh"), 75);
    EXPECT_GT(sweep([&] { return list.pUpdate(); }), 0);
    EXPECT_EQ(tail(listHeader(q("D113203")), 1), q("75"));
}

INSTANTIATE_TEST_SUITE_P(Locales, SspImportTest, ::testing::Values("en_US", "id_ID"));

}  // namespace
