/*
 * Builds the entry window of the article 4 (2) return from a set of layout tables, so that one
 * class serves both the scrolled one-page form and the tabbed two-page form. The constructor turns
 * the tables' walk into cells_, then build() makes and binds the boxes, and wire() attaches the
 * checks, the focus order and the footer; the steps depend on each other in this order, through
 * cells_ and fld_. The data come later: activate() takes the period from the shell, loads a return
 * and lets the footer put it in ret_. From then on a typed value passes through check() into ret_,
 * which is recomputed before the total's words are rewritten. Until a load has succeeded ret_ is
 * null, so the checks test it first.
 */
#include "forms/pph4/ReturnWindow4_2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>
#include <string>

#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/PageKeys.h"
#include "forms/common/ReturnFooter.h"
#include "forms/common/SlipEntry.h"
#include "mv/AmountBox.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"

using namespace return4_2;

namespace {

// Loading, the print permission and the print job all use this one code, so they cannot drift
// apart.
const QString kFormCode = QStringLiteral("F113204");

// The least height of the scrolled page: a few of its lines.
constexpr int kLeastPageHeight = 120;

// The cells of the header and the total, the same in both layouts.
const char* const kNpwp = "NPWP";
const char* const kName = "NmWP";
const char* const kAddress = "ALM";
const char* const kMonth = "MS_PAJAK";
const char* const kYear = "TH_PAJAK";
const char* const kCorrection = "KD_PEMBETULAN_KE";
const char* const kTotal = "JmlB5";

// Blank or non-numeric text gives 0, because toInt() returns 0 when it fails. An empty correction
// code therefore reads as 0, and the caller is not told of bad text.
int number(const QString& text) {
    return text.trimmed().toInt();
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* bold(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // font() gives a copy to work on; without setFont() below the label would stay as it was.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A caption keeps its blank runs and wraps inside its cell.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Under the default automatic format a text that looks like markup would be drawn as rich
    // text, which collapses runs of blanks.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// Whether the cell is a count of attached documents (the payment slips'
// or the withholding slips'), which its box shows right-aligned and whole.
bool isAttachmentCount(const cells::Table& table, const QString& field) {
    // A field the table does not know gives a null cell and so counts as no attachment.
    const cells::Cell* cell = cells::cellNamed(table, QStringView(field));
    return cell && (cell->attached == cells::Attached::Payments || cell->attached == cells::Attached::Slips);
}

QString boxName(int index) {
    return QStringLiteral("txtfld_%1").arg(index);
}

}  // namespace

ReturnWindow4_2::ReturnWindow4_2(const Tables& tables, QWidget* parent) : QWidget(parent), tables_(tables) {
    setObjectName(QString::fromLatin1(tables.name));
    // A step that names a cell no box shows is a fault of the layout's tables.
    const auto boxOf = [&tables](const char* cell) {
        const int box = tables.boxOf(cell);
        if (box < 0) throw std::logic_error(std::string(tables.name) + ": no box shows " + cell);
        return box;
    };
    // kindOf() reads nothing but tables_, so it can run here before there is a widget. The kind is
    // kept with the cell, and makeBox(), wire() and check() take it from there.
    for (const Walk& w : tables.walk) {
        // The target cell is looked up just for the steps that go to a cell, as nextOf() does; for
        // the others next.cell is not read.
        if (w.next.goes == Goes::ToCell) boxOf(w.next.cell);
        const int box = boxOf(w.cell);
        cells_.append({box, kindOf(box), w.next});
    }
    // Called for its exception alone. wire() later sends Enter from the deposit date to this box
    // without testing that there is one.
    boxOf(tables.afterDeposit);
    setWindowTitle(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 4 AYAT (2)"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    build();
    wire();
    // No return is loaded in the constructor: the boxes stay without a record until activate() is
    // called back.
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
    mv::Help::bindKey(this, kHelpContext);
}

ReturnWindow4_2::~ReturnWindow4_2() = default;

// A line whose base the window writes is typed in full; on a line whose
// base comes from the documents only the rate is typed, and its base and
// tax are shown. The counts of the attachments are shown.
Kind ReturnWindow4_2::kindOf(int box) const {
    // Tested before the table is asked, so the total keeps its own kind whatever its cell is
    // listed as.
    if (box == tables_.boxOf(kTotal)) return Kind::Total;
    const char* name = tables_.boxes.cellAt(box);
    const cells::Cell* cell = name ? cells::cellNamed(tables_.table, name) : nullptr;
    // A box without a cell name and a name the table lacks both end here, and makeBox() locks
    // them.
    if (!cell) return Kind::Header;
    // Names are compared by content, not by pointer. A null name, such as the description of a row
    // that has none, matches nothing.
    const auto same = [name](const char* other) { return other && qstrcmp(other, name) == 0; };
    switch (cell->kind) {
        case cells::Kind::Rate:
            return Kind::Rate;
        case cells::Kind::Text:
            // A line's description is typed; the agent's texts are shown.
            for (const auto* rows : {&tables_.page1, &tables_.page2})
                for (const Row& row : *rows)
                    if (same(row.description)) return Kind::Description;
            return Kind::Header;
        case cells::Kind::Count:
            return Kind::Shown;
        case cells::Kind::Date:
            return Kind::Header;
        case cells::Kind::Amount:
            break;
    }
    // The tax follows its row: typedBases is searched for the row's amount even when the box in
    // hand is the tax. If the amount is listed, both boxes are open to typing; if not, both are
    // locked.
    for (const auto* rows : {&tables_.page1, &tables_.page2})
        for (const Row& row : *rows)
            if (same(row.amount) || same(row.tax)) {
                const auto& typed = tables_.typedBases;
                const bool typedBase = std::any_of(typed.begin(), typed.end(), [&row](const char* base) {
                    return qstrcmp(base, row.amount) == 0;
                });
                return typedBase ? Kind::Amount : Kind::Shown;
            }
    return Kind::Shown;
}

// The first entry for the box wins, and a box off the walk gives null. The pointer leads into
// cells_, so it holds only as long as nothing is appended there; the constructor fills the list
// before build() asks.
const Cell* ReturnWindow4_2::cellOf(int box) const {
    for (const Cell& c : cells_)
        if (c.box == box) return &c;
    return nullptr;
}

// ---- Layout -----------------------------------------------------------------

QLineEdit* ReturnWindow4_2::makeBox(int index, QWidget* parent) {
    // A box off the walk is made as a plain, locked header box. It still gets its proper format
    // further down, where the field and not the kind decides.
    const Cell* cell = cellOf(index);
    const Kind kind = cell ? cell->kind : Kind::Header;
    QLineEdit* box = nullptr;
    mv::RecordBinding::Format format = mv::RecordBinding::Text;
    switch (kind) {
        // check() casts the boxes of amounts and rates to mv::AmountBox without a test, so these
        // cases have to go on making boxes of that class.
        case Kind::Amount:
        case Kind::Shown:
        case Kind::Total:
            box = EntryBoxes::amountBox(parent, 19);
            format = mv::RecordBinding::Amount;
            break;
        case Kind::Rate:
            box = EntryBoxes::rateBox(parent);
            format = mv::RecordBinding::Rate;
            break;
        case Kind::Description:
            box = new QLineEdit(parent);
            SlipEntry::textFilter(100).apply(box);
            break;
        case Kind::Header:
            box = new QLineEdit(parent);
            break;
    }
    box->setObjectName(boxName(index));
    // A box without a field is not bound to the record, but it is still locked by its kind and
    // entered in fld_.
    if (const QString field = fieldOf(index); !field.isEmpty()) {
        // Here the cell overrides the format chosen by kind. Month, year and correction, for
        // example, are header boxes and would otherwise be bound as text.
        if (index == tables_.boxOf(kNpwp)) {
            format = mv::RecordBinding::Npwp;
            box->setMaxLength(20);
        } else if (isAttachmentCount(tables_.table, field)) {
            format = mv::RecordBinding::Whole;
            box->setAlignment(Qt::AlignRight);
        } else if (index == tables_.boxOf(kMonth) || index == tables_.boxOf(kYear) ||
                   index == tables_.boxOf(kCorrection)) {
            format = mv::RecordBinding::Whole;
            box->setAlignment(Qt::AlignCenter);
        }
        binding_->bind(box, field, format);
    }
    // The three kinds left open, Amount, Rate and Description, are the same three that wire()
    // gives a check. A new typed kind has to be handled in both places, or its entries would not
    // reach the return.
    if (kind == Kind::Header || kind == Kind::Shown || kind == Kind::Total) mv::setEntryLocked(box, true);
    // wire(), nextOf() and check() find a box through this index alone. Making a second box for
    // the same index would replace the first one here.
    fld_.insert(index, box);
    return box;
}

QWidget* ReturnWindow4_2::buildHeader(QWidget* parent) {
    auto* frame = new QGroupBox(QStringLiteral("Pemotong Pajak :"), parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), frame), 0, 0);
    g->addWidget(makeBox(tables_.boxOf(kNpwp), frame), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), frame), 0, 2);
    auto* period = new QHBoxLayout;
    // Month and year share one grid cell through a layout of their own, and the stretch after them
    // keeps the two narrow boxes together at the left.
    for (const char* cell : {kMonth, kYear}) {
        QLineEdit* b = makeBox(tables_.boxOf(cell), frame);
        b->setMaximumWidth(60);
        period->addWidget(b);
    }
    period->addStretch();
    g->addLayout(period, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), frame), 0, 4);
    QLineEdit* corr = makeBox(tables_.boxOf(kCorrection), frame);
    corr->setMaximumWidth(60);
    g->addWidget(corr, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Nama"), frame), 1, 0);
    g->addWidget(makeBox(tables_.boxOf(kName), frame), 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tanggal Penyetoran"), frame), 1, 4);
    dtSetor_ = DatePicker::create("dtTglPsl2126", frame);
    g->addWidget(dtSetor_, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), frame), 2, 0);
    g->addWidget(makeBox(tables_.boxOf(kAddress), frame), 2, 1, 1, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    return frame;
}

