/*
 * Builds and drives the entry of one import SSP, and registers two window names: one opens this
 * window, the other the shared self-paid window. Activation takes the taxpayer's kind from the
 * Shell to settle which party is typed and which is picked, then creates a placeholder SSP
 * numbered "-" or reads the one that gNoBukti names. Each box's check hands its value to entry_,
 * and save() hands over all of them again before it stores. The Shell's mode flags, gNoBukti and
 * seq_ select the record, so they must be right before activate() runs. A stored or discarded SSP
 * ends in releaseEntry(), after which the checks and save() find no entry to write to.
 */
#include "forms/pph22/ImportSspEntryWindow.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "Family22.h"
#include "Shell.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/SelfPaidEntryWindow.h"
#include "forms/common/SlipEntry.h"
#include "forms/common/SspWindowParts.h"
#include "forms/common/WorkWindow.h"
#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/RecordBinding.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Passed alike to pCreateHdr, pGet and pDelete; with differing values a placeholder could be
// created that is then not read back or deleted.
const QString kTaxKind = QStringLiteral("112");
// The number a new SSP carries until it is saved. Comparing gNoBukti with it is how the window
// tells a new SSP from an edited one.
const QString kProvisional = QStringLiteral("-");

// Filled by position, so the order must follow the struct. The last two texts are taxLow and
// taxHigh; swapped, they would still compile and show the wrong refusal.
const ImportSspEntryTable kImportEntry{
    ssp22::kImpor,
    QStringLiteral("frmPPh22Impor"),
    QStringLiteral("Input SSP Atas PPh Pasal 22 Impor Oleh Bank Devisa dan Bendaharawan/Badan Usaha Tertentu "
                   "Yang Ditunjuk"),
    10092,
    QStringLiteral("frmD113203"),
    QStringLiteral("PPh Yang Dipungut (Rp.)"),
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan")};

// The self-paid SSP has no counterparty and names its import declaration
// (PIB) in place of the remark: a table of the shared self-paid window.
const SelfPaidEntryTable kSelfPaidEntry{
    .entry = ssp22::entryTable(ssp22::kDbyrSdr),
    .period = {CodeSets::Article::PPh22},
    .make = [] { return std::unique_ptr<selfpaid::SelfPaidEntry>(std::make_unique<CInputPPh22DbyrSdr>()); },
    .objectName = QStringLiteral("frmPPh22DbyrSdr"),
    .caption = QStringLiteral("Input SSP Atas PPh Pasal 22 Impor (Dibayar Sendiri)"),
    .helpContext = 10206,
    .listWindow = QStringLiteral("frmDPPh22DbyrSdr"),
    .grossTitle = QStringLiteral("Nilai Impor (Rp.)"),
    .remarkField = "NoPIB",
    .remarkTitle = QStringLiteral("Nomor PIB"),
    .remarkRequired = QStringLiteral("Nomor PIB Harus Diisi"),
    .agentRows = true,
    .placeholderIsNew = true};

// The registration reads objectName while statics are being initialised, so the table must stay
// defined above it in this file.
const mv::WindowRegistration kImport(kImportEntry.objectName, [](QWidget* parent) {
    return std::make_unique<ImportSspEntryWindow>(kImportEntry, parent);
});
const mv::WindowRegistration kSelfPaid(kSelfPaidEntry.objectName, [](QWidget* parent) {
    return std::make_unique<SelfPaidEntryWindow>(kSelfPaidEntry, parent);
});

// Used wherever a record starts afresh: a new SSP, the reading of a listed one and the re-read
// after a save that did not land.
std::unique_ptr<CInputPPh22Impor> newEntryObject() {
    return std::make_unique<CInputPPh22Impor>();
}

QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isDigit()) out += c;
    return out;
}

}  // namespace

using EntryBoxes::refusedAsNumber;
using EntryBoxes::warn;

// The table is copied, but its ssp member stays a reference, so the SspTable behind it must
// outlive the window. No record is touched here: that waits for activation, when the Shell's flags
// are read.
ImportSspEntryWindow::ImportSspEntryWindow(const ImportSspEntryTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    build();
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
    mv::Help::bindKey(this, table_.helpContext);
}

ImportSspEntryWindow::~ImportSspEntryWindow() = default;

