/*
 * Checks the family's fixed codes and the rule that tells a provisional document from a numbered
 * one. Family4_2 is called directly, without a database or fixture.
 */
#include <gtest/gtest.h>

#include "Family4_2.h"

TEST(Family4_2Test, DescriptorNamesTheFamilysForms) {
    EXPECT_EQ(Family4_2::taxKind(), "113");
    EXPECT_EQ(Family4_2::article(), 4);
    EXPECT_EQ(Family4_2::descriptor().counterArticle, 4);
    EXPECT_EQ(Family4_2::returnForm(), "F113204");
    EXPECT_EQ(Family4_2::returnKind(), "01");
    EXPECT_EQ(Family4_2::slipForms(),
              (QStringList{"F113309", "F113310", "F113311", "F113312", "F113316", "F113317"}));
    // Kinds are two-character text that keeps the leading zero, so 1 gives "09", not "9".
    EXPECT_EQ(Family4_2::exchangeKind(1), "09");
    EXPECT_EQ(Family4_2::exchangeKind(3), "11");
}

// The return and every list header are numbered "-" too; only the six slip
// forms and the two self-paid entries being entered are provisional.
TEST(Family4_2Test, IsProvisional) {
    // Form and number must both fit. Lower-case f113309 shows that letter case is ignored,
    // 000001/PPH4 ends the provisional state of a slip, and F113306, which is not among the six
    // slip forms, stays false even with "-".
    const struct {
        const char* form;
        const char* number;
        bool provisional;
    } cases[] = {
        {"F113309", "-", true},          {"F113310", "-", true},
        {"F113311", "-", true},          {"F113312", "-", true},
        {"F113316", "-", true},          {"F113317", "-", true},
        {"FSewaTnhBgn", "-", true},      {"FJasaKonstruksi", "-", true},
        {"f113309", "-", true},          {"F113204", "-", false},
        {"D113206", "-", false},         {"D113207", "-", false},
        {"D113208", "-", false},         {"DSewaTnhBgn", "-", false},
        {"DJasaKonstruksi", "-", false}, {"F113309", "000001/PPH4", false},
        {"FSewaTnhBgn", "12345", false}, {"F113306", "-", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Family4_2::isProvisional(QString::fromLatin1(c.form), QString::fromLatin1(c.number)),
                  c.provisional)
            << c.form << " " << c.number;
}
