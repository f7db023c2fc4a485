#pragma once
// The partner picker: lists the partner table, finds partners by name or
// NPWP, and hands the chosen one to the window that opened it (the window
// of shell().gKdFormPemanggil). Modal; leaving it by its close box hands
// nothing over.

#include <QDialog>
#include <memory>

#include "mv/Database.h"

class PartnerTable;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmDaftarWajibPajak : public QDialog {
    Q_OBJECT
  public:
    explicit frmDaftarWajibPajak(QWidget* parent = nullptr);
    ~frmDaftarWajibPajak() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadPartnerList();
    void InitPartnerGrid();
    void fillGrid(bool formatNpwp);
    void cmdCari_Click();
    void cmdOK_Click();
    void placeQuery(int row);
    int npwpWidth() const;
    void fitToRows();

    QTableWidget* TabelData1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* txtQuery = nullptr;
    QPushButton* cmdCari = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QGridLayout* searchGrid_ = nullptr;

    std::unique_ptr<PartnerTable> connection_;
    mv::Recordset current_;
    bool loaded_ = false;
};
