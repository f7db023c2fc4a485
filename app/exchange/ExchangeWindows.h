#pragma once
// What the exchange windows share: their read-only lists and their
// information boxes.

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace ExchangeWindows {

// A read-only list of whole rows whose columns show their titles whole.
QTableWidget* makeList(QWidget* parent, const char* name, const QStringList& headers);

// A message titled "INFORMASI" with the information icon.
void info(const QString& text);

}  // namespace ExchangeWindows
