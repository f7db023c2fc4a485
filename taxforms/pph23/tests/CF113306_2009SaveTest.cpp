// Saving and deleting a 2009 PPh 23 slip: the row, the counter, the slip's
// list line and the list's Pasal 23 totals, the attachment and the return
// updater land together or not at all.

#include "SlipFixture23.h"

using namespace slips23;

namespace {

// Saves and deletes slips through the slip class and then checks the database rows, the list
// totals and the recorded updater calls. A slip starts as a provisional row numbered "-"; saving
// gives that row its real number, moves the counter, replaces the slip's line in the list D113205,
// adjusts TOTA6 and TOTA7 and calls the return updater registered for the period. The old values
// taken at load time drive the adjustment, so a slip must be loaded, given a status and given its
// old values before pUpdate. Failure cases compare a snapshot from before the attempt with one
// from after it.
const QString k42 = QStringLiteral("000042/PPH23");
const QString k43 = QStringLiteral("000043/PPH23");
const QString k50 = QStringLiteral("000050/PPH23");

// The constructor sets up the March 2009 return, whose list header a save needs; tests in another
// period call setUpReturn for it themselves. RecordingUpdaters keeps each call for inspection and
// can be told to fail through its fail flag.
class Slip2009SaveTest : public SlipTest23 {
  public:
    RecordingUpdaters updaters;

    Slip2009SaveTest() { setUpReturn(3, 2009); }

    // Compared as text because the stored number keeps its leading zeros, as in 000042.
    QString counter() {
        return cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 23")).toString();
    }
    qint64 slipRows(int month = 3, int year = 2009) {
        return count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND MS_PAJAK = ? AND "
                       "TH_PAJAK = ?"),
                     {month, year});
    }
    // Writes an attachment F113318 of 26 items under the slip's key. The number stands twice, as
    // the document's NOBUKTI and as item 10 (index 9), and a renumbering has to change both.
    void addAttachment(const QString& number, int month = 3, int year = 2009) {
        QStringList items(26);
        items[0] = kNpwp;
        items[9] = number;
        mv::test::addDocument(cn, {kNpwp, q("F113318"), month, year, 0, number}, q("06"), q("114"),
                              items.join(u';'));
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, Slip2009SaveTest, ::testing::ValuesIn(kLocales));

TEST_P(Slip2009SaveTest, ANewSlipBecomesItsProvisionalRowAndCarriesItsFullAmounts) {
    auto slip = newSlip(3, 2009, kPayee);
    // Read before the save, since the row no longer carries "-" afterwards. Equal TGL_REKAM and
    // TGL_UBAH then show that the provisional row was renumbered and not replaced by a new one.
    mv::Recordset provisional = cn.query(
        q("SELECT TGL_REKAM, TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND NOBUKTI = '-'"));
    ASSERT_EQ(provisional.recordCount(), 1);
    slip->aA73a(10000000);
    slip->aA75a(2);
    fillPayee(*slip, k42, QDate(2009, 3, 10));
    ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    mv::Recordset rows = cn.query(
        q("SELECT NOBUKTI, TGL_REKAM, TGL_UBAH, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306'"));
    ASSERT_EQ(rows.recordCount(), 1);
    rows.moveFirst();
    EXPECT_EQ(rows.value(0).toString(), k42);
    EXPECT_EQ(rows.value(1), provisional.value(0));
    EXPECT_EQ(rows.value(2), provisional.value(1));
    EXPECT_EQ(rows.value(3).toString().split(u';').size(), 63);
    EXPECT_EQ(counter(), q("000042"));

    ASSERT_EQ(updaters.calls.size(), 1u);
    const UpdaterCall& c = updaters.calls[0];
    // A slip loaded for March 2009 uses the key with _PMK; one loaded for December 2008 uses
    // F113306_2009 without it.
    EXPECT_EQ(c.key, q("F113306_2009_PMK"));
    EXPECT_TRUE(c.add);
    EXPECT_FALSE(c.edit || c.del);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.year, 2009);
    EXPECT_EQ(c.corr, 0);
    // The old values of a new slip are "-" and zeros, so the list and the return grow by its full
    // amounts: 10000000 gross and, at 2, a tax of 200000.
    EXPECT_EQ(c.oldNoBukti, q("-"));
    EXPECT_EQ(c.oldGross, 0);
    EXPECT_EQ(c.oldTax, 0);

    EXPECT_EQ(total("TOTA6", 3, 2009), 10000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 200000);
    EXPECT_EQ(lines(3, 2009),
              QStringList{q("1|000042/PPH23|3;2009;1;098765432109000;JL MAWAR 2;CV SUMBER;000042/PPH23;"
                            "10/03/2009;10000000;200000;TF")});
}

