#pragma once
// What the entry windows tell and read alike about their boxes: the warning
// of an incomplete entry, the refusal of an amount that is no number, and
// an amount box's value as shown or as typed.

#include <QString>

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

}  // namespace EntryBoxes
