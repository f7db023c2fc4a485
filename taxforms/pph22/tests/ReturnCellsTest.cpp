/*
 * Exercises the cells of one return: setters, getters, the normalisation by pHitPjk3202, default
 * rates, load and store. Most tests start from a return that holds just what its creation wrote,
 * so that the remaining cells are empty. Setters and the normalisation work on the loaded record
 * in memory, and the stored row follows with pUpdate(), so a second load still sees the old cells
 * until then. A store is refused when the row was not found or has changed since its load.
 */
#include <QVariant>

#include "DocumentStore.h"
#include "Fixture22.h"
#include "mv/Vb.h"

using namespace fixture22;

namespace {

class Cells22 : public Family22Fixture {
  protected:
    // A return of 3/2008 as only the creation left it: eight items.
    void freshReturn() {
        CF113202 ret;
        ASSERT_TRUE(ret.pCreateF113202Hdr(kNpwp, q("F113202"), q("01"), 3, 2008, 0, q("-"), q("112"), kName,
                                          kAddress, QDate(2008, 4, 1), kToday, kCollector));
    }
    // True for Null and Empty alike. Checks that must tell the two apart call mv::vb::IsNull
    // themselves.
    static bool isNull(const QVariant& v) { return mv::vb::IsNull(v) || mv::vb::IsEmpty(v); }
    // An empty cell reads as 0 here, so a check that a cell is empty has to go through raw().
    static double cell(const CF113202& ret, const char* name) {
        return ret.rs22Form().value(q(name)).toDouble();
    }
    static QVariant raw(const CF113202& ret, const char* name) { return ret.rs22Form().value(q(name)); }
};

}  // namespace

