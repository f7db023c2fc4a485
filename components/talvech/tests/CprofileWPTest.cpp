/*
 * Runs CprofileWP against a temporary database while the message boxes are captured, so that each
 * test can check the data as well as how many messages were shown.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "CprofileWP.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

using namespace mv;

namespace {

class ProfileReader : public ::testing::Test {
protected:
    // Set up before the test body, so the database is there when the constructor of CprofileWP
    // opens its connection.
    test::TempDatabase db;
    ScopedScriptedMessages messages;
};

TEST_F(ProfileReader, EmptyProfileGivesAnEmptySetWithoutAMessage) {
    CprofileWP p;
    const Recordset rs = p.listWP();
    // A null recordset stands for a failed read; an empty table must give a real one that is
    // already at its end.
    ASSERT_FALSE(rs.isNull());
    EXPECT_TRUE(rs.eof());
    p.getWPDetails(QStringLiteral("012345678901000"));
    EXPECT_EQ(p.rsWPdetail().recordCount(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ProfileReader, ListsAndEditsTheProfile) {
    db.connection().execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP) VALUES (?, ?, ?)"),
                            {QStringLiteral("012345678901000"), QStringLiteral("PT Contoh"), QStringLiteral("Jakarta")});
    CprofileWP p;
    const Recordset rs = p.listWP();
    ASSERT_EQ(rs.recordCount(), 1);
    // The column was written as KOTA_WP: names are found whatever their case.
    EXPECT_EQ(rs.value(QStringLiteral("kota_wp")).toString(), QStringLiteral("Jakarta"));

    p.getWPDetails(QStringLiteral("012345678901000"));
    p.AddNew();
    // The getter returns a recordset by value, yet the value set here is part of what Update
    // saves, so the copies share their records.
    p.rsWPdetail().setValue(QStringLiteral("NPWP"), QStringLiteral("019999999901000"));
    p.Update();
    EXPECT_EQ(p.rsWPdetail().position(), p.rsWPdetail().recordCount() - 1);  // the new record stays current
    // Asks the database itself, since the recordset alone would not prove that the row was stored.
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE")).toInt(), 2);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(ProfileReader, EditingBeforeDetailsOrOnAMissingTableShowsTheSubMessage) {
    CprofileWP p;
    // Fails because no recordset was set, while Delete fails in the database; both must show the
    // same kind of message. Cancel then finds no recordset and adds none.
    p.MoveLast();
    p.Delete(QStringLiteral("1"));  // nothing defines refWP
    ASSERT_EQ(messages->shown().size(), 2);
    for (const auto& m : messages->shown()) EXPECT_TRUE(m.text.contains(QStringLiteral("Requery Sub: ")));
    p.Cancel();
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(ProfileReader, UnreachableDataSourceShowsDescriptionAndNumber) {
    // ODBCINI names the file that lists the data sources. It must go before the object is made,
    // because the constructor is what connects.
    QFile::remove(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    CprofileWP p;
    EXPECT_TRUE(p.listWP().isNull());
    ASSERT_EQ(messages->shown().size(), 2);  // one at creation, one for the list
    EXPECT_TRUE(messages->shown()[0].text.endsWith(QStringLiteral("(%1)").arg(err::ConnectionFailed)));
}

}  // namespace
