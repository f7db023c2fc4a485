#include "cCetakPPh.h"

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "FamilyDescriptor.h"
#include "Shell.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

void show(const mv::Error& e) {
    mv::showError(QString::number(e.number()) + QStringLiteral(": ") + e.description());
}

// The group conditions of a family come from its record: texts of our own
// only, no value of the caller ever stands in them.
QString groupCondition(const CodeSets::PrintGroups& g, bool induk, bool daftar, bool bukti) {
    QLatin1StringView c;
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
    return c.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(c);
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
        const CodeSets::Family* a = CodeSets::familyOfReturnForm(strJnsPajak);
        // The table holds the codes as written.
        if (!a || strJnsPajak != a->returnForm)
            throw mv::Error(5, QStringLiteral("Invalid procedure call or argument"));
        const QString suffix = pGetFormatString(a->article);
        const qint16 month = vb::CInt(sZuvuPajak.mid(0, 2));
        const qint16 year = vb::CInt(sZuvuPajak.mid(3, 4));
        const qint16 correction = vb::CInt(strKdPemb);
        const bool collector = FamilyDescriptor::of(a->taxKind).isCollector(strJenisWP);
        const CodeSets::BatchPrint& batch =
            a->collectorStatus && !collector ? a->batchNonCollector : a->batch;
        const CodeSets::PrintGroups& g = batch.groups;

        QString where = QStringLiteral(
            "NPWP = ? AND KD_JENIS_PAJAK = ? AND TH_PAJAK = ? AND MS_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
        mv::Params params{shell().gNPWP, QString(a->taxKind), year, month, correction};
        where += groupCondition(g, bInduk, bDaftar, bBuktiPotong);
        // A slip still being entered (the family's placeholder; one of "-"
        // or "" is caught with the slips without a number), or a slip
        // without a number, is no document to print.
        const QString provisional = a->provisionalNoBukti;
        const bool placeholder = provisional != CodeSets::kNoNumber && !provisional.isEmpty();
        if (placeholder) {
            where += QStringLiteral(" AND NOBUKTI IS NOT ?");
            params << provisional;
        }
        where +=
            QStringLiteral(" AND NOT ((NOBUKTI IS NULL OR NOBUKTI IN ('-', '')) AND (%1))").arg(g.slipsOnly);
        if (bFtrBP && bBuktiPotong) {
            where += QStringLiteral(" AND NOBUKTI BETWEEN ? AND ? AND NOBUKTI LIKE ? ESCAPE '\\'");
            params << padded(dBP0) + suffix << padded(dBP1) + suffix
                   << QStringLiteral("______") + mv::likeEscape(suffix);
        }

        const QString cols = QLatin1String(kColumns);
        const QString store = QStringLiteral("SELECT %1 FROM DS_FORM_INDUK WHERE %2").arg(cols, where);
        QString payments = QStringLiteral("SELECT %1 FROM DAT_SSP_PPh22 WHERE %2").arg(cols, where);
        if (!batch.leftOut.isEmpty()) payments += QStringLiteral(" AND KD_FORM <> '%1'").arg(batch.leftOut);
        // Wrapped, so that the rows come back read-only.
        const QString order = batch.bySlipNumber ? QStringLiteral("KD_FORM, JENIS_DOKUMEN, NOBUKTI")
                                                 : QStringLiteral("KD_FORM, JENIS_DOKUMEN");
        QString sql;
        switch (batch.sources) {
            case CodeSets::PrintSources::Store:
                sql = QStringLiteral("SELECT * FROM (%1) AS d ORDER BY %2").arg(store, order);
                break;
            case CodeSets::PrintSources::Payments:
                sql = QStringLiteral("SELECT * FROM (%1) AS d ORDER BY %2").arg(payments, order);
                break;
            case CodeSets::PrintSources::StoreAndPayments:
                sql = QStringLiteral("SELECT * FROM (%1 UNION ALL %2) AS d ORDER BY %3")
                          .arg(store, payments, order);
                params += mv::Params(params);
                break;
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
    return filterItem(mv::vb::CStr(rs.value(QStringLiteral("DAT_FORM"))));
}

QString cCetakPPh::filterItem(const QString& datForm) {
    return datForm.section(u';', 6, 6).trimmed();
}
