#pragma once
// The rights flags of the logged-in user and the menu rules that follow
// from them.

#include "mv/Database.h"

class QWidget;
class frmMenu;

namespace mCommon {

// Clears the 61 flags and closes the menu permission; with a record set of
// rights (MENU_CHILD per row) opens the permission when it holds any row,
// sets the flag of each row whose MENU_CHILD is one of the 61 names (letter
// case counts) and applies the flags to the main window's items. Without one
// (logout) the three main menus are disabled and the items left as they are.
void LoadMenuRights(frmMenu& main, const mv::Recordset* rights);

// Each of the 61 items gets Enabled equal to its flag. The items that no
// flag names but that change what every user shares ("Setting Tarif Ps. 17
// UU No. 36 2008", "&Setting SPT") are enabled only with one of the flags
// nearest to them; the others (login, exit, help) follow their menus.
void ApplyMenuRights(frmMenu& main);

// Enables the return set-up's five article options ("Option5", "Option6",
// "Option7", "Option3", "Option4" among its children) by the flags of the
// five article menus.
void SetArticleOptions(QWidget* wizard);

// For anyone but a collector ("Pemungut" exactly) the six PPh 22 collection
// items are disabled whatever the rights ...
void ApplyCollectorMenus(frmMenu& main);
// ... and the list of self-paid import payments is shown; a collector does
// not see it.
void ShowSelfPaidImportMenu(frmMenu& main);

}  // namespace mCommon
