#include "CF113307.h"

#include "CD113205.h"
#include "Cells2326.h"
#include "Family2326.h"
#include "RateSettings.h"
#include "SlipReturn2326.h"
#include "SlipRules.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const QString kForm = QStringLiteral("F113307");
// Serves both as the settings item looked up here and as the name of the slip's tariff cell.
const QString kItem = QStringLiteral("TARIFPHSL");

// The slip's interest, tax and tariff (CF113307::Amount), whose places a save finds once for
// the records of the slip's schema.
const std::vector<const char*> kAmounts{"JMLPHSL", "PPHDIPTG", "TARIFPHSL"};

}  // namespace

CF113307::CF113307() : SlipCarry2326(Family2326::taxKind(), Family2326::descriptor().slip(kForm)) {
    // The minimum interest, once for the object's life: the settings row's
    // estimated-net column holds an amount in rupiah here.
    if (const auto rows = RateSettings::rowsOf(cn_, Family2326::article(), kForm)) {
        if (const RateSettings::Row* row = RateSettings::firstOf(*rows, kItem)) {
            // When the settings have no row or the amount can't be read, the minimum stays 0, so
            // interest of any size above 0 is taxed.
            if (const auto v = shownValue([&] { return store::amount(row->netRate); })) minPhsl_ = *v;
        }
    }
}

// ---------------------------------------------------------------------------
// Provisional slip and loading

bool CF113307::pCreateF113307Hdr(const QString& sNPWP, const QString&, const QString&, int iMsPjk, int iThPjk,
                                 int iCorrSeq, const QString& sNoBukti, const QString&, const QString&,
                                 const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor) {
    return startWithHeader(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sNmWP, sAlamat, dTgl_Setor);
}

bool CF113307::pGetF113307(const QString& sNPWP, const QString&, const QString&, int iMsPjk, int iThPjk,
                           int iCorrSeq, const QString& sNoBukti, const QString&, const QString&,
                           const QString&, const QString&, const QDate&) {
    if (!loadSlips(sNPWP, iMsPjk, iThPjk, iCorrSeq, &sNoBukti)) return false;
    // A stored slip of a payee without NPWP keeps its doubling when only its
    // interest is edited.
    payeeNpwp_.clear();
    // An empty record leaves the copy empty, which never counts as a payee without NPWP.
    if (!record_.isEmpty()) {
        const QVariant npwp = record_.value(QStringLiteral("NPWPLT"));
        if (!vb::IsNull(npwp)) payeeNpwp_ = vb::CStr(npwp);
    }
    return true;
}

// Has to run after loading and before the first edit: until then taxYear_ is still 0 or the
// previous slip's, and the doubling is decided on it.
bool CF113307::pAssignOldValues() {
    if (!takeOld({"JMLPHSL", "PPHDIPTG"})) return false;
    return shown([&] {
        const QVariant year = record_.value(QStringLiteral("TH_PAJAK"));
        taxYear_ = vb::IsNull(year) ? 0 : vb::CInt(year);
    });
}

// ---------------------------------------------------------------------------
// Cells

void CF113307::set(const char* name, const QVariant& v) {
    const cells::Cell& cell = Family2326::cellOf(Family2326::cellsF113307(), name);
    switch (cells::ruleOf<RuleF113307>(cell)) {
        case RuleF113307::Plain:
            setCell(cell.field(), v);
            return;
        case RuleF113307::Payee:
            // The copy follows only when the record took the value. The tax is not recomputed
            // here, so a changed NPWP affects it at the next edit of interest or tariff.
            if (shown([&] { record_.setValue(cell.field(), v); }))
                payeeNpwp_ = vb::IsNull(v) ? QString() : v.toString();
            return;
        case RuleF113307::Interest:
            setComputing(cell.field(), v);
            return;
        case RuleF113307::Tax:
            shown([&] { record_.setValue(cell.field(), slips::entryDouble(v)); });
            return;
    }
}

