#include "CF113301.h"

#include <array>
#include <iterator>

#include "Family2126.h"
#include "PPh21Tax.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"

namespace vb = mv::vb;
using namespace Family2126;

namespace {

QString s(const char* n) {
    return QString::fromLatin1(n);
}

constexpr std::array<const char*, 8> kTaxCells{"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"};
constexpr std::array<const char*, 8> kGrossCells{"B13", "B33", "B43", "B53", "B63", "B73", "B83", "B93"};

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

CF113301::CF113301() : SlipDocument(Family2126::taxKind(), slip21()) {}

// ---------------------------------------------------------------------------
// Cells

void CF113301::setGrossWithTax(QStringView gross, QStringView tax, double v) {
    shown([&] {
        record_.setValue(gross.toString(), v);
        const double base = PPh21Tax::thousands(vb::CDbl(record_.value(gross.toString())));
        const bool older = vb::IsTrue(vb::Less(record_.value(s("TH_PAJAK")), 2009));
        const double t = older ? pasal17Tax(base) : uu36Tax(base);
        record_.setValue(tax.toString(), t);
    });
}

void CF113301::setExpertsCell(QStringView name, double v) {
    shown([&] {
        record_.setValue(name.toString(), v);
        const bool surcharge =
            PPh21Tax::expertsSurcharge(record_.value(s("TH_PAJAK")), record_.value(s("NPWPLT")));
        record_.setValue(s("B96"),
                         PPh21Tax::expertsTax(number("B93"), number("B94"), number("B95"), surcharge));
    });
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

bool CF113301::pAssignOldValues() {
    if (!takeOld({"B13", "B16", "B33", "B36", "B43", "B46", "B53", "B56", "B63", "B66", "B73", "B76", "B83",
                  "B86", "B93", "B96", "JmlB6"}))
        return false;
    return shown([&] {
        const QVariant cmb1 = record_.value(s("CMB1"));
        const QVariant cmb8 = record_.value(s("CMB8"));
        oldCMB1_ = vb::IsNull(cmb1) ? 0 : vb::CInt(cmb1);
        oldCMB8_ = vb::IsNull(cmb8) ? 0 : vb::CInt(cmb8);
    });
}

bool CF113301::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        floorOrZero({"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"});
        zeroIfEmpty({"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95"});
        zeroIfEmpty({"B94"}, 50.0);
        floorOrZero({"B13", "B33", "B43", "B53", "B63", "B73", "B83", "B93"});
        zeroIfEmpty({"CMB1", "CMB8", "JMLHARIKERJA", "JMLTNGGN1", "OPTPTKP1", "JMLTNGGN6", "OPTPTKP6",
                     "JMLTNGGN8", "OPTPTKP8"},
                    0);
        double total = 0;
        for (const char* cell : kTaxCells) total += number(cell);
        record_.setValue(s("JmlB6"), total);
    });
}

bool CF113301::pCreateF113301Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::SameKind,
                     [&]() -> QVariantList {
                         return {sNPWP, sNmWP, sAlm, iMsPjk, iThPjk, iCorrSeq, NoBukti, mv::clock().today()};
                     });
}

SlipDocument::Unreadable CF113301::unreadable(int month, int year, int corr) const {
    return {mv::err::DataError,
            QStringLiteral("Data Bukti Potong PPh Pasal 21 %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                .arg(month)
                .arg(year)
                .arg(corr)};
}

// ---------------------------------------------------------------------------
// Saving and deleting

DocumentStore::DeleteTexts CF113301::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data Bukti Potong PPh Pasal 21 Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti),
            mv::err::DataError,
            {}};
}

bool CF113301::pUpdD113201() {
    const auto sum = [&](const auto& cells) {
        double total = 0;
        for (const char* cell : cells) total += number(cell);
        return total;
    };
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti());
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const QVariant tax = record_.value(s("JmlB6"));
        change.gross = sum(kGrossCells);
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        double oldGross = 0;
        for (const char* cell : kGrossCells) oldGross += old(cell);
        change.oldGross = oldGross;
        change.oldTax = old("JmlB6");
    }
    return carryIntoList(cn_, slipForm(), record_, change,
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
    return carryIntoReturn(record_, [this](Cells& c) {
        const mv::Recordset& slip = record_;
        const auto cell = [&](const char* n) { return number(n); };
        const bool add = bAddData_;
        const bool addOrEdit = bAddData_ || bEditData_;
        const bool del = !addOrEdit && bDeleteData_;

        // 1. The wages row, into the row of its kind.
        if (const int k = kindOf(slip.value(s("CMB1"))); k >= 0 && (addOrEdit || del)) {
            const ReturnRow& r = kWagesRows[k];
            const double g = cell("B13"), t = cell("B16"), g0 = old("B13"), t0 = old("B16");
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
            const double g0 = old("B83"), t0 = old("B86"), p0 = old("B33"), q0 = old("B36");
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
        const double fixedOld[][2] = {{old("B43"), old("B46")},
                                      {old("B53"), old("B56")},
                                      {old("B63"), old("B66")},
                                      {old("B73"), old("B76")},
                                      {old("B93"), old("B96")}};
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
// Tax computation

bool CF113301::getTaxRate() {
    return defaultRates(article(), slipForm().form(), {"B15", "B95"},
                        {"B15", "B35", "B45", "B55", "B65", "B75", "B85", "B95"});
}

double CF113301::pasal17Tax(double base) const {
    return PPh21Tax::bracketTax(PPh21Tax::pasal17Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
}

double CF113301::uu36Tax(double base) const {
    double tax = PPh21Tax::bracketTax(PPh21Tax::uu36Brackets(cn_), base, PPh21Tax::LowerBound::NextRupiah);
    bool zeroNpwp = false;
    try {
        zeroNpwp = PPh21Tax::npwpIsZero(record_.value(s("NPWPLT")));
    } catch (const mv::Error&) {
        // Without a slip record there is no payee to take the surcharge.
    }
    if (zeroNpwp) tax = tax * 1.2;
    return tax;
}

std::optional<double> CF113301::taxRate(double taxBase) {
    return shownValue([&] { return pasal17Tax(taxBase); });
}

std::optional<double> CF113301::taxRateUU36(double taxBase) {
    return shownValue([&] { return uu36Tax(taxBase); });
}

double CF113301::pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP) {
    return PPh21Tax::pHitPTKP(dPTKPTK, dPTKPTggn, iJmlTggn, iOptPTKP);
}

std::optional<double> CF113301::pPPhWithPTKP(double dPTKP, double dPB, double dUMP, int iJHrKer, int iOptCase,
                                             int iOpt8, int iThPjk, double dblPTKPWP) {
    Q_UNUSED(dUMP);
    return shownValue([&] {
        const auto bracket = [&](double base) { return iThPjk < 2009 ? pasal17Tax(base) : uu36Tax(base); };
        return PPh21Tax::pPPhWithPTKP(bracket, dPTKP, dPB, iJHrKer, iOptCase, iOpt8, dblPTKPWP);
    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(slip21().form()),
                                            [] { return std::make_unique<CF113301>(); });
}  // namespace
