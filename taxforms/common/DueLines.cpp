#include "DueLines.h"

#include <QByteArray>
#include <array>
#include <iterator>
#include <vector>

namespace DueLines {

namespace {

// clang-format off
const Line k21[] = {
    {{"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95", "B105", "B115", "B125", "B135", "B145"}, "0111/100", "411121/100"},
    {{"B155"}, "0117/100", "411127/100"},
    {{"B195"}, "0111/401", "411121/401"},
    {{"B205"}, "0119/100", "411129/100"},
};
const Line k22[] = {
    {{"B15", "B35", "B55", "B6b5"}, "0112/100", "411122/100"},
    {{"B6a5"}, "0112/401", "411122/401"},
    {{"B25"}, "0112/402", "411122/402"},
    {{"B4a5", "B4b5"}, "0113/100", "411123/100"},
};
const Line k15[] = {
    {{"B15", "B2D1"}, "0118/410", "411128/410"},
    {{"B35", "B4a5"}, "0118/411", "411128/411"},
    {{"B55"}, "0118/412", "411128/412"},
    // A payment type of the return that no cell feeds: it never lists a row.
    {{}, "0118/413", "411128/413"},
};
const Line k23[] = {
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
// The 2009 layout splits lines 1 and 5 of the PPh 23/26 return; its other
// due lines are those of the older layout.
const Line k23Split2009[] = {
    {{"B166", "B176a", "B176b"}, "0114/100", "411124/100"},
    {{"B186a", "B186b", "B186c"}, "0114/104", "411124/104"},
};
const Line k4[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51", "B1a52", "B1b5"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B2b5", "B35"}, "0118/406", "411128/406"},
    {{"B75", "B8a5"}, "0118/409", "411128/409"},
};
const Line k4_2009[] = {
    {{"B55", "B6a5"}, "0118/403", "411128/403"},
    {{"B1a51_2"}, "0118/404", "411128/404"},
    {{"B45"}, "0118/405", "411128/405"},
    {{"B2a5", "B35"}, "0118/406", "411128/406"},
    {{"B7A5", "B7B5", "B7C5"}, "0118/409", "411128/409"},
};
// The free lines of the PPh 23/26 return, A to D: code cell, amount cell.
const std::array<FreeLine, 4> kFree23{{
    {"B19A2", "B19A6"}, {"B19B2", "B19B6"}, {"B19C2", "B19C6"}, {"B1102", "B1106"}}};
// clang-format on

const std::vector<Line>& k23_2009() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> v(std::begin(k23), std::end(k23));
        for (Line& line : v)
            for (const Line& split : k23Split2009)
                if (qstrcmp(split.oldPair, line.oldPair) == 0) line = split;
        return v;
    }();
    return lines;
}

}  // namespace

OfReturn of(const QString& returnForm, bool layout2009) {
    if (returnForm == u"F113201") return {k21, {}};
    if (returnForm == u"F113202") return {k22, {}};
    if (returnForm == u"F113203") return {layout2009 ? std::span<const Line>(k23_2009()) : k23, kFree23};
    if (returnForm == u"F113204") return {layout2009 ? std::span<const Line>(k4_2009) : k4, {}};
    if (returnForm == u"F113205") return {k15, {}};
    return {};
}

}  // namespace DueLines
