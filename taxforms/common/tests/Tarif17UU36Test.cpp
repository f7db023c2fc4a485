/*
 * Exercises loading and saving of a four-layer tax scale held in two tables: a row of bounds in
 * SETTING_PS_17_UU36 and one rate row per layer in SETTING_TARIF_PPH under article 1736. SetUp
 * seeds a temporary database for each test, the test then damages or extends rows with plain SQL,
 * calls load or save, and reads the outcome back over the same connection. The rate rows of
 * article 2136 are neighbours that a save has to leave alone. The two failure tests hand the
 * operation and a snapshot of both tables to a sweep that makes its statements fail in turn.
 */
#include <gtest/gtest.h>

#include "Tarif17UU36.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// The scale as start-up leaves it: the bounds row and the rate rows of
// articles 1736 and 2136.
class Tarif17UU36Test : public ::testing::Test {
  protected:
    void SetUp() override {
        cn = db.connection();
        // The bounds table is created here, while SETTING_TARIF_PPH is already in the test
        // database and just receives rows.
        cn.execute(
            q("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, LAPISAN_2 DOUBLE, "
              "LAPISAN_3 DOUBLE)"));
        cn.execute(q("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
        const double rates[] = {5, 15, 25, 30};
        // Both articles get the same rates, layer n taking rates[n - 1], so layer 1 has 5 and
        // layer 4 has 30. They differ in article, item name and form.
        for (int n = 1; n <= 4; ++n) {
            add(1736, QStringLiteral("Lapisan%1").arg(n), rates[n - 1], q("-"));
            add(2136, QStringLiteral("B14_%1").arg(n), rates[n - 1], q("F113302"));
        }
    }
    // Faults are set by static calls and would outlive a test that an assertion ended early.
    void TearDown() override { mv::FaultInjection::clear(); }
    // The remark 'x' marks a row as seeded, which tells it from a row that a save inserts with its
    // own remark.
    void add(int article, const QString& item, const QVariant& rate, const QString& form) {
        cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                     "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, 0, ?, 'x')"),
                   {article, item, rate, form});
    }
    // One text per row as item=rate@form/remark, for example "Lapisan1=5@-/x", in rowid order, so
    // an updated row keeps its place in the list.
    QStringList rows(int article) {
        QStringList out;
        mv::Recordset rs = cn.query(q("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM, KETERANGAN "
                                      "FROM SETTING_TARIF_PPH WHERE PASAL = ? ORDER BY rowid"),
                                    {article});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'=' + rs.value(1).toString() + u'@' + rs.value(2).toString() +
                       u'/' + rs.value(3).toString();
        return out;
    }
    QStringList tables() { return mv::test::snapshot(cn, {q("SETTING_PS_17_UU36"), q("SETTING_TARIF_PPH")}); }

    // Members are destroyed in reverse order, so the connection goes before the database it
    // belongs to.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn;
};

TEST_F(Tarif17UU36Test, LoadsTheSeededScale) {
    const auto s = Tarif17UU36::load(cn);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rates[0].toDouble(), 5);
    EXPECT_EQ(s->rates[3].toDouble(), 30);
    EXPECT_EQ(s->bounds[1].toDouble(), 50000000);
    EXPECT_EQ(s->bounds[3].toDouble(), 500000000);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Only rows of form "-" and of the exact item fill a layer; a later row of an
// item wins; the last bounds row wins; empty cells are stored as 0.
TEST_F(Tarif17UU36Test, LoadTakesExactItemsTheLastRowAndRepairsEmptyCells) {
    // Layers 1 to 3 are each broken in another way: an empty rate, another form, another spelling.
    // The rates come out as 0, empty, empty and 30.
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE PASAL = 1736 AND "
          "ITEM_PENGHASILAN = 'Lapisan1'"));
    cn.execute(q(
        "UPDATE SETTING_TARIF_PPH SET KODE_FORM = 'X' WHERE PASAL = 1736 AND ITEM_PENGHASILAN = 'Lapisan2'"));
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET ITEM_PENGHASILAN = 'LAPISAN3' WHERE PASAL = 1736 AND "
          "ITEM_PENGHASILAN = 'Lapisan3'"));
    cn.execute(q("UPDATE SETTING_PS_17_UU36 SET LAPISAN_2 = NULL"));
    cn.execute(q("INSERT INTO SETTING_PS_17_UU36 VALUES (1, 2, NULL, 4)"));
    const auto s = Tarif17UU36::load(cn);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rates[0], QVariant(0.0));
    EXPECT_TRUE(s->rates[1].isNull());
    EXPECT_TRUE(s->rates[2].isNull());
    EXPECT_EQ(s->rates[3].toDouble(), 30);
    EXPECT_EQ(s->bounds[0].toDouble(), 1);
    EXPECT_EQ(s->bounds[2], QVariant(0.0));
    // The repair has to reach the stored rows as well, including the bounds row that did not win.
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_PS_17_UU36 WHERE LAPISAN_2 IS NULL")).toInt(), 0);
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_TARIF_PPH WHERE TARIF_JML_BRUTO IS NULL")).toInt(),
              0);
}

