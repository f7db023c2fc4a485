/*
 * Drives one printout of a slip list from loading to release, under two runners. The outer one
 * guards the loading, the designer, the preview and the print, and its first failure stops the
 * rest; the inner one guards the field writes, where an empty value costs only its own field. The
 * steps hand their results on through captured locals, so their order matters.
 */
#include "ListEntry.h"

#include "CprofileWP.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"

namespace vb = mv::vb;

namespace listentry {

void run(Mode mode, qint16 iMsPjk, qint16 iThPjk, const List& list) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<CprofileWP> profile;
    mv::Recordset rsProfile;
    std::shared_ptr<mv::report::Report> designer;
    bool stored = false;

    FillRunner run(FillRunner::StopOnAny);
    // A list that is not stored has shown its message here.
    run([&] { stored = list.load(); });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        rsProfile = profile->listWP();
    });
    run([&] { designer = list.designer(stored); });
    if (mode == Mode::Preview) run([&] { mv::report::output().preview(designer); });

    if (!run.ended()) {
        mv::report::Report& r = *designer;
        const mv::Recordset header = list.header();
        auto set = [&r](const char* name, const QString& text) { r.field(QLatin1String(name)).text = text; };
        // The signer and date lookups take the print context's period, while the heading shows the
        // call's, so the caller must set both for the same document.
        const qint16 month = vb::CInt(ctx.gCetakZuvu);
        const qint16 year = vb::CInt(ctx.gCetakTahun);
        const qint16 correction = vb::CInt(ctx.gCetakPembetulan);
        const qint16 article = list.article;

        FillRunner step(FillRunner::SkipEmpty);
        step([&] { set("TH_PAJAK", QString::number(iThPjk)); });
        step([&] { set("MS_PAJAK", mdlGeneral::NamaBulan(iMsPjk)); });
        if (stored) {
            // The helper says why a date is missing; the zero date it then
            // gives is no reporting date, so the date stays blank.
            const QDate reported = mdlGeneral::GetTglLapor(article, month, year, correction);
            const QVariant date = reported == mdlGeneral::zeroDate() ? QVariant() : QVariant(reported);
            step([&] { set(list.nameField, fill::text(header.value(QStringLiteral("NMWP")))); });
            step([&] { set("NPWP", fill::npwp(header.value(QStringLiteral("NPWP")))); });
            step([&] { set("ttdPJBT", mdlGeneral::GetNmPenandatangan(article, month, year, correction)); });
            step(
                [&] { set("JbtnPjbt", mdlGeneral::GetJbtnPenandatangan(article, month, year, correction)); });
            step([&] { set("KOTA_WP", fill::text(rsProfile.value(QStringLiteral("KOTA_WP")))); });
            step([&] { set("TGLCTK", fill::date(date, QStringLiteral("DD"))); });
            step([&] { set("BLNCTK", fill::date(date, QStringLiteral("MMMM"))); });
            step([&] { set("THNCTK", fill::date(date, QStringLiteral("YYYY"))); });
            // mid(9, 3) counts from zero: an unformatted 012345678901000 gives 901.
            if (list.taxOffice)
                step([&] { list.taxOffice(fill::text(rsProfile.value(QStringLiteral("NPWP"))).mid(9, 3)); });
            if (list.more) list.more(step, r, header);
        }
        // A failure in the fill ends only the inner runner, so that one has to be asked as well;
        // otherwise a half-filled form would print.
        if (mode == Mode::Print && stored && !step.ended())
            run([&] { mv::report::output().print(designer); });
    }

    // Reached after failures too, so release() must accept a list whose load did not finish.
    rsProfile = mv::Recordset();
    profile.reset();
    list.release();
    designer.reset();
}

}  // namespace listentry
