/*
 * Enters one row of foreign income with its PPh 24 credit and stores it through CFPPh24. The
 * constructor builds the boxes and their rules once; activate() then loads or creates an entry,
 * according to the shell's mode flags, and binds its record to the boxes. Each rule writes an
 * accepted value into entry_, and save() stores the whole and moves on to a new entry or closes. A
 * new entry exists from the start as a provisional document, which provisional_ marks so that
 * discard() can delete it. An empty entry_ means nothing is loaded, and the rules and save() then
 * do nothing.
 */
#include "frmPPhPs24.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Boxes15.h"
#include "EntryRules.h"
#include "Family15.h"
#include "Shell.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/SlipEntry.h"
#include "frmMenu.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/StoredText.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmPPhPs24"), [](QWidget* parent) {
    return std::make_unique<frmPPhPs24>(parent);
});

// These two name the kind of document to pDelete_Bukti when discard() removes a provisional entry.
const QString kForm = QString(Family15::kPPh24Entry);
const QString kKind = QStringLiteral("05");

// The cell a box shows and the box of a cell (the window's map).
const char* cellAt(int box) {
    return boxes15::pph24Entry().cellAt(box);
}
QString fieldAt(int box) {
    return QString::fromLatin1(cellAt(box));
}
// Runs during static initialisation for the constants below, so a cell name absent from the map
// trips the assert at start-up in a build with asserts on.
int boxOf(const char* cell) {
    const int box = boxes15::pph24Entry().boxOf(QString::fromLatin1(cell));
    Q_ASSERT(box >= 0);
    return box;
}

// The boxes typed in.
const int kCountry = boxOf("NegSP");
// The box numbers are looked up by cell name, so the rest of the window follows the map if its
// numbering changes.
const int kGross = boxOf("JmlBruto");
const int kForeignTax = boxOf("JmlPjkLN");
const int kCredit = boxOf("PPh24");
const int kRemarks = boxOf("INVOICE");

// Empty or non-numeric text gives 0; " 07 " gives 7.
int number(const QString& text) {
    return text.trimmed().toInt();
}

}  // namespace

// build() has to come first, because activate() uses the binding, the boxes and the buttons it
// creates.
frmPPhPs24::frmPPhPs24(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPPhPs24"));
    setWindowTitle(QStringLiteral("PERHITUNGAN PPh PASAL 24"));
    build();
    mv::FormActivation::attach(this, [this] { activate(); });
    mv::Help::bindPageKey(this, helpPage());
}

frmPPhPs24::~frmPPhPs24() = default;

// Read from the shell at every call and not kept here. The period must therefore stay the same
// from the creation of a provisional document until it is stored or discarded, since each step
// builds its key from it.
int frmPPhPs24::month() const {
    return number(shell().period(CodeSets::Article::PPh15).month);
}
int frmPPhPs24::year() const {
    return number(shell().period(CodeSets::Article::PPh15).year);
}
int frmPPhPs24::correction() const {
    return number(shell().period(CodeSets::Article::PPh15).correction);
}

// The cast is unchecked and holds only for kGross, kForeignTax and kCredit, the indexes under
// which build() puts an AmountBox; the other entries are plain line edits.
mv::AmountBox* frmPPhPs24::amount(int index) const {
    return static_cast<mv::AmountBox*>(fld_.value(index));
}

