/*
 * Shows one commodity's oil and gas SSPs of the period in two lists, final and not final, under a
 * common header with the collector and the rate. activate() fits the window to the taxpayer and
 * fills the commodity box, and loadCommodity() reads the header and the lines. Each section's
 * pager asks matching() for indexes into those lines, and ticks come back as the same indexes.
 * newSsp() and edit() set the shell's modes before handOver() stores the header, opens the entry
 * window and closes this one; otherwise closing() stores the header. An empty shown_ means that no
 * commodity is loaded.
 */
#include "forms/pph22/frmD113202.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "CGeneralClass.h"
#include "Cells22.h"
#include "Family22.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "SspInput22.h"
#include "SspLists22.h"
#include "WorkWindow.h"
#include "forms/common/CheckListPager.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/SlipEntry.h"
#include "forms/pph22/SspHandOver22.h"
#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "frmMenu.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/PickOnly.h"
#include "mv/Progress.h"
#include "mv/RateBox.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Serves both as the key of the print permission in activate() and as the list code of the print
// request.
const QString kListCode = QStringLiteral("D113202");
constexpr int kHelp = 10084;
// From this many marked SSPs on, a delete shows its progress.
constexpr int kProgressFrom = 20;

const mv::WindowRegistration kRegistration(QStringLiteral("frmD113202"), [](QWidget* parent) {
    return std::make_unique<frmD113202>(parent);
});

// Turns twips into pixels at 15 to the pixel (1440 twips to the inch at 96 dpi). The division
// drops the remainder: 500 gives 33, 2850 gives 190.
int tw(int twips) {
    return twips / 15;
}

QString amountText(double v) {
    return mv::vb::Format(v, QStringLiteral("#,##0"), mv::vb::displayLocale());
}

// Null and blanks both come back as an empty string, so callers can test a cell with isEmpty()
// alone.
QString text(const mv::Recordset& rs, const char* field) {
    const QVariant v = rs.value(QString::fromLatin1(field));
    return mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v).trimmed();
}

// Null counts as 0, so a line without an amount shows 0 and not an empty cell.
double number(const mv::Recordset& rs, const QString& field) {
    const QVariant v = rs.value(field);
    return mv::vb::IsNull(v) ? 0 : mv::vb::CDbl(v);
}

}  // namespace

// One section of the list: its collection, its input window and its own
// controls (the suffix "Final" or "TdFinal").
struct frmD113202::Section {
    bool isFinal = true;
    int coll = 0;
    QString form;    // the SSP form of its rows
    QString window;  // its input window
    // In the order read. The pager holds indexes into this list, so whoever replaces the lines
    // must have the pager fill again, as loadCommodity() does with showAll().
    QList<Line> lines;
    // A column number of the view, not of the record: 2 is the NPWP. matching() knows 3, 4 and 7
    // besides.
    int sortColumn = 2;
    // 0 is ascending, 1 descending.
    int direction = 0;

    mv::CheckListView* list = nullptr;
    CheckListPager* pager = nullptr;
    QPushButton* baru = nullptr;
    QPushButton* ubah = nullptr;
    QPushButton* hapus = nullptr;
    QWidget* search = nullptr;  // on the row of the section's totals
};

frmD113202::frmD113202(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmD113202"));
    setWindowTitle(
        QStringLiteral("DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS (OLEH PERTAMINA/BADAN USAHA SELAIN "
                       "PERTAMINA)"));
    // Both sections must exist before build(), whose hooks and connections keep references to
    // them. Being held by pointer, they keep their address for the life of the window.
    final_ = std::make_unique<Section>();
    final_->form = QString(Family22::kOilGasFinal);
    final_->window = QStringLiteral("frmPPh22MigasFinal");
    notFinal_ = std::make_unique<Section>();
    notFinal_->isFinal = false;
    notFinal_->coll = 1;
    notFinal_->form = QString(Family22::kOilGasNotFinal);
    notFinal_->window = QStringLiteral("frmPPh22MigasTdkFinal");
    build();
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
    mv::CloseQuery::attachClosing(this, [this] { closing(); });
    mv::Help::bindKey(this, kHelp);
}

// Defined here because Section is complete only in this file, and destroying the pointers to it
// needs the complete type.
frmD113202::~frmD113202() = default;

// The shell keeps the period as text. Text that is no number gives 0, as toInt() does; the same
// holds for the year and the correction.
int frmD113202::month() const {
    return shell().period(CodeSets::Article::PPh22).month.trimmed().toInt();
}
int frmD113202::year() const {
    return shell().period(CodeSets::Article::PPh22).year.trimmed().toInt();
}
int frmD113202::correction() const {
    return shell().period(CodeSets::Article::PPh22).correction.trimmed().toInt();
}
// The NPWP box takes the focus with its whole text selected, so that the
// digits typed fill the mask from its start.
void frmD113202::focusNpwp() {
    mskNPWP_->setFocus(Qt::OtherFocusReason);
    mskNPWP_->selectAll();
}

// Asked of the profile at each call and not kept, so a changed taxpayer kind counts at once.
bool frmD113202::collector() const {
    return Family22::descriptor().isCollector(shell().gJenisWP);
}
// The commodity that was loaded, which is empty after a failed load even when the combo box still
// shows a name.
QString frmD113202::commodity() const {
    return shown_;
}

