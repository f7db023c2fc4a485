#include "frmMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "CGeneralClass.h"
#include "CSSP.h"
#include "CodeSets.h"
#include "MenuHandlers.h"
#include "MenuTree.h"
#include "MenuWidth.h"
#include "ProfileStore.h"
#include "ReferenceFile.h"
#include "Shell.h"
#include "WorkWindow.h"
#include "frmLogin.h"
#include "mCommon.h"
#include "mCreaTable.h"
#include "mv/ActionScope.h"
#include "mv/ChildPlacement.h"
#include "mv/CloseQuery.h"
#include "mv/Guarded.h"
#include "mv/GuiServices.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

frmMenu* gInstance = nullptr;

frmMenu::LogoPlacement& logoPlacement() {
    static frmMenu::LogoPlacement p;
    return p;
}

const QString kInformasi = QStringLiteral("INFORMASI");

// The entry of an item of the tree; null for names not in it.
const MenuEntry* entryOf(const QString& name) {
    static const QHash<QString, const MenuEntry*> byName = [] {
        QHash<QString, const MenuEntry*> h;
        for (const MenuEntry& e : menuTree())
            if (!e.name.isEmpty()) h.insert(e.name, &e);
        return h;
    }();
    return byName.value(name);
}

}  // namespace

frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent) {
    gInstance = this;
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("SPT Zuvu PPh"));
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(Qt::white);
    // A fixed-size window taller or wider than the area stays reachable.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    installWorkArea({this, area_, [this](QWidget* window) { return openChild(window); }});
    lock_ = std::make_unique<mv::MenuLock>([] { return mCommon::MenuPermission(); });
    buildMenus();
    buildStatusBar();
    qApp->installEventFilter(this);
    applyAvailability();
}

frmMenu::~frmMenu() {
    qApp->removeEventFilter(this);
    // Work windows go before the lock they hold.
    delete area_;
    area_ = nullptr;
    if (gInstance == this) {
        gInstance = nullptr;
        installWorkArea({});
    }
}

frmMenu* frmMenu::instance() {
    return gInstance;
}

void frmMenu::setLogoPlacement(LogoPlacement place) {
    logoPlacement() = std::move(place);
}

// ---- Menus ------------------------------------------------------------------

void frmMenu::buildMenus() {
    QList<QMenu*> parents;  // the open menu at each depth
    for (const MenuEntry& e : menuTree()) {
        QMenu* parent = e.depth > 0 ? parents.value(e.depth - 1) : nullptr;
        switch (e.kind) {
            case MenuEntry::Menu: {
                QMenu* m = addMenu(parent, e.name, e.caption);
                parents.resize(e.depth + 1);
                parents[e.depth] = m;
                break;
            }
            case MenuEntry::Separator:
                if (parent) parent->addSeparator();
                break;
            case MenuEntry::Item:
                addItem(parent, e.name, e.caption, e.shortcut);
                break;
        }
    }
    // A submenu of long captions opens beside its parent, its captions wrapped.
    for (QMenu* m : std::as_const(menus_)) MenuWidth::wrapLongCaptions(m);
    // The work menus are held by the lock and the permission; the Program
    // menu only by the lock.
    for (const char* name : {"mnuSetting", "mnuPPh", "mnuTools"})
        lock_->addGated(menu(QLatin1StringView(name)));
    lock_->addAlways(menu(QStringLiteral("mnuFile")));
}

QMenu* frmMenu::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    menus_.insert(name, m);
    items_.insert(name, m->menuAction());
    return m;
}

QAction* frmMenu::addItem(QMenu* parent, const QString& name, const QString& caption,
                          const QString& shortcut) {
    QAction* a = parent->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
    items_.insert(name, a);
    connect(a, &QAction::triggered, this, [this, name] { dispatch(name); });
    // Whoever enables an item (the rights, the collector rules), one whose
    // window has not landed stays disabled.
    connect(a, &QAction::changed, this, [this, a, name] {
        if (a->isEnabled() && !available(name)) a->setEnabled(false);
    });
    return a;
}

