/*
 * Builds and runs the modal window that shows, edits and saves the taxpayer's profile, its signers
 * and the slip-number settings. The constructor creates the widgets and calls pLoad, which reads
 * the profile into locked boxes; pActivate then fills the slip rows and picks the mode.
 * cmdModify_Click unlocks the boxes, cmdSave_Click checks them, and SaveProfile writes them in one
 * action before the shell's copies change. The flags profileExists_ and modify_ decide when the
 * NPWP may be typed and is checked. The box numbers of kBoxes tie together widgets, columns and
 * signer rows.
 */
#include "FrmProfile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "CodeSets.h"
#include "DatePicker.h"
#include "FamilyDescriptor.h"
#include "IsValidNPWP.h"
#include "MenuHandlers.h"
#include "ProfileStore.h"
#include "Shell.h"
#include "frmMenu.h"
#include "frmPindahKPP.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/BusyCursor.h"
#include "mv/ChildPlacement.h"
#include "mv/EntryState.h"
#include "mv/Error.h"
#include "mv/FormActivation.h"
#include "mv/Guarded.h"
#include "mv/KeyFilter.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

// Serves as the window title and as the form code that pActivate puts into the shell.
const QString kCaption = QStringLiteral("Maintain Informasi Profile");
// Tag that runInitialize sets; pActivate compares with it to open straight in edit mode.
const QString kInitialize = QStringLiteral("INITIALIZE");
const QString kNpwpPattern = QStringLiteral("@@.@@@.@@@.@-@@@.@@@");
// Characters a profile box never takes, besides ";" (which no stored box takes).
const QString kRefused = QStringLiteral("'*{}");

// Chooses the key filter of a box in buildUi: Text is turned to upper case, Number takes digits,
// and OfficeCode takes digits but is also read-only.
enum class BoxClass { Text, Number, OfficeCode };

struct ProfilBox {
    // Number of the box in txtProfil_ and in its object name. It starts at 1, so that eventFilter
    // can use 0 for "not a profile box".
    int index;
    // Used both to read the record in pLoad and as the key in SaveProfile, so one entry here
    // covers loading and saving. The boxes with null are handled by hand in both places.
    const char* column;  // null: part of KODE_FAKTUR
    int maxLength;
    BoxClass kind;
};

// Every profile box and its column. The office-code box and the invoice
// series prefix together make KODE_FAKTUR.
constexpr ProfilBox kBoxes[] = {
    {1, nullptr, 3, BoxClass::OfficeCode},
    {2, "NAMA_WP_PROFILE", 50, BoxClass::Text},
    {3, "ALAMAT", 255, BoxClass::Text},
    {4, "KOTA_WP", 50, BoxClass::Text},
    {5, "KODE_POS", 5, BoxClass::Number},
    {6, "TELEPON", 30, BoxClass::Number},
    {7, "MEREK_USAHA", 50, BoxClass::Text},
    {8, "IJIN", 50, BoxClass::Text},
    {9, "JENIS_USAHA", 50, BoxClass::Text},
    {10, "KLU", 5, BoxClass::Number},
    {11, nullptr, 5, BoxClass::Text},
    {12, "NmPjSPT4", 50, BoxClass::Text},
    {13, "NmPemimpin", 50, BoxClass::Text},
    {14, "NmPjSPT15", 50, BoxClass::Text},
    {15, "NmPjSPT2126", 50, BoxClass::Text},
    {16, "NmPjSPT22", 50, BoxClass::Text},
    {17, "NmPjSPT2326", 50, BoxClass::Text},
    {18, "FAX", 30, BoxClass::Number},
    {19, "NKKPP", 50, BoxClass::Text},
    {20, "NmPjSPTOrgPriBiasaThn", 50, BoxClass::Text},
    {21, "NmPjSPTOrgPriSdhThn", 50, BoxClass::Text},
    {22, "NmPjSPTWPBadanThn", 50, BoxClass::Text},
    {23, "NmPjSPTWPBadan$Thn", 50, BoxClass::Text},
    {24, "NmPjSPT21Thn", 50, BoxClass::Text},
    {25, "JbtnPjSPT22", 50, BoxClass::Text},
    {26, "JbtnPjSPT2126", 50, BoxClass::Text},
    {27, "JbtnPjSPT15", 50, BoxClass::Text},
    {28, "JbtnPjSPT4", 50, BoxClass::Text},
    {29, "JbtnPemimpin", 50, BoxClass::Text},
    {30, "JbtnPjSPT21Thn", 50, BoxClass::Text},
    {31, "JbtnPjSPTWPBadan$Thn", 50, BoxClass::Text},
    {32, "JbtnPjSPTWPBadanThn", 50, BoxClass::Text},
    {33, "JbtnPjSPTOrgPriSdhThn", 50, BoxClass::Text},
    {34, "JbtnPjSPTOrgPriBiasaThn", 50, BoxClass::Text},
    {35, "JbtnKuasaSPTOrgPriBiasaThn", 50, BoxClass::Text},
    {36, "JbtnKuasaSPTOrgPriSdhThn", 50, BoxClass::Text},
    {37, "JbtnKuasaSPTWPBadanThn", 50, BoxClass::Text},
    {38, "JbtnKuasaSPTWPBadan$Thn", 50, BoxClass::Text},
    {39, "JbtnKuasaSPT21Thn", 50, BoxClass::Text},
    {40, "JbtnPjSPT2326", 50, BoxClass::Text},
    {41, "JbtnKuasaSPT4", 50, BoxClass::Text},
    {42, "JbtnKuasaSPT15", 50, BoxClass::Text},
    {43, "JbtnKuasaSPT2126", 50, BoxClass::Text},
    {44, "JbtnKuasaSPT22", 50, BoxClass::Text},
    {45, "JbtnKuasaSPT2326", 50, BoxClass::Text},
    {46, "NmKuasaSPT2326", 50, BoxClass::Text},
    {47, "NmKuasaSPT22", 50, BoxClass::Text},
    {48, "NmKuasaSPT2126", 50, BoxClass::Text},
    {49, "NmKuasaSPT15", 50, BoxClass::Text},
    {50, "NmKuasaSPT4", 50, BoxClass::Text},
    {51, "NmKuasaSPTOrgPriBiasaThn", 50, BoxClass::Text},
    {52, "NmKuasaSPT21Thn", 50, BoxClass::Text},
    {53, "NmKuasaSPTWPBadan$Thn", 50, BoxClass::Text},
    {54, "NmKuasaSPTWPBadanThn", 50, BoxClass::Text},
    {55, "NmKuasaSPTOrgPriSdhThn", 50, BoxClass::Text},
};

