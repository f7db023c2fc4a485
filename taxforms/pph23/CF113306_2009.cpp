/*
 * Runs a PPh 23 slip in the 2009 layout on top of Slip2326 and adds the rules that depend on the
 * tax year. Loading or deleting sets mbIs2009_, which then steers the service factor, the double
 * tax, the source of the service rates and the choice of updater. A service cell goes through
 * setServiceLine to setService, whose formula reads the other cells of its line from the record. A
 * payee change that switches the double tax on or off sends the computed lines through their
 * setters again. Load the slip before using these setters or getTaxRate, since the year flag comes
 * from there.
 */
#include "CF113306_2009.h"

#include "Cells2326.h"
#include "CodeSets.h"
#include "Family2326.h"
#include "Reporting2326.h"
#include "ServiceRates.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace vb = mv::vb;

namespace {

const SlipForm& slipForm2009() {
    static const SlipForm form = [] {
        // Copies the description of F113306 and replaces only the schema name, so the other
        // settings stay shared with the older layout.
        SlipForm f = Family2326::descriptor().slip(QStringLiteral("F113306"));
        f.schema = CodeSets::schemaName(f.form(), CodeSets::layoutNamed(f.form(), CodeSets::k2009));
        return f;
    }();
    return form;
}

// From tax year 2009 the other services are withheld at 2 %, whatever the
// settings' "A85" row holds.
constexpr double kOtherServicesRate = 2;

}  // namespace

CF113306_2009::CF113306_2009() : Slip2326(slipForm2009()) {}

const Slip2326::Layout& CF113306_2009::layout() const {
    static const Layout layout{Family2326::normCells(Family2326::cellsF113306_2009()),
                               Family2326::grossCells(Family2326::cellsF113306_2009()),
                               &Family2326::cellsF113306_2009()};
    return layout;
}

// ---------------------------------------------------------------------------
// Provisional start and loading

bool CF113306_2009::pCreateF113306_2009Hdr(const QString& sNPWP, const QString& /*snmForm*/,
                                           const QString& /*sJnsDok*/, int iMsPjk, int iThPjk, int iCorrSeq,
                                           const QString& sNoBukti, const QString& /*sJnsPjk*/,
                                           const QString& /*sUserName*/, const QString& sNmWP,
                                           const QString& sAlamat, const QVariant& dTgl_Setor) {
    return startSlip7(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sNmWP, sAlamat, dTgl_Setor);
}

