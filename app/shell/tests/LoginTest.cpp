// Login, the menu rights it loads, the collector rules and logout, on the
// main window after a normal start.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "LoginFixture.h"
#include "MenuTree.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Windows.h"

namespace {

const QStringList kCollection = {QStringLiteral("mnuBP22Impor"), QStringLiteral("mnuBP22Industri"),
                                 QStringLiteral("mnuBP22Rokok"), QStringLiteral("mnuDaftarBP22"),
                                 QStringLiteral("mnuSSPPBK22"),  QStringLiteral("mnuSPT22")};

using Login = LoginFixture;

TEST_F(Login, RefusalsAndTheirMessages) {
    addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), range(1, 61));
    addUser(QStringLiteral("mati"), QStringLiteral("pw"), range(1, 61), QStringLiteral("T"));
    addUser(QStringLiteral("kosong"), QStringLiteral("pw"), range(1, 61), QString());
    addUser(QStringLiteral("aneh"), QStringLiteral("pw"), range(1, 61), QStringLiteral("X"));
    addUser(QStringLiteral("lama"), QStringLiteral("pw"), range(1, 61));
    db.connection().execute(QStringLiteral("UPDATE tUserREdEvuv SET UPWD = 'Rahasia' WHERE UNAME = 'lama'"));
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);

    const QString invalid = QStringLiteral("Nama User atau Password Tidak Valid");
    const auto inactive = [](const char* name) {
        return QStringLiteral(
                   "Status Account: [%1] Sedang Tidak Aktif (Disable), Silahkan Hubungi Admin Anda Untuk "
                   "Informasi Lebih Lanjut")
            .arg(QLatin1StringView(name));
    };
    struct Case {
        const char* name;
        const char* password;
        QString message;
        const char* title;
    };
    const Case cases[] = {
        {"   ", "admin-pw", QStringLiteral("Nama User Tidak Valid"), "Login"},
        {"nobody", "admin-pw", invalid, "Login"},
        {"admin", "wrong", invalid, "Login"},
        {"admin", "", invalid, "Login"},
        {"lama", "rahasia", invalid, "Login"},  // a clear password compares with case
        {"mati", "pw", inactive("mati"), "INFORMASI"},
        {"kosong", "pw", inactive("kosong"), "INFORMASI"},
        {"aneh", "pw", inactive("aneh"), "INFORMASI"},  // only "A" enters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        EXPECT_FALSE(login(QLatin1StringView(c.name), QLatin1StringView(c.password)));
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->texts().first(), c.message);
        EXPECT_EQ(messages->shown().first().title, QLatin1StringView(c.title));
        EXPECT_FALSE(anyMainMenu());
        EXPECT_TRUE(shell().gUserName.isEmpty());
        EXPECT_FALSE(shell().gHakMenu.any());
    }
}

// The boxes take 50 characters however many are typed, and an account of
// that length logs in.
TEST_F(Login, NameAndPasswordBoxesTakeAtMost50Characters) {
    addUser(QString(50, u'n'), QString(50, u'p'), range(1, 61));
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    mv::test::whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmLogin*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->txtUserName(), QString(50, u'n') + QStringLiteral("xyz"));
        QTest::keyClicks(dialog->txtPassword(), QString(50, u'p') + QStringLiteral("qq"));
        EXPECT_EQ(dialog->txtUserName()->text(), QString(50, u'n'));
        EXPECT_EQ(dialog->txtPassword()->text(), QString(50, u'p'));
        dialog->cmdOK()->click();
        if (dialog->isVisible()) dialog->cmdCancel()->click();
    });
    item(QStringLiteral("mnuLogin"))->trigger();
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(messages->shown().isEmpty());
}

// The dialog has one size: the window manager gives it no resize handle,
// which would show as a strip under the buttons.
TEST_F(Login, TheDialogHasOneSize) {
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    QSize least, most, shown;
    mv::test::whenModal([&](QWidget* modal) {
        least = modal->minimumSize();
        most = modal->maximumSize();
        shown = modal->size();
        qobject_cast<frmLogin*>(modal)->cmdCancel()->click();
    });
    item(QStringLiteral("mnuLogin"))->trigger();
    EXPECT_EQ(least, most);
    EXPECT_EQ(shown, least);
}

TEST_F(Login, AClearPasswordOfAnEarlierDatabaseIsReplacedByItsHashAtTheFirstLogin) {
    addUser(QStringLiteral("lama"), QStringLiteral("pw"), range(1, 61));
    db.connection().execute(QStringLiteral("UPDATE tUserREdEvuv SET UPWD = 'Rahasia' WHERE UNAME = 'lama'"));
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    ASSERT_TRUE(login(QStringLiteral("LAMA "), QStringLiteral("Rahasia")));
    EXPECT_EQ(shell().gUserName, QStringLiteral("LAMA"));
    const QString stored = db.connection()
                               .scalar(QStringLiteral("SELECT UPWD FROM tUserREdEvuv WHERE UNAME = 'lama'"))
                               .toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    logout(mv::Answer::Yes);
    EXPECT_TRUE(login(QStringLiteral("lama"), QStringLiteral("Rahasia")));
}

