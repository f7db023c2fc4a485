#pragma once
// A rate box: an amount box with two decimals ("0.00") shown and typed, and
// five characters to type in. RateBox3 has three decimals ("0.000") and six
// characters, for the bond rates.

#include "mv/AmountBox.h"

class QFocusEvent;

namespace mv {

class RateBox : public AmountBox {
    Q_OBJECT
  public:
    explicit RateBox(QWidget* parent = nullptr);

    // The rate settings type their rates in a plain form: the rate rounded
    // to two decimals without grouping or trailing zeros ("15,00" is typed
    // over as "15", "2,50" as "2,5"). Off unless switched on.
    void setPlainEditing(bool on) { plainEditing_ = on; }
    bool plainEditing() const { return plainEditing_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool plainEditing_ = false;
};

class RateBox3 : public AmountBox {
    Q_OBJECT
  public:
    explicit RateBox3(QWidget* parent = nullptr);
};

// An amount of two decimals: "#,##0.00" while it does not have the focus,
// typed in the plain form ("1200000", "4500000,5"), 15 characters.
class AmountBox2 : public AmountBox {
    Q_OBJECT
  public:
    explicit AmountBox2(QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace mv
