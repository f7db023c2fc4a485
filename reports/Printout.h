#pragma once
// A printout class: pairs a form's designer with the business class that
// loads the document, and prints one document per call, in a preview
// window (pCetakSPT) or straight to the printer (pCetakSPTLNG). It reads
// the NPWP from the print context (mdlGeneral); the period, slip number and
// correction come with the call. No failure leaves an entry.
//
// Printouts register in PrintoutClasses by their exact form code, with
// "_2009" for the 2009 class of "F113203", "F113306" and "F113204".

#include <QString>
#include <QtGlobal>

#include "mv/Registry.h"

struct PrintExtras {
    QString strTemp;              // filter of the lists printed per value
    bool bolPjbt = true;          // officer rather than proxy (one list only)
    bool bDisplayDialog = false;  // never read: no direct print shows a dialog
};

class Printout {
  public:
    virtual ~Printout() = default;
    virtual void pCetakSPT(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                           const PrintExtras& extras) = 0;
    virtual void pCetakSPTLNG(qint16 iMsPjk, qint16 iThPjk, const QString& inb, qint16 iCorrSeq,
                              const PrintExtras& extras) = 0;
};

using PrintoutClasses = mv::Registry<Printout>;
