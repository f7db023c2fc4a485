/*
 * Builds and runs the entry window of one tax payment, whose layout, field names, checks and
 * messages come from a SelfPaidEntryTable. The boxes are built once; an activation then creates or
 * loads the payment in entry_ and binds its record to them. Leaving a box runs its check, which
 * copies the value into the record in memory, and the save tests the entry again, writes the boxes
 * and stores it in one ActionScope. The shell's mode flags and gNoBukti select the payment, "-"
 * standing for a new one's placeholder, which is deleted when the entry is given up.
 */
#include "forms/common/SelfPaidEntryWindow.h"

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

#include "DocumentStore.h"
#include "EntryRules.h"
#include "SelfPaidList.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/PayeeFrame.h"
#include "forms/common/SlipEntry.h"
#include "forms/common/SspWindowParts.h"
#include "frmDaftarWajibPajak.h"
#include "frmMenu.h"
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

namespace {

// The one number that ntppFree() accepts without a look-up, so several payments of a return may
// carry it.
const QString kNoNtpp = QStringLiteral("0000000000000000");

}  // namespace

using EntryBoxes::refusedAsNumber;

SelfPaidEntryWindow::SelfPaidEntryWindow(const SelfPaidEntryTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    build();
    // Attached after build(), because activate() uses the buttons and boxes made there.
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
    if (table_.helpPage.isEmpty())
        mv::Help::bindKey(this, table_.helpContext);
    else
        mv::Help::bindPageKey(this, table_.helpPage);
}

void SelfPaidEntryWindow::help() {
    if (table_.helpPage.isEmpty())
        mv::Help::show(table_.helpContext);
    else
        mv::Help::showPage(table_.helpPage);
}

SelfPaidEntryWindow::~SelfPaidEntryWindow() = default;

// The period is read from the shell at each call and not kept, so the window follows a change of
// period between two activations.
int SelfPaidPeriod::monthNumber() const {
    return shell().period(article).month.toInt();
}
int SelfPaidPeriod::yearNumber() const {
    return shell().period(article).year.toInt();
}
int SelfPaidPeriod::correctionNumber() const {
    return shell().period(article).correction.toInt();
}
bool SelfPaidPeriod::open() const {
    return shell().period(article).active;
}

int SelfPaidEntryWindow::month() const {
    return table_.period.monthNumber();
}
int SelfPaidEntryWindow::year() const {
    return table_.period.yearNumber();
}
int SelfPaidEntryWindow::correction() const {
    return table_.period.correctionNumber();
}

// A cell of the open payment, in memory until the save.
void SelfPaidEntryWindow::setCell(const char* name, const QVariant& v) {
    // With no payment open a check may still run, and its value is then dropped. Callers need not
    // test entry_ before writing a cell.
    if (!entry_) return;
    // The write must reach the payment through this Recordset, so it has to share its rows with
    // the one entry_ holds: nothing is handed back afterwards.
    mv::Recordset rs = entry_->record();
    store::setCell(rs, QString::fromLatin1(name), v);
}