TEST_F(Tarif17UU36Test, NoBoundsRowLoadsEmptyBounds) {
    cn.execute(q("DELETE FROM SETTING_PS_17_UU36"));
    const auto s = Tarif17UU36::load(cn);
    ASSERT_TRUE(s);
    // A missing bounds row is no failure: the scale loads with its bounds empty.
    for (const QVariant& b : s->bounds) EXPECT_TRUE(b.isNull());
}

TEST_F(Tarif17UU36Test, AFailedRepairChangesNothingAndLoadsNothing) {
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE PASAL = 1736"));
    cn.execute(q("UPDATE SETTING_PS_17_UU36 SET LAPISAN_0 = NULL, LAPISAN_3 = NULL"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); }, [this] { return Tarif17UU36::load(cn).has_value(); });
    // The lower bound keeps the test from passing on a sweep that interrupted next to nothing.
    EXPECT_GE(swept, 5);
}

TEST_F(Tarif17UU36Test, SaveWritesOneBoundsRowAndEveryRowOfEachLayer) {
    cn.execute(q("INSERT INTO SETTING_PS_17_UU36 VALUES (1, 2, 3, 4)"));
    // The save matches items without regard to case or form, wider than the load does: this row
    // ends at 16 like Lapisan2 itself.
    add(1736, q("LAPISAN2"), 15, q("X"));
    const QStringList before2136 = rows(2136);
    ASSERT_TRUE(Tarif17UU36::save(cn, {0, 100000000, 250000000, 500000000}, {15, 16, 26, 31}));
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_PS_17_UU36")).toInt(), 1);
    EXPECT_EQ(cn.scalar(q("SELECT LAPISAN_1 FROM SETTING_PS_17_UU36")).toDouble(), 100000000);
    EXPECT_EQ(rows(1736), (QStringList{q("Lapisan1=15@-/x"), q("Lapisan2=16@-/x"), q("Lapisan3=26@-/x"),
                                       q("Lapisan4=31@-/x"), q("LAPISAN2=16@X/x")}));
    EXPECT_EQ(rows(2136), before2136);
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The table left empty or a layer's row gone: the save puts them back.
TEST_F(Tarif17UU36Test, SaveRestoresAMissingBoundsRowAndLayerRow) {
    cn.execute(q("DELETE FROM SETTING_PS_17_UU36"));
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 1736 AND ITEM_PENGHASILAN = 'Lapisan3'"));
    ASSERT_TRUE(Tarif17UU36::save(cn, {0, 50000000, 250000000, 500000000}, {5, 15, 25, 30}));
    EXPECT_EQ(cn.scalar(q("SELECT COUNT(*) FROM SETTING_PS_17_UU36")).toInt(), 1);
    // The remark is the save's own and not 'x', so the row was inserted anew.
    EXPECT_TRUE(rows(1736).contains(q("Lapisan3=25@-/Perhitungan PPh Pasal 17 UU PPh No. 36 2008")));
    EXPECT_EQ(cn.scalar(q("SELECT TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH WHERE PASAL = 1736 AND "
                          "ITEM_PENGHASILAN = 'Lapisan3'"))
                  .toDouble(),
              0);
}

TEST_F(Tarif17UU36Test, AFailedSaveChangesNothing) {
    // With layer 4 gone the save must also insert a row, which puts that statement within reach of
    // the sweep.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 1736 AND ITEM_PENGHASILAN = 'Lapisan4'"));
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return tables(); },
        [this] {
            return Tarif17UU36::save(cn, {1, 2, 3, 4}, {6, 7, 8, 9});
        });
    EXPECT_GE(swept, 7);  // delete, insert, four updates, the missing row's insert
}

}  // namespace
