#pragma once
// Prints a stored older-layout PPh 23/26 return (F113203, periods before
// November 2008) on the one-page form rptF113203: the designer lives with
// the printout, each entry creates and releases the return, the
// amount-in-words object, the profile reader and the general data object
// with its four services lists.
//
// Preview: load, open the preview, fill. Direct print: load, fill, print.
// Both fill under SkipEmpty: a failure other than an empty value ends the
// entry after its message; an open preview keeps what was written, the
// direct print prints nothing.

#include "ReturnPrintEntry2326.h"
#include "cf113203.h"
#include "rptF113203.h"

class COutF113203 final : public returnfill2326::ReturnPrintout2326<cf113203, rptF113203> {
  public:
    COutF113203() : ReturnPrintout2326(QLatin1StringView{}) {}

  private:
    void pGetKPP(const QString& code) override;
};
