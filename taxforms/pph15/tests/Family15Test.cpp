/*
 * Checks the fixed values that identify the PPh 15 family and the rule that tells a document still
 * being entered from a numbered one. Both tests ask Family15 directly and need no database or
 * fixture, so neither depends on the other or on an order of calls.
 */
#include <gtest/gtest.h>

#include "Family15.h"

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

TEST(Family15, TheRecordOfTheFamily) {
    const FamilyDescriptor& f = FamilyDescriptor::of(q("118"));
    // Compares addresses, not contents: descriptor() has to hand out the very object the lookup by
    // "118" finds, and an equal copy would fail.
    EXPECT_EQ(&Family15::descriptor(), &f);
    EXPECT_EQ(Family15::taxKind(), q("118"));
    EXPECT_EQ(Family15::article(), 15);
    EXPECT_EQ(Family15::returnForm(), q("F113205"));
    EXPECT_EQ(Family15::returnKind(), q("01"));
    EXPECT_EQ(Family15::provisionalNoBukti(), q(""));
    EXPECT_EQ(Family15::provisionalSelfPaidNoBukti(), q("-"));
    EXPECT_TRUE(f.collectorKind.isEmpty());
}

// The one test of a document being entered: "" on the slips and the PPh 24
// entry, "-" on the self-paid entries; never the return or a list header.
TEST(Family15, WhichDocumentsAreProvisional) {
    const struct {
        const char* form;
        const char* number;
        bool provisional;
    } cases[] = {
        {"F113313", "", true},      {"F113314", "", true},
        {"F113315", "", true},      {"PPh24", "", true},
        {"pph24", "", true},        {"FImblnPelPenLN", "-", true},
        {"FWklDagang", "-", true},  {"F113313", "-", false},
        {"PPh24", "-", false},      {"FImblnPelPenLN", "", false},
        {"FWklDagang", "", false},  {"F113205", "-", false},
        {"F113205", "", false},     {"D113209", "-", false},
        {"D113209", "", false},     {"DImblnPelPenLN", "-", false},
        {"DWklDagang", "-", false}, {"F113313", "000001/PPH15", false},
        {"PPh24", "1", false},      {"FWklDagang", "1234", false},
        {"F113301", "", false},
    };
    // The lower-case pph24 row expects true, so the form name has to match whatever its case.
    // F113301 expects false although its number is empty: the number alone doesn't decide.
    for (const auto& c : cases)
        EXPECT_EQ(Family15::isProvisional(q(c.form), q(c.number)), c.provisional)
            << c.form << " " << c.number;
}
