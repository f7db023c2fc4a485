#pragma once
// The main window's menu tree, in order: each entry is a menu, a submenu,
// an item or a separator line, with what an item tells the window it opens.

#include <QList>
#include <QString>

struct MenuEntry {
    enum Kind { Menu, Item, Separator };
    Kind kind = Item;
    int depth = 0;  // 0: a menu of the menu bar; each level inside adds one
    QString name;   // objectName
    QString caption;
    QString shortcut;     // "Ctrl+L", "F2"; empty for none
    QString formCode;     // given to gKdForm; empty leaves it as it was
    int jenisBP = 0;      // variant given to gJenisBP (0: untouched)
    int jenisBP2 = 0;     // variant given to gJenisBP2 (0: untouched)
    QString window;       // window opened; for the layout choices the 2009 one
    QString olderWindow;  // the older-layout window of a layout choice
};

const QList<MenuEntry>& menuTree();
