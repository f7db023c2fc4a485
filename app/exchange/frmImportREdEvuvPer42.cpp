/*
 * Lets the user pick an article, a period and a correction number, reads a file of withholding
 * slips, lists its lines as valid or refused, and stores the valid ones after a confirmation.
 * Control runs from browse to load to insert, and SetButtons opens these steps one after another.
 * Loading first asks SlipImport for admission, then gathers the stored data to compare with, then
 * sends the file's lines through one checker into store_, which both lists show. The layout in
 * loaded_ must stay the same from load to insert, because titles, row width and the stored fields
 * are derived from it. Changing the article or period drops the loaded rows.
 */
#include "frmImportREdEvuvPer42.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "CImporBP.h"
#include "ChildFrame.h"
#include "CodeSets.h"
#include "ExchangeWindows.h"
#include "Shell.h"
#include "SlipImport.h"
#include "SlipImportItems.h"
#include "SlipRowChecks.h"
#include "mv/BusyCursor.h"
#include "mv/CloseQuery.h"
#include "mv/Guarded.h"
#include "mv/HelpService.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"

namespace {

constexpr int kHelpContext = 10029;
// Settings key of the folder last browsed: cmdBrowse_Click writes it after a choice and reads it
// for the next one.
const QString kFolderKey = QStringLiteral("SlipImport/Folder");
const QString kOlderRefused = QStringLiteral(" Impor sesuai dengan Per-42 belum dapat dilaksanakan");

// The ampersand in a caption marks the shortcut key and is not displayed, so "Pasal 2&1" reads
// "Pasal 21" and answers to Alt+1. The article is the plain number as text, which GetPasal later
// returns; "4 Ayat (2)" is kept as "4".
struct Option {
    const char* caption;
    const char* article;
};
const Option kOptions[5] = {{"REd Evuv Pasal 2&1 dan/atau Pasal 26", "21"},
                            {"REd Evuv Pasal 2&2", "22"},
                            {"REd Evuv Pasal 2&3 dan/atau Pasal 26", "23"},
                            {"REd Evuv Pasal &4 Ayat (2)", "4"},
                            {"REd Evuv Pasal 1&5", "15"}};

// An article is offered when its family is built and its import part is
// registered whole.
bool offered(const QString& article) {
    return CodeSets::isOffered(article.toInt()) && SlipImport::registered(article);
}

// The view does not own its model; the window, as the model's parent, does. Fixed, equal row
// heights spare the view from measuring the rows of a long file, and with sorting off the rows
// keep the order of the store.
QTableView* rowList(QWidget* parent, const char* name, SlipImportLoad::RowModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSortingEnabled(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setWordWrap(false);
    return view;
}

// The file's width for the article and layout.
int widthOf(const QString& article, CodeSets::Layout layout) {
    // Gives 0 when no import part is found for the article.
    const auto a = SlipImportArticles::instance().create(article);
    return a ? a->width(layout) : 0;
}

// Trimmed and case-folded values, so " ab1 " and "AB1" become one entry. A null recordset gives an
// empty set; a caller that must tell failure from "nothing stored" has to test the recordset
// first, as cmdLoad_Click does.
QSet<QString> folded(mv::Recordset rs, const QString& field) {
    QSet<QString> out;
    if (!rs) return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.insert(rs.value(field).toString().trimmed().toCaseFolded());
    return out;
}

// Unlike folded, keeps spelling, order and duplicates, and does not test for a null recordset; the
// caller does that before calling.
QStringList names(mv::Recordset rs, const QString& field) {
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(field).toString();
    return out;
}

}  // namespace

frmImportREdEvuvPer42::frmImportREdEvuvPer42(QWidget* parent, Mode mode) : QWidget(parent), mode_(mode) {
    setObjectName(mode == Mode::Per42 ? QStringLiteral("frmImportREdEvuvPer42")
                                      : QStringLiteral("frmImportREdEvuv"));
    setWindowTitle(QStringLiteral("Impor Bukti Potong REd Evuv"));
    // Both models look at the same store_, one for the valid rows and one for the refused. They
    // are made before the views because rowList attaches them at once.
    validModel_ = new SlipImportLoad::RowModel(store_, false, this);
    errorModel_ = new SlipImportLoad::RowModel(store_, true, this);
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* frameArticle = new QGroupBox(QStringLiteral("Pilih Pasal Yang Akan Di impor :"), this);
    auto* articles = new QVBoxLayout(frameArticle);
    for (int i = 0; i < 5; ++i) {
        optPasal[i] = new QRadioButton(QString::fromLatin1(kOptions[i].caption), frameArticle);
        optPasal[i]->setObjectName(QStringLiteral("optPasal_%1").arg(i));
        // GetPasal reads the article back from this property, so the caption can be reworded
        // freely.
        optPasal[i]->setProperty("article", QString::fromLatin1(kOptions[i].article));
        optPasal[i]->setEnabled(offered(QString::fromLatin1(kOptions[i].article)));
        articles->addWidget(optPasal[i]);
        // The clicked signal comes from the user's action and not from setChecked, which is why
        // the constructor calls SetListColumns itself at its end. Names collected from a file of
        // the former article are dropped here, since clearLists leaves them alone.
        connect(optPasal[i], &QRadioButton::clicked, this, [this] {
            mv::guarded([this] {
                exchanges_.clear();
                commodities_.clear();
                SetListColumns();
            });
        });
    }
    top->addWidget(frameArticle);
    auto* period = new QGridLayout;
    cmbMsPajak = ExchangeWindows::monthBox(this);
    DtThPajak = ExchangeWindows::yearBox(this);
    TxtPembetulan = new QLineEdit(this);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    mv::KeyFilter::digits(2).apply(TxtPembetulan);
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    period->addWidget(label("Zuvu Pajak :", cmbMsPajak), 0, 0);
    period->addWidget(cmbMsPajak, 0, 1);
    period->addWidget(label("Tahun Pajak :", DtThPajak), 1, 0);
    period->addWidget(DtThPajak, 1, 1);
    period->addWidget(label("Pembetulan :", TxtPembetulan), 2, 0);
    period->addWidget(TxtPembetulan, 2, 1);
    period->setRowStretch(3, 1);
    top->addLayout(period);
    top->addStretch();
    root->addLayout(top);

    fileFrame_ = new ExchangeWindows::FileFrame(this);
    // Shortcuts to the widgets of the file frame, so the rest of the window can use them like its
    // own.
    txtFileName = fileFrame_->txtFileName;
    cmdBrowse = fileFrame_->cmdBrowse;
    cmdLoad = fileFrame_->cmdLoad;
    root->addWidget(fileFrame_);

    auto* frameValid = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Valid :"), this);
    auto* validLayout = new QVBoxLayout(frameValid);
    lvImport = rowList(frameValid, "lvImport", validModel_);
    validLayout->addWidget(lvImport, 1);
    auto* insertRow = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("&Impor Data Ke Database"), frameValid);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    insertRow->addWidget(cmdInsert);
    insertRow->addStretch();
    validLayout->addLayout(insertRow);
    root->addWidget(frameValid, 1);

