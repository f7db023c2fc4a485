#pragma once
// The monthly PPh 21/26 return of the current period: the fourteen recipient
// rows and the two final-tax rows, recomputed as the user types, the
// attachment ticks with their counts, the payment and reporting dates, one
// save and the print of the stored return.
//
// Every activation reads the return again into a new return object, so
// changes not saved are dropped when the user switches back from another
// window. Closing never stores.

#include <QHash>
#include <QWidget>
#include <memory>

#include "forms/common/BoxCells.h"

class CF113201;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReturnFooter;

namespace mv {
class AmountBox;
class RecordBinding;
}  // namespace mv

class frmF113201 : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHelpContext = 10067;
    // The return's boxes (txtfld_<box>) and the cells they show.
    static const forms::BoxCells& boxCells();

    explicit frmF113201(QWidget* parent = nullptr);
    ~frmF113201() override;

    // The return object of the last activation (null before the first one).
    CF113201* returnObject() const { return ret_.get(); }

    // The MAP/KJS captions of the sixteen rows for a tax year: part B rows 1
    // to 14, then the two final-tax rows.
    static QStringList mapCaptions(int taxYear);

  private:
    void build();
    void activate();
    bool checkBox(int index);
    bool taxRuleB15();
    void refreshWords();
    void save();
    void print();

    std::unique_ptr<CF113201> ret_;
    mv::RecordBinding* binding_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QLineEdit* terbilang_ = nullptr;
    QDateEdit* dtSetor_ = nullptr;
    QDateEdit* dtLapor_ = nullptr;
    QCheckBox* chk_[4] = {};
    QList<QLabel*> mapLabels_;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdTutup_ = nullptr;
    ReturnFooter* footer_ = nullptr;
};