// ---- Layout -------------------------------------------------------------------

void frmD113202::build() {
    // Comes first because the helper below binds each box as it makes it.
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    // The two parts share the window's height, each list scrolling its own
    // rows, so that the first rows and the buttons of both are in sight at
    // once; only a work area too low even for that scrolls the window's
    // content above the print choice and the buttons.
    QVBoxLayout* content = root;

    auto* head = new QGroupBox(QStringLiteral("Pemungut Pajak :"), this);
    auto* g = new QGridLayout(head);
    // Makes a locked box that shows one header cell. The user cannot type into it; name and
    // address change through the partner code, and the totals come with the record.
    const auto box = [&](const char* name, const char* field, mv::RecordBinding::Format format) {
        auto* b = new QLineEdit(head);
        b->setObjectName(QString::fromLatin1(name));
        mv::setEntryLocked(b, true);
        if (format == mv::RecordBinding::Amount) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (format == mv::RecordBinding::Whole) {
            b->setAlignment(Qt::AlignCenter);
            b->setMaximumWidth(60);
        }
        binding_->bind(b, QString::fromLatin1(field), format);
        return b;
    };
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), head), 0, 0);
    auto* npwpLine = new QHBoxLayout;
    mskNPWP_ = new mv::NpwpBox(head);
    mskNPWP_->setObjectName(QStringLiteral("mskNPWP"));
    mskNPWP_->setMinimumWidth(
        mskNPWP_->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 24);
    npwpLine->addWidget(mskNPWP_);
    cmdWP_ = new QPushButton(QStringLiteral("Tabel &WP"), head);
    cmdWP_->setObjectName(QStringLiteral("cmdWP"));
    cmdWP_->setAutoDefault(false);
    npwpLine->addWidget(cmdWP_);
    npwpLine->addStretch(1);
    g->addLayout(npwpLine, 0, 1);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), head));
    period->addWidget(box("txtfld_8", "MS_PAJAK", mv::RecordBinding::Whole));
    period->addWidget(box("txtfld_9", "TH_PAJAK", mv::RecordBinding::Whole));
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head));
    period->addWidget(box("txtfld_28", "KD_PEMBETULAN_KE", mv::RecordBinding::Whole));
    period->addStretch(1);
    g->addLayout(period, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nama"), head), 1, 0);
    name_ = box("txtfld_7", "NMWP", mv::RecordBinding::Text);
    g->addWidget(name_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Penjualan"), head), 1, 2);
    auto* sale = new QHBoxLayout;
    combo1_ = new QComboBox(head);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    // Only names from the list can be chosen, so the text read by loadCommodity() is a commodity
    // that has a header.
    mv::pickOnly(combo1_);
    combo1_->setMinimumContentsLength(18);
    sale->addWidget(combo1_);
    sale->addWidget(new QLabel(QStringLiteral("Dengan Tarif"), head));
    rate_ = new mv::RateBox(head);
    rate_->setObjectName(QStringLiteral("txtfld_1"));
    rate_->setSignAllowed(false);
    // Five characters hold two digits, a separator and two decimals, such as 12,25; checkRate()
    // refuses 100 and above.
    rate_->setEditLength(5);
    rate_->setAlignment(Qt::AlignCenter);
    rate_->setMaximumWidth(70);
    binding_->bind(rate_, QStringLiteral("TARIF"), mv::RecordBinding::Rate);
    sale->addWidget(rate_);
    sale->addWidget(new QLabel(QStringLiteral("% dari Penjualan Bruto"), head));
    sale->addStretch(1);
    g->addLayout(sale, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), head), 2, 0);
    address_ = box("txtfld_0", "ALM", mv::RecordBinding::Text);
    g->addWidget(address_, 2, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    content->addWidget(head);
    // The collector's name and address are shown, typed only through the NPWP.
    SlipEntry::textFilter(50).apply(name_);
    SlipEntry::textFilter(255).apply(address_);

    for (Section* s : {final_.get(), notFinal_.get()}) {
        auto* group =
            new QGroupBox(s->isFinal ? QStringLiteral("A. Final") : QStringLiteral("B. Tidak Final"), this);
        auto* gl = new QVBoxLayout(group);
        // Must run before the totals row is filled, since buildSection() creates the search group
        // that is placed there.
        gl->addWidget(buildSection(*s), 1);
        auto* totals = new QHBoxLayout;
        totals->addWidget(s->search, 1);
        totals->addWidget(new QLabel(QStringLiteral("Jumlah Bruto Penjualan"), group));
        // The totals are cells of the stored header, I5 and I6 for the final part and II5 and II6
        // for the other. They are not summed from the lines, so a search does not change them.
        totals->addWidget(s->isFinal ? box("txtfld_2", "I5", mv::RecordBinding::Amount)
                                     : box("txtfld_4", "II5", mv::RecordBinding::Amount));
        totals->addWidget(new QLabel(QStringLiteral("Jumlah PPh"), group));
        totals->addWidget(s->isFinal ? box("txtfld_3", "I6", mv::RecordBinding::Amount)
                                     : box("txtfld_5", "II6", mv::RecordBinding::Amount));
        gl->addLayout(totals);
        content->addWidget(group, 1);
    }

    auto* bottom = new QHBoxLayout;
    printMenu_ = new QGroupBox(QStringLiteral("Menu Cetak"), this);
    printMenu_->setObjectName(QStringLiteral("Frame7"));
    auto* pl = new QHBoxLayout(printMenu_);
    optPrint_ = new QRadioButton(QStringLiteral("Daftar SSP Penjualan Migas"), printMenu_);
    optPrint_->setObjectName(QStringLiteral("optPrintLvFinal"));
    pl->addWidget(optPrint_);
    bottom->addWidget(printMenu_);
    bottom->addStretch(1);
    cmdCetak_ = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak_->setObjectName(QStringLiteral("cmdCetak"));
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup_->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp_ = new QPushButton(QStringLiteral("H&elp"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdCetak_, cmdTutup_, cmdHelp_}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    root->addLayout(bottom);

    // These buttons must work while the NPWP or the rate is still wrong: closing, help and the
    // partner table would otherwise be held back by the check of the box being left. The print
    // button is not among them, so its click is preceded by that check.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp_), static_cast<QWidget*>(cmdWP_)})
        mv::Validation::setCausesValidation(w, false);
    mv::Validation::attach(mskNPWP_, [this] { return guarded([this] { return checkCollectorNpwp(); }); });
    mv::Validation::enterMovesTo(mskNPWP_, combo1_);
    mv::Validation::attach(rate_, [this] { return guarded([this] { return checkRate(); }); });
    mv::Validation::enterMovesOn(rate_);
    mv::onClick(combo1_, [this] {
        // fillCommodityList() changes the box while loading_ is set; without the test, clearing
        // and refilling it could load a commodity halfway through.
        if (!loading_) guarded([this] { loadCommodity(); });
    });
    mv::Validation::enterMovesTo(combo1_, rate_);
    connect(cmdWP_, &QPushButton::clicked, this, [this] { guarded([this] { pickCollector(); }); });
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    // Goes through CloseQuery, where the constructor attached closing(), so that the header is
    // stored on this way out too.
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [] { mv::Help::show(kHelp); });
    resize(1560, 850);
}

