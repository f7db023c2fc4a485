#pragma once
// The main window after a normal start, with the group "Admin" stored: users
// with rights are added, logged in through the login dialog and out again.

#include <QAction>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <memory>

#include "MenuTree.h"
#include "StartUpFixture.h"
#include "cMenuUser.h"
#include "frmLogin.h"
#include "mv/WindowRegistry.h"
#include "mv/test/Windows.h"

inline const QStringList kMainMenus = {QStringLiteral("mnuSetting"), QStringLiteral("mnuPPh"),
                                       QStringLiteral("mnuTools")};

// Every window of the menu tree that has not landed yet gets a stand-in, so
// that only the rights decide what is enabled.
inline void standInWindows() {
    for (const MenuEntry& e : menuTree())
        for (const QString& window : {e.window, e.olderWindow})
            if (!window.isEmpty() && !mv::WindowRegistry::contains(window))
                mv::WindowRegistry::add(window,
                                        [](QWidget* parent) { return std::make_unique<QWidget>(parent); });
}

class LoginFixture : public StartUpFixture {
  protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        standInWindows();
        cMenuUser store;
        ASSERT_TRUE(store.pCreateGroup(QStringLiteral("Admin")));
    }

    // A user of group 01 with the rights whose ID_MENU are listed.
    void addUser(const QString& name, const QString& password, const QList<int>& rights,
                 const QString& state = "A") {
        cMenuUser store;
        ASSERT_TRUE(store.pCreateUser(name, password, QStringLiteral("01"), {}, {}, {}, {},
                                      QStringLiteral("17/03/2009"), QStringLiteral("A")));
        db.connection().execute(QStringLiteral("UPDATE tUserREdEvuv SET UAKTIF = ? WHERE UNAME = ?"),
                                {state.isNull() ? QVariant() : QVariant(state), name});
        for (int id : rights)
            db.connection().execute(
                QStringLiteral("INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) VALUES (?, ?)"), {name, id});
    }
    static QList<int> range(int from, int to) {
        QList<int> ids;
        for (int i = from; i <= to; ++i) ids << i;
        return ids;
    }

    QAction* item(const QString& name) { return menu->item(name); }
    bool enabled(const QString& name) { return item(name)->isEnabled(); }
    bool loggedIn() { return item(QStringLiteral("mnuLogin"))->text() == QLatin1String("Logout"); }

    // Types into the login dialog and presses OK; a refused login is left
    // with Cancel, as a user gives up.
    bool login(const QString& name, const QString& password) {
        mv::test::whenModal([name, password](QWidget* modal) {
            auto* dialog = qobject_cast<frmLogin*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->txtPassword()->echoMode(), QLineEdit::Password);
            dialog->txtUserName()->setText(name);
            dialog->txtPassword()->setText(password);
            dialog->cmdOK()->click();
            if (dialog->isVisible()) dialog->cmdCancel()->click();
        });
        item(QStringLiteral("mnuLogin"))->trigger();
        return loggedIn();
    }
    void logout(mv::Answer answer) {
        messages->answer(answer);
        item(QStringLiteral("mnuLogin"))->trigger();
    }
    bool anyMainMenu() {
        for (const QString& m : kMainMenus)
            if (enabled(m)) return true;
        return false;
    }
    bool allMainMenus() {
        for (const QString& m : kMainMenus)
            if (!enabled(m)) return false;
        return true;
    }
};
