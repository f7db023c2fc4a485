#pragma once
// Deletes whole stored returns: the user picks a return kind, month and year,
// the list shows the stored corrections (the latest first), and each ticked
// one is deleted after its own confirmation, from the latest down. Only the
// latest correction of a period can be deleted.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace mv {
class CheckListView;
}

class frmHapusSPT : public QWidget {
    Q_OBJECT
  public:
    explicit frmHapusSPT(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void activated();
    void FillJenisSPT();
    void FillZuvuPajak();
    void InitTahunPajak();
    void RefreshDaftarSPT();
    void FillDaftarSPT();
    void lvData_Click(int row);
    void chkAll_Click();
    void cmdHapusSPT_Click();
    void cmdKeluar_Click();

    int month() const;
    int year() const;
    // "SSP PPh Pasal 22" wording of the messages, else "SPT".
    bool sspWording() const;
    // "(<kind> Untuk Zuvu Pajak: <MM>/<YYYY>" of the messages.
    QString periodText() const;

    QComboBox* cmbSPT = nullptr;
    QComboBox* cmbBln = nullptr;
    QDateEdit* dtpThPajak = nullptr;
    mv::CheckListView* lvData = nullptr;
    QCheckBox* chkAll = nullptr;
    QPushButton* cmdHapusSPT = nullptr;
    QPushButton* cmdKeluar = nullptr;
    QPushButton* cmdHelp = nullptr;
    bool filling_ = false;
};
