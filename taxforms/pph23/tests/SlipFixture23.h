#pragma once
// PPh 23 slips over a period of the family in a fresh database: the agent,
// the PPh 23 slip counter at 000041, the shipped rate rows, the service
// reference tables loaded from the shipped files as start-up loads them,
// the return and list header of the period as the return class creates
// them, and slips started the way their windows start them. Each test runs
// under a decimal-point and a decimal-comma display locale.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <memory>

#include "CF113306.h"
#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "cf113203_2009.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Vb.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/Locale.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace slips23 {

using mv::test::q;

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT MAJU JAYA");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1 JAKARTA");
inline const QString kPayee = QStringLiteral("098765432109000");
inline const QString kNoNpwp = QStringLiteral("000000000000000");
inline const QDate kToday(2009, 4, 15);

inline const char* const kLocales[] = {"en_US", "id_ID"};

class SlipTest23 : public ::testing::TestWithParam<const char*> {
  protected:
    mv::test::DisplayLocale locale{GetParam()};
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    SlipTest23() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        cn.execute(
            q("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
              "VALUES (23, '000041', '/PPH23')"));
        CGeneralClass g;
        EXPECT_TRUE(g.CreateNewRefJasaPer70_2007());
        EXPECT_TRUE(g.CreateNewRefJasaPMK244());
        for (const QString& line : shipped("REF_JASA_PER70_2007.csv"))
            EXPECT_TRUE(g.InsertDataNewRefJasaPer70_2007(line));
        for (const QString& line : shipped("REF_JASA_PMK244.csv"))
            EXPECT_TRUE(g.InsertDataNewRefJasaPMK244(line));
    }
    ~SlipTest23() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    static QStringList shipped(const char* file) {
        QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(file));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QRegularExpression(q("\r?\n")));
        lines.removeAll(QString());
        return lines;
    }

    // The return and list header of the period, as the set-up creates them.
    void setUpReturn(int month, int year, int corr = 0) {
        cf113203_2009 ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, corr, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.getTaxRate());
        ASSERT_TRUE(ret.pUpdate());
    }

    // A new slip as its window starts it: provisional row, load, default
    // tariffs, add status, old values, normalisation.
    std::unique_ptr<CF113306_2009> newSlip(int month, int year, const QString& payee = {}, int corr = 0) {
        auto slip = std::make_unique<CF113306_2009>();
        const QDate date(year, month, 10);
        EXPECT_TRUE(slip->pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), month, year, corr, q("-"),
                                                 q("114"), q("user"), kName, kAddress, date));
        EXPECT_TRUE(
            slip->pGetF113306_2009(kNpwp, q("F113306"), q("03"), month, year, corr, q("-"), q("114")));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        if (!payee.isEmpty()) slip->aNPWPLT(payee);
        return slip;
    }
    std::unique_ptr<CF113306> newOlderSlip(int month, int year, int corr = 0) {
        auto slip = std::make_unique<CF113306>();
        const QDate date(year, month, 10);
        EXPECT_TRUE(slip->pCreateF113306Hdr(kNpwp, q("F113306"), q("03"), month, year, corr, q("-"), q("114"),
                                            q("user"), kName, kAddress, date));
        EXPECT_TRUE(slip->pGetF113306(kNpwp, q("F113306"), q("03"), month, year, corr, q("-"), q("114")));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }

    static QVariant cell(const Slip2326& slip, const char* name) {
        return slip.rs2326Form().value(QString::fromLatin1(name));
    }
    static double amount(const Slip2326& slip, const char* name) { return cell(slip, name).toDouble(); }

    QString stored(int month, int year, const QString& number, const QString& form = q("F113306"),
                   int corr = 0) {
        return mv::test::datForm(cn, {kNpwp, form, month, year, corr, number});
    }
    qint64 count(const QString& sql, const mv::Params& p = {}) { return cn.scalar(sql, p).toLongLong(); }
};

}  // namespace slips23