// The steps build on one another. The start is 10000000 at 2 plus 1000000 at 15, hence a gross of
// 11000000 and a tax of 200000 + 150000 = 350000; each later edit moves the totals only by new
// minus old.
TEST_P(Slip2009SaveTest, EditsRenumberingsAndMovesChangeTheListByDifference) {
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA73a(10000000), s.aA75a(2); });
    saveNew(3, 2009, k43, [](CF113306_2009& s) { s.aA13(1000000); });
    EXPECT_EQ(total("TOTA6", 3, 2009), 11000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 350000);

    // Edited: by the change, the line written again at the end, under the
    // number after the highest (never 2 again, which 000043 holds).
    {
        auto slip = open(3, 2009, k42);
        slip->aA73a(12000000);
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }
    // The gross rises by 2000000 and the tax by 40000, from 200000 to 240000.
    EXPECT_EQ(total("TOTA6", 3, 2009), 13000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 390000);
    QStringList l = lines(3, 2009);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(q("2|000043/PPH23|")));
    EXPECT_TRUE(l[1].startsWith(q("3|000042/PPH23|"))) << l[1].toStdString();
    EXPECT_TRUE(l[1].endsWith(q(";12000000;240000;TF")));
    // The updater gets the values from before the edit, 200000 of tax under the old number, so
    // that it too can work by difference.
    const UpdaterCall edit = updaters.calls.back();
    EXPECT_TRUE(edit.edit);
    EXPECT_EQ(edit.oldNoBukti, k42);
    EXPECT_EQ(edit.oldTax, 200000);

    // Renumbered: one line under the new number, the counter follows.
    {
        auto slip = open(3, 2009, k42);
        slip->aNoBukti(k50);
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }
    EXPECT_EQ(total("TOTA6", 3, 2009), 13000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 390000);
    l = lines(3, 2009);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(q("3|000050/PPH23|"))) << l[1].toStdString();
    EXPECT_EQ(counter(), q("000050"));
    EXPECT_EQ(slipRows(), 2);

    // A gross moved from 6a to 8b: TOTA6 as it was, TOTA7 by the change.
    {
        auto slip = open(3, 2009, k43);
        slip->aA13(0);
        slip->aA8b3(1000000);
        ASSERT_TRUE(slip->pHitPjk(1));
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }
    EXPECT_EQ(total("TOTA6", 3, 2009), 13000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 390000 - 150000 + 20000);

    // An empty payee address is an empty item of the line.
    {
        auto slip = newSlip(3, 2009, kPayee);
        slip->aA13(100000);
        fillPayee(*slip, q("000051/PPH23"), QDate(2009, 3, 12));
        // Set after fillPayee, which would otherwise fill the address again. The line keeps an
        // empty item between two semicolons, so the items after it hold their positions.
        slip->aALMLT(QVariant());
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }
    l = lines(3, 2009);
    // Line 4 is 000043's since its move: the new slip's is 5.
    EXPECT_EQ(l.last(), q("5|000051/PPH23|3;2009;5;098765432109000;;CV SUMBER;000051/PPH23;12/03/2009;100000;"
                          "15000;TF"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

// The list step first takes off the old amounts and adds new ones only for an add or an edit.
// Without a status just the subtraction is left: 1000000 and 150000 go down to 0. pUpdate refuses
// such a slip earlier, so the step is called directly here.
TEST_P(Slip2009SaveTest, TheListStepAloneWithoutAStatusSubtractsTheSlip) {
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA13(1000000); });
    auto slip = open(3, 2009, k42);
    slip->pAssignStatus(false, false, false);
    ASSERT_TRUE(windowAction([&] { return slip->pUpdD113205(); }));
    EXPECT_EQ(total("TOTA6", 3, 2009), 0);
    EXPECT_EQ(total("TOTA7", 3, 2009), 0);
}

TEST_P(Slip2009SaveTest, TheYearOfTheLoadDecidesTheRulesNotTheDate) {
    auto slip = newSlip(12, 2008, kNoNpwp);
    // A date in 2009 on a slip loaded for December 2008 must not bring in the 2009 rules: the
    // payee has no NPWP, yet the tax stays 150000 undoubled and the updater key stays the one
    // without _PMK.
    slip->aTGL_POTONG(QDate(2009, 1, 5));
    slip->aA13(1000000);
    EXPECT_EQ(amount(*slip, "A16"), 150000);
    fillPayee(*slip, k42, QDate(2009, 1, 5));
    setUpReturn(12, 2008);
    ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(updaters.calls.back().key, q("F113306_2009"));
}

