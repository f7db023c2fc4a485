#pragma once
// The other services of one PPh 23/26 return period: a line for each kind of
// service whose gross and tax are both non-zero, named from the services
// list in force, and the period's stored totals. Opened from a return
// window, which hands over its return record; the window only reads (a
// period without a services list shows no line and totals 0, and no list is
// made for it) and sends the stored list to the print preview.

#include <QWidget>
#include <memory>

#include "mv/Database.h"

#include "forms/common/BoxCells.h"

class CListJasaPs23;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mv {
class RecordBinding;
}

class frmListJasa : public QWidget {
  public:
    static constexpr int kHelpContext = 10110;
    // The window's boxes and the cells of its form they show.
    static const forms::BoxCells& boxCells();

    explicit frmListJasa(QWidget* parent = nullptr);
    ~frmListJasa() override;

    // The return record whose period the window shows.
    void rs(const mv::Recordset& record) { rs_ = record; }
    const mv::Recordset& rs() const { return rs_; }

  private:
    void activate();
    void print();

    std::unique_ptr<CListJasaPs23> list_;
    mv::Recordset rs_;
    mv::RecordBinding* binding_ = nullptr;
    QTableWidget* lvJasa_ = nullptr;
    QPushButton* cmdCetak_ = nullptr;
};
