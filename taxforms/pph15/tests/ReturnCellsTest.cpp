/*
 * Tests the article 15 return in memory and at its store. Most tests begin with a return that was
 * set up and loaded, plant values in its recordset or through the accessors, run pHitPjk and read
 * the cells back. Others follow the rates from the settings table, the failures that show a
 * message, and the refusal of an outdated store. Messages pile up within a test, so the expected
 * counts are cumulative.
 */
#include "DocumentStore.h"
#include "Family15.h"
#include "Fixture15.h"
#include "mv/Vb.h"

using namespace fixture15;

namespace {

using Cells15 = Family15Fixture;

// Cells that must hold the number 0 after a computation on an empty record. B2D1 and JmlB5 are
// computed results and are checked apart.
const char* const kAmountsAndRates[] = {"B13",  "B14",  "B15",  "B2a3", "B2a4", "B2A5", "B2b3", "B2b4",
                                        "B2B5", "B2C5", "B2D5", "B33",  "B34",  "B35",  "B4a3", "B4a4",
                                        "B4a5", "B4b3", "B4b4", "B4b5", "B53",  "B54",  "B55"};

class Loaded15 : public Family15Fixture {
  protected:
    CF113205 ret;
    void SetUp() override {
        ASSERT_TRUE(setUp());
        ASSERT_TRUE(load(ret));
    }
    QVariant cell(const char* name) const { return ret.rs15Form().value(q(name)); }
    // Writes through a Recordset copy that shares its data with the return, so pHitPjk sees the
    // value. It bypasses the accessors, which refuse an empty amount with a message.
    void put(const char* name, const QVariant& v) {
        mv::Recordset rs = ret.rs15Form();
        rs.setValue(q(name), v);
    }
    void clearAll() {
        mv::Recordset rs = ret.rs15Form();
        // The first eight fields (taxpayer, period, two dates, correction) stay as loaded; index 8
        // is B13.
        for (int i = 8; i < rs.fieldCount(); ++i) rs.setValue(i, QVariant());
    }
};

}  // namespace

