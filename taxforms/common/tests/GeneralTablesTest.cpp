/*
 * Checks which rows the unique keys of PARTNER_INFO, datSSP and JENIS_KOMODITI accept or refuse,
 * by real inserts into temporary databases. The inserts helper turns a duplicate-key error into
 * false, and the tests compare that with the expected answer. Within one database the order of
 * inserts matters, because a refusal depends on the rows that went in before it.
 */
#include <gtest/gtest.h>

#include "mv/Error.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// Any mv::Error gives false, but one with another number than DuplicateKey also fails the test. An
// expected refusal therefore cannot pass because of, say, a misspelt column.
bool inserts(const mv::Connection& cn, const QString& sql, const mv::Params& params) {
    try {
        cn.execute(sql, params);
        return true;
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), mv::err::DuplicateKey) << e.description().toStdString();
        return false;
    }
}

// A partner with a nil NPWP is one partner per name and address; any other
// is one per NPWP. The partner import relies on the refusal.
TEST(GeneralTablesTest, PartnerKeyDependsOnTheKindOfNpwp) {
    struct Case {
        const char* name;
        const char* npwp1;
        const char* name1;
        const char* npwp2;
        const char* name2;
        bool secondAccepted;
    };
    // The accepted and refused pairs show where a nil NPWP ends: 000000000123000 has nine leading
    // and three trailing zeros, so the name counts, while 000000000000123 ends in 123 and clashes
    // on the number alone.
    const Case cases[]{
        {"same NPWP, other name", "012345678901000", "A", "012345678901000", "B", false},
        {"fifteen zeros, other name", "000000000000000", "A", "000000000000000", "B", true},
        {"fifteen zeros, same name and address", "000000000000000", "A", "000000000000000", "A", false},
        {"same name differing in case", "000000000000000", "PT A", "000000000000000", "pt a", false},
        {"nine zeros and an office code, other name", "000000000123000", "A", "000000000123000", "B", true},
        {"nine zeros and an office code, same name", "000000000123000", "A", "000000000123000", "A", false},
        {"twelve zeros and three digits is no nil NPWP", "000000000000123", "A", "000000000000123", "B",
         false},
        {"other NPWPs", "012345678901000", "A", "012345678902000", "A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database for each case, since several cases start with the same number and name
        // and would otherwise clash with each other.
        mv::test::TempDatabase db;
        const mv::Connection cn = db.connection();
        const QString sql =
            q("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) VALUES (?, ?, 'Jl. "
              "Satu')");
        // The second insert says something about the key only once the first row is in, so a
        // failure here ends the test.
        ASSERT_TRUE(inserts(cn, sql, {q(c.npwp1), q(c.name1)}));
        EXPECT_EQ(inserts(cn, sql, {q(c.npwp2), q(c.name2)}), c.secondAccepted);
    }
}

TEST(GeneralTablesTest, PaymentsAndCommoditiesTakeWhatTheirScreensStore) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    // Several slips without a receipt number in one period.
    const QString ssp =
        q("INSERT INTO datSSP VALUES (?, 21, '012345678901000', '032009', '0111', '100', ?, "
          "'0000000000000000', 1000)");
    // Three slips alike but for the first column and the date: 0 and 1 on 10 April, then 0 again
    // on 11 April. A difference in either one is enough to be accepted.
    EXPECT_TRUE(inserts(cn, ssp, {0.0, QDate(2009, 4, 10)}));
    EXPECT_TRUE(inserts(cn, ssp, {1.0, QDate(2009, 4, 10)}));
    EXPECT_TRUE(inserts(cn, ssp, {0.0, QDate(2009, 4, 11)}));
    // A code is unique within its article; a PPh 22 name once.
    const QString commodity = q("INSERT INTO JENIS_KOMODITI VALUES (?, ?, ?, 1)");
    EXPECT_TRUE(inserts(cn, commodity, {q("80"), q("Aspal"), 22}));
    EXPECT_TRUE(inserts(cn, commodity, {q("80"), q("Jasa Aspal"), 23}));
    // Code 80 is already taken in article 22 by Aspal, so a new name does not help.
    EXPECT_FALSE(inserts(cn, commodity, {q("80"), q("Other"), 22}));
    // Code 81 is still free here, so the refusal comes from the name, which is compared without
    // regard to case.
    EXPECT_FALSE(inserts(cn, commodity, {q("81"), q("ASPAL"), 22}));
    // Neither the refused 81 nor the name Aspal held by article 22 stands in the way of article
    // 23.
    EXPECT_TRUE(inserts(cn, commodity, {q("81"), q("Aspal"), 23}));
}

}  // namespace
