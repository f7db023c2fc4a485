#pragma once
// Brings the payment slips (SSP) and transfers of payment (PBK) of one
// article and period from an SSP/PBK exchange file: every line is shown as
// valid or refused with its reasons, and the valid lines are stored, with
// the payment count of the latest return, as one action.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
namespace ExchangeWindows {
class FileFrame;
}

class frmImporSSPPBK : public QWidget {
    Q_OBJECT
  public:
    explicit frmImporSSPPBK(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;

  private:
    int GetPasal() const;
    void SetButtons(bool browse, bool load, bool insert);
    void AddValidRow(const QStringList& fields, int number);
    void AddInvalidRow(const QStringList& fields, int number, const QString& message);
    QStringList GetImportRow(int number) const;

    void cmdBrowse_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();
    void clearLists();
    void backToNoFile();
    int month() const;
    int year() const;

    QRadioButton* optPasal[5] = {};
    QComboBox* cmbMsPajak = nullptr;
    QDateEdit* DtThPajak = nullptr;
    ExchangeWindows::FileFrame* fileFrame_ = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdLoad = nullptr;
    QTableWidget* lvImport = nullptr;
    QPushButton* cmdInsert = nullptr;
    QProgressBar* pbImpor = nullptr;
    QLabel* lblPBInsert = nullptr;
    QTableWidget* lvError = nullptr;
    QProgressBar* pbLoad = nullptr;
    QLabel* lblPBLoad = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdTutup = nullptr;

    QString path_;  // the file chosen in the dialog
};
