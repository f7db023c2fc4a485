#pragma once
// What the PPh 23 slip windows of both layouts share (frmF113306, the older
// layout, and frmF113306_2009): the income table built from the layout's
// rows, the checks of its boxes, the Enter walk along the rows, the three
// services kinds with their list, the bond-interest attachment with its
// button, and the slip's life on PayeeSlipWindow. A layout gives its rows
// and boxes (SlipLayout23), and its slip class's creation, load and cell
// setters.
//
// The services list in force is the older layout's by the deduction date
// (the regulation in force on it, services::regulationOn: a date moved by
// the user into another regulation's period refills the kinds and resets
// the rows), the 2009 layout's by the tax year (without the services 01 to
// 03, which have rows of their own).

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <span>

#include "CF113318.h"
#include "Cells2326.h"
#include "Regulations2326.h"
#include "SlipFamily2326.h"
#include "forms/common/AttachmentHost.h"
#include "forms/common/BoxCells.h"

class QComboBox;
class QLabel;
class QPushButton;

// One row of the income table: its boxes, each with the cell of the slip's
// table it shows ({-1, nullptr}: none). A row without a gross box is a
// heading (its caption label named `label`).
struct SlipRow23 {
    const char* number;
    const char* caption;
    forms::BoxCell gross, net, rate, tax;
    int kind;           // the services-kind box of rows 8a to 8c, else -1
    bool rent;          // a net income that stays from tax year 2009 (the rent rows)
    const char* label;  // the caption label's name, or null
};

struct SlipLayout23 {
    const char* formCode;  // of the registration and the partner hand-off
    PayeeSlipWindow::Boxes boxes;
    std::span<const SlipRow23> rows;
    int attachmentGross;  // the bond-interest gross, filled by the attachment
    bool servicesByDate;  // the older layout: the list follows the deduction date
    bool pmk244;          // the 2009 layout: from tax year 2009 a kind's rate is the tariff
};

template <class Slip>
class SlipWindow23 : public PayeeSlipWindowOf<Slip, SlipFamily2326>, public AttachmentHost {
    using Base = PayeeSlipWindowOf<Slip, SlipFamily2326>;

  public:
    static constexpr int kHelpContext = 10098;
    ~SlipWindow23() override;

    // ---- AttachmentHost.
    CF113318& attachment() override { return *attachment_; }
    Article article() const override { return Article::Pasal23; }
    // The bond-interest gross (A33) := total, the slip recomputed.
    void takeAttachmentTotal(double total) override;

    // The income table's boxes and the cells they show, made from the
    // layout's rows.
    const forms::BoxCells& boxCells() const { return boxes_; }
    const cells::Table& cellTable() const { return cells_; }

  protected:
    SlipWindow23(const SlipLayout23& layout, const cells::Table& cells, QWidget* parent);

    // ---- The layout's slip class: the provisional start and the load with
    // the slip call arguments. Its cell table is given to the constructor.
    virtual bool createSlip(const QString& provisional) = 0;
    virtual bool loadSlip(const QString& number) = 0;

    bool startNewSlip(const QString& provisional) override;
    bool openStoredSlip(const QString& number) override;
    void releaseSlip() override;
    void recompute() override;
    bool beforeStore() override;
    bool deleteProvisional(const QString& provisional) override;
    bool discardBeside(const QString& provisional) override;
    QVariant total() const override;
    bool entryComplete() override;
    bool editingNumber() const override;
    QWidget* firstIncomeBox() const override;
    QString printCode() const override { return QStringLiteral("F113306"); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    using Base::fld;
    using Base::hasSlip;
    using Base::slip_;

  private:
    struct Kind {
        QString code, name;
        double rate;
    };
    void build();
    void walkRows();
    bool from2009() const;
    bool afterLoad();
    QDate slipDate() const;
    bool readList(const QDate& date);
    void fillKinds();
    bool applyKind(int k);
    void dateMoved(const QDate& date);
    const SlipRow23& kindRow(int k) const;
    bool checkBox(const SlipRow23& row, int box);
    bool checkTax(const SlipRow23& row);
    static forms::BoxCells boxCellsOf(std::span<const SlipRow23> rows);
    // The value of a cell handed to the slip (none for a row without it).
    void set(const char* cell, const QVariant& value);
    double grossOf(const SlipRow23& row) const;
    void openAttachment();

    const SlipLayout23& layout_;
    const cells::Table& cells_;
    const forms::BoxCells boxes_;
    std::unique_ptr<CF113318> attachment_;
    std::array<QComboBox*, 3> kinds_{};
    QList<Kind> list_;
    QLabel* servicesCaption_ = nullptr;
    QPushButton* cmdLampiran_ = nullptr;
    // The regulation whose list the kinds offer (older layout).
    const services::Regulation* regulation_ = nullptr;
    bool filling_ = false;
    bool attachmentUsed_ = false;  // the attachment button was used since the slip started
};
