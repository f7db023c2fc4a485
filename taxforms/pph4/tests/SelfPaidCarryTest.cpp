/*
 * Drives self-paid rent and construction payments through save, edit and deletion, and checks that
 * the list totals, the list lines and the stored return follow. A save creates an entry numbered
 * "-", loads it, keeps its old values, fills it in and updates it. An edit loads by payment number
 * and line number, and removes the old list line before it updates. These helpers each run in one
 * ActionScope and return a bool. The rent flag picks class, form, document kind and list together,
 * so both kinds take the same path.
 */
#include "ListFixture4_2.h"
#include "SelfPaidEntry4_2.h"
#include "SelfPaidList4_2.h"
#include "mv/ActionScope.h"
#include "mv/StoredText.h"

using namespace fixture4_2;
using selfpaid4_2::SelfPaidEntry;

namespace {

// A payment as the entry window saves it.
struct Payment {
    // The payment number, which need not be unique: two payments may carry the same one and are
    // then told apart by their line numbers.
    const char* nttp;
    double bruto, pph;
    int month = 3, year = 2009;
};

class SelfPaidCarry4_2Test : public Period4_2Test {
  protected:
    SelfPaidCarry4_2Test() {
        cn.execute(
            q("INSERT INTO BURSA (BURSA, ID) VALUES ('JAKARTA', 1), ('SURABAYA', 2), ('JAKARTA BARU', 3)"));
        // The name and address here differ from those the entries pass in, so a test can tell from
        // a newly created list header where its text came from.
        cn.execute(
            q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT PROFIL', 'JL. PROFIL')"),
            {kNpwp});
    }
    QString returnText(int month = 3, int year = 2009) {
        return mv::test::datForm(cn, {kNpwp, q("F113204"), month, year, 0, q("-")});
    }
    // Cells of the stored return, by name, as "name=value" with the rate
    // cells shown with two decimals.
    QString cells(std::initializer_list<const char*> names, int month = 3, int year = 2009) {
        const QString text = returnText(month, year);
        // The item count decides which schema reads the text: 107 items mean the 2009 layout, and
        // any other count is read as the older one.
        const bool newer = text.count(u';') + 1 == 107;
        mv::Recordset r = mv::test::stored(cn, {kNpwp, q("F113204"), month, year, 0, q("-")},
                                           newer ? q("F113204_2009") : q("F113204"));
        QStringList out;
        for (const char* n : names) out << q(n) + u'=' + mv::stored::numberText(r.value(q(n)).toDouble());
        return out.join(u' ');
    }
    // Drops the six items before the totals: NPWP, name, address, month, year and correction
    // number. A text ending in 3;2009;0;700;70 gives "700;70".
    QString listTotals(const char* form, int month = 3, int year = 2009) {
        return cn
            .scalar(
                q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                {q(form), month, year})
            .toString()
            .section(u';', 6);
    }
    // Both kinds are handled through their common base. fill() casts back to the rent class on the
    // same flag, so the two must agree on what rent means.
    std::unique_ptr<SelfPaidEntry> entryOf(bool rent) {
        if (rent) return std::make_unique<CPPhSewaTanahBangunan>();
        return std::make_unique<CPPhJasaKonstruksi>();
    }
    static QString form(bool rent) { return rent ? q("FSewaTnhBgn") : q("FJasaKonstruksi"); }
    static QString kind(bool rent) { return rent ? q("12") : q("14"); }
    static QString list(bool rent) { return rent ? q("DSewaTnhBgn") : q("DJasaKonstruksi"); }

