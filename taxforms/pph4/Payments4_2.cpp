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
struct DueType {
    const char* type;
    const char* oldPair;
    const char* newPair;
};
constexpr DueType kDueTypes[] = {
    {"403", "0118/403", "411128/403"}, {"404", "0118/404", "411128/404"}, {"405", "0118/405", "411128/405"},
    {"406", "0118/406", "411128/406"}, {"409", "0118/409", "411128/409"},
};

template <class Form>
std::vector<DueLines::Line> dueLines(const Family4_2::ReturnCells<Form>& table) {
    std::vector<DueLines::Line> lines;
    for (const DueType& d : kDueTypes) {
        DueLines::Line line{{}, d.oldPair, d.newPair};
        for (const auto& c : table.cells)
            if (c.paymentType && qstrcmp(c.paymentType, d.type) == 0) line.cells.push_back(c.name);
        lines.push_back(line);
    }
    return lines;
}

const PaymentFacts& facts() {
    static const QStringList maps = QStringLiteral("0118 0171 0172 0173").split(u' ');
    static const QStringList kjs =
        QStringLiteral("100 199 300 310 312 320 322 401 402 403 404 405 406 407 408 409 416").split(u' ');
    static const std::vector<DueLines::Line> due = dueLines(Family4_2::cellsF113204());
    static const std::vector<DueLines::Line> due2009 = dueLines(Family4_2::cellsF113204_2009());
    static const PaymentFacts f{maps, kjs, true, maps, kjs, {due, {}}, {due2009, {}}};
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh4_2, facts);

}  // namespace
