// The payments of the PPh 4(2) family: MAP code 0118 and the general ones,
// its own payment types (390 besides, where counted), the recap window's
// types the same, and the due lines of its return in both layouts.

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// clang-format off
const DueLines::Line kDue[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51", "B1a52", "B1b5"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B2b5", "B35"}, "0118/406", "411128/406"},
    {{"B75", "B8a5"}, "0118/409", "411128/409"},
};
const DueLines::Line kDue2009[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51_2"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B35"}, "0118/406", "411128/406"},
    {{"B7A5", "B7B5", "B7C5"}, "0118/409", "411128/409"},
};
// clang-format on

const PaymentFacts& facts() {
    static const QStringList maps = QStringLiteral("0118 0171 0172 0173").split(u' ');
    static const QStringList kjs =
        QStringLiteral("100 199 300 310 312 320 322 401 402 403 404 405 406 407 408 409 416").split(u' ');
    static const PaymentFacts f{maps, kjs, true, maps, kjs, {kDue, {}}, {kDue2009, {}}};
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh4_2, facts);

}  // namespace
