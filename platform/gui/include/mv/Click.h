#pragma once
// A check box, option button or combo box runs its click handling whenever
// its state changes, set by the user or by the program: a window that fills
// its controls from a record gets the same follow-up (boxes switched on or
// off, amounts recomputed) as a user who clicks. Windows connect their
// handlers through these, never to clicked() or activated(), which the
// program's own changes do not send.

#include <QMetaObject>
#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace mv {

// Each change of the tick.
QMetaObject::Connection onClick(QCheckBox* box, std::function<void()> handler);
// Each time the button becomes the chosen one of its group.
QMetaObject::Connection onClick(QRadioButton* button, std::function<void()> handler);
// Each change of the chosen entry.
QMetaObject::Connection onClick(QComboBox* box, std::function<void()> handler);

}  // namespace mv