    auto* frameError = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Invalid (Error) :"), this);
    auto* errorLayout = new QVBoxLayout(frameError);
    lvError = rowList(frameError, "lvError", errorModel_);
    errorLayout->addWidget(lvError, 1);
    root->addWidget(frameError, 1);

    auto* bottom = new QHBoxLayout;
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdTutup);
    root->addLayout(bottom);
    resize(980, 680);

    setTabOrder(optPasal[0], cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, TxtPembetulan);
    setTabOrder(TxtPembetulan, cmdBrowse);
    setTabOrder(cmdBrowse, cmdLoad);
    setTabOrder(cmdLoad, lvImport);
    setTabOrder(lvImport, cmdInsert);
    setTabOrder(cmdInsert, lvError);
    setTabOrder(lvError, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);
    for (QRadioButton* o : optPasal) {
        mv::Validation::enterMovesTo(o, cmbMsPajak);
        mv::Validation::setTabActsAsEnter(o);
    }
    mv::Validation::enterMovesTo(cmbMsPajak, DtThPajak);
    mv::Validation::enterMovesTo(DtThPajak, TxtPembetulan);
    mv::Validation::enterMovesTo(TxtPembetulan, cmdBrowse);
    // An emptied correction field is shown as 0 once editing ends, which is also what correction()
    // reads from empty text.
    connect(TxtPembetulan, &QLineEdit::editingFinished, this, [this] {
        if (TxtPembetulan->text().isEmpty()) TxtPembetulan->setText(QStringLiteral("0"));
    });

    connect(cmdBrowse, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmImportREdEvuvPer42::cmdBrowse_Click));
    connect(cmdLoad, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmImportREdEvuvPer42::cmdLoad_Click));
    connect(cmdInsert, &QPushButton::clicked, this,
            mv::guardedSlot(this, &frmImportREdEvuvPer42::cmdInsert_Click));
    connect(cmdHelp, &QPushButton::clicked, this, [] { mv::Help::show(kHelpContext); });
    mv::Help::bindKey(this, kHelpContext);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { mv::CloseQuery::closeWindow(this); });
    // Rows checked against one period are never stored under another.
    const auto periodChanged = [this] {
        // With nothing listed there is nothing to protect, and the early return also covers the
        // first values set by the constructor below. Otherwise the rows go and Insert is switched
        // off, while path_ and the Load button stay, so the same file can be loaded again for the
        // new period.
        if (store_.validCount() == 0 && store_.errorCount() == 0) return;
        clearLists();
        cmdInsert->setEnabled(false);
    };
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, periodChanged);
    connect(DtThPajak, &QDateEdit::dateChanged, this, periodChanged);
    connect(TxtPembetulan, &QLineEdit::textChanged, this, periodChanged);

    const QDate today = mv::clock().today();
    // Selects the first article on offer. If none is enabled, none is checked, and GetPasal
    // returns an empty string that cmdLoad_Click answers with a message.
    for (QRadioButton* o : optPasal)
        if (o->isEnabled()) {
            o->setChecked(true);
            break;
        }
    // The list index starts at 0, so March (3) is index 2; month() adds the 1 back.
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    TxtPembetulan->setText(QStringLiteral("0"));
    SetListColumns();
}

