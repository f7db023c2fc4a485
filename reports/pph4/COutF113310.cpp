/*
 * Describes the slip as data for SlipPrintout, which does the printing. shape() lists eight rows
 * of amount, rate and tax, the total and the extra step typedKind(). load() fetches the stored
 * slip into slip_, and record() hands it out, so loading has to come before filling.
 */
#include "COutF113310.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113310.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113310"),
                                                      [] { return std::make_unique<COutF113310>(); });

// B62 is filled in a step outside the row table, so it does not depend on the test of B63.
void typedKind(SlipPrintout::FillSteps& s) {
    s.step([&] {
        s.report.field(QStringLiteral("B62")).text = fill::text(s.record.value(QStringLiteral("B62")));
    });
}

}  // namespace

const SlipPrintout::Shape& COutF113310::shape() {
    // The first name of a row is the item tested for it: B1A3 decides whether B1A3, B1A4 and B1A5
    // are filled. The middle item of each row is formatted as a rate, the other two as amounts.
    static const Shape s{
        {{"B1A3", {{"B1A3", "B1A3", F::Amount}, {"B1A4", "B1A4", F::Rate}, {"B1A5", "B1A5", F::Amount}}},
         {"B1B3", {{"B1B3", "B1B3", F::Amount}, {"B1B4", "B1B4", F::Rate}, {"B1B5", "B1B5", F::Amount}}},
         {"B1C3", {{"B1C3", "B1C3", F::Amount}, {"B1C4", "B1C4", F::Rate}, {"B1C5", "B1C5", F::Amount}}},
         {"B23", {{"B23", "B23", F::Amount}, {"B24", "B24", F::Rate}, {"B25", "B25", F::Amount}}},
         {"B33", {{"B33", "B33", F::Amount}, {"B34", "B34", F::Rate}, {"B35", "B35", F::Amount}}},
         {"B43", {{"B43", "B43", F::Amount}, {"B44", "B44", F::Rate}, {"B45", "B45", F::Amount}}},
         {"B53", {{"B53", "B53", F::Amount}, {"B54", "B54", F::Rate}, {"B55", "B55", F::Amount}}},
         {"B63", {{"B63", "B63", F::Amount}, {"B64", "B64", F::Rate}, {"B65", "B65", F::Amount}}}},
        "JMLB5",
        "JmlB5",
        "terbilang",
        4,
        "TGL_POTONG",
        " Rupiah ",
        false,
        typedKind,
        {"B62"},
        "ALAMAT"};
    return s;
}

// The base receives the shape before slip_ is constructed, which works because shape() is static
// and touches no member.
COutF113310::COutF113310() : SlipPrintout(std::make_shared<rptF113310>(), shape()) {}

void COutF113310::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113310(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113310"), QStringLiteral("03"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 10, 22));
}
