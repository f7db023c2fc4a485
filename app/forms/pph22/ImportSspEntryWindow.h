#pragma once
// The entry windows of the PPh 22 import SSPs: one SSP with which PPh 22 on
// an import was paid, as the collector (a foreign-exchange bank or an
// appointed treasurer) paid it for an importer or as a taxpayer that is no
// collector paid it on its own import (frmPPh22Impor). The SSP a taxpayer
// paid itself, with the import declaration number (frmPPh22DbyrSdr), is a
// table of the shared self-paid entry window, registered here too.
//
// The window is opened by its list, which hands over the SSP's sequence
// (setSeqNumber) before it shows; it shows the list again when it closes or
// after a stored SSP is saved or left with No. The SSP class does the work:
// the window checks what is typed, drives the class in its order and runs
// each save and each discard as one action.

#include <QHash>
#include <QWidget>
#include <memory>

#include "PartnerReceiver.h"
#include "SspInput22.h"

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mv {
class AmountBox;
class NpwpBox;
class RecordBinding;
}  // namespace mv

struct ImportSspEntryTable {
    const ssp22::SspTable& ssp;
    QString objectName;
    QString caption;
    int helpContext;
    QString listWindow;
    QString taxTitle;
    // The refusals of a PPh not above 0 and of one at or above the value.
    QString taxLow, taxHigh;
};

class ImportSspEntryWindow : public QWidget, public PartnerReceiver {
  public:
    ImportSspEntryWindow(const ImportSspEntryTable& table, QWidget* parent = nullptr);
    ~ImportSspEntryWindow() override;

    // The SSP's sequence in its list: 0 for a new SSP. Set by the list
    // before the window shows.
    void setSeqNumber(double seq) { seq_ = seq; }
    double seqNumber() const { return seq_; }

    QString partnerCode() const override { return table_.objectName; }
    void receivePartner(const PartnerPick& partner, Source source) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void activate();
    void placeParties();
    void lockPayee(bool locked);
    void newEntry();
    bool bindEntry();
    void releaseEntry();
    bool discardPlaceholder();
    void showWords();
    void save();
    void pickPartner();
    void focusPayeeNpwp();

    bool checkPayeeNpwp();
    bool checkPayeeName();
    bool checkPayeeAddress();
    bool checkNttp(bool atSave);
    bool checkGross();
    bool checkTax();
    bool checkRemark();
    bool complete() const;
    QString collectorDigits() const;

    int month() const;
    int year() const;
    int correction() const;
    QLineEdit* fld(int index) const { return fld_.value(index); }

    ImportSspEntryTable table_;
    std::unique_ptr<CInputPPh22Impor> entry_;
    double seq_ = 0;
    bool collector_ = true;
    bool closing_ = false;
    QHash<int, QLineEdit*> fld_;
    mv::RecordBinding* binding_ = nullptr;
    mv::NpwpBox* payeeNpwp_ = nullptr;
    mv::AmountBox* gross_ = nullptr;
    mv::AmountBox* tax_ = nullptr;
    QDateEdit* date_ = nullptr;
    QGroupBox* agentGroup_ = nullptr;
    QGroupBox* payeeGroup_ = nullptr;
    QGridLayout* agentGrid_ = nullptr;
    QGridLayout* payeeGrid_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdBaru_ = nullptr;
};
