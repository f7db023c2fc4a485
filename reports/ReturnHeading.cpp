/*
 * Writes the heading of a return form from the return record, the profile row, the call's period
 * and the signer lookups. Each field is a step of its own, so the caller's runner decides what a
 * failure costs. The sources, with their records and tax-office callback, must be filled in before
 * the call.
 */
#include "ReturnHeading.h"

#include "FillFormats.h"
#include "FillRunner.h"
#include "ReturnEntry.h"
#include "mdlGeneral.h"
#include "mv/Database.h"
#include "mv/Vb.h"
#include "mv/report/Report.h"

namespace vb = mv::vb;

void fillReturnHeading(mv::report::Report& r, const ReturnSources& h, qint16 article, SignerLookup name,
                       SignerLookup position, FillRunner& step, const char* dateCell) {
    const auto set = [&](const char* field, const QString& text) {
        r.field(QLatin1String(field)).text = text;
    };
    for (const auto& [field, pattern] : {std::pair{"TGLCTK", "DD"}, {"BLNCTK", "MMMM"}, {"THNCTK", "YYYY"}})
        step([&] { set(field, fill::date(h.ret.value(QLatin1String(dateCell)), QLatin1String(pattern))); });
    step([&] { set("TH_PAJAK", QString::number(h.year)); });
    step([&] { set("MS_PAJAK", mdlGeneral::NamaBulan(h.month)); });
    const auto prof = [&](const char* n) { return h.profile.value(QLatin1String(n)); };
    step([&] { set("NPWP", fill::npwp(prof("NPWP"))); });
    step([&] { set("NMWP", fill::text(prof("NAMA_WP_PROFILE"))); });
    step([&] { set("ALAMAT", fill::text(prof("ALAMAT"))); });
    step([&] { set("KOTA_WP", fill::text(prof("KOTA_WP"))); });
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    // Called inside the steps, so a context value that does not convert to a number meets the
    // runner's policy instead of leaving this function.
    const auto signer = [&](SignerLookup lookup) {
        return lookup(article, vb::CInt(ctx.gCetakZuvu), vb::CInt(ctx.gCetakTahun),
                      vb::CInt(ctx.gCetakPembetulan));
    };
    step([&] { set("ttdPJBT", signer(name)); });
    step([&] { set("JbtnPjbt", signer(position)); });
    // The office code stands in digits 10 to 12 of an unformatted NPWP.
    step([&] { h.taxOffice(fill::text(prof("NPWP")).mid(9, 3)); });
}

// ALAMATKPP and NM_KPP are left to the tax-office callback; a field added to the fill above
// belongs in this list too.
QStringList returnHeadingFields() {
    QStringList fields;
    for (const char* f : {"TGLCTK", "BLNCTK", "THNCTK", "TH_PAJAK", "MS_PAJAK", "NPWP", "NMWP", "ALAMAT",
                          "KOTA_WP", "ttdPJBT", "JbtnPjbt", "ALAMATKPP", "NM_KPP"})
        fields << QLatin1String(f);
    return fields;
}
