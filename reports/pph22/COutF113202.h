#pragma once
// Prints a stored PPh 22 return (F113202) on the one-page form rptF113202:
// the designer lives with the printout, each entry creates and releases the
// return, the amount-in-words object and the profile reader
// (ReturnEntry.h). Both entries fill under SkipEmpty, so the preview and
// the direct print give the same page: the payment codes by the tax year,
// the head, lines 1 to 6b by their bases (6a and 6b without a tariff), the
// total always and its words when not 0, the attachments' ticks and counts.
// A period without a return shows the loader's one message: the preview
// keeps the payment codes alone, the direct print prints nothing.

#include <QStringList>

#include "ReturnEntry.h"
#include "rptF113202.h"

class COutF113202 final : public ReturnPrintout<rptF113202> {
  public:
    // The eight payment-code labels in the order of the lines (1, 2, 3, 4a,
    // 4b, 5, 6a, 6b) and their captions for a tax year.
    static const QStringList& codeLabels();
    static QStringList paymentCodes(qint16 taxYear);
    // Every control name the fill writes, for the layout checks.
    static QStringList writtenNames();

  private:
    void entry(const ReturnCall& call) override;
    void pGetKPP(const QString& code) override;
};
