/*
 * Describes the slip as data and leaves the printing to SlipPrintout. shape() names the rows, the
 * total and the extra step kinds(), while load() fetches the stored slip into slip_, from which
 * record() then hands out the values. The record must therefore be loaded before it is read.
 */
#include "COutF113309.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113309.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113309"),
                                                      [] { return std::make_unique<COutF113309>(); });

// The kinds of prize, typed by the user, print whether or not their row has
// amounts.
void kinds(SlipPrintout::FillSteps& s) {
    // Each kind is a step of its own, and its name serves both as the field on the form and as the
    // column of the record.
    for (const char* kind : {"B12", "B22", "B32", "B42", "B52", "B62"})
        s.step([&] {
            s.report.field(QLatin1String(kind)).text = fill::text(s.record.value(QLatin1String(kind)));
        });
}

}  // namespace

const SlipPrintout::Shape& COutF113309::shape() {
    // Each row opens with the item that is tested, followed by what it governs: B13 decides
    // whether B13 and B15 are filled. The object is static, so the reference returned stays valid
    // after the call.
    static const Shape s{{{"B13", {{"B13", "B13", F::Amount}, {"B15", "B15", F::Amount}}},
                          {"B23", {{"B23", "B23", F::Amount}, {"B25", "B25", F::Amount}}},
                          {"B33", {{"B33", "B33", F::Amount}, {"B35", "B35", F::Amount}}},
                          {"B43", {{"B43", "B43", F::Amount}, {"B45", "B45", F::Amount}}},
                          {"B53", {{"B53", "B53", F::Amount}, {"B55", "B55", F::Amount}}},
                          {"B63", {{"B63", "B63", F::Amount}, {"B65", "B65", F::Amount}}}},
                         "JmlB5",
                         "JmlB5",
                         "Terbilang",
                         4,
                         "TGL_POTONG",
                         " Rupiah ",
                         false,
                         kinds,
                         {"B12", "B22", "B32", "B42", "B52", "B62"},
                         "ALAMAT",
                         true};
    return s;
}

// shape() can be called here because it is static: the base is constructed first, when slip_ does
// not exist yet.
COutF113309::COutF113309() : SlipPrintout(std::make_shared<rptF113309>(), shape()) {}

void COutF113309::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113309(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113309"), QStringLiteral("02"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
