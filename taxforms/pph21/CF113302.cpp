#include "CF113302.h"

#include "CF113201.h"
#include "Cells2126.h"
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

// The slip's total, the sum of its tax cells.
constexpr const char* kTotal = "JmlB5";

std::vector<const char*> cellsOf(cells::Norm rule) {
    return cellsOfRule(cellsF113302(), rule);
}

}  // namespace

CF113302::CF113302() : SlipDocument(Family2126::taxKind(), slipFinal()) {}

// ---------------------------------------------------------------------------
// Cells

QString CF113302::aNPWP() const {
    QString npwp;
    shown([&] { npwp = vb::CStr(row_.value(s("NPWP"))); });
    return npwp;
}

bool CF113302::surchargeFrom2009() const {
    return vb::IsTrue(vb::GreaterEqual(record_.value(s("TH_PAJAK")), 2009)) &&
           PPh21Tax::npwpIsZero(record_.value(s("NPWPLT")));
}

void CF113302::set(const char* name, const QVariant& v) {
    static const CellIndex index(cellsF113302());
    const cells::Cell* cell = index(name);
    switch (cell ? cells::ruleOf<Rule2126>(*cell) : Rule2126::Plain) {
        case Rule2126::SeveranceTax:
            shown([&] {
                record_.setValue(cell->field(), v.toDouble());
                // The gross itself is the base, in every tax year.
                record_.setValue(lineField(cellsF113302(), *cell, cells::Norm::Tax),
                                 severanceTax(number(cell->name)));
            });
            return;
        case Rule2126::ShareTax:
            shown([&] {
                record_.setValue(cell->field(), vb::CDbl(v));
                recomputeShare(*cell);
            });
            return;
        case Rule2126::NoTariff:
            return setCell(cell->field(), 0.0);
        default:
            return setCell(QString::fromLatin1(name), v);
    }
}

void CF113302::aNPWPLT(const QString& v) {
    bool before = false, after = false;
    if (!shown([&] { before = surchargeFrom2009(); })) return;
    setCell(named<"NPWPLT">(), v);
    if (!shown([&] { after = surchargeFrom2009(); }) || after == before) return;
    for (const cells::Cell& cell : cellsF113302()) {
        if (cell.norm != cells::Norm::Gross) continue;
        const Rule2126 rule = cells::ruleOf<Rule2126>(cell);
        if (rule != Rule2126::SeveranceTax && rule != Rule2126::ShareTax) continue;
        if (vb::IsNull(record_.value(cell.field()))) continue;
        set(cell.name, record_.value(cell.field()));
    }
}

// The line's tax: its gross times its tariff in percent, times 1.2 for a
// payee without NPWP from tax year 2009.
void CF113302::recomputeShare(const cells::Cell& cell) {
    const cells::Table& t = cellsF113302();
    const auto of = [&](cells::Norm norm) { return vb::CDbl(record_.value(lineField(t, cell, norm))); };
    double tax = of(cells::Norm::Gross) * (of(cells::Norm::Rate) / 100);
    if (surchargeFrom2009()) tax = tax * 1.2;
    record_.setValue(lineField(t, cell, cells::Norm::Tax), tax);
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

bool CF113302::pAssignOldValues() {
    std::vector<const char*> amounts;
    for (const SlipRow& row : slipMoves(2).fixed) amounts.insert(amounts.end(), {row.gross[0], row.tax[0]});
    amounts.push_back(kTotal);
    return takeOld(amounts);
}

bool CF113302::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        const std::vector<const char*> taxes = cellsOf(cells::Norm::Tax);
        floorOrZero(taxes);
        std::vector<const char*> empties = cellsOf(cells::Norm::Rate);
        empties.push_back(kTotal);
        zeroIfEmpty(empties);
        floorOrZero(cellsOf(cells::Norm::Gross));
        double total = 0;
        for (const char* tax : taxes) total += number(tax);
        record_.setValue(s(kTotal), total);
    });
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113302::pCreateF113302Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    return startSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::SameKind, [&] {
        QVariantList items{sNPWP, NoBukti, sAlm, sNmWP, iMsPjk, iThPjk, iCorrSeq};
        for (int i = 0; i < 10; ++i) items << QVariant();
        items << mv::clock().today();
        return items;
    });
}

