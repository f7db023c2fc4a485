#pragma once
// The daily list of gross share and bond sales of one stock exchange in the
// PPh 4(2) period: its header and 31 day rows with each day's sums of the
// list's lines. It shows and prints; it edits nothing.

#include <QHash>
#include <QWidget>

#include "forms/common/BoxCells.h"
#include "mv/Database.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mv {
class RecordBinding;
}

class frmD113207 : public QWidget {
  public:
    static constexpr int kHelpContext = 10147;
    explicit frmD113207(QWidget* parent = nullptr);
    // The window's boxes and the header cells they show.
    static const forms::BoxCells& boxCells();

    // The day rows of a list's lines: for each day 1 to 31 the four sums
    // (founder shares, other shares, bonds, total) and the remark, or
    // nothing for a day without lines. A line counts on the row of its day
    // number, whatever its month; the remark of every day with lines is that
    // of the list's last line in date order.
    struct Day {
        bool any = false;
        double sums[4] = {0, 0, 0, 0};
        QString remark;
    };
    static QList<Day> dayRows(mv::Recordset lines);

  private:
    void build();
    void activate();
    void loadBursaList();
    void showDailyList();
    void print();

    QHash<int, QLineEdit*> txtfld_;
    mv::RecordBinding* binding_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QTableWidget* LvTrans_ = nullptr;
    QRadioButton* Opt5_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
    QPushButton* CmdTutup_ = nullptr;
    QPushButton* CmdHelp_ = nullptr;
};
