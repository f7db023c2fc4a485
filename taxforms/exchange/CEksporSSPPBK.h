#pragma once
// Writes the payment slips (SSP) and transfers of payment (PBK) of one
// article and period to an SSP/PBK exchange file. The file is built in
// memory and replaces an older one of that name only once it is whole: a
// failure leaves the older file's bytes as they were and never a part of
// a file.
//
// Provisional transfers ("-") and payment type 390 are never exported.

#include <QString>

#include "ExchangeFile.h"

class CEksporSSPPBK {
  public:
    struct Result {
        bool written = false;
        int ssp = 0;  // SSP lines in the file
        int pbk = 0;  // PBK lines in the file
    };

    CEksporSSPPBK();
    ~CEksporSSPPBK();
    CEksporSSPPBK(const CEksporSSPPBK&) = delete;
    CEksporSSPPBK& operator=(const CEksporSSPPBK&) = delete;

    // Writes the file; a failure shows its one message. Any article other
    // than 21, 22, 23 or 4 takes the payment codes of PPh 15.
    Result pEksporSSPPBK(const QString& sNPWP, int iKodePasal, int iMsPjk, int iThPjk,
                         const QString& strFileName);

  private:
    ExchangeFile::OwnConnection cn_;
};
