/*
 * Builds and runs the list window of stored withholding slips: a locked header with the agent, up
 * to three chapters each with a paged list, and buttons to print, edit and delete. What differs
 * between articles comes from the SlipListTable handed in, through its texts, field names and
 * callbacks. activate() loads the period's rows into each chapter's lines; the chapter's pager
 * then asks matching() which lines to show in which order, and cells() for their texts. Sorting,
 * filtering and paging work on indexes into those lines and do not load again. The slip actions
 * pass the chosen slip on through the shell's gNoBukti and gKdForm, and a delete that lands ends
 * in a fresh activate().
 */
#include "forms/common/SlipListWindow.h"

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
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <optional>

#include "CGeneralClass.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/PageKeys.h"
#include "forms/common/SlipEntry.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/CheckListView.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/ReportDispatcher.h"
#include "mv/SpareWidth.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// From this many marked slips on, a delete shows its progress.
constexpr int kProgressFrom = 20;

// Null gives an empty text, and a date or date-time loses its time of day: 7 March 2009 becomes
// "07/03/2009". A value of another type, such as a date held as text, passes through as it stands,
// so a search by date sees the same text as the cell shows.
QString dateText(const QVariant& v) {
    if (mv::vb::IsNull(v)) return {};
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// Orders two values of one field: Null first, numbers and dates by value,
// texts as texts.
int compareValues(const QVariant& a, const QVariant& b) {
    // Two Nulls are equal and a single Null sorts before a value. Values QVariant cannot order
    // come back unordered and fall through to a comparison of their texts at the end.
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
    // Compares by character code, so case counts and digits are not read as numbers: "10" comes
    // before "9", while the zero-padded "000009" comes before "000010".
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// The indexes and the isA marks must stand before buildUi(), which picks each chapter's captions,
// control names and fields by them. Activation is attached last because activate() uses the lists,
// pagers and buttons that buildUi() makes.
SlipListWindow::SlipListWindow(SlipListTable table, QWidget* parent)
    : QWidget(parent), table_(std::move(table)) {
    setObjectName(table_.objectName);
    setWindowTitle(table_.caption);
    a_.index = 0;
    a_.isA = true;
    b_.index = 1;
    b_.isA = false;
    c_.index = 2;
    c_.isA = false;
    buildUi();
    mv::Help::bindKey(this, table_.helpContext);
    mv::FormActivation::attach(this, [this] { guarded([this] { activate(); }); });
}

SlipListWindow::~SlipListWindow() = default;

// The period is taken from the shell afresh at each call, as month(), year() and correction() do
// too, so a change of period there is seen at the next call. A part that is not a number becomes
// 0.
SlipListTable::Period SlipListTable::periodOf(int article) {
    const Shell& sh = shell();
    return {sh.gNPWP, sh.period(article).month.toInt(), sh.period(article).year.toInt(),
            sh.period(article).correction.toInt()};
}

int SlipListWindow::month() const {
    return shell().period(table_.article).month.toInt();
}
int SlipListWindow::year() const {
    return shell().period(table_.article).year.toInt();
}
int SlipListWindow::correction() const {
    return shell().period(table_.article).correction.toInt();
}

// The box is locked and bound to its field in header_; it gets its content when activate() hands
// header_ the loaded record. The caller only has to place it in a layout.
QLineEdit* SlipListWindow::headerBox(const QString& name, const QString& field,
                                     mv::RecordBinding::Format format) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    mv::setEntryLocked(box, true);
    if (format == mv::RecordBinding::Amount) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (format == mv::RecordBinding::Whole) box->setAlignment(Qt::AlignCenter);
    header_.bind(box, field, format);
    return box;
}

void SlipListWindow::buildUi() {
    auto* root = new QVBoxLayout(this);
    // Handed to table_.bottom further down, so that the boxes an article adds there are bound to
    // the same header record and filled together with the others.
    const SlipListTable::BoxMaker maker = [this](const QString& name, const QString& field,
                                                 mv::RecordBinding::Format format) {
        return headerBox(name, field, format);
    };
    using Format = mv::RecordBinding::Format;
    const auto agentBox = [this](int i, Format format) {
        return headerBox(table_.agent[i].name, table_.agent[i].field, format);
    };
    // The agent and the chapters scroll as a page inside the window where
    // the work area is too low for them, each list keeping the rows it
    // needs; the print choices and the buttons below stay in sight.
    auto* content = new QVBoxLayout(scrolledPage(root, this));
    content->setContentsMargins(0, 0, 0, 0);
    // A list with a chapter on tab 1: the agent and chapters A and B on tab 0.
    QVBoxLayout* pages[2] = {content, content};
    // Without such a chapter tabs_ stays unset and both entries of pages point to the one content
    // layout. The other methods take an unset tabs_ to mean that all chapters share one page.
    if (table_.chapterCount > 2 && table_.own[2].tab == 1) {
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("SSTab1"));
        for (int t = 0; t < 2; ++t) {
            auto* page = new QWidget;
            pages[t] = new QVBoxLayout(page);
            tabs_->addTab(page, table_.tabCaptions[t]);
        }
        content->addWidget(tabs_, 1);
        PageKeys::turnWithCtrlTab(this, tabs_);
        // Connected only after both pages are in: QTabWidget already signals a change of current
        // tab when its first page is added, and tabChanged() would then run before the chapters
        // have their pagers.
        connect(tabs_, &QTabWidget::currentChanged, this,
                [this](int now) { guarded([this, now] { tabChanged(now); }); });
    }
    auto* agent = new QGroupBox(table_.agentTitle, this);
    auto* ag = new QGridLayout(agent);
    ag->addWidget(new QLabel(table_.npwpLabel, this), 0, 0);
    ag->addWidget(agentBox(0, Format::Npwp), 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), this), 0, 2);
    ag->addWidget(agentBox(1, Format::Whole), 0, 3);
    ag->addWidget(new QLabel(QStringLiteral(","), this), 0, 4);
    ag->addWidget(agentBox(2, Format::Whole), 0, 5);
    ag->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), this), 0, 6);
    ag->addWidget(agentBox(3, Format::Whole), 0, 7);
    ag->addWidget(new QLabel(QStringLiteral("Nama"), this), 1, 0);
    ag->addWidget(agentBox(4, Format::Text), 1, 1, 1, 7);
    ag->addWidget(new QLabel(QStringLiteral("Alamat"), this), 2, 0);
    ag->addWidget(agentBox(5, Format::Text), 2, 1, 1, 7);
    ag->setColumnStretch(1, 2);
    pages[0]->addWidget(agent);

    for (Section* s : sections()) {
        const SlipListTable::Chapter& c = table_.chapters[s->index];
        const SlipListTable::ChapterOwn& own = table_.own[s->index];
        // The chapter's tab counts only when there are tabs; otherwise chapters follow one another
        // on the single page under the agent.
        QVBoxLayout* page = pages[tabs_ ? own.tab : 0];
        auto* row = new QHBoxLayout;
        s->caption = new QLabel(c.caption, this);
        row->addWidget(s->caption);
        row->addStretch();
        if (s->index == 2 && !table_.newWindow.isEmpty()) {
            auto* button = new QPushButton(QStringLiteral("&Baru"), this);
            button->setObjectName(table_.newButton);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this] { guarded([this] { newEntry(); }); });
            row->addWidget(button);
        }
        for (const SlipListTable::Total& t : own.ownTotals) {
            row->addWidget(new QLabel(t.label, this));
            row->addWidget(headerBox(t.box, t.field, mv::RecordBinding::Amount));
        }
        // One of three sets of totals is shown: the chapter's own ones from the loop above, else
        // those of the whole table from the loop below, else, when neither is given, the gross and
        // tax boxes of the chapter.
        if (!own.ownTotals.isEmpty()) {
        } else if (table_.totals.isEmpty()) {
            row->addWidget(new QLabel(QStringLiteral("Jumlah Objek Pajak"), this));
            row->addWidget(headerBox(c.grossBox, c.grossField, mv::RecordBinding::Amount));
            row->addWidget(new QLabel(QStringLiteral("Jumlah PPh"), this));
            row->addWidget(headerBox(c.taxBox, c.taxField, mv::RecordBinding::Amount));
        }
        if (own.ownTotals.isEmpty())
            for (const SlipListTable::Total& t : table_.totals) {
                row->addWidget(new QLabel(t.label, this));
                row->addWidget(headerBox(t.box, t.field, mv::RecordBinding::Amount));
            }
        page->addLayout(row);
        page->addWidget(buildSection(*s), 1);
    }
    if (table_.bottom) table_.bottom(*this, *content, maker);

    auto* bottom = new QHBoxLayout;
    auto* printMenu = new QGridLayout;
    printMenu->addWidget(new QLabel(QStringLiteral("Menu Cetak :"), this), 0, 0);
    // An empty fourth caption means three choices. The buttons are numbered from 3 while captions
    // and codes count from 0, so Opt[4] belongs to printCaptions[1]. With three choices Opt[6] is
    // not made, and print() and activate() test for that.
    const int choices = table_.printCaptions[3].isEmpty() ? 3 : 4;
    for (int i = 3; i < 3 + choices; ++i) {
        Opt[i] = new QRadioButton(table_.printCaptions[i - 3], this);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        // Four choices stand in two rows: Opt_3 and Opt_5 over Opt_4 and Opt_6.
        if (choices == 4)
            printMenu->addWidget(Opt[i], 1 + (i - 3) % 2, (i - 3) / 2);
        else
            printMenu->addWidget(Opt[i], i - 2, 0);
        // A list without a print of chapter A's slips shows no such choice.
        if (table_.printCaptions[i - 3].isEmpty()) Opt[i]->hide();
    }
    bottom->addLayout(printMenu);
    bottom->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCetak = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak->setObjectName(QStringLiteral("cmdCetak"));
    cmdUbah = new QPushButton(QStringLiteral("&Ubah"), this);
    cmdUbah->setObjectName(table_.editButton);
    cmdHapus = new QPushButton(QStringLiteral("&Hapus"), this);
    cmdHapus->setObjectName(table_.deleteButton);
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    // "&Hapus" holds H, so Help takes E.
    cmdHelp = new QPushButton(QStringLiteral("H&elp"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    int buttonsWidth = 0;
    for (QPushButton* b : {cmdCetak, cmdUbah, cmdHapus, cmdTutup, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b, 0, Qt::AlignBottom);
        buttonsWidth += b->sizeHint().width() + buttons->spacing();
    }
    // The buttons stand beside the print choices, or below them where long
    // choices would make the window wider than a work area of 1280 pixels.
    constexpr int kRoom = 1200;
    // With choices 500 pixels wide and buttons of 600 the sum of 1100 fits and they share a row;
    // with choices of 700 the sum of 1300 does not, and the buttons get a row of their own.
    if (printMenu->sizeHint().width() + buttonsWidth <= kRoom) {
        bottom->addLayout(buttons);
        root->addLayout(bottom);
    } else {
        root->addLayout(bottom);
        root->addLayout(buttons);
    }
    mv::Validation::setCausesValidation(cmdTutup, false);
    mv::Validation::setCausesValidation(cmdHelp, false);

    connect(cmdCetak, &QPushButton::clicked, this, [this] { guarded([this] { print(); }); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { guarded([this] { remove(); }); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { guarded([this] { edit(); }); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { mv::Help::show(table_.helpContext); });
    resize(1560, 900);
}

// Sets up one chapter's list and its pager. The lambdas keep a reference to the Section, which
// belongs to the window and so outlives the list and pager using it.
QWidget* SlipListWindow::buildSection(Section& s) {
    const SlipListTable::ChapterOwn& chapter = table_.own[s.index];
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);

    s.list = new mv::CheckListView(frame);
    s.list->setObjectName(table_.chapters[s.index].listName);
    s.list->setTickMode(mv::CheckListView::TickMode::Window);
    // Column 0 holds the tick and has no title, column 1 is the running number, and the texts from
    // cells() begin at column 2. The offsets in the alignment, sort and search code all rest on
    // this layout.
    QStringList headers{QString()};
    std::vector<int> widths = table_.widths;
    if (ownColumns(s)) {
        headers << QStringLiteral("No.");
        // The tick column gets 24 pixels; the 0 for the number column leaves its width to its
        // title in the loop below.
        widths = {24, 0};
        for (const SlipListTable::Column& c : chapter.columns) {
            headers << c.title;
            widths.push_back(c.width);
        }
    } else {
        headers << table_.titles;
    }
    s.list->setHeaders(headers);
    // Every caption whole, the long ones on two lines, so that the amounts
    // and taxes stay in sight in a window of 1280 pixels: the NPWP and
    // address column takes what the others leave, and never less than its
    // own width.
    CheckListPager::wrapTitles(s.list);
    for (int c = 0; c < headers.size(); ++c) {
        // A column beyond the given widths counts as 0 and so takes the width of its title. A
        // given width smaller than the title is raised to it: 40 with a title of 65 gives 65.
        const int width = c < static_cast<int>(widths.size()) ? widths[c] : 0;
        s.list->setColumnWidth(c, std::max(width, CheckListPager::titleWidth(s.list, headers[c])));
    }
    mv::giveSpareWidth(s.list, 2);
    CheckListPager::keepRowsInSight(s.list);
    s.list->setWordWrap(false);
    if (ownColumns(s)) {
        for (int c = 0; c < chapter.columns.size(); ++c)
            if (chapter.columns[c].kind == SlipListTable::Column::Amount)
                s.list->setColumnAlignment(c + 2, Qt::AlignRight | Qt::AlignVCenter);
    } else if (amountsOnly()) {
        // Column 2 is the NPWP with its address, so the amounts start at column 3, in the order
        // cells() writes them.
        for (int c = 3; c < 3 + table_.amounts.size(); ++c)
            s.list->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        // Gross and tax: after the tick, the number, the NPWP with address, the name, and the slip
        // number and date in either order, they land in columns 6 and 7.
        s.list->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        s.list->setColumnAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
    }
    s.list->horizontalHeader()->setSectionsClickable(true);
    connect(s.list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &s](int column) { guarded([this, &s, column] { sortBy(s, column); }); });
    layout->addWidget(s.list, 1);

    CheckListPager::Hooks hooks;
    // Names and captions the table leaves empty fall back to defaults: one set for chapter A, the
    // other for every chapter whose isA is false. The two search captions differ in their access
    // key, so A and B standing on one page do not claim the same letter.
    hooks.suffix = !chapter.controlSuffix.isEmpty() ? chapter.controlSuffix
                   : s.isA                          ? QStringLiteral("Final")
                                                    : QStringLiteral("TdFinal");
    hooks.searchName = chapter.searchName;
    hooks.searchCaption = !chapter.searchCaption.isEmpty() ? chapter.searchCaption
                          : s.isA                          ? QStringLiteral("T&ampilkan")
                                                           : QStringLiteral("Ta&mpilkan");
    hooks.rangeCaption = s.isA ? QStringLiteral("Baris") : QStringLiteral("Baris :");
    const char* names[2][4] = {{"Check1", "Check3", "Text6", "Text7"},
                               {"Check2", "Check4", "Text8", "Text9"}};
    for (int i = 0; i < 4; ++i)
        hooks.filterNames[i] = !chapter.filterNames[i].isEmpty()
                                   ? chapter.filterNames[i]
                                   : QString::fromLatin1(names[s.isA ? 0 : 1][i]);
    hooks.matching = [this, &s](int criterion, const QString& keyword) {
        return matching(s, criterion, keyword);
    };
    hooks.cells = [this, &s](int line) { return cells(s, line); };
    // A page beyond the matching rows: the window opens afresh.
    hooks.reload = [this] { activate(); };
    hooks.others = [this, &s] { releaseOthers(s); };
    // A row stands for its slip (with the exchange in a list of amounts alone).
    hooks.key = [this, &s](int line) {
        const Line& l = s.lines[line];
        // The line break keeps the two parts apart: without it number "1" with item "23" and
        // number "12" with item "3" would give the same key.
        return amountsOnly() ? l.number + u'\n' + l.keyItem : l.number;
    };
    hooks.everyChange = true;
    hooks.sizeRestarts = true;
    hooks.filled = [this, &s] { clearSelectionBoxes(&s); };
    s.pager = new CheckListPager(this, s.list, std::move(hooks));

    // Under the list, the page and its size on one row, and the ticks beside
    // the search on the next: the lists keep their height in a work area of
    // 800 pixels, and no row is wider than 1280.
    auto* paging = new QHBoxLayout;
    s.pager->addArrows(paging);
    s.pager->addPageSize(paging);
    paging->addStretch(1);
    s.pager->pageBox()->setMinimumWidth(180);
    mv::Validation::enterMovesOn(s.pager->pageSizeBox());
    auto* tools = new QHBoxLayout;
    tools->addWidget(s.pager->filterGroup());
    tools->addWidget(s.pager->searchGroup(), 1);
    QComboBox* criteria = s.pager->criteriaBox();
    // The box is sized for about ten characters and not for its longest entry, so a long criterion
    // cannot widen the row beyond the window.
    criteria->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    criteria->setMinimumContentsLength(10);
    layout->addLayout(paging);
    layout->addLayout(tools);
    return frame;
}

// ---- Activation ----------------------------------------------------------------

void SlipListWindow::activate() {
    // The boxes are ticked here only to be unticked later in this method. A check box signals real
    // changes only, so this way the unticking runs the boxes' handling even when they were clear
    // to begin with.
    for (Section* s : sections())
        for (QCheckBox* c : {s->pager->selectAllBox(), s->pager->rangeBox()}) c->setChecked(true);
    for (Section* s : sections()) {
        const QStringList& own = table_.own[s->index].criteria;
        s->pager->restart(own.isEmpty() ? table_.criteria : own);
    }
    // order and matching hold indexes into lines and must go together with them, or they would
    // point past the new rows. An order code of -1 equals no sort code, so the next matching() is
    // bound to sort again.
    for (Section* s : sections()) {
        s->lines.clear();
        s->order.clear();
        s->orderCode = s->orderDirection = -1;
        s->matching.clear();
        s->matchingMade = false;
    }
    // Only the caption turns from change to view: the button still runs edit() and opens the
    // slip's window. Deleting is switched off.
    if (!shell().period(table_.article).active) {
        cmdUbah->setText(QStringLiteral("&Lihat"));
        cmdHapus->setEnabled(false);
    }
    // A print choice is offered only when every form it prints has a
    // printout; "&Cetak" only when some shown choice is offered.
    bool printing = false;
    for (int i = 3; i <= 6; ++i) {
        if (!Opt[i]) continue;
        // An empty code list asks for no particular form, so such a choice depends on printing as
        // a whole. A choice hidden for its empty caption does not count towards enabling the print
        // button.
        const QStringList& codes = table_.printCodes[i - 3];
        Opt[i]->setEnabled(mv::printingAvailable() && (codes.isEmpty() || mv::canPrintAll(codes)));
        printing = printing || (Opt[i]->isEnabled() && !table_.printCaptions[i - 3].isEmpty());
    }
    cmdCetak->setEnabled(printing);
    {
        // A period without its list header: the class has said so once, and
        // both chapters stay empty.
        const SlipListTable::Loaded list = table_.load();
        // The header record fills the boxes made by headerBox(), then each chapter reads its own
        // record set. A chapter with no record set, or an empty one, simply keeps no lines.
        if (list.ok) {
            header_.setRecord(list.header);
            const auto read = [this](mv::Recordset rs, Section& s) {
                if (!rs || rs.isEmpty()) return;
                const QStringList& fields = table_.chapters[s.index].fields;
                // The table names its fields by position: NPWP, address, name, number, date,
                // gross, tax, remark. A field not named, or past the end of a shorter list, gets
                // -1 and leaves its member empty. The positions are looked up once here and not
                // again for each row.
                int at[8];
                for (int i = 0; i < 8; ++i)
                    at[i] = i < fields.size() && !fields[i].isEmpty() ? rs.fieldIndex(fields[i]) : -1;
                const int keyAt = table_.keyField.isEmpty() ? -1 : rs.fieldIndex(table_.keyField);
                QList<int> amountAt, cellAt;
                for (const QString& f : table_.amounts) amountAt << rs.fieldIndex(f);
                for (const SlipListTable::Column& c : table_.own[s.index].columns)
                    cellAt << rs.fieldIndex(c.field);
                // A missing field and a Null both become an empty text, so searching and sorting
                // texts need no Null check later.
                const auto text = [&rs](int i) {
                    if (i < 0) return QString();
                    const QVariant v = rs.value(i);
                    return mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v);
                };
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                    Line l;
                    l.npwp = text(at[0]);
                    l.address = text(at[1]);
                    l.name = text(at[2]);
                    l.number = text(at[3]);
                    if (at[4] >= 0) l.date = rs.value(at[4]);
                    if (at[5] >= 0) l.gross = rs.value(at[5]);
                    if (at[6] >= 0) l.tax = rs.value(at[6]);
                    l.remark = text(at[7]);
                    l.keyItem = text(keyAt);
                    // A field that was not found still adds an empty value. Dropping it would
                    // shift the later ones, and entry n of amounts or cells has to belong to the
                    // table's column n.
                    for (int i : std::as_const(amountAt)) l.amounts << (i >= 0 ? rs.value(i) : QVariant());
                    for (int i : std::as_const(cellAt)) l.cells << (i >= 0 ? rs.value(i) : QVariant());
                    // The date's kind and its QDateTime are worked out once per line here, since a
                    // sort by date compares each line many times.
                    l.dateNull = mv::vb::IsNull(l.date);
                    l.dateIsDateTime = !l.dateNull && l.date.typeId() == QMetaType::QDateTime;
                    if (l.dateIsDateTime) l.dateKey = l.date.toDateTime();
                    s.lines.append(std::move(l));
                }
            };
            for (Section* s : sections()) read(list.lines[s->index], *s);
        } else {
            header_.setRecord(mv::Recordset());
        }
    }
    for (Section* s : sections()) {
        s->sortDirection = 0;
        // A list of amounts alone sorts by its NPWP only, a chapter of its
        // own columns by its column 2.
        s->sortCode = amountsOnly() || ownColumns(*s) ? 2 : 4;
    }
    // Filling comes after the sort settings because the pager calls matching(), which does the
    // sorting with them.
    for (Section* s : sections()) s->pager->fill();
    clearSelectionBoxes();
    if (tabs_) tabs_->setCurrentIndex(0);
    cmdUbah->setFocus();
    // The list is shown anew at its top, wherever the focus passed on the
    // way (the buttons of the lines no longer ticked hand it on as they are
    // disabled, and the page follows it).
    showPageTop(this);
    // Focus is set once more when the event loop runs again, after whatever the current activation
    // still does with it. The button is also the timer's context, so nothing fires if the window
    // is gone by then.
    QTimer::singleShot(0, cmdUbah, [button = cmdUbah] { button->setFocus(); });
}

