#include "COutF113312.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "rptF113312.h"

namespace {
using F = SlipPrintout::Format;
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113312"),
                                                      [] { return std::make_unique<COutF113312>(); });

// The location, then the party blocks of a slip withheld by another party:
// this taxpayer above with the slip's address, the counterparty as the
// withholder.
void locationAndParties(SlipPrintout::FillSteps& s) {
    auto set = [&s](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    auto prof = [&s](const char* name) { return s.profile.value(QLatin1String(name)); };
    s.step([&] { set("lokasi", fill::text(cell("Lokasi"))); });
    bool otherParty = false;
    s.step([&] {
        const QVariant mode = cell("KD_PEMOTONG");
        otherParty = !mode.isNull() && mode.toInt() == 3;
    });
    if (!otherParty) return;
    for (const char* name : {"NPWPLT", "NMWPLT", "ALMLT", "NPWP", "NMWP"}) set(name, QString());
    s.step([&] { set("NPWPLT", fill::npwp(prof("NPWP"))); });
    s.step([&] { set("NMWPLT", fill::text(prof("NAMA_WP_PROFILE"))); });
    s.step([&] { set("ALMLT", fill::text(cell("ALM"))); });
    s.step([&] { set("NPWP", fill::npwp(cell("NPWPLT"))); });
    s.step([&] { set("NMWP", fill::text(cell("NMWPLT"))); });
}

}  // namespace

const SlipPrintout::Shape& COutF113312::shape() {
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
    slip_.pGetF113312(mdlGeneral::context().gCetakNPWP, QStringLiteral("F113312"), QStringLiteral("05"),
                      iMsPjk, iThPjk, iCorrSeq, inb, QStringLiteral("113"), 0, QStringLiteral("-"),
                      QStringLiteral("-"), QDate(2002, 11, 11));
}
