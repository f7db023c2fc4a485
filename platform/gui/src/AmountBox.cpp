#include "mv/AmountBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "mv/FitText.h"
#include "mv/KeyFilter.h"
#include "mv/Vb.h"

namespace mv {

AmountBox::AmountBox(QWidget* parent) : AmountBox(QStringLiteral("#,##0"), QStringLiteral("0"), 15, parent) {}

AmountBox::AmountBox(const QString& displayPattern, const QString& editPattern, int editLength,
                     QWidget* parent)
    : QLineEdit(parent),
      displayPattern_(displayPattern),
      editPattern_(editPattern),
      locale_(vb::displayLocale()),
      editLength_(editLength) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    installFilter();
    setAcceptDrops(false);
    // A text set from outside replaces what the user typed.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!displaying_ && !editing_) typed_ = QString();
        fitText();
    });
    ownFont_ = font();
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (wholeOnEntry_ && hasFocus() && !hasSelectedText() && !text().isEmpty()) selectAll();
    });
}

// The filter acts while the user types; the display format, with its
// grouping, is the program's own text. Without the focus nothing can be
// typed or pasted, and nothing dropped either.
void AmountBox::installFilter() {
    KeyFilter f = KeyFilter::amount(locale_);
    f.maxLength = editLength_;
    if (!signAllowed_) f.refused = QStringLiteral("-");
    if (!decimalsAllowed_) f.refused += locale_.decimalPoint();
    const QString shown = text();
    displaying_ = true;
    f.apply(this);  // replaces the filter put on before
    filter_ = const_cast<QValidator*>(validator());
    if (!editing_) {
        setValidator(nullptr);
        setText(shown);
    }
    displaying_ = false;
}

void AmountBox::setEditLength(int length) {
    editLength_ = length;
    installFilter();
    updateGeometry();
}

void AmountBox::setSignAllowed(bool allowed) {
    signAllowed_ = allowed;
    installFilter();
}

void AmountBox::setDecimalsAllowed(bool allowed) {
    decimalsAllowed_ = allowed;
    installFilter();
}

void AmountBox::setNegativeInParentheses(bool on) {
    const QVariant v = value();
    parenthesised_ = on;
    if (!editing_) display(v);
}

// A number in either format, or in parentheses when the box shows them.
std::optional<double> AmountBox::parse(const QString& text) const {
    const QString t = text.trimmed();
    if (parenthesised_ && t.size() > 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        const auto inner = vb::parseDisplayNumber(t.mid(1, t.size() - 2), locale_);
        if (inner && *inner >= 0) return -*inner;
        return std::nullopt;
    }
    return vb::parseDisplayNumber(t, locale_);
}

// The box keeps no value beside its text: both formats read back as the
// number they show, so a text set by code counts as well.
QVariant AmountBox::value() const {
    const auto typed = parse(text());
    if (!typed) return {};
    const auto back = vb::parseDisplayNumber(vb::Format(*typed, displayPattern_, locale_), locale_);
    return back ? QVariant(*back) : QVariant();
}

QVariant AmountBox::enteredValue() const {
    const auto n = parse(editing_ || typed_.isNull() ? text() : typed_);
    return n ? QVariant(*n) : QVariant();
}

void AmountBox::setValue(const QVariant& value) {
    bool ok = false;
    const double d = value.isNull() ? 0 : value.toDouble(&ok);
    typed_ = QString();
    display(ok ? QVariant(d) : QVariant());
}

void AmountBox::display(const QVariant& v) {
    // Rounded through the display format first, so that the edit format
    // shows the same amount.
    std::optional<double> rounded;
    if (v.isValid()) rounded = vb::parseDisplayNumber(vb::Format(v, displayPattern_, locale_), locale_);
    QString shown;
    if (rounded && parenthesised_ && !editing_ && *rounded < 0)
        shown = u'(' + vb::Format(-*rounded, displayPattern_, locale_) + u')';
    else if (rounded)
        shown = vb::Format(*rounded, editing_ ? editPattern_ : displayPattern_, locale_);
    displaying_ = true;
    setText(shown);
    displaying_ = false;
}

