#pragma once
// A date box of a work window as its users know it: Tab and Backtab leave
// the box, whatever part of the date the cursor is in (the arrows move
// between day, month and year), so that Tab walks the window's controls; a
// click selects the part of the date it lands in, so that typing replaces
// that part and runs on; a whole date typed, with its separators
// ("15/03/2009") or without, is the date the box keeps, however the box was
// entered (Tab, Backtab, Enter from the box before, a click, Ctrl+A); a day
// that the month typed cannot have ("31/04/2027") is refused with a message
// saying so and the date shown before stays, never moved to another day.
// A month shown by its name ("Februari - 2009") takes its number ("02") or
// the beginning of its name ("Feb") typed, and the year is next.

class QDateEdit;
class QDateTimeEdit;
class QWidget;

namespace DatePicker {
// Gives a box built elsewhere, in its own format, range and default, every
// rule above.
void tabLeaves(QDateTimeEdit* picker);
// A date box of a work window named `name`: "dd/MM/yyyy" with a calendar,
// Tab leaving it as above.
QDateEdit* create(const char* name, QWidget* parent);
}  // namespace DatePicker