// The boxes of the annual returns' signers: kept, loaded and saved, never
// shown. The leader's row shows its own position box (29).
bool isAnnualBox(int index) {
    // The ranges are exactly the box numbers used in kAnnualOfficialRows and kAnnualProxyRows, so
    // a change there must be repeated here. Box 29 lies in none of them and stays visible.
    return (index >= 20 && index <= 24) || (index >= 30 && index <= 39) || (index >= 51 && index <= 55);
}

// Slip-number rows: the index n of txtAutoNo/txtFormat is the article's
// place among the families' articles in ascending order (the order the
// settings are written); the rows stand on the screen in the families' order.
const QList<int>& slipArticles() {
    // Sorted once, at the first call, and kept. The window has five slip rows and walks them with
    // fixed loops, so it relies on there being exactly five families.
    static const QList<int> articles = [] {
        QList<int> l;
        for (const FamilyDescriptor* f : FamilyDescriptor::all()) l << f->article;
        std::sort(l.begin(), l.end());
        return l;
    }();
    return articles;
}

int slipRowOf(int article) {
    // Gives -1 for an article that no family has; pActivate tests for that before it uses the
    // result as an index. If the sorted list began 4, 15, 21, article 15 would get row 1.
    return static_cast<int>(slipArticles().indexOf(article));
}

QString slipCaption(int n) {
    // Goes back from the row index to the article and from there to its family, so `n` must be a
    // valid index of slipArticles.
    return QStringLiteral("PPh ") +
           QString(CodeSets::familyOfArticle(slipArticles().at(n))->captions.profile);
}

// One line of a signers' frame: its caption and the numbers of the two boxes, name and position,
// that stand beside it.
struct SignerRow {
    QLatin1StringView caption;
    int name;
    int position;
};

// The box that keeps a profile column.
int boxOf(const QString& column) {
    // Compares the whole column name, case included, and passes over the boxes without a column.
    for (const ProfilBox& b : kBoxes)
        if (b.column && column == QLatin1StringView(b.column)) return b.index;
    // A family that names a column unknown to kBoxes is a programming error. It shows up as soon
    // as buildUi asks for the signer rows, outside the constructor's try block.
    throw std::logic_error("no profile box keeps that column");
}

// The signer rows of the families, in their order, from their signer
// columns; the officials' frame ends with the leader of the company.
QList<SignerRow> signerRows(bool proxy) {
    // The second argument of signerColumn chooses between the column of the name (false) and that
    // of the position (true); boxOf turns each into a box number.
    QList<SignerRow> rows;
    for (const FamilyDescriptor* f : FamilyDescriptor::all())
        rows.append({f->record->captions.profile, boxOf(f->signerColumn(proxy, false)),
                     boxOf(f->signerColumn(proxy, true))});
    if (!proxy) rows.append({QLatin1StringView{"Nama Pemimpin Perusahaan"}, 13, 29});
    return rows;
}

// The names run upwards and the positions downwards: "Tahunan 21" has its name in box 24
// (NmPjSPT21Thn) and its position in box 30 (JbtnPjSPT21Thn). signerFrame reads five entries
// through a bare pointer, so both annual tables must keep that length.
constexpr SignerRow kAnnualOfficialRows[] = {{QLatin1StringView{"Tahunan Orang Pribadi"}, 20, 34},
                                             {QLatin1StringView{"Tahunan Orang Pribadi Sederhana"}, 21, 33},
                                             {QLatin1StringView{"Tahunan Badan Rupiah"}, 22, 32},
                                             {QLatin1StringView{"Tahunan Badan Dolar"}, 23, 31},
                                             {QLatin1StringView{"Tahunan 21"}, 24, 30}};
// Here the positions run upwards from 35, but the names do not follow them: 51 comes first, then
// 55 down to 52. Check each pair against the columns in kBoxes before changing it.
constexpr SignerRow kAnnualProxyRows[] = {{QLatin1StringView{"Tahunan Orang Pribadi"}, 51, 35},
                                          {QLatin1StringView{"Tahunan Orang Pribadi Sederhana"}, 55, 36},
                                          {QLatin1StringView{"Tahunan Badan Rupiah"}, 54, 37},
                                          {QLatin1StringView{"Tahunan Badan Dolar"}, 53, 38},
                                          {QLatin1StringView{"Tahunan 21"}, 52, 39}};

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter moves on as Tab does: the same focus change, so the same checks.
void moveOn(QWidget* from) {
    // The made-up Tab passes through eventFilter once more. Since it is not an Enter it is not
    // turned into another Tab there, and it ends as an ordinary focus change.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

// Why the first save may not take `npwp`; empty when it may. The checks run
// in this order.
QString npwpRefusal(const QString& npwp) {
    // Stands before the office-code test, which fifteen zeros would fail as well, so that this
    // number gets its own message.
    if (npwp == QStringLiteral("000000000000000"))
        return QStringLiteral("Data NPWP Tidak Boleh Sama Dengan 00.000.000.0-000.000");
    if (npwp.isEmpty()) return QStringLiteral("Data NPWP Harus Diisi");
    if (npwp.size() != 15) return QStringLiteral("Data NPWP Harus 15 Karakter");
    // Safe to cut out here because the length is known by now. "012345678000000" has fifteen
    // digits but "000" at 9 to 11, and is refused on this line.
    if (npwp.mid(9, 3) == QStringLiteral("000")) return QStringLiteral("Kode KPP Tidak Valid");
    if (!IsValidNPWP(npwp)) return QStringLiteral("NPWP Tersebut Tidak Valid");
    return {};
}

void setMainPanel(int panel, const QString& text) {
    // Does nothing while no main menu exists, so a save can call it in either way of opening the
    // window.
    if (frmMenu* menu = frmMenu::instance()) menu->setPanel(panel, text);
}

}  // namespace

