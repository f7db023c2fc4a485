/*
 * Tests the self-paid taxes: the two payment entries CPPhImbalanPelPenLN and CFWklDagang and their
 * lists CDPPhImbalanPelPenLN and CDWklDagang. A save passes from the provisional entry through its
 * update to the list line and the totals in the list header, and for CPPhImbalanPelPenLN on to row
 * 4a of the return. The fixture's templates repeat the call order of an entry window for either
 * class. The tests then read the tables directly, so they see what was stored and not what an
 * object still holds.
 */
#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "CFWklDagang.h"
#include "CPPhImbalanPelPenLN.h"
#include "Fixture15.h"

using namespace fixture15;

namespace {

const QString kR = QStringLiteral("1234567890123456");
const QDate kDeposit(2009, 3, 15);

// Every test starts with a stored return and its list headers. The helpers are templates because
// both entry classes offer the same calls and name their own form, kind and list through table().
class SelfPaid15 : public Family15Fixture {
  protected:
    void SetUp() override { ASSERT_TRUE(setUp()); }

    static QString form(const selfpaid15::Entry15& e) { return QString(e.table().form); }
    static QString kind(const selfpaid15::Entry15& e) { return QString(e.table().kind); }

    // A new payment as the entry window saves it, in one action.
    template <class E>
    bool saveNew(const QString& nttp, double gross, double tax) {
        // The order counts: pCreateHdr writes the provisional row numbered "-", pGet loads it
        // under sequence 0, and pAssignOldValues notes the loaded amounts before fill changes
        // them. pUpdate then turns that row into the payment.
        mv::ActionScope scope;
        E e;
        bool ok =
            e.pCreateHdr(kNpwp, form(e), kind(e), 3, 2009, 0, q("-"), q("118"), kName, kAddress, kDeposit) &&
            e.pGet(kNpwp, form(e), kind(e), 3, 2009, 0, q("-"), q("118"), kName, kAddress, kDeposit, 0);
        if (ok) {
            // The flags stand for add, edit and delete, in that order.
            e.pAssignStatus(true, false, false);
            ok = e.pAssignOldValues() && e.pHitPjk(1);
        }
        if (ok) ok = fill(e, nttp, gross, tax) && e.pUpdate();
        // commit() is called even after a failed step, and both results count. FaultsLeaveNothing
        // checks that a failed run still leaves no trace.
        return scope.commit() && ok;
    }
    // A stored payment opened again, saved under the next line number after
    // its line is removed.
    template <class E>
    bool saveEdited(const QString& nttp, double seq, double gross, double tax) {
        mv::ActionScope scope;
        E e;
        // pGet also succeeds when nothing matches, so the record count has to be tested as well.
        bool ok = e.pGet(kNpwp, form(e), kind(e), 3, 2009, 0, nttp, q("118"), {}, {}, {}, seq) &&
                  e.rs15Form().recordCount() == 1;
        if (ok) {
            e.pAssignStatus(false, true, false);
            ok = e.pAssignOldValues() && e.pHitPjk(1);
        }
        if (ok) {
            selfpaid::SelfPaidList list(e.table().list);
            // fill runs first, while the old line is still in the list, so the next sequence is
            // above it: an entry at 2, the highest, is saved as 3. Removing the line first would
            // hand out 2 again, and not removing it would list the payment twice.
            ok = fill(e, nttp, gross, tax) && list.removeLine(3, 2009, 0, nttp, 0, seq) && e.pUpdate();
        }
        return scope.commit() && ok;
    }
    template <class E>
    bool fill(E& e, const QString& nttp, double gross, double tax) {
        e.aNTTP(nttp);
        e.ajmlBruto(gross);
        e.aPPH(tax);
        // Only CFWklDagang has an importer; on the other class these setters are refused with a
        // message.
        if constexpr (std::is_same_v<E, CFWklDagang>) {
            e.aNPWPLT(q("987654324012000"));
            e.aNMWPLT(q("PT IMPOR"));
            e.aALMLT(q("JL GUDANG 2"));
        }
        // No value means that the list could not be read, which must stop the save instead of
        // storing some number.
        const std::optional<double> seq = e.pGetMaxSeqNo(3, 2009, 0, 0);
        if (!seq) return false;
        e.aSEQ(*seq);
        return true;
    }
    template <class E>
    bool remove(const QString& nttp, double seq) {
        mv::ActionScope scope;
        E e;
        // Here the commit is reached only if the deletion passed.
        return e.pDeleteForm(kNpwp, form(e), kind(e), 3, 2009, 0, nttp, q("118"), seq) && scope.commit();
    }

