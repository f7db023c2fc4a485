#pragma once
// The three PPh 15 slip windows (frmF113313, frmF113314, frmF113315) are one
// implementation on PayeeSlipWindowOf, driven by a layout table per window
// (`Layout15`): form and kind, design caption, help, the boxes of the
// control array and the variants; the row of gross, rate and tax is the
// slip's cell table's (Cells15), in the boxes the window's map gives them
// (Boxes15). A
// variant (gJenisBP for F113313, gJenisBP2 for F113314, fixed when the
// window is made) gives the caption, the side of the counterparty and the
// chapter of D113209 its line goes to:
//
// | window  | variant | caption ends          | counterparty | chapter |
// | F113313 | 1, 2, 3 | "DN (FINAL)", "(Dari Indonesia)", "(Dari Luar Indonesia)" | right | 1 |
// | F113313 | 4       | "(DIPOTONG PIHAK LAIN)" | left (the withholder) | 0 |
// | F113314 | 1, 2    | "LN (FINAL)", "(DISETOR SENDIRI)" | right | 1 |
// | F113314 | 3       | "(DIPOTONG PIHAK LAIN)" | left | 0 |
// | F113315 | none    | the design caption    | right, one NPWP box | 1 |
// | other   |         | the design caption    | neither box takes typing | 1 |
//
// The save stores the slip, its line of D113209 (a listed slip's old line
// first) and the chapter's two totals, moved by the old line and the new
// one, in the save's one action.

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <memory>
#include <vector>

#include "Boxes15.h"
#include "CD113209.h"
#include "CF113313.h"
#include "CF113314.h"
#include "Cells15.h"
#include "Family15.h"
#include "WorkWindow.h"
#include "cf113315.h"
#include "forms/common/PayeeSlipWindow.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Validation.h"

// The shell's PPh 15 return context, article 15, the provisional number ""
// and the list frmD113209; the control array, save button, words box and
// number label of each window.
struct SlipFamily15 {
    static SlipFamily describe(const QString& prefix, const QString& saveButton, const QString& wordsBox,
                               const QString& numberLabel) {
        SlipFamily f{Family15::article(),          Family15::provisionalNoBukti(),
                     QStringLiteral("frmD113209"), prefix,
                     QStringLiteral("DTPicker1"),  QStringLiteral("CmdProfile"),
                     QStringLiteral("cmdCetak"),   QStringLiteral("DtP")};
        f.saveButton = saveButton;
        f.wordsBox = wordsBox;
        f.numberLabel = numberLabel;
        return f;
    }
    template <class Slip>
    static mv::Recordset record(const Slip& slip) {
        return slip.rs15Form();
    }
};

struct SlipFamily15Domestic : SlipFamily15 {
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("txtfld_"), QStringLiteral("cmdUpdate"),
                                             QStringLiteral("txtfld_9"), QStringLiteral("Nomor Bukti"));
        return f;
    }
    static void date(CF113313& slip, const QDate& d) { slip.aTGL_POTONG(d); }
};

struct SlipFamily15Foreign : SlipFamily15 {
    static const SlipFamily& family() {
        static const SlipFamily f = describe(QStringLiteral("txtFld_"), QStringLiteral("cmdUpdate"),
                                             QStringLiteral("txtTerbilang"), QStringLiteral("Nomor  Bukti"));
        return f;
    }
    static void date(CF113314& slip, const QDate& d) { slip.aDtP(d); }
};

// The airline slip keeps the agent's address in ALMP and the airline's in ALM.
struct SlipFamily15Airline : SlipFamily15 {
    static const SlipFamily& family() {
        static const SlipFamily f = [] {
            SlipFamily d = describe(QStringLiteral("txtfld_"), QStringLiteral("cmdUpdateF"),
                                    QStringLiteral("txtTerbilang"), QStringLiteral("Nomor  Bukti"));
            d.agentAddressField = QStringLiteral("ALMP");
            d.payeeAddressField = QStringLiteral("ALM");
            return d;
        }();
        return f;
    }
    static void date(cf113315& slip, const QDate& d) { slip.aDtP(d); }
};

