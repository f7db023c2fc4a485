#include "CF113302.h"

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

void CF113302::aB13(double v) {
    shown([&] {
        record_.setValue(s("B13"), v);
        // The gross itself is the base, in every tax year.
        record_.setValue(s("B15"), severanceTax(number("B13")));
    });
}

void CF113302::recomputeRow2() {
    double tax = number("B23") * (number("B24") / 100);
    if (surchargeFrom2009()) tax = tax * 1.2;
    record_.setValue(s("B25"), tax);
}

void CF113302::setRow2Cell(QStringView name, const QVariant& v) {
    shown([&] {
        record_.setValue(name.toString(), vb::CDbl(v));
        recomputeRow2();
    });
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

bool CF113302::pAssignOldValues() {
    return takeOld({"B13", "B15", "B23", "B25", "JmlB5"});
}

bool CF113302::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        floorOrZero({"B15", "B25"});
        zeroIfEmpty({"B14", "B24", "JmlB5"});
        floorOrZero({"B13", "B23"});
        record_.setValue(s("JmlB5"), number("B15") + number("B25"));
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
        const QVariant tax = record_.value(s("JmlB5"));
        change.gross = number("B13") + number("B23");
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        change.oldGross = old("B13") + old("B23");
        change.oldTax = old("JmlB5");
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
    // Slip row 1 always feeds return row 19, slip row 2 return row 20.
    static constexpr FinalRow kRows[] = {{"B13", "B15", "B193", "B194", "B195"},
                                         {"B23", "B25", "B203", "B204", "B205"}};
    return carryIntoReturn(record_, [this](store::StoredCells& r) {
        const auto get = [&](const char* n) { return r.get(n); };
        const auto set = [&](const char* n, double v) { r.set(n, v); };
        const double olds[][2] = {{old("B13"), old("B15")}, {old("B23"), old("B25")}};
        for (int i = 0; i < 2; ++i) {
            const FinalRow& f = kRows[i];
            const double g = number(f.gross), t = number(f.tax);
            const double og = olds[i][0], ot = olds[i][1];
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
            set("C4", get("C4") + 1);
        else if (bDeleteData_)
            set("C4", get("C4") - 1);
    });
}

// ---------------------------------------------------------------------------
// Tax computation

bool CF113302::getTaxRate() {
    return defaultRates(article(), slipForm().form(), {"B24"}, {"B14", "B24"});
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