QAction* frmMenu::item(const QString& objectName) const {
    if (QAction* a = items_.value(objectName)) return a;
    for (auto it = items_.constBegin(); it != items_.constEnd(); ++it)
        if (it.key().compare(objectName, Qt::CaseInsensitive) == 0) return it.value();
    return nullptr;
}

QMenu* frmMenu::menu(const QString& objectName) const {
    if (QMenu* m = menus_.value(objectName)) return m;
    for (auto it = menus_.constBegin(); it != menus_.constEnd(); ++it)
        if (it.key().compare(objectName, Qt::CaseInsensitive) == 0) return it.value();
    return nullptr;
}

QMdiArea* frmMenu::mdiArea() const {
    return area_;
}

mv::MenuLock& frmMenu::menuLock() {
    return *lock_;
}

bool frmMenu::available(const QString& itemName) const {
    if (MenuHandlers::contains(itemName)) return true;
    if (itemName == u"mnuLogin") return false;  // the login handler has not landed
    if (itemName == u"mnuExit" || itemName == u"mnuHelpContents" || itemName == u"mnuHelpSearchForHelpOn")
        return true;
    const MenuEntry* e = entryOf(itemName);
    if (!e || e->kind != MenuEntry::Item || e->window.isEmpty()) return false;
    if (!mv::WindowRegistry::contains(e->window)) return false;
    return e->olderWindow.isEmpty() || mv::WindowRegistry::contains(e->olderWindow);
}

void frmMenu::applyAvailability() {
    for (const MenuEntry& e : menuTree())
        if (e.kind == MenuEntry::Item && !available(e.name))
            if (QAction* a = items_.value(e.name)) a->setEnabled(false);
}

QString frmMenu::windowFor(const QString& itemName) {
    const MenuEntry* e = entryOf(itemName);
    if (!e || e->kind != MenuEntry::Item) return {};
    if (e->olderWindow.isEmpty()) return e->window;
    // The layout follows the stored return of the article's period: a
    // return set up in the older layout keeps it in a 2009 period.
    Shell& s = shell();
    const QString layoutForm = CodeSets::layoutReturnOf(e->formCode);
    Shell::Period& p = s.period(CodeSets::familyOfReturnForm(layoutForm)->article);
    CGeneralClass general;
    const CodeSets::Layout layout = general.LayoutOf(p.month, p.year, p.correction, s.gNPWP, layoutForm);
    if (layout.isFirst()) return e->olderWindow;
    // A later layout opens the window of its own form key, or of the layout
    // it changes.
    for (const QString& key : CodeSets::formKeys(e->formCode, layout)) {
        if (key == e->formCode) break;
        const QString window = QStringLiteral("frm") + key;
        if (mv::WindowRegistry::contains(window)) return window;
    }
    return e->window;
}

void frmMenu::dispatch(const QString& itemName) {
    mv::guarded([&] {
        if (MenuHandlers::Handler h = MenuHandlers::handler(itemName)) {
            h(*this);
            return;
        }
        if (itemName == u"mnuExit") {
            close();
            return;
        }
        if (itemName == u"mnuHelpContents") {
            helpContents();
            return;
        }
        if (itemName == u"mnuHelpSearchForHelpOn") {
            helpSearch();
            return;
        }
        openItemWindow(itemName);
    });
}

namespace {
// Dynamic properties of the work windows: the registry code a window was
// opened by, and (set by its registration) whether it locks the menus.
constexpr const char* kWindowCode = "morvane.windowCode";
constexpr const char* kLocksMenus = "morvane.locksMenus";
}  // namespace

