#pragma once
// The PPh 23/26 return of the periods from November 2008 (form F113203, its
// 115-item record read with the schema "F113203_2009"): the class face of the
// family's return core (Return2326) over the 2009 layout's table. Every
// member the layouts have in common is the shared face's (`ReturnFace2326`,
// where the members' rules stand); this class adds what the 2009 layout has
// alone: the sub-lines of lines 7 and 8, the services rates of PMK-244, the
// reporting line and the 68-column slip row of its import.
//
// Cells without an accessor (NMWP, ALM, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, B176a2, B176b2) are reached through rs2326Form.
//
// The slip import's accumulation (cf113203_2009_Import.cpp): one imported
// slip row (positions from 0, QStringList) added into the loaded record.

#include <QString>
#include <QVariant>
#include <optional>

#include "CellNames.h"
#include "ImportRow23.h"
#include "ReturnFace2326.h"

class cf113203_2009 : public ReturnFace2326 {
    MV_CELL_NAMES(cf113203_2009)

  public:
    cf113203_2009();
    ~cf113203_2009();

    // The 2009 layout's table.
    static const Layout2326& layout();

    // The 101 items of the return's reporting line; an empty text when the
    // period has no return. The object holds no loaded return afterwards.
    std::optional<QString> pSetReportF113203_2009(const QString& sNPWP, const QString& sJnsDok, int iMsPjk,
                                                  int iThPjk, int iCorrSeq, const QString& sJnsPjk);

    // ---- The count of payment slips and the agent's NPWP cell.
    void aC1(const QVariant& v) { set(named<"C1">(), v); }
    QVariant aC1() const { return core_.value(named<"C1">()); }
    QVariant aNPWP() const { return core_.value(named<"NPWP">()); }

    // ---- Pasal 23 lines 7a and 7b (rent), 8a to 8c (services).
    void aB173a(const QVariant& v) { set(named<"B173a">(), v); }
    void aB173b(const QVariant& v) { set(named<"B173b">(), v); }
    void aB174a(const QVariant& v) { set(named<"B174a">(), v); }
    void aB174b(const QVariant& v) { set(named<"B174b">(), v); }
    void aB175a(const QVariant& v) { set(named<"B175a">(), v); }
    void aB175b(const QVariant& v) { set(named<"B175b">(), v); }
    void aB176a(const QVariant& v) { set(named<"B176a">(), v); }
    void aB176b(const QVariant& v) { set(named<"B176b">(), v); }
    double aB176a() const { return core_.number(named<"B176a">()); }
    double aB176b() const { return core_.number(named<"B176b">()); }

    void aB183a(const QVariant& v) { set(named<"B183a">(), v); }
    void aB183b(const QVariant& v) { set(named<"B183b">(), v); }
    void aB183c(const QVariant& v) { set(named<"B183c">(), v); }
    void aB184a(const QVariant& v) { set(named<"B184a">(), v); }
    void aB184b(const QVariant& v) { set(named<"B184b">(), v); }
    void aB184c(const QVariant& v) { set(named<"B184c">(), v); }
    void aB185a(const QVariant& v) { set(named<"B185a">(), v); }
    void aB185b(const QVariant& v) { set(named<"B185b">(), v); }
    void aB185c(const QVariant& v) { set(named<"B185c">(), v); }
    void aB186a(const QVariant& v) { set(named<"B186a">(), v); }
    void aB186b(const QVariant& v) { set(named<"B186b">(), v); }
    void aB186c(const QVariant& v) { set(named<"B186c">(), v); }
    double aB186a() const { return core_.number(named<"B186a">()); }
    double aB186b() const { return core_.number(named<"B186b">()); }
    double aB186c() const { return core_.number(named<"B186c">()); }

    // ---- Rates of PMK-244. The default rate of an item of the article, as
    // pGetDefaultTaxRate; a service's reference rate from the table of the
    // loaded return's year.
    std::optional<double> pGetDefaultTaxRatePMK(int iKdPasal, const QString& strKdPhsl);
    std::optional<double> pGetDefaultTaxRateTeknik(int iKdPasal, const QString& strKdPhsl);
    // The reference rates of technical, management and consulting services.
    bool getjasateknik();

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

    bool pCreateListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
    bool pInsertListJasa(const QString& sNPWP, int iMsPjk, int iThPjk, int iKdPemb);
};
