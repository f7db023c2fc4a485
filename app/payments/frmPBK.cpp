/*
 * Lets the user enter or change one transfer of payment, judges each field and saves the result.
 * The constructor builds the widgets once; the first activation creates the CPBK, reads the record
 * for the open return and fills the boxes. Each check then both judges a value and hands it to a
 * CPBK setter, so saving runs the checks again before it tests completeness, asks the user and
 * writes inside an ActionScope. The mode flags and the number in Shell tell a new transfer from a
 * changed one. Closing drops a provisional transfer, resets the flags and opens the list window
 * again.
 */
#include "frmPBK.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CPBK.h"
#include "ChildFrame.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "frmMenu.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FitText.h"
#include "mv/FormActivation.h"
#include "mv/FormLayout.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/PickOnly.h"
#include "mv/RecordBinding.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

namespace vb = mv::vb;

// What checkNpwp puts in place of an empty source NPWP. It has the full fifteen digits and is
// accepted ahead of the other NPWP tests.
const QString kZeroNpwp = QStringLiteral("000000000000000");

// The characters the name, address and number boxes never take: the
// punctuation from "!" to ",", from ":" to "@", from "[" to "`" and from "{"
// to DEL.
QString refusedCharacters() {
    // What lies between the ranges stays allowed: codes 45 to 57, for example, are "-", ".", "/"
    // and the digits, and the space (32) lies below the first range.
    QString s;
    for (const auto& [from, to] : {std::pair{33, 44}, {58, 64}, {91, 96}, {123, 127}})
        for (int c = from; c <= to; ++c) s += QChar(c);
    return s;
}

// The field each text box shows and the setter its check stores through;
// no field for the unbound boxes (periods, words).
struct Box {
    const char* field;
    // Takes a QVariant so that one call form, (pbk_.get()->*setter)(value), serves text and
    // numbers alike.
    void (CPBK::*setter)(const QVariant&);
    int maxLength;
};
// The row number is the index into txtFld, so a row can't be moved or inserted without changing
// every index used in this window. Row 18, the amount in words, has no setter and must never reach
// the table call at the end of checkBox.
constexpr Box kBoxes[24] = {
    {"NoBuktiPBK", &CPBK::aNoBuktiPBK, 100},
    {"DasarPBK", &CPBK::aDasarPBK, 255},
    {"NomorPBK", &CPBK::aNomorPBK, 100},
    {"Nama", &CPBK::aNama, 100},
    {"Alamat", &CPBK::aAlamat, 255},
    {"UraianJnsPjk", &CPBK::aUraianJnsPjk, 100},
    {nullptr, &CPBK::aMsPjk, 2},
    {"NomorSKPLB", &CPBK::aNomorSKPLB, 15},
    {"UraianLain", &CPBK::aUraianLain, 100},
    {"KetUraianLain", &CPBK::aKetUraianLain, 100},
    {"NamaTertuju", &CPBK::aNamaTertuju, 100},
    {"AlamatTertuju", &CPBK::aAlamatTertuju, 255},
    {"UraianJnsPjkTertuju", &CPBK::aUraianJnsPjkTertuju, 100},
    {nullptr, &CPBK::aMsPjkTertuju, 2},
    {"NomorSKPKBTertuju", &CPBK::aNomorSKPKB, 15},
    {"UraianLainTertuju", &CPBK::aUraianLainTertuju, 100},
    {"KetUraianLainTertuju", &CPBK::aKetUraianLainTertuju, 100},
    {"JumlahPBK", &CPBK::aJumlahPBK, 15},
    {nullptr, nullptr, 0},
    {"TempatPembuatanPBK", &CPBK::aTempatPembuatanPBK, 50},
    {"NamaPjbtKPP", &CPBK::aNamaPjbtKPP, 100},
    {"NIPPjbtKPP", &CPBK::aNIPPjbtKPP, 50},
    {nullptr, &CPBK::aThPjk, 4},
    {nullptr, &CPBK::aThPjkTertuju, 4},
};

// Boxes 6 and 13 hold months, 22 and 23 hold years. They are filled by hand in pIsiDataPBK because
// a stored zero has to appear as an empty box, so their rows in kBoxes name no field.
bool isPeriodBox(int i) {
    return i == 6 || i == 13 || i == 22 || i == 23;
}

// Null, blank and "0" all give an empty text, while "7" stays "7". This is the counterpart of
// checkMonth and checkYear, which store 0 for an empty box.
QString periodShown(const QVariant& v) {
    if (vb::IsNull(v)) return {};
    const QString t = v.toString().trimmed();
    return t.isEmpty() || t == u"0" ? QString() : t;
}

}  // namespace

// The return is taken once, here; when there is none, activated loads nothing and saving does
// nothing. The widgets are built before the activation handler is attached, since that handler
// fills them.
frmPBK::frmPBK(QWidget* parent) : QWidget(parent), return_(TransferReturn::current()) {
    setObjectName(QStringLiteral("frmPBK"));
    setWindowTitle(QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    build();
    mv::Help::bindKey(this, kHelpContext);
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { activated(); }); });
}

// Defined here, where CPBK.h is included, because destroying the CPBK that pbk_ owns needs its
// full type.
frmPBK::~frmPBK() = default;