SlipDocument::Unreadable CF113302::unreadable(int month, int year, int corr) const {
    return {mv::err::DataError,
            QStringLiteral("Data Bukti Potong PPh Pasal 21 Final %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
                .arg(month)
                .arg(year)
                .arg(corr)};
}

// ---------------------------------------------------------------------------
// Saving and deleting

DocumentStore::DeleteTexts CF113302::deleteTexts(const QString& sNoBukti) const {
    return {QStringLiteral("Data Bukti Potong PPh Pasal 21 Final Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti),
            mv::err::DataError,
            {}};
}

bool CF113302::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti());
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const QVariant tax = record_.value(s(kTotal));
        change.gross = 0;
        change.oldGross = 0;
        for (const char* gross : cellsOf(cells::Norm::Gross)) {
            change.gross += number(gross);
            change.oldGross += old(gross);
        }
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        change.oldTax = old(kTotal);
    }
    return carryIntoList(cn_, slipFinal(), record_, change,
                         QStringLiteral("The slip list cannot be updated: the kind of change is not set."));
}

bool CF113302::pUpdF113201() {
    struct FinalRow {
        const char* gross;
        const char* tax;
        const char* count;
        const char* returnGross;
        const char* returnTax;
    };
    // Slip row 1 always feeds return row 19, slip row 2 return row 20, as
    // the slip's table names them.
    return carryIntoReturn(cn_, record_, [this](CellPlaces& r) {
        const auto get = [&](const char* n) { return r.get(n); };
        const auto set = [&](const char* n, double v) { r.set(n, v); };
        for (const SlipRow& row : slipMoves(2).fixed) {
            const FinalRow f{row.gross[0], row.tax[0], row.row[0], row.row[1], row.row[2]};
            const double g = number(f.gross), t = number(f.tax);
            const double og = old(f.gross), ot = old(f.tax);
            if (bAddData_ || bEditData_) {
                set(f.returnGross, get(f.returnGross) + (g - og));
                set(f.returnTax, get(f.returnTax) + (t - ot));
                if (bAddData_) {
                    if (g != 0) set(f.count, get(f.count) + 1);
                } else if (g > 0 && og == 0) {
                    set(f.count, get(f.count) + 1);
                } else if (g == 0 && og > 0) {
                    set(f.count, get(f.count) - 1);
                }
            } else if (bDeleteData_) {
                set(f.returnGross, get(f.returnGross) - og);
                set(f.returnTax, get(f.returnTax) - ot);
                if (og != 0) set(f.count, get(f.count) - 1);
            }
        }
        if (bAddData_)
            set(cells::used<CF113201, "C4">(), get("C4") + 1);
        else if (bDeleteData_)
            set(cells::used<CF113201, "C4">(), get("C4") - 1);
    });
}

// ---------------------------------------------------------------------------
// Tax computation

bool CF113302::getTaxRate() {
    return defaultRates(article(), slipForm().form(), {"B24"}, cellsOf(cells::Norm::Rate));
}

double CF113302::severanceTax(double base) const {
    double tax = PPh21Tax::bracketTax(PPh21Tax::severanceBrackets(cn_), base, PPh21Tax::LowerBound::Above);
    if (surchargeFrom2009()) tax = tax * 1.2;
    return tax;
}

std::optional<double> CF113302::taxRate(double taxBase) {
    return shownValue([&] { return severanceTax(taxBase); });
}

std::optional<double> CF113302::taxRateUU36(double taxBase) {
    return shownValue([&] {
        double tax =
            PPh21Tax::bracketTax(PPh21Tax::severanceUu36Brackets(cn_), taxBase, PPh21Tax::LowerBound::Above);
        if (PPh21Tax::npwpIsZero(record_.value(s("NPWPLT")))) tax = tax * 1.2;
        return tax;
    });
}

namespace {
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(slipFinal().form()),
                                            [] { return std::make_unique<CF113302>(); });
}  // namespace
