// Who may log in, without the dialog.

#include <gtest/gtest.h>

#include "LoginService.h"
#include "cMenuUser.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using Outcome = LoginService::Outcome;

using mv::test::q;

// Gives each test its own database with six users: an active one, three whose state is not "A",
// one without menu rights and one whose password is stored in clear.
class LoginServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cn.execute(q("INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES ('01', 'Admin')"));
        addUser("admin", "admin-pw", "A", 61);
        addUser("mati", "pw", "T", 61);
        addUser("kosong", "pw", nullptr, 61);
        addUser("aneh", "pw", "X", 61);
        addUser("tamu", "pw", "A", 0);
        addUser("lama", "pw", "A", 3);
        // pCreateUser stores a hash, so the clear password has to be written over it afterwards.
        cn.execute(q("UPDATE tUserREdEvuv SET UPWD = 'Rahasia' WHERE UNAME = 'lama'"));
    }
    // Creates the user as active through cMenuUser, then sets state and rights directly in the
    // tables. A null state is stored as SQL NULL, and rights is the highest ID_MENU granted: 61
    // yields 61 rights rows in these tests, 0 yields none.
    void addUser(const char* name, const char* password, const char* state, int rights) {
        cMenuUser store;
        // A failure leaves addUser alone; SetUp carries on, but googletest then skips the test
        // body.
        ASSERT_TRUE(
            store.pCreateUser(q(name), q(password), q("01"), {}, {}, {}, {}, q("17/03/2009"), q("A")));
        cn.execute(q("UPDATE tUserREdEvuv SET UAKTIF = ? WHERE UNAME = ?"),
                   {state ? QVariant(q(state)) : QVariant(), q(name)});
        cn.execute(q("INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT ?, ID_MENU FROM tMenuREdEvuv "
                     "WHERE ID_MENU <= ?"),
                   {q(name), rights});
    }
    QString storedPassword(const char* name) {
        return cn.scalar(q("SELECT UPWD FROM tUserREdEvuv WHERE UNAME = ?"), {q(name)}).toString();
    }

    // Declared before cn, which is opened from it; members are destroyed in reverse, so the
    // connection goes before its database.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();
};

TEST_F(LoginServiceTest, OutcomesOfATypedNameAndPassword) {
    struct Case {
        const char* name;
        const char* password;
        Outcome outcome;
        int rights;
    };
    // The inactive users give their right password, so their outcome comes from the state and not
    // from a mismatch. " ADMIN " with " admin-pw " shows that outer blanks are dropped and that
    // the name matches in any case.
    const Case cases[]{
        {"   ", "admin-pw", Outcome::InvalidName, 0},
        {"nobody", "admin-pw", Outcome::NoMatch, 0},
        {"admin", "wrong", Outcome::NoMatch, 0},
        {"admin", "", Outcome::NoMatch, 0},
        {"lama", "rahasia", Outcome::NoMatch, 0},  // a clear password compares with case
        {"mati", "pw", Outcome::Inactive, 0},
        {"kosong", "pw", Outcome::Inactive, 0},
        {"aneh", "pw", Outcome::Inactive, 0},  // only "A" enters
        {" ADMIN ", " admin-pw ", Outcome::Admitted, 61},
        {"tamu", "pw", Outcome::Admitted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoginService::Result r = LoginService::logIn(q(c.name), q(c.password));
        EXPECT_EQ(r.outcome, c.outcome);
        // The result carries the name as typed, less its outer blanks, even on a refusal: " ADMIN
        // " comes back as "ADMIN", not as the stored "admin".
        EXPECT_EQ(r.userName, q(c.name).trimmed());
        if (c.outcome == Outcome::Admitted) {
            EXPECT_EQ(r.rights.recordCount(), c.rights);
            EXPECT_TRUE(r.rights.hasField(q("MENU_CHILD")));
        }
    }
    // logIn reports through its result and shows no message itself; that is left to the caller.
    EXPECT_TRUE(messages->shown().isEmpty());
    // The refused "rahasia" must not have set off the replacement of the clear password.
    EXPECT_EQ(storedPassword("lama"), q("Rahasia"));
}

TEST_F(LoginServiceTest, AClearPasswordIsReplacedByItsHashAtTheFirstLogin) {
    // The name may differ in case from the stored "lama", the password may not.
    ASSERT_EQ(LoginService::logIn(q("LAMA"), q("Rahasia")).outcome, Outcome::Admitted);
    EXPECT_TRUE(cMenuUser::isPasswordHash(storedPassword("lama")));
    EXPECT_EQ(cMenuUser::matchPassword(storedPassword("lama"), q("Rahasia")), cMenuUser::PasswordMatch::Hash);
    // This second login is checked against the hash, so it shows that the replacement did not lock
    // the user out.
    EXPECT_EQ(LoginService::logIn(q("lama"), q("Rahasia")).outcome, Outcome::Admitted);
    // Other users' passwords stay as they were.
    EXPECT_EQ(cMenuUser::matchPassword(storedPassword("admin"), q("admin-pw")),
              cMenuUser::PasswordMatch::Hash);
}

// A failure anywhere in the login that replaces a clear password logs nobody
// in, keeps the clear password and says so once.
TEST_F(LoginServiceTest, AFailedLoginWritesNothingAndSaysSoOnce) {
    // The snapshot covers the user table, where the clear password and its replacement live. The
    // action returns true for an admission alone, and a failed login must leave "Rahasia" in clear
    // for the next attempt to take the same path.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return mv::test::snapshot(cn, {q("tUserREdEvuv")}); },
        [] {
            const LoginService::Result r = LoginService::logIn(q("lama"), q("Rahasia"));
            // As the dialog shows it.
            if (r.outcome == Outcome::Failed && !r.error.isEmpty()) mv::msgBox(r.error);
            // NoMatch or Inactive here would mean that a database failure was passed off as a
            // wrong password or a blocked user.
            EXPECT_TRUE(r.outcome == Outcome::Admitted || r.outcome == Outcome::Failed);
            return r.outcome == Outcome::Admitted;
        });
    EXPECT_GE(swept, 3);  // the user, the new hash, the rights
    // The sweep ends with a login that succeeds, and that one stores the hash.
    EXPECT_TRUE(cMenuUser::isPasswordHash(storedPassword("lama")));
}

}  // namespace