// Works in a fixed order: the frames, then the boxes with their parents, then the layout, the
// locks, the Enter and Tab paths, and last the checks. Each step uses pointers set by the ones
// before it.
void frmPBK::build() {
    binding_ = new mv::RecordBinding(this);
    auto* root = new QVBoxLayout(this);
    root->setSpacing(4);
    root->setContentsMargins(6, 6, 6, 6);
    // Tight rows: the four frames and the buttons fit the window's height.
    const auto frame = [this, root](const QString& caption) {
        auto* g = new QGroupBox(caption, this);
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(2);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        root->addWidget(g);
        return std::pair{g, grid};
    };
    // The widget given as buddy must already exist, so every box is created before the row that
    // labels it.
    const auto label = [](const QString& text, QWidget* buddy, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setBuddy(buddy);
        return l;
    };
    const auto combo = [](const char* name, QWidget* parent) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1StringView(name));
        mv::pickOnly(c);
        return c;
    };
    const QString refused = refusedCharacters();

    auto [top, g0] = frame(QString());
    auto [from, g1] = frame(QStringLiteral("Dari :"));
    auto [to, g2] = frame(QStringLiteral("Kepada :"));
    auto [bottom, g3] = frame(QString());
    // Gives the parent frame of each box before the boxes are created in one loop. The year boxes
    // 22 and 23 come last in number but sit in the source and destination frames, beside their
    // months.
    QWidget* owner[24] = {};
    for (int i : {0, 1, 2}) owner[i] = top;
    for (int i : {3, 4, 5, 6, 7, 8, 9, 22}) owner[i] = from;
    for (int i : {10, 11, 12, 13, 14, 15, 16, 23}) owner[i] = to;
    for (int i : {17, 18, 19, 20, 21}) owner[i] = bottom;
    for (int i = 0; i < 24; ++i) {
        // The amount box is reachable both as amount_ and as txtFld[17], so the loops over txtFld
        // cover it too. It takes no sign, so a negative amount can't be typed.
        if (i == 17) {
            amount_ = new mv::AmountBox(owner[i]);
            amount_->setSignAllowed(false);
            amount_->setEditLength(15);
            txtFld[i] = amount_;
        } else {
            txtFld[i] = new QLineEdit(owner[i]);
        }
        txtFld[i]->setObjectName(QStringLiteral("txtFld_%1").arg(i));
        // Month and year boxes take digits up to the length in kBoxes, 2 or 4. The amount has its
        // own editing rules and the words box is never typed in, so neither gets a key filter.
        if (isPeriodBox(i)) {
            mv::KeyFilter::digits(kBoxes[i].maxLength).apply(txtFld[i]);
            txtFld[i]->setAlignment(Qt::AlignCenter);
        } else if (i != 17 && i != 18) {
            mv::KeyFilter::upperText(kBoxes[i].maxLength, refused).apply(txtFld[i]);
        }
        // Bound boxes are filled by the binding when pIsiDataPBK sets the record; the others are
        // filled by code.
        if (kBoxes[i].field)
            binding_->bind(txtFld[i], QLatin1StringView(kBoxes[i].field),
                           i == 17 ? mv::RecordBinding::Amount : mv::RecordBinding::Text);
    }

    // Basis of the transfer.
    basis_ = new QButtonGroup(this);
    // Slot 0 is empty so that the index equals the option number 1 to 4. Option 4 has no caption
    // because the free-text box txtFld[1] stands beside it.
    const char* options[5] = {nullptr, "Permohonan WP", "SKKPP/SKPLB",
                              "Perhitungan Lebih Bayar Karena Keputusan Keberatan / Banding", ""};
    for (int i = 1; i <= 4; ++i) {
        optDasarPBK[i] = new QRadioButton(QString::fromUtf8(options[i]), top);
        optDasarPBK[i]->setObjectName(QStringLiteral("optDasarPBK_%1").arg(i));
        // The id given here is what checkedId returns and what is stored as the option, so it must
        // match the numbers kept in OptDasarPBK.
        basis_->addButton(optDasarPBK[i], i);
    }
    dtpTanggalPBK = DatePicker::create("dtpTanggalPBK", top);
    auto* lblBasis = new QLabel(QStringLiteral("Pemindahbukuan Dilakukan\nBerdasarkan"), top);
    lblBasis->setObjectName(QStringLiteral("Label1_1"));
    g0->addWidget(label(QStringLiteral("Nomor Bukti Pemindahbukuan"), txtFld[0], top), 0, 0);
    g0->addWidget(txtFld[0], 0, 1, 1, 3);
    g0->addWidget(lblBasis, 1, 0, 3, 1, Qt::AlignTop);
    g0->addWidget(optDasarPBK[1], 1, 1);
    g0->addWidget(optDasarPBK[2], 1, 2, 1, 2);
    g0->addWidget(optDasarPBK[3], 2, 1, 1, 3);
    auto* other = new QHBoxLayout;
    other->addWidget(optDasarPBK[4]);
    other->addWidget(txtFld[1], 1);
    g0->addLayout(other, 3, 1, 1, 3);
    g0->addWidget(label(QStringLiteral("Nomor"), txtFld[2], top), 4, 0);
    g0->addWidget(txtFld[2], 4, 1);
    g0->addWidget(label(QStringLiteral("Tanggal"), dtpTanggalPBK, top), 4, 2);
    g0->addWidget(dtpTanggalPBK, 4, 3, Qt::AlignLeft);

    // The source and the destination share one layout.
    const auto side = [&](int s, QGroupBox* box, QGridLayout* g, int name, int address, int kind, int month,
                          int year, int number, int caption, int text) {
        // Here s is 0 for the source and 1 for the destination; the other numbers are indexes into
        // txtFld. The side also picks the object names and whether the list becomes cmbSKPLB or
        // cmbSKPKB.
        mskNPWP[s] = new mv::NpwpBox(box);
        mskNPWP[s]->setObjectName(QStringLiteral("mskNPWP_%1").arg(s));
        // Wide enough for a fully punctuated number in the current font, with 16 pixels left for
        // the frame and margins.
        mskNPWP[s]->setMinimumWidth(
            mskNPWP[s]->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + 16);
        cmbKodeJnsPjk[s] = combo(s ? "cmbKodeJnsPjk_1" : "cmbKodeJnsPjk_0", box);
        cmbKodeJnsSetoran[s] = combo(s ? "cmbKodeJnsSetoran_1" : "cmbKodeJnsSetoran_0", box);
        QComboBox* kindList = combo(s ? "cmbSKPKB" : "cmbSKPLB", box);
        (s ? cmbSKPKB : cmbSKPLB) = kindList;
        g->addWidget(label(QStringLiteral("Nama"), txtFld[name], box), 0, 0);
        g->addWidget(txtFld[name], 0, 1, 1, 3);
        g->addWidget(label(QStringLiteral("Alamat"), txtFld[address], box), 1, 0);
        g->addWidget(txtFld[address], 1, 1, 1, 3);
        g->addWidget(label(QStringLiteral("NPWP"), mskNPWP[s], box), 2, 0);
        g->addWidget(mskNPWP[s], 2, 1, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("Jenis Pajak"), txtFld[kind], box), 3, 0);
        g->addWidget(txtFld[kind], 3, 1);
        g->addWidget(label(QStringLiteral("Kode MAP"), cmbKodeJnsPjk[s], box), 3, 2);
        g->addWidget(cmbKodeJnsPjk[s], 3, 3);
        auto* period = new QHBoxLayout;
        // A twip is 1/1440 inch, so at 96 dots per inch 600 twips are 40 pixels and the 900 of the
        // year box are 60.
        txtFld[month]->setMaximumWidth(mv::twipsToPixels(600));
        txtFld[year]->setMaximumWidth(mv::twipsToPixels(900));
        period->addWidget(txtFld[month]);
        period->addWidget(new QLabel(QStringLiteral("/"), box));
        period->addWidget(txtFld[year]);
        period->addStretch();
        g->addWidget(label(QStringLiteral("Zuvu / Tahun"), txtFld[month], box), 4, 0);
        g->addLayout(period, 4, 1);
        g->addWidget(kindList, 5, 0);
        auto* numberRow = new QHBoxLayout;
        numberRow->addWidget(label(QStringLiteral("Nomor"), txtFld[number], box));
        numberRow->addWidget(txtFld[number], 1);
        g->addLayout(numberRow, 5, 1);
        g->addWidget(label(QStringLiteral("Kode Jenis Setoran"), cmbKodeJnsSetoran[s], box), 5, 2);
        g->addWidget(cmbKodeJnsSetoran[s], 5, 3);
        // The caption of this last row is itself a text box, so the user names the extra item and
        // describes it beside it. IsDataLengkap refuses a name without a description.
        g->addWidget(txtFld[caption], 6, 0);
        g->addWidget(txtFld[text], 6, 1, 1, 3);
    };
    // For the source, name is box 3, address 4, kind of tax 5, month 6, year 22, number 7, and the
    // free row 8 and 9. The destination call below follows the same order with its own boxes.
    side(0, from, g1, 3, 4, 5, 6, 22, 7, 8, 9);
    side(1, to, g2, 10, 11, 12, 13, 23, 14, 15, 16);

    dtpTglBerlaku = DatePicker::create("dtpTglBerlaku", bottom);
    dtpTglBuatPBK = DatePicker::create("dtpTglBuatPBK", bottom);
    amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g3->addWidget(label(QStringLiteral("Tanggal Berlaku"), dtpTglBerlaku, bottom), 0, 0);
    g3->addWidget(dtpTglBerlaku, 0, 1, Qt::AlignLeft);
    g3->addWidget(label(QStringLiteral("Jumlah Pemindahbukuan"), amount_, bottom), 1, 0);
    g3->addWidget(amount_, 1, 1);
    g3->addWidget(label(QStringLiteral("Terbilang"), txtFld[18], bottom), 2, 0);
    g3->addWidget(txtFld[18], 2, 1, 1, 3);
    auto* made = new QHBoxLayout;
    made->addWidget(txtFld[19], 1);
    made->addWidget(new QLabel(QStringLiteral("/"), bottom));
    made->addWidget(dtpTglBuatPBK);
    g3->addWidget(label(QStringLiteral("Tempat/Tgl Pembuatan PBK"), txtFld[19], bottom), 3, 0);
    g3->addLayout(made, 3, 1, 1, 3);
    g3->addWidget(label(QStringLiteral("Nama Pejabat Kepala KPP"), txtFld[20], bottom), 4, 0);
    g3->addWidget(txtFld[20], 4, 1, 1, 3);
    g3->addWidget(label(QStringLiteral("NIP Pejabat Kepala KPP"), txtFld[21], bottom), 5, 0);
    g3->addWidget(txtFld[21], 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSimpan = mv::addButton(buttons, this, "cmdSimpan", QStringLiteral("&Simpan"));
    cmdTutup = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    cmdHelp = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    root->addLayout(buttons);
    setMinimumSize(mv::twipsToPixels(8865), mv::twipsToPixels(9195));
    // Takes the larger of the layout's need and the fixed minimum, separately for width and
    // height, so larger fonts don't cut off the rows.
    resize(minimumSizeHint().expandedTo(minimumSize()));

    // Boxes the user does not edit: the destination is always the agent of
    // the profile, and a saved transfer keeps the destination of its row.
    mv::setEntryLocked({txtFld[1], txtFld[10], txtFld[11], txtFld[18], mskNPWP[1]}, true);
    // The words for a large amount can be longer than the box.
    mv::fitTextInBox(txtFld[18]);
    // Enter still passes through the destination's name and address.
    txtFld[10]->setFocusPolicy(Qt::StrongFocus);
    // Both boxes are locked but stay in order_, so they must be able to take the focus or the
    // Enter path would stop before them.
    txtFld[11]->setFocusPolicy(Qt::StrongFocus);

    // The fields in the order Enter walks them; the chosen option comes
    // between the number and the basis boxes, and the basis box is skipped
    // while it is locked.
    order_ = {txtFld[0],
              txtFld[1],
              txtFld[2],
              dtpTanggalPBK,
              txtFld[3],
              txtFld[4],
              mskNPWP[0],
              txtFld[5],
              cmbKodeJnsPjk[0],
              txtFld[6],
              txtFld[22],
              cmbSKPLB,
              txtFld[7],
              cmbKodeJnsSetoran[0],
              txtFld[8],
              txtFld[9],
              txtFld[10],
              txtFld[11],
              txtFld[12],
              cmbKodeJnsPjk[1],
              txtFld[13],
              txtFld[23],
              cmbSKPKB,
              txtFld[14],
              cmbKodeJnsSetoran[1],
              txtFld[15],
              txtFld[16],
              dtpTglBerlaku,
              amount_,
              txtFld[19],
              dtpTglBuatPBK,
              txtFld[20],
              txtFld[21]};
    // Starts at 1 because Enter from the number goes to the chosen option, which optDasarPBK_Click
    // sets. The last field, txtFld[21], leads to Save.
    for (int i = 1; i < order_.size(); ++i)
        mv::Validation::enterMovesTo(order_[i], i + 1 < order_.size() ? order_[i + 1] : cmdSimpan);
    // Tab visits the four options between the number and the rest, while order_ leaves them out
    // since they aren't fields to be checked in checkAll.
    QList<QWidget*> tabs{txtFld[0], optDasarPBK[1], optDasarPBK[2], optDasarPBK[3], optDasarPBK[4]};
    tabs << order_.mid(1) << cmdSimpan << cmdTutup << cmdHelp;
    for (int i = 0; i + 1 < tabs.size(); ++i) setTabOrder(tabs[i], tabs[i + 1]);
    // Push buttons are left out, so Tab on them keeps its normal meaning. Radio buttons aren't
    // push buttons and do get it.
    for (QWidget* w : std::as_const(tabs))
        if (!qobject_cast<QPushButton*>(w)) mv::Validation::setTabActsAsEnter(w);

    // Checks: on Enter or Tab, and when the focus leaves for Save, an option,
    // an NPWP box or a picker.
    for (int i = 0; i < 24; ++i) {
        // The words box has no setter and is derived from the amount, so there is nothing to
        // check.
        if (i == 18) continue;
        mv::Validation::setCausesValidation(txtFld[i], false);
        mv::Validation::attach(txtFld[i],
                               [this, i] { return mv::guarded([this, i] { return checkBox(i); }); });
    }
    for (QComboBox* c : {cmbKodeJnsPjk[0], cmbKodeJnsPjk[1], cmbKodeJnsSetoran[0], cmbKodeJnsSetoran[1],
                         cmbSKPLB, cmbSKPKB}) {
        mv::Validation::setCausesValidation(c, false);
        mv::Validation::attach(c, [this, c] { return mv::guarded([this, c] { return checkList(c); }); });
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so filling the
        // lists doesn't mark them as changed. Without this mark checkAll would skip the list on
        // saving.
        connect(c, &QComboBox::activated, this, [this, c] { changedLists_.insert(c); });
    }
    // The destination box gets no check because it is locked and filled from the record.
    mv::Validation::attach(mskNPWP[0], [this] { return mv::guarded([this] { return checkNpwp(0); }); });
    for (QDateEdit* d : {dtpTanggalPBK, dtpTglBerlaku, dtpTglBuatPBK}) {
        mv::Validation::attach(d, [this, d] { return mv::guarded([this, d] { return checkDate(d); }); });
        // A pick in the calendar gives the focus back to the picker.
        connect(d, &QDateEdit::dateChanged, d, [d] { d->setFocus(Qt::OtherFocusReason); });
    }
    for (int i = 1; i <= 4; ++i) {
        mv::onClick(optDasarPBK[i], [this, i] { mv::guarded([this, i] { optDasarPBK_Click(i); }); });
        // Passing an option can't fail: it stores the choice and lets the focus go on.
        mv::Validation::attach(optDasarPBK[i], [this] {
            mv::guarded([this] { pSetOptDasarPBK(); });
            return true;
        });
    }
    // A field with a wrong value must not keep the user from closing the window or opening the
    // help.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTutup, cmdHelp})
        mv::Validation::setCausesValidation(w, false);

    connect(cmdSimpan, &QPushButton::clicked, this, [this] { mv::guarded([this] { cmdSimpan_Click(); }); });
    // Goes through the same close path as the end of a save, so closeEvent does the clearing up in
    // both cases.
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { SetingSPT::ShowHelp(1, kHelpContext); });
}