// The widgets must exist before pLoad fills them. If the profile cannot be read, the error is
// shown and the window still opens, locked and with the defaults set so far. The activation
// handler is attached last and works on what pLoad left.
FrmProfile::FrmProfile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProfile"));
    setWindowTitle(kCaption);
    setModal(true);
    buildUi();
    try {
        pLoad();
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    }
    mv::FormActivation::attach(this, [this] { mv::guarded([this] { pActivate(); }); });
}

FrmProfile::~FrmProfile() = default;

// Opens the window for the first start and waits until it closes. The tag can be set after
// construction because pLoad does not look at it; pActivate reads it once the window is activated.
// The result is true if at least one save succeeded, however the window was closed later.
bool FrmProfile::runInitialize(QWidget* parent) {
    FrmProfile window(parent);
    window.setTag(kInitialize);
    window.exec();
    return window.saved();
}

// Creates all widgets, lays them out on two pages and connects them. The profile boxes come first
// because the pages and the tab order fetch them by number through profil(). Values and locks are
// left to pLoad.
void FrmProfile::buildUi() {
    auto* root = new QVBoxLayout(this);
    // A dialog of a fixed size: the window manager draws no resize handle
    // under its buttons.
    root->setSizeConstraint(QLayout::SetFixedSize);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    root->addWidget(SSTab1);

    // Each box starts as a child of the window and moves under its page when a layout takes it.
    // The event filter is needed on all of them for Enter and for selecting the text on focus.
    for (const ProfilBox& b : kBoxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtProfil_%1").arg(b.index));
        switch (b.kind) {
            case BoxClass::Text:
                mv::KeyFilter::upperText(b.maxLength, kRefused).apply(box);
                break;
            case BoxClass::Number:
                mv::KeyFilter::digits(b.maxLength).apply(box);
                break;
            case BoxClass::OfficeCode:
                mv::KeyFilter::digits(b.maxLength).apply(box);
                box->setReadOnly(true);  // filled from the NPWP only
                break;
        }
        box->installEventFilter(this);
        txtProfil_.insert(b.index, box);
    }

    // ---- Page "Bagian 1"
    auto* page1 = new QWidget;
    auto* page1Layout = new QVBoxLayout(page1);
    auto* frame = new QGroupBox(QStringLiteral("Informasi Profile"), page1);
    page1Layout->addWidget(frame);
    auto* form = new QFormLayout(frame);

    mskNPWP = new mv::NpwpBox(this);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    mskNPPKP = new mv::NpwpBox(this);
    mskNPPKP->setObjectName(QStringLiteral("mskNPPKP"));
    mskNPPKP->setReadOnly(true);  // always a copy of the NPWP
    // The cast gives the list one element type; the two NPWP boxes then share the Enter handling
    // of eventFilter.
    for (QLineEdit* box : {static_cast<QLineEdit*>(mskNPWP), static_cast<QLineEdit*>(mskNPPKP)})
        box->installEventFilter(this);

    auto picker = [this](const char* name, const QString& format) {
        auto* p = new QDateEdit(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setDisplayFormat(format);
        p->setLocale(mv::vb::displayLocale());
        p->installEventFilter(this);
        DatePicker::tabLeaves(p);
        return p;
    };
    DTPicker4 = picker("DTPicker4", QStringLiteral("dd/MM/yyyy"));
    DTPicker3 = picker("DTPicker3", QStringLiteral("dd/MM/yyyy"));
    DTPicker1 = picker("DTPicker1", QStringLiteral("MMMM-yyyy"));
    DTPicker2 = picker("DTPicker2", QStringLiteral("MMMM-yyyy"));
    // The pickers show months and hold the days the profile stores: the
    // first day of the start's month, the last day of the end's. The end
    // follows the start, twelve months on.
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // setDate fires this signal again, so the handler returns after correcting the day and
        // leaves the rest to the second call. Picking 17 March first becomes 1 March, and only
        // then is the end of the book year set.
        if (const QDate first = ProfileStore::firstDayOfMonth(d); first != d) {
            DTPicker1->setDate(first);
            return;
        }
        DTPicker2->setDate(ProfileStore::bookYearEnd(d));
    });
    connect(DTPicker2, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // The inner call ends at once, because the corrected date is already the last day of its
        // month.
        if (const QDate last = ProfileStore::lastDayOfMonth(d); last != d) DTPicker2->setDate(last);
    });

    cbJenisWP = new QComboBox(this);
    cbJenisWP->setObjectName(QStringLiteral("cbJenisWP"));
    cbJenisWP->installEventFilter(this);

    auto withHint = [this](QWidget* w, const QString& hint) {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(w);
        h->addWidget(new QLabel(hint, row));
        h->addStretch();
        return row;
    };
    form->addRow(QStringLiteral("NPWP Pemotong/Pemungut Pajak"), mskNPWP);
    form->addRow(QStringLiteral("Nama Pemotong/Pemungut Pajak"), profil(2));
    form->addRow(QStringLiteral("Alamat PKP"), profil(3));
    form->addRow(QStringLiteral("Nomor Pengukuhan PKP"), mskNPPKP);
    form->addRow(QStringLiteral("Tgl Pengukuhan PKP"), withHint(DTPicker4, QStringLiteral("(DD/MM/YYYY)")));
    form->addRow(QStringLiteral("Kota"), profil(4));
    form->addRow(QStringLiteral("Kode Pos"), profil(5));
    form->addRow(QStringLiteral("Telepon"), profil(6));
    form->addRow(QStringLiteral("Nomor Fax"), profil(18));
    form->addRow(QStringLiteral("Merek Usaha"), profil(7));
    form->addRow(QStringLiteral("Ijin Sentralisasi No"), profil(8));
    form->addRow(QStringLiteral("Tgl Ijin"), withHint(DTPicker3, QStringLiteral("(DD/MM/YYYY)")));
    form->addRow(QStringLiteral("Nama Kantor Pelayan Pajak (KPP)"), profil(19));
    form->addRow(QStringLiteral("Jenis Usaha"), profil(9));
    form->addRow(QStringLiteral("KLU"), profil(10));
    form->addRow(QStringLiteral("Jenis WP"), cbJenisWP);
    {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(DTPicker1);
        h->addWidget(new QLabel(QStringLiteral("s/d"), row));
        h->addWidget(DTPicker2);
        h->addStretch();
        form->addRow(QStringLiteral("Tahun Buku"), row);
    }
    {
        // The invoice series row is kept but not shown.
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(profil(11));
        h->addWidget(profil(1));
        auto* label = new QLabel(QStringLiteral("Kode Seri Faktur Pajak"), this);
        form->addRow(label, row);
        label->hide();
        row->hide();
    }
    SSTab1->addTab(page1, QStringLiteral("Bagian 1"));

    // ---- Page "Bagian 2"
    auto* page2 = new QWidget;
    auto* page2Layout = new QVBoxLayout(page2);
    // Builds one signers' frame: a heading, the rows of the families, then the five annual rows.
    // Only the annual labels are hidden here; pLoad hides the boxes beside them.
    auto signerFrame = [&](const QString& caption, const QList<SignerRow>& rows, const SignerRow* annual) {
        auto* box = new QGroupBox(caption, page2);
        auto* grid = new QGridLayout(box);
        // The two frames' columns line up: the widest caption of either.
        grid->setColumnMinimumWidth(
            0, box->fontMetrics().horizontalAdvance(QStringLiteral("Nama Pemimpin Perusahaan")) + 8);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Nama"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Jabatan"), box), 0, 2);
        int r = 1;
        for (const SignerRow& row : rows) {
            grid->addWidget(new QLabel(QString(row.caption), box), r, 0);
            grid->addWidget(profil(row.name), r, 1);
            grid->addWidget(profil(row.position), r, 2);
            ++r;
        }
        for (int i = 0; i < 5; ++i, ++r) {
            auto* label = new QLabel(QString(annual[i].caption), box);
            grid->addWidget(label, r, 0);
            grid->addWidget(profil(annual[i].name), r, 1);
            grid->addWidget(profil(annual[i].position), r, 2);
            label->hide();
        }
        page2Layout->addWidget(box);
    };
    signerFrame(QStringLiteral("Nama Pejabat Penandatangan"), signerRows(false), kAnnualOfficialRows);
    signerFrame(QStringLiteral("Nama Kuasa Penandatangan"), signerRows(true), kAnnualProxyRows);

    auto* slipFrame = new QGroupBox(QStringLiteral("Format Nomor/Kode Bukti Potong REd Evuv"), page2);
    auto* slipGrid = new QGridLayout(slipFrame);
    // `n` is the place of the article in ascending order, not the row on the screen, and the
    // object names carry it too.
    for (int n = 0; n < 5; ++n) {
        txtAutoNo_[n] = new QLineEdit(this);
        txtAutoNo_[n]->setObjectName(QStringLiteral("txtAutoNo_%1").arg(n));
        txtAutoNo_[n]->setAlignment(Qt::AlignRight);
        mv::KeyFilter::digits(6).apply(txtAutoNo_[n]);
        txtAutoNo_[n]->installEventFilter(this);
        txtFormat_[n] = new QLineEdit(this);
        txtFormat_[n]->setObjectName(QStringLiteral("txtFormat_%1").arg(n));
        mv::KeyFilter::text(24, kRefused).apply(txtFormat_[n]);
        txtFormat_[n]->installEventFilter(this);
    }
    // Here the screen row follows the families' order and slipRowOf finds the boxes that belong to
    // it. Using `row` as the index would put the boxes beside the wrong captions whenever the two
    // orders differ.
    for (int row = 0; row < 5; ++row) {
        const int n = slipRowOf(FamilyDescriptor::all().at(row)->article);
        slipGrid->addWidget(new QLabel(slipCaption(n), slipFrame), row, 0);
        slipGrid->addWidget(txtAutoNo_[n], row, 1);
        slipGrid->addWidget(txtFormat_[n], row, 2);
    }
    page2Layout->addWidget(slipFrame);
    SSTab1->addTab(page2, QStringLiteral("Bagian 2"));

    // ---- Buttons
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in an entry box
        // would then press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdModify = button("cmdModify", QStringLiteral("&Ubah"));
    cmdSave = button("cmdSave", QStringLiteral("&Simpan"));
    cmdPindahKPP = button("cmdPindahKPP", QStringLiteral("&Pindah KPP"));
    cmdCloseForm = button("cmdCloseForm", QStringLiteral("&Tutup"));
    root->addLayout(buttons);
    // Moving to the close button does not set off the NPWP check, so a user without a valid number
    // can still leave the window.
    mv::Validation::setCausesValidation(cmdCloseForm, false);

    connect(cmdModify, &QPushButton::clicked, this, mv::guardedSlot(this, &FrmProfile::cmdModify_Click));
    connect(cmdSave, &QPushButton::clicked, this, mv::guardedSlot(this, &FrmProfile::cmdSave_Click));
    connect(cmdPindahKPP, &QPushButton::clicked, this,
            mv::guardedSlot(this, &FrmProfile::cmdPindahKPP_Click));
    connect(cmdCloseForm, &QPushButton::clicked, this, &QDialog::reject);

    // Leaving page "Bagian 1" leaves the NPWP box too, and hides it, so its
    // check runs here: the first NPWP cannot be skipped by a change of page.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // A refused number makes npwpRefused go back to page 0, which fires this signal again
        // while the check is still running; the index and the flag both stop a second check.
        if (index == 0 || checkingPage_) return;
        checkingPage_ = true;
        mv::guarded([this] { npwpRefused(); });
        checkingPage_ = false;
    });

    // A check that could not run lets the focus go on, after its message.
    mv::Validation::attach(mskNPWP, [this] {
        bool ok = true;
        mv::guarded([&] { ok = mskNPWP_Validate(); });
        return ok;
    });

    // Keyboard order: page 1 top to bottom; page 2 the official signers row
    // by row, the proxies, then the slip rows.
    QList<QWidget*> order{mskNPWP,    profil(2), profil(3),  mskNPPKP,  DTPicker4, profil(4),
                          profil(5),  profil(6), profil(18), profil(7), profil(8), DTPicker3,
                          profil(19), profil(9), profil(10), cbJenisWP, DTPicker1, DTPicker2};
    // Only the rows of signerRows are listed; the annual boxes are hidden and take no focus, so
    // they have no place in the order.
    for (const SignerRow& r : signerRows(false)) order << profil(r.name) << profil(r.position);
    for (const SignerRow& r : signerRows(true)) order << profil(r.name) << profil(r.position);
    for (const FamilyDescriptor* f : FamilyDescriptor::all()) {
        const int n = slipRowOf(f->article);
        order << txtAutoNo_[n] << txtFormat_[n];
    }
    order << cmdModify << cmdSave << cmdPindahKPP << cmdCloseForm;
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Gives boxes 2 to 55, the ones that are cleared, locked and unlocked together. Box 1 is left out
// because it follows the NPWP: pLoad locks it and editing never opens it.
QList<QLineEdit*> FrmProfile::profileBoxes() const {
    QList<QLineEdit*> boxes;
    for (int i = 2; i <= 55; ++i) boxes << profil(i);
    return boxes;
}