QWidget* ReturnWindow4_2::buildLines(std::span<const Row> rows, QWidget* parent, bool withHeadings,
                                     bool withTotal) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    int line = 0;
    if (withHeadings) {
        const QStringList heads = {QStringLiteral("No."),
                                   QStringLiteral("U r a i a n"),
                                   QStringLiteral("MAP/KJS"),
                                   QStringLiteral("Nilai Objek Pajak (Rp.)"),
                                   QStringLiteral("Tarif (%)"),
                                   QStringLiteral("PPh yang dipotong/dipungut/      disetor sendiri (Rp.)")};
        for (int c = 0; c < heads.size(); ++c) {
            g->addWidget(heading(heads[c], w), 0, c);
            g->addWidget(heading(QString::number(c + 1), w), 1, c);
        }
        line = 2;
    }
    for (const Row& row : rows) {
        if (row.no) g->addWidget(new QLabel(QString::fromLatin1(row.no), w), line, 0, Qt::AlignTop);
        QLabel* text = caption(QString::fromLatin1(row.caption), w);
        if (row.description) {
            auto* h = new QHBoxLayout;
            h->addWidget(text);
            h->addWidget(makeBox(tables_.boxOf(row.description), w), 1);
            g->addLayout(h, line, 1);
        } else {
            g->addWidget(text, line, 1);
        }
        if (row.map2007) {
            auto* map = new QLabel(w);
            map->setObjectName(QStringLiteral("lblMAP_%1").arg(map_.size()));
            map->setAlignment(Qt::AlignCenter);
            // The label stays empty here, since its text depends on the tax year, which activate()
            // learns. The address of the row is kept until then, so the rows passed in must be the
            // tables' own and not a temporary copy.
            map_.append({map, &row});
            g->addWidget(map, line, 2);
        }
        // A cell the row does not have gives a negative index and leaves its column blank. Entries
        // 0, 1 and 2 go to grid columns 3, 4 and 5.
        const int cols[3] = {tables_.boxOf(row.amount), tables_.boxOf(row.rate), tables_.boxOf(row.tax)};
        for (int c = 0; c < 3; ++c)
            if (cols[c] >= 0) g->addWidget(makeBox(cols[c], w), line, 3 + c);
        ++line;
    }
    if (withTotal) {
        // The total stands under the tax column, its words across the whole table.
        g->addWidget(new QLabel(QStringLiteral("Jumlah:"), w), line, 1, 1, 4, Qt::AlignRight);
        g->addWidget(makeBox(tables_.boxOf(kTotal), w), line, 5);
        ++line;
        auto* words = new QHBoxLayout;
        words->addWidget(new QLabel(QStringLiteral("Terbilang"), w), 0, Qt::AlignTop);
        // The words of a total in the hundreds of billions outrun one line
        // across the table: the box holds two lines and wraps between words.
        words_ = new QPlainTextEdit(w);
        words_->setObjectName(QLatin1StringView(tables_.wordsName));
        words_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        words_->setWordWrapMode(QTextOption::WordWrap);
        words_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        words_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without this a QPlainTextEdit may take the Tab key as text instead of passing the focus
        // on.
        words_->setTabChangesFocus(true);
        // Room for two lines, the document's margin and the frame above and below, and 2 pixels
        // more. A line spacing of 16, a margin of 4 and a frame of 1 give 32 + 8 + 2 + 2 = 44. The
        // scroll bars are off, so a lower box would cut the second line.
        words_->setFixedHeight(2 * words_->fontMetrics().lineSpacing() +
                               2 * static_cast<int>(std::ceil(words_->document()->documentMargin())) +
                               2 * words_->frameWidth() + 2);
        mv::setEntryLocked(words_, true);
        words->addWidget(words_, 1);
        g->addLayout(words, line, 0, 1, 6);
    }
    g->setColumnMinimumWidth(0, 24);
    // Spare width is shared 6 : 2 : 1 : 2 between caption, amount, rate and tax. The number and
    // MAP/KJS columns have just a least width and no share.
    g->setColumnStretch(1, 6);
    g->setColumnMinimumWidth(2, 80);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(5, 2);
    return w;
}

