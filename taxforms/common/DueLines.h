#pragma once
// The payment slips each return form asks for, as data each family
// registers with its payment facts (PaymentFacts.h): the tax cells of the
// return that feed a due line, with the line's old code pair ("0111/100")
// and its new one ("411121/100"), and the free lines whose code the return
// holds in a text cell (PPh 23/26). The rules that make a list of them are
// the payment list's (`SspDueList`).

#include <QByteArray>
#include <QString>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "CodeSets.h"

namespace DueLines {

struct Line {
    std::vector<const char*> cells;
    const char* oldPair;
    const char* newPair;
};

// The code pairs of a due line whose cells the return's table names.
struct Pairs {
    const char* oldPair;
    const char* newPair;
};

// The due lines of `pairs`, in their order, each the tax cells of the
// return's `table` paid in it (Cell::paymentType), in the table's order: a
// cell names the KJS of its line's old pair, or the whole old pair where
// its family pays one KJS under two MAP codes.
template <class Cells>
std::vector<Line> paidIn(const Cells& table, std::span<const Pairs> pairs) {
    std::vector<Line> lines;
    for (const Pairs& p : pairs) {
        const char* kjs = std::strchr(p.oldPair, '/');
        Line line{{}, p.oldPair, p.newPair};
        for (const auto& c : table)
            if (c.paymentType &&
                (qstrcmp(c.paymentType, p.oldPair) == 0 || (kjs && qstrcmp(c.paymentType, kjs + 1) == 0)))
                line.cells.push_back(c.name);
        lines.push_back(line);
    }
    return lines;
}

// A free line: the cell of its code and the cell of its amount.
using FreeLine = std::pair<const char*, const char*>;

struct OfReturn {
    std::span<const Line> lines;
    std::span<const FreeLine> free;
};

// The lines of a family's return form ("F113201" ... "F113205", compared
// exactly) in the given layout (read where the form has two); empty for any
// other code and for a family that registered no payment facts.
OfReturn of(const QString& returnForm, CodeSets::Layout layout);

}  // namespace DueLines
