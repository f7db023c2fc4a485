#include "frmF113205.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Boxes15.h"
#include "Cells15.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "forms/common/EntryBoxes.h"
#include "forms/common/ReturnFooter.h"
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
#include "mv/WindowRegistry.h"

namespace {

const mv::WindowRegistration registration(QStringLiteral("frmF113205"), [](QWidget* parent) {
    return std::make_unique<frmF113205>(parent);
});

const QString kFormCode = QStringLiteral("F113205");

// The seven rates typed here: the cell and the cell whose box Enter goes to
// (none: the first attachment tick). Each box is the one the window's map
// gives its cell, and hands the typed rate to the return under that cell's
// name.
struct Rate {
    const char* cell;
    const char* next;
};
const Rate kRates[] = {{"B14", "B2a4"},  {"B2a4", "B2b4"}, {"B2b4", "B34"}, {"B34", "B4a4"},
                       {"B4a4", "B4b4"}, {"B4b4", "B54"},  {"B54", nullptr}};

const forms::BoxCells& boxes() {
    return boxes15::slipReturn();
}

// The cell a box shows.
const char* cellAt(int box) {
    const char* cell = boxes().cellAt(box);
    Q_ASSERT(cell);
    return cell;
}
int boxOf(const char* cell) {
    const int box = boxes().boxOf(QString::fromLatin1(cell));
    Q_ASSERT(box >= 0);
    return box;
}

// The attachment ticks, each setting the cell CHKC<n> of its place, and the
// count beside a tick, if any: the cell the return's table marks for it.
const struct {
    const char* caption;
    cells::Attached count;
} kTicks[] = {
    {"Surat Setoran Pajak sebanyak", cells::Attached::Payments},
    {"Surat Kuasa Khusus,", cells::Attached::None},
    {"Daftar Bukti Pemotongan PPh Pasal 15,", cells::Attached::None},
    {"Bukti Pemotongan PPh Pasal 15 sebanyak", cells::Attached::Slips},
    {"Fotokopi Surat Keterangan Domisili/Certificate Of Residence (COR) yang berlaku tidak lebih dari 1 "
     "(satu) tahun dari tanggal pemotongan apabila pemotongan pajak dihitung dengan mempertimbangkan "
     "Perjanjian Penghindaran Pajak Berganda (P3B)",
     cells::Attached::None},
};

// The box of the count the return's table marks as `what`.
int countBox(cells::Attached what) {
    return boxOf(cells::attachedCell(Family15::cellsF113205(), what));
}

// A body row: its number and caption, its code label (-1: none) and its
// gross, rate and tax cells (none: the row has no such box).
struct Row {
    const char* no;
    const char* caption;
    int code;
    const char *gross, *rate, *tax;
};
const Row kRows[] = {
    {"1.", "1. Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran Dalam Negeri", 38, "B13", "B14",
     "B15"},
    {"2.",
     "2. Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan /Atau Barang Termasuk "
     "Penyewaan Kapal Laut Oleh Perusahaan Pelayaran Dalam Negeri",
     44, nullptr, nullptr, nullptr},
    {"", "a. Penghasilan dari Indonesia", -1, "B2a3", "B2a4", "B2A5"},
    {"", "b. Penghasilan dari luar Indonesia", -1, "B2b3", "B2b4", "B2B5"},
    {"", "c. PPh Pasal 24 yang dapat diperhitungkan", -1, nullptr, nullptr, "B2C5"},
    {"", "d. PPh yang dipotong pihak lain", -1, nullptr, nullptr, "B2D5"},
    {"3.",
     "3. Imbalan Charter Kapal Laut Dan / Atau Pesawat Udara Yang Dibayarkan Atau Terutang Kepada "
     "Perusahaan Pelayaran Dan /Atau Penerbangan Luar Negeri",
     46, "B33", "B34", "B35"},
    {"4.",
     "4. Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan /Atau Barang Termasuk "
     "Charter Kapal Laut Dan/Atau Pesawat Udara Oleh Perusahaan Pelayaran Dan/Atau Penerbangan Luar Negeri",
     -1, nullptr, nullptr, nullptr},
    {"", "a. PPh yang disetor sendiri", 75, "B4a3", "B4a4", "B4a5"},
    {"", "b. PPh yang dipotong pihak lain", -1, "B4b3", "B4b4", "B4b5"},
    {"5.",
     "5. Imbalan Charter Pesawat Udara Yang Dibayarkan / Terutang Kepada Perusahaan Penerbangan Dalam Negeri",
     77, "B53", "B54", "B55"},
};

// The codes of the five labelled rows: from tax year 2007 the account
// codes, before them the older ones.
const char* codeOf(int label, int year) {
    const bool current = year > 2006;
    switch (label) {
        case 38:
        case 44:
            return current ? "411128/410" : "0118/410";
        case 46:
        case 75:
            return current ? "411128/411" : "0118/411";
        default:
            return current ? "411128/412" : "0118/412";
    }
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

int number(const QString& text) {
    return text.trimmed().toInt();
}

}  // namespace

frmF113205::frmF113205(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmF113205"));
    setWindowTitle(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 15"));
    build();
    wire();
    mv::FormActivation::attach(this, [this] { activate(); });
    mv::Help::bindKey(this, kHelpContext);
}

frmF113205::~frmF113205() = default;

// The box of the control array that shows the return's cell (the index
// the window's map gives it); format: a RecordBinding::Format; rates and
// amounts get boxes of their own.
QLineEdit* frmF113205::box(const char* cell, int format, QWidget* parent) {
    const int index = boxOf(cell);
    const QString field = QString::fromLatin1(cell);
    QLineEdit* b = nullptr;
    if (format == mv::RecordBinding::Rate) {
        b = EntryBoxes::rateBox(parent);
    } else if (format == mv::RecordBinding::Amount) {
        auto* amount = new mv::AmountBox(parent);
        amount->setEditLength(15);
        b = amount;
    } else {
        b = new QLineEdit(parent);
        if (format == mv::RecordBinding::AmountParenthesised) b->setAlignment(Qt::AlignRight);
        if (format == mv::RecordBinding::Whole) b->setAlignment(Qt::AlignCenter);
    }
    b->setObjectName(QStringLiteral("txtFld_%1").arg(index));
    binding_->bind(b, field, static_cast<mv::RecordBinding::Format>(format));
    mv::setEntryLocked(b, format != mv::RecordBinding::Rate);
    fld_.insert(index, b);
    return b;
}

void frmF113205::build() {
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(4);

    // The agent and the period, the deposit date.
    auto* head = new QGroupBox(this);
    auto* hg = new QGridLayout(head);
    hg->addWidget(new QLabel(QStringLiteral("N.P.W.P"), head), 0, 0);
    hg->addWidget(box("NPWP", mv::RecordBinding::Npwp, head), 0, 1);
    hg->addWidget(new QLabel(QStringLiteral("Nama"), head), 1, 0);
    hg->addWidget(box("NmWP", mv::RecordBinding::Text, head), 1, 1, 1, 3);
    hg->addWidget(new QLabel(QStringLiteral("Alamat"), head), 2, 0);
    hg->addWidget(box("ALM", mv::RecordBinding::Text, head), 2, 1, 1, 3);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), head));
    for (const char* cell : {"MS_PAJAK", "TH_PAJAK"}) {
        QLineEdit* b = box(cell, mv::RecordBinding::Whole, head);
        b->setMaximumWidth(60);
        period->addWidget(b);
    }
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head));
    QLineEdit* corr = box("KD_PEMBETULAN_KE", mv::RecordBinding::Whole, head);
    corr->setMaximumWidth(50);
    period->addWidget(corr);
    period->addStretch();
    period->addWidget(new QLabel(QStringLiteral("Tanggal Penyetoran"), head));
    dtSetor_ = DatePicker::create("DTPicker1", head);
    period->addWidget(dtSetor_);
    hg->addLayout(period, 3, 0, 1, 4);
    hg->setColumnStretch(1, 1);
    hg->setColumnStretch(3, 2);
    outer->addWidget(head);

    // The body.
    auto* body = new QGroupBox(QStringLiteral("PPh Pasal 15 yang telah dipotong :"), this);
    auto* g = new QGridLayout(body);
    g->setVerticalSpacing(2);
    const char* heads[] = {"No.",       "U r a i a n",
                           "MAP/KJS",   "Jumlah Bruto Imbalan (Rp)",
                           "Tarif (%)", "PPh yang dipotong/terutang (Rp)"};
    for (int c = 0; c < 6; ++c) {
        auto* h = caption(QString::fromLatin1(heads[c]), body);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
        auto* n = new QLabel(QStringLiteral("(%1)").arg(c + 1), body);
        n->setAlignment(Qt::AlignCenter);
        g->addWidget(n, 1, c);
    }
    int r = 2;
    for (const Row& row : kRows) {
        // The captions of the official form, numbers and blank runs as they stand.
        g->addWidget(caption(QString::fromLatin1(row.caption), body), r, *row.no ? 0 : 1, 1, *row.no ? 2 : 1);
        if (row.code >= 0) {
            auto* code = new QLabel(body);
            code->setObjectName(QStringLiteral("Label2_%1").arg(row.code));
            code->setAlignment(Qt::AlignCenter);
            codes_ << code;
            g->addWidget(code, r, 2);
        }
        const auto cellBox = [this, body](const char* cell, int format) { return box(cell, format, body); };
        if (row.gross) g->addWidget(cellBox(row.gross, mv::RecordBinding::Amount), r, 3);
        if (row.rate) g->addWidget(cellBox(row.rate, mv::RecordBinding::Rate), r, 4);
        if (row.tax) g->addWidget(cellBox(row.tax, mv::RecordBinding::Amount), r, 5);
        ++r;
        if (row.code == 44) continue;
        if (QLatin1StringView(row.caption).startsWith(QLatin1StringView("d. "))) {
            // The tax row 2 leaves to pay: (a + b) - (c + d), in parentheses below 0.
            auto* pay = new QHBoxLayout;
            pay->addWidget(new QLabel(QStringLiteral("PPh yang harus dibayar sendiri :"), body));
            pay->addWidget(new QLabel(QStringLiteral("( a + b ) - ( c + d )"), body));
            g->addLayout(pay, r, 1);
            g->addWidget(box("B2D1", mv::RecordBinding::AmountParenthesised, body), r, 5);
            ++r;
        }
    }
    g->addWidget(new QLabel(QStringLiteral("Jumlah"), body), r, 1, Qt::AlignRight);
    g->addWidget(box("JmlB5", mv::RecordBinding::Amount, body), r, 5);
    ++r;
    g->addWidget(new QLabel(QStringLiteral("Terbilang"), body), r, 0);
    words_ = new QLineEdit(body);
    words_->setObjectName(QStringLiteral("txtFld_30"));
    mv::setEntryLocked(words_, true);
    g->addWidget(words_, r, 1, 1, 5);
    g->setColumnStretch(1, 5);
    g->setColumnMinimumWidth(1, 380);
    g->setColumnMinimumWidth(2, 80);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(5, 2);
    outer->addWidget(body);

    // The attachments and the return's date.
    auto* lower = new QGroupBox(QStringLiteral("Lampiran :"), this);
    auto* lv = new QVBoxLayout(lower);
    lv->setSpacing(2);
    for (const auto& t : kTicks) {
        auto* row = new QHBoxLayout;
        auto* tick = new QCheckBox(lower);
        tick->setObjectName(QStringLiteral("Chk_%1").arg(chk_.size()));
        chk_ << tick;
        row->addWidget(tick, 0, Qt::AlignTop);
        QLabel* text = caption(QString::fromLatin1(t.caption), lower);
        const bool counted = t.count != cells::Attached::None;
        // A caption with its count stays on one line before the count.
        if (counted) text->setWordWrap(false);
        text->setBuddy(tick);
        row->addWidget(text, counted ? 0 : 1);
        if (counted) {
            QLineEdit* count =
                box(cells::attachedCell(Family15::cellsF113205(), t.count), mv::RecordBinding::Amount, lower);
            count->setMaximumWidth(80);
            row->addWidget(count);
            row->addWidget(new QLabel(QStringLiteral("lembar,"), lower));
            row->addStretch();
        }
        lv->addLayout(row);
    }
    lv->addLayout(ReturnFooter::reportDateRow("DTPicker2", lower, dtLapor_));
    outer->addWidget(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCetak_ = mv::addButton(buttons, this, "cmdCetak", QStringLiteral("&Cetak"));
    cmdSimpan_ = mv::addButton(buttons, this, "cmdUpdate", QStringLiteral("&Simpan"));
    cmdTutup_ = mv::addButton(buttons, this, "cmdTutup", QStringLiteral("&Tutup"));
    cmdHelp_ = mv::addButton(buttons, this, "cmdHelp", QStringLiteral("&Help"));
    outer->addLayout(buttons);
    for (QWidget* b : {static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp_)})
        mv::Validation::setCausesValidation(b, false);
    setFixedSize(sizeHint());
}