// Places the window at its first showing only, so a window that the user has moved keeps its
// position when shown again. Without a parent the placing is left to the system.
void FrmProfile::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
            // Centred on the main window, 600 twips higher.
            const QRect m = main->frameGeometry();
            QPoint at(m.x() + (m.width() - width()) / 2,
                      m.y() + (m.height() - height()) / 2 - mv::twipsToPixels(600));
            // Never above or left of the screen's free area, so that the title
            // bar stays in reach on a low screen.
            if (const QScreen* screen = main->screen()) {
                const QRect free = screen->availableGeometry();
                // QRect::right() is the last pixel inside, hence the + 1: with a free area of 0 to
                // 1365 and a window 800 wide, x can be at most 566. The outer max wins when the
                // window is larger than the area, so its left and top edges stay visible.
                at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - width())));
                at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - height())));
            }
            move(at);
        }
    }
    QDialog::showEvent(event);
}

// Puts the window into its locked state with default values, then lays the stored profile over
// them. Without a stored record it returns early, and profileExists_ stays false, which marks a
// first entry. It leaves the buttons and slip rows to pActivate, so a reload needs both, in this
// order.
void FrmProfile::pLoad() {
    mv::BusyCursor busy;
    profileExists_ = false;
    modify_ = false;

    cbJenisWP->clear();
    cbJenisWP->addItems({QStringLiteral("Pemungut"), QStringLiteral("Bukan Pemungut")});
    cbJenisWP->setCurrentIndex(-1);
    mv::setEntryLocked(cbJenisWP, true);

    for (QLineEdit* box : profileBoxes()) {
        box->clear();
        mv::setEntryLocked(box, true);
    }
    for (int i = 1; i <= 55; ++i) {
        // The annual boxes are put out of reach one by one but remain in profileBoxes and kBoxes,
        // so their values are still loaded and written back unchanged.
        if (!isAnnualBox(i)) continue;
        profil(i)->setEnabled(false);
        profil(i)->setFocusPolicy(Qt::NoFocus);
        profil(i)->hide();
    }
    for (int n = 0; n < 5; ++n) mv::setEntryLocked({txtAutoNo_[n], txtFormat_[n]}, true);
    mv::setEntryLocked({mskNPWP, mskNPPKP, profil(1)}, true);

    const QDate today = mv::clock().today();
    DTPicker4->setDate(today);
    DTPicker3->setDate(today);
    DTPicker1->setDate(ProfileStore::firstDayOfMonth(today));
    // Set here as well, because the start picker sends no signal when it already holds that date
    // and its end would then not be renewed.
    DTPicker2->setDate(ProfileStore::bookYearEnd(today));
    for (QDateEdit* p : {DTPicker1, DTPicker2, DTPicker3, DTPicker4}) p->setEnabled(false);

    mv::Recordset rs = ProfileStore::readProfile();
    if (rs.isEmpty()) return;
    profileExists_ = true;
    rs.moveFirst();
    // Tells a NULL column from an empty text: for NULL the callers leave the box as the reset
    // above made it.
    auto text = [&rs](const char* column) -> std::optional<QString> {
        const QVariant v = rs.value(QString::fromLatin1(column));
        if (mv::vb::IsNull(v)) return std::nullopt;
        return v.toString();
    };
    for (const ProfilBox& b : kBoxes) {
        if (!b.column) continue;
        if (auto v = text(b.column)) profil(b.index)->setText(*v);
    }
    if (auto v = text("NPWP")) mskNPWP->setDigits(*v);
    if (auto v = text("NPPKP")) mskNPPKP->setDigits(*v);
    auto date = [&rs](const char* column, QDateEdit* picker) {
        const QVariant v = rs.value(QString::fromLatin1(column));
        if (!mv::vb::IsNull(v)) picker->setDate(v.toDateTime().date());
    };
    date("TGL_PENGUKUHAN", DTPicker4);
    date("TGL_IJIN", DTPicker3);
    // The start must be set before the end. Changing the start makes its handler overwrite the end
    // with a computed one, and the stored end then replaces that; if the stored end is NULL, the
    // computed one stays.
    date("TAHUN_BUKU_AWAL", DTPicker1);
    date("TAHUN_BUKU_AKHIR", DTPicker2);
    // A stored text that is not in the list gives -1, so nothing is selected and cmdSave_Click
    // will ask for a choice.
    if (auto v = text("JENIS_WP")) cbJenisWP->setCurrentIndex(cbJenisWP->findText(*v));
    if (auto v = text("KODE_FAKTUR")) {
        // Drops the last three characters, the office code: "ABCDE901" leaves "ABCDE". The max is
        // needed for values shorter than three, as QString::left returns the whole string for a
        // negative length.
        profil(11)->setText(v->left(std::max<qsizetype>(0, v->size() - 3)));
        // The office code is taken from the NPWP and not from the end of KODE_FAKTUR, so it agrees
        // with the number shown: "012345678901000" gives "901".
        profil(1)->setText(text("NPWP").value_or(QString()).mid(9, 3));
    }
}

