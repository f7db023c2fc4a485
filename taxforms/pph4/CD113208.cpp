/*
 * Keeps one period's share-sale list by handing its steps to a single ListCore, which gets this
 * form's code, title and tax kind once and the column table with each totals step. Two things are
 * held between calls: the header inside the core and the lines in coll1_. Line writes and removals
 * are addressed by period and slip number, while changes of the totals go to the loaded header, so
 * a load must come before them and pUpdate after.
 */
#include "CD113208.h"

#include "Cells4_2.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

constexpr QLatin1StringView kForm{"D113208"};

// The header's totals, each with the line cell it sums.
const std::vector<lists::TotalColumn>& totals() {
    // Built at the first call and then reused. pHitDaftar hands over its four amounts without
    // names, so the column order here must stay the order of its parameters.
    static const std::vector<lists::TotalColumn> t =
        Family4_2::totalsOf(Family4_2::cellsD113208(), Family4_2::cellsD113208Coll());
    return t;
}

}  // namespace

CD113208::CD113208()
    : list_(kForm, QStringLiteral("Daftar Pemungutan PPh Pasal 4 Ayat (2) Atas Penjualan Saham"),
            QString(CodeSets::TaxKind::PPh4_2)) {}

CD113208::~CD113208() = default;

QString CD113208::formCode() const {
    return QString(kForm);
}

void CD113208::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    list_.setStatus(bAddData, bEditData, bDeleteData);
}

bool CD113208::pCreateD113208Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QDate& dTgl_Potong, const QString& dbursa, double dJmlSP,
                                 double dJmlBSP, double dJmlObh, double dPphDiptg) {
    // The core hands in the line's SEQ, which goes third. An invalid date is passed as Null, not
    // as a date value.
    return list_.writeSlipLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, [&](const QVariant& seq) {
        return QVariantList{
            iMsPjk,   iThPjk,  seq,      sNPWPLT,
            sAlmLt,   sNmWPLT, sNoBukti, dTgl_Potong.isValid() ? QVariant(dTgl_Potong) : QVariant(),
            dbursa,   dJmlSP,  dJmlBSP,  dJmlObh,
            dPphDiptg};
    });
}

bool CD113208::pGetInduk(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    return list_.loadHeader(sNPWP, bulan, tahun, Pembetulan);
}

bool CD113208::pGetD113208(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    // coll1_ changes only after a good load; a failed one returns false and leaves the earlier
    // lines in place.
    mv::Recordset lines = list_.loadWithLines(sNPWP, bulan, tahun, Pembetulan, 0);
    if (lines.isNull()) return false;
    coll1_ = lines;
    return true;
}

bool CD113208::pUpdate() {
    return list_.store();
}

bool CD113208::pDeleteD113208Coll(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq,
                                  const QString& sNoBukti, int iCollNo) {
    Q_UNUSED(snmForm);
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
}

bool CD113208::pPPhPs4(int nrec) {
    Q_UNUSED(nrec);
    // Sums coll1_, so pGetD113208 or the rs4_2FormColl1 setter must have filled it; pGetInduk
    // alone does not.
    return list_.recompute(coll1_, totals());
}

bool CD113208::resumTotals() {
    return list_.recomputeStored(0, totals());
}

bool CD113208::removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                            QList<store::TakenLine>& taken) {
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, std::nullopt, &taken);
}

bool CD113208::takeOut(const QList<store::TakenLine>& taken) {
    return list_.takeOut(0, totals(), taken);
}

bool CD113208::pHitDaftar(double jSP, double jBSP, double jObjPPh, double jPPh) {
    return list_.moveBy(Family4_2::changesOf(totals(), {jSP, jBSP, jObjPPh, jPPh}));
}

bool CD113208::pGetBuktiLampiran(const QString& NoBukti, int Pembetulan) {
    return list_.loadNumberLines(NoBukti, Pembetulan);
}

QVariant CD113208::aNPWP() const {
    return list_.headerCell(QStringLiteral("NPWP"));
}

QString CD113208::aBursa() const {
    return list_.headerCell(QStringLiteral("BURSA")).toString();
}

namespace {
// The factory makes a new object at each call, so two callers never share a loaded header or
// lines.
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(QString(kForm)),
                                            [] { return std::make_unique<CD113208>(); });
}  // namespace

bool CD113208::sumStored() {
    return list_.recomputePaged(0, totals());
}
