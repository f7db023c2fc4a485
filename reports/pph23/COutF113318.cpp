/*
 * Combines a static shape for the amounts, the rate and the total with a step function for what
 * the shape can't express: the dates, the ticks and the names. The shape carries attachmentSteps
 * as a pointer, so those steps write through the runner and record handed to them in FillSteps,
 * not through this class.
 */
#include "COutF113318.h"

#include "BondSlipSteps.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "rptF113318.h"

namespace vb = mv::vb;

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113318"),
                                                      [] { return std::make_unique<COutF113318>(); });

// The texts and dates as the record holds them, the article and the
// not-withheld tick.
void attachmentSteps(SlipPrintout::FillSteps& s) {
    bondslip::dates(s);
    // Only a stored 0 is a PPh 23 slip's attachment; an empty one ticks Pasal 26.
    s.step([&] {
        // Comparing a Null gives Null, which does not count as true, so a Null OPTPPH falls to
        // CheckBox2.
        const bool ps23 = vb::IsTrue(vb::Equal(s.record.value(QStringLiteral("OPTPPH")), 0));
        s.report.checkBox(ps23 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2")).checked = true;
    });
    bondslip::notWithheldTick(s, "OPTPPHPS23");
    bondslip::names(s);
}

}  // namespace

// Each value is a row of its own, gated by itself: a d1 of 0 leaves out the rate but not the
// amount in b1. The nullptr after the total stands where other slips name their words field, so no
// words are written.
const SlipPrintout::Shape& COutF113318::shape() {
    static const Shape s{{{"b1", {{"b1", "b1", F::Amount}}},
                          {"d1", {{"d1", "d1", F::Rate}}},
                          {"h1", {{"h1", "h1", F::Amount}}},
                          {"i1", {{"i1", "i1", F::Amount}}},
                          {"j2", {{"j2", "j2", F::Amount}}},
                          {"k2", {{"k2", "k2", F::Amount}}}},
                         "jml",
                         "JML",
                         nullptr,
                         23,
                         "TGL_POTONG",
                         "",
                         true,
                         attachmentSteps,
                         {"e1", "f1", "g1", "a1", "c1"}};
    return s;
}

COutF113318::COutF113318() : SlipPrintout(std::make_shared<rptF113318>(), shape()) {}

void COutF113318::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113318Induk(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113318"), QStringLiteral("06"),
                           iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"));
}
