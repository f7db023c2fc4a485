/*
 * Lists the self-paid payments of one taxpayer's return, chosen by month, year and correction
 * number, and opens, deletes and prints them. Activation loads a header record and the payment
 * lines: the header goes to bound boxes, the lines are copied into lines_, and the pager shows
 * indexes into lines_ that matching has filtered and sorted. Edit and delete go from a ticked
 * index back to its line and look the payment up in storage again before acting. The table given
 * at construction decides columns, searches and optional controls, and an optional part object can
 * step in at fixed points. The shell's mode flags and form code are set before the entry window is
 * opened.
 */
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

#include "DatePicker.h"
#include "SelfPaidList.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/CheckListPager.h"
#include "forms/common/SlipEntry.h"
#include "forms/common/SspWindowParts.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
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

// columns() reads table_, so table_ has to stay declared before columns_ in the class; members are
// initialised in the order of their declaration.
SelfPaidListWindow::SelfPaidListWindow(const SelfPaidListTable& table, QWidget* parent)
    : QWidget(parent), table_(table), columns_(columns()) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    // The part has to exist before build(), which asks it for its own NPWP row.
    if (table_.part) part_ = table_.part(*this);
    build();
    // The constructor builds the widgets without data; loading is left to activate().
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

SelfPaidListPart::~SelfPaidListPart() = default;
// Null makes build() put its own locked-in NPWP box, index 0, in the header; a part that returns a
// layout replaces that box.
QLayout* SelfPaidListPart::npwpRow(QWidget*) {
    return nullptr;
}
// The defaults of the hooks change nothing, so a part overrides just what it needs. activating()
// runs before the records are loaded, bound() after the header is bound and before the lines are
// read.
void SelfPaidListPart::activating() {}
void SelfPaidListPart::bound(const mv::Recordset&) {}
// True tells activate() that the part has placed the focus; false lets the focus go to the close
// button.
bool SelfPaidListPart::focused() {
    return false;
}
// False stops openEntry() before the entry window takes over from the list.
bool SelfPaidListPart::handingOver() {
    return true;
}

// A table with columns of its own overrides this set. Otherwise the entry decides whether a detail
// column leads, the location being asked first, and four columns follow: a rent payment gets five,
// an entry with neither location nor importer four.
QList<SelfPaidListColumn> SelfPaidListWindow::columns() const {
    if (!table_.columns.isEmpty()) return table_.columns;
    using F = SelfPaidListField;
    QList<SelfPaidListColumn> out;
    if (table_.entry.location)
        out.append({F::Detail, QStringLiteral("Alamat Unit Tanah/Bangunan (Luas M2)"), 4500});
    else if (table_.entry.importer)
        out.append({F::Detail, QStringLiteral("Nama / Alamat Importir Di Indonesia"), 4600});
    out.append({F::Gross, table_.grossTitle, 2500});
    out.append({F::Tax, table_.taxTitle, table_.taxTwips});
    out.append({F::Date, QStringLiteral("Tanggal SSP"), table_.dateTwips});
    out.append({F::Ntpp, QStringLiteral("NTPP"), table_.ntppTwips});
    return out;
}