bool frmImportREdEvuvPer42::event(QEvent* event) {
    // Applied on a change of parent rather than in the constructor, so it also works when the
    // window is put into another parent later.
    if (event->type() == QEvent::ParentChange) ChildFrame::makeFixed(this);
    return QWidget::event(event);
}

// The day and month of the date are arbitrary, as only its year is read. Setting a different value
// fires periodChanged, so rows already loaded are dropped.
void frmImportREdEvuvPer42::setPeriod(int month, int year, int correction) {
    cmbMsPajak->setCurrentIndex(month - 1);
    DtThPajak->setDate(QDate(year, 1, 1));
    TxtPembetulan->setText(QString::number(correction));
}

// Empty when no option is checked; callers that need an article must test for it.
QString frmImportREdEvuvPer42::GetPasal() const {
    for (const QRadioButton* o : optPasal)
        if (o->isChecked()) return o->property("article").toString();
    return {};
}

int frmImportREdEvuvPer42::month() const {
    return cmbMsPajak->currentIndex() + 1;
}
int frmImportREdEvuvPer42::year() const {
    return DtThPajak->date().year();
}
int frmImportREdEvuvPer42::correction() const {
    return TxtPembetulan->text().toInt();
}
bool frmImportREdEvuvPer42::collector() const {
    return shell().gJenisWP == u"Pemungut";
}

// Older mode has no layout by period and gets the default one. Otherwise the family of the chosen
// article and the period decide, so the result is valid only for the current selection.
CodeSets::Layout frmImportREdEvuvPer42::periodLayout() const {
    if (mode_ == Mode::Older) return {};
    return CodeSets::periodLayout(CodeSets::familyOfArticle(GetPasal().toInt()), month(), year());
}

bool frmImportREdEvuvPer42::olderPeriodRefused() const {
    // October 2008 is still accepted (10 is below 11), November 2008 is refused by its month, and
    // January 2009 by its year alone.
    return mode_ == Mode::Older && (year() > 2008 || (year() == 2008 && month() >= 11));
}

void frmImportREdEvuvPer42::SetButtons(bool browse, bool load, bool insert) {
    cmdBrowse->setEnabled(browse);
    cmdLoad->setEnabled(load);
    cmdInsert->setEnabled(insert);
}

