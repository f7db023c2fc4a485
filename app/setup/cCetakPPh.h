#pragma once
// The documents the batch print offers: the stored documents of one
// article, tax period and correction of the agent in use, narrowed by group
// (return, lists, slips) and by a slip-number range, and the descriptions of
// the document kinds that label them. Reads only; every value is bound.
//
// Failures show "<number>: <description>" and give an empty result.

#include <QString>

#include "mv/Database.h"

class cCetakPPh {
  public:
    cCetakPPh();

    // Every row of DS_REF_JENIS_PAJAK (KD_JENIS_PAJAK, KD_DOK_SPT, URAIAN).
    mv::Recordset aGetList();

    // The documents to offer, read-only, with the twelve document-store
    // columns. `strJnsPajak` is the article's return form code ("F113201" to
    // "F113205"), `sZuvuPajak` the period "MM/YYYY". No group flag, or all
    // three, select every group; `bFilter` changes nothing. The range
    // applies to slips only and leaves only slips; its bounds are padded to
    // six digits. Provisional slips are never offered.
    mv::Recordset aListZuvuPajak(const QString& strJnsPajak, bool bFilter, bool bInduk,
                                 const QString& sZuvuPajak, bool bDaftar, bool bBuktiPotong,
                                 const QString& strKdPemb, const QString& strJenisWP, bool bFtrBP,
                                 const QString& dBP0, const QString& dBP1);

    // The seventh item of the stored text of one PPh 22 list (`D113202`, from
    // the oil and gas payments, or `D113207`) of the period, which the batch
    // print hands to its printout as a filter; empty when there is none.
    QString listFilter(const QString& npwp, const QString& form, int month, int year, int correction,
                       const QString& documentKind) const;
    // That item of a list's stored text: its commodity or stock exchange.
    static QString filterItem(const QString& datForm);

  private:
    // The slip-number suffix of an article: its numbering setting, else the
    // suffix the numbering itself starts from.
    QString pGetFormatString(int article);

    mv::Connection cn_;
};