TEST_F(Login, RightsEnableTheirItemsAndTheCollectorRulesFollow) {
    // The PPh 22 menu with its items, the PPh 21 menu alone, and user upkeep.
    const QList<int> rights = range(8, 16) << 1 << 58;
    addUser(QStringLiteral("kasir"), QStringLiteral("pw"), rights);
    for (bool collector : {false, true}) {
        SCOPED_TRACE(collector);
        db.connection().execute(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"),
                                {collector ? QStringLiteral("Pemungut") : QStringLiteral("Bukan Pemungut")});
        ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
        ASSERT_TRUE(login(QStringLiteral("kasir"), QStringLiteral("pw")));
        EXPECT_TRUE(allMainMenus());
        // The article menus wait for the return set-up.
        for (const char* article : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
            EXPECT_FALSE(enabled(QLatin1StringView(article))) << article;
        for (const QString& name : kCollection) EXPECT_EQ(enabled(name), collector) << name.toStdString();
        EXPECT_TRUE(enabled(QStringLiteral("mnuDaftarSSPMigas")));
        EXPECT_TRUE(enabled(QStringLiteral("mnuMaintainUser")));
        EXPECT_FALSE(enabled(QStringLiteral("mnuBP21")));
        EXPECT_FALSE(enabled(QStringLiteral("mnuMaintainDbase")));
        EXPECT_EQ(item(QStringLiteral("mnuDaftarSSPImporDbyrSdr"))->isVisible(), !collector);
        // Items that no right names follow their menu only.
        EXPECT_TRUE(enabled(QStringLiteral("mnuSetting")));
        EXPECT_TRUE(shell().gHakMenu[QStringLiteral("mnuSPT22")]);
        EXPECT_FALSE(shell().gHakMenu[QStringLiteral("mnuSPT21")]);
    }
}

TEST_F(Login, AUserWithoutRightsLogsInToMenusThatStayShut) {
    addUser(QStringLiteral("tamu"), QStringLiteral("pw"), {});
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    EXPECT_TRUE(login(QStringLiteral("tamu"), QStringLiteral("pw")));
    EXPECT_FALSE(anyMainMenu());
    // Opening and closing the about window does not open them.
    item(QStringLiteral("mnuHelpAbout"))->trigger();
    ASSERT_EQ(menu->mdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(enabled(QStringLiteral("mnuFile")));
    menu->mdiArea()->subWindowList().first()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(enabled(QStringLiteral("mnuFile")));
    EXPECT_FALSE(anyMainMenu());
}

TEST_F(Login, LogoutAsksThenShutsTheMenusAndTheNextUserHasOnlyTheirRights) {
    addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), range(1, 61));
    addUser(QStringLiteral("kasir"), QStringLiteral("pw"), {51});
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    ASSERT_TRUE(login(QStringLiteral("admin"), QStringLiteral("admin-pw")));
    EXPECT_TRUE(enabled(QStringLiteral("mnuMaintainUser")));

    logout(mv::Answer::No);
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Apakah Anda Benar-benar Akan Logout Dari Program?"));
    EXPECT_EQ(messages->shown().last().title, QStringLiteral("KONFIRMASI"));
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(allMainMenus());

    logout(mv::Answer::Yes);
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(item(QStringLiteral("mnuLogin"))->text(), QStringLiteral("Login"));
    EXPECT_FALSE(anyMainMenu());
    EXPECT_FALSE(shell().gHakMenu.any());
    EXPECT_EQ(shell().gUserName, QStringLiteral("admin"));  // a logout keeps the last name

    ASSERT_TRUE(login(QStringLiteral("kasir"), QStringLiteral("pw")));
    EXPECT_TRUE(enabled(QStringLiteral("mnuSettingTarif")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuMaintainUser")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuMaintainDbase")));
}