// A search without a field applies no filter in matching(), whatever keyword is typed. The
// position in this list is the criterion number the pager hands back, so labels and fields must
// come from the same list.
QList<SelfPaidListSearch> SelfPaidListWindow::searches() const {
    if (!table_.searches.isEmpty()) return table_.searches;
    return {{QStringLiteral("Semua Data"), std::nullopt}, {QStringLiteral("NTTP"), SelfPaidListField::Ntpp}};
}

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
    using F = SelfPaidListField;
    // The binding comes first because the header boxes are handed to it as they are made.
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    auto* head = new QGroupBox(table_.headerTitle, this);
    auto* g = new QGridLayout(head);
    auto box = [&](int index, const char* field, mv::RecordBinding::Format format, Qt::Alignment align) {
        return SspWindowParts::headerBox({binding_, fld_}, head, index, field, format, align);
    };
    g->addWidget(new QLabel(QStringLiteral("NPWP"), head), 0, 0);
    if (QLayout* own = part_ ? part_->npwpRow(head) : nullptr) {
        g->addLayout(own, 0, 1);
    } else {
        QLineEdit* npwp = box(0, "NPWP", mv::RecordBinding::Npwp, Qt::AlignLeft);
        npwp->setMaxLength(20);
        npwp->setMinimumWidth(npwp->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) +
                              16);
        g->addWidget(npwp, 0, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Nama"), head), 0, 2);
    QLineEdit* name = box(7, "NMWP", mv::RecordBinding::Text, Qt::AlignLeft);
    // Room for a company's full name, whatever the list's columns leave; a
    // name in capitals to its full width runs longer, and the box follows it.
    const int nameRoom = name->fontMetrics().averageCharWidth() * kNameChars + 16;
    name->setMinimumWidth(nameRoom);
    // The box is its own context object, so the connection ends with it. The minimum width grows
    // with a long name and falls back for a short one, but not under nameRoom.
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
    // Index 1 is the gross total here but the tax total in the layout with the total under the
    // list, where index 5 is not made. Code that reads a box by its index has to know which layout
    // is in use.
    if (table_.totalBelow.isEmpty()) {
        g->addWidget(new QLabel(table_.grossLabel, head), 2, 0);
        g->addWidget(box(1, table_.entry.list.grossTotal, mv::RecordBinding::Amount, Qt::AlignRight), 2, 1);
        g->addWidget(new QLabel(table_.taxLabel, head), 2, 2);
        g->addWidget(box(5, table_.entry.list.taxTotal, mv::RecordBinding::Amount, Qt::AlignRight), 2, 3);
    }
    // The pickers and optPejabat_ exist just with returnHeader; activate() and print() test the
    // same flag before they use them.
    if (table_.returnHeader) {
        auto* dates = new QHBoxLayout;
        // The tuples carry the addresses of the two members, so the loop body creates each picker
        // and stores it in the member through the pointer.
        for (auto [picker, name, label] : {std::tuple{&dtTglSetor_, "dtTglSetor", "Tanggal Setor :"},
                                           std::tuple{&dtTglLapor_, "dtTglLapor", "Tanggal Lapor :"}}) {
            dates->addWidget(new QLabel(QString::fromLatin1(label), head));
            *picker = new QDateEdit(head);
            (*picker)->setObjectName(QString::fromLatin1(name));
            (*picker)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            (*picker)->setCalendarPopup(true);
            DatePicker::tabLeaves(*picker);
            // saveHeaderDates() returns true on all its paths, so a failed save does not hold the
            // focus in the picker.
            mv::Validation::attach(*picker, [this] { return saveHeaderDates(); });
            dates->addWidget(*picker);
        }
        // Radio buttons exclude one another among the children of one parent. The group box keeps
        // this pair apart from the print choice, whose parent is the window.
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
    // Column 3, which holds the taxpayer's name, takes the spare width of the header.
    g->setColumnStretch(3, 1);
    root->addWidget(head);

    lvFinal_ = SspWindowParts::listView(this);
    // Two columns stand before those of the table, the tick and the number, so column c of the
    // table is column c + 2 of the view. The alignment below and sortBy() count on this offset.
    QStringList titles{QString(), QStringLiteral("No.")};
    QList<int> widths{24, twips(table_.numberTwips)};
    // The date and the NTPP whole in their columns.
    const QFontMetrics fm = lvFinal_->fontMetrics();
    // Stays -1 when no detail column is shown; no column is then given the spare width.
    int detail = -1;
    for (const SelfPaidListColumn& c : columns_) {
        int width = twips(c.twips);
        if (c.field == F::Date)
            width = std::max(width, fm.horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
        else if (c.field == F::Ntpp)
            width = std::max(width, fm.horizontalAdvance(QStringLiteral("0000000000000000")) + 16);
        else if (c.field == F::Detail)
            detail = static_cast<int>(titles.size());
        // The detail index was taken before this append, so the size of titles was the column's
        // own position: 2 for the first column of the table.
        titles << c.title;
        widths << width;
    }
    // The hidden last column carries the line number that cells() appends to each row; titles and
    // widths must stay as long as each other.
    titles << QStringLiteral("Sequence");
    widths << 0;
    lvFinal_->setHeaders(titles);
    // Widens the columns to their titles, leaving out the tick column and the hidden last one.
    // With four table columns there are 7 widths, and the loop runs from 1 to 5.
    if (table_.lastColumnFills) {
        const QFontMetrics header = lvFinal_->horizontalHeader()->fontMetrics();
        for (int c = 1; c + 1 < widths.size(); ++c)
            widths[c] = std::max(widths[c], header.horizontalAdvance(titles[c]) + 16);
    }
    for (int c = 0; c < widths.size(); ++c) lvFinal_->setColumnWidth(c, widths[c]);
    lvFinal_->setColumnHidden(static_cast<int>(widths.size()) - 1, true);
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].field == F::Gross || columns_[c].field == F::Tax)
            lvFinal_->setColumnAlignment(c + 2, Qt::AlignRight | Qt::AlignVCenter);
    // The last column shown, or else the detail, the longest text of a
    // line, takes the room the columns leave.
    lvFinal_->horizontalHeader()->setStretchLastSection(table_.lastColumnFills);
    if (!table_.lastColumnFills && detail >= 0) mv::giveSpareWidth(lvFinal_, detail);
    lvFinal_->setMinimumHeight(300);
    connect(lvFinal_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { sortBy(column); }); });
    root->addWidget(lvFinal_, 1);

    const Qt::CaseSensitivity cs = table_.searchIgnoresCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The pager works with indexes into lines_ and reaches the data through these callbacks. They
    // read key_ and descending_ at the time of the call, so a changed order needs just a new
    // fill(), while the case rule is fixed here.
    pager_ = new CheckListPager(this, lvFinal_,
                                {.matching =
                                     [this, cs](int criterion, const QString& keyword) {
                                         // value() gives a default search for a criterion outside
                                         // the list instead of failing.
                                         return matching(lines_, searches().value(criterion).field, keyword,
                                                         cs, key_, descending_);
                                     },
                                 .cells = [this](int line) { return cells(lines_[line]); },
                                 .reload = [this] { activate(); },
                                 .searchFromFirstPage = table_.searchFromFirstPage,
                                 .rangeFromChecked = table_.rangeFromChecked});
    // Replaces the two totals of the header by one tax total under the list, bound to the same
    // header record.
    if (!table_.totalBelow.isEmpty()) {
        auto* total = new QHBoxLayout;
        total->addStretch(1);
        total->addWidget(new QLabel(table_.totalBelow, this));
        QLineEdit* t = SspWindowParts::headerBox({binding_, fld_}, this, 1, table_.entry.list.taxTotal,
                                                 mv::RecordBinding::Amount, Qt::AlignRight);
        t->setMinimumWidth(twips(2100));
        total->addWidget(t);
        root->addLayout(total);
    }
    root->addLayout(pager_->pagingRow());
    root->addLayout(pager_->toolsRow());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](QHBoxLayout* row, const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    // Print comes either first in the row or, further down, before the close button. The null test
    // there relies on cmdCetak_ being set here just with printFirst.
    if (table_.printFirst) cmdCetak_ = button(buttons, "&Cetak", "cmdCetak");
    cmdBaru_ = button(buttons, "&Baru", "cmdBaruLvFinal");
    cmdUbah_ = button(buttons, "&Ubah", "cmdUbahLvFinal");
    cmdHapus_ = button(buttons, "&Hapus", "cmdHapusLvFinal");
    QHBoxLayout* last = buttons;
    // A print choice ends this row and starts a second one, into which the remaining buttons then
    // go.
    if (!table_.printChoice.isEmpty()) {
        root->addLayout(buttons);
        last = new QHBoxLayout;
        optPrint_ = new QRadioButton(table_.printChoice, this);
        optPrint_->setObjectName(QStringLiteral("Opt_5"));
        last->addWidget(optPrint_);
        last->addStretch(1);
    }
    if (!cmdCetak_) cmdCetak_ = button(last, "&Cetak", "cmdCetak");
    cmdTutup_ = button(last, "&Tutup", "cmdTutup");
    cmdHelp_ = button(last, "Hel&p", "cmdHelp");
    root->addLayout(last);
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
    // Also runs as the pager's reload, after a delete and after an edit whose payment was gone, so
    // it puts back the search, the order and the mode flags as well as the data.
    Shell& s = shell();
    const bool active = this->active();
    if (part_) part_->activating();
    cmdBaru_->setEnabled(active);
    cmdHapus_->setEnabled(active);
    // The button stays enabled for a return that is not open, but then offers viewing; new and
    // delete are disabled.
    cmdUbah_->setText(active ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
    QStringList labels;
    for (const SelfPaidListSearch& search : searches()) labels << search.label;
    pager_->restart(labels);
    if (table_.printWhenPrintable) cmdCetak_->setEnabled(mv::canPrintAll({QString(table_.entry.list.form)}));
    if (optPrint_) optPrint_->setChecked(true);

    // Indexes taken from the former lines are meaningless from here until the pager is filled
    // again below.
    lines_.clear();
    mv::Recordset header, lines;
    bool loaded = false;
    // A table can bring its own loader; otherwise SelfPaidList reads the return. Either way the
    // header and the lines arrive together under one success flag.
    if (table_.load) {
        loaded = table_.load(s.gNPWP, month(), year(), correction(), header, lines);
    } else {
        selfpaid::SelfPaidList list(table_.entry.list);
        loaded = list.loadWithLines(s.gNPWP, month(), year(), correction());
        if (loaded) {
            header = list.headerRecord();
            lines = list.lineRecords();
        }
    }
    if (loaded) {
        binding_->setRecord(header);
        if (part_) part_->bound(header);
        read(lines);
    } else {
        // After a failed load an unset record replaces the former header, and lines_ stays empty,
        // so nothing of a previous return is left in the window.
        binding_->setRecord(mv::Recordset());
    }
    if (table_.returnHeader) {
        // Read-only while the return is view-only: nothing is stored then.
        const mv::Recordset& header = binding_->record();
        // The record can be unset after a failed load or hold no row, so both are tested before a
        // field is read.
        const bool has = !header.isNull() && !header.isEmpty();
        for (QDateEdit* picker : {dtTglSetor_, dtTglLapor_}) {
            picker->setReadOnly(!active);
            const QDate d = has ? header
                                      .value(picker == dtTglSetor_ ? QStringLiteral("TGL_SETOR")
                                                                   : QStringLiteral("TGL_LAPOR"))
                                      .toDate()
                                : QDate();
            // Both pickers fall back to the same shell date when the record has none. That date is
            // just displayed here; it reaches the record when saveHeaderDates() runs.
            picker->setDate(d.isValid() ? d : s.gTglSetor);
        }
        optPejabat_->setChecked(true);
    }
    // matching() sorts by these two, so they have to be reset before fill().
    key_ = table_.sortedBy;
    descending_ = false;
    pager_->fill();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    if (!part_ || !part_->focused()) cmdTutup_->setFocus(Qt::OtherFocusReason);
}

// The lines of the read records, each value only where a column or a
// search shows it.
void SelfPaidListWindow::read(const mv::Recordset& records) {
    using F = SelfPaidListField;
    // Leaves before the fields are looked up, as a missing field would otherwise raise an error
    // for a return that merely has no lines.
    if (records.isNull() || records.isEmpty()) return;
    const QList<SelfPaidListSearch> searched = searches();
    // A field counts as used when a column shows it or a search goes by it. A search without a
    // field equals none of them, so "Semua Data" asks for nothing.
    const auto uses = [&](F field) {
        return std::ranges::any_of(columns_, [field](const auto& c) { return c.field == field; }) ||
               std::ranges::any_of(searched, [field](const auto& s) { return s.field == field; });
    };
    // The walk moves the current row, which the const parameter does not allow, so it runs on a
    // copy.
    mv::Recordset rs = records;
    // Each field found once for every line; -1 where the list shows none. A
    // field the records lack fails the read, naming it.
    const auto column = [&rs](bool used, const char* field) {
        if (!used) return -1;
        const QString name = QString::fromLatin1(field);
        const int i = rs.fieldIndex(name);
        if (i < 0) (void)rs.value(name);  // raises the records' error naming the field
        return i;
    };
    // The three values of the other party are read together because they depend on each other: the
    // NPWP cell, for one, shows the address too.
    const bool party = uses(F::Npwp) || uses(F::Name) || uses(F::Address);
    const bool detail = uses(F::Detail);
    // The line number and the NTPP are read even where no column shows them, since the look-up,
    // edit and delete identify a payment by them.
    const int seq = column(true, "SEQ"), ntpp = column(true, "NTPP"),
              gross = column(uses(F::Gross), table_.entry.list.lineGross),
              tax = column(uses(F::Tax), table_.entry.list.lineTax),
              date = column(uses(F::Date), table_.lineDate),
              remark = column(uses(F::Remark), table_.lineRemark),
              location = column(detail && table_.entry.location, "Lokasi"), npwp = column(party, "NPWPLT"),
              name = column(party || (detail && table_.entry.importer), "NMWPLT"),
              address = column(party || (detail && table_.entry.importer), "ALMLT");
    const auto text = [&rs](int i) { return i < 0 ? QString() : rs.value(i).toString(); };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Line l;
        l.seq = mv::vb::CDbl(rs.value(seq));
        if (gross >= 0) l.gross = mv::vb::CDbl(rs.value(gross));
        if (tax >= 0) l.tax = mv::vb::CDbl(rs.value(tax));
        if (location >= 0) l.detail = text(location);
        if (detail && table_.entry.importer) l.detail = text(name) + QStringLiteral(" / ") + text(address);
        if (party) {
            l.npwp = text(npwp);
            l.address = text(address);
            l.name = text(name);
        }
        l.ntpp = text(ntpp);
        if (date >= 0) l.date = rs.value(date).toDate();
        l.remark = text(remark);
        lines_.append(l);
    }
}

