#include "forms/common/SelfPaidListWindow.h"

#include <QDateEdit>
#include <QFontMetrics>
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
#include <cmath>
#include <tuple>

#include "SelfPaidList.h"
#include "Shell.h"
#include "forms/common/CheckListPager.h"
#include "forms/common/DatePicker.h"
#include "forms/common/SlipEntry.h"
#include "forms/common/SspWindowParts.h"
#include "forms/common/WorkWindow.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/SpareWidth.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Characters of the agent's name the header box shows whole.
constexpr int kNameChars = 45;

using SspWindowParts::amountText;
using SspWindowParts::twips;

}  // namespace

SelfPaidListWindow::SelfPaidListWindow(const SelfPaidListTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    build();
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
    if (table_.helpPage.isEmpty())
        mv::Help::bindKey(this, table_.helpContext);
    else
        mv::Help::bindPageKey(this, table_.helpPage);
}

void SelfPaidListWindow::showHelp() {
    if (table_.helpPage.isEmpty())
        mv::Help::show(table_.helpContext);
    else
        mv::Help::showPage(table_.helpPage);
}

SelfPaidListWindow::~SelfPaidListWindow() = default;

int SelfPaidListWindow::month() const {
    return table_.period.monthNumber();
}
int SelfPaidListWindow::year() const {
    return table_.period.yearNumber();
}
int SelfPaidListWindow::correction() const {
    return table_.period.correctionNumber();
}
bool SelfPaidListWindow::active() const {
    return table_.period.open();
}

