/*
 * Loads, edits and stores rows of the table datGorvine through one shared recordset, rsPBKForm_.
 * pGetListPBK puts a detached copy of the matching rows there, the setters change its current
 * record, and pUpdate checks that record, writes it and then clears it, so a load has to come
 * before the setters and the save. pGetDaftarPBK fills the same recordset with a list and so
 * replaces a record being edited. A stored transfer is found by NPWPTertuju, PASAL, MsPjkPBK,
 * ThPjkPBK and NoBuktiPBK together. The methods that query or save catch mv::Error and tell their
 * caller by a false or empty result.
 */
#include "CPBK.h"

#include <QStringList>

#include "PaymentCodes.h"
#include "PaymentRecount.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace {

namespace vb = mv::vb;

// The columns pUpdate copies from the record, in the order it writes them.
const QStringList& savedColumns() {
    // pUpdate uses these names both as SQL columns and to read the record, so a column added here
    // is saved by its INSERT and its UPDATE alike. NamaTertuju, AlamatTertuju and NPWPTertuju are
    // left out because an update must not change them.
    static const QStringList c{QStringLiteral("PASAL"),
                               QStringLiteral("MsPjkPBK"),
                               QStringLiteral("ThPjkPBK"),
                               QStringLiteral("MsPjk"),
                               QStringLiteral("MsPjkTertuju"),
                               QStringLiteral("ThPjk"),
                               QStringLiteral("ThPjkTertuju"),
                               QStringLiteral("NoBuktiPBK"),
                               QStringLiteral("OptDasarPBK"),
                               QStringLiteral("DasarPBK"),
                               QStringLiteral("NomorPBK"),
                               QStringLiteral("Nama"),
                               QStringLiteral("Alamat"),
                               QStringLiteral("npwp"),
                               QStringLiteral("KodeJnsPjk"),
                               QStringLiteral("UraianJnsPjk"),
                               QStringLiteral("NomorSKPLB"),
                               QStringLiteral("KodeJnsSetoran"),
                               QStringLiteral("OptSKPLB"),
                               QStringLiteral("UraianLain"),
                               QStringLiteral("KetUraianLain"),
                               QStringLiteral("KodeJnsPjkTertuju"),
                               QStringLiteral("UraianJnsPjkTertuju"),
                               QStringLiteral("NomorSKPKBTertuju"),
                               QStringLiteral("KodeJnsSetoranTertuju"),
                               QStringLiteral("OptSKPKB"),
                               QStringLiteral("UraianLainTertuju"),
                               QStringLiteral("KetUraianLainTertuju"),
                               QStringLiteral("JumlahPBK"),
                               QStringLiteral("TempatPembuatanPBK"),
                               QStringLiteral("NamaPjbtKPP"),
                               QStringLiteral("NIPPjbtKPP"),
                               QStringLiteral("TanggalPBK"),
                               QStringLiteral("TanggalBerlaku"),
                               QStringLiteral("TanggalPembuatanPBK")};
    return c;
}

