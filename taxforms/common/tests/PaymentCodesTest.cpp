#include <gtest/gtest.h>

#include <tuple>

#include "PaymentCodes.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// The one rule of a payment slip's new account code, with the fallbacks of
// its two readers: the slip list shows none, the reporting file keeps the
// old code.
TEST(PaymentCodesTest, NewAccountCodeOfAPairThenOfTheOldCodeThenTheFallback) {
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    // The reference table's columns as start-up creates them.
    cn.execute(q("DROP TABLE IF EXISTS REF_SSP_NEW"));
    cn.execute(
        q("CREATE TABLE REF_SSP_NEW (KDMAP_LAMA varchar(4), KDMAP_BARU varchar(6), "
          "KD_JNS_BYR varchar(255) COLLATE NOCASE)"));
    for (const auto& [old, code, kjs] :
         {std::tuple{"0111", "411121", "100"}, std::tuple{"0111", "411199", "401"},
          std::tuple{"0111", "411121", "401"}, std::tuple{"0117", "411127", "100"}})
        cn.execute(q("INSERT INTO REF_SSP_NEW VALUES (?, ?, ?)"), {q(old), q(code), q(kjs)});
    struct Case {
        const char* old;
        const char* kjs;
        const char* listed;    // fallback ''
        const char* reported;  // fallback the old code
    };
    const Case cases[] = {
        {"0111", "100", "411121", "411121"},
        {"0111", "401", "411199", "411199"},   // the first row of the pair
        {"0111", "401 ", "411199", "411199"},  // blanks around the type
        {"0117", "999", "411127", "411127"},   // no pair: the first row of the old code
        {"0999", "100", "", "0999"},           // no row of the old code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + "/" + c.kjs);
        const mv::Params p{q(c.old), q(c.kjs)};
        const auto ask = [&](QLatin1StringView fallback) {
            return cn
                .scalar(q("SELECT ") +
                            PaymentCodes::newAccountCodeSql(QLatin1StringView{"m"}, QLatin1StringView{"k"},
                                                            fallback) +
                            q(" FROM (SELECT ? AS m, ? AS k)"),
                        p)
                .toString();
        };
        EXPECT_EQ(ask(QLatin1StringView{"''"}), q(c.listed));
        EXPECT_EQ(ask(QLatin1StringView{"m"}), q(c.reported));
    }
}

}  // namespace
