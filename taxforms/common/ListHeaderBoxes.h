#pragma once
// The list window's boxes of a list header's agent and period cells.

#include <array>
#include <cstddef>
#include <vector>

#include "CellTable.h"

namespace cells {

// The window boxes of the agent and period cells that open a list header's
// table (agentAndPeriod), in their order: the NPWP, name and address, the
// month, the year and the correction; -1 where the window binds a cell
// itself.
using AgentBoxes = std::array<int, 6>;
template <class Form, class Value>
void showAgentIn(std::vector<BoundCell<Form, Value>>& t, const AgentBoxes& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) t.at(i).box = boxes[i];
}

}  // namespace cells
