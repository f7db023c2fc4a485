/*
 * Exercises two lists of share-sale slips: D113207, which keeps one header for each exchange in a
 * period, and D113208, which keeps a single header for the period. A save in the first looks for
 * the exchange's header, creates it if absent, writes the line and applies the change to the
 * totals, then takes the old amounts from another header if the slip moved. A save in the second
 * has no header to look for or create. Both run as one action, and the tests check matching of
 * exchanges, totals, repeated updates and rollback.
 */
#include "CD113207.h"
#include "CD113208.h"
#include "ListFixture4_2.h"
#include "mv/ActionScope.h"

using namespace fixture4_2;

namespace {

// The date is only the date written in the line. The period comes from the month passed to save(),
// so a slip saved for month 2 may keep the default January date.
struct Sale {
    const char* number;
    const char* exchange;
    double founder, nonFounder;
    QDate date = QDate(2009, 1, 5);
};

class DailyList4_2Test : public Period4_2Test {
  protected:
    // A share-sale slip's save into the daily list, as the slip class
    // carries it (calling order 1), in one action; `moved` the exchange the
    // slip had, with its old amounts.
    bool save(const Sale& s, bool add, double founderChange, double nonFounderChange, int month = 1,
              const Sale* moved = nullptr) {
        mv::ActionScope scope;
        // The steps sit in a lambda so that an early return ends them but still reaches commit()
        // below.
        const auto run = [&] {
            CD113207 list;
            const std::optional<bool> has = list.pCheckHdr(kNpwp, month, 2009, 0, q(s.exchange));
            // An empty answer means the check failed, which is not the same as "no header". Going
            // on would risk a second header for an exchange that has one.
            if (!has) return false;
            if (!*has && !list.pCreateHdrInduk(month, 2009, 0, q(s.exchange), kNpwp, kAddress, kName, kToday))
                return false;
            // The fourth amount is the sum of the other three, and the third is always 0 here:
            // 600, 300, 0 and 900.
            if (!list.pCreateD113207Hdr(month, 2009, 0, 0, q(s.number), {}, {}, {}, s.date, q(s.exchange),
                                        s.founder, s.nonFounder, 0, s.founder + s.nonFounder))
                return false;
            // A slip that is not new counts as an edit, so in both cases the change given is added
            // to the exchange's totals.
            list.pAssignStatus(add, !add, false);
            if (!list.pGetInduk(kNpwp, month, 2009, 0, q(s.exchange)) ||
                !list.pHitDaftar(founderChange, nonFounderChange, 0, founderChange + nonFounderChange) ||
                !list.pUpdate())
                return false;
            if (!moved) return true;
            // The same object now serves the old exchange. The flags must change to deletion and
            // the old header must be loaded before pHitDaftar(), or the old amounts would be
            // added, or taken from the new exchange.
            list.pAssignStatus(false, false, true);
            return list.pGetInduk(kNpwp, month, 2009, 0, q(moved->exchange)) &&
                   list.pHitDaftar(moved->founder, moved->nonFounder, 0,
                                   moved->founder + moved->nonFounder) &&
                   list.pUpdate();
        };
        const bool done = run();
        return scope.commit() && done;
    }
    // The whole amounts of a new slip are its change.
    bool saveNew(const Sale& s, int month = 1) { return save(s, true, s.founder, s.nonFounder, month); }
    // The kinds and exchanges of the period's headers, "09 JAKARTA".
    QStringList headers(int month = 1) {
        QStringList out;
        mv::Cursor c =
            cn.cursor(q("SELECT JENIS_DOKUMEN, DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207' "
                        "AND MS_PAJAK = ? ORDER BY rowid"),
                      {month});
        // The first six items are taxpayer number, name, address, month, year and correction.
        // Skipping them leaves the exchange and its four totals.
        while (c.next())
            out << c.value(0).toString() + u' ' + c.value(1).toString().split(u';').mid(6).join(u';');
        return out;
    }
};

TEST_F(DailyList4_2Test, TheFirstSlipOnAnExchangeCreatesItsHeader) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    addHeader(q("D113207"), 1, 2009, 0, q("SURABAYA"), q("10"));
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA BARU", 0, 0}));
    // The new header takes "11", one past the highest kind in the period. JAKARTA BARU does not
    // share the header of JAKARTA, although its name begins the same way.
    EXPECT_EQ(headers(),
              (QStringList{q("09 JAKARTA;0;0;0;0"), q("10 SURABAYA;0;0;0;0"), q("11 JAKARTA BARU;0;0;0;0")}));
    EXPECT_EQ(header(q("D113207"), 1, 2009, q("11")).section(u';', 0, 5),
              kNpwp + u';' + kName + u';' + kAddress + q(";1;2009;0"));
    // A period without any header: its first is "09".
    ASSERT_TRUE(saveNew({"000002/PPH4", "SURABAYA", 10, 20}, 2));
    // Kinds are numbered within a period: January already has "09" to "11", and February starts at
    // "09" again.
    EXPECT_EQ(headers(2), QStringList{q("09 SURABAYA;10;20;0;30")});
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE TGL_REKAM = '10/04/2009' AND NIP = ''")), 2);
}