void AmountBox::focusInEvent(QFocusEvent* event) {
    // Back from a menu or another window the user is still typing.
    if (!editing_ && !isReadOnly()) {
        if (!filter_) installFilter();
        const QVariant v = value();
        const QString typed = typed_;
        editing_ = true;
        setValidator(filter_);
        // Sent back by a refused check, the user finds what was typed.
        if (typed.isNull()) {
            display(v);
        } else {
            displaying_ = true;
            setText(typed);
            displaying_ = false;
        }
        typed_ = QString();
    }
    QLineEdit::focusInEvent(event);
    // Entered by Tab or by a click, the box selects its whole text, so that
    // what is typed replaces the amount shown ("0" then 5 is 5, not 50). The
    // press of the click comes after the focus and would put the cursor.
    // The check of the box left runs after this and may write the box anew
    // (a recomputed slip): the whole text stays selected until the user
    // types or clicks.
    const Qt::FocusReason reason = event->reason();
    selectOnPress_ = reason == Qt::MouseFocusReason;
    wholeOnEntry_ = !isReadOnly() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
    if (wholeOnEntry_) selectAll();
}

void AmountBox::mousePressEvent(QMouseEvent* event) {
    wholeOnEntry_ = false;
    QLineEdit::mousePressEvent(event);
    // A box showing nought that already had the focus (reached by Enter)
    // and is clicked again: typing replaces the nought as well, since a
    // digit before or after it gave ten times the amount meant.
    const QVariant shown = value();
    const bool nought = shown.isValid() && shown.toDouble() == 0 && !text().isEmpty();
    if ((selectOnPress_ || (nought && !isReadOnly())) && event->button() == Qt::LeftButton) selectAll();
    selectOnPress_ = false;
}

void AmountBox::keyPressEvent(QKeyEvent* event) {
    wholeOnEntry_ = false;
    QLineEdit::keyPressEvent(event);
}

void AmountBox::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu (to paste) and a switch to another window
    // leave the typing where it is.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaves) wholeOnEntry_ = false;
    // The check of the box left runs when the focus change is told, after
    // this event: a refusal shows over the text as typed, and the display
    // format comes only once the focus has gone for good.
    if (editing_ && leaves && !leaving_) {
        leaving_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
            if (old != this) return;
            disconnect(leaving_);
            leaving_ = {};
            if (editing_ && !hasFocus()) endTyping();
        });
    }
    if (editing_ && event->reason() == Qt::ActiveWindowFocusReason) window()->installEventFilter(this);
    QLineEdit::focusOutEvent(event);
}

void AmountBox::endTyping() {
    const QVariant v = value();
    const QString typed = text();
    editing_ = false;
    setValidator(nullptr);
    display(v);
    typed_ = typed;
}

// Left for another window, the box keeps the typing; when the focus was put
// elsewhere meanwhile (the program starting the next slip behind a message
// box), the box learns it only when its window is active again, as no focus
// leaves it then.
bool AmountBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate) {
        watched->removeEventFilter(this);
        if (editing_ && window()->focusWidget() != this) {
            wholeOnEntry_ = false;
            endTyping();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void AmountBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void AmountBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        ownFont_ = font();
        fitText();
    }
}

QSize AmountBox::minimumSizeHint() const {
    QSize hint = QLineEdit::minimumSizeHint();
    if (displayPattern_ != QStringLiteral("#,##0")) return hint;
    // The largest amount the box takes, in the box's own font, with the
    // room the frame, the margins and the cursor keep (as fitText counts).
    const QString widest = vb::Format(std::pow(10.0, editLength_) - 1, displayPattern_, locale_);
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, hint.height());
    const int frame = 1000 - style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    const QMargins margins = textMargins();
    const int needed = int(std::ceil(QFontMetricsF(ownFont_).horizontalAdvance(widest))) + margins.left() +
                       margins.right() + 5 + frame;
    hint.setWidth(std::max(hint.width(), needed));
    return hint;
}

QSize AmountBox::sizeHint() const {
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

void AmountBox::fitText() {
    if (fitting_) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The line edit keeps two pixels clear on each side of its text, and
    // one for the cursor.
    const qreal room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() -
                       margins.left() - margins.right() - 5;
    const QFont f = fittedFont(ownFont_, displayText(), room, 4);
    if (f == font()) return;
    fitting_ = true;
    setFont(f);
    fitting_ = false;
}

}  // namespace mv
