/*
 * One window class serves two oil and gas SSP forms, final and not final, which differ in the
 * OilGasTwin they are built with. The SSP being entered lives in ssp_, which is empty while none
 * is open. Starting or opening an SSP creates the input object, loads the rates and the commodity
 * list and then reads the record; the checks write accepted entries into it. On saving,
 * beforeStore() completes the record and storeSlip() writes it, while saveDidNotLand() rebuilds
 * ssp_ from the stored SSP and the boxes when the save failed.
 */
#include "forms/pph22/frmPPh22Migas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CGeneralClass.h"
#include "Family22.h"
#include "Shell.h"
#include "SspInput22.h"
#include "forms/common/SlipEntry.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/Click.h"
#include "mv/EntryState.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/PickOnly.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// The SSP variant of the slip window: the PPh 22 period, the NTPP as the
// number, the payment date `TGL_PUNGUT` in DTPicker3, "Tabel &WP" cmdNext,
// the list frmD113202.
const SlipFamily& oilGasFamily() {
    // Built on first use and then shared by both forms, so it does not depend on the order in
    // which static objects are initialised.
    static const SlipFamily f = [] {
        SlipFamily d{Family22::article(),        Family22::provisionalNoBukti(), QStringLiteral("frmD113202"),
                     QStringLiteral("txtfld_"),  QStringLiteral("DTPicker3"),    QStringLiteral("cmdNext"),
                     QStringLiteral("cmdCetak"), QStringLiteral("TGL_PUNGUT")};
        d.agentTitle = QStringLiteral("Pemungut Pajak :");
        d.payeeTitle = QStringLiteral("Wajib Pajak Dipungut :");
        d.ssp = true;
        d.numberLabel = QStringLiteral("NTPP");
        d.dateLabel = QStringLiteral("Tanggal Pembayaran SSP");
        d.wordsBox = QStringLiteral("txtfld_9");
        return d;
    }();
    return f;
}

// agent NPWP, name, address; month, year, correction; payee name, address;
// NTPP; no sum row; remarks.
const PayeeSlipWindow::Boxes kBoxes{33, 32, 35, 26, 27, 28, 2, 3, 0, -1, 13, QStringLiteral("PPH")};

const OilGasTwin kFinal{QStringLiteral("PPh22MigasFinal"),
                        QStringLiteral("Input SSP PPh Pasal 22 Atas Penjualan Migas (Final)"),
                        ssp22::kMigasFinal, 10087};
const OilGasTwin kNotFinal{QStringLiteral("PPh22MigasTdkFinal"),
                           QStringLiteral("Input SSP PPh Pasal 22 Atas Penjualan Migas (Tidak Final)"),
                           ssp22::kMigasTdkFinal, 10088};

// Both names lead to the same class; the twin handed over decides which form it becomes. The twins
// have static storage, so the lambdas need no capture.
const mv::WindowRegistration kFinalRegistration(QStringLiteral("frmPPh22MigasFinal"), [](QWidget* parent) {
    return std::make_unique<frmPPh22Migas>(kFinal, parent);
});
const mv::WindowRegistration kNotFinalRegistration(QStringLiteral("frmPPh22MigasTdkFinal"),
                                                   [](QWidget* parent) {
                                                       return std::make_unique<frmPPh22Migas>(kNotFinal,
                                                                                              parent);
                                                   });

// Compares the table's address, not its contents. The caller must pass ssp22::kMigasFinal itself;
// a copy of it would get the input class of the other form.
std::unique_ptr<ssp22::OilGasInput> newInput(const ssp22::SspTable& table) {
    if (&table == &ssp22::kMigasFinal) return std::make_unique<CInputMigasFinal>();
    return std::make_unique<CInputMigasTdkFinal>();
}

}  // namespace

// The income boxes are built here because the base constructor runs before this class's own
// members exist.
frmPPh22Migas::frmPPh22Migas(const OilGasTwin& twin, QWidget* parent)
    : PayeeSlipWindow(oilGasFamily(), twin.formCode, twin.caption, twin.helpContext, kBoxes, parent),
      twin_(twin) {
    buildIncome();
}

frmPPh22Migas::~frmPPh22Migas() = default;

