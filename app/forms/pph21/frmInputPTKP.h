#pragma once
// The PTKP dialog of the PPh 21 slip window: works out the tax of one slip
// row that deducts the payee's non-taxable income (row 1 wages, row 5
// commissions, row 7 honoraria) from the PTKP status, the dependants and,
// for wages, the working days. "&Ok" writes the inputs and the tax into the
// slip record; every other way out leaves the record as it was.

#include <QDialog>

class CF113301;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class AmountBox;
}

class frmInputPTKP : public QDialog {
    Q_OBJECT
  public:
    // `iOptCase`: 0 row 1, 1 row 5, 2 row 7. `objF113301` is the slip on the
    // slip window; it must outlive the dialog.
    frmInputPTKP(QWidget* parent, int iOptCase, CF113301& objF113301);
    ~frmInputPTKP() override;

    int iOptCase() const { return iOptCase_; }
    // Whether the dialog closed at its opening because no PTKP period covers
    // the slip date.
    bool ptkpMissing() const { return ptkpMissing_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildUi();
    bool openCase();
    void prepareCase();
    void pGetStatusPTKP();
    void statusChosen();
    void pHitungPPh();
    double boxValue(int index) const;
    void commonLeave(int index);
    bool leaveBox(int index);
    void confirm();
    void updateOk();

    int iOptCase_;
    CF113301& slip_;
    double ptkpPerson_ = 0;
    double ptkpDependant_ = 0;
    double ptkpAmount_ = 0;
    double gross_ = 0;
    double tax_ = 0;
    int dependants_ = 0;
    int days_ = 0;
    int status_ = 0;
    bool opened_ = false;   // the opening read everything it needs
    bool computed_ = true;  // the last computation could read the brackets
    bool placed_ = false;
    bool ptkpMissing_ = false;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optPTKP[5] = {};
    QButtonGroup* group_ = nullptr;
    QLineEdit* txtFld[5] = {};
    QLabel* Label1[19] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
