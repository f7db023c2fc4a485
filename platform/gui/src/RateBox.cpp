#include "mv/RateBox.h"

#include <QFocusEvent>

#include "mv/Vb.h"

namespace mv {

RateBox::RateBox(QWidget* parent) : AmountBox(QStringLiteral("0.00"), QStringLiteral("0.00"), 5, parent) {}

// The box writes its edit form on entry; a plain box rewrites it, unless the
// text is what the user typed (sent back by a refused check).
void RateBox::focusInEvent(QFocusEvent* event) {
    AmountBox::focusInEvent(event);
    if (!plainEditing_ || isReadOnly()) return;
    const QVariant v = value();
    if (!v.isValid()) return;
    const QLocale locale = vb::displayLocale();
    if (text() != vb::Format(v, editPattern(), locale)) return;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = plain.toString(v.toDouble(), 'f', 2);
    const QString point = plain.decimalPoint();
    if (t.contains(point)) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(point)) t.chop(point.size());
    }
    const bool whole = hasSelectedText() && selectedText() == text();
    setText(t);
    if (whole) selectAll();
}

RateBox3::RateBox3(QWidget* parent)
    : AmountBox(QStringLiteral("0.000"), QStringLiteral("0.000"), 6, parent) {}

}  // namespace mv
