#pragma once
// The PPh 4(2) return printouts (COutF113204, COutF113204_2009): one entry
// over the return class of the layout (ReturnEntry.h), which loads the
// return with the print context's NPWP, "F113204", "01", the period, the
// slip-number text and "113", and fills under SkipEmpty in both entries:
// an empty value leaves its control as laid out, any other failure ends the
// entry after its one message (an open preview keeps what was written, the
// direct print prints nothing). A period without a stored return fails at
// the fill's first read of it. The direct print opens no preview, so that a
// batch print opens no window per return.

#include "CodeSets.h"
#include "ReturnEntry.h"
#include "ReturnFill4_2.h"
#include "mdlGeneral.h"

namespace returnfill4_2 {

template <class Return, class Designer>
class ReturnPrintout4_2 : public ReturnPrintout<Designer> {
  protected:
    // The layout the printout is of (its name in the family's record).
    explicit ReturnPrintout4_2(QLatin1StringView layoutName)
        : layout_(CodeSets::layoutNamed(QStringLiteral("F113204"), layoutName)) {}

  private:
    CodeSets::Layout layout_;
    void entry(const ReturnCall& call) override {
        const mdlGeneral::PrintContext& ctx = mdlGeneral::context();
        Sources s;
        s.taxOffice = this->taxOffice();
        mv::report::Report& r = *this->designer_;
        runReturnEntry<Return>(
            call, this->designer_, FillRunner::SkipEmpty, s,
            [&](Return& ret) {
                ret.pGetF113204(ctx.gCetakNPWP, QStringLiteral("F113204"), QStringLiteral("01"), call.month,
                                call.year, call.correction, call.slipNumber, QStringLiteral("113"));
                return ret.rs4_2Form();
            },
            [](FillRunner&) {},
            [&](FillRunner& run) {
                if (layout_.isFirst())
                    fillOlder(r, s, run);
                else
                    fill2009(r, s, run);
            });
    }
};

}  // namespace returnfill4_2
