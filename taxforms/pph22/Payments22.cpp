// The payments of the PPh 22 family: the MAP codes of its payment rows (any
// payment type), the recap window's own types, and the due lines of its
// return.

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// clang-format off
const DueLines::Line kDue[] = {
    {{"B15", "B35", "B55", "B6b5"}, "0112/100", "411122/100"},
    {{"B6a5"}, "0112/401", "411122/401"},
    {{"B25"}, "0112/402", "411122/402"},
    {{"B4a5", "B4b5"}, "0113/100", "411123/100"},
};
// clang-format on

const PaymentFacts& facts() {
    static const QStringList maps =
        QStringLiteral("0112 0113 0119 0121 0122 0128 0129 0171 0172 0173").split(u' ');
    static const PaymentFacts f{
        maps,
        {},
        false,
        maps,
        QStringLiteral("100 199 300 310 311 320 321 401 402 900").split(u' '),
        {kDue, {}},
        {kDue, {}},
    };
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh22, facts);

}  // namespace
