#pragma once
// The attachment on interest and discount of bonds not traded on the stock
// exchange, of one PPh 23 or PPh 26 slip: a modal dialog over its host slip
// window, on the host's attachment object. "&Ok" stores the attachment of a
// new slip at once (a stored slip's goes with the slip's save) and gives its
// total to the host.

#include <QDialog>
#include <QHash>

#include "forms/common/AttachmentHost.h"

#include "forms/common/BoxCells.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mv {
class AmountBox;
class RecordBinding;
}  // namespace mv

class frmF113318 : public QDialog {
  public:
    // The window's boxes and the cells of its form they show.
    static const forms::BoxCells& boxCells();
    // `parent` is the host's window, over which the dialog is placed.
    frmF113318(AttachmentHost& host, QWidget* parent);
    ~frmF113318() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    int helpContext() const;
    void build();
    void load();
    bool checkCell(int index);
    void showWords();
    void setDates();
    void ok();
    void print();
    QLineEdit* fld(int index) const { return fld_.value(index); }
    mv::AmountBox* amount(int index) const;

    AttachmentHost& host_;
    CF113318& attachment_;
    mv::RecordBinding* binding_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QDateEdit* dtpPotong_ = nullptr;  // DTPicker6
    QDateEdit* dtpDue_ = nullptr;     // DTPicker3
    QDateEdit* dtpBought_ = nullptr;  // DTPicker1
    QDateEdit* dtpSold_ = nullptr;    // DTPicker2
    QCheckBox* check1_ = nullptr;
    QRadioButton* opt23_ = nullptr;
    QRadioButton* opt26_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdSimpan_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    bool placed_ = false;
};
