#pragma once
// An amount box: shows its value in the display format ("#,##0") of the
// display locale while it does not have the focus, and the plain edit format
// (no grouping, the locale's decimal separator) while the user types. The
// value is always the one shown: a typed or set amount is rounded as the
// display format rounds it (halves away from zero), so what the user sees is
// what is saved. What the user typed is kept apart (`enteredValue`), for the
// business classes that cut amounts by their own rules.
//
// An amount is always shown whole: a text wider than the box (fifteen digits
// with their grouping in a box laid out for fewer) is drawn in a smaller
// size of the box's font until it fits, never cut at its leading digits.
// A whole-amount box ("#,##0") asks its layout for the room the largest
// amount it takes (fifteen digits) needs in its own font, so that a window
// laid out with room to spare shows every amount at its own size.

#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QValidator>
#include <QVariant>
#include <optional>

namespace mv {

class AmountBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit AmountBox(QWidget* parent = nullptr);

    // The amount (a double), or Null when the box is empty.
    QVariant value() const;
    // A number, or Null (an invalid QVariant) to empty the box.
    void setValue(const QVariant& value);

    // The number as the user typed it, in the display locale, not rounded
    // through the display format: "1500,7" is 1500.7 after the box is left
    // and shows "1.501". Null when the text is no number (an empty box
    // included). Once a value is set by code, that value.
    QVariant enteredValue() const;

    // How many characters the user can type while the box has the focus
    // (15 for amounts, 5 for rates); the display format may be longer.
    int editLength() const { return editLength_; }
    void setEditLength(int length);
    // Whether a leading "-" can be typed (on unless switched off). A value
    // set by code shows its sign whatever this says.
    bool signAllowed() const { return signAllowed_; }
    void setSignAllowed(bool allowed);

    // Whether the locale's decimal separator can be typed (on unless switched
    // off: then the box takes whole amounts only).
    bool decimalsAllowed() const { return decimalsAllowed_; }
    void setDecimalsAllowed(bool allowed);

    // Whether a negative amount shows in parentheses, "(50.000)", while the
    // box does not have the focus (off unless switched on); it is typed with
    // its minus sign.
    bool negativeInParentheses() const { return parenthesised_; }
    void setNegativeInParentheses(bool on);

    const QString& displayPattern() const { return displayPattern_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    const QString& editPattern() const { return editPattern_; }

  protected:
    AmountBox(const QString& displayPattern, const QString& editPattern, int editLength, QWidget* parent);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void display(const QVariant& value);
    void endTyping();
    std::optional<double> parse(const QString& text) const;
    void installFilter();
    // The box's own font, or the largest size of it below that shows the
    // whole text in the box.
    void fitText();

    QString displayPattern_;
    QString editPattern_;
    QLocale locale_;  // the display locale when the box was made
    int editLength_;
    bool signAllowed_ = true;
    bool decimalsAllowed_ = true;
    bool parenthesised_ = false;
    // The box's own filter, put on while the user types. A filter applied to
    // the box from outside replaces (deletes) it: the box then puts its own
    // on again at the next entry.
    QPointer<QValidator> filter_;
    bool editing_ = false;
    bool displaying_ = false;          // the box is writing its own text
    bool selectOnPress_ = false;       // the focus came with a click still to arrive
    bool wholeOnEntry_ = false;        // entered by Tab: nothing typed or clicked yet
    QString typed_;                    // the text the user left the box with; null once set by code
    QMetaObject::Connection leaving_;  // the focus has left, its change not told yet
    QFont ownFont_;                    // the font given to the box, before any fitting
    bool fitting_ = false;             // the box is setting its fitted font
};

}  // namespace mv
