#pragma once
// The reporting screen: the user picks a return kind and a period, the list
// shows every correction of that return, a tick shows the ticked one's due
// tax against its payments, and a return paid in full is written to the
// reporting file the withholding agent hands to its tax office.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmLaporData : public QWidget {
    Q_OBJECT
  public:
    explicit frmLaporData(QWidget* parent = nullptr);

    // What the last tick left for the report command.
    bool bolDapatLapor() const { return bolDapatLapor_; }
    quint8 btNihil() const { return btNihil_; }
    quint8 btTidakNihil() const { return btTidakNihil_; }
    double dJmlNKLB() const { return dJmlNKLB_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void activated();
    void TampilDaftarSPT();
    void lvData_Click(QTreeWidgetItem* item);
    void HitungJumlahSPT(QTreeWidgetItem* item, bool ticked);
    void SetStatusSPT(quint8 nihil, quint8 tidakNihil);
    void cmdEkspor_Click();
    void cmdTutup_Click();
    void showAmounts(bool shown);
    void clearAmounts();

    QComboBox* cmbSPT = nullptr;
    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    QTreeWidget* lvData = nullptr;
    QLineEdit* txtSPT = nullptr;
    QLineEdit* txtSSP = nullptr;
    QLineEdit* txtPBK = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* Label2[4] = {};
    QFrame* Line1 = nullptr;
    QPushButton* cmdEkspor = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;

    bool filling_ = false;
    bool bolDapatLapor_ = false;
    quint8 btNihil_ = 0;
    quint8 btTidakNihil_ = 0;
    double dJmlNKLB_ = 0;
    // The row whose amounts were computed last (the one the command reports).
    int computedRow_ = -1;
};
