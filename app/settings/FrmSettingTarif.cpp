#include "FrmSettingTarif.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ChildFrame.h"
#include "RateFields.h"
#include "Regulations2326.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/Database.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

using RateFields::label;

const mv::WindowRegistration registration(QStringLiteral("FrmSettingTarif"), [](QWidget* parent) {
    return std::make_unique<FrmSettingTarif>(parent);
});

const QString kCaption = QStringLiteral("Setting Tarif REd Evuv");

// A row of a rate table: its number (empty under a group), its label and
// what its rate field holds before the load replaces it (and keeps after a
// load that failed, which then cannot be saved); a group's heading has no
// field. The fields are the catalogue's rows of the tab's article, in their
// order (RateSettings::catalogue()).
struct RateRow {
    const char* no;
    const char* label;
    std::optional<double> initial;
};

const RateRow kPasal4[] = {
    {"1", "Hadiah Undian", 25},
    {"2", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", {}},
    {"", "a) Bagi Wajib Pajak Dalam Negeri", 20},
    {"", "b) Bagi Wajib Pajak Luar Negeri", 20},
    {"3", "Penjualan Saham dan atau Obligasi Yang Diperdagangkan Di Bursa Efek :", {}},
    {"", "a) Saham Pendiri", 0.5},
    {"", "b) Bukan Saham Pendiri", 0.1},
    {"", "c) Obligasi", 20},
    {"4", "Sewa Tanah dan/atau Bangunan", 10},
    {"5", "Jasa Pelaksanaan Konstruksi", 2},
    {"6", "Jasa Perencanaan Kosnstruksi", 4},
    {"7", "Jasa Pengawasan Konstruksi", 4},
    {"8", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)", 4},
    {"9", "Bunga dan Diskonto Obligasi Yang Diperdagangkan/Dilaporkan Perdagangannya", 20},
};
// The first label reads "DibayarkanTerutang", without the slash of the other two:
// that is the label the window shows, though the stored row's description has it.
const RateRow kPasal15[] = {
    {"1", "Imbalan Yang DibayarkanTerutang Kepada Perusahaan Pelayaran DN", 0},
    {"2", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN", 0},
    {"3", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN", 0},
};
const RateRow kPasal21[] = {
    {"1", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian", 5},
    {"2", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli", 15},
    {"3",
     "Honor Dan Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota "
     "TNI/POLRI, dan Pensiunan",
     15},
    {"4",
     "Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua Yang Dibayarkan Sekaligus",
     {}},
};
const RateRow kPasal22[] = {
    {"1", "PPh Atas Impor Dengan Angka Pengenal Impor (API)", 2.5},
    {"2", "PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)", 7.5},
    {"3", "Industri Semen", 0.25},
    {"4", "Industri Kertas", 0.1},
    {"5", "Industri Baja", 0.3},
    {"6", "Industri Otomotif", 0.45},
    {"7", "Industri/Ekportir Sektor Perhutanan, Perkebunan, Pertanian, dan Perikanan", 1.5},
    {"8", "Penjualan Rokok Dalam Negeri", 0.15},
};
const RateRow kPasal23[] = {
    {"1", "Dividen", 15},
    {"2", "Bunga", 15},
    {"3", "Bunga / Diskonto Obligasi", 15},
    {"4", "Royalti", 15},
    {"5", "Hadiah dan Penghargaan", 15},
    {"6", "Sewa dan Penghasilan Lain Sehubungan dengan Penggunaan harta", 15},
    {"7", "Jasa Teknik, Jasa Manajemen, Jasa Konsultan Hukum, Jasa Konsultan Pajak", 15},
    {"8", "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002", 15},
};
const RateRow kPasal26[] = {
    {"1", "Dividen", 20},
    {"2", "Bunga", 20},
    {"3", "Royalti", 20},
    {"4",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain penghasilan atas pengalihan "
     "tanah dan atau bangunan",
     20},
    {"5", "Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", 20},
    {"6", "Hadiah dan Penghargaan", 20},
    {"7", "Pensiun dan pembayaran berkala", 20},
    {"8", "Penjualan harta di Indonesia", 20},
    {"9", "Premi asuransi / reasuransi", 20},
    {"10", "Penghasilan kena pajak BUT sesudah dikurangi pajak", 20},
};

// The services lists of the Pasal 23 tab, one per regulation in its order,
// each captioned by its regulation.
struct HandOver {
    const char* button;
    const char* window;
};
const HandOver kServiceLists[] = {
    {"cmdJasaPs23Per170Th2002", "frmNettoPPh23"},
    {"cmdJasaPs23", "frmNettoPPh23Per1782006"},
    {"cmdJasaPs23Per70Th2007", "frmNettoPPh23Per702007"},
    {"cmdjasaPMK2442008", "frmNettoPPh23PMK2442008"},
};

// What the scales and the cooperative item hold before the load: the bounds
// of both scales 0, 25, 25, 50, 50, 100, 100, 200, 200 million, the rates of
// each scale's five layers, the cooperative minimum and its rate.
const double kInitialBounds[] = {0, 25e6, 25e6, 50e6, 50e6, 100e6, 100e6, 200e6, 200e6};
const double kInitialPasal17[] = {5, 10, 15, 25, 35};
const double kInitialSeverance[] = {0, 5, 10, 15, 25};
const double kInitialKoperasi = 240000;
const double kInitialKoperasiRate = 15;

// The catalogue's rows of one article, handed out in their order as a tab
// lays out its fields.
class ArticleRows {
  public:
    explicit ArticleRows(qint16 article) {
        for (const RateSettings::CatalogueRow& r : RateSettings::catalogue())
            if (r.article == article) rows_.push_back(&r);
    }
    const RateSettings::CatalogueRow& next() { return *rows_.at(next_++); }

  private:
    std::vector<const RateSettings::CatalogueRow*> rows_;
    std::size_t next_ = 0;
};

QGridLayout* rateGrid(QWidget* page, QVBoxLayout* root, const QString& heading, const QString& first,
                      const QString& second) {
    root->addWidget(label(page, heading, true));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    if (!first.isEmpty()) grid->addWidget(label(page, first, true), 0, 0);
    grid->addWidget(label(page, second, true), 0, 1, Qt::AlignCenter);
    grid->addWidget(label(page, QStringLiteral("Nilai Tarif"), true), 0, 2, 1, 2, Qt::AlignCenter);
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);
    return grid;
}

// A rate field with its "%" in the row `r` of a rate table.
mv::RateBox* addRate(QWidget* page, QGridLayout* grid, int r, const char* name) {
    mv::RateBox* box = RateFields::rateBox(page, name);
    box->setFixedWidth(64);
    grid->addWidget(box, r, 2);
    grid->addWidget(label(page, QStringLiteral("%")), r, 3);
    return box;
}

// A rate field with its "%", its check on leaving and its first value.
mv::RateBox* addCheckedRate(QWidget* page, QGridLayout* grid, int r, const char* name, double initial,
                            const RateFields::Editing& editing, bool zeroAllowed = false) {
    mv::RateBox* box = addRate(page, grid, r, name);
    RateFields::checkRate(box, editing, zeroAllowed);
    box->setValue(initial);
    return box;
}

// The rows of a rate table from the grid's row `r` on, each rate field
// (the next of `fields`) handed to `add`; the next free row.
int addRateRows(QWidget* page, QGridLayout* grid, std::span<const RateRow> rows, int r, ArticleRows& fields,
                const std::function<void(mv::AmountBox*)>& add, const RateFields::Editing& editing) {
    for (const RateRow& row : rows) {
        grid->addWidget(label(page, QString::fromLatin1(row.no)), r, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label(page, QString::fromLatin1(row.label)), r, 1);
        if (row.initial) add(addCheckedRate(page, grid, r, fields.next().field, *row.initial, editing));
        ++r;
    }
    return r;
}

// A tab of one rate table of `article` under "Tarif Pemotongan :", each
// rate field handed to `add`.
QWidget* rateTab(qint16 article, std::span<const RateRow> rows,
                 const std::function<void(mv::AmountBox*)>& add, const RateFields::Editing& editing) {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    ArticleRows fields(article);
    addRateRows(page, grid, rows, 1, fields, add, editing);
    root->addStretch();
    return page;
}

}  // namespace

std::function<void(mv::AmountBox*)> FrmSettingTarif::adder() {
    return [this](mv::AmountBox* box) {
        fields_.insert(box->objectName(), box);
        walk_ << box;
    };
}

FrmSettingTarif::FrmSettingTarif(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmSettingTarif"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* root = new QVBoxLayout(this);

    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->setMinimumSize(mv::twipsToPixels(8520), mv::twipsToPixels(7065));
    // The checks on leaving: every rate above 0 and below 100 (the first
    // severance layer may be 0), every bound but a scale's first not below
    // the field before it.
    const RateFields::Editing editing = [this] { return editing_; };
    SSTab2->addTab(rateTab(4, kPasal4, adder(), editing), QStringLiteral("Pasal &4 (2)"));
    SSTab2->addTab(rateTab(15, kPasal15, adder(), editing), QStringLiteral("Pasal 1&5"));
    SSTab2->addTab(pasal17Tab(editing), QStringLiteral("Pasal 1&7"));
    SSTab2->addTab(pasal21Tab(editing), QStringLiteral("Pasal 2&1"));
    SSTab2->addTab(rateTab(22, kPasal22, adder(), editing), QStringLiteral("Pasal &22"));
    SSTab2->addTab(pasal23Tab(editing), QStringLiteral("Pasal 2&3"));
    SSTab2->addTab(rateTab(26, kPasal26, adder(), editing), QStringLiteral("Pasal 2&6"));
    root->addWidget(SSTab2);

    auto* buttons = new QHBoxLayout;
    cmdUbah = mv::addButton(buttons, this, "cmdUbah", QStringLiteral("&Ubah"));
    cmdSimpan = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    buttons->addStretch();
    cmdClose = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    mv::Validation::setCausesValidation(cmdClose, false);

    // Enter walks the fields tab by tab, bringing the next one's tab forward.
    for (qsizetype i = 0; i + 1 < walk_.size(); ++i) {
        mv::Validation::enterMovesTo(walk_.at(i), walk_.at(i + 1));
        setTabOrder(walk_.at(i), walk_.at(i + 1));
    }
    mv::Validation::enterMovesTo(walk_.last(), cmdSimpan);

    connect(cmdUbah, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdUbah_Click(); }); });
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdSimpan_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });

    cmdSimpan->setEnabled(false);
    resize(mv::twipsToPixels(8685), mv::twipsToPixels(7575));
}

