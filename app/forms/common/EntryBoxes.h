#pragma once
// What the entry windows tell and read alike about their boxes: the warning
// of an incomplete entry, the refusal of an amount that is no number, and
// an amount box's value as shown or as typed.

#include <QString>

class QWidget;

namespace mv {
class AmountBox;
}

namespace EntryBoxes {

// A warning in its box ("PERINGATAN", exclamation icon).
void warn(const QString& text);
// Whether the box holds no number; if so "Invalid Number Format" is told
// ("WARNING", critical icon).
bool refusedAsNumber(const mv::AmountBox* box);
// The box's amount as shown (rounded through its display format), 0 when
// empty.
double shown(const mv::AmountBox* box);
// The box's amount as typed, 0 when empty.
double entered(const mv::AmountBox* box);

// The boxes of a return's lines; neither takes a sign. A rate shows five
// places, centred; an amount takes `editLength` places typed and shows up
// to 19 with its separators.
mv::AmountBox* rateBox(QWidget* parent);
mv::AmountBox* amountBox(QWidget* parent, int editLength);

}  // namespace EntryBoxes
