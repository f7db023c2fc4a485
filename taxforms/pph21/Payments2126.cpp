// The payments of the PPh 21/26 family: the MAP codes of its payment rows
// (any payment type), the transfer store's codes without 0119, the recap
// window's own types, and the due lines of its return.

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// clang-format off
const DueLines::Line kDue[] = {
    {{"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95", "B105", "B115", "B125", "B135", "B145"}, "0111/100", "411121/100"},
    {{"B155"}, "0117/100", "411127/100"},
    {{"B195"}, "0111/401", "411121/401"},
    {{"B205"}, "0119/100", "411129/100"},
};
// clang-format on

const PaymentFacts& facts() {
    static const PaymentFacts f{
        QStringLiteral("0111 0117 0119 0171 0172 0173").split(u' '),
        {},
        false,
        QStringLiteral("0111 0117 0171 0172 0173").split(u' '),
        QStringLiteral("100 101 102 103 104 105 199 200 300 301 310 311 320 321 401 900").split(u' '),
        {kDue, {}},
        {kDue, {}},
    };
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh21, facts);

}  // namespace
