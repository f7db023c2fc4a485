#pragma once
// The exemption certificate (SKB) number of one row of the deposit-interest
// slip: the caller sets `strNoSKB`, runs the dialog, and reads `bOK` (true
// only after "&Ok") and `strOutput` (the number typed, trimmed, in capitals;
// empty: the row has no certificate). A view-only return changes nothing:
// only "&Tutup" works.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmInputSKB : public QDialog {
  public:
    static constexpr int kHelpContext = 10117;

    explicit frmInputSKB(QWidget* parent = nullptr);

    QString strNoSKB;
    bool bOK = false;
    QString strOutput;

    int exec() override;

  private:
    void enable(bool check, bool number, bool ok);
    void ticked(bool on);
    bool checkNumber();
    void confirm();
    void shut();

    QCheckBox* chkSKB_ = nullptr;
    QLineEdit* txtNoSKB_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
};
