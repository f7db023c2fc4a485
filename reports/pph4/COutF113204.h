#pragma once
// Prints a stored older-layout PPh 4(2) return (F113204, periods before
// November 2008) on the one-page form rptF113204: the designer lives with
// the printout, each entry creates and releases the return, the
// amount-in-words object and the profile reader (ReturnPrintEntry4_2.h).
//
// Preview: load, open the preview, fill. Direct print: load, fill, print.

#include "CF113204.h"
#include "ReturnPrintEntry4_2.h"
#include "rptF113204.h"

class COutF113204 final : public returnfill4_2::ReturnPrintout4_2<CF113204, rptF113204> {
  public:
    COutF113204() : ReturnPrintout4_2(QLatin1StringView{}) {}

  private:
    void pGetKPP(const QString& code) override;
};
