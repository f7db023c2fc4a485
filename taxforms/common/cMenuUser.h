#pragma once
// Users, groups and the bond between users and their menu rights: lists,
// creation, change and deletion, and the name tests of the maintenance
// window. Deleting or renaming a user carries the change into the user's
// rights; deleting a group takes its users and their rights along.
//
// Each member reports a failure in one box, "<number>(<description>)",
// and tells its caller through its result; each member that writes runs in
// one ActionScope, so a failure leaves the tables as they were.
//
// Passwords are kept as Argon2id strings and never shown or logged. A user
// needs a non-empty password; a name or password longer than the login takes
// is refused, since such an account could never log in. The user logged in
// now and the last active user who may maintain users can be neither deleted
// nor disabled, nor can that user lose the right to maintain users.
//
// The rights tab of the maintenance window reads and writes the rights
// through the members at the end: the window itself holds no statement.

#include <QString>
#include <QVariant>

#include "mv/Database.h"

class cMenuUser {
  public:
    // The most characters of a user name and of a password: what the login
    // dialog takes.
    static constexpr int kLongestEntry = 50;

    // Opens the connection; on failure shows the box and lives on without
    // one, each later member failing with its own box. `sessionUser` is the
    // user logged in now, empty when nobody is (the set-up command).
    explicit cMenuUser(QString sessionUser = {});
    ~cMenuUser();
    cMenuUser(const cMenuUser&) = delete;
    cMenuUser& operator=(const cMenuUser&) = delete;

    // Every user whose group exists, with the group's URAIAN. The stored
    // password is not among the columns: no caller has a use for it.
    mv::Recordset aListUser();
    // Every group in ascending KDGROUPS.
    mv::Recordset aListGroup();
    // The user of that group and name (both as given, untrimmed), with the
    // columns of aListUser.
    mv::Recordset aDetailUser(const QVariant& sFilter, const QString& sFilter2);

    // Adds a user: every value trimmed, the password stored as its hash,
    // strLAST_LOGIN read as "DD/MM/YYYY". A taken name is refused by the
    // table's key.
    bool pCreateUser(const QString& strUNAME, const QString& strUPWD, const QString& strKDGROUP,
                     const QString& strNIP_USER, const QString& strNM_USER, const QString& strAlamat,
                     const QString& strKOTA, const QString& strLAST_LOGIN, const QString& strUAKTIF);
    // Deletes a user and the user's rights. A name no user has deletes
    // nothing and is no failure.
    bool pDeleteUser(const QString& strUNAME);
    // True when no user (group) holds the trimmed name, letter case aside;
    // false when one does or the test failed.
    bool IsUserNameValid(const QString& strUNAME);
    bool IsGroupNameValid(const QString& strGROUP);
    // Rewrites the user called strOLD_UNAME (renaming its rights with it);
    // an empty password keeps the stored one.
    bool pUpdateUser(const QString& strUNAME, const QString& strUPWD, const QString& strKDGROUP,
                     const QString& strNIP_USER, const QString& strNM_USER, const QString& strAlamat,
                     const QString& strKOTA, const QString& strLAST_LOGIN, const QString& strUAKTIF,
                     const QString& strOLD_UNAME);
    // Renames the group of that code; a code no group has changes nothing.
    bool UpdateGroup(const QString& strKDGROUP, const QString& strGROUP);
    // Adds a group under the next code: "01" for the first, then "02" ...
    // "09", "10" ... "99". The user lists carry a code in two characters, so
    // a hundredth group is refused.
    bool pCreateGroup(const QString& strURAIAN);
    // Deletes the group of that name with its users and their rights.
    bool pDeleteGroups(const QString& strUNAME);

    // ---- Menu rights --------------------------------------------------------
    // The catalogue in ascending ID_MENU: ID_MENU, MENU_PARENT, MENU_CHILD,
    // MENU_DESC.
    mv::Recordset aListMenu();
    // UNAME and NM_USER of every user, groupless ones too, in table order.
    mv::Recordset aListUserName();
    // UNAME of the users of the group called strGROUP, ordered by NM_USER.
    mv::Recordset aListUserInGroup(const QString& strGROUP);
    // The rights of a user: UNAME, MENU_PARENT, MENU_CHILD, MENU_DESC in the
    // catalogue's order.
    mv::Recordset aListHakMenu(const QString& strUNAME);
    enum class GrantResult { Granted, AlreadyHeld, NoSuchItem, Failed };
    // Grants the catalogue item described strMENU_DESC: a top item with its
    // direct children, a child with its parent when missing. An item the user
    // holds already is not written again.
    GrantResult pGrantMenu(const QString& strUNAME, const QString& strMENU_DESC);
    // Takes the item away: a top item with its direct children, a child
    // alone. The last active user who may maintain users keeps that right.
    // An item no catalogue row describes changes nothing.
    bool pRevokeMenu(const QString& strUNAME, const QString& strMENU_DESC);

    // ---- Passwords (the login verifies with these) ----------------------
    // The Argon2id string of the trimmed password.
    static QString hashPassword(const QString& password);
    enum class PasswordMatch {
        No,
        Hash,   // the stored hash matches
        Clear,  // a clear password of an earlier database matches (with case):
                // the caller replaces it by hashPassword() of the same text
    };
    // Compares the trimmed typed password with a stored UPWD. An empty
    // password never matches.
    static PasswordMatch matchPassword(const QVariant& stored, const QString& typed);
    static bool isPasswordHash(const QString& stored);

  private:
    // A query's rows; none, after the box, when it failed.
    mv::Recordset list(const QString& sql, const mv::Params& params = {});
    // The refusal text when the change would delete or disable the logged-in
    // user or leave no active user who may maintain users; empty when allowed.
    QString protectUser(const QString& uname);
    QString protectGroup(const QString& kdGroup);
    // Whether `uname` is active, may maintain users, and nobody else active may.
    bool isLastMaintainer(const QString& uname);

    QString sessionUser_;
    mv::Connection cn_;
};
