/*
 * Shows the daily sales list of one exchange for the period held in the shell, and sends it to the
 * report. The constructor builds the widgets once. Activation refills the exchange box and then
 * loads the list of the exchange selected there. Choosing an entry, or pressing Enter or Tab in
 * the box, runs the same load again. A load takes the header into the bound boxes and passes the
 * lines through dayRows(), whose 31 entries fill the table row by row. The text of the exchange
 * box is the shared state: both loading and printing read it.
 */
#include "forms/pph4/frmD113207.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

#include "CD113207.h"
#include "CGeneralClass.h"
#include "Cells4_2.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "forms/common/CellBinding.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/PickOnly.h"
#include "mv/ReadOnlyList.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Ties the window's name to a factory while static objects are initialised, so the window can be
// created from its name alone. The string has to stay the same as the one callers ask for.
const mv::WindowRegistration registration(QStringLiteral("frmD113207"), [](QWidget* parent) {
    return std::make_unique<frmD113207>(parent);
});

// Used both to decide whether the print button is enabled and to name the list in the print
// request, so the two cannot drift apart.
const QString kListCode = QStringLiteral("D113207");

int tw(int twips) {
    return mv::twipsToPixels(twips);
}

// At the position the window's design gives; a caption keeps its whole text.
template <typename W>
W* place(W* w, int left, int top, int width, int height) {
    int px = tw(width);
    // Only labels and radio buttons may grow beyond the design width. If a width of 495 twips
    // comes to 33 pixels and the text needs 40, the label gets 40; a line edit would stay at 33.
    // The size hint depends on the font in force at this moment.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w)) px = std::max(px, w->sizeHint().width());
    w->setGeometry(tw(left), tw(top), px, tw(height));
    return w;
}

// Enter and Tab in the exchange box load the chosen exchange's list.
class ChoiceKeys : public QObject {
  public:
    // The box is the parent, so the filter lives exactly as long as the box and nobody has to keep
    // a pointer to it.
    ChoiceKeys(QComboBox* box, std::function<void()> chosen) : QObject(box), chosen_(std::move(chosen)) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The load runs before the box itself sees the key. showDailyList() ends by focusing the
        // box, and since false is returned the Tab is handled afterwards and still moves the focus
        // on. Shift+Tab arrives as Key_Backtab and loads nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) chosen_();
        return false;
    }

  private:
    std::function<void()> chosen_;
};

}  // namespace

frmD113207::frmD113207(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmD113207"));
    setWindowTitle(
        QStringLiteral("DAFTAR JUMLAH BRUTO NILAI TRANSAKSI PENJUALAN "
                       "SAHAM DAN ATAU OBLIGASI PER HARI"));
    // build() gives the window a fixed size, so a maximize button would have nothing to do.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    build();
    // Attached only after build(), because activate() uses the exchange box, the radio button and
    // the print button through pointers that are null until then.
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activate(); }); });
    mv::Help::bindKey(this, kHelpContext);
}

const forms::BoxCells& frmD113207::boxCells() {
    // Built on the first call and shared afterwards. The number is both the key in txtfld_ and the
    // ending of the object name: the address cell "ALM" is box txtfld_10. The numbers identify
    // boxes and say nothing of their order on the window.
    static const forms::BoxCells boxes{
        {11, "NPWP"},     {1, "NMWP"},        {10, "ALM"},
        {0, "MS_PAJAK"},  {6, "TH_PAJAK"},    {7, "KD_PEMBETULAN_KE"},
        {2, "TotShmPdr"}, {3, "TotBkShmPdr"}, {4, "TotObl"},
        {5, "Total"},
    };
    return boxes;
}