// The table picks one of three layouts: the taxpayer's frame with an optional counterparty frame
// beside it (agentRows), a single frame for the taxpayer, or one frame holding both groups. The
// box numbers in fld_ are the same in each and the other methods rely on them: 0 NTPP, 1 location,
// 2 and 3 the counterparty's name and address, 9 the amount in words, 13 the remark, and 33, 32
// and 35 the taxpayer's NPWP, name and address.
void SelfPaidEntryWindow::build() {
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    const SelfPaidCounterparty* party = table_.counterparty;
    // When both parties sit inside this frame it gets no title, since the two inner groups carry
    // their own.
    auto* frame = new QGroupBox(
        party ? (table_.agentRows ? party->agentTitle : QString()) : QStringLiteral("Wajib Pajak :"), this);
    auto* g = new QGridLayout(frame);
    SspWindowParts::Boxes boxes{binding_, fld_};
    auto display = [&](int index, const char* field, mv::RecordBinding::Format format) {
        return boxes.display(frame, index, field, format);
    };
    const int npwpWidth = fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000"));
    // The counterparty's name and address, shown from the record and typed
    // only while its NPWP lets them; a collected party's are typed in blue
    // (its kind locks them at each activation).
    const auto partyBox = [&](QWidget* other, int index, const char* field, int length) {
        auto* box = new QLineEdit(other);
        box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
        binding_->bind(box, QString::fromLatin1(field), mv::RecordBinding::Text);
        SlipEntry::textFilter(length).apply(box);
        // Without a collection the box starts locked, and the checks of the NPWP decide about it
        // later; with one, placeParties() sets the lock at each activation.
        mv::setEntryLocked(box, !table_.collection);
        fld_.insert(index, box);
        return box;
    };
    if (table_.agentRows) {
        g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), frame), 0, 0);
        QLineEdit* npwp = display(33, "NPWP", mv::RecordBinding::Npwp);
        npwp->setMinimumWidth(npwpWidth + 20);
        g->addWidget(npwp, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Nama"), frame), 1, 0);
        g->addWidget(display(32, "NMWP", mv::RecordBinding::Text), 1, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Alamat"), frame), 2, 0);
        g->addWidget(display(35, "ALM", mv::RecordBinding::Text), 2, 1, 1, 2);
        g->setColumnStretch(2, 1);
        // Both grids are kept because placeParties() moves the picker button between them.
        agentGrid_ = g;
        auto* parties = new QHBoxLayout;
        parties->addWidget(frame, 1);
        cmdNext_ = new QPushButton(QStringLiteral("Tabel &WP"), this);
        cmdNext_->setObjectName(QStringLiteral("cmdNext"));
        cmdNext_->setAutoDefault(false);
        // The button stays hidden until placeParties() has chosen its frame, which happens for a
        // table with a collection.
        cmdNext_->hide();
        if (party) {
            // The counterparty's frame beside the taxpayer's, in the same rows.
            auto* other = new QGroupBox(party->title, this);
            partyGrid_ = new QGridLayout(other);
            partyGrid_->addWidget(new QLabel(QStringLiteral("N.P.W.P"), other), 0, 0);
            npwp_ = new mv::NpwpBox(other);
            npwp_->setObjectName(QStringLiteral("mskNPWPLT"));
            npwp_->setMinimumWidth(npwpWidth + 20);
            partyGrid_->addWidget(npwp_, 0, 1);
            partyGrid_->addWidget(new QLabel(QStringLiteral("Nama"), other), 1, 0);
            partyGrid_->addWidget(partyBox(other, 2, party->nameField, party->nameLength), 1, 1, 1, 2);
            partyGrid_->addWidget(new QLabel(QStringLiteral("Alamat"), other), 2, 0);
            partyGrid_->addWidget(partyBox(other, 3, party->addressField, party->addressLength), 2, 1, 1, 2);
            partyGrid_->setColumnStretch(2, 1);
            parties->addWidget(other, 1);
        }
        root->addLayout(parties);
    } else if (!party) {
        g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), frame), 0, 0);
        g->addWidget(display(33, "NPWP", mv::RecordBinding::Npwp), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Nama"), frame), 0, 2);
        g->addWidget(display(32, "NMWP", mv::RecordBinding::Text), 0, 3, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Alamat"), frame), 1, 0);
        g->addWidget(display(35, "ALM", mv::RecordBinding::Text), 1, 1, 1, 5);
    } else {
        // The taxpayer on the left, the other party on the right, each with
        // its NPWP, name and address.
        auto* agent = new QGroupBox(party->agentTitle, frame);
        auto* ag = new QGridLayout(agent);
        ag->addWidget(new QLabel(QStringLiteral("N.P.W.P"), agent), 0, 0);
        ag->addWidget(display(33, "NPWP", mv::RecordBinding::Npwp), 0, 1);
        ag->addWidget(new QLabel(QStringLiteral("Nama"), agent), 1, 0);
        ag->addWidget(display(32, "NMWP", mv::RecordBinding::Text), 1, 1);
        ag->addWidget(new QLabel(QStringLiteral("Alamat"), agent), 2, 0);
        ag->addWidget(display(35, "ALM", mv::RecordBinding::Text), 2, 1);
        ag->setColumnStretch(1, 1);
        auto* other = new QGroupBox(party->title, frame);
        auto* og = new QGridLayout(other);
        og->addWidget(new QLabel(QStringLiteral("N.P.W.P"), other), 0, 0);
        auto* npwpLine = new QHBoxLayout;
        npwp_ = new mv::NpwpBox(other);
        npwp_->setObjectName(QStringLiteral("mskNPWPLT"));
        // The width is measured from a full number in the box's own font, with some pixels to
        // spare for the frame, so the number is not cut off.
        npwp_->setMinimumWidth(
            npwp_->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 16);
        npwpLine->addWidget(npwp_, 1);
        cmdNext_ = new QPushButton(QStringLiteral("Tabel &WP"), other);
        cmdNext_->setObjectName(QStringLiteral("cmdNext"));
        // Here the picker is reached by mouse and left out of the Tab walk. In the agentRows
        // layout it keeps its normal focus, since placeParties() puts it into the Tab order.
        cmdNext_->setFocusPolicy(Qt::ClickFocus);
        cmdNext_->setAutoDefault(false);
        npwpLine->addWidget(cmdNext_);
        og->addLayout(npwpLine, 0, 1);
        og->addWidget(new QLabel(QStringLiteral("Nama"), other), 1, 0);
        og->addWidget(partyBox(other, 2, party->nameField, party->nameLength), 1, 1);
        og->addWidget(new QLabel(QStringLiteral("Alamat"), other), 2, 0);
        og->addWidget(partyBox(other, 3, party->addressField, party->addressLength), 2, 1);
        og->setColumnStretch(1, 1);
        // Each group takes three grid columns, so that the payment line can span six below them,
        // as it does under the single taxpayer's frame.
        g->addWidget(agent, 0, 0, 1, 3);
        g->addWidget(other, 0, 3, 1, 3);
    }
    // The line's boxes need the parent in which they are laid out: the window itself when the line
    // stands below the frames, otherwise the frame.
    const SspWindowParts::PaymentLine line =
        SspWindowParts::paymentLine(boxes, table_.agentRows ? static_cast<QWidget*>(this) : frame);
    QLineEdit* nttp = line.ntpp;
    date_ = line.date;
    if (table_.agentRows) {
        root->addLayout(line.layout);
    } else {
        g->addLayout(line.layout, 2, 0, 1, 6);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        root->addWidget(frame);
    }

    auto* rows = new QGridLayout;
    // The column is counted on as fields are added, so no gap is left without a location: gross
    // and tax stand in columns 2 and 3 with it, in 1 and 2 without.
    int col = 0;
    rows->addWidget(new QLabel(QStringLiteral("No."), this), 0, col);
    rows->addWidget(new QLabel(QStringLiteral("1."), this), 1, col++);
    if (table_.entry.location) {
        rows->addWidget(new QLabel(QStringLiteral("Alamat Unit Tanah dan/atau Bangunan (Luas M2)"), this), 0,
                        col);
        auto* location = new QLineEdit(this);
        location->setObjectName(QStringLiteral("txtfld_1"));
        binding_->bind(location, QStringLiteral("Lokasi"));
        SlipEntry::textFilter(50).apply(location);
        fld_.insert(1, location);
        rows->addWidget(location, 1, col);
        rows->setColumnStretch(col++, 2);
    }
    rows->addWidget(new QLabel(table_.grossTitle, this), 0, col);
    gross_ = boxes.amount(this, 4, table_.entry.grossField);
    rows->addWidget(gross_, 1, col);
    rows->setColumnStretch(col++, 1);
    rows->addWidget(new QLabel(table_.taxTitle, this), 0, col);
    tax_ = boxes.amount(this, 6, table_.entry.taxField);
    rows->addWidget(tax_, 1, col);
    rows->setColumnStretch(col++, 1);
    root->addLayout(rows);

    QLineEdit* remark = SspWindowParts::remarkRows(boxes, this, root, table_.remarkTitle,
                                                   QString::fromLatin1(table_.remarkField));
    // Called after the last box has been added to fld_, so that the map it gets is complete.
    SspWindowParts::markTyped(fld_);

    const SspWindowParts::Commands commands = SspWindowParts::commandRow(this, root);
    cmdSimpan_ = commands.save;
    cmdTutup_ = commands.close;
    cmdHelp_ = commands.help;
    if (table_.agentRows) {
        // SetFixedSize holds the window at the size its layout asks for, so the user cannot resize
        // it.
        if (!party) root->setSizeConstraint(QLayout::SetFixedSize);
        // Clicking the picker must not run the check of the box being left: the user may open it
        // just because that box is still empty or refused.
        mv::Validation::setCausesValidation(cmdNext_, false);
    }

    // Tab and Enter walk the entry in its order; each box's check runs on
    // leaving it.
    QWidget* afterDate = table_.entry.location ? fld(1) : gross_;
    // The counterparty comes first and the location is left out where the table has none. The
    // Enter links further down follow the same path, so a new box has to be added to both.
    QList<QWidget*> order;
    if (party) order << npwp_ << fld(2) << fld(3);
    order << nttp << date_;
    if (table_.entry.location) order << fld(1);
    order << gross_ << tax_ << remark << cmdSimpan_ << cmdTutup_ << cmdHelp_;
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    if (party) {
        mv::Validation::setCausesValidation(cmdNext_, false);
        // The check passes when no payment is open, as a refusal would hold the focus in an empty
        // window, and when the taxpayer does not collect, as the box is then disabled.
        mv::Validation::attach(npwp_, [this] { return !entry_ || !collector_ || payeeFrame().checkNpwp(); });
        mv::Validation::enterMovesOn(npwp_);
        mv::Validation::attach(fld(2), [this] { return !entry_ || payeeFrame().checkName(); });
        mv::Validation::enterMovesTo(fld(2), fld(3));
        mv::Validation::attach(fld(3), [this] { return !entry_ || payeeFrame().checkAddress(); });
        mv::Validation::enterMovesTo(fld(3), nttp);
        connect(cmdNext_, &QPushButton::clicked, this, [this] {
            // The code is set before the picker is built, so that the picker finds it there. The
            // chosen partner arrives through receivePartner(), and the focus moves on whether or
            // not one was chosen.
            shell().gKdFormPemanggil = partnerCode();
            frmDaftarWajibPajak picker(this);
            picker.exec();
            focusParty();
        });
    }
    mv::Validation::attach(nttp, [this] { return checkNttp(); });
    mv::Validation::enterMovesTo(nttp, date_);
    mv::Validation::attach(date_, [this] { return checkDate(); });
    mv::Validation::enterMovesTo(date_, afterDate);
    if (table_.entry.location) {
        mv::Validation::attach(fld(1), [this] { return checkLocation(); });
        mv::Validation::enterMovesTo(fld(1), gross_);
    }
    mv::Validation::attach(gross_, [this] { return checkGross(); });
    mv::Validation::enterMovesTo(gross_, tax_);
    mv::Validation::attach(tax_, [this] { return checkTax(); });
    mv::Validation::enterMovesTo(tax_, remark);
    mv::Validation::attach(remark, [this] { return checkRemark(); });
    mv::Validation::enterMovesTo(remark, cmdSimpan_);

    connect(cmdSimpan_, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    // The button takes the same way out as the window's close box, so closeEvent() removes a
    // placeholder in both cases.
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { help(); });
}

