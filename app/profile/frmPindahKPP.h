#pragma once
// Asks for the three-digit code of the tax office the agent moves to. It
// touches no data: the opener reads blnOK and strKdKPP after it closed.

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmPindahKPP : public QDialog {
    Q_OBJECT
  public:
    explicit frmPindahKPP(QWidget* parent = nullptr);

    // True only after "&Ok" with a valid code.
    bool blnOK = false;
    // The trimmed code at the last "&Ok"; empty after "&Cancel".
    QString strKdKPP;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtNewKppCode = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
