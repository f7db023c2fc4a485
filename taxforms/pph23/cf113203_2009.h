#pragma once
// The PPh 23/26 return of the periods from November 2008 (form F113203, its
// 115-item record read with the schema "F113203_2009"): the class face of the
// family's return core (Return2326) over the 2009 layout's table. Members
// stand in the order of the class's interface.
//
// Members that write or compute answer whether their work landed, values
// answer nothing after a failed read; every failure has been shown (or
// recorded on the caller's ActionScope) by then. Cell writes and reads work
// on the loaded record in memory until pUpdate; a failure shows and leaves
// the cell as it was:
//   - value writes store the value as given (the record converts it and
//     refuses a text longer than its field);
//   - number writes store vb::CDbl of the value (a number, a numeric text
//     in the stored form, Empty as 0; Null or any other text is refused);
//     aB1103, aB1104 and aB1105 then set B1106 = B1103 x B1104 x B1105 x
//     0.01 x 0.01, unrounded;
//   - value reads give the cell, Null when empty;
//   - number reads give the number; an empty cell shows invalid use of Null
//     and reads 0.
// Cells without an accessor (NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, B176a2, B176b2) are reached through rs2326Form.
//
// The slip import's accumulation (cf113203_2009_Import.cpp): one imported
// slip row (positions from 0, QStringList) added into the loaded record.

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "ImportRow23.h"
#include "Return2326.h"

class cf113203_2009 {
  public:
    cf113203_2009();
    ~cf113203_2009();
    cf113203_2009(const cf113203_2009&) = delete;
    cf113203_2009& operator=(const cf113203_2009&) = delete;

    // The 2009 layout's table.
    static const Layout2326& layout();

    // The loaded return record.
    mv::Recordset rs2326Form() const { return core_.form(); }
    void rs2326Form(const mv::Recordset& rs) { core_.form(rs); }

    // Creates the return of a period with its slip-list header (see
    // Return2326::create). `snmForm` and `sNoBukti` are not used.
    bool pCreateF113203Hdr(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                           int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk,
                           const QDate& dTgl_Rekam, const QString& sNmWP, const QString& sAlamat,
                           const QDate& dTgl_Setor);
    // Loads the return; bolPMK244 is on from tax year 2009. `snmForm` and
    // `sNoBukti` are not used.
    bool pGetF113203(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk,
                     int iThPjk, int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk);
    // The 101 items of the return's reporting line; an empty text when the
    // period has no return. The object holds no loaded return afterwards.
    std::optional<QString> pSetReportF113203_2009(const QString& sNPWP, const QString& sJnsDok, int iMsPjk,
                                                  int iThPjk, int iCorrSeq, const QString& sJnsPjk);
    // Stores the record; refused when another program changed or deleted
    // the row since the load.
    bool pUpdate();
    // Deletes the return row only. The arguments after sJnsPjk are not used.
    bool pDelete(const QString& sNPWP, const QString& snmForm, const QString& sJnsDok, int iMsPjk, int iThPjk,
                 int iCorrSeq, const QString& sNoBukti, const QString& sJnsPjk, const QString& sUserName,
                 const QString& sNmWP, const QString& sAlamat, const QDate& dTgl_Setor);
    // Defaults, whole rupiah and the two totals. `nrec` is not used.
    bool pHitPjk3203(int nrec = 1);

    QVariant aTGL_SETOR() const { return core_.value(u"TGL_SETOR"); }
    void aTGL_SETOR(const QVariant& v) { core_.setValue(u"TGL_SETOR", v); }
    QVariant aTGL_LAPOR() const { return core_.value(u"TGL_LAPOR"); }
    void aTGL_LAPOR(const QVariant& v) { core_.setValue(u"TGL_LAPOR", v); }

    void aB1101(const QVariant& v) { core_.setValue(u"B1101", v); }
    void aB1102(const QVariant& v) { core_.setValue(u"B1102", v); }
    void aB1103(const QVariant& v) { core_.setNumber(u"B1103", v); }
    void aB1104(const QVariant& v) { core_.setNumber(u"B1104", v); }
    void aB1105(const QVariant& v) { core_.setNumber(u"B1105", v); }
    void aB1106(const QVariant& v) { core_.setNumber(u"B1106", v); }

    void aCHKC1(const QVariant& v) { core_.setValue(u"CHKC1", v); }
    QVariant aCHKC1() const { return core_.value(u"CHKC1"); }
    void aCHKC2(const QVariant& v) { core_.setValue(u"CHKC2", v); }
    QVariant aCHKC2() const { return core_.value(u"CHKC2"); }
    void aCHKC3(const QVariant& v) { core_.setValue(u"CHKC3", v); }
    QVariant aCHKC3() const { return core_.value(u"CHKC3"); }
    void aCHKC4(const QVariant& v) { core_.setValue(u"CHKC4", v); }
    QVariant aCHKC4() const { return core_.value(u"CHKC4"); }
    void aCHKC5(const QVariant& v) { core_.setValue(u"CHKC5", v); }
    QVariant aCHKC5() const { return core_.value(u"CHKC5"); }
    void aCHKC6(const QVariant& v) { core_.setValue(u"CHKC6", v); }
    QVariant aCHKC6() const { return core_.value(u"CHKC6"); }

