/*
 * Shows and edits the periodic return: recipients, gross and tax per row on two tabs, with totals,
 * attachments and dates. One map from box number to cell name ties the widgets, the record and the
 * checks together, and build() creates the boxes from it. On activation the return for the shell's
 * period is loaded, calculated and bound; until then ret_ is null and the handlers that need it do
 * nothing. Leaving an open box runs checkBox, which writes the value into ret_, recalculates and
 * renews the amounts in words. Ticks, counts, dates and saving go through the shared ReturnFooter,
 * which is given callbacks into ret_.
 */
#include "frmF113201.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "CF113201.h"
#include "Cells2126.h"
#include "DatePicker.h"
#include "EntryRules.h"
#include "Shell.h"
#include "forms/common/ReturnFooter.h"
#include "mv/ActionScope.h"
#include "mv/AmountBox.h"
#include "mv/BusyCursor.h"
#include "mv/Click.h"
#include "mv/CloseQuery.h"
#include "mv/EntryState.h"
#include "mv/FormActivation.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/RecordBinding.h"
#include "mv/ReportDispatcher.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Registered during static initialisation, so that other windows can open this one by its name;
// the new window is handed over as a unique_ptr.
const mv::WindowRegistration registration(QStringLiteral("frmF113201"), [](QWidget* parent) {
    return std::make_unique<frmF113201>(parent);
});

// Rows of part B and of the final tax: caption and the stem of the cells
// of the row's recipients, gross and tax.
struct Row {
    const char* caption;
    // With "B" in front and 3, 4 or 5 behind, this gives the three cells of the row: code "3"
    // stands for B33, B34 and B35.
    const char* code;
};

// The order counts. The first two rows are built with all three boxes open and the other twelve
// with only the recipients open, and a row's position also picks its MAP/KJS code from
// mapCaptions.
const Row kPartB[] = {
    {" 1. Pegawai Tetap", "1"},
    {"2. Pensiunan dan Penerimaan Pembayaran Berkala Lainnya", "3"},
    {"3. Pegawai Harian/Mingguan", "4"},
    {"4. Pegawai Satuan", "5"},
    {"5. Pegawai Borongan", "6"},
    {"6. Pegawai Honorer", "7"},
    {"7. Mantan Pegawai yang menerima Jasa Produksi, Tantiem,  Gratifikasi       dan Bonus", "8"},
    {"8. Penarik dana pada Dana Pensiun", "9"},
    {"9. Petugas Dinas Luar Asuransi", "10"},
    {"10. Petugas Penjaja Barang Dagangan", "11"},
    {"11. Distributor MLM/direct selling", "12"},
    {"12. Tenaga Ahli", "13"},
    {"13. Penerima Honorarium atau Imbalan lainnya", "14"},
    {"14. Pegawai dengan status Wajib Pajak Luar Negeri", "15"},
};

const Row kFinal[] = {
    {"1. Penerima Uang Pesangon, Uang Tebusan Pensiun,Tunjangan Hari Tua /         Jaminan Hari Tua yang "
     "dibayarkan sekaligus",
     "19"},
    {"2. Pejabat Negara, Pegawai Negeri Sipil, Anggota TNI/POLRI dan Pensiunan      yang menerima Honorium "
     "dan Imbalan lain yang dibebankan kepada                 Keuangan Negara/Daerah",
     "20"},
};

// The same number is the key in fld_ and in boxCells, and the focus walk names boxes by this text,
// so box 3 is "txtfld_3" throughout.
QString name(int index) {
    return QStringLiteral("txtfld_%1").arg(index);
}

// Blank or non-numeric text gives 0, as toInt does on failure.
int number(const QString& text) {
    return text.trimmed().toInt();
}

const QString kRefusedLow = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString kRefusedHigh =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");

}  // namespace

