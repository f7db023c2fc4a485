/*
 * Runs the SQL behind user, group and menu-right maintenance on the one connection the constructor
 * opens, and hashes and checks passwords with libsodium. Read-only lists go through list(), which
 * turns a failure into a box and an empty record set. The writing methods follow one pattern: open
 * an ActionScope, test for refusals while the rows still stand, execute, then commit; returning
 * earlier leaves the scope uncommitted. Deletes, disabling and revoking depend on protectUser,
 * protectGroup and isLastMaintainer, which count the active maintainers in the tables. The session
 * user's name, fixed at construction, feeds the first two tests.
 */
#include "cMenuUser.h"

#include <sodium.h>

#include <QByteArray>
#include <QDate>

#include "mv/ActionScope.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

// The right whose holders may maintain users.
const QString kMaintainUser = QStringLiteral("mnuMaintainUser");
const QString kActive = QStringLiteral("A");
// Highest code that still fits two characters; pCreateGroup relies on that width, because it finds
// the largest code by text order.
constexpr int kLastGroupCode = 99;

// Holds the column list together with the FROM clause, so a caller puts SELECT before it and may
// add only what follows a join, such as WHERE. The inner join drops users whose KDGROUP matches no
// group.
const QString kUserColumns = QStringLiteral(
    "U.UNAME, U.KDGROUP, U.NIP_USER, U.NM_USER, U.ALAMAT, U.KOTA, U.LAST_LOGIN, U.UAKTIF, G.URAIAN "
    "FROM tUserREdEvuv U INNER JOIN tGroupsREdEvuv G ON U.KDGROUP = G.KDGROUPS");

// Active users who hold the maintenance right, among those the condition picks.
const QString kActiveMaintainers = QStringLiteral(
    "SELECT COUNT(*) FROM tUserREdEvuv U WHERE U.UAKTIF = ? AND EXISTS (SELECT 1 FROM tHakMenuREdEvuv H "
    "INNER JOIN tMenuREdEvuv M ON M.ID_MENU = H.ID_MENU WHERE H.UNAME = U.UNAME AND M.MENU_CHILD = ?) AND ");

const QString kRefuseLoggedIn =
    QStringLiteral("User Yang Sedang Login Tidak Dapat Dihapus Atau Dinon-aktifkan");
const QString kRefuseLastMaintainer = QStringLiteral(
    "User Terakhir Yang Aktif Dan Berhak Maintain User Tidak Dapat Dihapus Atau Dinon-aktifkan");
const QString kRefuseEmptyPassword = QStringLiteral("Password User Tidak Boleh Kosong");
const QString kRefuseGroupCode =
    QStringLiteral("Kode Group Sudah Mencapai 99, Group Baru Tidak Dapat Ditambahkan");
const QString kRefuseLastMaintainerRight =
    QStringLiteral("Hak Menu Maintain User Dari User Terakhir Yang Aktif Tidak Dapat Dihapus");

// An account whose name or password the login dialog cannot take could never
// log in.
QString refuseLength(const QString& name, const QString& password) {
    // The trimmed text is measured because that is what gets stored or hashed: 50 characters with
    // blanks around them pass, 51 do not. size() counts UTF-16 units, so a character outside the
    // basic plane counts as two.
    if (name.trimmed().size() > cMenuUser::kLongestEntry)
        return QStringLiteral("Nama Login Tidak Boleh Lebih Dari %1 Karakter").arg(cMenuUser::kLongestEntry);
    if (password.trimmed().size() > cMenuUser::kLongestEntry)
        return QStringLiteral("Password Tidak Boleh Lebih Dari %1 Karakter").arg(cMenuUser::kLongestEntry);
    // An empty string means no refusal; callers test isEmpty() and show anything else as it
    // stands.
    return {};
}

// The description is filled in last, so a percent sign followed by a digit inside it is not taken
// for a placeholder.
void report(const mv::Error& e) {
    mv::showError(QStringLiteral("%1(%2)").arg(e.number()).arg(e.description()));
}

void ensureSodium() {
    // The static runs sodium_init() once and keeps its result, so after a failure later calls
    // throw again without a new attempt. The function returns 1 when the library was already
    // initialised, hence the test for a negative value and not for non-zero.
    static const int rc = sodium_init();
    if (rc < 0)
        throw mv::Error(mv::err::DataError, QStringLiteral("The password library could not be started."),
                        QStringLiteral("cMenuUser"));
}

