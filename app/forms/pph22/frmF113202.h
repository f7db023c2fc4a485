#pragma once
// The monthly PPh 22 return: the collector and the period, the eight lines
// of the return (line 1's sector text, the tariffs, lines 3 and 5 typed, the
// slip- and payment-fed lines shown only), the total in words, the eight
// attachment ticks with the two counts of payment slips, the deposit and
// return dates, the save and the print (the lower part through the shared
// return footer).
//
// Every activation reads the stored return into a new return object;
// coming back from the window's own message boxes or preview keeps what was
// typed. Closing asks nothing and stores nothing.

#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

#include "forms/common/BoxCells.h"

class CF113202;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class ReturnFooter;

namespace mv {
class RecordBinding;
}

namespace return22 {
struct Cell;
}

class frmF113202 : public QWidget {
  public:
    static constexpr int kHelpContext = 10094;

    explicit frmF113202(QWidget* parent = nullptr);
    ~frmF113202() override;

    // The window's boxes and the return's cells they show.
    static const forms::BoxCells& boxes();

    // The return object of the current activation; null while none is loaded.
    CF113202* returnObject() const { return ret_.get(); }

  private:
    void build();
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildLower();
    QLineEdit* makeBox(int index, QWidget* parent);
    void wire();
    void activate();
    bool check(const return22::Cell& cell);
    bool taxAccepted(const return22::Cell& cell, double tax);
    void recompute();
    void refreshWords();
    void save();
    void print();

    std::unique_ptr<CF113202> ret_;
    mv::RecordBinding* binding_ = nullptr;
    ReturnFooter* footer_ = nullptr;
    QHash<int, QLineEdit*> fld_;
    QList<std::pair<QLabel*, int>> map_;  // the MAP/KJS labels with their line
    QLineEdit* words_ = nullptr;
    QDateEdit* dtSetor_ = nullptr;
    QDateEdit* dtLapor_ = nullptr;
    QList<QCheckBox*> chk_;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* cmdUpd_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    int month_ = 0, year_ = 0, corr_ = 0;
};