    QString row(const char* form, const QString& number = {}) {
        // A number not given is a null string and drops the condition; scalar then yields the
        // first stored row of the form.
        return cn
            .scalar(
                q("SELECT NOBUKTI || '|' || DAT_FORM || '|' || TGL_REKAM || '|' || TGL_UBAH || '|' || NIP "
                  "FROM DAT_SSP_PPh22 WHERE KD_FORM = ?%1 ORDER BY rowid")
                    .arg(number.isNull() ? QString() : q(" AND NOBUKTI = ?")),
                number.isNull() ? mv::Params{q(form)} : mv::Params{q(form), number})
            .toString();
    }
    qint64 rows(const char* form) {
        return count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ?"), {q(form)});
    }
    // The list's lines as "NOBUKTI/SEQ" in storing order.
    QStringList lines(const char* list) {
        QStringList out;
        mv::Cursor c = cn.cursor(
            q("SELECT NOBUKTI || '/' || SEQ FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = ? ORDER BY rowid"),
            {q(list)});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    // The two totals of a list header, "gross/tax".
    QString totals(const char* list) {
        // Gross and tax are the last two items in both list headers, although the items before
        // them differ.
        const QStringList items = stored(q("DAT_SSP_PPh22"), q(list)).split(u';');
        return items.value(items.size() - 2) + u'/' + items.last();
    }
    // Row 4a and C4 of the stored return.
    QString row4a() {
        // Loads a fresh return each time, so the result is what was stored. With 15 digits
        // 10000000 prints as such; the default of 6 would give 1e+07.
        CF113205 ret;
        EXPECT_TRUE(load(ret));
        QStringList out;
        for (const char* n : {"B4a3", "B4a4", "B4a5", "C4"})
            out << QString::number(ret.rs15Form().value(q(n)).toDouble(), 'g', 15);
        return out.join(u' ');
    }
    void setRow4a(double gross, double rate, double tax) {
        CF113205 ret;
        ASSERT_TRUE(load(ret));
        ret.aB4a3(gross);
        ret.aB4a4(rate);
        ret.aB4a5(tax);
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }
};

}  // namespace

TEST_F(SelfPaid15, TheProvisionalEntry) {
    CPPhImbalanPelPenLN fees;
    // The second call finds an untouched provisional entry and must not add another.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(fees.pCreateHdr(kNpwp, q("FImblnPelPenLN"), q("08"), 3, 2009, 0, q("-"), q("118"), kName,
                                    kAddress, kDeposit));
    EXPECT_EQ(rows("FImblnPelPenLN"), 1);
    EXPECT_EQ(row("FImblnPelPenLN"),
              q("-|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;15/03/2009;-;0;0;0;|"
                "15/03/2009|15/03/2009|"));
    CFWklDagang office;
    ASSERT_TRUE(office.pCreateHdr(kNpwp, q("FWklDagang"), q("10"), 3, 2009, 0, q("-"), q("118"), kName,
                                  kAddress, kDeposit));
    EXPECT_EQ(row("FWklDagang"),
              q("-|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;;;;3;2009;0;15/03/2009;-;0;0;0;|"
                "15/03/2009|15/03/2009|"));
    // Loaded by "-" and 0: old values 0; CFWklDagang's pHitPjk blanks the
    // remark, CPPhImbalanPelPenLN's leaves it Null.
    ASSERT_TRUE(office.pGet(kNpwp, q("FWklDagang"), q("10"), 3, 2009, 0, q("-"), q("118"), {}, {}, {}, 0));
    ASSERT_TRUE(office.pHitPjk(1));
    EXPECT_EQ(office.rs15Form().value(q("KETERANGAN")), QVariant(QString()));
    EXPECT_EQ(office.aTGLBAYAR().toDate(), kDeposit);
    ASSERT_TRUE(fees.pGet(kNpwp, q("FImblnPelPenLN"), q("08"), 3, 2009, 0, q("-"), q("118"), {}, {}, {}, 0));
    ASSERT_TRUE(fees.pHitPjk(1));
    EXPECT_TRUE(fees.rs15Form().value(q("KETERANGAN")).isNull());
    // The shipping payment names no importer: refused, nothing changes.
    fees.aNPWPLT(q("987654324012000"));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().isEmpty() || !messages->texts().first().isEmpty());
}

