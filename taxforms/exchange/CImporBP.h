#pragma once
// The slip import engine: stores the checked rows of a slip exchange file as
// the slips of a period with their list lines, after creating the return and
// list headers the period lacks, and brings the lists and the return up to
// date; answers the lookups the import screens check a file against, and
// adds a file's counterparties to the partner table.
//
// The import of a whole file is one action (SlipImport), which calls the
// header build, the row member of every row and the recomputation inside one
// ActionScope. The engine holds no connection of its own: every statement
// runs on the connection of the action it is called in (Connection::current).
// Every member reports a failure through the message service (recorded on
// the caller's scope) and answers it in its result.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "CodeSets.h"
#include "SlipImportItems.h"
#include "mv/Database.h"

class CImporBP {
  public:
    // What a row member did with its row.
    enum class RowOutcome {
        Stored,         // the document was inserted (with its line when it has one)
        LineAdded,      // the document was stored before; its missing line was added
        AlreadyStored,  // nothing was missing
        NotImported,    // a form code the article does not have
        Failed,
    };

    // What one import keeps from row to row while it holds the write lock:
    // the profile, read once, the next line number of each list collection,
    // counted on in memory once read, and the file line of the row in hand,
    // which a failure's message names.
    struct RowContext {
        std::optional<SlipImportItems::Context> who;
        QHash<QString, qint64> nextSeq;
        int line = 0;
    };

    CImporBP();
    ~CImporBP();
    CImporBP(const CImporBP&) = delete;
    CImporBP& operator=(const CImporBP&) = delete;

    // ---- The interface, in its order ------------------------------------
    // The stock exchange and commodity additions and lookups belong to the
    // PPh 4(2) and PPh 22 imports. The additions take the names of the
    // caller's working list (the exchanges of pGetBursa and of the file, the
    // commodities of pGetKomoditi and of the file) and add each name the
    // table lacks (compared without case); the list's codes are never
    // stored. False after the message.
    bool pCreateNewBursa(const QStringList& rsTemp);
    bool pCreateNewKomoditi(const QStringList& rsTemp);
    mv::Recordset pGetBursa();
    mv::Recordset pGetKomoditi();

    // The slips of the article stored under the NPWP in the year and
    // correction (every month: `iMsPjk` is not read). No object after its
    // message.
    mv::Recordset pGetRecDbase(const QString& sNPWP, int iKodePasal, int iMsPjk, int iThPjk, int iKdPemb);
    // Adds the partner (NPWP, name, address, invoice code, taxpayer kind)
    // unless the table holds it by its keys: a nil NPWP by NPWP, name and
    // address, any other by the NPWP alone, compared without case. True when
    // it is stored (or was).
    bool pUpdateDataWP(const QStringList& varTypeDataWP);
    mv::Recordset pGetDataWP();
    // The payment numbers of the period's payment documents of the article.
    mv::Recordset pGetNTTP(const QString& sNPWP, int iKodePasal, int iMsPjk, int iThPjk, int iKdPemb);

    // The header build, the row and the recompute of each family are its
    // own, in its folder: these members call them through the family's
    // import part (SlipImportArticles) under the article key.