// The date the maintenance window hands in as "DD/MM/YYYY".
QDate lastLogin(const QString& text) {
    const auto d = mv::stored::parseDate(text.trimmed());
    // Raised inside the caller's try block before anything is written, so a bad date ends in the
    // usual box and a false result.
    if (!d) throw mv::typeMismatchError();
    return d->date();
}

QVariant trimmed(const QString& s) {
    return QVariant(s.trimmed());
}

}  // namespace

// The name is trimmed once here because protectUser compares it with a trimmed stored name and
// protectGroup passes it straight into a query. An empty name switches both logged-in tests off.
cMenuUser::cMenuUser(QString sessionUser) : sessionUser_(std::move(sessionUser).trimmed()) {
    try {
        cn_ = mv::Connection::open();
    } catch (const mv::Error& e) {
        report(e);
    }
}

cMenuUser::~cMenuUser() = default;

// ---------------------------------------------------------------------------
// Lists

mv::Recordset cMenuUser::list(const QString& sql, const mv::Params& params) {
    // Callers cannot tell a failed query from one without rows by the result alone; the box is the
    // only difference.
    try {
        return cn_.query(sql, params);
    } catch (const mv::Error& e) {
        report(e);
        return {};
    }
}

mv::Recordset cMenuUser::aListUser() {
    return list(QStringLiteral("SELECT ") + kUserColumns);
}

mv::Recordset cMenuUser::aListGroup() {
    return list(QStringLiteral("SELECT KDGROUPS, URAIAN FROM tGroupsREdEvuv ORDER BY KDGROUPS ASC"));
}

mv::Recordset cMenuUser::aDetailUser(const QVariant& sFilter, const QString& sFilter2) {
    return list(
        QStringLiteral("SELECT ") + kUserColumns + QStringLiteral(" WHERE U.KDGROUP = ? AND U.UNAME = ?"),
        {sFilter, sFilter2});
}

// ---------------------------------------------------------------------------
// Users

