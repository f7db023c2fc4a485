// The PPh 15 self-paid lists' printouts: the shipping and airline list
// through the shared list entry, the trade-representative list through its
// own entry (its signer, dates and tax office are its own).

#include <memory>

#include "CDPPhImbalanPelPenLN.h"
#include "CDWklDagang.h"
#include "COutDImblnPelPenLN.h"
#include "COutDWklDagang.h"
#include "CprofileWP.h"
#include "FillFormats.h"
#include "FillRunner.h"
#include "ListEntry.h"
#include "OneLayoutListReport.h"
#include "TaxOffice.h"
#include "mdlGeneral.h"
#include "mv/Settings.h"
#include "mv/Vb.h"
#include "mv/report/Output.h"

namespace vb = mv::vb;

namespace {

const mv::Registration<PrintoutClasses> kShipping(QStringLiteral("DImblnPelPenLN"),
                                                  [] { return std::make_unique<COutDImblnPelPenLN>(); });
const mv::Registration<PrintoutClasses> kTrade(QStringLiteral("DWklDagang"),
                                               [] { return std::make_unique<COutDWklDagang>(); });

const QString kShippingLayout = QStringLiteral(":/layouts/pph15/rptDImblnPelPenLN.json");
const QString kTradeLayout = QStringLiteral(":/layouts/pph15/rptDWklDagang.json");

// Reading the cell and formatting it both happen inside orBlank, so an empty value blanks this one
// item and the rest of the row still prints.
QString cellText(const mv::Recordset& line, const char* name, QString (*format)(const QVariant&)) {
    return fill::orBlank([&] { return format(line.value(QLatin1String(name))); });
}

// A line's amounts are those its list table names (SelfPaid15.h).
OneLayoutListReport::Row shippingRow(const mv::Recordset& line) {
    const selfpaid::ListTable& list = selfpaid15::foreignFeesList();
    return {{"A2", cellText(line, "NTPP", fill::text)},
            {"A3", fill::orBlank([&] {
                 // The date does not go through cellText because fill::date also takes a pattern
                 // and so does not fit the one-argument formatter pointer.
                 return fill::date(line.value(QLatin1String(selfpaid15::foreignFeesEntry().dateField)),
                                   mv::Settings::shortDatePatternInUse());
             })},
            {"A4", cellText(line, list.lineGross, fill::amount)},
            {"A5", cellText(line, list.lineTax, fill::amount)}};
}

OneLayoutListReport::Row tradeRow(const mv::Recordset& line) {
    const selfpaid::ListTable& list = selfpaid15::tradeOfficeList();
    // The two halves are blanked separately and the separator stays: a line with the name "X" and
    // no address prints "X / ".
    return {{"A2", cellText(line, "NMWPLT", fill::text) + QStringLiteral(" / ") +
                       cellText(line, "ALMLT", fill::text)},
            {"A4", cellText(line, list.lineGross, fill::amount)},
            {"A5", cellText(line, list.lineTax, fill::amount)}};
}

// The list's totals: its header's gross and tax.
OneLayoutListReport::Totals totalsOf(const selfpaid::ListTable& list) {
    return {{"TotPhsl", list.grossTotal}, {"TotPajak", list.taxTotal}};
}

// The list object's own rows, sorted for the print (an empty set is left
// as it stands).
mv::Recordset sorted(mv::Recordset lines, const QString& order) {
    // An empty or null set has no first line to move to. Otherwise the sort comes before
    // moveFirst, so that reading starts at the first line of the new order.
    if (!lines.isNull() && !lines.isEmpty()) {
        lines.setSort(order);
        lines.moveFirst();
    }
    return lines;
}

// The list is declared outside the run call because the callbacks share it by reference: load
// creates it, header and designer read it, release drops it. Header and designer dereference it
// unchecked, so they may run only between load and release.
void shippingEntry(listentry::Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq) {
    std::unique_ptr<CDPPhImbalanPelPenLN> list;
    listentry::run(mode, iMsPjk, iThPjk,
                   {.article = 15,
                    .load =
                        [&] {
                            list = std::make_unique<CDPPhImbalanPelPenLN>();
                            return list->pGetD113203(mdlGeneral::context().gCetakNPWP, iMsPjk,
                                                     QString::number(iThPjk), QString::number(iCorrSeq));
                        },
                    .header = [&] { return list->rs15Form(); },
                    .release = [&] { list.reset(); },
                    .designer =
                        [&](bool stored) {
                            // The designer is built for a list that is not stored as well; it then
                            // gets the rows unsorted and the flag that tells it so.
                            const mv::Recordset lines =
                                stored ? sorted(list->rs15FormColl1(), QStringLiteral("TGL_POTONG ASC"))
                                       : list->rs15FormColl1();
                            return std::make_shared<OneLayoutListReport>(
                                kShippingLayout, stored, "A1", totalsOf(selfpaid15::foreignFeesList()), lines,
                                list->rs15Form(), shippingRow,
                                OneLayoutListReport::HeadRule::HiddenOnPage1Only);
                        }});
}

// ByFlag reads the signer from the profile and picks the columns by the officer argument; ByReturn
// asks mdlGeneral for the signer of article 15 in the context's period and does not look at
// officer.
enum class Signer { ByFlag, ByReturn };

// Runs in a fixed order: load the list, load the profile, build the designer from both the rows
// and the header, preview if asked, fill, print if asked. The objects are declared up front
// because later steps use what earlier ones made.
void tradeEntry(bool preview, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq, Signer signer, bool officer) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<CDWklDagang> list;
    std::unique_ptr<CprofileWP> profile;
    mv::Recordset rsProfile, header;
    std::shared_ptr<mv::report::Report> designer;
    bool stored = false;