TEST_F(DailyList4_2Test, TheLineText) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA", 600, 300}));
    // The item after the slip number is the line's SEQ, here 1. The last amount, 900, is the total
    // of the three before it.
    EXPECT_EQ(lines(q("D113207"), 0, 1),
              QStringList{q("000001/PPH4:1:1;2009;JAKARTA;05/01/2009;000001/PPH4;1;600;300;0;900;TF")});
    EXPECT_EQ(headers(), QStringList{q("09 JAKARTA;600;300;0;900")});
}

// Exchanges are matched whole: JAKARTA never finds JAKARTA BARU, and a
// name holding "%" matches itself only.
TEST_F(DailyList4_2Test, AnExchangeIsMatchedExactly) {
    // The longer name is stored first, so a search by the beginning of the name would meet JAKARTA
    // BARU before JAKARTA.
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA BARU"), q("09"));
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("10"));
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA BARU", 100, 0}));
    ASSERT_TRUE(saveNew({"000002/PPH4", "JAKARTA", 200, 0}));
    CD113207 list;
    EXPECT_EQ(list.pCheckHdr(kNpwp, 1, 2009, 0, q("JAKARTA")), std::optional<bool>(true));
    // Upper and lower case are the same for an exchange name, but part of a name or a "%" finds
    // nothing.
    EXPECT_EQ(list.pCheckHdr(kNpwp, 1, 2009, 0, q("jakarta baru")), std::optional<bool>(true));
    EXPECT_EQ(list.pCheckHdr(kNpwp, 1, 2009, 0, q("JAK")), std::optional<bool>(false));
    EXPECT_EQ(list.pCheckHdr(kNpwp, 1, 2009, 0, q("JAK%")), std::optional<bool>(false));
    ASSERT_TRUE(list.pGetInduk(kNpwp, 1, 2009, 0, q("JAKARTA")));
    EXPECT_EQ(list.aBursa(), q("JAKARTA"));
    // 200 is the amount of the JAKARTA slip alone. Loading the other header would give 100, and
    // mixing the two would give 300.
    EXPECT_EQ(list.rs4_2Form().value(q("TotShmPdr")).toDouble(), 200);
    ASSERT_TRUE(list.pGetD113207(kNpwp, 1, 2009, 0, q("JAKARTA")));
    ASSERT_EQ(list.rs4_2FormColl1().recordCount(), 1);
    EXPECT_EQ(list.rs4_2FormColl1().value(q("NOBUKTI")).toString(), q("000002/PPH4"));
    // "JAK%" typed as a name: a header and line of its own, nothing else.
    ASSERT_TRUE(saveNew({"000003/PPH4", "JAK%", 5, 0}));
    CD113207 odd;
    ASSERT_TRUE(odd.pGetD113207(kNpwp, 1, 2009, 0, q("JAK%")));
    EXPECT_EQ(odd.aBursa(), q("JAK%"));
    ASSERT_EQ(odd.rs4_2FormColl1().recordCount(), 1);
    EXPECT_EQ(odd.rs4_2FormColl1().value(q("NOBUKTI")).toString(), q("000003/PPH4"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DailyList4_2Test, ASlipMovedToAnotherExchangeMovesItsAmountsAndKeepsItsSeq) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    addHeader(q("D113207"), 1, 2009, 0, q("SURABAYA"), q("10"));
    // This slip takes SEQ 1, so the slip moved below has SEQ 2 and a number kept can be told from
    // one counted anew from 1.
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA", 50, 0}));
    const Sale old{"000002/PPH4", "JAKARTA", 600, 300};
    ASSERT_TRUE(saveNew(old));
    ASSERT_TRUE(saveNew({"000003/PPH4", "SURABAYA", 7, 0}));
    // The slip's calls at a change of exchange: the new exchange gains the
    // full new amounts, the old one loses the old amounts.
    ASSERT_TRUE(save({"000002/PPH4", "SURABAYA", 400, 100}, false, 400, 100, 1, &old));
    // JAKARTA falls from 650 and 300 back to 50 and 0, and SURABAYA rises from 7 to 407 and from 0
    // to 100. The totals at the end follow: 50 and 507.
    EXPECT_EQ(headers(), (QStringList{q("09 JAKARTA;50;0;0;50"), q("10 SURABAYA;407;100;0;507")}));
    EXPECT_EQ(lines(q("D113207"), 0, 1).filter(q("000002/PPH4:")),
              QStringList{q("000002/PPH4:2:1;2009;SURABAYA;05/01/2009;000002/PPH4;2;400;100;0;500;TF")});
}

