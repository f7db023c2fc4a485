#pragma once
// The entry windows of the self-paid payments: one SSP with which a taxpayer
// paid its tax itself (PPh 4(2) rent and construction, PPh 15 shipping and
// airline fees). One window over a table per entry; the rent payment has
// the location of the rented unit.
//
// The window is opened by its list window, which hands over the payment's
// line number (setSeqNumber) before it shows; it shows the list again when
// it closes or after a changed payment is saved. The payment class does the
// work: the window checks what is typed, drives the class in its order and
// runs each save and each discard as one action.

#include <QHash>
#include <QWidget>
#include <memory>

#include "SelfPaidEntry.h"

struct Shell;

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace mv {
class AmountBox;
class RecordBinding;
}  // namespace mv

// The shell's period and open-return flag of a family.
struct SelfPaidPeriod {
    QString Shell::*month;
    QString Shell::*year;
    QString Shell::*correction;
    bool Shell::*active;

    int monthNumber() const;
    int yearNumber() const;
    int correctionNumber() const;
    bool open() const;
};

struct SelfPaidEntryTable {
    const selfpaid::EntryTable& entry;
    SelfPaidPeriod period;
    // A fresh payment object of the entry's class.
    std::unique_ptr<selfpaid::SelfPaidEntry> (*make)();
    QString objectName;
    QString caption;
    int helpContext;
    QString listWindow;
    QString grossTitle;
    const char* remarkField = "keterangan";
};

class SelfPaidEntryWindow : public QWidget {
  public:
    SelfPaidEntryWindow(const SelfPaidEntryTable& table, QWidget* parent = nullptr);
    ~SelfPaidEntryWindow() override;

    // The line number of the payment's list line: 0 for a new payment. Set
    // by the list window before the window shows.
    void setSeqNumber(double seq) { seq_ = seq; }
    double seqNumber() const { return seq_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void activate();
    void newEntry();
    bool bindEntry();
    void releaseEntry();
    void reloadKeepingBoxes();
    bool discardPlaceholder();
    void showWords();
    void save();

    bool checkNttp();
    bool checkLocation();
    bool checkGross();
    bool checkTax();
    bool checkRemark();
    bool checkDate();

    int month() const;
    int year() const;
    int correction() const;
    void setCell(const char* name, const QVariant& v);
    QLineEdit* fld(int index) const { return fld_.value(index); }

    SelfPaidEntryTable table_;
    std::unique_ptr<selfpaid::SelfPaidEntry> entry_;
    double seq_ = 0;
    bool closing_ = false;
    QHash<int, QLineEdit*> fld_;
    mv::RecordBinding* binding_ = nullptr;
    mv::AmountBox* gross_ = nullptr;
    mv::AmountBox* tax_ = nullptr;
    QDateEdit* date_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};
