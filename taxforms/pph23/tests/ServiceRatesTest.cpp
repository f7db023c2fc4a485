// The services' reference rates a PPh 23 slip's save and the return read:
// held from one save to the next, yet never past a change of the table, by
// this program, by a rollback or by another program.

#include "ReturnUpdateFixture.h"
#include "ServiceRates.h"
#include "mv/test/SecondProgram.h"

using namespace slips23;

namespace {

class ServiceRatesTest : public ReturnUpdateFixture {
  protected:
    ServiceRatesTest() { setUpReturn(5, 2009); }

    // A slip without a services line saved as its window saves it: the
    // return's services lines have no gross and take the reference rates.
    std::unique_ptr<Slip2009> started() {
        auto s = slip(5, 2009);
        set(*s, {{q("A13"), 1000000}, {q("A15"), 15}, {q("A16"), 150000}});
        return s;
    }
    bool save(Slip2326& s) {
        return windowAction([&] { return update(s); });
    }
    bool save() { return save(*started()); }
    double returnCell(const char* name) {
        return mv::test::stored(cn, {kNpwp, q("F113203"), 5, 2009, 0, q("-")}, q("F113203_2009"))
            .value(QString::fromLatin1(name))
            .toDouble();
    }
    // The reads of the table by the save alone (the slip's start reads its
    // own tariffs).
    int readsOfSave() {
        const auto s = started();
        return mv::test::readsOf(q("REF_JASA_PMK244"), [&] { EXPECT_TRUE(save(*s)); });
    }
    // The rate of the code as the period's return reads it, in an action of
    // its own that lands.
    std::optional<double> rateInAction(const char* code) {
        cf113203_2009 ret;
        EXPECT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), 5, 2009, 0, q("-"), q("114")));
        mv::ActionScope scope;
        const auto rate = ret.pGetDefaultTaxRateTeknik(23, q(code));
        (void)scope.commit();
        return rate;
    }
    QString otherProgramSets(const char* code, const char* rate) {
        return mv::test::secondProgramRuns(
            db.file(), q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = ? WHERE PASAL = 23 AND KODE_KOMODITI = ?"),
            {q(rate), q(code)});
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, ServiceRatesTest, ::testing::Values("en_US"));

