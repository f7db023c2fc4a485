#include "CF113302.h"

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

}  // namespace

CF113302::CF113302() : store_(Family2126::taxKind()), cn_(store_.connection()) {}

CF113302::~CF113302() {
    rs21Hdr_ = {};
    rs2126Form_ = {};
}

// ---------------------------------------------------------------------------
// Cells

void CF113302::setCell(QStringView name, const QVariant& v) {
    store::setCell(rs2126Form_, name, v);
}

QVariant CF113302::variantCell(QStringView name) const {
    return store::variantCell(rs2126Form_, name);
}

double CF113302::doubleCell(QStringView name) const {
    return store::doubleCell(rs2126Form_, name);
}

QString CF113302::aALMLT() const {
    try {
        const QVariant v = rs2126Form_.value(s("ALMLT"));
        if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
        return vb::CStr(v);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

QString CF113302::aNPWP() const {
    try {
        return vb::CStr(rs21Hdr_.value(s("NPWP")));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return {};
    }
}

bool CF113302::surchargeFrom2009() const {
    return vb::IsTrue(vb::GreaterEqual(rs2126Form_.value(s("TH_PAJAK")), 2009)) &&
           PPh21Tax::npwpIsZero(rs2126Form_.value(s("NPWPLT")));
}

void CF113302::aB13(double v) {
    try {
        rs2126Form_.setValue(s("B13"), v);
        // The gross itself is the base, in every tax year.
        const double tax = severanceTax(vb::CDbl(rs2126Form_.value(s("B13"))));
        rs2126Form_.setValue(s("B15"), tax);
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113302::recomputeRow2() {
    double tax = vb::CDbl(rs2126Form_.value(s("B23"))) * (vb::CDbl(rs2126Form_.value(s("B24"))) / 100);
    if (surchargeFrom2009()) tax = tax * 1.2;
    rs2126Form_.setValue(s("B25"), tax);
}

void CF113302::setRow2Cell(QStringView name, double v) {
    try {
        rs2126Form_.setValue(name.toString(), v);
        recomputeRow2();
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

void CF113302::aB24(const QVariant& v) {
    try {
        const double rate = vb::CDbl(v);
        rs2126Form_.setValue(s("B24"), rate);
        recomputeRow2();
    } catch (const mv::Error& e) {
        mv::showError(e);
    }
}

// ---------------------------------------------------------------------------
// Status, old values, normalisation

void CF113302::pAssignStatus(bool bAddData, bool bEditData, bool bDeleteData) {
    bAddData_ = bAddData;
    bEditData_ = bEditData;
    bDeleteData_ = bDeleteData;
}

bool CF113302::pAssignOldValues() {
    try {
        const QVariant number = rs2126Form_.value(s("NoBukti"));
        oldNoBukti_ = vb::IsNull(number) ? provisionalNoBukti() : vb::CStr(number);
        oldB13_ = amount(rs2126Form_.value(s("B13")));
        oldB15_ = amount(rs2126Form_.value(s("B15")));
        oldB23_ = amount(rs2126Form_.value(s("B23")));
        oldB25_ = amount(rs2126Form_.value(s("B25")));
        oldJmlB5_ = amount(rs2126Form_.value(s("JmlB5")));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

bool CF113302::pHitPjk3302(int nrec) {
    Q_UNUSED(nrec);
    try {
        mv::Recordset& rs = rs2126Form_;
        const auto floorOrZero = [&](const char* cell) {
            const QVariant v = rs.value(s(cell));
            rs.setValue(s(cell), vb::IsNull(v) ? 0.0 : vb::Int(vb::CDbl(v)));
        };
        const auto zeroIfEmpty = [&](const char* cell) {
            if (vb::IsNull(rs.value(s(cell)))) rs.setValue(s(cell), 0.0);
        };
        floorOrZero("B15");
        floorOrZero("B25");
        zeroIfEmpty("B14");
        zeroIfEmpty("B24");
        zeroIfEmpty("JmlB5");
        floorOrZero("B13");
        floorOrZero("B23");
        rs.setValue(s("JmlB5"), vb::CDbl(rs.value(s("B15"))) + vb::CDbl(rs.value(s("B25"))));
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113302::pDelF113302(const QString& sNPWP, int iMsPjk, int iThPjk, int iCorrSeq,
                           const QString& sbukti) {
    return store_.removeSlip(slipFinal(), sNPWP, iMsPjk, iThPjk, iCorrSeq, sbukti);
}

bool CF113302::pCreateF113302Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk,
                                 const QString& NoBukti, int iCorrSeq, const QString& sAlm) {
    return store_.startProvisionalSlip(
        slipFinal(), sNPWP, iMsPjk, iThPjk, iCorrSeq, NoBukti, ProvisionalMatch::SameKind, [&] {
            QVariantList items{sNPWP, NoBukti, sAlm, sNmWP, iMsPjk, iThPjk, iCorrSeq};
            for (int i = 0; i < 10; ++i) items << QVariant();
            items << mv::clock().today();
            return items;
        });
}

bool CF113302::load(const QString& sNPWP, int month, int year, int corr, const QString* number) {
    return store_.loadSlips(
        builder_, slipFinal(), rs21Hdr_, rs2126Form_, sNPWP, month, year, corr, number, mv::err::DataError,
        QStringLiteral("Data Bukti Potong PPh Pasal 21 Final %1/%2 Pembetulan Ke-%3 Tidak Dapat Dibaca")
            .arg(month)
            .arg(year)
            .arg(corr));
}

bool CF113302::pGetDataF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                               const QString& NoBukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &NoBukti);
}

bool CF113302::pGetEditF113302(const QString& sNPWP, int ZuvuPajak_Bln, int ZuvuPajak_Thn,
                               const QString& sbukti, int Pembetulan) {
    return load(sNPWP, ZuvuPajak_Bln, ZuvuPajak_Thn, Pembetulan, &sbukti);
}

bool CF113302::pGetF113302(const QString& sNPWP, int bulan, int tahun, int Pembetulan) {
    return load(sNPWP, bulan, tahun, Pembetulan, nullptr);
}

// ---------------------------------------------------------------------------
// Saving and deleting

bool CF113302::pUpdate() {
    return store_.saveSlip(builder_, slipFinal(), rs21Hdr_, rs2126Form_, oldNoBukti_, bAddData_, bEditData_,
                           [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113302::pDel(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                    int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk) {
    return store_.deleteSlip(
        builder_, slipFinal(), rs21Hdr_, rs2126Form_, sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq,
        sNoBukti, sJnsPjk,
        {QStringLiteral("Data Bukti Potong PPh Pasal 21 Final Nomor %1 Tidak Dapat Dibaca").arg(sNoBukti),
         mv::err::DataError,
         {}},
        [this] { return takeStoredAsOld(); }, [this] { return pUpdD113201() && pUpdF113201(); });
}

bool CF113302::pUpdD113201() {
    SlipChange change(bAddData_, bEditData_, bDeleteData_, oldNoBukti_);
    if (bAddData_ || bEditData_ || bDeleteData_) {
        const QVariant tax = rs2126Form_.value(s("JmlB5"));
        change.gross = vb::CDbl(rs2126Form_.value(s("B13"))) + vb::CDbl(rs2126Form_.value(s("B23")));
        change.tax = vb::CDbl(tax);
        change.lineTax = vb::IsNull(tax) ? tax : QVariant(vb::CDbl(tax));
        change.oldGross = oldB13_ + oldB23_;
        change.oldTax = oldJmlB5_;
    }
    return carryIntoList(cn_, slipFinal(), rs2126Form_, change,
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
    return carryIntoReturn(rs2126Form_, [this](store::StoredCells& r) {
        const mv::Recordset& slip = rs2126Form_;
        const auto get = [&](const char* n) { return r.get(n); };
        const auto set = [&](const char* n, double v) { r.set(n, v); };
        const double olds[][2] = {{oldB13_, oldB15_}, {oldB23_, oldB25_}};
        for (int i = 0; i < 2; ++i) {
            const FinalRow& f = kRows[i];
            const double g = vb::CDbl(slip.value(s(f.gross)));
            const double t = vb::CDbl(slip.value(s(f.tax)));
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
// Slip numbers

std::optional<QString> CF113302::getNoBuktiHdr(int iThPjk, int iKdPembetulan) {
    return store_.proposeSlipNumberShown(iThPjk, iKdPembetulan);
}

mv::Recordset CF113302::pCheckNoBukti(const QString& sNPWP, int iThPjk, const QString& strBukti,
                                      int iKdPembetulan) {
    return store_.slipsNumberedShown(sNPWP, iThPjk, strBukti, iKdPembetulan);
}

// ---------------------------------------------------------------------------
// Tax computation

bool CF113302::getTaxRate() {
    try {
        mv::Recordset rows = cn_.query(
            QStringLiteral("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = ? "
                           "AND KODE_FORM = ? ORDER BY ITEM_PENGHASILAN"),
            {article(), slipFinal().form()});
        if (rows.isEmpty()) {
            rs2126Form_.setValue(s("B14"), 0.0);
            rs2126Form_.setValue(s("B24"), 0.0);
            return true;
        }
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows.value(0).toString() == QLatin1StringView("B24"))
                rs2126Form_.setValue(s("B24"), vb::CDbl(rows.value(1)));
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        return false;
    }
    return true;
}

double CF113302::severanceTax(double base) const {
    double tax = PPh21Tax::bracketTax(PPh21Tax::severanceBrackets(cn_), base, PPh21Tax::LowerBound::Above);
    if (surchargeFrom2009()) tax = tax * 1.2;
    return tax;
}

std::optional<double> CF113302::taxRate(double taxBase) {
    try {
        return severanceTax(taxBase);
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}

std::optional<double> CF113302::taxRateUU36(double taxBase) {
    try {
        double tax =
            PPh21Tax::bracketTax(PPh21Tax::severanceUu36Brackets(cn_), taxBase, PPh21Tax::LowerBound::Above);
        if (PPh21Tax::npwpIsZero(rs2126Form_.value(s("NPWPLT")))) tax = tax * 1.2;
        return tax;
    } catch (const mv::Error& e) {
        mv::showError(e);
        return std::nullopt;
    }
}