// Fills the slip rows, goes to the first page and sets the buttons for viewing. With the
// INITIALIZE tag it then goes on into edit mode. It uses profileExists_, so pLoad must have run
// before it.
void FrmProfile::pActivate() {
    try {
        const mv::Recordset rs = ProfileStore::readSlipSettings();
        if (rs.isEmpty()) {
            for (int n = 0; n < 5; ++n) {
                txtAutoNo_[n]->setText(QStringLiteral("000000"));
                txtFormat_[n]->setText(CodeSets::defaultNoBuktiSuffix(slipArticles().at(n)));
            }
        } else {
            // The rows are emptied first, so an article without a stored setting stays blank; the
            // defaults are used only when there are no settings at all.
            for (int n = 0; n < 5; ++n) {
                txtAutoNo_[n]->clear();
                txtFormat_[n]->clear();
            }
            mv::Recordset it = rs;
            for (it.moveFirst(); !it.eof(); it.moveNext()) {
                const QVariant pasal = it.value(QStringLiteral("PASAL"));
                if (mv::vb::IsNull(pasal)) continue;
                const int n = slipRowOf(static_cast<int>(mv::vb::CLng(pasal)));
                // Settings for an article that no family has are passed over, because -1 must not
                // reach the arrays.
                if (n < 0) continue;
                const QVariant noUrut = it.value(QStringLiteral("NO_URUT"));
                txtAutoNo_[n]->setText(mv::vb::IsNull(noUrut) ? QString() : mv::vb::CStr(noUrut));
                const QVariant suffix = it.value(QStringLiteral("FORMAT_STRING"));
                if (!mv::vb::IsNull(suffix)) txtFormat_[n]->setText(suffix.toString());
            }
        }

        SSTab1->setCurrentIndex(0);
        shell().gKdForm = kCaption;
        // Must come before the call of cmdModify_Click below, which enables this button again for
        // the first start.
        cmdSave->setEnabled(false);
        cmdModify->setFocus();

        if (tag_ != kInitialize) {
            // Offered only as long as no move is on record. cmdPindahKPP_Click calls this method
            // again after a move, and the visibility is then decided anew.
            cmdPindahKPP->setVisible(ProfileStore::kppHistoryEmpty());
        } else {
            if (profileExists_) {
                mskNPWP->setEnabled(false);
                mskNPWP->setFocusPolicy(Qt::NoFocus);
                cbJenisWP->setEnabled(false);
            }
            cmdPindahKPP->hide();
            cmdModify_Click();
        }
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    }
}

