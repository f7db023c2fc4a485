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

// What an import stored: the rows stored, and on a line of its own those
// skipped because they were stored already (alone when nothing was new).
QString importedText(int stored, int skipped);

}  // namespace ExchangeWindows
