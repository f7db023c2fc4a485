#include "mv/RateBox.h"

namespace mv {

RateBox::RateBox(QWidget* parent) : AmountBox(QStringLiteral("0.00"), QStringLiteral("0.00"), 5, parent) {}

RateBox3::RateBox3(QWidget* parent)
    : AmountBox(QStringLiteral("0.000"), QStringLiteral("0.000"), 6, parent) {}

}  // namespace mv
