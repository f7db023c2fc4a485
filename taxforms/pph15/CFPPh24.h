#pragma once
// The PPh 24 credit entries of a PPh 15 return period (form "PPh24",
// document kind "05", tax kind "118"): one item of foreign income with its
// country, gross, foreign tax and the creditable PPh 24. Each entry is a
// document of its own, a line of chapter 2 of the slip list D113209 and a
// part of the return's B2C5 (row 2c) and C4 (one attached document).
//
// A new entry starts on the period's provisional entry (number ""), which
// stays in the store after a save for the window's next new entry; a
// leftover one that no window holds is cleared first, one that another
// window holds is never taken over. Every save gives the entry a fresh
// number: the highest of chapter 2 + 1 (pGetMaxSeqNo), gaps left.
//
//     new:    pCreatePPh24Hdr(npwp, name, m, y, c, "", "m;y;;npwp;name;address;c"),
//             pGetPPh24(npwp, m, y, c, ""), pAssignStatus(true, false, false),
//             pAssignOldValues(), Inisialisasi()
//     chosen: pGetPPh24(npwp, m, y, c, number), pAssignStatus(false, true, false),
//             pAssignOldValues()
//     save:   storeEntry(npwp, name, address, m, y, c, opened, editing ? 1 : 0),
//             which is aSequence(*pGetMaxSeqNo(m, y, c, 2)), pUpdate()
//             (document and return), pCreateD113209Br(...) (list line),
//             then the list's totals moved by the line (CD113209::movePPh24)
//     delete: pDelete(...) (line, document, list totals and return, one
//             action); pUpdAfterDelete is its second half
//
// Members that write answer whether they landed, in an ActionScope nested
// in the caller's; every failure has been shown (or recorded on the
// caller's scope) by then.
//
// Record (schema "PPh24"): MS_PAJAK, TH_PAJAK, SEQ, NPWP, NmWP, ALMP,
// KD_PEMBETULAN_KE, NegSP, JmlBruto, JmlPjkLN, PPh24, INVOICE.

#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "SlipDocument.h"

struct LineChange;

class CFPPh24 : public SlipDocument {
    MV_CELL_NAMES(CFPPh24)

  public:
    CFPPh24();
    ~CFPPh24() override;

    mv::Recordset rs15Form() const { return record_; }
    void rs15Form(const mv::Recordset& rs) { record_ = rs; }

    using SlipDocument::pAssignStatus;
    // Keeps the entry's number ("-" while SEQ is empty) and its PPh24 (0
    // when empty) as the old values.
    bool pAssignOldValues() override;
    // Saves the entry under its SEQ: its document (found under the old
    // number, else added with today's record dates and an empty NIP), then
    // B2C5 and C4 of the return by the status, as one action.
    bool pUpdate();
    // The next number of chapter `iCollNo` of the period and correction;
    // nothing after a failure.
    std::optional<double> pGetMaxSeqNo(int iMsPjk, int iThPjk, int KdP, int iCollNo);
    // The entry's list line, as one action: with FlagdUpd 1 the lines of
    // `iNOBUKTI` in the chapter go first; the new line carries dSeq as its
    // SEQ and number and the text datForm1 ";" dSeq ";" datForm2. With
    // `change`, what the write took out and stored is kept there.
    bool pCreateD113209Br(double dSeq, int iMsPjk, int iThPjk, int KdP, int iCollNo, const QString& iNOBUKTI,
                          const QString& datForm1, const QString& datForm2, int FlagdUpd,
                          LineChange* change = nullptr);
    // The entry window's save, as one action: the entry under the next
    // number of chapter 2 (pGetMaxSeqNo, aSequence, pUpdate: its document
    // and the return), its list line (pCreateD113209Br with "month;year"
    // and the agent's NPWP, name and address followed by the saved record's
    // NegSP, JmlBruto, JmlPjkLN and PPh24; with FlagdUpd 1 the lines of
    // `iNOBUKTI` go first), then the list's header of the period and
    // correction alone with II3, II4 and II5 moved by the lines the write
    // took out and the one it stored (CD113209::movePPh24), stored.
    bool storeEntry(const QString& sNPWP, const QString& sNmWP, const QString& sAlm, int iMsPjk, int iThPjk,
                    int KdP, const QString& iNOBUKTI, int FlagdUpd);
    // The provisional entry of the period with the text `sStr` (seven items:
    // month; year; ; NPWP; name; address; correction) when it is not stored.
    // `sNmWP` is not used.
    bool pCreatePPh24Hdr(const QString& sNPWP, const QString& sNmWP, int iMsPjk, int iThPjk, int iKdP,
                         const QString& iNoBuk, const QString& sStr);
    // Loads the entry numbered `sbukti` (an empty record when none is).
    bool pGetPPh24(const QString& sNPWP, int iMs_Pjk, int iTh_Pjk, int iCorrSeq, const QString& sbukti);

    // ---- Cells (in memory; a failure shows and keeps the cell).
    // A cell by its name, taken by the rule the entry's table gives it
    // (Family15::Rule15): the amounts and the number converted with
    // vb::CDbl first, the others as given.
    void set(const char* cell, const QVariant& v);
    void aNPWP(const QVariant& v) { set(named<"NPWP">(), v); }
    void ajmlBruto(const QVariant& v) { set(named<"JmlBruto">(), v); }
    void aJmlPjkLN(const QVariant& v) { set(named<"JmlPjkLN">(), v); }
    void aPPh24(const QVariant& v) { set(named<"PPh24">(), v); }
    void aSequence(const QVariant& v) { set(named<"SEQ">(), v); }
    void aNMWP(const QVariant& v) { set(named<"NmWP">(), v); }
    // The entry's address, ALMP.
    void aALM(const QVariant& v) { set(named<"ALMP">(), v); }
    void aKdP(const QVariant& v) { set(named<"KD_PEMBETULAN_KE">(), v); }
    QVariant aKdP() const;
    QVariant gSeq() const;
    void aINVOICE(const QVariant& v) { set(named<"INVOICE">(), v); }
    void aNegSP(const QVariant& v) { set(named<"NegSP">(), v); }
    // JmlBruto, JmlPjkLN and PPh24 to 0 where they are empty.
    bool Inisialisasi();

    // Deletes the document rows of the eight values (the discard of a
    // provisional entry); the list and the return are not touched.
    bool pDelete_Bukti(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                       int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // B2C5 and C4 of the period's return moved by the status and the old
    // values, the return totalled and stored.
    bool pUpdF113205();
    // Deletes a saved entry, as one action: its list line, its document, the
    // list's PPh 24 totals and the return. Refused when no entry bears the
    // number.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // The list's PPh 24 totals and the return after a deletion (pDelete
    // runs it): the totals lose what the lines the deletion took out held.
    bool pUpdAfterDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                         int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);

  protected:
    Unreadable unreadable(int month, int year, int corr) const override;
    DocumentStore::DeleteTexts deleteTexts(const QString& sNoBukti) const override;
    bool carry() override;

  private:
    void setNumber(const char* cell, const QVariant& v);

    QString oldNumber_ = QStringLiteral("-");
    double oldCredit_ = 0;
    // The period of the entry last saved or deleted.
    Period period_;
};
