/*
 * Runs clsSettingPTKP and the lookup CGeneralClass::pGetPTKP against a temporary database whose
 * RefPTKP table starts with three periods. The fixture reads the table through a connection of its
 * own, so stored rows are checked apart from the object's recordset Rs, and it counts the messages
 * shown. pSimpan and pHapusData fail until pGetData has succeeded on the same object. The last
 * test does without the fixture, so that connecting itself fails.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "CGeneralClass.h"
#include "clsSettingPTKP.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

class SettingPTKPTest : public ::testing::Test {
  protected:
    // cn is initialised from db, so db has to stay declared before it.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    // A failed ASSERT returns from the test early; clearing here keeps an armed fault from
    // reaching the next test.
    ~SettingPTKPTest() override { mv::FaultInjection::clear(); }

    int rows() { return cn.scalar(q("SELECT COUNT(*) FROM RefPTKP")).toInt(); }
    double ptkp(int code) {
        return cn.scalar(q("SELECT PTKP FROM RefPTKP WHERE KdPTKP = ?"), {code}).toDouble();
    }
};

// Both ends of a period belong to it; the periods the installation knows
// end with 2008 (start-up adds 2009).
TEST_F(SettingPTKPTest, PeriodHoldsFromItsFirstToItsLastDay) {
    struct Case {
        QDate day;
        double ptkp;  // 0: no period
        double perDependant;
    };
    // Each change of period is tested on the day before and on the day itself. The per-dependant
    // amount is 1200000 in both 2005 and 2006, so only PTKP tells those two periods apart.
    const Case cases[]{
        {QDate(2000, 12, 31), 0, 0},
        {QDate(2001, 1, 1), 2880000, 1440000},
        {QDate(2004, 12, 31), 2880000, 1440000},
        {QDate(2005, 1, 1), 12000000, 1200000},
        {QDate(2005, 12, 31), 12000000, 1200000},
        {QDate(2006, 1, 1), 13200000, 1200000},
        {QDate(2008, 12, 31), 13200000, 1200000},
        {QDate(2009, 1, 1), 0, 0},
    };
    CGeneralClass general;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const mv::Recordset rs = general.pGetPTKP(c.day);
        ASSERT_FALSE(rs.isNull());
        // A day outside the periods gives a recordset without rows, not a null one.
        if (c.ptkp == 0) {
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs[q("PTKP")].toDouble(), c.ptkp);
        EXPECT_EQ(rs[q("PTKPTanggungan")].toDouble(), c.perDependant);
    }
}

TEST_F(SettingPTKPTest, ListsAndProposesTheNextPeriod) {
    clsSettingPTKP s;
    ASSERT_TRUE(s.pGetData());
    ASSERT_EQ(s.Rs.recordCount(), 3);
    QList<int> codes;
    for (s.Rs.moveFirst(); !s.Rs.eof(); s.Rs.moveNext()) codes << s.Rs.value(0).toInt();
    EXPECT_EQ(codes, (QList<int>{1, 2, 3}));
    s.Rs.moveLast();
    EXPECT_EQ(s.Rs.value(3).toDateTime().date(), QDate(2006, 1, 1));
    EXPECT_EQ(s.Rs.value(4).toDateTime().date(), QDate(2008, 12, 31));

    // pBaru puts the highest code and the last end day into Rs in place of the list; MAKSIMAL is 3
    // here, not the next free code 4.
    ASSERT_TRUE(s.pBaru());
    EXPECT_EQ(s.Rs[q("MAKSIMAL")].toInt(), 3);
    EXPECT_EQ(s.Rs[q("MaksTgl")].toDateTime().date(), QDate(2008, 12, 31));

    // A code past the 16-bit range passes.
    ASSERT_TRUE(s.pSimpan(40000, 15840000, 1320000, QDate(2009, 1, 1), QDate(2016, 12, 31)));
    ASSERT_TRUE(s.pBaru());
    EXPECT_EQ(s.Rs[q("MAKSIMAL")].toInt(), 40000);
    EXPECT_EQ(s.Rs[q("MaksTgl")].toDateTime().date(), QDate(2016, 12, 31));

    // Without periods pBaru still succeeds with one row, but both its values are null, so a caller
    // has to test for null before using them.
    cn.execute(q("DELETE FROM RefPTKP"));
    ASSERT_TRUE(s.pBaru());
    ASSERT_EQ(s.Rs.recordCount(), 1);
    EXPECT_TRUE(s.Rs[q("MAKSIMAL")].isNull());
    EXPECT_TRUE(s.Rs[q("MaksTgl")].isNull());
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SettingPTKPTest, WritesNeedAReadAndRefuseATakenCode) {
    clsSettingPTKP s;
    EXPECT_FALSE(s.pSimpan(4, 1, 1, QDate(2009, 1, 1), QDate(2009, 12, 31)));
    EXPECT_FALSE(s.pHapusData(1));
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(rows(), 3);

    ASSERT_TRUE(s.pGetData());
    EXPECT_FALSE(s.pSimpan(3, 1, 1, QDate(2009, 1, 1), QDate(2009, 12, 31)));
    EXPECT_EQ(ptkp(3), 13200000);
    EXPECT_EQ(messages->shown().size(), 3);

    // A code no period has: nothing deleted, nothing said.
    EXPECT_TRUE(s.pHapusData(77));
    EXPECT_TRUE(s.pHapusData(2));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(messages->shown().size(), 3);
}

TEST_F(SettingPTKPTest, ChangeReplacesThePeriodWholeOrNotAtAll) {
    clsSettingPTKP s;
    ASSERT_TRUE(s.pGetData());
    // The end moves back one day to show that dates are replaced too; 13500000 is then the old
    // amount that has to survive the loop below.
    ASSERT_TRUE(s.pUbahData(3, 13500000, 1250000, QDate(2006, 1, 1), QDate(2008, 12, 30)));
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(ptkp(3), 13500000);
    EXPECT_EQ(cn.scalar(q("SELECT TglAkhir FROM RefPTKP WHERE KdPTKP = 3")).toDateTime().date(),
              QDate(2008, 12, 30));

    // The start, the delete, the insert after it, the commit: a failure at
    // any of them leaves the old period.
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        messages->clear();
        mv::FaultInjection::failStatement(failing);
        EXPECT_FALSE(s.pUbahData(3, 1, 1, QDate(2006, 1, 1), QDate(2008, 12, 31)));
        // rows() and ptkp() run statements too, so the fault is removed before they are called.
        mv::FaultInjection::clear();
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(ptkp(3), 13500000);
        EXPECT_EQ(messages->shown().size(), 1);
    }
}

TEST(SettingPTKPConnectionTest, FailedReadIsShownAndLeavesNoConnection) {
    mv::ScopedScriptedMessages messages;  // no test database: the data source names no file
    clsSettingPTKP s;
    EXPECT_THROW(s.Koneksi(q("SELECT * FROM RefPTKP")), mv::Error);
    EXPECT_FALSE(s.pGetData());
    EXPECT_FALSE(s.Cn.isOpen());
    EXPECT_TRUE(s.Rs.isNull());
    EXPECT_FALSE(s.pSimpan(1, 1, 1, QDate(2009, 1, 1), QDate(2009, 1, 2)));
    // One from pGetData and one from pSimpan; Koneksi reports by throwing and shows nothing.
    EXPECT_EQ(messages->shown().size(), 2);
}

}  // namespace