TEST_F(SelfPaid15, ALeftoverProvisionalEntryIsClearedAndMadeAnew) {
    // Plants an abandoned entry with amounts in it. Creating the header must reset it to zeros
    // under the new date, and not hand the old amounts to the next payment.
    addSelfPaid("FImblnPelPenLN", q("-"), 9'999'999, 9'999, 0, 0);
    CPPhImbalanPelPenLN fees;
    ASSERT_TRUE(fees.pCreateHdr(kNpwp, q("FImblnPelPenLN"), q("08"), 3, 2009, 0, q("-"), q("118"), kName,
                                kAddress, kDeposit));
    EXPECT_EQ(rows("FImblnPelPenLN"), 1);
    EXPECT_TRUE(row("FImblnPelPenLN").contains(q(";15/03/2009;-;0;0;0;|15/03/2009")))
        << row("FImblnPelPenLN").toStdString();
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SelfPaid15, AnEntryIsItsPeriodNumberAndSequence) {
    // The sequences 1, 10 and 11 share one number, so a search that only matched the beginning of
    // the sequence would find three entries for 1.
    addSelfPaid("FImblnPelPenLN", kR, 100, 1, 0, 1);
    addSelfPaid("FImblnPelPenLN", kR, 1000, 10, 0, 10);
    addSelfPaid("FImblnPelPenLN", kR, 1100, 11, 0, 11);
    // A month-11 entry whose text would match month 1's pattern.
    addSsp(q("FImblnPelPenLN"), q("08"), kR,
           textOf(q("FImblnPelPenLN"), {{q("NPWP"), kNpwp},
                                        {q("MS_PAJAK"), 11},
                                        {q("TH_PAJAK"), 2009},
                                        {q("KD_PEMBETULAN_KE"), 0},
                                        {q("NTTP"), kR},
                                        {q("SEQ"), 1},
                                        {q("JMLBRUTO"), 7}}),
           11);
    CPPhImbalanPelPenLN fees;
    ASSERT_TRUE(fees.pGet(kNpwp, q("FImblnPelPenLN"), q("08"), 3, 2009, 0, kR, q("118"), {}, {}, {}, 1));
    ASSERT_EQ(fees.rs15Form().recordCount(), 1);
    EXPECT_EQ(fees.rs15Form().value(q("JMLBRUTO")).toDouble(), 100);
    // Month 1 has no entry, although the one of month 11 has the same number and sequence. Finding
    // nothing is a success with no records.
    ASSERT_TRUE(fees.pGet(kNpwp, q("FImblnPelPenLN"), q("08"), 1, 2009, 0, kR, q("118"), {}, {}, {}, 1));
    EXPECT_EQ(fees.rs15Form().recordCount(), 0);
    EXPECT_EQ(fees.storedForm(kNpwp, 3, 2009, 0, kR, 10), std::optional<QString>(q("FImblnPelPenLN")));
    // An entry that is not stored gives an empty name, while a failed read gives no value, so
    // callers can tell the two apart.
    EXPECT_EQ(fees.storedForm(kNpwp, 3, 2009, 0, kR, 2), std::optional<QString>(QString()));
    mv::FaultInjection::failTable(q("DAT_SSP_PPh22"), true);
    EXPECT_EQ(fees.storedForm(kNpwp, 3, 2009, 0, kR, 10), std::nullopt);
    // Cleared at once, since an armed fault would also hit whatever reads the table next.
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SelfPaid15, ASaveMovesTheListAndRow4a) {
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(q("1111111111111111"), 10'000'000, 264'000));
    // Kept to show that the later saves move only the three amounts of row 4a and leave C4 alone.
    const QString c4 = row4a().section(u' ', 3);
    EXPECT_EQ(row4a(), q("10000000 2.64 264000 ") + c4);
    // A new entry: the provisional row becomes the payment, under SEQ 2.
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 4'700'000, 130'000));
    EXPECT_EQ(row("FImblnPelPenLN", kR).section(u'|', 0, 1),
              kR + q("|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;15/03/2009;") + kR +
                  q(";2;4700000;130000;"));
    EXPECT_EQ(rows("FImblnPelPenLN"), 2);
    EXPECT_EQ(lines("DImblnPelPenLN"), (QStringList{q("1111111111111111/1"), kR + q("/2")}));
    // 10,000,000 + 4,700,000 and 264,000 + 130,000. The rate of row 4a is worked out again from
    // the sums: 394,000 / 14,700,000 is 2.680 percent, stored as 2.68.
    EXPECT_EQ(totals("DImblnPelPenLN"), q("14700000/394000"));
    EXPECT_EQ(row4a(), q("14700000 2.68 394000 ") + c4);
    // Opened again with a lower tax: it moves to the end of the list.
    ASSERT_TRUE(saveEdited<CPPhImbalanPelPenLN>(kR, 2, 4'700'000, 125'000));
    EXPECT_EQ(lines("DImblnPelPenLN"), (QStringList{q("1111111111111111/1"), kR + q("/3")}));
    // The old tax of 130,000 is taken out and 125,000 put in, giving 389,000; the rate becomes
    // 2.646, stored as 2.65.
    EXPECT_EQ(totals("DImblnPelPenLN"), q("14700000/389000"));
    EXPECT_EQ(row4a(), q("14700000 2.65 389000 ") + c4);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid15, TheRateOfAnEmptyRow4a) {
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 4'700'000, 130'000));
    // 130,000 / 4,700,000 is 2.766 percent. The rate comes from the payment and not from the
    // default of 2.64.
    EXPECT_EQ(row4a().section(u' ', 0, 2), q("4700000 2.77 130000"));
}

TEST_F(SelfPaid15, ADeletionTakesTheEntryOutOfTheListAndRow4a) {
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 10'000'000, 264'000));
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 5'000'000, 132'000));
    EXPECT_EQ(totals("DImblnPelPenLN"), q("15000000/396000"));
    const QString c4 = row4a().section(u' ', 3);
    // Both payments have the same number, so the sequence alone decides which one goes. What
    // remains is 132,000 on 5,000,000, again 2.64.
    ASSERT_TRUE(remove<CPPhImbalanPelPenLN>(kR, 1));
    EXPECT_EQ(totals("DImblnPelPenLN"), q("5000000/132000"));
    EXPECT_EQ(row4a(), q("5000000 2.64 132000 ") + c4);
    EXPECT_EQ(lines("DImblnPelPenLN"), QStringList{kR + q("/2")});
    // The last one: the F113314 default rate, 0 without its rate row.
    setRates({{"F113313", 1.2}});
    // With no gross left a rate cannot be worked out, so the default is asked for and is 0 here.
    ASSERT_TRUE(remove<CPPhImbalanPelPenLN>(kR, 2));
    EXPECT_EQ(totals("DImblnPelPenLN"), q("0/0"));
    EXPECT_EQ(row4a(), q("0 0 0 ") + c4);
    EXPECT_EQ(rows("FImblnPelPenLN"), 0);
    EXPECT_TRUE(lines("DImblnPelPenLN").isEmpty());
    // The list is empty again, so this payment gets sequence 1, which the deletion below relies
    // on.
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 1'000, 10));
    setRates({{"F113314", 2.64}});
    ASSERT_TRUE(remove<CPPhImbalanPelPenLN>(kR, 1));
    // Had the payment's own rate been kept, this would read 1, from 10 / 1,000.
    EXPECT_EQ(row4a(), q("0 2.64 0 ") + c4);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid15, ATradeRepresentativePaymentNeverTouchesTheReturn) {
    // The full text is kept, so a change to any item of the return would be seen.
    const QString ret = storedReturn();
    ASSERT_TRUE(saveNew<CFWklDagang>(kR, 2'000'000, 40'000));
    EXPECT_EQ(totals("DWklDagang"), q("2000000/40000"));
    EXPECT_EQ(cn.scalar(q("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'DWklDagang'")).toString(),
              q("3;2009;1;987654324012000;PT IMPOR;JL GUDANG 2;2000000;40000;") + kR + q(";15/03/2009;"));
    ASSERT_TRUE(saveEdited<CFWklDagang>(kR, 1, 2'500'000, 50'000));
    EXPECT_EQ(totals("DWklDagang"), q("2500000/50000"));
    // The edit moved the line from 1 to 2, hence the 2 here.
    ASSERT_TRUE(remove<CFWklDagang>(kR, 2));
    EXPECT_EQ(totals("DWklDagang"), q("0/0"));
    EXPECT_EQ(storedReturn(), ret);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid15, AMissingHeaderIsMadeWithThePaymentsOwnNpwpNameAndAddress) {
    cn.execute(q("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DImblnPelPenLN'"));
    // Adds the profile of another taxpayer. A header filled from PROFILE instead of from the
    // payment would show PT LAIN.
    cn.execute(
        q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES ('099999999999000', 'PT LAIN', "
          "'JL LAIN')"));
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 1'000, 10));
    // The header made during the save is dated 10/04/2009, not with the payment's deposit date,
    // and already contains its 1,000 and 10.
    EXPECT_EQ(row("DImblnPelPenLN"),
              q("-|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;1000;10|"
                "10/04/2009|10/04/2009|"));
}

TEST_F(SelfPaid15, AnEntryChangedSinceItsLoadIsRefused) {
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(kR, 1'000, 10));
    // A changed text and a vanished row must both be refused with the same message. The second
    // round loads the entry anew, with the text the first one left.
    for (const char* change : {"UPDATE DAT_SSP_PPh22 SET DAT_FORM = REPLACE(DAT_FORM, ';1000;', ';2000;')",
                               "DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FImblnPelPenLN'"}) {
        SCOPED_TRACE(change);
        messages->clear();
        CPPhImbalanPelPenLN e;
        ASSERT_TRUE(e.pGet(kNpwp, q("FImblnPelPenLN"), q("08"), 3, 2009, 0, kR, q("118"), {}, {}, {}, 1));
        e.pAssignStatus(false, true, false);
        ASSERT_TRUE(e.pAssignOldValues());
        cn.execute(q(change));
        // Taken after the outside change, so only the refused update is measured.
        const QStringList before = snapshot();
        e.aPPH(20);
        {
            mv::ActionScope scope;
            EXPECT_FALSE(e.pUpdate() && scope.commit());
        }
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
    }
}

TEST_F(SelfPaid15, DeletingAnEntryNotStoredChangesNothing) {
    const QStringList before = snapshot();
    // Deleting an entry that is not there counts as a failure, with a message that names the
    // number.
    EXPECT_FALSE(remove<CPPhImbalanPelPenLN>(kR, 1));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(),
              QStringList{q("Data PPh Yang Dibayar Sendiri NTPP 1234567890123456 Tidak Ditemukan")});
}

TEST_F(SelfPaid15, TheNumberCheckAndTheNextSequence) {
    addSelfPaid("FImblnPelPenLN", kR, 1, 1);
    addSelfPaid("FImblnPelPenLN", q("-"), 1, 1, 0, 0);
    CPPhImbalanPelPenLN fees;
    CFWklDagang office;
    // A number is taken only within the same year, month, correction and form. The provisional "-"
    // does not count as taken, though such a row is stored.
    EXPECT_EQ(fees.pCheckNTTP(kNpwp, 2009, kR, 3, 0).recordCount(), 1);
    EXPECT_EQ(fees.pCheckNTTP(kNpwp, 2009, kR, 3, 1).recordCount(), 0);
    EXPECT_EQ(fees.pCheckNTTP(kNpwp, 2009, kR, 4, 0).recordCount(), 0);
    EXPECT_EQ(office.pCheckNTTP(kNpwp, 2009, kR, 3, 0).recordCount(), 0);
    EXPECT_EQ(fees.pCheckNTTP(kNpwp, 2009, q("-"), 3, 0).recordCount(), 0);

    // The sequence comes from the list lines and not from the payments, so an empty list gives 1
    // although two payments are stored.
    EXPECT_EQ(fees.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(1));
    CDPPhImbalanPelPenLN list;
    for (int seq : {1, 2, 5}) ASSERT_TRUE(list.pCreateD113203Hdr(3, 2009, 0, 0, q("N"), {}, {}, 1, 1, seq));
    addLine(q("LAMPIRAN_SSP_PPh22"), q("DImblnPelPenLN"), 9, q("N"), q("3;2009;9;1;1;N;;"), 3, 2009, 0, 1);
    ASSERT_TRUE(CDWklDagang().pCreateDaftarHdr({}, {}, {}, 3, 2009, 0, 0, q("N"), {}, {}, 1, 1, 8));
    EXPECT_EQ(fees.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(6));
    EXPECT_EQ(office.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(9));
    mv::FaultInjection::failTable(q("LAMPIRAN_SSP_PPh22"), true);
    EXPECT_EQ(fees.pGetMaxSeqNo(3, 2009, 0, 0), std::nullopt);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SelfPaid15, TheListHeaders) {
    // Removes the headers made by the set-up, so that those created here are the only ones.
    clearFamily();
    ASSERT_TRUE(CDPPhImbalanPelPenLN().pCreateHdrInduk(3, 2009, 0, kNpwp, kAddress, kName, kDeposit));
    ASSERT_TRUE(CDWklDagang().pCreateHdrInduk(3, 2009, 0, kNpwp, kAddress, kName, kDeposit));
    EXPECT_EQ(
        row("DImblnPelPenLN"),
        q("-|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;0;0|15/03/2009|15/03/2009|"));
    EXPECT_EQ(row("DWklDagang"),
              q("-|012345674123000;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;3;2009;0;15/03/2009;"
                "15/03/2009;0;0|15/03/2009|15/03/2009|"));
    // Twice: two rows (callers test first).
    ASSERT_TRUE(CDPPhImbalanPelPenLN().pCreateHdrInduk(3, 2009, 0, kNpwp, kAddress, kName, kDeposit));
    EXPECT_EQ(rows("DImblnPelPenLN"), 2);
    // Two headers still answer true; the check asks whether there is one, not how many.
    EXPECT_EQ(CDPPhImbalanPelPenLN().pCheckHdr(kNpwp, 3, 2009, 0), std::optional<bool>(true));
    EXPECT_EQ(CDWklDagang().pCheckHdr(kNpwp, 4, 2009, 0), std::optional<bool>(false));

    // The dates: stored by pUpdate only, at items 7 and 8.
    CDWklDagang office;
    ASSERT_TRUE(office.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
    // The setters change only the loaded header. The stored text keeps 15/03/2009 until pUpdate
    // writes both dates.
    office.aTGL_SETOR(QDate(2009, 4, 5));
    office.aTGL_LAPOR(QDate(2009, 4, 20));
    EXPECT_EQ(itemOf(stored(q("DAT_SSP_PPh22"), q("DWklDagang")), 7), q("15/03/2009"));
    ASSERT_TRUE(office.pUpdate());
    const QString text = stored(q("DAT_SSP_PPh22"), q("DWklDagang"));
    EXPECT_EQ(itemOf(text, 7) + u' ' + itemOf(text, 8), q("05/04/2009 20/04/2009"));
    EXPECT_EQ(office.aTGL_LAPOR(), QDate(2009, 4, 20));
    EXPECT_EQ(office.aTotalPPh(), std::optional<double>(0));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(SelfPaid15, TheListTotals) {
    CDPPhImbalanPelPenLN list;
    ASSERT_TRUE(list.pGetD113203(kNpwp, 3, q("2009"), q("0")));
    // A list without lines must total 0 and not stay empty.
    ASSERT_TRUE(list.pPPhFinal(1));
    EXPECT_EQ(list.rs15Form().value(q("JMLPHSL")).toDouble(), 0);
    EXPECT_EQ(list.rs15Form().value(q("JmlPPh")).toDouble(), 0);
    int seq = 0;
    // The gross total leaves out the negative line and the empty one: 100 + 50 = 150, not 130.
    // Each line has a tax of 1 and all four count, so the tax total is 4.
    for (const QVariant& gross : {QVariant(100), QVariant(-20), QVariant(), QVariant(50)}) {
        ++seq;
        addLine(q("LAMPIRAN_SSP_PPh22"), q("DImblnPelPenLN"), seq, q("N"),
                q("3;2009;%1;%2;1;N;;").arg(seq).arg(gross.isNull() ? QString() : gross.toString()));
    }
    ASSERT_TRUE(list.pGetD113203(kNpwp, 3, q("2009"), q("0")));
    ASSERT_TRUE(list.pPPhFinal(1));
    EXPECT_EQ(list.rs15Form().value(q("JMLPHSL")).toDouble(), 150);
    EXPECT_EQ(list.rs15Form().value(q("JmlPPh")).toDouble(), 4);

    // Starting from 100 and 50, add and edit put the amounts on top, while delete and no flag at
    // all take them off. A sum below zero is held at 0 for that total alone: 100 - 200 gives 0,
    // while the tax still becomes 50 - 20 = 30.
    const struct {
        bool add, edit, del;
        double gross, tax;
        const char* want;
    } cases[] = {
        {false, true, false, -200, -20, "0/30"},
        {true, false, false, 10, 5, "110/55"},
        {false, false, false, 10, 5, "90/45"},
        {false, false, true, 10, 5, "90/45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        CDPPhImbalanPelPenLN l;
        // Loaded anew for each case, because the totals set below are in memory only and must not
        // carry over.
        ASSERT_TRUE(l.pGetD113203Induk(kNpwp, 3, q("2009"), q("0")));
        l.rs15Form().setValue(q("JMLPHSL"), 100);
        l.rs15Form().setValue(q("JmlPPh"), 50);
        l.pAssignStatus(c.add, c.edit, c.del);
        ASSERT_TRUE(l.pJmlPajak(c.gross, c.tax));
        EXPECT_EQ(
            l.rs15Form().value(q("JMLPHSL")).toString() + u'/' + l.rs15Form().value(q("JmlPPh")).toString(),
            q(c.want));
    }
    // An empty total stays empty.
    CDWklDagang office;
    ASSERT_TRUE(office.pGetDaftarInduk(kNpwp, 3, q("2009"), q("0")));
    // The gross still moves from 0 to 10, so an empty tax total does not stop the other one.
    // Reading it then gives no value and one message.
    office.rs15Form().setValue(q("TOTALPPH"), QVariant());
    office.pAssignStatus(true, false, false);
    ASSERT_TRUE(office.pJmlPajak(10, 5));
    EXPECT_TRUE(office.rs15Form().value(q("TOTALPPH")).isNull());
    EXPECT_EQ(office.rs15Form().value(q("TOTALPHSL")).toDouble(), 10);
    EXPECT_EQ(office.aTotalPPh(), std::nullopt);
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SelfPaid15, TheLineWriterAndDeleter) {
    CDPPhImbalanPelPenLN fees;
    CDWklDagang office;
    ASSERT_TRUE(fees.pCreateD113203Hdr(3, 2009, 0, 0, kR, kDeposit, q("A"), 10, 1, 1));
    // The same period, number and sequence replace the line instead of adding one: only remark B
    // with 20 and 2 is left.
    ASSERT_TRUE(fees.pCreateD113203Hdr(3, 2009, 0, 0, kR, kDeposit, q("B"), 20, 2, 1));
    EXPECT_EQ(
        cn.scalar(q("SELECT DAT_FORM FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'DImblnPelPenLN'")).toString(),
        q("3;2009;1;20;2;") + kR + q(";15/03/2009;B"));
    ASSERT_TRUE(fees.pCreateD113203Hdr(3, 2009, 0, 0, kR, kDeposit, {}, 20, 2, 2));
    EXPECT_EQ(lines("DImblnPelPenLN"), (QStringList{kR + q("/1"), kR + q("/2")}));
    ASSERT_TRUE(office.pCreateDaftarHdr(q("N"), q("M"), q("A"), 3, 2009, 0, 0, kR, kDeposit, {}, 1, 1, 1));
    // Each class deletes from its own list whatever form name it is given. Here the name of the
    // other list is passed, and that list must keep both its lines.
    ASSERT_TRUE(office.pDeleteDaftarColl(q("DImblnPelPenLN"), 3, 2009, 0, kR, 0, 1));
    EXPECT_TRUE(lines("DWklDagang").isEmpty());
    EXPECT_EQ(lines("DImblnPelPenLN").size(), 2);
    ASSERT_TRUE(fees.pDeleteD113203Coll(q("DWklDagang"), 3, 2009, 0, kR, 0, 1));
    EXPECT_EQ(lines("DImblnPelPenLN"), QStringList{kR + q("/2")});
}

TEST_F(SelfPaid15, FaultsLeaveNothing) {
    ASSERT_TRUE(saveNew<CPPhImbalanPelPenLN>(q("1111111111111111"), 1'000, 10));
    ASSERT_TRUE(saveNew<CFWklDagang>(q("1111111111111111"), 1'000, 10));
    // Runs one action under faults, with a fresh message list. The bound of more than 3 makes sure
    // that several steps were really hit.
    const auto sweep = [&](const std::function<bool()>& action) {
        messages->clear();
        const int faults = mv::test::sweepFaults(
            *messages,
            [&] {
                // Limited to the three tables the actions write: return, payments and list lines.
                return mv::test::snapshot(cn,
                                          {q("DS_FORM_INDUK"), q("DAT_SSP_PPh22"), q("LAMPIRAN_SSP_PPh22")});
            },
            action);
        EXPECT_GT(faults, 3);
    };
    sweep([&] { return saveNew<CPPhImbalanPelPenLN>(kR, 4'700'000, 130'000); });
    // The sweeps build on each other: the new payment was stored as sequence 2, this edit moves it
    // to 3, and the deletion takes 3. So each sweep has to end with a run that passed.
    sweep([&] { return saveEdited<CPPhImbalanPelPenLN>(kR, 2, 4'000'000, 100'000); });
    sweep([&] { return remove<CPPhImbalanPelPenLN>(kR, 3); });
    // The other class has its own list, so its numbers start over and follow the same 2 and 3.
    sweep([&] { return saveNew<CFWklDagang>(kR, 4'700'000, 130'000); });
    sweep([&] { return saveEdited<CFWklDagang>(kR, 2, 4'000'000, 100'000); });
    sweep([&] { return remove<CFWklDagang>(kR, 3); });
}
