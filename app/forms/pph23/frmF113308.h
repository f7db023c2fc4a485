#pragma once
// The PPh 26 slip of the PPh 23/26 return: what was paid to a payee abroad
// on the ten income rows of the form, each gross times a tariff that a tax
// treaty may change (rows 8 and 9 on an estimated net income), with the
// bond-interest attachment behind row 2.

#include <memory>

#include "CF113308.h"
#include "CF113318.h"
#include "SlipFamily2326.h"
#include "forms/common/AttachmentHost.h"
#include "forms/common/BoxCells.h"

class QPushButton;

class frmF113308 : public PayeeSlipWindowOf<CF113308, SlipFamily2326>, public AttachmentHost {
  public:
    static constexpr int kHelpContext = 10104;

    explicit frmF113308(QWidget* parent = nullptr);
    ~frmF113308() override;

    // One income row: its boxes (-1: none); the cell each box shows is the
    // slip's cell table's.
    // A row of the income table: its boxes, each with the cell of the slip's
    // table it shows ({-1, nullptr}: none).
    struct Row {
        const char* caption;
        forms::BoxCell gross, net, rate, tax;
    };
    // The income table's boxes and the cells they show, made from its rows.
    static forms::BoxCells boxCells();

    // ---- AttachmentHost
    CF113318& attachment() override { return *objF113318; }
    Article article() const override { return Article::Pasal26; }
    void takeAttachmentTotal(double total) override;

  protected:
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

  private:
    bool afterLoad();
    bool checkBox(const Row& row, int box);
    void set(const char* cell, const QVariant& value);
    double grossOf(const Row& row) const;
    void openAttachment();

    std::unique_ptr<CF113318> objF113318;
    QPushButton* cmdLampiran_ = nullptr;
    bool lampiran_ = false;  // the attachment button was used since the slip was loaded
};
