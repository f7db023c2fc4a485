/*
 * Puts the D113206 slip list on top of a ListCore, which holds the loaded header record. Lines are
 * written and removed in storage by slip number, while totals change in the header record in
 * memory and reach storage with pUpdate. The totals can be moved by a difference, summed from
 * loaded or stored lines, or lessened by removed lines, and these ways share one column table per
 * collection. A header therefore has to be loaded before its totals are touched.
 */
#include "CD113206.h"

#include "Cells4_2.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using lists::ListCore;

namespace {

constexpr QLatin1StringView kForm{"D113206"};
constexpr int kCollA = 0;
constexpr int kCollB = 1;

// The header's totals of a collection, each with the line cell it sums.
const std::vector<lists::TotalColumn>& totals(int collNo) {
    using namespace Family4_2;
    // Built on the first call and kept for the program's run, so the reference returned stays
    // valid for every caller.
    static const std::vector<lists::TotalColumn> a = totalsOf(cellsD113206(), cellsD113206Coll(), kCollA);
    static const std::vector<lists::TotalColumn> b = totalsOf(cellsD113206(), cellsD113206Coll(), kCollB);
    return collNo == kCollA ? a : b;
}

// Made once: every slip's save makes its list.
const QString& taxKind() {
    static const QString kind(CodeSets::TaxKind::PPh4_2);
    return kind;
}

}  // namespace

CD113206::CD113206()
    : list_(kForm, QStringLiteral("Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2)"), taxKind()) {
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
    // The core takes the collection before the slip number, the reverse of this method's own
    // parameters.
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti);
}

bool CD113206::pUpdate() {
    return list_.store();
}

bool CD113206::pCreateD113206Hdr(int iMsPjk, int iThPjk, int iCorrSeq, int iCollNo, const QString& sNoBukti,
                                 const QString& sNPWPLT, const QString& sAlmLt, const QString& sNmWPLT,
                                 const QDate& dTgl_Potong, double dJmlObjPjk, double dPphDiptg) {
    // The core settles the SEQ and passes it in, so the line can be built only inside this
    // callback. It captures the parameters by reference and must not outlive the call.
    return list_.writeSlipLine(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, [&](const QVariant& seq) {
        // The values stand in the order of the line's cells, the SEQ third; an invalid date goes
        // in as an empty value.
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
    // This load also brings in the header, and loadLines below names no period of its own, so
    // collection A has to come first. The members change after both reads succeed, so a failure
    // never pairs new lines of A with old ones of B.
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
    // Sums what coll1_ holds, so pGetD113206 must have filled it; after pGetDaftarInduk alone,
    // resumTotals is the one to call.
    return list_.recompute(coll1_, totals(kCollA));
}

bool CD113206::pJmlPPhFinal(int nrec) {
    Q_UNUSED(nrec);
    return list_.recompute(coll2_, totals(kCollB));
}

bool CD113206::resumTotals(int iCollNo) {
    // A number other than 0 means collection B here, so the lines read and the columns summed
    // belong to the same collection.
    const int collNo = iCollNo == kCollA ? kCollA : kCollB;
    return list_.recomputeStored(collNo, totals(collNo));
}

bool CD113206::removeTaking(int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti, int iCollNo,
                            QList<store::TakenLine>& taken) {
    // Same removal as pDeleteD113206Coll, but the removed lines are handed back so that takeOut
    // can subtract them once the header is loaded.
    return list_.removeLines(iMsPjk, iThPjk, iCorrSeq, iCollNo, sNoBukti, std::nullopt, &taken);
}

bool CD113206::takeOut(int iCollNo, const QList<store::TakenLine>& taken) {
    const int collNo = iCollNo == kCollA ? kCollA : kCollB;
    return list_.takeOut(collNo, totals(collNo), taken);
}

bool CD113206::pHitPjk(int nrec) {
    // B is not summed when A fails; when B fails, A's new totals are already in the header record,
    // so a false must not be followed by pUpdate.
    return pJmlPPhTdFinal(nrec) && pJmlPPhFinal(nrec);
}

bool CD113206::pUpdDaftarPPhTdkFinal(double jObjPPh, double jPPh) {
    // The amounts pair with the total columns by position, gross before tax. After
    // pAssignStatus(false, false, true), changes of 1000 and 100 lower the two totals by 1000 and
    // 100.
    return list_.moveBy(Family4_2::changesOf(totals(kCollA), {jObjPPh, jPPh}));
}

bool CD113206::pUpdDaftarPPhFinal(double jObjPPh, double jPPh) {
    return list_.moveBy(Family4_2::changesOf(totals(kCollB), {jObjPPh, jPPh}));
}

QVariant CD113206::aNPWP() const {
    return list_.headerCell(QStringLiteral("NPWP"));
}

std::optional<int> CD113206::pGetOptWP(const QString& sNPWP, const QString& strBukti, int iMsPjk,
                                       const QString& skdform, int iThPjk, int iPemb) {
    try {
        using Family4_2::placeOf;
        // Stays -1 for a form without a mode cell, which is answered with 0 after the query; a
        // failing query thus gives nothing for such a form too.
        int position = -1;
        if (skdform.compare(u"F113310", Qt::CaseInsensitive) == 0)
            position = placeOf(Family4_2::cellsF113310(), "OPTWP");
        else if (skdform.compare(u"F113312", Qt::CaseInsensitive) == 0)
            position = placeOf(Family4_2::cellsF113312(), "KD_PEMOTONG");
        else if (skdform.compare(u"F113316", Qt::CaseInsensitive) == 0)
            position = placeOf(Family4_2::cellsF113316(), "KD_PEMOTONG");
        const mv::Recordset rows = list_.connection().query(
            QStringLiteral(
                "SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND NOBUKTI = ? AND MS_PAJAK = ? "
                "AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_FORM = ?"),
            {sNPWP, strBukti, iMsPjk, iThPjk, iPemb, skdform});
        if (rows.recordCount() != 1 || position < 0) return 0;
        mv::Recordset row = rows;
        row.moveFirst();
        // The split keeps empty items, so an unfilled cell does not shift the positions after it.
        const QStringList items = row.value(0).toString().split(u';');
        // A text too short for the cell raises instead of giving 0, as 0 already means no mode;
        // the catch below shows it and returns nothing.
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
// Runs during static initialisation and enters a factory under the form's key, so lists can be
// made by form code.
const mv::Registration<ListClasses> kByForm(CodeSets::formKey(QString(kForm)),
                                            [] { return std::make_unique<CD113206>(); });
}  // namespace

bool CD113206::sumStored() {
    // Stops at collection A's failure, as pHitPjk does.
    return list_.recomputePaged(kCollA, totals(kCollA)) && list_.recomputePaged(kCollB, totals(kCollB));
}