// Month, year and correction are read from the Shell at each call and not kept, so a calculation
// or lookup uses the period as it stands then. Text that is no number gives 0.
int ImportSspEntryWindow::month() const {
    return shell().period(CodeSets::Article::PPh22).month.toInt();
}
int ImportSspEntryWindow::year() const {
    return shell().period(CodeSets::Article::PPh22).year.toInt();
}
int ImportSspEntryWindow::correction() const {
    return shell().period(CodeSets::Article::PPh22).correction.toInt();
}

// Makes the boxes once; activate() later fills and arranges them. Boxes are found by their index
// in fld_: 2 and 3 are the importer's name and address, 32, 33 and 35 the agent's name, NPWP and
// address. The NTPP (0), the words (9) and the remark (13) come from the SspWindowParts helpers,
// which receive fld_ through boxes.
void ImportSspEntryWindow::build() {
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    SspWindowParts::Boxes boxes{binding_, fld_};
    auto display = [&](QWidget* parent, int index, const char* field, mv::RecordBinding::Format format) {
        return boxes.display(parent, index, field, format);
    };
    // Measured on a full masked number, plus 20 pixels, so that both NPWP boxes show it uncut.
    const int npwpWidth = fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 20;

    // The two parties side by side: the agent (the taxpayer, or for a
    // taxpayer that is no collector the collector it names) and the importer.
    auto* parties = new QHBoxLayout;
    agentGroup_ = new QGroupBox(this);
    agentGrid_ = new QGridLayout(agentGroup_);
    agentGrid_->addWidget(new QLabel(QStringLiteral("N.P.W.P"), agentGroup_), 0, 0);
    QLineEdit* agentNpwp = display(agentGroup_, 33, "NPWP", mv::RecordBinding::Npwp);
    agentNpwp->setMinimumWidth(npwpWidth);
    agentGrid_->addWidget(agentNpwp, 0, 1);
    agentGrid_->addWidget(new QLabel(QStringLiteral("Nama"), agentGroup_), 1, 0);
    agentGrid_->addWidget(display(agentGroup_, 32, "NmWP", mv::RecordBinding::Text), 1, 1, 1, 2);
    agentGrid_->addWidget(new QLabel(QStringLiteral("Alamat"), agentGroup_), 2, 0);
    agentGrid_->addWidget(display(agentGroup_, 35, "ALM", mv::RecordBinding::Text), 2, 1, 1, 2);
    agentGrid_->setColumnStretch(2, 1);
    parties->addWidget(agentGroup_, 1);
    // Put into no layout here: its place depends on the taxpayer's kind, and placeParties()
    // decides it.
    cmdNext_ = new QPushButton(QStringLiteral("Tabel &WP"), this);
    cmdNext_->setObjectName(QStringLiteral("cmdNext"));
    cmdNext_->setAutoDefault(false);
    payeeGroup_ = new QGroupBox(this);
    payeeGrid_ = new QGridLayout(payeeGroup_);
    payeeGrid_->addWidget(new QLabel(QStringLiteral("N.P.W.P"), payeeGroup_), 0, 0);
    // This box and the importer's name and address are not tied to binding_. bindEntry() fills
    // them by hand, and the checks and save() write them back.
    payeeNpwp_ = new mv::NpwpBox(payeeGroup_);
    payeeNpwp_->setObjectName(QStringLiteral("mskNPWPLT"));
    payeeNpwp_->setMinimumWidth(npwpWidth);
    payeeGrid_->addWidget(payeeNpwp_, 0, 1);
    // The importer's name and address, typed.
    for (auto [row, label, index, length] : {std::tuple{1, "Nama", 2, 50}, std::tuple{2, "Alamat", 3, 255}}) {
        payeeGrid_->addWidget(new QLabel(QString::fromLatin1(label), payeeGroup_), row, 0);
        auto* box = new QLineEdit(payeeGroup_);
        box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
        SlipEntry::textFilter(length).apply(box);
        fld_.insert(index, box);
        payeeGrid_->addWidget(box, row, 1, 1, 2);
    }
    payeeGrid_->setColumnStretch(2, 1);
    parties->addWidget(payeeGroup_, 1);
    root->addLayout(parties);

    const SspWindowParts::PaymentLine line = SspWindowParts::paymentLine(boxes, this);
    QLineEdit* nttp = line.ntpp;
    date_ = line.date;
    root->addLayout(line.layout);

    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("No."), this), 0, 0);
    rows->addWidget(new QLabel(QStringLiteral("1."), this), 1, 0);
    rows->addWidget(new QLabel(QStringLiteral("Nilai Impor (Rp.)"), this), 0, 1);
    gross_ = boxes.amount(this, 4, "JMLBRUTO");
    rows->addWidget(gross_, 1, 1);
    rows->addWidget(new QLabel(table_.taxTitle, this), 0, 2);
    tax_ = boxes.amount(this, 6, "PPH");
    rows->addWidget(tax_, 1, 2);
    rows->setColumnStretch(1, 1);
    rows->setColumnStretch(2, 1);
    root->addLayout(rows);

    QLineEdit* remark = SspWindowParts::remarkRows(boxes, this, root, QStringLiteral("Keterangan"),
                                                   QStringLiteral("keterangan"));
    // Has to follow the last box added, since it is handed the whole of fld_.
    SspWindowParts::markTyped(fld_);

    cmdBaru_ = new QPushButton(QStringLiteral("&Baru"), this);
    cmdBaru_->setObjectName(QStringLiteral("CmdBaru"));
    cmdBaru_->hide();
    const SspWindowParts::Commands commands = SspWindowParts::commandRow(this, root);
    cmdSimpan_ = commands.save;
    cmdTutup_ = commands.close;
    cmdHelp_ = commands.help;
    // Pressing the table button must not run the check of the box being left; otherwise an empty
    // or unknown NPWP would be refused before a partner could be picked.
    mv::Validation::setCausesValidation(cmdNext_, false);

    // Tab and Enter walk the entry in its order; each box's check runs on
    // leaving it.
    QList<QWidget*> order;
    // The table button is left out because its position varies; placeParties() links it in when it
    // belongs to the agent.
    order << payeeNpwp_ << fld(2) << fld(3) << nttp << date_ << gross_ << tax_ << remark << cmdSimpan_
          << cmdTutup_ << cmdHelp_;
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    mv::Validation::attach(payeeNpwp_, [this] { return checkPayeeNpwp(); });
    mv::Validation::enterMovesOn(payeeNpwp_);
    mv::Validation::attach(fld(2), [this] { return checkPayeeName(); });
    mv::Validation::enterMovesTo(fld(2), fld(3));
    mv::Validation::attach(fld(3), [this] { return checkPayeeAddress(); });
    mv::Validation::enterMovesTo(fld(3), nttp);
    connect(cmdNext_, &QPushButton::clicked, this, [this] { guarded([this] { pickPartner(); }); });
    mv::Validation::attach(nttp, [this] { return checkNttp(false); });
    mv::Validation::enterMovesTo(nttp, date_);
    // Accepts whatever date is typed; whether it lies before the tax month is tested in save().
    // The test of entry_ is needed because the boxes remain usable when a create or read failed or
    // the entry was released.
    mv::Validation::attach(date_, [this] {
        if (entry_) entry_->aTGL_PUNGUT(date_->date());
        return true;
    });
    mv::Validation::enterMovesTo(date_, gross_);
    mv::Validation::attach(gross_, [this] { return checkGross(); });
    mv::Validation::enterMovesTo(gross_, tax_);
    mv::Validation::attach(tax_, [this] { return checkTax(); });
    mv::Validation::enterMovesTo(tax_, remark);
    mv::Validation::attach(remark, [this] { return checkRemark(); });
    mv::Validation::enterMovesTo(remark, cmdSimpan_);

    connect(cmdSimpan_, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { mv::Help::show(table_.helpContext); });
}