bool cMenuUser::pCreateUser(const QString& strUNAME, const QString& strUPWD, const QString& strKDGROUP,
                            const QString& strNIP_USER, const QString& strNM_USER, const QString& strAlamat,
                            const QString& strKOTA, const QString& strLAST_LOGIN, const QString& strUAKTIF) {
    mv::ActionScope scope;
    try {
        // The date is parsed first, so an unreadable one is reported before the length and
        // empty-password tests get their turn.
        const QDate last = lastLogin(strLAST_LOGIN);
        if (const QString refusal = refuseLength(strUNAME, strUPWD); !refusal.isEmpty()) {
            mv::showError(refusal);
            return false;
        }
        // A blank password is refused here but not in refuseLength, because pUpdateUser shares
        // that helper and gives a blank password the meaning "keep the old one".
        if (strUPWD.trimmed().isEmpty()) {
            mv::showError(kRefuseEmptyPassword);
            return false;
        }
        // The values are bound by position and must stay in the order of the column list.
        // hashPassword can throw while the list is being built; the insert then never runs and the
        // catch below reports it.
        cn_.execute(
            QStringLiteral("INSERT INTO tUserREdEvuv (UNAME, UPWD, KDGROUP, NIP_USER, NM_USER, ALAMAT, "
                           "KOTA, LAST_LOGIN, UAKTIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {trimmed(strUNAME), hashPassword(strUPWD), trimmed(strKDGROUP), trimmed(strNIP_USER),
             trimmed(strNM_USER), trimmed(strAlamat), trimmed(strKOTA), last, trimmed(strUAKTIF)});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

bool cMenuUser::pDeleteUser(const QString& strUNAME) {
    const QString name = strUNAME.trimmed();
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        // This has to come before the deletes: the test finds the user and the maintenance right
        // in the very rows that are about to go.
        if (const QString refusal = protectUser(name); !refusal.isEmpty()) {
            mv::showError(refusal);
            return false;
        }
        cn_.execute(QStringLiteral("DELETE FROM tUserREdEvuv WHERE UNAME = ?"), {name});
        cn_.execute(QStringLiteral("DELETE FROM tHakMenuREdEvuv WHERE UNAME = ?"), {name});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

bool cMenuUser::IsUserNameValid(const QString& strUNAME) {
    try {
        // COUNT(*) yields a row even when nothing matches, so a free name gives 0 and not a
        // missing value.
        return cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv WHERE UNAME = ?"),
                          {strUNAME.trimmed()})
                   .toInt() == 0;
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
}

// Group names need this test because pDeleteGroups and aListUserInGroup find a group by URAIAN,
// not by code; two groups of one name could not be told apart there.
bool cMenuUser::IsGroupNameValid(const QString& strGROUP) {
    try {
        return cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsREdEvuv WHERE URAIAN = ?"),
                          {strGROUP.trimmed()})
                   .toInt() == 0;
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
}

bool cMenuUser::pUpdateUser(const QString& strUNAME, const QString& strUPWD, const QString& strKDGROUP,
                            const QString& strNIP_USER, const QString& strNM_USER, const QString& strAlamat,
                            const QString& strKOTA, const QString& strLAST_LOGIN, const QString& strUAKTIF,
                            const QString& strOLD_UNAME) {
    const QString oldName = strOLD_UNAME.trimmed();
    mv::ActionScope scope;
    try {
        const QDate last = lastLogin(strLAST_LOGIN);
        if (const QString refusal = refuseLength(strUNAME, strUPWD); !refusal.isEmpty()) {
            mv::showError(refusal);
            return false;
        }
        // Only "A" logs in: any other state disables the account.
        if (strUAKTIF.trimmed() != kActive) {
            // The old name is tested, since the tables still hold the user under it at this point.
            // An update that leaves the state at "A" skips the test, as it disables nobody.
            if (const QString refusal = protectUser(oldName); !refusal.isEmpty()) {
                mv::showError(refusal);
                return false;
            }
        }
        // This flag steers both the parameter list and the SQL text, and the two must agree: with
        // a new password there are ten placeholders and ten values, without one nine of each.
        const bool newPassword = !strUPWD.trimmed().isEmpty();
        mv::Params p{trimmed(strUNAME)};
        if (newPassword) p << hashPassword(strUPWD);
        // oldName comes last because it fills the WHERE clause, after the values of the SET list.
        p << trimmed(strKDGROUP) << trimmed(strNIP_USER) << trimmed(strNM_USER) << trimmed(strAlamat)
          << trimmed(strKOTA) << last << trimmed(strUAKTIF) << oldName;
        // Only the fixed fragment "UPWD = ?, " or nothing is spliced into the text; what the user
        // typed goes in as bound values.
        cn_.execute(QStringLiteral("UPDATE tUserREdEvuv SET UNAME = ?, %1KDGROUP = ?, NIP_USER = ?, "
                                   "NM_USER = ?, ALAMAT = ?, KOTA = ?, LAST_LOGIN = ?, UAKTIF = ? "
                                   "WHERE UNAME = ?")
                        .arg(newPassword ? QStringLiteral("UPWD = ?, ") : QString()),
                    p);
        // The rights refer to the user by name, so they must follow a rename or they would stay
        // behind under the old one. Sharing the scope with the update above keeps the two tables
        // in step.
        cn_.execute(QStringLiteral("UPDATE tHakMenuREdEvuv SET UNAME = ? WHERE UNAME = ?"),
                    {strUNAME.trimmed(), oldName});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Groups

bool cMenuUser::UpdateGroup(const QString& strKDGROUP, const QString& strGROUP) {
    mv::ActionScope scope;
    try {
        // Only the name changes. Users refer to their group by code, so no other table has to
        // follow.
        cn_.execute(QStringLiteral("UPDATE tGroupsREdEvuv SET URAIAN = ? WHERE KDGROUPS = ?"),
                    {strGROUP.trimmed(), strKDGROUP.trimmed()});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

bool cMenuUser::pCreateGroup(const QString& strURAIAN) {
    mv::ActionScope scope;
    try {
        // Codes are two digits, so the text order of the table is their order.
        const QVariant largest = cn_.scalar(QStringLiteral("SELECT MAX(KDGROUPS) FROM tGroupsREdEvuv"));
        // An empty table gives Null and counts as 0, which makes the first code "01". Codes
        // continue from the largest one, so a gap left by a deleted group below it is not filled.
        const int n = vb::IsNull(largest) ? 0 : static_cast<int>(vb::Val(largest.toString()));
        if (n + 1 > kLastGroupCode) {
            mv::showError(kRefuseGroupCode);
            return false;
        }
        // Pads to two characters: n = 8 gives "09", n = 9 gives "10". Without the zero, "9" would
        // sort after "10" as text and MAX would stop growing. With n = 99 the test above has
        // already refused.
        const QString code = n < 9 ? QStringLiteral("0") + QString::number(n + 1) : QString::number(n + 1);
        cn_.execute(QStringLiteral("INSERT INTO tGroupsREdEvuv (KDGROUPS, URAIAN) VALUES (?, ?)"),
                    {code, strURAIAN.trimmed()});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

// strUNAME carries the name of a group here, matched against URAIAN, not a user name.
bool cMenuUser::pDeleteGroups(const QString& strUNAME) {
    mv::ActionScope scope(mv::ActionKind::Delete);
    try {
        const QVariant code = cn_.scalar(
            QStringLiteral("SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = ?"), {strUNAME.trimmed()});
        // A name that no group has is no failure: the scope is committed with nothing done.
        if (vb::IsNull(code)) return scope.commit();
        if (const QString refusal = protectGroup(code.toString()); !refusal.isEmpty()) {
            mv::showError(refusal);
            return false;
        }
        // The order matters: the rights are found through the user rows of the group, so they must
        // go before those users do. With the users deleted first, the subquery would be empty and
        // the rights would remain.
        cn_.execute(QStringLiteral("DELETE FROM tHakMenuREdEvuv WHERE UNAME IN "
                                   "(SELECT UNAME FROM tUserREdEvuv WHERE KDGROUP = ?)"),
                    {code});
        cn_.execute(QStringLiteral("DELETE FROM tUserREdEvuv WHERE KDGROUP = ?"), {code});
        cn_.execute(QStringLiteral("DELETE FROM tGroupsREdEvuv WHERE KDGROUPS = ?"), {code});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Menu rights

mv::Recordset cMenuUser::aListMenu() {
    return list(QStringLiteral(
        "SELECT ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC FROM tMenuREdEvuv ORDER BY ID_MENU ASC"));
}

mv::Recordset cMenuUser::aListUserName() {
    return list(QStringLiteral("SELECT UNAME, NM_USER FROM tUserREdEvuv"));
}

mv::Recordset cMenuUser::aListUserInGroup(const QString& strGROUP) {
    return list(QStringLiteral("SELECT UNAME FROM tUserREdEvuv WHERE KDGROUP IN "
                               "(SELECT KDGROUPS FROM tGroupsREdEvuv WHERE URAIAN = ?) ORDER BY NM_USER"),
                {strGROUP});
}

mv::Recordset cMenuUser::aListHakMenu(const QString& strUNAME) {
    return list(
        QStringLiteral("SELECT h.UNAME, m.MENU_PARENT, m.MENU_CHILD, m.MENU_DESC FROM tHakMenuREdEvuv h "
                       "INNER JOIN tMenuREdEvuv m ON h.ID_MENU = m.ID_MENU WHERE h.UNAME = ? "
                       "ORDER BY m.ID_MENU ASC"),
        {strUNAME});
}

cMenuUser::GrantResult cMenuUser::pGrantMenu(const QString& strUNAME, const QString& strMENU_DESC) {
    mv::ActionScope scope;
    try {
        const int held =
            cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuREdEvuv h INNER JOIN "
                                      "tMenuREdEvuv m ON h.ID_MENU = m.ID_MENU WHERE h.UNAME = ? "
                                      "AND m.MENU_DESC = ?"),
                       {strUNAME, strMENU_DESC})
                .toInt();
        // Nothing has been written at this point, nor at the next return, so leaving without a
        // commit loses nothing.
        if (held > 0) return GrantResult::AlreadyHeld;
        const mv::Recordset item = cn_.query(
            QStringLiteral("SELECT ID_MENU, MENU_PARENT, MENU_CHILD FROM tMenuREdEvuv WHERE MENU_DESC = ?"),
            {strMENU_DESC});
        if (item.isEmpty()) return GrantResult::NoSuchItem;
        // A Null MENU_PARENT marks a top item. Otherwise it holds the MENU_CHILD of the parent: a
        // row with parent "X" belongs under the row whose MENU_CHILD is "X". Both statements below
        // follow that link, one downwards and one upwards.
        const QVariant parent = item.value(QStringLiteral("MENU_PARENT"));
        cn_.execute(QStringLiteral("INSERT INTO tHakMenuREdEvuv (UNAME, ID_MENU) VALUES (?, ?)"),
                    {strUNAME, item.value(QStringLiteral("ID_MENU"))});
        // The item with its direct children, or with its parent; a right held
        // already is never written twice.
        if (vb::IsNull(parent))
            cn_.execute(
                QStringLiteral("INSERT OR IGNORE INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT ?, ID_MENU "
                               "FROM tMenuREdEvuv WHERE MENU_PARENT = ?"),
                {strUNAME, item.value(QStringLiteral("MENU_CHILD"))});
        else
            cn_.execute(
                QStringLiteral("INSERT OR IGNORE INTO tHakMenuREdEvuv (UNAME, ID_MENU) SELECT ?, ID_MENU "
                               "FROM tMenuREdEvuv WHERE MENU_CHILD = ?"),
                {strUNAME, parent});
    } catch (const mv::Error& e) {
        report(e);
        return GrantResult::Failed;
    }
    // Granted is reported only once the commit has succeeded; a failed commit counts as Failed
    // like a failed statement.
    return scope.commit() ? GrantResult::Granted : GrantResult::Failed;
}

bool cMenuUser::pRevokeMenu(const QString& strUNAME, const QString& strMENU_DESC) {
    mv::ActionScope scope;
    try {
        const mv::Recordset item = cn_.query(
            QStringLiteral("SELECT ID_MENU, MENU_CHILD, MENU_PARENT FROM tMenuREdEvuv WHERE MENU_DESC = ?"),
            {strMENU_DESC});
        if (item.isEmpty()) return scope.commit();
        const QVariant child = item.value(QStringLiteral("MENU_CHILD"));
        // The link between levels is MENU_CHILD of the top item to MENU_PARENT of its children, so
        // `child` serves below as the key for finding the children.
        const bool topItem = vb::IsNull(item.value(QStringLiteral("MENU_PARENT")));
        // Nobody could give the right to maintain users back.
        const bool takesMaintain =
            child.toString().trimmed().compare(kMaintainUser, Qt::CaseInsensitive) == 0 ||
            (topItem && cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM tMenuREdEvuv WHERE MENU_PARENT = ? "
                                                  "AND MENU_CHILD = ?"),
                                   {child, kMaintainUser})
                                .toInt() > 0);
        // Tested before the deletes, while the right is still in the table. Revoking a top item
        // counts as taking the right when the maintenance item is one of its direct children,
        // since those go with it.
        if (takesMaintain && isLastMaintainer(strUNAME)) {
            mv::showError(kRefuseLastMaintainerRight, QStringLiteral("INFORMASI"), mv::Icon::Exclamation);
            return false;
        }
        // Children go only with a top item. Revoking a child leaves the parent's right in place,
        // even if it was the last child held.
        if (topItem)
            cn_.execute(QStringLiteral("DELETE FROM tHakMenuREdEvuv WHERE UNAME = ? AND ID_MENU IN "
                                       "(SELECT ID_MENU FROM tMenuREdEvuv WHERE MENU_PARENT = ?)"),
                        {strUNAME, child});
        cn_.execute(QStringLiteral("DELETE FROM tHakMenuREdEvuv WHERE UNAME = ? AND ID_MENU = ?"),
                    {strUNAME, item.value(QStringLiteral("ID_MENU"))});
    } catch (const mv::Error& e) {
        report(e);
        return false;
    }
    return scope.commit();
}

// ---------------------------------------------------------------------------
// Protection of the accounts that keep the system usable

QString cMenuUser::protectUser(const QString& uname) {
    const mv::Recordset rs =
        cn_.query(QStringLiteral("SELECT UNAME FROM tUserREdEvuv WHERE UNAME = ?"), {uname});
    // With no such user there is nothing to protect, so the change may go on.
    if (rs.isEmpty()) return {};
    if (!sessionUser_.isEmpty() &&
        rs.value(0).toString().trimmed().compare(sessionUser_, Qt::CaseInsensitive) == 0)
        return kRefuseLoggedIn;
    if (isLastMaintainer(uname)) return kRefuseLastMaintainer;
    return {};
}

bool cMenuUser::isLastMaintainer(const QString& uname) {
    // The values are bound in the order of the shared text: state, right, then the value of the
    // condition appended here. EXISTS makes the count one of users, so a user is counted once
    // however the right's rows are joined.
    const int self =
        cn_.scalar(kActiveMaintainers + QStringLiteral("U.UNAME = ?"), {kActive, kMaintainUser, uname})
            .toInt();
    const int others =
        cn_.scalar(kActiveMaintainers + QStringLiteral("U.UNAME <> ?"), {kActive, kMaintainUser, uname})
            .toInt();
    // One maintainer alone gives self 1 and others 0, which is true; with a second active one,
    // others is 1 and the result is false. A user who is disabled or lacks the right gives self 0
    // and is never the last.
    return self > 0 && others == 0;
}

QString cMenuUser::protectGroup(const QString& kdGroup) {
    if (!sessionUser_.isEmpty()) {
        const int loggedIn = cn_.scalar(QStringLiteral("SELECT COUNT(*) FROM tUserREdEvuv WHERE KDGROUP = ? "
                                                       "AND UNAME = ?"),
                                        {kdGroup, sessionUser_})
                                 .toInt();
        if (loggedIn > 0) return kRefuseLoggedIn;
    }
    const int inside =
        cn_.scalar(kActiveMaintainers + QStringLiteral("U.KDGROUP = ?"), {kActive, kMaintainUser, kdGroup})
            .toInt();
    // Users without a group have to be asked for explicitly: in SQL a comparison with NULL is not
    // true, so "<>" alone would miss a maintainer who survives the deletion.
    const int outside =
        cn_.scalar(kActiveMaintainers + QStringLiteral("(U.KDGROUP IS NULL OR U.KDGROUP <> ?)"),
                   {kActive, kMaintainUser, kdGroup})
            .toInt();
    // The whole group is judged at once, because its users go together. Two maintainers inside and
    // none outside is refused, though neither of them is the last one taken singly; one outside is
    // enough to allow it.
    if (inside > 0 && outside == 0) return kRefuseLastMaintainer;
    return {};
}

// ---------------------------------------------------------------------------
// Passwords

QString cMenuUser::hashPassword(const QString& password) {
    ensureSodium();
    // matchPassword trims and encodes in the same way; the two must stay alike or stored hashes
    // would stop matching.
    QByteArray utf8 = password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The call puts a fresh random salt into the string, so hashing one password twice gives
    // different texts. Stored hashes can therefore only be checked with the verify function, not
    // by comparing strings.
    const int rc = crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    // The UTF-8 copy is wiped before the result is tested, so it is cleared on the failure path
    // too.
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (rc != 0)
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("The password could not be hashed (out of memory)."),
                        QStringLiteral("cMenuUser"));
    // The buffer is a zero-terminated ASCII string, so the conversion stops at its end and changes
    // no character.
    return QString::fromLatin1(out);
}

bool cMenuUser::isPasswordHash(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

cMenuUser::PasswordMatch cMenuUser::matchPassword(const QVariant& stored, const QString& typed) {
    if (vb::IsNull(stored)) return PasswordMatch::No;
    ensureSodium();
    QByteArray utf8 = typed.trimmed().toUtf8();
    // Leaves before either comparison, so an empty entry does not match even an empty stored text.
    if (utf8.isEmpty()) return PasswordMatch::No;
    const QString text = stored.toString();
    PasswordMatch result = PasswordMatch::No;
    // The prefix alone decides the way of comparing. A text that carries it is only ever verified
    // as a hash, so typing the stored string itself does not count as a clear match.
    if (isPasswordHash(text)) {
        const QByteArray hash = text.toLatin1();
        if (crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                     static_cast<unsigned long long>(utf8.size())) == 0)
            result = PasswordMatch::Hash;
    } else {
        // A clear password of an earlier database: compared with case.
        const QByteArray clear = text.toUtf8();
        // The sizes must be compared first: sodium_memcmp reads the same number of bytes from both
        // buffers and would run past a shorter stored text.
        if (clear.size() == utf8.size() &&
            sodium_memcmp(clear.constData(), utf8.constData(), static_cast<size_t>(utf8.size())) == 0)
            result = PasswordMatch::Clear;
    }
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return result;
}