    void aC1(const QVariant& v) { core_.setValue(u"C1", v); }
    QVariant aC1() const { return core_.value(u"C1"); }
    void aC4(const QVariant& v) { core_.setValue(u"C4", v); }
    QVariant aC4() const { return core_.value(u"C4"); }
    void aC5(const QVariant& v) { core_.setValue(u"C5", v); }
    QVariant aC5() const { return core_.value(u"C5"); }

    void aB113(const QVariant& v) { core_.setNumber(u"B113", v); }
    void aB116(const QVariant& v) { core_.setNumber(u"B116", v); }
    void aB123(const QVariant& v) { core_.setNumber(u"B123", v); }
    void aB126(const QVariant& v) { core_.setNumber(u"B126", v); }
    void aB133(const QVariant& v) { core_.setNumber(u"B133", v); }
    void aB136(const QVariant& v) { core_.setNumber(u"B136", v); }
    void aB143(const QVariant& v) { core_.setNumber(u"B143", v); }
    void aB146(const QVariant& v) { core_.setNumber(u"B146", v); }
    void aB153(const QVariant& v) { core_.setNumber(u"B153", v); }
    void aB156(const QVariant& v) { core_.setNumber(u"B156", v); }
    void aB163(const QVariant& v) { core_.setNumber(u"B163", v); }
    void aB166(const QVariant& v) { core_.setNumber(u"B166", v); }

    void aB173a(const QVariant& v) { core_.setNumber(u"B173a", v); }
    void aB173b(const QVariant& v) { core_.setNumber(u"B173b", v); }
    void aB174a(const QVariant& v) { core_.setNumber(u"B174a", v); }
    void aB174b(const QVariant& v) { core_.setNumber(u"B174b", v); }
    void aB176a(const QVariant& v) { core_.setNumber(u"B176a", v); }
    void aB176b(const QVariant& v) { core_.setNumber(u"B176b", v); }

    void aB183a(const QVariant& v) { core_.setNumber(u"B183a", v); }
    void aB183b(const QVariant& v) { core_.setNumber(u"B183b", v); }
    void aB183c(const QVariant& v) { core_.setNumber(u"B183c", v); }
    void aB184a(const QVariant& v) { core_.setNumber(u"B184a", v); }
    void aB184b(const QVariant& v) { core_.setNumber(u"B184b", v); }
    void aB184c(const QVariant& v) { core_.setNumber(u"B184c", v); }
    void aB186a(const QVariant& v) { core_.setNumber(u"B186a", v); }
    void aB186b(const QVariant& v) { core_.setNumber(u"B186b", v); }
    void aB186c(const QVariant& v) { core_.setNumber(u"B186c", v); }

    QVariant aB19A1() const { return core_.value(u"B19A1"); }
    void aB19A1(const QVariant& v) { core_.setValue(u"B19A1", v); }
    void aB19A2(const QVariant& v) { core_.setValue(u"B19A2", v); }
    void aB19A3(const QVariant& v) { core_.setNumber(u"B19A3", v); }
    void aB19A4(const QVariant& v) { core_.setNumber(u"B19A4", v); }
    void aB19A6(const QVariant& v) { core_.setNumber(u"B19A6", v); }
    QVariant aB19B1() const { return core_.value(u"B19B1"); }
    void aB19B1(const QVariant& v) { core_.setValue(u"B19B1", v); }
    void aB19b2(const QVariant& v) { core_.setValue(u"B19B2", v); }
    void aB19b3(const QVariant& v) { core_.setNumber(u"B19B3", v); }
    void aB19b4(const QVariant& v) { core_.setNumber(u"B19B4", v); }
    void aB19B6(const QVariant& v) { core_.setNumber(u"B19B6", v); }
    QVariant aB19C1() const { return core_.value(u"B19C1"); }
    void aB19C1(const QVariant& v) { core_.setValue(u"B19C1", v); }
    void aB19c2(const QVariant& v) { core_.setValue(u"B19C2", v); }
    void aB19c3(const QVariant& v) { core_.setNumber(u"B19C3", v); }
    void aB19c4(const QVariant& v) { core_.setNumber(u"B19C4", v); }
    void aB19C6(const QVariant& v) { core_.setNumber(u"B19C6", v); }

