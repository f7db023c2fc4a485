#include "CF113301.h"

#include <array>
#include <iterator>

#include "CD113201.h"
#include "CF113201.h"
#include "DocumentStore.h"
#include "Family2126.h"
#include "PPh21Tax.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;
using store::amount;
using store::composeText;

namespace {

QString s(const char* n) {
    return QString::fromLatin1(n);
}

constexpr std::array<const char*, 8> kTaxCells{"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"};
constexpr std::array<const char*, 8> kTariffCells{"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95"};
constexpr std::array<const char*, 8> kGrossCells{"B13", "B33", "B43", "B53", "B63", "B73", "B83", "B93"};
constexpr std::array<const char*, 9> kCodeCells{"CMB1",      "CMB8",      "JMLHARIKERJA",
                                                "JMLTNGGN1", "OPTPTKP1",  "JMLTNGGN6",
                                                "OPTPTKP6",  "JMLTNGGN8", "OPTPTKP8"};

// A row of the return: number of recipients, gross, tax.
struct ReturnRow {
    const char* count;
    const char* gross;
    const char* tax;
};

// The return rows that the wages kinds (CMB1 0..2) feed.
constexpr std::array<ReturnRow, 3> kWagesRows{
    {{"B43", "B44", "B45"}, {"B53", "B54", "B55"}, {"B63", "B64", "B65"}}};
// The return rows that the honoraria kinds (CMB8 0..2) feed: honorary
// employees, former employees' bonuses, recipients of honoraria.
constexpr std::array<ReturnRow, 3> kHonorariaRows{
    {{"B73", "B74", "B75"}, {"B83", "B84", "B85"}, {"B143", "B144", "B145"}}};
constexpr int kRow13 = 2;

// The slip rows that always feed the same return row, in the order they are
// carried: insurance agents, door-to-door sellers, MLM distributors, pension
// fund withdrawals, experts.
struct FixedRow {
    const char* gross;
    const char* tax;
    ReturnRow target;
};

// The gross cell of a kind (0..2) among three, or -1 for an empty kind or
// any other value.
int kindOf(const QVariant& v) {
    for (int k = 0; k < 3; ++k)
        if (vb::IsTrue(vb::Equal(v, k))) return k;
    return -1;
}

// In-memory arithmetic on the return record.
using Cells = store::StoredCells;

// The count of the row a slip row feeds now: on add, one more when the
// gross is not 0; on an edit, one more when the gross rose from 0, one less
// when it fell to 0, and (when the slip moved here from another row) one
// more otherwise.
void newCount(Cells& c, const char* count, bool add, bool changedRow, double g, double g0) {
    if (add) {
        if (g != 0) c.add(count, 1);
        return;
    }
    if (g0 == 0 && g > 0)
        c.add(count, 1);
    else if (g0 > 0 && g == 0)
        c.sub(count, 1);
    else if (changedRow)
        c.add(count, 1);
}

}  // namespace

CF113301::CF113301() : store_(Family2126::taxKind()), cn_(store_.connection()) {}

CF113301::~CF113301() {
    rs21Hdr_ = {};
    rs2126Form_ = {};
}

// ---------------------------------------------------------------------------
// Cells

void CF113301::setCell(QStringView name, const QVariant& v) {
    store::setCell(rs2126Form_, name, v);
}

QVariant CF113301::variantCell(QStringView name) const {
    return store::variantCell(rs2126Form_, name);
}

double CF113301::doubleCell(QStringView name) const {
    return store::doubleCell(rs2126Form_, name);
}

int CF113301::intCell(QStringView name) const {
    try {
        return vb::CInt(rs2126Form_.value(name.toString()));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return 0;
    }
}

