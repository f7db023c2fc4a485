#pragma once
// Prints a stored 2009-layout PPh 23/26 return (F113203, periods from
// November 2008) on the one-page form rptF113203_2009. Only the designer
// lives with the printout; each entry creates the return, the amount-in-words
// object, the profile reader and the general data object with its services
// lists for itself, fills in one pass and releases them.
//
// Preview: load, open the preview, fill under ResumeNext (every failure
// shows its message and the fill goes on; a return or profile without a row
// ends it after its one message). Direct print: load, fill under SkipEmpty
// (a failure other than an empty value ends it and nothing prints), print.

#include <memory>

#include "Printout.h"
#include "mv/report/Report.h"

class COutF113203_2009 final : public Printout {
  public:
    COutF113203_2009();
    ~COutF113203_2009() override;
    void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                   const PrintExtras& extras) override;
    void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                      const PrintExtras& extras) override;

    std::shared_ptr<mv::report::Report> designer() const { return designer_; }

  private:
    enum class Mode { Preview, Print };
    void entry(Mode mode, qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq);
    void pGetKPP(const QString& code);

    std::shared_ptr<mv::report::Report> designer_;
};
