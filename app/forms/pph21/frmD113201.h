#pragma once
// The PPh 21/26 slip list window: chapter A (PPh 21 slips) and chapter B
// (final PPh 21 and PPh 26 slips) on the shared slip list.

#include "forms/common/SlipListWindow.h"

class frmD113201 : public SlipListWindow {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10052;

    explicit frmD113201(QWidget* parent = nullptr);
};