TEST_F(Cells22, TheLineThreeAndFiveSettersComputeTheirTaxUnrounded) {
    freshReturn();
    CF113202 ret;
    ASSERT_TRUE(load(ret));
    ret.aB34(1.5);
    ret.aB33(1'234'567);
    // 1'234'567 at 1.5 percent is 18'518.505. The fraction stays in the cell until pHitPjk3202
    // floors it to 18'518, and as no other tax is set the total is the same 18'518.
    EXPECT_DOUBLE_EQ(cell(ret, "B35"), 18'518.505);
    EXPECT_TRUE(isNull(raw(ret, "B55")));
    ASSERT_TRUE(ret.pHitPjk3202(1));
    EXPECT_EQ(cell(ret, "B35"), 18'518);
    EXPECT_EQ(cell(ret, "TotB"), 18'518);

    // A rate without a base: no tax, then 0.
    CF113202 other;
    ASSERT_TRUE(load(other));
    other.aB34(2.5);
    EXPECT_TRUE(isNull(raw(other, "B35")));
    other.aB54(2);
    // 1000 at 2 percent gives 20 in B55. B35 stays empty, as each setter pair computes the tax of
    // its own line alone.
    other.aB53(1000);
    EXPECT_EQ(cell(other, "B55"), 20);
    EXPECT_TRUE(isNull(raw(other, "B35")));
    ASSERT_TRUE(other.pHitPjk3202(1));
    EXPECT_EQ(cell(other, "B35"), 0);

    // A plain setter computes nothing.
    CF113202 plain;
    ASSERT_TRUE(load(plain));
    plain.aB14(1.5);
    plain.aB13(1000);
    EXPECT_TRUE(isNull(raw(plain, "B15")));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Cells22, TheNormalisationFillsAFreshRecordAndFloorsAwayFromZero) {
    freshReturn();
    CF113202 ret;
    ASSERT_TRUE(load(ret));
    // Reading an empty tick shows no message, unlike reading an empty amount such as B4a5.
    EXPECT_TRUE(isNull(ret.gChk4()));
    EXPECT_TRUE(messages->shown().isEmpty());
    // The argument 7 turns up in none of the cells checked below: the empty amounts and rates
    // become 0 just the same.
    ASSERT_TRUE(ret.pHitPjk3202(7));
    for (const char* c :
         {"B13",  "B14",  "B15", "B23", "B24", "B25",  "B33",  "B34",  "B35",  "B4a3", "B4a4", "B4a5", "B4b3",
          "B4b4", "B4b5", "B53", "B54", "B55", "B6a3", "B6a5", "B6b3", "B6b5", "C2",   "C3",   "TotB"})
        EXPECT_EQ(raw(ret, c), QVariant(0.0)) << c;
    EXPECT_EQ(raw(ret, "B11").toString(), QString());
    // The text comparison above would hold for a Null as well, so this check is the one that rules
    // Null out.
    EXPECT_FALSE(mv::vb::IsNull(raw(ret, "B11")));
    // The defaults of empty ticks: CHKC1, 2, 3, 5 and 6 come out as 1, and CHKC4, 7 and 8 as 0.
    const int ticks[] = {1, 1, 1, 0, 1, 1, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(raw(ret, QStringLiteral("CHKC%1").arg(i + 1).toLatin1().constData()).toInt(), ticks[i]);

    // Flooring goes towards minus infinity: -0.5 becomes -1 and -1'200.25 becomes -1'201, where
    // cutting off the fraction would give 0 and -1'200. The other taxes are 0 at this point, so
    // TotB equals the floored cell.
    const struct {
        double value;
        double floored;
    } floors[] = {{-0.5, -1}, {-1'200.25, -1'201}, {18'518.505, 18'518}, {7, 7}};
    for (const auto& f : floors) {
        ret.aB4a5(f.value);
        ASSERT_TRUE(ret.pHitPjk3202(1));
        EXPECT_EQ(cell(ret, "B4a5"), f.floored) << f.value;
        EXPECT_EQ(cell(ret, "TotB"), f.floored);
    }
    // B4a5 goes back to 0, which leaves 1000 + 2000 = 3000 as the total. The rate 1.25 has a base
    // of 0, so it adds no tax, and being a rate it is not floored. A tick that is already 0 is a
    // value, not an empty cell, and so is not set back to 1.
    ret.aB4a5(0);
    ret.aB6a5(1000);
    ret.aB6b5(2000);
    ret.aB34(1.25);
    ret.aCHKC1(0);
    ASSERT_TRUE(ret.pHitPjk3202(1));
    EXPECT_EQ(cell(ret, "TotB"), 3000);
    EXPECT_EQ(cell(ret, "B34"), 1.25);
    EXPECT_EQ(raw(ret, "CHKC1").toInt(), 0);
    const QString once = ret.rs22Form().value(q("TotB")).toString();
    ASSERT_TRUE(ret.pUpdate());
    const QString first = storedReturn();
    // Normalising a normalised record must change nothing, so the second store has to give the
    // same text.
    ASSERT_TRUE(ret.pHitPjk3202(1));
    ASSERT_TRUE(ret.pUpdate());
    EXPECT_EQ(storedReturn(), first);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Cells22, GettersOfEmptyCells) {
    freshReturn();
    CF113202 ret;
    ASSERT_TRUE(load(ret));
    EXPECT_EQ(ret.aB11(), QString());
    EXPECT_FALSE(mv::vb::IsNull(raw(ret, "B11")));
    // The total may be read while empty without a message, but the amount getter below answers 0
    // and shows one. Once pHitPjk3202 has filled the cell, the same getter returns 0 silently.
    EXPECT_TRUE(isNull(ret.aTotB()));
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(ret.aB4a5(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
    ASSERT_TRUE(ret.pHitPjk3202(1));
    messages->clear();
    EXPECT_EQ(ret.aB4a5(), 0);
    EXPECT_EQ(ret.aNPWP().toString(), kNpwp);
    EXPECT_EQ(ret.aTGL_LAPOR().toDate(), QDate(2008, 4, 1));
    // achkC8 writes the cell that gChk8 reads.
    ret.achkC8(1);
    EXPECT_EQ(ret.gChk8().toInt(), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Cells22, TheLoadFindsTheRowByPeriodAloneAndRefusesAMissingOne) {
    freshReturn();
    // Document kind and tax code of the row no longer fit the return. The load still succeeds, so
    // neither may take part in the search.
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET JENIS_DOKUMEN = '05', KD_JENIS_PAJAK = '999' WHERE KD_FORM = "
          "'F113202'"));
    CF113202 ret;
    EXPECT_TRUE(ret.pGetF113202(kNpwp, 3, q("2008"), q("0")));
    EXPECT_EQ(ret.aNPWP().toString(), kNpwp);

    const QStringList before = snapshot();
    CF113202 missing;
    EXPECT_FALSE(missing.pGetF113202(kNpwp, 4, q("2008"), q("0")));
    EXPECT_EQ(messages->shown().size(), 1);
    // After a failed load there is no row to write back, so the store must refuse and leave the
    // database as it was.
    EXPECT_FALSE(missing.pUpdate());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Cells22, ARecordLackingACellFailsTheNormalisation) {
    cn.execute(
        q("UPDATE refSchForm SET FrmSchema = replace(FrmSchema, ', NEW adDouble AS C3', '') WHERE NmForm = "
          "'F113202'"));
    // X makes up for the removed C3, so the record has its usual number of cells and a check of
    // the count alone would miss the gap. Both edits must precede the creation and the load that
    // use this schema.
    cn.execute(
        q("UPDATE refSchForm SET FrmSchema = replace(FrmSchema, 'AS CHKC8', 'AS CHKC8, NEW adDouble AS "
          "X') WHERE NmForm = 'F113202'"));
    freshReturn();
    CF113202 ret;
    ASSERT_TRUE(load(ret));
    ret.aB4a5(10.5);
    // The failure comes part way: B4a5 is already floored from 10.5 to 10 and C2 already filled,
    // while TotB is still empty. The work done so far stays in the record in memory, so a caller
    // must not store it after a false result.
    EXPECT_FALSE(ret.pHitPjk3202(1));
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(cell(ret, "B4a5"), 10);
    EXPECT_EQ(raw(ret, "C2"), QVariant(0.0));
    EXPECT_TRUE(isNull(raw(ret, "TotB")));
}

TEST_F(Cells22, TheDefaultRates) {
    struct Row {
        const char* item;
        double rate;
        const char* form;
    };
    // No row at all for article 22 sets the six rates to 0. Rows that match no cell leave the
    // rates as they were, and a matching row sets its own cell: item B2 of F113305 goes to B24,
    // item B3a4 of F113303 to B4a4. The item is matched with its letter case, so b3a4 finds
    // nothing.
    const QList<Row> none;
    const QList<Row> only304{{"B14", 0.25, "F113304"}, {"B24", 0.1, "F113304"}};
    const QList<Row> shipped{{"B3a4", 2.5, "F113303"}, {"B2", 0.15, "F113305"}};
    const QList<Row> lowerCase{{"b3a4", 9, "F113303"}};
    const double k = 8;  // what every rate cell held before
    const struct {
        const char* what;
        const QList<Row>& rows;
        double b14, b24, b34, b4a4, b4b4, b54;
    } cases[] = {
        {"none at all", none, 0, 0, 0, 0, 0, 0},
        {"only F113304 rows", only304, k, k, k, k, k, k},
        {"the shipped pair", shipped, k, 0.15, k, 2.5, k, k},
        {"another letter case", lowerCase, k, k, k, k, k, k},
    };
    freshReturn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the rates of the fixture and of the previous case, since a single row left over
        // would turn "none at all" into a different case.
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 22"));
        for (const Row& r : c.rows)
            cn.execute(q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, "
                         "TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (22, ?, ?, 0, ?, '')"),
                       {q(r.item), r.rate, q(r.form)});
        CF113202 ret;
        ASSERT_TRUE(load(ret));
        // Starting from 8 rather than from empty cells shows the difference between a rate set to
        // 0 and one not touched.
        for (const char* cell : {"B14", "B24", "B34", "B4a4", "B4b4", "B54"})
            ret.rs22Form().setValue(q(cell), k);
        ASSERT_TRUE(ret.getTaxRate());
        const double expected[] = {c.b14, c.b24, c.b34, c.b4a4, c.b4b4, c.b54};
        int i = 0;
        // The loop variable cannot be called cell here, as it would hide the method that the check
        // calls.
        for (const char* name : {"B14", "B24", "B34", "B4a4", "B4b4", "B54"})
            EXPECT_EQ(cell(ret, name), expected[i++]) << name;
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Cells22, TheDefaultRateOfAnItem) {
    CF113202 ret;
    // Three outcomes to keep apart: a rate that is found, 0.0 without a message when there is no
    // such item, and nullopt with a message when the table cannot be read. The lookup needs no
    // loaded return.
    EXPECT_EQ(ret.pGetDefaultTaxRate(22, q("B3b4"), q("F113303")), 7.5);
    EXPECT_EQ(ret.pGetDefaultTaxRate(22, q("B9"), q("F113303")), 0.0);
    EXPECT_TRUE(messages->shown().isEmpty());
    cn.execute(q("ALTER TABLE SETTING_TARIF_PPH RENAME TO SETTING_TARIF_PPH_GONE"));
    EXPECT_EQ(ret.pGetDefaultTaxRate(22, q("B3b4"), q("F113303")), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 1);
}

// Two programs on one file: the later store of a row changed or deleted
// since its load is refused.
TEST_F(Cells22, AStoreOverAnotherProgramsChangeIsRefused) {
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "changed");
        clearFamily();
        ASSERT_TRUE(setUp());
        // Loaded before the other change, so that this record still holds the row as it was.
        CF113202 a;
        ASSERT_TRUE(load(a));
        QString bText;
        if (deleted) {
            cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113202'"));
        } else {
            CF113202 b;
            ASSERT_TRUE(load(b));
            b.aB13(5000);
            ASSERT_TRUE(b.pUpdate());
            bText = storedReturn();
        }
        messages->clear();
        a.aB13(7000);
        EXPECT_FALSE(a.pUpdate());
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].text, DocumentStore::changedByOtherText());
        // After a change the row must hold what b stored, not 7000. After a deletion bText is
        // still empty, so the refused store must not have brought the row back.
        EXPECT_EQ(storedReturn(), bText);
    }
}