void frmMenu::openItemWindow(const QString& itemName) {
    const MenuEntry* e = entryOf(itemName);
    if (!e || e->window.isEmpty()) return;
    Shell& s = shell();
    // The about window touches no screen state.
    if (itemName != u"mnuHelpAbout") {
        mCommon::InitFormMode();
        s.gNoBukti = QStringLiteral("-");
        if (!e->formCode.isEmpty()) s.gKdForm = e->formCode;
        if (e->jenisBP) s.gJenisBP = e->jenisBP;
        if (e->jenisBP2) s.gJenisBP2 = e->jenisBP2;
    }
    const QString window = windowFor(itemName);
    // A window that leaves the menus open is opened once: its item brings
    // the open one forward.
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        QWidget* open = sub->widget();
        if (open && open->property(kWindowCode).toString() == window &&
            open->property(kLocksMenus) == QVariant(false)) {
            area_->setActiveSubWindow(sub);
            return;
        }
    }
    std::unique_ptr<QWidget> w = mv::WindowRegistry::create(window, nullptr);
    if (!w) return;
    w->setProperty(kWindowCode, window);
    if (auto* dialog = qobject_cast<QDialog*>(w.get())) {
        // The profile window and the small pickers are modal dialogs.
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        dialog->exec();
        return;
    }
    // A registered window may say that it leaves the menus open.
    const QVariant locks = w->property(kLocksMenus);
    openChild(w.release(), !locks.isValid() || locks.toBool());
}

QWidget* frmMenu::openChild(QWidget* window, bool locksMenus) {
    // A window that chose its own size keeps it: fitting the frame to the
    // layout's hint alone would shrink its lists to a few lines.
    const QSize own = window->testAttribute(Qt::WA_Resized) ? window->size() : QSize();
    QMdiSubWindow* sub = area_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window taller than the area scrolls its content above its commands;
    // the frame's title bar and borders are its margins.
    const QMargins border = sub->contentsMargins();
    scrollAboveCommands(window, area_->viewport()->height() - border.top() - border.bottom());
    sub->adjustSize();
    if (own.isValid()) {
        // The frame's own share (title bar and borders), measured on the laid
        // out frame: the size hints leave it wrong for a window whose minimum
        // exceeds its hint, which then sat in empty bands.
        if (QLayout* inside = sub->layout()) inside->activate();
        const QSize frame = sub->size() - window->size();
        sub->resize(sub->size().expandedTo(own + frame));
    }
    mv::placeChild(sub);
    if (locksMenus) lock_->holdWhileOpen(window);
    sub->show();
    return window;
}

void frmMenu::helpContents() {
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    mv::Help::contents();
}

void frmMenu::helpSearch() {
    mCommon::InitFormMode();
    shell().gNoBukti = QStringLiteral("-");
    mv::Help::search(QString());
}

// ---- Status bar -------------------------------------------------------------

void frmMenu::buildStatusBar() {
    struct Panel {
        int twips;
        bool spring;
        bool raised;
    };
    static const Panel kinds[9] = {{1800, true, false},  {5000, true, true},   {2000, true, true},
                                   {1440, true, false},  {1440, true, false},  {1000, false, false},
                                   {1000, false, false}, {1000, false, false}, {1000, false, false}};
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusProses"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("sbStatusProses_%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | (kinds[i].raised ? QFrame::Raised : QFrame::Sunken));
        const int width = mv::twipsToPixels(kinds[i].twips);
        if (kinds[i].spring) {
            label->setMinimumWidth(width);
            bar->addWidget(label, 1);
        } else {
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignCenter);
            bar->addPermanentWidget(label, 0);
        }
        panels_.append(label);
    }
    panels_[0]->setText(QStringLiteral("Update 200309"));
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &frmMenu::updateClock);
    timer->start(1000);
    updateClock();
    updateLockPanels();
}

void frmMenu::setPanel(int panel, const QString& text) {
    if (panel >= 1 && panel <= panels_.size()) panels_[panel - 1]->setText(text);
}

