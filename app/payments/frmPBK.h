#pragma once
// The entry window of one transfer of payment: its basis, the source
// ("Dari :"), the destination ("Kepada :", the withholding agent), the amount
// with its words, the place, date and signing official. Each field is checked
// as it is entered and again at Save, which writes the transfer in one
// action; the window then hands back to the transfer list.

#include <QSet>
#include <QWidget>
#include <memory>

#include "TransferReturn.h"

class CPBK;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class AmountBox;
class NpwpBox;
class RecordBinding;
}  // namespace mv

class frmPBK : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10062;

    explicit frmPBK(QWidget* parent = nullptr);
    ~frmPBK() override;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void activated();
    void pIsiDataPBK();
    void pIsiOptSKP();
    void pIsiKodeMAP();
    void pIsiKodeJnsSetoran();
    void optDasarPBK_Click(int index);
    void pSetOptDasarPBK();
    bool IsDataLengkap();
    void cmdSimpan_Click();

    // The checks of the fields; true lets the focus go.
    bool checkBox(int index);
    bool checkNumber();
    bool checkMonth(int index);
    bool checkYear(int index);
    bool checkAmount();
    bool checkNpwp(int side);
    bool checkList(QComboBox* list);
    bool checkDate(QDateEdit* picker);
    // Every check in the order of the fields, stopping at the first refusal.
    bool checkAll();
    void showWords();

    std::optional<TransferReturn> return_;
    std::unique_ptr<CPBK> pbk_;
    mv::RecordBinding* binding_ = nullptr;
    bool loaded_ = false;
    QSet<QComboBox*> changedLists_;
    QList<QWidget*> order_;  // the fields in the order of their checks

    QLineEdit* txtFld[24] = {};
    mv::AmountBox* amount_ = nullptr;   // txtFld[17]
    QRadioButton* optDasarPBK[5] = {};  // 1 to 4
    QButtonGroup* basis_ = nullptr;
    mv::NpwpBox* mskNPWP[2] = {};
    QComboBox* cmbKodeJnsPjk[2] = {};
    QComboBox* cmbKodeJnsSetoran[2] = {};
    QComboBox* cmbSKPLB = nullptr;
    QComboBox* cmbSKPKB = nullptr;
    QDateEdit* dtpTanggalPBK = nullptr;
    QDateEdit* dtpTglBerlaku = nullptr;
    QDateEdit* dtpTglBuatPBK = nullptr;
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