TEST_F(DailyList4_2Test, Recompute) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    CD113207 empty;
    ASSERT_TRUE(empty.pGetD113207(kNpwp, 1, 2009, 0, q("JAKARTA")));
    // The 99 is set in memory only. With no lines to sum, the recomputation has to write 0 over it
    // instead of leaving the old value.
    empty.rs4_2Form().setValue(q("Total"), 99);
    ASSERT_TRUE(empty.pPPhPs4(1));
    EXPECT_EQ(empty.rs4_2Form().value(q("Total")).toDouble(), 0);
    for (const auto& [number, jml] :
         {std::pair{"1", QVariant(500)}, {"2", QVariant(-200)}, {"3", QVariant()}})
        addLine(q("DS_FORM_LAMPIRAN"), q("D113207"), 1, q(number),
                textOf(q("D113207-Coll"), {{q("MS_PAJAK"), 1},
                                           {q("TH_PAJAK"), 2009},
                                           {q("BURSA"), q("JAKARTA")},
                                           {q("JML"), jml},
                                           {q("JmlShmPdr"), 1}}),
                1);
    // The January key "1;2009;JAKARTA" inside a November line is no January line.
    addLine(
        q("DS_FORM_LAMPIRAN"), q("D113207"), 1, q("4"),
        textOf(q("D113207-Coll"),
               {{q("MS_PAJAK"), 11}, {q("TH_PAJAK"), 2009}, {q("BURSA"), q("JAKARTA")}, {q("JML"), 1000}}),
        11);
    CD113207 list;
    ASSERT_TRUE(list.pGetD113207(kNpwp, 1, 2009, 0, q("JAKARTA")));
    // Three lines, not four: the text "11;2009;JAKARTA" contains "1;2009;JAKARTA", so a search
    // anywhere in the text would also pick up the November line.
    EXPECT_EQ(list.rs4_2FormColl1().recordCount(), 3);
    ASSERT_TRUE(list.pPPhPs4(0));
    ASSERT_TRUE(list.pUpdate());
    // Total is 500, so the negative JML of -200 is left out, unlike in the D113206 list, where it
    // counts. The first total is 3 because each line still adds its JmlShmPdr of 1.
    EXPECT_EQ(headers(), QStringList{q("09 JAKARTA;3;0;0;500")});
}

