#include <gtest/gtest.h>

#include <tuple>

#include "DueLines.h"
#include "PaymentCodes.h"
#include "mv/test/Files.h"
#include "mv/test/Layouts.h"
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

namespace {

QString joined(const QStringList& codes) {
    return codes.join(u' ');
}

QString item(const char* name, const QStringList& codes) {
    return QStringLiteral("  %1 %2").arg(QLatin1StringView(name), joined(codes));
}

// Every family's payment sets and due lines, as each reader of the payment
// tables and the payment list take them, held to the stored reference text:
// a set that loses or gains a code moves payments between returns.
TEST(PaymentCodesTest, EachFamilysPaymentSetsAndDueLinesAreTheReferenceOnes) {
    QStringList out;
    for (int article : {21, 22, 23, 4, 15, 26, 0}) {
        out << QStringLiteral("article %1").arg(article);
        out << item("map", PaymentCodes::mapCodes(article));
        out << item("kjs", PaymentCodes::kjsCodes(article));
        out << item("kjs without 390", PaymentCodes::kjsCodes(article, PaymentCodes::Kjs390::Excluded));
        out << item("transfer map", PaymentCodes::transferMapCodes(article));
        out << item("recap kjs", PaymentCodes::recapKjsCodes(article));
        mv::Params params;
        out << q("  filter") + PaymentCodes::codeFilter(article, params, PaymentCodes::Kjs390::Excluded);
        QStringList values;
        for (const QVariant& v : params) values << v.toString();
        out << item("filter values", values);
        params.clear();
        out << q("  transfer filter") + PaymentCodes::transferCodeFilter(article, params);
        values.clear();
        for (const QVariant& v : params) values << v.toString();
        out << item("transfer filter values", values);
    }
    for (const char* form : {"F113201", "F113202", "F113203", "F113204", "F113205", "f113201", "F113301"}) {
        for (bool layout2009 : {false, true}) {
            out << QStringLiteral("due %1 %2").arg(QLatin1StringView(form), layout2009 ? u"2009" : u"older");
            const DueLines::OfReturn due = DueLines::of(
                QLatin1StringView(form), mv::test::layoutOf(QLatin1StringView(form), layout2009));
            for (const DueLines::Line& line : due.lines) {
                QStringList cells;
                for (const char* c : line.cells) cells << QLatin1StringView(c);
                out << QStringLiteral("  %1 %2 <- %3")
                           .arg(QLatin1StringView(line.oldPair), QLatin1StringView(line.newPair),
                                joined(cells));
            }
            for (const DueLines::FreeLine& free : due.free)
                out << QStringLiteral("  free %1 %2")
                           .arg(QLatin1StringView(free.first), QLatin1StringView(free.second));
        }
    }
    mv::test::expectGolden(QStringLiteral(MV_PAYMENTS_GOLDEN "/payment_sets.txt"), out.join(u'\n') + u'\n');
}

}  // namespace
