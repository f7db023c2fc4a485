#include "SelfPaidList.h"

#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace selfpaid {

SelfPaidList::SelfPaidList(const ListTable& table)
    : table_(table), list_(table.form, QString::fromUtf8(table.caption), QString(table.taxKind)) {}

SelfPaidList::~SelfPaidList() = default;

QString SelfPaidList::formCode() const {
    return QString(table_.form);
}

void SelfPaidList::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

bool SelfPaidList::pCreateHdrInduk(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNPWP,
                                   const QString& sAlamat, const QString& sNmWP, const QDate& dTgl_Rekam) {
    mv::ActionScope scope;
    try {
        const mv::Connection& cn = list_.connection();
        QVariantList items{sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq};
        if (table_.headerDates) {
            const QVariant date = dTgl_Rekam.isValid() ? QVariant(dTgl_Rekam) : QVariant();
            items << date << date;
        }
        items << 0 << 0;
        const QString text = store::composeText(cn, formCode(), items);
        const QString recorded = mv::stored::dateText(dTgl_Rekam);
        list_.insertHeader(sNPWP, QString(table_.kind), iMsPjk, iThPjk, iCorrSeq, text, recorded);
    } catch (const mv::Error& e) {
        return scope.fail(e);
    }
    return scope.commit();
}

std::optional<bool> SelfPaidList::pCheckHdr(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    try {
        return list_.connection()
                   .scalar(
                       QStringLiteral("SELECT COUNT(*) FROM ") + list_.documentTable() +
                           QStringLiteral(" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ? "
                                          "AND KD_PEMBETULAN_KE = ?"),
                       {sNPWP, formCode(), iMsPjk, iThPjk, iCorrSeq})
                   .toLongLong() > 0;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

bool SelfPaidList::writeLine(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                             const QDate& dtBayarSSP, const QString& sKet, double dPhsl, double dJmlPjk,
                             double dSeq, const QString& sLokasi, const Importer& importer) {
    QVariantList items{iMsPjk, iThPjk, dSeq};
    if (table_.importer) items << importer.npwp << importer.name << importer.address;
    items << dPhsl << dJmlPjk;
    if (table_.location) items << sLokasi;
    items << sNoBukti << (dtBayarSSP.isValid() ? QVariant(dtBayarSSP) : QVariant()) << sKet;
    return list_.writeNumberedLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq, items);
}

bool SelfPaidList::loadWithLines(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    mv::Recordset lines = list_.loadWithLines(sNPWP, bulan, tahun, Pembetulan, 0);
    if (lines.isNull()) return false;
    coll1_ = lines;
    return true;
}

bool SelfPaidList::loadHeader(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    return list_.loadHeader(sNPWP, bulan, tahun, Pembetulan);
}

bool SelfPaidList::pUpdateInduk() {
    return list_.store();
}

bool SelfPaidList::pUpdate() {
    if (list_.hasHeader()) return list_.store();
    return list_.storeAdding(QString(table_.kind));
}

bool SelfPaidList::removeLine(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                              double dSeq) {
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq);
}

bool SelfPaidList::pPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll1_,
                           {{table_.grossTotal, table_.lineGross}, {table_.taxTotal, table_.lineTax}});
}

bool SelfPaidList::pJmlPajak(double jPhsl, double jPPh) {
    if (!table_.emptyTotalStays)
        return list_.moveFloored({{table_.grossTotal, jPhsl}, {table_.taxTotal, jPPh}});
    // Each total on its own: an empty one stays empty.
    for (const lists::TotalChange& c :
         {lists::TotalChange{table_.grossTotal, jPhsl}, lists::TotalChange{table_.taxTotal, jPPh}}) {
        const mv::Recordset h = list_.formRecord();
        if (!h.isNull() && !h.isEmpty()) {
            const QVariant v = list_.headerCell(QString::fromLatin1(c.header));
            if (vb::IsNull(v) || vb::IsEmpty(v)) continue;
        }
        if (!list_.moveFloored({c})) return false;
    }
    return true;
}

bool SelfPaidList::sumStored() {
    return list_.recomputePaged(0,
                                {{table_.grossTotal, table_.lineGross}, {table_.taxTotal, table_.lineTax}});
}

}  // namespace selfpaid
