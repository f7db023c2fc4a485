// The list of the PPh 22 collection slips: its header, its lines, its two
// totals.

#include "SlipFixture22.h"
#include "mv/Vb.h"

using namespace fixture22;

namespace {

// The tests build on a fixture database that must hold a D113204 header for month 3 of 2009,
// correction 0, and none for month 5. The first is the list under test, the second the period
// without a list.
class List22Test : public Slip22Fixture {
  protected:
    // The defaults place a line in the list under test. Giving another month, correction or
    // collection makes a line that its totals must leave out.
    void line(int seq, const QString& number, const QString& base, const QString& tax, int month = 3,
              int corr = 0, int coll = 0) {
        // The month goes into both the text and the column, while the correction and collection go
        // into columns alone. The three texts are filled in by one arg call, so a percent sign in
        // one of them would not be taken for a place to fill. The number appears twice, and base
        // and tax are the last two items.
        addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), seq, number,
                q("%1;2009;%2;%3;JL A;PT A;%3;01/03/2009;%4;%5").arg(month).arg(seq).arg(number, base, tax),
                month, 2009, corr, coll);
    }
};

TEST_F(List22Test, TheListOfAPeriodAndItsLines) {
    line(1, q("000001/PPH22"), q("100"), q("10"));
    line(2, q("000002/PPH22"), q("-5"), q(""));
    line(3, q("000003/PPH22"), q(""), q("-1"));
    line(4, q("000004/PPH22"), q("200"), q("20"));
    line(5, q("000005/PPH22"), q("900"), q("90"), 4);
    line(6, q("000006/PPH22"), q("900"), q("90"), 3, 1);
    line(7, q("000007/PPH22"), q("900"), q("90"), 3, 0, 1);
    cd113204 list;
    ASSERT_TRUE(list.pGetD113204(kNpwp, 3, q("2009"), q("0")));
    EXPECT_EQ(list.rs22Form().value(q("NPWP")).toString(), kNpwp);
    EXPECT_EQ(list.rs22Form().value(q("NmWP")).toString(), kName);
    EXPECT_EQ(list.aNPWP().toString(), kNpwp);
    mv::Recordset lines = list.rs22FormColl1();
    ASSERT_EQ(lines.recordCount(), 4);
    EXPECT_EQ(lines.value(q("NoBukti")).toString(), q("000001/PPH22"));
    EXPECT_EQ(lines.value(q("DtColl5")).toDate(), QDate(2009, 3, 1));
    ASSERT_TRUE(list.pJmlPPh(1));
    // A negative or empty amount is left out by itself, not with its whole line: the base is 100 +
    // 200 = 300 without the -5, and the tax 10 + 20 = 30 without the -1.
    EXPECT_EQ(list.rs22Form().value(q("TotObjPPh22")).toDouble(), 300);
    EXPECT_EQ(list.rs22Form().value(q("TotPPh22")).toDouble(), 30);
    ASSERT_TRUE(list.pUpdate());
    EXPECT_EQ(listTotal("TotObjPPh22"), 300);

    // The header stays and now carries the saved 300, so the zeros below show that a recount
    // replaces the old totals even when there is no line to add.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    ASSERT_TRUE(list.pGetD113204(kNpwp, 3, q("2009"), q("0")));
    ASSERT_TRUE(list.pJmlPPh(1));
    EXPECT_EQ(list.rs22Form().value(q("TotObjPPh22")).toDouble(), 0);
    EXPECT_EQ(list.rs22Form().value(q("TotPPh22")).toDouble(), 0);

    // A period without a list.
    cd113204 none;
    EXPECT_FALSE(none.pGetD113204(kNpwp, 5, q("2009"), q("0")));
    EXPECT_EQ(messages->texts(), QStringList{cd113204::noHeaderText(5, 2009, 0)});
}