// What a window is, as data.
struct Layout15 {
    struct Variant {
        int number;
        const char* caption;
        PayeeSlipWindow::Counterparty side;
        int chapter;  // of D113209
    };
    // The counterparty's name and address on either side.
    struct Groups {
        int rightName, rightAddress, leftName, leftAddress;
    };
    QString form;
    QString kind;
    QString caption;  // the design caption
    int helpContext;
    PayeeSlipWindow::Boxes boxes;  // the counterparty on the right
    Groups groups;                 // rightName -1: one NPWP box, no variants
    std::vector<Variant> variants;
};

template <class Slip, class Family>
class SlipWindow15 : public PayeeSlipWindowOf<Slip, Family> {
    using Base = PayeeSlipWindowOf<Slip, Family>;
    using Counterparty = PayeeSlipWindow::Counterparty;

  public:
    int variant() const { return variant_; }
    // The chapter of D113209 the slip's line goes to.
    int chapter() const { return variantOf(layout_, variant_).chapter; }

  protected:
    SlipWindow15(const Layout15& layout, int variant, QWidget* parent)
        : Base(layout.form, captionOf(layout, variant), layout.helpContext, boxesOf(layout, variant), parent),
          layout_(layout),
          variant_(variant) {
        if (layout.groups.rightName >= 0) {
            const Counterparty side = variantOf(layout, variant).side;
            this->placeParties(
                {side, QStringLiteral("CmdProfile2"), QStringLiteral("CmdProfile"),
                 side == Counterparty::Left ? QStringLiteral("Pemotong") : QStringLiteral("WP")});
        }
        buildRow();
        // The variants' captions are long; the title bar shows them whole.
        widenForCaption(this);
    }

    // ---- Each slip class's own members.
    virtual bool createSlip(Slip& slip, const QString& provisional, const QString& text) = 0;
    virtual bool readSlip(Slip& slip, const QString& number) = 0;
    // The typed gross as the class takes it.
    virtual QVariant grossOf(mv::AmountBox* box) const = 0;
    // The text a new slip starts with.
    virtual QString defaultText() const = 0;

    bool startNewSlip(const QString& provisional) override {
        QString text;
        try {
            text = defaultText();
        } catch (const mv::Error& e) {
            mv::showError(e);
            return false;
        }
        this->slip_ = std::make_unique<Slip>();
        {
            mv::ActionScope scope;
            if (!createSlip(*this->slip_, provisional, text) || !scope.commit()) {
                this->slip_.reset();
                return false;
            }
        }
        if (!readSlip(*this->slip_, provisional)) {
            mv::ActionScope scope;
            if (deleteProvisional(provisional)) scope.commit();
            this->slip_.reset();
            return false;
        }
        this->slip_->pAssignStatus(true, false, false);
        this->slip_->getTaxRate();
        this->slip_->pAssignOldValues();
        this->slip_->pHitPjk(1);
        return true;
    }
    bool openStoredSlip(const QString& number) override {
        this->slip_ = std::make_unique<Slip>();
        if (!readSlip(*this->slip_, number) || !slipFound()) {
            this->slip_.reset();
            return false;
        }
        this->slip_->pAssignStatus(false, true, false);
        this->slip_->pAssignOldValues();
        this->slip_->pHitPjk(1);
        return true;
    }
    void recompute() override { this->slip_->pHitPjk(1); }
    bool editingNumber() const override { return shell().gModeUbah == 1; }
    QVariant total() const override { return this->slip_->rs15Form().value(row(cells::Norm::Tax).field()); }
    QWidget* firstIncomeBox() const override { return this->fld(boxOf(cells::Norm::Gross)); }
    bool registersPartner() const override { return variantOf(layout_, variant_).side != Counterparty::Left; }
    QWidget* cancelFocus() const override {
        return this->template findChild<QWidget*>(QStringLiteral("mskNPWPLT"));
    }