TEST_F(DailyList4_2Test, ASecondUpdateNeedsALoad) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    CD113207 list;
    ASSERT_TRUE(list.pGetInduk(kNpwp, 1, 2009, 0, q("JAKARTA")));
    list.rs4_2Form().setValue(q("Total"), 5);
    ASSERT_TRUE(list.pUpdate());
    const QStringList before = snapshot();
    // The record can still be changed in memory after an update, but pUpdate() refuses to store it
    // until a header is loaded again. The stored Total stays 5.
    list.rs4_2Form().setValue(q("Total"), 6);
    EXPECT_FALSE(list.pUpdate());
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(headers(), QStringList{q("09 JAKARTA;0;0;0;5")});
}

// The lines of a slip number of a correction, in any month, in place of the
// header.
TEST_F(DailyList4_2Test, TheLinesOfASlipNumber) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    addHeader(q("D113207"), 2, 2009, 0, q("JAKARTA"), q("09"));
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA", 1, 0}));
    ASSERT_TRUE(saveNew({"000001/PPH4", "JAKARTA", 2, 0}, 2));
    ASSERT_TRUE(saveNew({"000002/PPH4", "JAKARTA", 3, 0}));
    CD113207 list;
    ASSERT_TRUE(list.pGetBuktiLampiran(q("000001/PPH4"), 0));
    // The same slip number exists in January and February, and both lines are returned, January's
    // first. They replace the header in rs4_2Form(), so there is nothing pUpdate() could store.
    ASSERT_EQ(list.rs4_2Form().recordCount(), 2);
    EXPECT_EQ(list.rs4_2Form().value(q("JmlShmPdr")).toDouble(), 1);
    EXPECT_FALSE(list.pUpdate());  // no header is loaded
    // No line has correction 1. That is an empty result and not a failure, so the call still
    // answers true.
    ASSERT_TRUE(list.pGetBuktiLampiran(q("000001/PPH4"), 1));
    EXPECT_EQ(list.rs4_2Form().recordCount(), 0);
}

TEST_F(DailyList4_2Test, FaultsLeaveNothing) {
    addHeader(q("D113207"), 1, 2009, 0, q("JAKARTA"), q("09"));
    // The header creation with the first line of a new exchange.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); },
                  [&] {
                      return saveNew({"000001/PPH4", "SURABAYA", 600, 300});
                  }),
              5);
    // A line write with its delta update.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); },
                  [&] {
                      // An edit from 600 to 700 gives a change of 100 for the founder shares and 0
                      // for the others.
                      return save({"000001/PPH4", "SURABAYA", 700, 300}, false, 100, 0);
                  }),
              4);
    // The totals show each save counted once: 600 + 100 = 700, and 900 + 100 = 1000 in all.
    EXPECT_EQ(headers(), (QStringList{q("09 JAKARTA;0;0;0;0"), q("10 SURABAYA;700;300;0;1000")}));
    // A failed check inserts no header.
    const QStringList before = snapshot();
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_FALSE(saveNew({"000002/PPH4", "MEDAN", 1, 1}));
    // The fault must be cleared before the snapshot, which could not read the table otherwise.
    mv::FaultInjection::clear();
    EXPECT_EQ(snapshot(), before);
}

// ---------------------------------------------------------------------------
// The broker list

