/*
 * Describes the PPh 26 slip as data, ten rows of cells with a total, and leaves the printing to
 * the inherited SlipPrintout. load() fills slip_ from the print context's NPWP and the period, and
 * record() hands that slip's form record on.
 */
#include "COutF113308.h"

#include "mdlGeneral.h"
#include "rptF113308.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113308"),
                                                      [] { return std::make_unique<COutF113308>(); });

}  // namespace

// The name that opens a row is its gross cell, which decides for the whole row: with A82 at 0,
// none of A82 to A85 prints. Being a function-local static, the shape is built on the first call
// and the returned reference stays valid afterwards.
const SlipPrintout::Shape& COutF113308::shape() {
    // Lines 8 and 9 alone have an estimated net income.
    static const Shape s{
        {{"A12", {{"A12", "A12", F::Amount}, {"A14", "A14", F::Rate}, {"A15", "A15", F::Amount}}},
         {"A22", {{"A22", "A22", F::Amount}, {"A24", "A24", F::Rate}, {"A25", "A25", F::Amount}}},
         {"A32", {{"A32", "A32", F::Amount}, {"A34", "A34", F::Rate}, {"A35", "A35", F::Amount}}},
         {"A42", {{"A42", "A42", F::Amount}, {"A44", "A44", F::Rate}, {"A45", "A45", F::Amount}}},
         {"A52", {{"A52", "A52", F::Amount}, {"A54", "A54", F::Rate}, {"A55", "A55", F::Amount}}},
         {"A62", {{"A62", "A62", F::Amount}, {"A64", "A64", F::Rate}, {"A65", "A65", F::Amount}}},
         {"A72", {{"A72", "A72", F::Amount}, {"A74", "A74", F::Rate}, {"A75", "A75", F::Amount}}},
         {"A82",
          {{"A82", "A82", F::Amount},
           {"A83", "A83", F::Rate},
           {"A84", "A84", F::Rate},
           {"A85", "A85", F::Amount}}},
         {"A92",
          {{"A92", "A92", F::Amount},
           {"A93", "A93", F::Rate},
           {"A94", "A94", F::Rate},
           {"A95", "A95", F::Amount}}},
         {"A102", {{"A102", "A102", F::Amount}, {"A104", "A104", F::Rate}, {"A105", "A105", F::Amount}}}},
        "JmlA5",
        "JMLA5",
        "terbilang",
        23,
        "TGL_POTONG",
        ""};
    return s;
}

COutF113308::COutF113308() : SlipPrintout(std::make_shared<rptF113308>(), shape()) {}

// The correction goes to the slip before the number `inb`, the reverse of the order in which they
// arrive here.
void COutF113308::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    slip_.pGetF113308(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113308"), QStringLiteral("05"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("114"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("-"), QDate(2002, 10, 22));
}