void frmPPh22Migas::buildIncome() {
    QGridLayout* g = incomeGrid();
    QWidget* frame = incomeFrame();
    g->addWidget(new QLabel(QStringLiteral("Penjualan  "), frame), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Jumlah Bruto Penjualan (Rp.)"), frame), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("PPh Yang Dipungut (Rp.)"), frame), 0, 2);
    combo1_ = new QComboBox(frame);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    mv::pickOnly(combo1_);
    combo1_->setMinimumContentsLength(18);
    g->addWidget(combo1_, 1, 0);
    gross_ = amountBox(4, QStringLiteral("JMLBRUTO"), false, true);
    g->addWidget(gross_, 1, 1);
    tax_ = amountBox(6, QStringLiteral("PPH"), false, true);
    g->addWidget(tax_, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    finishLayout(2);
    // Kept for the keyboard of the older screen; it does nothing visible.
    auto* hidden = new QPushButton(QStringLiteral("Baru"), this);
    hidden->setObjectName(QStringLiteral("CmdBaru"));
    hidden->hide();

    check(
        combo1_, [this] { return checkCommodity(); }, false);
    mv::Validation::enterMovesTo(combo1_, gross_);
    // The commodity goes into the SSP as chosen; the tax follows only when
    // the gross is checked again.
    mv::onClick(combo1_, [this] {
        // Without an open SSP there is no object to write to, hence the test. An empty choice is
        // skipped so that it does not overwrite the commodity.
        if (hasSlip() && !combo1_->currentText().isEmpty()) ssp_->aPenjualan(combo1_->currentText());
    });
    check(gross_, [this] { return checkGross(); });
    mv::Validation::enterMovesTo(gross_, tax_);
    check(tax_, [this] { return checkTax(); });
    mv::Validation::enterMovesTo(tax_, fld(13));
}

// Signals are blocked because clearing and refilling the list changes its current item, which is
// no choice by the user. Blank and null names are left out, so a place in the list can differ from
// the row in the table. Without any rows the list stays empty.
void frmPPh22Migas::getKomoditi() {
    const QSignalBlocker block(combo1_);
    combo1_->clear();
    CGeneralClass general;
    mv::Recordset rs = general.pGetKomoditi();
    if (!rs || rs.isEmpty()) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant name = rs.value(QStringLiteral("NAMA_KOMODITI"));
        if (!mv::vb::IsNull(name) && !mv::vb::CStr(name).trimmed().isEmpty())
            combo1_->addItem(mv::vb::CStr(name).trimmed());
    }
}

QWidget* frmPPh22Migas::firstIncomeBox() const {
    return combo1_;
}

// True when the logged-in taxpayer is not a collector. The window then has to name the collector,
// and saveAllowed(), entryComplete() and beforeStore() look at the agent's boxes.
bool frmPPh22Migas::agentPicked() const {
    return !Family22::descriptor().isCollector(shell().gJenisWP);
}

bool frmPPh22Migas::editingNumber() const {
    return shell().gModeUbah == 1;
}

// ---- The SSP ----------------------------------------------------------------------

bool frmPPh22Migas::startNewSlip(const QString& provisional) {
    const Shell& s = shell();
    const QString kind(twin_.table.kind);
    ssp_ = newInput(twin_.table);
    {
        mv::ActionScope scope;
        // commit() is reached only when the header was created. The action ends with this block,
        // so the reading below starts from a committed header.
        if (!(ssp_->pCreateHdr(s.gNPWP, twin_.formCode, kind, month(), year(), correction(), provisional,
                               Family22::taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor, commodity_,
                               s.gJenisWP) &&
              scope.commit())) {
            ssp_.reset();
            return false;
        }
    }
    ssp_->getTaxRate();
    getKomoditi();
    // The header is already committed here, so a failed or empty read must delete it in an action
    // of its own, or it would stay behind under the provisional number. ssp_ is reset after that
    // because deleteProvisional() uses it.
    if (!ssp_->pGet(s.gNPWP, twin_.formCode, kind, month(), year(), correction(), provisional,
                    Family22::taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor, 0, commodity_) ||
        ssp_->rs22Form().isEmpty()) {
        mv::ActionScope scope;
        if (deleteProvisional(provisional)) scope.commit();
        ssp_.reset();
        return false;
    }
    ssp_->pAssignStatus(true, false, false);
    // The commodity the list showed, by its place (its name where the places differ).
    int at = index_;
    // If place 2 shows another name and commodity_ stands at place 4, 4 is taken. If the name is
    // not in the list at all, the place in index_ is kept.
    if (combo1_->itemText(at) != commodity_ && combo1_->findText(commodity_) >= 0)
        at = combo1_->findText(commodity_);
    combo1_->setCurrentIndex(at);
    ssp_->pAssignOldValues();
    ssp_->pHitPjk(1);
    if (!combo1_->currentText().isEmpty()) ssp_->aPenjualan(combo1_->currentText());
    return true;
}

// Reads with the sequence in seq_, where a new SSP passes 0. Nothing is written before the read,
// so a failure leaves nothing to delete and dropping ssp_ is enough.
bool frmPPh22Migas::openStoredSlip(const QString& number) {
    const Shell& s = shell();
    ssp_ = newInput(twin_.table);
    ssp_->getTaxRate();
    getKomoditi();
    if (!ssp_->pGet(s.gNPWP, twin_.formCode, QString(twin_.table.kind), month(), year(), correction(), number,
                    Family22::taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor, seq_, commodity_)) {
        ssp_.reset();
        return false;
    }
    if (ssp_->rs22Form().isEmpty()) {
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        ssp_.reset();
        return false;
    }
    ssp_->pAssignStatus(false, true, false);
    // A commodity missing from the list gives -1, which leaves nothing selected; checkCommodity()
    // then refuses until one is chosen.
    combo1_->setCurrentIndex(combo1_->findText(ssp_->aPenjualan()));
    ssp_->pAssignOldValues();
    ssp_->pHitPjk(1);
    return true;
}

void frmPPh22Migas::releaseSlip() {
    ssp_.reset();
}

// Gives an empty recordset when no SSP is open, so callers test the result before reading from it.
mv::Recordset frmPPh22Migas::slipRecord() const {
    return ssp_ ? ssp_->rs22Form() : mv::Recordset();
}

void frmPPh22Migas::recompute() {
    if (ssp_) ssp_->pHitPjk(1);
}

// This and the setters after it use ssp_ without a test, so they may be called only while an SSP
// is open.
void frmPPh22Migas::setPayeeNpwp(const QString& digits) {
    ssp_->aNPWPLT(digits);
}
void frmPPh22Migas::setPayeeName(const QString& name) {
    ssp_->aNMWPLT(name);
}
void frmPPh22Migas::setPayeeAddress(const QString& address) {
    ssp_->aALMLT(address);
}
void frmPPh22Migas::setNumber(const QString& number) {
    ssp_->aNTTP(number);
}
void frmPPh22Migas::setDate(const QDate& date) {
    ssp_->aTGL_PUNGUT(date);
}
void frmPPh22Migas::setRemarks(const QString& text) {
    ssp_->aINVOICE(text);
}

mv::Recordset frmPPh22Migas::numberLookup(const QString& number) {
    return ssp_->pCheckNTTP(shell().gNPWP, year(), number, month(), correction());
}

QVariant frmPPh22Migas::total() const {
    const mv::Recordset rs = slipRecord();
    // Without a current row the total is an invalid QVariant, which differs from a PPh of 0.
    if (!rs || rs.position() < 0) return {};
    return rs.value(QStringLiteral("PPH"));
}

// Works with or without an open SSP: when there is none, a temporary input object does the
// deleting, and fresh keeps it alive until the call returns. It opens no action of its own, so the
// caller wraps and commits it, as startNewSlip() does.
bool frmPPh22Migas::deleteProvisional(const QString& provisional) {
    const Shell& s = shell();
    std::unique_ptr<ssp22::OilGasInput> fresh;
    ssp22::OilGasInput* input = ssp_.get();
    if (!input) {
        fresh = newInput(twin_.table);
        input = fresh.get();
    }
    return input->pDelete(s.gNPWP, twin_.formCode, QString(twin_.table.kind), month(), year(), correction(),
                          provisional, Family22::taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor);
}

// ---- Checks -------------------------------------------------------------------------

bool frmPPh22Migas::checkCommodity() {
    if (combo1_->currentText().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nama Komoditi Penjualan Harus Diisi"));
        return false;
    }
    ssp_->aPenjualan(combo1_->currentText());
    return true;
}

// An entry of 1500.75 reaches the SSP as 1500. A refused entry leaves the gross in the SSP as it
// was.
bool frmPPh22Migas::checkGross() {
    if (refusedAsNumber(gross_)) return false;
    // Whole rupiah; the tax follows from the commodity's net rate.
    ssp_->ajmlBruto(mv::vb::Int(enteredOf(gross_)));
    return true;
}

bool frmPPh22Migas::checkTax() {
    if (refusedAsNumber(tax_)) return false;
    const QString high =
        QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");
    // The messages place the PPh strictly between 0 and the gross: with a gross of 1000, neither 0
    // nor 1000 is meant to pass.
    if (!taxAccepted(valueOf(gross_), enteredOf(tax_),
                     QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), high,
                     high))
        return false;
    ssp_->aPPH(mv::vb::Int(enteredOf(tax_)));
    return true;
}

