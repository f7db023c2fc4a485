#include "COutF113304.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113304.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113304"),
                                                      [] { return std::make_unique<COutF113304>(); });

// The sector texts of lines 5 to 7, typed by the user, print whether or not
// their line has amounts.
void sectors(SlipPrintout::FillSteps& s) {
    for (const char* sector : {"B52", "B62", "B72"})
        s.step([&] {
            s.report.field(QLatin1String(sector)).text = fill::text(s.record.value(QLatin1String(sector)));
        });
}

}  // namespace

const SlipPrintout::Shape& COutF113304::shape() {
    // The layout spells line 1's rate and tax fields b14 and b15.
    static const Shape s{
        {{"B13", {{"B13", "B13", F::Amount}, {"b14", "B14", F::Rate}, {"b15", "B15", F::Amount}}},
         {"B23", {{"B23", "B23", F::Amount}, {"B24", "B24", F::Rate}, {"B25", "B25", F::Amount}}},
         {"B33", {{"B33", "B33", F::Amount}, {"B34", "B34", F::Rate}, {"B35", "B35", F::Amount}}},
         {"B43", {{"B43", "B43", F::Amount}, {"B44", "B44", F::Rate}, {"B45", "B45", F::Amount}}},
         {"B53", {{"B53", "B53", F::Amount}, {"B54", "B54", F::Rate}, {"B55", "B55", F::Amount}}},
         {"B63", {{"B63", "B63", F::Amount}, {"B64", "B64", F::Rate}, {"B65", "B65", F::Amount}}},
         {"B73", {{"B73", "B73", F::Amount}, {"B74", "B74", F::Rate}, {"B75", "B75", F::Amount}}}},
        "JmlB5",
        "JmlB5",
        "terbilang",
        22,
        "TGL_POTONG",
        " Rupiah ",
        false,
        sectors,
        {"B52", "B62", "B72"}};
    return s;
}

COutF113304::COutF113304() : SlipPrintout(std::make_shared<rptF113304>(), shape()) {}

void COutF113304::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113304(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113304"), QStringLiteral("03"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("112"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
