/*
 * Drives cMenuUser through the maintenance of users, groups and menu rights, and judges each call
 * by its return value, the rows it leaves and the messages it shows. The fixture opens a temporary
 * database, writes starting rows with plain SQL and reads results over its own connection. The
 * object under test receives no connection and finds the database through the data source, so the
 * temporary database has to exist before it is constructed. Faults are injected by table name, to
 * show that a write touching several tables is undone as a whole. The last two tests need no
 * fixture: password matching, and the object without a database.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "LoginService.h"
#include "cMenuUser.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// Dates are passed as text, day first. The 15 cannot be a month, so day and month cannot be
// swapped unnoticed.
const QString kToday = QStringLiteral("15/03/2009");
// ID_MENU of the right to maintain users, and of another right.
constexpr int kMaintainUser = 58;
// Serves as a right that does not count as the right to maintain users.
constexpr int kProfile = 60;

// The members depend on their order: the connection is taken from the database declared before it,
// and is destroyed ahead of it.
class MenuUserTest : public ::testing::Test {
  protected:
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    // The body runs before the members are destroyed, so no injected fault is left while the
    // connection and the database close.
    ~MenuUserTest() override { mv::FaultInjection::clear(); }

    // Runs a query for a single number; the user name or other value is bound as a parameter.
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }
    int users() { return count(q("SELECT COUNT(*) FROM tUserREdEvuv")); }
    int rights(const QString& user) {
        return count(q("SELECT COUNT(*) FROM tHakMenuREdEvuv WHERE UNAME = ?"), {user});
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the user name
    // is bound. A user that does not exist gives an empty value.
    QVariant column(const QString& user, const char* name) {
        return cn.scalar(QStringLiteral("SELECT %1 FROM tUserREdEvuv WHERE UNAME = ?").arg(q(name)), {user});
    }

    // Users and rights written straight into the tables, with a clear
    // password as an earlier database kept it.
    void group(const char* code, const char* name) {
        cn.execute(q("INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES (?, ?)"), {q(code), q(name)});
    }
    // The state is "A" for an active user and "T" for a disabled one. The columns not named here
    // stay unset.
    void user(const char* name, const char* group, const char* state = "A") {
        cn.execute(q("INSERT INTO tUserREdEvuv (UNAME, UPWD, KDGROUP, UAKTIF) VALUES (?, 'clear', ?, ?)"),
                   {q(name), q(group), q(state)});
    }
    // The menu catalogue is left in place, because rights are granted and revoked by the
    // descriptions it holds.
    void emptyUserTables() {
        for (const char* table : {"tUserREdEvuv", "tGroupsREdEvuv", "tHakMenuREdEvuv"})
            cn.execute(q("DELETE FROM ") + q(table));
    }
    // Written past cMenuUser and its refusals, so that a test can start from whatever rights it
    // needs.
    void grant(const char* name, int menu) {
        cn.execute(q("INSERT INTO tHakMenuREdEvuv VALUES (?, ?)"), {q(name), menu});
    }
};

TEST_F(MenuUserTest, NextGroupCode) {
    struct Case {
        QStringList existing;
        const char* next;  // nullptr: refused
    };
    // The next code is the highest one plus 1, in two digits. Gaps are not filled (01 and 07 give
    // 08) and the order of insertion does not matter (10 before 02 gives 11). After 99 no
    // two-digit code is left, so the group is refused.
    const Case cases[]{
        {{}, "01"},
        {{q("01")}, "02"},
        {{q("01"), q("02"), q("03"), q("04"), q("05"), q("06"), q("07"), q("08"), q("09")}, "10"},
        {{q("01"), q("07")}, "08"},
        {{q("10"), q("02")}, "11"},
        {{q("98")}, "99"},
        {{q("99")}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing.join(u',').toStdString());
        // The cases share one database, so each starts by clearing the groups of the one before.
        cn.execute(q("DELETE FROM tGroupsREdEvuv"));
        for (const QString& code : c.existing)
            cn.execute(q("INSERT INTO tGroupsREdEvuv VALUES (?, ?)"), {code, QStringLiteral("G") + code});
        messages->clear();
        cMenuUser mu;
        EXPECT_EQ(mu.pCreateGroup(q("  Baru  ")), c.next != nullptr);
        // The name went in as "  Baru  " and is looked up without blanks, so this also proves that
        // it was trimmed. A refused group gives an empty value.
        const QVariant code = cn.scalar(q("SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = 'Baru'"));
        if (c.next) {
            EXPECT_EQ(code.toString(), q(c.next));
            EXPECT_TRUE(messages->shown().isEmpty());
        } else {
            EXPECT_TRUE(code.isNull());
            EXPECT_EQ(messages->shown().size(), 1);
        }
    }
}

TEST_F(MenuUserTest, UserRoundTrip) {
    group("01", "Admin");
    cMenuUser mu;
    // The arguments are login name, password, group code, NIP, full name, address, city, last
    // login and state. All but the date carry blanks, and the checks below expect them trimmed.
    ASSERT_TRUE(mu.pCreateUser(q("  budi "), q(" rahasia "), q(" 01 "), q(" 1975 "), q(" Budi S "),
                               q(" Jl. Satu "), q(" Bandung "), kToday, q(" A ")));
    EXPECT_TRUE(messages->shown().isEmpty());

    mv::Recordset rs = mu.aDetailUser(q("01"), q("budi"));
    ASSERT_FALSE(rs.isNull());
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs[q("UNAME")].toString(), q("budi"));
    EXPECT_EQ(rs[q("KDGROUP")].toString(), q("01"));
    EXPECT_EQ(rs[q("NIP_USER")].toString(), q("1975"));
    EXPECT_EQ(rs[q("NM_USER")].toString(), q("Budi S"));
    EXPECT_EQ(rs[q("ALAMAT")].toString(), q("Jl. Satu"));
    EXPECT_EQ(rs[q("KOTA")].toString(), q("Bandung"));
    EXPECT_EQ(rs[q("LAST_LOGIN")].toDateTime().date(), QDate(2009, 3, 15));
    EXPECT_EQ(rs[q("UAKTIF")].toString(), q("A"));
    EXPECT_EQ(rs[q("URAIAN")].toString(), q("Admin"));
    // The stored password never leaves through the lists.
    EXPECT_FALSE(rs.hasField(q("UPWD")));

    const QString stored = column(q("budi"), "UPWD").toString();
    // The stored text names its algorithm at the front, which is how a hash can be told from a
    // clear password of an earlier database.
    EXPECT_TRUE(stored.startsWith(q("$argon2id$")));
    EXPECT_FALSE(stored.contains(q("rahasia")));
    EXPECT_EQ(cMenuUser::matchPassword(stored, q("rahasia")), cMenuUser::PasswordMatch::Hash);
    // Blanks around the typed password are dropped, as they were when " rahasia " was stored. Case
    // counts for a password, unlike for a login name.
    EXPECT_EQ(cMenuUser::matchPassword(stored, q(" rahasia  ")), cMenuUser::PasswordMatch::Hash);
    EXPECT_EQ(cMenuUser::matchPassword(stored, q("Rahasia")), cMenuUser::PasswordMatch::No);

    // The group's users, found without regard to case, untrimmed filters
    // find nothing.
    EXPECT_EQ(mu.aDetailUser(q("01"), q("BUDI")).recordCount(), 1);
    EXPECT_EQ(mu.aDetailUser(q("01"), q(" budi")).recordCount(), 0);
    EXPECT_EQ(mu.aDetailUser(q("02"), q("budi")).recordCount(), 0);

    // Read without moveFirst(), so the list must come back standing on its first row.
    const mv::Recordset groups = mu.aListGroup();
    ASSERT_EQ(groups.recordCount(), 1);
    EXPECT_EQ(groups[q("URAIAN")].toString(), q("Admin"));
}

TEST_F(MenuUserTest, ListsJoinUsersToExistingGroups) {
    group("02", "Kasir");
    group("01", "Admin");
    user("ani", "01");
    user("budi", "02");
    user("yatim", "07");  // names no group
    cMenuUser mu;
    // The list joins users to groups, so "yatim", whose code 07 has no group, does not appear.
    mv::Recordset rs = mu.aListUser();
    // Sorted here so that the expected texts do not depend on the order in which the list delivers
    // its rows.
    rs.setSort(q("UNAME"));
    QStringList seen;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        seen << rs[q("UNAME")].toString() + u'/' + rs[q("URAIAN")].toString();
    EXPECT_EQ(seen, (QStringList{q("ani/Admin"), q("budi/Kasir")}));

    mv::Recordset groups = mu.aListGroup();
    // Group 02 was inserted first, so the list does not simply follow the order of insertion.
    EXPECT_EQ(groups[q("KDGROUPS")].toString(), q("01"));
}

TEST_F(MenuUserTest, NameIsFreeOnlyWhenNoRowHoldsIt) {
    group("01", "Admin");
    user("budi", "01");
    cMenuUser mu;
    struct Case {
        const char* name;
        bool free;
    };
    // The test trims the name and ignores case, as the key does. A name reported as free would
    // otherwise be refused when it is stored.
    const Case cases[]{{"ani", true}, {"budi", false}, {"BUDI", false}, {"  Budi ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mu.IsUserNameValid(q(c.name)), c.free);
    }
    const Case groups[]{{"Kasir", true}, {"Admin", false}, {" admin ", false}};
    for (const auto& c : groups) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mu.IsGroupNameValid(q(c.name)), c.free);
    }
    EXPECT_TRUE(messages->shown().isEmpty());

    // A test that cannot be made counts the name as taken.
    mv::FaultInjection::failTable(q("tUserREdEvuv"), true);
    EXPECT_FALSE(mu.IsUserNameValid(q("ani")));
    // The second argument is given here, where the statement to fail is a query; the tests that
    // fail an update or a delete leave it out.
    mv::FaultInjection::failTable(q("tGroupsREdEvuv"), true);
    EXPECT_FALSE(mu.IsGroupNameValid(q("Kasir")));
    // Two failed tests give two boxes. The assertion ends the test on any other count, before the
    // texts are indexed.
    ASSERT_EQ(messages->shown().size(), 2);
    // A database error is shown as its number followed by its text in parentheses.
    EXPECT_TRUE(messages->texts()[0].startsWith(QString::number(mv::err::DataError) + u'('));
    EXPECT_TRUE(messages->texts()[0].endsWith(u')'));
}

TEST_F(MenuUserTest, CreateRefusesAndWritesNothing) {
    group("01", "Admin");
    user("budi", "01");
    struct Case {
        const char* what;
        const char* name;
        const char* password;
        const char* date;
        QString boxStart;
    };
    // A password of blanks counts as empty. The date must be day first, so the ISO form is a type
    // mismatch. The key itself refuses "BUDI" beside "budi". Only the start of each box is
    // compared.
    const Case cases[]{
        {"empty password", "ani", "   ", "15/03/2009", q("Password")},
        {"not a date", "ani", "x", "2009-03-15", QString::number(mv::err::TypeMismatch) + u'('},
        {"name taken in other case", "BUDI", "x", "15/03/2009",
         QString::number(mv::err::DuplicateKey) + u'('},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        cMenuUser mu;
        EXPECT_FALSE(mu.pCreateUser(q(c.name), q(c.password), q("01"), {}, {}, {}, {}, q(c.date), q("A")));
        // The one user is the "budi" seeded above, so a refused call has added no row.
        EXPECT_EQ(users(), 1);
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(messages->texts()[0].startsWith(c.boxStart)) << messages->texts()[0].toStdString();
    }
}

// The last argument of pUpdateUser is the present name, by which the row is found; the first is
// the name it is to have.
TEST_F(MenuUserTest, UpdateRenamesRightsAndKeepsAnEmptyPassword) {
    group("01", "Admin");
    group("02", "Kasir");
    user("budi", "01");
    grant("budi", 1);
    grant("budi", kProfile);
    cMenuUser mu;
    const QString before = column(q("budi"), "UPWD").toString();

    // Without a password: the stored one stays; a rename takes the rights.
    ASSERT_TRUE(mu.pUpdateUser(q(" Budiman "), q("  "), q("02"), q("9"), q("Budi"), q("Jl"), q("Solo"),
                               q("16/03/2009"), q("A"), q(" budi ")));
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(column(q("Budiman"), "UPWD").toString(), before);
    EXPECT_EQ(column(q("Budiman"), "KDGROUP").toString(), q("02"));
    EXPECT_EQ(column(q("Budiman"), "LAST_LOGIN").toDateTime().date(), QDate(2009, 3, 16));
    // Rights are tied to the user by name, not by a number, so a rename has to carry them along or
    // the user would lose both.
    EXPECT_EQ(rights(q("Budiman")), 2);
    // COLLATE BINARY compares byte by byte, so this counts rows under the exact old name: the
    // rights were moved and not copied.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM tHakMenuREdEvuv WHERE UNAME = 'budi' COLLATE BINARY")), 0);

    // A new password is stored as its hash.
    ASSERT_TRUE(
        mu.pUpdateUser(q("Budiman"), q("baru"), q("02"), {}, {}, {}, {}, kToday, q("A"), q("Budiman")));
    const QVariant stored = column(q("Budiman"), "UPWD");
    EXPECT_EQ(cMenuUser::matchPassword(stored, q("baru")), cMenuUser::PasswordMatch::Hash);
    EXPECT_TRUE(messages->shown().isEmpty());

    // A failure at the rights leaves the user as it was.
    mv::FaultInjection::failTable(q("tHakMenuREdEvuv"));
    EXPECT_FALSE(mu.pUpdateUser(q("Budi"), {}, q("01"), {}, {}, {}, {}, kToday, q("A"), q("Budiman")));
    mv::FaultInjection::clear();
    // Still group 02 and not 01: the change to the user's own row was undone together with the
    // failed rename of its rights.
    EXPECT_EQ(column(q("Budiman"), "KDGROUP").toString(), q("02"));
    EXPECT_EQ(rights(q("Budiman")), 2);
    // The calls before this one showed nothing, so the single box belongs to the failed update.
    EXPECT_EQ(messages->shown().size(), 1);

    // Renaming onto another user's name is refused by the key, whole.
    user("ani", "01");
    // "ANI" equals the stored "ani" for the key. The rights must still be under "Budiman"
    // afterwards, whichever of the two tables is written first.
    EXPECT_FALSE(mu.pUpdateUser(q("ANI"), {}, q("01"), {}, {}, {}, {}, kToday, q("A"), q("Budiman")));
    EXPECT_EQ(rights(q("Budiman")), 2);
}

TEST_F(MenuUserTest, DeleteUserTakesItsRights) {
    group("01", "Admin");
    user("budi", "01");
    user("ani", "01");
    grant("budi", 1);
    grant("ani", 1);
    cMenuUser mu;

    // With the rights table failing, the user's row must stay too; a half-done delete would leave
    // either a user without rights or rights without a user.
    mv::FaultInjection::failTable(q("tHakMenuREdEvuv"));
    EXPECT_FALSE(mu.pDeleteUser(q("budi")));
    mv::FaultInjection::clear();
    EXPECT_EQ(users(), 2);
    EXPECT_EQ(rights(q("budi")), 1);

    // The name is trimmed and found without regard to case, for the user row and its rights alike.
    EXPECT_TRUE(mu.pDeleteUser(q("  BUDI ")));
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(rights(q("budi")), 0);
    EXPECT_EQ(rights(q("ani")), 1);
    // A name no user has: nothing happens, nothing is said.
    const int shown = static_cast<int>(messages->shown().size());
    // The message count is compared with the one taken just before, since the failed delete above
    // has already shown a box.
    EXPECT_TRUE(mu.pDeleteUser(q("tidakada")));
    EXPECT_EQ(messages->shown().size(), shown);
}

TEST_F(MenuUserTest, DeleteGroupTakesItsUsersAndTheirRights) {
    group("01", "Admin");
    group("02", "Kasir");
    group("03", "Kosong");
    user("ani", "01");
    user("budi", "02");
    user("cici", "02");
    grant("ani", 1);
    grant("budi", 1);
    grant("cici", 2);
    cMenuUser mu;

    // The failure hits the group's own table, so users and rights that may already be deleted have
    // to come back with it.
    mv::FaultInjection::failTable(q("tGroupsREdEvuv"));
    EXPECT_FALSE(mu.pDeleteGroups(q("Kasir")));
    mv::FaultInjection::clear();
    EXPECT_EQ(users(), 3);
    EXPECT_EQ(rights(q("cici")), 1);

    // A group is deleted by its name, not by its code. Of three users and three rights, those of
    // "ani" in the other group remain.
    EXPECT_TRUE(mu.pDeleteGroups(q(" kasir ")));
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM tHakMenuREdEvuv")), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM tGroupsREdEvuv")), 2);

    EXPECT_TRUE(mu.pDeleteGroups(q("Kosong")));
    EXPECT_EQ(users(), 1);
    // A name that no group has counts as success and changes nothing: the group left is "Admin".
    EXPECT_TRUE(mu.pDeleteGroups(q("Tidak Ada")));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM tGroupsREdEvuv")), 1);
    EXPECT_EQ(messages->shown().size(), 1);
}

TEST_F(MenuUserTest, RenameGroupRefusesATakenName) {
    group("01", "Admin");
    group("02", "Kasir");
    cMenuUser mu;
    // Takes the code of the group first and its new name second, both trimmed.
    EXPECT_TRUE(mu.UpdateGroup(q(" 02 "), q(" Gudang ")));
    EXPECT_EQ(cn.scalar(q("SELECT URAIAN FROM tGroupsREdEvuv WHERE KDGROUPS = '02'")).toString(),
              q("Gudang"));
    // Code 07 does not exist: the call succeeds without a change, and the count at the end shows
    // that it added no group either.
    EXPECT_TRUE(mu.UpdateGroup(q("07"), q("Lain")));
    // "ADMIN" is taken by group 01 in another case, so group 02 keeps the name from the first
    // rename.
    EXPECT_FALSE(mu.UpdateGroup(q("02"), q("ADMIN")));
    EXPECT_EQ(cn.scalar(q("SELECT URAIAN FROM tGroupsREdEvuv WHERE KDGROUPS = '02'")).toString(),
              q("Gudang"));
    EXPECT_FALSE(mu.pCreateGroup(q("admin")));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM tGroupsREdEvuv")), 2);
}

// The logged-in user and the last active user who may maintain users keep
// the system usable: neither can be deleted or disabled.
TEST_F(MenuUserTest, AccountsThatKeepTheSystemUsable) {
    struct Case {
        const char* what;
        const char* session;
        bool otherMaintainerActive;  // "cici" holds the right too
        bool allowed;
    };
    // The session text is the name of the logged-in user, empty for none. "ADMIN" must protect the
    // stored "admin", so it is compared without regard to case, and it does so even where another
    // maintainer is active.
    const Case cases[]{
        {"last maintainer", "", false, false},
        {"another active maintainer", "", true, true},
        {"logged in, another maintainer", "ADMIN", true, false},
        {"someone else logged in", "cici", true, true},
    };
    enum Action { DeleteUser, DisableUser, DeleteGroup };
    for (const auto& c : cases) {
        // Deleting the user, disabling it and deleting its group would each take the account away,
        // so the same answer is expected from all three.
        for (Action action : {DeleteUser, DisableUser, DeleteGroup}) {
            SCOPED_TRACE(std::string(c.what) + " / action " + std::to_string(action));
            emptyUserTables();
            group("01", "Admin");
            group("02", "Lain");
            user("admin", "01");
            // A right held by a disabled user does not count: with "cici" in state "T", "admin" is
            // the last maintainer although two users hold the right.
            user("cici", "02", c.otherMaintainerActive ? "A" : "T");
            // An active user without the right does not help either, so both conditions are tested
            // apart.
            user("dodi", "02");  // active, without the right
            grant("admin", kMaintainUser);
            grant("cici", kMaintainUser);
            grant("dodi", kProfile);
            messages->clear();

            cMenuUser mu(q(c.session));
            bool done = false;
            switch (action) {
                case DeleteUser:
                    done = mu.pDeleteUser(q("admin"));
                    break;
                case DisableUser:
                    // An update that keeps the name and the group and sets the state to "T".
                    done =
                        mu.pUpdateUser(q("admin"), {}, q("01"), {}, {}, {}, {}, kToday, q("T"), q("admin"));
                    break;
                case DeleteGroup:
                    done = mu.pDeleteGroups(q("Admin"));
                    break;
            }
            EXPECT_EQ(done, c.allowed);
            EXPECT_EQ(messages->shown().size(), c.allowed ? 0 : 1);
            if (!c.allowed) {
                // This covers all three actions: a disabled user would read "T", and a deleted one
                // would give an empty text.
                EXPECT_EQ(column(q("admin"), "UAKTIF").toString(), q("A"));
            }
        }
    }

    // Other changes of the protected user stay possible.
    cn.execute(q("DELETE FROM tUserREdEvuv WHERE UNAME <> 'admin'"));
    cMenuUser mu(q("admin"));
    EXPECT_TRUE(mu.pUpdateUser(q("admin"), {}, q("01"), {}, q("Kepala"), {}, {}, kToday, q("A"), q("admin")));
    EXPECT_TRUE(mu.pDeleteUser(q("dodi")));
}

// Nobody could give the right to maintain users back once the last active
// user who holds it lost it.
TEST_F(MenuUserTest, TheLastActiveMaintainerKeepsTheRightToMaintainUsers) {
    struct Case {
        const char* what;
        const char* from;
        bool ciciActive;
        bool allowed;
    };
    // The rule protects the last holder who is active. A disabled one can lose the right, because
    // "admin" stays active and keeps it.
    const Case cases[]{
        {"the last active maintainer", "admin", false, false},
        {"one of two active maintainers", "admin", true, true},
        {"a disabled maintainer", "cici", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyUserTables();
        group("01", "Admin");
        user("admin", "01");
        user("cici", "01", c.ciciActive ? "A" : "T");
        grant("admin", kMaintainUser);
        grant("cici", kMaintainUser);
        messages->clear();
        cMenuUser mu;
        // The right is named by its description in the menu catalogue, not by its ID_MENU.
        EXPECT_EQ(mu.pRevokeMenu(q(c.from), q("Maintain User")), c.allowed);
        // Each user was granted exactly one right, so the count is 0 after a revoke and 1 after a
        // refusal.
        EXPECT_EQ(rights(q(c.from)), c.allowed ? 0 : 1);
        EXPECT_EQ(
            messages->texts(),
            c.allowed
                ? QStringList{}
                : QStringList{q("Hak Menu Maintain User Dari User Terakhir Yang Aktif Tidak Dapat Dihapus")});
    }
}

// The login dialog takes 50 characters of name and of password: a longer one
// would make an account that can never log in.
TEST_F(MenuUserTest, NamesAndPasswordsLongerThanTheLoginTakesAreRefused) {
    group("01", "Admin");
    const QString name50(50, u'n'), name51(51, u'n');
    const QString pw50(50, u'p'), pw51(51, u'p');
    struct Case {
        const char* what;
        bool update;  // pUpdateUser of "budi", else pCreateUser
        QString name;
        QString password;
        const char* refusal;  // nullptr: stored
    };
    // The limit applies to the trimmed name: 2 blanks, 50 characters and 1 blank make 53 and are
    // accepted. An empty password in the renames keeps the stored one, so the length of the name
    // decides there.
    const Case cases[]{
        {"new, name of 50", false, name50, q("pw"), nullptr},
        {"new, name of 50 between blanks", false, q("  ") + name50 + q(" "), q("pw"), nullptr},
        {"new, name of 51", false, name51, q("pw"), "Nama Login Tidak Boleh Lebih Dari 50 Karakter"},
        {"new, password of 50", false, q("ani"), pw50, nullptr},
        {"new, password of 51", false, q("ani"), pw51, "Password Tidak Boleh Lebih Dari 50 Karakter"},
        {"renamed to 50", true, name50, {}, nullptr},
        {"renamed to 51", true, name51, {}, "Nama Login Tidak Boleh Lebih Dari 50 Karakter"},
        {"new password of 51", true, q("budi"), pw51, "Password Tidak Boleh Lebih Dari 50 Karakter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cn.execute(q("DELETE FROM tUserREdEvuv"));
        // The update cases need a "budi" to change, and the create cases find the names they use
        // free again.
        user("budi", "01");
        const QStringList before = mv::test::snapshot(cn, {q("tUserREdEvuv"), q("tHakMenuREdEvuv")});
        messages->clear();
        cMenuUser mu;
        const bool stored =
            c.update ? mu.pUpdateUser(c.name, c.password, q("01"), {}, {}, {}, {}, kToday, q("A"), q("budi"))
                     : mu.pCreateUser(c.name, c.password, q("01"), {}, {}, {}, {}, kToday, q("A"));
        EXPECT_EQ(stored, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(messages->texts(), QStringList{q(c.refusal)});
            // Compared whole, so a refusal may not have touched any column of the user or any
            // right.
            EXPECT_EQ(mv::test::snapshot(cn, {q("tUserREdEvuv"), q("tHakMenuREdEvuv")}), before);
        } else {
            EXPECT_TRUE(messages->shown().isEmpty());
            EXPECT_EQ(count(q("SELECT COUNT(*) FROM tUserREdEvuv WHERE UNAME = ?"), {c.name.trimmed()}), 1);
        }
    }

    // The longest account the store takes logs in.
    cMenuUser mu;
    // The name is free here, because the last case emptied the table and its update was refused.
    ASSERT_TRUE(mu.pCreateUser(name50, pw50, q("01"), {}, {}, {}, {}, kToday, q("A")));
    // Checks the two classes against each other: the longest name and password that cMenuUser
    // stores must also be taken by the login.
    EXPECT_EQ(LoginService::logIn(name50, pw50).outcome, LoginService::Outcome::Admitted);
}

// Every write of user and group maintenance, failed at each of its
// statements in turn, leaves the tables as they were with one message.
TEST_F(MenuUserTest, EveryWriteLandsWholeOrNotAtAll) {
    using G = cMenuUser::GrantResult;
    // run returns true when the write went through, which is how the sweep tells a finished
    // attempt from a failed one.
    struct Path {
        const char* what;
        std::function<bool(cMenuUser&)> run;
    };
    // The grants report a result of their own and are reduced to success or failure by comparing
    // with Granted. The user update changes name, password and state at once, so its rename of
    // rights is swept too.
    const Path paths[]{
        {"add a user",
         [](cMenuUser& mu) {
             return mu.pCreateUser(q("ani"), q("pw"), q("02"), q("1"), q("Ani"), {}, {}, kToday, q("A"));
         }},
        {"change a user: renamed, new password, disabled",
         [](cMenuUser& mu) {
             return mu.pUpdateUser(q("budiman"), q("baru"), q("01"), {}, q("Budi"), {}, {}, kToday, q("T"),
                                   q("budi"));
         }},
        {"delete a user", [](cMenuUser& mu) { return mu.pDeleteUser(q("budi")); }},
        {"add a group", [](cMenuUser& mu) { return mu.pCreateGroup(q("Gudang")); }},
        {"rename a group", [](cMenuUser& mu) { return mu.UpdateGroup(q("02"), q("Gudang")); }},
        {"delete a group with its users", [](cMenuUser& mu) { return mu.pDeleteGroups(q("Kasir")); }},
        {"grant a top item",
         [](cMenuUser& mu) { return mu.pGrantMenu(q("budi"), q("Pasal 22")) == G::Granted; }},
        {"grant a child",
         [](cMenuUser& mu) {
             return mu.pGrantMenu(q("budi"), q("Bukti Potong PPh Pasal 23")) == G::Granted;
         }},
        {"take away a top item",
         [](cMenuUser& mu) { return mu.pRevokeMenu(q("budi"), q("Pasal 21 Dan Atau 26")); }},
        {"take away a child",
         [](cMenuUser& mu) { return mu.pRevokeMenu(q("budi"), q("Bukti Potong PPh Pasal 21")); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        emptyUserTables();
        group("01", "Admin");
        group("02", "Kasir");
        user("admin", "01");
        grant("admin", kMaintainUser);
        user("budi", "02");
        // ID_MENU 1 to 7 are the first article menu and its six items. The paths that take rights
        // away therefore find both a top item and a child granted, and the paths that grant ask
        // for menus "budi" does not have yet.
        for (int id = 1; id <= 7; ++id) grant("budi", id);
        // "admin" is logged in and an active maintainer, so the rules that protect accounts do not
        // refuse a change of "budi" before anything is written.
        cMenuUser mu(q("admin"));
        // The same object serves the whole sweep and so must stay usable after each failed
        // attempt. The snapshot names no tables, unlike those that compare a chosen few.
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return mv::test::snapshot(cn); }, [&] { return p.run(mu); });
        EXPECT_GE(swept, 1);
    }
}

TEST(MenuUserPasswordTest, MatchesHashesAndClearPasswordsOfEarlierDatabases) {
    const QString hash = cMenuUser::hashPassword(q("Kunci9"));
    EXPECT_TRUE(cMenuUser::isPasswordHash(hash));
    // The same password never gives the same text twice, so a stored hash cannot be compared with
    // a new one; matchPassword is the way to test it.
    EXPECT_NE(cMenuUser::hashPassword(q("Kunci9")), hash);  // a fresh salt each time
    using M = cMenuUser::PasswordMatch;
    struct Case {
        QVariant stored;
        const char* typed;
        M expected;
    };
    // A clear stored password is compared trimmed but with regard to case, and is reported apart
    // from a hash. An empty or null stored password matches nothing, not even an empty entry.
    const Case cases[]{
        {hash, "Kunci9", M::Hash},
        {hash, "kunci9", M::No},
        {hash, "", M::No},
        {q("Kunci9"), "Kunci9", M::Clear},
        {q("Kunci9"), " Kunci9 ", M::Clear},
        {q("Kunci9"), "KUNCI9", M::No},
        {q(""), "", M::No},
        {QVariant(), "Kunci9", M::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " against " + c.stored.toString().left(12).toStdString());
        EXPECT_EQ(cMenuUser::matchPassword(c.stored, q(c.typed)), c.expected);
    }
}

TEST(MenuUserConnectionTest, WithoutADatabaseEveryMemberFailsWithItsBox) {
    mv::ScopedScriptedMessages messages;  // no test database: the data source names no file
    cMenuUser mu;
    // The constructor already tries to connect and shows the first box itself.
    EXPECT_EQ(messages->shown().size(), 1);
    // Without a connection the list comes back null instead of empty, and a name counts as taken,
    // as in the test with an injected fault.
    EXPECT_TRUE(mu.aListUser().isNull());
    EXPECT_FALSE(mu.IsUserNameValid(q("x")));
    EXPECT_FALSE(mu.pCreateGroup(q("x")));
    // One box from the constructor and one from each of the three calls.
    EXPECT_EQ(messages->shown().size(), 4);
}

}  // namespace
