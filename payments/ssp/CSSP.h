#pragma once
// The payment slips (SSP) of every return family and the payment-code
// reference table that turns the older four-digit account codes into the
// new six-digit ones. Each object holds its own connection.
//
// A slip is identified by eight values together: key, article, NPWP, period
// ("MMYYYY"), MAP code, payment type (KJS), payment date and receipt number
// (NTPP, "0000000000000000" for a slip without one). Payment dates are
// calendar days. Members catch their own errors and report them through the
// message service (recorded on the open ActionScope); the checks and counts
// then give no answer at all, so that no caller acts on a failed lookup as
// if it had found something or nothing.

#include <QDate>
#include <QString>
#include <optional>

#include "mv/Database.h"

class CSSP {
  public:
    // Opens the connection; without one every member fails (the reference
    // table members answer false).
    CSSP();
    ~CSSP();
    CSSP(const CSSP&) = delete;
    CSSP& operator=(const CSSP&) = delete;

    // The slips of a return, oldest payment first, each once, with the new
    // account code `KDMAP_BARU` of its pair (else of its old code's first
    // reference row, else empty). No object after a failure.
    mv::Recordset aListSSP(const QString& sNPWP, const QString& sMsPjk, const QString& strKdForm);
    // The reference rows a slip of the return may take, by old code, then
    // payment type; every row for an unknown form code.
    mv::Recordset aListMAP(const QString& strKdForm);
    // The profile table.
    mv::Recordset aDetailWP();

    // The key of a new slip without receipt number: the highest key of the
    // slips without one that share the other values, plus 1; 0 for the first.
    std::optional<double> pGetMaxKey(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                     const QString& sKdMAP, const QString& KdJnsStr, const QDate& dtTglSSP);
    // True when no slip matches all eight values.
    std::optional<bool> pCheck(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                               const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                               const QDate& dtTglSSP, double dTableKey);
    // Stores one slip. False after its message.
    bool pCreateSSP(int intKdPasal, const QString& sNPWP, const QString& sMsPjk, const QString& sKdMAP,
                    const QString& sNTPP, double dJumlah, const QString& KdJnsStr, const QDate& dtTglSSP,
                    double dTableKey);
    // The slip of the eight values with `KDMAP_BARU` of its pair; no row
    // when the reference table lacks the pair.
    mv::Recordset aGetSSP(int intKdPasal, const QString& sNPWP, const QString& sMsPjk, const QString& sKdMAP,
                          const QString& sNTPP, const QString& KdJnsStr, const QDate& dtTglSSP,
                          double dTableKey);
    // Deletes the slips of the eight values; the number of rows deleted.
    std::optional<int> pDelete(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                               const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                               const QDate& dtTglSSP, double dTableKey);
    // Writes the number of payment documents of the period into the
    // return's attachment cell and stores the return, in one action. True
    // when it landed, or when the form code names no registered return.
    bool pHitJumlahSSP(const QString& sNPWP, const QString& strNamaForm, int iMsPjk, int iThPjk, int iKdPemb);
    // Rewrites the slip of the old values with the new key, MAP, KJS, date,
    // NTPP and amount; NPWP, article and period never change. The number of
    // rows rewritten.
    std::optional<int> pUpdateSSP(const QString& sKdMAP, const QString& sNTPP, double dJumlah,
                                  const QString& KdJnsStr, const QDate& dtTglSSP, double dTableKey,
                                  const QString& sKdMAPOld, const QString& sNTPPOld,
                                  const QString& KdJnsStrOld, const QDate& dtTglSSPOld, double dTableKeyOld,
                                  const QString& sNPWPOld, const QString& sMsPjkOld, int intKdPasal);
    // True when no slip matches the seven values, whatever its key.
    std::optional<bool> pCheckUpdate(int intKdPasal, const QString& sNPWP, const QString& sMsPjk,
                                     const QString& sKdMAP, const QString& sNTPP, const QString& KdJnsStr,
                                     const QDate& dtTglSSP);

    // ---- Recap of the slips paid within a range of dates -----------------
    // The MAP codes (`KDMAP`) or the payment types (`KD_JNS_BYR`) of the
    // older reference table REF_SSP that a recap of the article offers,
    // ascending, each once.
    mv::Recordset aRekapMAP(int article);
    mv::Recordset aRekapKJS(int article);
    // The NPWP's slips of the article paid from `from` to `to` (calendar
    // days, whatever their period), of the MAP code and the payment type
    // given, an empty one standing for the article's recap list; oldest
    // payment first, with KdMAP, KdJnsStr, TglSSP, NTPP and JmlByr.
    mv::Recordset aRekapSSP(const QString& sNPWP, int article, const QDate& from, const QDate& to,
                            const QString& sKdMAP, const QString& KdJnsStr);

    // ---- Payment-code reference table ------------------------------------
    // These show nothing and answer only through their result.
    // True when the table exists, whether or not it holds rows.
    bool CheckNewRefSSP();
    // True when the table was created (false when it exists already).
    bool CreateNewRefSSP();
    // One line of the reference file: old code;new code;payment type;name of
    // the payment type;name of the account[;...]. True when the line's row
    // is in the table afterwards: stored now, or skipped because its key
    // (new code and payment type) is already there.
    bool InsertDataNewRefSSP(const QString& strData);

    // The old-code and payment-type pair of a line of the payment-code file
    // (old code;new code;payment type;...) into the recap's table REF_SSP,
    // unless the pair is there already; a line without an old code adds
    // nothing. False when the line is not whole or the pair cannot be stored
    // (a code too long for the table).
    bool InsertDataRefSSP(const QString& strData);

    // The receipt number of a slip that has none.
    static QString noNtpp() { return QStringLiteral("0000000000000000"); }

  private:
    const mv::Connection& connection() const;
    mv::Connection cn_;
    std::optional<mv::Error> openError_;
};
