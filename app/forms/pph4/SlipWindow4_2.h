#pragma once
// What the PPh 4(2) slip windows share on PayeeSlipWindowOf: the slip call
// arguments (form code, document kind, tax kind "113"), the edit mode of the
// number box, the discard of the provisional slip, the slip's old lines of
// D113206 removed inside the save's action before the slip's own store, and
// the warning of an incomplete slip.

#include <QString>

#include "CD113206.h"
#include "SlipFamily4_2.h"
#include "forms/common/PayeeSlipWindow.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

template <class Slip, class Family = SlipFamily4_2>
class SlipWindow4_2 : public PayeeSlipWindowOf<Slip, Family> {
    using Base = PayeeSlipWindowOf<Slip, Family>;

  protected:
    SlipWindow4_2(const QString& formCode, const QString& kind, const QString& caption, int helpContext,
                  const PayeeSlipWindow::Boxes& boxes, QWidget* parent)
        : Base(formCode, caption, helpContext, boxes, parent), form_(formCode), kind_(kind) {}

    static QString taxKind() { return QStringLiteral("113"); }
    const QString& form() const { return form_; }
    const QString& kind() const { return kind_; }

    bool editingNumber() const override { return shell().gModeUbah == 1; }
    // The payee's address is ALMLT here (ALM is the agent's).
    void setPayeeAddress(const QString& address) override { this->slip_->aALMLT(address); }

    // The slip's line in collection A of D113206 under the number the window
    // opened it with ("-" for a new slip: none).
    bool beforeStore() override {
        CD113206 list;
        return list.pDeleteD113206Coll(QStringLiteral("D113206"), this->month(), this->year(),
                                       this->correction(), shell().gNoBukti, 0);
    }

    // Whether the listed slip just loaded is stored: one that is gone (deleted
    // meanwhile) gives one message, and the window closes without a slip.
    bool slipFound() const {
        const mv::Recordset rs = this->slip_ ? this->slip_->rs4_2Form() : mv::Recordset();
        if (rs && rs.position() >= 0) return true;
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        return false;
    }

    bool deleteProvisional(const QString& provisional) override {
        const Shell& s = shell();
        Slip fresh;
        Slip& slip = this->slip_ ? *this->slip_ : fresh;
        return slip.pDelete(s.gNPWP, form_, kind_, this->month(), this->year(), this->correction(),
                            provisional, taxKind(), s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
    }

    // "PERINGATAN": a slip without number or payee, or whose total is not
    // above 0.
    static void warnIncomplete4_2() {
        PayeeSlipWindow::warn(
            QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan "
                           "Lengkap\r\n** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan "
                           "Nol !"));
    }

    // The tax of a row against its gross (PayeeSlipWindow::taxAccepted):
    // the refusal against a gross ends in a blank. `noGross` words the
    // refusal of a tax without a gross where it differs.
    static bool taxAccepted(double gross, double tax, const QString& low, const QString& high,
                            const QString& noGross = {}) {
        return PayeeSlipWindow::taxAccepted(gross, tax, low, high + QLatin1Char(' '),
                                            noGross.isEmpty() ? high : noGross);
    }

  private:
    QString form_;
    QString kind_;
};
