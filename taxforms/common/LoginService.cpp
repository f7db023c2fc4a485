/*
 * Checks a login against tUserREdEvuv and hands back the user's menu rights. The checks run in a
 * fixed order: empty name, password, account state, and each one ends the call with its own
 * outcome. Only after all three does an action scope open, in which a clear password is replaced
 * by its hash and the rights are read. The outcome is Admitted only once that scope has committed.
 */
#include "LoginService.h"

#include "CGeneralClass.h"
#include "cMenuUser.h"
#include "mv/ActionScope.h"
#include "mv/Error.h"

LoginService::Result LoginService::logIn(const QString& userName, const QString& password) {
    Result result;
    result.userName = userName.trimmed();
    // Works on `result` by reference and returns a copy, so the trimmed name stays in a failed
    // answer.
    const auto fail = [&result](const QString& error) {
        result.outcome = Outcome::Failed;
        result.error = error;
        return result;
    };
    if (result.userName.isEmpty()) {
        result.outcome = Outcome::InvalidName;
        return result;
    }
    try {
        CGeneralClass service;
        QString error;
        mv::Recordset users = service.pGetRecordDbase(
            QStringLiteral("SELECT UNAME, UPWD, UAKTIF FROM tUserREdEvuv WHERE UNAME = ?"), {result.userName},
            &error);
        // A null recordset is a failed query; an unknown name gives an empty one, which skips the
        // loop below and ends as NoMatch.
        if (users.isNull()) return fail(error);

        const QString typed = password.trimmed();
        QString storedName;
        QVariant state;
        auto match = cMenuUser::PasswordMatch::No;
        // The query may return several rows, so the first whose password matches decides, and its
        // name and state are kept.
        for (users.moveFirst(); !users.eof(); users.moveNext()) {
            match = cMenuUser::matchPassword(users.value(QStringLiteral("UPWD")), typed);
            if (match != cMenuUser::PasswordMatch::No) {
                storedName = users.value(QStringLiteral("UNAME")).toString();
                state = users.value(QStringLiteral("UAKTIF"));
                break;
            }
        }
        if (match == cMenuUser::PasswordMatch::No) {
            result.outcome = Outcome::NoMatch;
            return result;
        }
        // Tested after the password, so Inactive is told only to someone who typed the right one.
        // Blanks around the state are ignored, but "a" is refused.
        if (state.toString().trimmed() != QLatin1String("A")) {
            result.outcome = Outcome::Inactive;
            return result;
        }
        // The new hash and the rights land together or not at all; the scope
        // shows its one message when they do not.
        mv::ActionScope scope;
        if (match == cMenuUser::PasswordMatch::Clear) {
            const auto updated =
                service.pExecQuery(QStringLiteral("UPDATE tUserREdEvuv SET UPWD = ? WHERE UNAME = ?"),
                                   {cMenuUser::hashPassword(typed), storedName});
            if (!updated.ok) scope.fail(updated.error);
        }
        if (!scope.failed()) {
            result.rights = service.pGetRecordDbase(
                QStringLiteral("SELECT m.MENU_PARENT, m.MENU_CHILD, m.ID_MENU FROM tMenuREdEvuv m "
                               "INNER JOIN tHakMenuREdEvuv h ON m.ID_MENU = h.ID_MENU WHERE h.UNAME = ? "
                               "ORDER BY m.ID_MENU"),
                {result.userName}, &error);
            if (result.rights.isNull()) scope.fail(error);
        }
        // The empty text tells the caller that the message was already shown by the scope.
        if (!scope.commit()) return fail({});
        result.outcome = Outcome::Admitted;
        return result;
    } catch (const mv::Error& e) {
        return fail(e.description());
    }
}