namespace {

// A twip is 1/1440 inch, so the width follows the screen's resolution: at 96 dpi, 5000 * 96 / 1440
// gives 333 pixels.
int messageWidth(const QTableView* view) {
    return 5000 * view->logicalDpiX() / 1440;
}

// The message column is 5000 twips at least, and as wide as its longest message.
void widenMessages(QTableView* view) {
    // The message is the last column; a model without columns gives -1 and is left alone. The
    // column is first fitted to its contents, then raised to the minimum if that came out
    // narrower.
    const int column = view->model()->columnCount() - 1;
    if (column < 0) return;
    view->resizeColumnToContents(column);
    view->setColumnWidth(column, std::max(messageWidth(view), view->columnWidth(column)));
}

// Every column as wide as its title, the message column 5000 twips.
void fitColumns(QTableView* view, const QStringList& titles, bool message) {
    // A title 100 pixels wide gets 124, and one of 30 gets the minimum of 60 instead of 54. With
    // the message flag set, the last title must be the message, whose width then replaces the
    // fitted one.
    const QFontMetrics fm = view->horizontalHeader()->fontMetrics();
    for (int c = 0; c < titles.size(); ++c)
        view->setColumnWidth(c, std::max(60, fm.horizontalAdvance(titles[c]) + 24));
    if (message) view->setColumnWidth(static_cast<int>(titles.size() - 1), messageWidth(view));
}

}  // namespace

// The last of the further titles is the message, which the valid list leaves out. Titles depend on
// the article, on collector() and on loaded_, so loaded_ has to be set before this call.
void frmImportREdEvuvPer42::showTitles() {
    const QString article = GetPasal();
    const QStringList further = SlipImportLoad::furtherTitles(article, loaded_);
    const QStringList lead = SlipImportLoad::leadingTitles(article, collector());
    const QStringList valid = lead + further.mid(0, further.size() - 1);
    const QStringList errors = lead + further;
    validModel_->setTitles(valid);
    errorModel_->setTitles(errors);
    fitColumns(lvImport, valid, false);
    fitColumns(lvError, errors, true);
}

// Returns the window to the state without a file. It empties path_ too, so a caller that still
// needs the file must keep a copy.
void frmImportREdEvuvPer42::SetListColumns() {
    const QString article = GetPasal();
    // Set before showTitles, which reads it. Articles whose files have no layouts of their own use
    // the default.
    loaded_ = SlipImport::fileLayouts(article) ? periodLayout() : CodeSets::Layout{};
    showTitles();
    clearLists();
    txtFileName->clear();
    path_.clear();
    SetButtons(true, false, false);
}

// The store is emptied before the models reload, so that they pick up the empty state. The
// partners belong to the rows and go with them.
void frmImportREdEvuvPer42::clearLists() {
    store_.clear();
    partners_.clear();
    validModel_->reload();
    errorModel_->reload();
}

// Used after a failed load and also after a finished import: the file has to be chosen again in
// both cases.
void frmImportREdEvuvPer42::errorReset() {
    SetListColumns();
    cmdBrowse->setFocus();
}

