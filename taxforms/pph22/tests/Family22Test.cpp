/*
 * Checks the PPh 22 family's fixed values and the rule that decides which forms an agent is
 * offered. The first test compares single answers of the descriptor and of the family's helpers.
 * The second passes several spellings of the agent's status to the descriptor and compares the
 * forms it gives with three expected lists, then walks the form table row by row to see that each
 * audience agrees with those lists. Neither test opens a database.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Family22.h"

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

TEST(Family22, TheRecordOfTheFamily) {
    const FamilyDescriptor& f = Family22::descriptor();
    EXPECT_EQ(f.taxKind, q("112"));
    EXPECT_EQ(f.article, 22);
    EXPECT_EQ(Family22::returnForm(), q("F113202"));
    EXPECT_EQ(Family22::returnKind(), q("01"));
    EXPECT_EQ(Family22::provisionalNoBukti(), q("-"));
    EXPECT_EQ(f.collectorKind, q("Pemungut"));
    for (const char* other : {"111", "113", "114", "118"})
        EXPECT_TRUE(FamilyDescriptor::of(q(other)).collectorKind.isEmpty()) << other;
    // Both answers lie six above the argument, 1 giving "07" and 6 giving "12", and the code keeps
    // its leading zero.
    EXPECT_EQ(Family22::commodityKind(1), q("07"));
    EXPECT_EQ(Family22::commodityKind(6), q("12"));
    // It takes both a slip or SSP form and the number "-" to be provisional. The return is itself
    // stored under "-", so the number alone must not decide.
    EXPECT_TRUE(Family22::isProvisional(q("F113305"), q("-")));
    EXPECT_TRUE(Family22::isProvisional(q("PPh22Impor"), q("-")));
    EXPECT_FALSE(Family22::isProvisional(q("D113202"), q("-")));
    EXPECT_FALSE(Family22::isProvisional(q("F113202"), q("-")));
    EXPECT_FALSE(Family22::isProvisional(q("F113303"), q("000001/PPH22")));
}

// Only "Pemungut", exactly, is a collector; the forms of each audience.
TEST(Family22, TheCollectorStatusDecidesTheFormsOfEachAgent) {
    const FamilyDescriptor& f = Family22::descriptor();
    const QStringList all{q("F113202"),    q("PPh22MigasFinal"), q("PPh22MigasTdkFinal"),
                          q("PPh22Impor"), q("D113202"),         q("D113203")};
    const QStringList collector{q("F113303"), q("F113304"), q("F113305"), q("D113204")};
    const QStringList nonCollector{q("PPh22ImporDbyrSdr"), q("DImporDbyrSdr")};
    const struct {
        const char* kind;
        bool isCollector;
    } kinds[] = {
        {"Pemungut", true}, {"Bukan Pemungut", false}, {"pemungut", false}, {"", false}, {"PEMUNGUT", false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(f.isCollector(q(k.kind)), k.isCollector);
        QStringList forms = f.formsFor(q(k.kind), CodeSets::DocTable::DsFormInduk) +
                            f.formsFor(q(k.kind), CodeSets::DocTable::DatSspPPh22);
        QStringList want = all + (k.isCollector ? collector : nonCollector);
        // Sorting removes the order of the tables from the comparison but keeps duplicates, so a
        // form offered twice still fails.
        std::sort(forms.begin(), forms.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(forms, want);
    }
    // Every row of the family, and the audience of each.
    int rows = 0;
    for (const CodeSets::FormCode& form : CodeSets::kForms) {
        if (form.taxKind != CodeSets::TaxKind::PPh22) continue;
        ++rows;
        const QString code(form.form);
        const CodeSets::Audience a = collector.contains(code)      ? CodeSets::Audience::Collector
                                     : nonCollector.contains(code) ? CodeSets::Audience::NonCollector
                                                                   : CodeSets::Audience::All;
        EXPECT_EQ(form.audience, a) << form.form.data();
    }
    // 6 forms for all agents, 4 for collectors and 2 for the others make 12. A row missing from
    // the lists above would pass as All, and this count catches it.
    EXPECT_EQ(rows, 12);
    // Other families hold no form of a single audience.
    for (const CodeSets::FormCode& form : CodeSets::kForms) {
        if (form.taxKind != CodeSets::TaxKind::PPh22) {
            EXPECT_EQ(form.audience, CodeSets::Audience::All) << form.form.data();
        }
    }
    EXPECT_TRUE(FamilyDescriptor::of(q("111")).formsFor(q("Bukan Pemungut")).contains(q("F113201")));
}
