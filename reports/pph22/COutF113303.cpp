#include "COutF113303.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113303.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113303"),
                                                      [] { return std::make_unique<COutF113303>(); });

// The kind and unit of the goods print always; the two PPh lines print the
// slip's own rates, on an empty line too, as the form prints the rates of
// its other lines; only a rate the slip does not hold stays blank.
void own(SlipPrintout::FillSteps& s) {
    const auto cell = [&](const char* name) { return s.record.value(QLatin1String(name)); };
    const auto set = [&](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    s.step([&] { set("JnsBrg", fill::text(cell("JnsBrg"))); });
    s.step([&] { set("SatBrg", fill::text(cell("SatBrg"))); });
    for (const char* rate : {"B3a4", "B3b4"}) {
        if (!s.step.test([&] { return !cell(rate).isNull(); })) continue;
        s.step([&] { set(rate, fill::rate(cell(rate)) + QStringLiteral(" %")); });
    }
}

}  // namespace

const SlipPrintout::Shape& COutF113303::shape() {
    // The layout's fields of the PPN line show B1 and B3, those of the PPnBM
    // lines a to h the cells B4 to B27.
    static const Shape s{
        {{"BykBrg", {{"BykBrg", "BykBrg", F::Amount}}},
         {"Nil_Impor", {{"Nil_Impor", "Nil_Impor", F::Amount}}},
         {"B1", {{"B13", "B1", F::Amount}, {"B15", "B3", F::Amount}}},
         {"B4", {{"B2a3", "B4", F::Amount}, {"B2a5", "B6", F::Amount}}},
         {"B7", {{"B2b3", "B7", F::Amount}, {"B2B5", "B9", F::Amount}}},
         {"B10", {{"B2c3", "B10", F::Amount}, {"B2c5", "B12", F::Amount}}},
         {"B13", {{"B2d3", "B13", F::Amount}, {"B2d5", "B15", F::Amount}}},
         {"B16", {{"B2e3", "B16", F::Amount}, {"B2e5", "B18", F::Amount}}},
         {"B19", {{"B2f3", "B19", F::Amount}, {"B2f5", "B21", F::Amount}}},
         {"B22", {{"B2g3", "B22", F::Amount}, {"B2g5", "B24", F::Amount}}},
         {"B25", {{"B2h3", "B25", F::Amount}, {"B2h4", "B26", F::Rate}, {"B2h5", "B27", F::Amount}}},
         {"B3a3", {{"B3a3", "B3a3", F::Amount}, {"B3a5", "B3a5", F::Amount}}},
         {"B3b3", {{"B3b3", "B3b3", F::Amount}, {"B3b5", "B3b5", F::Amount}}}},
        "JmlB5",
        "JmlB5",
        "terbilang",
        22,
        "TGL_POTONG",
        " Rupiah ",
        false,
        own,
        {"JnsBrg", "SatBrg", "B3a4", "B3b4"}};
    return s;
}

COutF113303::COutF113303() : SlipPrintout(std::make_shared<rptF113303>(), shape()) {}

void COutF113303::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113303(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113303"), QStringLiteral("02"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("112"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
