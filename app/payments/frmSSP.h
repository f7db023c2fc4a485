#pragma once
// The payment slips of one article and period of the open return: above,
// the slips the return asks to be paid; below, the slips paid, which are
// added, changed, viewed and deleted from here. Closing an editable return's
// list writes the number of its payment documents into the return.

#include <QWidget>
#include <optional>

#include "SspEntry.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmSSP : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10057;

    explicit frmSSP(QWidget* parent = nullptr);
    ~frmSSP() override;

    // Rebuilds the list of paid slips and its total.
    void RefreshList();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildUi();
    void activate();
    void fillDueList();
    std::optional<SspSlip> chosenSlip() const;
    void openDetail(std::optional<SspSlip> slip);
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDel_Click();

    SspReturn ret_;
    int month_ = 0, year_ = 0, correction_ = 0;
    bool editable_ = false;
    bool counted_ = false;

    QTreeWidget* lvSSPDibayar = nullptr;
    QLineEdit* txtJmlDbyr = nullptr;
    QTreeWidget* lstSSP = nullptr;
    QLineEdit* txtJmlSSP = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