// ---- The counterparty ---------------------------------------------------------

PayeeFrame SelfPaidEntryWindow::payeeFrame() {
    // The frame is put together anew at each use from the boxes and the table's field names. It
    // needs a table with a counterparty: npwp_ and boxes 2 and 3 exist only then.
    PayeeFrame f;
    f.npwp = npwp_;
    f.name = fld(2);
    f.address = fld(3);
    f.next = fld(0);
    f.owner = this;
    f.partnerCode = partnerCode();
    // The three setters write through setCell(), so what the frame accepts stays in memory until
    // the save.
    f.setNpwp = [this](const QString& v) { setCell(table_.counterparty->npwpField, v); };
    f.setName = [this](const QString& v) { setCell(table_.counterparty->nameField, v); };
    f.setAddress = [this](const QString& v) { setCell(table_.counterparty->addressField, v); };
    f.focusNpwp = [this] { focusNpwp(); };
    return f;
}

void SelfPaidEntryWindow::focusNpwp() {
    npwp_->setFocus(Qt::OtherFocusReason);
    // The whole number is selected, so that typing replaces it.
    npwp_->selectAll();
}

// The partner dialogs write the three boxes only; leaving the NPWP box then
// looks the partner up and sets the record.
void SelfPaidEntryWindow::receivePartner(const PartnerPick& partner, Source) {
    // A table without a counterparty has no boxes for a partner, so a pick is ignored.
    if (!table_.counterparty) return;
    if (!collector_) {
        // The collector picked: the taxpayer's frame and the record at once.
        putPlainFormatted(fld(33), partner.npwp);
        putNameAddress(fld(32), fld(35), partner, false);
        // The cells are set here because the taxpayer's boxes have no check of their own that
        // would copy them on leaving.
        setCell("NPWP", partner.npwp);
        setCell("NMWP", partner.nama);
        setCell("ALM", partner.alamat);
        return;
    }
    resetMask(npwp_);
    putMasked(npwp_, partner.npwp);
    putNameAddress(fld(2), fld(3), partner, true);
}