// ---- Filter, sort, pages --------------------------------------------------------

void SlipListWindow::setFilter(Section& s, int criterion, const QString& keyword) {
    // Criterion 0 means no filter and drops the keyword with it. A value outside 0 to 4, such as
    // the -1 of a combo box with nothing selected, leaves the filter in force as it was.
    if (criterion == 0) {
        s.criterion = 0;
        s.keyword.clear();
    } else if (criterion >= 1 && criterion <= 4) {
        s.criterion = criterion;
        s.keyword = keyword;
    }
}

// Returns the indexes of the lines that pass the filter, in sorted order, and does only the work
// that is due: it sorts when the sort column or direction changed, and filters when the criterion
// or keyword changed or a sort took place. Turning a page reuses the list as it is. The reference
// is to the chapter's own list, which the next call may rebuild.
const QList<int>& SlipListWindow::matching(Section& s, int criterion, const QString& keyword) {
    setFilter(s, criterion, keyword);
    const auto field = [this, &s](const Line& l) -> QString {
        if (ownColumns(s)) {
            // Criterion 1 reads the column in searched[0], and so on. A criterion without an entry
            // gives -1, for which the cell lookup returns an empty value: a keyword then finds
            // nothing and an empty keyword finds every line.
            const int column = table_.own[s.index].searched.value(s.criterion - 1, -1);
            const QVariant v = l.cells.value(column);
            return mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v);
        }
        // The meaning of criteria 2 and 3 follows what the list shows: a list of amounts alone has
        // no name column and searches the address, and where the date stands before the number,
        // criterion 3 searches the date as displayed.
        switch (s.criterion) {
            case 1:
                return l.npwp;
            case 2:
                return amountsOnly() ? l.address : l.name;
            case 3:
                return table_.dateBeforeNumber ? dateText(l.date) : l.address;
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
            // Criterion 0 takes every line without reading a field. Otherwise case is ignored and
            // a part is enough: "pph" finds "000007/PPH21".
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
    return s.matching;
}

// The texts of one line from column 2 on, in the order the titles and alignments of buildSection()
// expect. Changing the order here means changing it there and in sortBy() as well.
QStringList SlipListWindow::cells(const Section& s, int line) const {
    const Line& l = s.lines[line];
    const auto amount = [](const QVariant& v) {
        return mv::vb::Format(mv::vb::IsNull(v) ? QVariant() : QVariant(mv::vb::CDbl(v)),
                              QStringLiteral("#,##0"), mv::vb::displayLocale());
    };
    const auto npwp = [](const QString& text) {
        return mv::vb::Format(text, QStringLiteral("@@.@@@.@@@.@-@@@.@@@"));
    };
    QStringList out;
    if (ownColumns(s)) {
        const QList<SlipListTable::Column>& columns = table_.own[s.index].columns;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant v = l.cells.value(c);
            const QString text = mv::vb::IsNull(v) ? QString() : mv::vb::CStr(v);
            switch (columns[c].kind) {
                case SlipListTable::Column::Amount:
                    out << amount(v);
                    break;
                case SlipListTable::Column::Npwp:
                    out << npwp(text);
                    break;
                default:
                    out << text;
            }
        }
        return out;
    }
    out << npwp(l.npwp) + table_.npwpSeparator + l.address;
    if (amountsOnly()) {
        for (const QVariant& v : l.amounts) out << amount(v);
        return out;
    }
    out << l.name << (table_.dateBeforeNumber ? dateText(l.date) : l.number)
        << (table_.dateBeforeNumber ? l.number : dateText(l.date)) << amount(l.gross) << amount(l.tax);
    // The titles begin with the number column, so seven of them end at the tax; an eighth is the
    // remark and lands in column 8.
    if (table_.titles.size() > 7) out << l.remark;
    return out;
}

