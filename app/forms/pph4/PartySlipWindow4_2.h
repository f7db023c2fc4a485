#pragma once
// What the rent slip (frmF113312) and the construction slip (frmF113316)
// share on SlipWindow4_2: the withholding variant fixed when the window is
// made (gJenisBP or gJenisBP2, the slip's KD_PEMOTONG), and by it the
// caption's suffix, the group that holds the counterparty, the collection of
// D113206 its line is in, and the save's completeness test.
//
// | variant | suffix                              | counterparty | collection |
// | 1       | (PENYEWA SEBAGAI PEMOTONG PAJAK)    | right        | A (0)      |
// | 2       | (PPh YANG DISETOR SENDIRI)          | right        | A (0)      |
// | 3       | (PPh YANG DIPOTONG PIHAK LAIN)      | left         | B (1)      |
// | other   | none                                | neither      | none       |

#include <QString>
#include <memory>

#include "CD113206.h"
#include "SlipWindow4_2.h"
#include "mv/ActionScope.h"

template <class Slip>
class PartySlipWindow4_2 : public SlipWindow4_2<Slip> {
    using Base = SlipWindow4_2<Slip>;

  public:
    int variant() const { return variant_; }

  protected:
    using Counterparty = PayeeSlipWindow::Counterparty;

    struct Variant {
        QString suffix;
        Counterparty side;
        int collection;  // -1: none
    };
    static Variant variantOf(int variant) {
        switch (variant) {
            case 1:
                return {QStringLiteral(" (PENYEWA SEBAGAI PEMOTONG PAJAK)"), Counterparty::Right, 0};
            case 2:
                return {QStringLiteral(" (PPh YANG DISETOR SENDIRI)"), Counterparty::Right, 0};
            case 3:
                return {QStringLiteral(" (PPh YANG DIPOTONG PIHAK LAIN)"), Counterparty::Left, 1};
            default:
                return {QString(), Counterparty::Neither, -1};
        }
    }

    // The window's boxes with the counterparty's name and address in the
    // group of the variant: `right` in the right group, `left` in the left.
    struct Groups {
        int rightName, rightAddress, leftName, leftAddress;
    };
    static PayeeSlipWindow::Boxes boxesOf(int variant, const Groups& g, PayeeSlipWindow::Boxes b) {
        const bool left = variantOf(variant).side == Counterparty::Left;
        b.payeeName = left ? g.leftName : g.rightName;
        b.payeeAddress = left ? g.leftAddress : g.rightAddress;
        b.agentName = left ? g.rightName : g.leftName;
        b.agentAddress = left ? g.rightAddress : g.leftAddress;
        return b;
    }

    // `button` names the "Tabel &WP" control array: "<button>_1" right,
    // "<button>_2" left.
    PartySlipWindow4_2(const QString& formCode, const QString& kind, const QString& caption, int helpContext,
                       int variant, const Groups& groups, const PayeeSlipWindow::Boxes& boxes,
                       const QString& button, QWidget* parent)
        : Base(formCode, kind, caption + variantOf(variant).suffix, helpContext,
               boxesOf(variant, groups, boxes), parent),
          variant_(variant) {
        const Variant v = variantOf(variant);
        this->placeParties(
            {v.side, button + QStringLiteral("_2"), button + QStringLiteral("_1"),
             v.side == Counterparty::Left ? QStringLiteral("Pemotong") : QStringLiteral("WP")});
    }

    // The class's own members: the provisional row stored, and a slip read.
    virtual bool createSlip(Slip& slip, const QString& provisional) = 0;
    virtual bool readSlip(Slip& slip, const QString& number) = 0;

    // A new provisional slip with its default rates, in its own action; a
    // stored one as stored. A slip that could not be started or read is let
    // go, so that nothing checks or shows it.
    bool startNewSlip(const QString& provisional) override {
        this->slip_ = std::make_unique<Slip>();
        {
            mv::ActionScope scope;
            if (!createSlip(*this->slip_, provisional) || !scope.commit()) {
                this->slip_.reset();
                return false;
            }
        }
        if (!readSlip(*this->slip_, provisional)) {
            mv::ActionScope scope;
            if (this->deleteProvisional(provisional)) scope.commit();
            this->slip_.reset();
            return false;
        }
        this->slip_->getTaxRate();
        this->slip_->pAssignStatus(true, false, false);
        this->slip_->pAssignOldValues();
        this->slip_->pHitPjk(1);
        return true;
    }
    bool openStoredSlip(const QString& number) override {
        this->slip_ = std::make_unique<Slip>();
        if (!readSlip(*this->slip_, number)) {
            this->slip_.reset();
            return false;
        }
        this->slip_->pAssignStatus(false, true, false);
        this->slip_->pAssignOldValues();
        this->slip_->pHitPjk(1);
        return true;
    }
    void recompute() override { this->slip_->pHitPjk(1); }

    // The slip's line in its variant's collection, under the number the
    // window opened it with.
    bool beforeStore() override {
        const int collection = variantOf(variant_).collection;
        if (collection < 0) return true;
        CD113206 list;
        return list.pDeleteD113206Coll(QStringLiteral("D113206"), this->month(), this->year(),
                                       this->correction(), shell().gNoBukti, collection);
    }

    // The number, the counterparty's name and address, and a total above 0;
    // a slip of an unknown variant is never complete.
    bool partiesComplete(const QVariant& total) {
        if (variantOf(variant_).side == Counterparty::Neither || this->numberText().isEmpty() ||
            this->payeeName().isEmpty() || this->payeeAddress().isEmpty() || !total.isValid() ||
            total.isNull() || total.toDouble() <= 0) {
            Base::warnIncomplete4_2();
            return false;
        }
        return true;
    }

  private:
    int variant_;
};
