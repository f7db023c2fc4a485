/*
 * Stores, finds, changes and deletes tax payment slips in `datSSP`, and builds and reads the
 * reference tables of account codes and payment types behind them. A slip has no single
 * identifier: eight values together name it, and slipWhere turns them into the condition that the
 * checks, the delete and the update share. Parameters are bound by position, so values must enter
 * `p` in the order their question marks appear in the finished SQL. The slip members catch
 * mv::Error, show it and return an empty answer. The four members that fill or probe the reference
 * tables answer false in silence instead.
 */
#include "CSSP.h"

#include "PaymentCodes.h"
#include "PaymentRecount.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"

namespace {

// A value longer than its column is refused rather than stored: a slip
// whose identity was cut could never be found again by its eight values.
void checkWidth(const QString& name, const QString& value, int width) {
    // The limit itself is allowed: an NPWP of 15 characters passes and one of 16 is refused.
    if (value.size() > width)
        throw mv::Error(mv::err::ValueTooLong,
                        QStringLiteral("%1 \"%2\" lebih dari %3 karakter.").arg(name, value).arg(width));
}

// A slip travels in the SSP/PBK exchange file, one line of ";"-joined
// values in Windows-1252: a control character would end or break its line
// there, and a character outside the code page could not be written.
void checkFileText(const QString& name, const QString& value) {
    // lineValueFault returns the description of the first problem, or nothing when the value can
    // be carried; that description becomes the end of the message.
    if (const auto fault = mv::ansi::lineValueFault(value))
        throw mv::Error(mv::err::StoredTextInvalid, QStringLiteral("%1 Tidak Valid: %2").arg(name, *fault));
}

// Run before each insert and update of a slip. It throws at the first value that fails, so one
// message names one field, and nothing has been written by then.
void checkSlip(const QString& npwp, const QString& period, const QString& map, const QString& kjs,
               const QString& ntpp) {
    const struct {
        const char* name;
        // A reference to the caller's string, not a copy, so the array must not outlive the call.
        const QString& value;
        int width;
    } values[] = {{"NPWP", npwp, 15},
                  {"Masa Pajak", period, 6},
                  {"Kode MAP", map, 4},
                  {"Kode Jenis Setoran", kjs, 3},
                  {"NTPP", ntpp, 16}};
    for (const auto& v : values) {
        // The text is tested before its width because the width message quotes the value, which
        // should not carry a line break into the message.
        checkFileText(QLatin1StringView(v.name), v.value);
        checkWidth(QLatin1StringView(v.name), v.value, v.width);
    }
    // The width test sets only an upper limit, so a short type such as "10" gets past it; this
    // test asks for the three digits.
    if (!PaymentCodes::isKjsText(kjs))
        throw mv::Error(mv::err::StoredTextInvalid,
                        QStringLiteral("Kode Jenis Setoran \"%1\" Harus 3 Digit Angka.").arg(kjs));
}

// A payment date matches its calendar day, whatever time of day a row
// imported from elsewhere may carry; the range keeps the index usable.
QString dayMatch(mv::Params& p, const QDate& day) {
    // A half-open range: for 2 April 2009 the bounds are 2009-04-02 and 2009-04-03, so a row
    // stamped 10:15 that day matches and one at midnight of the 3rd does not. Both values are
    // appended here, so the returned text must come right after the SQL whose parameters are
    // already in `p`.
    p << day << day.addDays(1);
    return QStringLiteral(" AND TglSSP >= ? AND TglSSP < ?");
}

// The eight identifying values of one slip (the key left out when `key`
// is empty).
QString slipWhere(mv::Params& p, int article, const QString& npwp, const QString& period, const QString& map,
                  const QString& ntpp, const QString& kjs, const QDate& day, std::optional<double> key) {
    // Appends to whatever the caller has already put into `p`, so values for question marks
    // standing before the WHERE must go in first.
    QString sql = QStringLiteral(
        " WHERE KODEPASAL = ? AND NPWP = ? AND MsPjk = ? AND KdMAP = ? AND KdJnsStr = ?"
        " AND NTPP = ?");
    // This order follows the SQL above and not the argument list: `kjs` comes before `ntpp`. Both
    // are texts, so swapping them would raise no error and simply find nothing.
    p << article << npwp << period << map << kjs << ntpp;
    sql += dayMatch(p, day);
    // Absence is an empty optional and not 0, because 0 is a real key: it is the one pGetMaxKey
    // gives to a first slip.
    if (key) {
        sql += QStringLiteral(" AND TableKey = ?");
        p << *key;
    }
    return sql;
}

}  // namespace