bool CF113306_2009::pGetF113306_2009(const QString& sNPWP, const QString& /*snmForm*/,
                                     const QString& /*sJnsDok*/, int iMsPjk, int iThPjk, int iCorrSeq,
                                     const QString& sNoBukti, const QString& /*sJnsPjk*/,
                                     const QString& /*sUserName*/, const QString& /*sNmWP*/,
                                     const QString& /*sAlamat*/, const QVariant& /*dTgl_Setor*/) {
    // Only the year counts: a slip of 12/2008 is in this layout but gets false, and so the older
    // rules. The flag is set before the load and stays changed even if the load fails.
    mbIs2009_ = iThPjk >= 2009;
    if (!loadSlip(sNPWP, iMsPjk, iThPjk, iCorrSeq, sNoBukti)) return false;
    // The payee of a slip opened from the list keeps its no-NPWP rule on
    // every recomputation, not only after the window hands the NPWP again.
    msNPWPLT_.clear();
    // With an empty record or a Null NPWP the copy stays empty, which doubled() takes as a payee
    // who is not charged double.
    if (!record_.isEmpty() && !record_.eof()) {
        const QVariant npwplt = record_.value(QStringLiteral("NPWPLT"));
        if (!vb::IsNull(npwplt)) msNPWPLT_ = vb::CStr(npwplt);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Cells

void CF113306_2009::setPayee(const cells::Cell& cell, const QVariant& v) {
    // The rule is tested before and after the change, so replacing one ordinary NPWP by another
    // recomputes nothing. Before 2009 both tests are false and retax never runs from here.
    const bool before = doubled();
    shown([&] {
        record_.setValue(cell.field(), v);
        msNPWPLT_ = vb::CStr(v);
    });
    if (doubled() != before) retax();
}

// Finds the gross, net share, tariff and tax cells of the line the given cell belongs to, so one
// formula serves the service lines.
void CF113306_2009::setServiceLine(const cells::Cell& cell, const QVariant& v, bool factorFirst) {
    setService(cell.name, lineCellOf(cell, cells::Norm::Gross), lineCellOf(cell, cells::Norm::Net),
               lineCellOf(cell, cells::Norm::Rate), lineCellOf(cell, cells::Norm::Tax), v, factorFirst);
}

// A payee without NPWP (its NPWP begins with nine zeros) pays double from
// tax year 2009.
bool CF113306_2009::doubled() const {
    // A text shorter than nine characters never matches, so an empty NPWP is not doubled.
    return mbIs2009_ && msNPWPLT_.left(9) == QLatin1StringView("000000000");
}

void CF113306_2009::computed(const QString& taxCell) {
    // The doubled tax is what the normalisation floors.
    if (doubled()) record_.setValue(taxCell, vb::CDbl(record_.value(taxCell)) * 2);
}

// Every computed line's tax again from its cells as they stand, once the
// NPWP held takes the double tax or no longer takes it.
void CF113306_2009::retax() {
    // The gross cell stands for its line, so each computed line is handled once; cells under other
    // rules have no tax to renew.
    for (const cells::Cell& cell : *layout().table) {
        if (cell.norm != cells::Norm::Gross) continue;
        const Rule23 rule = cells::ruleOf<Rule23>(cell);
        if (rule != Rule23::Product && rule != Rule23::NetIncome && rule != Rule23::Service &&
            rule != Rule23::ServiceFactorFirst)
            continue;
        QVariant gross;
        // A gross that cannot be read ends the loop after its message; lines already done keep
        // their new tax.
        if (!shown([&] { gross = record_.value(cell.field()); })) return;
        // A line without a gross is skipped. For the others, writing the same gross back runs the
        // cell's setter, which works out the tax.
        if (vb::IsNull(gross)) continue;
        set(cell.name, gross);
    }
}

double CF113306_2009::factor(const char* share) const {
    // The share is not read from 2009: getTaxRate stores 0 there for 7a to 7c, and using it would
    // make their tax 0.
    if (mbIs2009_) return 1;
    return number(share) * 0.01;
}

void CF113306_2009::setService(const char* own, const char* gross, const char* share, const char* tariff,
                               const char* tax, const QVariant& v, bool factorFirst) {
    std::function<void()> before;
    // The result is dropped; the call matters only because a failure to read the share then comes
    // before the new value is stored. From 2009 it reads nothing.
    if (factorFirst) before = [&] { factor(share); };
    // Before 2009, a gross of 1,000,000 with share 40 and tariff 15 gives 1,000,000 x 0.4 x 15 x
    // 0.01 = 60,000; from 2009, with tariff 2, it gives 20,000. Keep the order of the factors,
    // since another order can change the last digits of a double.
    setComputed(
        own, v, tax, [&] { return number(gross) * factor(share) * number(tariff) * 0.01; }, before);
}

// ---------------------------------------------------------------------------
// Default tariffs

bool CF113306_2009::getjasateknik() {
    // Starts from the rates held, so a code without a row keeps its own. The members are assigned
    // only after the read succeeds, so a failure leaves all three as they were.
    std::array<double, 3> nets{mdTarifJasaTeknik_, mdTarifJasaManajemen_, mdTarifJasaKonsultasi_};
    if (!ServiceRates::readNets(cn_, ServiceRates::tableOf(mbIs2009_), 23, nets)) return false;
    mdTarifJasaTeknik_ = nets[0];
    mdTarifJasaManajemen_ = nets[1];
    mdTarifJasaKonsultasi_ = nets[2];
    return true;
}

bool CF113306_2009::getTaxRate() {
    // A failure of the service rates does not stop the tariffs: they take
    // the rates the object holds.
    const bool services = getjasateknik();
    // Hides the member set() on purpose of plain storage: the defaults go straight into record_
    // and no tax is recomputed.
    const auto set = [this](const char* cell, double v) { record_.setValue(QString::fromLatin1(cell), v); };
    // The net shares A74a to A74c are not in this list, so they are not set to 0 when the settings
    // have no row.
    const bool rates = rateRows(
        {"A15", "A25", "A35", "A45", "A55", "A65a", "A65b", "A75a", "A75b", "A75c", "A8a5", "A8b5", "A8c5"},
        [&](const QString& item, const QVariant& rate) {
            static const QStringList plain{QStringLiteral("A15"), QStringLiteral("A25"),
                                           QStringLiteral("A35"), QStringLiteral("A45"),
                                           QStringLiteral("A55")};
            if (plain.contains(item)) {
                record_.setValue(item, vb::CDbl(rate));
            } else if (item == u"A65") {
                const double t = vb::CDbl(rate);
                set(named<"A65a">(), t);
                set(named<"A65b">(), t);
            } else if (item == u"A85" && mbIs2009_) {
                set(named<"A8a5">(), kOtherServicesRate);
                set(named<"A8b5">(), kOtherServicesRate);
                set(named<"A8c5">(), kOtherServicesRate);
                set(named<"A75a">(), mdTarifJasaTeknik_);
                set(named<"A75b">(), mdTarifJasaManajemen_);
                set(named<"A75c">(), mdTarifJasaKonsultasi_);
                set(named<"A74a">(), 0);
                set(named<"A74b">(), 0);
                set(named<"A74c">(), 0);
            } else if (item == u"A85") {
                // Reached only before 2009. With an "A85" rate of 15 and a technical rate of 30,
                // A75a becomes 15 and A74a 30, so a gross of 1,000,000 is taxed 1,000,000 x 0.3 x
                // 15 x 0.01 = 45,000.
                const double t = vb::CDbl(rate);
                for (const char* cell : {"A8a5", "A8b5", "A8c5", "A75a", "A75b", "A75c"}) set(cell, t);
                set(named<"A74a">(), mdTarifJasaTeknik_);
                set(named<"A74b">(), mdTarifJasaManajemen_);
                set(named<"A74c">(), mdTarifJasaKonsultasi_);
            }
        });
    // False can therefore come with tariffs already written, when only the service rates failed.
    return services && rates;
}

// ---------------------------------------------------------------------------
// Reporting and deleting

std::optional<QString> CF113306_2009::pSetRepotF113306_2009(const QString& sNPWP, const QString& sJnsDok,
                                                            int iMsPjk, int iThPjk, int iCorrSeq,
                                                            const QString& sNoBukti, const QString& sJnsPjk) {
    Q_UNUSED(sJnsDok);
    // One message, however many steps of the build report the record that
    // cannot be read.
    mv::ActionScope scope;
    std::optional<QString> text;
    try {
        record_ = store_.readSlipNumbered(builder_, slipForm(), row_, sNPWP, iMsPjk, iThPjk, iCorrSeq,
                                          sNoBukti, sJnsPjk);
        row_ = {};
        // A null record is an error and is shown; an empty one just leaves the text unset.
        if (record_.isNull())
            throw mv::Error(mv::err::ObjectRequired,
                            QStringLiteral("Data Bukti Potong PPh Pasal 23 Tidak Dapat Dibaca"));
        if (!record_.isEmpty()) {
            record_.moveFirst();
            text = Reporting2326::slipText(record_);
        }
    } catch (const mv::Error& e) {
        mv::showError(e);
        text.reset();
    }
    record_ = {};
    row_ = {};
    // A failure recorded in the scope without an exception still makes the commit false, and the
    // text built so far is dropped.
    if (!scope.commit()) text.reset();
    return text;
}

bool CF113306_2009::pDeleteF113306_2009(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok,
                                        int iMsPjk, int iThPjk, int iCorrSeq, const QString& sNoBukti,
                                        const QString& sJnsPjk) {
    // Set before the deletion because updateReturn picks the updater by this flag, which may still
    // hold the year of another slip.
    mbIs2009_ = iThPjk >= 2009;
    return deleteSaved(sNPWP, snmForm, sJnsDok, iMsPjk, iThPjk, iCorrSeq, sNoBukti, sJnsPjk);
}

namespace {
// Same form as the older layout, but the k2009 part of the key keeps the two classes apart.
const mv::Registration<SlipClasses> kByForm(CodeSets::formKey(QStringLiteral("F113306"), CodeSets::k2009),
                                            [] { return std::make_unique<CF113306_2009>(); });
}  // namespace
