/*
 * Checks how clsSettingUMP saves, lists and deletes rows of SETTING_UMP_PPH_ZUVU, and how
 * CGeneralClass::pGetUMP finds the row for a day. The object connects when it is constructed, and
 * its writes need no read before them. Reads hand a recordset to the caller, null on failure,
 * while writes return false; each failure also shows one message.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "CGeneralClass.h"
#include "clsSettingUMP.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

class SettingUMPTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    ~SettingUMPTest() override { mv::FaultInjection::clear(); }

    int rows() { return cn.scalar(q("SELECT COUNT(*) FROM SETTING_UMP_PPH_ZUVU")).toInt(); }
};

TEST_F(SettingUMPTest, SaveAddsANewCodeAndOverwritesAKnownOne) {
    clsSettingUMP s;
    EXPECT_EQ(rows(), 0);
    // An empty table gives no row at all, so a caller must check for one before reading a code.
    const mv::Recordset none = s.pBaru();
    ASSERT_FALSE(none.isNull());
    EXPECT_TRUE(none.isEmpty());

    ASSERT_TRUE(s.pSimpan(1, 1000000, QDate(2008, 1, 1), QDate(2008, 12, 31)));
    // Code 2 first shares 31 December 2008 with code 1, which is accepted. The fourth save then
    // replaces its amount and both dates, so four saves leave three rows.
    ASSERT_TRUE(s.pSimpan(2, 1100000.5, QDate(2008, 12, 31), QDate(2009, 12, 31)));
    ASSERT_TRUE(s.pSimpan(40000, 1200000, QDate(2010, 1, 1), QDate(2010, 12, 31)));
    ASSERT_TRUE(s.pSimpan(2, 1150000.25, QDate(2009, 1, 1), QDate(2009, 12, 30)));
    EXPECT_EQ(rows(), 3);

    mv::Recordset all = s.pGetData();
    ASSERT_EQ(all.recordCount(), 3);
    QList<int> codes;
    for (all.moveFirst(); !all.eof(); all.moveNext()) codes << all.value(0).toInt();
    EXPECT_EQ(codes, (QList<int>{1, 2, 40000}));
    // Positions count from 0, so 1 is the row of code 2. Its .25 is exact in a double, so
    // EXPECT_EQ can compare it.
    all.setPosition(1);
    EXPECT_EQ(all[q("UMP_PER_BULAN")].toDouble(), 1150000.25);  // as entered, no rounding
    EXPECT_EQ(all[q("TANGGAL_AWAL")].toDateTime().date(), QDate(2009, 1, 1));
    EXPECT_EQ(all[q("TANGGAL_AKHIR")].toDateTime().date(), QDate(2009, 12, 30));
    all.setPosition(0);
    EXPECT_EQ(all[q("UMP_PER_BULAN")].toDouble(), 1000000);

    // The latest period is the one of the highest code, past 16 bits too.
    const mv::Recordset latest = s.pBaru();
    ASSERT_EQ(latest.recordCount(), 1);
    EXPECT_EQ(latest[q("KODE_UMP")].toInt(), 40000);

    EXPECT_TRUE(s.pHapusData(40000));
    // No period has code 5; deleting it counts as success and shows nothing.
    EXPECT_TRUE(s.pHapusData(5));
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SettingUMPTest, ReadersTakeTheDaysAtBothEnds) {
    clsSettingUMP s;
    ASSERT_TRUE(s.pSimpan(1, 1000000, QDate(2008, 1, 1), QDate(2008, 12, 31)));
    CGeneralClass general;
    EXPECT_EQ(general.pGetUMP(QDate(2008, 1, 1)).recordCount(), 1);
    EXPECT_EQ(general.pGetUMP(QDate(2008, 12, 31)).recordCount(), 1);
    EXPECT_EQ(general.pGetUMP(QDate(2009, 1, 1)).recordCount(), 0);
}

TEST_F(SettingUMPTest, FailuresAreShownAndChangeNothing) {
    clsSettingUMP s;
    ASSERT_TRUE(s.pSimpan(1, 1000000, QDate(2008, 1, 1), QDate(2008, 12, 31)));
    mv::FaultInjection::failTable(q("SETTING_UMP_PPH_ZUVU"));
    // Code 2 would be a new row and code 1 an overwrite, so pSimpan is made to fail both ways.
    EXPECT_FALSE(s.pSimpan(2, 5, QDate(2009, 1, 1), QDate(2009, 12, 31)));
    EXPECT_FALSE(s.pSimpan(1, 5, QDate(2009, 1, 1), QDate(2009, 12, 31)));
    EXPECT_FALSE(s.pHapusData(1));
    mv::FaultInjection::failTable(q("SETTING_UMP_PPH_ZUVU"), true);
    // Null marks a failed read, unlike the empty recordset that pBaru gives for an empty table.
    EXPECT_TRUE(s.pGetData().isNull());
    EXPECT_TRUE(s.pBaru().isNull());
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 5);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cn.scalar(q("SELECT UMP_PER_BULAN FROM SETTING_UMP_PPH_ZUVU")).toDouble(), 1000000);
}

TEST(SettingUMPConnectionTest, WithoutADatabaseTheObjectLivesOnAndFails) {
    mv::ScopedScriptedMessages messages;  // no test database: the data source names no file
    clsSettingUMP s;
    // The constructor has already shown the failed connection; the read and the save below add one
    // message each, which makes three.
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_TRUE(s.pGetData().isNull());
    EXPECT_FALSE(s.pSimpan(1, 1, QDate(2009, 1, 1), QDate(2009, 1, 2)));
    EXPECT_EQ(messages->shown().size(), 3);
}

}  // namespace
