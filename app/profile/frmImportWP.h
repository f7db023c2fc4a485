#pragma once
// Adds the partners of a partner table file: every line is shown in the
// list of valid lines or in the list of refused lines with its remarks, and
// the valid lines are then stored as new partners.

#include <QWidget>
#include <memory>

class PartnerTable;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class frmImportWP : public QWidget {
    Q_OBJECT
  public:
    explicit frmImportWP(QWidget* parent = nullptr);
    ~frmImportWP() override;

  protected:
    bool event(QEvent* event) override;

  private:
    void cmdGetFile_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();

    QPushButton* cmdGetFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdInsert = nullptr;
    QTableWidget* lvValid = nullptr;
    QProgressBar* pb = nullptr;
    QTableWidget* lvErr = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

    std::unique_ptr<PartnerTable> connection_;
};