bool FrmSettingTarif::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

mv::AmountBox* FrmSettingTarif::field(const char* name) const {
    return fields_.value(QLatin1StringView(name));
}

namespace {

// The five layer rows of the scale of `article`: lower bound, upper bound
// (none in the last), rate, from the grid's row `first` on, each field handed
// to `add` in that order. The bounds are the scale's (RateSettings::
// boundFields()), the rates the next of `rates`; each bound but the first is
// checked against the field before it.
void addLayers(QWidget* page, QGridLayout* grid, int first, qint16 article, ArticleRows& rates,
               std::span<const double> initialRates, const std::function<void(mv::AmountBox*)>& add,
               const RateFields::Editing& editing, bool firstRateMayBeZero = false) {
    std::vector<const RateSettings::BoundField*> bounds;
    for (const RateSettings::BoundField& b : RateSettings::boundFields())
        if (b.article == article) bounds.push_back(&b);
    mv::AmountBox* before = nullptr;
    const auto bound = [&](QHBoxLayout* row, const char* name, double initial) {
        mv::AmountBox* box = RateFields::boundBox(page, name, 15);
        row->addWidget(box, 1);
        add(box);
        if (before) RateFields::checkBound(box, before, editing);
        box->setValue(initial);
        before = box;
    };
    int r = first;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        auto* row = new QHBoxLayout;
        QLabel* over = label(page, QStringLiteral("Jumlah Penghasilan Diatas Rp."));
        over->setWordWrap(false);
        row->addWidget(over);
        bound(row, bounds[i]->field, kInitialBounds[2 * i]);
        if (i + 1 < bounds.size()) {
            row->addWidget(label(page, QStringLiteral("s.d. Rp.")));
            bound(row, bounds[i + 1]->upperField, kInitialBounds[2 * i + 1]);
        } else {
            row->addStretch(1);
        }
        grid->addLayout(row, r, 1);
        add(addCheckedRate(page, grid, r, rates.next().field, initialRates[i], editing,
                           firstRateMayBeZero && i == 0));
        ++r;
    }
}

}  // namespace