// Gives the indexes of the lines that pass the search, in display order; lines_ itself keeps its
// order, so an index stays good when the sorting changes.
QList<int> SelfPaidListWindow::matching(const QList<Line>& lines, std::optional<SelfPaidListField> field,
                                        const QString& keyword, Qt::CaseSensitivity cs, SelfPaidListField key,
                                        bool descending) {
    using F = SelfPaidListField;
    // Returns a reference into the line, so each case has to name a member and not a temporary.
    // Fields without a case fall to the NTPP; a new searchable or sortable text field needs its
    // case here.
    const auto text = [](const Line& l, F f) -> const QString& {
        switch (f) {
            case F::Npwp:
                return l.npwp;
            case F::Name:
                return l.name;
            case F::Address:
                return l.address;
            default:
                return l.ntpp;
        }
    };
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i) {
        if (field) {
            const QString& t = text(lines[i], *field);
            // An empty keyword finds the lines whose field is empty. Otherwise the keyword may
            // stand anywhere in the field: "12" finds "0120".
            if (keyword.isEmpty() ? !t.isEmpty() : !t.contains(keyword, cs)) continue;
        }
        out.append(i);
    }
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const Line& x = lines[descending ? b : a];
        const Line& y = lines[descending ? a : b];
        return key == F::Date ? x.date < y.date : text(x, key) < text(y, key);
    });
    return out;
}

