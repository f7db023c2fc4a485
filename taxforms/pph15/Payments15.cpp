// The payments of the PPh 15 family: MAP code 0118 and the general ones,
// its own payment types (390 besides, where counted), the recap window's
// types the same, and the due lines of its return.

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// clang-format off
const DueLines::Line kDue[] = {
    {{"B15", "B2D1"}, "0118/410", "411128/410"},
    {{"B35", "B4a5"}, "0118/411", "411128/411"},
    {{"B55"}, "0118/412", "411128/412"},
    // A payment type of the return that no cell feeds: it never lists a row.
    {{}, "0118/413", "411128/413"},
};
// clang-format on

const PaymentFacts& facts() {
    static const QStringList maps = QStringLiteral("0118 0171 0172 0173").split(u' ');
    static const QStringList kjs =
        QStringLiteral("100 199 300 311 312 321 322 410 411 412 413 414 415 416").split(u' ');
    static const PaymentFacts f{maps, kjs, true, maps, kjs, {kDue, {}}, {kDue, {}}};
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh15, facts);

}  // namespace