    void aB213(const QVariant& v) { core_.setNumber(u"B213", v); }
    void aB215(const QVariant& v) { core_.setNumber(u"B215", v); }
    void aB216(const QVariant& v) { core_.setNumber(u"B216", v); }
    void aB223(const QVariant& v) { core_.setNumber(u"B223", v); }
    void aB225(const QVariant& v) { core_.setNumber(u"B225", v); }
    void aB226(const QVariant& v) { core_.setNumber(u"B226", v); }
    void aB233(const QVariant& v) { core_.setNumber(u"B233", v); }
    void aB235(const QVariant& v) { core_.setNumber(u"B235", v); }
    void aB236(const QVariant& v) { core_.setNumber(u"B236", v); }
    void aB243(const QVariant& v) { core_.setNumber(u"B243", v); }
    void aB245(const QVariant& v) { core_.setNumber(u"B245", v); }
    void aB246(const QVariant& v) { core_.setNumber(u"B246", v); }
    void aB253(const QVariant& v) { core_.setNumber(u"B253", v); }
    void aB255(const QVariant& v) { core_.setNumber(u"B255", v); }
    void aB256(const QVariant& v) { core_.setNumber(u"B256", v); }
    void aB263(const QVariant& v) { core_.setNumber(u"B263", v); }
    void aB265(const QVariant& v) { core_.setNumber(u"B265", v); }
    void aB266(const QVariant& v) { core_.setNumber(u"B266", v); }
    void aB273(const QVariant& v) { core_.setNumber(u"B273", v); }
    void aB275(const QVariant& v) { core_.setNumber(u"B275", v); }
    void aB276(const QVariant& v) { core_.setNumber(u"B276", v); }
    void aB283(const QVariant& v) { core_.setNumber(u"B283", v); }
    void aB284(const QVariant& v) { core_.setNumber(u"B284", v); }
    void aB285(const QVariant& v) { core_.setNumber(u"B285", v); }
    void aB286(const QVariant& v) { core_.setNumber(u"B286", v); }
    void aB293(const QVariant& v) { core_.setNumber(u"B293", v); }
    void aB294(const QVariant& v) { core_.setNumber(u"B294", v); }
    void aB295(const QVariant& v) { core_.setNumber(u"B295", v); }
    void aB296(const QVariant& v) { core_.setNumber(u"B296", v); }
    void aB2103(const QVariant& v) { core_.setNumber(u"B2103", v); }
    void aB2105(const QVariant& v) { core_.setNumber(u"B2105", v); }
    void aB2106(const QVariant& v) { core_.setNumber(u"B2106", v); }

    QVariant aNPWP() const { return core_.value(u"NPWP"); }

    void aB115(const QVariant& v) { core_.setNumber(u"B115", v); }
    void aB125(const QVariant& v) { core_.setNumber(u"B125", v); }
    void aB135(const QVariant& v) { core_.setNumber(u"B135", v); }
    void aB145(const QVariant& v) { core_.setNumber(u"B145", v); }
    void aB155(const QVariant& v) { core_.setNumber(u"B155", v); }
    void aB165(const QVariant& v) { core_.setNumber(u"B165", v); }
    void aB175a(const QVariant& v) { core_.setNumber(u"B175a", v); }
    void aB175b(const QVariant& v) { core_.setNumber(u"B175b", v); }
    void aB185a(const QVariant& v) { core_.setNumber(u"B185a", v); }
    void aB185b(const QVariant& v) { core_.setNumber(u"B185b", v); }
    void aB185c(const QVariant& v) { core_.setNumber(u"B185c", v); }
    void aB19A5(const QVariant& v) { core_.setNumber(u"B19A5", v); }
    void aB19b5(const QVariant& v) { core_.setNumber(u"B19B5", v); }
    void aB19c5(const QVariant& v) { core_.setNumber(u"B19C5", v); }

    // ---- Rates. The default rate of an item of the article (the first
    // settings row by storing; 0 without one); a service's reference rate
    // from the table of the loaded return's year.
    std::optional<double> pGetDefaultTaxRate(int iKdPasal, const QString& strKdPhsl);
    std::optional<double> pGetDefaultTaxRatePMK(int iKdPasal, const QString& strKdPhsl);
    std::optional<double> pGetDefaultTaxRateTeknik(int iKdPasal, const QString& strKdPhsl);
    // The reference rates of technical, management and consulting services.
    bool getjasateknik();
    // The default rates of a new return into the loaded record.
    bool getTaxRate();
    // The rates read once while held (the slip import's one action).
    void holdRates(bool held) { core_.holdRates(held); }
    // The services list the slip import holds for its batch: the import's
    // members work on it in place of the store while it is set.
    void holdList(ImportRow23::HeldList* list) { heldList_ = list; }
    ImportRow23::HeldList* heldList() const { return heldList_; }
    // The highest stored correction of the form and period; -1 when none,
    // CGeneralClass::kQueryFailed when the read failed.
    int getLatestCorrSeq(const QString& sNPWP, const QString& sForm, int iMsPjk, int iThPjk);

