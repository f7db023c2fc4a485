#pragma once
// The column widths of a reference table list: the width given in twips,
// widened where the caption would not show whole. Gives the total width.

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>

#include "mv/ChildPlacement.h"

namespace ListColumns {

inline int setWidths(QTableWidget* list, std::initializer_list<int> twips) {
    const QFontMetrics metrics(list->horizontalHeader()->font());
    int column = 0;
    int total = 0;
    for (int width : twips) {
        const QTableWidgetItem* header = list->horizontalHeaderItem(column);
        const int caption =
            header ? metrics.horizontalAdvance(header->text()) + 2 * metrics.averageCharWidth() : 0;
        list->setColumnWidth(column, std::max(mv::twipsToPixels(width), caption));
        total += list->columnWidth(column++);
    }
    return total;
}

}  // namespace ListColumns
