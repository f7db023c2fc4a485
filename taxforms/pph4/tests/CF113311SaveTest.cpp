// The share-sale slip saved and deleted: its lines in the broker list
// D113208 and in the daily sales list D113207 of its exchange with their
// totals, and lines 2a and 2b of the return of its period, whatever the
// exchange. The founder rate is the shipped 0.5.

#include "CD113207.h"
#include "CD113208.h"
#include "SaleRentFixture4_2.h"
#include "mv/test/Faults.h"
#include "mv/test/Locale.h"

using namespace slipfixture4_2;

namespace {

// The helpers split a slip's life into steps: newShare fills a slip without saving it, openShare
// loads a stored one ready for an edit, and removeShare deletes one in an action of its own.
// lines2 and daily turn the results into texts that one comparison can check.
class ShareSaveTest : public SaleRentTest4_2, public ::testing::WithParamInterface<const char*> {
  protected:
    mv::test::DisplayLocale display{GetParam()};
    // The return of June 2008 is set up for each test; a test that saves into another period has
    // to add that period itself.
    ShareSaveTest() { addPeriod(6, 2008); }
    // With the default amounts the taxes are 10,000,000 and 500,000. The slip comes back
    // normalised but unsaved, so a test can still change it or let the save fail.
    std::unique_ptr<CF113311> newShare(const QString& number, const QString& exchange = q("JAKARTA"),
                                       int month = 6, int year = 2008, double founder = 2000000000,
                                       double other = 500000000) {
        auto slip = startShare(month, year, month == 6 ? shareDate() : withheld(month, year));
        payee(*slip, number);
        slip->aBursa(exchange);
        slip->aB13(founder);
        slip->aB23(other);
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // The old values are taken straight after loading, before a test edits anything. The save
    // moves the lists and the return from the old amounts to the new ones, so old values taken
    // after an edit would hide the difference.
    std::unique_ptr<CF113311> openShare(const QString& number, int month = 6, int year = 2008) {
        auto slip = std::make_unique<CF113311>();
        EXPECT_TRUE(slip->pGetF113311(kNpwp, q("F113311"), q("04"), month, year, 0, number));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    bool removeShare(const QString& number, const QString& exchange, int month = 6, int year = 2008) {
        CF113311 slip;
        mv::ActionScope scope;
        const bool done =
            slip.pDeleteF113311(kNpwp, q("F113311"), q("04"), month, year, 0, number, q("113"), exchange);
        // The commit stands first so that it runs whatever the deletion returned; the result is
        // true only when both succeeded.
        return scope.commit() && done;
    }
    QString lines2(int month = 6, int year = 2008) {
        QStringList out;
        for (const char* c : {"B2a3", "B2a4", "B2a5", "B2b3", "B2b4", "B2b5", "C4"})
            out << QString::number(returnCell(month, year, c), 'g', 15);
        return out.join(u'/');
    }
    QString daily(const QString& exchange, int month = 6, int year = 2008) {
        return totalsOf(q("D113207"), month, year, exchange);
    }
};

// The two lists end in different sums: the broker line in the taxes, 10,000,000 + 500,000 =
// 10,500,000, the daily line in the grosses, 2,000,000,000 + 500,000,000 = 2,500,000,000.
TEST_P(ShareSaveTest, ANewSlipReachesBothListsAndTheReturn) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4")))) << shown().toStdString();
    EXPECT_EQ(lines(q("D113208"), 6, 2008),
              QStringList{q("1:6;2008;1;987654324012000;JL TEST 2;PT PENERIMA;000043/PPH4;16/06/2008;JAKARTA;"
                            "2000000000;500000000;0;10500000")});
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), q("2000000000;500000000;0;10500000"));
    EXPECT_EQ(
        lines(q("D113207"), 6, 2008),
        QStringList{q("1:6;2008;JAKARTA;16/06/2008;000043/PPH4;1;2000000000;500000000;0;2500000000;TF")});
    EXPECT_EQ(daily(q("JAKARTA")), q("2000000000;500000000;0;2500000000"));
    EXPECT_EQ(daily(q("SURABAYA")), q("0;0;0;0"));
    EXPECT_EQ(lines2(), q("2000000000/0.5/10000000/500000000/0.1/500000/1"));
    EXPECT_EQ(returnItems(6, 2008), 56);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// Raising the founder gross by 500,000,000 raises its tax from 10,000,000 to 12,500,000, the
// broker total to 13,000,000 and the daily total to 3,000,000,000. Both lists must still hold one
// line, so the edit replaces the line instead of adding a second.
TEST_P(ShareSaveTest, AnEditMovesTheDifferences) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    auto slip = openShare(q("000043/PPH4"));
    slip->aB13(2500000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), q("2500000000;500000000;0;13000000"));
    EXPECT_EQ(daily(q("JAKARTA")), q("2500000000;500000000;0;3000000000"));
    EXPECT_EQ(lines2(), q("2500000000/0.5/12500000/500000000/0.1/500000/1"));
    EXPECT_EQ(lines(q("D113207"), 6, 2008).size(), 1);
    EXPECT_EQ(lines(q("D113208"), 6, 2008).size(), 1);
}

