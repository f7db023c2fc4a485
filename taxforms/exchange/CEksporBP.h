#pragma once
// Writes the withholding slips of one article, NPWP, period and correction
// to the article's slip exchange file "<DDMMYYYY>_<month><year><correction>
// _REdEvuv<article>.CSV" in the chosen folder. Title lines and row writers
// come from the article's entry in SlipExportArticles.
//
// The file is built in memory in one pass over the documents and replaces
// an older one only once it is whole: a document that cannot be written
// fails the export, names the document, and leaves no file.

#include <QString>

#include "ExchangeFile.h"

class CEksporBP {
  public:
    struct Result {
        bool written = false;
        QString path;
        int lines = 0;  // data lines, the title line left out
    };

    CEksporBP();
    ~CEksporBP();
    CEksporBP(const CEksporBP&) = delete;
    CEksporBP& operator=(const CEksporBP&) = delete;

    // Shows the success message itself, or the one message of a failure.
    Result pEksporPPh(const QString& sNPWP, int iKodePasal, const QString& sMsPjk, const QString& sThPjk,
                      int iKdPembetulan, const QString& strFileName, const QString& strJenisWP);

  private:
    ExchangeFile::OwnConnection cn_;
};
