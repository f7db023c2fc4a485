#pragma once
// An amount box: shows its value in the display format ("#,##0") of the
// display locale while it does not have the focus, and the plain edit format
// (no grouping, the locale's decimal separator) while the user types. The
// value is always the one shown: a typed or set amount is rounded as the
// display format rounds it (halves away from zero), so what the user sees is
// what is saved.

#include <QLineEdit>
#include <QLocale>
#include <QVariant>

namespace mv {

class AmountBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit AmountBox(QWidget* parent = nullptr);

    // The amount (a double), or Null when the box is empty.
    QVariant value() const;
    // A number, or Null (an invalid QVariant) to empty the box.
    void setValue(const QVariant& value);

    const QString& displayPattern() const { return displayPattern_; }
    const QString& editPattern() const { return editPattern_; }

  protected:
    AmountBox(const QString& displayPattern, const QString& editPattern, QWidget* parent);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void display(const QVariant& value);

    QString displayPattern_;
    QString editPattern_;
    QLocale locale_;  // the display locale when the box was made
    const QValidator* filter_ = nullptr;
    bool editing_ = false;
};

}  // namespace mv
