/*
 * Runs the entry rules on fixed values: a zero total has a words line of its own, a missing one
 * has none.
 */
#include "EntryRules.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryRulesTest, WordsLineAndDates) {
    struct Words {
        QVariant total;
        std::optional<QString> line;
    } words[] = {
        {1500.0, QStringLiteral("Seribu Lima Ratus Rupiah")},
        {0.0, QStringLiteral("Nol Rupiah")},
        {QVariant(), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Words& w : words) EXPECT_EQ(EntryRules::wordsLine(w.total), w.line);

    EXPECT_TRUE(EntryRules::dateInPeriod(QDate(2009, 5, 31), 5, 2009));
    EXPECT_FALSE(EntryRules::dateInPeriod(QDate(2009, 6, 1), 5, 2009));
    // May again, but of 2008: the month alone is not enough.
    EXPECT_FALSE(EntryRules::dateInPeriod(QDate(2008, 5, 1), 5, 2009));
}

}  // namespace