// The recount after an import sums the stored lines a page at a time, each
// amount as the line reader makes it: the totals of the loaded lines.
TEST_F(List22Test, TheStoredLinesGiveTheTotalsOfTheLoadedLines) {
    // A new object for every run, so the result comes from the database and not from records kept
    // earlier. The && chain saves only after the totals were made.
    const auto loaded = [&] {
        cd113204 list;
        return list.pGetD113204(kNpwp, 3, q("2009"), q("0")) && list.pJmlPPh(1) && list.pUpdate();
    };
    // Loads the header alone; sumStored then reads the lines from the table itself.
    const auto stored = [&] {
        cd113204 list;
        return list.pGetD113204Induk(kNpwp, 3, q("2009"), q("0")) && list.sumStored() && list.pUpdate();
    };
    // The whole header text is compared, so a change to an item other than the totals would show
    // as well.
    const auto header = [&] {
        return cn.scalar(q("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204' AND MS_PAJAK = 3"))
            .toString();
    };
    // Empty and negative amounts, decimals in both forms, lines of other
    // periods, corrections and collections, over several pages.
    for (int i = 0; i < 1203; ++i)
        line(i + 1, q("%1/PPH22").arg(i, 6, 10, QLatin1Char('0')), i % 7 == 0 ? q("-5") : q("%1.25").arg(i),
             i % 5 == 0 ? QString() : q("%1,5").arg(i % 11), i % 101 == 0 ? 4 : 3, i % 103 == 0 ? 1 : 0,
             i % 107 == 0 ? 1 : 0);
    // The mix overlaps on purpose of the remainders: i = 8 gives a base of 8.25 and a tax of 8,5,
    // i = 10 has no tax, i = 14 has a base of -5, and i = 101 falls in month 4.
    ASSERT_TRUE(loaded());
    const QString expected = header();
    // Sets the totals back to 0 while keeping the first six items. Without this the header would
    // already hold the expected text, and the comparison would pass even if stored() wrote
    // nothing.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113204' AND MS_PAJAK = 3"),
               {expected.section(u';', 0, 5) + q(";0;0")});
    ASSERT_TRUE(stored());
    EXPECT_EQ(header(), expected);
    EXPECT_TRUE(messages->shown().isEmpty());

    // An unreadable line and a period without a list fail as the load does.
    line(2000, q("X/PPH22"), q("abc"), q("1"));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(messages->texts().contains(q("Data D113204-Coll Tidak Dapat Dibaca")))
        << messages->texts().join(u'|').toStdString();
    // The failed sum ended the chain before pUpdate, so the header keeps its last good totals.
    EXPECT_EQ(header(), expected);
    messages->clear();
    cd113204 none;
    // Loading the header alone succeeds even when there is no row, as the next test asserts for
    // this same period, so the failure and its one message come from sumStored.
    EXPECT_FALSE(none.pGetD113204Induk(kNpwp, 5, q("2009"), q("0")) && none.sumStored());
    EXPECT_EQ(messages->texts(), QStringList{cd113204::noHeaderText(5, 2009, 0)});
}

TEST_F(List22Test, TotalsMoveByTheStatus) {
    // Every case starts from totals of 1000 and 100. Add and edit add the amounts, and an edit may
    // take a total below zero: 1000 - 2000 = -1000. Delete subtracts and stops each total at 0 on
    // its own: a tax of 100 - 200 becomes 0 while the base becomes 700.
    const struct {
        const char* name;
        bool add, edit, del;
        double base, tax;
        double totalBase, totalTax;
    } cases[] = {
        {"add", true, false, false, 100, 10, 1100, 110},
        {"edit, a negative change", false, true, false, -2000, -10, -1000, 90},
        {"delete", false, false, true, 300, 200, 700, 0},
        {"delete beyond the totals", false, false, true, 2000, 20, 0, 80},
        {"no status subtracts", false, false, false, 100, 10, 900, 90},
    };
    for (const auto& c : cases) {
        cd113204 list;
        ASSERT_TRUE(list.pGetD113204Induk(kNpwp, 3, q("2009"), q("0")));
        // Set in the loaded record and not saved, so no case sees the totals of the one before.
        list.rs22Form().setValue(q("TotObjPPh22"), 1000.0);
        list.rs22Form().setValue(q("TotPPh22"), 100.0);
        list.pAssignStatus(c.add, c.edit, c.del);
        ASSERT_TRUE(list.pHitungPajak(c.base, c.tax)) << c.name;
        EXPECT_EQ(list.rs22Form().value(q("TotObjPPh22")).toDouble(), c.totalBase) << c.name;
        EXPECT_EQ(list.rs22Form().value(q("TotPPh22")).toDouble(), c.totalTax) << c.name;
    }
    // A header that was never totalled.
    cd113204 list;
    ASSERT_TRUE(list.pGetD113204Induk(kNpwp, 3, q("2009"), q("0")));
    // An empty total is not taken as 0: the move fails instead of starting a sum from nothing.
    list.rs22Form().setValue(q("TotPPh22"), QVariant());
    list.pAssignStatus(true, false, false);
    EXPECT_FALSE(list.pHitungPajak(1, 1));
    // No header.
    cd113204 none;
    ASSERT_TRUE(none.pGetD113204Induk(kNpwp, 5, q("2009"), q("0")));
    // Drops what was reported so far, so that the list below holds one message from pHitungPajak
    // and one from pUpdate.
    messages->clear();
    EXPECT_FALSE(none.pHitungPajak(1, 1));
    EXPECT_FALSE(none.pUpdate());
    EXPECT_EQ(messages->texts(), QStringList(2, cd113204::noHeaderText(5, 2009, 0)));
}

