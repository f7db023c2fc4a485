#pragma once
// The new partner dialog: a slip window's NPWP check found an NPWP that the
// partner table lacks; the dialog takes the partner's name, address, post
// code and telephone, stores the partner and hands it to that window.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace mv {
class NpwpBox;
}

class frmInputDataWP : public QDialog {
    Q_OBJECT
  public:
    explicit frmInputDataWP(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool leaveBox(QWidget* box);
    void updateOk();
    QString addressText() const;
    void Command1_Click();

    QLineEdit* txtfld[5] = {};     // index 2 (the address) is the several-line box below
    mv::NpwpBox* npwp_ = nullptr;  // txtfld[0]
    QPlainTextEdit* txtAlamat = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    bool stored_ = false;
};
