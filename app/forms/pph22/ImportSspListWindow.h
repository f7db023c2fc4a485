#pragma once
// The lists of the PPh 22 import SSPs of the period, tables of the shared
// self-paid list window: the SSPs a collector paid for importers, or a
// taxpayer that is no collector paid on its own imports with the collector
// it names (frmD113203), and the SSPs a taxpayer paid itself
// (frmDPPh22DbyrSdr).
//
// The import list of a taxpayer that is no collector keeps the collector's
// identity in its header (CollectorHeader22): typed or picked there,
// checked and stored when the list closes (a close the user's own "&Tutup"
// may be refused by) or hands over to the entry window.

#include <QStringList>

#include "PartnerReceiver.h"
#include "forms/common/BoxCells.h"
#include "forms/common/SelfPaidListWindow.h"

class QPushButton;

namespace mv {
class NpwpBox;
}  // namespace mv

class CollectorHeader22 : public SelfPaidListPart, public PartnerReceiver {
  public:
    explicit CollectorHeader22(SelfPaidListWindow& list);

    // The collector's name and address boxes and the header cells they show.
    static const forms::BoxCells& boxes();

    QString partnerCode() const override;
    void receivePartner(const PartnerPick& partner, Source source) override;

    QLayout* npwpRow(QWidget* head) override;
    void activating() override;
    void bound(const mv::Recordset& header) override;
    bool focused() override;
    // The header stored when the collector's identity is complete, never
    // erased by an incomplete one.
    bool handingOver() override;

  private:
    bool checkCollectorNpwp();
    void pickCollector();
    void focusCollectorNpwp();
    // The collector's identity complete (always for a collector). Tells why
    // not.
    bool collectorInfoComplete(bool tell);
    // Stores the header's identity as one action.
    bool storeHeader();
    // The header boxes as they stand, to tell a change.
    QStringList headerBoxes() const;
    void closing();

    SelfPaidListWindow& list_;
    bool collector_ = true;
    bool handingOver_ = false;
    QStringList loadedHeader_;  // the header boxes as the list loaded them
    mv::NpwpBox* mskNPWP_ = nullptr;
    QPushButton* cmdWP_ = nullptr;
};