// The groups as the agent kind has them: a collector types the importer and
// shows itself as the agent; a taxpayer that is no collector shows itself as
// the importer and picks its collector through "Tabel &WP" beside the
// agent's NPWP.
void ImportSspEntryWindow::placeParties() {
    agentGroup_->setTitle(collector_ ? QStringLiteral("Pemungut Pajak :")
                                     : QStringLiteral("Pemungut Pajak :"));
    payeeGroup_->setTitle(QStringLiteral("Wajib Pajak Dipungut :"));
    // The button may sit in either grid, or in neither the first time. Taking it out of both lets
    // a later activation under another taxpayer kind move it without leaving it in two layouts.
    agentGrid_->removeWidget(cmdNext_);
    payeeGrid_->removeWidget(cmdNext_);
    if (collector_)
        payeeGrid_->addWidget(cmdNext_, 0, 2, Qt::AlignLeft);
    else
        agentGrid_->addWidget(cmdNext_, 0, 2, Qt::AlignLeft);
    cmdNext_->show();
    // The boxes are unlocked again here for a collector, and bindEntry() may then lock them for a
    // registered importer. placeParties() must therefore run before the binding.
    payeeNpwp_->setEnabled(collector_);
    lockPayee(!collector_);
    if (collector_) {
        // A collector goes from the importer's address to the NTPP. For the other kind the
        // importer's boxes are locked, so the table button leads to the NTPP instead.
        setTabOrder(fld(3), fld(0));
    } else {
        setTabOrder(cmdNext_, fld(0));
    }
}

