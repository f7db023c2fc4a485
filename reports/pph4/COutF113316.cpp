/*
 * Prints the construction slip from a table of three rows, with a small hook that exchanges the
 * party blocks. SlipPrintout does the filling; this class supplies the report, the shape and,
 * through load() followed by record(), the stored slip.
 */
#include "COutF113316.h"

#include "PartyBlocks.h"
#include "mdlGeneral.h"
#include "rptF113316.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113316"),
                                                      [] { return std::make_unique<COutF113316>(); });
}  // namespace

const SlipPrintout::Shape& COutF113316::shape() {
    // Base, rate and tax stand or fall together on the base: with B13 = 1000 and B23 = 0, B13 to
    // B15 print and B23 to B25 don't. The shape is built on the first call and shared by later
    // printouts.
    static const Shape s{
        {{"B13", {{"B13", "B13", F::Amount}, {"B14", "B14", F::Rate}, {"B15", "B15", F::Amount}}},
         {"B23", {{"B23", "B23", F::Amount}, {"B24", "B24", F::Rate}, {"B25", "B25", F::Amount}}},
         {"B33", {{"B33", "B33", F::Amount}, {"B34", "B34", F::Rate}, {"B35", "B35", F::Amount}}}},
        "TotB",
        "JmlB5",
        "terbilang",
        4,
        "TGL_POTONG",
        " Rupiah ",
        false,
        [](SlipPrintout::FillSteps& steps) { exchangePartiesWhen(steps, 3, "ALMLT"); }};
    return s;
}

// shape() is static because the base is constructed before slip_ exists.
COutF113316::COutF113316() : SlipPrintout(std::make_shared<rptF113316>(), shape()) {}

void COutF113316::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113316(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113316"), QStringLiteral("06"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 11, 11));
}
