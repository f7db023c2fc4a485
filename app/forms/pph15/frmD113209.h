#pragma once
// The PPh 15 slip list D113209 on the shared slip list: tab 0 the agent
// with the slips withheld by others (chapter 0, `lvPPh`) over the slips the
// agent withheld (chapter 1, `lvPPhLain`), tab 1 the PPh 24 entries
// (chapter 2, `lvPPh24`) with their "&Baru".

#include "forms/common/SlipListWindow.h"

class frmD113209 : public SlipListWindow {
  public:
    static constexpr int kHelpContext = 10180;
    explicit frmD113209(QWidget* parent = nullptr);
};