// The text columns with the captions the entry window gives them, so that
// a value refused names its box.
const char* captionOf(const QString& column) {
    // The search ignores case. A column without an entry gives nullptr, and checkFileText then
    // puts the column name itself in its message.
    static const struct {
        const char* column;
        const char* caption;
    } kCaptions[] = {
        {"NoBuktiPBK", "Nomor Bukti Pemindahbukuan"},
        {"DasarPBK", "Dasar Pemindahbukuan"},
        {"NomorPBK", "Nomor"},
        {"Nama", "Nama"},
        {"Alamat", "Alamat"},
        {"npwp", "NPWP"},
        {"KodeJnsPjk", "Kode MAP"},
        {"UraianJnsPjk", "Jenis Pajak"},
        {"NomorSKPLB", "Nomor SKPLB"},
        {"KodeJnsSetoran", "Kode Jenis Setoran"},
        {"OptSKPLB", "Jenis SKPLB"},
        {"UraianLain", "Uraian Lain"},
        {"KetUraianLain", "Keterangan Uraian Lain"},
        {"NamaTertuju", "Nama (Kepada)"},
        {"AlamatTertuju", "Alamat (Kepada)"},
        {"NPWPTertuju", "NPWP (Kepada)"},
        {"KodeJnsPjkTertuju", "Kode MAP (Kepada)"},
        {"UraianJnsPjkTertuju", "Jenis Pajak (Kepada)"},
        {"NomorSKPKBTertuju", "Nomor SKPKB (Kepada)"},
        {"KodeJnsSetoranTertuju", "Kode Jenis Setoran (Kepada)"},
        {"OptSKPKB", "Jenis SKPKB (Kepada)"},
        {"UraianLainTertuju", "Uraian Lain (Kepada)"},
        {"KetUraianLainTertuju", "Keterangan Uraian Lain (Kepada)"},
        {"TempatPembuatanPBK", "Tempat Pembuatan PBK"},
        {"NamaPjbtKPP", "Nama Pejabat Kepala KPP"},
        {"NIPPjbtKPP", "NIP Pejabat Kepala KPP"},
    };
    for (const auto& c : kCaptions)
        if (column.compare(QLatin1StringView(c.column), Qt::CaseInsensitive) == 0) return c.caption;
    return nullptr;
}

// A transfer travels in the SSP/PBK exchange file, one line of ";"-joined
// values in Windows-1252: a control character would end or break its line
// there, and a character outside the code page could not be written.
void checkFileText(const QString& column, const QVariant& v) {
    // Numbers and dates pass untested. A QString for which lineValueFault reports a fault ends in
    // a throw, with the caption and the fault in the message.
    if (v.typeId() != QMetaType::QString) return;
    if (const auto fault = mv::ansi::lineValueFault(v.toString())) {
        const char* caption = captionOf(column);
        throw mv::Error(mv::err::StoredTextInvalid,
                        QStringLiteral("%1 Tidak Valid: %2")
                            .arg(caption ? QString::fromLatin1(caption) : column, *fault));
    }
}

// The parameter lists must follow this order of placeholders. The period arguments iMsPjk and
// iThPjk are compared with MsPjkPBK and ThPjkPBK, not with the columns MsPjk and ThPjk.
const QString kReturnWhere =
    QStringLiteral(" WHERE NPWPTertuju = ? AND PASAL = ? AND MsPjkPBK = ? AND ThPjkPBK = ?");
// Has to stay below kReturnWhere, because constants in one source file are initialised in order
// and this one is built from it. The number binds last, although several methods take it before
// the period.
const QString kNumberWhere = kReturnWhere + QStringLiteral(" AND NoBuktiPBK = ?");

// A recordset without rows and a NULL both give an empty string, so pCreateNewPBK also works when
// PROFILE holds no row.
QString trimmedText(const mv::Recordset& rs, const char* column) {
    if (rs.isEmpty()) return {};
    const QVariant v = rs.value(QLatin1StringView(column));
    return vb::IsNull(v) ? QString() : v.toString().trimmed();
}

}  // namespace

CPBK::CPBK() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        // The object exists even when no connection could be had. The error is kept so that
        // connection() can throw it again at each later use, instead of a general message about a
        // closed object.
        openError_ = e;
        mv::showError(QStringLiteral("%1: Class_Initialize Sub: %2").arg(e.number()).arg(e.description()));
    }
}

CPBK::~CPBK() = default;

