#include "mv/AmountBox.h"

#include <QFocusEvent>

#include "mv/KeyFilter.h"
#include "mv/Vb.h"

namespace mv {

AmountBox::AmountBox(QWidget* parent) : AmountBox(QStringLiteral("#,##0"), QStringLiteral("0"), parent) {}

AmountBox::AmountBox(const QString& displayPattern, const QString& editPattern, QWidget* parent)
    : QLineEdit(parent),
      displayPattern_(displayPattern),
      editPattern_(editPattern),
      locale_(vb::displayLocale()) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The filter acts while the user types; the display format, with its
    // grouping, is the program's own text. Without the focus nothing can be
    // typed or pasted, and nothing dropped either.
    KeyFilter::amount(locale_).apply(this);
    filter_ = validator();
    setValidator(nullptr);
    setAcceptDrops(false);
}

// The box keeps no value beside its text: both formats read back as the
// number they show, so a text set by code counts as well.
QVariant AmountBox::value() const {
    const auto typed = vb::parseDisplayNumber(text(), locale_);
    if (!typed) return {};
    const auto back = vb::parseDisplayNumber(vb::Format(*typed, displayPattern_, locale_), locale_);
    return back ? QVariant(*back) : QVariant();
}

void AmountBox::setValue(const QVariant& value) {
    bool ok = false;
    const double d = value.isNull() ? 0 : value.toDouble(&ok);
    display(ok ? QVariant(d) : QVariant());
}

void AmountBox::display(const QVariant& v) {
    // Rounded through the display format first, so that the edit format
    // shows the same amount.
    std::optional<double> rounded;
    if (v.isValid()) rounded = vb::parseDisplayNumber(vb::Format(v, displayPattern_, locale_), locale_);
    setText(rounded ? vb::Format(*rounded, editing_ ? editPattern_ : displayPattern_, locale_) : QString());
}

void AmountBox::focusInEvent(QFocusEvent* event) {
    // Back from a menu or another window the user is still typing.
    if (!editing_ && !isReadOnly()) {
        const QVariant v = value();
        editing_ = true;
        setValidator(filter_);
        display(v);
    }
    QLineEdit::focusInEvent(event);
}

void AmountBox::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu (to paste) and a switch to another window
    // leave the typing where it is.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (editing_ && leaves) {
        const QVariant v = value();
        editing_ = false;
        setValidator(nullptr);
        display(v);
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace mv