TEST_P(ShareSaveTest, AChangeOfExchangeMovesTheWholeAmounts) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    // The broker totals and the return are kept from before the move: neither depends on the
    // exchange, so both must read the same afterwards.
    const QString broker = totalsOf(q("D113208"), 6, 2008);
    const QString ret = lines2();
    auto slip = openShare(q("000043/PPH4"));
    slip->aBursa(q("SURABAYA"));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    QString kind;
    EXPECT_EQ(totalsOf(q("D113207"), 6, 2008, q("SURABAYA"), &kind), q("2000000000;500000000;0;2500000000"));
    EXPECT_EQ(kind, q("10"));
    EXPECT_EQ(daily(q("JAKARTA")), q("0;0;0;0"));
    // This local list hides the helper daily() for the rest of the test.
    const QStringList daily = lines(q("D113207"), 6, 2008);
    ASSERT_EQ(daily.size(), 1);
    // Fields count from 0 and the line number shares the first one with the month, as in
    // "1:6;2008;SURABAYA", so field 2 is the exchange.
    EXPECT_EQ(daily[0].section(u';', 2, 2), q("SURABAYA"));
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), broker);
    EXPECT_EQ(lines2(), ret);
}

// A change of exchange together with a change of amounts: the old exchange
// loses the old amounts, the new one gains the new; the other slip of the old
// exchange stays; the broker list and the return move by the difference.
TEST_P(ShareSaveTest, AChangeOfExchangeWithNewAmountsMovesOldOutAndNewIn) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    ASSERT_TRUE(save(*newShare(q("000044/PPH4"))));
    auto slip = openShare(q("000043/PPH4"));
    slip->aBursa(q("SURABAYA"));
    slip->aB13(2500000000.0);
    ASSERT_TRUE(slip->pHitPjk(1));
    ASSERT_TRUE(save(*slip)) << shown().toStdString();
    EXPECT_EQ(daily(q("JAKARTA")), q("2000000000;500000000;0;2500000000"));
    EXPECT_EQ(daily(q("SURABAYA")), q("2500000000;500000000;0;3000000000"));
    // The broker tax is 13,000,000 for the edited slip plus 10,500,000 for the untouched one,
    // 23,500,000. In the return the founder tax is 12,500,000 + 10,000,000 = 22,500,000.
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), q("4500000000;1000000000;0;23500000"));
    EXPECT_EQ(lines2(), q("4500000000/0.5/22500000/1000000000/0.1/1000000/2"));
    EXPECT_EQ(lines(q("D113207"), 6, 2008).size(), 2);
    EXPECT_EQ(lines(q("D113208"), 6, 2008).size(), 2);
}

TEST_P(ShareSaveTest, TheFirstSlipOfAnExchangeWithoutAHeaderMakesIt) {
    CF113311 exchanges;
    // Only the name is registered here; the header of its daily list is left for the save to make.
    ASSERT_TRUE(exchanges.addBursa(q("MEDAN")));
    EXPECT_EQ(exchanges.pGetIndexBursa(q("MEDAN")), 3);
    // A failure at any statement, the header's making among them, leaves
    // everything as it was; the same slip then saves and makes it once.
    auto slip = newShare(q("000043/PPH4"), q("MEDAN"));
    // One slip object is used for the failing saves and for the one that succeeds, so a failed
    // save must leave the object fit for another try as well as the stored data unchanged.
    EXPECT_GT(mv::test::sweepFaults(
                  *messages, [&] { return snapshot(); }, [&] { return save(*slip); }),
              5);
    QString kind;
    EXPECT_EQ(totalsOf(q("D113207"), 6, 2008, q("MEDAN"), &kind), q("2000000000;500000000;0;2500000000"));
    EXPECT_EQ(kind, q("11"));
    EXPECT_EQ(daily(q("JAKARTA")), q("0;0;0;0"));
}

