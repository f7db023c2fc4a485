#pragma once
// What the PPh 22 collection-slip windows share on PayeeSlipWindowOf: the
// slip call arguments (form code, document kind, tax kind "112"), the edit
// mode of the number box, the discard of the provisional slip, the
// collectee's address cell, the total following the collectee's
// NPWP, and the warning of an incomplete slip. The slip's save
// (Slip22::pUpdate) removes its old list line itself.

#include <QDate>
#include <QString>
#include <memory>

#include "Family22.h"
#include "SlipFamily22.h"
#include "forms/common/BoxCells.h"
#include "forms/common/PayeeSlipWindow.h"
#include "mv/ActionScope.h"

template <class Slip, class Family = SlipFamily22>
class SlipWindow22 : public PayeeSlipWindowOf<Slip, Family> {
    using Base = PayeeSlipWindowOf<Slip, Family>;

  protected:
    // `cells`: the window's map of its boxes to the slip's cells.
    SlipWindow22(const QString& formCode, const QString& kind, const QString& caption, int helpContext,
                 const PayeeSlipWindow::Boxes& boxes, const forms::BoxCells& cells, QWidget* parent)
        : Base(formCode, caption, helpContext, boxes, parent), form_(formCode), kind_(kind), cells_(cells) {}

    static QString taxKind() { return Family22::taxKind(); }
    // The cell a box shows, and the hand-over of a typed value to the slip
    // by that cell's name.
    QString field(int box) const { return QString::fromLatin1(cells_.cellAt(box)); }
    void store(int box, const QVariant& value) {
        if (const char* cell = cells_.cellAt(box)) this->slip_->set(cell, value);
    }
    const QString& form() const { return form_; }
    const QString& kind() const { return kind_; }

    bool editingNumber() const override { return shell().gModeUbah == 1; }
    QString dateRefusal() const override { return QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid"); }
    void setPayeeAddress(const QString& address) override { this->slip_->aALMLT(address); }

    // A collectee whose NPWP changes the slip's rate multiplier has its
    // lines' taxes worked out again by the slip (Slip22::aNPWPLT); every
    // line is then cut to whole rupiah and the total and its words made
    // again at once: the slip never shows a line, a total and words that
    // disagree.
    void setPayeeNpwp(const QString& digits) override {
        const double before = this->slip_->rateMultiplier();
        this->slip_->aNPWPLT(digits);
        if (this->slip_->rateMultiplier() == before) return;
        this->recompute();
        this->refreshWords();
    }

    bool deleteProvisional(const QString& provisional) override {
        const Shell& s = shell();
        Slip fresh;
        Slip& slip = this->slip_ ? *this->slip_ : fresh;
        return slip.pDelete(s.gNPWP, form_, kind_, this->month(), this->year(), this->correction(),
                            provisional, taxKind(), s.gUserName, s.gNamaWP, s.gAlamatWP, s.gTglSetor);
    }

    // "PERINGATAN": a slip without number or collectee, or whose total is
    // not above 0, with the window's wording ("Potong"/"Dipotong" on the
    // import and industry slips, "Pungut"/"Dipungut" on the cigarette slip).
    static void warnIncomplete22(const QString& slipWord, const QString& taxWord) {
        PayeeSlipWindow::warn(
            QStringLiteral("*  Nomor Bukti %1 dan/atau Identitas Wajib Pajak Dipotong Harus "
                           "Diisi Dengan Lengkap\r\n** Jumlah PPh Yang %2 Tidak Boleh Lebih "
                           "Kecil Atau Sama Dengan Nol !")
                .arg(slipWord, taxWord));
    }
    // Number, collectee and a total above 0.
    bool complete22(const QString& slipWord, const QString& taxWord) {
        const QVariant t = this->total();
        if (this->numberText().isEmpty() || this->payeeName().isEmpty() || this->payeeAddress().isEmpty() ||
            !t.isValid() || t.isNull() || t.toDouble() <= 0) {
            warnIncomplete22(slipWord, taxWord);
            return false;
        }
        return true;
    }

    // The PPh of a line against its base box as shown, with the window's
    // base word ("Nilai Impor ", "Harga", "Jumlah Penjualan").
    static bool taxWithin(mv::AmountBox* base, mv::AmountBox* tax, const QString& baseWord) {
        const QString high =
            QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan ") + baseWord;
        return PayeeSlipWindow::taxAccepted(
            PayeeSlipWindow::valueOf(base), PayeeSlipWindow::enteredOf(tax),
            QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), high, high);
    }

    // The start of a new provisional slip and the load of a stored one by
    // the class's own members, with the slip call arguments; then the
    // status, the old values and the recomputation.
    using Create = bool (Slip::*)(const QString&, const QString&, const QString&, int, int, int,
                                  const QString&, const QString&, const QString&, const QString&,
                                  const QDate&);
    using Get = bool (Slip::*)(const QString&, const QString&, const QString&, int, int, int, const QString&,
                               const QString&, const QString&, const QString&, const QDate&);
    bool startSlip(Create create, Get get, const QString& provisional) {
        const Shell& s = shell();
        this->slip_ = std::make_unique<Slip>();
        Slip& slip = *this->slip_;
        {
            mv::ActionScope scope;
            if (!(slip.*create)(s.gNPWP, form_, kind_, this->month(), this->year(), this->correction(),
                                provisional, taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor) ||
                !scope.commit())
                return false;
        }
        if (!(slip.*get)(s.gNPWP, form_, kind_, this->month(), this->year(), this->correction(), provisional,
                         taxKind(), {}, {}, {})) {
            mv::ActionScope scope;
            if (deleteProvisional(provisional)) scope.commit();
            return false;
        }
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        this->recompute();
        return true;
    }
    bool openSlip(Get get, const QString& number) {
        const Shell& s = shell();
        this->slip_ = std::make_unique<Slip>();
        Slip& slip = *this->slip_;
        if (!(slip.*get)(s.gNPWP, form_, kind_, this->month(), this->year(), this->correction(), number,
                         taxKind(), {}, {}, {}))
            return false;
        slip.pAssignStatus(false, true, false);
        slip.pAssignOldValues();
        this->recompute();
        return true;
    }

  private:
    QString form_;
    QString kind_;
    const forms::BoxCells& cells_;
};
