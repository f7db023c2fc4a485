// The table of stock exchanges as the share-sale slip class keeps it.

#include "SaleRentFixture4_2.h"

using namespace slipfixture4_2;

namespace {

// The constructor empties BURSA, so the numbers a test expects follow only from the rows it adds
// itself.
class BursaTest : public SaleRentTest4_2 {
  protected:
    BursaTest() { cn.execute(q("DELETE FROM BURSA")); }
    void addRow(const QString& name, int id) {
        cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES (?, ?)"), {name, id});
    }
    QStringList names() {
        CF113311 slip;
        QStringList out;
        // A recordset that tests false ends the loop at once, so a failed read and an empty table
        // both give an empty list here.
        for (mv::Recordset rs = slip.getBursa(); rs && !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }
    int rows() { return count(q("SELECT COUNT(*) FROM BURSA")); }
    CF113311 slip;
};

TEST_F(BursaTest, NamesByNumberAndTheNextNumber) {
    // The rows go in against their number order, so the expected list shows sorting by ID, not by
    // insertion.
    addRow(q("SURABAYA"), 2);
    addRow(q("JAKARTA"), 1);
    EXPECT_EQ(names(), (QStringList{q("JAKARTA"), q("SURABAYA")}));
    ASSERT_TRUE(slip.addBursa(q("MEDAN")));
    EXPECT_EQ(names(), (QStringList{q("JAKARTA"), q("SURABAYA"), q("MEDAN")}));
    EXPECT_EQ(slip.pGetIndexBursa(q("MEDAN")), 3);
    EXPECT_EQ(slip.pGetIndexBursa(q("SURABAYA")), 2);
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
}

TEST_F(BursaTest, GapsAreNeverFilled) {
    addRow(q("JAKARTA"), 1);
    addRow(q("SURABAYA"), 5);
    // The highest number decides: 5 + 1 = 6, although 2, 3 and 4 are free.
    ASSERT_TRUE(slip.addBursa(q("MEDAN")));
    EXPECT_EQ(slip.pGetIndexBursa(q("MEDAN")), 6);
}

TEST_F(BursaTest, AnEmptyTableStartsAtOne) {
    ASSERT_TRUE(slip.addBursa(q("MEDAN")));
    EXPECT_EQ(slip.pGetIndexBursa(q("MEDAN")), 1);
}

TEST_F(BursaTest, ANameIsHeldOnceWhateverItsCase) {
    addRow(q("JAKARTA"), 1);
    EXPECT_FALSE(slip.checkBursa(q("JAKARTA")));
    EXPECT_FALSE(slip.checkBursa(q("jakarta")));
    EXPECT_TRUE(slip.checkBursa(q("PALEMBANG")));
    EXPECT_TRUE(messages->shown().isEmpty()) << shown().toStdString();
    // addBursa() refuses a held name itself and shows a message, while checkBursa() gives the same
    // answer silently.
    EXPECT_FALSE(slip.addBursa(q("Jakarta")));
    EXPECT_EQ(messages->texts(), QStringList{q("Nama Bursa Tersebut Telah Terdaftar")});
    EXPECT_EQ(rows(), 1);
}

TEST_F(BursaTest, ANameIsStoredAndFoundAsTyped) {
    ASSERT_TRUE(slip.addBursa(q("BURSA D'ORO")));
    EXPECT_EQ(names(), QStringList{q("BURSA D'ORO")});
    EXPECT_FALSE(slip.checkBursa(q("BURSA D'ORO")));
    EXPECT_EQ(slip.pGetIndexBursa(q("BURSA D'ORO")), 1);
}

TEST_F(BursaTest, AnUnknownNameHasNoNumber) {
    addRow(q("JAKARTA"), 1);
    EXPECT_FALSE(slip.pGetIndexBursa(q("MEDAN")));
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(BursaTest, TheNumberOverflowsPast32767) {
    // 32767 is the largest signed 16-bit number. The next would be 32768, so the overflow error is
    // shown and no row is added.
    addRow(q("JAKARTA"), 32767);
    EXPECT_FALSE(slip.addBursa(q("MEDAN")));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text, mv::overflowError().description());
    EXPECT_EQ(rows(), 1);
}

TEST_F(BursaTest, AFailedCountIsNeverFree) {
    // A failed count must not pass for "no such name", or a duplicate could be added. Each of the
    // three calls reports once, hence 3 messages.
    mv::FaultInjection::failTable(q("BURSA"), true);
    EXPECT_FALSE(slip.checkBursa(q("PALEMBANG")));
    EXPECT_FALSE(slip.addBursa(q("PALEMBANG")));
    EXPECT_FALSE(slip.getBursa());
    EXPECT_EQ(messages->shown().size(), 3);
    // The fault goes first, because rows() reads the same table.
    mv::FaultInjection::clear();
    EXPECT_EQ(rows(), 0);
}

}  // namespace
