#include "forms/pph21/frmD113201.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "CD113201.h"
#include "CF113301.h"
#include "CF113302.h"
#include "CF113308_A.h"
#include "CGeneralClass.h"
#include "Shell.h"
#include "forms/common/WorkWindow.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

int month() {
    return shell().gZuvu21.toInt();
}
int year() {
    return shell().gTahun21.toInt();
}
int correction() {
    return shell().gPembetulan21.toInt();
}

// From this many marked slips on, a delete shows its progress.
constexpr int kProgressFrom = 20;

// The keyword box drops "!" to ",", ":" to "@", "[" to "`" and "{" to DEL.
QString keywordRefused() {
    QString refused;
    for (const auto& [from, to] : {std::pair{33, 44}, {58, 64}, {91, 96}, {123, 127}})
        for (int c = from; c <= to; ++c) refused += QChar(c);
    return refused;
}

QString dateText(const QVariant& v) {
    if (mv::vb::IsNull(v)) return {};
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// Orders two values of one field: Null first, numbers and dates by value,
// texts as texts.
int compareValues(const QVariant& a, const QVariant& b) {
    const bool na = mv::vb::IsNull(a), nb = mv::vb::IsNull(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less) return -1;
    if (o == QPartialOrdering::Greater) return 1;
    if (o == QPartialOrdering::Equivalent) return 0;
    return QString::compare(a.toString(), b.toString());
}

// compareValues for texts, which are never Null.
int compareTexts(const QString& a, const QString& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

frmD113201::frmD113201(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmD113201"));
    setWindowTitle(QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"));
    a_.isA = true;
    b_.isA = false;
    buildUi();
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
}

frmD113201::~frmD113201() = default;

void frmD113201::buildUi() {
    auto* root = new QVBoxLayout(this);
    const auto headerBox = [this](const char* field, mv::RecordBinding::Format format) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt%1").arg(QLatin1StringView(field)));
        mv::setEntryLocked(box, true);
        if (format == mv::RecordBinding::Amount) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (format == mv::RecordBinding::Whole) box->setAlignment(Qt::AlignCenter);
        header_.bind(box, QString::fromLatin1(field), format);
        return box;
    };

    auto* agent = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto* ag = new QGridLayout(agent);
    ag->addWidget(new QLabel(QStringLiteral("N.P.W.P"), this), 0, 0);
    ag->addWidget(headerBox("NPWP", mv::RecordBinding::Npwp), 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), this), 0, 2);
    ag->addWidget(headerBox("MS_PAJAK", mv::RecordBinding::Whole), 0, 3);
    ag->addWidget(new QLabel(QStringLiteral(","), this), 0, 4);
    ag->addWidget(headerBox("TH_PAJAK", mv::RecordBinding::Whole), 0, 5);
    ag->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), this), 0, 6);
    ag->addWidget(headerBox("KD_PEMBETULAN_KE", mv::RecordBinding::Whole), 0, 7);
    ag->addWidget(new QLabel(QStringLiteral("Nama"), this), 1, 0);
    ag->addWidget(headerBox("NmWP", mv::RecordBinding::Text), 1, 1, 1, 7);
    ag->addWidget(new QLabel(QStringLiteral("Alamat"), this), 2, 0);
    ag->addWidget(headerBox("ALMWP", mv::RecordBinding::Text), 2, 1, 1, 7);
    ag->setColumnStretch(1, 2);
    root->addWidget(agent);

    const auto totals = [&](const QString& caption, const char* gross, const char* tax) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this));
        row->addStretch();
        row->addWidget(new QLabel(QStringLiteral("Jumlah Objek Pajak"), this));
        row->addWidget(headerBox(gross, mv::RecordBinding::Amount));
        row->addWidget(new QLabel(QStringLiteral("Jumlah PPh"), this));
        row->addWidget(headerBox(tax, mv::RecordBinding::Amount));
        return row;
    };
    root->addLayout(totals(QStringLiteral("A. Tidak Final"), "TotA6", "TotA7"));
    root->addWidget(buildSection(a_), 1);
    root->addLayout(totals(QStringLiteral("B. Final"), "TotB6", "TotB7"));
    root->addWidget(buildSection(b_), 1);

    auto* sums = new QHBoxLayout;
    sums->addStretch();
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)"), this));
    sums->addWidget(headerBox("TotAB6", mv::RecordBinding::Amount));
    sums->addWidget(new QLabel(QStringLiteral("Jumlah Total PPh  (A  +  B)"), this));
    sums->addWidget(headerBox("TotAB7", mv::RecordBinding::Amount));
    root->addLayout(sums);

    auto* bottom = new QHBoxLayout;
    auto* printMenu = new QVBoxLayout;
    printMenu->addWidget(new QLabel(QStringLiteral("Menu Cetak :"), this));
    const QString captions[] = {
        QStringLiteral("&Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Tidak Final"),
        QStringLiteral("Bu&kti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Final"),
        QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26")};
    for (int i = 3; i <= 5; ++i) {
        Opt[i] = new QRadioButton(captions[i - 3], this);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        printMenu->addWidget(Opt[i]);
    }
    bottom->addLayout(printMenu);
    bottom->addStretch();
    cmdCetak = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak->setObjectName(QStringLiteral("cmdCetak"));
    cmdUbah = new QPushButton(QStringLiteral("&Ubah"), this);
    cmdUbah->setObjectName(QStringLiteral("cmdUbah"));
    cmdHapus = new QPushButton(QStringLiteral("&Hapus"), this);
    cmdHapus->setObjectName(QStringLiteral("cmdHapus"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    // "&Hapus" holds H, so Help takes E.
    cmdHelp = new QPushButton(QStringLiteral("H&elp"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdCetak, cmdUbah, cmdHapus, cmdTutup, cmdHelp}) {
        b->setAutoDefault(false);
        bottom->addWidget(b, 0, Qt::AlignBottom);
    }
    root->addLayout(bottom);
    mv::Validation::setCausesValidation(cmdTutup, false);
    mv::Validation::setCausesValidation(cmdHelp, false);

    connect(cmdCetak, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { guarded([this] { remove(); }); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { guarded([this] { edit(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    resize(1560, 900);
}

QWidget* frmD113201::buildSection(Section& s) {
    const QString suffix = s.isA ? QStringLiteral("Final") : QStringLiteral("TdFinal");
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);

    s.list = new mv::CheckListView(frame);
    s.list->setObjectName(s.isA ? QStringLiteral("lvFinal") : QStringLiteral("lvtdFinal"));
    s.list->setTickMode(mv::CheckListView::TickMode::Window);
    s.list->setHeaders({QString(), QStringLiteral("No."), QStringLiteral("NPWP / Alamat WP"),
                        QStringLiteral("Nama Wajib Pajak"), QStringLiteral("No. Bukti Pemotongan"),
                        QStringLiteral("Tgl. Bukti Pemotongan"),
                        QStringLiteral("Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) "),
                        QStringLiteral("PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)")});
    // Every caption whole, and both chapters without sideways scrolling: the
    // NPWP and address column takes what the others leave.
    const QFontMetrics metrics(s.list->horizontalHeader()->font());
    const int padding = 4 * metrics.averageCharWidth();
    const int widths[] = {24, 44, 0, 240, 0, 0, 0, 0};
    for (int c = 0; c < 8; ++c) {
        const QString caption =
            s.list->horizontalHeaderItem(c) ? s.list->horizontalHeaderItem(c)->text() : QString();
        s.list->setColumnWidth(c, std::max(widths[c], metrics.horizontalAdvance(caption) + padding));
    }
    s.list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    s.list->setWordWrap(false);
    s.list->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    s.list->setColumnAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
    s.list->horizontalHeader()->setSectionsClickable(true);
    connect(s.list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &s](int column) { guarded([this, &s, column] { sortBy(s, column); }); });
    connect(s.list, &mv::CheckListView::rowClicked, this,
            [this, &s](int row) { guarded([this, &s, row] { rowClicked(s, row); }); });
    layout->addWidget(s.list, 1);

    auto* controls = new QHBoxLayout;
    // Paging.
    const QString names[] = {QStringLiteral("cmdFirstLastPg") + suffix,
                             QStringLiteral("cmdPrevNextPg") + suffix};
    const QString pictures[2][2] = {{QStringLiteral("|<"), QStringLiteral(">|")},
                                    {QStringLiteral("<"), QStringLiteral(">")}};
    s.firstLast[0] = new QPushButton(pictures[0][0], frame);
    s.prevNext[0] = new QPushButton(pictures[1][0], frame);
    s.prevNext[1] = new QPushButton(pictures[1][1], frame);
    s.firstLast[1] = new QPushButton(pictures[0][1], frame);
    for (int i = 0; i < 2; ++i) {
        s.firstLast[i]->setObjectName(QStringLiteral("%1_%2").arg(names[0]).arg(i));
        s.prevNext[i]->setObjectName(QStringLiteral("%1_%2").arg(names[1]).arg(i));
        connect(s.firstLast[i], &QPushButton::clicked, this,
                [this, &s, i] { guarded([this, &s, i] { page(s, i, true); }); });
        connect(s.prevNext[i], &QPushButton::clicked, this,
                [this, &s, i] { guarded([this, &s, i] { page(s, i, false); }); });
    }
    s.txtPage = new QLineEdit(frame);
    s.txtPage->setObjectName(QStringLiteral("txtPage") + suffix);
    s.txtPage->setText(QStringLiteral("Halaman"));
    mv::setEntryLocked(s.txtPage, true);
    s.txtPage->setMinimumWidth(180);
    for (QPushButton* b : {s.firstLast[0], s.firstLast[1], s.prevNext[0], s.prevNext[1]})
        b->setMaximumWidth(40);
    for (QWidget* w : {static_cast<QWidget*>(s.firstLast[0]), static_cast<QWidget*>(s.prevNext[0]),
                       static_cast<QWidget*>(s.txtPage), static_cast<QWidget*>(s.prevNext[1]),
                       static_cast<QWidget*>(s.firstLast[1])})
        controls->addWidget(w);
    controls->addWidget(new QLabel(QStringLiteral("Jumlah Data Per Halaman :"), frame));
    s.txtData = new QLineEdit(frame);
    s.txtData->setObjectName(QStringLiteral("txtData") + suffix);
    s.txtData->setMaximumWidth(60);
    s.txtData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mv::KeyFilter::digits(4).apply(s.txtData);
    controls->addWidget(s.txtData);
    mv::Validation::attach(s.txtData,
                           [this, &s] { return guarded([this, &s] { return checkPageSize(s); }); });
    mv::Validation::enterMovesOn(s.txtData);

    // Search.
    auto* search = new QGroupBox(QStringLiteral("Cari Data"), frame);
    auto* sg = new QHBoxLayout(search);
    s.cmbCari = new QComboBox(search);
    s.cmbCari->setObjectName(QStringLiteral("cmbCariLv") + suffix);
    mv::pickOnly(s.cmbCari);
    s.cmbCari->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    s.cmbCari->setMinimumContentsLength(10);
    s.txtCari = new QLineEdit(search);
    s.txtCari->setObjectName(QStringLiteral("txtCariLv") + suffix);
    mv::KeyFilter::upperText(100, keywordRefused()).apply(s.txtCari);
    s.cmdCari = new QPushButton(s.isA ? QStringLiteral("T&ampilkan") : QStringLiteral("Ta&mpilkan"), search);
    s.cmdCari->setObjectName(QStringLiteral("cmdCariLv") + suffix);
    s.cmdCari->setAutoDefault(false);
    sg->addWidget(new QLabel(QStringLiteral("Kriteria"), search));
    sg->addWidget(s.cmbCari);
    sg->addWidget(new QLabel(QStringLiteral("Kata Kunci"), search));
    sg->addWidget(s.txtCari);
    sg->addWidget(s.cmdCari);
    mv::Validation::enterMovesTo(s.txtCari, s.cmbCari);
    mv::Validation::enterMovesTo(s.cmbCari, s.cmdCari);
    connect(s.cmdCari, &QPushButton::clicked, this, [this, &s] { guarded([this, &s] { reload(s); }); });
    // The search on a line of its own: beside the paging and the marks it
    // made the window wider than a screen of 1280 pixels.
    controls->addStretch(1);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(search, 1);

    // Selection.
    auto* filter = new QGroupBox(QStringLiteral("Filter Data"), frame);
    auto* fg = new QHBoxLayout(filter);
    s.chkAll = new QCheckBox(QStringLiteral("Pilih Semua"), filter);
    s.chkAll->setObjectName(s.isA ? QStringLiteral("Check1") : QStringLiteral("Check2"));
    s.chkRange = new QCheckBox(s.isA ? QStringLiteral("Baris") : QStringLiteral("Baris :"), filter);
    s.chkRange->setObjectName(s.isA ? QStringLiteral("Check3") : QStringLiteral("Check4"));
    s.rangeFrom = new QLineEdit(filter);
    s.rangeFrom->setObjectName(s.isA ? QStringLiteral("Text6") : QStringLiteral("Text8"));
    s.rangeTo = new QLineEdit(filter);
    s.rangeTo->setObjectName(s.isA ? QStringLiteral("Text7") : QStringLiteral("Text9"));
    for (QLineEdit* box : {s.rangeFrom, s.rangeTo}) {
        mv::KeyFilter::digits(5).apply(box);
        box->setMaximumWidth(60);
    }
    fg->addWidget(s.chkAll);
    fg->addWidget(s.chkRange);
    fg->addWidget(s.rangeFrom);
    fg->addWidget(new QLabel(QStringLiteral("s.d."), filter));
    fg->addWidget(s.rangeTo);
    controls->addWidget(filter);
    mv::onClick(s.chkAll, [this, &s] { guarded([this, &s] { selectAllClicked(s); }); });
    mv::onClick(s.chkRange, [this, &s] { guarded([this, &s] { rangeClicked(s); }); });
    mv::Validation::attach(s.rangeFrom, [this, &s] {
        if (s.rangeFrom->isEnabled()) normaliseRange(s, s.rangeFrom);
        return true;
    });
    mv::Validation::attach(s.rangeTo, [this, &s] { return guarded([this, &s] { return checkRangeTo(s); }); });
    mv::Validation::enterMovesTo(s.rangeFrom, s.rangeTo);
    mv::Validation::enterMovesOn(s.rangeTo);
    enableRange(s, false);

    layout->addLayout(controls);
    layout->addLayout(searchRow);
    return frame;
}

// ---- Activation ----------------------------------------------------------------

void frmD113201::activate() {
    const Shell& sh = shell();
    for (QCheckBox* c : {a_.chkAll, b_.chkAll, a_.chkRange, b_.chkRange}) c->setChecked(true);
    fillCriteria(a_);
    fillCriteria(b_);
    for (Section* s : {&a_, &b_}) {
        s->pageSize = 100;
        s->txtData->setText(QStringLiteral("100"));
        s->page = 1;
        s->lines.clear();
        s->order.clear();
        s->orderCode = s->orderDirection = -1;
        s->matching.clear();
        s->matchingMade = false;
    }
    if (!sh.gSPTAktif21) {
        cmdUbah->setText(QStringLiteral("&Lihat"));
        cmdHapus->setEnabled(false);
    }
    const bool printing = mv::printingAvailable();
    cmdCetak->setEnabled(printing);
    for (int i = 3; i <= 5; ++i) Opt[i]->setEnabled(printing);
    {
        CD113201 list;
        // A period without its list header: the class has said so once, and
        // both chapters stay empty.
        if (list.pGetD113201(sh.gNPWP, month(), year(), correction())) {
            header_.setRecord(list.rs2126Form());
            const auto read = [](mv::Recordset rs, Section& s) {
                if (!rs || rs.isEmpty()) return;
                const auto text = [&rs](int i) {
                    const QVariant v = rs.value(i);
                    return mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v);
                };
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                    Line l;
                    l.npwp = text(3);
                    l.address = text(4);
                    l.name = text(5);
                    l.number = text(6);
                    l.date = rs.value(7);
                    l.gross = rs.value(8);
                    l.tax = rs.value(9);
                    l.dateNull = mv::vb::IsNull(l.date);
                    l.dateIsDateTime = !l.dateNull && l.date.typeId() == QMetaType::QDateTime;
                    if (l.dateIsDateTime) l.dateKey = l.date.toDateTime();
                    s.lines.append(std::move(l));
                }
            };
            read(list.rs2126FormColl1(), a_);
            read(list.rs2126FormColl2(), b_);
        } else {
            header_.setRecord(mv::Recordset());
        }
    }
    for (Section* s : {&a_, &b_}) {
        s->sortDirection = 0;
        s->sortCode = 4;
    }
    reload(a_);
    reload(b_);
    clearSelectionBoxes();
    cmdUbah->setFocus();
    QTimer::singleShot(0, cmdUbah, [button = cmdUbah] { button->setFocus(); });
}

void frmD113201::fillCriteria(Section& s) {
    s.cmbCari->clear();
    s.cmbCari->addItems({QStringLiteral("Semua Data"), QStringLiteral("N P W P"), QStringLiteral("Nama WP"),
                         QStringLiteral("Alamat WP"), QStringLiteral("Nomor Bukti")});
    s.cmbCari->setCurrentIndex(0);
}

// ---- Filter, sort, pages --------------------------------------------------------

void frmD113201::setFilter(Section& s, int criterion, const QString& keyword) {
    if (criterion == 0) {
        s.criterion = 0;
        s.keyword.clear();
        s.txtCari->clear();
    } else if (criterion >= 1 && criterion <= 4) {
        s.criterion = criterion;
        s.keyword = keyword;
    }
}

void frmD113201::reload(Section& s) {
    setFilter(s, s.cmbCari->currentIndex(), s.txtCari->text().trimmed());
    loadPage(s);
}

void frmD113201::loadPage(Section& s) {
    const int size = std::max(1, s.txtData->text().trimmed().toInt());
    const int start = size * (s.page - 1);
    s.list->setRows({});
    const auto field = [&s](const Line& l) -> QString {
        switch (s.criterion) {
            case 1:
                return l.npwp;
            case 2:
                return l.name;
            case 3:
                return l.address;
            default:
                return l.number;
        }
    };
    if (s.orderCode != s.sortCode || s.orderDirection != s.sortDirection) {
        sortLines(s);
        s.matchingMade = false;
    }
    if (!s.matchingMade || s.matchingCriterion != s.criterion || s.matchingKeyword != s.keyword) {
        s.matching.clear();
        for (int i : std::as_const(s.order)) {
            if (s.criterion != 0) {
                const QString value = field(s.lines[i]);
                // The keyword is taken literally; an empty one finds the empty fields.
                const bool match =
                    s.keyword.isEmpty() ? value.isEmpty() : value.contains(s.keyword, Qt::CaseInsensitive);
                if (!match) continue;
            }
            s.matching.append(i);
        }
        s.matchingMade = true;
        s.matchingCriterion = s.criterion;
        s.matchingKeyword = s.keyword;
    }
    if (s.matching.isEmpty()) {
        s.page = 1;
        s.txtPage->setText(QStringLiteral("Halaman 1 Dari 1 Halaman"));
        clearSelectionBoxes();
        return;
    }
    if (start >= s.matching.size()) {
        // A page beyond the matching rows: the window opens afresh.
        activate();
        return;
    }
    QList<mv::CheckListView::Row> rows;
    const int end = std::min<int>(s.matching.size(), start + size);
    for (int i = start, n = 1; i < end; ++i, ++n) {
        const Line& l = s.lines[s.matching[i]];
        rows.append({l.number,
                     {QString::number(n),
                      mv::vb::Format(l.npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")) + u'/' + l.address,
                      l.name, l.number, dateText(l.date),
                      mv::vb::Format(mv::vb::IsNull(l.gross) ? QVariant() : QVariant(mv::vb::CDbl(l.gross)),
                                     QStringLiteral("#,##0"), mv::vb::displayLocale()),
                      mv::vb::Format(mv::vb::IsNull(l.tax) ? QVariant() : QVariant(mv::vb::CDbl(l.tax)),
                                     QStringLiteral("#,##0"), mv::vb::displayLocale())}});
    }
    s.list->setRows(rows);
    s.txtPage->setText(QStringLiteral("Halaman %1 Dari %2 Halaman").arg(s.page).arg(pageCount(s)));
    clearSelectionBoxes();
}

void frmD113201::sortLines(Section& s) {
    // A stable sort of every line: the lines a filter lets through keep the
    // order they would have been sorted into on their own.
    s.order.resize(s.lines.size());
    std::iota(s.order.begin(), s.order.end(), 0);
    const auto compare = [&s](const Line& a, const Line& b) {
        switch (s.sortCode) {
            case 2:
                return compareTexts(a.npwp, b.npwp);
            case 3:
                return compareTexts(a.name, b.name);
            case 5:
                if (a.dateIsDateTime && b.dateIsDateTime)
                    return a.dateKey < b.dateKey ? -1 : (b.dateKey < a.dateKey ? 1 : 0);
                if (a.dateNull || b.dateNull) return a.dateNull == b.dateNull ? 0 : (a.dateNull ? -1 : 1);
                return compareValues(a.date, b.date);
            default:
                return compareTexts(a.number, b.number);
        }
    };
    const bool ascending = s.sortDirection == 0;
    std::stable_sort(s.order.begin(), s.order.end(), [&](int x, int y) {
        const int c = compare(s.lines[x], s.lines[y]);
        return ascending ? c < 0 : c > 0;
    });
    s.orderCode = s.sortCode;
    s.orderDirection = s.sortDirection;
}

int frmD113201::pageCount(const Section& s) const {
    const int size = std::max(1, s.txtData->text().trimmed().toInt());
    return std::max<int>(1, (static_cast<int>(s.matching.size()) + size - 1) / size);
}

void frmD113201::page(Section& s, int button, bool firstLast) {
    const int count = pageCount(s);
    if (firstLast)
        s.page = button == 0 ? 1 : count;
    else if (button == 0 && s.page > 1)
        --s.page;
    else if (button == 1 && s.page < count)
        ++s.page;
    reload(s);
}

bool frmD113201::checkPageSize(Section& s) {
    const int size = s.txtData->text().trimmed().toInt();
    if (size <= 0) {
        mv::info(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
        s.txtData->setText(QString::number(s.pageSize));
        return false;
    }
    s.pageSize = size;
    s.page = 1;
    reload(s);
    return true;
}

void frmD113201::sortBy(Section& s, int column) {
    if (column < 2 || column > 5) return;
    s.sortCode = column;
    s.sortDirection = s.sortDirection == 0 ? 1 : 0;
    reload(s);
}

// ---- Marks -----------------------------------------------------------------------

void frmD113201::unmarkAll(Section& s) {
    for (int r = 0; r < s.list->rowTotal(); ++r) s.list->setTickedRow(r, false);
}

QList<int> frmD113201::marked(const Section& s) const {
    QList<int> rows;
    for (int r = 0; r < s.list->rowTotal(); ++r)
        if (s.list->isTickedRow(r)) rows.append(r);
    return rows;
}

void frmD113201::clearSelectionBoxes(QCheckBox* except) {
    for (QCheckBox* c : {a_.chkAll, b_.chkAll, a_.chkRange, b_.chkRange})
        if (c != except) c->setChecked(false);
}

void frmD113201::rowClicked(Section& s, int row) {
    clearSelectionBoxes();
    unmarkAll(other(s));
    const bool was = s.list->isTickedRow(row);
    unmarkAll(s);
    s.list->setTickedRow(row, !was);
}

void frmD113201::selectAllClicked(Section& s) {
    enableRange(a_, false);
    enableRange(b_, false);
    if (s.list->rowTotal() == 0) {
        if (s.chkAll->isChecked()) s.chkAll->setChecked(false);
        return;
    }
    unmarkAll(other(s));
    if (!s.chkAll->isChecked()) {
        unmarkAll(s);
        return;
    }
    clearSelectionBoxes(s.chkAll);
    for (int r = 0; r < s.list->rowTotal(); ++r) s.list->setTickedRow(r, true);
}

void frmD113201::rangeClicked(Section& s) {
    if (s.list->rowTotal() == 0) {
        if (s.chkRange->isChecked()) s.chkRange->setChecked(false);
        return;
    }
    unmarkAll(other(s));
    if (s.chkRange->isChecked()) {
        clearSelectionBoxes(s.chkRange);
        enableRange(s, true);
        s.rangeFrom->setFocus();
    } else {
        unmarkAll(s);
        enableRange(s, false);
    }
}

void frmD113201::enableRange(Section& s, bool on) {
    for (QLineEdit* box : {s.rangeFrom, s.rangeTo}) {
        box->clear();
        mv::setEntryLocked(box, !on);
        box->setEnabled(on);
    }
}

void frmD113201::normaliseRange(Section& s, QLineEdit* box) {
    int n = box->text().trimmed().toInt();
    if (n <= 0) n = 1;
    n = std::min(n, std::max(1, s.list->rowTotal()));
    box->setText(QString::number(n));
}

bool frmD113201::checkRangeTo(Section& s) {
    if (!s.rangeTo->isEnabled()) return true;
    unmarkAll(s);
    normaliseRange(s, s.rangeFrom);
    normaliseRange(s, s.rangeTo);
    if (s.chkRange->isChecked()) {
        const int from = s.rangeFrom->text().toInt(), to = s.rangeTo->text().toInt();
        for (int r = std::min(from, to); r <= std::max(from, to); ++r) s.list->setTickedRow(r - 1, true);
    }
    return true;
}

// ---- Print, delete, edit -------------------------------------------------------------

QString frmD113201::formCodeOf(const QString& number, bool* failed) const {
    const Shell& sh = shell();
    CGeneralClass general;
    const std::optional<QString> code =
        general.pGetKdForm(sh.gNPWP, number, month(), year(), correction(), 21);
    if (failed) *failed = !code.has_value();
    return code.value_or(QString()).trimmed();
}

void frmD113201::print() {
    Shell& sh = shell();
    if (!Opt[3]->isChecked() && !Opt[4]->isChecked() && !Opt[5]->isChecked()) {
        mv::info(QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan"));
        return;
    }
    const bool preview =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) == mv::Answer::Yes;
    auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    if (!out) return;
    const auto send = [&](const QString& form, const QString& number) {
        mv::PrintRequest r{sh.gNPWP, form, month(), year(), number, correction(), QString(), true, 1};
        if (preview)
            out->pCetakSPT(r);
        else
            out->pCetakSPTLNG(r);
    };
    if (Opt[5]->isChecked()) {
        send(QStringLiteral("D113201"), QStringLiteral("-"));
        return;
    }
    Section& s = Opt[3]->isChecked() ? a_ : b_;
    const int rows = s.list->rowTotal();
    for (int r = 0; r < rows; ++r) {
        if (!s.list->isTickedRow(r)) continue;
        sh.gNoBukti = s.list->item(r, 4) ? s.list->item(r, 4)->text() : QString();
        sh.gKdForm = formCodeOf(sh.gNoBukti);
        const bool prints =
            s.isA ? sh.gKdForm == u"F113301" : (sh.gKdForm == u"F113302" || sh.gKdForm == u"F113308_A");
        if (prints) send(sh.gKdForm, sh.gNoBukti);
        s.list->setTickedRow(r, false);
        repaint();
    }
}

void frmD113201::remove() {
    Shell& sh = shell();
    Section* s = !marked(a_).isEmpty() ? &a_ : (!marked(b_).isEmpty() ? &b_ : nullptr);
    if (!s) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"), mv::Buttons::YesNo,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    QStringList numbers;
    for (int r : marked(*s)) numbers << s->list->item(r, 4)->text();

    bool landed = false;
    {
        mv::BusyCursor busy;
        std::unique_ptr<QProgressDialog> progress;
        if (numbers.size() >= kProgressFrom) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Menghapus Data..."),
                                                         QStringLiteral("Batal"), 0, numbers.size(), this);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        // All marked slips go in one action: a failure or a cancel keeps every one.
        mv::ActionScope scope;
        bool ok = true;
        for (int i = 0; ok && i < numbers.size(); ++i) {
            if (progress) {
                progress->setValue(i);
                if (progress->wasCanceled()) {
                    ok = false;
                    break;
                }
            }
            sh.gNoBukti = numbers[i];
            bool failed = false;
            sh.gKdForm = formCodeOf(sh.gNoBukti, &failed);
            if (failed) {
                ok = false;
                break;
            }
            const QString& code = sh.gKdForm;
            if (s->isA && code == u"F113301") {
                CF113301 slip;
                ok = slip.pDel(sh.gNPWP, code, QStringLiteral("02"), month(), year(), correction(),
                               sh.gNoBukti, QStringLiteral("111"));
            } else if (!s->isA && code == u"F113302") {
                CF113302 slip;
                ok = slip.pDel(sh.gNPWP, code, QStringLiteral("03"), month(), year(), correction(),
                               sh.gNoBukti, QStringLiteral("111"));
            } else if (!s->isA && code == u"F113308_A") {
                CF113308_A slip;
                ok = slip.pDel(sh.gNPWP, code, QStringLiteral("04"), month(), year(), correction(),
                               sh.gNoBukti, QStringLiteral("111"));
            }
            // Any other form code (a number two forms share) is passed over.
        }
        if (progress) progress->setValue(numbers.size());
        if (ok)
            landed = scope.commit();
        else
            scope.rollback();
    }
    if (landed) mv::info(QStringLiteral("Data Berhasil Dihapus"));
    activate();
}

void frmD113201::edit() {
    Shell& sh = shell();
    const QList<int> inA = marked(a_), inB = marked(b_);
    const QList<int>& rows = !inA.isEmpty() ? inA : inB;
    if (rows.size() > 1) {
        mv::info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    if (rows.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    const Section& s = !inA.isEmpty() ? a_ : b_;
    sh.gModeBaru = 0;
    sh.gModeDaftar = 1;
    sh.gModeUbah = 1;
    sh.gNoBukti = s.list->item(rows[0], 4)->text();
    sh.gKdForm = formCodeOf(sh.gNoBukti);
    const bool opens =
        s.isA ? sh.gKdForm == u"F113301" : (sh.gKdForm == u"F113302" || sh.gKdForm == u"F113308_A");
    const QString window = QStringLiteral("frm") + sh.gKdForm;
    // A slip window not built yet counts as a form this chapter does not open.
    if (opens && mv::WindowRegistry::contains(window)) {
        openWorkWindow(window);
        mv::CloseQuery::closeWindow(this);
        return;
    }
    mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
    activate();
}

namespace {
const mv::WindowRegistration kRegistration(QStringLiteral("frmD113201"), [](QWidget* parent) {
    return std::make_unique<frmD113201>(parent);
});
}  // namespace