// Line numbers run through the whole period, not per exchange: the first slip of SURABAYA gets
// number 3 because two lines of JAKARTA stand before it. The totals stay separate for each
// exchange.
TEST_P(ShareSaveTest, ANewLineCountsTheLinesOfEveryExchange) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    ASSERT_TRUE(save(*newShare(q("000044/PPH4"))));
    ASSERT_TRUE(save(*newShare(q("000045/PPH4"), q("SURABAYA"))));
    // value(2) gives an empty text when there are fewer than three lines, so a missing line fails
    // the check instead of reading past the end.
    EXPECT_TRUE(lines(q("D113207"), 6, 2008).value(2).startsWith(q("3:")));
    EXPECT_TRUE(lines(q("D113208"), 6, 2008).value(2).startsWith(q("3:")));
    EXPECT_EQ(daily(q("JAKARTA")), q("4000000000;1000000000;0;5000000000"));
    EXPECT_EQ(daily(q("SURABAYA")), q("2000000000;500000000;0;2500000000"));
}

TEST_P(ShareSaveTest, TheRateOfLineTwoB) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    setReturnCells(6, 2008, {{q("B2b3"), 3000000}, {q("B2b5"), 2000}});
    ASSERT_TRUE(save(*openShare(q("000043/PPH4")))) << shown().toStdString();
    EXPECT_EQ(returnCell(6, 2008, "B2b4"), 0.07);
}

TEST_P(ShareSaveTest, DeletingASlipSumsBothListsAgain) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"))));
    ASSERT_TRUE(save(*newShare(q("000044/PPH4"), q("SURABAYA"), 6, 2008, 1000, 300)));
    // The slip is moved first, so the deletion must work on the exchange where the line stands
    // now, not on the one it was first saved under.
    auto moved = openShare(q("000043/PPH4"));
    moved->aBursa(q("SURABAYA"));
    ASSERT_TRUE(save(*moved));
    ASSERT_TRUE(removeShare(q("000043/PPH4"), q("SURABAYA"))) << shown().toStdString();
    EXPECT_EQ(lines(q("D113207"), 6, 2008).size(), 1);
    EXPECT_EQ(lines(q("D113208"), 6, 2008).size(), 1);
    EXPECT_EQ(daily(q("SURABAYA")), q("1000;300;0;1300"));
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), q("1000;300;0;5"));
    EXPECT_EQ(lines2(), q("1000/0.5/5/300/0/0/1"));
    ASSERT_TRUE(removeShare(q("000044/PPH4"), q("SURABAYA"))) << shown().toStdString();
    EXPECT_EQ(lines2(), q("0/0.5/0/0/0.1/0/0"));
    EXPECT_EQ(daily(q("SURABAYA")), q("0;0;0;0"));
    EXPECT_EQ(totalsOf(q("D113208"), 6, 2008), q("0;0;0;0"));
    EXPECT_EQ(rowsOf(q("F113311")), 0);
}

