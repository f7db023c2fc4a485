#include "CellNames.h"

#include <algorithm>
#include <cstring>

namespace cells {

namespace {
// Filled as the libraries load, before main; read only after.
std::vector<NamedCell>& names() {
    static std::vector<NamedCell> all;
    return all;
}
}  // namespace

bool noteName(const std::type_info& owner, const char* name, Held held) {
    // Noted as it comes: a look for the same note here would cost every
    // start of the program a walk of the names noted so far for each name.
    names().push_back({&owner, name, held});
    return true;
}

const std::vector<NamedCell>& namedCells() {
    // A class's name is given once, also where two libraries that include
    // its header each hold the note. Only the tests ask, after main.
    static const std::vector<NamedCell> once = [] {
        std::vector<NamedCell> out;
        for (const NamedCell& n : names())
            if (std::none_of(out.begin(), out.end(), [&](const NamedCell& o) {
                    return *o.owner == *n.owner && o.held == n.held && std::strcmp(o.name, n.name) == 0;
                }))
                out.push_back(n);
        return out;
    }();
    return once;
}

}  // namespace cells