// ---- Activation, a new SSP, the binding -------------------------------------

void ImportSspEntryWindow::activate() {
    const Shell& s = shell();
    // Set first, because placeParties(), newEntry(), bindEntry() and the choice of focus below all
    // depend on it.
    collector_ = Family22::descriptor().isCollector(s.gJenisWP);
    placeParties();
    cmdSimpan_->setEnabled(s.period(CodeSets::Article::PPh22).active);
    // The new mode wins when both flags are set. newEntry() clears it and sets gModeDaftar, so a
    // later activation binds the same placeholder again instead of creating a second one. With
    // neither flag set the entry stays as it is.
    if (s.gModeBaru == 1)
        newEntry();
    else if (s.gModeDaftar == 1)
        bindEntry();
    if (collector_)
        focusPayeeNpwp();
    else
        cmdNext_->setFocus(Qt::OtherFocusReason);
}

// Creates the placeholder, commits it as an action of its own, then reads it back through
// bindEntry() so that a new SSP and an edited one are shown by the same path.
void ImportSspEntryWindow::newEntry() {
    Shell& s = shell();
    entry_ = newEntryObject();
    // Must be set before bindEntry(), which reads the record by this number.
    s.gNoBukti = kProvisional;
    {
        // The inner block ends the action before the placeholder is read. A create or commit that
        // fails drops the object, and the window is left without an entry.
        mv::ActionScope scope;
        if (!(entry_->pCreateHdr(s.gNPWP, QString(table_.ssp.form), QString(table_.ssp.kind), month(), year(),
                                 correction(), kProvisional, kTaxKind, s.gNamaWP, s.gAlamatWP, s.gTglSetor,
                                 {}, s.gJenisWP) &&
              scope.commit())) {
            entry_.reset();
            return;
        }
    }
    // Overrides a sequence left from an earlier SSP; bindEntry() passes it to pGet.
    seq_ = 0;
    // gModeBaru is still 1 here, which makes bindEntry() keep the object that created the header.
    // The flags may change only after it; if it fails they stay, and the next activation tries
    // again.
    if (!bindEntry()) {
        entry_.reset();
        return;
    }
    // The binding has just filled the boxes from the placeholder, so what the user has to type is
    // emptied. A taxpayer that is no collector keeps the importer's boxes, which show itself.
    fld(0)->clear();
    if (payeeNpwp_ && collector_) {
        payeeNpwp_->setDigits(QString());
        fld(2)->clear();
        fld(3)->clear();
    }
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 0;
}

