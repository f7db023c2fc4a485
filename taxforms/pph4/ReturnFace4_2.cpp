/*
 * Hands the calls of both return faces to one shared core, so in this code the layouts differ only
 * by the table given to the constructor. The core holds the open record: a load fills it, `set`
 * and carrySlip change it, pHitPjk3204 recomputes it and pUpdate stores it, which is also the
 * order a caller has to keep. Several pairs of members share one core call and differ in a single
 * argument. Only `set` decides something itself, choosing by the cell's table row how a value is
 * stored.
 */
#include "ReturnFace4_2.h"

#include "Cells4_2.h"

// `table_` is a reference, not a copy, so the table behind `layout.table` must exist and outlive
// the face.
ReturnFace4_2::ReturnFace4_2(const Layout4_2& layout) : core_(layout), table_(*layout.table) {}

// Protected and not virtual in the class, so a face is destroyed as its own type and not through a
// pointer to this base.
ReturnFace4_2::~ReturnFace4_2() = default;

bool ReturnFace4_2::pDelete(const QString& snmForm, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.removeFormRows(snmForm, iMsPjk, iThPjk, iCorrSeq);
}

bool ReturnFace4_2::pUpdate() {
    return core_.store();
}

bool ReturnFace4_2::pCreateF113204Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                      int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                      const QString& sJnsPjk, const QString& sNmWP, const QString& sAlamat,
                                      const QDate& dTgl_Setor, const QDate& dTgl_Rekam) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    // The core takes the document kind before the period and the tax kind after it; these are all
    // strings, so a swap would still compile.
    return core_.create(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk, sNmWP, sAlamat, dTgl_Setor,
                        dTgl_Rekam);
}

bool ReturnFace4_2::pGetF113204(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                const QString& sJnsPjk) {
    Q_UNUSED(snmForm);
    Q_UNUSED(sNoBukti);
    return core_.load(sNPWP, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sJnsPjk);
}

bool ReturnFace4_2::pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                                 int iCorrSeq) {
    // The same number is source and target here; pCopyAllDataOldKPP makes the same call with two
    // different ones.
    return core_.copy(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool ReturnFace4_2::pCopyAllDataSSP(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk,
                                    int iCorrSeq) {
    return core_.copySelfPaid(sNPWP, sNPWP, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool ReturnFace4_2::pHitPjk3204(int nrec) {
    Q_UNUSED(nrec);
    return core_.compute();
}

bool ReturnFace4_2::pGetBukti(const QString& sNPWP, const QString& NoBukti, const QString& Pembetulan) {
    return core_.loadNumbered(sNPWP, NoBukti, Pembetulan);
}

std::optional<double> ReturnFace4_2::pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl,
                                                        const QString& strKdForm) {
    return core_.defaultRate(iKdPasal, strKdPhsl, strKdForm);
}

bool ReturnFace4_2::getTaxRate() {
    return core_.fillRates();
}

std::optional<double> ReturnFace4_2::aJumlahSSP(const QString& sNPWP, const QString& sMsPjk,
                                                const QString& sThPjk) {
    // The last argument is all that separates this from aTotalNominalSSP, which passes true; the
    // two transfer members differ in the same way.
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, false);
}

std::optional<double> ReturnFace4_2::aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, false);
}

std::optional<double> ReturnFace4_2::aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk) {
    return core_.slips(sNPWP, iKdPemb, iMsPjk, iThPjk);
}

bool ReturnFace4_2::pUpdF113204(int iMsPjk, int iThPjk, int iKdPemb) {
    return core_.recompute(iMsPjk, iThPjk, iKdPemb);
}

std::optional<double> ReturnFace4_2::aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                                      const QString& sThPjk) {
    return core_.paymentSlips(sNPWP, sMsPjk, sThPjk, true);
}

std::optional<double> ReturnFace4_2::aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk,
                                                      int iThPjk) {
    return core_.transfers(sNPWP, iPasal, iMsPjk, iThPjk, true);
}

bool ReturnFace4_2::pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew,
                                       const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.copy(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool ReturnFace4_2::pCopyAllDataSSPOldKPP(const QString& sNpwpOld, const QString& sNpwpNew,
                                          const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq) {
    return core_.copySelfPaid(sNpwpOld, sNpwpNew, skdJnsPjk, iMsPjk, iThPjk, iCorrSeq);
}

bool ReturnFace4_2::carrySlip(const LineMap4_2::Placements& change, int slipCountChange) {
    // A self-paid payment passes 0 as the count change, so it moves its line's amounts but leaves
    // C4 alone.
    return core_.carry(change, slipCountChange);
}

LineMap4_2::InterestSums ReturnFace4_2::pHitBungaDNLN(const LineMap4_2::InterestSlip& slip) const {
    return LineMap4_2::interestSums(slip);
}

void ReturnFace4_2::set(const char* cell, const QVariant& v) {
    const QString name = QString::fromLatin1(cell);
    const cells::Cell* c = cells::cellNamed(table_, cell);
    if (!c) return core_.missing(name);
    // Ticks are tested before the kind, because the switch below would store them by kind instead.
    // The fraction is cut: 1.0 is stored as 1, 0.9 as 0, and a Null also as 0.
    if (cells::ruleOf<Family4_2::Rule4_2>(*c) == Family4_2::Rule4_2::Tick)
        return core_.setValue(name, int(qint16(v.toDouble())));
    switch (c->kind) {
        case cells::Kind::Amount:
        case cells::Kind::Rate:
        case cells::Kind::Count:
            return core_.setNumber(name, v.toDouble());
        case cells::Kind::Text:
        case cells::Kind::Date:
            // Text and dates leave the switch to be stored unconverted, so a Null stays a Null.
            break;
    }
    core_.setValue(name, v);
}
