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
    std::vector<NamedCell>& all = names();
    // A class's name is noted once, also where two libraries that include
    // its header each hold the note.
    const bool known = std::any_of(all.begin(), all.end(), [&](const NamedCell& n) {
        return *n.owner == owner && n.held == held && std::strcmp(n.name, name) == 0;
    });
    if (!known) all.push_back({&owner, name, held});
    return true;
}

const std::vector<NamedCell>& namedCells() {
    return names();
}

}  // namespace cells