QString frmPPh22Migas::agentDigits() const {
    QString digits;
    for (const QChar c : fld(33)->text())
        if (c.isDigit()) digits += c;
    return digits;
}

// A collector passes at once, since it is the agent itself. Anyone else needs a collector with an
// NPWP; otherwise the focus goes to the taxpayer table button, where one can be picked.
bool frmPPh22Migas::saveAllowed() {
    if (!agentPicked() || !SlipEntry::isWithoutNpwp(agentDigits())) return true;
    mv::info(QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
    if (auto* next = findChild<QPushButton*>(QStringLiteral("cmdNext"))) next->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmPPh22Migas::entryComplete() {
    const bool picked = agentPicked();
    // Which party must be complete depends on who is logged in. A picked collector needs all 15
    // digits, a name and an address; a payee needs a name and an address, and its NPWP is not
    // tested here.
    const bool party = picked ? agentDigits().size() == 15 && !fld(32)->text().trimmed().isEmpty() &&
                                    !fld(35)->text().trimmed().isEmpty()
                              : !payeeName().isEmpty() && !payeeAddress().isEmpty();
    // The box may hold no value at all, so validity is tested before the comparison with 0.
    const QVariant tax = tax_->value();
    if (!numberText().isEmpty() && party && tax.isValid() && tax.toDouble() != 0) return true;
    warn(QStringLiteral("*  NTPP dan/atau Identitas %1 Harus Diisi Dengan Lengkap\r\n** Jumlah PPh Yang "
                        "Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
             .arg(picked ? QStringLiteral("Pemungut Pajak") : QStringLiteral("Wajib Pajak Dipungut")));
    return false;
}

// ---- Save ------------------------------------------------------------------------------

bool frmPPh22Migas::beforeStore() {
    // A taxpayer who is no collector stores the collector it named.
    if (agentPicked()) {
        ssp_->aNPWP(agentDigits());
        ssp_->aNMWP(fld(32)->text().trimmed());
        ssp_->aALM(fld(35)->text().trimmed());
    }
    ssp_->aPenjualan(combo1_->currentText());
    // Each save gives the SSP the next free sequence of its collection.
    const std::optional<double> seq = ssp_->pGetMaxSeqNo(month(), year(), correction(), twin_.table.collNo);
    if (!seq) return false;  // the read said why, on the save's action
    // An empty optional marks a failed read and ends the save above, before storeSlip(); a number
    // that was read goes into the record here.
    ssp_->aSEQ(*seq);
    return true;
}

bool frmPPh22Migas::storeSlip() {
    return ssp_->pUpdate();
}

// The class lets the SSP's record go once its own store has run; when the
// action around it did not land after all (a later step or the commit
// failed), the SSP is read again as stored and given the boxes as they
// stand, so that it can be saved again.
void frmPPh22Migas::saveDidNotLand() {
    // A record that still has its current row was not let go, so there is nothing to rebuild.
    if (const mv::Recordset rs = slipRecord(); rs && !rs.isEmpty() && rs.position() >= 0) return;
    const Shell& s = shell();
    const bool adding = s.gModeBaru == 1;
    // The number must be the one the SSP is stored under, not the one typed in the box, because
    // the typed one was not saved. A new SSP is still under the provisional number with sequence
    // 0, an edited one under its old number and seq_.
    const QString number = adding ? Family22::provisionalNoBukti() : s.gNoBukti;
    std::unique_ptr<ssp22::OilGasInput> again = newInput(twin_.table);
    again->getTaxRate();
    // The read goes into a separate object, so if it fails ssp_ is left as it stands.
    if (!again->pGet(s.gNPWP, twin_.formCode, QString(twin_.table.kind), month(), year(), correction(),
                     number, Family22::taxKind(), s.gNamaWP, s.gAlamatWP, s.gTglSetor, adding ? 0 : seq_,
                     commodity_) ||
        again->rs22Form().isEmpty())
        return;
    again->pAssignStatus(adding, !adding, false);
    // Taken before the boxes are written back, so the old values come from the stored record and
    // not from the unsaved entries.
    again->pAssignOldValues();
    again->pHitPjk(1);
    ssp_ = std::move(again);
    ssp_->aNPWPLT(npwpBox()->digits());
    ssp_->aNMWPLT(payeeName());
    ssp_->aALMLT(payeeAddress());
    ssp_->aNTTP(numberText());
    ssp_->aTGL_PUNGUT(dateBox()->date());
    // The order of these three matters: the tax follows from the gross at the commodity's rate, so
    // the commodity goes in before the gross. The PPh comes after both, or the amount the user
    // typed would be replaced by the calculated one.
    ssp_->aPenjualan(combo1_->currentText());
    ssp_->ajmlBruto(mv::vb::Int(enteredOf(gross_)));
    ssp_->aPPH(mv::vb::Int(enteredOf(tax_)));
    ssp_->aINVOICE(fld(13)->text());
    // Comes last, once the boxes have been read, because the window must now show the new record.
    // The sequence and a picked collector are not set here; beforeStore() sets them at the next
    // save.
    rebind();
}