// The stored slip never went through the list, so the totals start at 0. Saving subtracts the old
// gross of 1000.5 as loaded and adds the floored new one of 1000, which leaves -0.5. An old value
// rounded at load time would hide that difference.
TEST_P(Slip2009SaveTest, OldValuesKeepTheirFractions) {
    mv::test::addDocument(cn, {kNpwp, q("F113306"), 3, 2009, 0, k42}, q("03"), q("114"),
                          mv::test::textOf(cn, q("F113306_2009"),
                                           {{q("NPWP"), kNpwp},
                                            {q("MS_PAJAK"), 3},
                                            {q("TH_PAJAK"), 2009},
                                            {q("KD_PEMBETULAN_KE"), 0},
                                            {q("TGL_POTONG"), QDate(2009, 3, 5)},
                                            {q("NOBUKTI"), k42},
                                            {q("NPWPLT"), kPayee},
                                            {q("A13"), 1000.5},
                                            {q("JMLA6"), 0}}));
    auto slip = open(3, 2009, k42);
    EXPECT_EQ(slip->oldValue("A13"), 1000.5);
    ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(total("TOTA6", 3, 2009), -0.5);
    ASSERT_EQ(updaters.calls.size(), 1u);
    EXPECT_EQ(updaters.calls[0].oldGross, 1000.5);
    EXPECT_EQ(updaters.calls[0].newGross, 1000);
}

TEST_P(Slip2009SaveTest, RefusedSavesWriteNothing) {
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA13(1000000); });
    // Each slip function prepares its own reason for refusal and returns the object ready for
    // pUpdate; text is the single message expected. The second case leaves out pAssignOldValues
    // and gets the same message as a missing status.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CF113306_2009>(Slip2009SaveTest&)> slip;
        QString text;
    } cases[] = {
        {"neither add nor edit",
         [](Slip2009SaveTest& t) {
             auto s = t.open(3, 2009, k42);
             s->pAssignStatus(false, false, false);
             return s;
         },
         q("Status Data Belum Ditentukan, Data Tidak Disimpan")},
        {"no old values",
         [](Slip2009SaveTest&) {
             auto s = std::make_unique<CF113306_2009>();
             s->pGetF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, k42, q("114"));
             s->pAssignStatus(false, true, false);
             return s;
         },
         q("Status Data Belum Ditentukan, Data Tidak Disimpan")},
        {"the provisional number",
         [](Slip2009SaveTest& t) {
             auto s = t.newSlip(3, 2009, kPayee);
             s->aA13(5000);
             return s;
         },
         q("Nomor Bukti Potong Belum Diisi")},
        {"a row changed by another program",
         [](Slip2009SaveTest& t) {
             // The row is altered after the slip was loaded, so its stored text no longer matches
             // what the slip read. The save must refuse it and not overwrite the other change.
             auto s = t.open(3, 2009, k42);
             t.cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = REPLACE(DAT_FORM, 'CV SUMBER', 'CV LAIN') "
                            "WHERE NOBUKTI = ?"),
                          {k42});
             s->aA13(2000000);
             return s;
         },
         DocumentStore::changedByOtherText()},
        {"a failing updater",
         [](Slip2009SaveTest& t) {
             t.updaters.fail = true;
             return t.open(3, 2009, k42);
         },
         q("updater failed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slip = c.slip(*this);
        ASSERT_TRUE(slip);
        // Taken only after the slip is prepared, because the preparation itself may write: a
        // provisional row for a new slip, or the foreign change to DAT_FORM.
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(windowAction([&] { return slip->pUpdate(); }));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messages->texts(), QStringList{c.text});
        // The failing updater is a shared flag of the fixture and has to be switched off for
        // whatever runs next.
        updaters.fail = false;
    }
}

TEST_P(Slip2009SaveTest, WithoutAListHeaderOrAnUpdaterNothingIsWritten) {
    {
        auto slip = newSlip(3, 2009, kPayee);
        slip->aA13(1000000);
        fillPayee(*slip, k42, QDate(2009, 3, 10));
        // Deleted after the slip is complete, so only the save meets the missing header. It must
        // fail with one message and leave the slip's row provisional.
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113205'"));
        const QStringList before = snapshot();
        messages->clear();
        EXPECT_FALSE(windowAction([&] { return slip->pUpdate(); }));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messages->texts().size(), 1);
    }
    // The header of March is gone, so the second half works in April with a return of its own.
    setUpReturn(4, 2009);
    auto slip = newSlip(4, 2009, kPayee);
    slip->aA13(1000000);
    fillPayee(*slip, k42, QDate(2009, 4, 10));
    // The factory is kept and registered again below. Until then the slip can save everything
    // except the return, and for that reason must save nothing.
    const auto factory = SlipReturnUpdaters::instance().remove(q("F113306_2009_PMK"));
    const QStringList before = snapshot();
    messages->clear();
    EXPECT_FALSE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(), QStringList{q("Proses Pembaruan SPT PPh Pasal 23/26 Belum Tersedia")});
    SlipReturnUpdaters::instance().add(q("F113306_2009_PMK"), factory);
    // The same object saves once the updater is there.
    messages->clear();
    EXPECT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(total("TOTA6", 4, 2009), 1000000);
}