// An unknown office code leaves box 19 as it is, so a name already loaded or typed is not wiped
// out.
void FrmProfile::fillOfficeName(const QString& officeCode) {
    if (auto name = ProfileStore::officeName(officeCode)) profil(19)->setText(name->toUpper());
}

// Opens the boxes for editing. With a stored profile the NPWP and Jenis WP stay fixed and the
// number is taken from the shell; otherwise the NPWP box is opened and gets the focus first.
void FrmProfile::cmdModify_Click() {
    mv::setEntryLocked(cbJenisWP, false);
    for (QLineEdit* box : profileBoxes()) mv::setEntryLocked(box, false);
    for (int n = 0; n < 5; ++n) mv::setEntryLocked({txtAutoNo_[n], txtFormat_[n]}, false);
    // The end of the book year is left out: it is computed from the start and never picked by
    // hand.
    for (QDateEdit* p : {DTPicker1, DTPicker3, DTPicker4}) p->setEnabled(true);

    cmdModify->setEnabled(false);
    cmdSave->setEnabled(true);
    // From here on eventFilter reformats the slip numbers, and the NPWP checks are active if no
    // profile exists yet.
    modify_ = true;
    SSTab1->setCurrentIndex(0);

    if (profileExists_) {
        const QString npwp = shell().gNPWP;
        mskNPWP->setDigits(npwp);
        mskNPWP->setEnabled(false);
        mskNPWP->setFocusPolicy(Qt::NoFocus);
        mskNPPKP->setDigits(mskNPWP->digits());
        profil(1)->setText(npwp.mid(9, 3));
        cbJenisWP->setEnabled(false);
        profil(2)->setFocus();
        fillOfficeName(npwp.mid(9, 3));
    } else {
        mv::setEntryLocked(mskNPWP, false);
        mskNPWP->setFocus();
    }
}

