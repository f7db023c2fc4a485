#pragma once
// Asks for the name of one more stock exchange and stores it. Any opener:
// construct, exec(), read bOK(), destroy.

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmTambahBursa : public QDialog {
    Q_OBJECT
  public:
    explicit frmTambahBursa(QWidget* parent = nullptr);

    // True only when the name was stored.
    bool bOK() const { return bOK_; }
    // The punctuation a stock exchange or commodity name never holds.
    static QString refusedPunctuation();

  private:
    bool checkName();
    void cmdOK_Click();

    QLineEdit* Text1_0 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool bOK_ = false;
};