// The rates read by one save serve the next; another program's commit is
// seen by the save after it, also when this program opened a new
// connection in between (the data version is counted per connection).
TEST_P(ServiceRatesTest, AnotherProgramsChangeIsSeenByTheNextSave) {
    EXPECT_EQ(readsOfSave(), 1);
    EXPECT_EQ(returnCell("B185b"), 2);
    EXPECT_EQ(readsOfSave(), 0);

    ASSERT_EQ(otherProgramSets("02", "7.5"), QString());
    EXPECT_EQ(readsOfSave(), 1);
    EXPECT_EQ(returnCell("B185a"), 2);
    EXPECT_EQ(returnCell("B185b"), 7.5);
    EXPECT_EQ(returnCell("B185c"), 2);
    EXPECT_EQ(readsOfSave(), 0);

    cn = {};  // the last object holding the connection goes
    ASSERT_EQ(otherProgramSets("03", "4.25"), QString());
    cn = db.connection();
    EXPECT_EQ(readsOfSave(), 1);
    EXPECT_EQ(returnCell("B185c"), 4.25);

    // Outside any action nothing is held: each call reads.
    EXPECT_EQ(mv::test::readsOf(q("REF_JASA_PMK244"),
                                [&] {
                                    for (int i = 0; i < 2; ++i)
                                        EXPECT_EQ(ServiceRates::firstRate(cn, ServiceRates::Table::Pmk244, 23,
                                                                          u"03"),
                                                  4.25);
                                }),
              2);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// What an action read after its own write of the table is its own: a
// rollback drops it, and the next action reads what is stored.
TEST_P(ServiceRatesTest, ARollbackDropsWhatWasReadInsideIt) {
    EXPECT_EQ(rateInAction("02"), 2);
    {
        mv::ActionScope scope;
        cn.execute(q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = 9 WHERE KODE_KOMODITI = '02'"));
        ASSERT_TRUE(save());
        EXPECT_EQ(returnCell("B185b"), 9);
        scope.rollback();
    }
    EXPECT_EQ(returnCell("B185b"), 2);
    EXPECT_EQ(rateInAction("02"), 2);
    ASSERT_TRUE(save());
    EXPECT_EQ(returnCell("B185b"), 2);

    // A row this program deletes is gone for the rest of its action and
    // after it.
    {
        mv::ActionScope scope;
        cn.execute(q("DELETE FROM REF_JASA_PMK244 WHERE KODE_KOMODITI = '02'"));
        EXPECT_EQ(rateInAction("02"), 0);
        EXPECT_TRUE(scope.commit());
    }
    EXPECT_EQ(rateInAction("02"), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A table that holds a code twice (one made without its key) gives the
// code's first stored row, as the single statement did; the nets of the
// older layout take each code's last. A missing code is 0; codes compare
// as the column does, letter case aside.
TEST_P(ServiceRatesTest, ADuplicateCodeTakesItsFirstRow) {
    cn.execute(q("DROP TABLE REF_JASA_PMK244"));
    cn.execute(q(
        "CREATE TABLE REF_JASA_PMK244 (KODE_KOMODITI VARCHAR(2) NOT NULL COLLATE NOCASE, NAMA_KOMODITI TEXT, "
        "PASAL INTEGER NOT NULL, TARIF_NETTO DOUBLE)"));
    cn.execute(
        q("INSERT INTO REF_JASA_PMK244 (KODE_KOMODITI, NAMA_KOMODITI, PASAL, TARIF_NETTO) VALUES "
          "('02', 'first', 23, 5), ('01', 'other article', 26, 9), ('02', 'second', 23, 6), "
          "('0A', 'letter', 23, 4), ('03', 'one', 23, 3)"));
    struct Case {
        int article;
        const char* code;
        double rate;
    } cases[] = {
        {23, "02", 5}, {23, "01", 0}, {26, "01", 9}, {23, "0a", 4}, {23, "0A", 4}, {23, "2", 0}, {23, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.article) + c.code);
        // The single statement each save used to run agrees.
        const QVariant single = cn.scalar(q("SELECT TARIF_NETTO FROM REF_JASA_PMK244 WHERE PASAL = ? AND "
                                            "KODE_KOMODITI = ? ORDER BY rowid LIMIT 1"),
                                          {c.article, q(c.code)});
        EXPECT_EQ(single.isNull() ? 0.0 : single.toDouble(), c.rate);
        mv::ActionScope scope;
        EXPECT_EQ(ServiceRates::firstRate(cn, ServiceRates::Table::Pmk244, c.article, q(c.code)), c.rate);
        EXPECT_TRUE(scope.commit());
    }
    std::array<double, 3> nets{1, 1, 1};
    ASSERT_TRUE(ServiceRates::readNets(cn, ServiceRates::Table::Pmk244, 23, nets));
    EXPECT_EQ(nets, (std::array<double, 3>{1, 6, 3}));
    ASSERT_TRUE(ServiceRates::readNets(cn, ServiceRates::Table::Pmk244, 24, nets));
    EXPECT_EQ(nets, (std::array<double, 3>{0, 0, 0}));
    ASSERT_TRUE(save());
    EXPECT_EQ(returnCell("B185a"), 0);
    EXPECT_EQ(returnCell("B185b"), 5);
    EXPECT_EQ(returnCell("B185c"), 3);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A failed read is one message and holds nothing: the next action reads.
// An empty rate is the message of the code asked for only.
TEST_P(ServiceRatesTest, AFailedReadHoldsNothing) {
    cn.execute(q("UPDATE REF_JASA_PMK244 SET TARIF_NETTO = NULL WHERE KODE_KOMODITI = '04'"));
    {
        mv::ActionScope scope;
        mv::FaultInjection::failTable(q("REF_JASA_PMK244"), true);
        EXPECT_FALSE(ServiceRates::firstRate(cn, ServiceRates::Table::Pmk244, 23, u"02"));
        mv::FaultInjection::clear();
    }
    EXPECT_EQ(messages->shown().size(), 1);
    messages->clear();
    EXPECT_EQ(mv::test::readsOf(q("REF_JASA_PMK244"), [&] { EXPECT_EQ(rateInAction("02"), 2); }), 1);
    EXPECT_TRUE(messages->shown().isEmpty());
    EXPECT_FALSE(rateInAction("04"));
    EXPECT_EQ(messages->shown().size(), 1);
}

}  // namespace
