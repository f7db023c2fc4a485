#pragma once
// The open list of every drop-down of the program is as wide as its longest
// choice, however narrow the box: a choice cut in the box reads whole in its
// list. Some styles open the list at the box's own width; the rule holds
// whatever the style (never wider than the screen).

namespace mv {

// Installs the rule for the running program, once; later calls do nothing.
void widenChoiceLists();

}  // namespace mv
