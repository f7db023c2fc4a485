#pragma once
// Prints a stored PPh 15 return (F113205) on the one-page form rptF113205:
// the designer lives with the printout; each entry creates and releases the
// return, the amount-in-words object and the profile reader (ReturnEntry.h).
//
// Preview: load, open the preview, fill. Direct print: load, fill, print.
// Both entries fill alike under SkipEmpty: an empty value leaves its one
// control as laid out; any other failure ends the entry after its one
// message (an open preview keeps what was written, the direct print prints
// nothing), so a return that is not stored is said once and not printed.
//
// The fill: the five payment codes by the tax year, the head (signing date
// from DtL), the deposit date, the rows whose key cell is a number other
// than 0, the total always and its words when not 0, the five ticks and the
// two counts. The tax office's address and name are written each on its
// own.

#include "CF113205.h"
#include "ReturnEntry.h"
#include "rptF113205.h"

class COutF113205 final : public ReturnPrintout<rptF113205> {
  public:
    // Every control name the fill writes, for the layout checks.
    static QStringList writtenNames();
    // The five code labels in fill order and their captions for a tax year.
    static QStringList paymentCodes(qint16 taxYear);

  private:
    void entry(const ReturnCall& call) override;
    void pGetKPP(const QString& code) override;
};