// The methods reach the database through this check. It throws when cn_ is not open: the error
// kept by the constructor if there is one, otherwise the closed-object error. Call it inside a try
// block, as the methods below do.
const mv::Connection& CPBK::connection() const {
    if (!cn_.isOpen()) {
        if (openError_) throw *openError_;
        throw mv::Error(mv::err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
    }
    return cn_;
}

// Keeps the recordset of the query itself, in rowid order, without the detaching done by
// pGetListPBK. It serves for listing the transfers of one destination, PASAL and period; load a
// record through pGetListPBK before editing it. No matching row still counts as success.
bool CPBK::pGetDaftarPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    try {
        rsPBKForm_ = connection().query(
            QStringLiteral("SELECT * FROM datGorvine") + kReturnWhere + QStringLiteral(" ORDER BY rowid"),
            {sNPWP, iPasal, iMsPjk, iThPjk});
        return true;
    } catch (const mv::Error& e) {
        // Without this a failed load would leave the rows of an earlier call in place, and they
        // could be taken for the ones asked for.
        rsPBKForm_ = {};
        mv::showError(e);
        return false;
    }
}

// There are three outcomes: true when at least one row has this key, false when none has, and
// nullopt when the query failed. Testing the optional alone only tells whether the query ran, so a
// caller needs both tests, as in pDelPBKNew.
std::optional<bool> CPBK::PCheckPBK(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk,
                                    int iThPjk) {
    try {
        return connection()
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM datGorvine") + kNumberWhere,
                           {sNPWP, iPasal, iMsPjk, iThPjk, sNoBuktiPBK})
                   .toInt() > 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// Stores a provisional transfer under the number "-", whatever number the caller passes, with the
// first PROFILE row as its destination. The period is written to three pairs of columns: the PBK
// pair, the source pair and the Tertuju pair. rsPBKForm_ is not filled; to edit the new row, load
// it with pGetListPBK and the number "-".
bool CPBK::pCreateNewPBK(int iPasal, const QString& /*sNoBuktiPBK*/, int iMsPjk, int iThPjk) {
    try {
        const mv::Recordset profile = connection().query(
            QStringLiteral("SELECT npwp, NAMA_WP_PROFILE, Alamat FROM PROFILE ORDER BY rowid LIMIT 1"));
        // Read once, so the three date columns agree even if the call runs across midnight.
        const QDate today = mv::clock().today();
        const QString e;
        // Values and columns are matched by position alone, 38 of each. The fourteenth and
        // fifteenth values, for instance, are iMsPjk and iThPjk for the columns MsPjk and ThPjk.
        // The placeholder count follows values.size() by itself, but a column moved in the INSERT
        // text needs its value moved here too.
        const mv::Params values{iPasal,
                                QStringLiteral("-"),
                                iMsPjk,
                                iThPjk,
                                1,
                                e,
                                e,
                                today,
                                e,
                                e,
                                e,
                                e,
                                e,
                                iMsPjk,
                                iThPjk,
                                e,
                                e,
                                e,
                                e,
                                e,
                                trimmedText(profile, "NAMA_WP_PROFILE"),
                                trimmedText(profile, "Alamat"),
                                trimmedText(profile, "npwp"),
                                e,
                                e,
                                iMsPjk,
                                iThPjk,
                                e,
                                e,
                                e,
                                e,
                                e,
                                today,
                                0.0,
                                e,
                                today,
                                e,
                                e};
        connection().execute(
            QStringLiteral(
                "INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, OptDasarPBK, DasarPBK, "
                "NomorPBK, "
                "TanggalPBK, Nama, Alamat, npwp, KodeJnsPjk, UraianJnsPjk, MsPjk, ThPjk, NomorSKPLB, "
                "KodeJnsSetoran, OptSKPLB, UraianLain, KetUraianLain, NamaTertuju, AlamatTertuju, "
                "NPWPTertuju, "
                "KodeJnsPjkTertuju, UraianJnsPjkTertuju, MsPjkTertuju, ThPjkTertuju, NomorSKPKBTertuju, "
                "KodeJnsSetoranTertuju, OptSKPKB, UraianLainTertuju, KetUraianLainTertuju, TanggalBerlaku, "
                "JumlahPBK, TempatPembuatanPBK, TanggalPembuatanPBK, NamaPjbtKPP, NIPPjbtKPP) VALUES (%1) "
                // Another program may have stored the period's provisional
                // transfer since the caller looked: the one there serves.
                "ON CONFLICT DO NOTHING")
                .arg(mv::placeholders(values.size())),
            values);
        // True also covers an insert skipped by the conflict clause, so it does not prove that
        // this call made the row. The clause takes effect only where a unique index or constraint
        // covers the key, such as the index built by pUniqueNumbers.
        return true;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

bool CPBK::pGetListPBK(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk, int iThPjk) {
    try {
        // A copy in memory: the record the window edits reaches the table
        // only through pUpdate, never by a move of its own.
        mv::Recordset stored = connection().query(
            QStringLiteral("SELECT * FROM datGorvine") + kNumberWhere + QStringLiteral(" ORDER BY rowid"),
            {sNPWP, iPasal, iMsPjk, iThPjk, sNoBuktiPBK});
        // The fields come from the table definition, so the copy has a place for each column of
        // the table, whether or not a setter exists for it.
        mv::Recordset copy =
            mv::Recordset::fromFields(connection().tableFields(QStringLiteral("datGorvine")));
        for (int r = 0; r < stored.recordCount(); ++r) {
            stored.setPosition(r);
            QVector<QVariant> row;
            // Fetched by name, so the row fits the copy even if the query returns its columns in
            // another order.
            for (const mv::Field& f : copy.fields()) row << stored.value(f.name);
            copy.appendRecord(row);
        }
        // The setters and pUpdate work on the current record, so the first row is made current.
        // When nothing matched, the copy stays empty and the method still returns true; pUpdate
        // then refuses to save.
        if (!copy.isEmpty()) copy.moveFirst();
        rsPBKForm_ = copy;
        return true;
    } catch (const mv::Error& e) {
        rsPBKForm_ = {};
        mv::showError(e);
        return false;
    }
}

// The arguments are the key under which the transfer was stored before editing, while the record
// may already carry a new number. The old key finds the rowid, and the rowid decides between
// UPDATE and INSERT. Errors go to the scope instead of being shown on the spot, and the record is
// let go only after a successful commit, so after a refusal the user can correct it and save
// again.
bool CPBK::pUpdate(const QString& sNPWP, int iKdPasal, int iMsPjk, int iThPjk, const QString& strBukti) {
    mv::ActionScope scope;
    try {
        if (!rsPBKForm_ || rsPBKForm_.isEmpty())
            throw mv::Error(
                mv::err::NoCurrentRecord,
                QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                               "Requested operation requires a current record."));
        const mv::Recordset& rec = rsPBKForm_;
        // A null rowid means that no row has the old key, and the record is inserted. Should
        // several rows share the key, which is possible while the unique index is missing, the one
        // with the lowest rowid is updated.
        const QVariant rowid =
            connection().scalar(QStringLiteral("SELECT rowid FROM datGorvine") + kNumberWhere +
                                    QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                {sNPWP, iKdPasal, iMsPjk, iThPjk, strBukti});
        QStringList columns = savedColumns();
        mv::Params values;
        for (const QString& c : columns) {
            // columns and values grow in step, since both statements below bind by position. Each
            // text is tested before anything is written, because a value may have reached the
            // record from the table without passing through setText.
            values << rec.value(c);
            checkFileText(c, values.back());
        }
        // The number test again, inside this action: between the window's
        // test and this save another program may have stored the number.
        const QString number = vb::IsNull(rec.value(QStringLiteral("NoBuktiPBK")))
                                   ? QString()
                                   : rec.value(QStringLiteral("NoBuktiPBK")).toString();
        // A stored row that keeps its number is not counted again. Saving the row "-" under the
        // number "12" runs the count; saving it once more with strBukti "12" skips it.
        if (rowid.isNull() || number != strBukti) {
            // Must be the destination the row will have after the save: a stored row keeps the one
            // it was found by, a new row gets the one in the record.
            const QVariant destination =
                rowid.isNull() ? rec.value(QStringLiteral("NPWPTertuju")) : QVariant(sNPWP);
            // The row being saved must not count as its own rival, so its rowid is excluded. A new
            // row has no rowid, and -1 is bound for it: with NULL the comparison rowid <> NULL
            // would never be true, and the count would be 0 even for a number already taken.
            const int others =
                connection()
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM datGorvine") + kNumberWhere +
                                QStringLiteral(" AND rowid <> ?"),
                            {destination, rec.value(QStringLiteral("PASAL")),
                             rec.value(QStringLiteral("MsPjkPBK")), rec.value(QStringLiteral("ThPjkPBK")),
                             number, rowid.isNull() ? QVariant(qint64(-1)) : rowid})
                    .toInt();
            if (others > 0) {
                // A number already in use is reported as information, not as an mv::Error, and the
                // method leaves before any write. rsPBKForm_ stays loaded, so the user only has to
                // change the number.
                scope.fail(mv::Message{numberTakenText(), mv::Buttons::Ok, mv::Icon::Information,
                                       QStringLiteral("INFORMASI"), 0});
                return scope.commit();
            }
        }
        if (rowid.isNull()) {
            // A new row takes its destination from the record; a stored one
            // keeps its own.
            for (const char* c : {"NamaTertuju", "AlamatTertuju", "NPWPTertuju"}) {
                columns << QLatin1StringView(c);
                values << rec.value(QLatin1StringView(c));
                // These three columns are not in savedColumns(), so the loop above has not tested
                // them.
                checkFileText(columns.back(), values.back());
            }
            connection().execute(
                QStringLiteral("INSERT INTO datGorvine (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), mv::placeholders(columns.size())),
                values);
        } else {
            // The rowid goes last because its placeholder follows those of the SET list. The join
            // puts " = ?, " between the names and the statement text supplies the final " = ?":
            // the two columns PASAL and Nama would give SET PASAL = ?, Nama = ? WHERE rowid = ?.
            values << rowid;
            connection().execute(QStringLiteral("UPDATE datGorvine SET %1 = ? WHERE rowid = ?")
                                     .arg(columns.join(QStringLiteral(" = ?, "))),
                                 values);
        }
    } catch (const mv::Error& e) {
        scope.fail(e);
    }
    if (!scope.commit()) return false;
    // A second save therefore needs a new load. This also keeps a record from being written again
    // under a key it no longer has.
    rsPBKForm_ = {};
    return true;
}

QString CPBK::numberTakenText() {
    return QStringLiteral("Nomor Bukti PemindahBukuan Tersebut Telah Dipakai\r\nSilahkan Ganti Nomor Bukti");
}

// Sees to it that the unique index datGorvine_RETURN exists. An empty list means that the index is
// in place, and nullopt that the check or the creation failed. A list with entries names the keys
// stored more than once; the index is then not built, because SQLite refuses a unique index over
// doubled keys, and the call has to be repeated once they are cleared up.
std::optional<QStringList> CPBK::pUniqueNumbers() {
    mv::ActionScope scope;
    QStringList doubled;
    try {
        const mv::Connection& cn = connection();
        // The name alone is not enough: an index of this name that is not unique counts as missing
        // and is dropped further down before the new one is made. The column name "unique" is
        // quoted because it is an SQL keyword.
        const bool made = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_index_list('datGorvine') "
                                                   "WHERE name = 'datGorvine_RETURN' AND \"unique\" = 1"))
                              .toInt() > 0;
        if (!made) {
            // Grouped as the index compares: a key with an empty part is
            // never doubled for it.
            mv::Cursor rows = cn.cursor(QStringLiteral(
                "SELECT NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK, COUNT(*) FROM datGorvine "
                "WHERE NPWPTertuju IS NOT NULL AND PASAL IS NOT NULL AND MsPjkPBK IS NOT NULL AND "
                "ThPjkPBK IS NOT NULL AND NoBuktiPBK IS NOT NULL "
                "GROUP BY NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK HAVING COUNT(*) > 1 "
                "ORDER BY ThPjkPBK, MsPjkPBK, PASAL, NoBuktiPBK"));
            // One line for each doubled key, with the row count last. MsPjkPBK is padded to two
            // digits, so 3 and 2015 read 03/2015. The arg() call with several arguments fills its
            // places in one pass, so a % inside a stored number is not taken for a place marker.
            while (rows.next())
                doubled << QStringLiteral("NPWP %1, Pasal %2, Zuvu %3/%4, Nomor %5: %6 Baris")
                               .arg(rows.value(0).toString(), rows.value(1).toString(),
                                    rows.value(2).toString().rightJustified(2, u'0'),
                                    rows.value(3).toString(), rows.value(4).toString(),
                                    rows.value(5).toString());
            if (doubled.isEmpty()) {
                // CREATE INDEX would fail on an existing index of the same name, so a non-unique
                // one has to go first.
                cn.execute(QStringLiteral("DROP INDEX IF EXISTS datGorvine_RETURN"));
                cn.execute(
                    QStringLiteral("CREATE UNIQUE INDEX datGorvine_RETURN ON datGorvine "
                                   "(NPWPTertuju, PASAL, ThPjkPBK, MsPjkPBK, NoBuktiPBK)"));
            }
        }
    } catch (const mv::Error& e) {
        scope.fail(e);
    }
    if (!scope.commit()) return std::nullopt;
    return doubled;
}

