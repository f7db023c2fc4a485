/*
 * Checks what the self-paid rent and construction classes store in DAT_SSP_PPh22 and
 * LAMPIRAN_SSP_PPh22, often by comparing whole semicolon-joined texts with literals. The list
 * classes create a header and its payment lines, then bring the header totals up to date by
 * difference or by a recompute over the lines. The entry classes store a placeholder under the
 * number "-", load a payment by number and line number, and give out the next line number. Results
 * therefore depend on what the same test stored earlier.
 */
#include "ListFixture4_2.h"
#include "SelfPaidEntry4_2.h"
#include "SelfPaidList4_2.h"
#include "mv/ActionScope.h"

using namespace fixture4_2;

namespace {

class SelfPaid4_2Test : public Period4_2Test {
  protected:
    // The stored rows of a self-paid form, as "NOBUKTI|DAT_FORM|TGL_REKAM|TGL_UBAH".
    QStringList rows(const QString& form) {
        QStringList out;
        // Ordering by rowid returns the rows in insertion order, so a list can be compared by
        // position. In SQL a NULL in one of the four columns would make the whole joined text
        // NULL.
        mv::Cursor c = cn.cursor(q("SELECT NOBUKTI || '|' || DAT_FORM || '|' || TGL_REKAM || '|' || TGL_UBAH "
                                   "FROM DAT_SSP_PPh22 WHERE KD_FORM = ? ORDER BY rowid"),
                                 {form});
        while (c.next()) out << c.value(0).toString();
        return out;
    }
    QString listHeader(const QString& form, int month = 3) {
        return cn
            .scalar(q("SELECT DAT_FORM FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND MS_PAJAK = ?"), {form, month})
            .toString();
    }
    QStringList spLines(const QString& form, int month = 3) {
        return lines(form, 0, month, 2009, q("LAMPIRAN_SSP_PPh22"));
    }
    // A stored rent payment as the import writes one.
    void addRent(const QString& nttp, double seq, double bruto, double pph, int month = 3,
                 const QString& npwp = kNpwp) {
        // The INSERT names no columns, so its twelve values must follow the table's column order.
        // NPWP, month and number go in twice, as columns and inside the text, and must agree. The
        // two recording dates stay at 01/03/2009 whatever the month.
        cn.execute(q("INSERT INTO DAT_SSP_PPh22 VALUES (?, 'FSewaTnhBgn', '12', ?, 2009, 0, ?, '113', ?, "
                     "'01/03/2009', '01/03/2009', '')"),
                   {npwp, month, nttp,
                    textOf(q("FSewaTnhBgn"), {{q("npwp"), npwp},
                                              {q("MS_PAJAK"), month},
                                              {q("TH_PAJAK"), 2009},
                                              {q("KD_PEMBETULAN_KE"), 0},
                                              {q("Tgl_Potong"), QDate(2009, month, 10)},
                                              {q("NTTP"), nttp},
                                              {q("SEQ"), seq},
                                              {q("JMLBRUTO"), bruto},
                                              {q("PPH"), pph}})});
    }
};

TEST_F(SelfPaid4_2Test, TheHeaderAndLineTexts) {
    CDPPhSewaTanahBangunan rent;
    ASSERT_TRUE(rent.pCreateHdrInduk(3, 2009, 0, kNpwp, q("Jl. B"), q("PT A"), QDate(2009, 3, 1)));
    // The address is passed before the name but stored after it. The last three items are the
    // correction number and the two totals, which start at 0.
    EXPECT_EQ(rows(q("DSewaTnhBgn")),
              QStringList{q("-|") + kNpwp + q(";PT A;Jl. B;3;2009;0;0;0|01/03/2009|01/03/2009")});
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE JENIS_DOKUMEN = '11' AND KD_JENIS_PAJAK = '113' "
                "AND NIP = ''")),
        1);
    const QString t = q("1234567890123456");
    ASSERT_TRUE(rent.pCreateD113203Hdr(3, 2009, 0, 0, t, QDate(2009, 3, 10), {}, 500, 50, 2, q("Blok C")));
    // The payment number and line number come first, then the stored text, where the rent line has
    // the location after the tax. The construction line below has no such item and goes from 50
    // straight to the number.
    EXPECT_EQ(spLines(q("DSewaTnhBgn")),
              QStringList{t + q(":2:3;2009;2;500;50;Blok C;") + t + q(";10/03/2009;")});
    CDPPhJasaKonstruksi construction;
    ASSERT_TRUE(construction.pCreateD113203Hdr(3, 2009, 0, 0, t, QDate(2009, 3, 10), {}, 500, 50, 2));
    EXPECT_EQ(spLines(q("DJasaKonstruksi")),
              QStringList{t + q(":2:3;2009;2;500;50;") + t + q(";10/03/2009;")});
    // The same key replaces its line; another line number adds one.
    ASSERT_TRUE(
        rent.pCreateD113203Hdr(3, 2009, 0, 0, t, QDate(2009, 3, 10), q("x"), 600, 60, 2, q("Blok C")));
    ASSERT_TRUE(rent.pCreateD113203Hdr(3, 2009, 0, 0, t, QDate(2009, 3, 10), {}, 700, 70, 3, q("Blok C")));
    EXPECT_EQ(seqs(q("DSewaTnhBgn")), QString());  // not in DS_FORM_LAMPIRAN
    EXPECT_EQ(spLines(q("DSewaTnhBgn")).size(), 2);
    ASSERT_TRUE(rent.pDeleteD113203Coll(q("X"), 3, 2009, 0, t, 0, 2));
    ASSERT_TRUE(rent.pDeleteD113203Coll(q("X"), 3, 2009, 0, t, 0, 9));  // no such line: nothing
    EXPECT_EQ(spLines(q("DSewaTnhBgn")),
              QStringList{t + q(":3:3;2009;3;700;70;Blok C;") + t + q(";10/03/2009;")});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SelfPaid4_2Test, TotalsByDifferenceAreFlooredAndRecomputed) {
    CDPPhSewaTanahBangunan setUp;
    ASSERT_TRUE(setUp.pCreateHdrInduk(3, 2009, 0, kNpwp, kAddress, kName, kToday));
    // Puts the header back to known totals through an object of its own, so that a case does not
    // start from the result of the one before.
    const auto setTotals = [&](double phsl, double pph) {
        CDPPhSewaTanahBangunan l;
        ASSERT_TRUE(l.pGetD113203Induk(kNpwp, 3, 2009, 0));
        l.rs4_2Form().setValue(q("JmlPHSL"), phsl);
        l.rs4_2Form().setValue(q("JmlPPh"), pph);
        ASSERT_TRUE(l.pUpdate());
    };
    // Each case starts from 1000;100. Adding 500 gives 1500, and an edit adds its signed
    // difference, so -300 gives 700. Deleting 1500 would give -500 and is held at 0. With no flag
    // set the amount is subtracted as for a delete (900), and with edit and delete both set the
    // edit wins (1100).
    struct Case {
        bool add, edit, del;
        double phsl, pph;
        const char* totals;
    } cases[] = {
        {true, false, false, 500, 50, "1500;150"}, {false, true, false, -300, -30, "700;70"},
        {false, false, true, 1500, 150, "0;0"},    {false, false, false, 100, 10, "900;90"},
        {false, true, true, 100, 10, "1100;110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totals);
        setTotals(1000, 100);
        CDPPhSewaTanahBangunan list;
        ASSERT_TRUE(list.pGetD113203Induk(kNpwp, 3, 2009, 0));
        list.pAssignStatus(c.add, c.edit, c.del);
        ASSERT_TRUE(list.pJmlPajak(c.phsl, c.pph));
        ASSERT_TRUE(list.pUpdate());
        EXPECT_EQ(listHeader(q("DSewaTnhBgn")).section(u';', 6), q(c.totals));
    }
    // The recompute counts each amount of 0 or more on its own.
    CDPPhSewaTanahBangunan empty;
    // The header still holds 1100;110 from the last case and there are no lines yet, so 0;0 shows
    // that the recompute replaces the totals instead of adding to them.
    ASSERT_TRUE(empty.pGetD113203(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(empty.pPPhFinal(1));
    ASSERT_TRUE(empty.pUpdateInduk());
    EXPECT_EQ(listHeader(q("DSewaTnhBgn")).section(u';', 6), q("0;0"));
    for (const auto& [seq, phsl, pph] : {std::tuple{1, 1000, 100}, {2, 500, 50}, {3, -200, 20}}) {
        ASSERT_TRUE(setUp.pCreateD113203Hdr(3, 2009, 0, 0, q("N"), {}, {}, phsl, pph, seq, {}));
    }
    CDPPhSewaTanahBangunan list;
    ASSERT_TRUE(list.pGetD113203(kNpwp, 3, 2009, 0));
    ASSERT_TRUE(list.pPPhFinal(42));
    ASSERT_TRUE(list.pUpdateInduk());
    EXPECT_EQ(listHeader(q("DSewaTnhBgn")).section(u';', 6), q("1500;170"));
}

TEST_F(SelfPaid4_2Test, APlaceholder) {
    CPPhSewaTanahBangunan rent;
    ASSERT_TRUE(rent.pCreateHdr(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("-"), q("113"), kName,
                                kAddress, QDate(2009, 3, 15)));
    // Repeating the call with the same key must succeed and still leave one row, as the
    // single-entry list below requires.
    ASSERT_TRUE(rent.pCreateHdr(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("-"), q("113"), kName,
                                kAddress, QDate(2009, 3, 15)));
    const QString six = kNpwp + u';' + kName + u';' + kAddress + q(";3;2009;0;");
    EXPECT_EQ(rows(q("FSewaTnhBgn")),
              QStringList{q("-|") + six + q(";15/03/2009;-;0;0;0;|15/03/2009|15/03/2009")});
    CPPhJasaKonstruksi construction;
    ASSERT_TRUE(construction.pCreateHdr(kNpwp, q("FJasaKonstruksi"), q("14"), 3, 2009, 0, q("-"), q("113"),
                                        kName, kAddress, QDate(2009, 3, 15)));
    EXPECT_EQ(rows(q("FJasaKonstruksi")),
              QStringList{q("-|") + six + q("15/03/2009;-;0;0;0;|15/03/2009|15/03/2009")});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE JENIS_DOKUMEN = '14' AND NIP = ''")), 1);
    // The placeholder loads by "-" and line number 0; the old values are 0.
    ASSERT_TRUE(rent.pGet(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("-"), q("113"), {}, {}, {}, 0));
    ASSERT_EQ(rent.rs4_2Form().recordCount(), 1);
    EXPECT_TRUE(rent.pAssignOldValues());
    EXPECT_EQ(rent.aTGL_POTONG().toDate(), QDate(2009, 3, 15));
    // Finding no match is not a failure: pGet returns true with an empty record set, so a caller
    // has to look at recordCount as well.
    ASSERT_TRUE(rent.pGet(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("-"), q("113"), {}, {}, {}, 1));
    EXPECT_EQ(rent.rs4_2Form().recordCount(), 0);
    // pDelete removes the placeholder, nothing else.
    ASSERT_TRUE(rent.pDelete(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("-"), q("113"), {}, {}, {}));
    EXPECT_TRUE(rows(q("FSewaTnhBgn")).isEmpty());
    EXPECT_EQ(rows(q("FJasaKonstruksi")).size(), 1);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SelfPaid4_2Test, TheNextLineNumber) {
    CPPhSewaTanahBangunan rent;
    EXPECT_EQ(rent.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(1));
    CDPPhSewaTanahBangunan list;
    // The gap after 2 is deliberate: the next number is the highest plus one, 6, and the free 3
    // and 4 are not handed out.
    for (int seq : {1, 2, 5})
        ASSERT_TRUE(list.pCreateD113203Hdr(3, 2009, 0, 0, q("N"), {}, {}, 1, 1, seq, {}));
    CDPPhJasaKonstruksi other;
    ASSERT_TRUE(other.pCreateD113203Hdr(3, 2009, 0, 0, q("N"), {}, {}, 1, 1, 9));
    ASSERT_TRUE(list.pCreateD113203Hdr(4, 2009, 0, 0, q("N"), {}, {}, 1, 1, 8, {}));
    EXPECT_EQ(rent.pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(6));
    EXPECT_EQ(CPPhJasaKonstruksi().pGetMaxSeqNo(3, 2009, 0, 0), std::optional<double>(10));
    // A failed read must give no number at all. Falling back to 1 would point at a line that
    // already exists and, since the same key replaces its line, could overwrite it.
    mv::FaultInjection::failTable(q("LAMPIRAN_SSP_PPh22"), true);
    EXPECT_EQ(rent.pGetMaxSeqNo(3, 2009, 0, 0), std::nullopt);
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(SelfPaid4_2Test, APaymentIsItsNumberAndLineNumber) {
    addRent(q("1234567890123456"), 1, 100, 10);
    addRent(q("1234567890123456"), 2, 200, 20);
    addRent(q("12%4567890123456"), 1, 300, 30);
    CPPhSewaTanahBangunan rent;
    ASSERT_TRUE(rent.pGet(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("1234567890123456"), q("113"), {},
                          {}, {}, 2));
    ASSERT_EQ(rent.rs4_2Form().recordCount(), 1);
    EXPECT_EQ(rent.rs4_2Form().value(q("JMLBRUTO")).toDouble(), 200);
    // A pattern character in a stored NTPP matches itself only.
    ASSERT_TRUE(rent.pGet(kNpwp, q("FSewaTnhBgn"), q("12"), 3, 2009, 0, q("12_4567890123456"), q("113"), {},
                          {}, {}, 1));
    EXPECT_EQ(rent.rs4_2Form().recordCount(), 0);
    // Rent has one more item than construction between the correction number and the payment
    // number, hence two "%" items here and one below. The placeholder text
    // "3;2009;0;;15/03/2009;-;0;" shows them: an empty item, then the date. Wildcards within the
    // number itself are escaped with a backslash.
    EXPECT_EQ(selfpaid4_2::entryKeyPattern(selfpaid4_2::kRent, 3, 2009, 0, q("12%4_"), 2),
              q("%3;2009;0;%;%;12\\%4\\_;2;%"));
    EXPECT_EQ(selfpaid4_2::entryKeyPattern(selfpaid4_2::kConstruction, 3, 2009, 0, q("N"), 2),
              q("%3;2009;0;%;N;2;%"));
    // The number among the rent payments of the NPWP and period only.
    addRent(q("777"), 1, 1, 1, 4);
    addRent(q("777"), 1, 1, 1, 3, q("099999999999000"));
    // Changing the form code alone moves the payment to construction, so the same number must now
    // be missing for rent and found for construction.
    cn.execute(q("UPDATE DAT_SSP_PPh22 SET KD_FORM = 'FJasaKonstruksi' WHERE NOBUKTI = '12%4567890123456'"));
    // The NPWP's own 777 is in April, and the one in March belongs to another NPWP, so March finds
    // nothing.
    EXPECT_EQ(rent.pCheckNTTP(kNpwp, 2009, q("777"), 3, 0).recordCount(), 0);
    EXPECT_EQ(rent.pCheckNTTP(kNpwp, 2009, q("777"), 4, 0).recordCount(), 1);
    EXPECT_EQ(rent.pCheckNTTP(kNpwp, 2009, q("12%4567890123456"), 3, 0).recordCount(), 0);
    EXPECT_EQ(CPPhJasaKonstruksi().pCheckNTTP(kNpwp, 2009, q("12%4567890123456"), 3, 0).recordCount(), 1);
    EXPECT_EQ(rent.pCheckNTTP(kNpwp, 2009, q("1234567890123456"), 3, 0).recordCount(), 2);
}

}  // namespace
