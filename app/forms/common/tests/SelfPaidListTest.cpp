// The self-paid lists' search and order over the lines as read: which lines
// a search lets through, in small or capital letters as the list has it,
// and the order of each key, equal keys in the order read.

#include "forms/common/SelfPaidListWindow.h"

#include <gtest/gtest.h>

namespace {

using F = SelfPaidListField;

QList<SelfPaidListWindow::Line> lines() {
    const auto line = [](const char* npwp, const char* name, const char* address, const char* ntpp,
                         QDate date) {
        SelfPaidListWindow::Line l;
        l.npwp = QString::fromLatin1(npwp);
        l.name = QString::fromLatin1(name);
        l.address = QString::fromLatin1(address);
        l.ntpp = QString::fromLatin1(ntpp);
        l.date = date;
        return l;
    };
    return {line("0234", "PT TEST", "JL BANK", "2222", QDate(2009, 3, 7)),
            line("0111", "toko b", "", "", QDate(2009, 3, 5)),
            line("0999", "BANK A", "jl pasar", "1111", QDate(2009, 3, 6)),
            line("0111", "CV C", "JL C", "3333", QDate(2009, 3, 5))};
}

TEST(SelfPaidListMatching, SearchesAndOrders) {
    const struct Case {
        const char* what;
        // Without a field every line passes, whatever the keyword: "x" occurs in none of the
        // lines, yet all four are expected.
        std::optional<F> field;
        // A keyword matches a part of the field, as "22" does in "2222". The empty one is no
        // part-match, which would let every line through: it finds just the line whose NTPP is
        // empty.
        const char* keyword;
        Qt::CaseSensitivity cs;
        F key;
        bool descending;
        QList<int> expected;
    } cases[] = {
        {"every line by NTPP", std::nullopt, "x", Qt::CaseSensitive, F::Ntpp, false, {1, 2, 0, 3}},
        {"every line by NTPP, descending", std::nullopt, "", Qt::CaseSensitive, F::Ntpp, true, {3, 0, 2, 1}},
        {"an empty keyword: the empty NTPPs", F::Ntpp, "", Qt::CaseSensitive, F::Ntpp, false, {1}},
        {"part of an NTPP", F::Ntpp, "22", Qt::CaseSensitive, F::Ntpp, false, {0}},
        {"a name in other letters, exactly", F::Name, "bank", Qt::CaseSensitive, F::Npwp, false, {}},
        {"a name in other letters, alike", F::Name, "bank", Qt::CaseInsensitive, F::Npwp, false, {2}},
        {"an address, alike", F::Address, "JL", Qt::CaseInsensitive, F::Name, false, {2, 3, 0}},
        {"equal NPWPs in the order read", std::nullopt, "", Qt::CaseSensitive, F::Npwp, false, {1, 3, 0, 2}},
        {"equal dates in the order read", std::nullopt, "", Qt::CaseSensitive, F::Date, false, {1, 3, 2, 0}},
        {"dates descending, equal ones in the order read",
         std::nullopt,
         "",
         Qt::CaseSensitive,
         F::Date,
         true,
         {0, 2, 1, 3}},
    };
    const QList<SelfPaidListWindow::Line> read = lines();
    for (const Case& c : cases)
        EXPECT_EQ(SelfPaidListWindow::matching(read, c.field, QString::fromLatin1(c.keyword), c.cs, c.key,
                                               c.descending),
                  c.expected)
            << c.what;
}

}  // namespace
