#pragma once
// Who may log in. The user is found by name as the database compares texts;
// the typed password must match the stored Argon2id hash, or a clear
// password left by an earlier database (compared with case), which this
// login then replaces by its hash; only an account whose state is "A" enters.
// An admitted user's rights come back for the menus.
//
// The login dialog shows the messages; nothing here touches a window.

#include <QString>

#include "mv/Database.h"

class LoginService {
  public:
    enum class Outcome {
        Admitted,
        InvalidName,  // the name is empty after trimming: nothing was asked
        NoMatch,      // no such user, or the password does not match
        Inactive,     // the account is disabled ("T", no value, anything but "A")
        Failed,       // the database failed
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString userName;      // the trimmed name, as typed
        mv::Recordset rights;  // Admitted: MENU_PARENT, MENU_CHILD, ID_MENU in ID_MENU order
        QString error;         // Failed: the description to show; empty when it was shown already
    };

    static Result logIn(const QString& userName, const QString& password);
};