TEST_F(List22Test, LinesAreAddedAndRemovedByNumber) {
    cd113204 list;
    ASSERT_TRUE(list.pCreateD113204Br(kNpwp, 3, 2009, 0, q("3;2009"), q("1;B;C;000042/PPH22;15/03/2009;10;1"),
                                      q("000042/PPH22")));
    ASSERT_TRUE(list.pCreateD113204Br(kNpwp, 3, 2009, 0, q("3;2009"), q("1;B;C;000043/PPH22;15/03/2009;10;1"),
                                      q("000043/PPH22")));
    // The same number in collection 1, which the deletion from collection 0 must leave alone.
    line(7, q("000042/PPH22"), q("1"), q("1"), 3, 0, 1);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(lines()[1].startsWith(q("2|000043/PPH22|3;2009;2;1;B;C;")));
    // The form name does not limit the deletion: the line goes although the name given is XYZ. The
    // next call names a number that no line has and still succeeds.
    ASSERT_TRUE(list.pDeleteD113204Coll(q("XYZ"), 3, 2009, 0, q("000042/PPH22"), 0));
    ASSERT_TRUE(list.pDeleteD113204Coll(q("D113204"), 3, 2009, 0, q("-"), 0));
    const QStringList left = lines();
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left[0].startsWith(q("2|000043/PPH22|")));
    EXPECT_TRUE(left[1].startsWith(q("7|000042/PPH22|")));
    ASSERT_TRUE(list.pGetBuktiLampiran(q("000042/PPH22"), q("0")));
    EXPECT_EQ(list.rs22FormColl1().recordCount(), 1);
    EXPECT_EQ(list.rs22FormColl1().value(q("SEQ")).toInt(), 7);
    // The next line follows the highest of every correction and collection.
    line(9, q("000009/PPH22"), q("1"), q("1"), 3, 2, 0);
    line(3, q("000003/PPH22"), q("1"), q("1"), 3, 1, 1);
    // Lines of another month, year or form have numbers of their own.
    line(40, q("000040/PPH22"), q("1"), q("1"), 4, 0, 0);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113204"), 50, q("000050/PPH22"), q("3;2008;50"), 3, 2008);
    addLine(q("DS_FORM_LAMPIRAN"), q("D113205"), 60, q("000060/PPH22"), q("3;2009;60"), 3, 2009);
    // The highest number is 9, under correction 2, so the new line gets 10, although the highest
    // in its own correction and collection is 2.
    ASSERT_TRUE(list.pCreateD113204Br(kNpwp, 3, 2009, 0, q("3;2009"), q("1;B;C;000044/PPH22;15/03/2009;10;1"),
                                      q("000044/PPH22")));
    EXPECT_TRUE(lines().last().startsWith(q("10|000044/PPH22|3;2009;10;"))) << lines().last().toStdString();
    ASSERT_TRUE(list.pGetBukti(kNpwp, q("-"), 3, 2009, 0));
    // The expected count has no condition on the form, so the headers of other forms in the period
    // belong to the result too.
    EXPECT_EQ(list.rs22Hdr().recordCount(),
              int(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NOBUKTI = '-' "
                          "AND MS_PAJAK = 3 AND TH_PAJAK = 2009"))));
}

// A header record of the caller's goes into the period's header row, or a
// new one when the row is gone.
TEST_F(List22Test, AHeaderWithoutItsRowIsAdded) {
    cd113204 loaded;
    ASSERT_TRUE(loaded.pGetD113204Induk(kNpwp, 3, q("2009"), q("0")));
    mv::Recordset record = loaded.rs22Form();
    record.setValue(q("TotPPh22"), 77.0);
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'"));
    // The object that loaded it refuses: the row changed under it.
    EXPECT_FALSE(loaded.pUpdate());
    cd113204 other;
    other.rs22Form(record);
    ASSERT_TRUE(other.pUpdate()) << told().toStdString();
    // The new row's key columns and dates are filled in by the save, since the record handed over
    // carries only the form's own items.
    const mv::Recordset row =
        cn.query(q("SELECT JENIS_DOKUMEN, NOBUKTI, KD_JENIS_PAJAK, TGL_REKAM, TGL_UBAH, NIP "
                   "FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.value(0).toString(), q("09"));
    EXPECT_EQ(row.value(1).toString(), q("-"));
    EXPECT_EQ(row.value(2).toString(), q("112"));
    EXPECT_EQ(row.value(3).toString(), q("10/04/2008"));
    EXPECT_EQ(row.value(4).toString(), q("10/04/2008"));
    EXPECT_EQ(row.value(5).toString(), QString());
    EXPECT_EQ(listTotal("TotPPh22"), 77);
    // The record is changed without being handed over again, and the save still writes 78: the
    // object works on the caller's record, not on a copy.
    record.setValue(q("TotPPh22"), 78.0);
    ASSERT_TRUE(other.pUpdate());
    EXPECT_EQ(listTotal("TotPPh22"), 78);
    // The second save must find the row that the first one added; adding again would leave two
    // headers for the period.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113204'")), 1);
}

}  // namespace
