/*
 * Stores rows of an SSP/PBK exchange file as payment slips in datSSP or as transfers in
 * datGorvine, and brings a period's return up to date with the number of its payments.
 * pImporSSPPBK takes one row, trims it, reads the article from its first field and hands it to
 * storeSlip or storeTransfer, which check the fields, look for a duplicate and insert. The helpers
 * below raise mv::Error for a refused value, and the public members turn that into a shown message
 * and a result. The profile is kept in the object from row to row. The pUpdateSPT members run
 * apart from the rows and meet in updateReturn, which reads stored payments, so they belong after
 * the import of the rows they are to count.
 */
#include "CImporSSPPBK.h"

#include <QDate>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "PaymentCodes.h"
#include "PaymentRecount.h"
#include "ReturnClasses.h"
#include "SspPbkFile.h"
#include "mv/ActionScope.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace {

// The NTPP that storeSlip takes as "no receipt number". It cannot identify a slip, so such slips
// skip the duplicate count and are numbered through TableKey instead.
const QString kNoReceipt = QStringLiteral("0000000000000000");

// Gives the error back instead of throwing it, so that the throw stays visible at the place of the
// check.
mv::Error refused(const QString& description) {
    return mv::Error(mv::err::DataError, description);
}

// Raises ValueTooLong for a text longer than its limit; a text of exactly the limit passes, so an
// NTPP of 16 characters is accepted and one of 17 is refused.
void checkWidth(const QString& name, const QString& value, int width) {
    if (value.size() > width)
        throw mv::Error(mv::err::ValueTooLong,
                        QStringLiteral("%1 \"%2\" lebih dari %3 karakter.").arg(name, value).arg(width));
}

// Raises the refusal itself, so callers can use the date without testing it.
QDate dateOf(const QString& text) {
    const auto d = SspPbkFile::parseDate(text);
    if (!d) throw refused(QStringLiteral("Tanggal \"%1\" tidak berbentuk DD/MM/YYYY.").arg(text));
    return *d;
}

// Amounts are stored as their whole part, refused as the row check
// refuses them.
double amountOf(const QString& kind, const QString& text) {
    const SspPbkFile::Amount read = SspPbkFile::amount(kind, text);
    if (read.refusal) throw refused(*read.refusal);
    return read.whole;
}

// Reads a whole number around which blanks are allowed; the name is only for the message, which
// quotes the text as it was given.
int wholeOf(const QString& name, const QString& text) {
    const auto v = mv::stored::parseInteger(text.trimmed());
    if (!v) throw refused(QStringLiteral("%1 \"%2\" tidak valid.").arg(name, text));
    return *v;
}

// The day range of a payment date, so that a stored time of day never
// hides a duplicate.
QString dayMatch(mv::Params& p, const QDate& day) {
    // Appends its two values to p, so the returned text has to come after the conditions whose
    // values p already holds. For 5 March the range runs from 5 March up to but not including 6
    // March, which also finds a slip stored at 14:30 that day.
    p << day << day.addDays(1);
    return QStringLiteral(" AND TglSSP >= ? AND TglSSP < ?");
}

}  // namespace

CImporSSPPBK::CImporSSPPBK() = default;

CImporSSPPBK::~CImporSSPPBK() = default;

