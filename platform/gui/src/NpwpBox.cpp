#include "mv/NpwpBox.h"

#include "mv/KeyFilter.h"

namespace mv {

namespace {

QString digitsOf(const QString& text) {
    QString d;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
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

}  // namespace mv