    // PPh 21/26 (52 columns).
    bool pBuildSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, RowContext* run = nullptr);
    RowOutcome pImporPPh21(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                           int iKdPemb, RowContext* run = nullptr);
    bool pUpdateSPTPPh21(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    // PPh 15 (15 columns): the shipping and airline slips, the PPh 24
    // entries and the self-paid foreign shipping and airline payments.
    bool pBuildSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, RowContext* run = nullptr);
    RowOutcome pImporPPh15(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                           int iKdPemb, RowContext* run = nullptr);
    bool pUpdateSPTPPh15(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    // PPh 4(2) (59 columns): one share-sale list per exchange of `rsTemp`;
    // the recomputation through the older return class or the 2009 one
    // (_per42), as the import's layout decision chose.
    bool pBuildSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                       RowContext* run = nullptr);
    RowOutcome pImporPPh4(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                          int iKdPemb, RowContext* run = nullptr);
    bool pUpdateSPTPPh4(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp);
    bool pUpdateSPTPPh4_per42(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                              const QStringList& rsTemp);

    // PPh 23/26: the older layout (56 columns) and the 2009 one (68).
    bool pBuildSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, CodeSets::Layout layout,
                        RowContext* run = nullptr);
    RowOutcome pImporPPh23(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                           int iKdPemb, RowContext* run = nullptr);
    RowOutcome pImporPPh23PER42(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                                int iKdPemb, RowContext* run = nullptr);
    bool pUpdateSPTPPh23(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    // PPh 22 (39 columns): one oil and gas list per commodity of `rsTemp`;
    // `bPemungut` when the agent is a collector.
    bool pBuildSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb, const QStringList& rsTemp,
                        bool bPemungut, RowContext* run = nullptr);
    RowOutcome pImporPPh22(const QStringList& strData, const QString& sNPWP, int iMsPjk, int iThPjk,
                           int iKdPemb, bool bPemungut, RowContext* run = nullptr);
    bool pUpdateSPTPPh22(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                         const QStringList& rsTemp);

    // The profile as the import stores it: npwp, name and address of its
    // first row, cleaned; empty texts without a row. Raises mv::Error
    // (invalid use of Null) for a column without a value.
    static SlipImportItems::Context readProfile(int month, int year, int correction);

    // One row of `article` and `width`: the document and its line, each
    // when missing; the row's failure is shown with its place in the file.
    // What the families' own row steps run.
    RowOutcome importRow(const QString& article, int width, const QStringList& row, const QString& npwp,
                         int month, int year, int corr, RowContext* run, bool collector = false);
    // The same without the message: raises mv::Error. Gives the row's form
    // code and its converted fields.
    RowOutcome storeRow(const QString& article, int width, const QStringList& row, const QString& npwp,
                        int month, int year, int corr, RowContext* run, QString* formCode,
                        QStringList* converted, bool collector = false);
    // " [<form code> <slip number>] (Baris Ke: <line>)", after a row's failure.
    static QString rowPlace(const QStringList& row, int line);

    // The exact queries of the existence tests and of the next line number,
    // for the plan tests.
    static const QString kDocumentTest;
    static const QString kLineTest;
    static const QString kPaymentTest;
    static const QString kPaymentLineSeq;
    static const QString kLastSeq;

  private:
    // The next document kind of one more list header of the form in the
    // period (over DS_FORM_INDUK, or DAT_SSP_PPh22 for ...SSP): the
    // greatest as a whole number + 1, two digits at least; "09" for the
    // first. Nothing after a failed query.
    std::optional<QString> pGetNewKdDoc(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                        const QString& sKdForm);
    std::optional<QString> pGetNewKdDocSSP(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                           const QString& sKdForm);
    std::optional<bool> IsRecordExist(const QString& sql, const mv::Params& params);
    std::optional<bool> IsIndukExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                     const QString& sKdForm, const QString& sNoBukti);
    std::optional<bool> IsIndukSSPExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb,
                                        const QString& sKdForm, const QString& sNoBukti);
    std::optional<bool> IsLampiranExist(int iMsPjk, int iThPjk, int iKdPemb, const QString& sKdForm,
                                        const QString& sNoBukti, int iCollNo);
    std::optional<bool> IsLampiranSSPExist(int iMsPjk, int iThPjk, int iKdPemb, const QString& sKdForm,
                                           const QString& sNoBukti, int iCollNo);

    // A payment and its line: the line first, the document with the line's
    // sequence number.
    RowOutcome storePayment(const SlipImportItems::Form& form, const SlipImportItems::Assembled& a,
                            const SlipImportItems::Context& who, const QString& npwp, int month, int year,
                            int corr, RowContext* run);
};
