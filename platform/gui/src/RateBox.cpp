#include "mv/RateBox.h"

#include <QFocusEvent>

#include "mv/Vb.h"

namespace mv {

RateBox::RateBox(QWidget* parent) : AmountBox(QStringLiteral("0.00"), QStringLiteral("0.00"), 5, parent) {}

namespace {

// A box that writes its edit form on entry rewrites it in the plain form,
// unless the text is what the user typed (sent back by a refused check).
void writePlain(AmountBox* box) {
    if (box->isReadOnly()) return;
    const QVariant v = box->value();
    if (!v.isValid()) return;
    const QLocale locale = vb::displayLocale();
    if (box->text() != vb::Format(v, box->editPattern(), locale)) return;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = plain.toString(v.toDouble(), 'f', 2);
    const QString point = plain.decimalPoint();
    if (t.contains(point)) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(point)) t.chop(point.size());
    }
    const bool whole = box->hasSelectedText() && box->selectedText() == box->text();
    box->setText(t);
    if (whole) box->selectAll();
}

}  // namespace

void RateBox::focusInEvent(QFocusEvent* event) {
    AmountBox::focusInEvent(event);
    if (plainEditing_) writePlain(this);
}

AmountBox2::AmountBox2(QWidget* parent)
    : AmountBox(QStringLiteral("#,##0.00"), QStringLiteral("0.00"), 15, parent) {}

void AmountBox2::focusInEvent(QFocusEvent* event) {
    AmountBox::focusInEvent(event);
    writePlain(this);
}

RateBox3::RateBox3(QWidget* parent)
    : AmountBox(QStringLiteral("0.000"), QStringLiteral("0.000"), 6, parent) {}

}  // namespace mv
