/*
 * Swaps the two parties printed on a slip when the slip's code matches the form's, overwriting
 * what the fields already hold.
 */
#include "PartyBlocks.h"

#include "FillFormats.h"
#include "FillRunner.h"

void exchangePartiesWhen(SlipPrintout::FillSteps& s, int otherPartyCode, const char* addressField) {
    auto set = [&s](const char* name, const QString& text) {
        s.report.field(QLatin1String(name)).text = text;
    };
    auto cell = [&s](const char* name) { return s.record.value(QLatin1String(name)); };
    auto prof = [&s](const char* name) { return s.profile.value(QLatin1String(name)); };
    bool otherParty = false;
    s.step([&] {
        const QVariant mode = cell("KD_PEMOTONG");
        // toInt() gives 0 for a null, which would match a form whose code is 0, hence the separate
        // check.
        otherParty = !mode.isNull() && mode.toInt() == otherPartyCode;
    });
    if (!otherParty) return;
    // Cleared first because a skipped step leaves its field alone: an empty name would otherwise
    // keep the other party's.
    for (const char* name : {"NPWPLT", "NMWPLT", addressField, "NPWP", "NMWP"}) set(name, QString());
    s.step([&] { set("NPWPLT", fill::npwp(prof("NPWP"))); });
    s.step([&] { set("NMWPLT", fill::text(prof("NAMA_WP_PROFILE"))); });
    s.step([&] { set(addressField, fill::text(cell("ALM"))); });
    s.step([&] { set("NPWP", fill::npwp(cell("NPWPLT"))); });
    s.step([&] { set("NMWP", fill::text(cell("NMWPLT"))); });
}