QWidget* FrmSettingTarif::pasal17Tab(const RateFields::Editing& editing) {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Perhitungan Pasal 17 UU PPh :"), QString(),
                                 QStringLiteral("Lapisan Penghasilan"));
    ArticleRows rates(17);
    addLayers(page, grid, 1, 17, rates, kInitialPasal17, adder(), editing);
    root->addSpacing(6);
    RateFields::addPasal17Incomes(root, page);
    root->addStretch();
    return page;
}

QWidget* FrmSettingTarif::pasal21Tab(const RateFields::Editing& editing) {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    ArticleRows fields(21);
    int r = addRateRows(page, grid, kPasal21, 1, fields, adder(), editing);
    grid->addWidget(label(page, QStringLiteral("Lapisan Penghasilan Dan Ketentuan Perhitungan :"), true), r++,
                    1);
    addLayers(page, grid, r, 21, fields, kInitialSeverance, adder(), editing, true);
    root->addStretch();
    return page;
}

QWidget* FrmSettingTarif::pasal23Tab(const RateFields::Editing& editing) {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    ArticleRows fields(23);
    const int r = addRateRows(page, grid, kPasal23, 1, fields, adder(), editing);
    // Item 9 holds the cooperative minimum inside its label.
    const RateSettings::CatalogueRow& item9Row = fields.next();
    grid->addWidget(label(page, QStringLiteral("9")), r, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto* item9 = new QHBoxLayout;
    QLabel* before = label(page, QStringLiteral("Bunga Simpanan yang dibayarkan Koperasi (Min. Rp."));
    before->setWordWrap(false);
    item9->addWidget(before);
    mv::AmountBox* koperasi = RateFields::boundBox(page, item9Row.netField, 15);
    koperasi->setFixedWidth(100);
    adder()(koperasi);
    koperasi->setValue(kInitialKoperasi);
    item9->addWidget(koperasi);
    item9->addWidget(label(page, QStringLiteral(")")));
    item9->addStretch();
    grid->addLayout(item9, r, 1);
    adder()(addCheckedRate(page, grid, r, item9Row.field, kInitialKoperasiRate, editing));

    root->addSpacing(6);
    const std::span<const services::Regulation> regulations = services::regulations();
    static_assert(std::size(kServiceLists) == 4);
    for (std::size_t i = 0; i < std::size(kServiceLists); ++i) {
        const HandOver& h = kServiceLists[i];
        auto* button = new QPushButton(QString::fromLatin1(regulations[i].settingsCaption), page);
        button->setObjectName(QLatin1StringView(h.button));
        const QString window = QString::fromLatin1(h.window);
        // The services lists come with their own step; until registered the
        // button has nowhere to go.
        button->setEnabled(mv::WindowRegistry::contains(window));
        connect(button, &QPushButton::clicked, this,
                [this, window] { mv::guarded([this, window] { handOver(window); }); });
        root->addWidget(button);
    }
    root->addStretch();
    return page;
}

// Only the first activation loads and shows the view state: coming back
// from another window during an edit leaves the edit as it was.
void FrmSettingTarif::activated() {
    shell().gKdForm = kCaption;
    if (activatedOnce_) return;
    activatedOnce_ = true;
    load();
    SSTab2->setCurrentIndex(0);
    setEditing(false);
    cmdUbah->setFocus();
}

void FrmSettingTarif::load() {
    mv::BusyCursor busy;
    const mv::Connection& cn = mv::Connection::current();
    // The repair and the reads are one action: a failed read leaves the
    // empty cells as they were.
    std::optional<RateSettings::Loaded> loaded;
    {
        mv::ActionScope scope;
        if (RateSettings::repairEmptyCells(cn)) loaded = RateSettings::load(cn);
        if (!scope.commit()) loaded.reset();
    }
    loaded_ = loaded.has_value();
    if (!loaded) return;
    // A field no row fills is left empty.
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const auto v = loaded->values.constFind(it.key());
        it.value()->setValue(v == loaded->values.cend() ? QVariant() : QVariant(*v));
    }
}

