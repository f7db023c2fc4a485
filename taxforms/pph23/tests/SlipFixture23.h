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
#include <clocale>
#include <memory>

#include "CF113306.h"
#include "CF113306_2009.h"
#include "CGeneralClass.h"
#include "SlipReturnUpdaters.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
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

// The display locales; "de_DE" also sets the process's C locale to a
// decimal comma (mv::test::useProcessLocale), which no stored text, rule
// or reading may follow.
inline const char* const kLocales[] = {"en_US", "id_ID", "de_DE"};

// What an updater was handed.
struct UpdaterCall {
    QString key;
    bool add = false, edit = false, del = false, is2009 = false;
    int month = 0, year = 0, corr = 0;
    QString oldNoBukti;
    double oldGross = 0, oldTax = 0, newGross = 0;
    QString oldCode;
};

// An updater that records each call under its key, and fails when told.
class RecordingUpdater : public SlipReturnUpdater {
  public:
    RecordingUpdater(QString key, std::vector<UpdaterCall>& calls, const bool& fail)
        : key_(std::move(key)), calls_(calls), fail_(fail) {}
    bool update(Slip2326& s) override {
        if (fail_) {
            mv::showError(mv::Error(mv::err::DataError, QStringLiteral("updater failed")));
            return false;
        }
        UpdaterCall c{key_,      s.addData(), s.editData(),     s.deleteData(), s.is2009(),
                      s.msPjk(), s.thPjk(),   s.corrSeq(),      s.oldNoBukti(), 0,
                      0,         0,           s.oldCode("A8b2")};
        for (const char* g : {"A13", "A63a", "A63", "A73a", "A73", "A8b3"})
            if (s.rs2326Form().hasField(QString::fromLatin1(g))) c.oldGross += s.oldValue(g);
        c.oldTax = s.oldValue("JMLA6");
        c.newGross = s.rs2326Form().value(QStringLiteral("A13")).toDouble();
        calls_.push_back(c);
        return true;
    }

  private:
    QString key_;
    std::vector<UpdaterCall>& calls_;
    const bool& fail_;
};

// The recording updater under the three keys, the factories that were
// registered put back afterwards.
class RecordingUpdaters {
  public:
    RecordingUpdaters() {
        for (const char* key : {"F113306_2009", "F113306_2009_PMK", "F113306"}) {
            const QString k = QString::fromLatin1(key);
            previous_.emplace_back(k, SlipReturnUpdaters::instance().remove(k));
            SlipReturnUpdaters::instance().add(
                k, [this, k] { return std::make_unique<RecordingUpdater>(k, calls, fail); });
        }
    }
    ~RecordingUpdaters() {
        for (auto& [k, f] : previous_) {
            SlipReturnUpdaters::instance().remove(k);
            if (f) SlipReturnUpdaters::instance().add(k, f);
        }
    }
    std::vector<UpdaterCall> calls;
    bool fail = false;

  private:
    std::vector<std::pair<QString, SlipReturnUpdaters::Factory>> previous_;
};

class SlipTest23 : public ::testing::TestWithParam<const char*> {
  public:
    mv::test::DisplayLocale locale{GetParam()};
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    SlipTest23() {
        if (QByteArray(GetParam()) == "de_DE") processLocale_ = mv::test::useProcessLocale("de_DE.UTF-8");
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
        if (processLocale_) std::setlocale(LC_ALL, "C");
    }
    bool processLocale_ = false;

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
        // The window never saves a slip without its payee's NPWP.
        slip->aNPWPLT(kPayee);
        return slip;
    }

    // A user action as its window runs it: one scope around the members.
    static bool windowAction(const std::function<bool()>& members) {
        mv::ActionScope scope;
        return members() && scope.commit();
    }
    // A new 2009 slip with a payee, these cells set through its setters and
    // saved under `number` as its window saves it.
    void saveNew(int month, int year, const QString& number,
                 const std::function<void(CF113306_2009&)>& cells) {
        auto slip = newSlip(month, year, kPayee);
        cells(*slip);
        fillPayee(*slip, number, QDate(year, month, 10));
        ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    }
    static void fillPayee(Slip2326& slip, const QString& number, const QDate& date) {
        EXPECT_TRUE(slip.pHitPjk(1));
        slip.aNoBukti(number);
        slip.aTGL_POTONG(date);
        slip.aNMWPLT(q("CV SUMBER"));
        slip.aALMLT(q("JL MAWAR 2"));
    }
    // A saved 2009 slip opened from the list.
    std::unique_ptr<CF113306_2009> open(int month, int year, const QString& number) {
        auto slip = std::make_unique<CF113306_2009>();
        EXPECT_TRUE(slip->pGetF113306_2009(kNpwp, q("F113306"), q("03"), month, year, 0, number, q("114")));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }

    // The list header's totals and the Pasal 23 lines (SEQ, number, text).
    double total(const char* cell, int month, int year) {
        return mv::test::stored(cn, {kNpwp, q("D113205"), month, year, 0, q("-")})
            .value(QString::fromLatin1(cell))
            .toDouble();
    }
    QStringList lines(int month, int year) {
        QStringList out;
        mv::Recordset rs =
            cn.query(q("SELECT SEQ, NOBUKTI, DAT_FORM FROM DS_FORM_LAMPIRAN WHERE KD_FORM = "
                       "'D113205' AND COLLNO = 0 AND MS_PAJAK = ? AND TH_PAJAK = ? ORDER BY rowid"),
                     {month, year});
        for (rs.moveFirst(); !rs.isEmpty() && !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }
    QStringList snapshot() {
        return mv::test::snapshot(cn, {q("DS_FORM_INDUK"), q("DS_FORM_LAMPIRAN"), q("SETTING_NOBUKTI_PPH")});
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
