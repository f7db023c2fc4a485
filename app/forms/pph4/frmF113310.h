#pragma once
// The deposit-interest slip (F113310) of a resident (gJenisBP 1) or a
// non-resident payee (2): eight rows of gross, rate and tax, the placement
// of rows 1a to 3 in or outside the country, and an exemption certificate
// per row 1a to 4 (frmInputSKB), which locks the row's tax at 0.

#include <QString>
#include <array>

#include "CF113310.h"
#include "SlipWindow4_2.h"
#include "forms/common/BoxCells.h"

class QPushButton;
class QRadioButton;

namespace mv {
class AmountBox;
}

class frmF113310 : public SlipWindow4_2<CF113310> {
  public:
    static constexpr int kHelpContext = 10117;

    explicit frmF113310(QWidget* parent = nullptr);
    // The window's boxes and the slip cells they show.
    static const forms::BoxCells& boxCells();
    ~frmF113310() override;

  protected:
    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void recompute() override;
    QVariant total() const override;
    bool entryComplete() override;
    QWidget* firstIncomeBox() const override;

  private:
    struct Row {
        const char* caption;
        int gross, rate, tax;
        int skb;    // exemption index, -1 none
        int place;  // placement pair, 0 none
    };
    static const std::array<Row, 8>& rows();
    mv::AmountBox* amount(int index) const;
    void variant();
    bool afterLoad();
    void setRowExemption(int k, bool exempt);
    void openSkb(int k);
    void placed(int i, bool domestic);
    bool checkGross(int r);
    bool checkRate(int r);
    bool checkTax(int r);
    void setCell(const Row& row, int column, const QVariant& v);

    std::array<QPushButton*, 6> cmdSKB_{};
    std::array<QRadioButton*, 6> optDN_{};
    std::array<QRadioButton*, 6> optLN_{};
    std::array<bool, 6> bSKB_{};
};