    bool deleteProvisional(const QString& provisional) override {
        const Shell& s = shell();
        Slip fresh;
        Slip& slip = this->slip_ ? *this->slip_ : fresh;
        return slip.pDelete_Bukti(s.gNPWP, layout_.form, layout_.kind, this->month(), this->year(),
                                  this->correction(), provisional, Family15::taxKind());
    }

    // The slip, then its line in the chapter of the variant (a listed slip's
    // line under the number it was opened with goes first) and the
    // chapter's totals, inside the save's action.
    bool storeSlip() override {
        if (!this->slip_->pUpdate()) return false;
        const Shell& s = shell();
        const mv::Recordset rs = this->slip_->rs15Form();
        const auto cell = [&rs](const char* name) { return rs.value(QString::fromLatin1(name)); };
        QString period, identity;
        try {
            period = mv::stored::join({this->month(), this->year()});
            identity =
                mv::stored::join({cell("NPWPLT"), cell("NMWPLT"), cell("NoBukti"),
                                  cell(row(cells::Norm::Gross).name), cell(row(cells::Norm::Tax).name)});
        } catch (const mv::Error& e) {
            mv::showError(e);
            return false;
        }
        const QString number = this->numberText();
        const bool edited = shell().gModeUbah == 1;
        const int ch = chapter();
        CD113209 list;
        return list.storeSlipLine(s.gNPWP, this->month(), this->year(), this->correction(), ch,
                                  edited ? s.gNoBukti : number, period, identity, edited ? 1 : 0, number);
    }