// Finds transfers by the NPWP they go to and by their own period, the columns storeTransfer fills.
// A failed query is shown and answered with a default Recordset.
mv::Recordset CImporSSPPBK::pGetPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    try {
        return connection().query(
            QStringLiteral("SELECT * FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND "
                           "MsPjkPBK = ? AND ThPjkPBK = ?"),
            {sNPWP, iPasal, iMsPjk, iThPjk});
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

mv::Recordset CImporSSPPBK::pGetSSP(const QString& sNPWP, int iKodePasal, const QString& sMsPjk) {
    try {
        // The values stand in the order of the question marks. The filter is built in a statement
        // of its own because codeFilter is given p as well, and p must be complete before the
        // query takes it.
        mv::Params p{sNPWP, sMsPjk, iKodePasal};
        const QString filter = PaymentCodes::codeFilter(iKodePasal, p, PaymentCodes::Kjs390::Excluded);
        return connection().query(
            QStringLiteral("SELECT * FROM datSSP WHERE NPWP = ? AND MsPjk = ? AND KODEPASAL = ?") + filter +
                QStringLiteral(" ORDER BY TglSSP"),
            p);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

// Reads the first profile row once and answers from profile_ afterwards, so a profile changed in
// the table later is not seen while profile_ holds a value. Without a row the texts stay empty,
// and that result is kept too; pImporSSPPBK refuses the empty NPWP. A failed query raises and
// keeps nothing, so the next row tries again.
const CImporSSPPBK::Profile& CImporSSPPBK::profile() {
    if (profile_) return *profile_;
    const mv::Recordset rs = connection().query(
        QStringLiteral("SELECT NPWP, NAMA_WP_PROFILE, ALAMAT FROM PROFILE ORDER BY rowid LIMIT 1"));
    Profile who;
    if (!rs.isEmpty()) {
        who.npwp = rs.value(0).toString().trimmed();
        who.name = rs.value(1).toString().trimmed();
        who.address = rs.value(2).toString().trimmed();
    }
    return profile_.emplace(std::move(who));
}

// The way in for one row. Errors from the checks and the database end here as a message and
// Failed, so one bad row does not throw out of the caller's loop. Skipped means the row is neither
// SSP nor PBK, or its document is already stored.
CImporSSPPBK::Outcome CImporSSPPBK::pImporSSPPBK(const QStringList& strData, int iMsPjk, int iThPjk) {
    try {
        // Must come before the fields are read, since the steps below index them without a test. A
        // row of the wrong width therefore fails even when its first field would have had it
        // skipped.
        if (strData.size() != SspPbkFile::kFieldCount)
            throw refused(QStringLiteral("Baris impor harus berisi %1 kolom.").arg(SspPbkFile::kFieldCount));
        QStringList f;
        for (const QString& v : strData) f << v.trimmed();
        // The first field joins kind and article: "SSP23" gives the kind "SSP" and the article 23.
        // The comparison is case sensitive, so "ssp23" is skipped.
        const QString kind = f[0].left(3);
        if (kind != QLatin1StringView("SSP") && kind != QLatin1StringView("PBK")) return Outcome::Skipped;
        const int article = wholeOf(QStringLiteral("Kode Pasal"), f[0].mid(3));
        const Profile& who = profile();
        // Every document is filed under the profile's NPWP; without one they
        // would belong to nobody.
        if (who.npwp.isEmpty())
            throw refused(
                QStringLiteral("NPWP Pada Profil Wajib Pajak Masih Kosong, Data Tidak Dapat DiImpor"));
        // A slip is filed in the period the caller passes, whereas a transfer takes month and year
        // from its own row.
        if (kind == QLatin1StringView("SSP"))
            return storeSlip(f, article, PaymentCodes::periodText(iMsPjk, iThPjk), who);
        return storeTransfer(f, article, who);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return Outcome::Failed;
    }
}

// Inserts one slip. Widths, code, date and amount are all checked before the first statement, so a
// refused row leaves the table untouched.
CImporSSPPBK::Outcome CImporSSPPBK::storeSlip(const QStringList& f, int article, const QString& period,
                                              const Profile& who) {
    const QString& ntpp = f[3];
    const QString& map = f[6];
    const QString& kjs = f[7];
    checkWidth(QStringLiteral("NTPP"), ntpp, 16);
    checkWidth(QStringLiteral("Kode MAP"), map, 4);
    checkWidth(QStringLiteral("Kode Jenis Setoran"), kjs, 3);
    if (!PaymentCodes::isKjsText(kjs))
        throw refused(QStringLiteral("Kode Jenis Setoran \"%1\" Harus 3 Digit Angka.").arg(kjs));
    checkWidth(QStringLiteral("NPWP"), who.npwp, 15);
    const QDate day = dateOf(f[4]);
    // kAmountField counts the columns from one and the list from zero, hence the subtraction.
    const double amount = amountOf(QStringLiteral("SSP"), f[SspPbkFile::kAmountField - 1]);

    // These values and the two that dayMatch adds are used by whichever of the two queries below
    // runs, so their order must follow the shared condition text.
    mv::Params p{who.npwp, article, period, map, kjs, ntpp};
    const QString where = QStringLiteral(
                              " FROM datSSP WHERE NPWP = ? AND KODEPASAL = ? AND MsPjk = ? AND KdMAP = ? "
                              "AND KdJnsStr = ? AND NTPP = ?") +
                          dayMatch(p, day);
    // Stays 0 for a slip with a receipt number, as the count below has shown that no other slip
    // shares its identifying columns.
    double key = 0;
    if (ntpp != kNoReceipt) {
        if (connection().scalar(QStringLiteral("SELECT COUNT(*)") + where, p).toInt() > 0)
            return Outcome::Skipped;
    } else {
        // Slips without a receipt number are told apart by their key.
        const QVariant top = connection().scalar(QStringLiteral("SELECT MAX(TableKey)") + where, p);
        // MAX over no rows is null, so the first such slip gets key 0, the next with the same
        // codes, period and day gets 1, then 2. A repeated row is thus stored again and not
        // skipped.
        key = top.isNull() ? 0 : top.toDouble() + 1;
    }
    connection().execute(
        QStringLiteral("INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, "
                       "TglSSP, NTPP, JmlByr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key, article, who.npwp, period, map, kjs, day, ntpp, amount});
    return Outcome::Stored;
}

// Inserts one transfer with the profile's taxpayer as the receiving side. A transfer counts as
// stored when receiver, article, number, month and year agree; date and amount play no part, so a
// row that differs only in those is skipped.
CImporSSPPBK::Outcome CImporSSPPBK::storeTransfer(const QStringList& f, int article, const Profile& who) {
    const QString& number = f[3];
    checkWidth(QStringLiteral("Nomor Bukti PBK"), number, 100);
    if (const auto fault = mv::ansi::lineValueFault(number))
        throw refused(QStringLiteral("Nomor Bukti PBK Tidak Valid: %1").arg(*fault));
    checkWidth(QStringLiteral("NPWP"), who.npwp, 15);
    checkWidth(QStringLiteral("Nama"), who.name, 100);
    const int month = wholeOf(QStringLiteral("Zuvu Pajak"), f[1]);
    const int year = wholeOf(QStringLiteral("Tahun Pajak"), f[2]);
    const QDate day = dateOf(f[4]);
    const double amount = amountOf(QStringLiteral("PBK"), f[SspPbkFile::kAmountField - 1]);
    if (connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM datGorvine WHERE NPWPTertuju = ? AND PASAL = ? AND "
                                   "NoBuktiPBK = ? AND MsPjkPBK = ? AND ThPjkPBK = ?"),
                    {who.npwp, article, number, month, year})
            .toInt() > 0)
        return Outcome::Skipped;
    // Fills the text columns for which the row and the profile supply nothing, among them the
    // giving side's name, address and NPWP.
    const QString none = QStringLiteral("");
    // The 38 values are matched to the columns by position alone, so a column added or moved needs
    // the same change in the value list and in the placeholder count. Month and year go into the
    // transfer's own period and into those of the giving and receiving sides; the one date fills
    // all three date columns.
    connection().execute(
        QStringLiteral(
            "INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, OptDasarPBK, DasarPBK, NomorPBK, "
            "TanggalPBK, Nama, Alamat, npwp, KodeJnsPjk, UraianJnsPjk, MsPjk, ThPjk, NomorSKPLB, "
            "KodeJnsSetoran, OptSKPLB, UraianLain, KetUraianLain, NamaTertuju, AlamatTertuju, NPWPTertuju, "
            "KodeJnsPjkTertuju, UraianJnsPjkTertuju, MsPjkTertuju, ThPjkTertuju, NomorSKPKBTertuju, "
            "KodeJnsSetoranTertuju, OptSKPKB, UraianLainTertuju, KetUraianLainTertuju, TanggalBerlaku, "
            "JumlahPBK, TempatPembuatanPBK, TanggalPembuatanPBK, NamaPjbtKPP, NIPPjbtKPP) VALUES (") +
            mv::placeholders(38) + QStringLiteral(")"),
        {article, number, month, year, 1,    none, none, day,      none,        none,     none, none, none,
         month,   year,   none,  none, none, none, none, who.name, who.address, who.npwp, none, none, month,
         year,    none,   none,  none, none, none, day,  amount,   none,        day,      none, none});
    return Outcome::Stored;
}

// The highest correction number stored for the form in the period. Minus 1 stands for no return at
// all, which keeps it apart from correction 0; a failed query has its own code, kQueryFailed.
int CImporSSPPBK::aMaxKdPembetulan(const QString& sNPWP, const QString& skdform, int iMsPjk, int iThPjk) {
    try {
        const QVariant top = connection().scalar(
            QStringLiteral(
                "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? AND "
                "TH_PAJAK = ? AND KD_FORM = ?"),
            {sNPWP, iMsPjk, iThPjk, skdform});
        return top.isNull() ? -1 : top.toInt();
    } catch (const mv::Error& e) {
        mv::showError(e);
        return CGeneralClass::kQueryFailed;
    }
}

// Recomputes the latest correction of a return and writes the payment count into it. A layout that
// is passed is used as it is; without one it is looked up for the return found.
bool CImporSSPPBK::updateReturn(const QString& formCode, std::optional<CodeSets::Layout> layout,
                                const QString& npwp, int month, int year) {
    // Opened before the first query, so that failures reported further down fall within this
    // scope; each way out goes through commit, whose answer is the result.
    mv::ActionScope scope;
    const int correction = aMaxKdPembetulan(npwp, formCode, month, year);
    if (correction == CGeneralClass::kQueryFailed) return scope.commit();
    // No return is stored for the period, so there is nothing to bring up to date and no failure
    // is recorded.
    if (correction < 0) return scope.commit();
    if (!layout) {
        // The lookup needs the correction number, so it cannot be done before the query above.
        // Forms without layouts take the default one.
        CGeneralClass general;
        layout = CodeSets::hasLayouts(formCode)
                     ? general.LayoutOf(QString::number(month), QString::number(year),
                                        QString::number(correction), npwp, formCode)
                     : CodeSets::Layout{};
    }
    // The return class is chosen by form code and layout together; a key for which no object can
    // be created is recorded as a failure.
    const QString key = CodeSets::registeredKey(ReturnClasses::instance(), formCode, *layout);
    const auto ret = ReturnClasses::instance().create(key);
    if (!ret) {
        scope.fail(mv::Error(mv::err::ObjectRequired,
                             QStringLiteral("Kelas SPT untuk formulir %1 tidak tersedia.").arg(key)));
        return scope.commit();
    }
    // The order matters: the return is loaded and totalled first, then the count is put into its
    // cells, and store comes last so that it follows both. A failure in loading, totalling or
    // counting leaves before anything is stored.
    if (!ret->load(npwp, month, year, correction) || !ret->total()) return scope.commit();
    const auto n =
        PaymentRecount::count(connection(), npwp, PaymentCodes::articleOfReturnForm(formCode), month, year);
    if (!n) return scope.commit();
    try {
        mv::Recordset rec = ret->record();
        // The count is written together with its tick cell, which is set to 1 even when the count
        // is 0.
        rec.setValue(ret->paymentCountCell(), *n);
        rec.setValue(ret->paymentCountTickCell(), 1);
    } catch (const mv::Error& e) {
        scope.fail(e);
        return scope.commit();
    }
    ret->store();  // a failure is recorded on the scope
    return scope.commit();
}

namespace {
// Uses the family without a test, so the article must be one that CodeSets knows; the callers
// below pass its own constants.
QString returnFormOf(int article) {
    return CodeSets::familyOfArticle(article)->returnForm;
}
// The layout the members named after it work in.
CodeSets::Layout divided(int article) {
    return CodeSets::layoutNamed(CodeSets::familyOfArticle(article), QLatin1StringView{"2009"});
}
}  // namespace

// For an article known only at run time, which is why the family is tested here. Passing no layout
// makes updateReturn look it up.
bool CImporSSPPBK::pUpdateSPT(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    const CodeSets::Family* family = CodeSets::familyOfArticle(iPasal);
    if (!family) {
        mv::showError(mv::Error(mv::err::DataError, QStringLiteral("Pasal %1 tidak dikenal.").arg(iPasal)));
        return false;
    }
    return updateReturn(family->returnForm, std::nullopt, sNPWP, iMsPjk, iThPjk);
}

// This member and the ones below name their layout outright, so updateReturn does no lookup: the
// default layout here, the divided one in the two members ending in _2009. The caller must
// therefore pick the member that fits the stored return.
bool CImporSSPPBK::pUpdateSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh21), CodeSets::Layout{}, sNPWP, iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh22), CodeSets::Layout{}, sNPWP, iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh23), CodeSets::Layout{}, sNPWP, iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh23_2009(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh23), divided(CodeSets::Article::PPh23), sNPWP,
                        iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh4_2), CodeSets::Layout{}, sNPWP, iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh4_2009(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh4_2), divided(CodeSets::Article::PPh4_2), sNPWP,
                        iMsPjk, iThPjk);
}
bool CImporSSPPBK::pUpdateSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk) {
    return updateReturn(returnFormOf(CodeSets::Article::PPh15), CodeSets::Layout{}, sNPWP, iMsPjk, iThPjk);
}