// The hooks and connections made here capture s by reference, so the section must live as long as
// the widgets.
QWidget* frmD113202::buildSection(Section& s) {
    const QString suffix = s.isFinal ? QStringLiteral("Final") : QStringLiteral("TdFinal");
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);

    s.list = new mv::CheckListView(frame);
    s.list->setObjectName(s.isFinal ? QStringLiteral("lvFinal") : QStringLiteral("lvtdFinal"));
    s.list->setTickMode(mv::CheckListView::TickMode::Window);
    s.list->setTabKeyNavigation(false);
    // The positions are a contract: sortBy() and matching() know the NPWP as 2, the name as 3, the
    // date as 4 and the NTPP as 7. Moving a column means changing both, as well as the widths and
    // the cells hook.
    const QStringList titles{QString(),
                             QStringLiteral("No."),
                             QStringLiteral("NPWP"),
                             QStringLiteral("Nama Pembeli"),
                             QStringLiteral("Tgl Pembayaran SSP"),
                             QStringLiteral("Jml Bruto Penjualan (Rp.)"),
                             QStringLiteral("PPh yang dipungut (Rp.)"),
                             QStringLiteral("NTPP"),
                             QStringLiteral("Sequence")};
    s.list->setHeaders(titles);
    // Every caption, NPWP, date and NTPP whole in its column.
    const QFontMetrics metrics(s.list->horizontalHeader()->font());
    // Leaves room for four average characters beside the text, so a caption does not touch the
    // column's edge.
    const int padding = 4 * metrics.averageCharWidth();
    // One width for each of the columns 0 to 7; the sequence column is set apart below, to 0 and
    // hidden.
    const int widths[] = {
        24,
        tw(500),
        tw(2850),
        tw(3000),
        tw(2700),
        tw(2200),
        tw(2000),
        std::max(tw(2000), metrics.horizontalAdvance(QStringLiteral("0000000000000000")) + padding)};
    // The wider of the fixed width and the caption wins, so a larger font does not cut a title.
    // The tick column has no caption and keeps its 24 pixels.
    for (int c = 0; c < 8; ++c)
        s.list->setColumnWidth(
            c, std::max(widths[c], c == 0 ? 0 : metrics.horizontalAdvance(titles[c]) + padding));
    s.list->setColumnWidth(8, 0);
    s.list->setColumnHidden(8, true);
    // The buyer's name takes the width that the other columns leave over.
    s.list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    s.list->setColumnAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    s.list->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    s.list->setWordWrap(false);
    CheckListPager::keepRowsInSight(s.list, kRowsInSight);
    connect(s.list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &s](int column) { guarded([this, &s, column] { sortBy(s, column); }); });
    // The part's buttons stand beside its first rows: where the work area is
    // too low for both parts, the page scrolls, and the buttons of each part
    // stay whole with the rows they act on.
    auto* rows = new QHBoxLayout;
    rows->addWidget(s.list, 1);
    auto* commands = new QVBoxLayout;
    rows->addLayout(commands);
    layout->addLayout(rows, 1);

    CheckListPager::Hooks hooks;
    // Reads the sort column and direction at the moment of the call, so sortBy() has only to
    // change them and call fill().
    hooks.matching = [this, &s](int criterion, const QString& keyword) {
        return matching(s.lines, criterion, keyword, s.sortColumn, s.direction);
    };
    hooks.cells = [&s](int line) {
        const Line& l = s.lines[line];
        return QStringList{mv::vb::Format(l.npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")),
                           l.name,
                           l.date.isValid() ? l.date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                           amountText(l.gross),
                           amountText(l.tax),
                           l.ntpp,
                           QString::number(l.seq, 'f', 0)};
    };
    // A page past the matches: the window afresh.
    hooks.reload = [this] { activate(); };
    hooks.searchFromFirstPage = true;
    hooks.suffix = suffix;
    // Only the second section names its filter controls itself; the first keeps the pager's own
    // names.
    if (!s.isFinal) {
        const char* names[4] = {"Check2", "Check4", "Text8", "Text9"};
        for (int i = 0; i < 4; ++i) hooks.filterNames[i] = QString::fromLatin1(names[i]);
    }
    // A tick or a box of one list clears the other's.
    hooks.others = [this, &s] { other(s).pager->release(); };
    // The hooks are moved into the pager and must not be used after this line. The others hook
    // reaches the other section's pager, so both must be built before the first tick.
    s.pager = new CheckListPager(this, s.list, std::move(hooks));

    auto* controls = new QHBoxLayout;
    s.pager->addArrows(controls);
    s.pager->pageBox()->setMinimumWidth(190);
    s.pager->addPageSize(controls);
    s.pager->pageSizeBox()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mv::Validation::enterMovesOn(s.pager->pageSizeBox());

    QGroupBox* marks = s.pager->filterGroup();
    marks->setObjectName(s.isFinal ? QStringLiteral("Frame5") : QStringLiteral("Frame9"));
    controls->addWidget(marks);

    QGroupBox* search = s.pager->searchGroup();
    search->setObjectName(s.isFinal ? QStringLiteral("Frame6") : QStringLiteral("Frame8"));
    // The order is what matching() expects: 0 takes the whole list, 1 the NPWP, 2 the name, 3 the
    // NTPP.
    s.pager->criteriaBox()->addItems({QStringLiteral("Semua Data"), QStringLiteral("N P W P"),
                                      QStringLiteral("Nama Pembeli"), QStringLiteral("NTPP")});
    s.pager->keywordBox()->setMinimumWidth(140);
    s.pager->searchButton()->setText(s.isFinal ? QStringLiteral("Ta&mpilkan") : QStringLiteral("Tampi&lkan"));
    // Kept here without being placed in the layout; build() puts it on the row of the totals.
    s.search = search;
    controls->addStretch(1);

    // Appends the section's suffix to the object name, so cmdBaruLv becomes cmdBaruLvFinal or
    // cmdBaruLvTdFinal and the two sets can be told apart.
    const auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frame);
        b->setObjectName(QString::fromLatin1(name) + suffix);
        b->setAutoDefault(false);
        commands->addWidget(b);
        return b;
    };
    // The captions carry different access keys in the two sections (B, U, P against A, H, S),
    // since both sets of buttons are on the window at once.
    s.baru = button(s.isFinal ? "&Baru" : "B&aru", "cmdBaruLv");
    s.ubah = button(s.isFinal ? "&Ubah" : "Uba&h", "cmdUbahLv");
    s.hapus = button(s.isFinal ? "Ha&pus" : "Hapu&s", "cmdHapusLv");
    commands->addStretch(1);
    connect(s.baru, &QPushButton::clicked, this, [this, &s] { guarded([this, &s] { newSsp(s); }); });
    connect(s.ubah, &QPushButton::clicked, this, [this, &s] { guarded([this, &s] { edit(s); }); });
    connect(s.hapus, &QPushButton::clicked, this, [this, &s] { guarded([this, &s] { remove(s); }); });
    layout->addLayout(controls);
    return frame;
}