void SelfPaidListWindow::build() {
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    auto* head = new QGroupBox(table_.headerTitle, this);
    auto* g = new QGridLayout(head);
    auto box = [&](int index, const char* field, mv::RecordBinding::Format format, Qt::Alignment align) {
        return SspWindowParts::headerBox({binding_, fld_}, head, index, field, format, align);
    };
    g->addWidget(new QLabel(QStringLiteral("NPWP"), head), 0, 0);
    QLineEdit* npwp = box(0, "NPWP", mv::RecordBinding::Npwp, Qt::AlignLeft);
    npwp->setMaxLength(20);
    npwp->setMinimumWidth(npwp->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 16);
    g->addWidget(npwp, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nama"), head), 0, 2);
    QLineEdit* name = box(7, "NMWP", mv::RecordBinding::Text, Qt::AlignLeft);
    // Room for a company's full name, whatever the list's columns leave; a
    // name in capitals to its full width runs longer, and the box follows it.
    const int nameRoom = name->fontMetrics().averageCharWidth() * kNameChars + 16;
    name->setMinimumWidth(nameRoom);
    connect(name, &QLineEdit::textChanged, name, [name, nameRoom](const QString& text) {
        name->setMinimumWidth(std::max(nameRoom, name->fontMetrics().horizontalAdvance(text) + 16));
    });
    g->addWidget(name, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), head), 0, 4);
    auto* period = new QHBoxLayout;
    // The period's short numbers leave the room to the taxpayer's name.
    for (auto [index, field, width] : {std::tuple{2, "MS_PAJAK", 60}, std::tuple{3, "TH_PAJAK", 60},
                                       std::tuple{28, "KD_PEMBETULAN_KE", 50}}) {
        if (index == 28) period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head));
        QLineEdit* b = box(index, field, mv::RecordBinding::Whole, Qt::AlignCenter);
        b->setMaximumWidth(width);
        period->addWidget(b);
    }
    g->addLayout(period, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), head), 1, 0);
    g->addWidget(box(4, "ALM", mv::RecordBinding::Text, Qt::AlignLeft), 1, 1, 1, 3);
    g->addWidget(new QLabel(table_.grossLabel, head), 2, 0);
    g->addWidget(box(1, table_.entry.list.grossTotal, mv::RecordBinding::Amount, Qt::AlignRight), 2, 1);
    g->addWidget(new QLabel(table_.taxLabel, head), 2, 2);
    g->addWidget(box(5, table_.entry.list.taxTotal, mv::RecordBinding::Amount, Qt::AlignRight), 2, 3);
    if (table_.returnHeader) {
        auto* dates = new QHBoxLayout;
        for (auto [picker, name, label] : {std::tuple{&dtTglSetor_, "dtTglSetor", "Tanggal Setor :"},
                                           std::tuple{&dtTglLapor_, "dtTglLapor", "Tanggal Lapor :"}}) {
            dates->addWidget(new QLabel(QString::fromLatin1(label), head));
            *picker = new QDateEdit(head);
            (*picker)->setObjectName(QString::fromLatin1(name));
            (*picker)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            (*picker)->setCalendarPopup(true);
            DatePicker::tabLeaves(*picker);
            mv::Validation::attach(*picker, [this] { return saveHeaderDates(); });
            dates->addWidget(*picker);
        }
        auto* signer = new QGroupBox(head);
        auto* sg = new QHBoxLayout(signer);
        optPejabat_ = new QRadioButton(QStringLiteral("Pejabat"), signer);
        optPejabat_->setObjectName(QStringLiteral("optTTd_0"));
        auto* proxy = new QRadioButton(QStringLiteral("Kuasa"), signer);
        proxy->setObjectName(QStringLiteral("optTTd_1"));
        sg->addWidget(optPejabat_);
        sg->addWidget(proxy);
        dates->addWidget(signer);
        dates->addStretch(1);
        g->addLayout(dates, 3, 0, 1, 6);
    }
    g->setColumnStretch(3, 1);
    root->addWidget(head);

    lvFinal_ = SspWindowParts::listView(this);
    QStringList titles{QString(), QStringLiteral("No.")};
    QList<int> widths{24, twips(1000)};
    const bool detail = table_.entry.location || table_.entry.importer;
    if (table_.entry.location) {
        titles << QStringLiteral("Alamat Unit Tanah/Bangunan (Luas M2)");
        widths << twips(4500);
    } else if (table_.entry.importer) {
        titles << QStringLiteral("Nama / Alamat Importir Di Indonesia");
        widths << twips(4600);
    }
    titles << table_.grossTitle << table_.taxTitle << QStringLiteral("Tanggal SSP") << QStringLiteral("NTPP")
           << QStringLiteral("Sequence");
    // The date and the NTPP whole in their columns.
    const QFontMetrics fm = lvFinal_->fontMetrics();
    const int dateWidth =
        std::max(twips(table_.dateTwips), fm.horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    const int ntppWidth =
        std::max(twips(table_.ntppTwips), fm.horizontalAdvance(QStringLiteral("0000000000000000")) + 16);
    widths << twips(2500) << twips(table_.taxTwips) << dateWidth << ntppWidth << 0;
    lvFinal_->setHeaders(titles);
    for (int c = 0; c < widths.size(); ++c) lvFinal_->setColumnWidth(c, widths[c]);
    lvFinal_->setColumnHidden(static_cast<int>(widths.size()) - 1, true);
    const int amountColumn = detail ? 3 : 2;
    lvFinal_->setColumnAlignment(amountColumn, Qt::AlignRight | Qt::AlignVCenter);
    lvFinal_->setColumnAlignment(amountColumn + 1, Qt::AlignRight | Qt::AlignVCenter);
    lvFinal_->horizontalHeader()->setStretchLastSection(false);
    // The address, the longest text of a line, takes the room the columns
    // leave.
    if (detail) mv::giveSpareWidth(lvFinal_, 2);
    lvFinal_->setMinimumHeight(300);
    connect(lvFinal_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { sortBy(column); }); });
    root->addWidget(lvFinal_, 1);

    pager_ = new CheckListPager(this, lvFinal_,
                                {.matching =
                                     [this](int criterion, const QString& keyword) {
                                         return matching(lines_, criterion, keyword, sortField_, direction_);
                                     },
                                 .cells = [this](int line) { return cells(lines_[line]); },
                                 .reload = [this] { activate(); }});
    root->addLayout(pager_->pagingRow());
    root->addLayout(pager_->toolsRow());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdBaru_ = button("&Baru", "cmdBaruLvFinal");
    cmdUbah_ = button("&Ubah", "cmdUbahLvFinal");
    cmdHapus_ = button("&Hapus", "cmdHapusLvFinal");
    cmdCetak_ = button("&Cetak", "cmdCetak");
    cmdTutup_ = button("&Tutup", "cmdTutup");
    cmdHelp_ = button("Hel&p", "cmdHelp");
    root->addLayout(buttons);
    mv::Validation::setCausesValidation(cmdTutup_, false);
    mv::Validation::setCausesValidation(cmdHelp_, false);
    connect(cmdBaru_, &QPushButton::clicked, this, [this] { guarded([this] { newEntry(); }); });
    connect(cmdUbah_, &QPushButton::clicked, this, [this] { guarded([this] { edit(); }); });
    connect(cmdHapus_, &QPushButton::clicked, this, [this] { guarded([this] { remove(); }); });
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(std::max(sizeHint().width(), 1200), 640);
}