TEST_F(Loaded15, NormalisingFloorsAmountsAndKeepsRatesAndCounts) {
    // Amounts round towards minus infinity, not towards zero: -0.5 becomes -1 and -10.5 becomes
    // -11. The rate 1.2 and the count 2.5 pass unchanged, and a tick set to 0 stays 0 although an
    // empty CHKC1 would become 1.
    const struct {
        const char* cell;
        QVariant in;
        double out;
    } cases[] = {
        {"B13", 1500.75, 1500}, {"B15", -0.5, -1}, {"B14", 1.2, 1.2},    {"B14", QVariant(), 0},
        {"c1", 2.5, 2.5},       {"CHKC1", 0, 0},   {"B4b5", -10.5, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        put(c.cell, c.in);
        ASSERT_TRUE(ret.pHitPjk(1));
        EXPECT_EQ(cell(c.cell).toDouble(), c.out);
    }
}

TEST_F(Loaded15, AnEmptyRecordGetsItsDefaults) {
    clearAll();
    ASSERT_TRUE(ret.pHitPjk(1));
    for (const char* c : kAmountsAndRates) EXPECT_EQ(cell(c), QVariant(0.0)) << c;
    const struct {
        const char* cell;
        int value;
    } ticks[] = {{"CHKC1", 1}, {"CHKC2", 0}, {"CHKC3", 1}, {"CHKC4", 1}, {"CHKC5", 0},
                 {"c1", 0},    {"C4", 0},    {"B2D1", 0},  {"JmlB5", 0}};
    for (const auto& t : ticks) EXPECT_EQ(cell(t.cell).toDouble(), t.value) << t.cell;
    EXPECT_TRUE(mv::vb::IsNull(cell("Tanggal")) || mv::vb::IsEmpty(cell("Tanggal")));
}

// In the first case B2D1 is 100 + 50 - 30 - 200 = -80, and the total takes that -80 without adding
// the four cells again. The second case sums the other rows: 10 + 20 + 30 + 40 + 50 = 150.
TEST_F(Loaded15, RowTwoEntersTheTotalThroughItsOwnTaxAlone) {
    const struct {
        std::initializer_list<std::pair<const char*, double>> cells;
        double b2d1;
        double total;
    } cases[] = {
        {{{"B2A5", 100}, {"B2B5", 50}, {"B2C5", 30}, {"B2D5", 200}}, -80, -80},
        {{{"B15", 10}, {"B35", 20}, {"B4a5", 30}, {"B4b5", 40}, {"B55", 50}}, 0, 150},
    };
    for (const auto& c : cases) {
        clearAll();
        for (const auto& [name, v] : c.cells) put(name, v);
        ASSERT_TRUE(ret.pHitPjk(1));
        EXPECT_EQ(ret.aB2D1(), c.b2d1);
        EXPECT_EQ(ret.aJmlB5().toDouble(), c.total);
        const QString once = ret.rs15Form().value(q("JmlB5")).toString();
        QStringList first;
        for (int i = 0; i < ret.rs15Form().fieldCount(); ++i) first << ret.rs15Form().value(i).toString();
        // A second computation on its own results must change no cell; a total that added to its
        // former value would differ here.
        ASSERT_TRUE(ret.pHitPjk(1));
        QStringList second;
        for (int i = 0; i < ret.rs15Form().fieldCount(); ++i) second << ret.rs15Form().value(i).toString();
        EXPECT_EQ(second, first);
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Loaded15, CellsAreReachedWhateverTheirLetterCase) {
    ret.aC1(3);
    EXPECT_EQ(ret.rs15Form().value(q("c1")).toInt(), 3);
    EXPECT_EQ(ret.aC1().toInt(), 3);
    ret.aB2A5(q("1500"));
    EXPECT_EQ(cell("b2a5").toDouble(), 1500);
    ret.aB13(QVariant());
    EXPECT_EQ(messages->shown().size(), 1);  // Null is no number
    ret.aB13(q("abc"));
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(cell("B13").toDouble(), 0);
    ret.aTgl(QDate(2009, 4, 15));
    EXPECT_EQ(cell("DtB").toDate(), QDate(2009, 4, 15));
    EXPECT_EQ(ret.aNPWP().toString(), kNpwp);
}

TEST_F(Loaded15, ANumberWriteTakesTheDisplayAndTheStoredForm) {
    ret.aB14(q("1.5"));
    EXPECT_EQ(cell("B14").toDouble(), 1.5);
    // An empty variant written to a rate leaves the 1.5 that was there.
    ret.aB14(QVariant(QMetaType(QMetaType::UnknownType)));
    EXPECT_EQ(ret.aB14(), 1.5);
    ret.aB14(2);
    EXPECT_EQ(ret.aB14(), 2);
    EXPECT_TRUE(messages->shown().size() <= 1);
}

TEST_F(Loaded15, ANumberReadOfAnEmptyCellShowsInvalidUseOfNull) {
    put("B2D1", QVariant());
    // The numeric read shows the error and gives 0. The date read further down passes the empty
    // value on without a message.
    EXPECT_EQ(ret.aB2D1(), 0);
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text, mv::invalidUseOfNullError().description());
    EXPECT_TRUE(mv::vb::IsNull(ret.aTglPsl15()) || mv::vb::IsEmpty(ret.aTglPsl15()));
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(Cells15, CellsBeforeALoadOrOfAnEmptyPeriodShowOneMessage) {
    CF113205 ret;
    ret.aC1(3);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(load(ret));
    EXPECT_EQ(messages->shown().size(), 2);
    EXPECT_TRUE(messages->shown().value(1).text.contains(q("current record"), Qt::CaseInsensitive))
        << messages->shown().value(1).text.toStdString();
    EXPECT_FALSE(ret.pUpdate());
    EXPECT_EQ(messages->shown().size(), 3);
}

// The rates of article 15, item "Tarif" exactly.
TEST_F(Loaded15, TheRatesComeFromTheSettingsOfArticle15) {
    const auto rates = [&] {
        QStringList r;
        for (const char* c : {"B14", "B2a4", "B2b4", "B34", "B4a4", "B4b4", "B54"}) r << cell(c).toString();
        return r.join(u' ');
    };
    // 9 is a marker: a cell that still shows 9 afterwards was not written by getTaxRate.
    for (const char* c : {"B14", "B2a4", "B2b4", "B34", "B4a4", "B4b4", "B54"}) put(c, 9);
    setRates({});
    ASSERT_TRUE(ret.getTaxRate());
    EXPECT_EQ(rates(), q("0 0 0 0 0 0 0"));

    for (const char* c : {"B14", "B2a4", "B2b4", "B34", "B4a4", "B4b4", "B54"}) put(c, 9);
    // Once the table holds any row, a code without one leaves its cells alone, so only B54, fed by
    // F113315, changes.
    setRates({{"F113315", 1.8}});
    ASSERT_TRUE(ret.getTaxRate());
    EXPECT_EQ(rates(), q("9 9 9 9 9 9 1.8"));

    // The item name is matched with its letter case, so "tarif" is not taken as a rate.
    setRates({{"F113313", 5, "tarif"}});
    ASSERT_TRUE(ret.getTaxRate());
    EXPECT_EQ(rates(), q("9 9 9 9 9 9 1.8"));

    // An older database without the table's key may hold two rows of one
    // item: the later one fills the return, the first is the default.
    cn.execute(q("DROP INDEX SETTING_TARIF_PPH_KEY"));
    setRates({{"F113313", 1.0}, {"F113313", 1.2}});
    ASSERT_TRUE(ret.getTaxRate());
    EXPECT_EQ(cell("B14").toDouble(), 1.2);
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("F113313")), std::optional<double>(1.0));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Cells15, TheDefaultRateFailsClosed) {
    CF113205 ret;
    // Three outcomes are kept apart: a stored rate, 0 without a message where the code has no row,
    // and no value plus a message where the rate is Null or the table cannot be read.
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("F113314")), std::optional<double>(2.64));
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("f113314")), std::optional<double>(2.64));
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("F113399")), std::optional<double>(0));
    EXPECT_TRUE(messages->shown().isEmpty());
    setRates({{"F113314", QVariant()}});
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("F113314")), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 1);
    cn.execute(q("ALTER TABLE SETTING_TARIF_PPH RENAME TO SETTING_GONE"));
    EXPECT_EQ(ret.pGetDefaultTaxRate(15, q("Tarif"), q("F113314")), std::nullopt);
    EXPECT_EQ(messages->shown().size(), 2);
}

