#pragma once
// The PPh 21 slips over a period of the family: the rows that start-up adds
// to a new installation (the 2008 law's brackets), and slips started the way
// their windows start them.

#include <QLocale>
#include <functional>
#include <memory>

#include "CF113301.h"
#include "CF113302.h"
#include "Fixture2126.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"
#include "mv/test/Faults.h"
#include "mv/test/Locale.h"

namespace fixture2126 {

inline const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");
inline const QString kPayeeNpwp = QStringLiteral("098765432109000");
inline const QString kNoNpwp = QStringLiteral("000000000123000");

class SlipTest : public Family2126Test {
  protected:
    SlipTest() { seedStartupRates(); }

    // What start-up writes at every start: the bounds and rates of the 2008
    // law (the table itself is created by the program).
    void seedStartupRates() {
        cn.execute(
            QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, "
                           "LAPISAN_2 DOUBLE, LAPISAN_3 DOUBLE)"));
        cn.execute(
            QStringLiteral("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
        cn.execute(QStringLiteral(
            "INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
            "KODE_FORM, KETERANGAN) VALUES (1736, 'Lapisan1', 5, 0, '-', ''), (1736, 'Lapisan2', 15, 0, '-', "
            "''), "
            "(1736, 'Lapisan3', 25, 0, '-', ''), (1736, 'Lapisan4', 30, 0, '-', ''), "
            "(2136, 'B14_1', 5, 0, 'F113302', ''), (2136, 'B14_2', 15, 0, 'F113302', ''), "
            "(2136, 'B14_3', 25, 0, 'F113302', ''), (2136, 'B14_4', 30, 0, 'F113302', '')"));
    }

    void useCounter(const QString& noUrut, const QString& suffix = QStringLiteral("/PPH21")) {
        cn.execute(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21"));
        cn.execute(QStringLiteral(
                       "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, ?, ?)"),
                   {noUrut, suffix});
    }

    // A new slip as the window starts it: the provisional row, loaded, the
    // default tariffs, the add status, the old values, normalised.
    std::unique_ptr<CF113301> newSlip(int month = 3, int year = 2009, int corr = 0) {
        auto slip = std::make_unique<CF113301>();
        EXPECT_TRUE(slip->pCreateF113301Hdr(kNpwp, kName, month, year, kProvisional, corr, kAddress));
        EXPECT_TRUE(slip->pGetDataF113301(kNpwp, month, year, kProvisional, corr));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk3302(1));
        // The window never saves a slip without its payee's NPWP.
        slip->aNPWPLT(kPayeeNpwp);
        return slip;
    }
    // A saved slip opened from the list.
    std::unique_ptr<CF113301> openSlip(const QString& number, int month = 3, int year = 2009, int corr = 0) {
        auto slip = std::make_unique<CF113301>();
        EXPECT_TRUE(slip->pGetEditF113301(kNpwp, month, year, number, corr));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk3302(1));
        return slip;
    }

    std::unique_ptr<CF113302> newFinalSlip(int month = 3, int year = 2009, int corr = 0) {
        auto slip = std::make_unique<CF113302>();
        EXPECT_TRUE(slip->pCreateF113302Hdr(kNpwp, kName, month, year, kProvisional, corr, kAddress));
        EXPECT_TRUE(slip->pGetDataF113302(kNpwp, month, year, kProvisional, corr));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk3302(1));
        slip->aNPWPLT(kPayeeNpwp);
        return slip;
    }
    std::unique_ptr<CF113302> openFinalSlip(const QString& number, int month = 3, int year = 2009,
                                            int corr = 0) {
        auto slip = std::make_unique<CF113302>();
        EXPECT_TRUE(slip->pGetEditF113302(kNpwp, month, year, number, corr));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk3302(1));
        return slip;
    }

    // A user action as its window runs it: one scope around the members.
    static bool windowAction(const std::function<bool()>& members) {
        mv::ActionScope scope;
        return members() && scope.commit();
    }
    // A new PPh 21 slip to a payee, with these cells, saved as its window
    // saves it.
    void saveSlip21(const QString& number, const QVariantMap& cells) {
        auto slip = newSlip();
        QVariantMap all{{QStringLiteral("NoBukti"), number},
                        {QStringLiteral("NPWPLT"), kPayeeNpwp},
                        {QStringLiteral("NMWPLT"), QStringLiteral("BUDI")},
                        {QStringLiteral("ALMLT"), QStringLiteral("JL. MAWAR 2")}};
        all.insert(cells);
        fill(slip->rs2126Form(), all);
        ASSERT_TRUE(slip->pHitPjk3302(1));
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }

    // Writes cells of a slip record by name, as the window's boxes do.
    static void fill(const mv::Recordset& record, const QVariantMap& cells) {
        mv::Recordset rs = record;
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
    }

    // The numeric cells of the stored return of the period (the totals
    // aside), and the list header's totals.
    QMap<QString, double> returnCells(int month = 3, int year = 2009, int corr = 0) {
        QMap<QString, double> out;
        const mv::Recordset rs = stored(QStringLiteral("F113201"), month, year, corr);
        for (const mv::Field& f : rs.fields())
            if (f.type == mv::FieldType::Double && !f.name.startsWith(QLatin1StringView("Jml")))
                out.insert(f.name.toUpper(), rs.value(f.name).toDouble());
        return out;
    }
    QMap<QString, double> listTotals(int month = 3, int year = 2009, int corr = 0) {
        QMap<QString, double> out;
        const mv::Recordset rs = stored(QStringLiteral("D113201"), month, year, corr);
        for (const char* n : {"TOTA6", "TOTA7", "TOTB6", "TOTB7", "TOTAB6", "TOTAB7"})
            out.insert(QString::fromLatin1(n), rs.value(QString::fromLatin1(n)).toDouble());
        return out;
    }
    void setReturnCells(const QVariantMap& cells, int month = 3, int year = 2009, int corr = 0) {
        CF113201 ret;
        ASSERT_TRUE(ret.pGetF113201(kNpwp, month, year, corr));
        fill(ret.rs2126Form(), cells);
        ASSERT_TRUE(ret.pHitPjk(1));
        ASSERT_TRUE(ret.pUpdate());
    }
    // Every statement of the action failed in turn: see mv::test::sweepFaults.
    int sweepFaults(const std::function<bool()>& action) {
        return mv::test::sweepFaults(
            *messages, [this] { return snapshot(); }, action);
    }
};

// The display locales a tax computation is run under: one with a decimal
// point, and two with a decimal comma (the stored and general number forms
// must not follow them).
inline const char* const kLocales[] = {"en_US", "id_ID", "de_DE"};

using LocaleGuard = mv::test::DisplayLocale;

}  // namespace fixture2126
