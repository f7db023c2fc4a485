#include "cCetakPPh.h"

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "Shell.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

void show(const mv::Error& e) {
    mv::showError(QString::number(e.number()) + QStringLiteral(": ") + e.description());
}

// The group conditions of an article, by the groups wanted. Texts of our
// own only: no value of the caller ever stands in them.
struct Groups {
    const char* returnAndLists;
    const char* returnAndSlips;
    const char* listsAndSlips;
    const char* returnOnly;
    const char* listsOnly;
    const char* slipsOnly;
};

#define K "CAST(JENIS_DOKUMEN AS INTEGER)"
constexpr Groups k2126{
    "JENIS_DOKUMEN IN ('01', '05')", K " < 5", K " > 1", "JENIS_DOKUMEN = '01'", "JENIS_DOKUMEN = '05'",
    K " > 1 AND " K " < 5"};
constexpr Groups k23{K " < 3 OR JENIS_DOKUMEN = '08'", K " > 0 AND " K " < 8", K " > 2",
                     "JENIS_DOKUMEN IN ('01', '02')",  "JENIS_DOKUMEN = '08'", K " > 2 AND " K " < 8"};
constexpr Groups k42{"JENIS_DOKUMEN = '01' OR " K " > 7",
                     K " >= 1 AND " K " < 8",
                     K " > 1",
                     "JENIS_DOKUMEN = '01'",
                     K " > 7",
                     K " > 1 AND " K " < 8"};
constexpr Groups k15{
    "JENIS_DOKUMEN IN ('01', '06', '07')", K " > 0 AND " K " < 6", K " > 1", "JENIS_DOKUMEN = '01'",
    "JENIS_DOKUMEN IN ('06', '07')",       K " > 1 AND " K " < 6"};
#undef K
#define LC "KD_FORM IN ('D113202', 'D113203', 'D113204')"
#define LN "KD_FORM IN ('D113202', 'D113203', 'D113204', 'DImporDbyrSdr')"
constexpr Groups k22Collector{"KD_FORM = 'F113202' OR " LC, "NOT " LC, "KD_FORM <> 'F113202'",
                              "KD_FORM = 'F113202'",        LC,        "KD_FORM <> 'F113202' AND NOT " LC};
constexpr Groups k22Other{"KD_FORM = 'F113202' OR " LN, "NOT " LN, "KD_FORM <> 'F113202'",
                          "KD_FORM = 'F113202'",        LN,        "KD_FORM <> 'F113202' AND NOT " LN};
#undef LC
#undef LN

struct ArticleCodes {
    const char* form;
    int article;
    const char* taxKind;
};
constexpr ArticleCodes kArticles[] = {{"F113201", 21, "111"},
                                      {"F113202", 22, "112"},
                                      {"F113203", 23, "114"},
                                      {"F113204", 4, "113"},
                                      {"F113205", 15, "118"}};

QString groupCondition(const Groups& g, bool induk, bool daftar, bool bukti) {
    const char* c = nullptr;
    if (induk && daftar && !bukti)
        c = g.returnAndLists;
    else if (induk && !daftar && bukti)
        c = g.returnAndSlips;
    else if (!induk && daftar && bukti)
        c = g.listsAndSlips;
    else if (induk && !daftar && !bukti)
        c = g.returnOnly;
    else if (!induk && daftar && !bukti)
        c = g.listsOnly;
    else if (!induk && !daftar && bukti)
        c = g.slipsOnly;
    return c ? QStringLiteral(" AND (%1)").arg(QLatin1String(c)) : QString();
}

// 1 to 5 characters are padded to six digits; anything else stands as typed.
QString padded(const QString& bound) {
    return bound.size() >= 1 && bound.size() <= 5 ? bound.rightJustified(6, u'0') : bound;
}

const char* kColumns =
    "NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, "
    "TGL_REKAM, TGL_UBAH, NIP";

}  // namespace

cCetakPPh::cCetakPPh() {
    try {
        cn_ = mv::Connection::open();
    } catch (const mv::Error& e) {
        show(e);
    }
}

mv::Recordset cCetakPPh::aGetList() {
    try {
        return cn_.query(QStringLiteral("SELECT * FROM (SELECT * FROM DS_REF_JENIS_PAJAK) AS r"));
    } catch (const mv::Error& e) {
        show(e);
        return {};
    }
}

