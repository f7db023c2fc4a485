/*
 * Shows one month's PPh 22 return and carries values between its boxes and a CF113202 object. The
 * table kCells steers most of it: which cell a box shows, how it is made, how it is checked and
 * where Enter goes. Construction first makes the widgets and then wires them, because the wiring
 * finds boxes by index. Activation loads a return object, recalculates it and binds its record to
 * the boxes. When a box is left, its check either refuses the entry or stores it in the object and
 * recalculates. Saving goes through the shared footer and writes the object, not the boxes.
 */
#include "forms/pph22/frmF113202.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CF113202.h"
#include "Cells22.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "forms/common/CellBinding.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/ReturnFooter.h"
#include "forms/common/SlipEntry.h"
#include "mv/AmountBox.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FitText.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace return22 {

// How a box is edited.
enum class Group {
    Header,  // the collector and the period: shown only, stores nothing
    Sector,  // line 1's sector text
    Tariff,  // a number below 100 (as shown with two decimals); 0 passes
    Amount,  // a typed base of line 3 or 5
    Tax,     // the typed tax of line 3 or 5, bounded by its base
    Shown,   // shown only; left after a click, it stores its own value again
    Total,   // the total: shown only, stores nothing
};

// Where Enter goes after an accepted value, besides another box.
inline constexpr int kStays = -1;
// The markers are negative so that they cannot collide with a box index; nextOf in wire() turns
// them into widgets.
inline constexpr int kFirstTick = -2;
inline constexpr int kReturnDate = -3;

// A box: its index in txtfld, the return's cell it shows and hands its
// value to, how it is edited, where Enter goes after an accepted value and,
// for a typed tax, the box of its base.
struct Cell {
    // The same number names the widget (txtfld_<box>) and is its key in fld_, so it must be unique
    // in kCells.
    int box;
    const char* cell;
    Group group;
    int next;
    // Must be set for a Tax row: taxAccepted() looks this box up without testing for -1. Box 11
    // names box 9 and box 20 names box 18.
    int base = -1;
};

}  // namespace return22

using namespace return22;