void SlipListWindow::sortLines(Section& s) {
    // A stable sort of every line: the lines a filter lets through keep the
    // order they would have been sorted into on their own.
    s.order.resize(s.lines.size());
    // Only the indexes are sorted. The lines keep their places, so a line number held elsewhere
    // still means the same slip after a sort.
    std::iota(s.order.begin(), s.order.end(), 0);
    const bool own = ownColumns(s);
    const auto compare = [&s, own](const Line& a, const Line& b) {
        if (own) {
            // Own columns begin at list column 2, so sort code 2 reads cell 0. They compare as
            // texts, whatever their kind.
            const QVariant x = a.cells.value(s.sortCode - 2), y = b.cells.value(s.sortCode - 2);
            return compareTexts(mv::vb::IsNull(x) ? QString() : mv::vb::CStr(x),
                                mv::vb::IsNull(y) ? QString() : mv::vb::CStr(y));
        }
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
    // Lines of one NPWP in a list of amounts alone: by the address item
    // (the exchange) ascending, whichever the direction.
    const bool tiesByAddress = amountsOnly() && s.sortCode == 2;
    // Descending asks for c > 0 and not for the opposite of c < 0: equal lines must answer false
    // in both directions, as stable_sort requires. Lines that tie also keep their loaded order
    // either way.
    std::stable_sort(s.order.begin(), s.order.end(), [&](int x, int y) {
        const int c = compare(s.lines[x], s.lines[y]);
        if (c == 0 && tiesByAddress) return compareTexts(s.lines[x].address, s.lines[y].address) < 0;
        return ascending ? c < 0 : c > 0;
    });
    // Remembers what the order was made for; matching() compares this with the wanted sort to
    // decide whether to sort again.
    s.orderCode = s.sortCode;
    s.orderDirection = s.sortDirection;
}

// Runs on a click on a column title. Each accepted click turns the direction, also when the column
// changes: after activate() the first click sorts descending and the next one ascending. The
// refill then leads through matching() to the actual sort.
void SlipListWindow::sortBy(Section& s, int column) {
    if (ownColumns(s)) {
        const QList<SlipListTable::Column>& columns = table_.own[s.index].columns;
        // The tick and number columns, the columns past the last one and those the table does not
        // mark as sorting ignore the click.
        if (column < 2 || column - 2 >= columns.size() || !columns[column - 2].sorts) return;
        s.sortCode = column;
        s.sortDirection = s.sortDirection == 0 ? 1 : 0;
        s.pager->fill();
        return;
    }
    // A remark column only turns the order round.
    const bool remark = table_.titles.size() > 7 && column == 8;
    // Of the standard columns, 2 to 5 sort, while gross and tax in 6 and 7 do not.
    if ((column < 2 || column > 5) && !remark) return;
    if (amountsOnly() && column != 2) return;
    // The sort codes name the fields: 4 the number, 5 the date.
    if (!remark) s.sortCode = table_.dateBeforeNumber && (column == 4 || column == 5) ? 9 - column : column;
    s.sortDirection = s.sortDirection == 0 ? 1 : 0;
    s.pager->fill();
}

// ---- Marks -----------------------------------------------------------------------

QList<int> SlipListWindow::marked(const Section& s) const {
    // Gives rows of the list as now displayed, not indexes into lines; lineOf() makes the step
    // from one to the other. A chapter this table does not have was given no list and counts as
    // unmarked, so callers may ask about it without checking first.
    QList<int> rows;
    if (!s.list) return rows;
    for (int r = 0; r < s.list->rowTotal(); ++r)
        if (s.list->isTickedRow(r)) rows.append(r);
    return rows;
}

// The chapters that share a tab with the given one, itself included; without tabs, all of them.
QList<SlipListWindow::Section*> SlipListWindow::group(const Section& s) {
    QList<Section*> out;
    for (Section* x : sections())
        if (!tabs_ || table_.own[x->index].tab == table_.own[s.index].tab) out << x;
    return out;
}

void SlipListWindow::clearSelectionBoxes(const Section* s) {
    // With a chapter given, only the boxes on its tab are cleared, so filling one tab leaves the
    // other tab's boxes alone. Without one, every chapter's boxes are.
    for (Section* x : s ? group(*s) : sections())
        for (QCheckBox* c : {x->pager->selectAllBox(), x->pager->rangeBox()}) c->setChecked(false);
}

void SlipListWindow::releaseOthers(const Section& s) {
    // A box released here runs its own handling, which asks this again.
    if (releasing_) return;
    releasing_ = true;
    // Releasing the rest of the tab keeps the marks within one chapter there. Print, delete and
    // edit each work on a single chapter, and delete and edit look at A before B.
    for (Section* x : group(s))
        if (x != &s) x->pager->release();
    releasing_ = false;
}

// ---- Print, delete, edit -------------------------------------------------------------

QString SlipListWindow::formCodeOf(const QString& number, bool* failed) const {
    // Looks up the form code of a slip number within the shown period. A failed lookup and a slip
    // without a code both return an empty text; only `failed` tells them apart, and remove() needs
    // that to stop instead of passing the slip over.
    const Shell& sh = shell();
    CGeneralClass general;
    const std::optional<QString> code =
        general.pGetKdForm(sh.gNPWP, number, month(), year(), correction(), table_.article);
    if (failed) *failed = !code.has_value();
    return code.value_or(QString()).trimmed();
}

void SlipListWindow::print() {
    Shell& sh = shell();
    // The choice that prints the list itself is the last one: Opt[6] of four, Opt[5] of three. So
    // Opt[5] means chapter C's slips in one layout and the list in the other.
    const bool four = Opt[6] != nullptr;
    const bool listChosen = four ? Opt[6]->isChecked() : Opt[5]->isChecked();
    if (!Opt[3]->isChecked() && !Opt[4]->isChecked() && !Opt[5]->isChecked() && !listChosen) {
        mv::info(QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan"));
        return;
    }
    const auto print = askPreviewOrPrint();
    // Leaving the question unanswered ends here, before a slip is touched, so the ticks stay.
    if (!print) return;
    const auto send = [&](const QString& form, const QString& number) {
        print({sh.gNPWP, form, month(), year(), number, correction(), QString(), true, 1});
    };
    if (listChosen) {
        send(table_.listCode, QStringLiteral("-"));
        return;
    }
    // A list of one chapter prints its slips under Opt_4; Opt_5 of a list of
    // four choices prints chapter C's.
    Section& s = four && Opt[5]->isChecked() ? c_ : Opt[3]->isChecked() || table_.chapterCount == 1 ? a_ : b_;
    const int rows = s.list->rowTotal();
    for (int r = 0; r < rows; ++r) {
        if (!s.list->isTickedRow(r)) continue;
        sh.gNoBukti = lineOf(s, r).number;
        sh.gKdForm = formCodeOf(sh.gNoBukti);
        // table_.prints decides where the table gives one, otherwise table_.handles does. A slip
        // refused by it is not sent, but its tick goes all the same.
        if ((table_.prints ? table_.prints : table_.handles)(s.index, sh.gKdForm))
            send(sh.gKdForm, sh.gNoBukti);
        s.list->setTickedRow(r, false);
        // Paints at once, since no event is processed between slips: the user sees the ticks go
        // one by one as the printing advances.
        repaint();
    }
    // Every ticked row of the list is now printed and unticked: the box that
    // ticked them goes too, or it would show over a list with nothing to print.
    for (QCheckBox* c : {s.pager->selectAllBox(), s.pager->rangeBox()})
        if (c->isChecked()) c->setChecked(false);
}

void SlipListWindow::remove() {
    Shell& sh = shell();
    Section* s = nullptr;
    // On the second tab only chapter C counts. Elsewhere a marked A goes first and B is taken when
    // A has no marks, so one delete covers one chapter.
    if (tabs_ && tabs_->currentIndex() == 1)
        s = !marked(c_).isEmpty() ? &c_ : nullptr;
    else
        s = !marked(a_).isEmpty() ? &a_ : (!marked(b_).isEmpty() ? &b_ : nullptr);
    if (!s) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    if (mv::msgBox(table_.deleteQuestion, mv::Buttons::YesNo, mv::Icon::Question,
                   QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    // Number and key item are copied side by side, entry i of both belonging to the same slip, so
    // the loop below no longer depends on the rows of the list.
    QStringList numbers, items;
    for (int r : marked(*s)) {
        numbers << lineOf(*s, r).number;
        items << lineOf(*s, r).keyItem;
    }

    // Declared outside the block so that the busy cursor, the progress and the action scope have
    // all ended before the result is told and the list loads again.
    bool landed = false;
    {
        mv::BusyCursor busy;
        std::optional<mv::ProgressScope> progress;
        if (numbers.size() >= kProgressFrom)
            progress.emplace(QStringLiteral("Menghapus Data..."), numbers.size());
        // All marked slips go in one action: a failure or a cancel keeps every one.
        mv::ActionScope scope(mv::ActionKind::Delete);
        bool ok = true;
        for (int i = 0; ok && i < numbers.size(); ++i) {
            // A false step means the user cancelled. It is asked before slip i is touched, and
            // ends in the rollback below just as a failure does.
            if (progress && !progress->step(i)) {
                ok = false;
                break;
            }
            sh.gNoBukti = numbers[i];
            bool failed = false;
            sh.gKdForm = formCodeOf(sh.gNoBukti, &failed);
            if (failed) {
                ok = false;
                break;
            }
            // Where the table asks for it, a slip of a form this chapter does not handle stops the
            // whole delete, and slips already removed in this run come back with the rollback.
            // Otherwise such a slip is skipped and the rest go on.
            if (table_.unhandledStopsDelete && !table_.handles(s->index, sh.gKdForm)) {
                mv::info(QStringLiteral("Bukti Potong Nomor %1 Tidak Dapat Dihapus").arg(sh.gNoBukti));
                ok = false;
                break;
            }
            // removeKeyed is preferred where the table has one: it also receives the line's key
            // item, for lists in which the number alone does not single out a line.
            if (table_.handles(s->index, sh.gKdForm) &&
                (table_.removeKeyed
                     ? table_.removeKeyed(s->index, sh.gKdForm, sh.gNoBukti, items[i])
                     : table_.remove(s->index, sh.gKdForm, sh.gNoBukti)) == SlipListTable::Deleted::Failed)
                ok = false;
            // Any other form code (a number two forms share) is passed over.
        }
        // The last step shows the full count and is the final chance to cancel before the commit.
        if (ok && progress && !progress->step(numbers.size())) ok = false;
        if (ok)
            landed = scope.commit();
        else
            scope.rollback();
    }
    // A delete that did not land keeps the lists and their marks as they were.
    if (!landed) return;
    mv::info(QStringLiteral("Data Berhasil Dihapus"));
    activate();
}

void SlipListWindow::edit() {
    Shell& sh = shell();
    const bool onC = tabs_ && tabs_->currentIndex() == 1;
    // On the second tab chapter C takes the place of A and B counts as empty, so the checks below
    // serve both tabs alike.
    const QList<int> inA = marked(onC ? c_ : a_), inB = onC ? QList<int>() : marked(b_);
    const QList<int>& rows = !inA.isEmpty() ? inA : inB;
    if (rows.size() > 1) {
        mv::info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    if (rows.isEmpty()) {
        mv::info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    const Section& s = onC ? c_ : !inA.isEmpty() ? a_ : b_;
    // The mode flags, slip number and form code must be set before the window opens, as it is
    // opened by name alone and gets nothing else from here. newEntry() sets the same three flags
    // the other way round.
    sh.gModeBaru = 0;
    sh.gModeDaftar = 1;
    sh.gModeUbah = 1;
    sh.gNoBukti = lineOf(s, rows[0]).number;
    sh.gKdForm = formCodeOf(sh.gNoBukti);
    // A form the chapter does not handle, and also a failed code lookup if handles() turns down
    // the empty code, leaves the window name empty and leads to the message at the end.
    const QString window =
        table_.handles(s.index, sh.gKdForm) ? table_.windowFor(s.index, sh.gKdForm) : QString();
    // A slip window not built yet counts as a form this chapter does not open.
    if (!window.isEmpty() && mv::WindowRegistry::contains(window)) {
        // Lets the article prepare what its window needs, with the slip's globals already set and
        // the window not yet open.
        if (table_.beforeOpen) table_.beforeOpen(s.index, sh.gKdForm, sh.gNoBukti);
        openWorkWindow(window);
        mv::CloseQuery::closeWindow(this);
        return;
    }
    mv::info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
    // Reloads the list, which also drops the mark that led here.
    activate();
}

// Leaving a tab unticks its rows and boxes and clears its search, without
// filling its lists again.
void SlipListWindow::tabChanged(int now) {
    const int left = shownTab_;
    // The new tab is noted before anything is cleared, so the method knows next time which one is
    // being left.
    shownTab_ = now;
    if (left == now) return;
    for (Section* x : sections()) {
        if (table_.own[x->index].tab != left) continue;
        x->pager->release();
        x->pager->criteriaBox()->setCurrentIndex(0);
        x->pager->keywordBox()->clear();
        // The lists keep showing the old result for now. At the next fill matching() sees that
        // criterion and keyword differ from those it last filtered with, and filters anew.
        x->criterion = 0;
        x->keyword.clear();
    }
    for (Section* x : sections())
        if (table_.own[x->index].tab == left) {
            // One call clears the boxes of every chapter on that tab, so the first chapter found
            // there is enough.
            clearSelectionBoxes(x);
            break;
        }
}

// Chapter C's "&Baru": a new entry in its window, which shows the list
// again when it closes.
void SlipListWindow::newEntry() {
    // Without a registered window the click has no effect: the list stays open and the shell's
    // globals stay untouched.
    if (!mv::WindowRegistry::contains(table_.newWindow)) return;
    Shell& sh = shell();
    sh.gKdForm = table_.newForm;
    sh.gModeBaru = 1;
    sh.gModeDaftar = 0;
    sh.gModeUbah = 0;
    openWorkWindow(table_.newWindow);
    mv::CloseQuery::closeWindow(this);
}
