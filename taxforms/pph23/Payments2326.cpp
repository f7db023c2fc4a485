// The payments of the PPh 23/26 family: the MAP codes of its payment rows
// (any payment type), the transfer store's codes without 0119, the recap
// window's own types, and the due lines of its return in both layouts with
// the free lines A to D.

#include <array>
#include <iterator>
#include <vector>

#include "CodeSets.h"
#include "PaymentFacts.h"

namespace {

// clang-format off
const DueLines::Line kDue[] = {
    {{"B166", "B176"}, "0114/100", "411124/100"},
    {{"B116"}, "0114/101", "411124/101"},
    {{"B126", "B146"}, "0114/102", "411124/102"},
    {{"B156"}, "0114/103", "411124/103"},
    {{"B186"}, "0114/104", "411124/104"},
    {{"B136"}, "0114/401", "411124/401"},
    {{"B246", "B266", "B276", "B286", "B296"}, "0117/100", "411127/100"},
    {{"B216"}, "0117/101", "411127/101"},
    {{"B226"}, "0117/102", "411127/102"},
    {{"B236"}, "0117/103", "411127/103"},
    {{"B256"}, "0117/104", "411127/104"},
    {{"B2106"}, "0117/105", "411127/105"},
};
// The 2009 layout splits lines 1 and 5 of the return; its other due lines
// are those of the older layout.
const DueLines::Line kSplit2009[] = {
    {{"B166", "B176a", "B176b"}, "0114/100", "411124/100"},
    {{"B186a", "B186b", "B186c"}, "0114/104", "411124/104"},
};
// The free lines A to D: code cell, amount cell.
const std::array<DueLines::FreeLine, 4> kFree{{
    {"B19A2", "B19A6"}, {"B19B2", "B19B6"}, {"B19C2", "B19C6"}, {"B1102", "B1106"}}};
// clang-format on

const std::vector<DueLines::Line>& due2009() {
    static const std::vector<DueLines::Line> lines = [] {
        std::vector<DueLines::Line> v(std::begin(kDue), std::end(kDue));
        for (DueLines::Line& line : v)
            for (const DueLines::Line& split : kSplit2009)
                if (qstrcmp(split.oldPair, line.oldPair) == 0) line = split;
        return v;
    }();
    return lines;
}

const PaymentFacts& facts() {
    static const PaymentFacts f{
        QStringLiteral("0114 0117 0119 0171 0172 0173").split(u' '),
        {},
        false,
        QStringLiteral("0114 0117 0171 0172 0173").split(u' '),
        QStringLiteral("100 101 102 103 104 105 199 300 301 310 311 312 320 321 322 401 900").split(u' '),
        {kDue, kFree},
        {due2009(), kFree},
    };
    return f;
}

const PaymentRegistration kPayments(CodeSets::Article::PPh23, facts);

}  // namespace
