#pragma once
// The entry state of a control in one call: a locked box is read-only, has
// the tooltip background that tells the user it cannot be typed into, and is
// left out of the Tab order (a click still reaches it, to select and copy);
// unlocking gives back all three as they were. Controls that have no
// read-only state (check boxes, combo boxes, buttons) are switched off.

#include <initializer_list>

class QWidget;

namespace mv {

void setEntryLocked(QWidget* control, bool locked);
void setEntryLocked(std::initializer_list<QWidget*> controls, bool locked);
bool isEntryLocked(const QWidget* control);

}  // namespace mv