QWidget* ReturnWindow4_2::buildLower(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("Lampiran :"), w);
    auto* g = new QVBoxLayout(box);
    g->setSpacing(2);
    for (const Tick& t : tables_.ticks) {
        auto* tick = new QCheckBox(QString::fromLatin1(t.caption), box);
        tick->setObjectName(QLatin1StringView(t.name));
        // Each tick is appended, with or without a count, so that chk_[i] belongs to
        // tables_.ticks[i]. wire() and activate() pair the two by position.
        chk_.append(tick);
        // Negative both for a tick without a count and for a count that this layout shows in no
        // box; either way the tick gets a plain row.
        const int countBox = t.count == cells::Attached::None ? -1 : tables_.countOf(t.count).box;
        if (countBox < 0) {
            g->addLayout(ReturnFooter::tickRow(tick));
            continue;
        }
        // The count stands inside the caption, where the caption leaves its blank.
        QLineEdit* count = makeBox(countBox, box);
        g->addLayout(
            ReturnFooter::tickRow(tick, count, 80, new QLabel(QString::fromLatin1(t.captionAfter), box)));
    }
    g->addLayout(ReturnFooter::reportDateRow("DTPicker1", box, dtLapor_));
    v->addWidget(box);
    return w;
}

void ReturnWindow4_2::build() {
    // Has to come first: makeBox() binds each box through it while the pages are being built.
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(4);
    // `last` marks the page that carries the total, its words, the attachments and the report
    // date. The single page passes true, and of two pages only the second does.
    const auto body = [this](QWidget* parent, std::span<const Row> rows, bool last) {
        auto* frame = new QGroupBox(parent);
        auto* v = new QVBoxLayout(frame);
        v->setSpacing(2);
        v->addWidget(bold(QStringLiteral("PPh Pasal 4 ayat (2) yang telah dipotong :"), frame));
        v->addWidget(buildLines(rows, frame, true, last));
        if (last) v->addWidget(buildLower(frame));
        return frame;
    };
    // Stays null in the tabbed layout. The sizing at the end tells the two layouts apart by it.
    QScrollArea* scroll = nullptr;
    if (tables_.page2.empty()) {
        // The one page of the older layout is taller than a common screen:
        // it scrolls, and the buttons below it stay in sight.
        QWidget* page = scrolledPage(outer, this);
        // The page stands in the viewport of its scroll area.
        scroll = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(buildHeader(page));
        v->addWidget(body(page, tables_.page1, true));
    } else {
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("SSTab1"));
        // Made without a parent, because addTab() gives the page to the tab widget, which then
        // owns it.
        auto* page1 = new QWidget;
        auto* v1 = new QVBoxLayout(page1);
        v1->addWidget(buildHeader(page1));
        v1->addWidget(body(page1, tables_.page1, false));
        v1->addStretch();
        auto* page2 = new QWidget;
        auto* v2 = new QVBoxLayout(page2);
        v2->addWidget(body(page2, tables_.page2, true));
        v2->addStretch();
        tabs_->addTab(page1, QStringLiteral("Halaman 1."));
        tabs_->addTab(page2, QStringLiteral("Halaman 2."));
        outer->addWidget(tabs_);
        PageKeys::turnWithCtrlTab(this, tabs_);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSimpan_ = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    cmdCetak_ = mv::addButton(buttons, this, "cmdcetak", QStringLiteral("&Cetak"));
    cmdHelp_ = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    cmdTutup_ = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    outer->addLayout(buttons);
    // Print, Close and Help can be used while a box holds an entry its check would refuse. Save is
    // left out on purpose of this list's effect: moving to it runs the check of the box being
    // left.
    for (QWidget* b : {static_cast<QWidget*>(cmdCetak_), static_cast<QWidget*>(cmdTutup_),
                       static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(b, false);
    if (!scroll) {
        setFixedSize(sizeHint());
        return;
    }
    // The page shows its whole width and scrolls its height. The window asks
    // for the page's whole height and takes what the main window's area
    // leaves it, as every work window is fitted into the area: a size fixed
    // here from the screen outgrew the area below the main window's menus
    // and bars, and its lower part lay out of reach.
    const QSize page = scroll->widget()->sizeHint();
    // The scroll bar's width is added, as the bar would otherwise cover part of the page or force
    // it to scroll sideways.
    scroll->setFixedWidth(page.width() + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMinimumHeight(kLeastPageHeight);
    // The height of all that is not the scroll area: margins, spacing and the buttons. If the
    // window's hint is 420 and the area's 340, this is 80; a page of 900 then gives a wanted
    // height of 980. On a screen with 740 free the window opens at 740 and the page scrolls.
    const int others = sizeHint().height() - scroll->sizeHint().height();
    int height = others + page.height();
    // Beyond this height the page is fully in view, and more would add only blank space.
    setMaximumHeight(height);
    setFixedWidth(sizeHint().width());
    // A window of its own (no main window) stays within its screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height());
    resize(width(), height);
}

// Null means that Enter gets no target from this step, and wire() then registers none. It also
// results when the layout has no ticks or no box was made for the cell.
QWidget* ReturnWindow4_2::nextOf(const Next& next) const {
    switch (next.goes) {
        case Goes::ToCell:
            return fld_.value(tables_.boxOf(next.cell));
        case Goes::ToFirstTick:
            return chk_.value(0);
        case Goes::ToReportDate:
            return dtLapor_;
        case Goes::Stays:
            break;
    }
    return nullptr;
}

void ReturnWindow4_2::wire() {
    // Collects the focus order: the deposit date, the typed boxes in walk order, then the ticks,
    // the report date and the buttons. Locked boxes are not put in.
    QList<QWidget*> order{dtSetor_};
    for (const Cell& c : std::as_const(cells_)) {
        QLineEdit* box = fld_.value(c.box);
        if (!box) continue;
        if (c.kind == Kind::Amount || c.kind == Kind::Rate || c.kind == Kind::Description) {
            // The cell is captured by value, so the check carries its own copy of the box index
            // and kind.
            mv::Validation::attach(box, [this, c] { return check(c); });
            order << box;
        }
        // Set for locked boxes too, so a walk that passes through one still has its next step.
        if (QWidget* next = nextOf(c.next)) mv::Validation::enterWalksTo(box, next);
    }
    // The boxes of a page are walked as Enter walks them; the last of a page
    // leaves with its check, whatever control follows it in the Tab chain.
    for (QWidget* w : std::as_const(order)) mv::Validation::setTabActsAsEnter(w);
    mv::Validation::enterWalksTo(dtSetor_, fld_.value(tables_.boxOf(tables_.afterDeposit)));
    // Appended only now, after the loop that makes Tab act as Enter, so these controls are not
    // given that behaviour.
    order.append(QList<QWidget*>(chk_.cbegin(), chk_.cend()));
    order << dtLapor_ << cmdSimpan_ << cmdCetak_ << cmdHelp_ << cmdTutup_;
    // setTabOrder() links one pair at a time, so the pairs must be set from first to last for the
    // whole chain to hold.
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // ret_ is read when a value is stored, not now: it is still null here, and a later activation
    // may put another return in its place.
    const ReturnFooter::Store store = [this](const QString& cell, const QVariant& v) {
        ret_->store(cell, v);
    };
    // Refers to the local `store`, so it may be called only within wire().
    const auto cellSetter = [&store](const char* cell) { return ReturnFooter::cellSetter(store, cell); };
    const auto paymentCount = [this]() -> std::optional<double> {
        const Shell& s = shell();
        // The payment slips are asked for with the shell's period as it stands there, the
        // transfers with month_ and year_ as numbers. The transfers are passed as a function,
        // which leaves it to payments() whether to ask for them. Its captured references hold for
        // this call only.
        return ReturnFooter::payments(ret_->paymentSlips(s.gNPWP, s.period(CodeSets::Article::PPh4_2).month,
                                                         s.period(CodeSets::Article::PPh4_2).year),
                                      [&] { return ret_->transfers(s.gNPWP, month_, year_); });
    };
    const auto slipCount = [this]() -> std::optional<double> {
        const Shell& s = shell();
        // The correction is read from the shell at the time of counting, because activate() keeps
        // month and year in members but not the correction.
        return ret_->slips(s.gNPWP, number(s.period(CodeSets::Article::PPh4_2).correction), month_, year_);
    };
    QList<ReturnFooter::Tick> ticks;
    for (int i = 0; i < static_cast<int>(tables_.ticks.size()); ++i) {
        const Tick& t = tables_.ticks[i];
        // Starts without a count: the empty functions and the null box stay so for a tick that has
        // none.
        ReturnFooter::Tick tick{chk_[i], cellSetter(t.tickCell), {}, nullptr, {}};
        if (t.count != cells::Attached::None) {
            const CountCell count = tables_.countOf(t.count);
            tick.setCount = cellSetter(count.cell);
            // Null when the layout shows no box for this count; buildLower() allows for the same
            // case.
            tick.countBox = fld_.value(count.box);
            // The two lambdas have different types, so each is wrapped in the same std::function
            // type for the conditional expression to compile.
            tick.count = t.count == cells::Attached::Payments
                             ? std::function<std::optional<double>()>(paymentCount)
                             : std::function<std::optional<double>()>(slipCount);
        }
        ticks.append(tick);
    }
    footer_ = new ReturnFooter(this, ticks, ReturnFooter::storedDates(dtSetor_, dtLapor_, store),
                               [this] { return ret_ != nullptr; });
    footer_->walkTicks();
    footer_->setSaveQuestion(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
    // Where the tables do not ask for this, neither date check is attached.
    if (tables_.datesOfPeriod) {
        // The 2009 layout checks each date as it is left.
        mv::Validation::attach(dtSetor_, [this] { return checkDeposit(); });
        mv::Validation::attach(dtLapor_, [this] { return checkReport(); });
    }

    // The callbacks look up ret_ when a button is pressed, so they act on the return loaded last.
    footer_->connectButtons(
        {cmdSimpan_, cmdCetak_, cmdTutup_, cmdHelp_}, kHelpContext,
        [this] { footer_->save([this] { return ret_->update(); }, cmdSimpan_); }, [this] { print(); });
}

// ---- Activation ---------------------------------------------------------------

void ReturnWindow4_2::activate() {
    const Shell& s = shell();
    // Kept in members because the date checks, the counts and print() need them after this method
    // has ended.
    month_ = number(s.period(CodeSets::Article::PPh4_2).month);
    year_ = number(s.period(CodeSets::Article::PPh4_2).year);
    const int corr = number(s.period(CodeSets::Article::PPh4_2).correction);
    // Saving hangs on the period being active, printing on the permission for the form; neither
    // depends on whether the load below succeeds.
    cmdSimpan_->setEnabled(s.period(CodeSets::Article::PPh4_2).active);
    cmdCetak_->setEnabled(mv::canPrintAll({kFormCode}));
    if (tabs_) tabs_->setCurrentIndex(0);

    // Loaded into a local first, so ret_ is not touched before the footer has been told whether
    // the load succeeded.
    auto ret = newReturn();
    const bool loaded = ret->load(s.gNPWP, kFormCode, month_, year_, corr, s.gNoBukti);
    // take() is given ret_ itself together with the new return. When it answers false, nothing
    // below may run, since the rest uses ret_ without a test.
    if (!footer_->take(ret_, std::move(ret), loaded, &ReturnAccess::record, binding_, month_, year_, corr))
        return;
    // Comes before the record is shown and the words are made, so that both rest on the recomputed
    // amounts.
    ret_->recompute();
    binding_->setRecord(ret_->record());
    refreshWords();
    // Gathered in the order of tables_.ticks, the order in which wire() handed the ticks to the
    // footer.
    QList<QVariant> ticks;
    for (const Tick& t : tables_.ticks) ticks << ret_->value(QString::fromLatin1(t.tickCell));
    footer_->setTicks(ticks);
    footer_->setDates(ret_->value(QStringLiteral("TGL_SETOR")), ret_->value(QStringLiteral("TGL_LAPOR")));
    // Tax year 2006 shows the older MAP/KJS text, 2007 and later the newer one. Done at each
    // activation, as the year may have changed.
    for (const auto& [label, row] : std::as_const(map_))
        label->setText(QString::fromLatin1(year_ >= 2007 ? row->map2007 : row->mapBefore));
    footer_->startEntry(cmdSimpan_, cmdTutup_);
}

void ReturnWindow4_2::refreshWords() {
    if (!ret_) return;
    // The words are made from the total's number, never from its display.
    if (const auto w = EntryRules::wordsLine(ret_->value(QString::fromLatin1(kTotal)))) {
        words_->setPlainText(*w);
        // The box shows two lines and has no scroll bars; the tooltip gives the whole text if it
        // should run longer.
        words_->setToolTip(*w);
    }
}

// ---- Entry --------------------------------------------------------------------

bool ReturnWindow4_2::check(const Cell& c) {
    // True lets the focus go on, false holds it in the box. Each refusal comes before the first
    // store(), so a refused entry leaves the return unchanged.
    if (!ret_) return true;
    QLineEdit* box = fld_.value(c.box);
    const QString field = fieldOf(c.box);
    QVariant stored;
    if (c.kind == Kind::Description) {
        // An emptied description stays empty.
        stored = box->text();
    } else {
        auto* amount = static_cast<mv::AmountBox*>(box);
        // An emptied amount or rate is set to 0 in the box before it is tested, so that leaving it
        // blank is not refused as text that is no number.
        if (box->text().trimmed().isEmpty()) amount->setValue(0.0);
        if (EntryBoxes::refusedAsNumber(amount)) return false;
        // The number as entered is what gets stored, while the limit below looks at the shown one.
        // A rate of 99,994 shows as 99,99, passes, and is stored with its third decimal.
        const QVariant entered = amount->enteredValue();
        // A rate is compared as shown, rounded to two decimals: 99,995 is 100.
        if (c.kind == Kind::Rate && amount->value().toDouble() >= 100) {
            mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
        stored = entered;
    }
    ret_->store(field, stored);
    if (tables_.computesTax && (c.kind == Kind::Amount || c.kind == Kind::Rate)) {
        // The row's tax from its amount and rate, as typed; the recomputation cuts it.
        for (const auto* rows : {&tables_.page1, &tables_.page2})
            for (const Row& row : *rows) {
                const int amountBox = tables_.boxOf(row.amount), rateBox = tables_.boxOf(row.rate);
                const int taxBox = tables_.boxOf(row.tax);
                // Passes over rows without a tax box and rows the entry does not belong to. A tax
                // typed by hand is passed over too, so it is not overwritten by the product. A row
                // that gets beyond this line needs both an amount and a rate box, as valueOf()
                // uses them untested.
                if (taxBox < 0 || taxBox == c.box || (amountBox != c.box && rateBox != c.box)) continue;
                const auto valueOf = [this](int index) {
                    const QVariant v = static_cast<mv::AmountBox*>(fld_.value(index))->enteredValue();
                    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
                };
                // An amount of 1.234.567 at a rate of 2,5 gives 30.864,175; the fraction is handed
                // on to recompute().
                const double tax = valueOf(amountBox) * valueOf(rateBox) / 100;
                ret_->store(QString::fromLatin1(row.tax), tax);
            }
    }
    // Must follow the stores above and precede the words, which are made from the total it leaves
    // in ret_. It runs after a changed description as well.
    ret_->recompute();
    refreshWords();
    return true;
}

bool ReturnWindow4_2::checkDeposit() {
    if (!ret_) return true;
    // For tax month 5 of 2010, 1 May 2010 is accepted and 30 April 2010 refused. January 2011 is
    // accepted by its year alone, without a look at the month.
    const QDate d = dtSetor_->date();
    // Paid in the tax month or later.
    if (d.year() > year_ || (d.year() == year_ && d.month() >= month_)) {
        ret_->store(QStringLiteral("TGL_SETOR"), d);
        return true;
    }
    mv::info(QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
    const QVariant was = ret_->value(QStringLiteral("TGL_SETOR"));
    // Puts back the date held by the return. If it holds none, the picker keeps the refused date;
    // either way the focus stays.
    if (was.isValid() && !mv::vb::IsNull(was)) dtSetor_->setDate(was.toDate());
    return false;
}

bool ReturnWindow4_2::checkReport() {
    if (!ret_) return true;
    const QDate d = dtLapor_->date();
    // Shared by both refusals: shows the text, restores the stored date if there is one, and
    // returns false for the caller to pass on.
    const auto refuse = [this](const QString& text) {
        mv::info(text);
        const QVariant was = ret_->value(QStringLiteral("TGL_LAPOR"));
        if (was.isValid() && !mv::vb::IsNull(was)) dtLapor_->setDate(was.toDate());
        return false;
    };
    // Compared with the date in the deposit picker, not with the stored one. The same day is
    // accepted.
    if (d < dtSetor_->date())
        return refuse(
            QStringLiteral("Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh "
                           "Kurang Dari Tanggal Penyetoran SPT)"));
    // Reported after the tax month.
    if (!(d.year() > year_ || (d.year() == year_ && d.month() > month_)))
        return refuse(QStringLiteral("Tanggal Pelaporan SPT Tidak Valid"));
    // Reached only after both tests. The month has to be later here, not equal as for the deposit:
    // for May 2010, 31 May is refused and 1 June accepted, and for December 2010 a January 2011
    // date passes by its year.
    ret_->store(QStringLiteral("TGL_LAPOR"), d);
    return true;
}

// ---- Print --------------------------------------------------------------------

void ReturnWindow4_2::print() {
    // The job is described by its keys alone: nothing from ret_ or the boxes is handed over. Month
    // and year are those of the last activation, while the taxpayer number and the correction are
    // read from the shell now.
    const Shell& s = shell();
    ReturnFooter::print({{s.gNPWP, kFormCode, month_, year_, QStringLiteral("-"),
                          number(s.period(CodeSets::Article::PPh4_2).correction), QString(), true, 1}});
}