TEST_P(Slip2009SaveTest, EveryStatementOfARenumberingFailedInTurn) {
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA73a(10000000), s.aA75a(2); });
    addAttachment(k42);
    auto slip = open(3, 2009, k42);
    slip->aA73a(12000000);
    slip->aNoBukti(k50);
    ASSERT_TRUE(slip->pHitPjk(1));
    messages->clear();
    // sweepFaults repeats the save, failing another statement each time, and compares snapshots
    // around the failures; the final run goes through. The same slip object serves all the runs,
    // so a failed save must also leave its old number and old amounts intact, or the last run
    // would subtract the wrong values.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] { return windowAction([&] { return slip->pUpdate(); }); });
    // Guards against a sweep that ends early and proves little.
    EXPECT_GT(swept, 5);
    // The last run landed once.
    EXPECT_EQ(total("TOTA6", 3, 2009), 12000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 240000);
    EXPECT_EQ(lines(3, 2009).size(), 1);
    EXPECT_EQ(updaters.calls.back().oldNoBukti, k42);
    EXPECT_EQ(updaters.calls.back().oldTax, 200000);
    // The attachment follows the slip, in NOBUKTI and item 10.
    EXPECT_EQ(stored(3, 2009, k42, q("F113318")), QString());
    EXPECT_EQ(stored(3, 2009, k50, q("F113318")).split(u';').value(9), k50);
}

// A provisional row left behind must not lend its amounts to the next slip. The inner block
// destroys the object that held the row, which frees it for clearing, and the UPDATE puts the
// amounts into the stored text, since the setters change only the object.
TEST_P(Slip2009SaveTest, ALeftoverProvisionalSlipAndAttachmentAreClearedAtTheNextStart) {
    {
        auto left = newSlip(3, 2009, kPayee);
        left->aA13(1000000);
        ASSERT_TRUE(left->pHitPjk(1));
        // Its amounts reach the row as a window that crashed left them.
        cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'F113306' AND NOBUKTI = '-'"),
                   {CSPTBuilder().pConvertToString(left->rs2326Form())});
    }
    addAttachment(q("-"));
    auto slip = newSlip(3, 2009, kPayee);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318'")), 0);
    // The row is back to its 7 header items, without line cells. The slip saved from it adds just
    // its own 2000000 to the total and not 3000000.
    EXPECT_EQ(stored(3, 2009, q("-")).split(u';').size(), 7);
    EXPECT_EQ(slip->oldNoBukti(), q("-"));
    EXPECT_EQ(slip->oldValue("A13"), 0);
    slip->aA13(2000000);
    fillPayee(*slip, k42, QDate(2009, 3, 10));
    ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(total("TOTA6", 3, 2009), 2000000);

    // One that another object holds stays; the new slip adds its own row.
    auto held = newSlip(3, 2009, kPayee);
    auto second = newSlip(3, 2009, kPayee);
    second->aA13(500000);
    fillPayee(*second, k43, QDate(2009, 3, 11));
    ASSERT_TRUE(windowAction([&] { return second->pUpdate(); }));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND NOBUKTI = '-'")), 1);
    EXPECT_EQ(stored(3, 2009, k43).split(u';').value(7), k43);
}

// ---------------------------------------------------------------------------
// Deletion