// Gives 0 when no such transfer is stored and nullopt when the test or the deletion failed, so a
// caller can tell "nothing there" from "could not look". The key is the full one with the number;
// other transfers of the same period stay.
std::optional<int> CPBK::pDelPBKNew(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk,
                                    int iThPjk) {
    const auto exists = PCheckPBK(sNPWP, iPasal, sNoBuktiPBK, iMsPjk, iThPjk);
    // PCheckPBK has already shown its error, so nothing more is shown here.
    if (!exists) return std::nullopt;
    if (!*exists) return 0;
    try {
        return connection().execute(QStringLiteral("DELETE FROM datGorvine") + kNumberWhere,
                                    {sNPWP, iPasal, iMsPjk, iThPjk, sNoBuktiPBK});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

// The column name is pasted into the SQL text because a placeholder can stand for a value but not
// for a name. Pass only fixed names, as the two callers below do. WHERE 1 = 1 gives the filter a
// condition to follow on from.
mv::Recordset CPBK::codeList(const QString& column, int article) {
    try {
        mv::Params p;
        // The call also fills p with the values for the filter. It stands in a statement of its
        // own because the order in which function arguments are evaluated is not fixed, and p must
        // be complete before query() receives it.
        const QString filter = PaymentCodes::transferCodeFilter(article, p);
        return connection().query(
            QStringLiteral("SELECT DISTINCT %1 FROM REF_SSP_NEW WHERE 1 = 1").arg(column) + filter +
                QStringLiteral(" ORDER BY %1").arg(column),
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CPBK::aListKdJnsPjk(int iKodePasal) {
    return codeList(QStringLiteral("KDMAP_LAMA"), iKodePasal);
}
mv::Recordset CPBK::aListKdJnsSetoran(int iKodePasal) {
    return codeList(QStringLiteral("KD_JNS_BYR"), iKodePasal);
}

// Changes only the record in memory; the table is written by pUpdate. Errors are shown and end
// here, so a setter cannot tell its caller that the value was not taken.
void CPBK::setField(const char* column, const QVariant& v) {
    try {
        if (!rsPBKForm_)
            throw mv::Error(mv::err::ObjectRequired,
                            QStringLiteral("Object variable or With block variable not set"));
        rsPBKForm_.setValue(QLatin1StringView(column), v);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

// The value passes the null test, the conversion and the file test before it is written, so a
// refused one leaves the field as it was. setField handles its own errors, so one failure does not
// bring up two messages.
void CPBK::setText(const char* column, const QVariant& v) {
    try {
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        const QString text = vb::CStr(v);
        checkFileText(QLatin1StringView(column), text);
        setField(column, text);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

// With no record loaded or a NULL in the column, the error is shown and 30 December 1899 is
// returned, the zero date of Visual Basic. Callers get a valid date in that case, so isValid()
// does not reveal the failure.
QDate CPBK::readDate(const char* column) const {
    try {
        if (!rsPBKForm_)
            throw mv::Error(mv::err::ObjectRequired,
                            QStringLiteral("Object variable or With block variable not set"));
        const QVariant v = rsPBKForm_.value(QLatin1StringView(column));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return v.toDate();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return QDate(1899, 12, 30);
    }
}

void CPBK::aNoBuktiPBK(const QVariant& v) {
    setText("NoBuktiPBK", v);
}
// The conversion runs before setField is entered, so its errors need a handler here.
void CPBK::aOptDasarPBK(const QVariant& v) {
    try {
        setField("OptDasarPBK", vb::CInt(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}
// An Empty value marks a failed read, so it is not mistaken for a stored option number.
QVariant CPBK::aOptDasarPBK() const {
    try {
        if (!rsPBKForm_)
            throw mv::Error(mv::err::ObjectRequired,
                            QStringLiteral("Object variable or With block variable not set"));
        return vb::CInt(rsPBKForm_.value(QStringLiteral("OptDasarPBK")));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return vb::Empty();
    }
}
void CPBK::aDasarPBK(const QVariant& v) {
    setText("DasarPBK", v);
}
void CPBK::aNomorPBK(const QVariant& v) {
    setText("NomorPBK", v);
}
void CPBK::aNama(const QVariant& v) {
    setText("Nama", v);
}
void CPBK::aAlamat(const QVariant& v) {
    setText("Alamat", v);
}
void CPBK::aNPWP(const QVariant& v) {
    setText("npwp", v);
}
void CPBK::aKodeJnsPjk(const QVariant& v) {
    setText("KodeJnsPjk", v);
}
void CPBK::aUraianJnsPjk(const QVariant& v) {
    setText("UraianJnsPjk", v);
}
void CPBK::aNomorSKPLB(const QVariant& v) {
    setText("NomorSKPLB", v);
}
void CPBK::aKodeJnsSetoran(const QVariant& v) {
    setText("KodeJnsSetoran", v);
}
void CPBK::aOptSKPLB(const QVariant& v) {
    setText("OptSKPLB", v);
}
void CPBK::aUraianLain(const QVariant& v) {
    setText("UraianLain", v);
}
void CPBK::aKetUraianLain(const QVariant& v) {
    setText("KetUraianLain", v);
}
// pUpdate writes this column, AlamatTertuju and NPWPTertuju only when it inserts a new row. For a
// row already stored, a change made through these three setters is dropped at the save.
void CPBK::aNamaTertuju(const QVariant& v) {
    setText("NamaTertuju", v);
}
void CPBK::aAlamatTertuju(const QVariant& v) {
    setText("AlamatTertuju", v);
}
void CPBK::aNPWPTertuju(const QVariant& v) {
    setText("NPWPTertuju", v);
}
void CPBK::aKodeJnsPjkTertuju(const QVariant& v) {
    setText("KodeJnsPjkTertuju", v);
}
void CPBK::aUraianJnsPjkTertuju(const QVariant& v) {
    setText("UraianJnsPjkTertuju", v);
}
// The column has the ending Tertuju, which the method name lacks.
void CPBK::aNomorSKPKB(const QVariant& v) {
    setText("NomorSKPKBTertuju", v);
}
void CPBK::aKodeJnsSetoranTertuju(const QVariant& v) {
    setText("KodeJnsSetoranTertuju", v);
}
void CPBK::aOptSKPKB(const QVariant& v) {
    setText("OptSKPKB", v);
}
void CPBK::aUraianLainTertuju(const QVariant& v) {
    setText("UraianLainTertuju", v);
}
void CPBK::aKetUraianLainTertuju(const QVariant& v) {
    setText("KetUraianLainTertuju", v);
}
// The amount goes into the record as a number, not as text, so checkFileText does not test it; the
// conversion needs its own handler, as in aOptDasarPBK.
void CPBK::aJumlahPBK(const QVariant& v) {
    try {
        setField("JumlahPBK", vb::CDbl(v));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}
void CPBK::aTempatPembuatanPBK(const QVariant& v) {
    setText("TempatPembuatanPBK", v);
}
void CPBK::aNamaPjbtKPP(const QVariant& v) {
    setText("NamaPjbtKPP", v);
}
void CPBK::aNIPPjbtKPP(const QVariant& v) {
    setText("NIPPjbtKPP", v);
}
// The date setters go straight to setField, since a date needs no text conversion and
// checkFileText passes over it.
void CPBK::aTanggalPBK(const QDate& d) {
    setField("TanggalPBK", d);
}
QDate CPBK::aTanggalPBK() const {
    return readDate("TanggalPBK");
}
void CPBK::aTanggalBerlaku(const QDate& d) {
    setField("TanggalBerlaku", d);
}
QDate CPBK::aTanggalBerlaku() const {
    return readDate("TanggalBerlaku");
}
void CPBK::aTanggalPembuatanPBK(const QDate& d) {
    setField("TanggalPembuatanPBK", d);
}
QDate CPBK::aTanggalPembuatanPBK() const {
    return readDate("TanggalPembuatanPBK");
}

// Hands the work to PaymentRecount with this object's connection. The record in rsPBKForm_ is not
// passed along, so save it with pUpdate first if its amount is to be counted.
bool CPBK::pHitJumlahPBK(const QString& sNPWP, const QString& strNamaForm, int iMsPjk, int iThPjk,
                         int iKdPemb) {
    try {
        return PaymentRecount::run(connection(), sNPWP, strNamaForm, iMsPjk, iThPjk, iKdPemb);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
}

// These four period setters hand their value to the record as text, whereas pCreateNewPBK binds
// the same columns as integers.
void CPBK::aMsPjk(const QVariant& v) {
    setText("MsPjk", v);
}
void CPBK::aThPjk(const QVariant& v) {
    setText("ThPjk", v);
}
void CPBK::aMsPjkTertuju(const QVariant& v) {
    setText("MsPjkTertuju", v);
}
void CPBK::aThPjkTertuju(const QVariant& v) {
    setText("ThPjkTertuju", v);
}

// DISTINCT applies to the pair, so a KDMAP_LAMA that occurs with two KDMAP_BARU values comes back
// as two rows. Unlike aListKdJnsPjk, the list is not narrowed by PASAL.
mv::Recordset CPBK::aAllKdMAP() {
    try {
        return connection().query(QStringLiteral(
            "SELECT DISTINCT KDMAP_LAMA, KDMAP_BARU FROM REF_SSP_NEW ORDER BY KDMAP_LAMA, KDMAP_BARU"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// The unfiltered counterpart of aListKdJnsSetoran. After an error the caller gets an empty
// recordset, which apart from the message shown looks like a table without codes.
mv::Recordset CPBK::aAllKJS() {
    try {
        return connection().query(
            QStringLiteral("SELECT DISTINCT KD_JNS_BYR FROM REF_SSP_NEW ORDER BY KD_JNS_BYR"));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}
