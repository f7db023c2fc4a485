#pragma once
// A drop-down whose entry is picked, never typed: printable keys do nothing
// (a letter would otherwise jump to the first entry that begins with it),
// while the arrows, the Page keys, Alt+Down, F4, Enter and Tab work as
// always. The open list takes no letters either.

class QComboBox;

namespace mv {

void pickOnly(QComboBox* box);

}  // namespace mv
