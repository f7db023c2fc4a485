#pragma once
// The list of the PPh 22 collection slips of the period (import, industry
// and cigarette slips together), on the shared slip list with one chapter.

#include "forms/common/BoxCells.h"
#include "forms/common/SlipListWindow.h"

class frmD113204 : public SlipListWindow {
  public:
    static constexpr int kHelpContext = 10081;
    explicit frmD113204(QWidget* parent = nullptr);

    // The header's boxes and the cells they show.
    static const forms::BoxCells& boxes();
};