void frmImportREdEvuvPer42::cmdBrowse_Click() {
    // A remembered folder that no longer exists is passed over for the home folder.
    const QString last = mv::Settings::open()->value(kFolderKey).toString();
    const std::optional<QString> chosen =
        fileFrame_->browse(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    if (!chosen) return;
    mv::Settings::open()->setValue(kFolderKey, QFileInfo(*chosen).absolutePath());
    path_ = *chosen;
    // Rows of the file loaded before may still be listed, so Insert stays off until the new file
    // has been loaded.
    SetButtons(true, true, false);
    cmdLoad->setFocus();
}

// Checks article and period, collects the reference data, reads the file line by line into store_,
// and finally hands the checker's names and partners to the window for cmdInsert_Click. Leaving
// before the lists are reset keeps the earlier rows on screen.
void frmImportREdEvuvPer42::cmdLoad_Click() {
    const QString article = GetPasal();
    if (article.isEmpty()) {
        mv::info(QStringLiteral("Pilih Pasal Yang Akan DiImpor"));
        return;
    }
    if (olderPeriodRefused()) {
        mv::info(kOlderRefused);
        return;
    }
    const Shell& s = shell();
    const SlipImport::Period period{s.gNPWP, month(), year(), correction()};
    const std::optional<SlipImport::Admission> admitted = SlipImport::admit(article, period);
    if (!admitted) return;  // told why
    // Copied now because SetListColumns empties path_.
    const QString path = path_;
    if (mode_ == Mode::Per42) {
        SetListColumns();
        // The layout of a PPh 23/26 file follows the stored return.
        if (SlipImport::fileLayouts(article) && !(admitted->layout == loaded_)) {
            // The titles were just built for the layout of the period; when the admitted layout
            // differs they are built again, and the width below follows it as well.
            loaded_ = admitted->layout;
            showTitles();
        }
        path_ = path;  // Load reads the same file again
    } else {
        // Older mode has no layout to renew, so the titles, the file name and path_ can stay.
        clearLists();
    }
    const auto part = SlipImportArticles::instance().create(article);
    const CodeSets::Family* family = CodeSets::familyOfArticle(article.toInt());
    if (!part || !family) return;
    const int width = part->width(SlipImport::fileLayouts(article) ? loaded_ : CodeSets::Layout{});

    mv::BusyCursor busy;
    // Holds what is already stored, for the checker to compare the lines with. If one of the
    // queries fails, the load ends through errorReset before a line is read, because a check
    // against half the data would pass rows wrongly.
    SlipRowChecks::Reference ref;
    {
        CImporBP imp;
        const int pasal = article.toInt();
        const mv::Recordset stored = imp.pGetRecDbase(s.gNPWP, pasal, month(), year(), correction());
        if (!stored) {
            errorReset();
            return;
        }
        ref.storedNumbers = folded(stored, QStringLiteral("NOBUKTI"));
        ref.stored = SlipRowChecks::storedTotals(article, width, collector(), month(), stored);
        // The payments a family's file carries are tested against the stored ones.
        if (!CodeSets::codesOf(family->slipExport.inputForms).isEmpty()) {
            const mv::Recordset ntpp = imp.pGetNTTP(s.gNPWP, pasal, month(), year(), correction());
            if (!ntpp) {
                errorReset();
                return;
            }
            // The payment numbers come from a column of the same name as the slip numbers, but
            // from another query, and are kept in a set of their own.
            ref.ntpps = folded(ntpp, QStringLiteral("NOBUKTI"));
        }
        mv::Recordset wp = imp.pGetDataWP();
        if (!wp) {
            errorReset();
            return;
        }
        // A partner is known by a key made from number, name and address together, built by the
        // same function for every stored record.
        for (wp.moveFirst(); !wp.eof(); wp.moveNext())
            ref.knownPartners.insert(
                SlipRowChecks::PartnerCollection::key(wp.value(QStringLiteral("NPWP_PARTNER")).toString(),
                                                      wp.value(QStringLiteral("NAMA_WP_PARTNER")).toString(),
                                                      wp.value(QStringLiteral("ALAMAT_PARTNER")).toString()));
        // The stock exchanges or commodities the import knows; the check adds
        // those of the file's valid rows.
        if (const auto table = part->names()) {
            // The table entry carries a pointer to a CImporBP method and the name of the column to
            // read, so articles with different name lists share this code.
            const mv::Recordset known = (imp.*table->fetch)();
            if (!known) {
                errorReset();
                return;
            }
            ref.names = names(known, QString::fromLatin1(table->column));
        }
    }
    // One checker serves the whole file: besides judging lines it gathers names and partners,
    // which are taken from it after the read.
    SlipRowChecks::Checker checker(article, width, collector(), month(), year(), ref, admitted->who);
    SlipImportLoad::ReadResult r;
    {
        const SlipImportItems::SchemaScope schemas;
        // The total is the file's size in bytes. What step returns goes back to the reader.
        mv::ProgressScope progress(QStringLiteral("Membaca File Bukti Potong..."), QFileInfo(path).size());
        r = SlipImportLoad::readFile(
            path, width,
            [&](QStringList& fields, int line, const QString& text) {
                SlipImportLoad::StoredRow row;
                row.message = checker.check(fields, line);
                row.valid = row.message.isEmpty();
                if (!row.valid) row.message += QStringLiteral("(Baris Ke: %1)").arg(line);
                // The text is rebuilt from the fields, which the checker receives by reference,
                // when it reports them as filled; otherwise the line is kept as it was read.
                row.text = checker.filled() ? fields.join(u';') : text;
                row.text.squeeze();  // its own exact copy, not the reader's buffer
                row.line = line;
                store_.add(std::move(row));
            },
            [&](qint64 done, qint64) { return progress.step(done); });
    }
    using K = SlipImportLoad::ReadResult::Kind;
    // Only Loaded goes on to show the rows. The failures end in errorReset, which forgets the
    // file, while Cancelled leaves path_ and Load in place for another try.
    switch (r.kind) {
        case K::Loaded:
            break;
        case K::Empty:
            mv::info(QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)"));
            errorReset();
            return;
        case K::BadFormat:
            // Lines before the bad one are already in store_, so they are dropped before the
            // message opens; a file is taken whole or not at all.
            clearLists();
            mv::msgBox(
                QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! "
                               "(Baris Ke: %1)\r\n\r\nProses Impor Bukti Potong Dibatalkan")
                    .arg(r.line),
                mv::Buttons::Ok, mv::Icon::Critical, QStringLiteral("PERINGATAN"));
            errorReset();
            return;
        case K::Unreadable:
            clearLists();
            mv::msgBox(r.reason);
            errorReset();
            return;
        case K::Cancelled:
            clearLists();
            SetButtons(true, true, false);
            return;
    }
    // The part sorts the checker's names into the list that fits its article. They are kept in the
    // window because the checker ends with this method and the insert needs them.
    SlipImport::Lists lists;
    part->takeNames(lists, checker.names());
    exchanges_ = lists.exchanges;
    commodities_ = lists.commodities;
    partners_ = checker.partners().records();
    validModel_->reload();
    errorModel_->reload();
    widenMessages(lvError);
    if (mode_ == Mode::Per42) txtFileName->clear();
    // Insert needs at least one valid row; refused rows do not block the valid ones. Load stays
    // on, so the file can be read again after a correction.
    SetButtons(true, true, store_.validCount() > 0);
    if (store_.validCount() > 0) cmdInsert->setFocus();
}