// The agent and period boxes are locked and only show the record; country, amounts and remarks are
// typed. All of them go into fld_ under their box number, which is how the rules and save() find
// them.
void frmPPhPs24::build() {
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    const auto shown = [this](const char* cell, mv::RecordBinding::Format format, QWidget* parent) {
        const int index = boxOf(cell);
        auto* b = new QLineEdit(parent);
        b->setObjectName(QStringLiteral("txtfld_%1").arg(index));
        binding_->bind(b, fieldAt(index), format);
        mv::setEntryLocked(b, true);
        if (format == mv::RecordBinding::Whole) b->setAlignment(Qt::AlignCenter);
        fld_.insert(index, b);
        return b;
    };

    auto* agent = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto* ag = new QGridLayout(agent);
    ag->addWidget(new QLabel(QStringLiteral("N.P.W.P"), agent), 0, 0);
    ag->addWidget(shown("NPWP", mv::RecordBinding::Npwp, agent), 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("Nama"), agent), 1, 0);
    ag->addWidget(shown("NmWP", mv::RecordBinding::Text, agent), 1, 1, 1, 3);
    ag->addWidget(new QLabel(QStringLiteral("Alamat"), agent), 2, 0);
    ag->addWidget(shown("ALMP", mv::RecordBinding::Text, agent), 2, 1, 1, 3);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), agent));
    for (const char* cell : {"MS_PAJAK", "TH_PAJAK"}) {
        QLineEdit* b = shown(cell, mv::RecordBinding::Whole, agent);
        b->setMaximumWidth(60);
        period->addWidget(b);
    }
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), agent));
    QLineEdit* corr = shown("KD_PEMBETULAN_KE", mv::RecordBinding::Whole, agent);
    corr->setMaximumWidth(50);
    period->addWidget(corr);
    period->addStretch();
    ag->addLayout(period, 3, 0, 1, 4);
    ag->setColumnStretch(1, 1);
    ag->setColumnStretch(3, 2);
    outer->addWidget(agent);

    auto* body = new QGroupBox(this);
    auto* g = new QGridLayout(body);
    const char* heads[] = {"No.", "Negara Sumber Penghasilan", "Jumlah Bruto (Rp.)",
                           "         Jumlah Pajak Terutang                 Yang Dibayar Diluar Negeri (Rp.)",
                           "        PPh Pasal 24 Yang Dapat       Diperhitungkan (Rp.)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), body);
        h->setTextFormat(Qt::PlainText);
        h->setWordWrap(true);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
        // The first column gets no number, so 1 to 4 stand under the other four headings.
        if (c > 0) {
            auto* n = new QLabel(QString::number(c), body);
            n->setAlignment(Qt::AlignCenter);
            g->addWidget(n, 1, c);
        }
    }
    g->addWidget(new QLabel(QStringLiteral("1."), body), 2, 0, Qt::AlignCenter);
    auto* country = new QLineEdit(body);
    country->setObjectName(QStringLiteral("txtfld_%1").arg(kCountry));
    binding_->bind(country, fieldAt(kCountry), mv::RecordBinding::Text);
    SlipEntry::textFilter(50).apply(country);
    fld_.insert(kCountry, country);
    g->addWidget(country, 2, 1);
    int column = 2;
    // The order of this list decides the columns: gross in 2, foreign tax in 3, credit in 4, each
    // under its heading.
    for (const int index : {kGross, kForeignTax, kCredit}) {
        auto* b = new mv::AmountBox(body);
        b->setObjectName(QStringLiteral("txtfld_%1").arg(index));
        b->setSignAllowed(false);
        b->setEditLength(15);
        binding_->bind(b, fieldAt(index), mv::RecordBinding::Amount);
        fld_.insert(index, b);
        g->addWidget(b, 2, column++);
    }
    g->addWidget(new QLabel(QStringLiteral("Terbilang"), body), 3, 0);
    words_ = new QLineEdit(body);
    words_->setObjectName(QStringLiteral("txtTerbilang"));
    mv::setEntryLocked(words_, true);
    g->addWidget(words_, 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Keterangan"), body), 4, 0);
    auto* remarks = new QLineEdit(body);
    remarks->setObjectName(QStringLiteral("txtfld_%1").arg(kRemarks));
    binding_->bind(remarks, fieldAt(kRemarks), mv::RecordBinding::Text);
    SlipEntry::textFilter(100).apply(remarks);
    fld_.insert(kRemarks, remarks);
    g->addWidget(remarks, 4, 1, 1, 4);
    g->setColumnStretch(1, 3);
    for (int c = 2; c < 5; ++c) {
        g->setColumnStretch(c, 2);
        g->setColumnMinimumWidth(c, 150);
    }
    outer->addWidget(body);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdUpdate_ = mv::addButton(buttons, this, "cmdUpdate", QStringLiteral("&Simpan"));
    cmdTutup_ = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    cmdHelp_ = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    outer->addLayout(buttons);
    // Closing and help must stay reachable from a box whose rule would refuse, such as a country
    // still empty.
    for (QWidget* b : {static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(b, false);

    // Wraps a rule for the box's validation. Without an entry it passes at once, as the rules
    // write through entry_. The words are refreshed after a refusal too; they come from the
    // record, which a refused value has not reached.
    const auto checked = [this](QWidget* box, bool (frmPPhPs24::*rule)()) {
        mv::Validation::attach(box, [this, rule] {
            if (!entry_) return true;
            const bool ok = (this->*rule)();
            refreshWords();
            return ok;
        });
    };
    checked(country, &frmPPhPs24::checkCountry);
    checked(fld_.value(kGross), &frmPPhPs24::checkGross);
    checked(fld_.value(kForeignTax), &frmPPhPs24::checkForeignTax);
    checked(fld_.value(kCredit), &frmPPhPs24::checkCredit);
    // Remarks have no rule and may stay empty; save() does not ask for them either.
    mv::Validation::attach(remarks, [this, remarks] {
        if (entry_) entry_->set(cellAt(kRemarks), remarks->text());
        return true;
    });
    const int chain[] = {kCountry, kGross, kForeignTax, kCredit, kRemarks};
    // Five boxes make four links. Where Enter leads from the last box is set in activate(), since
    // it depends on the period.
    for (int i = 0; i + 1 < 5; ++i) {
        mv::Validation::enterMovesTo(fld_.value(chain[i]), fld_.value(chain[i + 1]));
        QWidget::setTabOrder(fld_.value(chain[i]), fld_.value(chain[i + 1]));
    }
    QWidget::setTabOrder(remarks, cmdUpdate_);
    QWidget::setTabOrder(cmdUpdate_, cmdTutup_);
    QWidget::setTabOrder(cmdTutup_, cmdHelp_);

    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { mv::guarded([this] { save(); }); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [] { mv::Help::showPage(helpPage()); });
}

// ---- Activation ---------------------------------------------------------------

void frmPPhPs24::activate() {
    Shell& s = shell();
    // Saving is open only while the period is active. Otherwise Enter in the remarks goes to the
    // close button, because a disabled button cannot take the focus.
    cmdUpdate_->setEnabled(s.period(CodeSets::Article::PPh15).active);
    mv::Validation::enterMovesTo(fld_.value(kRemarks),
                                 s.period(CodeSets::Article::PPh15).active ? cmdUpdate_ : cmdTutup_);
    // Prepared in a local and moved into entry_ only once it has loaded, so the rules never work
    // on a half-loaded entry.
    auto entry = std::make_unique<CFPPh24>();
    bool loaded = false;
    // New mode wins if both flags are 1; if neither is, nothing loads and the window closes. A new
    // entry is first created under the provisional number and then read back, so new and chosen
    // entries both reach the boxes through pGetPPh24().
    if (s.gModeBaru == 1) {
        s.gNoBukti = Family15::provisionalNoBukti();
        QString text;
        try {
            text =
                mv::stored::join({month(), year(), QString(), s.gNPWP, s.gNamaWP, s.gAlamatWP, correction()});
        } catch (const mv::Error& e) {
            mv::showError(e);
        }
        // The text is empty if join() threw, and then no document is created.
        if (!text.isEmpty()) {
            mv::ActionScope scope;
            // True only if the creation succeeded and was committed; commit() is not called after
            // a failed creation.
            provisional_ =
                entry->pCreatePPh24Hdr(s.gNPWP, s.gNamaWP, month(), year(), correction(), s.gNoBukti, text) &&
                scope.commit();
        }
        loaded = provisional_ && entry->pGetPPh24(s.gNPWP, month(), year(), correction(), s.gNoBukti);
        if (loaded) {
            entry->pAssignStatus(true, false, false);
            entry->pAssignOldValues();
            entry->Inisialisasi();
        }
    } else if (s.gModeDaftar == 1) {
        provisional_ = false;
        loaded = entry->pGetPPh24(s.gNPWP, month(), year(), correction(), s.gNoBukti);
        // The read can succeed and still leave no current row; that counts as not loaded.
        if (loaded && entry->rs15Form().position() < 0) {
            mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
            loaded = false;
        }
        if (loaded) {
            entry->pAssignStatus(false, true, false);
            entry->pAssignOldValues();
        }
    }
    // The binding gets an empty record so that the boxes let go of the former one. The close is
    // queued with a zero timer and so runs after activate() has returned, not in the middle of the
    // activation.
    if (!loaded) {
        entry_.reset();
        binding_->setRecord(mv::Recordset());
        QTimer::singleShot(0, this, [this] { mv::CloseQuery::closeWindow(this); });
        return;
    }
    entry_ = std::move(entry);
    binding_->setRecord(entry_->rs15Form());
    // refreshWords() leaves the line alone when wordsLine() gives nothing, so without this the
    // words of the previous entry could remain.
    words_->clear();
    refreshWords();
    fld_.value(kCountry)->setFocus(Qt::OtherFocusReason);
}

void frmPPhPs24::refreshWords() {
    if (!entry_) return;
    // Taken from the record and not from the box, so the words follow the last accepted credit.
    if (const auto w = EntryRules::wordsLine(entry_->rs15Form().value(QStringLiteral("PPh24"))))
        words_->setText(*w);
}

// ---- Entry --------------------------------------------------------------------

bool frmPPhPs24::checkCountry() {
    QLineEdit* box = fld_.value(kCountry);
    if (box->text().trimmed().isEmpty()) {
        mv::info(QStringLiteral("Data Negara Sumber Penghasilan Harus Diisi"));
        return false;
    }
    // The trim above serves only the test for emptiness; the text goes in with any spaces around
    // it.
    entry_->set(cellAt(kCountry), box->text());
    return true;
}

namespace {

// The box's number, or the refusal of a text that is none.
std::optional<double> typed(mv::AmountBox* box) {
    // The refusal comes before the conversion, so a text that is no number never reaches a rule as
    // a figure.
    if (EntryBoxes::refusedAsNumber(box)) return std::nullopt;
    box->setMaxLength(19);
    return box->enteredValue().toDouble();
}

// Returns false in every case, so that a rule can show its message and fail in one statement.
bool refuse(const char* text) {
    mv::info(QString::fromLatin1(text));
    return false;
}

}  // namespace

// A gross equal to the foreign tax or the credit passes here; those boxes
// refuse equality themselves.
bool frmPPhPs24::checkGross() {
    const auto g = typed(amount(kGross));
    if (!g) return false;
    if (*g <= 0) return refuse("Jumlah Bruto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    // Needed for a gross changed after the other boxes were filled: with a foreign tax of 1000,
    // lowering the gross to 900 is refused here.
    if (EntryBoxes::shown(amount(kForeignTax)) > *g)
        return refuse("Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang");
    if (EntryBoxes::shown(amount(kCredit)) > *g)
        return refuse("Jumlah Bruto Tidak Boleh Lebih Kecil Dari PPh Pasal 24");
    // The checks use the full figure, while the record receives its whole part: 1500.75 goes in as
    // 1500.
    entry_->set(cellAt(kGross), mv::vb::Int(*g));
    return true;
}

bool frmPPhPs24::checkForeignTax() {
    const auto t = typed(amount(kForeignTax));
    if (!t) return false;
    if (*t <= 0) return refuse("Jumlah Pajak Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    // Measured against the gross on screen, so the gross has to be typed first. With a gross of
    // 1000, a tax of 1000 is refused and 999 passes.
    if (*t >= EntryBoxes::shown(amount(kGross)))
        return refuse("Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto");
    entry_->set(cellAt(kForeignTax), mv::vb::Int(*t));
    return true;
}

bool frmPPhPs24::checkCredit() {
    const auto c = typed(amount(kCredit));
    if (!c) return false;
    if (*c <= 0) return refuse("PPh Pasal 24 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    // The credit is held against the foreign tax, not the gross: with a gross of 1000 and a tax of
    // 200, a credit of 200 is refused and 150 passes.
    if (*c >= EntryBoxes::shown(amount(kForeignTax)))
        return refuse("PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang");
    entry_->set(cellAt(kCredit), mv::vb::Int(*c));
    return true;
}

// ---- Save, close --------------------------------------------------------------

void frmPPhPs24::save() {
    // Yes stores the entry, No discards it if it is new, and Cancel leaves everything as it is.
    // After Yes or No the window goes on to a new entry, or closes when gModeUbah is 1.
    if (!entry_) return;
    // The box still being typed in gives its value first, as leaving it would.
    if (!mv::Validation::checkFocused(this) || !entry_) return;
    const QString credit = fld_.value(kCredit)->text().trimmed();
    // The rules run as boxes are left, so a box never visited is caught only here. The credit test
    // does not depend on the index: a credit of "0" brings the message on the first pass, even
    // with all boxes filled.
    for (int index : {kCountry, kGross, kForeignTax, kCredit})
        if (fld_.value(index)->text().trimmed().isEmpty() || credit == u"0") {
            mv::msgBox(
                QStringLiteral("Negara Sumber Penghasilan, Jumlah Bruto, Jumlah Pajak Terutang/Dibayar ") +
                    QStringLiteral("di Luar Negeri dan PPh Pasal 24 Yang Dapat ") +
                    QStringLiteral("Diperhitungkan Harus Diisi Dengan Lengkap !"),
                mv::Buttons::Ok, mv::Icon::Exclamation, QStringLiteral("PERINGATAN"));
            return;
        }
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == mv::Answer::Cancel) return;
    if (answer == mv::Answer::Yes) {
        bool landed = false;
        {
            // The inner block ends the action and the busy cursor before any message appears.
            // commit() is reached only if store() succeeded.
            mv::BusyCursor busy;
            mv::ActionScope scope;
            landed = store() && scope.commit();
        }
        // A save that did not land keeps the entry on screen to be saved again.
        if (!landed) return;
        entry_.reset();
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    } else if (!discard()) {
        // The provisional document could not be deleted, so the entry stays on screen and the mode
        // flags stay unchanged.
        return;
    }
    Shell& s = shell();
    // Set before activate(), which reads these flags and so creates the next provisional document.
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    // An entry opened for change ends the window here; closeEvent() clears gModeUbah.
    if (s.gModeUbah == 1) {
        mv::CloseQuery::closeWindow(this);
        return;
    }
    activate();
}

// The entry and the return, its list line (a chosen entry's old line first)
// and the list's PPh 24 totals, inside the save's action.
bool frmPPhPs24::store() {
    // Uses entry_ unchecked and opens no action of its own, so the caller must have an entry and
    // hold the scope, as save() does.
    const Shell& s = shell();
    return entry_->storeEntry(s.gNPWP, s.gNamaWP, s.gAlamatWP, month(), year(), correction(), s.gNoBukti,
                              s.gModeUbah == 1 ? 1 : 0);
}

// A new entry's provisional document goes; a chosen entry stays as stored.
bool frmPPhPs24::discard() {
    // Nothing to delete counts as success, so save() carries on after No on a chosen entry.
    if (!provisional_) return true;
    const Shell& s = shell();
    CFPPh24 fresh;
    // The document can exist without entry_, for instance when activate() created it but could not
    // read it back. The delete is keyed by its arguments, so an empty CFPPh24 serves as well.
    CFPPh24& entry = entry_ ? *entry_ : fresh;
    mv::ActionScope scope;
    if (!(entry.pDelete_Bukti(s.gNPWP, kForm, kKind, month(), year(), correction(),
                              Family15::provisionalNoBukti(), Family15::taxKind()) &&
          scope.commit()))
        return false;
    // Cleared only after the commit, so a failed delete leaves the mark and a later call tries
    // again.
    provisional_ = false;
    entry_.reset();
    return true;
}

void frmPPhPs24::closeEvent(QCloseEvent* event) {
    // closing_ lets the clean-up run once, even if another close event arrives. discard() comes
    // before entry_ is released so that it can use it, and the mode flags are back to a new entry
    // before the list opens.
    if (!closing_) {
        closing_ = true;
        hide();
        discard();
        entry_.reset();
        binding_->setRecord(mv::Recordset());
        Shell& s = shell();
        s.gModeBaru = 1;
        s.gModeDaftar = 0;
        s.gModeUbah = 0;
        showList();
    }
    QWidget::closeEvent(event);
}

void frmPPhPs24::showList() {
    frmMenu* menu = frmMenu::instance();
    const QString list = QStringLiteral("frmD113209");
    // Without the menu window or a registered list the close simply ends with no list shown.
    if (!menu || !mv::WindowRegistry::contains(list)) return;
    // release() gives the window up to the menu; otherwise w would destroy it at the end of this
    // statement.
    if (auto w = mv::WindowRegistry::create(list, nullptr)) menu->openChild(w.release());
}
