#pragma once
// The PPh 22 monthly return (form F113202, tax kind "112", its 42-item
// record read with the schema "F113202"): creates the return of a period
// with the empty headers of the family's four kinds of list, loads it into
// its form record, reaches its cells, normalises and totals it, fills its
// default rates, stores it, copies the family into the next correction
// (also from the NPWP held before a move) and counts the period's payment
// documents. Members stand in the order of the class's interface; the store,
// the default rate, the correction copies and the payment counts are those
// of every family kept in both stores (TwoStoreReturn).
//
// Members that write or compute answer whether their work landed, values
// answer nothing after a failed read; every failure has been shown (or
// recorded on the caller's ActionScope) by then. Members that write open an
// ActionScope of their own, nested in the caller's when there is one. Cell
// members work on the loaded record in memory until pUpdate; a failure shows
// one message and leaves the cell as it was:
//   - amount and rate setters store the value as a number (Null as 0),
//     unrounded; only the base
//     and rate setters of lines 3 and 5 compute: B35 (B55) = rate x base x
//     0.01, unrounded, Null when either is empty;
//   - aC2, aC3, the tick and the date setters store the value as given;
//   - number getters read the cell; an empty cell shows invalid use of Null
//     and reads 0; aTotB, the tick getters and the variant getters give the
//     cell, Null when empty, without a message;
//   - aB11 get stores an empty text into an empty cell first.
// Cells are found by name without regard to case.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "TwoStoreReturn.h"
#include "mv/Database.h"

class CF113202 : public TwoStoreReturn {
    MV_CELL_NAMES(CF113202)

  public:
    CF113202();
    ~CF113202();
    CF113202(const CF113202&) = delete;
    CF113202& operator=(const CF113202&) = delete;

    // The record of the loaded return and its stored row.
    mv::Recordset rs22Form() const { return core_.form(); }
    void rs22Form(const mv::Recordset& rs) { core_.setForm(rs); }
    mv::Recordset rs22Hdr() const { return core_.row(); }
    void rs22Hdr(const mv::Recordset& rs) { core_.setRow(rs); }

