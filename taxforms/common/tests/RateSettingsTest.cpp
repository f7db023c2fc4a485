#include <gtest/gtest.h>

#include <QSet>

#include "RateSettings.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

class RateSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cn = db.connection();
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH"));
    }
    void TearDown() override { mv::FaultInjection::clear(); }
    void add(int article, const char* item, const QVariant& rate, const char* form) {
        cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                     "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (?, ?, ?, 0, ?)"),
                   {article, q(item), rate, q(form)});
    }
    static QString listed(const QList<RateSettings::Row>& rows) {
        QStringList l;
        for (const RateSettings::Row& r : rows)
            l << r.item + u'=' + (r.grossRate.isNull() ? q("null") : r.grossRate.toString()) + u'@' + r.form;
        return l.join(u' ');
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn;
};

TEST_F(RateSettingsTest, RowsOfAnArticleByItemThenByStoring) {
    add(23, "A85", 15, "F113306");
    add(23, "A15", 15, "F113306");
    add(26, "A14", 20, "F113308");
    add(23, "A85", 4, "F113203");  // the same item under another form: after the first
    add(23, "a15", 7, "F113307");  // another spelling: a row of its own
    add(23, "A25", QVariant(), "F113306");
    add(4, "B14", 25, "F113309");
    struct Case {
        int article;
        const char* form;
        const char* rows;
    } cases[] = {
        {23, "", "A15=15@F113306 a15=7@F113307 A25=null@F113306 A85=15@F113306 A85=4@F113203"},
        {23, "F113306", "A15=15@F113306 A25=null@F113306 A85=15@F113306"},
        {23, "f113203", "A85=4@F113203"},
        {26, "", "A14=20@F113308"},
        {21, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.article) + c.form);
        const auto rows = RateSettings::rowsOf(cn, c.article, q(c.form));
        ASSERT_TRUE(rows);
        EXPECT_EQ(listed(*rows), q(c.rows));
    }
    EXPECT_TRUE(messages->shown().isEmpty());

    const auto rows = RateSettings::rowsOf(cn, 23);
    ASSERT_TRUE(rows);
    // Items are compared exactly: "a15" is no "A15", and the first "A85" is
    // the one stored first.
    ASSERT_TRUE(RateSettings::firstOf(*rows, q("A85")));
    EXPECT_EQ(RateSettings::firstOf(*rows, q("A85"))->grossRate.toDouble(), 15);
    EXPECT_EQ(RateSettings::firstOf(*rows, q("A15"))->grossRate.toDouble(), 15);
    EXPECT_EQ(RateSettings::firstOf(*rows, q("a15"))->grossRate.toDouble(), 7);
    EXPECT_EQ(RateSettings::firstOf(*rows, q("A65")), nullptr);
    EXPECT_EQ(RateSettings::firstOf(*rows, q("a85")), nullptr);
}

TEST_F(RateSettingsTest, AFailedQueryGivesNothingAfterOneMessage) {
    add(23, "A15", 15, "F113306");
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    EXPECT_FALSE(RateSettings::rowsOf(cn, 23));
    EXPECT_EQ(messages->shown().size(), 1);
}

}  // namespace

namespace {

// The catalogue of the rate settings window is the set of rows a new
// database ships: the same keys and descriptions, in the order they are
// written, and every rate field named once.
TEST(RateCatalogueTest, EqualsTheShippedRows) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    QStringList shipped;
    mv::Recordset rs = cn.query(q(
        "SELECT PASAL, KODE_FORM, ITEM_PENGHASILAN, KETERANGAN, TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH "
        "WHERE PASAL IN (4, 15, 17, 21, 22, 23, 26) ORDER BY rowid"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        shipped << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString(), QString::number(rs.value(4).toDouble() != 0)}
                       .join(u'|');
    QStringList catalogue;
    QSet<QString> fields;
    for (const RateSettings::CatalogueRow& r : RateSettings::catalogue()) {
        catalogue << QStringList{QString::number(r.article), q(r.form), q(r.item), q(r.description),
                                 QString::number(r.netField != nullptr)}
                         .join(u'|');
        EXPECT_FALSE(fields.contains(q(r.field))) << r.field;
        fields.insert(q(r.field));
    }
    EXPECT_EQ(RateSettings::catalogue().size(), 55u);
    EXPECT_EQ(catalogue, shipped);
    ASSERT_EQ(RateSettings::boundFields().size(), 10u);
    EXPECT_EQ(q(RateSettings::boundFields()[4].field), q("txtPs17_13"));
    EXPECT_EQ(q(RateSettings::boundFields()[9].column), q("LAPISAN_9"));
}

}  // namespace