void frmD113207::build() {
    // Has to exist before the loop over the boxes, which binds each of them to its header cell.
    binding_ = new mv::RecordBinding(this);
    setFixedSize(tw(13905), tw(9165));
    // The design's boxes are a line of a small face high.
    QFont small = font();
    small.setPointSizeF(8);
    // Set before the children are made: they inherit this font, and place() measures captions with
    // it.
    setFont(small);
    auto* title = place(new QLabel(QStringLiteral("Pemotong Pajak :"), this), 120, 45, 1800, 195);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    place(new QLabel(QStringLiteral("NPWP"), this), 120, 338, 495, 195);
    place(new QLabel(QStringLiteral("Nama"), this), 3180, 338, 420, 195);
    place(new QLabel(QStringLiteral("Zuvu Pajak"), this), 9405, 338, 840, 195);
    place(new QLabel(QStringLiteral("Kode Pembetulan"), this), 11430, 338, 1350, 195);
    place(new QLabel(QStringLiteral("Alamat"), this), 120, 608, 480, 195);
    place(new QLabel(QStringLiteral("B u r s a"), this), 120, 1170, 585, 195);
    // The design's place of each box of the header's cells (its box the
    // window's map, its format the table's), in the design's order, which is
    // the Tab order.
    const struct {
        const char* cell;
        int left, top, width, height;
        Qt::Alignment align;
    } boxes[] = {
        {"NPWP", 870, 315, 1755, 240, Qt::AlignLeft},
        {"NMWP", 3690, 315, 5310, 240, Qt::AlignLeft},
        {"MS_PAJAK", 10335, 315, 345, 240, Qt::AlignCenter},
        {"TH_PAJAK", 10695, 315, 540, 240, Qt::AlignCenter},
        {"KD_PEMBETULAN_KE", 12885, 315, 435, 240, Qt::AlignCenter},
        {"ALM", 870, 585, 8130, 240, Qt::AlignLeft},
        {"TotShmPdr", 1695, 8100, 2490, 315, Qt::AlignRight},
        {"TotBkShmPdr", 4170, 8100, 2580, 315, Qt::AlignRight},
        {"TotObl", 6720, 8100, 2505, 315, Qt::AlignRight},
        {"Total", 9195, 8100, 2550, 315, Qt::AlignRight},
    };
    // Each name in the array must exist both in the family's cell table and in boxCells(). The
    // first gives the display format and field, the second the box number, and neither result is
    // checked before use.
    for (const auto& b : boxes) {
        const cells::Cell* cell = cells::cellNamed(Family4_2::cellsD113207(), b.cell);
        const int index = boxCells().boxOf(QString::fromLatin1(b.cell));
        auto* box = place(new QLineEdit(this), b.left, b.top, b.width, b.height);
        box->setObjectName(QStringLiteral("txtfld_%1").arg(index));
        box->setAlignment(b.align | Qt::AlignVCenter);
        if (cell->display == cells::Display::Npwp) {
            // A masked number is exactly 20 characters: 15 digits and five separators.
            box->setMaxLength(20);
            // The masked NPWP whole, in the room before "Nama".
            const int need =
                box->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 12;
            // Only ever widens the box; where the design width is already enough for the font, it
            // stays.
            box->resize(std::max(box->width(), need), box->height());
        }
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::blue);
        box->setPalette(p);
        mv::setEntryLocked(box, true);
        binding_->bind(box, cell->field(), boxFormat(cell->display));
        txtfld_.insert(index, box);
    }
    Combo1_ = place(new QComboBox(this), 870, 1110, 3510, 315);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    mv::pickOnly(Combo1_);
    // activated is emitted for a user's choice, even of the entry already selected, but not for
    // clear() or setCurrentIndex(). Refilling the box in loadBursaList() therefore starts no load,
    // and activate() has to call showDailyList() itself.
    connect(Combo1_, &QComboBox::activated, this, [this] { mv::guarded([this] { showDailyList(); }); });
    new ChoiceKeys(Combo1_, [this] { mv::guarded([this] { showDailyList(); }); });

    LvTrans_ =
        mv::readOnlyList(this, "LvTrans",
                         {QStringLiteral("Hari Bursa Ke"), QStringLiteral("Saham Pendiri (Rp.)"),
                          QStringLiteral("Bukan Saham Pendiri (Rp.)"), QStringLiteral("Obligasi (Rp.)"),
                          QStringLiteral("Jumlah (Rp.)"), QStringLiteral("Keterangan")});
    place(LvTrans_, 90, 1530, 13695, 6555);
    const int widths[6] = {1550, 2500, 2500, 2500, 2500, 1800};
    for (int c = 0; c < 6; ++c) LvTrans_->setColumnWidth(c, tw(widths[c]));
    // The six widths add up to 13350 twips in a table 13695 wide; the remark column takes up what
    // is left, so its own 1800 does not fix its final width.
    LvTrans_->horizontalHeader()->setStretchLastSection(true);

    auto* sum = place(new QFrame(this), 90, 8100, 1620, 315);
    sum->setFrameShape(QFrame::Box);
    auto* jumlah = new QLabel(QStringLiteral("Jumlah"), sum);
    // The label is a child of the frame, so its position counts from the frame's corner and not
    // from the window's.
    jumlah->setGeometry(0, 0, tw(1620), tw(315));
    jumlah->setAlignment(Qt::AlignCenter);
    place(new QFrame(this), 11730, 8100, 2040, 315)->setFrameShape(QFrame::Box);

    place(new QLabel(QStringLiteral("Menu Cetak :"), this), 135, 8595, 960, 195);
    Opt5_ = place(new QRadioButton(QStringLiteral("&Daftar Jumlah Bruto Nilai Transaksi Penjualan "
                                                  "Saham dan atau Obligasi Per Hari"),
                                   this),
                  90, 8820, 5970, 255);
    Opt5_->setObjectName(QStringLiteral("Opt_5"));
    cmdCetak_ = place(new QPushButton(QStringLiteral("&Cetak"), this), 9405, 8730, 1455, 375);
    cmdCetak_->setObjectName(QStringLiteral("cmdCetak"));
    CmdTutup_ = place(new QPushButton(QStringLiteral("&Tutup"), this), 10890, 8730, 1455, 375);
    CmdTutup_->setObjectName(QStringLiteral("CmdTutup"));
    CmdHelp_ = place(new QPushButton(QStringLiteral("&Help"), this), 12375, 8730, 1455, 375);
    CmdHelp_->setObjectName(QStringLiteral("CmdHelp"));
    for (QPushButton* b : {cmdCetak_, CmdTutup_, CmdHelp_}) b->setAutoDefault(false);
    // The boxes come first through their order of creation; from the exchange box on, the chain is
    // set explicitly to the table, the print choice and the three buttons.
    setTabOrder(Combo1_, LvTrans_);
    setTabOrder(LvTrans_, Opt5_);
    setTabOrder(Opt5_, cmdCetak_);
    setTabOrder(cmdCetak_, CmdTutup_);
    setTabOrder(CmdTutup_, CmdHelp_);
    connect(cmdCetak_, &QPushButton::clicked, this, [this] { mv::guarded([this] { print(); }); });
    connect(CmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(CmdHelp_, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
}

void frmD113207::activate() {
    Opt5_->setChecked(true);
    cmdCetak_->setEnabled(mv::canPrintAll({kListCode}));
    // The exchange box must be filled before the list is loaded, since showDailyList() takes the
    // exchange from its text. Each run starts again from the first exchange, whatever was selected
    // before.
    loadBursaList();
    showDailyList();
}

void frmD113207::loadBursaList() {
    const Shell& s = shell();
    Combo1_->clear();
    CGeneralClass general;
    mv::Recordset headers = general.aListBursa(s.gNPWP, s.period(CodeSets::Article::PPh4_2).month.toInt(),
                                               s.period(CodeSets::Article::PPh4_2).year.toInt(),
                                               s.period(CodeSets::Article::PPh4_2).correction.toInt());
    // The box has been cleared by now, so it stays empty here, and showDailyList() then takes its
    // branch without a list.
    if (headers.isNull() || headers.isEmpty()) return;
    for (headers.moveFirst(); !headers.eof(); headers.moveNext()) {
        const QString name = headers.value(QStringLiteral("BURSA")).toString().trimmed();
        if (!name.isEmpty()) Combo1_->addItem(name);
    }
    if (Combo1_->count() > 0) Combo1_->setCurrentIndex(0);
}

QList<frmD113207::Day> frmD113207::dayRows(mv::Recordset lines) {
    // The result has 31 entries even without lines or in a shorter month, which lets the caller
    // index it by row without a check.
    QList<Day> days(31);
    if (lines.isNull() || lines.isEmpty()) return days;
    // The lines in date order (stable: lines of one date keep the store's order).
    QList<std::pair<QDate, QVariantList>> read;
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        QVariantList v;
        for (int i = 0; i < lines.fieldCount(); ++i) v << lines.value(i);
        // Fields are read by position: 3 is the date, 6 to 9 the four amounts, 10 the remark. A
        // change in the column order of the query has to be followed here. value() yields an empty
        // variant for a position past the end.
        read.append({v.value(3).toDate(), v});
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // An invalid date sorts before valid ones, so the last line is a dated one whenever there is
    // any. With remarks A and B on the 3rd and C on the 17th, both days show C. The earlier return
    // for an empty set guarantees that last() has an element.
    const QString remark = read.last().second.value(10).toString();
    for (const auto& [date, v] : std::as_const(read)) {
        if (!date.isValid()) continue;
        // Day 1 is entry 0 and day 31 entry 30. Two lines of the 5th with 1000 and 250 in field 6
        // leave 1250 in days[4].sums[0].
        Day& d = days[date.day() - 1];
        d.any = true;
        for (int k = 0; k < 4; ++k) d.sums[k] += mv::vb::CDbl(v.value(6 + k));
    }
    for (Day& d : days)
        if (d.any) d.remark = remark;
    return days;
}

void frmD113207::showDailyList() {
    Shell& s = shell();
    // These flags live in the shell and not in the window, so they are set again on each load.
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    const int month = s.period(CodeSets::Article::PPh4_2).month.toInt(),
              year = s.period(CodeSets::Article::PPh4_2).year.toInt(),
              corr = s.period(CodeSets::Article::PPh4_2).correction.toInt();
    CD113207 list;
    // A period without any list of an exchange has nothing to read.
    const QString exchange = Combo1_->currentText().trimmed();
    // The blank check comes first, so no read is made without an exchange. When ok is false,
    // header and lines are both replaced by null sets, and nothing of a failed read is shown.
    const bool ok = !exchange.isEmpty() && list.pGetD113207(s.gNPWP, month, year, corr, exchange);
    const mv::Recordset header = ok ? list.rs4_2Form() : mv::Recordset();
    if (header.isNull() || header.isEmpty()) {
        // No list of that exchange: the agent and the period, with no totals.
        binding_->setRecord(mv::Recordset());
        // Fills all ten boxes; the six agent and period boxes are overwritten just below, which
        // leaves the zero in the four totals.
        for (QLineEdit* box : std::as_const(txtfld_)) box->setText(QStringLiteral("0"));
        // In the order of the table's agent cells.
        const QString agent[] = {mv::vb::Format(s.gNPWP, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")),
                                 s.gNamaWP,
                                 s.gAlamatWP,
                                 QString::number(month),
                                 QString::number(year),
                                 QString::number(corr)};
        // Relies on the first six cells of the table being number, name, address, month, year and
        // correction. The box is found through the cell's field name, so reordering those cells
        // would put the texts in the wrong boxes.
        for (int i = 0; i < 6; ++i)
            txtfld_.value(boxCells().boxOf(Family4_2::cellsD113207().at(size_t(i)).field()))
                ->setText(agent[i]);
    } else {
        binding_->setRecord(header);
    }
    const QList<Day> days = dayRows(ok ? list.rs4_2FormColl1() : mv::Recordset());
    // Going through zero rows deletes the old items. Setting 31 directly would keep those of the
    // previous exchange on days that the loop skips.
    LvTrans_->setRowCount(0);
    LvTrans_->setRowCount(31);
    for (int r = 0; r < 31; ++r) {
        LvTrans_->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        const Day& d = days[r];
        // A day without lines shows just its number, while a day whose lines add up to zero still
        // shows its figures.
        if (!d.any) continue;
        for (int k = 0; k < 4; ++k) {
            auto* item = new QTableWidgetItem(mv::vb::Format(d.sums[k], QStringLiteral("#,##0")));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            LvTrans_->setItem(r, 1 + k, item);
        }
        LvTrans_->setItem(r, 5, new QTableWidgetItem(d.remark));
    }
    Combo1_->setFocus(Qt::OtherFocusReason);
}

void frmD113207::print() {
    const Shell& s = shell();
    const auto send = askPreviewOrPrint();
    if (!send) return;
    // The request carries the agent, the period and the exchange now in the box, but none of the
    // displayed figures. An empty answer from the question before has already ended the method.
    send({s.gNPWP, kListCode, s.period(CodeSets::Article::PPh4_2).month.toInt(),
          s.period(CodeSets::Article::PPh4_2).year.toInt(), QStringLiteral("-"),
          s.period(CodeSets::Article::PPh4_2).correction.toInt(), Combo1_->currentText().trimmed(), true, 1});
}
