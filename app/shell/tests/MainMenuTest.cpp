// The main window's menu tree, what each item tells the window it opens,
// the layout choices, and the menu lock while work windows are open.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "MenuTree.h"
#include "ReturnClasses.h"
#include "StartUpFixture.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Layouts.h"
#include "mv/test/Windows.h"

namespace {

void describe(const QMenu* menu, int depth, QStringList& out) {
    for (QAction* a : menu->actions()) {
        const QString indent(depth * 2, u' ');
        if (a->isSeparator()) {
            out << indent + u'-';
            continue;
        }
        QStringList fields{a->objectName(), a->text()};
        const QString keys = a->shortcut().toString(QKeySequence::PortableText);
        if (!keys.isEmpty()) fields << keys;
        out << indent + fields.join(u'\t');
        if (a->menu()) describe(a->menu(), depth + 1, out);
    }
}

QStringList golden() {
    QFile f(QStringLiteral(MORVANE_SHELL_TEST_DATA "/menu-tree.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A stand-in for every work window: it only tells which window it is.
void registerStandIns() {
    static bool done = false;
    if (done) return;
    done = true;
    QSet<QString> windows;
    for (const MenuEntry& e : menuTree()) {
        if (!e.window.isEmpty()) windows.insert(e.window);
        if (!e.olderWindow.isEmpty()) windows.insert(e.olderWindow);
    }
    windows.remove(QStringLiteral("FrmProfile"));  // modal, tested with its own window
    windows.remove(QStringLiteral("frmAbout"));
    for (const QString& w : windows) {
        if (mv::WindowRegistry::contains(w)) continue;
        mv::WindowRegistry::add(w, [w](QWidget* parent) {
            auto stand = std::make_unique<QWidget>(parent);
            stand->setObjectName(w);
            stand->resize(200, 100);
            return stand;
        });
    }
}

class MainMenu : public StartUpFixture {
  protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        registerStandIns();
        ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
        messages->clear();
    }

    // What the last item opened: the window inside the active child window.
    QString opened() const {
        QMdiSubWindow* sub = menu->mdiArea()->currentSubWindow();
        return sub && sub->widget() ? sub->widget()->objectName() : QString();
    }

    void closeAll() {
        menu->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void storeReturn(const QString& form, const QString& kind, int month, int year, int items) {
        QStringList cells;
        for (int i = 0; i < items; ++i) cells << QString();
        db.connection().execute(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                           "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) "
                           "VALUES (?, ?, '01', ?, ?, 0, '-', ?, ?)"),
            {shell().gNPWP, form, month, year, kind, cells.join(u';')});
    }
};

}  // namespace

TEST_F(MainMenu, TheTreeMatchesTheGoldenList) {
    QStringList actual;
    for (QAction* a : menu->menuBar()->actions()) {
        actual << a->objectName() + u'\t' + a->text();
        describe(a->menu(), 1, actual);
    }
    EXPECT_EQ(actual, golden());
}

// Every submenu opens beside its parent on the screen: the long captions
// of the PPh 15 windows wrap within two fifths of the screen's width, their
// items taller by the lines they take, their texts kept whole.
TEST_F(MainMenu, EverySubmenuIsNarrowEnoughToOpenBesideItsParent) {
    const int screen = menu->screen()->availableGeometry().width();
    int submenus = 0;
    for (QMenu* m : menu->findChildren<QMenu*>()) {
        auto* parent = qobject_cast<QMenu*>(m->parentWidget());
        if (!parent) continue;
        ++submenus;
        SCOPED_TRACE(m->title().toStdString());
        EXPECT_LE(m->sizeHint().width(), screen - parent->sizeHint().width())
            << m->sizeHint().width() << " beside " << parent->sizeHint().width() << " in " << screen;
    }
    EXPECT_GE(submenus, 10);
    QMenu* pph15 = nullptr;
    for (QMenu* m : menu->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Pasal 15")) pph15 = m;
    ASSERT_TRUE(pph15);
    const QString longest = QStringLiteral(
        "Daftar PPh Imbalan Yg Diterima Sehub. Dgn Pengangkutan Orang Dan/Atau Barang Tmsk. Charter Kapal "
        "Laut "
        "Dan/Atau Pesawat Udara Oleh Perush. Pelayaran Dan/Atau Penerbangan LN Yang Dibayar Sendiri");
    QAction* item = nullptr;
    for (QAction* a : pph15->actions())
        if (a->text() == longest) item = a;
    ASSERT_TRUE(item);
    pph15->popup(QPoint(0, 0));
    QApplication::processEvents();
    EXPECT_GE(pph15->actionGeometry(item).height(), 2 * pph15->fontMetrics().height());
    pph15->hide();
}

TEST_F(MainMenu, ItemsTellTheirWindowWhatToOpen) {
    struct Case {
        const char* item;
        const char* window;
        const char* form;  // gKdForm afterwards
        int jenisBP;
        int jenisBP2;
    } cases[] = {
        {"mnuBP21", "frmF113301", "F113301", 0, 0},
        {"sMnuSSP22", "frmSSP", "F113202", 0, 0},
        {"sMnuPBK15", "frmDaftarPBK", "F113205", 0, 0},
        {"mnuDaftarSSPImporDbyrSdr", "frmDPPh22DbyrSdr", "DImporDbyrSdr", 0, 0},
        {"sMnuPs4_6WPLN", "frmF113310", "F113310", 2, 0},
        // A construction slip sets the second variant and keeps the first.
        {"mnuBPJasaKonstruksi2", "frmF113316", "F113316", 2, 3},
        {"mnuBPSewaTanah2", "frmF113312", "F113312", 3, 3},
        {"sMnuPs15_10", "frmF113313", "F113313", 4, 3},
        {"mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN", "frmF113314", "F113314", 4, 1},
        {"mnuSPTPPhPerwakilanDagang", "frmDWklDagang", "DWklDagang", 4, 1},
        // Items without a form code leave it as it was.
        {"mnuSettingTarif17", "frmTrf172009", "DWklDagang", 4, 1},
        {"mnuHapusSPT", "frmHapusSPT", "DWklDagang", 4, 1},
    };
    Shell& s = shell();
    // The PPh 22 SSP list reads the due lines of its period's return, the
    // PPh 15 trade-representative list its period's return.
    for (const auto& [article, form] : {std::pair{22, "F113202"}, std::pair{15, "F113205"}}) {
        Shell::Period& p = s.period(article);
        const int m = p.month.toInt(), y = p.year.toInt(), corr = p.correction.toInt();
        auto ret = ReturnClasses::instance().create(QLatin1StringView(form));
        ASSERT_TRUE(ret);
        ASSERT_TRUE(ret->createReturn(s.gNPWP, m, y, corr, QStringLiteral("PT A"), QStringLiteral("JL B"),
                                      QDate(y, m, 1).addMonths(1), QDate(y, m, 1)) &&
                    ret->load(s.gNPWP, m, y, corr) && ret->total() && ret->store())
            << messages->texts().join(u'|').toStdString();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A list window's edit left its modes and a partner behind.
        s.gModeBaru = 0;
        s.gModeDaftar = 1;
        s.gModeUbah = 1;
        s.gNoBukti = QStringLiteral("000001/PPh23/03/2009");
        s.gNPWPPartner = QStringLiteral("019876543210000");
        QAction* a = menu->item(QLatin1StringView(c.item));
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(opened(), QLatin1StringView(c.window));
        EXPECT_EQ(s.gKdForm, QLatin1StringView(c.form));
        EXPECT_EQ(s.gJenisBP, c.jenisBP);
        EXPECT_EQ(s.gJenisBP2, c.jenisBP2);
        // The PPh 21 slip window starts its provisional slip as it opens,
        // the PPh 15 slip windows theirs under the empty number.
        const QLatin1StringView window(c.window);
        EXPECT_EQ(s.gNoBukti, window == u"frmF113301" ? QStringLiteral("TempleteKodeNoBukti")
                              : window == u"frmF113313" || window == u"frmF113314" ? QString()
                                                                                   : QStringLiteral("-"));
        EXPECT_EQ(s.gModeBaru, 1);
        EXPECT_EQ(s.gModeDaftar, 0);
        EXPECT_EQ(s.gModeUbah, 0);
        EXPECT_TRUE(s.gNPWPPartner.isEmpty());
        closeAll();
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(MainMenu, TheLayoutFollowsTheStoredReturnOfTheArticlesPeriod) {
    struct Case {
        const char* item;
        int article;
        const char* month;
        const char* year;
        const char* form;  // the stored return, if any
        const char* kind;
        int items;
        const char* window;
    } cases[] = {
        {"mnuSPT4", 4, "10", "2008", nullptr, nullptr, 0, "frmF113204"},
        {"mnuSPT4", 4, "11", "2008", "F113204", "113", 107, "frmF113204_2009"},
        {"mnuSPT4", 4, "01", "2009", "F113204", "113", 107, "frmF113204_2009"},
        // A return set up in the older layout keeps it in a 2009 period.
        {"mnuSPT4", 4, "02", "2009", "F113204", "113", 60, "frmF113204"},
        {"mnuSPT23", 23, "07", "2007", nullptr, nullptr, 0, "frmF113203"},
        {"mnuSPT23", 23, "12", "2008", "F113203", "114", 115, "frmF113203_2009"},
        {"mnuSPT23", 23, "01", "2009", "F113203", "114", 101, "frmF113203"},
        {"mnuBP23", 23, "12", "2008", "F113203", "114", 115, "frmF113306_2009"},
        {"mnuBP23", 23, "01", "2009", "F113203", "114", 101, "frmF113306"},
    };
    Shell& s = shell();
    // The shared flag of the last set-up does not decide.
    s.gSkema2009 = mv::test::layoutOf(QStringLiteral("F113203"), true);
    // The set-up day a new PPh 23 slip starts with.
    s.gTglSetor = QDate(2009, 2, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.month + "/" + c.year);
        db.connection().execute(QStringLiteral("DELETE FROM DS_FORM_INDUK"));
        if (c.form)
            storeReturn(QLatin1StringView(c.form), QLatin1StringView(c.kind),
                        QString::fromLatin1(c.month).toInt(), QString::fromLatin1(c.year).toInt(), c.items);
        Shell::Period& p = s.period(c.article);
        p.month = QLatin1StringView(c.month);
        p.year = QLatin1StringView(c.year);
        p.correction = QStringLiteral("0");
        QAction* a = menu->item(QLatin1StringView(c.item));
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(opened(), QLatin1StringView(c.window));
        EXPECT_EQ(s.gKdForm, c.article == 4 ? QStringLiteral("F113204")
                             : QLatin1StringView(c.item) == QLatin1StringView("mnuBP23")
                                 ? QStringLiteral("F113306")
                                 : QStringLiteral("F113203"));
        closeAll();
    }
    // The placeholder returns hold no cells: a return window that opens on
    // one says it cannot show it and closes. Nothing else is told.
    QStringList told = messages->texts();
    told.removeIf([](const QString& t) { return t.endsWith(u" Tidak Ada, Silahkan Tentukan Pilihan Lain"); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
}

TEST_F(MainMenu, WorkWindowsLockTheMenusUntilTheLastOneCloses) {
    const auto on = [this](const char* name) { return menu->item(QLatin1StringView(name))->isEnabled(); };
    // A user holding rights is logged in.
    mCommon::SetMenuPermission(true);
    mCommon::SetMainMenus(true);
    ASSERT_TRUE(on("mnuSetting") && on("mnuPPh") && on("mnuTools") && on("mnuFile"));

    QAction* first = menu->item(QStringLiteral("mnuCetak"));
    first->setEnabled(true);
    first->trigger();
    QMdiSubWindow* firstWindow = menu->mdiArea()->currentSubWindow();
    ASSERT_NE(firstWindow, nullptr);
    for (const char* m : {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"}) EXPECT_FALSE(on(m)) << m;
    EXPECT_TRUE(on("mnuHelp"));

    // A second window opened from the first; closing the first keeps the lock.
    menu->openChild(new QWidget);
    firstWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu->menuLock().count(), 1);
    EXPECT_FALSE(on("mnuTools"));
    EXPECT_FALSE(on("mnuFile"));

    closeAll();
    EXPECT_EQ(menu->menuLock().count(), 0);
    for (const char* m : {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"}) EXPECT_TRUE(on(m)) << m;

    // Before a login, closing a window gives back the Program menu only.
    mCommon::SetMenuPermission(false);
    mCommon::SetMainMenus(false);
    menu->openChild(new QWidget);
    EXPECT_FALSE(on("mnuFile"));
    closeAll();
    EXPECT_TRUE(on("mnuFile"));
    EXPECT_FALSE(on("mnuSetting"));
    EXPECT_FALSE(on("mnuTools"));
}

TEST_F(MainMenu, AnItemWithoutItsWindowOrHandlerStaysDisabledWhateverTheRights) {
    for (const MenuEntry& e : menuTree()) {
        if (e.kind != MenuEntry::Item) continue;
        SCOPED_TRACE(e.name.toStdString());
        QAction* a = menu->item(e.name);
        a->setEnabled(true);  // as the rights would
        const bool hasWindow = !e.window.isEmpty() && mv::WindowRegistry::contains(e.window) &&
                               (e.olderWindow.isEmpty() || mv::WindowRegistry::contains(e.olderWindow));
        const bool builtIn =
            e.name == u"mnuExit" || e.name == u"mnuHelpContents" || e.name == u"mnuHelpSearchForHelpOn";
        EXPECT_EQ(a->isEnabled(), hasWindow || builtIn || MenuHandlers::contains(e.name));
        EXPECT_EQ(menu->available(e.name), a->isEnabled());
    }
}

TEST_F(MainMenu, HelpItemsOpenTheContentsAndTheSearch) {
    auto recorded = std::make_shared<mv::RecordingHelp>();
    auto previous = mv::setHelpService(recorded);
    shell().gModeBaru = 0;
    menu->item(QStringLiteral("mnuHelpContents"))->trigger();
    menu->item(QStringLiteral("mnuHelpSearchForHelpOn"))->trigger();
    mv::setHelpService(previous);
    ASSERT_EQ(recorded->calls.size(), 2);
    EXPECT_EQ(recorded->calls[0].kind, mv::RecordingHelp::Call::Contents);
    EXPECT_EQ(recorded->calls[1].kind, mv::RecordingHelp::Call::Search);
    EXPECT_TRUE(recorded->calls[1].keyword.isEmpty());
    EXPECT_EQ(shell().gModeBaru, 1);
    EXPECT_EQ(shell().gNoBukti, QStringLiteral("-"));
}

TEST_F(MainMenu, TheInsertKeyTogglesTheInsPanel) {
    EXPECT_EQ(menu->panel(8), QStringLiteral("INS"));
    EXPECT_FALSE(menu->overwriteMode());
    const auto pressInsert = [this] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : menu.get();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    };
    pressInsert();
    EXPECT_TRUE(menu->overwriteMode());
    pressInsert();
    EXPECT_FALSE(menu->overwriteMode());
    // Caps Lock, Num Lock and Scroll Lock cannot be read: blank.
    EXPECT_TRUE(menu->panel(6).isEmpty());
    EXPECT_TRUE(menu->panel(7).isEmpty());
    EXPECT_TRUE(menu->panel(9).isEmpty());
}

// A work window's access keys are its own, although the main window's menus
// carry the same letters ("&Simpan" and "&Setting SPT", "&Help" and
// "&Help"); Enter presses the button that has the focus.
TEST_F(MainMenu, AWorkWindowsAccessKeysAndEnterPressItsButtons) {
    auto* window = new QWidget;
    auto* box = new QLineEdit(window);
    auto* save = new QPushButton(QStringLiteral("&Simpan"), window);
    auto* help = new QPushButton(QStringLiteral("&Help"), window);
    auto* layout = new QVBoxLayout(window);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(save), static_cast<QWidget*>(help)})
        layout->addWidget(w);
    int saved = 0, helped = 0;
    QObject::connect(save, &QPushButton::clicked, [&saved] { ++saved; });
    QObject::connect(help, &QPushButton::clicked, [&helped] { ++helped; });
    menu->openChild(window);
    ASSERT_TRUE(mv::test::showActive(*menu));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saved, 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(helped, 1);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    EXPECT_EQ(saved, 2);

    // A box whose check refuses keeps the focus, and the button stays unpressed.
    mv::Validation::attach(box, [] { return false; });
    box->setFocus();
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(QApplication::focusWidget(), box);
    mv::Validation::attach(box, {});

    // A letter no usable control of the window has stays the main window's.
    help->setEnabled(false);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(helped, 1);
    EXPECT_EQ(menu->menuBar()->activeAction(), menu->menu(QStringLiteral("mnuHelp"))->menuAction());
    menu->menu(QStringLiteral("mnuHelp"))->hide();
    closeAll();
}

TEST_F(MainMenu, AWorkWindowOpensWithTheSizeItChose) {
    auto* window = new QWidget;
    (new QVBoxLayout(window))->addWidget(new QPushButton(QStringLiteral("&Tutup"), window));
    window->resize(600, 400);
    menu->openChild(window);
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), 600);
    EXPECT_GE(window->height(), 400);
    closeAll();
}
