/*
 * Rewrites both party blocks of a slip in mode 3, drawing on the profile and the slip record, and
 * otherwise touches nothing. It overwrites fields, so it must run after the frame has filled them.
 */
#include "PartyBlocks4_2.h"

#include "FillFormats.h"
#include "FillRunner.h"

namespace pph4print {

void exchangePartiesInModeThree(SlipPrintout::FillSteps& s) {
    auto set = [&s](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    auto prof = [&s](const char* name) { return s.profile.value(QLatin1String(name)); };
    bool otherParty = false;
    s.step([&] {
        const QVariant mode = cell("KD_PEMOTONG");
        otherParty = !mode.isNull() && mode.toInt() == 3;
    });
    // The flag is read right after its step, so the step must run at once. A null mode counts as
    // not 3.
    if (!otherParty) return;
    // Cleared first, so that a value skipped below leaves a blank and not the other party's data.
    for (const char* name : {"NPWPLT", "NMWPLT", "ALMLT", "NPWP", "NMWP"}) set(name, QString());
    s.step([&] { set("NPWPLT", fill::npwp(prof("NPWP"))); });
    s.step([&] { set("NMWPLT", fill::text(prof("NAMA_WP_PROFILE"))); });
    s.step([&] { set("ALMLT", fill::text(cell("ALM"))); });
    s.step([&] { set("NPWP", fill::npwp(cell("NPWPLT"))); });
    s.step([&] { set("NMWP", fill::text(cell("NMWPLT"))); });
}

}  // namespace pph4print
