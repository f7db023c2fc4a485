#pragma once
// The PPh 23/26 slip list window: list A (PPh 23 and final PPh 23 slips)
// and list B (PPh 26 slips) on the shared slip list.

#include "forms/common/BoxCells.h"
#include "forms/common/SlipListWindow.h"

class frmD113205 : public SlipListWindow {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10107;

    explicit frmD113205(QWidget* parent = nullptr);

    // The window's boxes and the cells of its form they show.
    static const forms::BoxCells& boxCells();
};
