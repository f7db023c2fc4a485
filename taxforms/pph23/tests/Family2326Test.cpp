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
