#pragma once
// Prints a stored 2009-layout PPh 4(2) return (F113204 of 107 items, periods
// from November 2008) on the one-page form rptF113204_2009: the designer
// lives with the printout, each entry creates and releases the return, the
// amount-in-words object and the profile reader (ReturnPrintEntry4_2.h).
//
// Preview: load, open the preview, fill. Direct print: load, fill, print,
// without a preview. Both entries fill alike, so they give the same page.

#include "CF113204_2009.h"
#include "ReturnPrintEntry4_2.h"
#include "rptF113204_2009.h"

class COutF113204_2009 final : public returnfill4_2::ReturnPrintout4_2<CF113204_2009, rptF113204_2009> {
  public:
    COutF113204_2009() : ReturnPrintout4_2(CodeSets::k2009) {}

  private:
    void pGetKPP(const QString& code) override;
};