class BrokerList4_2Test : public Period4_2Test {
  protected:
    // The exchange is only an item of the line here. pGetInduk() takes no exchange, because all
    // slips of the period share one header, which has to exist before the save.
    bool save(const char* number, double founder, double nonFounder, double tax) {
        mv::ActionScope scope;
        CD113208 list;
        const bool done = list.pCreateD113208Hdr(1, 2009, 0, 0, q(number), q("987654324012000"), q("JL TEST"),
                                                 q("PT BROKER"), QDate(2009, 1, 5), q("JAKARTA"), founder,
                                                 nonFounder, 0, tax) &&
                          (list.pAssignStatus(true, false, false), list.pGetInduk(kNpwp, 1, 2009, 0)) &&
                          list.pHitDaftar(founder, nonFounder, 0, tax) && list.pUpdate();
        return scope.commit() && done;
    }
    bool remove(const char* number) {
        mv::ActionScope scope;
        CD113208 list;
        // The line goes before the list is loaded, so pPPhPs4() sums only the lines that stay.
        const bool done = list.pDeleteD113208Coll(q("D113208"), 1, 2009, 0, q(number), 0) &&
                          list.pGetD113208(kNpwp, 1, 2009, 0) && list.pPPhPs4(1) && list.pUpdate();
        return scope.commit() && done;
    }
};

TEST_F(BrokerList4_2Test, ASlipSavedAndDeleted) {
    createReturn(1, 2009);
    ASSERT_TRUE(save("000001/PPH4", 1000, 2000, 15));
    EXPECT_EQ(totals(q("D113208"), 6, 1), q("1000;2000;0;15"));
    ASSERT_TRUE(remove("000001/PPH4"));
    EXPECT_EQ(totals(q("D113208"), 6, 1), q("0;0;0;0"));
    ASSERT_TRUE(save("000001/PPH4", 600, 300, 9));
    // The slip gets SEQ 1 again, because its deletion left the collection empty.
    EXPECT_EQ(lines(q("D113208"), 0, 1),
              QStringList{q("000001/PPH4:1:1;2009;1;987654324012000;JL TEST;PT BROKER;000001/PPH4;05/01/2009;"
                            "JAKARTA;600;300;0;9")});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(BrokerList4_2Test, RecomputeAndTwoWritesAfterOneLoad) {
    addHeader(q("D113208"), 1);
    for (const auto& [number, pph] :
         {std::pair{"1", QVariant(500)}, {"2", QVariant(-200)}, {"3", QVariant()}})
        addLine(q("DS_FORM_LAMPIRAN"), q("D113208"), 1, q(number),
                textOf(q("D113208-Coll"), {{q("MS_PAJAK"), 1}, {q("PPH"), pph}}), 1);
    CD113208 list;
    ASSERT_TRUE(list.pGetD113208(kNpwp, 1, 2009, 0));
    ASSERT_TRUE(list.pPPhPs4(1));
    // Summing walks through the lines and must return to the first, so that a caller's place in
    // them is not lost.
    EXPECT_EQ(list.rs4_2FormColl1().position(), 0);
    ASSERT_TRUE(list.pUpdate());
    // Only 500 is counted: the tax of -200 and the empty one add nothing.
    EXPECT_EQ(totals(q("D113208"), 6, 1), q("0;0;0;500"));
    list.rs4_2Form().setValue(q("TotSP"), 7);
    // This list may be stored again after a single load, while the daily list refuses a second
    // update. The 500 written before is kept.
    ASSERT_TRUE(list.pUpdate());
    EXPECT_EQ(totals(q("D113208"), 6, 1), q("7;0;0;500"));
    EXPECT_TRUE(list.aBursa().isEmpty());
    EXPECT_EQ(messages->texts().size(), 1);  // the broker header has no exchange
}

TEST_F(BrokerList4_2Test, AFailedLineWriteWithItsDeltaUpdateLeavesNothing) {
    addHeader(q("D113208"), 1);
    // The line and the header's totals are separate writes, so a fault in the second must undo the
    // first.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return save("000001/PPH4", 600, 300, 9); }),
              4);
    EXPECT_EQ(totals(q("D113208"), 6, 1), q("600;300;0;9"));
}

}  // namespace
