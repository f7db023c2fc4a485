#pragma once
// Adds one PPh 22 oil and gas commodity with its rate, or changes the name
// and the rate of one. Any opener: set bAdEdit (and, to change, strKomoditi
// and dTarifKomoditi), setOldKomoditi, exec(), read bOK(), destroy.

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmTambahKomoditi : public QDialog {
    Q_OBJECT
  public:
    explicit frmTambahKomoditi(QWidget* parent = nullptr);

    // True only when the change was stored.
    bool bOK() const { return bOK_; }
    // False adds, true changes the commodity called strOldKomoditi.
    bool bAdEdit = false;
    // Change mode: what the boxes show when the dialog opens.
    QString strKomoditi;
    double dTarifKomoditi = 0;
    void setOldKomoditi(const QString& name) { strOldKomoditi = name; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool checkName();
    bool checkRate();
    void cmdOK_Click();

    QLineEdit* Text1_0 = nullptr;
    QLineEdit* Text1_1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString strOldKomoditi;
    bool bOK_ = false;
    bool filled_ = false;
};