// Every item of the menu tree is governed by a right: its own, the one of
// the submenu it stands in, or, for an item that no right names but that
// changes what every user shares, the nearest right. Only the items of the
// user's own session and the help follow their menus alone.
TEST_F(Login, EveryItemThatChangesWhatAllUsersShareIsUsableOnlyWithItsRight) {
    const QStringList articles = {QStringLiteral("mnuPPh21"), QStringLiteral("mnuPPh22"),
                                  QStringLiteral("mnuPPh23"), QStringLiteral("mnuPPh4"),
                                  QStringLiteral("mnuPPh15")};
    // The items no right names that change what all users share, and the
    // rights of which each needs one.
    const QMap<QString, QStringList> nearest = {
        {QStringLiteral("mnuSettingTarif17"), {QStringLiteral("mnuSettingTarif")}},
        {QStringLiteral("MnuSettingSPT"), articles},
    };
    // The items of the user's own session, and those that only show or only
    // open a submenu: they follow their menus.
    const QStringList followMenu = {
        QStringLiteral("mnuLogin"),        QStringLiteral("mnuExit"),
        QStringLiteral("mnuHelpContents"), QStringLiteral("mnuHelpSearchForHelpOn"),
        QStringLiteral("mnuHelpAbout"),    QStringLiteral("mnuSettingTrf")};
    struct RightSet {
        const char* what;
        QList<int> rights;  // ID_MENU
    };
    const RightSet sets[] = {
        {"the seven PPh 23/26 rights", range(17, 23)},
        {"the rate settings alone", {51}},
        {"the reference tables alone", {52}},
        {"the PPh 15 menu and the user upkeep", QList<int>{40, 58}},
        {"every right", range(1, 61)},
    };
    // The collection items follow the rights for a collector.
    db.connection().execute(QStringLiteral("UPDATE PROFILE SET JENIS_WP = 'Pemungut'"));
    const QList<MenuEntry>& tree = menuTree();
    int n = 0;
    for (const RightSet& set : sets) {
        SCOPED_TRACE(set.what);
        const QString user = QStringLiteral("staf%1").arg(++n);
        addUser(user, QStringLiteral("pw"), set.rights);
        ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
        ASSERT_TRUE(login(user, QStringLiteral("pw")));
        QList<const MenuEntry*> open;  // the submenus the entry stands in, outermost first
        QHash<QString, bool> expected;
        for (const MenuEntry& e : tree) {
            if (e.kind == MenuEntry::Separator) continue;
            open.resize(e.depth);
            if (e.depth > 0) {
                const QString& name = e.name;
                // The two data submenus are named with a capital, their rights without.
                const QString flag = name == u"MnuImporData"    ? QStringLiteral("mnuImporData")
                                     : name == u"MnuEksporData" ? QStringLiteral("mnuEksporData")
                                                                : name;
                bool usable;
                if (HakMenu::indexOf(flag) >= 0)
                    usable = shell().gHakMenu[flag];
                else if (const QStringList rights = nearest.value(name); !rights.isEmpty())
                    usable = std::any_of(rights.begin(), rights.end(),
                                         [](const QString& r) { return shell().gHakMenu[r]; });
                else if (followMenu.contains(name))
                    usable = true;
                else {
                    // An entry inside a submenu that a right governs.
                    ASSERT_FALSE(open.isEmpty() || open.last()->depth == 0)
                        << name.toStdString() << " is governed by nothing";
                    usable = expected.value(open.last()->name);
                }
                // Hidden by the collector rules: there for nobody.
                usable = usable && item(name)->isVisible();
                expected.insert(name, usable);
                // Reachable: the item and the submenus it stands in, below
                // the article menus, which wait for the return set-up.
                bool reachable = enabled(name);
                for (const MenuEntry* m : std::as_const(open))
                    if (m->depth > 0 && !articles.contains(m->name))
                        reachable = reachable && enabled(m->name);
                if (e.kind == MenuEntry::Item || !articles.contains(name)) {
                    EXPECT_EQ(reachable, usable) << name.toStdString();
                }
            }
            if (e.kind == MenuEntry::Menu) open.append(&e);
        }
        menu.reset();
    }
}

// The Pasal 17 scale's window leaves the menus open, so the user may log
// out while it is open: it closes with the logout, and the next user, who
// holds no rate right, can reach it no other way.
TEST_F(Login, AWindowOpenBesideTheMenusClosesAtLogout) {
    addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), range(1, 61));
    addUser(QStringLiteral("staf23"), QStringLiteral("pw"), range(17, 23));
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    ASSERT_TRUE(login(QStringLiteral("admin"), QStringLiteral("admin-pw")));
    item(QStringLiteral("mnuSettingTarif17"))->trigger();
    ASSERT_EQ(menu->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(enabled(QStringLiteral("mnuFile")));
    logout(mv::Answer::Yes);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(menu->mdiArea()->subWindowList().isEmpty());
    ASSERT_TRUE(login(QStringLiteral("staf23"), QStringLiteral("pw")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuSettingTarif17")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuSettingTarif")));
    EXPECT_TRUE(menu->findChildren<QWidget*>(QStringLiteral("frmTrf172009")).isEmpty());
}

TEST_F(Login, AWorkWindowLocksTheMenusUntilItCloses) {
    addUser(QStringLiteral("admin"), QStringLiteral("admin-pw"), range(1, 61));
    ASSERT_EQ(start(), frmMenu::StartUpOutcome::Ready);
    ASSERT_TRUE(login(QStringLiteral("admin"), QStringLiteral("admin-pw")));
    item(QStringLiteral("mnuMaintainUser"))->trigger();
    ASSERT_EQ(menu->mdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(anyMainMenu());
    EXPECT_FALSE(enabled(QStringLiteral("mnuFile")));
    menu->mdiArea()->subWindowList().first()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(allMainMenus());
    EXPECT_TRUE(enabled(QStringLiteral("mnuFile")));
}

}  // namespace
