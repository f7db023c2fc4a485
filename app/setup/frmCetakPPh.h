#pragma once
// Prints many stored documents of one article, period and correction in
// one run: the user chooses the article, the period and the correction,
// may narrow the list to the return, the lists and/or the slips and the
// slips to a number range, ticks rows and prints them, in list order, as
// previews or straight to the printer.

#include <QHash>
#include <QStringList>
#include <QWidget>

#include "cCetakPPh.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class CheckListView;
}

class frmCetakPPh : public QWidget {
    Q_OBJECT
  public:
    explicit frmCetakPPh(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void RefreshDaftarCetak();
    bool CheckDateFormat();
    void InitZuvuPajak();
    void cmdCetak_Click();
    void chkMode_Click();
    void chkFilter_Click(int index);
    void chkFtrNoBukti_Click();
    void chkAll_Click();
    void setRangeOpen(bool open);
    int articleIndex() const;
    // The list of a commodity (D113202) or stock exchange (D113207) prints
    // by the filter text stored with its header.
    QString filterText(int row) const;

    QRadioButton* optPajak[5] = {};
    QDateEdit* dtMsPjk = nullptr;
    QLineEdit* txtKdPemb = nullptr;
    QCheckBox* chkMode = nullptr;
    QCheckBox* chkFilter[3] = {};
    QCheckBox* chkFtrNoBukti = nullptr;
    QLineEdit* txtNoBukti[2] = {};
    QCheckBox* chkPrint = nullptr;
    mv::CheckListView* lvData = nullptr;
    QCheckBox* chkAll = nullptr;
    QPushButton* cmdBtn0 = nullptr;
    QPushButton* cmdBtn2 = nullptr;
    QPushButton* cmdBtn3 = nullptr;

    cCetakPPh query_;
    QHash<QString, QString> descriptions_;  // tax kind + kind code -> URAIAN
    QStringList rowKinds_;
    QString period_;  // "MM/YYYY"
    bool refused_ = false;
    bool opening_ = true;
};