TEST_P(Slip2009SaveTest, ADeletionTakesTheSlipItsLineAndItsAttachment) {
    setUpReturn(12, 2008);
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA73a(10000000), s.aA75a(2); });
    saveNew(3, 2009, k43, [](CF113306_2009& s) { s.aA13(1000000); });
    saveNew(12, 2008, k50, [](CF113306_2009& s) { s.aA13(400000); });
    addAttachment(k42);
    // A negative line is not counted in the totals summed anew.
    cn.execute(
        q("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
          "NOBUKTI, DAT_FORM) VALUES ('D113205', 3, 2009, 0, 0, 9, 'X', "
          "'3;2009;9;;;;X;01/03/2009;-500;-75;TF')"));
    // Drops the calls of the three saves, so that the deletion can be shown to call the updater
    // exactly once.
    updaters.calls.clear();
    {
        CF113306_2009 slip;
        ASSERT_TRUE(windowAction([&] {
            return slip.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, k42, q("114"));
        }));
    }
    EXPECT_EQ(stored(3, 2009, k42), QString());
    EXPECT_EQ(stored(3, 2009, k42, q("F113318")), QString());
    EXPECT_EQ(total("TOTA6", 3, 2009), 1000000);
    EXPECT_EQ(total("TOTA7", 3, 2009), 150000);
    // A deletion does not turn the counter back; it stays at the number of the last save.
    EXPECT_EQ(counter(), q("000050"));
    ASSERT_EQ(updaters.calls.size(), 1u);
    EXPECT_EQ(updaters.calls[0].key, q("F113306_2009_PMK"));
    EXPECT_TRUE(updaters.calls[0].del);
    // The deletion loads the slip itself, so the updater gets the stored tax although the caller
    // passed only the key.
    EXPECT_EQ(updaters.calls[0].oldTax, 200000);
    EXPECT_EQ(updaters.calls[0].month, 3);
    {
        CF113306_2009 slip;
        ASSERT_TRUE(windowAction([&] {
            return slip.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 12, 2008, 0, k50, q("114"));
        }));
    }
    EXPECT_EQ(updaters.calls.back().key, q("F113306_2009"));
    EXPECT_EQ(total("TOTA6", 12, 2008), 0);
    EXPECT_EQ(total("TOTA7", 12, 2008), 0);

    // A number that is not stored.
    const QStringList before = snapshot();
    messages->clear();
    CF113306_2009 none;
    EXPECT_FALSE(windowAction([&] {
        return none.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, q("000099/PPH23"),
                                        q("114"));
    }));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Bukti Potong PPh Pasal 23 Nomor 000099/PPH23 Tidak Ditemukan")});
    EXPECT_EQ(snapshot(), before);
    // Discarding a key without a row.
    messages->clear();
    // Unlike pDeleteF113306_2009, pDelete treats a missing row as success without a message, so
    // discarding a provisional slip twice does no harm.
    EXPECT_TRUE(none.pDelete(kNpwp, q("F113306"), q("03"), 3, 2009, 0, q("-"), q("114")));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_P(Slip2009SaveTest, EveryStatementOfADeletionFailedInTurn) {
    saveNew(3, 2009, k42, [](CF113306_2009& s) { s.aA73a(10000000), s.aA75a(2); });
    saveNew(3, 2009, k43, [](CF113306_2009& s) { s.aA13(1000000); });
    addAttachment(k42);
    messages->clear();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] {
            // Each attempt gets a new object, because the deletion loads the slip by its key and
            // needs nothing from an earlier run.
            CF113306_2009 slip;
            return windowAction([&] {
                return slip.pDeleteF113306_2009(kNpwp, q("F113306"), q("03"), 3, 2009, 0, k42, q("114"));
            });
        });
    EXPECT_GT(swept, 4);
    // Only the 1000000 of 000043 is left, and the attachment went with its slip in the run that
    // succeeded.
    EXPECT_EQ(total("TOTA6", 3, 2009), 1000000);
    EXPECT_EQ(stored(3, 2009, k42, q("F113318")), QString());
}

}  // namespace

namespace {

TEST_P(Slip2009SaveTest, WhatNoWindowLetsThroughIsRefusedAtTheSave) {
    // Lives outside the builder because the returned functions hold a plain pointer to the slip.
    // They are valid only until the builder runs again.
    std::unique_ptr<CF113306_2009> slip;
    mv::test::expectSlipRefusals(cn, *messages, [&] {
        // The previous slip goes first. As long as it lived, its provisional row would count as
        // held and the next newSlip would add a second one beside it.
        slip.reset();
        slip = newSlip(3, 2009, kPayee);
        slip->aA13(1000000);
        fillPayee(*slip, k42, QDate(2009, 3, 10));
        // The helper sets a bad amount, number or name through these functions and then saves.
        // pUpdate runs only if pHitPjk(1) succeeds, so a value may be refused at either step.
        CF113306_2009* s = slip.get();
        return mv::test::SlipUnderTest{
            [s](double v) { s->aA13(v); }, [s](const QString& v) { s->aNPWPLT(v); },
            [s](const QString& v) { s->aNMWPLT(v); },
            [s] { return windowAction([s] { return s->pHitPjk(1) && s->pUpdate(); }); }};
    });
}

}  // namespace
