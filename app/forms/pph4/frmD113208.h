#pragma once
// The securities-broker list of the PPh 4(2) return: one list of the
// share-sale slips' broker lines, on the shared slip list with one chapter.

#include "forms/common/SlipListWindow.h"

class frmD113208 : public SlipListWindow {
  public:
    static constexpr int kHelpContext = 10149;
    explicit frmD113208(QWidget* parent = nullptr);
    // The window's boxes and the header cells they show.
    static const forms::BoxCells& boxCells();
};
