#include "mv/NpwpBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "mv/KeyFilter.h"

namespace mv {

namespace {

QString digitsOf(const QString& text) {
    QString d;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

// A character the mask never takes in a place of the number: no digit, no
// blank, no literal of the mask (which moves on to its section).
bool refusedByTheMask(const QString& typed) {
    if (typed.size() != 1) return false;
    const QChar c = typed.front();
    return c.isPrint() && !c.isDigit() && c != u' ' && c != u'.' && c != u'-';
}

}  // namespace

NpwpBox::NpwpBox(QWidget* parent) : QLineEdit(parent) {
    // Every place takes a digit but none needs one, as the mask's "#" does:
    // a box typed half-way still gives its digits to the checks.
    setInputMask(QStringLiteral("00.000.000.0-000.000;_"));
    KeyFilter::refuseLongPastes(this, 15, [](const QString& text) { return digitsOf(text).size(); });
}

QString NpwpBox::digits() const {
    return digitsOf(text());
}

void NpwpBox::setDigits(const QString& digits) {
    setText(digitsOf(digits).left(15));
}

void NpwpBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click behind the digits typed so far would start the number in the
    // middle of the mask and drop what does not fit; the cursor goes to the
    // first empty place instead.
    if (hasSelectedText()) return;
    const auto blank = displayText().indexOf(u'_');
    if (blank >= 0 && cursorPosition() > blank) setCursorPosition(static_cast<int>(blank));
}

void NpwpBox::keyPressEvent(QKeyEvent* event) {
    // The line edit takes away a selection before its mask refuses the key:
    // a letter typed into a number just entered by Tab would lose it whole.
    // Such a key leaves the box as it is.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        refusedByTheMask(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace mv
