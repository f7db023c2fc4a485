#include "COutF113203_2009.h"

#include "CGeneralClass.h"
#include "CprofileWP.h"
#include "FillRunner.h"
#include "ReturnFill2326.h"
#include "TaxOffice.h"
#include "cf113203_2009.h"
#include "clsUtility.h"
#include "mdlGeneral.h"
#include "mv/report/Output.h"
#include "rptF113203_2009.h"

namespace {

const mv::Registration<PrintoutClasses> kRegistration(QStringLiteral("F113203_2009"),
                                                      [] { return std::make_unique<COutF113203_2009>(); });

}  // namespace

COutF113203_2009::COutF113203_2009() : designer_(std::make_shared<rptF113203_2009>()) {}

COutF113203_2009::~COutF113203_2009() = default;

void COutF113203_2009::pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                                 const PrintExtras&) {
    entry(Mode::Preview, iMsPjk, iThPjk, inb, iCorrSeq);
}

void COutF113203_2009::pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                                    const PrintExtras&) {
    entry(Mode::Print, iMsPjk, iThPjk, inb, iCorrSeq);
}

void COutF113203_2009::entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq) {
    const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
    std::unique_ptr<cf113203_2009> ret;
    std::unique_ptr<clsUtility> util;
    std::unique_ptr<CprofileWP> profile;
    std::unique_ptr<CGeneralClass> general;
    returnfill2326::Sources s;

    FillRunner run(mode == Mode::Preview ? FillRunner::ResumeNext : FillRunner::SkipEmpty);
    run([&] {
        ret = std::make_unique<cf113203_2009>();
        ret->pGetF113203(ctx.gCetakNPWP, QStringLiteral("F113203"), QStringLiteral("01"), iMsPjk, iThPjk,
                         iCorrSeq, inb, QStringLiteral("114"));
        s.ret = ret->rs2326Form();
    });
    run([&] { util = std::make_unique<clsUtility>(); });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        s.profile = profile->listWP();
    });
    run([&] {
        general = std::make_unique<CGeneralClass>();
        s.names.firstDay = QDate(iThPjk, iMsPjk, 1);
        s.names.byDigit[0] = general->rsListJasa(1, 1, 2006);
        s.names.byDigit[1] = general->rsListJasa(1, 4, 2007);
        s.names.inForce = general->rsListJasa(1, iMsPjk, iThPjk);
        s.names.byDigit[2] = general->rsJasaLain(iThPjk);
    });
    if (mode == Mode::Preview) run([&] { mv::report::output().preview(designer_); });

    if (!run.ended()) {
        s.util = util.get();
        s.month = iMsPjk;
        s.year = iThPjk;
        s.taxOffice = [this](const QString& code) { pGetKPP(code); };
        returnfill2326::fill2009(*designer_, s, run);
        if (mode == Mode::Print && !run.ended()) run([&] { mv::report::output().print(designer_); });
    }
}

void COutF113203_2009::pGetKPP(const QString& code) {
    fillTaxOffice(*designer_, code);
}