    // Under SkipEmpty an empty value costs its own step and the fill goes on; another kind of
    // failure ends the run, which is tested before the fill and again before printing.
    FillRunner run(FillRunner::SkipEmpty);
    // A list that is not stored has shown its message here.
    run([&] {
        list = std::make_unique<CDWklDagang>();
        stored = list->pGetDaftar(ctx.gCetakNPWP, iMsPjk, QString::number(iThPjk), QString::number(iCorrSeq));
        header = list->rs15Form();
    });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        rsProfile = profile->listWP();
    });
    run([&] {
        const mv::Recordset lines =
            stored ? sorted(list->rs15FormColl1(), QStringLiteral("NMWPLT ASC, ALMLT ASC"))
                   : list->rs15FormColl1();
        designer = std::make_shared<OneLayoutListReport>(
            kTradeLayout, stored, "A1", totalsOf(selfpaid15::tradeOfficeList()), lines, header, tradeRow,
            OneLayoutListReport::HeadRule::HiddenOnPage1Only);
    });
    // The preview opens ahead of the fill and without asking whether the list is stored, so a list
    // that is not stored still shows its form, with the head fields below left unwritten.
    if (preview) run([&] { mv::report::output().preview(designer); });
    if (!run.ended() && stored) {
        mv::report::Report& r = *designer;
        const auto set = [&r](const char* name, const QString& text) {
            r.field(QLatin1String(name)).text = text;
        };
        const auto prof = [&](const char* name) { return rsProfile.value(QLatin1String(name)); };
        const auto head = [&](const char* name) { return header.value(QLatin1String(name)); };
        // These three come from the print context and serve the signer lookup of ByReturn; the
        // period printed on the form is taken from the arguments instead.
        const qint16 month = vb::CInt(ctx.gCetakZuvu);
        const qint16 year = vb::CInt(ctx.gCetakTahun);
        const qint16 correction = vb::CInt(ctx.gCetakPembetulan);
        // An empty report date prints blank, not the zero date.
        QVariant reported;
        // Read once, as three fields share it: a report date of 20 April 2009 gives 20 to TGLCTK,
        // the month's name to BLNCTK and 2009 to THNCTK.
        run([&] { reported = head("TGL_LAPOR"); });
        // Characters 10 to 12 of the unformatted NPWP are the office code: 012345678901000 gives
        // 901. A value of nine characters or fewer gives an empty code.
        run([&] { set("KPP", taxOfficeName(fill::text(prof("NPWP")).mid(9, 3))); });
        run([&] { set("TH_PAJAK", QString::number(iThPjk)); });
        run([&] { set("MS_PAJAK", mdlGeneral::NamaBulan(iMsPjk)); });
        // With the flag, officer true takes the NmPjSPT15 and JbtnPjSPT15 columns and false the
        // NmKuasaSPT15 and JbtnKuasaSPT15 ones; name and position must come from the same pair.
        if (signer == Signer::ByFlag) {
            run([&] { set("ttdPJBT", fill::text(prof(officer ? "NmPjSPT15" : "NmKuasaSPT15"))); });
            run([&] { set("JbtnPjbt", fill::text(prof(officer ? "JbtnPjSPT15" : "JbtnKuasaSPT15"))); });
        } else {
            run([&] { set("ttdPJBT", mdlGeneral::GetNmPenandatangan(15, month, year, correction)); });
            run([&] { set("JbtnPjbt", mdlGeneral::GetJbtnPenandatangan(15, month, year, correction)); });
        }
        run([&] { set("KOTA_WP", fill::text(prof("KOTA_WP"))); });
        run([&] { set("NMWP", fill::text(head("NMWP"))); });
        run([&] { set("NPWP", fill::npwp(head("NPWP"))); });
        run([&] { set("ALM", fill::text(head("ALM"))); });
        run([&] { set("TGL_SETOR", fill::date(head("TGL_SETOR"), QStringLiteral("DD MMMM YYYY"))); });
        run([&] { set("TGLCTK", fill::date(reported, QStringLiteral("DD"))); });
        run([&] { set("BLNCTK", fill::date(reported, QStringLiteral("MMMM"))); });
        run([&] { set("THNCTK", fill::date(reported, QStringLiteral("YYYY"))); });
        // Printing is the last step and sits inside the stored branch, so neither a list that is
        // not stored nor a fill that ended early reaches the printer.
        if (!preview && !run.ended()) run([&] { mv::report::output().print(designer); });
    }
    // The recordset goes before the profile object that supplied it. Resetting the designer gives
    // up this function's share of the report, not the report itself while another holder remains.
    rsProfile = mv::Recordset();
    profile.reset();
    list.reset();
    designer.reset();
}

}  // namespace

// The unnamed slip number and extras are not used: period and correction number are enough to find
// the list.
void COutDImblnPelPenLN::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                   const PrintExtras&) {
    shippingEntry(listentry::Mode::Preview, iMsPjk, iThPjk, iCorrSeq);
}

void COutDImblnPelPenLN::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                      const PrintExtras&) {
    shippingEntry(listentry::Mode::Print, iMsPjk, iThPjk, iCorrSeq);
}

// The caller's flag chooses the signer here: bolPjbt true signs as the officer, false with the
// Kuasa columns.
void COutDWklDagang::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                               const PrintExtras& extras) {
    tradeEntry(true, iMsPjk, iThPjk, iCorrSeq, Signer::ByFlag, extras.bolPjbt);
}

// The closing true fills the officer parameter, which ByReturn does not read, so the extras have
// no bearing on a direct print.
void COutDWklDagang::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString&, qint16 iCorrSeq,
                                  const PrintExtras&) {
    // The landed dispatcher prints a direct print at once; it signs by the
    // return's power-of-attorney tick.
    tradeEntry(false, iMsPjk, iThPjk, iCorrSeq, Signer::ByReturn, true);
}
