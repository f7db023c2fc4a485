#pragma once
// A rate box: an amount box with two decimals ("0.00") shown and typed, and
// five characters to type in.

#include "mv/AmountBox.h"

namespace mv {

class RateBox : public AmountBox {
    Q_OBJECT
  public:
    explicit RateBox(QWidget* parent = nullptr);
};

}  // namespace mv