QString frmMenu::panel(int panel) const {
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

void frmMenu::updateClock() {
    setPanel(5, mv::clock().now().time().toString(QStringLiteral("HH:mm:ss")));
}

void frmMenu::updateLockPanels() {
    // Qt reports neither Caps Lock, Num Lock nor Scroll Lock on every
    // platform, so panels 6, 7 and 9 stay blank; INS shows the program's own
    // overwrite mode, which the Insert key toggles.
    setPanel(8, QStringLiteral("INS"));
    panels_[7]->setEnabled(overwrite_);
}

void frmMenu::setOverwriteMode(bool on) {
    overwrite_ = on;
    updateLockPanels();
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
    // The logo follows the client area, which takes its new size only after
    // the main window's own resize.
    if (area_ && watched == area_->viewport() && event->type() == QEvent::Resize && logoPlacement())
        logoPlacement()(*this);
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == QApplication::focusWidget()) {
            if (QWidget* target = accessKeyTarget(*key)) {
                // Taken as a key of the work window, not as a shortcut that
                // the menu bar's access keys would make ambiguous.
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                } else {
                    useAccessKey(target);
                }
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            watched == QApplication::focusWidget())
            if (auto* button = qobject_cast<QPushButton*>(watched); button && button->isEnabled()) {
                // Enter presses the button that has the focus, in every window.
                button->click();
                return true;
            }
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat() &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != nullptr)
            // Each key press reaches the filter once per widget on its way;
            // count it at the widget that has the focus.
            if (watched == QApplication::focusWidget() || (!QApplication::focusWidget() && watched == this))
                setOverwriteMode(!overwrite_);
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* frmMenu::accessKeyTarget(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier || key.isAutoRepeat()) return nullptr;
    if (key.key() < Qt::Key_0 || key.key() > Qt::Key_Z) return nullptr;
    QMdiSubWindow* sub = area_ ? area_->activeSubWindow() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (!sub || !sub->widget() || !focus || (focus != sub && !sub->isAncestorOf(focus))) return nullptr;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    QWidget* found = nullptr;
    const auto consider = [&](QWidget* w, const QString& caption) {
        if (!w->isVisible() || !w->isEnabled() || QKeySequence::mnemonic(caption) != wanted) return true;
        if (found) return false;  // two of the window's own: Qt's own cycling decides
        found = w;
        return true;
    };
    for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>())
        if (!consider(b, b->text())) return nullptr;
    for (QLabel* l : sub->widget()->findChildren<QLabel*>())
        if (l->buddy() && !consider(l, l->text())) return nullptr;
    return found;
}

void frmMenu::useAccessKey(QWidget* target) {
    auto* button = qobject_cast<QAbstractButton*>(target);
    QWidget* focusTarget = button ? target : static_cast<QLabel*>(target)->buddy();
    if (focusTarget->focusPolicy() != Qt::NoFocus) {
        focusTarget->setFocus(Qt::ShortcutFocusReason);
        // A box whose check refused the value kept the focus: no click then.
        if (QApplication::focusWidget() != focusTarget) return;
    }
    if (button) button->click();
}

void frmMenu::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (logoPlacement()) logoPlacement()(*this);
}

