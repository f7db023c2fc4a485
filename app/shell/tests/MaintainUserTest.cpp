// The user and group maintenance window and its rights tab, driven through
// its controls as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "LoginService.h"
#include "Shell.h"
#include "cMenuUser.h"
#include "frmGroups.h"
#include "frmMaintainUser.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

const QString kSaved = QStringLiteral("Data Berhasil Disimpan");

// Common ground for the tests below: a database of its own, scripted answers in place of message
// boxes, and the real window. Tests press the window's buttons and then look at both the tables
// and the recorded messages. A fatal assertion inside one of the helpers ends that helper, not the
// test that called it.
class MaintainUserTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The shell state lives outside the fixture, so it is reset here to keep one test's values
        // from reaching the next. The user name decides who counts as logged in, which the delete
        // and disable checks depend on.
        shell() = Shell{};
        shell().gUserName = QStringLiteral("admin");
        // The clock stands still at 17 March 2009, so dates the program stamps can be compared
        // exactly, as with LAST_LOGIN of a new user.
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 3, 17), QTime(9, 0))));
    }
    void TearDown() override { w.reset(); }

    // Group "Admin" (01) and the administrator holding every right.
    void seed() {
        // The group has to come first: in an empty table it receives code 01, which the
        // administrator's account then names as its group.
        cMenuUser store;
        ASSERT_TRUE(store.pCreateGroup(QStringLiteral("Admin")));
        ASSERT_TRUE(store.pCreateUser(QStringLiteral("admin"), QStringLiteral("admin-pw"),
                                      QStringLiteral("01"), {}, {}, {}, {}, QStringLiteral("17/03/2009"),
                                      QStringLiteral("A")));
        // One row for each menu item, 61 in all, so the administrator starts as a user who may
        // maintain users. Tests that count rights after a refusal or a removal start from this 61.
        db.connection().execute(QStringLiteral(
            "INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT 'admin', ID_MENU FROM tMenuREdEvuv"));
    }
    // `rights` is an upper bound on ID_MENU rather than a list: 7 grants the items numbered up to
    // 7, which comes to seven rows, and 0 grants none. The caller must have run seed() first,
    // since the user is put in group 01.
    void addUser(const QString& name, int rights = 0) {
        cMenuUser store;
        ASSERT_TRUE(store.pCreateUser(name, QStringLiteral("pw"), QStringLiteral("01"), {}, name.toUpper(),
                                      {}, {}, QStringLiteral("17/03/2009"), QStringLiteral("A")));
        db.connection().execute(
            QStringLiteral("INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT ?, ID_MENU FROM "
                           "tMenuREdEvuv WHERE ID_MENU <= ?"),
            {name, rights});
    }

    // May be called again within a test: the new window replaces the old one. Messages are cleared
    // last, so whatever is recorded afterwards comes from the test's own steps. The window must be
    // active, or Qt reports no focus widget to the tests that follow the focus.
    void open() {
        w = std::make_unique<frmMaintainUser>();
        ASSERT_TRUE(mv::test::showActive(*w));
        messages->clear();
    }
    // Boxes go by index: 0 is the name, 1 the password, 2 its confirmation, 3 the first detail box
    // and 7 the name of the chosen group.
    QLineEdit* field(int i) { return child<QLineEdit>(w.get(), QStringLiteral("txtField_%1").arg(i)); }
    // Buttons go by index as well: 0 starts a new entry, 1 a change, 2 saves and 4 deletes. The
    // same buttons serve users and groups, depending on the tab in front, so groupsTab() has to
    // come before them when a group is meant.
    QPushButton* action(int i) { return child<QPushButton>(w.get(), QStringLiteral("cmdAction_%1").arg(i)); }
    void groupsTab() { child<QTabWidget>(w.get(), "sstMaintainUser")->setCurrentIndex(1); }
    QTreeWidgetItem* nodeNamed(QTreeWidget* tree, const QString& text) {
        // The search goes down through all levels, since children count as much as top items. The
        // match respects letter case, which keeps the group "Admin" apart from the user "admin".
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(const QString& text) {
        QTreeWidgetItem* item = nodeNamed(child<QTreeWidget>(w.get(), "TVDATA"), text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        child<QTreeWidget>(w.get(), "TVDATA")->setCurrentItem(item);
    }
    // Chooses a group in the picker that "....." opens.
    void pickGroup(const QString& name) {
        // The handler is set up before the click, because the picker is modal and has to be
        // answered while the click is still being handled. It chooses the group and confirms with
        // the picker's own first button.
        mv::test::whenModal([name](QWidget* modal) {
            auto* picker = qobject_cast<frmGroups*>(modal);
            ASSERT_NE(picker, nullptr);
            const auto items = picker->lstGroup()->findItems(name, Qt::MatchExactly);
            ASSERT_FALSE(items.isEmpty());
            picker->lstGroup()->setCurrentItem(items.first());
            picker->findChild<QPushButton*>(QStringLiteral("cmdAction_0"))->click();
        });
        child<QPushButton>(w.get(), "cmdDetail")->click();
    }
    void save(mv::Answer answer = mv::Answer::Yes) {
        // The answer is handed over before the click, since a question raised during the save
        // needs it at once.
        messages->answer(answer);
        action(2)->click();
    }
    int count(const QString& sql, const mv::Params& params = {}) {
        return db.connection().scalar(sql, params).toInt();
    }
    // Counts rows, so a parent item counts as one right beside each of its children. A user with
    // no rows, or a name no longer in use, gives 0.
    int rightsOf(const QString& user) {
        return count(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv WHERE UNAME = ?"), {user});
    }

    // Declared first and so destroyed last: the window, declared at the end, is gone before the
    // messages and the database it may use.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::unique_ptr<frmMaintainUser> w;
};

// Name and password boxes take what the login takes, typed or set, so that
// every account saved can log in.
TEST_F(MaintainUserTest, NameAndPasswordBoxesTakeAtMost50Characters) {
    seed();
    open();
    action(0)->click();
    for (int box : {0, 1, 2}) {
        SCOPED_TRACE(box);
        field(box)->clear();
        // Typing and setText reach the box by different ways, so both are tried: 55 typed
        // characters leave 50, and a text of 51 set at once is cut to 50.
        QTest::keyClicks(field(box), QString(55, u'a'));
        EXPECT_EQ(field(box)->text().size(), 50);
        field(box)->setText(QString(51, u'b'));
        EXPECT_EQ(field(box)->text(), QString(50, u'b'));
    }
    // Sixty characters go in and fifty are kept. Both password boxes cut alike, so they still
    // agree, and the login with exactly 50 characters shows that the shortened values are the ones
    // stored.
    field(0)->setText(QString(60, u'n'));
    field(1)->setText(QString(60, u'p'));
    field(2)->setText(QString(60, u'p'));
    pickGroup(QStringLiteral("Admin"));
    save();
    EXPECT_EQ(messages->texts().last(), kSaved);
    EXPECT_EQ(LoginService::logIn(QString(50, u'n'), QString(50, u'p')).outcome,
              LoginService::Outcome::Admitted);
}

// Tab from the passwords reaches the first detail box, so what is typed
// next lands there; Ctrl+Tab still turns the detail pages.
TEST_F(MaintainUserTest, TabGoesFromThePasswordsToTheDetailsPastThePageTabs) {
    seed();
    open();
    action(0)->click();
    field(2)->setFocus();
    QTest::keyClick(field(2), Qt::Key_Tab);
    // Fatal, because the keys that follow are sent to whichever widget has the focus, and there
    // must be one.
    ASSERT_EQ(QApplication::focusWidget(), field(3));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1970"));
    EXPECT_EQ(field(3)->text(), QStringLiteral("1970"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), field(2));

    auto* details = child<QTabWidget>(w.get(), "sstDetailUser");
    field(3)->setFocus();
    // With Ctrl held, Tab does not move the focus but travels up from the box to the tab widget,
    // which turns from page 0 to page 1.
    QTest::keyClick(field(3), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(details->currentIndex(), 1);
}

TEST_F(MaintainUserTest, TheFirstGroupGetsCode01AndTheNext02) {
    // There is no seed() here: the numbering has to begin from an empty group table.
    open();
    groupsTab();
    // Both groups are added in the same window, so the second code must follow from the first
    // group just saved, without reopening.
    for (const char* name : {"Admin", "Staf"}) {
        action(0)->click();
        child<QLineEdit>(w.get(), "txtNamaGroup")->setText(QLatin1StringView(name));
        save();
        EXPECT_EQ(messages->texts().last(), kSaved);
    }
    EXPECT_EQ(db.connection()
                  .scalar(QStringLiteral("SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = 'Admin'"))
                  .toString(),
              QStringLiteral("01"));
    EXPECT_EQ(db.connection()
                  .scalar(QStringLiteral("SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = 'Staf'"))
                  .toString(),
              QStringLiteral("02"));
    EXPECT_NE(nodeNamed(child<QTreeWidget>(w.get(), "TVDATA"), QStringLiteral("Staf")), nullptr);
}

TEST_F(MaintainUserTest, ChecksStopTheSaveWithTheirMessages) {
    seed();
    // One wrong entry each: `enter` performs the steps on the fixture, and the last message must
    // then carry this text and icon.
    struct Case {
        const char* what;
        std::function<void(MaintainUserTest&)> enter;
        const char* message;
        mv::Icon icon;
    };
    const auto newUser = [](const char* name, const char* pw, const char* confirm, bool group) {
        // The lambda copies the pointers, which is enough because the names and passwords passed
        // in are string literals and outlive it.
        return [=](MaintainUserTest& t) {
            t.action(0)->click();
            t.field(0)->setText(QLatin1StringView(name));
            t.field(1)->setText(QLatin1StringView(pw));
            t.field(2)->setText(QLatin1StringView(confirm));
            if (group) t.pickGroup(QStringLiteral("Admin"));
            t.save();
        };
    };
    const Case cases[] = {
        {"new user without a name", newUser("  ", "pw", "pw", true), "Invalid User Name !!!",
         mv::Icon::Information},
        {"new user without a group", newUser("budi", "pw", "pw", false), "Invalid Group Name !!!",
         mv::Icon::Information},
        {"a name taken, letter case aside", newUser("ADMIN", "pw", "pw", true),
         "User Name Is Already Exist. Try Another !!!", mv::Icon::Information},
        {"passwords that differ", newUser("budi", "pw1", " pw2 ", true),
         "Unconfirmed Password, Try Again !!!", mv::Icon::Critical},
        {"a changed user without a name",
         [](MaintainUserTest& t) {
             t.select(QStringLiteral("admin"));
             t.action(1)->click();
             t.field(0)->clear();
             t.save();
         },
         "Invalid User Name !!!", mv::Icon::Information},
        {"change with nothing chosen", [](MaintainUserTest& t) { t.action(1)->click(); },
         "Pilih Data Yang Akan Diubah", mv::Icon::Information},
        {"delete with nothing chosen", [](MaintainUserTest& t) { t.action(4)->click(); },
         "Pilih Data Yang Akan Dihapus", mv::Icon::Information},
        {"a group without a name",
         [](MaintainUserTest& t) {
             t.groupsTab();
             t.action(0)->click();
             t.save();
         },
         "Invalid Group Name !!!", mv::Icon::Information},
        {"a group name taken",
         [](MaintainUserTest& t) {
             t.groupsTab();
             t.action(0)->click();
             // The blanks and the small letter are deliberate: " admin " must still collide with
             // the seeded "Admin", so neither makes a name different.
             child<QLineEdit>(t.w.get(), "txtNamaGroup")->setText(QStringLiteral(" admin "));
             t.save();
         },
         "Group Name Is Already Exist!!!", mv::Icon::Critical},
        {"a new user without a password", newUser("budi", "", "", true), "Password User Tidak Boleh Kosong",
         mv::Icon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case drops half-finished entries and old messages. The database is
        // shared by all cases, which works because none of them may write to it.
        open();
        c.enter(*this);
        // Fatal, since last() may not be called on an empty list.
        ASSERT_FALSE(messages->shown().isEmpty());
        EXPECT_EQ(messages->texts().last(), QLatin1StringView(c.message));
        EXPECT_EQ(messages->shown().last().icon, c.icon);
        EXPECT_FALSE(messages->texts().contains(kSaved));
        // Still one user and one group, the seeded ones: a message alone would not prove that
        // nothing was stored.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv")), 1);
    }
}

TEST_F(MaintainUserTest, ANewUserIsStoredWithAnArgon2idHashAndPasswordsAreNeverShown) {
    seed();
    open();
    action(0)->click();
    // Entered with blanks around it; the query below finds the row under 'budi', so the name is
    // trimmed before it is stored.
    field(0)->setText(QStringLiteral(" budi "));
    field(1)->setText(QStringLiteral("Rahasia9"));
    field(2)->setText(QStringLiteral("Rahasia9"));
    field(4)->setText(QStringLiteral("Budi Santoso"));
    pickGroup(QStringLiteral("Admin"));
    // The picker hands back two things: the name for the box and the code, 01, that is stored as
    // KDGROUP.
    EXPECT_EQ(field(7)->text(), QStringLiteral("Admin"));
    EXPECT_EQ(w->iKDGROUP, QStringLiteral("01"));
    EXPECT_EQ(field(1)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field(2)->echoMode(), QLineEdit::Password);
    save();
    EXPECT_EQ(messages->texts().last(), kSaved);

    const mv::Recordset row = db.connection().query(
        QStringLiteral("SELECT UPWD, KDGROUP, UAKTIF, LAST_LOGIN FROM tUserREdEvuv WHERE UNAME = 'budi'"));
    ASSERT_EQ(row.recordCount(), 1);
    // The stored text names its own algorithm at the start, so the prefix tells an Argon2id hash
    // from plain text or another scheme.
    EXPECT_TRUE(row.value(QStringLiteral("UPWD")).toString().startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(row.value(QStringLiteral("UPWD")).toString().contains(QStringLiteral("Rahasia9")));
    EXPECT_EQ(row.value(QStringLiteral("KDGROUP")).toString(), QStringLiteral("01"));
    EXPECT_EQ(row.value(QStringLiteral("UAKTIF")).toString(), QStringLiteral("A"));
    // This user has not logged in yet; the date is the day of the fixed clock.
    EXPECT_EQ(row.value(QStringLiteral("LAST_LOGIN")).toDate(), QDate(2009, 3, 17));

    select(QStringLiteral("budi"));
    EXPECT_EQ(field(0)->text(), QStringLiteral("budi"));
    EXPECT_EQ(field(4)->text(), QStringLiteral("Budi Santoso"));
    EXPECT_TRUE(field(1)->text().isEmpty());
    EXPECT_TRUE(field(2)->text().isEmpty());
}

TEST_F(MaintainUserTest, RenamingAUserKeepsItsRightsAndAnEmptyPasswordKeepsTheStoredOne) {
    seed();
    addUser(QStringLiteral("budi"), 7);
    // Read before the change and compared whole afterwards, so overwriting it with a hash of the
    // empty box would show.
    const QString hash = db.connection()
                             .scalar(QStringLiteral("SELECT UPWD FROM tUserREdEvuv WHERE UNAME = 'budi'"))
                             .toString();
    open();
    select(QStringLiteral("budi"));
    action(1)->click();
    field(0)->setText(QStringLiteral("budiman"));
    save();
    EXPECT_EQ(messages->texts().last(), kSaved);
    // Rights are tied to the user by name, so a rename has to move the rows too: seven under the
    // new name and none left under the old.
    EXPECT_EQ(rightsOf(QStringLiteral("budiman")), 7);
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 0);
    EXPECT_EQ(db.connection()
                  .scalar(QStringLiteral("SELECT UPWD FROM tUserREdEvuv WHERE UNAME = 'budiman'"))
                  .toString(),
              hash);
    EXPECT_NE(nodeNamed(child<QTreeWidget>(w.get(), "TVDATA"), QStringLiteral("budiman")), nullptr);
}

TEST_F(MaintainUserTest, TheLoggedInUserCanBeNeitherDeletedNorDisabled) {
    seed();
    // With 61, budi holds every menu item, the one for maintaining users included. The
    // administrator is then not the last maintainer, and being logged in is what must stop the
    // delete and the disabling.
    addUser(QStringLiteral("budi"), 61);
    open();
    select(QStringLiteral("admin"));
    // Yes is supplied so that the refusal cannot be mistaken for a declined question.
    messages->answer(mv::Answer::Yes);
    action(4)->click();
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Data Berhasil Dihapus")));
    select(QStringLiteral("admin"));
    action(1)->click();
    child<QCheckBox>(w.get(), "chkNonAktif")->setChecked(true);
    save();
    EXPECT_FALSE(messages->texts().contains(kSaved));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv WHERE UNAME = 'admin' AND UAKTIF = 'A'")), 1);
    EXPECT_EQ(rightsOf(QStringLiteral("admin")), 61);

    // Another user goes, with the user's rights.
    select(QStringLiteral("budi"));
    messages->answer(mv::Answer::Yes);
    action(4)->click();
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Data Berhasil Dihapus"));
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 0);
    EXPECT_EQ(nodeNamed(child<QTreeWidget>(w.get(), "TVDATA"), QStringLiteral("budi")), nullptr);
}

// ---- The rights tab ---------------------------------------------------------

class RightsTabTest : public MaintainUserTest {
  protected:
    // Two users without rights are added, so each count in these tests starts from 0. `users` and
    // `held` belong to the window and are valid only as long as it is; calling open() again would
    // leave them dangling.
    void SetUp() override {
        MaintainUserTest::SetUp();
        seed();
        addUser(QStringLiteral("budi"));
        addUser(QStringLiteral("sari"));
        open();
        child<QTabWidget>(w.get(), "sstMaintainMenuUser")->setCurrentIndex(0);
        QApplication::processEvents();  // laid out, so that drops find their node
        users = child<QTreeWidget>(w.get(), "tvUserGroupList");
        held = child<QTreeWidget>(w.get(), "tvListMenuUserGroup");
    }
    void chooseUser(const QString& name) { users->setCurrentItem(nodeNamed(users, name)); }
    // A drop of the catalogue item `desc` on the user node `onto`.
    void drop(const QString& desc, const QString& onto) {
        QTreeWidgetItem* target = nodeNamed(users, onto);
        ASSERT_NE(target, nullptr);
        QMimeData data;
        // The drag carries the item's description as UTF-8 under a format of its own, and the
        // window finds the menu item by that text.
        data.setData(QStringLiteral("application/x-morvane-menu-item"), desc.toUtf8());
        dragAndDrop(users->visualItemRect(target).center(), &data);
    }
    // The events of a drag that ends at `at`: the drop reaches only a
    // widget that accepted the drag on its way in. Whether it did.
    bool dragAndDrop(const QPoint& at, QMimeData* data) {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Sent to the viewport, whose coordinates visualItemRect() uses, so the point needs no
        // conversion.
        QApplication::sendEvent(users->viewport(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent event(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(users->viewport(), &event);
        return true;
    }
    void pressDelete(const QString& desc) {
        // The key goes straight to the list, so the list needs no focus, but its contents must
        // already be those of the intended user, through chooseUser() or a drop.
        held->setCurrentItem(nodeNamed(held, desc));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(held, &key);
    }
    QTreeWidget* users = nullptr;
    QTreeWidget* held = nullptr;
};

TEST_F(RightsTabTest, ADropGrantsTheItemWithItsChildrenToTheUserUnderTheDropPoint) {
    EXPECT_EQ(child<QTreeWidget>(w.get(), "Tv_Tavrin")->topLevelItemCount(),
              16);  // five articles, eleven utilities
    // Another user is selected on purpose: the drop must follow the mouse, not the selection.
    // "Pasal 22" and its 8 children make 9 rights for budi and none for sari, and the label moves
    // to budi.
    chooseUser(QStringLiteral("sari"));
    drop(QStringLiteral("Pasal 22"), QStringLiteral("budi"));
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 9);
    EXPECT_EQ(rightsOf(QStringLiteral("sari")), 0);
    EXPECT_EQ(child<QLabel>(w.get(), "LblSelected")->text(), QStringLiteral("budi"));
    EXPECT_EQ(held->topLevelItemCount(), 1);
    EXPECT_EQ(held->topLevelItem(0)->childCount(), 8);

    // Held already: said so, nothing written twice.
    drop(QStringLiteral("Pasal 22"), QStringLiteral("budi"));
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Menu Tersebut Sudah Ada"));
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 9);

    // A child brings its parent along.
    drop(QStringLiteral("Bukti Potong PPh Pasal 23"), QStringLiteral("sari"));
    EXPECT_EQ(rightsOf(QStringLiteral("sari")), 2);
    // A top item over a child already held adds only what is missing.
    drop(QStringLiteral("Pasal 23 Dan Atau 26"), QStringLiteral("sari"));
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Menu Tersebut Sudah Ada"));
    // The parent is already held, so only the child is new and the count goes from 2 to 3.
    drop(QStringLiteral("Daftar Bukti Potong PPh Pasal 23 Dan Atau 26"), QStringLiteral("sari"));
    EXPECT_EQ(rightsOf(QStringLiteral("sari")), 3);
}

TEST_F(RightsTabTest, DeleteTakesAwayTheItemWithItsChildrenAndAChildAlone) {
    // The item and its 6 children make 7. The drop also brings budi's rights into the list, so the
    // deletions below need no chooseUser().
    drop(QStringLiteral("Pasal 21 Dan Atau 26"), QStringLiteral("budi"));
    ASSERT_EQ(rightsOf(QStringLiteral("budi")), 7);
    pressDelete(QStringLiteral("Bukti Potong PPh Pasal 21"));
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 6);
    EXPECT_EQ(child<QLabel>(w.get(), "LblSelectedMenu")->text(), QStringLiteral("Bukti Potong PPh Pasal 21"));
    // The parent takes its 5 remaining children along, from 6 rights to 0. None of this asks or
    // reports anything, as the empty message list shows.
    pressDelete(QStringLiteral("Pasal 21 Dan Atau 26"));
    EXPECT_EQ(rightsOf(QStringLiteral("budi")), 0);
    EXPECT_EQ(held->topLevelItemCount(), 0);
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(RightsTabTest, TheLastActiveMaintainerKeepsTheRightToMaintainUsers) {
    chooseUser(QStringLiteral("admin"));
    pressDelete(QStringLiteral("Maintain User"));
    ASSERT_FALSE(messages->shown().isEmpty());
    // The right is looked up by its menu name in the catalogue, not by the description shown on
    // screen.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv H JOIN tMenuREdEvuv M ON M.ID_MENU = "
                             "H.ID_MENU WHERE H.UNAME = 'admin' AND M.MENU_CHILD = 'mnuMaintainUser'")),
        1);
    // With a second maintainer it may go.
    drop(QStringLiteral("Maintain User"), QStringLiteral("sari"));
    // The drop switched the list to sari, so the administrator has to be chosen again. Then 61
    // becomes 60: that one right goes and the rest stay.
    chooseUser(QStringLiteral("admin"));
    pressDelete(QStringLiteral("Maintain User"));
    EXPECT_EQ(rightsOf(QStringLiteral("admin")), 60);
}

// A drop on a user grants to that user; beside the users, to the selected
// one; with nobody selected the drag is refused there.
TEST_F(RightsTabTest, ADropGoesToTheUserUnderItElseToTheSelectedOne) {
    struct Case {
        const char* what;
        const char* selected;  // nullptr: nobody
        const char* onto;      // nullptr: below the rows
        bool accepted;
        const char* grantee;
    };
    const Case cases[]{
        {"on a row, another selected", "sari", "budi", true, "budi"},
        {"on a row, nobody selected", nullptr, "sari", true, "sari"},
        {"below the rows, one selected", "sari", nullptr, true, "sari"},
        {"below the rows, nobody selected", nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window stays open across the cases, so the grants of the case before are removed
        // here; otherwise a second drop on the same user would find the item already held.
        db.connection().execute(QStringLiteral("DELETE FROM tHakMenuREdEvuv WHERE UNAME <> 'admin'"));
        // Selection and current item are separate in Qt, so both are cleared to have truly nobody
        // chosen.
        users->clearSelection();
        users->setCurrentItem(nullptr);
        if (c.selected) chooseUser(QLatin1StringView(c.selected));
        const QPoint at = c.onto ? users->visualItemRect(nodeNamed(users, QLatin1StringView(c.onto))).center()
                                 : QPoint(5, users->viewport()->height() - 2);
        // Guards the test itself: if the rows filled the view, the point near the bottom edge
        // would hit a user and the case would check something else.
        ASSERT_FALSE(users->itemAt(at) && !c.onto);
        QMimeData data;
        data.setData(QStringLiteral("application/x-morvane-menu-item"), QByteArray("Pasal 15"));
        EXPECT_EQ(dragAndDrop(at, &data), c.accepted);
        for (const char* name : {"budi", "sari"}) {
            const bool grantee = c.grantee && QLatin1StringView(name) == QLatin1StringView(c.grantee);
            // "Pasal 15" with its children makes 11 rights for the grantee and 0 for the other
            // user; when the drag is refused, both stay at 0.
            EXPECT_EQ(rightsOf(QLatin1StringView(name)), grantee ? 11 : 0) << name;
        }
        if (c.grantee) {
            EXPECT_EQ(child<QLabel>(w.get(), "LblSelected")->text(), QLatin1StringView(c.grantee));
            EXPECT_EQ(held->topLevelItemCount(), 1);
        }
    }
}

TEST_F(RightsTabTest, ADropOfAnythingButTheCatalogueOrBesideTheUsersDoesNothing) {
    QMimeData text;
    // The words match a catalogue item and the drop point is a valid user, so only the plain text
    // format can be what rules it out.
    text.setText(QStringLiteral("Pasal 22"));
    dragAndDrop(users->visualItemRect(nodeNamed(users, QStringLiteral("budi"))).center(), &text);
    QMimeData item;
    item.setData(QStringLiteral("application/x-morvane-menu-item"), QByteArray("Pasal 22"));
    // Here the format is right, but the point lies below the rows and no user has been chosen, so
    // there is nobody to grant to.
    dragAndDrop(QPoint(5, users->viewport()->height() - 2), &item);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv WHERE UNAME <> 'admin'")), 0);
}

}  // namespace