// Reads the SSP that gNoBukti and seq_ name and shows it, returning false when there is nothing to
// show. The window counts as adding in the new mode or while the number is still "-", so a
// placeholder bound a second time is not mistaken for a stored SSP.
bool ImportSspEntryWindow::bindEntry() {
    const Shell& s = shell();
    const bool adding = s.gModeBaru == 1 || s.gNoBukti == kProvisional;
    // Outside the new mode the previous object is replaced before the read, so a failed pGet
    // leaves an object that holds no record of the earlier SSP.
    if (s.gModeBaru != 1) entry_ = newEntryObject();
    if (!entry_) return false;
    if (!entry_->pGet(s.gNPWP, QString(table_.ssp.form), QString(table_.ssp.kind), month(), year(),
                      correction(), s.gNoBukti, kTaxKind, s.gNamaWP, s.gAlamatWP, s.gTglSetor, seq_))
        return false;
    if (entry_->rs22Form().isNull() || entry_->rs22Form().isEmpty()) {
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        return false;
    }
    // The same three calls follow the re-read in save(), in the same order; a change to one place
    // belongs in the other too.
    entry_->pAssignStatus(adding, !adding, false);
    entry_->pAssignOldValues();
    entry_->pHitPjk(1);
    const mv::Recordset rs = entry_->rs22Form();
    binding_->setRecord(rs);
    if (payeeNpwp_) {
        payeeNpwp_->setDigits(rs.value(QStringLiteral("NPWPLT")).toString());
        fld(2)->setText(rs.value(QStringLiteral("NMWPLT")).toString());
        fld(3)->setText(rs.value(QStringLiteral("ALMLT")).toString());
        // A registered importer's name and address are the partner's.
        if (collector_ && !adding && !SlipEntry::isWithoutNpwp(payeeNpwp_->digits())) lockPayee(true);
    }
    const QDate date = entry_->aTGL_PUNGUT().toDate();
    // A new SSP starts on the period's start date whatever the placeholder holds, and so does a
    // stored one without a valid date. Any other keeps its own.
    date_->setDate(adding || !date.isValid() ? SlipEntry::startDate(month(), year()) : date);
    // Comes after setRecord(), since the words are made from the value the binding puts into the
    // PPh box.
    showWords();
    return true;
}

void ImportSspEntryWindow::showWords() {
    // The words spell the PPh's number, never its display text.
    if (const std::optional<QString> words = SlipEntry::wordsLine(tax_->value())) fld(9)->setText(*words);
}

void ImportSspEntryWindow::releaseEntry() {
    // Once entry_ is empty, save() returns at once and discardPlaceholder() has nothing to delete.
    // The empty record then detaches the boxes from the SSP let go.
    entry_.reset();
    binding_->setRecord(mv::Recordset());
}

// The placeholder of a new SSP, removed as one action.
bool ImportSspEntryWindow::discardPlaceholder() {
    const Shell& s = shell();
    // An edited SSP, or no entry at all, has no placeholder, which counts as success so that
    // callers can go on. This also means the discard must come before releaseEntry().
    if (s.gNoBukti != kProvisional || !entry_) return true;
    mv::ActionScope scope;
    return entry_->pDelete(s.gNPWP, QString(table_.ssp.form), QString(table_.ssp.kind), month(), year(),
                           correction(), kProvisional, kTaxKind, s.gNamaWP, s.gAlamatWP, s.gTglSetor) &&
           scope.commit();
}

// ---- The parties --------------------------------------------------------------

// The importer's name and address: typed, or shown locked as every locked box.
void ImportSspEntryWindow::lockPayee(bool locked) {
    // The lock does more than stop typing: checkPayeeName() and checkPayeeAddress() accept a
    // locked box without looking at it.
    mv::setEntryLocked({fld(2), fld(3)}, locked);
}

// The masked box takes typing over its whole text.
void ImportSspEntryWindow::focusPayeeNpwp() {
    payeeNpwp_->setFocus(Qt::OtherFocusReason);
    payeeNpwp_->selectAll();
}

