#pragma once
// A rate box: an amount box with two decimals ("0.00") shown and typed, and
// five characters to type in. RateBox3 has three decimals ("0.000") and six
// characters, for the bond rates.

#include "mv/AmountBox.h"

namespace mv {

class RateBox : public AmountBox {
    Q_OBJECT
  public:
    explicit RateBox(QWidget* parent = nullptr);
};

class RateBox3 : public AmountBox {
    Q_OBJECT
  public:
    explicit RateBox3(QWidget* parent = nullptr);
};

}  // namespace mv