// ---- Activation, the commodity ------------------------------------------------

void frmD113202::activate() {
    const Shell& sh = shell();
    const bool active = sh.period(CodeSets::Article::PPh22).active;
    const bool isCollector = collector();
    optPrint_->setChecked(true);
    printMenu_->setVisible(isCollector);
    cmdCetak_->setVisible(isCollector);
    cmdCetak_->setEnabled(mv::canPrintAll({kListCode}));
    cmdWP_->setVisible(!isCollector);
    // A collector's identity comes from its own profile, so its box is closed; another taxpayer
    // types or picks the collector.
    mskNPWP_->setEnabled(!isCollector);
    for (Section* s : {final_.get(), notFinal_.get()}) {
        // In a period that is not active the button offers to look instead of to change, but it
        // still runs edit().
        s->ubah->setText(active ? (s->isFinal ? QStringLiteral("&Ubah") : QStringLiteral("Uba&h"))
                                : QStringLiteral("&Lihat"));
        // Done before the lists are loaded again, so that they begin at their first page.
        s->pager->restartPages();
    }
    fillCommodityList();
    // Left to the end, after loading has rewritten the boxes: focusNpwp() selects the text present
    // at that moment.
    if (isCollector)
        combo1_->setFocus(Qt::OtherFocusReason);
    else
        focusNpwp();
}

