#pragma once
// The frame of the return printouts. The designer lives with the printout
// (shared, so that a preview outlives it); each entry creates, for the call
// alone, the return object of the layout (loaded by the family's `load`),
// clsUtility and CprofileWP with its profile row, gathers the family's
// further sources (`more`), opens the preview or not, fills (`fill`),
// prints when direct, and releases them in the reverse order. The runner's
// regime decides what a failure ends (FillRunner.h); a direct print prints
// only when nothing ended.

#include <functional>
#include <memory>

#include "CprofileWP.h"
#include "FillRunner.h"
#include "Printout.h"
#include "clsUtility.h"
#include "mv/Database.h"
#include "mv/report/Output.h"
#include "mv/report/Report.h"

struct ReturnCall {
    bool preview = false;
    qint16 month = 0, year = 0, correction = 0;
    QString slipNumber;
};

// What every return fill reads.
struct ReturnSources {
    mv::Recordset ret;      // the return's form record
    mv::Recordset profile;  // the PROFILE row
    const clsUtility* util = nullptr;
    qint16 month = 0;  // tax month and year of the call
    qint16 year = 0;
    // The tax-office lookup of the printout, given the office code.
    std::function<void(const QString&)> taxOffice;
    // Cleared by a fill whose return was not there to print: the direct
    // print then prints nothing.
    bool printable = true;
};

template <class Return, class Load, class More, class Fill>
void runReturnEntry(const ReturnCall& call, const std::shared_ptr<mv::report::Report>& designer,
                    FillRunner::Policy policy, ReturnSources& s, Load&& load, More&& more, Fill&& fill) {
    std::unique_ptr<Return> ret;
    std::unique_ptr<clsUtility> util;
    std::unique_ptr<CprofileWP> profile;
    FillRunner run(policy);
    run([&] {
        ret = std::make_unique<Return>();
        s.ret = load(*ret);
    });
    run([&] { util = std::make_unique<clsUtility>(); });
    run([&] {
        profile = std::make_unique<CprofileWP>();
        s.profile = profile->listWP();
    });
    more(run);
    if (call.preview) run([&] { mv::report::output().preview(designer); });
    if (!run.ended()) {
        s.util = util.get();
        s.month = call.month;
        s.year = call.year;
        fill(run);
        if (!call.preview && !run.ended() && s.printable) run([&] { mv::report::output().print(designer); });
    }
    s.profile = mv::Recordset();
    profile.reset();
    s.util = nullptr;
    util.reset();
    s.ret = mv::Recordset();
    ret.reset();
}

// Both entries of a return printout run its one entry; each printout keeps
// its own private pGetKPP.
template <class Designer>
class ReturnPrintout : public Printout {
  public:
    ReturnPrintout() : designer_(std::make_shared<Designer>()) {}
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras&) override {
        entry({true, iMsPjk, iThPjk, iCorrSeq, inb});
    }
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras&) override {
        entry({false, iMsPjk, iThPjk, iCorrSeq, inb});
    }
    std::shared_ptr<mv::report::Report> designer() const { return designer_; }

  protected:
    std::shared_ptr<mv::report::Report> designer_;
    std::function<void(const QString&)> taxOffice() {
        return [this](const QString& code) { pGetKPP(code); };
    }

  private:
    virtual void pGetKPP(const QString& code) = 0;
    virtual void entry(const ReturnCall& call) = 0;
};