// The partner picker beside the NPWP the taxpayer names: the counterparty's
// for a collector, the collector's (the taxpayer's frame) for any other.
void SelfPaidEntryWindow::placeParties() {
    // The button may stand in either grid from the last activation. Removing it from a layout that
    // does not hold it does nothing, so both are cleared without a test.
    agentGrid_->removeWidget(cmdNext_);
    partyGrid_->removeWidget(cmdNext_);
    (collector_ ? partyGrid_ : agentGrid_)->addWidget(cmdNext_, 0, 2, Qt::AlignLeft);
    cmdNext_->show();
    // Just one party is typed: a collector fills in the counterparty, while for any other taxpayer
    // its NPWP box is disabled and its name and address are locked.
    npwp_->setEnabled(collector_);
    payeeFrame().lock(!collector_);
    // Tab goes on to the NTPP from where the party's entry ends: the counterparty's address for a
    // collector, the picker for any other.
    if (collector_)
        setTabOrder(fld(3), fld(0));
    else
        setTabOrder(cmdNext_, fld(0));
}

// Where the entry of a party starts: the counterparty's NPWP, or the
// collector's picker.
void SelfPaidEntryWindow::focusParty() {
    if (collector_)
        focusNpwp();
    else
        cmdNext_->setFocus(Qt::OtherFocusReason);
}

