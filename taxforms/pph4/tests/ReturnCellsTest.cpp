/*
 * Exercises the 2009 and the older return class against a test database: setting and computing
 * cells, filling rates, counting payments and slips, and carrying a slip into a loaded return.
 * Most tests put a record in place, load it, call one operation and then read the cells back
 * through the return's recordset. The suite names are aliases of one fixture class, so they share
 * its helpers and its message recorder. Failures are checked from two sides, by the returned value
 * and by the number of messages shown, which is why the recorder is cleared between steps.
 */
#include "Fixture4_2.h"
#include "mv/Vb.h"
#include "mv/test/Layouts.h"

using namespace fixture4_2;

namespace {

using Cells4_2 = Family4_2Fixture;

QVariant cell(const mv::Recordset& rs, const char* name) {
    return rs.value(q(name));
}

}  // namespace

// Setters write one cell and derive nothing; the total changes only when pHitPjk3204 runs. Each
// block sets a cell, looks at its neighbours, and then computes.
TEST_F(Cells4_2, SettersStoreOnlyAndTheTotalFollowsAtTheComputation) {
    setUp2009();
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    // Taken once and read throughout: the recordset shares its row with the return, so later
    // setter calls and computations are visible in it.
    mv::Recordset rs = ret.rs4_2Form();

    // Both spellings reach the same cell, since field names are matched without regard to case.
    ret.aB1a41_2(20);
    EXPECT_EQ(cell(rs, "B1A41_2").toDouble(), 20);
    EXPECT_EQ(cell(rs, "B1a41_2").toDouble(), 20);

    // A tax given directly does not work back to a base or rate, and the total still reads 0 until
    // the computation makes it 2500.
    ret.aB7A5(2500);
    EXPECT_EQ(cell(rs, "B7A5").toDouble(), 2500);
    EXPECT_EQ(cell(rs, "B7A3").toDouble(), 0);
    EXPECT_EQ(cell(rs, "B7A4").toDouble(), 0);
    EXPECT_EQ(ret.aJmlB5().toDouble(), 0);
    ASSERT_TRUE(ret.pHitPjk3204(1));
    EXPECT_EQ(ret.aJmlB5().toDouble(), 2500);

    // The older cells of a 2009 record are in no total.
    ret.aB73(1000);
    ASSERT_TRUE(ret.pHitPjk3204(1));
    EXPECT_EQ(cell(rs, "B73").toDouble(), 1000);
    EXPECT_EQ(ret.aJmlB5().toDouble(), 2500);

    // A rate without a base yields no tax, so B7B5 stays 0 and the total stays at 2500.
    ret.aB7B4(3);
    EXPECT_EQ(cell(rs, "B7B4").toDouble(), 3);
    EXPECT_EQ(cell(rs, "B7B5").toDouble(), 0);
    EXPECT_EQ(ret.aJmlB5().toDouble(), 2500);

    // The setter keeps the fraction; rounding belongs to the computation.
    ret.aB53(1234.56);
    EXPECT_EQ(cell(rs, "B53").toDouble(), 1234.56);
    // The negative value tells rounding down from cutting off: -0.5 becomes -1, where cutting off
    // would give 0. In the same run 1234.56 becomes 1234, while the rate 2.5 keeps its decimal and
    // the count and tick keep their values.
    ret.aB55(-0.5);
    ret.aB6a4(2.5);
    ret.aC1(3);
    ret.aCHKC1(0);
    ASSERT_TRUE(ret.pHitPjk3204(0));
    EXPECT_EQ(cell(rs, "B53").toDouble(), 1234);
    EXPECT_EQ(cell(rs, "B55").toDouble(), -1);
    EXPECT_EQ(cell(rs, "B6a4").toDouble(), 2.5);
    EXPECT_EQ(ret.aC1(), 3);
    EXPECT_EQ(ret.aCHKC1(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // The older layout counts its line 7 (a base alone adds nothing).
    setUpOlder();
    CF113204 older;
    ASSERT_TRUE(load(older, 10, 2008));
    older.aB73(1000);
    ASSERT_TRUE(older.pHitPjk3204(1));
    EXPECT_EQ(older.aJmlB5().toDouble(), 0);
    older.aB75(1000);
    ASSERT_TRUE(older.pHitPjk3204(1));
    EXPECT_EQ(older.aJmlB5().toDouble(), 1000);
}

// Each case lists the cells put into the document, the expected total, and cells to look at
// afterwards. In the 2009 case 100 + 200 + 300 gives 600; the 5000 in B1a51 belongs to the older
// layout and would make it 5600 if counted. In the older case B1a51 drops from 500.7 to 500, and
// 500 + 1000 + 250 gives 1750.
TEST_F(Cells4_2, TheTotalAddsItsLayoutsTaxCells) {
    struct Case {
        const char* what;
        bool is2009;
        QVariantMap cells;
        double total;
        QVariantMap after;
    } cases[] = {
        {"2009",
         true,
         {{q("B1a51_2"), 100}, {q("B2a5"), 200}, {q("B9C5"), 300}, {q("B1a51"), 5000}},
         600,
         {{q("B1a52_2"), 0.0}, {q("B8C52"), 0.0}, {q("B1a51"), 5000.0}}},
        {"older",
         false,
         {{q("B1a51"), 500.7}, {q("B75"), 1000}, {q("B8b5"), 250}},
         1750,
         {{q("B1a51"), 500.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap values = c.cells;
        values.insert(q("NPWP"), kNpwp);
        const int month = c.is2009 ? 3 : 10, year = c.is2009 ? 2009 : 2008;
        // The table is emptied so that the load finds this case's document and not the one before.
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        addDocument(q("F113204"), q("01"), q("-"),
                    textOf(c.is2009 ? q("F113204_2009") : q("F113204"), values), month, year);
        // Declared outside the branches because the returns end with their blocks; the recordset
        // keeps the row readable after that.
        mv::Recordset rs;
        if (c.is2009) {
            CF113204_2009 ret;
            ASSERT_TRUE(load(ret, month, year));
            ASSERT_TRUE(ret.pHitPjk3204(1));
            ASSERT_TRUE(ret.pHitPjk3204(12));  // a second run changes nothing
            rs = ret.rs4_2Form();
        } else {
            CF113204 ret;
            ASSERT_TRUE(load(ret, month, year));
            ASSERT_TRUE(ret.pHitPjk3204(1));
            rs = ret.rs4_2Form();
        }
        EXPECT_EQ(cell(rs, "JmlB5").toDouble(), c.total);
        for (auto it = c.after.begin(); it != c.after.end(); ++it)
            EXPECT_EQ(rs.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    }
}

// Covers what accessors do with Null, with values they refuse and with no record loaded. The order
// matters: reading a tick stores a value, so the first return is read before computing and the
// second computed before reading.
TEST_F(Cells4_2, TicksGettersAndRefusals) {
    CF113204_2009 ret;
    ASSERT_TRUE(create(ret, 3, 2009));
    ASSERT_TRUE(load(ret, 3, 2009));
    EXPECT_EQ(ret.aCHKC2(), 1);  // a Null tick reads 1, stored
    EXPECT_EQ(ret.rs4_2Form().value(q("CHKC2")).toInt(), 1);
    ASSERT_TRUE(ret.pHitPjk3204(1));
    EXPECT_EQ(ret.aCHKC2(), 1);  // the getter stored 1 before the computation
    CF113204_2009 fresh;
    // The first record's tick is no longer Null, so a new record is needed to see what the
    // computation makes of one.
    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    ASSERT_TRUE(create(fresh, 3, 2009));
    ASSERT_TRUE(load(fresh, 3, 2009));
    // Two getters treat Null differently: the total hands it back silently, while aB45 returns 0
    // and shows a message.
    EXPECT_TRUE(mv::vb::IsNull(fresh.aJmlB5()));
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_EQ(fresh.aB45(), 0);
    EXPECT_EQ(messages->shown().size(), 1);
    // Here the tick was never read, so the computation finds it Null and sets it to 0, not to the
    // 1 that the getter would have stored.
    ASSERT_TRUE(fresh.pHitPjk3204(1));
    EXPECT_EQ(fresh.aCHKC2(), 0);

    // The last two rows work as a pair around the limit of 100 characters. The accepted text comes
    // first, so the check after the loop can show that the refused one did not overwrite it.
    const struct {
        const char* what;
        std::function<void()> call;
        int messages;
    } refusals[] = {
        {"aB1C3 on a 2009 record", [&] { fresh.aB1C3(1); }, 1},
        {"aB1C5 on a 2009 record", [&] { fresh.aB1C5(1); }, 1},
        {"aB9A2 with 100 characters", [&] { fresh.aB9A2(QString(100, u'x')); }, 0},
        {"aB9A2 with 101 characters", [&] { fresh.aB9A2(QString(101, u'y')); }, 1},
    };
    for (const auto& r : refusals) {
        // Clearing here makes each count belong to a single call.
        messages->clear();
        r.call();
        EXPECT_EQ(messages->shown().size(), r.messages) << r.what;
    }
    EXPECT_EQ(fresh.rs4_2Form().value(q("B9A2")).toString(), QString(100, u'x'));

    // Any accessor before a load.
    CF113204 none;
    messages->clear();
    // Setters and getters alike show one message each, five in all, and getters fall back to 0 or
    // an empty string.
    none.aB53(1);
    EXPECT_EQ(none.aB55(), 0);
    none.aB1C4(1);
    EXPECT_EQ(none.aCHKC1(), 0);
    EXPECT_EQ(none.aNPWP(), QString());
    EXPECT_EQ(messages->shown().size(), 5);
    messages->clear();
    // The operations report failure through their result as well, again with one message each.
    EXPECT_FALSE(none.pHitPjk3204(1));
    EXPECT_FALSE(none.getTaxRate());
    EXPECT_FALSE(none.carrySlip(LineMap4_2::lotterySlip(1, 1, mv::test::layoutOf(q("F113204"), true)), 1));
    EXPECT_FALSE(none.pUpdate());
    EXPECT_EQ(messages->shown().size(), 4);
}

// The computation works cell by cell and does not undo what it has done when it fails, so the
// record is left partly computed.
TEST_F(Cells4_2, AComputationMeetingAMissingCellStopsThere) {
    // A 2009 record without B9C5.
    cn.execute(
        q("UPDATE refSchForm SET FrmSchema = REPLACE(FrmSchema, ', NEW adDouble AS B9C5', '') WHERE "
          "NmForm = 'F113204_2009'"));
    // 10.5 reveals whether the computation reached B53, and 77 whether it wrote the total.
    addDocument(q("F113204"), q("01"), q("-"),
                textOf(q("F113204_2009"), {{q("NPWP"), kNpwp}, {q("B53"), 10.5}, {q("JmlB5"), 77}}));
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    EXPECT_FALSE(ret.pHitPjk3204(1));
    EXPECT_EQ(messages->shown().size(), 1);
    // B53 was already rounded down when B9C5 turned out to be missing; the total comes after that
    // point and keeps its 77.
    EXPECT_EQ(ret.rs4_2Form().value(q("B53")).toDouble(), 10);
    EXPECT_EQ(ret.rs4_2Form().value(q("B9C4")).toDouble(), 0);
    EXPECT_EQ(ret.rs4_2Form().value(q("JmlB5")).toDouble(), 77);
}

using Rates4_2 = Family4_2Fixture;

// Every rate cell under test starts at 9, so a cell set to 0 can be told from one left alone. With
// no article-4 row at all, the older cells become 0; with just one row gone, its cells keep their
// 9 while others are still filled, as B44 with 25. Item names are compared with case, so 'wp dn'
// fills nothing. B7A4 and B1a41_2 keep their 9 even when the rest are zeroed.
TEST_F(Rates4_2, TheRateSettingsFillTheirCells) {
    struct Case {
        const char* what;
        const char* change;
        QVariantMap expected;
    } cases[] = {
        {"no article-4 row",
         "DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 4",
         {{q("B1a41"), 0.0}, {q("B44"), 0.0}, {q("B8b4"), 0.0}, {q("B7A4"), 9.0}, {q("B1a41_2"), 9.0}}},
        {"no rent row",
         "DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113312' AND ITEM_PENGHASILAN = 'Tarif'",
         {{q("B54"), 9.0}, {q("B6a4"), 9.0}, {q("B6b4"), 9.0}, {q("B44"), 25.0}}},
        {"an item in another case",
         "UPDATE SETTING_TARIF_PPH SET ITEM_PENGHASILAN = 'wp dn' WHERE ITEM_PENGHASILAN = 'WP DN'",
         {{q("B1a41"), 9.0}, {q("B1a42"), 9.0}, {q("B1b4"), 20.0}}},
        {"a rate of 0.125",
         "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 0.125 WHERE KODE_FORM = 'F113309'",
         {{q("B44"), 0.125}}},
    };
    // Each case damages the settings in its own way, so the full table is set aside and put back
    // before the next change.
    cn.execute(q("CREATE TABLE RATES_SHIPPED AS SELECT * FROM SETTING_TARIF_PPH"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM SETTING_TARIF_PPH"));
        cn.execute(q("INSERT INTO SETTING_TARIF_PPH SELECT * FROM RATES_SHIPPED"));
        cn.execute(q(c.change));
        QVariantMap values{{q("NPWP"), kNpwp}};
        for (const char* r :
             {"B1a41", "B1a42", "B1b4", "B54", "B6a4", "B6b4", "B44", "B8b4", "B7A4", "B1a41_2"})
            values.insert(q(r), 9);
        addDocument(q("F113204"), q("01"), q("-"), textOf(q("F113204_2009"), values));
        CF113204_2009 ret;
        ASSERT_TRUE(load(ret, 3, 2009));
        ASSERT_TRUE(ret.getTaxRate());
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(ret.rs4_2Form().value(it.key()).toDouble(), it.value().toDouble())
                << it.key().toStdString();
    }
}

// The result is an optional: empty means the rate could not be read, while 0.0 means that there is
// no such row. Callers must keep the two apart. No record has to be loaded for this lookup.
TEST_F(Rates4_2, TheDefaultRateOfAnItemFailsClosed) {
    CF113204_2009 ret;
    EXPECT_EQ(ret.pGetDefaultTaxRate(4, q("B14"), q("F113309")), 25.0);
    EXPECT_EQ(ret.pGetDefaultTaxRate(23, q("A15"), q("F113306")),
              cn.scalar(q("SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND "
                          "ITEM_PENGHASILAN = 'A15' AND KODE_FORM = 'F113306'"))
                  .toDouble());
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE KODE_FORM = 'F113312'"));
    EXPECT_FALSE(ret.pGetDefaultTaxRate(4, q("Tarif"), q("F113312")));
    EXPECT_EQ(messages->shown().size(), 1);
    mv::FaultInjection::failTable(q("SETTING_TARIF_PPH"), true);
    EXPECT_FALSE(ret.pGetDefaultTaxRate(4, q("B14"), q("F113309")));
    // Cleared before the DELETE and the last lookup, which need the table to work again.
    mv::FaultInjection::clear();
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113309'"));
    // Comparing with 0.0 also proves that a value is present, as an empty optional never equals a
    // number.
    EXPECT_EQ(ret.pGetDefaultTaxRate(4, q("B14"), q("F113309")), 0.0);
}

using Counts4_2 = Family4_2Fixture;

TEST_F(Counts4_2, PaymentsAndSlipsOfThePeriod) {
    CF113204_2009 ret;
    // Runs all five queries with one month text; only the two SSP queries use it, the others take
    // the month as a number.
    const auto all = [&](const QString& month) {
        return QList<std::optional<double>>{
            ret.aJumlahSSP(kNpwp, month, q("2009")), ret.aTotalNominalSSP(kNpwp, month, q("2009")),
            ret.aJumlahPBK(kNpwp, 4, 3, 2009), ret.aTotalNominalPBK(kNpwp, 4, 3, 2009),
            ret.aJumlahBP(kNpwp, 0, 3, 2009)};
    };
    // With no rows the answer is a present 0.0, not an empty optional.
    for (const auto& v : all(q("3"))) EXPECT_EQ(v, 0.0);
    const auto ssp = [&](const char* map, const char* kjs, const QVariant& amount, const char* number) {
        cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) "
                     "VALUES (?, '032009', 4, ?, ?, ?, '2009-04-05', ?)"),
                   {kNpwp, q(map), q(kjs), q(number), amount});
    };
    // The third payment has KdMAP 0119 and is left out, so the count is 2 and the total 1,000,000
    // + 200,000. The month may be given with or without its leading zero, though the rows store
    // '032009'.
    ssp("0118", "409", 1'000'000.0, "N1");
    ssp("0118", "390", 200'000.0, "N2");
    ssp("0119", "100", 50'000.0, "N3");
    for (const char* month : {"3", "03"}) {
        EXPECT_EQ(ret.aJumlahSSP(kNpwp, q(month), q("2009")), 2.0) << month;
        EXPECT_EQ(ret.aTotalNominalSSP(kNpwp, q(month), q("2009")), 1'200'000.0) << month;
    }
    const auto pbk = [&](const char* number, const QString& npwp, int article) {
        cn.execute(q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) "
                     "VALUES (?, ?, ?, 3, 2009, 10)"),
                   {q(number), npwp, article});
    };
    // Only P1 and P2 count, 2 x 10 = 20. The others each differ in one respect: the article, the
    // taxpayer number, or "-" in place of a document number.
    pbk("P1", kNpwp, 4);
    pbk("P2", kNpwp, 4);
    pbk("P3", kNpwp, 23);
    pbk("P4", kOldNpwp, 4);
    pbk("-", kNpwp, 4);
    EXPECT_EQ(ret.aJumlahPBK(kNpwp, 4, 3, 2009), 2.0);
    EXPECT_EQ(ret.aTotalNominalPBK(kNpwp, 4, 3, 2009), 20.0);

    // The slip numbered "-" is not counted, leaving 2. The final 1 has to match the second
    // argument of aJumlahBP; asking for 0 finds none.
    addSlip(q("F113309"), q("02"), q("000001/PPH4"), 3, 2009, 1);
    addSlip(q("F113316"), q("06"), q("000002/PPH4"), 3, 2009, 1);
    addSlip(q("F113310"), q("03"), q("-"), 3, 2009, 1);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 1, 3, 2009), 2.0);
    EXPECT_EQ(ret.aJumlahBP(kNpwp, 0, 3, 2009), 0.0);
    EXPECT_TRUE(messages->shown().isEmpty());

    // An empty amount makes the total fail as a whole instead of counting as 0. Its KdMAP is 0118,
    // so the row is among those being added.
    ssp("0118", "100", QVariant(), "N4");
    EXPECT_FALSE(ret.aTotalNominalSSP(kNpwp, q("03"), q("2009")));
    EXPECT_EQ(messages->shown().size(), 1);
    mv::FaultInjection::failTable(q("datSSP"), true);
    messages->clear();
    EXPECT_FALSE(ret.aJumlahSSP(kNpwp, q("03"), q("2009")));
    EXPECT_EQ(messages->shown().size(), 1);
}

using Carry4_2 = Family4_2Fixture;

// A slip's change carried into the loaded return: amounts into their lines,
// each line's rate by its rule, the slip count.
TEST_F(Carry4_2, ASlipsChangeMovesItsLinesRatesAndTheCount) {
    setUp2009();
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    const LineMap4_2::Placements rent =
        LineMap4_2::rentSlip(1, 3'000'000, 100'000, mv::test::layoutOf(q("F113204"), true));
    // The tax is 100,000 of 3,000,000, or 3.333... percent, stored as 3.33. The second argument
    // changes the slip count, here from 0 to 1.
    ASSERT_TRUE(ret.carrySlip(rent, 1));
    mv::Recordset rs = ret.rs4_2Form();
    EXPECT_EQ(cell(rs, "B53").toDouble(), 3'000'000);
    EXPECT_EQ(cell(rs, "B55").toDouble(), 100'000);
    EXPECT_EQ(cell(rs, "B54").toDouble(), 3.33);
    EXPECT_EQ(ret.aC4(), 1);
    // Deleted again: the base falls to 0 and the line takes its default rate.
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 12.345 WHERE KODE_FORM = 'F113312'"));
    // Negated placements subtract what was added: 3,000,000 - 3,000,000 leaves a base of 0, which
    // has no rate of its own. The default of 12.345 is then stored rounded, as 12.35.
    ASSERT_TRUE(ret.carrySlip(LineMap4_2::negated(rent), -1));
    EXPECT_EQ(cell(rs, "B53").toDouble(), 0);
    EXPECT_EQ(cell(rs, "B54").toDouble(), 12.35);
    EXPECT_EQ(ret.aC4(), 0);
    // Line 7b by the row rule, whatever the default.
    ASSERT_TRUE(ret.carrySlip(
        LineMap4_2::constructionSlip(1, {{8'000, 0, 0}, {170, 0, 0}}, mv::test::layoutOf(q("F113204"), true)),
        1));
    // 170 of 8,000 is exactly 2.125 percent, and the two cells settle that half differently: B7B4
    // goes to 2.12 and B74 to 2.13. Merging their rounding would break one of them.
    EXPECT_EQ(cell(rs, "B7B4").toDouble(), 2.12);
    EXPECT_EQ(cell(rs, "B74").toDouble(), 2.13);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // A default rate that cannot be read stops the carry with one message.
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE KODE_FORM = 'F113309'"));
    // Zero amounts leave the base at 0, which forces the lookup of the default rate that has just
    // been emptied.
    EXPECT_FALSE(ret.carrySlip(LineMap4_2::lotterySlip(0, 0, mv::test::layoutOf(q("F113204"), true)), 0));
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Rates4_2, AnEmptyRateStopsTheRateFill) {
    setUp2009();
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE KODE_FORM = 'F113309'"));
    EXPECT_FALSE(ret.getTaxRate());
    EXPECT_EQ(messages->shown().size(), 1);
    // An empty rate of a row that fills nothing is no failure.
    cn.execute(q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 25 WHERE KODE_FORM = 'F113309'"));
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE KODE_FORM = 'F113316' AND "
          "ITEM_PENGHASILAN = 'B44'"));
    messages->clear();
    EXPECT_TRUE(ret.getTaxRate());
    EXPECT_TRUE(messages->shown().isEmpty());
}
