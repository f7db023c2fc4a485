#pragma once
// The general data service: queries and commands for any caller, the slip
// number counters, whole-return deletion, the reference lists, the service
// reference tables and the layout test. Each instance holds its own
// connection for its whole life; record sets it returns belong to the
// caller and stay usable after the instance is gone.
//
// Every value reaches the database as a bound parameter. Members that the
// callers use as checks fail closed: a query that fails is reported as a
// failure, never as "found", "not found" or 0.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "CodeSets.h"
#include "mv/Database.h"

class CGeneralClass {
  public:
    // Opens the connection. On failure shows "<number>: Class_Initialize Sub:
    // <description>" and lives on without one; every later call then fails
    // with its own handling.
    CGeneralClass();
    ~CGeneralClass();
    CGeneralClass(const CGeneralClass&) = delete;
    CGeneralClass& operator=(const CGeneralClass&) = delete;

    // ---- Slip numbering ------------------------------------------------
    // The proposal for the next slip of an article: {six-digit sequence,
    // suffix, ""}. Nothing (after a message) when the counter row cannot be
    // read.
    std::optional<QStringList> pGetNoBuktiHdr(int intPasal);
    // The same proposal on a connection of the caller's; raises mv::Error.
    static QStringList counterProposal(const mv::Connection& connection, int intPasal);
    // A sequence as the counter table and the slip numbers hold it: its
    // digits, with zeros in front up to six characters.
    static QString sequenceText(double n);
    // Moves the article's counter after the slip numbered strNoBukti was
    // saved: only a number whose tail is the suffix exactly and whose first
    // six characters read as a higher whole number moves it. False (after a
    // message) when the counter could not be read or written.
    bool pUpdateNoNuktiHdr(int intPasal, const QString& strNoBukti);
    // The same move on a connection of the caller's (a slip's save, on its
    // own); raises mv::Error. A number the slip had before this save
    // (`newNumber` false) seldom moves the counter: the counter is then read
    // first rather than written at a guess; the move is the same.
    static void raiseCounter(const mv::Connection& connection, int intPasal, const QString& strNoBukti,
                             bool newNumber = true);

    // ---- General statements --------------------------------------------
    struct ExecResult {
        bool ok = false;
        int rows = 0;   // rows the statement touched
        QString error;  // the database's description when it failed
        explicit operator bool() const { return ok; }
    };
    // Runs a statement with its values bound to the "?" placeholders.
    // Shows nothing: the caller decides what a failure means.
    ExecResult pExecQuery(const QString& sSql, const mv::Params& params = {});
    // A query as an updatable record set; no object when it fails (nothing
    // shown; the description goes to `error` when asked for).
    mv::Recordset pGetRecordDbase(const QString& sSql, const mv::Params& params = {},
                                  QString* error = nullptr);

    // The distinct documents of a family's return period and correction with
    // their descriptions, by form, document kind and number.
    mv::Recordset aGetList(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk,
                           int iKdPembtln);

    // What aMaxKdPembetulan answers when its query failed: no correction has
    // this number, and -1 already means "no such return".
    static constexpr int kQueryFailed = -2;
    // The latest correction of a return; -1 when it was never created.
    int aMaxKdPembetulan(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, const QString& skdform,
                         int iThPjk);

    // Deletes a return with all its documents and list lines and, for the
    // first submission (correction 0), the period's payments (SSP and PBK).
    // All of it or nothing: true only when the whole deletion landed.
    bool pDelete(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk, int iKdPembtln);

    // The form code of a slip known by its number and article: empty when no
    // slip or more than one holds the number; nothing when the query failed.
    std::optional<QString> pGetKdForm(const QString& sNPWP, const QString& strBukti, int iMsPjk, int iThPjk,
                                      int iKdPembtln, int iKdPasal);

    // The partner table row of a counterparty (NPWP, name, address).
    mv::Recordset pCheckNPWP(const QString& strNPWP);