// ---- Load, order, pages -----------------------------------------------------

void SelfPaidListWindow::activate() {
    Shell& s = shell();
    const bool active = this->active();
    cmdBaru_->setEnabled(active);
    cmdHapus_->setEnabled(active);
    cmdUbah_->setText(active ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
    pager_->restart({QStringLiteral("Semua Data"), QStringLiteral("NTTP")});

    lines_.clear();
    selfpaid::SelfPaidList list(table_.entry.list);
    if (list.loadWithLines(s.gNPWP, month(), year(), correction())) {
        binding_->setRecord(list.headerRecord());
        mv::Recordset rs = list.lineRecords();
        if (!rs.isNull() && !rs.isEmpty()) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                Line l;
                l.seq = mv::vb::CDbl(rs.value(QStringLiteral("SEQ")));
                l.gross = mv::vb::CDbl(rs.value(QString::fromLatin1(table_.entry.list.lineGross)));
                l.tax = mv::vb::CDbl(rs.value(QString::fromLatin1(table_.entry.list.lineTax)));
                if (table_.entry.location) l.detail = rs.value(QStringLiteral("Lokasi")).toString();
                if (table_.entry.importer)
                    l.detail = rs.value(QStringLiteral("NMWPLT")).toString() + QStringLiteral(" / ") +
                               rs.value(QStringLiteral("ALMLT")).toString();
                l.nttp = rs.value(QStringLiteral("NTPP")).toString();
                l.date = rs.value(QString::fromLatin1(table_.lineDate)).toDate();
                lines_.append(l);
            }
        }
    } else {
        binding_->setRecord(mv::Recordset());
    }
    if (table_.returnHeader) {
        // Read-only while the return is view-only: nothing is stored then.
        const mv::Recordset& header = binding_->record();
        const bool has = !header.isNull() && !header.isEmpty();
        for (QDateEdit* picker : {dtTglSetor_, dtTglLapor_}) {
            picker->setReadOnly(!active);
            const QDate d = has ? header
                                      .value(picker == dtTglSetor_ ? QStringLiteral("TGL_SETOR")
                                                                   : QStringLiteral("TGL_LAPOR"))
                                      .toDate()
                                : QDate();
            picker->setDate(d.isValid() ? d : s.gTglSetor);
        }
        optPejabat_->setChecked(true);
    }
    sortField_ = 6;
    direction_ = 0;
    pager_->fill();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    cmdTutup_->setFocus(Qt::OtherFocusReason);
}

QList<int> SelfPaidListWindow::matching(const QList<Line>& lines, int criterion, const QString& keyword,
                                        int sortField, int direction) {
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i) {
        if (criterion == 1 &&
            (keyword.isEmpty() ? !lines[i].nttp.isEmpty() : !lines[i].nttp.contains(keyword)))
            continue;
        out.append(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const Line& x = lines[direction == 0 ? a : b];
        const Line& y = lines[direction == 0 ? b : a];
        return sortField == 5 ? x.date < y.date : x.nttp < y.nttp;
    });
    return out;
}

