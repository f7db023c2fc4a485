#pragma once
// A date box of a work window as its users know it: Tab and Backtab leave
// the box, whatever part of the date the cursor is in (the arrows move
// between day, month and year), so that Tab walks the window's controls; a
// click selects the part of the date it lands in, so that typing replaces
// that part and runs on; a whole date typed after a click or after Ctrl+A,
// with its separators ("15/03/2009") or without, is the date the box keeps.
// A month shown by its name ("Februari - 2009") takes its number ("02") or
// the beginning of its name ("Feb") typed, and the year is next.

class QDateEdit;
class QDateTimeEdit;
class QWidget;

namespace DatePicker {
void tabLeaves(QDateTimeEdit* picker);
// A date box of a work window named `name`: "dd/MM/yyyy" with a calendar,
// Tab leaving it as above.
QDateEdit* create(const char* name, QWidget* parent);
}  // namespace DatePicker
