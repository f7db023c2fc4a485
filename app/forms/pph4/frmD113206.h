#pragma once
// The PPh 4(2) slip list: list A (slips on which the agent withheld) and
// list B (slips on which another party withheld the agent's tax), on the
// shared slip list with this family's table.

#include "forms/common/SlipListWindow.h"

class frmD113206 : public SlipListWindow {
  public:
    static constexpr int kHelpContext = 10144;
    explicit frmD113206(QWidget* parent = nullptr);
    // The window's boxes and the header cells they show.
    static const forms::BoxCells& boxCells();
};
