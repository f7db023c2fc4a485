#pragma once
// What the two windows of the periods by date (PTKP and minimum wages)
// share: their captions, questions, amount boxes and the cells of their
// lists.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "mv/ActionScope.h"

class QLabel;
class QWidget;
namespace mv {
class AmountBox2;
}

namespace PeriodFields {

// A caption as stored, its blanks kept.
QLabel* label(QWidget* parent, const char* name, const QString& caption);
// A question of these windows: "KONFIRMASI", Yes and No; true for Yes.
bool ask(const QString& text);
// An amount of two decimals, right-aligned, without a sign: digits and the
// decimal comma typed or pasted, "#,##0.00" while it is not typed in.
mv::AmountBox2* amountBox(QWidget* parent, const char* name);
// A stored amount and a stored day as the lists show them: "#,##0.00" and
// "dd/MM/yyyy".
QString amountCell(const QVariant& amount);
QString dayCell(const QVariant& day);
QDate dayOfCell(const QString& cell);
// A save or a delete pass (`kind`): `work` runs in one action, under the
// busy cursor. True when it answered true and its writes landed; otherwise
// nothing of it stays and one message was shown.
bool inOneAction(const std::function<bool()>& work, mv::ActionKind kind = mv::ActionKind::Save);
// An information for the window (an empty list): shown at once when the
// window is on screen; at its opening it waits until the window is shown,
// so that it stands over it.
void tellOnScreen(QWidget* window, const QString& text);

}  // namespace PeriodFields