void frmF113205::wire() {
    QList<QWidget*> order{dtSetor_};
    for (const Rate& rate : kRates) {
        QLineEdit* b = fld_.value(boxOf(rate.cell));
        mv::Validation::attach(b, [this, index = boxOf(rate.cell)] { return checkRate(index); });
        mv::Validation::enterMovesTo(
            b, rate.next ? fld_.value(boxOf(rate.next)) : static_cast<QWidget*>(chk_[0]));
        mv::Validation::setTabActsAsEnter(b);
        order << b;
    }
    mv::Validation::enterMovesTo(dtSetor_, fld_.value(boxOf(kRates[0].cell)));
    order.append(QList<QWidget*>(chk_.cbegin(), chk_.cend()));
    order << dtLapor_ << cmdCetak_ << cmdSimpan_ << cmdTutup_ << cmdHelp_;
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    const auto paymentCount = [this]() -> std::optional<double> {
        const Shell& s = shell();
        return ReturnFooter::payments(ret_->aJumlahSSP(s.gNPWP, s.period(CodeSets::Article::PPh15).month,
                                                       s.period(CodeSets::Article::PPh15).year),
                                      [&] { return ret_->aJumlahPBK(s.gNPWP, 15, month_, year_); });
    };
    const auto slipCount = [this]() -> std::optional<double> {
        return ret_->aJumlahBP(shell().gNPWP, corr_, month_, year_);
    };
    QList<ReturnFooter::Tick> ticks;
    for (int i = 0; i < int(std::size(kTicks)); ++i) {
        const cells::Cell* tickCell =
            cells::cellNamed(Family15::cellsF113205(), QStringLiteral("CHKC%1").arg(i + 1));
        Q_ASSERT(tickCell);
        ReturnFooter::Tick tick{chk_[i],
                                [this, cell = tickCell->name](const QVariant& v) { ret_->set(cell, v); },
                                {},
                                nullptr,
                                {}};
        if (const cells::Attached count = kTicks[i].count; count != cells::Attached::None) {
            const int box = countBox(count);
            tick.setCount = [this, cell = cellAt(box)](const QVariant& v) { ret_->set(cell, v); };
            tick.countBox = fld_.value(box);
            tick.count = count == cells::Attached::Payments
                             ? std::function<std::optional<double>()>(paymentCount)
                             : std::function<std::optional<double>()>(slipCount);
        }
        ticks << tick;
    }
    footer_ = new ReturnFooter(this, ticks,
                               {dtSetor_, dtLapor_, [this](const QDate& d) { ret_->aTgl(d); },
                                [this](const QDate& d) { ret_->aTglL(d); }},
                               [this] { return ret_ != nullptr; });
    footer_->walkTicks();
    footer_->setSaveQuestion(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
    footer_->connectButtons(
        {cmdSimpan_, cmdCetak_, cmdTutup_, cmdHelp_}, kHelpContext,
        [this] { footer_->save([this] { return ret_->pUpdate(); }, cmdSimpan_); }, [this] { print(); });
}

void frmF113205::activate() {
    const Shell& s = shell();
    month_ = number(s.period(CodeSets::Article::PPh15).month);
    year_ = number(s.period(CodeSets::Article::PPh15).year);
    corr_ = number(s.period(CodeSets::Article::PPh15).correction);
    cmdSimpan_->setEnabled(s.period(CodeSets::Article::PPh15).active);
    cmdCetak_->setEnabled(mv::canPrintAll({kFormCode}));

    auto ret = std::make_unique<CF113205>();
    const bool loaded = ret->pGetF113205(s.gNPWP, month_, year_, corr_);
    if (!footer_->take(ret_, std::move(ret), loaded, &CF113205::rs15Form, binding_, month_, year_, corr_))
        return;
    ret_->pHitPjk(1);
    binding_->setRecord(ret_->rs15Form());
    refreshWords();
    footer_->setTicks({ret_->gChkC1(), ret_->gChkC2(), ret_->gChkC3(), ret_->gChkC4(), ret_->gChkC5()});
    footer_->setDates(ret_->aTgl(), ret_->aTglL());
    for (QLabel* code : std::as_const(codes_))
        code->setText(QString::fromLatin1(codeOf(code->objectName().section(u'_', 1).toInt(), year_)));
    footer_->startEntry(cmdSimpan_, cmdTutup_);
}

// The total in words, without the currency.
void frmF113205::refreshWords() {
    if (!ret_) return;
    if (auto w = EntryRules::wordsLine(ret_->rs15Form().value(QStringLiteral("JmlB5")))) {
        if (w->endsWith(u"Rupiah")) w->chop(6);
        words_->setText(*w);
    }
}

// An emptied rate is 0; a number below 100 (rounded to two decimals) is
// taken; the return is recomputed after it.
bool frmF113205::checkRate(int index) {
    if (!ret_) return true;
    auto* b = static_cast<mv::AmountBox*>(fld_.value(index));
    if (b->text().trimmed().isEmpty()) b->setText(QStringLiteral("0"));
    if (EntryBoxes::refusedAsNumber(b)) return false;
    const QVariant entered = b->enteredValue();
    if (mv::vb::RoundAsFormat(entered.toDouble(), 2) >= 100) {
        mv::info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    ret_->set(cellAt(index), entered);
    ret_->pHitPjk(1);
    refreshWords();
    return true;
}

void frmF113205::print() {
    ReturnFooter::print(
        {{shell().gNPWP, kFormCode, month_, year_, QStringLiteral("-"), corr_, QString(), true, 1}});
}
