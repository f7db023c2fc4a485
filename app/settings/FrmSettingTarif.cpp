#include "FrmSettingTarif.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <span>
#include <utility>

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
// its rate field (none for a group's heading).
struct RateRow {
    const char* no;
    const char* label;
    const char* field;
};

const RateRow kPasal4[] = {
    {"1", "Hadiah Undian", "txtPs4_0"},
    {"2", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", nullptr},
    {"", "a) Bagi Wajib Pajak Dalam Negeri", "txtPs4_1"},
    {"", "b) Bagi Wajib Pajak Luar Negeri", "txtPs4_2"},
    {"3", "Penjualan Saham dan atau Obligasi Yang Diperdagangkan Di Bursa Efek :", nullptr},
    {"", "a) Saham Pendiri", "txtPs4_3"},
    {"", "b) Bukan Saham Pendiri", "txtPs4_4"},
    {"", "c) Obligasi", "txtPs4_5"},
    {"4", "Sewa Tanah dan/atau Bangunan", "txtPs4_6"},
    {"5", "Jasa Pelaksanaan Konstruksi", "txtPs4_7"},
    {"6", "Jasa Perencanaan Kosnstruksi", "txtPs4_8"},
    {"7", "Jasa Pengawasan Konstruksi", "txtPs4_9"},
    {"8", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)", "txtPs4_10"},
    {"9", "Bunga dan Diskonto Obligasi Yang Diperdagangkan/Dilaporkan Perdagangannya", "txtPs4_11"},
};
// The first label reads "DibayarkanTerutang", without the slash of the other two:
// that is the label the window shows, though the stored row's description has it.
const RateRow kPasal15[] = {
    {"1", "Imbalan Yang DibayarkanTerutang Kepada Perusahaan Pelayaran DN", "txtPs15_1"},
    {"2", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN",
     "txtPs15_2"},
    {"3", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN", "txtPs15_3"},
};
const RateRow kPasal21[] = {
    {"1", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian", "txtPs21_0"},
    {"2", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli", "txtPs21_3"},
    {"3",
     "Honor Dan Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota "
     "TNI/POLRI, dan Pensiunan",
     "txtPs21_4"},
    {"4",
     "Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua Yang Dibayarkan Sekaligus",
     nullptr},
};
const RateRow kPasal22[] = {
    {"1", "PPh Atas Impor Dengan Angka Pengenal Impor (API)", "txtPs22_0"},
    {"2", "PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)", "txtPs22_1"},
    {"3", "Industri Semen", "txtPs22_2"},
    {"4", "Industri Kertas", "txtPs22_3"},
    {"5", "Industri Baja", "txtPs22_4"},
    {"6", "Industri Otomotif", "txtPs22_5"},
    {"7", "Industri/Ekportir Sektor Perhutanan, Perkebunan, Pertanian, dan Perikanan", "txtPs22_6"},
    {"8", "Penjualan Rokok Dalam Negeri", "txtPs22_7"},
};
const RateRow kPasal23[] = {
    {"1", "Dividen", "txtPs23_0"},
    {"2", "Bunga", "txtPs23_1"},
    {"3", "Bunga / Diskonto Obligasi", "txtPs23_2"},
    {"4", "Royalti", "txtPs23_3"},
    {"5", "Hadiah dan Penghargaan", "txtPs23_4"},
    {"6", "Sewa dan Penghasilan Lain Sehubungan dengan Penggunaan harta", "txtPs23_5"},
    {"7", "Jasa Teknik, Jasa Manajemen, Jasa Konsultan Hukum, Jasa Konsultan Pajak", "txtPs23_6"},
    {"8", "Jasa lain ex. SK Orvenda No. KEP-170/PJ./2002", "txtPs23_7"},
};
const RateRow kPasal26[] = {
    {"1", "Dividen", "txtPs26_0"},
    {"2", "Bunga", "txtPs26_1"},
    {"3", "Royalti", "txtPs26_2"},
    {"4",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain penghasilan atas pengalihan "
     "tanah dan atau bangunan",
     "txtPs26_3"},
    {"5", "Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", "txtPs26_4"},
    {"6", "Hadiah dan Penghargaan", "txtPs26_5"},
    {"7", "Pensiun dan pembayaran berkala", "txtPs26_6"},
    {"8", "Penjualan harta di Indonesia", "txtPs26_7"},
    {"9", "Premi asuransi / reasuransi", "txtPs26_8"},
    {"10", "Penghasilan kena pajak BUT sesudah dikurangi pajak", "txtPs26_9"},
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

// What the fields hold before the load replaces it (and keep after a load
// that failed, which then cannot be saved).
struct Initial {
    const char* field;
    double value;
};
const Initial kInitial[] = {
    {"txtPs4_0", 25},    {"txtPs4_1", 20},        {"txtPs4_2", 20},   {"txtPs4_3", 0.5},   {"txtPs4_4", 0.1},
    {"txtPs4_5", 20},    {"txtPs4_6", 10},        {"txtPs4_7", 2},    {"txtPs4_8", 4},     {"txtPs4_9", 4},
    {"txtPs4_10", 4},    {"txtPs4_11", 20},       {"txtPs15_1", 0},   {"txtPs15_2", 0},    {"txtPs15_3", 0},
    {"txtPs17_0", 5},    {"txtPs17_1", 10},       {"txtPs17_2", 15},  {"txtPs17_3", 25},   {"txtPs17_4", 35},
    {"txtPs21_0", 5},    {"txtPs21_3", 15},       {"txtPs21_4", 15},  {"txtPs21_5", 0},    {"txtPs21_6", 5},
    {"txtPs21_7", 10},   {"txtPs21_8", 15},       {"txtPs21_9", 25},  {"txtPs22_0", 2.5},  {"txtPs22_1", 7.5},
    {"txtPs22_2", 0.25}, {"txtPs22_3", 0.1},      {"txtPs22_4", 0.3}, {"txtPs22_5", 0.45}, {"txtPs22_6", 1.5},
    {"txtPs22_7", 0.15}, {"txtKoperasi", 240000},
};
// The bounds of both scales start as 0, 25, 25, 50, 50, 100, 100, 200, 200 million.
const double kInitialBounds[] = {0, 25e6, 25e6, 50e6, 50e6, 100e6, 100e6, 200e6, 200e6};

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

// The rows of a rate table from the grid's row `r` on, each rate field
// handed to `add`; the next free row.
int addRateRows(QWidget* page, QGridLayout* grid, std::span<const RateRow> rows, int r,
                const std::function<void(mv::AmountBox*)>& add) {
    for (const RateRow& row : rows) {
        grid->addWidget(label(page, QString::fromLatin1(row.no)), r, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label(page, QString::fromLatin1(row.label)), r, 1);
        if (row.field) add(addRate(page, grid, r, row.field));
        ++r;
    }
    return r;
}

// A tab of one rate table under "Tarif Pemotongan :", each rate field
// handed to `add`.
QWidget* rateTab(std::span<const RateRow> rows, const std::function<void(mv::AmountBox*)>& add) {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    addRateRows(page, grid, rows, 1, add);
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
    SSTab2->addTab(rateTab(kPasal4, adder()), QStringLiteral("Pasal &4 (2)"));
    SSTab2->addTab(rateTab(kPasal15, adder()), QStringLiteral("Pasal 1&5"));
    SSTab2->addTab(pasal17Tab(), QStringLiteral("Pasal 1&7"));
    SSTab2->addTab(pasal21Tab(), QStringLiteral("Pasal 2&1"));
    SSTab2->addTab(rateTab(kPasal22, adder()), QStringLiteral("Pasal &22"));
    SSTab2->addTab(pasal23Tab(), QStringLiteral("Pasal 2&3"));
    SSTab2->addTab(rateTab(kPasal26, adder()), QStringLiteral("Pasal 2&6"));
    root->addWidget(SSTab2);

    auto* buttons = new QHBoxLayout;
    cmdUbah = mv::addButton(buttons, this, "cmdUbah", QStringLiteral("&Ubah"));
    cmdSimpan = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    buttons->addStretch();
    cmdClose = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    mv::Validation::setCausesValidation(cmdClose, false);

    // The checks on leaving: every rate above 0 and below 100 (the first
    // severance layer may be 0), every bound but a scale's first not below
    // the field before it.
    const auto editing = [this] { return editing_; };
    for (mv::AmountBox* box : std::as_const(walk_)) {
        const QString name = box->objectName();
        if (name == u"txtKoperasi") continue;
        const int under = static_cast<int>(name.indexOf(u'_'));
        const int index = name.mid(under + 1).toInt();
        const bool pasal17 = name.startsWith(u"txtPs17_");
        const bool pasal21 = name.startsWith(u"txtPs21_");
        const int firstBound = pasal17 ? 5 : pasal21 ? 10 : 1000;
        if (index < firstBound) {
            RateFields::checkRate(box, editing, name == u"txtPs21_5");
        } else if (index > firstBound) {
            const QString before = name.left(under + 1) + QString::number(index - 1);
            RateFields::checkBound(box, fields_.value(before), editing);
        }
    }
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

    for (const Initial& i : kInitial) field(i.field)->setValue(i.value);
    for (int i = 0; i < 9; ++i) {
        field(QStringLiteral("txtPs17_%1").arg(5 + i).toLatin1().constData())->setValue(kInitialBounds[i]);
        field(QStringLiteral("txtPs21_%1").arg(10 + i).toLatin1().constData())->setValue(kInitialBounds[i]);
    }
    for (mv::AmountBox* box : std::as_const(walk_))
        if (box->value().isNull()) box->setValue(box->objectName().startsWith(u"txtPs23_") ? 15 : 20);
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

// Five layer rows: lower bound, upper bound (none in the last), rate.
struct Layer {
    QString lower, upper, rate;
};

// Adds the layer rows of a scale under `grid`'s row `first`, each row's
// fields handed to `add` lower bound, upper bound, rate.
void addLayers(QWidget* page, QGridLayout* grid, int first, const QList<Layer>& layers,
               const std::function<void(mv::AmountBox*)>& add) {
    int r = first;
    for (const Layer& l : layers) {
        auto* row = new QHBoxLayout;
        QLabel* over = label(page, QStringLiteral("Jumlah Penghasilan Diatas Rp."));
        over->setWordWrap(false);
        row->addWidget(over);
        mv::AmountBox* lower = RateFields::boundBox(page, l.lower.toLatin1().constData(), 15);
        row->addWidget(lower, 1);
        add(lower);
        if (!l.upper.isEmpty()) {
            row->addWidget(label(page, QStringLiteral("s.d. Rp.")));
            mv::AmountBox* upper = RateFields::boundBox(page, l.upper.toLatin1().constData(), 15);
            row->addWidget(upper, 1);
            add(upper);
        } else {
            row->addStretch(1);
        }
        grid->addLayout(row, r, 1);
        add(addRate(page, grid, r, l.rate.toLatin1().constData()));
        ++r;
    }
}

QList<Layer> layersOf(const QString& prefix, int firstBound, int firstRate) {
    QList<Layer> layers;
    for (int i = 0; i < 5; ++i)
        layers.append({prefix + QString::number(firstBound + 2 * i),
                       i < 4 ? prefix + QString::number(firstBound + 2 * i + 1) : QString(),
                       prefix + QString::number(firstRate + i)});
    return layers;
}

}  // namespace

QWidget* FrmSettingTarif::pasal17Tab() {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Perhitungan Pasal 17 UU PPh :"), QString(),
                                 QStringLiteral("Lapisan Penghasilan"));
    addLayers(page, grid, 1, layersOf(QStringLiteral("txtPs17_"), 5, 0), adder());
    root->addSpacing(6);
    RateFields::addPasal17Incomes(root, page);
    root->addStretch();
    return page;
}

QWidget* FrmSettingTarif::pasal21Tab() {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    int r = addRateRows(page, grid, kPasal21, 1, adder());
    grid->addWidget(label(page, QStringLiteral("Lapisan Penghasilan Dan Ketentuan Perhitungan :"), true), r++,
                    1);
    addLayers(page, grid, r, layersOf(QStringLiteral("txtPs21_"), 10, 5), adder());
    root->addStretch();
    return page;
}

QWidget* FrmSettingTarif::pasal23Tab() {
    auto* page = new QWidget;
    auto* root = new QVBoxLayout(page);
    QGridLayout* grid = rateGrid(page, root, QStringLiteral("Tarif Pemotongan :"), QStringLiteral("No."),
                                 QStringLiteral("Jenis Penghasilan"));
    const int r = addRateRows(page, grid, kPasal23, 1, adder());
    // Item 9 holds the cooperative minimum inside its label.
    grid->addWidget(label(page, QStringLiteral("9")), r, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto* item9 = new QHBoxLayout;
    QLabel* before = label(page, QStringLiteral("Bunga Simpanan yang dibayarkan Koperasi (Min. Rp."));
    before->setWordWrap(false);
    item9->addWidget(before);
    mv::AmountBox* koperasi = RateFields::boundBox(page, "txtKoperasi", 15);
    koperasi->setFixedWidth(100);
    adder()(koperasi);
    item9->addWidget(koperasi);
    item9->addWidget(label(page, QStringLiteral(")")));
    item9->addStretch();
    grid->addLayout(item9, r, 1);
    adder()(addRate(page, grid, r, "txtPs23_8"));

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
    field("txtPs4_0")->setFocus(Qt::TabFocusReason);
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