// A deletion takes what the slip's lines held out of the broker list and of
// the named exchange's daily list instead of summing the lines left: the
// totals are those the re-sum gives, for the exchange named in other
// letters, for a slip whose line stands on another exchange than the one
// named, and for a header the move cannot keep exact.
TEST_P(ShareSaveTest, ADeletionLeavesTheTotalsTheReSumGives) {
    const struct {
        const char* what;
        const char* named;  // the exchange the deletion names
        bool fractionalHeader;
    } cases[] = {
        {"its own exchange", "JAKARTA", false},
        {"its own exchange in small letters", "jakarta", false},
        {"another exchange", "SURABAYA", false},
        {"a header holding a fraction", "JAKARTA", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The number is padded to six digits, 000001/PPH4 for the first case. Slips B and C of
        // earlier cases stay stored, so each case needs numbers of its own and works on totals
        // that keep growing.
        const QString number = q("%1/PPH4").arg(++n, 6, 10, QChar(u'0'));
        ASSERT_TRUE(save(*newShare(number, q("JAKARTA"), 6, 2008, 3000, 700)));
        ASSERT_TRUE(save(*newShare(number + u'B', q("JAKARTA"), 6, 2008, 1000, 300)));
        ASSERT_TRUE(save(*newShare(number + u'C', q("SURABAYA"), 6, 2008, 2000, 0)));
        // The 0.5 belongs to no line. Subtracting only what the deleted line held would carry it
        // along, while a sum over the lines left drops it, so this case tells the two ways apart.
        if (c.fractionalHeader) {
            CD113207 sales;
            ASSERT_TRUE(sales.pGetInduk(kNpwp, 6, 2008, 0, q("JAKARTA")));
            sales.set("TotObl", 0.5);
            ASSERT_TRUE(sales.pUpdate());
            CD113208 brokers;
            ASSERT_TRUE(brokers.pGetInduk(kNpwp, 6, 2008, 0));
            brokers.set("TotObl", 0.5);
            ASSERT_TRUE(brokers.pUpdate());
        }
        ASSERT_TRUE(removeShare(number, q(c.named))) << shown().toStdString();
        // What the re-sum of the named exchange and of the broker list
        // stores over what the deletion stored changes nothing.
        const QStringList moved{daily(q("JAKARTA")), daily(q("SURABAYA")), totalsOf(q("D113208"), 6, 2008)};
        // The headers are loaded afresh after the deletion; objects loaded earlier would still
        // hold the totals from before it.
        CD113207 sales;
        ASSERT_TRUE(sales.pGetInduk(kNpwp, 6, 2008, 0, q(c.named)) && sales.resumTotals(q(c.named)) &&
                    sales.pUpdate());
        CD113208 brokers;
        ASSERT_TRUE(brokers.pGetInduk(kNpwp, 6, 2008, 0) && brokers.resumTotals() && brokers.pUpdate());
        EXPECT_EQ((QStringList{daily(q("JAKARTA")), daily(q("SURABAYA")), totalsOf(q("D113208"), 6, 2008)}),
                  moved);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

// pDel is called through the common slip class and has no parameter for the exchange. It must find
// SURABAYA from the stored slip, or that exchange's total would still include the deleted amounts.
TEST_P(ShareSaveTest, ADeletionByTheSlipRegistrySumsTheStoredSlipsExchange) {
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"), q("SURABAYA"))));
    ASSERT_TRUE(save(*newShare(q("000044/PPH4"), q("SURABAYA"), 6, 2008, 1000, 300)));
    auto slip = SlipClasses::instance().create(CodeSets::formKey(q("F113311")));
    ASSERT_TRUE(slip);
    mv::ActionScope scope;
    ASSERT_TRUE(slip->pDel(kNpwp, q("F113311"), q("04"), 6, 2008, 0, q("000043/PPH4"), q("113")));
    ASSERT_TRUE(scope.commit()) << shown().toStdString();
    EXPECT_EQ(daily(q("SURABAYA")), q("1000;300;0;1300"));
}

// One name is the beginning of the other, so a match on part of the name would mix the two lists.
// The different amounts, 1000 and 2000, show which slip ended up where.
TEST_P(ShareSaveTest, EachExchangeKeepsToItsOwnList) {
    CF113311 exchanges;
    ASSERT_TRUE(exchanges.addBursa(q("JAKARTA BARU")));
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"), q("JAKARTA BARU"), 6, 2008, 1000, 0)));
    ASSERT_TRUE(save(*newShare(q("000044/PPH4"), q("JAKARTA"), 6, 2008, 2000, 0)));
    EXPECT_EQ(daily(q("JAKARTA BARU")), q("1000;0;0;1000"));
    EXPECT_EQ(daily(q("JAKARTA")), q("2000;0;0;2000"));
    ASSERT_TRUE(removeShare(q("000044/PPH4"), q("JAKARTA")));
    EXPECT_EQ(daily(q("JAKARTA BARU")), q("1000;0;0;1000"));
    EXPECT_EQ(daily(q("JAKARTA")), q("0;0;0;0"));
}

TEST_P(ShareSaveTest, ASlipWithoutAnExchangeIsRefused) {
    auto slip = newShare(q("000043/PPH4"), QString());
    // The snapshot is taken after newShare because starting a slip already stores a header; taken
    // earlier, it would differ even though the refused save wrote nothing.
    const QStringList before = snapshot();
    EXPECT_FALSE(save(*slip));
    EXPECT_EQ(messages->texts(), QStringList{CF113311::missingExchangeText()});
    EXPECT_EQ(snapshot(), before);
}

TEST_P(ShareSaveTest, The2009Return) {
    addPeriod(3, 2009);
    ASSERT_TRUE(save(*newShare(q("000043/PPH4"), q("JAKARTA"), 3, 2009))) << shown().toStdString();
    EXPECT_EQ(lines2(3, 2009), q("2000000000/0.5/10000000/500000000/0.1/500000/1"));
    EXPECT_EQ(returnItems(3, 2009), 107);
    EXPECT_EQ(lines2(), q("0/0.5/0/0/0.1/0/0"));
}

INSTANTIATE_TEST_SUITE_P(DisplayLocales, ShareSaveTest, ::testing::Values("id_ID", "de_DE"));

}  // namespace
