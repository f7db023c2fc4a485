#include "mv/RateBox.h"

namespace mv {

RateBox::RateBox(QWidget* parent) : AmountBox(QStringLiteral("0.00"), QStringLiteral("0.00"), 5, parent) {}

}  // namespace mv
