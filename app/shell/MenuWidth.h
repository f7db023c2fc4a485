#pragma once
// A submenu opens beside the menu it belongs to. The captions of some work
// windows run past half a screen (the PPh 15 slips and lists): in a submenu
// those captions wrap onto further lines of their item, so that the submenu
// is at most `textWidth` wide in its captions and never covers its parent.

class QMenu;

namespace MenuWidth {

// The widest caption line of a submenu: two fifths of the screen's width.
int textWidth(const QMenu* menu);

// Wraps the captions of `menu` that are wider than textWidth(); a menu whose
// captions all fit keeps its look.
void wrapLongCaptions(QMenu* menu);

}  // namespace MenuWidth
