#pragma once
// The shell's screen-mode and menu helpers, called from nearly every window.

namespace mCommon {

// Puts the screen modes back to their defaults before a screen opens: a new
// document, not from a list, not being changed, no partner picked.
void InitFormMode();

// False disables "&Setting SPT", "&Jenis Pajak Penghasilan" and "&Utiliti";
// true enables them only while the menu permission is open and no work
// window holds the menu lock.
void SetMainMenus(bool enabled);

// Disables the five article menus (the return set-up enables one).
void DisableArticleMenus();
// The menu of one article (21, 22, 23, 4 or 15: "mnuPPh21" ...); any other
// article changes nothing.
void SetArticleMenu(int article, bool enabled);

// The menu permission: open while a user holding at least one right is
// logged in. Closed at start-up; the rights loader opens and closes it.
bool MenuPermission();
void SetMenuPermission(bool open);

// Starts the regional-settings panel (the command of the setting
// "RegionalSettings") and returns at once; a failure to start says why.
void OpenRegionalSettings();

}  // namespace mCommon