// The cell is stored before the operands are read, so a null operand leaves the new entry in place
// and the old tax untouched. With a minimum of 200000, interest of 300000 at tariff 10 gives
// 30000, or 60000 when doubled.
void CF113307::setComputing(QStringView cell, const QVariant& v) {
    shown([&] {
        record_.setValue(cell.toString(), slips::entryDouble(v));
        const auto operand = [&](const char* name) {
            const QVariant value = record_.value(QString::fromLatin1(name));
            if (vb::IsNull(value)) throw mv::invalidUseOfNullError();
            return vb::CDbl(value);
        };
        // The tariff is read only above the minimum, so a null tariff does not stop a small
        // interest from getting tax 0.
        const double interest = operand("JMLPHSL");
        // Strictly above the minimum: the minimum itself is free of tax.
        double tax = interest > minPhsl_ ? (operand("TARIFPHSL") * interest) * 0.01 : 0.0;
        // Only the first nine characters count, whatever follows them; a shorter NPWP never
        // matches.
        if (taxYear_ >= 2009 && payeeNpwp_.left(9) == QLatin1StringView("000000000")) tax = 2 * tax;
        record_.setValue(QStringLiteral("PPHDIPTG"), tax);
    });
}

bool CF113307::pHitPjk(int nrec) {
    Q_UNUSED(nrec);
    return shown([&] {
        floorOrZero({"JMLPHSL"});
        zeroIfEmpty({"TARIFPHSL"});
        // The tax is rounded down as it stands, not recomputed from the rounded interest, so a
        // typed tax survives.
        floorOrZero({"PPHDIPTG"});
    });
}

bool CF113307::getTaxRate() {
    return defaultRates(Family2326::article(), kForm, {"TARIFPHSL"}, {"TARIFPHSL"});
}

// ---------------------------------------------------------------------------
// Saving and deleting

double CF113307::amount(Amount a) const {
    // The enum value is the index into kAmounts, so both must keep the same order.
    const auto k = static_cast<size_t>(a);
    const std::shared_ptr<const std::vector<int>> places = Family2326::placesOf(record_, kAmounts);
    return Family2326::amountAt(record_, (*places)[k], kAmounts[k]);
}

double CF113307::gross() const {
    return amount(Amount::Interest);
}

double CF113307::tax() const {
    return amount(Amount::Tax);
}

const std::vector<const char*>& CF113307::lineCells() const {
    static const std::vector<const char*> cells{"NoBukti", "NPWPLT", "NmWPLT", "ALMLT", "Tgl_Potong"};
    return cells;
}

// The amounts go to the Pasal 23 totals; the Pasal 26 slip uses pHitDaftar26 instead.
bool CF113307::moveTotals(CD113205& list, double gross, double tax) {
    return list.pHitDaftar23(gross, tax);
}

// Line 3 of the return (B133 interest, B135 tariff, B136 tax); the slip
// counts in C5.
bool CF113307::moveCells(SlipReturn2326& ret, store::StoredCells&) {
    // The line's cells and their places in the return.
    static const std::vector<const char*> line{"B133", "B135", "B136"};
    // Indexes into the list above, so the order of both must agree.
    enum { kB133, kB135, kB136 };  // interest, tariff, tax
    const std::shared_ptr<const std::vector<int>> places = Family2326::placesOf(ret.record(), line);
    const auto get = [&](size_t k) { return ret.number((*places)[k], line[k]); };
    const auto set = [&](size_t k, double value) { ret.set((*places)[k], line[k], value); };
    // An edit moves the line by the change alone: interest raised from 500000 to 700000 adds
    // 200000 to B133.
    if (bAddData_ || bEditData_) {
        set(kB133, get(kB133) + (gross() - oldGross()));
        set(kB136, get(kB136) + (tax() - oldTax()));
    } else if (bDeleteData_) {
        set(kB133, get(kB133) - old("JMLPHSL"));
        set(kB136, get(kB136) - old("PPHDIPTG"));
    }
    // Read after the move, so the tariff below is judged on the line's new amounts.
    const double interest = get(kB133);
    // A line without interest has no rate to derive and would divide by zero, so it takes the
    // default tariff.
    if (interest == 0) {
        const std::optional<double> rate = ret.defaultRate(Family2326::article(), kItem);
        if (!rate) return false;  // the lookup's failure is shown
        set(kB135, vb::RoundAsFormat(*rate, 2));
    } else if (amount(Amount::Tariff) != get(kB135)) {
        set(kB135, vb::RoundAsFormat(100 * get(kB136) / interest, 2));
    }
    return true;
}

namespace {
// Registers a factory under the form's key while the program starts; kForm must stay defined above
// it in this file, since initialisation follows that order.
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(kForm),
                                            [] { return std::make_unique<CF113307>(); });
}  // namespace
