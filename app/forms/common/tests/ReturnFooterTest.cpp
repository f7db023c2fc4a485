#include "forms/common/ReturnFooter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The attached payment documents of a return are its payment slips and its
// transfers of payment; a count that failed has told why, so the other is
// not read after it and the tick's count stays as it was.
TEST(ReturnFooterTest, PaymentsAreTheSlipsAndTheTransfersOrNothingOnceOneFailed) {
    struct Case {
        std::optional<double> slips;
        std::optional<double> transfers;
        std::optional<double> want;
        bool transfersRead;
    };
    const Case cases[] = {
        {2.0, 3.0, 5.0, true},
        {0.0, 0.0, 0.0, true},
        {std::nullopt, 3.0, std::nullopt, false},
        {2.0, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        bool read = false;
        const std::optional<double> got = ReturnFooter::payments(c.slips, [&] {
            read = true;
            return c.transfers;
        });
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(read, c.transfersRead);
    }
}

}  // namespace