TEST_F(Loaded15, AnEmptyRateStopsTheRates) {
    setRates({{"F113313", QVariant()}});
    EXPECT_FALSE(ret.getTaxRate());
    EXPECT_EQ(messages->shown().size(), 1);
}

// The rate a slip or self-paid entry carries into its row: two decimals, on
// the number.
TEST_F(Cells15, TheCarryRateRoundsToTwoDecimals) {
    EXPECT_EQ(Family15::carryRate(cn, 37000, 3000000, q("F113313")), std::optional<double>(1.23));
    // The double nearest to 2.675 lies just below it, so rounding its exact binary value would
    // give 2.67; the result must be 2.68.
    EXPECT_EQ(Family15::carryRate(cn, 2675, 100000, q("F113313")), std::optional<double>(2.68));
    // With no gross to divide by, the default rate of the code is taken, which is 0 once the code
    // has no row.
    EXPECT_EQ(Family15::carryRate(cn, 0, 0, q("F113313")), std::optional<double>(1.2));
    EXPECT_EQ(Family15::carryRate(37000, 3000000, q("F113313")), std::optional<double>(1.23));
    setRates({{"F113314", 2.64}});
    EXPECT_EQ(Family15::carryRate(cn, 0, 0, q("F113313")), std::optional<double>(0));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The last store no longer wins: a return changed since the load is refused.
TEST_F(Loaded15, AStoreAfterAnotherChangeIsRefused) {
    CF113205 other;
    ASSERT_TRUE(load(other));
    other.aB13(1000);
    ASSERT_TRUE(other.pHitPjk(1));
    ASSERT_TRUE(other.pUpdate());
    // Taken after the first store, so the later comparison shows that the refused one wrote
    // nothing.
    const QString stored = storedReturn();
    ret.aB13(2000);
    EXPECT_FALSE(ret.pUpdate());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown().value(0).text, DocumentStore::changedByOtherText());
    EXPECT_EQ(storedReturn(), stored);
    // A store after its own store passes.
    other.aB13(3000);
    EXPECT_TRUE(other.pUpdate());
}

TEST_F(Loaded15, AFailureInTheStoreLeavesTheReturn) {
    ret.aB13(1000);
    ASSERT_TRUE(ret.pHitPjk(1));
    // The 1000 found in item 9 afterwards shows that the sweep ends with a store that passed. The
    // lower bound guards against a sweep that broke nothing.
    const int faults = mv::test::sweepFaults(
        *messages, [&] { return snapshot(); }, [&] { return ret.pUpdate(); });
    EXPECT_GE(faults, 1);
    EXPECT_EQ(itemOf(storedReturn(), 9), q("1000"));
}

// The computation of a return no window shows (a slip's save) leaves every
// cell as the window's computation does: fractions floored, empties filled,
// rates kept, whole amounts as they were.
TEST_F(Loaded15, TheUnwatchedComputationLeavesEveryCellAsTheWatchedOneDoes) {
    CF113205 unwatched;
    ASSERT_TRUE(load(unwatched));
    const struct {
        const char* cell;
        QVariant value;
    } cells[] = {{"B13", 1500.75}, {"B15", -0.5},   {"B14", 1.2}, {"B2a3", QVariant()},
                 {"B33", 7.0},     {"B4b5", -10.5}, {"c1", 2.5},  {"B2A5", 100.0}};
    for (CF113205* r : {&ret, &unwatched}) {
        mv::Recordset rs = r->rs15Form();
        for (const auto& c : cells) rs.setValue(q(c.cell), c.value);
    }
    ASSERT_TRUE(ret.pHitPjk(1));
    ASSERT_TRUE(unwatched.computeUnwatched());
    const mv::Recordset a = ret.rs15Form(), b = unwatched.rs15Form();
    mv::test::expectSameValues(a, b);
    // Two equal results could still be equally wrong, so two cells are also held against fixed
    // numbers.
    EXPECT_EQ(b.value(q("B13")).toDouble(), 1500);
    EXPECT_EQ(b.value(q("B14")).toDouble(), 1.2);
    EXPECT_TRUE(messages->shown().isEmpty());
}