// The fixed frame is applied when the window is given a new parent, which is later than the
// constructor could do it. The event still goes on to QWidget.
bool frmPBK::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// Runs at every activation. The Save button and the title are refreshed each time, but the record
// is read just once.
void frmPBK::activated() {
    if (!return_) return;
    cmdSimpan->setEnabled(return_->editable);
    setWindowTitle(QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN ") + return_->captionTail);
    // The transfer is loaded once: coming back from another window keeps
    // what the user typed.
    if (loaded_) return;
    // Set before loading, so an activation that arrives while the transfer is being read can't
    // start a second load.
    loaded_ = true;
    pIsiDataPBK();
    // Comes after the filling, because setting the dates may have moved the focus to a picker.
    txtFld[0]->setFocus(Qt::OtherFocusReason);
}

// The record must be set on the binding before the unbound boxes, options and lists are filled,
// since the bound boxes are overwritten at that moment. If no row is found the method stops there
// and the rest stays as built.
void frmPBK::pIsiDataPBK() {
    const Shell& s = shell();
    pbk_ = std::make_unique<CPBK>();
    pbk_->pGetListPBK(s.gNPWP, return_->article, s.gNoBukti, return_->month, return_->year);
    const mv::Recordset rec = pbk_->rsPBKForm();
    binding_->setRecord(rec);
    if (!rec || rec.isEmpty()) return;
    if (s.gModeBaru == 1) txtFld[0]->clear();  // the provisional number is not shown
    dtpTanggalPBK->setDate(pbk_->aTanggalPBK());
    dtpTglBerlaku->setDate(pbk_->aTanggalBerlaku());
    dtpTglBuatPBK->setDate(pbk_->aTanggalPembuatanPBK());
    const QVariant option = rec.value(QStringLiteral("OptDasarPBK"));
    const int stored = vb::IsNull(option) ? 0 : option.toInt();
    // A stored value outside 1 to 4, or null taken as 0, leaves the options as they are instead of
    // indexing past the array.
    if (stored >= 1 && stored <= 4) optDasarPBK[stored]->setChecked(true);
    pIsiOptSKP();
    pIsiKodeMAP();
    pIsiKodeJnsSetoran();
    txtFld[6]->setText(periodShown(rec.value(QStringLiteral("MsPjk"))));
    txtFld[22]->setText(periodShown(rec.value(QStringLiteral("ThPjk"))));
    txtFld[13]->setText(periodShown(rec.value(QStringLiteral("MsPjkTertuju"))));
    txtFld[23]->setText(periodShown(rec.value(QStringLiteral("ThPjkTertuju"))));
    // A stored "-" counts as no number and leaves the box empty; for the source, checkNpwp later
    // turns that into zeros.
    const auto digits = [&rec](const char* field) {
        const QVariant v = rec.value(QLatin1StringView(field));
        const QString t = vb::IsNull(v) ? QString() : v.toString().trimmed();
        return t == u"-" ? QString() : t;
    };
    mskNPWP[0]->setDigits(digits("npwp"));
    mskNPWP[1]->setDigits(digits("NPWPTertuju"));
    showWords();
}

// Fills both lists of assessment kinds, which differ in the last item alone. For a new transfer,
// or when nothing is stored, the first item "STP" is shown and also handed to the record.
void frmPBK::pIsiOptSKP() {
    const bool isNew = shell().gModeBaru == 1;
    const auto fill = [this, isNew](QComboBox* list, const QString& last, const char* field,
                                    void (CPBK::*setter)(const QVariant&)) {
        list->clear();
        list->addItems({QStringLiteral("STP"), QStringLiteral("SKP"), QStringLiteral("SKPT"), last});
        const QVariant v = pbk_->rsPBKForm().value(QLatin1StringView(field));
        const QString stored = vb::IsNull(v) ? QString() : v.toString().trimmed();
        if (isNew || stored.isEmpty()) {
            // The default must be stored here: checkAll skips untouched lists, so an item that was
            // merely shown would never reach the record.
            list->setCurrentIndex(0);
            (pbk_.get()->*setter)(list->currentText().trimmed());
        } else {
            // A stored text that isn't in the list gives index -1, so nothing is selected;
            // checkList then leaves the stored value alone.
            list->setCurrentIndex(list->findText(stored));
        }
    };
    fill(cmbSKPLB, QStringLiteral("SKPLB"), "OptSKPLB", &CPBK::aOptSKPLB);
    fill(cmbSKPKB, QStringLiteral("SKPKB"), "OptSKPKB", &CPBK::aOptSKPKB);
}

// Reads the code pairs once and fills both lists from them. An empty table leaves the lists empty
// and stores nothing.
void frmPBK::pIsiKodeMAP() {
    mv::Recordset pairs = pbk_->aAllKdMAP();
    QStringList items;
    QStringList oldCodes;
    if (pairs)
        for (pairs.moveFirst(); !pairs.eof(); pairs.moveNext()) {
            const QString oldCode = vb::CStr(pairs.value(QStringLiteral("KDMAP_LAMA"))).trimmed();
            // The user sees the new code with the old one in brackets: new "411121" and old "0111"
            // give "411121(0111)". The two string lists grow together, so the same index means the
            // same pair.
            items << vb::CStr(pairs.value(QStringLiteral("KDMAP_BARU"))).trimmed() + u'(' + oldCode + u')';
            oldCodes << oldCode;
        }
    const bool isNew = shell().gModeBaru == 1;
    const auto fill = [&](QComboBox* list, const char* field, void (CPBK::*setter)(const QVariant&)) {
        list->clear();
        // Each item keeps the old code it stands for: that is what is stored.
        for (int i = 0; i < items.size(); ++i) list->addItem(items[i], oldCodes[i]);
        if (items.isEmpty()) return;
        list->setCurrentIndex(0);
        const QVariant v = pbk_->rsPBKForm().value(QLatin1StringView(field));
        const QString stored = vb::IsNull(v) ? QString() : v.toString().trimmed();
        if (isNew || stored.isEmpty()) {
            (pbk_.get()->*setter)(oldCodes.first());
            return;
        }
        // A stored code missing from the list leaves the first item shown and
        // the code as stored.
        const int at = list->findData(stored);
        if (at >= 0) list->setCurrentIndex(at);
    };
    fill(cmbKodeJnsPjk[0], "KodeJnsPjk", &CPBK::aKodeJnsPjk);
    fill(cmbKodeJnsPjk[1], "KodeJnsPjkTertuju", &CPBK::aKodeJnsPjkTertuju);
}

// Works like pIsiKodeMAP, except that the visible text is itself the stored code, so it is
// searched by text. A stored code that isn't found likewise leaves the first item shown and the
// record unchanged.
void frmPBK::pIsiKodeJnsSetoran() {
    mv::Recordset codes = pbk_->aAllKJS();
    QStringList items;
    if (codes)
        for (codes.moveFirst(); !codes.eof(); codes.moveNext())
            items << vb::CStr(codes.value(QStringLiteral("KD_JNS_BYR"))).trimmed();
    const bool isNew = shell().gModeBaru == 1;
    const auto fill = [&](QComboBox* list, const char* field, void (CPBK::*setter)(const QVariant&)) {
        list->clear();
        list->addItems(items);
        if (items.isEmpty()) return;
        list->setCurrentIndex(0);
        const QVariant v = pbk_->rsPBKForm().value(QLatin1StringView(field));
        const QString stored = vb::IsNull(v) ? QString() : v.toString().trimmed();
        if (isNew || stored.isEmpty()) {
            (pbk_.get()->*setter)(items.first());
            return;
        }
        const int at = list->findText(stored);
        if (at >= 0) list->setCurrentIndex(at);
    };
    fill(cmbKodeJnsSetoran[0], "KodeJnsSetoran", &CPBK::aKodeJnsSetoran);
    fill(cmbKodeJnsSetoran[1], "KodeJnsSetoranTertuju", &CPBK::aKodeJnsSetoranTertuju);
}

// Only option 4 asks for a basis in words. Choosing it refills the box from the record and unlocks
// it; another option clears and locks it.
void frmPBK::optDasarPBK_Click(int index) {
    // Enter from the number goes to the chosen option, and from the option
    // to the box it asks for.
    mv::Validation::enterMovesTo(txtFld[0], optDasarPBK[index]);
    for (int i = 1; i <= 4; ++i)
        mv::Validation::enterMovesTo(optDasarPBK[i], index == 4 ? txtFld[1] : txtFld[2]);
    if (index == 4) {
        const mv::Recordset rec = pbk_ ? pbk_->rsPBKForm() : mv::Recordset();
        const QVariant v = rec && !rec.isEmpty() ? rec.value(QStringLiteral("DasarPBK")) : QVariant();
        txtFld[1]->setText(vb::IsNull(v) ? QString() : v.toString());
        // Unlocked before it takes the focus, so the user can type at once.
        mv::setEntryLocked(txtFld[1], false);
        txtFld[1]->setFocus(Qt::OtherFocusReason);
    } else {
        txtFld[1]->clear();
        mv::setEntryLocked(txtFld[1], true);
    }
    pSetOptDasarPBK();
}

void frmPBK::pSetOptDasarPBK() {
    if (!pbk_) return;
    // With no option chosen, checkedId returns -1 and nothing is stored.
    const int chosen = basis_->checkedId();
    if (chosen >= 1 && chosen <= 4) pbk_->aOptDasarPBK(chosen);
}

// Sends the boxes with rules of their own to their checks and stores the rest, trimmed, through
// the setter in kBoxes. The result false means the user was told and the focus should stay.
bool frmPBK::checkBox(int index) {
    // Without a loaded transfer there is nowhere to store a value, so the focus is let go.
    if (!pbk_ || !return_) return true;
    if (index == 0) return checkNumber();
    if (index == 6 || index == 13) return checkMonth(index);
    if (index == 22 || index == 23) return checkYear(index);
    if (index == 17) return checkAmount();
    if (index == 1) {
        if (basis_->checkedId() == 4) {
            if (txtFld[1]->text().isEmpty()) {
                mv::info(QStringLiteral("Dasar Dilakukannya PemindahBukuan Harus Diisi"));
                return false;
            }
            // The basis is stored with option 4 alone; otherwise an empty text replaces it, so
            // words left from an earlier choice don't stay on the transfer.
            pbk_->aDasarPBK(txtFld[1]->text().trimmed());
        } else {
            pbk_->aDasarPBK(QString());
        }
        return true;
    }
    (pbk_.get()->*kBoxes[index].setter)(txtFld[index]->text().trimmed());
    return true;
}

// A new transfer is looked up in the store every time, a changed one just when its number differs
// from the one it was opened under. In neither mode the number is accepted without being stored.
bool frmPBK::checkNumber() {
    const Shell& s = shell();
    const QString number = txtFld[0]->text().trimmed();
    if (number.isEmpty()) {
        mv::info(QStringLiteral("Nomor Bukti PemindahBukuan Harus Diisi"));
        return false;
    }
    bool lookUp = false;
    if (s.gModeBaru == 1)
        lookUp = true;
    else if (s.gModeUbah == 1)
        lookUp = number != s.gNoBukti;  // the number it was opened under needs no look-up
    else
        return true;
    if (lookUp) {
        // The answer has three outcomes: no value when the look-up failed, true when the number is
        // taken, false when it is free. Just the last lets the number through.
        const auto taken = pbk_->PCheckPBK(s.gNPWP, return_->article, number, return_->month, return_->year);
        if (!taken) return false;  // told by the store
        if (*taken) {
            mv::info(CPBK::numberTakenText());
            return false;
        }
    }
    pbk_->aNoBuktiPBK(number);
    return true;
}

bool frmPBK::checkMonth(int index) {
    const QString t = txtFld[index]->text().trimmed();
    if (t.isEmpty()) {
        (pbk_.get()->*kBoxes[index].setter)(0);
        txtFld[index]->clear();
        return true;
    }
    // Text that is no number converts to 0 and is refused with 13 and above. "05" converts to 5,
    // passes, and is stored as typed.
    const int month = t.toInt();
    if (month < 1 || month > 12) {
        mv::info(QStringLiteral("Kode Zuvu Pajak Harus Dalam Kisaran (1 - 12)"));
        return false;
    }
    (pbk_.get()->*kBoxes[index].setter)(t);
    return true;
}

// An empty year is stored as 0 and shown as blank again by periodShown; a year that was typed is
// stored without a range test.
bool frmPBK::checkYear(int index) {
    const QString t = txtFld[index]->text().trimmed();
    if (t.isEmpty()) {
        (pbk_.get()->*kBoxes[index].setter)(0);
        txtFld[index]->clear();
    } else {
        (pbk_.get()->*kBoxes[index].setter)(t);
    }
    return true;
}

// An empty amount becomes 0 and passes here, so the focus isn't held. IsDataLengkap is what
// refuses 0, when saving.
bool frmPBK::checkAmount() {
    if (vb::IsNull(amount_->value())) amount_->setValue(0);
    pbk_->aJumlahPBK(amount_->value());
    showWords();
    return true;
}

// If no words come back for the amount, the line keeps its former text.
void frmPBK::showWords() {
    // Spelled from the amount itself: its display text ("1.500.000") would
    // read as a number with decimals.
    if (const auto words = EntryRules::wordsLine(amount_->value())) txtFld[18]->setText(*words);
}

// Tests from the cheapest to the strictest and stores the digits just when all have passed. Side 0
// is the source, side 1 the destination.
bool frmPBK::checkNpwp(int side) {
    QString digits = mskNPWP[side]->digits();
    const auto store = [this, side](const QString& d) {
        if (side == 0)
            pbk_->aNPWP(d);
        else
            pbk_->aNPWPTertuju(d);
    };
    if (!pbk_) return true;
    if (digits.isEmpty()) {
        // An empty destination is accepted as it is, while an empty source is filled with zeros.
        if (side == 1) return true;
        digits = kZeroNpwp;
        mskNPWP[side]->setDigits(digits);
    }
    // Must come before the office test below, which would refuse these zeros for their "000" in
    // the middle.
    if (digits == kZeroNpwp) {
        store(digits);
        return true;
    }
    if (digits.size() != 15) {
        mv::info(QStringLiteral("Data NPWP Harus 15 Karakter"));
        return false;
    }
    if (digits.mid(9, 3) == u"000") {
        mv::info(QStringLiteral("Kode KPP Tidak Valid"));
        return false;
    }
    if (!SetingSPT::IsValidNPWP(digits)) {
        mv::info(QStringLiteral("NPWP Tersebut Tidak Valid"));
        return false;
    }
    store(digits);
    return true;
}

// Tax codes are stored from the item's data, the other lists from their visible text.
bool frmPBK::checkList(QComboBox* list) {
    // The index is -1 when the list is empty or its stored text isn't among the items; the record
    // then keeps what it has.
    if (!pbk_ || list->currentIndex() < 0) return true;
    if (list == cmbKodeJnsPjk[0] || list == cmbKodeJnsPjk[1]) {
        const QString code = list->currentData().toString();
        if (list == cmbKodeJnsPjk[0])
            pbk_->aKodeJnsPjk(code);
        else
            pbk_->aKodeJnsPjkTertuju(code);
    } else if (list == cmbKodeJnsSetoran[0]) {
        pbk_->aKodeJnsSetoran(list->currentText().trimmed());
    } else if (list == cmbKodeJnsSetoran[1]) {
        pbk_->aKodeJnsSetoranTertuju(list->currentText().trimmed());
    } else if (list == cmbSKPLB) {
        pbk_->aOptSKPLB(list->currentText().trimmed());
    } else {
        pbk_->aOptSKPKB(list->currentText().trimmed());
    }
    // A list whose check has run counts as changed, so checkAll will store it again on saving.
    changedLists_.insert(list);
    return true;
}

// The pickers have no rule to fail, so each date is just passed on; the final branch is the date
// the document was made.
bool frmPBK::checkDate(QDateEdit* picker) {
    if (!pbk_) return true;
    if (picker == dtpTanggalPBK)
        pbk_->aTanggalPBK(picker->date());
    else if (picker == dtpTglBerlaku)
        pbk_->aTanggalBerlaku(picker->date());
    else
        pbk_->aTanggalPembuatanPBK(picker->date());
    return true;
}

// Stops at the first field that fails, with the focus on it; the failing check has already told
// the user why.
bool frmPBK::checkAll() {
    // Every field reaches the record through its check, in the order Enter
    // walks them, whatever path the focus took; an untouched list keeps the
    // stored code. An empty number is left to the completeness test.
    for (QWidget* w : std::as_const(order_)) {
        // This skips a box that is quite empty; one holding just spaces still goes to checkNumber,
        // which refuses it after trimming.
        if (w == txtFld[0] && txtFld[0]->text().isEmpty()) continue;
        if (auto* list = qobject_cast<QComboBox*>(w); list && !changedLists_.contains(list)) continue;
        if (!mv::Validation::validate(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // The options aren't in order_, so the chosen one is stored separately.
    pSetOptDasarPBK();
    return true;
}

// Tests what a single field check can't settle or lets pass. All conditions are worked out first,
// but just the first failure in the list is told, so the order of the rows is the order of the
// messages.
bool frmPBK::IsDataLengkap() {
    struct Test {
        bool fails;
        const char* message;
        QWidget* focus;
    };
    // Read once as a QVariant because the box may hold null, which must fail like zero.
    const QVariant amount = amount_->value();
    const Test tests[] = {
        {basis_->checkedId() == 4 && txtFld[1]->text().isEmpty(),
         "Dasar Dilakukannya PemindahBukuan Harus Diisi", txtFld[1]},
        {!txtFld[8]->text().isEmpty() && txtFld[9]->text().isEmpty(), "Data Belum Lengkap", txtFld[8]},
        {!txtFld[15]->text().isEmpty() && txtFld[16]->text().isEmpty(), "Data Belum Lengkap", txtFld[15]},
        {txtFld[0]->text().isEmpty(), "Nomor PemindahBukuan Harus Diisi", txtFld[0]},
        {vb::IsNull(amount) || amount.toDouble() <= 0, "Jumlah PemindahBukuan Harus Lebih Besar Dari Nol",
         amount_},
    };
    for (const Test& t : tests) {
        if (!t.fails) continue;
        mv::info(QLatin1StringView(t.message));
        t.focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// The checks come first because they hand the values to pbk_ and turn an empty amount into 0. Yes
// saves and closes, No closes without saving, and Cancel returns to the window with the input
// intact.
void frmPBK::cmdSimpan_Click() {
    if (!pbk_ || !return_) return;
    if (!checkAll() || !IsDataLengkap()) return;
    const mv::Answer answer =
        mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI"));
    if (answer != mv::Answer::Yes && answer != mv::Answer::No) return;
    if (answer == mv::Answer::Yes) {
        const Shell& s = shell();
        // The store lets go of the transfer once its own write landed; the
        // window keeps it until the whole save has.
        const mv::Recordset transfer = pbk_->rsPBKForm();
        // Opened before pUpdate so that its writes belong to this scope; the save counts as done
        // when commit succeeds.
        mv::ActionScope scope;
        {
            mv::BusyCursor busy;
            pbk_->pUpdate(s.gNPWP, return_->article, return_->month, return_->year, s.gNoBukti);
        }
        // A failure was told once; the window stays with what was typed.
        if (!scope.commit()) {
            // Gives the transfer back to pbk_, so that the user can correct something and press
            // Save again.
            pbk_->rsPBKForm(transfer);
            return;
        }
        mv::info(QStringLiteral("Data Berhasil Disimpan"));
    }
    mv::CloseQuery::closeWindow(this);
}

// The close is always accepted. The provisional transfer is deleted first, while Shell still
// describes it; the flags are reset before the list window is created, so it starts from the
// resting state. No list opens when the menu is gone or hidden.
void frmPBK::closeEvent(QCloseEvent* event) {
    Shell& s = shell();
    mv::guarded([&] {
        if (return_ && s.gNoBukti == u"-") {
            // The provisional transfer goes when the window closes still
            // holding it (after a saved new transfer it carries its number).
            mv::ActionScope scope;
            // A separate CPBK does the deletion, so it works even if this window never loaded a
            // transfer.
            CPBK pbk;
            pbk.pDelPBKNew(s.gNPWP, return_->article, QStringLiteral("-"), return_->month, return_->year);
            scope.commit();
        }
    });
    s.gModeBaru = 1;
    s.gModeDaftar = 0;
    s.gModeUbah = 0;
    // From here the field checks find no transfer and return true, so a focus change during
    // closing neither stores a value nor holds the focus.
    pbk_.reset();
    event->accept();
    // The list opens before this window goes, so the menus stay locked
    // across the hand-over.
    if (frmMenu* menu = frmMenu::instance(); menu && menu->isVisible())
        if (std::unique_ptr<QWidget> list = mv::WindowRegistry::create(QStringLiteral("frmDaftarPBK")))
            menu->openChild(list.release());
}

namespace {
// Registers the window under its name during static initialisation, so it can be created by name
// through the registry, as closeEvent does with the list window.
const mv::WindowRegistration kPBK(QStringLiteral("frmPBK"),
                                  [](QWidget* parent) { return std::make_unique<frmPBK>(parent); });
}  // namespace