QString cCetakPPh::pGetFormatString(int article) {
    const mv::Recordset rs =
        cn_.query(QStringLiteral("SELECT FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {article});
    // A new database has no row until the article's first slip is numbered.
    if (rs.isEmpty()) return CodeSets::defaultNoBuktiSuffix(article);
    const QVariant v = rs.value(QStringLiteral("FORMAT_STRING"));
    return vb::IsNull(v) ? QString() : vb::CStr(v).trimmed();
}

mv::Recordset cCetakPPh::aListZuvuPajak(const QString& strJnsPajak, bool, bool bInduk,
                                        const QString& sZuvuPajak, bool bDaftar, bool bBuktiPotong,
                                        const QString& strKdPemb, const QString& strJenisWP, bool bFtrBP,
                                        const QString& dBP0, const QString& dBP1) {
    try {
        const ArticleCodes* a = nullptr;
        for (const ArticleCodes& c : kArticles)
            if (strJnsPajak == QLatin1String(c.form)) a = &c;
        if (!a) throw mv::Error(5, QStringLiteral("Invalid procedure call or argument"));
        const QString suffix = pGetFormatString(a->article);
        const qint16 month = vb::CInt(sZuvuPajak.mid(0, 2));
        const qint16 year = vb::CInt(sZuvuPajak.mid(3, 4));
        const qint16 correction = vb::CInt(strKdPemb);
        const bool collector = strJenisWP == u"Pemungut";
        const Groups& g = a->article == 21   ? k2126
                          : a->article == 23 ? k23
                          : a->article == 4  ? k42
                          : a->article == 15 ? k15
                          : collector        ? k22Collector
                                             : k22Other;

        QString where = QStringLiteral(
            "NPWP = ? AND KD_JENIS_PAJAK = ? AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        mv::Params params{shell().gNPWP, QLatin1String(a->taxKind), year, month, correction};
        where += groupCondition(g, bInduk, bDaftar, bBuktiPotong);
        // A slip still being entered, or a slip without a number, is no
        // document to print.
        where += QStringLiteral(
                     " AND NOBUKTI IS NOT ? AND NOT ((NOBUKTI IS NULL OR NOBUKTI IN ('-', '')) AND (%1))")
                     .arg(QLatin1String(g.slipsOnly));
        params << QString(CodeSets::kProvisionalNoBukti2126);
        if (bFtrBP && bBuktiPotong) {
            where += QStringLiteral(" AND NOBUKTI BETWEEN ? AND ? AND NOBUKTI LIKE ? ESCAPE '\\'");
            params << padded(dBP0) + suffix << padded(dBP1) + suffix
                   << QStringLiteral("______") + mv::likeEscape(suffix);
        }

        const QString cols = QLatin1String(kColumns);
        const QString store = QStringLiteral("SELECT %1 FROM DS_FORM_INDUK WHERE %2").arg(cols, where);
        QString payments = QStringLiteral("SELECT %1 FROM DAT_SSP_PPh22 WHERE %2").arg(cols, where);
        if (a->article == 22 && collector) payments += QStringLiteral(" AND KD_FORM <> 'DImporDbyrSdr'");
        // Wrapped, so that the rows come back read-only.
        QString sql;
        if (a->article == 21 || a->article == 23) {
            sql =
                QStringLiteral("SELECT * FROM (%1) AS d ORDER BY KD_FORM, JENIS_DOKUMEN, NOBUKTI").arg(store);
        } else if (a->article == 22 && !collector) {
            sql = QStringLiteral("SELECT * FROM (%1) AS d ORDER BY KD_FORM, JENIS_DOKUMEN").arg(payments);
        } else {
            sql = QStringLiteral("SELECT * FROM (%1 UNION ALL %2) AS d ORDER BY KD_FORM, JENIS_DOKUMEN")
                      .arg(store, payments);
            params += mv::Params(params);
        }
        return cn_.query(sql, params);
    } catch (const mv::Error& e) {
        show(e);
        return {};
    }
}

QString cCetakPPh::listFilter(const QString& npwp, const QString& form, int month, int year, int correction,
                              const QString& documentKind) const {
    const bool oil = form == u"D113202";
    if (!oil && form != u"D113207") return {};
    CGeneralClass general;
    const mv::Recordset rs = general.pGetRecordDbase(
        QStringLiteral(
            "SELECT DAT_FORM FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
            "AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND JENIS_DOKUMEN = ?")
            .arg(oil ? QStringLiteral("DAT_SSP_PPh22") : QStringLiteral("DS_FORM_INDUK")),
        {npwp, form, month, year, correction, oil ? QStringLiteral("112") : QStringLiteral("113"),
         documentKind});
    if (rs.isNull() || rs.isEmpty()) return {};
    return mv::vb::CStr(rs.value(QStringLiteral("DAT_FORM"))).split(u';').value(6).trimmed();
}