void frmD113202::fillCommodityList() {
    const Shell& sh = shell();
    QStringList names;
    CGeneralClass general;
    mv::Recordset rs = general.aListKomoditi(sh.gNPWP, month(), year(), correction());
    // A failed query and a period without commodities are treated alike: the box stays empty and
    // loadCommodity() shows empty lists.
    if (rs && !rs.isEmpty()) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString name = text(rs, "PENJUALAN");
            if (!name.isEmpty()) names << name;
        }
    }
    // Compares by character code, so upper case comes before lower case.
    std::stable_sort(names.begin(), names.end());
    loading_ = true;
    combo1_->clear();
    combo1_->addItems(names);
    loading_ = false;
    if (!names.isEmpty()) combo1_->setCurrentIndex(0);
    // Called outright, so that the window also gets its empty state when there is no name to
    // select. A refill starts at the first commodity, whatever was shown before.
    loadCommodity();
}

void frmD113202::loadCommodity() {
    Shell& sh = shell();
    shown_ = combo1_->currentText().trimmed();
    list_ = std::make_unique<CD113202>();
    // Cleared before the read, so a failed load cannot leave lines of the previous commodity under
    // the new name.
    final_->lines.clear();
    notFinal_->lines.clear();
    const bool loaded =
        !shown_.isEmpty() && list_->pGetD113202(sh.gNPWP, month(), sh.period(CodeSets::Article::PPh22).year,
                                                sh.period(CodeSets::Article::PPh22).correction, shown_);
    if (!loaded) {
        // A period without commodity headers: empty lists, nothing to start.
        shown_.clear();
        // loadedHeader_ may stay as it was: with shown_ empty checkCollectorInfo() passes at once,
        // and closing() does not reach the comparison.
        binding_->setRecord(mv::Recordset());
        mskNPWP_->setDigits(QString());
    } else {
        mv::Recordset header = list_->rs22Form();
        // A collector's header that lost its identity shows the taxpayer's,
        // which the close stores.
        if (collector() && header && header.position() >= 0 &&
            (text(header, "NMWP").isEmpty() || text(header, "ALM").isEmpty() ||
             text(header, "NPWP").isEmpty())) {
            // All three are replaced together even when one alone is blank, so that the NPWP, name
            // and address belong to the same taxpayer. This happens before the record is bound, so
            // the boxes show the completed values.
            list_->aNPWP(sh.gNPWP);
            list_->aNMWP(sh.gNamaWP);
            list_->aALM(sh.gAlamatWP);
        }
        binding_->setRecord(list_->rs22Form());
        mskNPWP_->setDigits(mv::vb::IsNull(list_->aNPWP()) ? QString() : mv::vb::CStr(list_->aNPWP()));
        // Taken after the boxes are filled. An earlier snapshot would make closing() report a
        // change that the user never made.
        loadedHeader_ = headerBoxes();
        const auto read = [](mv::Recordset rs, Section& s) {
            // A failed or empty collection leaves the section without lines, and the load still
            // counts as done.
            if (!rs || rs.isEmpty()) return;
            // The chapter's base and PPh, as its line's table names them.
            const Family22::Line amounts =
                Family22::linesOf(Family22::cellsD113202Line(s.isFinal ? 0 : 1)).at(0);
            // The two sections keep their amounts in different cells, so the names come from the
            // section's own table and are not written here.
            const QString gross = QString::fromLatin1(amounts.base);
            const QString tax = QString::fromLatin1(amounts.tax);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                Line l;
                l.npwp = text(rs, "NPWPLT");
                l.name = text(rs, "NMWPLT");
                l.ntpp = text(rs, "NTPP");
                const QVariant d = rs.value(QStringLiteral("TGL_PUNGUT"));
                // A null date leaves the line's date invalid, which the cells hook shows as blank.
                if (!mv::vb::IsNull(d)) l.date = d.toDate();
                l.gross = number(rs, gross);
                l.tax = number(rs, tax);
                // Identifies the stored SSP together with the NTPP, when its form is looked up and
                // when it is deleted.
                l.seq = number(rs, QStringLiteral("SEQ"));
                s.lines.append(l);
            }
        };
        read(list_->rs22FormColl1(), *final_);
        read(list_->rs22FormColl2(), *notFinal_);
    }
    const bool active = sh.period(CodeSets::Article::PPh22).active;
    for (Section* s : {final_.get(), notFinal_.get()}) {
        // A new SSP needs a commodity to belong to, so the button also depends on the load.
        // Deleting needs no such test, as an empty list has no row to tick.
        s->baru->setEnabled(active && loaded);
        s->hapus->setEnabled(active);
        s->sortColumn = 2;
        s->direction = 0;
        // Must follow the new lines and the reset order, because the pager calls matching() with
        // both.
        s->pager->showAll();
    }
    // Leaves the shell in the mode for a new SSP; edit() sets its own modes before it hands over.
    sh.gModeBaru = 1;
    sh.gModeDaftar = 0;
    sh.gModeUbah = 0;
}

