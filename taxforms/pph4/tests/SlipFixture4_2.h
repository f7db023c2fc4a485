/*
 * Gives each slip test a temporary database, a fixed clock and scripted messages, with helpers to
 * write and read documents directly, apart from the slip classes under test. The starters create a
 * provisional slip, load it and prepare it for adding; payee, save and keepEditing then take that
 * same object through a first save and into an edit. The clock and the injected faults are shared
 * beyond the fixture object, so the destructor resets both.
 */
#pragma once
// A period of the PPh 4(2) family in a fresh database for the tests of the
// financial-income slips: the agent, the article-4 counter, a fixed today,
// and documents stored and read back by field name.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <memory>

#include "CF113309.h"
#include "CF113310.h"
#include "mv/ActionScope.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives. It makes a failed comparison print readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace slipfixture4_2 {

using mv::test::q;

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT CONTOH");
inline const QString kAddress = QStringLiteral("JL MERDEKA 1");
// The payee differs from the agent in number, name and address, so a value written to the wrong
// party's cell shows up in a comparison.
inline const QString kPayee = QStringLiteral("987654324012000");
inline const QString kPayeeName = QStringLiteral("PT PENERIMA");
inline const QString kPayeeAddress = QStringLiteral("JL TEST 2");
// Lies in the month after the default period 03/2009, so a recording date of 10/04/2009 cannot be
// mistaken for the withholding date 15/03/2009.
inline const QDate kToday(2009, 4, 10);

class SlipTest4_2 : public ::testing::Test {
  protected:
    // Must be declared before cn, which is initialised from it; members are built in declaration
    // order and destroyed in reverse.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    SlipTest4_2() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        cn.execute(
            QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (4, '000041', '/PPH4')"));
    }
    // Runs before the members are destroyed, so no injected fault is still active while the
    // connection and database close, and the next test does not inherit the clock.
    ~SlipTest4_2() override {
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, QStringLiteral("113"), text);
    }
    QString datForm(const QString& form, int month = 3, int year = 2009, int corr = 0,
                    const QString& number = QStringLiteral("-"), const QString& npwp = kNpwp) {
        return mv::test::datForm(cn, {npwp, form, month, year, corr, number});
    }
    // Takes no NPWP, unlike datForm: it reads the agent's documents only.
    mv::Recordset stored(const QString& form, int month = 3, int year = 2009, int corr = 0,
                         const QString& number = QStringLiteral("-")) {
        return mv::test::stored(cn, {kNpwp, form, month, year, corr, number});
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }
    int rowsOf(const QString& form) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form});
    }
    static QDate withheld(int month, int year) { return QDate(year, month, 15); }
    // A provisional prize slip of 03/2009 left by an earlier run, with
    // 1,000,000 in row 1.
    void addLeftoverPrize() {
        // The amounts agree with each other: 25 percent of 1,000,000 is 250,000, which is also the
        // total as no other row is filled.
        addDocument(q("F113309"), q("02"), q("-"),
                    textOf(q("F113309"), {{q("NPWP"), kNpwp},
                                          {q("MS_PAJAK"), 3},
                                          {q("TH_PAJAK"), 2009},
                                          {q("KD_PEMBETULAN_KE"), 0},
                                          {q("NOBUKTI"), q("-")},
                                          {q("B13"), 1000000},
                                          {q("B14"), 25},
                                          {q("B15"), 250000},
                                          {q("JmlB5"), 250000}}));
    }

    // New slips as their windows start them.
    std::unique_ptr<CF113309> startPrize(int month = 3, int year = 2009) {
        // The order matters: the slip must exist before it is loaded, and the add status is set
        // before the old values are taken. EXPECT is used because GoogleTest's ASSERT macros need
        // a function that returns void.
        auto slip = std::make_unique<CF113309>();
        EXPECT_TRUE(slip->pCreateF113309Hdr(kNpwp, q("F113309"), q("02"), month, year, 0, q("-"), q("113"),
                                            kName, kAddress, withheld(month, year)));
        EXPECT_TRUE(slip->pGetF113309(kNpwp, q("F113309"), q("02"), month, year, 0, q("-")));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    // Unlike the prize slip, pHitPjk also runs once before the rates are fetched, and again at the
    // end when rates and old values are in place.
    std::unique_ptr<CF113310> startInterest(int optWp = 1, int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113310>();
        EXPECT_TRUE(slip->pCreateF113310Hdr(kNpwp, q("F113310"), q("03"), month, year, 0, q("-"), q("113"),
                                            kName, kAddress, withheld(month, year), optWp));
        EXPECT_TRUE(slip->pGetF113310(kNpwp, q("F113310"), q("03"), month, year, 0, q("-")));
        EXPECT_TRUE(slip->pHitPjk(1));
        EXPECT_TRUE(slip->getTaxRate());
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    template <class Slip>
    static void payee(Slip& slip, const QString& number) {
        slip.aNoBukti(number);
        slip.aNPWPLT(kPayee);
        slip.aNMWPLT(kPayeeName);
        slip.aALMLT(kPayeeAddress);
    }
    template <class Slip>
    static bool save(Slip& slip) {
        // The scope opens before pUpdate so that it surrounds the writes. Commit stands first in
        // the return expression and is therefore called even when pUpdate reports failure; the
        // result is true only if both succeed.
        mv::ActionScope scope;
        const bool saved = slip.pUpdate();
        return scope.commit() && saved;
    }
    // What the window does with its slip after a save: an edit from here,
    // against the slip as it now stands.
    template <class Slip>
    static bool keepEditing(Slip& slip) {
        // The flags are add, edit and delete, in that order. As in the starters, the status is set
        // before the old values are taken.
        slip.pAssignStatus(false, true, false);
        return slip.pAssignOldValues();
    }
    QStringList snapshot() {
        // Covers the slips, their list lines and the number counter together, so comparing two
        // snapshots also reveals a side effect outside the slip's own row.
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                       QStringLiteral("SETTING_NOBUKTI_PPH")});
    }
    QString shown() { return messages->texts().join(u'\n'); }
};

}  // namespace slipfixture4_2
