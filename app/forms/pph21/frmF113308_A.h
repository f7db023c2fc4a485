#pragma once
// The PPh 26 withholding slip of the PPh 21/26 return: the ten income rows
// of the official form, of which fees for services (row 5), prizes (row 6)
// and pensions (row 7) are used, each gross times a rate that a tax treaty
// may change.

#include <utility>

#include "CF113308_A.h"
#include "SlipFamily2126.h"

class frmF113308_A : public PayeeSlipWindowOf<CF113308_A, SlipFamily2126> {
  public:
    static constexpr int kHelpContext = 10049;
    // The slip's boxes (txtfld_<box>) and the cells they show.
    static const forms::BoxCells& boxCells();

    explicit frmF113308_A(QWidget* parent = nullptr);
    ~frmF113308_A() override;

    // The ten row captions as the form prints them.
    static QStringList rowCaptions();
    // A caption's number ("4.") and its text, each line without the blanks
    // that place it on the form.
    static std::pair<QString, QString> splitCaption(const QString& caption);

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    bool deleteProvisional(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QWidget* firstIncomeBox() const override;

  private:
    bool checkGross(int row);
    bool checkRate(int row);
    bool checkTax(int row);
};
