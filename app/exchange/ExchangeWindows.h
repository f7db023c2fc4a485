#pragma once
// What the exchange windows share: their period boxes and their
// information boxes.

#include <QString>

class QComboBox;
class QDateEdit;
class QWidget;

namespace ExchangeWindows {

// The period boxes: `cmbMsPajak` with "01" to "12" that takes no typed
// letters, and `DtThPajak` showing the year only.
QComboBox* monthBox(QWidget* parent);
QDateEdit* yearBox(QWidget* parent);

}  // namespace ExchangeWindows
