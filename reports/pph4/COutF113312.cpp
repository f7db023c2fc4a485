/*
 * Prints the rent slip through SlipPrintout from one table row and a hook, locationAndParties, for
 * what the table can't express. load() fills slip_ from the print context's NPWP and the given
 * period, and record() then supplies the cells that both the row and the hook read.
 */
#include "COutF113312.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "PartyBlocks.h"
#include "mdlGeneral.h"
#include "rptF113312.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113312"),
                                                      [] { return std::make_unique<COutF113312>(); });

// The location, then the party blocks of a slip withheld by another party.
void locationAndParties(SlipPrintout::FillSteps& s) {
    s.step([&] {
        s.report.field(QStringLiteral("lokasi")).text = fill::text(s.record.value(QStringLiteral("Lokasi")));
    });
    // The exchange hangs on mode 3, so slips of other modes keep their party blocks; ALMLT names
    // the address field concerned.
    exchangePartiesWhen(s, 3, "ALMLT");
}

}  // namespace

const SlipPrintout::Shape& COutF113312::shape() {
    // In each entry the report field comes before the record cell, and the two can differ: field
    // JmlPhsl shows cell JmlBruto. The null total leaves the tax to the row, while the words take
    // PPhDiptg directly.
    static const Shape s{{{"JmlBruto",
                           {{"JmlPhsl", "JmlBruto", F::Amount},
                            {"TARIFPHSL", "Tarif", F::Rate},
                            {"PPhDiptg", "PPhDiptg", F::Amount}}}},
                         nullptr,
                         "PPhDiptg",
                         "terbilang",
                         4,
                         "TGL_POTONG",
                         " Rupiah ",
                         false,
                         locationAndParties,
                         {"lokasi"}};
    return s;
}

COutF113312::COutF113312() : SlipPrintout(std::make_shared<rptF113312>(), shape()) {}

void COutF113312::load(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    // The correction goes before inb here, the reverse of this method's own parameters.
    slip_.pGetF113312(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113312"), QStringLiteral("05"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), 0, QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 11, 11));
}