// ---- Activation, a new payment, the binding ------------------------------

void SelfPaidEntryWindow::activate() {
    const Shell& s = shell();
    // Without a collection collector_ is true. A false value therefore implies that
    // table_.collection is set, which save() relies on when it reads the collector's message.
    collector_ = !table_.collection || table_.collection->collects(s.gJenisWP);
    // Must be settled before the entry starts, because checkRemark() reads the button's state to
    // choose where the focus goes.
    cmdSimpan_->setEnabled(table_.period.open());
    // The locks are set before the payment is bound, since bindEntry() may lock the party again
    // for a stored payment.
    if (table_.collection)
        placeParties();
    else if (table_.counterparty)
        payeeFrame().lock(true);
    // A new payment goes before the list mode. newEntry() clears gModeBaru as its last step, so a
    // creation that failed is tried again at the next activation.
    if (s.gModeBaru == 1)
        newEntry();
    else if (s.gModeDaftar == 1)
        bindEntry();
    if (table_.counterparty)
        focusParty();
    else
        fld(0)->setFocus(Qt::OtherFocusReason);
}

void SelfPaidEntryWindow::newEntry() {
    Shell& s = shell();
    entry_ = table_.make();
    // Set before the header is created, because the same number is stored with the placeholder and
    // then used by bindEntry() to load it.
    s.gNoBukti = QStringLiteral("-");
    {
        // The placeholder is committed in a scope of its own, which has ended before bindEntry()
        // reads the payment back.
        mv::ActionScope scope;
        if (!(entry_->pCreateHdr(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(), correction(),
                                 s.gNoBukti, QString(table_.entry.taxKind), s.gNamaWP, s.gAlamatWP,
                                 s.gTglSetor, {}, s.gJenisWP) &&
              scope.commit())) {
            entry_.reset();
            return;
        }
    }
    // The placeholder is no line of the list yet.
    seq_ = 0;
    // gModeBaru must still be 1 here: it makes bindEntry() keep the object made above and treat
    // the payment as an addition.
    if (!bindEntry()) {
        entry_.reset();
        return;
    }
    // The binding has just filled the box from the placeholder's record, so clearing comes after
    // it and the user starts with an empty NTPP.
    fld(0)->clear();
    // From here on another activation loads the placeholder by its number "-" and does not create
    // a second one.
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 0;
}

bool SelfPaidEntryWindow::bindEntry() {
    const Shell& s = shell();
    // Once newEntry() has cleared gModeBaru, "-" is what still marks a new payment, and
    // placeholderIsNew tells whether this table reads it so. With any other number and gModeBaru
    // off, the payment is a change.
    const bool adding = s.gModeBaru == 1 || (table_.placeholderIsNew && s.gNoBukti == u"-");
    // Outside the new mode the former object is replaced before loading, so nothing of the payment
    // shown earlier remains.
    if (s.gModeBaru != 1) entry_ = table_.make();
    if (!entry_) return false;
    if (!entry_->pGet(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(), correction(),
                      s.gNoBukti, QString(table_.entry.taxKind), s.gNamaWP, s.gAlamatWP, s.gTglSetor, seq_))
        return false;
    // A load can succeed and still find no row; the user is told, and newEntry() drops the object
    // on the false result.
    if (entry_->record().isNull() || entry_->record().isEmpty()) {
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        return false;
    }
    // Exactly one of the first two flags is true. The same three calls follow the load in
    // reloadKeepingBoxes(), and the two places must stay alike.
    entry_->pAssignStatus(adding, !adding, false);
    entry_->pAssignOldValues();
    entry_->pHitPjk(1);
    binding_->setRecord(entry_->record());
    const QDate date =
        store::variantCell(entry_->record(), QString::fromLatin1(table_.entry.dateField)).toDate();
    // A new payment starts at the period's start date even if its record holds another; a stored
    // one keeps its date, with the start date as the way out when that is not valid.
    date_->setDate(adding || !date.isValid() ? EntryRules::startDate(month(), year()) : date);
    if (table_.counterparty) {
        const QVariant npwp =
            store::variantCell(entry_->record(), QString::fromLatin1(table_.counterparty->npwpField));
        // A collected payment shows its party from the first: a taxpayer
        // that collects none is the party itself.
        const bool shown = table_.collection || !adding;
        // The box is filled by hand because it is not bound to the record. A new payment of a
        // table without a collection leaves it blank, as does a NULL cell.
        npwp_->setDigits(!shown || mv::vb::IsNull(npwp) ? QString() : mv::vb::CStr(npwp));
        // A registered party of a stored payment is the partner's.
        if (table_.collection && collector_ && !adding && !SlipEntry::isWithoutNpwp(npwp_->digits()))
            payeeFrame().lock(true);
    }
    // The words are made from the tax box, so they come after setRecord() has filled it.
    showWords();
    return true;
}

