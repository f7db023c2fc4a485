/*
 * Loads a stored return, the words helper and the taxpayer profile, then copies their values into
 * the controls of the report that the printout object holds. Two runners split the work: the outer
 * one stops at any failure while loading and showing, the inner one skips empty values while
 * filling. A preview opens before the fill; a direct print follows it, provided the inner runner
 * has not ended. The loaded objects live for one call, the report as long as its holders.
 */
#include "COutF113201.h"

#include "CF113201.h"
#include "Cells2126.h"
#include "CprofileWP.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "TaxOffice.h"
#include "clsUtility.h"
#include "mdlGeneral.h"
#include "mv/Database.h"
#include "mv/Error.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"
#include "rptF113201.h"

namespace vb = mv::vb;

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113201"),
                                                      [] { return std::make_unique<COutF113201>(); });

// The payment-code labels in fill order: part B rows 1 to 14, then the two
// final-tax rows.
constexpr const char* kCodeLabels[] = {"Label503", "Label505", "Label506", "Label507", "Label508", "Label509",
                                       "Label510", "Label513", "Label514", "Label516", "Label517", "Label511",
                                       "Label512", "Label515", "Label556", "Label571"};

// Row keys of part B's printed rows 1 to 14 (key 2 is not printed); each
// row's cells are B + key + 3, 4, 5.
constexpr int kRowKeys[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Throws before the assignment in tick is reached, so a Null cell leaves its box as laid out
// instead of clearing it.
const QVariant& present(const QVariant& v) {
    if (vb::IsNull(v)) throw mv::invalidUseOfNullError();
    return v;
}

}  // namespace

COutF113201::COutF113201() : designer_(std::make_shared<rptF113201>()) {}

COutF113201::~COutF113201() = default;

QStringList COutF113201::paymentCodes(qint16 iThPjk) {
    // Tax year 2007 is the first with the six-digit codes; 2006 and earlier print the older
    // four-digit ones.
    const bool from2007 = iThPjk > 2006;
    QStringList codes;
    // The codes are matched to kCodeLabels by position, so both must hold 16 entries: 13 equal
    // ones here and three appended below. For 2006 the fourteenth is 0117/100, while for 2007 it
    // equals the first 13.
    for (int i = 0; i < 13; ++i)
        codes << (from2007 ? QStringLiteral("411121/100") : QStringLiteral("0111/100"));
    codes << (from2007 ? QStringLiteral("411121/100") : QStringLiteral("0117/100"));
    codes << (from2007 ? QStringLiteral("411121/401") : QStringLiteral("0111/401"));
    codes << (from2007 ? QStringLiteral("411121/402") : QStringLiteral("0119/100"));
    return codes;
}