namespace {

// One code serves both the print permission asked in activate() and the print job in print(), so
// the two cannot drift apart.
const QString kFormCode = QStringLiteral("F113202");

// Every box with its cell, its group and where Enter goes after an
// accepted value; the shown boxes hand the walk on as the typed ones do.
const Cell kCells[] = {
    {0, "npwp", Group::Header, kStays},
    {1, "NmWP", Group::Header, kStays},
    {2, "ALM", Group::Header, kStays},
    {63, "MS_PAJAK", Group::Header, kStays},
    {64, "TH_PAJAK", Group::Header, kStays},
    {51, "KD_PEMBETULAN_KE", Group::Header, kStays},
    {22, "B11", Group::Sector, 4},
    {3, "B13", Group::Shown, 4},
    {4, "B14", Group::Tariff, 7},
    {5, "B15", Group::Shown, 6},
    {6, "B23", Group::Shown, 7},
    {7, "B24", Group::Tariff, 9},
    {8, "B25", Group::Shown, 9},
    {9, "B33", Group::Amount, 10},
    {10, "B34", Group::Tariff, 11},
    {11, "B35", Group::Tax, 13, 9},
    {12, "B4a3", Group::Shown, 13},
    {13, "B4a4", Group::Tariff, 16},
    {14, "B4a5", Group::Shown, 15},
    {15, "B4b3", Group::Shown, 16},
    {16, "B4b4", Group::Tariff, 18},
    {17, "B4b5", Group::Shown, 18},
    {18, "B53", Group::Amount, 19},
    {19, "B54", Group::Tariff, 20},
    {20, "B55", Group::Tax, kFirstTick, 18},
    {21, "B6a3", Group::Shown, 23},
    {23, "B6a5", Group::Shown, 24},
    {24, "B6b3", Group::Shown, 26},
    {26, "B6b5", Group::Shown, 28},
    {27, "TotB", Group::Total, kStays},
    {28, "C2", Group::Shown, 29},
    {29, "C3", Group::Shown, kReturnDate},
};

// A row of the return: its caption and, for a line, its MAP/KJS codes and
// the return's line it shows, in the order of the return's lines. A row
// without a line is a caption over the lines after it.
struct Line {
    const char* no;
    const char* caption;
    // A value of -1 also tells buildLines() that the row takes no line of the return.
    int label = -1;  // the MAP/KJS label Label1_<label>
    // Shown when the year is 2007 or later; for 2006 and before activate() takes mapBefore
    // instead.
    const char* map2007 = nullptr;
    const char* mapBefore = nullptr;
};

// Rows are paired with Family22::returnLines() by position alone. Eight of the ten rows carry a
// label and take one return line each; rows "4" and "6" are captions. A labelled row added or
// moved here without the same change there shifts the boxes of the rows after it.
const Line kLines[] = {
    {"1", "Badan Usaha Industri/Eksportir", 15, "411122/100", "0112/100"},
    {"2", "Usaha Industri Rokok", 17, "411122/402", "0112/402"},
    {"3", "Pembelian Barang Oleh Bendahara-wan/Badan Tertentu Yang\nDitunjuk", 19, "411122/900", "0112/100"},
    {"4", "Nilai Impor Bank Devisa/Ditjen Bea dan Cukai"},
    {"", "a. API", 20, "411123/100", "0113/100"},
    {"", "b. Non API", 21, "411123/100", "0113/100"},
    {"5", "Hasil Lelang (Ditjen Bea dan Cukai)", 36, "411122/100", "0112/100"},
    {"6", "Penjualan Migas Oleh Pertamina / Badan Usaha Selain Pertamina"},
    {"", "a. SPBU/Agen/Penyalur (Final)", 37, "411122/401", "0112/401"},
    {"", "b. Pihak lain (Tidak Final)", 38, "411122/100", "0112/100"},
};

// The box of a cell of the return, -1 for none.
int boxOf(const char* cell) {
    // A null name stands for a column the line does not have; it gives -1 without a lookup, and
    // the callers then make no box.
    return cell ? frmF113202::boxes().boxOf(cell) : -1;
}

// An attachment tick, in the order of the return's ticks; the box of a
// count cell (none: null) stands inside its caption, before "lembar".
struct Tick {
    const char* caption;
    const char* captionAfter;
    const char* count;
};

// Position matters: entry i becomes KCheck_i, is stored in the cell tickCells()[i], and its state
// is loaded from the list gChk1 to gChk8 in activate(). A change of order here has to be made in
// those places too.
const Tick kTicks[] = {
    {"Daftar Surat Setoran Pajak PPh Pasal 22 (Khusus untuk Bank Devisa, Bendaharawan/Badan Tertentu Yang "
     "Ditunjuk, dan Pertamina/Badan Usaha Selain Pertamina)",
     nullptr, nullptr},
    {"Surat Setoran Pajak (SSP) yang disetor oleh Importir atau Pembeli Barang sebanyak",
     "lembar (Khusus untuk Bank Devisa, Bendaharawan/Badan Tertentu yg Ditunjuk, dan Pertamina/Badan Usaha "
     "Selain Pertamina)",
     "C2"},
    {"SSP yang disetor oleh Pemungut Pajak sebanyak",
     "lembar (Khusus untuk Badan Usaha Industri/Eksportir Tertentu, Ditjen Bea dan Cukai)", "C3"},
    {"Surat Kuasa Khusus", nullptr, nullptr},
    {"Daftar Bukti Pemungutan PPh Pasal 22 (Khusus untuk Badan Usaha Industri/Eksportir Tertentu dan Ditjen "
     "Bea dan Cukai)",
     nullptr, nullptr},
    {"Bukti Pemungutan PPh Pasal 22 (khusus untuk Badan Usaha Industri/Eksportir Tertentu dan Ditjen Bea dan "
     "Cukai)",
     nullptr, nullptr},
    {"Dalam hal ada penjualan retur agar dilengkapi dengan lampiran rincian penjualan dan retur penjualan",
     nullptr, nullptr},
    {"Risalah Lelang dalam hal pelaksanaan lelang", nullptr, nullptr},
};

// The return's attachment ticks: its whole-number cells that no box shows,
// in the order of its table.
const std::vector<const char*>& tickCells() {
    // Built once, on the first call. The filter drops a count cell as soon as kCells gives it a
    // box, so adding such a box moves the later ticks to other cells. wire() reads the list with
    // at(), which throws if it is shorter than the row of ticks.
    static const std::vector<const char*> ticks = [] {
        std::vector<const char*> out;
        for (const cells::Cell& c : Family22::cellsF113202())
            if (c.kind == cells::Kind::Count && boxOf(c.name) < 0) out.push_back(c.name);
        return out;
    }();
    return ticks;
}

// A long caption broken into lines of at most `width` characters at its
// blanks, so that it wraps inside its row.
QString wrapped(const QString& text, int width) {
    // Words are gathered in line until the next one would not fit. With width 10, "aaaa bbbb cc"
    // first grows to "aaaa bbbb" (4 + 1 + 4 = 9); adding "cc" would make 12, so the result is
    // "aaaa bbbb" and "cc" on two lines.
    QString out, line;
    for (const QString& word : text.split(u' ')) {
        // The 1 counts the blank before the word. An empty line takes its word whatever the
        // length, so a word longer than the width stands uncut on its own line and no blank first
        // line appears.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out += line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is still waiting in line, since the loop only moves a line to out when another
    // one follows.
    return out + line;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Gives null for an index that kCells does not list; makeBox() then treats the box as a header
// box.
const Cell* cellOf(int box) {
    for (const Cell& c : kCells)
        if (c.box == box) return &c;
    return nullptr;
}

// A typed base or tax that is empty shows "0" when the user enters it.
class ZeroOnEntry : public QObject {
  public:
    using QObject::QObject;
    // The cast is unchecked, so this filter may be installed on an AmountBox only, as makeBox()
    // does. A box that already holds text is left alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<mv::AmountBox*>(watched);
            if (box->text().trimmed().isEmpty()) box->setValue(0.0);
        }
        // Returning false lets the box handle the focus event itself; true would swallow it.
        return false;
    }
};

// Runs at static initialisation, which lets the window be created by its name through the
// registry.
const mv::WindowRegistration kRegistration(QStringLiteral("frmF113202"), [](QWidget* parent) {
    return std::make_unique<frmF113202>(parent);
});

}  // namespace

