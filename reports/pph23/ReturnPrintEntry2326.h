#pragma once
// The PPh 23/26 return printouts (COutF113203, COutF113203_2009): a designer
// kept for the printout's life, and one entry over the return class of the
// layout: creates the return (loaded with the print context's NPWP,
// "F113203", "01", the period, the slip-number text and "114"),
// clsUtility, CprofileWP with its profile row and CGeneralClass with the
// services lists, opens the preview or not, fills, prints when direct, and
// releases them all. The older form names a 2-digit code from the list of
// 9 April 2007, the 2009 form from the services of its tax year.

#include <memory>

#include "CGeneralClass.h"
#include "CodeSets.h"
#include "Regulations2326.h"
#include "ReturnEntry.h"
#include "ReturnFill2326.h"
#include "mdlGeneral.h"

namespace returnfill2326 {

template <class Return>
void runEntry(const ReturnCall& call, CodeSets::Layout layout,
              const std::shared_ptr<mv::report::Report>& designer,
              const std::function<void(const QString&)>& taxOffice) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<CGeneralClass> general;
    Sources s;
    s.taxOffice = taxOffice;
    // The 2009 preview goes on after a failure; the other entries end there.
    runReturnEntry<Return>(
        call, designer, !layout.isFirst() && call.preview ? FillRunner::ResumeNext : FillRunner::SkipEmpty, s,
        [&](Return& ret) {
            ret.pGetF113203(ctx.gCetakNPWP, QStringLiteral("F113203"), QStringLiteral("01"), call.month,
                            call.year, call.correction, call.slipNumber, QStringLiteral("114"));
            return ret.rs2326Form();
        },
        [&](FillRunner& run) {
            run([&] {
                general = std::make_unique<CGeneralClass>();
                s.names.firstDay = QDate(call.year, call.month, 1);
                for (int d = 0; d < 2; ++d)
                    s.names.byDigit[d] =
                        services::listOf(*general, *services::regulationTagged(QChar(u'0' + d), call.year));
                s.names.byDigit[2] =
                    layout.isFirst() ? services::listOf(*general, services::latest(services::Forms::Older))
                                     : general->rsJasaLain(call.year);
                s.names.inForce = general->rsListJasa(1, call.month, call.year);
            });
        },
        [&](FillRunner& run) {
            if (layout.isFirst())
                fillOlder(*designer, s, run);
            else
                fill2009(*designer, s, run);
        });
}

// The frame of both printouts; each keeps its own private pGetKPP.
template <class Return, class Designer>
class ReturnPrintout2326 : public ReturnPrintout<Designer> {
  protected:
    // The layout the printout is of (its name in the family's record).
    explicit ReturnPrintout2326(QLatin1StringView layoutName)
        : layout_(CodeSets::layoutNamed(QStringLiteral("F113203"), layoutName)) {}

  private:
    void entry(const ReturnCall& call) override {
        runEntry<Return>(call, layout_, this->designer_, this->taxOffice());
    }
    CodeSets::Layout layout_;
};

}  // namespace returnfill2326
