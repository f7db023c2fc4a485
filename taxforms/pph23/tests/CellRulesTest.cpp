// Each form's rules are a type of its own: a table takes the rows of its own
// rules only, and no other row can be given a rule at all, so a row of one
// form's or family's rules in another's table does not compile. A class's
// `set` takes each rule its table can hold, and a name that no table holds
// is refused with the record's message, never a crash.

#include <concepts>

#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "CF113318.h"
#include "Cells22.h"
#include "Cells2326.h"
#include "SlipFixture2326.h"

using namespace slipfixture2326;

namespace {

template <class Rows, class Row>
concept TakesRow = requires(Rows& t, const Row& row) {
    t.append({row});
};
template <class Row>
concept GoesIntoAnyTable = requires(cells::Table& t, const Row& row) {
    t.push_back(row);
};
template <class Rule>
concept GivesASharedRowItsRule = requires(cells::Cell& c, Rule rule) {
    c.rule = rule;
};

static_assert(TakesRow<cells::TableOf<Rule23>, cells::CellOf<Rule23>>);
static_assert(!TakesRow<cells::TableOf<Rule23>, cells::CellOf<Rule22>>);
static_assert(!TakesRow<cells::TableOf<Rule23>, cells::CellOf<RuleF113308>>);
static_assert(!TakesRow<cells::TableOf<RuleF113307>, cells::CellOf<Rule23>>);
static_assert(!GoesIntoAnyTable<cells::CellOf<Rule22>>);
static_assert(!GoesIntoAnyTable<cells::CellOf<Rule23>>);
static_assert(!GivesASharedRowItsRule<Rule22>);
static_assert(!GivesASharedRowItsRule<int>);

TEST(CellRulesTest, ATableKeepsEachRuleItsFormsRowsGive) {
    const cells::TableOf<RuleF113318> t{
        {.name = "A", .kind = cells::Kind::Amount, .rule = RuleF113318::Price},
        {.name = "B", .kind = cells::Kind::Amount},
        {.name = "C", .kind = cells::Kind::Rate, .rule = RuleF113318::YearlyRate},
    };
    const cells::Table& rows = t;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(cells::ruleOf<RuleF113318>(rows[0]), RuleF113318::Price);
    EXPECT_EQ(cells::ruleOf<RuleF113318>(rows[1]), RuleF113318::Plain);
    EXPECT_EQ(cells::ruleOf<RuleF113318>(rows[2]), RuleF113318::YearlyRate);
    EXPECT_EQ(cells::ruleOf<Rule23>(Family2326::cellsF113306_2009()[0]), Rule23::Plain);
    EXPECT_EQ(cells::ruleOf<Rule23>(*cells::cellNamed(Family2326::cellsF113306_2009(), "NPWPLT")),
              Rule23::Payee);
    EXPECT_EQ(cells::ruleOf<Rule23>(*cells::cellNamed(Family2326::cellsF113306_2009(), "A8a5")),
              Rule23::ServiceFactorFirst);
}

TEST_F(SlipTest2326, EachSlipRefusesACellNoTableHolds) {
    const auto refused = [](auto&& slip) {
        try {
            slip.set("NO_SUCH_CELL", 1.0);
        } catch (const mv::Error& e) {
            return e.number() == mv::err::ItemNotFound && e.description().contains(u"NO_SUCH_CELL");
        }
        return false;
    };
    EXPECT_TRUE(refused(CF113306_2009()));
    EXPECT_TRUE(refused(CF113307()));
    EXPECT_TRUE(refused(CF113308()));
    EXPECT_TRUE(refused(CF113318()));
}

}  // namespace