    // ---- Correction copy of the family (return, slip list with its lines,
    // slips, attachments, services list) into correction iCorrSeq + 1.
    // Refused (nothing written) when the target holds a document of the
    // family or a list line under any NPWP, or the source holds none.
    // Provisional slips and attachments stay behind.
    bool pCopyAllData(const QString& sNPWP, const QString& skdJnsPjk, int iMsPjk, int iThPjk, int iCorrSeq);

    // ---- Counts of the period; nothing after a failed read or an empty
    // amount. Payments by period, slips by correction (given before month
    // and year).
    std::optional<double> aJumlahSSP(const QString& sNPWP, const QString& sMsPjk, const QString& sThPjk);
    std::optional<double> aJumlahPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // Saved PPh 23 and PPh 26 slips.
    std::optional<double> aJumlahBP(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);
    QVariant aJMLB16() const { return core_.value(u"JMLB16"); }
    QVariant aJMLB26() const { return core_.value(u"JMLB26"); }
    std::optional<double> aTotalNominalSSP(const QString& sNPWP, const QString& sMsPjk,
                                           const QString& sThPjk);
    std::optional<double> aTotalNominalPBK(const QString& sNPWP, int iPasal, int iMsPjk, int iThPjk);
    // Saved final PPh 23 slips.
    std::optional<double> aJumlahBPKoperasi(const QString& sNPWP, int iKdPemb, int iMsPjk, int iThPjk);

    double aB116() const { return core_.number(u"B116"); }
    double aB126() const { return core_.number(u"B126"); }
    double aB136() const { return core_.number(u"B136"); }
    double aB146() const { return core_.number(u"B146"); }
    double aB156() const { return core_.number(u"B156"); }
    double aB166() const { return core_.number(u"B166"); }
    double aB176a() const { return core_.number(u"B176a"); }
    double aB176b() const { return core_.number(u"B176b"); }
    double aB186a() const { return core_.number(u"B186a"); }
    double aB186b() const { return core_.number(u"B186b"); }
    double aB186c() const { return core_.number(u"B186c"); }
    double aB19A6() const { return core_.number(u"B19A6"); }
    double aB19B6() const { return core_.number(u"B19B6"); }
    double aB19C6() const { return core_.number(u"B19C6"); }
    double aB1106() const { return core_.number(u"B1106"); }
    double aB216() const { return core_.number(u"B216"); }
    double aB226() const { return core_.number(u"B226"); }
    double aB236() const { return core_.number(u"B236"); }
    double aB246() const { return core_.number(u"B246"); }
    double aB256() const { return core_.number(u"B256"); }
    double aB266() const { return core_.number(u"B266"); }
    double aB276() const { return core_.number(u"B276"); }
    double aB286() const { return core_.number(u"B286"); }
    double aB296() const { return core_.number(u"B296"); }
    double aB2106() const { return core_.number(u"B2106"); }

    // The copy from the NPWP the agent had before a move to another tax
    // office: as pCopyAllData, the copies under sNpwpNew, in their NPWP
    // column and NPWP field; the payees' NPWPs stay.
    bool pCopyAllDataOldKPP(const QString& sNpwpOld, const QString& sNpwpNew, const QString& skdJnsPjk,
                            int iMsPjk, int iThPjk, int iCorrSeq);

    // ---- The slip import's accumulation of one row of the exchange file
    // into the loaded record (normalised by pHitPjk3203 first); the services
    // list is written at once, the record stays in memory until pUpdate.
    // A row of another form code adds nothing. False after the one message
    // of a failure: the caller then drops the record and rolls the services
    // list back.
    // From tax year 2009, every form (PMK-244 rules).
    bool pUpdF113203PMK(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb);
    // Up to 2008, a PPh 23 slip.
    bool pUpdF113306(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb);
    // Up to 2008, a final PPh 23 or a PPh 26 slip.
    bool pUpdF113203(const QStringList& strData, int iMsPjk, int iThPjk, int iKdPemb);

  private:
    template <class>
    friend class ImportRow23::FaceList;
    template <class>
    friend class ImportRow23::FaceRates;

    // The period's services list under the NPWP given (ImportRow23).
    std::optional<bool> IsListJasaExist(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    bool pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    bool pInsertListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    mv::Recordset pGetListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    bool pUpdListJasa(const Slip2326::ServicesRows& rows, const QString& sNPWP, int iMsPjk, int iThPjk,
                      int iKdPemb);
    bool pDeleteListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);

    Return2326 core_;
    ImportRow23::HeldList* heldList_ = nullptr;
};
