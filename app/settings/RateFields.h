#pragma once
// The entry fields of the rate settings windows and their checks: a rate
// must lie above 0 and below 100, a layer bound must not lie below the field
// before it. Checks act only while the window edits (a locked field runs
// none); an emptied field is 0 before its check, as Enter makes it.

#include <functional>

#include <QString>

#include "mv/AmountBox.h"
#include "mv/RateBox.h"

class QBoxLayout;
class QLabel;

namespace RateFields {

// A caption of the rate windows: wrapped in its cell, bold for headings.
QLabel* label(QWidget* parent, const QString& text, bool bold = false);
// The Pasal 21 incomes the Pasal 17 layers are applied to, a list without
// fields under its heading.
void addPasal17Incomes(QBoxLayout* root, QWidget* parent);

// A rate: centred, five characters, no sign, typed in the plain form;
// `wholePercents` refuses the decimal comma too.
mv::RateBox* rateBox(QWidget* parent, const char* name, bool wholePercents = false);
// An amount (a layer bound): right-aligned, no sign, whole rupiah shown
// "#,##0"; `wholeRupiah` refuses the decimal comma.
mv::AmountBox* boundBox(QWidget* parent, const char* name, int editLength, bool wholeRupiah = false);

// Entering an empty field shows "0"; leaving it empty writes "0" first. Enter
// moves on as Tab does.
void zeroWhenEmpty(mv::AmountBox* box);

using Editing = std::function<bool()>;
// The range check of a rate: 100 or more is refused, and 0 or less unless
// `zeroAllowed`.
void checkRate(mv::AmountBox* box, Editing editing, bool zeroAllowed = false);
// The order check of a bound against the field before it (equal passes).
void checkBound(mv::AmountBox* box, const mv::AmountBox* before, Editing editing);

}  // namespace RateFields