// Does not let a failed connection escape, so an object can be made before the database is
// reachable; the error is kept for connection() to throw later.
CSSP::CSSP() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        // The reference members answer false without a word (start-up
        // reports it); every other member reports this error when called.
        openError_ = e;
    }
}

CSSP::~CSSP() = default;

// The slip members get the connection through here and call it inside their try blocks, so a
// closed connection reaches the user as an ordinary message. The error kept by the constructor is
// preferred because it tells why opening failed.
const mv::Connection& CSSP::connection() const {
    if (!cn_.isOpen()) {
        if (openError_) throw *openError_;
        throw mv::Error(mv::err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
    }
    return cn_;
}

mv::Recordset CSSP::aListSSP(const QString& sNPWP, const QString& sMsPjk, const QString& strKdForm) {
    try {
        const int article = PaymentCodes::articleOfReturnForm(strKdForm);
        // These three values serve the fixed part of the WHERE. codeFilter then adds the values of
        // its own condition, which is why its text is placed after that part.
        mv::Params p{sNPWP, sMsPjk, article};
        const QString filter = PaymentCodes::codeFilter(article, p);
        // Each slip once: the new code of its own pair, else of the first
        // reference row of its old code (as the reporting file picks it),
        // else none; a slip is never hidden or doubled by the reference rows.
        return connection().query(
            QStringLiteral(
                "SELECT DISTINCT TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr, ") +
                PaymentCodes::newAccountCodeSql(QLatin1StringView{"datSSP.KdMAP"},
                                                QLatin1StringView{"datSSP.KdJnsStr"},
                                                QLatin1StringView{"''"}) +
                QStringLiteral(" AS KDMAP_BARU FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") +
                filter + QStringLiteral(" ORDER BY TglSSP"),
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        // A default Recordset after the message; the caller receives no exception.
        return {};
    }
}

// Lists the reference rows whose codes belong to the article of the form, in order of old code and
// payment type. Type 390 is asked for explicitly here, whereas the slip list above leaves that
// choice to the default of codeFilter.
mv::Recordset CSSP::aListMAP(const QString& strKdForm) {
    try {
        const int article = PaymentCodes::articleOfReturnForm(strKdForm);
        mv::Params p;
        QString filter =
            PaymentCodes::codeFilter(article, p, PaymentCodes::Kjs390::Included,
                                     QLatin1StringView{"KDMAP_LAMA"}, QLatin1StringView{"KD_JNS_BYR"});
        // The filter text begins with AND, so it needs a condition to follow; "1 = 1" is there
        // only for that. An empty filter leaves the WHERE out and the whole table is listed.
        if (!filter.isEmpty()) filter = QStringLiteral(" WHERE 1 = 1") + filter;
        return connection().query(QStringLiteral("SELECT * FROM REF_SSP_NEW") + filter +
                                      QStringLiteral(" ORDER BY KDMAP_LAMA, KD_JNS_BYR"),
                                  p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CSSP::aDetailWP() {
    try {
        return connection().query(QStringLiteral("SELECT * FROM PROFILE"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Gives the next key to use, not the highest one in use. The key tells apart slips that agree in
// all other values and have the NTPP value of noNtpp(): with keys 0 and 1 stored the answer is 2,
// and with 0 and 2 it is 3, so gaps are not filled.
std::optional<double> CSSP::pGetMaxKey(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                       const QString& sKdMAP, const QString& KdJnsStr,
                                       const QDate& dtTglSSP) {
    try {
        mv::Params p;
        const QString where =
            slipWhere(p, intKdPasal, sNPWP, sMsPjk, sKdMAP, noNtpp(), KdJnsStr, dtTglSSP, {});
        const QVariant max =
            connection().scalar(QStringLiteral("SELECT MAX(TableKey) FROM datSSP") + where, p);
        // MAX over no rows is null, which means the first slip of its kind and gives key 0.
        return max.isNull() ? 0.0 : max.toDouble() + 1;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// True means that no such slip is stored, so the values are free to use. After an error the
// optional is empty; test it before its value, or a failure may be taken for an answer.
std::optional<bool> CSSP::pCheck(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                 const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                                 const QDate& dtTglSSP, double dTableKey) {
    try {
        mv::Params p;
        const QString where =
            slipWhere(p, intKdPasal, sNPWP, sMsPjk, sKdMAP, sNTPP, KdJnsStr, dtTglSSP, dTableKey);
        return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM datSSP") + where, p).toInt() == 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// Checks the form of the values but does not look for a slip already stored under them; pCheck
// answers that question beforehand.
bool CSSP::pCreateSSP(int intKdPasal, const QString& sNPWP, const QString& sMsPjk, const QString& sKdMAP,
                      const QString& sNTPP, double dJumlah, const QString& KdJnsStr, const QDate& dtTglSSP,
                      double dTableKey) {
    try {
        checkSlip(sNPWP, sMsPjk, sKdMAP, KdJnsStr, sNTPP);
        connection().execute(
            QStringLiteral(
                "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, "
                "JmlByr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {dTableKey, intKdPasal, sNPWP, sMsPjk, sKdMAP, KdJnsStr, dtTglSSP, sNTPP, dJumlah});
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// Returns the slip together with the names and new code of its reference row. It is an inner join:
// a slip whose old code and payment type have no row in REF_SSP_NEW gives an empty result although
// it is stored, and a pair listed under two new codes gives two rows.
mv::Recordset CSSP::aGetSSP(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                            const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                            const QDate& dtTglSSP, double dTableKey) {
    try {
        // The join's two question marks come before the WHERE in the SQL, so its values must be in
        // `p` before slipWhere adds the rest.
        mv::Params p{sKdMAP, KdJnsStr};
        const QString where =
            slipWhere(p, intKdPasal, sNPWP, sMsPjk, sKdMAP, sNTPP, KdJnsStr, dtTglSSP, dTableKey);
        return connection().query(
            QStringLiteral("SELECT DISTINCT datSSP.*, r.KDMAP_BARU, r.NMMAP, r.NMJNSBYR FROM datSSP "
                           "JOIN REF_SSP_NEW r ON r.KDMAP_LAMA = ? AND r.KD_JNS_BYR = ?") +
                where + QStringLiteral(" ORDER BY TglSSP DESC"),
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Returns the number of rows deleted. Zero says that no slip matched and is an answer; an empty
// optional says that the delete failed.
std::optional<int> CSSP::pDelete(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                 const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                                 const QDate& dtTglSSP, double dTableKey) {
    try {
        mv::Params p;
        const QString where =
            slipWhere(p, intKdPasal, sNPWP, sMsPjk, sKdMAP, sNTPP, KdJnsStr, dtTglSSP, dTableKey);
        return connection().execute(QStringLiteral("DELETE FROM datSSP") + where, p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool CSSP::pHitJumlahSSP(const QString& sNPWP, const QString& strNamaForm, int iMsPjk, int iThPjk,
                         int iKdPemb) {
    try {
        // Counting and writing are both left to PaymentRecount, which gets this object's
        // connection; only the reporting of an error is done here.
        return PaymentRecount::run(connection(), sNPWP, strNamaForm, iMsPjk, iThPjk, iKdPemb);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// The slip is found by its old values and given the new ones. Article, NPWP and period have no new
// counterpart, so an update cannot move a slip to another return. Zero rows means that the old
// values matched nothing.
std::optional<int> CSSP::pUpdateSSP(const QString& sKdMAP, const QString& sNTPP, double dJumlah,
                                    const QString& KdJnsStr, const QDate& dtTglSSP, double dTableKey,
                                    const QString& sKdMAPOld, const QString& sNTPPOld,
                                    const QString& KdJnsStrOld, const QDate& dtTglSSPOld, double dTableKeyOld,
                                    const QString& sNPWPOld, const QString& sMsPjkOld, int intKdPasal) {
    try {
        // NPWP and period are checked in their old form because they stay in the row; the other
        // three are the values about to be written.
        checkSlip(sNPWPOld, sMsPjkOld, sKdMAP, KdJnsStr, sNTPP);
        // The six values of the SET part, in its order. slipWhere must be called after this line,
        // as its values belong to the question marks that follow.
        mv::Params p{dTableKey, sKdMAP, KdJnsStr, dtTglSSP, sNTPP, dJumlah};
        const QString where = slipWhere(p, intKdPasal, sNPWPOld, sMsPjkOld, sKdMAPOld, sNTPPOld, KdJnsStrOld,
                                        dtTglSSPOld, dTableKeyOld);
        return connection().execute(
            QStringLiteral("UPDATE datSSP SET TableKey = ?, KdMAP = ?, KdJnsStr = ?, TglSSP = ?, NTPP = ?, "
                           "JmlByr = ?") +
                where,
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// The same test as pCheck with the key left out: a slip with these values under whatever key makes
// the answer false.
std::optional<bool> CSSP::pCheckUpdate(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                       const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                                       const QDate& dtTglSSP) {
    try {
        mv::Params p;
        const QString where = slipWhere(p, intKdPasal, sNPWP, sMsPjk, sKdMAP, sNTPP, KdJnsStr, dtTglSSP, {});
        return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM datSSP") + where, p).toInt() == 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

namespace {

// The rows of REF_SSP a recap choice of the article may come from.
QString recapChoiceRows(int article, mv::Params& p) {
    // Builds the FROM and WHERE shared by the two recap lists, so both choose from the same rows.
    // Only articles 4 and 15 are also limited by payment type; for the others the account codes
    // alone decide.
    const QStringList maps = PaymentCodes::mapCodes(article);
    QString sql = QStringLiteral(" FROM REF_SSP WHERE KDMAP IN (%1)").arg(mv::placeholders(maps.size()));
    for (const QString& c : maps) p << c;
    if (article == 4 || article == 15) {
        const QStringList kjs = PaymentCodes::recapKjsCodes(article);
        sql += QStringLiteral(" AND KD_JNS_BYR IN (%1)").arg(mv::placeholders(kjs.size()));
        for (const QString& c : kjs) p << c;
    }
    return sql;
}

}  // namespace

// For articles 4 and 15 a code appears only if at least one of its rows has an allowed payment
// type, because the shared condition tests both in the same row.
mv::Recordset CSSP::aRekapMAP(int article) {
    try {
        mv::Params p;
        const QString from = recapChoiceRows(article, p);
        return connection().query(
            QStringLiteral("SELECT DISTINCT KDMAP") + from + QStringLiteral(" ORDER BY KDMAP"), p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CSSP::aRekapKJS(int article) {
    try {
        mv::Params p;
        const QString from = recapChoiceRows(article, p);
        return connection().query(
            QStringLiteral("SELECT DISTINCT KD_JNS_BYR") + from + QStringLiteral(" ORDER BY KD_JNS_BYR"), p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Lists the slips of an article by payment day instead of by tax period, with both ends of the
// range included. An empty code or payment type stands for the article's full set, not for slips
// without one.
mv::Recordset CSSP::aRekapSSP(const QString& sNPWP, int article, const QDate& from, const QDate& to,
                              const QString& sKdMAP, const QString& KdJnsStr) {
    try {
        // The end is moved one day on and compared with "<": for a range up to 30 April the bound
        // is 1 May, so a slip stamped in the afternoon of the 30th is still listed.
        mv::Params p{sNPWP, from, to.addDays(1), article};
        QString sql = QStringLiteral(
            "SELECT KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr FROM datSSP WHERE NPWP = ? AND TglSSP >= ? AND "
            "TglSSP < ? AND KODEPASAL = ?");
        // Adds one condition and its values in the same step, which keeps text and parameters in
        // line. The column name is inserted into the SQL itself, so it must stay a literal from
        // the two calls below; the codes are bound.
        const auto restrict = [&](const char* column, const QString& chosen, const QStringList& all) {
            if (!chosen.isEmpty()) {
                sql += QStringLiteral(" AND %1 = ?").arg(QLatin1StringView(column));
                p << chosen;
                return;
            }
            sql += QStringLiteral(" AND %1 IN (%2)")
                       .arg(QLatin1StringView(column), mv::placeholders(all.size()));
            for (const QString& c : all) p << c;
        };
        restrict("KdMAP", sKdMAP, PaymentCodes::mapCodes(article));
        // Unlike in the choice lists, the payment type is restricted for whichever article is
        // asked, not just for 4 and 15.
        restrict("KdJnsStr", KdJnsStr, PaymentCodes::recapKjsCodes(article));
        return connection().query(sql + QStringLiteral(" ORDER BY TglSSP"), p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Asks whether REF_SSP_NEW can be used. Naming the column KDMAP_BARU makes the query fail when
// either the table or that column is absent; an empty table counts 0 and still answers true.
bool CSSP::CheckNewRefSSP() {
    // Looks at the connection directly, since connection() would throw and these members must not
    // let an error out.
    if (!cn_.isOpen()) return false;
    try {
        cn_.scalar(QStringLiteral("SELECT COUNT(KDMAP_BARU) AS CntNewMAP FROM REF_SSP_NEW"));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}
// Answers false when the table already exists, because the statement has no IF NOT EXISTS;
// CheckNewRefSSP tells beforehand. SQLite does not enforce the length in varchar(4), so the CHECK
// clauses do it. The key is the new code with the payment type, compared without regard to case,
// so one old code may belong to several new ones.
bool CSSP::CreateNewRefSSP() {
    if (!cn_.isOpen()) return false;
    try {
        // The widths are enforced: a code too long for its column is refused,
        // as the line that carries it must be.
        cn_.execute(QStringLiteral(
            "CREATE TABLE REF_SSP_NEW("
            "KDMAP_LAMA varchar(4) CHECK (length(KDMAP_LAMA) <= 4), "
            "KDMAP_BARU varchar(6) NOT NULL COLLATE NOCASE CHECK (length(KDMAP_BARU) <= 6), "
            "KD_JNS_BYR varchar(255) NOT NULL COLLATE NOCASE CHECK (length(KD_JNS_BYR) <= 255), "
            "NMJNSBYR varchar(255) CHECK (length(NMJNSBYR) <= 255), "
            "NMMAP varchar(255) CHECK (length(NMMAP) <= 255), "
            "CONSTRAINT PkTable PRIMARY KEY (KDMAP_BARU, KD_JNS_BYR))"));
        // The primary key begins with the new code and is of no help to a search by old code,
        // which the joins and lists of slips make.
        cn_.execute(QStringLiteral("CREATE INDEX REF_SSP_NEW_LAMA ON REF_SSP_NEW (KDMAP_LAMA)"));
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

// Takes one line of ";"-separated values, of which the first is the old code and the third the
// payment type, and stores that pair once in REF_SSP.
bool CSSP::InsertDataRefSSP(const QString& strData) {
    if (!cn_.isOpen() || strData.isEmpty()) return false;
    const QStringList f = strData.split(u';');
    if (f.size() < 3) return false;
    // A line without an old code has nothing for this table. That counts as done and not as an
    // error, so a caller can go on to the next line.
    if (f[0].isEmpty()) return true;
    // The table's widths: four characters of old code, three of payment type.
    if (f[0].size() > 4 || f[2].size() > 3) return false;
    try {
        // Insert and test are one statement, so a pair already present adds no row and the answer
        // is still true; the same line may be loaded again. The two values are bound twice because
        // each question mark takes its own.
        cn_.execute(QStringLiteral("INSERT INTO REF_SSP (KDMAP, KD_JNS_BYR) SELECT ?, ? WHERE NOT EXISTS "
                                   "(SELECT 1 FROM REF_SSP WHERE KDMAP = ? AND KD_JNS_BYR = ?)"),
                    {f[0], f[2], f[0], f[2]});
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}

// Reads the same line format as InsertDataRefSSP but keeps the new code and the names too. Values
// after the fifth are ignored.
bool CSSP::InsertDataNewRefSSP(const QString& strData) {
    if (!cn_.isOpen() || strData.isEmpty()) return false;
    const QStringList f = strData.split(u';');
    if (f.size() < 3) return false;
    try {
        const QVariant found = cn_.scalar(
            QStringLiteral("SELECT COUNT(*) FROM REF_SSP_NEW WHERE KDMAP_BARU = ? AND KD_JNS_BYR = ?"),
            {f[1], f[2]});
        // A known pair is left as it is: names in the line that differ from the stored ones are
        // not taken over. The columns compare without regard to case, so a code differing only in
        // case counts as known.
        if (found.toInt() > 0) return true;
        // Three values are enough to recognise a stored pair, but a new row needs all five. A line
        // of three or four is therefore accepted for a known pair and refused for a new one.
        if (f.size() < 5) return false;
        cn_.execute(
            QStringLiteral("INSERT INTO REF_SSP_NEW (KDMAP_LAMA, KDMAP_BARU, KD_JNS_BYR, NMJNSBYR, NMMAP) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {f[0], f[1], f[2], f[3], f[4]});
        return true;
    } catch (const mv::Error&) {
        return false;
    }
}
