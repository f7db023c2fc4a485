/*
 * Pins the parts of Family2326 that work from their arguments alone: the form and kind codes, the
 * rule for provisional numbers, the rates that describe a line, and the text for a missing return.
 * The cases are plain TESTs without a fixture, so they set up no database, share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "Family2326.h"

TEST(Family2326Test, DescriptorNamesTheFamilysForms) {
    EXPECT_EQ(Family2326::taxKind(), "114");
    EXPECT_EQ(Family2326::article(), 23);
    EXPECT_EQ(Family2326::descriptor().counterArticle, 23);
    EXPECT_EQ(Family2326::returnForm(), "F113203");
    EXPECT_EQ(Family2326::returnKind(), "01");
    EXPECT_EQ(Family2326::listForm(), "D113205");
    EXPECT_EQ(Family2326::listKind(), "08");
    EXPECT_EQ(Family2326::slipForms(), (QStringList{"F113306", "F113307", "F113308"}));
    EXPECT_TRUE(Family2326::familyForms().contains(QString(Family2326::kServicesForm)));
    EXPECT_TRUE(Family2326::familyForms().contains(QString(Family2326::kAttachmentForm)));
}

TEST(Family2326Test, OnlySlipsAndAttachmentsNumberedDashAreProvisional) {
    // Two conditions must hold together: the number is "-" and the form is one of the three slips
    // or F113318. The form code is compared without regard to case, so "f113306" counts. The
    // return and the services list also go under "-" here and are still not provisional.
    const struct {
        const char* form;
        const char* number;
        bool provisional;
    } cases[] = {
        {"F113306", "-", true},  {"F113307", "-", true},      {"F113308", "-", true},
        {"F113318", "-", true},  {"f113306", "-", true},      {"F113203", "-", false},
        {"D113205", "-", false}, {"frmListJasa", "-", false}, {"F113306", "000001/PPH23", false},
        {"F113301", "-", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Family2326::isProvisional(QString::fromLatin1(c.form), QString::fromLatin1(c.number)),
                  c.provisional)
            << c.form << " " << c.number;
}

// The rates a PPh 23 line, or PPh 26 line 8 or 9, takes from a slip carried
// into it or out of it.
TEST(Family2326Test, DescribingRatesOfALine) {
    using R = Family2326::LineRates;
    // A slip alone on the line gives its own rates, whatever the line showed before. Otherwise the
    // rates stay when line and slip agree on both of them; if not, the net % becomes 0 and the
    // rate is tax / gross, rounded to two places: 250,000 of 5,000,000 is 5, and 100,000 of
    // 3,000,000 is 3.33.
    const struct {
        double gross, tax;
        R line, slip;
        bool alone;
        R rates;
    } cases[] = {
        {3000000, 100000, {0, 15}, {33.33, 10}, true, {33.33, 10}},       // alone: the slip's own
        {4500000, 150000, {33.33, 10}, {33.33, 10}, false, {33.33, 10}},  // shared rates stay
        {5000000, 250000, {33.33, 10}, {50, 15}, false, {0, 5}},          // mixed: the line's own tariff
        {3000000, 100000, {0, 5}, {50, 15}, false, {0, 3.33}},            // what a deletion leaves
        {1000000, 20000, {0, 2}, {0, 2}, false, {0, 2}},
        {2000000, 140000, {50, 20}, {40, 10}, false, {0, 7}},  // no mean of two differing rates
    };
    for (const auto& c : cases)
        EXPECT_EQ(Family2326::describingRates(c.gross, c.tax, c.line, c.slip, c.alone), c.rates) << c.gross;
}

TEST(Family2326Test, MissingReturnNamesThePeriodAndACorrection) {
    EXPECT_EQ(Family2326::missingReturnText(3, 2009, 0),
              QStringLiteral("SPT PPh Untuk Zuvu Pajak: 3/2009 Tidak Ada, Silahkan Tentukan Pilihan Lain"));
    EXPECT_EQ(
        Family2326::missingReturnText(3, 2009, 1),
        QStringLiteral("SPT PPh Untuk Zuvu Pajak: 3/2009 & Pembetulan Ke: 1 Tidak Ada, Silahkan Tentukan "
                       "Pilihan Lain"));
}
