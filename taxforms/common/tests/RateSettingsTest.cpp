/*
 * Runs RateSettings against temporary databases, from reading one article's rate rows to rewriting
 * the stored rates and bounds. The first fixture empties the rate table and adds its own rows,
 * then counts table reads to show how long rows are held within and across actions. The later
 * fixture keeps the shipped rows, whose keys and order the catalogue must match. Values travel by
 * field name: load fills them from the tables, and the rewrites store them back in catalogue
 * order. Injected faults live outside the fixtures, so each fixture clears them after a test.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <thread>

#include "RateSettings.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

class RateSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A new database already ships rate rows. They are removed here so that a listing holds
        // just what the test itself adds.
        cn = db.connection();
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH"));
    }
    void TearDown() override { mv::FaultInjection::clear(); }
    // The rate is a QVariant so that a test can store NULL by passing an empty one. The net amount
    // is fixed at 0.
    void add(int article, const char* item, const QVariant& rate, const char* form) {
        cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                     "TARIF_PERKIRAAN_NETTO, KODE_FORM) VALUES (?, ?, ?, 0, ?)"),
                   {article, q(item), rate, q(form)});
    }
    // Flattens rows to "item=rate@form" parted by spaces, so one string comparison checks order,
    // values and forms together. Item A85 at 15 becomes "A85=15@F113306", and a NULL rate is
    // written "null" to keep it apart from 0.
    static QString listed(const QList<RateSettings::Row>& rows) {
        QStringList l;
        for (const RateSettings::Row& r : rows)
            l << r.item + u'=' + (r.grossRate.isNull() ? q("null") : r.grossRate.toString()) + u'@' + r.form;
        return l.join(u' ');
    }

    // The article's rows, asked for in an action of their own.
    QString listedInAction(int article) {
        mv::ActionScope scope;
        const auto rows = RateSettings::rowsOf(cn, article);
        scope.commit();
        // An article without rows lists as an empty string, so a failed read needs a text of its
        // own.
        return rows ? listed(*rows) : q("(failed)");
    }

    // Members are destroyed in reverse order, so the connection is let go before the temporary
    // database it belongs to.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn;
};

// The rows are stored out of order on purpose. Expecting "a15" between "A15" and "A25" shows that
// sorting ignores case: by character code the small letter would come last.
TEST_F(RateSettingsTest, RowsOfAnArticleByItemThenByStoring) {
    add(23, "A85", 15, "F113306");
    add(23, "A15", 15, "F113306");
    add(26, "A14", 20, "F113308");
    add(23, "A85", 4, "F113203");  // the same item under another form: after the first
    add(23, "a15", 7, "F113307");  // another spelling: a row of its own
    add(23, "A25", QVariant(), "F113306");
    add(4, "B14", 25, "F113309");
    // An empty form asks for the rows of every form, and a form matches in either case, as
    // "f113203" shows. Article 21 has no rows here.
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
        // This holds for article 21 as well: finding no rows is a success with an empty list, and
        // only a failed read gives no list at all.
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
    // An item that is not in the list gives a null pointer, so a caller must test the result
    // before reading a rate from it.
    EXPECT_EQ(RateSettings::firstOf(*rows, q("A65")), nullptr);
    EXPECT_EQ(RateSettings::firstOf(*rows, q("a85")), nullptr);
}

// A save asks for the same rates from its slip, its list and its return:
// each is read once, yet a write of the settings is seen at once.
TEST_F(RateSettingsTest, AnActionReadsEachArticleOnceAndSeesTheSettingsItWrites) {
    add(23, "A15", 15, "F113306");
    add(4, "B14", 25, "F113309");
    const auto rate = [&](const char* form) { return listed(*RateSettings::rowsOf(cn, 23, q(form))); };
    // Counts how often the step reads the rate table, which is how these tests tell held rows from
    // a fresh read when both give the same text.
    const auto reads = [&](const std::function<void()>& step) {
        return mv::test::readsOf(q("SETTING_TARIF_PPH"), step);
    };
    // Each article and form is held apart from the others.
    EXPECT_EQ(reads([&] {
                  // Twelve questions make four reads, one for each pair of article and form. The
                  // unfiltered rows of article 23 do not answer for its F113306 rows, and the
                  // empty answer for article 4 is held too: if it were asked again in each round,
                  // the count would be 6.
                  mv::ActionScope scope;
                  for (int i = 0; i < 3; ++i) {
                      EXPECT_EQ(rate(""), q("A15=15@F113306"));
                      EXPECT_EQ(rate("F113306"), q("A15=15@F113306"));
                      EXPECT_EQ(listed(*RateSettings::rowsOf(cn, 4)), q("B14=25@F113309"));
                      EXPECT_EQ(listed(*RateSettings::rowsOf(cn, 4, q("F113306"))), QString());
                  }
                  scope.commit();
              }),
              4);
    // The next action is served what the first read, until it writes.
    EXPECT_EQ(reads([&] {
                  // The first question costs no read, because the committed action before left its
                  // rows. The update then makes them stale, so the second question is the one read
                  // counted.
                  mv::ActionScope scope;
                  EXPECT_EQ(rate(""), q("A15=15@F113306"));
                  cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 2"));
                  EXPECT_EQ(rate(""), q("A15=2@F113306"));
                  // The rate of 2 was read inside this action and is undone here. Rows read after
                  // the write must therefore not outlive the action.
                  scope.rollback();
              }),
              1);
    // After the rollback the next action reads afresh, and outside any
    // action each call reads.
    EXPECT_EQ(reads([&] {
                  // One read and the old rate of 15 prove that the rows showing 2 were dropped
                  // with the rollback.
                  mv::ActionScope scope;
                  EXPECT_EQ(rate(""), q("A15=15@F113306"));
              }),
              1);
    EXPECT_EQ(reads([&] {
                  EXPECT_EQ(rate(""), q("A15=15@F113306"));
                  EXPECT_EQ(rate(""), q("A15=15@F113306"));
              }),
              2);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The rates held from one save serve the next, but never once they may have
// changed: a write of this program, or a commit of another connection
// between the two (here another thread's, which has a handle of its own).
TEST_F(RateSettingsTest, AChangedRateIsSeenByTheNextAction) {
    add(23, "A15", 15, "F113306");
    // Each call is a whole action that commits, so rows can pass from one call to the next only by
    // being held between actions.
    const auto inAction = [&] {
        mv::ActionScope scope;
        const QString rows = listed(*RateSettings::rowsOf(cn, 23));
        scope.commit();
        return rows;
    };
    // Checks the rows and returns the number of reads, so each line below states both what is seen
    // and what it cost.
    const auto reads = [&](const QString& expected) {
        return mv::test::readsOf(q("SETTING_TARIF_PPH"), [&] { EXPECT_EQ(inAction(), expected); });
    };
    EXPECT_EQ(reads(q("A15=15@F113306")), 1);
    EXPECT_EQ(reads(q("A15=15@F113306")), 0);

    std::thread other([file = db.file()] {
        mv::Connection::openFile(file).execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 3"));
    });
    // Joining first makes sure the other thread's commit is complete before the next action looks.
    // The test is about a change between two actions, not during one.
    other.join();
    EXPECT_EQ(reads(q("A15=3@F113306")), 1);

    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 4"));
    EXPECT_EQ(reads(q("A15=4@F113306")), 1);
    EXPECT_EQ(reads(q("A15=4@F113306")), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A change whose look fails is not missed by the action after it.
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 5"));
    {
        // The update has just made the held rows stale, and the first statement after it fails.
        // That failure must not mark the old rows as current again, or the next action would still
        // show 4.
        mv::ActionScope scope;
        mv::FaultInjection::failStatement(1);
        EXPECT_FALSE(RateSettings::rowsOf(cn, 23));
    }
    // The fault has to be lifted before the last check, which needs a read that succeeds.
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(reads(q("A15=5@F113306")), 1);
}

// The same against another program's commits, also when this program closed
// every connection and opened a new one in between: SQLite counts the data
// version per connection, and a new one may start where the old one stood.
TEST_F(RateSettingsTest, AnotherProgramsChangeIsSeenByTheNextAction) {
    add(23, "A15", 15, "F113306");
    const auto inAction = [&] { return listedInAction(23); };
    // Returns what the second program reports; an empty string means that its update went through.
    const auto otherProgramSets = [&](const char* rate) {
        return mv::test::secondProgramRuns(db.file(), q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ?"),
                                           {q(rate)});
    };
    // Reopening before the first read lets the rows be held under a fresh connection's data
    // version. The connection opened after the other program's commit may then show the same
    // number, which is the case this test is after.
    cn = {};
    cn = db.connection();
    EXPECT_EQ(inAction(), q("A15=15@F113306"));

    cn = {};  // the last object holding the connection goes
    ASSERT_EQ(otherProgramSets("7.7"), QString());
    cn = db.connection();
    EXPECT_EQ(inAction(), q("A15=7.7@F113306"));

    // Here the connection stays open across the other program's commit, so the change must be
    // noticed without a reopening.
    ASSERT_EQ(otherProgramSets("8.8"), QString());
    EXPECT_EQ(inAction(), q("A15=8.8@F113306"));
    EXPECT_EQ(inAction(), q("A15=8.8@F113306"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// No list comes back, as opposed to an empty one, so a caller can tell a broken read from an
// article without rates.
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
    // Ordering by rowid gives the rows in the order they were written. That order counts, because
    // the two lists are compared element by element.
    mv::Recordset rs = cn.query(q(
        "SELECT PASAL, KODE_FORM, ITEM_PENGHASILAN, KETERANGAN, TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH "
        "WHERE PASAL IN (4, 15, 17, 21, 22, 23, 26) ORDER BY rowid"));
    // The net amount is reduced to 1 or 0. The catalogue entry names a field for it but holds no
    // amount, so what can be compared is whether a nonzero amount goes with a net field.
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
        // Field values are keyed by name. Two entries with the same name would share one value,
        // and one rate would overwrite the other.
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

namespace {

// Unlike the first fixture, this one keeps the shipped rows, so the tests start from what a new
// database holds.
class RateRewriteTest : public ::testing::Test {
  protected:
    void TearDown() override { mv::FaultInjection::clear(); }
    // Every field of the catalogue and of the bounds, 1, 2, 3, ... in order.
    static RateSettings::FieldValues numbered() {
        // The value tells which entry it came from: the 55 rates get 1 to 55 and the ten bounds 56
        // to 65. Net fields all get 300000 and use up no number, so they do not shift the count.
        RateSettings::FieldValues v;
        double n = 1;
        for (const RateSettings::CatalogueRow& r : RateSettings::catalogue()) {
            v.insert(q(r.field), n++);
            if (r.netField) v.insert(q(r.netField), 300000);
        }
        for (const RateSettings::BoundField& b : RateSettings::boundFields()) v.insert(q(b.field), n++);
        return v;
    }
    QStringList rowsOf(int article) {
        QStringList out;
        mv::Recordset rs =
            cn.query(q("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, KODE_FORM "
                       "FROM SETTING_TARIF_PPH WHERE PASAL = ? ORDER BY rowid"),
                     {article});
        // Twelve significant digits keep large amounts out of exponent form. A NULL number would
        // show as 0 here, so this listing cannot tell the two apart.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'=' + QString::number(rs.value(1).toDouble(), 'g', 12) + u'/' +
                       QString::number(rs.value(2).toDouble(), 'g', 12) + u'@' + rs.value(3).toString();
        return out;
    }
    QStringList tables() { return mv::test::snapshot(cn, {q("SETTING_TARIF_PPH"), q("SETTING_TARIF1")}); }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();
};

TEST_F(RateRewriteTest, RepairStoresZeroOnlyInEmptyCells) {
    const QStringList shipped = tables();
    // Shipped rows have nothing to repair, so the first call must succeed and leave both tables as
    // they were.
    ASSERT_TRUE(RateSettings::repairEmptyCells(cn));
    EXPECT_EQ(tables(), shipped);
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE PASAL = 4 AND KODE_FORM = 'F113312'"));
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_PERKIRAAN_NETTO = NULL WHERE PASAL = 23"));
    cn.execute(q("UPDATE SETTING_TARIF1 SET LAPISAN_3 = NULL"));
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, KODE_FORM) VALUES (2136, 'X', 'Y')"));
    // Runs the repair with statements failing and compares the tables around it. The zeros checked
    // below show that the repair has gone through by the end of the sweep.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); }, [this] { return RateSettings::repairEmptyCells(cn); });
    EXPECT_GE(swept, 18);
    EXPECT_EQ(cn.scalar(q(
                  "SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = 'F113312'")),
              QVariant(0.0));
    EXPECT_EQ(
        cn.scalar(
            q("SELECT TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH WHERE ITEM_PENGHASILAN = 'TARIFPHSL'")),
        QVariant(0.0));
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_3 FROM SETTING_TARIF1")), QVariant(0.0));
    EXPECT_EQ(
        cn.scalar(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE PASAL = 2136 AND TARIF_JML_BRUTO IS NULL")),
        QVariant(1));  // other articles are not the settings' own
}

TEST_F(RateRewriteTest, AnArticleIsRewrittenWholeAndAloneInCatalogueOrder) {
    // The added row of article 22 must vanish with the rewrite, while the one of 2136 must survive
    // it.
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
          "KODE_FORM, KETERANGAN) VALUES (22, 'B54', 1, 0, 'F113304', 'x'), (2136, 'B14_1', 5, 0, 'F113302', "
          "'y')"));
    const QStringList others = rowsOf(2136) + rowsOf(23);
    ASSERT_TRUE(RateSettings::rewriteArticle(cn, 22, numbered()));
    const QStringList rows = rowsOf(22);
    ASSERT_EQ(rows.size(), 8);
    // Eight rows carrying 29 to 36 show that the article was written in catalogue order, and that
    // the added row was not kept beside them.
    EXPECT_EQ(rows.first(), q("B3a4=29/0@F113303"));  // the 29th field of the catalogue
    EXPECT_EQ(rows.last(), q("B2=36/0@F113305"));
    EXPECT_EQ(rowsOf(2136) + rowsOf(23), others);
    ASSERT_TRUE(RateSettings::rewriteArticle(cn, 23, numbered()));
    EXPECT_EQ(rowsOf(23).last(), q("TARIFPHSL=45/300000@F113307"));
}

TEST_F(RateRewriteTest, BoundsBecomeOneRow) {
    // A second row joins the shipped one, so the rewrite has to replace what is there and not just
    // update or append.
    cn.execute(q("INSERT INTO SETTING_TARIF1 VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"));
    ASSERT_TRUE(RateSettings::rewriteBounds(cn, numbered()));
    EXPECT_EQ(mv::test::snapshot(cn, {q("SETTING_TARIF1")}).size(), 2);  // the heading and one row
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_9 FROM SETTING_TARIF1")).toDouble(), 65);
}

TEST_F(RateRewriteTest, AFailedOrIncompleteRewriteChangesNothing) {
    RateSettings::FieldValues partial = numbered();
    // One value of article 22 is missing. The rewrite must refuse as a whole and not store the
    // other seven rates.
    partial.remove(q("txtPs22_7"));
    const QStringList before = tables();
    {
        mv::ActionScope scope;
        EXPECT_FALSE(RateSettings::rewriteArticle(cn, 22, partial));
        // The failure inside reaches the enclosing action: its commit reports false and nothing is
        // kept, even though the caller did ask for a commit.
        EXPECT_FALSE(scope.commit());
    }
    EXPECT_EQ(messages->texts(), QStringList{q("Type mismatch")});
    EXPECT_EQ(tables(), before);
    messages->clear();
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            // Both rewrites share one action, so a fault while the bounds are written must also
            // take back the rewritten article 4.
            mv::ActionScope scope;
            if (!RateSettings::rewriteArticle(cn, 4, numbered()) ||
                !RateSettings::rewriteBounds(cn, numbered())) {
                scope.commit();
                return false;
            }
            return scope.commit();
        });
    EXPECT_GE(swept, 15);
}

}  // namespace

namespace {

using RateLoadTest = RateRewriteTest;

TEST_F(RateLoadTest, ShippedRowsFillEveryField) {
    const auto l = RateSettings::load(cn);
    ASSERT_TRUE(l);
    // The articles come in load's own order, which is not numeric.
    EXPECT_EQ(l->articles, (QList<qint16>{23, 26, 4, 22, 15, 17, 21}));
    const struct {
        const char* field;
        double value;
    } cases[] = {{"txtPs4_0", 25},          {"txtPs4_3", 0.5},        {"txtPs21_5", 0},
                 {"txtPs22_7", 0.15},       {"txtKoperasi", 240000},  {"txtPs17_5", 0},
                 {"txtPs17_6", 25000000},   {"txtPs17_7", 25000000},  {"txtPs17_13", 200000000},
                 {"txtPs21_17", 200000000}, {"txtPs21_18", 200000000}};
    // The fallback of -1 keeps a missing field apart from a stored 0, which txtPs21_5 and
    // txtPs17_5 really hold.
    for (const auto& c : cases) EXPECT_EQ(l->values.value(q(c.field), -1), c.value) << c.field;
    // every rate field, txtKoperasi and the 18 bound fields
    EXPECT_EQ(l->values.size(), 55 + 1 + 18);
}

TEST_F(RateLoadTest, ExactItemsTheLastBoundsRowAndMissingArticles) {
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET ITEM_PENGHASILAN = 'b15' WHERE PASAL = 21 AND ITEM_PENGHASILAN = "
          "'B15'"));
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22"));
    // The new row fills just two columns. The last row counts alone, so its empty columns leave
    // their fields out and are not made up from the older row.
    cn.execute(q("INSERT INTO SETTING_TARIF1 (LAPISAN_0, LAPISAN_1) VALUES (0, 30000000)"));
    const auto l = RateSettings::load(cn);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->values.contains(q("txtPs21_0")));
    EXPECT_FALSE(l->values.contains(q("txtPs22_0")));
    EXPECT_FALSE(l->articles.contains(22));
    EXPECT_EQ(l->values.value(q("txtPs17_6")), 30000000);
    EXPECT_EQ(l->values.value(q("txtPs17_7")), 30000000);
    EXPECT_FALSE(l->values.contains(q("txtPs17_9")));  // empty in the last row

    cn.execute(q("DELETE FROM SETTING_TARIF1"));
    const auto none = RateSettings::load(cn);
    // A table without bounds is no failure: the load succeeds and simply leaves the bound fields
    // out.
    ASSERT_TRUE(none);
    for (const RateSettings::BoundField& b : RateSettings::boundFields())
        EXPECT_FALSE(none->values.contains(q(b.field)));
}

TEST_F(RateLoadTest, AFailedReadGivesNothingAfterOneMessage) {
    // The two statements before the third succeed, so this shows that a partly read result is
    // dropped and not handed out.
    mv::FaultInjection::failStatement(3);
    EXPECT_FALSE(RateSettings::load(cn));
    EXPECT_EQ(messages->shown().size(), 1);
}

}  // namespace
