/*
 * Checks the amounts computed for reporting a stored return: the due tax from its TotB cell, the
 * payments from datSSP and the nil flag. The helpers change the database, and compute() then works
 * from what was last stored. A computation that cannot be made yields no value and exactly one
 * message.
 */
#include <functional>

#include "Fixture22.h"
#include "ReportingAmounts.h"

using namespace fixture22;

namespace {

class Amounts22 : public Family22Fixture {
  protected:
    void ssp(double amount, int n) {
        cn.execute(
            q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
              "(?, '032008', 22, '0112', '100', ?, '2008-04-05', ?)"),
            {kNpwp, QString::number(n), amount});
    }
    // A failed ASSERT leaves just this helper, not the calling test, which goes on with the total
    // it had before.
    void setTotal(const QVariant& total) {
        CF113202 ret;
        ASSERT_TRUE(load(ret));
        ret.rs22Form().setValue(q("TotB"), total);
        ASSERT_TRUE(ret.pUpdate());
    }
    std::optional<ReturnAmounts> compute(int corr = 0) {
        auto a = ReportingAmounts::instance().create(q("F113202"));
        // An entry that cannot be created gives nullopt too, the same result as a refused
        // computation.
        return a ? a->compute(kNpwp, 3, 2008, corr, q("03"), q("2008")) : std::nullopt;
    }
};

}  // namespace

TEST_F(Amounts22, TheDueTaxThePaymentsAndTheNilReturn) {
    ASSERT_TRUE(setUp());
    setTotal(1'000'000.0);
    ssp(1'000'000, 1);
    auto a = compute();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dueTax, 1'000'000);
    EXPECT_EQ(a->ssp, 1'000'000);
    EXPECT_EQ(a->pbk, 0);
    EXPECT_FALSE(a->nil);

    setTotal(0.0);
    a = compute();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->nil);

    // A tax cell that is not 0 makes no nil return.
    {
        CF113202 ret;
        ASSERT_TRUE(load(ret));
        ret.aB6b5(10);
        ASSERT_TRUE(ret.pUpdate());
    }
    a = compute();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->nil);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Amounts22, WhatCannotBeWeighedIsNotReported) {
    ASSERT_TRUE(setUp());
    const struct {
        const char* what;
        std::function<void()> arrange;
        int corr;
    } cases[] = {
        {"a return never totalled", [&] { setTotal(QVariant()); }, 0},
        {"a missing correction", [] {}, 1},
        {"the payment read failing", [] { mv::FaultInjection::failTable(q("datSSP"), true); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        c.arrange();
        EXPECT_FALSE(compute(c.corr));
        EXPECT_EQ(messages->shown().size(), 1) << messages->texts().join(u'|').toStdString();
        mv::FaultInjection::clear();
        // The first case stored an empty total. A number has to be back before the next case, or
        // that one would be refused for the wrong reason.
        setTotal(0.0);
    }
}