void FrmSettingTarif::setEditing(bool editing) {
    editing_ = editing;
    for (mv::AmountBox* box : std::as_const(walk_)) mv::setEntryLocked(box, !editing);
    // Rates that could not be read are never saved over.
    cmdUbah->setEnabled(!editing && loaded_);
    cmdSimpan->setEnabled(editing && loaded_);
}

void FrmSettingTarif::cmdUbah_Click() {
    setEditing(true);
    SSTab2->setCurrentIndex(0);
    // Entered as by Tab: its whole text selected, typed over.
    walk_.first()->setFocus(Qt::TabFocusReason);
}

void FrmSettingTarif::cmdSimpan_Click() {
    const mv::Answer a =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (a == mv::Answer::Cancel) {
        SSTab2->setCurrentIndex(0);
        return;
    }
    if (a == mv::Answer::Yes) {
        if (!everyFieldIsANumber()) return;
        mv::ActionScope scope;
        for (qint16 article : RateSettings::articles())
            if (!UpdTarif(article)) break;
        if (!scope.commit()) return;  // the one message was shown; the edit goes on
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    }
    setEditing(false);
    SSTab2->setCurrentIndex(0);
    cmdClose->setFocus();
}

// Every field the save stores must read as a number before anything is
// written: the first that does not (left empty by the load) takes the focus.
bool FrmSettingTarif::everyFieldIsANumber() {
    QList<const char*> stored;
    for (qint16 article : RateSettings::articles()) {
        for (const RateSettings::CatalogueRow& r : RateSettings::catalogue()) {
            if (r.article != article) continue;
            stored << r.field;
            if (r.netField) stored << r.netField;
        }
        for (const RateSettings::BoundField& b : RateSettings::boundFields())
            if (b.article == article) stored << b.field;
    }
    for (const char* name : stored) {
        mv::AmountBox* box = field(name);
        if (!box->value().isNull()) continue;
        for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
            if (SSTab2->indexOf(w) >= 0) SSTab2->setCurrentWidget(w);
        box->setFocus();
        mv::msgBox(QStringLiteral("Type mismatch"));
        return false;
    }
    return true;
}

RateSettings::FieldValues FrmSettingTarif::values() const {
    RateSettings::FieldValues v;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        if (const QVariant value = it.value()->value(); !value.isNull()) v.insert(it.key(), value.toDouble());
    return v;
}

bool FrmSettingTarif::UpdTarif(qint16 article) {
    const mv::Connection& cn = mv::Connection::current();
    const RateSettings::FieldValues v = values();
    if (!RateSettings::rewriteArticle(cn, article, v)) return false;
    if (RateSettings::hasScale(article)) return RateSettings::rewriteBounds(cn, v);
    return true;
}

// The target opens first, so the menus stay locked through the hand-over;
// changes not saved are dropped.
void FrmSettingTarif::handOver(const QString& window) {
    if (!openWorkWindow(window)) return;
    mv::CloseQuery::closeWindow(this);
}