QStringList SelfPaidListWindow::cells(const Line& l) const {
    QStringList cells;
    if (table_.entry.location || table_.entry.importer) cells << l.detail;
    cells << amountText(l.gross) << amountText(l.tax) << l.date.toString(QStringLiteral("dd/MM/yyyy"))
          << l.nttp << QString::number(l.seq, 'f', 0);
    return cells;
}

void SelfPaidListWindow::sortBy(int column) {
    // The view's columns: the tick, "No.", (the location,) gross, tax, date, NTPP.
    const int date = table_.entry.location || table_.entry.importer ? 5 : 4;
    if (column != date && column != date + 1) return;
    sortField_ = column == date ? 5 : 6;
    direction_ = direction_ == 0 ? 1 : 0;
    pager_->fill();
}

// Whether the payment of a line is stored exactly once: the look-up goes by
// the line's own values (its stored date, NTPP and line number), never by
// what the view shows.
// Nothing after a failed query (its message shown).
std::optional<bool> SelfPaidListWindow::stored(const Line& line) const {
    selfpaid::SelfPaidEntry entry(table_.entry);
    const std::optional<QString> form =
        entry.storedForm(shell().gNPWP, month(), year(), correction(), line.nttp, line.seq);
    if (!form) return std::nullopt;
    return !form->isEmpty();
}

// ---- Commands ---------------------------------------------------------------

void SelfPaidListWindow::openEntry(double seq) {
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(table_.entryWindow, nullptr);
    auto* entry = dynamic_cast<SelfPaidEntryWindow*>(w.get());
    if (!entry) return;
    entry->setSeqNumber(seq);
    CheckListPager::handOver(this, std::move(w));
}

void SelfPaidListWindow::newEntry() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    s.gKdForm = table_.entry.form;
    openEntry(0);
}

void SelfPaidListWindow::edit() {
    const std::optional<int> ticked = pager_->oneTicked();
    if (!ticked) return;
    const Line line = lines_[*ticked];
    Shell& s = shell();
    const std::optional<bool> found = stored(line);
    if (!found) return;
    if (!*found) {
        s.gKdForm.clear();
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        activate();
        return;
    }
    s.gNoBukti = line.nttp;
    s.gKdForm = table_.entry.form;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    openEntry(line.seq);
}

void SelfPaidListWindow::remove() {
    const Shell& s = shell();
    const bool landed = pager_->removeTicked(
        {[this](int line) { return stored(lines_[line]); },
         [this](int line) {
             return QStringLiteral("Data Dengan NTPP %1 Tidak Ditemukan").arg(lines_[line].nttp);
         },
         [this, &s](int index) {
             const Line& line = lines_[index];
             selfpaid::SelfPaidEntry entry(table_.entry);
             return entry.pDeleteForm(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(),
                                      correction(), line.nttp, QString(table_.entry.taxKind), line.seq);
         }});
    if (landed) activate();
}

void SelfPaidListWindow::print() {
    const Shell& s = shell();
    if (const auto send = askPreviewOrPrint())
        send({s.gNPWP, QString(table_.entry.list.form), month(), year(), QStringLiteral("-"), correction(),
              QString(), !table_.returnHeader || optPejabat_->isChecked(), 1});
}

// The deposit and report dates of the return, stored as one action on
// leaving either picker; no message on success.
bool SelfPaidListWindow::saveHeaderDates() {
    if (!active()) return true;
    selfpaid::SelfPaidList list(table_.entry.list);
    mv::ActionScope scope;
    if (!list.loadHeader(shell().gNPWP, month(), year(), correction())) return true;
    const mv::Recordset header = list.headerRecord();
    if (header.isNull() || header.isEmpty()) return true;
    list.setHeaderCell(QStringLiteral("TGL_SETOR"), dtTglSetor_->date());
    list.setHeaderCell(QStringLiteral("TGL_LAPOR"), dtTglLapor_->date());
    if (list.pUpdate()) scope.commit();
    return true;
}
