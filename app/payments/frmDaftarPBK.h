#pragma once
// The transfers of payment addressed to the withholding agent for the open
// period, with their total: the gate to the entry window for a new or a
// chosen transfer, and where a transfer is deleted. Closing it writes the
// number of payment documents into the return.

#include <QWidget>
#include <optional>

#include "TransferReturn.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmDaftarPBK : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10062;

    explicit frmDaftarPBK(QWidget* parent = nullptr);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void activated();
    void cmdBaru_Click();
    void cmdUbah_Click();
    void cmdHapus_Click();
    // Opens the entry window and closes this one.
    void handOver();

    std::optional<TransferReturn> return_;
    QTreeWidget* lstPBK = nullptr;
    QLineEdit* txtJmlPBK = nullptr;
    QPushButton* cmdBaru = nullptr;
    QPushButton* cmdUbah = nullptr;
    QPushButton* cmdHapus = nullptr;
    QPushButton* cmdTutup = nullptr;
    QPushButton* cmdHelp = nullptr;
};