bool ImportSspEntryWindow::checkPayeeNpwp() {
    // For a taxpayer that is no collector this box shows the taxpayer itself and is not typed, so
    // there is nothing to check.
    if (!entry_ || !collector_) return true;
    Shell& s = shell();
    const SlipEntry::Payee payee = SlipEntry::checkPayeeNpwp(payeeNpwp_->digits());
    switch (payee.kind) {
        case SlipEntry::Payee::WithoutNpwp:
            // Without an NPWP no partner supplies the identity, so name and address are opened for
            // typing and the focus goes to the name.
            payeeNpwp_->setDigits(payee.npwp);
            entry_->aNPWPLT(payee.npwp);
            lockPayee(false);
            fld(2)->setFocus(Qt::TabFocusReason);
            return true;
        case SlipEntry::Payee::Registered:
            // A registered partner fills the boxes, the entry and the Shell's partner fields
            // together. The name and address are then locked, and the focus skips them to the
            // NTPP.
            s.gNPWPPartner = payee.npwp;
            s.gNamaPartner = payee.name;
            s.gAlamatPartner = payee.address;
            payeeNpwp_->setDigits(payee.npwp);
            fld(2)->setText(payee.name);
            fld(3)->setText(payee.address);
            entry_->aNPWPLT(payee.npwp);
            entry_->aNMWPLT(payee.name);
            entry_->aALMLT(payee.address);
            lockPayee(true);
            fld(0)->setFocus(Qt::TabFocusReason);
            return true;
        case SlipEntry::Payee::Unregistered: {
            // The Shell fields tell the dialog who calls it and which NPWP to start from, so they
            // are set before it is made. Name and address are emptied so that those of an earlier
            // importer do not stand beside the new number. The check refuses even after the dialog
            // closes: the focus returns to the NPWP, and leaving it again looks the number up
            // anew.
            s.gKdFormPemanggil = partnerCode();
            s.gModeInputWP[1] = 1;
            s.gNPWPBaru = payee.npwp;
            fld(2)->clear();
            fld(3)->clear();
            frmInputDataWP dialog(this);
            dialog.exec();
            focusPayeeNpwp();
            return false;
        }
        case SlipEntry::Payee::Refused:
            // Refused without a message from here; the focus stays with the NPWP.
            break;
    }
    return false;
}

bool ImportSspEntryWindow::checkPayeeName() {
    if (mv::isEntryLocked(fld(2))) return true;
    if (fld(2)->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Nama WP Harus Diisi"));
        return false;
    }
    // Blanks alone are refused, but the text is handed on as typed: " ABC" keeps its leading
    // space.
    if (entry_) entry_->aNMWPLT(fld(2)->text());
    return true;
}

bool ImportSspEntryWindow::checkPayeeAddress() {
    if (mv::isEntryLocked(fld(3))) return true;
    if (fld(3)->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Alamat WP Harus Diisi"));
        return false;
    }
    if (entry_) entry_->aALMLT(fld(3)->text());
    return true;
}

void ImportSspEntryWindow::pickPartner() {
    // The picker is told by this code which window called it, so it is set before the picker
    // opens. The focus moves on afterwards whether or not a partner was chosen.
    shell().gKdFormPemanggil = partnerCode();
    frmDaftarWajibPajak picker(this);
    picker.exec();
    if (collector_)
        focusPayeeNpwp();
    else
        cmdNext_->setFocus(Qt::OtherFocusReason);
}

// Puts a partner into the boxes of the party the user has to name: the importer for a collector,
// the agent otherwise.
void ImportSspEntryWindow::receivePartner(const PartnerPick& partner, Source source) {
    if (collector_) {
        // A collector's pick fills the boxes and leaves entry_ alone. The focus goes back to the
        // NPWP box, whose check looks the number up and writes the importer to the entry.
        if (source == Source::NewPartnerDialog) resetMask(payeeNpwp_);
        putMasked(payeeNpwp_, partner.npwp);
        putNameAddress(fld(2), fld(3), partner, true);
        return;
    }
    putPlainFormatted(fld(33), partner.npwp);
    putNameAddress(fld(32), fld(35), partner, false);
    // The agent's boxes are display boxes with no check of their own, so the entry has to receive
    // the collector here.
    if (entry_) {
        entry_->aNPWP(partner.npwp);
        entry_->aNMWP(partner.nama);
        entry_->aALM(partner.alamat);
    }
}

// The collector a taxpayer that is no collector named: the digits of its box.
QString ImportSspEntryWindow::collectorDigits() const {
    return digitsOf(fld(33)->text());
}

// ---- Field checks -------------------------------------------------------------

