/*
 * Prints the bond slip in two ways: values that must stay off the form when zero are rows of the
 * shape, and values that print even at zero are written by bondSteps. Both read the record that
 * load() has put into slip_, so a value's place in one or the other decides how its zero is shown.
 */
#include "COutF113317.h"

#include "BondSlipSteps.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113317.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113317"),
                                                      [] { return std::make_unique<COutF113317>(); });

// The bond's items a to g with no zero test, the tick, and the total of
// discount and interest at the foot of the table and inside the tax line.
void bondSteps(SlipPrintout::FillSteps& s) {
    // These helpers, like the steps below, hold references to locals and to s, so they must not be
    // kept beyond this call.
    auto set = [&s](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    bondslip::dates(s);
    bondslip::notWithheldTick(s, "optPPhFinTdkDiptg");
    bondslip::names(s);
    // Each write is a step of its own, so the runner deals with each field separately. A b1 of 0
    // is still formatted and written, unlike an h1 of 0.
    s.step([&] { set("b1", fill::amount(cell("b1"))); });
    s.step([&] { set("d1", fill::rate(cell("d1"))); });
    s.step([&] { set("jml", fill::amount(cell("Jml"))); });
    s.step([&] { set("jml2", fill::amount(cell("Jml"))); });
}

}  // namespace

const SlipPrintout::Shape& COutF113317::shape() {
    // Every row here holds a single field that is its own test, so h1 = 0 drops h1 alone and i1
    // can still print. The list at the end names fields that bondSteps fills outside the rows,
    // among them b1, d1, jml and jml2.
    static const Shape s{{{"h1", {{"h1", "h1", F::Amount}}},
                          {"i1", {{"i1", "i1", F::Amount}}},
                          {"j2", {{"j2", "j2", F::Amount}}},
                          {"k2", {{"k2", "k2", F::Amount}}},
                          {"Tarif", {{"Tarif", "Tarif", F::Rate}}},
                          {"HoldingPeriode", {{"HoldingPeriode", "HoldingPeriode", F::Amount}}},
                          {"TimePeriode", {{"TimePeriode", "TimePeriode", F::Amount}}}},
                         "PPhFinal",
                         "PPhFinal",
                         "terbilang",
                         4,
                         "TGL_POTONG",
                         " Rupiah ",
                         false,
                         bondSteps,
                         {"e1", "f1", "g1", "a1", "b1", "c1", "d1", "jml", "jml2"}};
    return s;
}

COutF113317::COutF113317() : SlipPrintout(std::make_shared<rptF113317>(), shape()) {}

void COutF113317::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113317(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113317"), QStringLiteral("07"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 11, 11));
}
