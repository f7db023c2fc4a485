#pragma once
// A list whose columns leave room at their right: `column` takes that room,
// so that its texts (an address, a name) show whole where they fit. The
// width it has when this is called stays its least; when the other columns
// take the list's whole width the list scrolls sideways instead.

class QTableView;

namespace mv {

void giveSpareWidth(QTableView* view, int column);

}  // namespace mv