// The return's boxes and the cells they show: the agent and the period,
// part B's rows and totals, the final rows and their totals, the counts of
// the attachments.
const forms::BoxCells& frmF113201::boxCells() {
    // The numbers are not continuous and must not be renumbered: object names and the focus walk
    // depend on them. Numbers 6 and 7 are unused, and 60 is the words box, which has no cell. From
    // box 11 to box 46 each row takes three numbers in a run, which lets the walk step by three
    // from one recipients box to the next.
    static const forms::BoxCells boxes{
        {0, "NPWPLT"},    {1, "NmWPLT"},    {2, "ALMLT"},
        {63, "MS_PAJAK"}, {64, "TH_PAJAK"}, {51, "KD_PEMBETULAN_KE"},
        {3, "B13"},       {4, "B14"},       {5, "B15"},
        {8, "B33"},       {9, "B34"},       {10, "B35"},
        {11, "B43"},      {12, "B44"},      {13, "B45"},
        {14, "B53"},      {15, "B54"},      {16, "B55"},
        {17, "B63"},      {18, "B64"},      {19, "B65"},
        {20, "B73"},      {21, "B74"},      {22, "B75"},
        {23, "B83"},      {24, "B84"},      {25, "B85"},
        {26, "B93"},      {27, "B94"},      {28, "B95"},
        {29, "B103"},     {30, "B104"},     {31, "B105"},
        {32, "B113"},     {33, "B114"},     {34, "B115"},
        {35, "B123"},     {36, "B124"},     {37, "B125"},
        {38, "B133"},     {39, "B134"},     {40, "B135"},
        {41, "B143"},     {42, "B144"},     {43, "B145"},
        {44, "B153"},     {45, "B154"},     {46, "B155"},
        {47, "JmlB164"},  {48, "JmlB165"},  {49, "JmlB175"},
        {50, "JmlB185"},  {52, "B193"},     {53, "B194"},
        {54, "B195"},     {55, "B203"},     {56, "B204"},
        {57, "B205"},     {58, "JmlB214"},  {59, "JmlB215"},
        {61, "C1"},       {62, "C4"},
    };
    return boxes;
}

frmF113201::frmF113201(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmF113201"));
    setWindowTitle(QStringLiteral("SURAT PEMBERITAHUAN (SPT) ZUVU PPh PASAL 21 DAN ATAU 26"));
    // Must come before the activation is attached, because activate() uses the tabs, the buttons
    // and the footer made here.
    build();
    mv::FormActivation::attach(this, [this] { activate(); });
    mv::Help::bindKey(this, kHelpContext);
}

frmF113201::~frmF113201() = default;

QStringList frmF113201::mapCaptions(int taxYear) {
    // Year 2007 is the first with the new codes: 2007 gives 411121/100 for each row of part B,
    // while 2006 gives 0111/100 and, for row 14 alone, 0117/100.
    const bool from2007 = taxYear > 2006;
    QStringList out;
    for (int row = 1; row <= 14; ++row)
        out << (from2007    ? QStringLiteral("411121/100")
                : row == 14 ? QStringLiteral("0117/100")
                            : QStringLiteral("0111/100"));
    // The last two entries belong to the final rows. The list thus has 14 + 2 = 16 captions, in
    // the order in which build() appends the labels to mapLabels_.
    out << (from2007 ? QStringLiteral("411121/401") : QStringLiteral("0111/401"));
    out << (from2007 ? QStringLiteral("411121/402") : QStringLiteral("0119/100"));
    return out;
}

// ---- Layout -----------------------------------------------------------------

