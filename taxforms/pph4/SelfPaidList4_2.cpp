#include "SelfPaidList4_2.h"

#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/StoredText.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace lists4_2 {

SelfPaidList::SelfPaidList(const SelfPaidTable& table)
    : table_(table),
      list_(table.form, QString::fromUtf8(table.caption), QString(CodeSets::TaxKind::PPh4_2)) {}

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
        const QString text =
            store::composeText(cn, formCode(), {sNPWP, sNmWP, sAlamat, iMsPjk, iThPjk, iCorrSeq, 0, 0});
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
                             double dSeq, const QString& sLokasi) {
    QVariantList items{iMsPjk, iThPjk, dSeq, dPhsl, dJmlPjk};
    if (table_.location) items << sLokasi;
    items << sNoBukti << (dtBayarSSP.isValid() ? QVariant(dtBayarSSP) : QVariant()) << sKet;
    return list_.writeNumberedLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq, items);
}

bool SelfPaidList::pGetD113203(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    mv::Recordset lines = list_.loadWithLines(sNPWP, bulan, tahun, Pembetulan, 0);
    if (lines.isNull()) return false;
    coll1_ = lines;
    return true;
}

bool SelfPaidList::pGetD113203Induk(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    return list_.loadHeader(sNPWP, bulan, tahun, Pembetulan);
}

bool SelfPaidList::pUpdateInduk() {
    return list_.store();
}

bool SelfPaidList::pUpdate() {
    if (list_.hasHeader()) return list_.store();
    return list_.storeAdding(QString(table_.kind));
}

bool SelfPaidList::pDeleteD113203Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                      const QString& sNoBukti, int iCollNo, double dSeq) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, dSeq);
}

bool SelfPaidList::pPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll1_, {{"JmlPHSL", "PHSL"}, {"JmlPPh", "PPH"}});
}

bool SelfPaidList::pJmlPajak(double jPhsl, double jPPh) {
    return list_.moveFloored({{"JmlPHSL", jPhsl}, {"JmlPPh", jPPh}});
}

}  // namespace lists4_2

namespace {
const mv::Registration<ListClasses> kRent(CodeSets::formKey(QString(lists4_2::kRentList.form)),
                                          [] { return std::make_unique<CDPPhSewaTanahBangunan>(); });
const mv::Registration<ListClasses> kConstruction(
    CodeSets::formKey(QString(lists4_2::kConstructionList.form)),
    [] { return std::make_unique<CDPPhJasaKonstruksi>(); });
}  // namespace