// Positions count from 1, so position 1 is row 0 of the store. The form is looked up by the
// trimmed first field, and the width must be the one used at load, hence loaded_ again.
QStringList frmImportREdEvuvPer42::GetRowData(int position) const {
    const QString article = GetPasal();
    const QStringList fields = store_.validRow(position - 1).fields();
    const int width = widthOf(article, SlipImport::fileLayouts(article) ? loaded_ : CodeSets::Layout{});
    return SlipRowChecks::importFields(
        article, width, SlipImportItems::findForm(article, width, fields.value(0).trimmed(), collector()),
        fields);
}

// Builds the import rows from the store and passes them to SlipImport in a single call. Cancelling
// or failing leaves the lists as they are, so the user can try again without reloading.
void frmImportREdEvuvPer42::cmdInsert_Click() {
    if (store_.validCount() == 0) return;
    if (olderPeriodRefused()) {
        mv::info(kOlderRefused);
        return;
    }
    if (mv::msgBox(QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) != mv::Answer::Yes)
        return;
    const QString article = GetPasal();
    const Shell& s = shell();
    const SlipImport::Period period{s.gNPWP, month(), year(), correction()};
    QList<SlipImport::Row> rows;
    rows.reserve(store_.validCount());
    // The line number in the file travels with the fields, so a row can still be traced to its
    // source.
    for (int i = 0; i < store_.validCount(); ++i) rows.append({GetRowData(i + 1), store_.validRow(i).line});
    SlipImport::Result r;
    {
        mv::BusyCursor busy;
        r = SlipImport::run(article, period, rows,
                            SlipImport::fileLayouts(article) ? loaded_ : CodeSets::Layout{},
                            SlipImport::Lists{exchanges_, commodities_, collector()});
    }
    if (r.kind == SlipImport::Result::Kind::Cancelled) {
        mv::info(QStringLiteral("Proses Impor Bukti Potong Dibatalkan"));
        return;
    }
    if (r.kind != SlipImport::Result::Kind::Landed) return;  // told why; the lists stay
    mv::info(ExchangeWindows::importedText(r.stored, r.alreadyStored));
    if (mv::msgBox(QStringLiteral("(Berdasarkan Data WP Yang Ada Pada File Yang Telah Diimpor Tersebut)\r\n"
                                  "Apakah Data Pada Tabel WP Akan Diupdate ? "),
                   mv::Buttons::YesNo, mv::Icon::Question, QStringLiteral("KONFIRMASI")) == mv::Answer::Yes) {
        // Must come before errorReset, which empties partners_ through clearLists.
        if (SlipImport::updatePartners(partners_))
            mv::info(QStringLiteral("Data Tabel WP Berhasil Diupdate"));
    }
    // Runs whatever the answer about the partners was, so the rows just stored are no longer there
    // to be inserted a second time.
    errorReset();
}

namespace {
// Registers the window under its name when the program starts. The factory passes only the parent,
// so the mode is the constructor's default.
const mv::WindowRegistration kPer42(QStringLiteral("frmImportREdEvuvPer42"), [](QWidget* parent) {
    return std::make_unique<frmImportREdEvuvPer42>(parent);
});
}  // namespace