// Runs the first-entry checks where the NPWP box may not have the focus: at a change of page and
// before a save. True means refused, the opposite of mskNPWP_Validate, and it then also brings the
// user back to the box. Once a profile exists, or outside editing, it refuses nothing.
bool FrmProfile::npwpRefused() {
    if (profileExists_ || !modify_) return false;
    const QString refusal = npwpRefusal(mskNPWP->digits());
    if (refusal.isEmpty()) return false;
    SSTab1->setCurrentIndex(0);
    mv::info(refusal);
    mskNPWP->setFocus();
    return true;
}

// Runs when the focus leaves the NPWP box; false holds it there. A number that passes is copied to
// the NPPKP box and its office code fills boxes 1 and 19: "012345678901000" gives code "901".
bool FrmProfile::mskNPWP_Validate() {
    if (profileExists_ || !modify_) return true;
    const QString npwp = mskNPWP->digits();
    if (const QString refusal = npwpRefusal(npwp); !refusal.isEmpty()) {
        mv::info(refusal);
        return false;
    }
    mskNPPKP->setDigits(npwp);
    profil(1)->setText(npwp.mid(9, 3));
    profil(2)->setFocus();
    fillOfficeName(npwp.mid(9, 3));
    return true;
}

// Asks for confirmation, checks the required entries one after another and then saves. At the
// first failed check it returns with the window still in edit mode, so nothing typed is lost.
void FrmProfile::cmdSave_Click() {
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), mv::Buttons::YesNoCancel,
                   mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    if (profil(2)->text().trimmed().isEmpty())
        return mv::info(QStringLiteral("Nama Pemotong/Pemungut Pajak Belum Diisi"));
    if (profil(3)->text().trimmed().isEmpty())
        return mv::info(QStringLiteral("Alamat Pemotong/Pemungut Pajak Belum Diisi"));
    if (profil(10)->text().trimmed().isEmpty()) {
        // The message stands over the KLU box's page, brought forward
        // first; then the user is sent to the box to fill, not left where
        // the message gave the focus back.
        SSTab1->setCurrentIndex(0);
        mv::info(QStringLiteral("KLU Belum Diisi"));
        profil(10)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (cbJenisWP->currentIndex() < 0) return mv::info(QStringLiteral("Jenis WP Belum Dipilih"));
    // The NPWP of the first save is kept for good: never one its checks refuse.
    if (npwpRefused()) return;

    {
        // The block ends the busy cursor before the success message appears. If the save fails,
        // the method returns from here, and saved_ and the edit mode are left as they were.
        mv::BusyCursor busy;
        if (!SaveProfile()) return;
    }
    saved_ = true;
    mv::info(QStringLiteral("Data Berhasil Disimpan"));
    // From now on the NPWP is fixed: the next cmdModify_Click takes the branch for a stored
    // profile.
    profileExists_ = true;
    setViewMode();
    if (frmMenu* menu = frmMenu::instance()) {
        // Only a logged-in user with no work window open gets the set-up
        // menu back; before a login it stays locked.
        QAction* setting = menu->item(QStringLiteral("mnuSetting"));
        if (setting && mCommon::MenuPermission() && menu->menuLock().count() == 0) setting->setEnabled(true);
    }
    modify_ = false;
    cmdCloseForm->setFocus();
}

// Gathers the boxes, writes profile and slip settings inside one ActionScope, and only then
// updates the shell and the status bar. It returns false if the commit fails; the shell then still
// holds the old values.
bool FrmProfile::SaveProfile() {
    QVariantMap columns;
    // The hidden annual boxes are included, so each save writes their loaded values back.
    for (const ProfilBox& b : kBoxes)
        if (b.column) columns.insert(QString::fromLatin1(b.column), profil(b.index)->text().trimmed());
    columns.insert(QStringLiteral("JENIS_WP"), cbJenisWP->currentText());
    columns.insert(QStringLiteral("TGL_PENGUKUHAN"), DTPicker4->date());
    columns.insert(QStringLiteral("TGL_IJIN"), DTPicker3->date());
    columns.insert(QStringLiteral("TAHUN_BUKU_AWAL"), DTPicker1->date());
    columns.insert(QStringLiteral("TAHUN_BUKU_AKHIR"), DTPicker2->date());
    // Joins series and office code in the order pLoad takes them apart: "ABCDE" and "901" give
    // "ABCDE901".
    columns.insert(QStringLiteral("KODE_FAKTUR"), profil(11)->text().trimmed() + profil(1)->text().trimmed());

    QList<ProfileStore::SlipSetting> slips;
    for (int n = 0; n < 5; ++n)
        slips.append(
            {slipArticles().at(n), txtAutoNo_[n]->text().trimmed(), txtFormat_[n]->text().trimmed()});

    const QString npwp = mskNPWP->digits();
    mv::ActionScope scope;
    ProfileStore::pSimpanProfile(columns, npwp, slips);
    if (!scope.commit()) return false;

    // Only what landed reaches the shell and the status bar.
    const QString name = columns.value(QStringLiteral("NAMA_WP_PROFILE")).toString();
    Shell& s = shell();
    s.gNPWP = npwp;
    s.gNamaWP = name;
    s.gAlamatWP = columns.value(QStringLiteral("ALAMAT")).toString();
    s.gJenisWP = cbJenisWP->currentText().trimmed();
    const QDateTime now = mv::clock().now();
    setMainPanel(2, name);
    setMainPanel(3, mv::vb::Format(npwp, kNpwpPattern));
    setMainPanel(1, mv::vb::Format(now.date(), QStringLiteral("DD/MM/YYYY")));
    setMainPanel(4, now.time().toString(QStringLiteral("HH:mm:ss")));
    return true;
}

