#pragma once
// Shows the payment slips (SSP) and transfers of payment (PBK) of one
// article and period and writes them to an SSP/PBK exchange file.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

class frmEksporSSPPBK : public QWidget {
    Q_OBJECT
  public:
    explicit frmEksporSSPPBK(QWidget* parent = nullptr);

    // Fills both lists again from the chosen article, month and year.
    void pRefreshList();

  protected:
    bool event(QEvent* event) override;

  private:
    void cmdEkspor_Click();

    QComboBox* cmbSPT = nullptr;
    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    QTableWidget* lstSSP = nullptr;
    QTableWidget* lstPBK = nullptr;
    QPushButton* cmdEkspor = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;
    QString fileName_;  // chosen in the last export
};
