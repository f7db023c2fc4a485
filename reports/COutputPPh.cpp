#include "COutputPPh.h"

#include <memory>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "Printout.h"
#include "mdlGeneral.h"
#include "mv/Error.h"
#include "mv/MessageService.h"
#include "mv/report/Output.h"

namespace {

// The codes of every printed form of the system: the forms of the code
// table that have a printout, and the services-type list. The registry folds
// case; this table does not, so "f113201" stays unknown.
const QStringList& printedCodes() {
    static const QStringList codes = [] {
        QStringList l;
        for (const CodeSets::FormCode& f : CodeSets::kForms)
            if (f.printed) l << QString(f.form);
        l << QStringLiteral("JenisJasa");
        return l;
    }();
    return codes;
}

const mv::Registration<mv::ReportDispatchers> kRegistration(mv::kReportDispatcherCode,
                                                            [] { return std::make_unique<COutputPPh>(); });

}  // namespace

COutputPPh::COutputPPh() = default;
COutputPPh::~COutputPPh() = default;

const QStringList& COutputPPh::formCodes() {
    return printedCodes();
}

bool COutputPPh::canPrint(const QString& formCode) const {
    if (!printedCodes().contains(formCode)) return false;
    const auto& printouts = PrintoutClasses::instance();
    return printouts.contains(CodeSets::formKey(formCode)) ||
           (!CodeSets::layoutReturnOf(formCode).isEmpty() &&
            printouts.contains(CodeSets::formKey(formCode, CodeSets::k2009)));
}

void COutputPPh::pCetakSPT(const mv::PrintRequest& r) {
    pCetakSPT(r.npwp, r.formCode, static_cast<qint16>(r.month), static_cast<qint16>(r.year), r.slipNumber,
              static_cast<qint16>(r.correction), r.filter, r.officer, static_cast<qint16>(r.dateOption));
}

void COutputPPh::pCetakSPTLNG(const mv::PrintRequest& r) {
    pCetakSPTLNG(r.npwp, r.formCode, static_cast<qint16>(r.month), static_cast<qint16>(r.year), r.slipNumber,
                 static_cast<qint16>(r.correction), r.filter);
}

void COutputPPh::pCetakSPT(QString sNPWP, QString sKDForm, qint16 iMsPjk, qint16 iThPjk, QString sNb,
                           qint16 iCorrSeq, QString strTemp, bool bolPjbt, qint16 intTgl) {
    dispatch(Entry::Preview, sNPWP, sKDForm, iMsPjk, iThPjk, sNb, iCorrSeq, strTemp, bolPjbt, intTgl);
}

void COutputPPh::pCetakSPTLNG(QString sNPWP, QString sKDForm, qint16 iMsPjk, qint16 iThPjk, QString sNb,
                              qint16 iCorrSeq, QString strTemp) {
    dispatch(Entry::Direct, sNPWP, sKDForm, iMsPjk, iThPjk, sNb, iCorrSeq, strTemp, true, 1);
}

void COutputPPh::dispatch(Entry entry, const QString& sNPWP, const QString& sKDForm, qint16 iMsPjk,
                          qint16 iThPjk, const QString& sNb, qint16 iCorrSeq, const QString& strTemp,
                          bool bolPjbt, qint16 intTgl) {
    try {
        // 1. The print context, before anything else reads it.
        mdlGeneral::PrintContext& ctx = mdlGeneral::context();
        ctx.gCetakNPWP = sNPWP;
        ctx.gCetakTahun = QString::number(iThPjk);
        ctx.gCetakZuvu = QString::number(iMsPjk);
        ctx.gCetakPembetulan = QString::number(iCorrSeq);
        if (entry == Entry::Preview) ctx.gCetakOpsiTgl = intTgl;

        const bool known = printedCodes().contains(sKDForm);
        auto& printouts = PrintoutClasses::instance();
        const QString form = CodeSets::layoutReturnOf(sKDForm);
        // 2.-4. The layout test, only where a printout of the code is there
        // to be chosen. A return printout loads the return itself: a return
        // that is not stored is told of once, by that load, not here as well.
        if (known && !form.isEmpty() && CodeSets::holdsAnyLayout(printouts, sKDForm)) {
            CGeneralClass general;
            const QString m = QString::number(iMsPjk), y = QString::number(iThPjk),
                          c = QString::number(iCorrSeq);
            layout_ = sKDForm == form ? general.LayoutOfLoaded(m, y, c, sNPWP, form)
                                      : general.LayoutOf(m, y, c, sNPWP, form);
        }
        // 5. Unknown codes end here.
        if (!known) return;
        // 6. The printout of the code (of the layout, where there are two).
        const QString code =
            CodeSets::registeredKey(printouts, sKDForm, form.isEmpty() ? CodeSets::Layout{} : layout_);
        std::unique_ptr<Printout> printout = printouts.create(code);
        if (!printout) return;
        // 7. A list printed once per commodity finds its commodity in the
        // print context, where its report reads it.
        const CodeSets::FormCode* entryOf = CodeSets::findForm(sKDForm);
        const CodeSets::Repeats repeats = entryOf ? entryOf->repeats : CodeSets::Repeats::Once;
        if (repeats == CodeSets::Repeats::PerCommodity) ctx.gCetakTemp = strTemp;
        // 8. A list printed once per value (commodity, stock exchange) gets
        // the value; a preview gets the officer flag, which the one list
        // with a choice of signer reads.
        PrintExtras extras;
        if (repeats != CodeSets::Repeats::Once) extras.strTemp = strTemp;
        if (entry == Entry::Preview) {
            extras.bolPjbt = bolPjbt;
            printout->pCetakSPT(iMsPjk, iThPjk, sNb, iCorrSeq, extras);
        } else {
            extras.bDisplayDialog = false;
            printout->pCetakSPTLNG(iMsPjk, iThPjk, sNb, iCorrSeq, extras);
        }
        // The previews of this call show what the entry filled, before the
        // next call's context is written.
        mv::report::runPendingPreviews();
        // 9. The printout is released here; its previews keep their reports.
    } catch (const mv::Error& e) {
        mv::msgBox(e.description());
    } catch (const std::exception& e) {
        mv::msgBox(QString::fromUtf8(e.what()));
    }
}