// The counterpart of cmdModify_Click: locks the entries and swaps the two buttons. It does not
// reset modify_, which its caller does itself.
void FrmProfile::setViewMode() {
    mv::setEntryLocked(cbJenisWP, true);
    for (QLineEdit* box : profileBoxes()) mv::setEntryLocked(box, true);
    for (int n = 0; n < 5; ++n) mv::setEntryLocked({txtAutoNo_[n], txtFormat_[n]}, true);
    mv::setEntryLocked({mskNPWP, mskNPPKP}, true);
    for (QDateEdit* p : {DTPicker1, DTPicker2, DTPicker3, DTPicker4}) p->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdModify->setEnabled(true);
}

// Moves the taxpayer to another tax office. Cancelling or choosing the present office changes
// nothing, and a code without an office name is refused before anything is written. Otherwise the
// stored data is moved in one action, and the window is then loaded again from it.
void FrmProfile::cmdPindahKPP_Click() {
    frmPindahKPP dialog(this);
    dialog.exec();
    if (!dialog.blnOK) return;
    const QString oldNpwp = shell().gNPWP;
    const QString code = dialog.strKdKPP;
    if (code == oldNpwp.mid(9, 3)) return;
    if (!ProfileStore::officeName(code)) {
        mv::info(QStringLiteral("Kode KPP Tersebut Tidak Terdaftar Pada Referensi KPP"));
        return;
    }
    const QString newNpwp = ProfileStore::movedNpwp(oldNpwp, code);
    {
        mv::ActionScope scope;
        // The shell still holds the old number here; it gets the new one after the commit, so a
        // failed move leaves both sides on the old NPWP.
        ProfileStore::moveOffice(oldNpwp, newNpwp);
        if (!scope.commit()) return;
    }
    shell().gNPWP = newNpwp;
    setMainPanel(3, mv::vb::Format(newNpwp, kNpwpPattern));
    mv::info(QStringLiteral("Kode KPP Berhasil Diupdate"));
    mCommon::DisableArticleMenus();
    // Repeats the steps of opening the window: pLoad resets the flags and boxes, then pActivate
    // reads the slip settings and decides whether the move button is still offered.
    pLoad();
    pActivate();
}

// Handles focus and keys for the widgets that buildUi registered. On focus it prepares the text
// for overtyping; on Enter it moves to the next field. Returning true swallows the key, while
// everything not handled goes on to QDialog.
bool FrmProfile::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QDialog::eventFilter(watched, event);
    const bool isAutoNo = std::find(std::begin(txtAutoNo_), std::end(txtAutoNo_), w) != std::end(txtAutoNo_);
    const bool isFormat = std::find(std::begin(txtFormat_), std::end(txtFormat_), w) != std::end(txtFormat_);
    // A widget that is not a line edit casts to null, which the map does not hold, so it gives 0
    // just as the NPWP boxes do.
    const bool isProfil = txtProfil_.key(qobject_cast<QLineEdit*>(w), 0) != 0;

    if (event->type() == QEvent::FocusIn && modify_ && (isAutoNo || isFormat || isProfil)) {
        auto* box = static_cast<QLineEdit*>(w);
        // Shows the number without its leading zeros while it is edited: "000012" becomes "12". An
        // empty box is left empty, since the conversion would turn it into "0".
        if (isAutoNo && !box->text().isEmpty()) box->setText(QString::number(box->text().toLongLong()));
        // Waits until the event in progress is done, because the mouse click that gave the focus
        // would otherwise clear the selection. With `box` as context the call is dropped if the
        // box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut && modify_ && isAutoNo) {
        auto* box = static_cast<QLineEdit*>(w);
        // Pads the number back to six digits when the focus leaves: "12" becomes "000012", and an
        // empty box becomes "000000".
        box->setText(box->text().trimmed().rightJustified(6, u'0'));
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = isEnter(key);
        // Only the plain Tab counts; going backwards with Shift+Tab keeps its usual course.
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
        if (w == DTPicker1 || w == DTPicker2) {
            if (enter || tab) {
                // The next field is on the other page, so the page is turned first; a box on a
                // hidden page cannot take the focus.
                SSTab1->setCurrentIndex(1);
                profil(15)->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (w == DTPicker3 || w == DTPicker4 || w == cbJenisWP) {
            if (enter || tab) {
                // These targets repeat the tab order set in buildUi: 19 after the permit date, 4
                // after the NPPKP date, and the start of the book year after Jenis WP. A change in
                // one place needs the same change in the other.
                QWidget* next = w == DTPicker3   ? static_cast<QWidget*>(profil(19))
                                : w == DTPicker4 ? static_cast<QWidget*>(profil(4))
                                                 : static_cast<QWidget*>(DTPicker1);
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (w == mskNPWP || w == mskNPPKP) {
            if (enter) {
                moveOn(w);
                return true;
            }
            if (w == mskNPWP && modify_ && profileExists_ && !tab && key->key() != Qt::Key_Backtab) {
                mv::info(QStringLiteral("Anda Tidak Dapat Merubah Data NPWP dan NPPKP Pada Tabel Profile"));
                return true;
            }
        } else if (isAutoNo || isFormat || isProfil) {
            if (enter) {
                // Enter is swallowed even when the window is only being viewed, but it moves the
                // focus only while editing.
                if (modify_) moveOn(w);
                return true;  // never the dialog's default button
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The profile window of the menu (modal, through the window registry) and of
// the first start.
namespace {
// Opened this way the window carries no INITIALIZE tag, so pActivate leaves it locked until the
// user chooses to edit.
const mv::WindowRegistration kProfileWindow(QStringLiteral("FrmProfile"), [](QWidget* parent) {
    return std::make_unique<FrmProfile>(parent);
});
// The constant exists only so that its initializer runs at program start and hands over the
// handler. The handler drops the result of runInitialize, so whoever calls it is not told whether
// a profile was saved.
const bool kInitialProfile = [] {
    MenuHandlers::registerInitialProfile([](QWidget* parent) { FrmProfile::runInitialize(parent); });
    return true;
}();
}  // namespace
