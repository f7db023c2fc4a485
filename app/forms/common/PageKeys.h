#pragma once
// Ctrl+Tab (and Ctrl+Shift+Tab) turns the pages of a window's tab control
// wherever the focus is in the window: the boxes would take the key for
// themselves otherwise.

class QTabWidget;
class QWidget;

namespace PageKeys {

void turnWithCtrlTab(QWidget* window, QTabWidget* tabs);

}  // namespace PageKeys
