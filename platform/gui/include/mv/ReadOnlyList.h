#pragma once
// A list of whole rows that the user reads and selects but never edits, as
// the import and export windows show their lines: no row numbers, no
// wrapped cells, and the columns wide enough for their titles.

#include <QStringList>

class QTableWidget;
class QWidget;

namespace mv {

QTableWidget* readOnlyList(QWidget* parent, const char* name, const QStringList& headers);

}  // namespace mv