void COutF113201::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                            const PrintExtras&) {
    entry(Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutF113201::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras&) {
    entry(Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}

void COutF113201::entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<CF113201> ret;
    std::unique_ptr<clsUtility> util;
    std::unique_ptr<CprofileWP> profile;
    mv::Recordset rsProfile;

    // An empty value is no excuse while loading: the fill dereferences the return and the words
    // helper and reads the profile, so it must not start unless all three steps succeeded.
    FillRunner run(FillRunner::StopOnAny);
    run([&] {
        ret = std::make_unique<CF113201>();
        ret->pGetF113201(ctx.gCetakNPWP, iMsPjk, iThPjk, iCorrSeq);
    });
    run([&] { util = std::make_unique<clsUtility>(); });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        rsProfile = profile->listWP();
    });
    // Opened before the fill, so the preview is already showing the report while its controls are
    // written.
    if (mode == Mode::Preview) run([&] { mv::report::output().preview(designer_); });

    if (!run.ended()) {
        mv::report::Report& r = *designer_;
        const mv::Recordset rec = ret->rs2126Form();
        auto set = [&r](const QString& name, const QString& text) { r.field(name).text = text; };
        auto cell = [&rec](const QString& name) { return rec.value(name); };
        auto prof = [&rsProfile](const char* name) { return rsProfile.value(QLatin1String(name)); };
        auto tick = [&r, &cell](const char* box, const char* value) {
            r.checkBox(QLatin1String(box)).checked = fill::notZero(present(cell(QLatin1String(value))));
        };
        // The context's period and correction serve the signer lookup; the printed tax year and
        // month come from the arguments.
        const qint16 month = vb::CInt(ctx.gCetakZuvu);
        const qint16 year = vb::CInt(ctx.gCetakTahun);
        const qint16 correction = vb::CInt(ctx.gCetakPembetulan);

        // A separate runner for the fill, so that an empty cell skips one control. Its end is not
        // seen by the outer runner, hence the check of its own before printing.
        FillRunner step(FillRunner::SkipEmpty);
        const QStringList codes = paymentCodes(iThPjk);
        for (int i = 0; i < codes.size(); ++i)
            step([&] { r.label(QLatin1String(kCodeLabels[i])).text = codes[i]; });
        step([&] {
            set(QStringLiteral("TGLCTK"),
                fill::date(cell(QStringLiteral("TGL_LAPOR")), QStringLiteral("DD")));
        });
        step([&] {
            set(QStringLiteral("BLNCTK"),
                fill::date(cell(QStringLiteral("TGL_LAPOR")), QStringLiteral("MMMM")));
        });
        step([&] {
            set(QStringLiteral("THNCTK"),
                fill::date(cell(QStringLiteral("TGL_LAPOR")), QStringLiteral("YYYY")));
        });
        step([&] { set(QStringLiteral("TH_PAJAK"), QString::number(iThPjk)); });
        step([&] { set(QStringLiteral("MS_PAJAK"), mdlGeneral::NamaBulan(iMsPjk)); });
        step([&] { set(QStringLiteral("NPWP"), fill::npwp(prof("NPWP"))); });
        step([&] { set(QStringLiteral("NMWP"), fill::text(prof("NAMA_WP_PROFILE"))); });
        step([&] { set(QStringLiteral("ALAMAT"), fill::text(prof("ALAMAT"))); });
        step([&] { set(QStringLiteral("KOTA_WP"), fill::text(prof("KOTA_WP"))); });
        step([&] {
            set(QStringLiteral("ttdPJBT"), mdlGeneral::GetNmPenandatangan(21, month, year, correction));
        });
        step([&] {
            set(QStringLiteral("JbtnPjbt"), mdlGeneral::GetJbtnPenandatangan(21, month, year, correction));
        });
        // The office code stands in digits 10 to 12 of an unformatted NPWP.
        step([&] { pGetKPP(fill::text(prof("NPWP")).mid(9, 3)); });
        step([&] {
            set(QStringLiteral("DtB"),
                fill::date(cell(QStringLiteral("DtB")), QStringLiteral("DD MMMM YYYY")));
        });
        // Terbilang1 spells out JmlB185 and Terbilang2 JmlB215. A total of 0 leaves the words as
        // laid out, though the figure itself is still written further down.
        for (const auto& [words, total] : {std::pair{"Terbilang1", "JmlB185"}, {"Terbilang2", "JmlB215"}})
            step([&] {
                const QVariant v = cell(QLatin1String(total));
                if (fill::notZero(v)) set(QLatin1String(words), fill::words(*util, v));
            });
        // A row prints its figures only when its recipients cell is not zero.
        auto row = [&](int key) {
            // Key and column digit are joined as text: key 1 reads B13, B14 and B15, key 15 reads
            // B153, B154 and B155.
            const QString b = QStringLiteral("B%1").arg(key);
            // Starts false so that an empty recipients cell, whose step is skipped before the
            // assignment, drops the row just as a 0 does.
            bool printed = false;
            step([&] { printed = fill::notZero(cell(b + u'3')); });
            if (!printed) return;
            // One step per column, so an empty figure does not keep the others of its row from
            // printing.
            for (QChar column : {u'3', u'4', u'5'})
                step([&] { set(b + column, fill::amount(cell(b + column))); });
        };
        for (int key : kRowKeys) row(key);
        // Unlike the rows, the totals have no test for zero: a total of 0 is written too.
        for (const char* total : {"JmlB164", "JmlB165", "JmlB175", "JmlB185"})
            step([&] { set(QLatin1String(total), fill::amount(cell(QLatin1String(total)))); });
        // The two final-tax rows use keys 19 and 20, that is cells B193 to B195 and B203 to B205,
        // under the same rule as part B.
        row(19);
        row(20);
        for (const char* total : {"JmlB214", "JmlB215"})
            step([&] { set(QLatin1String(total), fill::amount(cell(QLatin1String(total)))); });
        step([&] { tick("chkC1", "CHKC1"); });
        step([&] { tick("chkC2", "CHKC2"); });
        step([&] { tick("chkC3", "CHKC3"); });
        step([&] { tick("chkC4", "CHKC4"); });
        for (const char* count : {Family2126::returnCounts().payments, Family2126::returnCounts().slips})
            step([&] { set(QLatin1String(count), fill::text(cell(QLatin1String(count)))); });

        // Both runners matter here: step tells whether the fill came through, run carries out the
        // print and handles its failure.
        if (mode == Mode::Print && !step.ended()) run([&] { mv::report::output().print(designer_); });
    }

    // The profile's recordset is let go before the object that supplied it; the report is not
    // released here because it belongs to the printout.
    rsProfile = mv::Recordset();
    profile.reset();
    util.reset();
    ret.reset();
}

// Writes straight into the held report and catches nothing itself; the entry calls it inside a
// fill step, which deals with a failure.
void COutF113201::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