    // ---- Reference lists -----------------------------------------------
    // Form records of the period's daily share-sale list headers (one per
    // stock exchange) and of its oil and gas list headers (one per
    // commodity, by PENJUALAN).
    mv::Recordset aListBursa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    mv::Recordset aListKomoditi(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    // The PPh 22 commodities by name.
    mv::Recordset pGetKomoditi();
    // True when no commodity or service of any article carries the name;
    // false when one does or the check failed.
    bool pCheckPenjualan(const QString& sPenjualan);
    bool checkKomoditi(const QString& sNamaKomoditi);
    // The same with no answer after a failed count (its message shown).
    std::optional<bool> pKomoditiFree(const QString& sNamaKomoditi);
    // Whether a stored oil and gas SSP or list header holds the PPh 22
    // commodity name (trimmed, letter case aside); no answer after a failed
    // read (its message shown).
    std::optional<bool> komoditiDipakai(const QString& sNamaKomoditi);
    // Adds a PPh 22 commodity without a rate. True when it was stored.
    bool pAddPenjualan(const QString& sPenjualan);
    // Adds a PPh 22 commodity (bAdEdit false) or renames the one called
    // sOldKomoditi (true); the rate may be typed with "," or ".". True when
    // the change was stored. A new code is KomoditiCode::next. A rename of a
    // commodity a stored SSP holds is refused, and a change that found no
    // row says so; a change of the rate alone is always taken.
    bool addKomoditi(const QString& sKomoditi, const QString& sTarif, bool bAdEdit,
                     const QString& sOldKomoditi);
    // The PTKP and minimum-wage rows valid on a day (both ends included),
    // the period that starts latest first (then the highest code): on the
    // day one period ends and the next begins, the newer one applies.
    mv::Recordset pGetPTKP(const QDate& dtDate);
    mv::Recordset pGetUMP(const QDate& dtDate);
    // The same for a computation that needs the row: positioned on the first
    // row valid on the day. When no period covers the day the computation
    // cannot go on: one message names the table and the day, and the result
    // is empty (as it is after a failed read, which showed its error);
    // `missing`, when given, tells the first case from the second, so that
    // the caller can take the user to the table.
    std::optional<mv::Recordset> ptkpRowOn(const QDate& dtDate, bool* missing = nullptr);
    std::optional<mv::Recordset> umpRowOn(const QDate& dtDate);
    // The PPh 23 service types valid on a slip date.
    mv::Recordset rsListJasa(int intTglBP, int intMsPjk, int intThPjk);
    mv::Recordset rsListJasa_PER70_2009();
    // The other services a 2009-layout document offers for a tax year: the
    // Pasal 23 rows of REF_JASA_PMK244 from 2009, of REF_JASA_PER70_2007
    // before, without the codes "01" to "03", by code. Shows nothing: after
    // a failure the set is null and each caller decides what to show.
    mv::Recordset rsJasaLain(int taxYear);

    // ---- Service reference tables --------------------------------------
    // These answer only through their result and show nothing.
    bool CheckNewRefJasa();
    bool CheckNewRefJasaPer70_2007();
    bool CheckNewRefJasaPMK244();
    bool CreateNewRefJasa();
    bool CreateNewRefJasaPMK244();
    bool CreateNewRefJasaPer70_2007();
    // One line of a service reference file: code;name;article;rate[;...].
    bool InsertDataNewRefJasa(const QString& strData);
    bool InsertDataNewRefJasaPer70_2007(const QString& strData);
    bool InsertDataNewRefJasaPMK244(const QString& strData);
    // Rewrites the schema of the older PPh 23/26 return layout. False (after
    // a message) when the statement was refused.
    bool UpdateSchemaF113203();
    // The tax-office history of a move to another office: whether its table
    // can be read, and its creation where it cannot.
    bool CheckKPPHistory();
    void CreateKPPHistory();
    // The schema text that UpdateSchemaF113203 writes.
    static QString schemaF113203();

    // ---- Layout test ---------------------------------------------------
    // Whether a layout after the first applies to a return period: by the period and,
    // for a stored return, by the item count of its form data text. False
    // after a message when the texts or the stored return cannot be read.
    bool IsNewSchema(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                     const QString& stringPembetulan, const QString& sNPWP, const QString& sNamaForm);
    // The same test for a caller that goes on to load the return itself (the
    // printouts): a period without a stored return answers false without a
    // word, so that the load says once that the return is missing. Other
    // failures are shown as above.
    bool IsNewSchemaOfLoaded(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                             const QString& stringPembetulan, const QString& sNPWP, const QString& sNamaForm);

    // The layout itself, as the two tests above find it (the family's first
    // layout where they answer false for a failure).
    CodeSets::Layout LayoutOf(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                              const QString& stringPembetulan, const QString& sNPWP,
                              const QString& sNamaForm);
    CodeSets::Layout LayoutOfLoaded(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                    const QString& stringPembetulan, const QString& sNPWP,
                                    const QString& sNamaForm);

    // The layout of a stored return by its form code and form data text, its
    // period's layout given: a return keeps the layout whose item count its
    // text holds (CodeSets::storedLayout).
    static CodeSets::Layout storedLayout(CodeSets::Layout periodLayout, const QString& datForm);

  private:
    CodeSets::Layout layoutTest(const QString& stringZuvuPajak, const QString& stringTahunPajak,
                                const QString& stringPembetulan, const QString& sNPWP,
                                const QString& sNamaForm, bool reportMissing);
    // These raise their errors: the deletion reports them once and keeps
    // nothing of a half-done deletion.
    bool pCheckDokumen(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk, int iKdPembtln);
    void pDeleteSSP(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk);
    void pDeletePBK(const QString& sNPWP, const QString& sJnsSpt, int iMsPjk, int iThPjk);

    bool checkRefJasa(const QString& table);
    bool createRefJasa(const QString& table);
    bool insertRefJasa(const QString& table, const QString& strData);
    mv::Recordset listHeaders(const QString& table, const QString& listCode, const QString& sNPWP, int iMsPjk,
                              int iThPjk, int iKdPemb);

    mv::Connection cn_;
};
