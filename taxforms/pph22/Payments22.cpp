// The payments of the PPh 22 family: the MAP codes of its payment rows (any
// payment type), the recap window's own types, and the due lines of its
// return, each the tax cells of the return's table paid in it.

#include <vector>

#include "Cells22.h"
#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// The due lines in their order, with their old and new code pairs; the
// return's table names the tax cells paid in each.
constexpr DueLines::Pairs kDuePairs[] = {
    {"0112/100", "411122/100"},
    {"0112/401", "411122/401"},
    {"0112/402", "411122/402"},
    {"0113/100", "411123/100"},
};

const PaymentFacts& facts() {
    static const QStringList maps =
        QStringLiteral("0112 0113 0119 0121 0122 0128 0129 0171 0172 0173").split(u' ');
    static const std::vector<DueLines::Line> due = DueLines::paidIn(Family22::cellsF113202(), kDuePairs);
    static const PaymentFacts f{
        maps,
        {},
        false,
        maps,
        QStringLiteral("100 199 300 310 311 320 321 401 402 900").split(u' '),
        {due, {}},
        {due, {}},
    };
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh22, facts);

}  // namespace