void frmMenu::closeEvent(QCloseEvent* event) {
    // Each work window may refuse (and keep everything open).
    if (!mv::CloseQuery::closeChildren(area_)) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---- Start-up ---------------------------------------------------------------

frmMenu::StartUpOutcome frmMenu::startUp() {
    StartUpOutcome outcome = StartUpOutcome::Ready;
    mCommon::SetMenuPermission(false);
    const bool ran = mv::guarded([&] {
        startUpSteps(outcome);
        return true;
    });
    if (!ran) outcome = StartUpOutcome::Failed;
    if (outcome == StartUpOutcome::Failed) {
        // The profile and date checks did not run: nobody may log in.
        mCommon::SetMainMenus(false);
        if (QAction* login = item(QStringLiteral("mnuLogin"))) login->setEnabled(false);
    }
    return outcome;
}

frmMenu::StartUpOutcome frmMenu::startAgain() {
    mv::CloseQuery::closeChildren(area_);
    LoginMenu::logOut(*this);
    // The taxpayer, the periods, the last set-up and the screen modes were
    // read from the replaced database or for it; the start reads them anew.
    shell() = Shell{};
    // Nor does the status bar name the replaced taxpayer while the start
    // asks for a profile the restored database lacks.
    setPanel(2, QString());
    setPanel(3, QString());
    const StartUpOutcome outcome = startUp();
    if (outcome == StartUpOutcome::Ended) close();
    return outcome;
}

void frmMenu::startUpSteps(StartUpOutcome& outcome) {
    // A database that cannot be written is told once, naming the file,
    // before anything tries to write it; the program then ends rather than
    // offer work that no save could keep.
    if (!pCheckWritable()) {
        outcome = StartUpOutcome::Ended;
        return;
    }

    // 1. The database up to the current release; the steps share one data
    //    service, which reports a failed connection itself.
    upgrades_ = std::make_unique<mCreaTable>();
    upgrades_->pCreateTarif17UU36();
    upgrades_->pAddTarifUU36();
    upgrades_->pUpdatePTKP2009();
    upgrades_->pMendTarifRokok();
    upgrades_->pMendTarifPPh15();
    upgrades_->pAddSchemaF113306_2009();
    upgrades_->pAddSchemaF113203_2009();
    upgrades_->pAddSchemaF113204_2009();
    upgrades_->pAddLookupIndexes();

    // 2. The database must be reachable.
    if (!pCheckConnection()) {
        outcome = StartUpOutcome::Ended;
        return;
    }

    // 2b. A transfer number stored once (said here, after the connection
    //     was found, so that a failed one is told only once).
    upgrades_->pUniquePBKNumbers();

    // 3, 4. Reference tables a new database lacks.
    if (!pLoadRefSSP() || !pLoadRefJasaPer178() || !pLoadRefJasaPer70() || !pLoadRefJasaPMK244()) {
        outcome = StartUpOutcome::Ended;
        return;
    }
    upgrades_->pMendJasaPMK244();
    upgrades_->pAddKomoditiPPh22();

    // 5. The older PPh 23/26 return schema.
    pUpdateSchemaF113203();

    // 6. Tax-office history.
    if (!CheckKPPHistory()) CreateKPPHistory();

    // 7. Every article starts at the current month, first filing.
    Shell& s = shell();
    const QDate today = mv::clock().today();
    for (const CodeSets::Family& family : CodeSets::kFamilyRecords) {
        Shell::Period& p = s.period(family.article);
        p.correction = QStringLiteral("0");
        p.month = today.toString(QStringLiteral("MM"));
        p.year = today.toString(QStringLiteral("yyyy"));
    }

    // 8. Without a window manager to do it, the screen's area stands in. A
    //    window maximised already (a start again after a restore) keeps its
    //    frame: the screen's area set over it would put the status bar below
    //    the screen's edge.
    if (QScreen* screen = this->screen(); screen && !isMaximized()) setGeometry(screen->availableGeometry());
    showMaximized();

    // 9. The profile.
    {
        mv::Recordset rs = ProfileStore::readProfile();
        if (rs.isEmpty()) {
            show();
            mv::msgBox(QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"), mv::Buttons::Ok,
                       mv::Icon::Information, kInformasi);
            if (MenuHandlers::ProfileWindow profile = MenuHandlers::initialProfile()) profile(this);
        } else {
            rs.moveFirst();
            s.gNPWP = rs.value(QStringLiteral("NPWP")).toString().trimmed();
            s.gNamaWP = rs.value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed();
            s.gAlamatWP = rs.value(QStringLiteral("ALAMAT")).toString().trimmed();
            setPanel(2, s.gNamaWP);
            setPanel(3, mv::vb::Format(s.gNPWP, QStringLiteral("@@.@@@.@@@.@-@@@.@@@")));
            setPanel(4, today.toString(mv::Settings::qtDatePattern(mv::Settings::shortDatePatternInUse())));
            updateClock();
            s.gJenisWP = rs.value(QStringLiteral("JENIS_WP")).toString().trimmed();
        }
    }

    // 10. Without a saved profile the program ends, without a word.
    {
        const mv::Recordset rs = ProfileStore::readProfile();
        if (rs.isEmpty()) {
            outcome = StartUpOutcome::Ended;
            return;
        }
    }

    // 11. Dates are typed and shown day, month, four-digit year.
    if (!pCheckDateFormat()) {
        outcome = StartUpOutcome::Ended;
        return;
    }

    // 12. Only "&Program" and "&Help" until a login.
    mCommon::SetMainMenus(false);
    mCommon::InitFormMode();
    if (QAction* login = item(QStringLiteral("mnuLogin"))) login->setText(QStringLiteral("Login"));
    applyAvailability();
}

namespace {

void connectionError(const mv::Error& e) {
    mv::msgBox(
        e.description() + QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")") +
            QStringLiteral("\n\nSilahkan Cek Kembali Konfigurasi ODBC Tavrin REd Evuv 2.0 Pada Komputer "
                           "Anda!!\n\nAtau Hubungi Admin Anda Untuk Mengetahui Konfigurasi ODBC "
                           "Tavrin REd Evuv 2.0"),
        mv::Buttons::Ok, mv::Icon::Critical, QStringLiteral("CONNECTION ERROR"));
}

}  // namespace