    // Creates the return of a period (kept when it exists) with the headers
    // of its lists: D113204, D113203, DImporDbyrSdr and one D113202 per
    // PPh 22 commodity in the order of their codes (the six defaults first
    // when the commodity table has none). A header is kept while the return
    // or a line of its list is there; a bare leftover is replaced. The
    // D113203 and D113202 headers name the agent only for a collector
    // (`strJenisWP`). Refused: a period and correction held under another
    // NPWP, a commodity without a name. `snmForm` and `sNoBukti` are not used.
    bool pCreateF113202Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor,
                           const QDate& dTgl_Rekam, const QString& strJenisWP);
    // Loads the return by NPWP, form, month, year and correction (the two
    // texts read as numbers); document kind and tax kind take no part. A
    // period without a return shows one message and gives false.
    bool pGetF113202(const QString& sNPWP, int NBulan, const QString& NTahun, const QString& Pembetulan);
    // Defaults, whole rupiah and TotB. `nrec` is not used.
    bool pHitPjk3202(int nrec = 1);
    // The same for a return no window shows (the one a slip's save carries
    // into): an amount already whole is not written again, since that would
    // change nothing and no one watches the record.
    bool computeUnwatched() { return compute(false); }

    // ---- Cells.
    // A cell of the return by its name in the return's table, taken by the
    // table's rule for it (Rule22): stored as given, stored as a number
    // (Null as 0), or a typed line's base or rate followed by its tax.
    void set(const char* cell, const QVariant& v);
    QString aB11();
    void aB11(const QString& v) { set(named<"B11">(), v); }
    void aB13(const QVariant& v) { set(named<"B13">(), v); }
    double aB14() const;
    void aB14(const QVariant& v) { set(named<"B14">(), v); }
    void aB15(const QVariant& v) { set(named<"B15">(), v); }
    void aB23(const QVariant& v) { set(named<"B23">(), v); }
    void aB24(const QVariant& v) { set(named<"B24">(), v); }
    void aB25(const QVariant& v) { set(named<"B25">(), v); }
    void aB33(const QVariant& v) { set(named<"B33">(), v); }
    void aB34(const QVariant& v) { set(named<"B34">(), v); }
    void aB35(const QVariant& v) { set(named<"B35">(), v); }
    void aB4a3(const QVariant& v) { set(named<"B4a3">(), v); }
    void aB4a4(const QVariant& v) { set(named<"B4a4">(), v); }
    void aB4a5(const QVariant& v) { set(named<"B4a5">(), v); }
    void aB4b3(const QVariant& v) { set(named<"B4b3">(), v); }
    void aB4b4(const QVariant& v) { set(named<"B4b4">(), v); }
    void aB4b5(const QVariant& v) { set(named<"B4b5">(), v); }
    void aB53(const QVariant& v) { set(named<"B53">(), v); }
    void aB54(const QVariant& v) { set(named<"B54">(), v); }
    void aB55(const QVariant& v) { set(named<"B55">(), v); }
    void aB6a3(const QVariant& v) { set(named<"B6a3">(), v); }
    void aB6a5(const QVariant& v) { set(named<"B6a5">(), v); }
    void aB6b3(const QVariant& v) { set(named<"B6b3">(), v); }
    void aB6b5(const QVariant& v) { set(named<"B6b5">(), v); }
    void aC2(const QVariant& v) { set(named<"C2">(), v); }
    void aC3(const QVariant& v) { set(named<"C3">(), v); }
    void aCHKC1(const QVariant& v) { set(named<"CHKC1">(), v); }
    void aCHKC2(const QVariant& v) { set(named<"CHKC2">(), v); }
    void aCHKC3(const QVariant& v) { set(named<"CHKC3">(), v); }
    void aCHKC4(const QVariant& v) { set(named<"CHKC4">(), v); }
    void aCHKC5(const QVariant& v) { set(named<"CHKC5">(), v); }
    void aCHKC6(const QVariant& v) { set(named<"CHKC6">(), v); }
    void aCHKC7(const QVariant& v) { set(named<"CHKC7">(), v); }
    void achkC8(const QVariant& v) { set(named<"chkC8">(), v); }
    QVariant gChk1() const;
    QVariant gChk2() const;
    QVariant gChk3() const;
    QVariant gChk4() const;
    QVariant gChk5() const;
    QVariant gChk6() const;
    QVariant gChk7() const;
    QVariant gChk8() const;
    QVariant aTGL_SETOR() const;
    void aTGL_SETOR(const QVariant& v) { set(named<"TGL_SETOR">(), v); }
    QVariant aTGL_LAPOR() const;
    void aTGL_LAPOR(const QVariant& v) { set(named<"TGL_LAPOR">(), v); }

    // The default rates of article 22 into the loaded record: "B2"/F113305
    // into B24, "B3a4"/F113303 into B4a4, "B3b4"/F113303 into B4b4 (items
    // exact, later rows win); without any article-22 row the six rate cells
    // become 0.
    bool getTaxRate();

    // The full rebuild of the slip- and input-fed cells of the loaded return
    // from the stored documents of its NPWP, period and correction (the slip
    // import's step, between getTaxRate and pHitPjk3202): the import slips
    // into lines 4a and 4b, the industry slips into line 1 (B11 written back
    // as it stands), the cigarette slips into line 2, the final and non-final
    // oil and gas inputs into lines 6a and 6b; C2 counts the oil and gas and
    // collected-import inputs. A rate is tax x 100 / base, unrounded, kept
    // for a base of 0; nothing is floored. Provisional documents ("-") count
    // nowhere. A document it cannot read (Null text, an empty summed cell)
    // fails the rebuild with one message naming it; no return loaded fails
    // too. sNPWP is the loaded return's.
    bool pUpdF113202(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    // ---- Totals and counts. The counts need no loaded return; nothing after
    // a failed read or an empty amount.
    QVariant aTotB() const;
    // The oil and gas and import SSP inputs of the period and correction,
    // provisional ones left out (attachment C2).
    std::optional<double> aJumlahSSPMigasImpor(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    double aB15() const;
    double aB25() const;
    double aB35() const;
    double aB4a5() const;
    double aB4b5() const;
    double aB55() const;
    double aB6a5() const;
    double aB6b5() const;

  private:
    bool compute(bool watched);
    // Stores a base or rate of a line of the return, then the line's tax
    // from its base and rate.
    void setLine(const char* cell, double v);
};
