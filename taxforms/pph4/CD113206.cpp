#include "CD113206.h"

#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using lists::ListCore;

namespace {

constexpr QLatin1StringView kForm{"D113206"};
constexpr int kCollA = 0;
constexpr int kCollB = 1;

}  // namespace

CD113206::CD113206()
    : list_(kForm, QStringLiteral("Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2)"),
            QString(CodeSets::TaxKind::PPh4_2)) {
    // A bond sold at a loss carries its negative total into its line, and
    // the return counts it: the header's totals are those of its lines.
    list_.setSignedTotals(true);
}

CD113206::~CD113206() = default;

QString CD113206::formCode() const {
    return QString(kForm);
}

void CD113206::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

bool CD113206::pDeleteD113206Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
}

bool CD113206::pUpdate() {
    return list_.store();
}

bool CD113206::pCreateD113206Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QDate& dTgl_Potong, double dJmlObjPjk, double dPphDiptg) {
    return list_.writeSlipLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, [&](const QVariant& seq) {
        return QVariantList{
            iMsPjk,     iThPjk,   seq,      sNPWPLT,
            sAlmLt,     sNmWPLT,  sNoBukti, dTgl_Potong.isValid() ? QVariant(dTgl_Potong) : QVariant(),
            dJmlObjPjk, dPphDiptg};
    });
}

bool CD113206::pGetDaftarInduk(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    return list_.loadHeader(sNPWP, iMsPjk, iThPjk, iCorrSeq);
}

bool CD113206::pGetD113206(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq) {
    mv::Recordset a = list_.loadWithLines(sNPWP, iMsPjk, iThPjk, iCorrSeq, kCollA);
    if (a.isNull()) return false;
    mv::Recordset b = list_.loadLines(kCollB);
    if (b.isNull()) return false;
    coll1_ = a;
    coll2_ = b;
    return true;
}

bool CD113206::pJmlPPhTdFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll1_, {{"A6", "NOP"}, {"A7", "PPHDIPTG"}});
}

bool CD113206::pJmlPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll2_, {{"B6", "NOP"}, {"B7", "PPHDIPTG"}});
}

bool CD113206::resumTotals(int iCollNo) {
    if (iCollNo == kCollA) return list_.recomputeStored(kCollA, {{"A6", "NOP"}, {"A7", "PPHDIPTG"}});
    return list_.recomputeStored(kCollB, {{"B6", "NOP"}, {"B7", "PPHDIPTG"}});
}

bool CD113206::pHitPjk(int nrec) {
    return pJmlPPhTdFinal(nrec) && pJmlPPhFinal(nrec);
}

bool CD113206::pUpdDaftarPPhTdkFinal(double jObjPPh, double jPPh) {
    return list_.moveBy({{"A6", jObjPPh}, {"A7", jPPh}});
}

bool CD113206::pUpdDaftarPPhFinal(double jObjPPh, double jPPh) {
    return list_.moveBy({{"B6", jObjPPh}, {"B7", jPPh}});
}

QVariant CD113206::aNPWP() const {
    return list_.headerCell(QStringLiteral("NPWP"));
}

std::optional<int> CD113206::pGetOptWP(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                       const QString& skdform, int iThPjk, int iPemb) {
    try {
        int position = -1;
        if (skdform.compare(u"F113310", Qt::CaseInsensitive) == 0)
            position = 18;
        else if (skdform.compare(u"F113312", Qt::CaseInsensitive) == 0 ||
                 skdform.compare(u"F113316", Qt::CaseInsensitive) == 0)
            position = 7;
        const mv::Recordset rows = list_.connection().query(
            QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? AND MS_PAJAK = ? "
                "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM = ?"),
            {sNPWP, strBukti, iMsPjk, iThPjk, iPemb, skdform});
        if (rows.recordCount() != 1 || position < 0) return 0;
        mv::Recordset row = rows;
        row.moveFirst();
        const QStringList items = row.value(0).toString().split(u';');
        if (position >= items.size())
            throw mv::Error(mv::err::DataError,
                            QStringLiteral("Data %1 %2 Tidak Dapat Dibaca").arg(skdform, strBukti));
        return vb::CInt(items[position]);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

namespace {
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(QString(kForm)),
                                            [] { return std::make_unique<CD113206>(); });
}  // namespace
