#include "PPh21Tax.h"

#include <algorithm>
#include <cmath>

#include "SlipRules.h"
#include "mv/Error.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace PPh21Tax {

namespace {

// R % of an amount, as the rules write it: the rate times the amount, then
// one hundredth of that.
double percentOf(double rate, double amount) {
    return 0.01 * (rate * amount);
}

// The bounds of the last row of a bounds table; a table without rows gives
// bounds of 0. Every row read is converted, so an empty bound anywhere is
// an error rather than a silent 0.
QList<double> readBounds(const mv::Connection& cn, const QString& table, int first, int count) {
    QStringList columns;
    for (int i = 0; i < count; ++i) columns << QStringLiteral("LAPISAN_%1").arg(first + i);
    const mv::Recordset rs =
        cn.query(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table));
    QList<double> bounds(count, 0.0);
    if (rs.isEmpty()) return bounds;
    mv::Recordset rows = rs;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        for (int i = 0; i < count; ++i) bounds[i] = vb::CDbl(rows.value(i));
    return bounds;
}

// The rates of the items `prefix`1 .. `prefix`n among the rate rows of an
// article (and form), in the order of their item names; the last row of an
// item counts and a missing item is 0. Items are compared exactly.
QList<double> readRates(const mv::Connection& cn, int pasal, const QString& form, const QString& prefix,
                        int n) {
    const bool anyForm = form.isEmpty();
    mv::Recordset rows = cn.query(
        QStringLiteral("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = ?%1 "
                       "ORDER BY ITEM_PENGHASILAN")
            .arg(anyForm ? QString() : QStringLiteral(" AND KODE_FORM = ?")),
        anyForm ? mv::Params{pasal} : mv::Params{pasal, form});
    QList<double> rates(n, 0.0);
    if (rows.isEmpty()) return rates;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString item = rows.value(0).toString();
        for (int k = 1; k <= n; ++k) {
            if (item == prefix + QString::number(k)) rates[k - 1] = vb::CDbl(rows.value(1));
        }
    }
    return rates;
}

}  // namespace

double bracketTax(const Brackets& table, double x, LowerBound lower) {
    const QList<double>& L = table.bounds;
    const QList<double>& R = table.rates;
    const qsizetype m = L.size() - 1;
    if (m < 0 || R.size() != m + 1)
        throw mv::Error(mv::err::DataError, QStringLiteral("The tax bracket table is incomplete."));
    if (x <= L[0]) return 0;
    const auto begins = [&](double bound) {
        return lower == LowerBound::NextRupiah ? bound + 1 <= x : bound < x;
    };
    // The full brackets below bracket k (1-based): R1 % of L1, then Rj % of
    // each bracket's width, summed from the bottom.
    const auto fullBelow = [&](qsizetype k) {
        double sum = percentOf(R[0], L[1]);
        for (qsizetype j = 2; j < k; ++j) sum += percentOf(R[j - 1], L[j] - L[j - 1]);
        return sum;
    };
    for (qsizetype k = 1; k <= m; ++k) {
        if (begins(L[k - 1]) && x <= L[k]) {
            if (k == 1) return percentOf(R[0], x);
            return fullBelow(k) + percentOf(R[k - 1], x - L[k - 1]);
        }
    }
    if (x > L[m]) {
        if (m == 0) return percentOf(R[0], x);
        return fullBelow(m + 1) + percentOf(R[m], x - L[m]);
    }
    return 0;
}

Brackets pasal17Brackets(const mv::Connection& cn) {
    Brackets b;
    b.bounds = readBounds(cn, QStringLiteral("SETTING_TARIF1"), 0, 5);
    b.rates = readRates(cn, 17, {}, QStringLiteral("Lapisan"), 5);
    return b;
}

Brackets uu36Brackets(const mv::Connection& cn) {
    Brackets b;
    b.bounds = readBounds(cn, QStringLiteral("SETTING_PS_17_UU36"), 0, 4);
    b.rates = readRates(cn, 1736, {}, QStringLiteral("Lapisan"), 4);
    return b;
}

Brackets severanceBrackets(const mv::Connection& cn) {
    Brackets b;
    b.bounds = readBounds(cn, QStringLiteral("SETTING_TARIF1"), 5, 5);
    b.rates = readRates(cn, 21, QStringLiteral("F113302"), QStringLiteral("B14_"), 5);
    return b;
}

Brackets severanceUu36Brackets(const mv::Connection& cn) {
    Brackets b;
    b.bounds = readBounds(cn, QStringLiteral("SETTING_PS_17_UU36"), 0, 4);
    b.rates = readRates(cn, 2136, QStringLiteral("F113302"), QStringLiteral("B14_"), 4);
    return b;
}

bool npwpIsZero(const QVariant& npwplt) {
    if (vb::IsNull(npwplt)) return false;
    return vb::CStr(npwplt).left(9) == QLatin1StringView("000000000");
}

bool expertsSurcharge(const QVariant& taxYear, const QVariant& npwplt) {
    const QVariant head = vb::IsNull(npwplt) ? QVariant() : QVariant(vb::CStr(npwplt).left(9));
    const vb::Tri plain =
        vb::Or(vb::Less(taxYear, 2009),
               vb::And(vb::GreaterEqual(taxYear, 2009), vb::NotEqual(head, QStringLiteral("000000000"))));
    return !vb::IsTrue(plain);
}

double thousands(double v) {
    return vb::Int(v / 1000) * 1000;
}

double pHitPTKP(double dPTKPTK, double dPTKPTggn, int iJmlTggn, int iOptPTKP) {
    const int n = std::min(iJmlTggn, 3);
    switch (iOptPTKP) {
        case 0:
        case 3:
        case 4:
            return dPTKPTK + n * dPTKPTggn;
        case 1:
            return dPTKPTK + (n + 1) * dPTKPTggn;
        case 2:
            return 2 * dPTKPTK + (n + 1) * dPTKPTggn;
        default:
            return 0;
    }
}

double pPPhWithPTKP(const std::function<double(double)>& bracket, double dPTKP, double dPB, int iJHrKer,
                    int iOptCase, int iOpt8, double dblPTKPWP) {
    switch (iOptCase) {
        case 0: {
            if (iJHrKer <= 0) return 0;
            // A month's gross within a twelfth of the per-person PTKP deducts
            // a tenth of that twelfth per working day; a larger one deducts
            // the PTKP by the share of the year's 360 working days.
            const double deduction = dblPTKPWP / 12 >= vb::Int(dPB)
                                         ? (dblPTKPWP / 12 / 10) * iJHrKer
                                         : (static_cast<double>(iJHrKer) / 360) * dPTKP;
            return bracket(thousands(dPB - deduction));
        }
        case 1: {
            const double base = dPB - dPTKP / 12;
            if (bracket(base) < 0) return 0;
            return bracket(thousands(base));
        }
        case 2: {
            if (iOpt8 != 0) {
                if (bracket(dPB) < 0) return 0;
                return bracket(thousands(dPB));
            }
            const double yearly = thousands((dPB - dPTKP / 12) * 12);
            return vb::Int(bracket(yearly) / 12);
        }
        default:
            return 0;
    }
}

double expertsTax(double b93, double b94, double b95, bool surcharge) {
    double product = slips::netIncomeTax(b93, b94, b95);
    if (surcharge) product = product * 1.2;
    if (!std::isfinite(product)) throw mv::overflowError();
    return product;
}

}  // namespace PPh21Tax