// The payment as stored (after a save that did not land), the boxes left as
// the user typed them: the save takes every value from the boxes.
void SelfPaidEntryWindow::reloadKeepingBoxes() {
    // There is work to do only if a payment is open and its record has gone. A record that is
    // still there is kept with the values already written to it.
    if (!entry_ || !(entry_->record().isNull() || entry_->record().isEmpty())) return;
    const Shell& s = shell();
    // gModeBaru cannot tell here, as newEntry() has cleared it by the time a payment can be saved;
    // the placeholder's number can.
    const bool adding = s.gNoBukti == u"-";
    // The payment is loaded into a second object that replaces entry_ once it has succeeded. The
    // binding is left alone, since setting the record would overwrite what the user typed.
    auto again = table_.make();
    if (!again->pGet(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(), correction(), s.gNoBukti,
                     QString(table_.entry.taxKind), s.gNamaWP, s.gAlamatWP, s.gTglSetor, seq_))
        return;
    again->pAssignStatus(adding, !adding, false);
    again->pAssignOldValues();
    again->pHitPjk(1);
    entry_ = std::move(again);
}

void SelfPaidEntryWindow::showWords() {
    // When no words can be made from the value, the line keeps its former text.
    if (const std::optional<QString> words = EntryRules::wordsLine(tax_->value())) fld(9)->setText(*words);
}

void SelfPaidEntryWindow::releaseEntry() {
    // With entry_ gone first, a check that runs while the boxes go blank finds no payment and
    // writes nothing.
    entry_.reset();
    binding_->setRecord(mv::Recordset());
}

// The placeholder of a new payment, removed as one action.
bool SelfPaidEntryWindow::discardPlaceholder() {
    const Shell& s = shell();
    // Having nothing to remove counts as success. A payment with a number of its own is not "-",
    // so this method cannot delete it.
    if (s.gNoBukti != u"-" || !entry_) return true;
    mv::ActionScope scope;
    return entry_->pDelete(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(), correction(),
                           s.gNoBukti, QString(table_.entry.taxKind), s.gNamaWP, s.gAlamatWP, s.gTglSetor) &&
           scope.commit();
}

// ---- Field checks -----------------------------------------------------------

bool SelfPaidEntryWindow::checkNttp() {
    const QString text = fld(0)->text();
    if (text.isEmpty()) {
        mv::info(QStringLiteral("NTPP Harus Diisi"));
        return false;
    }
    // The length is taken without outer blanks: sixteen digits with a blank behind pass, while
    // three blanks get past the empty test and are refused here.
    if (text.trimmed().size() != 16) {
        mv::info(QStringLiteral("Data NTPP Harus 16 Digit"));
        return false;
    }
    const std::optional<bool> free = ntppFree(text.trimmed());
    // The look-up has already told its failure, so the box keeps the focus without a second
    // message.
    if (!free) return false;
    if (!*free) {
        refuseTakenNtpp();
        return false;
    }
    setCell("NTTP", text.trimmed());
    return true;
}

std::optional<bool> SelfPaidEntryWindow::ntppFree(const QString& ntpp) {
    // The answer has three states: true for a free number, false for a taken one, nothing when the
    // look-up failed. These cases are free without asking the database.
    if (!table_.ntppOncePerReturn || ntpp == kNoNtpp || !entry_) return true;
    const Shell& s = shell();
    const mv::Recordset found = entry_->pCheckNTTP(s.gNPWP, year(), ntpp, month(), correction());
    if (!found) return std::nullopt;  // the look-up said why
    return SlipEntry::numberFree(found, s.gModeUbah == 1, s.gNoBukti);
}

