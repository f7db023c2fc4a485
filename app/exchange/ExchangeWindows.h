#pragma once
// What the exchange windows share: their read-only lists and their
// information boxes.

#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QTableWidget;
class QWidget;

namespace ExchangeWindows {

// A read-only list of whole rows whose columns show their titles whole.
QTableWidget* makeList(QWidget* parent, const char* name, const QStringList& headers);

// The period boxes: `cmbMsPajak` with "01" to "12" that takes no typed
// letters, and `DtThPajak` showing the year only.
QComboBox* monthBox(QWidget* parent);
QDateEdit* yearBox(QWidget* parent);

// A message titled "INFORMASI" with the information icon.
void info(const QString& text);

}  // namespace ExchangeWindows
