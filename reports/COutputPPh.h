#pragma once
// The one way into printing: a window hands over a stored document by NPWP,
// form code, period, slip number and correction; the dispatcher writes the
// print context, picks the printout of the form code (and, for the forms
// that exist in two layouts, the layout) and calls its preview or its
// direct-print entry. Form codes compare exactly, letter case included; a
// code without a printout prints nothing and shows nothing.
//
//     auto out = mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
//     out->pCetakSPT(request);      // preview
//     out->pCetakSPTLNG(request);   // printer
//
// The positional forms take the same values one by one.
//
// No failure reaches the caller: each is shown once and the call returns.

#include <QString>
#include <QtGlobal>

#include "CodeSets.h"
#include "mv/ReportDispatcher.h"

// Registered under "COutputPPh" in mv::ReportDispatchers.
class COutputPPh : public mv::ReportDispatcher {
  public:
    COutputPPh();
    ~COutputPPh() override;

    void pCetakSPT(const mv::PrintRequest& request) override;
    // Ignores the officer flag and the date option.
    void pCetakSPTLNG(const mv::PrintRequest& request) override;

    void pCetakSPT(QString sNPWP, QString sKDForm, qint16 iMsPjk, qint16 iThPjk, QString sNb, qint16 iCorrSeq,
                   QString strTemp = {}, bool bolPjbt = true, qint16 intTgl = 1);
    void pCetakSPTLNG(QString sNPWP, QString sKDForm, qint16 iMsPjk, qint16 iThPjk, QString sNb,
                      qint16 iCorrSeq, QString strTemp = {});

    // A known code whose printout (of either layout, where there are two) is
    // registered.
    bool canPrint(const QString& formCode) const override;

    // The codes the dispatcher knows, exactly as the windows pass them.
    static const QStringList& formCodes();

  private:
    enum class Entry { Preview, Direct };
    void dispatch(Entry entry, const QString& sNPWP, const QString& sKDForm, qint16 iMsPjk, qint16 iThPjk,
                  const QString& sNb, qint16 iCorrSeq, const QString& strTemp, bool bolPjbt, qint16 intTgl);

    CodeSets::Layout layout_;  // kept between calls, set afresh before each use
};
