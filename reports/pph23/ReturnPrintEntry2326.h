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
#include "CprofileWP.h"
#include "FillRunner.h"
#include "Printout.h"
#include "ReturnFill2326.h"
#include "clsUtility.h"
#include "mdlGeneral.h"
#include "mv/report/Output.h"
#include "mv/report/Report.h"

namespace returnfill2326 {

struct EntryCall {
    bool preview = false;
    qint16 month = 0, year = 0, correction = 0;
    QString slipNumber;
};

template <class Return, bool Layout2009>
void runEntry(const EntryCall& call, const std::shared_ptr<mv::report::Report>& designer,
              const std::function<void(const QString&)>& taxOffice) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<Return> ret;
    std::unique_ptr<clsUtility> util;
    std::unique_ptr<CprofileWP> profile;
    std::unique_ptr<CGeneralClass> general;
    Sources s;

    // The 2009 preview goes on after a failure; the other entries end there.
    FillRunner run(Layout2009 && call.preview ? FillRunner::ResumeNext : FillRunner::SkipEmpty);
    run([&] {
        ret = std::make_unique<Return>();
        ret->pGetF113203(ctx.gCetakNPWP, QStringLiteral("F113203"), QStringLiteral("01"), call.month,
                         call.year, call.correction, call.slipNumber, QStringLiteral("114"));
        s.ret = ret->rs2326Form();
    });
    run([&] { util = std::make_unique<clsUtility>(); });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        s.profile = profile->listWP();
    });
    run([&] {
        general = std::make_unique<CGeneralClass>();
        s.names.firstDay = QDate(call.year, call.month, 1);
        s.names.byDigit[0] = general->rsListJasa(1, 1, 2006);
        s.names.byDigit[1] = general->rsListJasa(1, 4, 2007);
        s.names.byDigit[2] = Layout2009 ? general->rsJasaLain(call.year) : general->rsListJasa(9, 4, 2007);
        s.names.inForce = general->rsListJasa(1, call.month, call.year);
    });
    if (call.preview) run([&] { mv::report::output().preview(designer); });
    if (run.ended()) return;

    s.util = util.get();
    s.month = call.month;
    s.year = call.year;
    s.taxOffice = taxOffice;
    if (Layout2009)
        fill2009(*designer, s, run);
    else
        fillOlder(*designer, s, run);
    if (!call.preview && !run.ended()) run([&] { mv::report::output().print(designer); });
}

// The frame of both printouts; each keeps its own private pGetKPP.
template <class Return, class Designer, bool Layout2009>
class ReturnPrintout2326 : public Printout {
  public:
    ReturnPrintout2326() : designer_(std::make_shared<Designer>()) {}
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras&) override {
        entry(true, iMsPjk, iThPjk, inb, iCorrSeq);
    }
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras&) override {
        entry(false, iMsPjk, iThPjk, inb, iCorrSeq);
    }
    std::shared_ptr<mv::report::Report> designer() const { return designer_; }

  protected:
    std::shared_ptr<mv::report::Report> designer_;

  private:
    virtual void pGetKPP(const QString& code) = 0;
    void entry(bool preview, qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
        runEntry<Return, Layout2009>({preview, iMsPjk, iThPjk, iCorrSeq, inb}, designer_,
                                     [this](const QString& code) { pGetKPP(code); });
    }
};

}  // namespace returnfill2326
