#pragma once
// Prints a stored 2009-layout PPh 23/26 return (F113203, periods from
// November 2008) on the one-page form rptF113203_2009: the designer lives
// with the printout, each entry creates and releases the return, the
// amount-in-words object, the profile reader and the general data object
// with its three services lists and the services of the tax year.
//
// Preview: load, open the preview, fill under ResumeNext (every failure
// shows its message and the fill goes on; a return or profile without a row
// ends it after its one message). Direct print: load, fill under SkipEmpty
// (a failure other than an empty value ends it and nothing prints), print.

#include "ReturnPrintEntry2326.h"
#include "cf113203_2009.h"
#include "rptF113203_2009.h"

class COutF113203_2009 final : public returnfill2326::ReturnPrintout2326<cf113203_2009, rptF113203_2009> {
  public:
    COutF113203_2009() : ReturnPrintout2326(CodeSets::k2009) {}

  private:
    void pGetKPP(const QString& code) override;
};