// The values follow the order of columns_, with the line number last for the hidden column. The
// tick and the "No." are not among them.
QStringList SelfPaidListWindow::cells(const Line& l) const {
    using F = SelfPaidListField;
    QStringList cells;
    for (const SelfPaidListColumn& c : columns_) {
        switch (c.field) {
            case F::Detail:
                cells << l.detail;
                break;
            case F::Npwp:
                cells << mv::vb::Format(l.npwp, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")) +
                             QStringLiteral(" / ") + l.address;
                break;
            case F::Name:
                cells << l.name;
                break;
            case F::Address:
                cells << l.address;
                break;
            case F::Ntpp:
                cells << l.ntpp;
                break;
            case F::Gross:
                cells << amountText(l.gross);
                break;
            case F::Tax:
                cells << amountText(l.tax);
                break;
            case F::Date:
                cells << l.date.toString(QStringLiteral("dd/MM/yyyy"));
                break;
            case F::Remark:
                cells << l.remark;
                break;
        }
    }
    // Fixed notation without decimals keeps a large number whole; the default format would turn
    // 1234567 into 1.23457e+06.
    cells << QString::number(l.seq, 'f', 0);
    return cells;
}

void SelfPaidListWindow::sortBy(int column) {
    using F = SelfPaidListField;
    // The view's columns: the tick, "No.", then the table's.
    const int c = column - 2;
    // Drops clicks on the tick (-2), on "No." (-1) and past the table's columns: with four of them
    // the sequence column gives 4.
    if (c < 0 || c >= columns_.size()) return;
    const F field = columns_[c].field;
    if (field != F::Ntpp && field != F::Date && field != F::Npwp && field != F::Name) return;
    key_ = field;
    // The direction turns with each accepted click, also on a change of column. Loading sets
    // ascending, so the first click sorts descending and the second ascending.
    descending_ = !descending_;
    pager_->fill();
}

// Whether the payment of a line is stored exactly once: the look-up goes by
// the line's own values (its stored date, NTPP and line number), never by
// what the view shows.
// Nothing after a failed query (its message shown).
std::optional<bool> SelfPaidListWindow::stored(const Line& line) const {
    selfpaid::SelfPaidEntry entry(table_.entry);
    const std::optional<QString> form =
        entry.storedForm(shell().gNPWP, month(), year(), correction(), line.ntpp, line.seq);
    // Keeps a failed query apart from a payment that is not there, so callers do not report a
    // missing payment when the look-up itself failed.
    if (!form) return std::nullopt;
    return !form->isEmpty();
}

// ---- Commands ---------------------------------------------------------------

void SelfPaidListWindow::openEntry(double seq) {
    // w owns the new window until the hand-over, so each early return destroys it unshown.
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(table_.entryWindow, nullptr);
    auto* entry = dynamic_cast<SelfPaidEntryWindow*>(w.get());
    if (!entry) return;
    // The line number must be set before the hand-over: the entry window expects it before it
    // shows, and w is given away there.
    entry->setSeqNumber(seq);
    if (part_ && !part_->handingOver()) return;
    CheckListPager::handOver(this, std::move(w));
}

void SelfPaidListWindow::newEntry() {
    Shell& s = shell();
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    // Form code and mode are set before openEntry(), which creates the entry window and hands over
    // to it.
    s.gKdForm = table_.entry.form;
    // Line number 0 marks a new payment.
    openEntry(0);
}

void SelfPaidListWindow::edit() {
    const std::optional<int> ticked = pager_->oneTicked();
    if (!ticked) return;
    // A copy, because a reload clears lines_ and would leave a reference dangling.
    const Line line = lines_[*ticked];
    Shell& s = shell();
    const std::optional<bool> found = stored(line);
    if (!found) return;
    // The list can be older than the storage. When the payment is not found, the form code is
    // cleared and the list is loaded again, so the line does not stay on show.
    if (!*found) {
        s.gKdForm.clear();
        mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        activate();
        return;
    }
    // The NTPP goes through the shell and the line number through openEntry(); the mode flags are
    // the reverse of those for a new payment.
    s.gNoBukti = line.ntpp;
    s.gKdForm = table_.entry.form;
    s.gModeBaru = 0;
    s.gModeDaftar = 1;
    s.gModeUbah = 1;
    openEntry(line.seq);
}

void SelfPaidListWindow::remove() {
    const Shell& s = shell();
    // The pager gets three callbacks that take an index into lines_: the look-up, the message with
    // the NTPP of a payment not found, and the deletion.
    const bool landed = pager_->removeTicked(
        {[this](int line) { return stored(lines_[line]); },
         [this](int line) { return table_.notFound.arg(lines_[line].ntpp); },
         [this, &s](int index) {
             const Line& line = lines_[index];
             // A table's own deletion takes the place of the entry class's; both get the NTPP
             // together with the line number.
             if (table_.deletePayment)
                 return table_.deletePayment(s.gNPWP, month(), year(), correction(), line.ntpp, line.seq);
             selfpaid::SelfPaidEntry entry(table_.entry);
             return entry.pDeleteForm(s.gNPWP, table_.entry.form, table_.entry.kind, month(), year(),
                                      correction(), line.ntpp, QString(table_.entry.taxKind), line.seq);
         }});
    // Without a landed deletion the list is not reloaded, so search, page and order are left as
    // they are.
    if (landed) activate();
}

void SelfPaidListWindow::print() {
    const Shell& s = shell();
    // An empty answer sends nothing. Without returnHeader optPejabat_ was not created; the test
    // before it yields true and keeps the null pointer from being used.
    if (const auto send = askPreviewOrPrint())
        send({s.gNPWP, QString(table_.entry.list.form), month(), year(), QStringLiteral("-"), correction(),
              QString(), !table_.returnHeader || optPejabat_->isChecked(), 1});
}

// The deposit and report dates of the return, stored as one action on
// leaving either picker; no message on success.
bool SelfPaidListWindow::saveHeaderDates() {
    // A return that is not open is left unwritten, and the picker can still be left.
    if (!active()) return true;
    selfpaid::SelfPaidList list(table_.entry.list);
    // Opened before the header is read, so reading and writing belong to one action. The early
    // returns below and a failed pUpdate() leave it uncommitted.
    mv::ActionScope scope;
    // The header is read afresh instead of taken from the binding, so the update starts from what
    // is stored now.
    if (!list.loadHeader(shell().gNPWP, month(), year(), correction())) return true;
    const mv::Recordset header = list.headerRecord();
    if (header.isNull() || header.isEmpty()) return true;
    // Both dates are written whichever picker was left, so a fallback date shown in the other one
    // is stored as well.
    list.setHeaderCell(QStringLiteral("TGL_SETOR"), dtTglSetor_->date());
    list.setHeaderCell(QStringLiteral("TGL_LAPOR"), dtTglLapor_->date());
    if (list.pUpdate()) scope.commit();
    return true;
}
