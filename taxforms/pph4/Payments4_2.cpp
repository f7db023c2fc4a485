// The payments of the PPh 4(2) family: MAP code 0118 and the general ones,
// its own payment types (390 besides, where counted), the recap window's
// types the same, and the due lines of its return in both layouts, each
// the tax cells of the return's table paid in its type.

#include <vector>

#include "CellsF113204.h"
#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// The due lines in their order, with their old and new code pairs.
constexpr DueLines::Pairs kDue[] = {
    {"0118/403", "411128/403"}, {"0118/404", "411128/404"}, {"0118/405", "411128/405"},
    {"0118/406", "411128/406"}, {"0118/409", "411128/409"},
};

const PaymentFacts& facts() {
    static const QStringList maps = QStringLiteral("0118 0171 0172 0173").split(u' ');
    static const QStringList kjs =
        QStringLiteral("100 199 300 310 312 320 322 401 402 403 404 405 406 407 408 409 416").split(u' ');
    static const std::vector<DueLines::Line> due = DueLines::paidIn(Family4_2::cellsF113204().cells, kDue);
    static const std::vector<DueLines::Line> due2009 =
        DueLines::paidIn(Family4_2::cellsF113204_2009().cells, kDue);
    static const PaymentFacts f{maps, kjs, true, maps, kjs, {due, {}}, {due2009, {}}};
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh4_2, facts);

}  // namespace
