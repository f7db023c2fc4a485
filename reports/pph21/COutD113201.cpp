#include "COutD113201.h"

#include <memory>

#include "CD113201.h"
#include "CprofileWP.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "mdlGeneral.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"
#include "rptD113201.h"

namespace vb = mv::vb;

namespace {
const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("D113201"),
                                                      [] { return std::make_unique<COutD113201>(); });
}  // namespace

void COutD113201::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113201::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}

void COutD113201::entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<CD113201> list;
    std::unique_ptr<CprofileWP> profile;
    mv::Recordset rsProfile;
    std::shared_ptr<rptD113201> designer;
    bool stored = false;

    FillRunner run(FillRunner::StopOnAny);
    run([&] {
        list = std::make_unique<CD113201>();
        // A list that is not stored has shown its message here.
        stored = list->pGetD113201(ctx.gCetakNPWP, iMsPjk, iThPjk, iCorrSeq);
    });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        rsProfile = profile->listWP();
    });
    run([&] { designer = std::make_shared<rptD113201>(stored); });
    if (mode == Mode::Preview) run([&] { mv::report::output().preview(designer); });

    if (!run.ended()) {
        mv::report::Report& r = *designer;
        const mv::Recordset header = list->rs2126Form();
        auto set = [&r](const char* name, const QString& text) { r.field(QLatin1String(name)).text = text; };
        const qint16 month = vb::CInt(ctx.gCetakZuvu);
        const qint16 year = vb::CInt(ctx.gCetakTahun);
        const qint16 correction = vb::CInt(ctx.gCetakPembetulan);

        FillRunner step(FillRunner::SkipEmpty);
        step([&] { set("TH_PAJAK", QString::number(iThPjk)); });
        step([&] { set("MS_PAJAK", mdlGeneral::NamaBulan(iMsPjk)); });
        if (stored) {
            // The helper says why a date is missing; the zero date it then
            // gives is no reporting date, so the date stays blank.
            const QDate reported = mdlGeneral::GetTglLapor(21, month, year, correction);
            const QVariant date = reported == mdlGeneral::zeroDate() ? QVariant() : QVariant(reported);
            step([&] { set("NMWP", fill::text(header.value(QStringLiteral("NMWP")))); });
            step([&] { set("NPWP", fill::npwp(header.value(QStringLiteral("NPWP")))); });
            step([&] { set("ttdPJBT", mdlGeneral::GetNmPenandatangan(21, month, year, correction)); });
            step([&] { set("JbtnPjbt", mdlGeneral::GetJbtnPenandatangan(21, month, year, correction)); });
            step([&] { set("KOTA_WP", fill::text(rsProfile.value(QStringLiteral("KOTA_WP")))); });
            step([&] { set("TGLCTK", fill::date(date, QStringLiteral("DD"))); });
            step([&] { set("BLNCTK", fill::date(date, QStringLiteral("MMMM"))); });
            step([&] { set("THNCTK", fill::date(date, QStringLiteral("YYYY"))); });
        }
        if (mode == Mode::Print && stored && !step.ended())
            run([&] { mv::report::output().print(designer); });
    }

    rsProfile = mv::Recordset();
    profile.reset();
    list.reset();
    designer.reset();
}
