/*
 * Builds a table, owned by its parent, in which the user can select whole rows but edit no cell;
 * it comes back with headers and no rows.
 */
#include "mv/ReadOnlyList.h"

#include <QHeaderView>
#include <QTableWidget>

namespace mv {

QTableWidget* readOnlyList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTableWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->setVisible(false);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHorizontalHeaderLabels(headers);
    list->setWordWrap(false);
    // Without rows yet, the widths follow the headers alone.
    list->resizeColumnsToContents();
    return list;
}

}  // namespace mv