// The NTPP: sixteen digits; the import SSP's NTPP is free among the import
// SSPs of the period (sixteen zeros may repeat), the edited SSP's own
// accepted. A lookup that fails refuses it.
bool ImportSspEntryWindow::checkNttp(bool atSave) {
    // Tests in turn for an empty box, the length and a number already used, and hands the trimmed
    // number to the entry only when all pass. atSave tells that the call comes from save() and not
    // from leaving the box.
    const QString text = fld(0)->text();
    if (text.isEmpty()) {
        mv::info(QStringLiteral("NTPP Harus Diisi"));
        return false;
    }
    const QString ntpp = text.trimmed();
    if (ntpp.size() != 16) {
        mv::info(QStringLiteral("Data NTPP Harus 16 Digit"));
        return false;
    }
    if (ntpp != QStringLiteral("0000000000000000") && entry_) {
        const Shell& s = shell();
        const mv::Recordset found = entry_->pCheckNTTP(s.gNPWP, year(), ntpp, month(), correction());
        if (found.isNull()) return false;
        const bool editing = s.gNoBukti != kProvisional;
        // An edited SSP finds itself in the lookup. Its own number, typed unchanged, equals
        // gNoBukti and is passed as its own, so it is not refused as a duplicate.
        if (!SlipEntry::numberFree(found, editing && ntpp == s.gNoBukti, s.gNoBukti)) {
            mv::info(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
            // A used number is replaced by the one the edited SSP had, or by nothing for a new
            // SSP. At save the focus is elsewhere, so it has to be brought back to the box.
            fld(0)->setText(editing ? s.gNoBukti : QString());
            if (atSave) fld(0)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    if (entry_) entry_->aNTTP(ntpp);
    return true;
}

bool ImportSspEntryWindow::checkGross() {
    if (refusedAsNumber(gross_)) return false;
    // Whole rupiah are kept, rounded down: 1500000.75 becomes 1500000. save() applies the same
    // rounding, so both hand over the same amount.
    if (entry_) entry_->ajmlBruto(std::floor(gross_->enteredValue().toDouble()));
    return true;
}

bool ImportSspEntryWindow::checkTax() {
    // The PPh is judged against the gross box, with the table's two refusal texts. Nothing
    // returned means refused: the entry and the words then keep the former amount.
    const std::optional<double> tax =
        SspWindowParts::acceptedTax(tax_, gross_, table_.taxLow, table_.taxHigh);
    if (!tax) return false;
    if (entry_) entry_->aPPH(*tax);
    showWords();
    return true;
}

bool ImportSspEntryWindow::checkRemark() {
    if (entry_) entry_->aKeterangan(fld(13)->text());
    // With the period not active Save is disabled and cannot take the focus. Close gets it
    // instead, and false stops the usual move to Save. The remark has reached the entry in either
    // case.
    if (!cmdSimpan_->isEnabled()) mv::Validation::redirect(cmdTutup_);
    return cmdSimpan_->isEnabled();
}

// The NTPP, the PPh and the other party's identity.
bool ImportSspEntryWindow::complete() const {
    // An empty PPh box gives an invalid value, which is tested before the number. The identity
    // looked at is the one the user supplies: the importer's for a collector, the collector's
    // otherwise.
    const QVariant tax = tax_->value();
    if (fld(0)->text().trimmed().isEmpty() || !tax.isValid() || tax.toDouble() <= 0) return false;
    if (collector_)
        return !payeeNpwp_->digits().isEmpty() && !fld(2)->text().trimmed().isEmpty() &&
               !fld(3)->text().trimmed().isEmpty();
    return !collectorDigits().isEmpty() && !fld(32)->text().trimmed().isEmpty() &&
           !fld(35)->text().trimmed().isEmpty();
}

// ---- Save, No, close ----------------------------------------------------------

void ImportSspEntryWindow::save() {
    // There is no entry when the placeholder could not be created or the SSP could not be read.
    if (!entry_) return;
    Shell& s = shell();
    if (!collector_ && SlipEntry::isWithoutNpwp(collectorDigits())) {
        mv::info(QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
        cmdNext_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first day of the tax month, from its numbers; no upper bound.
    if (date_->date() < QDate(year(), month(), 1)) {
        // For March 2024, 29 February is refused while 1 March and any later day pass.
        mv::info(QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        date_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An empty NTPP is passed over here so that complete() reports it in the one message that
    // covers all missing data.
    if (!fld(0)->text().trimmed().isEmpty() && !checkNttp(true)) return;
    if (!complete()) {
        warn(
            QStringLiteral("*  NTPP dan/atau Identitas %1 Harus Diisi Dengan Lengkap\r\n"
                           "** Jumlah PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
                .arg(collector_ ? QStringLiteral("Wajib Pajak Dipungut") : QStringLiteral("Pemungut Pajak")));
        return;
    }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel leaves the entry and the boxes as they are, so typing can go on.
    if (answer == mv::Answer::Cancel) return;
    if (answer == mv::Answer::Yes) {
        // Declared outside the block so that the busy cursor and the action have both ended before
        // the outcome is handled and a message is shown.
        bool landed = false;
        {
            mv::BusyCursor busy;
            mv::ActionScope scope;
            // The boxes as they stand are what is stored.
            if (collector_) {
                // The checks alone do not suffice: locked boxes skip theirs, and a box never left
                // has not run its own.
                entry_->aNPWPLT(payeeNpwp_->digits());
                entry_->aNMWPLT(fld(2)->text());
                entry_->aALMLT(fld(3)->text());
            } else {
                entry_->aNPWP(collectorDigits());
                entry_->aNMWP(fld(32)->text());
                entry_->aALM(fld(35)->text());
            }
            entry_->aNTTP(fld(0)->text().trimmed());
            entry_->aTGL_PUNGUT(date_->date());
            entry_->ajmlBruto(std::floor(gross_->enteredValue().toDouble()));
            entry_->aPPH(std::floor(tax_->enteredValue().toDouble()));
            entry_->aKeterangan(fld(13)->text());
            // A sequence that cannot be read fails the save: 0 is the
            // placeholder's own.
            const std::optional<double> next = entry_->pGetMaxSeqNo(month(), year(), correction(), 0);
            if (next) {
                entry_->aSEQ(*next);
                // Each step runs only if the one before succeeded: the SSP is written, then a
                // collector's importer is passed to addPartnerWithoutNpwp(), then both are
                // committed. A failure at any point leaves landed false and nothing committed.
                landed = entry_->pUpdate() &&
                         (!collector_ || SlipEntry::addPartnerWithoutNpwp(payeeNpwp_->digits(),
                                                                          fld(2)->text(), fld(3)->text())) &&
                         scope.commit();
            } else {
                scope.fail(QStringLiteral("Nomor Urut SSP Tidak Dapat Dibaca"));
            }
        }
        // A save that did not land keeps the SSP on screen, to be saved
        // again; the class may have let its record go, so it is read again.
        if (!landed) {
            if (entry_->rs22Form().isNull() || entry_->rs22Form().isEmpty()) {
                // The re-read goes into a separate object that takes the place of entry_ only when
                // pGet succeeds. New or edited is told by gNoBukti alone, as newEntry() has
                // already cleared gModeBaru.
                auto again = newEntryObject();
                const bool adding = s.gNoBukti == kProvisional;
                if (again->pGet(s.gNPWP, QString(table_.ssp.form), QString(table_.ssp.kind), month(), year(),
                                correction(), s.gNoBukti, kTaxKind, s.gNamaWP, s.gAlamatWP, s.gTglSetor,
                                seq_)) {
                    again->pAssignStatus(adding, !adding, false);
                    again->pAssignOldValues();
                    again->pHitPjk(1);
                    entry_ = std::move(again);
                }
            }
            return;
        }
        // The SSP stays on screen behind its message.
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
        // Needed even after a good save: with entry_ gone, closing the window cannot take the
        // stored SSP for a placeholder and delete it, though gNoBukti may still be "-".
        releaseEntry();
    } else {
        // No deletes the placeholder of a new SSP; for an edited one it just drops what was typed.
        // If the delete fails, the entry stays on screen.
        if (!discardPlaceholder()) return;
        releaseEntry();
    }
    // When nextEntry() answers true the window starts over, and activate() follows the Shell's
    // flags as they stand by then.
    if (SspWindowParts::nextEntry(this, fld_)) activate();
}

void ImportSspEntryWindow::closeEvent(QCloseEvent* event) {
    // Discard and release are handed over as separate steps because the discard needs entry_ still
    // in place. After a completed save there is no entry, and the discard does nothing.
    SspWindowParts::closeEntry(
        this, closing_, [this] { discardPlaceholder(); }, [this] { releaseEntry(); }, table_.listWindow);
    QWidget::closeEvent(event);
}