QString CF113301::textCell(QStringView name) const {
    try {
        const QVariant v = rs2126Form_.value(name.toString());
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CStr(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

QVariant CF113301::aTglPsl2126() const {
    return variantCell(u"Tanggal");
}

void CF113301::setGrossWithTax(QStringView gross, QStringView tax, double v) {
    try {
        rs2126Form_.setValue(gross.toString(), v);
        const double base = PPh21Tax::thousands(vb::CDbl(rs2126Form_.value(gross.toString())));
        const bool older = vb::IsTrue(vb::Less(rs2126Form_.value(s("TH_PAJAK")), 2009));
        const double t = older ? pasal17Tax(base) : uu36Tax(base);
        rs2126Form_.setValue(tax.toString(), t);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113301::setExpertsCell(QStringView name, double v) {
    try {
        rs2126Form_.setValue(name.toString(), v);
        const bool surcharge =
            PPh21Tax::expertsSurcharge(rs2126Form_.value(s("TH_PAJAK")), rs2126Form_.value(s("NPWPLT")));
        const double b93 = vb::CDbl(rs2126Form_.value(s("B93")));
        const double b94 = vb::CDbl(rs2126Form_.value(s("B94")));
        const double b95 = vb::CDbl(rs2126Form_.value(s("B95")));
        rs2126Form_.setValue(s("B96"), PPh21Tax::expertsTax(b93, b94, b95, surcharge));
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

void CF113301::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

bool CF113301::pAssignOldValues() {
    try {
        const QVariant number = rs2126Form_.value(s("NoBukti"));
        oldNoBukti_ = vb::IsNull(number) ? provisionalNoBukti() : vb::CStr(number);
        double* const olds[] = {&oldB13_, &oldB16_, &oldB33_, &oldB36_, &oldB43_,  &oldB46_,
                                &oldB53_, &oldB56_, &oldB63_, &oldB66_, &oldB73_,  &oldB76_,
                                &oldB83_, &oldB86_, &oldB93_, &oldB96_, &oldJmlB6_};
        const char* const cells[] = {"B13", "B16", "B33", "B36", "B43", "B46", "B53", "B56",  "B63",
                                     "B66", "B73", "B76", "B83", "B86", "B93", "B96", "JmlB6"};
        for (std::size_t i = 0; i < std::size(cells); ++i) *olds[i] = amount(rs2126Form_.value(s(cells[i])));
        const QVariant cmb1 = rs2126Form_.value(s("CMB1"));
        oldCMB1_ = vb::IsNull(cmb1) ? 0 : vb::CInt(cmb1);
        const QVariant cmb8 = rs2126Form_.value(s("CMB8"));
        oldCMB8_ = vb::IsNull(cmb8) ? 0 : vb::CInt(cmb8);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113301::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    try {
        mv::Recordset& rs = rs2126Form_;
        const auto floorOrZero = [&](const char* cell) {
            const QVariant v = rs.value(s(cell));
            rs.setValue(s(cell), vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
        };
        const auto zeroIfEmpty = [&](const char* cell, const QVariant& value) {
            if (vb::IsNull(rs.value(s(cell)))) rs.setValue(s(cell), value);
        };
        for (const char* cell : kTaxCells) floorOrZero(cell);
        for (const char* cell : kTariffCells) zeroIfEmpty(cell, 0.0);
        zeroIfEmpty("B94", 50.0);
        for (const char* cell : kGrossCells) floorOrZero(cell);
        for (const char* cell : kCodeCells) zeroIfEmpty(cell, 0);
        double total = 0;
        for (const char* cell : kTaxCells) total += vb::CDbl(rs.value(s(cell)));
        rs.setValue(s("JmlB6"), total);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113301::pDelF113301(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                           const QString& sbukti) {
    return store_.removeSlip(slip21(), sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
}

bool CF113301::pCreateF113301Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    return store_.startProvisionalSlip(slip21(), sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti,
                                       ProvisionalMatch::SameKind, [&]() -> QVariantList {
                                           return {sNPWP,  sNmWP,    sAlm,    iMsPjk,
                                                   iThPjk, iCorrSeq, NoBukti, mv::clock().today()};
                                       });
}

bool CF113301::load(const QString& sNPWP, int month, int year, int corr, const QString* number) {
    return store_.loadSlips(
        builder_, slip21(), rs21Hdr_, rs2126Form_, sNPWP, month, year, corr, number, mv::err::DataError,
        QStringLiteral("Data Bukti Potong PPh Pasal 21 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
            .arg(month)
            .arg(year)
            .arg(corr));
}

bool CF113301::pGetDataF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                               const QString& NoBukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
}

bool CF113301::pGetF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, nullptr);
}

bool CF113301::pGetEditF113301(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                               const QString& sbukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool CF113301::pUpdate() {
    return store_.saveSlip(builder_, slip21(), rs21Hdr_, rs2126Form_, oldNoBukti_, bAddData_, bEditData_,
                           [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113301::pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    return store_.deleteSlip(
        builder_, slip21(), rs21Hdr_, rs2126Form_, sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq,
        sNoBukti, sJnsPjk,
        {QStringLiteral("Data Bukti Potong PPh Pasal 21 Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti),
         mv::err::DataError,
         {}},
        [this] { return takeStoredAsOld(); }, [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113301::pUpdD113201() {
    const auto sum = [&](const auto& cells) {
        double total = 0;
        for (const char* cell : cells) total += vb::CDbl(rs2126Form_.value(s(cell)));
        return total;
    };
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti_);
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const QVariant tax = rs2126Form_.value(s("JmlB6"));
        change.gross = sum(kGrossCells);
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        change.oldGross = oldB13_ + oldB33_ + oldB43_ + oldB53_ + oldB63_ + oldB73_ + oldB83_ + oldB93_;
        change.oldTax = oldJmlB6_;
    }
    return carryIntoList(cn_, slip21(), rs2126Form_, change,
                         QStringLiteral("The slip list cannot be updated: the kind of change is not set."));
}

bool CF113301::pUpdF113201() {
    static constexpr std::array<FixedRow, 5> kFixedRows{{
        {"B43", "B46", {"B103", "B104", "B105"}},
        {"B53", "B56", {"B113", "B114", "B115"}},
        {"B63", "B66", {"B123", "B124", "B125"}},
        {"B73", "B76", {"B93", "B94", "B95"}},
        {"B93", "B96", {"B133", "B134", "B135"}},
    }};
    return carryIntoReturn(rs2126Form_, [this](Cells& c) {
        const mv::Recordset& slip = rs2126Form_;
        const auto cell = [&](const char* n) { return vb::CDbl(slip.value(s(n))); };
        const bool add = bAddData_;
        const bool addOrEdit = bAddData_ || bEditData_;
        const bool del = !addOrEdit && bDeleteData_;

        // 1. The wages row, into the row of its kind.
        if (const int k = kindOf(slip.value(s("CMB1"))); k >= 0 && (addOrEdit || del)) {
            const ReturnRow& r = kWagesRows[k];
            const double g = cell("B13"), t = cell("B16"), g0 = oldB13_, t0 = oldB16_;
            if (del) {
                c.sub(r.gross, g0);
                c.sub(r.tax, t0);
                if (g != 0) c.sub(r.count, 1);
            } else if (oldCMB1_ == k) {
                c.add(r.gross, g - g0);
                c.add(r.tax, t - t0);
                newCount(c, r.count, add, false, g, g0);
            } else {
                c.add(r.gross, g);
                c.add(r.tax, t);
                if (oldCMB1_ >= 0 && oldCMB1_ <= 2) {
                    const ReturnRow& left = kWagesRows[oldCMB1_];
                    const double gs = c.get(left.gross);
                    if (gs - g0 == 0 && gs != 0) c.sub(left.count, 1);
                    c.set(left.gross, gs - g0);
                    c.sub(left.tax, t0);
                }
                newCount(c, r.count, add, true, g, g0);
            }
        }

        // 2. The honoraria row into the row of its kind, and the prizes row
        // into row 13, which also takes honoraria kind 2; a slip of kind 2
        // counts once there.
        if (const int k = kindOf(slip.value(s("CMB8"))); k >= 0 && (addOrEdit || del)) {
            const ReturnRow& r = kHonorariaRows[k];
            const ReturnRow& r13 = kHonorariaRows[kRow13];
            const double g = cell("B83"), t = cell("B86"), p = cell("B33"), q = cell("B36");
            const double g0 = oldB83_, t0 = oldB86_, p0 = oldB33_, q0 = oldB36_;
            const int k0 = oldCMB8_;
            const bool k0Known = k0 >= 0 && k0 <= 2;
            const bool rose = g0 == 0 && g > 0;
            const bool fell = g0 > 0 && g == 0;
            if (del) {
                if (k == kRow13) {
                    c.set(r13.gross, c.get(r13.gross) - g0 - p0);
                    c.set(r13.tax, c.get(r13.tax) - t0 - q0);
                    if (g != 0 || p != 0) c.sub(r13.count, 1);
                } else {
                    c.sub(r.gross, g0);
                    c.sub(r.tax, t0);
                    c.sub(r13.gross, p0);
                    c.sub(r13.tax, q0);
                    if (g != 0) c.sub(r.count, 1);
                    if (p != 0) c.sub(r13.count, 1);
                }
            } else if (k == kRow13) {
                const bool same = k0 == k;
                c.set(r13.gross, c.get(r13.gross) + (same ? g - g0 : g) + (p - p0));
                c.set(r13.tax, c.get(r13.tax) + (same ? t - t0 : t) + (q - q0));
                if (!same && k0Known) {
                    c.sub(kHonorariaRows[k0].gross, g0);
                    c.sub(kHonorariaRows[k0].tax, t0);
                }
                const bool prizeRose = p0 == 0 && p > 0;
                const bool prizeFell = p0 > 0 && p == 0;
                if (add) {
                    if (g != 0 || p != 0) c.add(r13.count, 1);
                } else {
                    if (!same) {
                        // The row the slip leaves loses its recipient, except
                        // when the slip was not counted there: its gross
                        // there was 0 and has only now risen.
                        const char* leftCount = k0 == 0 ? kHonorariaRows[0].count : kHonorariaRows[1].count;
                        if (!rose && c.get(leftCount) != 0) c.sub(leftCount, 1);
                    }
                    if (prizeRose || rose)
                        c.add(r13.count, 1);
                    else if (prizeFell || fell)
                        c.sub(r13.count, 1);
                    else if (!same && !(p > 0))
                        c.add(r13.count, 1);
                }
            } else {
                const bool same = k0 == k;
                c.add(r.gross, same ? g - g0 : g);
                c.add(r.tax, same ? t - t0 : t);
                bool prizesDone = false;
                if (!same && k0Known) {
                    const ReturnRow& left = kHonorariaRows[k0];
                    const double gs = c.get(left.gross);
                    if (gs - g0 == 0 && gs != 0 && c.get(left.count) != 0) c.sub(left.count, 1);
                    if (k0 == kRow13) {
                        c.set(left.gross, gs - g0 + (p - p0));
                        c.set(left.tax, c.get(left.tax) - t0 + (q - q0));
                        prizesDone = true;
                    } else {
                        c.set(left.gross, gs - g0);
                        c.sub(left.tax, t0);
                    }
                }
                if (!prizesDone) {
                    c.add(r13.gross, p - p0);
                    c.add(r13.tax, q - q0);
                }
                newCount(c, r.count, add, !same, g, g0);
                if (add) {
                    if (p != 0) c.add(r13.count, 1);
                } else if (p0 == 0 && p > 0) {
                    c.add(r13.count, 1);
                } else if (p0 > 0 && p == 0) {
                    c.sub(r13.count, 1);
                }
            }
        }
        // Rows 6, 7 and 13 never stay below 0.
        for (const ReturnRow& r : kHonorariaRows)
            for (const char* n : {r.count, r.gross, r.tax})
                if (c.get(n) < 0) c.set(n, 0);

        // 3. The rows that always feed the same return row.
        const double fixedOld[][2] = {{oldB43_, oldB46_},
                                      {oldB53_, oldB56_},
                                      {oldB63_, oldB66_},
                                      {oldB73_, oldB76_},
                                      {oldB93_, oldB96_}};
        for (std::size_t i = 0; i < kFixedRows.size(); ++i) {
            const FixedRow& f = kFixedRows[i];
            const double g = cell(f.gross), t = cell(f.tax), g0 = fixedOld[i][0], t0 = fixedOld[i][1];
            if (addOrEdit) {
                c.add(f.target.gross, g - g0);
                c.add(f.target.tax, t - t0);
                newCount(c, f.target.count, add, false, g, g0);
            } else if (del) {
                c.sub(f.target.gross, g0);
                c.sub(f.target.tax, t0);
                if (g0 != 0) c.sub(f.target.count, 1);
            }
        }

        // 4. The number of slips attached.
        if (add)
            c.add("C4", 1);
        else if (bDeleteData_)
            c.sub("C4", 1);
    });
}

// ---------------------------------------------------------------------------
// Slip numbers

std::optional<QString> CF113301::getNoBuktiHdr(int iThPjk, int iKdPembetulan) {
    return store_.proposeSlipNumberShown(iThPjk, iKdPembetulan);
}

mv::Recordset CF113301::pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                      int iKdPembetulan) {
    return store_.slipsNumberedShown(sNPWP, iThPjk, strBukti, iKdPembetulan);
}

// ---------------------------------------------------------------------------
// Tax computation

bool CF113301::getTaxRate() {
    try {
        mv::Recordset rows = cn_.query(
            QStringLiteral("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = ? "
                           "AND KODE_FORM = ? ORDER BY ITEM_PENGHASILAN"),
            {article(), slip21().form()});
        if (rows.isEmpty()) {
            for (const char* cellName : kTariffCells) rs2126Form_.setValue(s(cellName), 0.0);
            return true;
        }
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const QString item = rows.value(0).toString();
            if (item == QLatin1StringView("B15") || item == QLatin1StringView("B95"))
                rs2126Form_.setValue(item, vb::CDbl(rows.value(1)));
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

double CF113301::pasal17Tax(double base) const {
    return PPh21Tax::bracketTax(PPh21Tax::pasal17Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
}

double CF113301::uu36Tax(double base) const {
    double tax = PPh21Tax::bracketTax(PPh21Tax::uu36Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
    bool zeroNpwp = false;
    try {
        zeroNpwp = PPh21Tax::npwpIsZero(rs2126Form_.value(s("NPWPLT")));
    } catch (const mv::Error&) {
        // Without a slip record there is no payee to take the surcharge.
    }
    if (zeroNpwp) tax = tax * 1.2;
    return tax;
}

std::optional<double> CF113301::taxRate(double taxBase) {
    try {
        return pasal17Tax(taxBase);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<double> CF113301::taxRateUU36(double taxBase) {
    try {
        return uu36Tax(taxBase);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

double CF113301::pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP) {
    return PPh21Tax::pHitPTKP(dPTKPTK, dPTKPTggn, iJmlTggn, iOptPTKP);
}

std::optional<double> CF113301::pPPhWithPTKP(double dPTKP, double dPB, double dUMP, int iJHrKer, int iOptCase,
                                             int iOpt8, int iThPjk, double dblPTKPWP) {
    Q_UNUSED(dUMP);
    try {
        const auto bracket = [&](double base) { return iThPjk < 2009 ? pasal17Tax(base) : uu36Tax(base); };
        return PPh21Tax::pPPhWithPTKP(bracket, dPTKP, dPB, iJHrKer, iOptCase, iOpt8, dblPTKPWP);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}