    // The slip number, the counterparty's name and address and a tax other
    // than "0".
    bool entryComplete() override {
        const QString tax = this->fld(boxOf(cells::Norm::Tax))->text().trimmed();
        if (this->numberText().isEmpty() || this->payeeName().isEmpty() || this->payeeAddress().isEmpty() ||
            tax.isEmpty() || tax == u"0") {
            PayeeSlipWindow::warn(
                QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi "
                               "Dengan Lengkap\r\n** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau "
                               "Sama Dengan Nol !"));
            return false;
        }
        return true;
    }

    const Layout15& layout() const { return layout_; }
    mv::AmountBox* amount(int index) const { return static_cast<mv::AmountBox*>(this->fld(index)); }

    // The new slip's text: the agent, no counterparty, the period, the date
    // of the set-up, the variant (`variant` false: none), no number, the
    // amounts 0, no remarks.
    QString shippingText() const {
        const Shell& s = shell();
        return mv::stored::join({s.gNPWP, s.gNamaWP, s.gAlamatWP, QString(), QString(), QString(),
                                 this->month(), this->year(), this->correction(), s.gTglSetor, variant_,
                                 QString(), 0, 0, 0, QString()});
    }

  private:
    static Layout15::Variant variantOf(const Layout15& layout, int variant) {
        for (const Layout15::Variant& v : layout.variants)
            if (v.number == variant) return v;
        return {variant, nullptr, layout.variants.empty() ? Counterparty::Right : Counterparty::Neither,
                Family15::kSlipChapter};
    }
    static QString captionOf(const Layout15& layout, int variant) {
        const Layout15::Variant v = variantOf(layout, variant);
        return v.caption ? QString::fromLatin1(v.caption) : layout.caption;
    }
    // The window's boxes with the counterparty's name and address on its side.
    static PayeeSlipWindow::Boxes boxesOf(const Layout15& layout, int variant) {
        PayeeSlipWindow::Boxes b = layout.boxes;
        if (layout.groups.rightName < 0) return b;
        const bool left = variantOf(layout, variant).side == Counterparty::Left;
        const Layout15::Groups& g = layout.groups;
        b.payeeName = left ? g.leftName : g.rightName;
        b.payeeAddress = left ? g.leftAddress : g.rightAddress;
        b.agentName = left ? g.rightName : g.leftName;
        b.agentAddress = left ? g.rightAddress : g.leftAddress;
        return b;
    }

    bool slipFound() const {
        const mv::Recordset rs = this->slip_->rs15Form();
        if (rs && rs.position() >= 0) return true;
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        return false;
    }

    // A cell of the slip's one row: its gross, rate or tax; and its box.
    static const cells::Cell& row(cells::Norm rule) {
        const cells::Cell* cell = Family15::cellByNorm(*Slip::faceRow().table, rule);
        Q_ASSERT(cell);
        return *cell;
    }
    int boxOf(cells::Norm rule) const {
        return boxes15::slipRow(layout_.form).boxOf(QString::fromLatin1(row(rule).name));
    }

    // The one row: gross, rate and tax with their checks, each box showing
    // the cell the window's map gives it; each typed value goes to the slip
    // under that cell's name.
    void buildRow() {
        const forms::BoxCells& boxes = boxes15::slipRow(layout_.form);
        const int gross = boxOf(cells::Norm::Gross);
        const int rate = boxOf(cells::Norm::Rate);
        const int tax = boxOf(cells::Norm::Tax);
        const auto field = [&boxes](int box) { return QString::fromLatin1(boxes.cellAt(box)); };
        QGridLayout* g = this->incomeGrid();
        QWidget* frame = this->incomeFrame();
        const char* heads[] = {"No.", "Jumlah Bruto Imbalan (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"};
        for (int c = 0; c < 4; ++c) {
            auto* h = new QLabel(QString::fromLatin1(heads[c]), frame);
            h->setAlignment(Qt::AlignCenter);
            g->addWidget(h, 0, c);
        }
        g->addWidget(new QLabel(QStringLiteral("1."), frame), 1, 0, Qt::AlignCenter);
        g->addWidget(this->amountBox(gross, field(gross), false, true), 1, 1);
        g->addWidget(this->amountBox(rate, field(rate), true, true), 1, 2);
        g->addWidget(this->amountBox(tax, field(tax), false, true), 1, 3);
        g->setColumnStretch(1, 3);
        g->setColumnStretch(2, 1);
        g->setColumnStretch(3, 3);
        this->finishLayout(3);

        this->check(this->fld(gross), [this, &boxes, gross] {
            mv::AmountBox* box = amount(gross);
            if (PayeeSlipWindow::refusedAsNumber(box)) return false;
            box->setMaxLength(19);
            this->slip_->set(boxes.cellAt(gross), grossOf(box));
            return true;
        });
        this->check(this->fld(rate), [this, &boxes, rate] {
            mv::AmountBox* box = amount(rate);
            if (!PayeeSlipWindow::rateAccepted(box)) return false;
            this->slip_->set(boxes.cellAt(rate), box->enteredValue());
            return true;
        });
        this->check(this->fld(tax), [this, &boxes, tax, gross] {
            mv::AmountBox* box = amount(tax);
            if (PayeeSlipWindow::refusedAsNumber(box)) return false;
            box->setMaxLength(19);
            const QString high = QStringLiteral(
                "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan");
            if (!PayeeSlipWindow::taxAccepted(
                    PayeeSlipWindow::valueOf(amount(gross)), PayeeSlipWindow::enteredOf(box),
                    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), high))
                return false;
            this->slip_->set(boxes.cellAt(tax), box->enteredValue());
            return true;
        });
        mv::Validation::enterMovesTo(this->fld(gross), this->fld(rate));
        mv::Validation::enterMovesTo(this->fld(rate), this->fld(tax));
        mv::Validation::enterMovesTo(this->fld(tax), this->fld(layout_.boxes.remarks));
    }

    const Layout15& layout_;
    int variant_;
};
