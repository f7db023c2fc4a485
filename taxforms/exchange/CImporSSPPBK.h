#pragma once
// Stores the lines of an SSP/PBK exchange file as payment slips (datSSP)
// and transfers of payment (datGorvine) of the agent in the profile, and
// brings the payment count of the article's latest return up to date.
//
// The import screen opens the one ActionScope of the whole import; every
// member reports a failure through the message service (recorded on that
// scope) and answers it in its result, so the screen rolls everything back.

#include <QString>
#include <QStringList>
#include <optional>

#include "CodeSets.h"
#include "ExchangeFile.h"

class CImporSSPPBK {
  public:
    enum class Outcome { Stored, Skipped, Failed };

    CImporSSPPBK();
    ~CImporSSPPBK();
    CImporSSPPBK(const CImporSSPPBK&) = delete;
    CImporSSPPBK& operator=(const CImporSSPPBK&) = delete;

    // The stored transfers and payment slips of a period (the slips within
    // the article's code sets, earliest first). No object after a failure.
    mv::Recordset pGetPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    mv::Recordset pGetSSP(const QString& sNPWP, int iKodePasal, const QString& sMsPjk);

    // Stores one line of eight fields under the period `iMsPjk`/`iThPjk`.
    // A document already stored is skipped, as is a kind code that begins
    // with neither "SSP" nor "PBK". A value its table cannot hold (a date
    // not "DD/MM/YYYY", an amount the row check refuses, a text longer than
    // its column) fails, as does an empty profile NPWP.
    Outcome pImporSSPPBK(const QStringList& strData, int iMsPjk, int iThPjk);

    // The latest correction of the return; -1 when there is none,
    // CGeneralClass::kQueryFailed when the query failed.
    int aMaxKdPembetulan(const QString& sNPWP, const QString& skdform, int iMsPjk, int iThPjk);

    // Writes the period's payment count into the latest correction of the
    // article's return, with its tick set, through the return class of the
    // layout that correction is stored in. True when that landed or when
    // the period has no return.
    bool pUpdateSPT(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // The same for one article and layout.
    bool pUpdateSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh23_2009(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh4_2009(const QString& sNPWP, int iMsPjk, int iThPjk);
    bool pUpdateSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk);

  private:
    struct Profile {
        QString npwp, name, address;
    };
    const mv::Connection& connection() const { return cn_.get(); }
    // The profile, read at the first line an object stores: one object
    // stores one import, inside one action, during which it cannot change.
    const Profile& profile();
    Outcome storeSlip(const QStringList& f, int article, const QString& period, const Profile& who);
    Outcome storeTransfer(const QStringList& f, int article, const Profile& who);
    // Without a layout given, the stored correction's decides.
    bool updateReturn(const QString& formCode, std::optional<CodeSets::Layout> layout, const QString& npwp,
                      int month, int year);

    ExchangeFile::OwnConnection cn_;
    std::optional<Profile> profile_;
};
