#pragma once
// The transfers of payment (PBK) addressed to the withholding agent: one row
// of `datGorvine` per document. A transfer belongs to the return of its
// destination NPWP, article, month and year; the number "-" marks the
// provisional transfer a window holds while a new one is entered.
//
// `rsPBKForm` holds what was loaded. The one transfer of `pGetListPBK` is a
// copy in memory: the setters change only that copy, and the table changes
// only in `pUpdate`. Members catch their own errors and report them through
// the message service (recorded on the open ActionScope); a check then gives
// no answer, never "found" or "not found".

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "mv/Database.h"

class CPBK {
  public:
    CPBK();
    ~CPBK();
    CPBK(const CPBK&) = delete;
    CPBK& operator=(const CPBK&) = delete;

    mv::Recordset rsPBKForm() const { return rsPBKForm_; }
    void rsPBKForm(const mv::Recordset& rs) { rsPBKForm_ = rs; }

    // The transfers of a return, in the order they were stored.
    bool pGetDaftarPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // True when a transfer of the return carries the number.
    std::optional<bool> PCheckPBK(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk,
                                  int iThPjk);
    // Stores the provisional transfer "-" of a return, addressed to the
    // agent of the profile; `sNoBuktiPBK` is not stored.
    bool pCreateNewPBK(int iPasal, const QString& sNoBuktiPBK, int iMsPjk, int iThPjk);
    // Loads one transfer into rsPBKForm (a copy in memory).
    bool pGetListPBK(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk, int iThPjk);
    // Writes the loaded transfer over the stored one of the key (its number
    // `strBukti` as loaded), or adds it with the record's destination when
    // there is none; a stored destination is kept. Empties rsPBKForm.
    bool pUpdate(const QString& sNPWP, int iKdPasal, int iMsPjk, int iThPjk, const QString& strBukti);
    // What a save or a number check shows when another transfer of the
    // return already carries the number (two lines).
    static QString numberTakenText();

    // The database's guard against a number stored twice: a unique index on
    // the key of the number test (destination NPWP, article, month, year,
    // number). It is made only while no number is doubled; otherwise
    // nothing changes and the doubled numbers come back, one line each, for
    // the user to mend. Empty once the index is there; nothing after its
    // message.
    std::optional<QStringList> pUniqueNumbers();

    // Deletes the transfers of the number; the number of rows deleted.
    std::optional<int> pDelPBKNew(const QString& sNPWP, int iPasal, const QString& sNoBuktiPBK, int iMsPjk,
                                  int iThPjk);

    // The old MAP codes and the payment types a transfer of the article may
    // name (21 and 23 without 0119).
    mv::Recordset aListKdJnsPjk(int iKodePasal);
    mv::Recordset aListKdJnsSetoran(int iKodePasal);

    // ---- Fields of the loaded transfer (in memory until pUpdate) ----------
    void aNoBuktiPBK(const QVariant& v);
    void aOptDasarPBK(const QVariant& v);
    QVariant aOptDasarPBK() const;  // empty after its message when unset
    void aDasarPBK(const QVariant& v);
    void aNomorPBK(const QVariant& v);
    void aNama(const QVariant& v);
    void aAlamat(const QVariant& v);
    void aNPWP(const QVariant& v);
    void aKodeJnsPjk(const QVariant& v);
    void aUraianJnsPjk(const QVariant& v);
    void aNomorSKPLB(const QVariant& v);
    void aKodeJnsSetoran(const QVariant& v);
    void aOptSKPLB(const QVariant& v);
    void aUraianLain(const QVariant& v);
    void aKetUraianLain(const QVariant& v);
    void aNamaTertuju(const QVariant& v);
    void aAlamatTertuju(const QVariant& v);
    void aNPWPTertuju(const QVariant& v);
    void aKodeJnsPjkTertuju(const QVariant& v);
    void aUraianJnsPjkTertuju(const QVariant& v);
    void aNomorSKPKB(const QVariant& v);
    void aKodeJnsSetoranTertuju(const QVariant& v);
    void aOptSKPKB(const QVariant& v);
    void aUraianLainTertuju(const QVariant& v);
    void aKetUraianLainTertuju(const QVariant& v);
    void aJumlahPBK(const QVariant& v);
    void aTempatPembuatanPBK(const QVariant& v);
    void aNamaPjbtKPP(const QVariant& v);
    void aNIPPjbtKPP(const QVariant& v);
    // The dates read 30/12/1899 after their message when unset.
    void aTanggalPBK(const QDate& d);
    QDate aTanggalPBK() const;
    void aTanggalBerlaku(const QDate& d);
    QDate aTanggalBerlaku() const;
    void aTanggalPembuatanPBK(const QDate& d);
    QDate aTanggalPembuatanPBK() const;

    // The payment documents of the period into the return: as
    // CSSP::pHitJumlahSSP, the same number by construction.
    bool pHitJumlahPBK(const QString& sNPWP, const QString& strNamaForm, int iMsPjk, int iThPjk, int iKdPemb);

    void aMsPjk(const QVariant& v);
    void aThPjk(const QVariant& v);
    void aMsPjkTertuju(const QVariant& v);
    void aThPjkTertuju(const QVariant& v);

    // The distinct (old code, new code) pairs and the distinct payment types
    // of the reference table.
    mv::Recordset aAllKdMAP();
    mv::Recordset aAllKJS();

  private:
    const mv::Connection& connection() const;
    mv::Recordset codeList(const QString& column, int article);
    void setText(const char* column, const QVariant& v);
    void setField(const char* column, const QVariant& v);
    QDate readDate(const char* column) const;

    mv::Connection cn_;
    std::optional<mv::Error> openError_;
    mv::Recordset rsPBKForm_;
};