// ---- Filter, order, pages -------------------------------------------------------

QList<int> frmD113202::matching(const QList<Line>& lines, int criterion, const QString& keyword,
                                int sortColumn, int direction) {
    // Returns indexes and leaves the lines where they are, so a tick still points to the right
    // line after any search or sort.
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i) {
        if (criterion >= 1 && criterion <= 3) {
            const Line& l = lines[i];
            const QString& field = criterion == 1 ? l.npwp : criterion == 2 ? l.name : l.ntpp;
            // A search without a keyword keeps the lines whose field is filled: criterion 3 then
            // lists the SSPs that have an NTPP. With a keyword, a part of the field is enough and
            // case does not matter.
            if (keyword.isEmpty() ? !field.isEmpty() : !field.contains(keyword, Qt::CaseInsensitive))
                continue;
        }
        out.append(i);
    }
    const auto less = [&](const Line& x, const Line& y) {
        switch (sortColumn) {
            case 3:
                return x.name < y.name;
            case 4:
                return x.date < y.date;
            case 7:
                return x.ntpp < y.ntpp;
            // Column 2, the NPWP, and any column without a case of its own.
            default:
                return x.npwp < y.npwp;
        }
    };
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        return direction == 0 ? less(lines[a], lines[b]) : less(lines[b], lines[a]);
    });
    return out;
}

void frmD113202::sortBy(Section& s, int column) {
    // The sequence column only turns the order round.
    if (column != 2 && column != 3 && column != 4 && column != 7 && column != 8) return;
    if (column != 8) s.sortColumn = column;
    // Each accepted click turns the order, also on a column not sorted before: after a load
    // (column 2, direction 0) a click on the name gives column 3, direction 1, so descending.
    s.direction = s.direction == 0 ? 1 : 0;
    s.pager->fill();
}

// ---- Marks ------------------------------------------------------------------------

frmD113202::Section& frmD113202::other(const Section& s) {
    // Compared by address, so s must be one of the window's two sections and not a copy.
    return &s == final_.get() ? *notFinal_ : *final_;
}

// ---- The collector, the rate --------------------------------------------------------