void SelfPaidEntryWindow::refuseTakenNtpp() {
    const Shell& s = shell();
    mv::info(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
    // While a stored payment is changed its own number comes back; for a new one the box is
    // emptied, so that "-" does not appear in it.
    fld(0)->setText(s.gModeUbah == 1 ? s.gNoBukti : QString());
}

bool SelfPaidEntryWindow::checkDate() {
    // Leaving the picker does not refuse a date; whether it fits the tax month is tested by
    // save().
    setCell(table_.entry.dateField, date_->date());
    return true;
}

bool SelfPaidEntryWindow::checkLocation() {
    const QString text = fld(1)->text();
    if (text.isEmpty()) {
        mv::info(QStringLiteral("Lokasi Unit Tanah/Bangunan Harus Diisi"));
        return false;
    }
    setCell("Lokasi", text);
    return true;
}

bool SelfPaidEntryWindow::checkGross() {
    if (refusedAsNumber(gross_)) return false;
    // The fraction is cut, not rounded: 1500.75 is kept as 1500. save() does the same, so both
    // ways store one value.
    setCell(table_.entry.grossField, std::floor(gross_->enteredValue().toDouble()));
    return true;
}

bool SelfPaidEntryWindow::checkTax() {
    const std::optional<double> tax =
        SspWindowParts::acceptedTax(tax_, gross_, table_.taxNotAboveZero, table_.taxNotBelowGross);
    // An empty result means the tax was refused, and the cell and the words then stay as they
    // were.
    if (!tax) return false;
    setCell(table_.entry.taxField, *tax);
    showWords();
    return true;
}

bool SelfPaidEntryWindow::checkRemark() {
    // The table's message also serves as the switch: an empty text means that the remark may be
    // left out.
    if (!table_.remarkRequired.isEmpty() && fld(13)->text().isEmpty()) {
        mv::info(table_.remarkRequired);
        return false;
    }
    setCell(table_.remarkField, fld(13)->text());
    // The remark is the last box. With saving off, Enter would lead to a disabled button, so the
    // focus is sent to the close button and the false result stops the normal move; the remark
    // itself is already in the record.
    if (!cmdSimpan_->isEnabled()) mv::Validation::redirect(cmdTutup_);
    return cmdSimpan_->isEnabled();
}

// ---- Save, No, close --------------------------------------------------------

// The collector a taxpayer that collects none named: the digits of its box.
QString SelfPaidEntryWindow::collectorDigits() const {
    // The box shows the number with its punctuation, which is dropped here: "12.345" gives
    // "12345", and a box without digits gives an empty text.
    QString out;
    for (QChar c : fld(33)->text())
        if (c.isDigit()) out += c;
    return out;
}

// The NTPP, the PPh and the party the entry names.
bool SelfPaidEntryWindow::complete(const PayeeFrame& party) const {
    const QVariant tax = tax_->value();
    if (fld(0)->text().trimmed().isEmpty() || !tax.isValid() || tax.toDouble() <= 0) return false;
    // Without a counterparty the NTPP and a tax above zero are enough.
    if (!table_.counterparty) return true;
    // A taxpayer that collects none must have picked its collector, so the number, name and
    // address of the taxpayer's frame are what counts.
    if (!collector_)
        return !collectorDigits().isEmpty() && !fld(32)->text().trimmed().isEmpty() &&
               !fld(35)->text().trimmed().isEmpty();
    // Name and address of the counterparty are required in either case, its NPWP only where the
    // table has a collection.
    return (!table_.collection || !npwp_->digits().isEmpty()) && !party.nameText().isEmpty() &&
           !party.addressText().isEmpty();
}

void SelfPaidEntryWindow::save() {
    if (!entry_) return;
    // The box still being typed in gives its value first, as leaving it would.
    if (!mv::Validation::checkFocused(this) || !entry_) return;
    Shell& s = shell();
    // Asked first of the entry's tests, since a collector must have an NPWP; the focus goes to the
    // picker, the one way to name another.
    if (!collector_ && SlipEntry::isWithoutNpwp(collectorDigits())) {
        mv::info(table_.collection->collectorWithoutNpwp);
        cmdNext_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The tax month, or from its first day on, from its numbers.
    const QDate paid = date_->date();
    // Without dateInTaxMonth a later payment is accepted: for March 2009 the 28th of February is
    // refused, while the 1st of March and the 10th of April pass.
    if (table_.dateInTaxMonth ? !EntryRules::dateInPeriod(paid, month(), year())
                              : paid < QDate(year(), month(), 1)) {
        mv::info(QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        date_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The location and the remark are tested again because their checks run on leaving the box,
    // and the user may not have been in it.
    if (table_.entry.location && fld(1)->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
        fld(1)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!table_.remarkRequired.isEmpty() && fld(13)->text().isEmpty()) {
        mv::info(table_.remarkRequired);
        fld(13)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed look-up stops the save as a taken NTPP does.
    const std::optional<bool> free = ntppFree(fld(0)->text().trimmed());
    if (!free) return;
    if (!*free) {
        refuseTakenNtpp();
        fld(0)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // One frame serves the test in complete() and the writing below. Without a counterparty it
    // stays empty, and complete() does not read it.
    const PayeeFrame party = table_.counterparty ? payeeFrame() : PayeeFrame();
    if (!complete(party)) {
        const SelfPaidCollection* c = table_.collection;
        EntryBoxes::warn(c ? c->incomplete.arg(collector_ ? c->collectedParty : c->collectorParty)
                           : table_.incomplete);
        return;
    }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel goes back to the entry with the placeholder and boxes untouched, whereas No gives the
    // payment up.
    if (answer == mv::Answer::Cancel) return;
    if (answer == mv::Answer::Yes) {
        // Declared outside the block, so that a failed save has been rolled back at the scope's
        // end before reloadKeepingBoxes() reads the payment again.
        bool landed = false;
        {
            mv::BusyCursor busy;
            mv::ActionScope scope;
            // The boxes as they stand are what is stored, the picker's date
            // among them.
            setCell("NTTP", fld(0)->text().trimmed());
            setCell(table_.entry.dateField, date_->date());
            if (table_.entry.location) setCell("Lokasi", fld(1)->text());
            setCell(table_.entry.grossField, std::floor(gross_->enteredValue().toDouble()));
            setCell(table_.entry.taxField, std::floor(tax_->enteredValue().toDouble()));
            setCell(table_.remarkField, fld(13)->text());
            // For a taxpayer that collects none, the record's own NPWP, NMWP and ALM name the
            // collector picked; the counterparty's cells are not rewritten.
            if (!collector_) {
                setCell("NPWP", collectorDigits());
                setCell("NMWP", fld(32)->text().trimmed());
                setCell("ALM", fld(35)->text().trimmed());
            } else if (table_.counterparty) {
                setCell(table_.counterparty->npwpField, npwp_->digits());
                setCell(table_.counterparty->nameField, party.nameText());
                setCell(table_.counterparty->addressField, party.addressText());
            }
            // When the number cannot be had, landed stays false and the scope ends without a
            // commit.
            const std::optional<double> next = entry_->pGetMaxSeqNo(month(), year(), correction(), 0);
            if (next) {
                // The record gets the new line number while seq_ keeps the old one, which
                // removeLine() needs to find the line being replaced.
                setCell("SEQ", *next);
                selfpaid::SelfPaidList list(table_.entry.list);
                // The chain stops at the first failure, so the commit is reached only after the
                // old line is gone, the record stored and a typed partner added. A table with
                // saveRemovesLine skips the separate removal, and one without a typed counterparty
                // skips the partner.
                landed = (table_.entry.saveRemovesLine ||
                          list.removeLine(month(), year(), correction(), s.gNoBukti, 0, seq_)) &&
                         entry_->pUpdate() &&
                         (!table_.counterparty || !collector_ ||
                          SlipEntry::addPartnerWithoutNpwp(npwp_->digits(), party.nameText(),
                                                           party.addressText())) &&
                         scope.commit();
            }
        }
        // A save that did not land keeps the payment on screen, to be saved
        // again; the class may have let its record go.
        if (!landed) {
            reloadKeepingBoxes();
            // The payment stays open, so neither the next entry nor the release below may run.
            return;
        }
        // The boxes bound to the payment go blank with it: the message first,
        // over the payment as saved.
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
        releaseEntry();
    } else {
        // A placeholder that could not be removed stays open, so that entry_ is still there for
        // another try.
        if (!discardPlaceholder()) return;
        releaseEntry();
    }
    if (SspWindowParts::nextEntry(this, fld_)) {
        // This box is not bound to the record, so releaseEntry() has not emptied it.
        if (npwp_) npwp_->setDigits(QString());
        activate();
    }
}

// The placeholder's removal needs entry_, so it must run before the release: with entry_ gone,
// discardPlaceholder() would report success and delete nothing. After a save that landed there is
// no payment left, and it has nothing to do.
void SelfPaidEntryWindow::closeEvent(QCloseEvent* event) {
    SspWindowParts::closeEntry(
        this, closing_, [this] { discardPlaceholder(); }, [this] { releaseEntry(); }, table_.listWindow);
    QWidget::closeEvent(event);
}