    // A new payment, as the entry window saves it: one action.
    bool saveNew(bool rent, const Payment& p) {
        mv::ActionScope scope;
        std::unique_ptr<SelfPaidEntry> e = entryOf(rent);
        const QDate deposit(p.year, p.month, 15);
        // The entry is created under the number "-" first, and pGet then loads it by that number
        // with line number 0. The && stops at the first call that fails, so nothing is loaded
        // after a failed creation.
        bool ok = e->pCreateHdr(kNpwp, form(rent), kind(rent), p.month, p.year, 0, q("-"), q("113"), kName,
                                kAddress, deposit) &&
                  e->pGet(kNpwp, form(rent), kind(rent), p.month, p.year, 0, q("-"), q("113"), kName,
                          kAddress, deposit, 0);
        if (ok) {
            e->pAssignStatus(true, false, false);
            // The old values are kept before fill() changes the record. They are the empty amounts
            // of the new entry, so the whole payment counts as the difference to carry.
            ok = e->pAssignOldValues() && e->pHitPjk(1);
        }
        if (ok) ok = fill(*e, rent, p) && e->pUpdate();
        // The commit runs whether or not the steps succeeded, and the result is true when both
        // did.
        return scope.commit() && ok;
    }
    // A stored payment edited: found by its number and line number, saved
    // under the next line number after its list line is removed.
    bool saveEdited(bool rent, const char* nttp, double seq, const Payment& p) {
        mv::ActionScope scope;
        std::unique_ptr<SelfPaidEntry> e = entryOf(rent);
        // Asks for exactly one record on top of pGet's own result, so a payment that is not found
        // ends the edit here, before anything is removed.
        bool ok =
            e->pGet(kNpwp, form(rent), kind(rent), p.month, p.year, 0, q(nttp), q("113"), {}, {}, {}, seq) &&
            e->rs4_2Form().recordCount() == 1;
        if (ok) {
            e->pAssignStatus(false, true, false);
            ok = e->pAssignOldValues() && e->pHitPjk(1) && fill(*e, rent, p);
        }
        if (ok) {
            std::unique_ptr<lists4_2::SelfPaidList> l;
            if (rent)
                l = std::make_unique<CDPPhSewaTanahBangunan>();
            else
                l = std::make_unique<CDPPhJasaKonstruksi>();
            // The old list line is removed under the old payment number and line number, not those
            // in p. pUpdate then writes the line under the new ones, and without this step the old
            // line would stay beside it.
            ok = l->pDeleteD113203Coll(list(rent), p.month, p.year, 0, q(nttp), 0, seq) && e->pUpdate();
        }
        return scope.commit() && ok;
    }
    bool fill(SelfPaidEntry& e, bool rent, const Payment& p) {
        e.aNTTP(q(p.nttp));
        e.ajmlBruto(p.bruto);
        e.aPPH(p.pph);
        e.aTGL_POTONG(QDate(p.year, p.month, 10));
        e.aKeterangan(q("SSP"));
        // Just the rent class has a location, so the cast may be made for rent alone; for the
        // other kind it would be undefined behaviour.
        if (rent) static_cast<CPPhSewaTanahBangunan&>(e).aLokasi(q("Blok C, 120 m2"));
        // An empty result means that the next line number could not be had. fill() then returns
        // false and the callers do not go on to pUpdate, so no payment is stored without a proper
        // line number.
        const std::optional<double> seq = e.pGetMaxSeqNo(p.month, p.year, 0, 0);
        if (!seq) return false;
        e.aSEQ(*seq);
        return true;
    }
    bool deleteForm(bool rent, const char* nttp, double seq, int month = 3, int year = 2009) {
        mv::ActionScope scope;
        // Works on a new entry that has loaded nothing: the payment is found by its number and
        // line number, and its list line goes with it.
        const bool ok =
            entryOf(rent)->pDeleteForm(kNpwp, form(rent), kind(rent), month, year, 0, q(nttp), q("113"), seq);
        return scope.commit() && ok;
    }
};

const char* const kNttp = "1234567890123456";

TEST_F(SelfPaidCarry4_2Test, ARentPaymentThroughItsLife) {
    createReturn(3, 2009);
    ASSERT_TRUE(saveNew(true, {kNttp, 2000000, 200000}));
    // The rate cell is worked out from the amounts: 200,000 of 2,000,000 is 10 percent.
    EXPECT_EQ(cells({"B6a3", "B6a4", "B6a5"}), q("B6a3=2000000 B6a4=10 B6a5=200000"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("2000000;200000"));
    // A line starts with the payment number and line number, each followed by a colon. The line
    // number comes again inside the text as its third item, and the two must stay equal.
    EXPECT_EQ(lines(q("DSewaTnhBgn"), 0, 3, 2009, q("LAMPIRAN_SSP_PPh22")),
              QStringList{q(kNttp) + q(":1:3;2009;1;2000000;200000;Blok C, 120 m2;") + q(kNttp) +
                          q(";10/03/2009;SSP")});
    ASSERT_TRUE(saveEdited(true, kNttp, 1, {kNttp, 3000000, 250000}));
    // 250,000 of 3,000,000 is 8.333 percent, shown as 8.33. The amounts replace the earlier ones
    // and are not added to them.
    EXPECT_EQ(cells({"B6a3", "B6a4", "B6a5"}), q("B6a3=3000000 B6a4=8.33 B6a5=250000"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("3000000;250000"));
    // Saved again, it takes the next line number: its line moves with it.
    EXPECT_EQ(lines(q("DSewaTnhBgn"), 0, 3, 2009, q("LAMPIRAN_SSP_PPh22")),
              QStringList{q(kNttp) + q(":2:3;2009;2;3000000;250000;Blok C, 120 m2;") + q(kNttp) +
                          q(";10/03/2009;SSP")});
    ASSERT_TRUE(saveEdited(true, kNttp, 2, {kNttp, 3000000, 100000}));
    EXPECT_EQ(cells({"B6a4"}), q("B6a4=3.33"));
    ASSERT_TRUE(deleteForm(true, kNttp, 3));
    // With no amounts left there is nothing to work a rate out from, so the cell goes back to the
    // rate set for the form, here 10.
    EXPECT_EQ(cells({"B6a3", "B6a4", "B6a5"}), q("B6a3=0 B6a4=10 B6a5=0"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("0;0"));
    EXPECT_TRUE(lines(q("DSewaTnhBgn"), 0, 3, 2009, q("LAMPIRAN_SSP_PPh22")).isEmpty());
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn'")), 0);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
    // Without the rate row the rate of an emptied line is 0.
    ASSERT_TRUE(saveNew(true, {kNttp, 1000, 100}));
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = 'F113312'"));
    ASSERT_TRUE(deleteForm(true, kNttp, 1));
    EXPECT_EQ(cells({"B6a4"}), q("B6a4=0"));
}

// A payment edited under a new payment number: one stored entry and one
// list line, both under the new number; the list and the return move by the
// difference, in both kinds.
TEST_F(SelfPaidCarry4_2Test, APaymentEditedUnderANewNumberLeavesNothingUnderTheOld) {
    createReturn(3, 2009);
    const char* const renumbered = "6543210987654321";
    for (const bool rent : {true, false}) {
        ASSERT_TRUE(saveNew(rent, {kNttp, 1000, 100})) << rent;
        ASSERT_TRUE(saveEdited(rent, kNttp, 1, {renumbered, 2000, 150})) << rent;
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = ?"),
                        {form(rent), q(kNttp)}),
                  0)
            << rent;
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = ?"),
                        {form(rent), q(renumbered)}),
                  1)
            << rent;
        const QStringList l = lines(list(rent), 0, 3, 2009, q("LAMPIRAN_SSP_PPh22"));
        ASSERT_EQ(l.size(), 1) << rent;
        EXPECT_TRUE(l[0].startsWith(q(renumbered) + u':')) << rent << l[0].toStdString();
        // The total must be that of the edited payment alone; 3000;250 would mean that the old
        // amounts were never taken off.
        EXPECT_EQ(listTotals(rent ? "DSewaTnhBgn" : "DJasaKonstruksi"), q("2000;150")) << rent;
    }
    // Rent and construction fill separate cells of one return, and a construction payment appears
    // twice in the 2009 layout, in the B8B and the B8a cells.
    EXPECT_EQ(cells({"B6a3", "B6a5", "B8B31", "B8B51", "B8a3", "B8a5"}),
              q("B6a3=2000 B6a5=150 B8B31=2000 B8B51=150 B8a3=2000 B8a5=150"));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaidCarry4_2Test, AConstructionPaymentInEitherLayout) {
    createReturn(10, 2008);
    // Read before the save, so that the 40,000 found afterwards is known to come from this
    // payment.
    const QString before = cells({"JmlB5"}, 10, 2008);
    ASSERT_TRUE(saveNew(false, {kNttp, 1000000, 40000, 10, 2008}));
    EXPECT_EQ(cells({"B8a3", "B8a4", "B8a5"}, 10, 2008), q("B8a3=1000000 B8a4=4 B8a5=40000"));
    EXPECT_EQ(before, q("JmlB5=0"));
    EXPECT_EQ(cells({"JmlB5"}, 10, 2008), q("JmlB5=40000"));
    EXPECT_EQ(returnText(10, 2008).count(u';') + 1, 56);

    createReturn(3, 2009);
    ASSERT_TRUE(saveNew(false, {kNttp, 1000000, 40000}));
    // 40,000 of 1,000,000 gives 4 percent, written both to the detail cell B8B41 and to B8a4.
    EXPECT_EQ(cells({"B8B31", "B8B41", "B8B51", "B8a3", "B8a4", "B8a5", "JmlB5"}),
              q("B8B31=1000000 B8B41=4 B8B51=40000 B8a3=1000000 B8a4=4 B8a5=40000 JmlB5=40000"));
    EXPECT_EQ(returnText().count(u';') + 1, 107);
    ASSERT_TRUE(deleteForm(false, kNttp, 1));
    // Once emptied, the two rate cells no longer agree: B8B41 falls back to 2 and B8a4 to 4, each
    // to a rate of its own.
    EXPECT_EQ(cells({"B8B31", "B8B41", "B8B51", "B8a3", "B8a4", "B8a5", "JmlB5"}),
              q("B8B31=0 B8B41=2 B8B51=0 B8a3=0 B8a4=4 B8a5=0 JmlB5=0"));
    EXPECT_EQ(listTotals("DJasaKonstruksi"), q("0;0"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

// The return the carry writes is the layout the period's stored return has.
TEST_F(SelfPaidCarry4_2Test, TheLayoutOfTheStoredReturnDecides) {
    // 11/2008 is listed with both layouts, so the period alone cannot give the right answer; the
    // stored return has to be looked at.
    struct Case {
        int month, year;
        bool layout2009;
        int items;
    } cases[] = {
        {12, 2007, false, 56}, {10, 2008, false, 56}, {11, 2008, true, 107},
        {1, 2009, true, 107},  {11, 2008, false, 56},  // an older return stored for 11/2008
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.month).arg(c.year).toStdString());
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DAT_SSP_PPh22"));
        cn.execute(q("DELETE FROM LAMPIRAN_SSP_PPh22"));
        createReturn(c.month, c.year, c.layout2009);
        ASSERT_TRUE(saveNew(true, {kNttp, 500, 50, c.month, c.year}));
        EXPECT_EQ(returnText(c.month, c.year).count(u';') + 1, c.items);
        EXPECT_EQ(cells({"B6a3", "B6a5", "JmlB5"}, c.month, c.year), q("B6a3=500 B6a5=50 JmlB5=50"));
        ASSERT_TRUE(deleteForm(true, kNttp, 1, c.month, c.year));
        // Checked again after the deletion, since that writes the return as well and must keep the
        // layout too.
        EXPECT_EQ(returnText(c.month, c.year).count(u';') + 1, c.items);
        EXPECT_EQ(cells({"B6a3", "B6a5"}, c.month, c.year), q("B6a3=0 B6a5=0"));
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(SelfPaidCarry4_2Test, AMissingListHeaderIsCreatedUnderThePaymentsNpwp) {
    createReturn(3, 2009);
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DSewaTnhBgn'"));
    // The profile now carries another NPWP than the payment, so the created header shows which of
    // the two was used.
    cn.execute(q("UPDATE PROFILE SET NPWP = '099999999999000'"));
    ASSERT_TRUE(saveNew(true, {kNttp, 500, 50}));
    // The second save must find the header the first one created; the count of one below would be
    // two if it added its own.
    ASSERT_TRUE(saveEdited(true, kNttp, 1, {kNttp, 700, 70}));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DSewaTnhBgn'")), 1);
    // The NPWP comes from the payment, the name and address from the profile. The date of
    // recording is 10/04/2009, neither the payment's 10/03/2009 nor its deposit date.
    EXPECT_EQ(cn.scalar(q("SELECT NPWP || '|' || JENIS_DOKUMEN || '|' || DAT_FORM || '|' || TGL_REKAM FROM "
                          "DAT_SSP_PPh22 WHERE KD_FORM = 'DSewaTnhBgn'"))
                  .toString(),
              kNpwp + q("|11|") + kNpwp + q(";PT PROFIL;JL. PROFIL;3;2009;0;700;70|10/04/2009"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_F(SelfPaidCarry4_2Test, ALeftoverPlaceholderStartsEmpty) {
    createReturn(3, 2009);
    // A "-" payment with amounts, left by a run whose window is gone.
    cn.execute(q("INSERT INTO DAT_SSP_PPh22 VALUES (?, 'FSewaTnhBgn', '12', 3, 2009, 0, '-', '113', ?, "
                 "'01/03/2009', '01/03/2009', '')"),
               {kNpwp, textOf(q("FSewaTnhBgn"), {{q("npwp"), kNpwp},
                                                 {q("MS_PAJAK"), 3},
                                                 {q("TH_PAJAK"), 2009},
                                                 {q("KD_PEMBETULAN_KE"), 0},
                                                 {q("NTTP"), q("-")},
                                                 {q("SEQ"), 0},
                                                 {q("JMLBRUTO"), 900},
                                                 {q("PPH"), 90}})});
    // The new payment must not start from the 900 and 90 left behind. Kept as old values they
    // would make the carried difference -400 and -40 instead of 500 and 50.
    ASSERT_TRUE(saveNew(true, {kNttp, 500, 50}));
    EXPECT_EQ(cells({"B6a3", "B6a5"}), q("B6a3=500 B6a5=50"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("500;50"));
    // The leftover row has become the new payment, so no second row stands beside it.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn'")), 1);
}

TEST_F(SelfPaidCarry4_2Test, PaymentsOfOneNumberAreToldApartByTheirLineNumbers) {
    createReturn(3, 2009);
    ASSERT_TRUE(saveNew(true, {kNttp, 100, 10}));
    ASSERT_TRUE(saveNew(true, {kNttp, 200, 20}));
    ASSERT_TRUE(saveEdited(true, kNttp, 2, {kNttp, 250, 25}));
    QStringList stored;
    mv::Cursor c =
        cn.cursor(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn' ORDER BY rowid"));
    while (c.next()) stored << c.value(0).toString().section(u';', 9, 11);
    EXPECT_EQ(stored, (QStringList{q("1;100;10"), q("3;250;25")}));
    // 100 + 250 and 10 + 25: the untouched payment still counts in full, and the 200 and 20 are
    // gone.
    EXPECT_EQ(cells({"B6a3", "B6a5"}), q("B6a3=350 B6a5=35"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("350;35"));
}

TEST_F(SelfPaidCarry4_2Test, DeletingAPaymentThatIsNotStoredChangesNothing) {
    createReturn(3, 2009);
    ASSERT_TRUE(saveNew(true, {kNttp, 100, 10}));
    // A list line of that number and line number without its payment.
    CDPPhSewaTanahBangunan l;
    // Adds a list line under number 999 and line number 7 with no payment behind it, so a deletion
    // that went by the list alone would find something to remove.
    ASSERT_TRUE(l.pCreateD113203Hdr(3, 2009, 0, 0, q("999"), {}, {}, 5, 5, 7, {}));
    // Taken after the stray line is in place, so the refused deletion has to leave that line
    // standing as well.
    const QStringList before = snapshot();
    EXPECT_FALSE(deleteForm(true, "999", 7));
    EXPECT_EQ(messages->texts(), QStringList{q("Tidak Ada Data Yang Dapat Dihapus!")});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SelfPaidCarry4_2Test, FaultsLeaveNothing) {
    for (const bool rent : {true, false}) {
        for (const int year : {2008, 2009}) {
            SCOPED_TRACE(rent ? "rent" : "construction");
            SCOPED_TRACE(year);
            const int month = year == 2008 ? 10 : 3;
            createReturn(month, year);
            EXPECT_GT(mv::test::sweepFaults(
                          *messages, [&] { return snapshot(); },
                          [&] {
                              return saveNew(rent, {kNttp, 1000, 100, month, year});
                          }),
                      10);
            // The edit spans several steps, the removal of the old list line among them, so a
            // failure after that removal has to bring the line back.
            EXPECT_GT(mv::test::sweepFaults(
                          *messages, [&] { return snapshot(); },
                          [&] {
                              return saveEdited(rent, kNttp, 1, {"6543210987654321", 2000, 150, month, year});
                          }),
                      10);
            EXPECT_GT(mv::test::sweepFaults(
                          *messages, [&] { return snapshot(); },
                          [&] { return deleteForm(rent, "6543210987654321", 2, month, year); }),
                      10);
        }
    }
    // Codes that begin with F are the payments themselves. The list headers begin with D and may
    // stay, with their totals.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM LIKE 'F%'")), 0);
}

// A failed look-up of the list header stores nothing.
TEST_F(SelfPaidCarry4_2Test, AFailedHeaderLookUpUpdatesNothing) {
    createReturn(3, 2009);
    CDPPhSewaTanahBangunan list;
    ASSERT_TRUE(list.pGetD113203Induk(kNpwp, 3, 2009, 0));
    // Copies the loaded header into a record of its own, so that another list object can be given
    // a changed version without having read the store itself.
    mv::Recordset own = mv::Recordset::fromFields(list.rs4_2Form().fields());
    own.appendRecord(
        QVector<QVariant>(list.rs4_2Form().currentValues().begin(), list.rs4_2Form().currentValues().end()));
    // The record must stand on the copied row before setValue, which changes the current one.
    own.moveFirst();
    own.setValue(q("JmlPHSL"), 5);
    CDPPhSewaTanahBangunan other;
    other.rs4_2Form(own);
    const QStringList before = snapshot();
    // Makes statements on the header's table fail. The failed look-up must not be taken for a
    // missing header, which would lead to a second one being added.
    mv::FaultInjection::failTable(q("DAT_SSP_PPh22"), true);
    EXPECT_FALSE(other.pUpdate());
    // The fault is lifted before the store is read again, since the snapshot needs working
    // statements too.
    mv::FaultInjection::clear();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts().size(), 1);
    // Without a fault it stores into the header it finds, and adds a
    // missing one under the record's own NPWP, today as its record dates.
    ASSERT_TRUE(other.pUpdate());
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("5;0"));
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DSewaTnhBgn'"));
    // The profile is given another NPWP, so the header created next shows that the number is taken
    // from the record held in the object.
    cn.execute(q("UPDATE PROFILE SET NPWP = '099999999999000'"));
    ASSERT_TRUE(other.pUpdate());
    EXPECT_EQ(
        cn.scalar(
              q("SELECT NPWP || '|' || JENIS_DOKUMEN || '|' || NOBUKTI || '|' || KD_JENIS_PAJAK || '|' || "
                "TGL_REKAM || '|' || TGL_UBAH || '|' || NIP FROM DAT_SSP_PPh22 WHERE KD_FORM = "
                "'DSewaTnhBgn'"))
            .toString(),
        kNpwp + q("|11|-|113|10/04/2009|10/04/2009|"));
    EXPECT_EQ(listTotals("DSewaTnhBgn"), q("5;0"));
}

}  // namespace