bool frmD113202::checkCollectorNpwp() {
    // A collector does not type its NPWP, and without a commodity there is no header for it to go
    // into.
    if (collector() || shown_.isEmpty()) return true;
    Shell& sh = shell();
    const QString digits = mskNPWP_->digits();
    QString refusal;
    if (SlipEntry::isWithoutNpwp(digits))
        refusal = QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil");
    else if (digits.isEmpty())
        refusal = QStringLiteral("Data NPWP Pemungut Harus Diisi");
    else if (digits.size() != 15)
        refusal = QStringLiteral("Data NPWP Pemungut Harus 15 Karakter");
    else if (digits.mid(9, 3) == u"000")
        refusal = QStringLiteral("Kode KPP Tidak Valid");
    else if (!SetingSPT::IsValidNPWP(digits))
        refusal = QStringLiteral("NPWP Pemungut Tersebut Tidak Valid");
    if (!refusal.isEmpty()) {
        mv::info(refusal);
        return false;
    }
    CGeneralClass general;
    const mv::Recordset found = general.pCheckNPWP(digits);
    if (!found) return false;  // the lookup said why
    if (found.isEmpty()) {
        mv::info(QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar, Silahkan Input Data Baru"));
        // The dialog takes its caller, mode and number from the shell, so they have to be set
        // before it opens.
        sh.gKdFormPemanggil = partnerCode();
        sh.gModeInputWP[1] = 1;
        sh.gNPWPBaru = digits;
        // Emptied so that the name can serve as the answer: after the dialog, a filled name means
        // that receivePartner() has run, and a blank one that nothing was registered.
        name_->clear();
        address_->clear();
        frmInputDataWP dialog(this);
        dialog.exec();
        // The new partner came back through receivePartner.
        if (name_->text().trimmed().isEmpty()) return false;
        combo1_->setFocus(Qt::TabFocusReason);
        return true;
    }
    // A second handle that is not const, since moving to the first row changes the record's
    // position.
    mv::Recordset row = found;
    row.moveFirst();
    name_->setText(text(row, "NAMA_WP_PARTNER"));
    address_->setText(text(row, "ALAMAT_PARTNER"));
    combo1_->setFocus(Qt::TabFocusReason);
    return true;
}

void frmD113202::pickCollector() {
    shell().gKdFormPemanggil = partnerCode();
    frmDaftarWajibPajak picker(this);
    picker.exec();
    // With the focus back in the box, leaving it runs checkCollectorNpwp() on the number that was
    // picked.
    focusNpwp();
}

void frmD113202::receivePartner(const PartnerPick& partner, Source) {
    // The nil NPWP is refused before any box is touched, so an earlier collector stays in place.
    if (SlipEntry::isWithoutNpwp(partner.npwp)) {
        mv::info(QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
        return;
    }
    // A pick confirmed without a partner leaves the boxes as they were.
    if (partner.npwp.trimmed().isEmpty()) return;
    // The three boxes are written together, so that a name never stands beside another partner's
    // number.
    mskNPWP_->setDigits(partner.npwp);
    name_->setText(partner.nama.trimmed());
    address_->setText(partner.alamat.trimmed());
}

bool frmD113202::checkRate() {
    if (shown_.isEmpty()) return true;
    if (EntryBoxes::refusedAsNumber(rate_)) return false;
    const double rate = rate_->enteredValue().toDouble();
    // Compares the rate as it would show with two decimals: 99.994 becomes 99.99 and passes,
    // 99.996 becomes 100.00 and is refused.
    if (mv::vb::RoundAsFormat(rate, 2) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    if (rate <= 0) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
        return false;
    }
    return true;
}

// Tests the whole header before it is stored. With quiet set it only answers, showing no message
// and leaving the focus alone, which is how closing() and handOver() first ask.
bool frmD113202::checkCollectorInfo(bool quiet) {
    if (shown_.isEmpty()) return true;
    const auto refuse = [this, quiet](const QString& why, QWidget* focus) {
        if (quiet) return false;
        mv::info(why);
        if (focus == mskNPWP_)
            focusNpwp();
        else
            focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    const QString digits = mskNPWP_->digits();
    if (name_->text().trimmed().isEmpty() || address_->text().trimmed().isEmpty() || digits.size() != 15)
        return refuse(QStringLiteral("Informasi Pemungut Pajak Belum Lengkap"), mskNPWP_);
    const QVariant entered = rate_->enteredValue();
    // Text that is no number has no value to compare, so it is refused before the limits are
    // tested.
    if (!entered.isValid()) {
        if (!quiet) {
            mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
                       QStringLiteral("WARNING"));
            rate_->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (mv::vb::RoundAsFormat(entered.toDouble(), 2) >= 100)
        return refuse(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"), rate_);
    if (entered.toDouble() <= 0)
        return refuse(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"), rate_);
    // Asked only of a taxpayer that names another as its collector; a collector's header carries
    // its own number.
    if (!collector() && SlipEntry::isWithoutNpwp(digits))
        return refuse(QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"), mskNPWP_);
    return true;
}

// Commits nothing itself: both callers open an ActionScope first and commit on true.
bool frmD113202::saveCommodityHeader() {
    const Shell& sh = shell();
    // Works on a newly read header and not on list_, so what is stored starts from the present
    // record and not from the one loaded with the lists.
    CD113202 fresh;
    if (!fresh.pGetD113202Induk(sh.gNPWP, month(), sh.period(CodeSets::Article::PPh22).year,
                                sh.period(CodeSets::Article::PPh22).correction, shown_))
        return false;
    // The same flags that openSlip() in SlipWindow22.h gives a stored slip, as against a new one:
    // the record exists and is being changed.
    fresh.pAssignStatus(false, true, false);
    fresh.aNPWP(mskNPWP_->digits());
    fresh.aNMWP(name_->text().trimmed());
    fresh.aALM(address_->text().trimmed());
    fresh.aTarif(rate_->enteredValue());
    return fresh.pUpdate();
}

QStringList frmD113202::headerBoxes() const {
    // The rate by its value: the box shows it in another form while it has the focus.
    const QVariant rate = rate_->enteredValue();
    // A rate that cannot be read is compared by its typed text, so a wrong entry still counts as a
    // change and closing() can say that it is not kept.
    return {mskNPWP_->digits(), name_->text().trimmed(), address_->text().trimmed(),
            rate.isValid() ? mv::vb::CStr(rate) : rate_->text().trimmed()};
}

// The collector's identity and the rate are what storing the header needs;
// they never keep the window (or the main window) open. An incomplete or
// wrong header is left as stored: when the user changed it, the check's
// message tells that the change is not kept.
void frmD113202::closing() {
    // handOver() has already stored the header or left it alone; closing the window must not do it
    // again.
    if (handingOver_) return;
    if (!checkCollectorInfo(true)) {
        if (headerBoxes() != loadedHeader_) checkCollectorInfo(false);
        return;
    }
    // A closed period is not written to, and without a commodity there is no header to write.
    if (!shell().period(CodeSets::Article::PPh22).active || shown_.isEmpty()) return;
    mv::BusyCursor busy;
    mv::ActionScope scope;
    // A failed save leaves the action uncommitted, and the window closes all the same.
    if (saveCommodityHeader()) scope.commit();
}

// ---- Commands -------------------------------------------------------------------------

std::optional<QString> frmD113202::storedForm(const Section& s, const Line& line) const {
    // Asks the database under which form the SSP is stored now. No value means that the query
    // failed; a form other than the section's means that the row on screen no longer matches what
    // is stored.
    const Shell& sh = shell();
    std::unique_ptr<ssp22::SspInput22> input;
    if (s.isFinal)
        input = std::make_unique<CInputMigasFinal>();
    else
        input = std::make_unique<CInputMigasTdkFinal>();
    return input->storedForm(sh.gNPWP, month(), year(), correction(), line.ntpp, line.seq, shown_);
}

void frmD113202::handOver(Section& s, double seq) {
    // The header is stored only as a whole: a collector not yet complete
    // leaves the stored one as it is.
    if (shell().period(CodeSets::Article::PPh22).active && checkCollectorInfo(true)) {
        mv::ActionScope scope;
        // A failed save stops here with this window still open, so the entry window does not start
        // on a header that was not stored.
        if (!(saveCommodityHeader() && scope.commit())) return;
    }
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(s.window, nullptr);
    if (!w) return;
    // Set before the window is shown, because it reads these values at its first activation. The
    // cast lets a window without this interface open without them.
    if (auto* input = dynamic_cast<SspHandOver22*>(w.get())) {
        input->dSeqNumber(seq);
        input->intIndex(combo1_->currentIndex());
        input->strPenjualan(shown_);
    }
    // Raised only once the entry window exists: if it could not be made, a later close still
    // stores the header.
    handingOver_ = true;
    if (frmMenu* menu = frmMenu::instance()) {
        menu->openChild(w.release());
    } else {
        QWidget* window = w.release();
        // Without the main menu no one else owns the window after release(), so it has to delete
        // itself when closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    // Comes last, when the entry window is already open and the flag keeps closing() from storing
    // again.
    mv::CloseQuery::closeWindow(this);
}

void frmD113202::newSsp(Section& s) {
    if (shown_.isEmpty()) return;
    Shell& sh = shell();
    // The modes and form code must be in the shell before handOver() creates and shows the entry
    // window. The sequence 0 marks a new SSP.
    sh.gModeBaru = 1;
    sh.gModeDaftar = 0;
    sh.gModeUbah = 0;
    sh.gKdForm = s.form;
    handOver(s, 0);
}

void frmD113202::edit(Section& s) {
    const std::optional<int> ticked = s.pager->oneTicked();
    if (!ticked) return;
    // A copy, because activate() further down clears the section's lines.
    const Line line = s.lines[*ticked];
    Shell& sh = shell();
    sh.gNoBukti = line.ntpp;
    const std::optional<QString> form = storedForm(s, line);
    if (!form) return;  // the query said why
    // The list is out of date for this row, so the window is loaded again instead of opening an
    // entry that would not find its SSP.
    if (*form != s.form) {
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        activate();
        return;
    }
    sh.gKdForm = s.form;
    sh.gModeBaru = 0;
    sh.gModeDaftar = 1;
    sh.gModeUbah = 1;
    handOver(s, line.seq);
}

void frmD113202::remove(Section& s) {
    // Indexes into s.lines, not row numbers on the page, so they hold whatever the sort or filter.
    const QList<int> rows = s.pager->tickedLines();
    if (rows.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    Shell& sh = shell();
    // Becomes true only through a successful commit, so neither a failure nor a cancel can reach
    // the success message.
    bool landed = false;
    {
        // The inner block ends the wait cursor, the progress and the action before the message box
        // opens.
        mv::BusyCursor busy;
        std::optional<mv::ProgressScope> progress;
        // 19 marked SSPs are deleted without a progress display, 20 with one.
        if (rows.size() >= kProgressFrom) progress.emplace(QStringLiteral("Menghapus Data..."), rows.size());
        // Every marked SSP goes in one action: a failure keeps every one.
        mv::ActionScope scope(mv::ActionKind::Delete);
        bool ok = true;
        for (int i = 0; ok && i < rows.size(); ++i) {
            const Line& line = s.lines[rows[i]];
            sh.gNoBukti = line.ntpp;
            // Checked again for each SSP just before its deletion, since the list may be older
            // than the stored data.
            const std::optional<QString> form = storedForm(s, line);
            if (!form) {
                ok = false;
                break;
            }
            if (*form != s.form) {
                // Records the reason on the action, so the end of the block sees it as failed and
                // does not take it for a cancel.
                scope.fail(
                    QStringLiteral("Data SSP PPh Pasal 22 Dengan NTPP %1 Tidak Ditemukan").arg(line.ntpp));
                ok = false;
                break;
            }
            std::unique_ptr<ssp22::SspInput22> input;
            if (s.isFinal)
                input = std::make_unique<CInputMigasFinal>();
            else
                input = std::make_unique<CInputMigasTdkFinal>();
            const ssp22::SspTable& table = s.isFinal ? ssp22::kMigasFinal : ssp22::kMigasTdkFinal;
            ok = input->pDeleteForm(sh.gNPWP, s.form, QString(table.kind), month(), year(), correction(),
                                    line.ntpp, Family22::taxKind(), shown_, line.seq);
            // A false step is the user's cancel. It ends the loop even though this deletion
            // worked, and the rollback below then undoes it with those before it.
            if (ok && progress && !progress->step(i + 1)) ok = false;
        }
        if (ok)
            landed = scope.commit();
        else if (!scope.failed())
            scope.rollback();  // cancelled
    }
    // The rows and their ticks stay on screen after a failure or a cancel, so the user can try
    // again.
    if (!landed) return;
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    // Reads everything afresh, which also returns the window to the first commodity and the NPWP
    // order.
    activate();
}

void frmD113202::print() {
    // The button is hidden for a taxpayer that is no collector; the test here holds the same rule
    // for any other call.
    if (!collector() || shown_.isEmpty()) return;
    const Shell& sh = shell();
    // No value means that the user chose neither preview nor print, and nothing is sent.
    if (const auto send = askPreviewOrPrint())
        send({sh.gNPWP, kListCode, month(), year(), QStringLiteral("-"), correction(), shown_, true, 1});
}
