/*
 * Describes the share-sale printout as data and leaves the filling to SlipPrintout, which gets the
 * report and the shape from the constructor. load() reads the stored slip into slip_ and record()
 * hands on its form record, so load() has to run first. A registration object built at program
 * start ties the form name to a factory.
 */
#include "COutF113311.h"

#include "mdlGeneral.h"
#include "rptF113311.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113311"),
                                                      [] { return std::make_unique<COutF113311>(); });
}  // namespace

const SlipPrintout::Shape& COutF113311::shape() {
    // Each row hangs on its leading cell: with B13 at 0 neither B13 nor B15 prints, while B23 and
    // B25 are tested by themselves.
    static const Shape s{{{"B13", {{"B13", "B13", F::Amount}, {"B15", "B15", F::Amount}}},
                          {"B23", {{"B23", "B23", F::Amount}, {"B25", "B25", F::Amount}}}},
                         "JMLB5",
                         "JmlB5",
                         "terbilang",
                         4,
                         "TGL_POTONG",
                         " Rupiah ",
                         false,
                         nullptr,
                         {},
                         "ALAMAT"};
    return s;
}

COutF113311::COutF113311() : SlipPrintout(std::make_shared<rptF113311>(), shape()) {}

void COutF113311::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113311(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113311"), QStringLiteral("04"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 10, 22));
}
