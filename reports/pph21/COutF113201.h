#pragma once
// Prints a stored PPh 21/26 return (F113201) on the two-page form
// rptF113201. Only the designer lives with the printout; each entry call
// creates the return, the amount-in-words object and the profile reader
// for itself, loads, fills in one pass and releases them.
//
// Preview: load, open the preview, fill. Direct print: load, fill, print.
// A fill that ends on a failure (no stored return, no profile) leaves an
// open preview with what was written and prints nothing.

#include <QStringList>
#include <memory>

#include "Printout.h"
#include "mv/report/Report.h"

class COutF113201 final : public Printout {
  public:
    COutF113201();
    ~COutF113201() override;
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

    std::shared_ptr<mv::report::Report> designer() const { return designer_; }

    // The sixteen payment-code captions of a tax year, in fill order: part B
    // rows 1 to 14, then the two final-tax rows.
    static QStringList paymentCodes(qint16 iThPjk);

  private:
    enum class Mode { Preview, Print };
    void entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, qint16 iCorrSeq);
    void pGetKPP(const QString& code);

    std::shared_ptr<mv::report::Report> designer_;
};