TEST_F(Cells22, AFailureAtAnyStatementOfTheStoreWritesNothing) {
    ASSERT_TRUE(setUp());
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] {
            CF113202 ret;
            if (!load(ret)) return false;
            ret.aB13(5000);
            return ret.pUpdate();
        });
    // A sweep that met no statement would prove nothing, hence the lower bound.
    EXPECT_GE(swept, 1);
}

// The computation of a return no window shows (a slip's save) leaves every
// cell as the window's computation does: fractions floored, empties filled,
// rates kept, whole amounts as they were.
TEST_F(Cells22, TheUnwatchedComputationLeavesEveryCellAsTheWatchedOneDoes) {
    freshReturn();
    CF113202 watched, unwatched;
    ASSERT_TRUE(load(watched));
    ASSERT_TRUE(load(unwatched));
    const struct {
        const char* cell;
        QVariant value;
    } cells[] = {{"B4a5", -1'200.25}, {"B4b5", 18'518.505}, {"B13", 7.0},   {"B33", QVariant()},
                 {"B34", 1.25},       {"B6a5", 1000.0},     {"B6b3", -0.5}, {"C2", 3.0}};
    for (CF113202* ret : {&watched, &unwatched}) {
        // rs refers to the record of the return itself, so values set through it reach the
        // computation. Setting them here also goes round the setters, which would compute B35 from
        // B33 and B34.
        mv::Recordset rs = ret->rs22Form();
        for (const auto& c : cells) rs.setValue(q(c.cell), c.value);
    }
    ASSERT_TRUE(watched.pHitPjk3202(1));
    ASSERT_TRUE(unwatched.computeUnwatched());
    const mv::Recordset a = watched.rs22Form(), b = unwatched.rs22Form();
    mv::test::expectSameValues(a, b);
    // Two records can agree and both be wrong, so a floored amount and a kept rate are checked by
    // value too.
    EXPECT_EQ(cell(unwatched, "B4a5"), -1'201);
    EXPECT_EQ(cell(unwatched, "B34"), 1.25);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