const forms::BoxCells& frmF113202::boxes() {
    // Derived from kCells on the first call, so a new row there needs no second entry here. Each
    // pass replaces the map by one with a further box.
    static const forms::BoxCells map = [] {
        forms::BoxCells out;
        for (const Cell& c : kCells) out = out.with({{c.box, c.cell}});
        return out;
    }();
    return map;
}

frmF113202::frmF113202(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmF113202"));
    setWindowTitle(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 22"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // The order is fixed: wire() reads the boxes, ticks, dates and buttons that build() makes, and
    // activate() uses the footer that wire() creates.
    build();
    wire();
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
    mv::Help::bindKey(this, kHelpContext);
}

// Defined here and not in the header because the header only forward-declares CF113202, and
// unique_ptr needs the complete type to delete it.
frmF113202::~frmF113202() = default;

// ---- Layout -----------------------------------------------------------------

QLineEdit* frmF113202::makeBox(int index, QWidget* parent) {
    // The group from kCells decides the kind of widget, and check() later relies on that choice
    // when it casts the box back. An index without a row becomes a plain, locked header box.
    const Cell* cell = cellOf(index);
    const Group group = cell ? cell->group : Group::Header;
    QLineEdit* box = nullptr;
    if (group == Group::Tariff) {
        box = EntryBoxes::rateBox(parent);
    } else if (group == Group::Amount || group == Group::Tax || group == Group::Shown ||
               group == Group::Total) {
        mv::AmountBox* a = EntryBoxes::amountBox(parent, 15);
        box = a;
        // The filter is made a child of its box, so Qt deletes it together with the box.
        if (group == Group::Amount || group == Group::Tax) a->installEventFilter(new ZeroOnEntry(a));
    } else {
        box = new QLineEdit(parent);
        if (group == Group::Sector) SlipEntry::returnTextFilter(50).apply(box);
    }
    box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
    // Lines 3 and 5 are typed by hand.
    if ((index >= 9 && index <= 11) || (index >= 18 && index <= 20))
        box->setToolTip(QStringLiteral("Input Manual"));
    if (index == 0) {
        box->setMaxLength(20);
    } else if (index == 63 || index == 64 || index == 51) {
        box->setAlignment(Qt::AlignCenter);
    }
    // The display format comes from the return's own cell table. A box whose cell is not in that
    // table is left unbound and gets nothing from the record.
    if (const cells::Cell* shown = cells::cellNamed(Family22::cellsF113202(), boxes().cellAt(index)))
        binding_->bind(box, shown->field(), boxFormat(shown->display));
    if (group == Group::Header || group == Group::Shown || group == Group::Total)
        mv::setEntryLocked(box, true);
    // Filed under its index for wire(), check() and taxAccepted(). Making the same index twice
    // would replace the first box here, and the first would stay on screen without a check.
    fld_.insert(index, box);
    return box;
}

QWidget* frmF113202::buildHeader() {
    auto* frame = new QGroupBox(QStringLiteral("Pemungut Pajak :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("N.P.W.P"), frame), 0, 0);
    g->addWidget(makeBox(0, frame), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), frame), 0, 2);
    auto* period = new QHBoxLayout;
    // Month and year are two boxes in one grid column, so they need a row layout of their own; the
    // stretch after them keeps them together at the left.
    for (int i : {63, 64}) {
        QLineEdit* b = makeBox(i, frame);
        b->setMaximumWidth(60);
        period->addWidget(b);
    }
    period->addStretch();
    g->addLayout(period, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), frame), 0, 4);
    QLineEdit* corr = makeBox(51, frame);
    corr->setMaximumWidth(60);
    g->addWidget(corr, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Nama"), frame), 1, 0);
    g->addWidget(makeBox(1, frame), 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tanggal Penyetoran"), frame), 1, 4);
    dtSetor_ = DatePicker::create("DTPicker3", frame);
    g->addWidget(dtSetor_, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Alamat"), frame), 2, 0);
    g->addWidget(makeBox(2, frame), 2, 1, 1, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmF113202::buildLines() {
    auto* frame = new QWidget(this);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("PPh Pasal 22 yang telah dipungut :"), frame);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    const QStringList heads = {QStringLiteral("No"),        QStringLiteral("Uraian"),
                               QStringLiteral("MAP/KJS"),   QStringLiteral("Nilai Objek Pajak (Rp)"),
                               QStringLiteral("Tarif (%)"), QStringLiteral("PPh yang dipungut (Rp)")};
    for (int c = 0; c < heads.size(); ++c) {
        g->addWidget(heading(heads[c], frame), 0, c);
        g->addWidget(heading(QString::number(c + 1), frame), 1, c);
    }
    // Grid row 0 holds the headings and row 1 the column numbers, so the lines start at 2.
    int row = 2;
    // Each row with codes shows the return's next line.
    auto next = Family22::returnLines().begin();
    const auto end = Family22::returnLines().end();
    for (const Line& line : kLines) {
        g->addWidget(new QLabel(QString::fromLatin1(line.no), frame), row, 0, Qt::AlignTop);
        auto* text = new QLabel(QString::fromLatin1(line.caption), frame);
        text->setTextFormat(Qt::PlainText);
        // Only a labelled row moves the iterator on. Row "4" is a caption and takes nothing, so
        // "a. API" after it gets the fourth line of the return. A caption, or a row past the end
        // of the lines, gets an empty Line and therefore no boxes.
        const Family22::Line shown = line.label >= 0 && next != end ? *next++ : Family22::Line{};
        if (const int sector = boxOf(shown.sector); sector >= 0) {
            auto* h = new QHBoxLayout;
            // Inside a grid of its own row spacing the row would get none:
            // the caption would touch the box.
            h->setSpacing(6);
            h->addWidget(text);
            h->addWidget(makeBox(sector, frame), 1);
            g->addLayout(h, row, 1);
        } else {
            g->addWidget(text, row, 1);
        }
        if (line.label >= 0) {
            auto* map = new QLabel(frame);
            map->setObjectName(QStringLiteral("Label1_%1").arg(line.label));
            map->setAlignment(Qt::AlignCenter);
            // The row's index in kLines is kept so that activate() can pick the codes once the
            // year is known; for "a. API" it is 4. The subtraction holds only because line is a
            // reference into the array; a loop over copies would break it.
            map_.append({map, static_cast<int>(&line - kLines)});
            g->addWidget(map, row, 2);
        }
        // Base, rate and tax go to grid columns 3, 4 and 5. A box of -1 leaves its column empty.
        const int cols[3] = {boxOf(shown.base), boxOf(shown.rate), boxOf(shown.tax)};
        for (int c = 0; c < 3; ++c)
            if (cols[c] >= 0) g->addWidget(makeBox(cols[c], frame), row, 3 + c);
        ++row;
    }
    g->addWidget(new QLabel(QStringLiteral("Jumlah"), frame), row, 1);
    // Column 5 puts the total under the taxes it belongs to.
    g->addWidget(makeBox(27, frame), row, 5);
    ++row;
    // The words of a total in the billions need the table's whole width.
    auto* words = new QHBoxLayout;
    words->setSpacing(6);
    words->addWidget(new QLabel(QStringLiteral("Terbilang"), frame));
    words_ = new QLineEdit(frame);
    words_->setObjectName(QStringLiteral("txtTerbilang"));
    // This box is neither in fld_ nor bound to the record, so it has no check and its text comes
    // from refreshWords() alone.
    mv::setEntryLocked(words_, true);
    mv::fitTextInBox(words_);
    words->addWidget(words_, 1);
    g->addLayout(words, row, 0, 1, 6);
    g->setColumnMinimumWidth(0, 24);
    g->setColumnStretch(1, 6);
    // The MAP/KJS labels are still empty when build() fixes the window's size and get their text
    // on activation, so the column has to reserve its width here.
    g->setColumnMinimumWidth(2, 80);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(5, 2);
    v->addLayout(g);
    return frame;
}

QWidget* frmF113202::buildLower() {
    auto* box = new QGroupBox(QStringLiteral("Lampiran :"), this);
    auto* g = new QVBoxLayout(box);
    g->setSpacing(2);
    for (int i = 0; i < static_cast<int>(std::size(kTicks)); ++i) {
        const Tick& t = kTicks[i];
        auto* tick = new QCheckBox(wrapped(QString::fromLatin1(t.caption), 120), box);
        tick->setObjectName(QStringLiteral("KCheck_%1").arg(i));
        chk_.append(tick);
        // A tick without a count fills its row alone; the others need the box set between the two
        // halves of the caption.
        if (!t.count) {
            g->addLayout(ReturnFooter::tickRow(tick));
            continue;
        }
        // Boxes 28 and 29 are made here, not in the table of lines, and must exist before wire()
        // hands them to the footer as count boxes.
        QLineEdit* count = makeBox(boxOf(t.count), box);
        auto* after = new QLabel(wrapped(QString::fromLatin1(t.captionAfter), 70), box);
        after->setTextFormat(Qt::PlainText);
        g->addLayout(ReturnFooter::tickRow(tick, count, 60, after));
    }
    // The call also supplies dtLapor_, which wire() needs as the stop after box 29 and as the
    // footer's return date.
    g->addLayout(ReturnFooter::reportDateRow("DTPicker1", box, dtLapor_));
    return box;
}

void frmF113202::build() {
    // Has to exist before the three build calls below, because makeBox() binds each box through
    // it.
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(4);
    outer->addWidget(buildHeader());
    outer->addWidget(buildLines());
    outer->addWidget(buildLower());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCetak_ = mv::addButton(buttons, this, "cmdCetak", QStringLiteral("&Cetak"));
    cmdUpd_ = mv::addButton(buttons, this, "cmdUpd", QStringLiteral("&Simpan"));
    cmdClose_ = mv::addButton(buttons, this, "cmdClose", QStringLiteral("&Tutup"));
    cmdHelp_ = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    outer->addLayout(buttons);
    // Print, close and help can be clicked without the box being left having to pass its check.
    // Save is not in this list: a typed value reaches the object only through check(), and the
    // object is what save() writes.
    for (QWidget* b : {static_cast<QWidget*>(cmdCetak_), static_cast<QWidget*>(cmdClose_),
                       static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(b, false);
    // Comes last, since the size hint covers only what has been laid out by then.
    setFixedSize(sizeHint());
}

void frmF113202::wire() {
    // A box index is looked up in fld_, where kStays finds nothing and gives null; the loop below
    // then sets no Enter step for that box.
    const auto nextOf = [this](int next) -> QWidget* {
        if (next == kFirstTick) return chk_.value(0);
        if (next == kReturnDate) return dtLapor_;
        return fld_.value(next);
    };
    QList<QWidget*> order{dtSetor_};
    for (const Cell& c : kCells) {
        QLineEdit* box = fld_.value(c.box);
        // The row is captured by copy, so each check carries its own cell, group and base.
        mv::Validation::attach(box, [this, c] { return check(c); });
        QWidget* next = nextOf(c.next);
        if (!next) continue;
        if (c.group == Group::Shown)
            mv::Validation::enterWalksTo(box, next);
        else
            mv::Validation::enterMovesTo(box, next);
    }
    // The eleven boxes the user types in, in the order of the lines; shown boxes are left out. The
    // list is kept by hand, so a new typed row in kCells must be added here as well to get its
    // place in the tab order.
    for (int i : {22, 4, 7, 9, 10, 11, 13, 16, 18, 19, 20}) order << fld_.value(i);
    mv::Validation::enterMovesTo(dtSetor_, fld_.value(22));
    order.append(QList<QWidget*>(chk_.cbegin(), chk_.cend()));
    order << dtLapor_ << cmdCetak_ << cmdUpd_ << cmdClose_ << cmdHelp_;
    // Each call only puts one widget behind another, so the pairs have to run from the front of
    // the list to its end.
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // The setter looks at ret_ when it is called and does not keep the object, because an
    // activation can replace it. The cell name is kept as a bare pointer and must therefore come
    // from a static table.
    const auto setTick = [this](const char* cell) {
        return [this, cell](const QVariant& v) { ret_->set(cell, v); };
    };
    // Unlike the collector's own payments below, this count is asked for the current correction
    // number.
    const auto importPayments = [this]() -> std::optional<double> {
        return ret_->aJumlahSSPMigasImpor(shell().gNPWP, month_, year_, corr_);
    };
    // The collector's own payment slips and the transfers of the period, of
    // any correction.
    const auto ownPayments = [this]() -> std::optional<double> {
        const Shell& s = shell();
        // The transfers are passed as a callable, so payments() decides whether they are asked for
        // at all. The callable refers to locals of this function and must not be kept after the
        // call.
        return ReturnFooter::payments(ret_->aJumlahSSP(s.gNPWP, s.period(CodeSets::Article::PPh22).month,
                                                       s.period(CodeSets::Article::PPh22).year),
                                      [&] { return ret_->aJumlahPBK(s.gNPWP, 22, month_, year_); });
    };
    QList<ReturnFooter::Tick> ticks;
    for (int i = 0; i < chk_.size(); ++i) {
        const Tick& t = kTicks[i];
        // The tick is tied to its cell by position, i on both sides. The empty members stay empty
        // for a tick without a count.
        ReturnFooter::Tick tick{chk_[i], setTick(tickCells().at(std::size_t(i))), {}, nullptr, {}};
        if (t.count) {
            tick.setCount = setTick(t.count);
            tick.countBox = fld_.value(boxOf(t.count));
            // The count of the oil and gas and import SSPs, then the
            // collector's own.
            tick.count = qstrcmp(t.count, Family22::sspCount()) == 0
                             ? std::function<std::optional<double>()>(importPayments)
                             : std::function<std::optional<double>()>(ownPayments);
        }
        ticks.append(tick);
    }
    // The two date setters use ret_ without a test; the last callback is how the footer can learn
    // whether a return is held at all.
    footer_ = new ReturnFooter(this, ticks,
                               {dtSetor_, dtLapor_, [this](const QDate& d) { ret_->aTGL_SETOR(d); },
                                [this](const QDate& d) { ret_->aTGL_LAPOR(d); }},
                               [this] { return ret_ != nullptr; });
    footer_->walkTicks();
    footer_->connectButtons(
        {cmdUpd_, cmdCetak_, cmdClose_, cmdHelp_}, kHelpContext, [this] { save(); }, [this] { print(); });
}

// ---- Activation ---------------------------------------------------------------

void frmF113202::activate() {
    const Shell& s = shell();
    // toInt() gives 0 for text that is not a number, so an unset period ends up as month, year or
    // correction 0.
    month_ = s.period(CodeSets::Article::PPh22).month.trimmed().toInt();
    year_ = s.period(CodeSets::Article::PPh22).year.trimmed().toInt();
    corr_ = s.period(CodeSets::Article::PPh22).correction.trimmed().toInt();
    cmdUpd_->setEnabled(s.period(CodeSets::Article::PPh22).active);
    cmdCetak_->setEnabled(mv::canPrintAll({kFormCode}));

    // The new return is read into a local object first; ret_ is not touched until the footer has
    // judged the load.
    auto ret = std::make_unique<CF113202>();
    const bool loaded = ret->pGetF113202(s.gNPWP, month_, s.period(CodeSets::Article::PPh22).year,
                                         s.period(CodeSets::Article::PPh22).correction);
    // The footer decides whether the new object takes the place of the held one. When it answers
    // false, the steps below, which would refill the window from ret_, are skipped.
    if (!footer_->take(ret_, std::move(ret), loaded, &CF113202::rs22Form, binding_, month_, year_, corr_))
        return;
    // Recalculated before the record is bound, so that the boxes and the words start from current
    // totals and not from the stored ones.
    ret_->pHitPjk3202(1);
    binding_->setRecord(ret_->rs22Form());
    refreshWords();
    // The order is that of kTicks: the first flag belongs to KCheck_0, the eighth to KCheck_7.
    footer_->setTicks({ret_->gChk1(), ret_->gChk2(), ret_->gChk3(), ret_->gChk4(), ret_->gChk5(),
                       ret_->gChk6(), ret_->gChk7(), ret_->gChk8()});
    footer_->setDates(ret_->aTGL_SETOR(), ret_->aTGL_LAPOR());
    for (const auto& [label, line] : std::as_const(map_))
        label->setText(QString::fromLatin1(year_ >= 2007 ? kLines[line].map2007 : kLines[line].mapBefore));
    footer_->startEntry(cmdUpd_, cmdClose_);
}

void frmF113202::recompute() {
    // Needs a return object; check() leaves early without one. The words are refreshed by hand
    // because they are not bound to the record.
    ret_->pHitPjk3202(1);
    refreshWords();
}

// When wordsLine() gives nothing, the words already shown stay as they are.
void frmF113202::refreshWords() {
    // The words are made from the total's number, never from its display.
    if (const auto w = EntryRules::wordsLine(ret_->rs22Form().value(QLatin1String(Family22::returnTotal()))))
        words_->setText(*w);
}

// ---- Entry --------------------------------------------------------------------

bool frmF113202::taxAccepted(const Cell& c, double tax) {
    // The base as shown, in whole rupiah.
    const double base = static_cast<mv::AmountBox*>(fld_.value(c.base))->value().toDouble();
    // With a base of 1,000,000 a tax of 0 is refused here, 1,000,000 is refused by the next test,
    // and 15,000 passes.
    if (base != 0 && tax <= 0) {
        mv::info(QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        return false;
    }
    // Without a base any tax above 0 is refused, while 0 passes, so an unused line can be left.
    if ((base != 0 && tax >= base) || (base == 0 && tax > 0)) {
        mv::info(
            QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Objek Pajak"));
        return false;
    }
    return true;
}

// Returns whether the box may be left. The order is: test the entry, store it, recalculate; a
// refused entry never reaches the cell. Without a return object there is nowhere to store, and the
// user may move on freely.
bool frmF113202::check(const Cell& c) {
    if (!ret_) return true;
    QLineEdit* box = fld_.value(c.box);
    if (c.group == Group::Header || c.group == Group::Total) {
        recompute();
        return true;
    }
    if (c.group == Group::Sector) {
        ret_->set(c.cell, box->text());
        recompute();
        return true;
    }
    // The cast holds because header, total and sector boxes have returned above; what remains was
    // made by makeBox() as a rate or amount box.
    auto* amount = static_cast<mv::AmountBox*>(box);
    // Comes before the value is read, so that the range tests below work on a number.
    if (EntryBoxes::refusedAsNumber(amount)) return false;
    // This is the value that gets stored, while the tariff limit looks at the shown one: 99.996
    // shows as 100.00 and is refused, 99.99 passes.
    const QVariant entered = amount->enteredValue();
    // A tariff is compared as shown, with two decimals.
    if (c.group == Group::Tariff && amount->value().toDouble() >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    if (c.group == Group::Tax && !taxAccepted(c, entered.toDouble())) {
        // The refused tax is not stored; the recalculation runs on the value the cell had before.
        recompute();
        return false;
    }
    // Must come before the recalculation, which works from the object's cells and not from the
    // boxes.
    ret_->set(c.cell, entered);
    recompute();
    return true;
}

// ---- Save and print -----------------------------------------------------------

void frmF113202::save() {
    if (!ret_) return;
    // The footer gets the update as a callable and runs it within its own save steps; its result
    // goes back to the footer.
    footer_->save([this] { return ret_->pUpdate(); });
}

void frmF113202::print() {
    // The job is described by the return's key alone: collector, form, period and correction.
    // Nothing from ret_ is handed over, so entries that have not been saved are not passed to the
    // print.
    ReturnFooter::print(
        {{shell().gNPWP, kFormCode, month_, year_, QStringLiteral("-"), corr_, QString(), true, 1}});
}
