/*
 * Hands each call of a return's class face to one of two places: the core_ object, which holds the
 * loaded record, or the ImportRow23 functions, which get the services list's key afresh with every
 * call. Loading, cell writes, computation and storing share the record in core_, so a return is
 * loaded first, then changed through set, totalled by pHitPjk3203 and written by pUpdate.
 * Arguments the core has no use for are dropped here.
 */
#include "ReturnFace2326.h"

#include "Cells2326.h"
#include "ImportRow23.h"

// The layout and the table must describe the same form: set picks a cell's rule from the table,
// while the core computes from the layout. Both are kept by reference and must outlive the object.
ReturnFace2326::ReturnFace2326(const Layout2326& layout, const cells::Table& table)
    : core_(layout), table_(table) {}

// The cell's rule decides how the value is converted. With B1104 at 50 and B1105 at 4, setting
// B1103 to 1000000 makes B1106 1000000 x 50 x 4 x 0.01 x 0.01 = 20000.
void ReturnFace2326::set(QStringView name, const QVariant& v) {
    const RuleF113203 rule = cells::ruleOf<RuleF113203>(Family2326::cellOf(table_, name));
    // Factor cells must take the number path too, since setValue would store the factor and leave
    // the line's tax at its former product.
    if (rule == RuleF113203::Number || rule == RuleF113203::Factor)
        core_.setNumber(name, v);
    else
        core_.setValue(name, v);
}

ReturnFace2326::~ReturnFace2326() = default;

bool ReturnFace2326::pCreateF113203Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                       int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                       const QString& sJnsPjk, const QDate& dTgl_Rekam, const QString& sNmWP,
                                       const QString& sAlamat, const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    return core_.create(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk, dTgl_Rekam, sNmWP, sAlamat,
                        dTgl_Setor);
}

// True does not mean that a return was found: a period without one also loads, as an empty record.
bool ReturnFace2326::pGetF113203(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                 int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                 const QString& sJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    return core_.load(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk);
}

// Stores the cells as they stand and computes nothing, so totals changed by earlier cell writes
// need pHitPjk3203 first.
bool ReturnFace2326::pUpdate() {
    return core_.store();
}

// The slip list's header and lines stay behind. A later creation for the period keeps that header
// only while a line is still there.
bool ReturnFace2326::pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                             int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                             const QString& sUserName, const QString& sNmWP, const QString& sAlamat,
                             const QDate& dTgl_Setor) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    Q_UNUSED(sUserName);
    Q_UNUSED(sNmWP);
    Q_UNUSED(sAlamat);
    Q_UNUSED(dTgl_Setor);
    return core_.remove(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk);
}

bool ReturnFace2326::pHitPjk3203(int nrec) {
    Q_UNUSED(nrec);
    return core_.compute();
}

std::optional<double> ReturnFace2326::pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl) {
    return core_.defaultRate(iKdPasal, strKdPhsl);
}

bool ReturnFace2326::getTaxRate() {
    return core_.fillRates();
}

// As -1 stands for none, the result plus 1 is the next free correction, 0 for a first return, once
// kQueryFailed has been ruled out.
int ReturnFace2326::getLatestCorrSeq(const QString& sNPWP, const QString& sForm, int iMsPjk, int iThPjk) {
    return core_.latestCorrection(sNPWP, sForm, iMsPjk, iThPjk);
}

bool ReturnFace2326::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                                  int iCorrSeq) {
    return core_.copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

// The last argument chooses between the number of slips (false) and the sum of their amounts
// (true).
std::optional<double> ReturnFace2326::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                                 const QString& sThPjk) {
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> ReturnFace2326::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, false);
}

// iKdPemb is the correction number. F113307 is left to aJumlahBPKoperasi, so no slip enters both
// counts.
std::optional<double> ReturnFace2326::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return core_.slips(sNPWP, iKdPemb, iMsPjk, iThPjk,
                       {QStringLiteral("F113306"), QStringLiteral("F113308")});
}

std::optional<double> ReturnFace2326::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                       const QString& sThPjk) {
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> ReturnFace2326::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk,
                                                       int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, true);
}

std::optional<double> ReturnFace2326::aJumlahBPKoperasi(const QString& sNPWP, int iKdPemb, int iMsPjk,
                                                        int iThPjk) {
    return core_.slips(sNPWP, iKdPemb, iMsPjk, iThPjk, {QStringLiteral("F113307")});
}

// The old NPWP selects the source rows and the new one marks the copies; swapping them still
// compiles.
bool ReturnFace2326::pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew,
                                        const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.copy(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

// ---------------------------------------------------------------------------
// The services list the slip import accumulates into.

std::optional<bool> ReturnFace2326::IsListJasaExist(const QString& sNPWP, int iMsPjk, int iThPjk,
                                                    int iKdPemb) {
    // An optional holding false still tests true, so callers must check that there is an answer
    // and then read its value.
    return ImportRow23::listExists(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

mv::Recordset ReturnFace2326::pGetListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::getList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}

// The core's record is not involved, so pUpdate does not write these rows.
bool ReturnFace2326::pUpdListJasa(const Slip2326::ServicesRows& rows, const QString& sNPWP, int iMsPjk,
                                  int iThPjk, int iKdPemb) {
    return ImportRow23::updList(rows, sNPWP, iMsPjk, iThPjk, iKdPemb);
}

bool ReturnFace2326::pDeleteListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb) {
    return ImportRow23::deleteList(sNPWP, iMsPjk, iThPjk, iKdPemb);
}
