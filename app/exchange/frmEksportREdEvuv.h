#pragma once
// Writes the withholding slips of one period and correction to one slip
// exchange file per ticked article, in the chosen folder.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmEksportREdEvuv : public QWidget {
    Q_OBJECT
  public:
    explicit frmEksportREdEvuv(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;

  private:
    void cmdLokasi_Click();
    void cmdEkspor_Click();

    QTreeWidget* TvJnsPasal = nullptr;
    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    QLineEdit* TxtPembetulan = nullptr;
    QLineEdit* DrctyLokasi = nullptr;
    QPushButton* cmdLokasi = nullptr;
    QPushButton* cmdEkspor = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;
};