void frmF113201::build() {
    // Made first, since the helpers below bind each box to it as they create it.
    binding_ = new mv::RecordBinding(this);
    auto* outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(tabs_);

    // The boxes the user types into, in the order made.
    std::vector<int> typed;
    const auto amount = [this, &typed](QWidget* parent, const QString& field, bool editable) {
        // The field name leads to the box number, so a cell must be in boxCells before it can be
        // laid out here.
        const int index = boxCells().boxOf(field);
        // Only open boxes are remembered; the check on leaving and the Tab handling are attached
        // from this list at the end of build(). A locked box gets neither.
        if (editable) typed.push_back(index);
        auto* box = new mv::AmountBox(parent);
        box->setObjectName(name(index));
        box->setSignAllowed(false);
        binding_->bind(box, field, mv::RecordBinding::Amount);
        mv::setEntryLocked(box, !editable);
        fld_.insert(index, box);
        return box;
    };
    const auto plain = [this](QWidget* parent, const QString& field, mv::RecordBinding::Format f) {
        const int index = boxCells().boxOf(field);
        auto* box = new QLineEdit(parent);
        box->setObjectName(name(index));
        binding_->bind(box, field, f);
        // Boxes made here are for display only: the agent's data and the period come from the
        // record and are not typed.
        mv::setEntryLocked(box, true);
        fld_.insert(index, box);
        return box;
    };
    const auto heading = [](QWidget* parent, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };

    // ---- Tab 1: the agent and part B.
    auto* page1 = new QWidget;
    auto* v1 = new QVBoxLayout(page1);
    auto* header = new QGroupBox(page1);
    auto* hg = new QGridLayout(header);
    hg->addWidget(new QLabel(QStringLiteral("Pemotong Pajak :"), header), 0, 0, 1, 2);
    hg->addWidget(new QLabel(QStringLiteral("N.P.W.P"), header), 1, 0);
    QLineEdit* npwp = plain(header, QStringLiteral("NPWPLT"), mv::RecordBinding::Npwp);
    npwp->setMaxLength(20);
    hg->addWidget(npwp, 1, 1);
    hg->addWidget(new QLabel(QStringLiteral("Nama"), header), 2, 0);
    hg->addWidget(plain(header, QStringLiteral("NmWPLT"), mv::RecordBinding::Text), 2, 1, 1, 3);
    hg->addWidget(new QLabel(QStringLiteral("Alamat"), header), 3, 0);
    hg->addWidget(plain(header, QStringLiteral("ALMLT"), mv::RecordBinding::Text), 3, 1, 1, 5);
    hg->addWidget(new QLabel(QStringLiteral("Zuvu Pajak"), header), 1, 2);
    auto* period = new QHBoxLayout;
    for (const char* field : {"MS_PAJAK", "TH_PAJAK"}) {
        QLineEdit* b = plain(header, QString::fromLatin1(field), mv::RecordBinding::Whole);
        b->setAlignment(Qt::AlignCenter);
        b->setMaximumWidth(60);
        period->addWidget(b);
    }
    hg->addLayout(period, 1, 3);
    hg->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), header), 1, 4);
    QLineEdit* corr = plain(header, QStringLiteral("KD_PEMBETULAN_KE"), mv::RecordBinding::Whole);
    corr->setAlignment(Qt::AlignCenter);
    corr->setMaximumWidth(60);
    hg->addWidget(corr, 1, 5);
    hg->addWidget(new QLabel(QStringLiteral("Tanggal Setor"), header), 2, 4);
    // Neither bound to the record nor kept in fld_. The footer shows its date through setDates and
    // writes it back through aDtB.
    dtSetor_ = new QDateEdit(header);
    dtSetor_->setObjectName(QStringLiteral("dtTglPsl2126"));
    dtSetor_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtSetor_->setCalendarPopup(true);
    DatePicker::tabLeaves(dtSetor_);
    hg->addWidget(dtSetor_, 2, 5);
    hg->setColumnStretch(1, 2);
    hg->setColumnStretch(3, 1);
    v1->addWidget(header);

    auto* partB = new QGroupBox(QStringLiteral("PPh Pasal 21 dan atau Pasal 26 yang telah dipotong"), page1);
    auto* g = new QGridLayout(partB);
    const QStringList heads = {QStringLiteral("Golongan Penerima Penghasilan"), QStringLiteral("MAP/ KJS"),
                               QStringLiteral("Jumlah Penerima Penghasilan"),
                               QStringLiteral("Jumlah Penghasilan Bruto (Rp)"),
                               QStringLiteral("PPh yang dipotong (Rp)")};
    // A table of rows: headings, then per row its caption, MAP/KJS label and
    // the boxes of recipients, gross and tax (the first `editable` of them open).
    const auto table = [&](QGridLayout* grid, QWidget* frame, const QStringList& titles, const Row* rows,
                           int count, int line, const QString& mapName, int editable) {
        for (int c = 0; c < titles.size(); ++c) {
            grid->addWidget(heading(frame, titles[c]), 0, c);
            grid->addWidget(heading(frame, QString::number(c + 1)), 1, c);
        }
        for (const Row* row = rows; row != rows + count; ++row, ++line) {
            // The blank runs of a caption placed its line breaks in a label of
            // fixed width; here the label wraps by itself.
            auto* caption = new QLabel(QString::fromLatin1(row->caption).simplified(), frame);
            caption->setWordWrap(true);
            grid->addWidget(caption, line, 0);
            auto* map = new QLabel(frame);
            map->setObjectName(mapName.arg(line - 1));
            map->setAlignment(Qt::AlignCenter);
            // Appended in the order of creation, part B first and the final rows after it;
            // activate() assigns the captions by this position.
            mapLabels_.append(map);
            grid->addWidget(map, line, 1);
            // For code "19" the columns 2, 3 and 4 show B193, B194 and B195. With `editable` 1
            // only B193 is open, with 3 all of them are.
            const QString stem = QStringLiteral("B") + QLatin1StringView(row->code);
            for (int c = 0; c < 3; ++c)
                grid->addWidget(amount(frame, stem + QString::number(c + 3), c < editable), line, c + 2);
        }
        return line;
    };
    int r = table(g, partB, heads, kPartB, 2, 2, QStringLiteral("lblMAP_%1"), 3);
    r = table(g, partB, {}, kPartB + 2, 12, r, QStringLiteral("lblMAP_%1"), 1);
    // Takes `r` by reference, so each call lays its row on the current line and moves on to the
    // next.
    const auto totalRow = [&](const QString& caption, const QString& field, bool editable) {
        auto* l = new QLabel(caption, partB);
        l->setWordWrap(true);
        g->addWidget(l, r, 0, 1, 4);
        g->addWidget(amount(partB, field, editable), r, 4);
        ++r;
    };
    g->addWidget(new QLabel(QStringLiteral("Jumlah"), partB), r, 0, 1, 2);
    g->addWidget(amount(partB, QStringLiteral("JmlB164"), false), r, 3);
    g->addWidget(amount(partB, QStringLiteral("JmlB165"), false), r, 4);
    ++r;
    // The one total that is typed in; the sums around it are locked.
    totalRow(QStringLiteral("Diperhitungkan kelebihan setor tahun/bulan sebelumnya"),
             QStringLiteral("JmlB175"), true);
    totalRow(QStringLiteral("PPh Pasal 21 dan Pasal 26 yang masih harus disetor/kelebihan setor tahun/bulan "
                            "sebelumnya yang belum diperhitungkan"),
             QStringLiteral("JmlB185"), false);
    g->addWidget(new QLabel(QStringLiteral("Terbilang"), partB), r, 0);
    // Has no cell and no box number; refreshWords() fills it from JmlB185.
    terbilang_ = new QLineEdit(partB);
    terbilang_->setObjectName(QStringLiteral("txtTerbilang"));
    mv::setEntryLocked(terbilang_, true);
    g->addWidget(terbilang_, r, 1, 1, 4);
    g->setColumnStretch(0, 5);
    for (int c = 2; c < 5; ++c) g->setColumnStretch(c, 2);
    v1->addWidget(partB);
    v1->addStretch();
    tabs_->addTab(page1, QStringLiteral("PPh Pasal 21 dan Pasal 26 yang telah dipotong"));

    // ---- Tab 2: the final tax, the attachments and the reporting date.
    auto* page2 = new QWidget;
    auto* v2 = new QVBoxLayout(page2);
    auto* finalBox = new QGroupBox(QStringLiteral("Pajak Penghasilan Pasal 21 final yang dipotong"), page2);
    auto* f = new QGridLayout(finalBox);
    const QStringList finalHeads = {QStringLiteral("Penerima Penghasilan"), QStringLiteral("MAP/KJS"),
                                    heads[2], heads[3], heads[4]};
    // The line starts again at 2 because this is a new grid. Only the recipients are open, and the
    // labels have a name of their own so that they do not clash with those of part B.
    r = table(f, finalBox, finalHeads, kFinal, 2, 2, QStringLiteral("lblMAPFinal_%1"), 1);
    f->addWidget(new QLabel(QStringLiteral("Jumlah"), finalBox), r, 0, 1, 2);
    f->addWidget(amount(finalBox, QStringLiteral("JmlB214"), false), r, 3);
    f->addWidget(amount(finalBox, QStringLiteral("JmlB215"), false), r, 4);
    ++r;
    f->addWidget(new QLabel(QStringLiteral("Terbilang"), finalBox), r, 0);
    auto* words60 = new QLineEdit(finalBox);
    words60->setObjectName(name(60));
    mv::setEntryLocked(words60, true);
    // Entered by hand, as there is no cell for it and amount() or plain() cannot make it;
    // refreshWords() looks it up under 60.
    fld_.insert(60, words60);
    f->addWidget(words60, r, 1, 1, 4);
    f->setColumnStretch(0, 5);
    for (int c = 2; c < 5; ++c) f->setColumnStretch(c, 2);
    v2->addWidget(finalBox);

    auto* lampiran = new QGroupBox(QStringLiteral("C. Lampiran"), page2);
    auto* lg = new QGridLayout(lampiran);
    const char* captions[4] = {"Surat Setoran Pajak sebanyak", "Surat Kuasa Khusus/Surat Keterangan Kematian",
                               "Daftar Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26",
                               "Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26 sebanyak"};
    for (int i = 0; i < 4; ++i) {
        chk_[i] = new QCheckBox(QString::fromLatin1(captions[i]), lampiran);
        chk_[i]->setObjectName(QStringLiteral("chkF113201C%1").arg(i + 1));
        lg->addWidget(chk_[i], i, 0);
        // The payment slips' count beside the first tick, the slips' beside
        // the fourth.
        const char* counted = i == 0   ? Family2126::returnCounts().payments
                              : i == 3 ? Family2126::returnCounts().slips
                                       : nullptr;
        // The second and third attachments have a tick and no count. The two count boxes are
        // locked, as their numbers come from paymentCount and slipCount below.
        if (counted) {
            auto* count = amount(lampiran, QString::fromLatin1(counted), false);
            count->setMaximumWidth(80);
            lg->addWidget(count, i, 1);
            lg->addWidget(new QLabel(QStringLiteral("lembar"), lampiran), i, 2);
        }
    }
    lg->setColumnStretch(3, 1);
    v2->addWidget(lampiran);
    auto* lapor = new QHBoxLayout;
    lapor->addWidget(new QLabel(QStringLiteral("Tanggal SPT"), page2));
    dtLapor_ = new QDateEdit(page2);
    dtLapor_->setObjectName(QStringLiteral("DTPicker1"));
    dtLapor_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtLapor_->setCalendarPopup(true);
    DatePicker::tabLeaves(dtLapor_);
    lapor->addWidget(dtLapor_);
    lapor->addStretch();
    v2->addLayout(lapor);
    v2->addStretch();
    tabs_->addTab(page2, QStringLiteral("PPh Pasal 21 final yang dipotong"));

    for (int i : {3, 4, 5, 49}) fld_[i]->setToolTip(QStringLiteral("Input Manual"));

    // ---- Buttons.
    auto* buttons = new QHBoxLayout;
    cmdCetak_ = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak_->setObjectName(QStringLiteral("Command1"));
    cmdSave_ = new QPushButton(QStringLiteral("&Simpan"), this);
    cmdSave_->setObjectName(QStringLiteral("cmdsave"));
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup_->setObjectName(QStringLiteral("cmd_tutup"));
    auto* cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmd_help"));
    buttons->addStretch();
    for (QPushButton* b : {cmdCetak_, cmdSave_, cmdTutup_, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Printing, closing and help can be clicked while a box holds a refused value. Save is left
    // out on purpose of this list's effect: clicking it still checks the box being left.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdCetak_), static_cast<QWidget*>(cmdTutup_), static_cast<QWidget*>(cmdHelp)})
        mv::Validation::setCausesValidation(w, false);
    cmdCetak_->setEnabled(mv::printingAvailable());

    // ---- Checks and moves.
    for (const int index : typed)
        mv::Validation::attach(fld_[index], [this, index] { return checkBox(index); });
    // The walk starts at the deposit date, where activate() puts the focus, and goes on to the
    // first recipients box.
    mv::Validation::enterMovesTo(dtSetor_, fld_[3]);
    // The first two rows are walked across, with boxes 3, 4, 5 and then 8, 9, 10, as all their
    // boxes are open. The step from 49 to 52 crosses to the second tab. The stretch from 11 to 44
    // is missing here and is added by the loop below.
    mv::Validation::setNextFocus(this, {{"txtfld_3", "txtfld_4"},
                                        {"txtfld_4", "txtfld_5"},
                                        {"txtfld_5", "txtfld_8"},
                                        {"txtfld_8", "txtfld_9"},
                                        {"txtfld_9", "txtfld_10"},
                                        {"txtfld_10", "txtfld_11"},
                                        {"txtfld_44", "txtfld_49"},
                                        {"txtfld_49", "txtfld_52"},
                                        {"txtfld_52", "txtfld_55"},
                                        {"txtfld_55", "chkF113201C1"},
                                        {"chkF113201C1", "chkF113201C2"},
                                        {"chkF113201C2", "chkF113201C3"},
                                        {"chkF113201C3", "chkF113201C4"},
                                        {"chkF113201C4", "DTPicker1"},
                                        {"DTPicker1", "cmdsave"}});
    // Links the recipients boxes downwards, 11 to 14 and so on; the last pass has i = 41 and leads
    // to 44, where the list above takes over.
    for (int i = 11; i < 44; i += 3) mv::Validation::enterMovesTo(fld_[i], fld_[i + 3]);
    // Tab leaves a box as Enter does: its check, then the next box of the
    // walk. The buttons after the last box of a tab cause no check
    // themselves, and "&Cetak" is one of them when printing is available.
    for (const int index : typed) mv::Validation::setTabActsAsEnter(fld_[index]);

    // The attachments: the payment count also takes the transfers of payment.
    // A tick or a count hands its value to the return by its cell's name.
    const auto cellSetter = [this](const char* cell) {
        // Looks at ret_ when called and not when created, so the setter writes to whichever return
        // is loaded by then. The cell name is kept as a pointer and must outlive the window, as
        // the string literals passed below do.
        return [this, cell](const QVariant& v) { ret_->set(cell, v); };
    };
    const auto paymentCount = [this]() -> std::optional<double> {
        const Shell& s = shell();
        const auto ssp = ret_->aJumlahSSP(s.gNPWP, s.period(CodeSets::Article::PPh21).month,
                                          s.period(CodeSets::Article::PPh21).year);
        // Asked only when the first count succeeded.
        const auto pbk = ssp ? ret_->aJumlahPBK(s.gNPWP, 21, number(s.period(CodeSets::Article::PPh21).month),
                                                number(s.period(CodeSets::Article::PPh21).year))
                             : std::nullopt;
        // Either count failing gives no result at all, so a partial count is not taken for the
        // whole; with 3 and 2 the answer is 5.
        if (!ssp || !pbk) return std::nullopt;
        return *ssp + *pbk;
    };
    const auto slipCount = [this]() {
        const Shell& s = shell();
        // The correction comes before month and year here, unlike in pGetF113201, where it comes
        // last. All are plain numbers, so the compiler would not notice a swap.
        return ret_->aJumlahBP(s.gNPWP, number(s.period(CodeSets::Article::PPh21).correction),
                               number(s.period(CodeSets::Article::PPh21).month),
                               number(s.period(CodeSets::Article::PPh21).year));
    };
    // One entry per tick, in the order of chk_: the setter of the tick, the setter of the count
    // and, at the end, the function that counts. The dates follow with their setters, and the last
    // callback tells the footer whether a return is loaded.
    footer_ = new ReturnFooter(this,
                               {{chk_[0], cellSetter("CHKC1"), cellSetter("C1"), nullptr, paymentCount},
                                {chk_[1], cellSetter("CHKC2"), {}, nullptr, {}},
                                {chk_[2], cellSetter("CHKC3"), {}, nullptr, {}},
                                {chk_[3], cellSetter("CHKC4"), cellSetter("C4"), nullptr, slipCount}},
                               {dtSetor_, dtLapor_, [this](const QDate& d) { ret_->aDtB(d); },
                                [this](const QDate& d) { ret_->aTGL_LAPOR(d); }},
                               [this] { return ret_ != nullptr; });
    connect(cmdSave_, &QPushButton::clicked, this, &frmF113201::save);
    connect(cmdCetak_, &QPushButton::clicked, this, &frmF113201::print);
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
}

// ---- Activation ---------------------------------------------------------------

void frmF113201::activate() {
    Shell& s = shell();
    // A period that is not active can still be looked at, but not saved from here.
    if (!s.period(CodeSets::Article::PPh21).active) cmdSave_->setEnabled(false);
    tabs_->setCurrentIndex(0);

    const int month = number(s.period(CodeSets::Article::PPh21).month),
              year = number(s.period(CodeSets::Article::PPh21).year),
              corr = number(s.period(CodeSets::Article::PPh21).correction);
    // Loaded into a local object first and handed over together with the result. When take()
    // answers false, the activation ends before anything below touches the return.
    auto ret = std::make_unique<CF113201>();
    const bool loaded = ret->pGetF113201(s.gNPWP, month, year, corr);
    if (!footer_->take(ret_, std::move(ret), loaded, &CF113201::rs2126Form, binding_, month, year, corr))
        return;
    // Runs before the record is shown and before the words are read, in the same order as in
    // checkBox(): first calculate, then display the totals.
    ret_->pHitPjk(1);
    binding_->setRecord(ret_->rs2126Form());

    // An empty date shows today but is not written until the user saves.
    const mv::Recordset rs = ret_->rs2126Form();
    footer_->setDates(rs.value(QStringLiteral("DtB")), rs.value(QStringLiteral("TGL_LAPOR")));
    refreshWords();

    // In the order of the footer's list, CHKC1 to CHKC4.
    footer_->setTicks({ret_->aCHKC1(), ret_->aCHKC2(), ret_->aCHKC3(), ret_->aCHKC4()});

    const QStringList maps = mapCaptions(year);
    // Relies on labels and captions having the same order. value() gives an empty text for a
    // position beyond the list, so a surplus label would stay blank.
    for (int i = 0; i < mapLabels_.size(); ++i) mapLabels_[i]->setText(maps.value(i));
    // Done last, and possible because the first tab, which holds this date, was selected above.
    dtSetor_->setFocus(Qt::OtherFocusReason);
}

// ---- Entry --------------------------------------------------------------------

bool frmF113201::checkBox(int index) {
    // Without a return there is nothing to check against, and answering true lets the user leave
    // the box.
    if (!ret_) return true;
    // The cast holds because the check is attached only to boxes from `typed`, and those are all
    // made by amount().
    auto* box = static_cast<mv::AmountBox*>(fld_[index]);
    QVariant v = box->enteredValue();
    // Tested before the validity of the value, so that a cleared box counts as 0 and is not
    // reported as a wrong number.
    if (box->text().trimmed().isEmpty()) {
        box->setValue(0.0);
        v = 0.0;
    } else if (!v.isValid()) {
        mv::msgBox(QStringLiteral("Invalid Number Format"), mv::Buttons::Ok, mv::Icon::Critical,
                   QStringLiteral("WARNING"));
        return false;
    }
    bool ok = true;
    // Box 5 is the tax of the first row, B15, the only box with a rule of its own.
    if (index == 5) ok = taxRuleB15();
    // A refused tax is not written, so the return keeps its former B15; the calculation and the
    // words below run either way.
    if (ok) ret_->set(boxCells().cellAt(index), v.toDouble());
    ret_->pHitPjk(1);
    refreshWords();
    return ok;
}

bool frmF113201::taxRuleB15() {
    // Gross comes from box 4 and tax from box 5. By the time this runs, checkBox() has turned a
    // blank tax into 0 and refused text that is no number.
    const QVariant gross = static_cast<mv::AmountBox*>(fld_[4])->value();
    const double G = gross.isValid() ? gross.toDouble() : 0;
    const QVariant tax = static_cast<mv::AmountBox*>(fld_[5])->enteredValue();
    const double T = tax.isValid() ? tax.toDouble() : 0;
    // A gross requires a tax above zero: 1000 with 0 stops here, while 0 with 0 passes this test
    // and the next.
    if (G != 0 && T <= 0) {
        mv::info(kRefusedLow);
        return false;
    }
    // The tax must stay below the gross: for gross 1000, a tax of 1000 is refused and 999
    // accepted. A tax without a gross, such as 5 against 0, gets the same message.
    if ((G != 0 && G <= T) || (T > 0 && G == 0)) {
        mv::info(kRefusedHigh);
        return false;
    }
    return true;
}

void frmF113201::refreshWords() {
    if (!ret_) return;
    // When wordsLine gives no text, the box keeps the words it already shows.
    if (const auto w = EntryRules::wordsLine(ret_->aJmlB185())) terbilang_->setText(*w);
    if (const auto w = EntryRules::wordsLine(ret_->aJmlB215())) fld_[60]->setText(*w);
}

// ---- Save, print ----------------------------------------------------------------

void frmF113201::save() {
    // The footer receives the update as a callback and decides when to run it; with no return
    // loaded the click does nothing.
    if (ret_) footer_->save([this] { return ret_->pUpdate(); });
}

void frmF113201::print() {
    const Shell& s = shell();
    // The report's arguments come from the shell's agent and period alone and not from ret_, so
    // printing does not depend on a loaded return.
    ReturnFooter::print(
        {{s.gNPWP, QStringLiteral("F113201"), number(s.period(CodeSets::Article::PPh21).month),
          number(s.period(CodeSets::Article::PPh21).year), QStringLiteral("-"),
          number(s.period(CodeSets::Article::PPh21).correction), QString(), true, 1}});
}