bool frmMenu::pCheckConnection() {
    try {
        mv::Connection cn = mv::Connection::open();
        cn.close();
        return true;
    } catch (const mv::Error& e) {
        connectionError(e);
        return false;
    }
}

bool frmMenu::pCheckWritable() {
    try {
        mv::Connection::open();
        return true;
    } catch (const mv::Error& e) {
        // Any other failure is the connection test's to report.
        if (e.number() != mv::err::ReadOnly) return true;
        connectionError(e);
        return false;
    }
}

bool frmMenu::IsFileExist(const QString& path) {
    return QFileInfo(path).isFile();
}

bool frmMenu::pLoadRefSSP() {
    return ReferenceFile::load(ReferenceFile::Table::PaymentCodes,
                               [this](const QString& p) { return IsFileExist(p); });
}

bool frmMenu::pLoadRefJasaPer178() {
    return ReferenceFile::load(ReferenceFile::Table::ServicesPer178,
                               [this](const QString& p) { return IsFileExist(p); });
}

bool frmMenu::pLoadRefJasaPer70() {
    return ReferenceFile::load(ReferenceFile::Table::ServicesPer70,
                               [this](const QString& p) { return IsFileExist(p); });
}

bool frmMenu::pLoadRefJasaPMK244() {
    return ReferenceFile::load(ReferenceFile::Table::ServicesPmk244,
                               [this](const QString& p) { return IsFileExist(p); });
}

void frmMenu::pUpdateSchemaF113203() {
    try {
        CGeneralClass g;
        g.UpdateSchemaF113203();  // reports a refused statement itself
    } catch (...) {
        // Start-up goes on whatever else happened here.
    }
}

bool frmMenu::CheckKPPHistory() {
    try {
        return CGeneralClass().CheckKPPHistory();
    } catch (const mv::Error&) {
        return false;
    }
}

void frmMenu::CreateKPPHistory() {
    try {
        CGeneralClass().CreateKPPHistory();
    } catch (const mv::Error& e) {
        mv::showError(e.description());
    }
}

bool frmMenu::pCheckDateFormat() {
    const QString pattern = mv::Settings::shortDatePatternInUse();
    if (pattern.isEmpty()) return true;  // nothing to compare: the check is skipped
    if (pattern.toUpper() == u"DD/MM/YYYY") return true;
    mv::msgBox(
        QStringLiteral("Format Tanggal Pada Sistem Komputer Tidak Sesuai, Silahkan Ubah Dahulu Ke Format "
                       "'DD/MM/YYYY'"),
        mv::Buttons::Ok, mv::Icon::Information, kInformasi);
    mCommon::OpenRegionalSettings();
    return false;
}
