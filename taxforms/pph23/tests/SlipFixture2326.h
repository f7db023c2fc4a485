/*
 * Gives each test its own database, scripted messages and a stopped clock, and takes the clock
 * back at the end. Documents are stored as text under a key of NPWP, form, month, year, correction
 * and number, and the same key reads them back raw or as a recordset; "-" is the number of a
 * document without one. A new slip is created in the store first and then loaded from there, so it
 * leaves a provisional row even if the test never saves it.
 */
#pragma once
// A period of the PPh 23/26 family in a fresh database for the tests of the
// PPh 26 slip, the final PPh 23 slip and the bond-interest attachment: the
// agent, a fixed today, and documents stored and read back by field name.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariantMap>
#include <memory>

#include "CF113308.h"
#include "mv/Database.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

// Stands outside the namespace because googletest finds it by argument-dependent lookup, in the
// namespace of QString itself. It makes failed comparisons print readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace slipfixture2326 {

inline const QString kNpwp = QStringLiteral("012345674123000");
inline const QString kName = QStringLiteral("PT MAJU MUNDUR");
inline const QString kAddress = QStringLiteral("JL. MERDEKA NO. 1, JAKARTA");
inline const QString kPayee = QStringLiteral("888888888888000");
inline const QDate kToday(2009, 4, 10);
inline const QDate kWorkingDate(2009, 3, 31);

class SlipTest2326 : public ::testing::Test {
  protected:
    // Must be declared before cn, which is initialised from it; members are built in declaration
    // order.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    mv::Connection cn = db.connection();

    SlipTest2326() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(kToday, QTime(9, 30))));
        cn.execute(
            QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                           "VALUES (23, '000041', '/PPH23')"));
    }
    ~SlipTest2326() override {
        // Faults and the clock are set through static calls and outlive the fixture object, so
        // they would leak into the next test.
        mv::FaultInjection::clear();
        mv::setClock(nullptr);
    }

    QString textOf(const QString& schema, const QVariantMap& values) {
        return mv::test::textOf(cn, schema, values);
    }
    void addDocument(const QString& form, const QString& kind, const QString& number, const QString& text,
                     int month = 3, int year = 2009, int corr = 0, const QString& npwp = kNpwp) {
        mv::test::addDocument(cn, {npwp, form, month, year, corr, number}, kind, QStringLiteral("114"), text);
    }
    QString datForm(const QString& form, int month = 3, int year = 2009, int corr = 0,
                    const QString& number = QStringLiteral("-"), const QString& npwp = kNpwp) {
        return mv::test::datForm(cn, {npwp, form, month, year, corr, number});
    }
    mv::Recordset stored(const QString& form, int month = 3, int year = 2009, int corr = 0,
                         const QString& number = QStringLiteral("-")) {
        return mv::test::stored(cn, {kNpwp, form, month, year, corr, number});
    }
    int count(const QString& sql, const mv::Params& params = {}) { return cn.scalar(sql, params).toInt(); }
    // Counts over all periods and NPWPs, provisional rows included.
    int rowsOf(const QString& form) {
        return count(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ?"), {form});
    }
    // A new PPh 26 slip as its window starts it.
    std::unique_ptr<CF113308> startSlip(int month = 3, int year = 2009) {
        auto slip = std::make_unique<CF113308>();
        // Passes kWorkingDate, which differs from kToday, so a row dated by the caller can be told
        // from one dated by the clock.
        EXPECT_TRUE(slip->pCreateF113308Hdr(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), month,
                                            year, 0, QStringLiteral("-"), QStringLiteral("114"), {}, kName,
                                            kAddress, kWorkingDate));
        // Loads the row just created under "-", so the key must match the one above.
        EXPECT_TRUE(slip->pGetF113308(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), month, year, 0,
                                      QStringLiteral("-")));
        EXPECT_TRUE(slip->getTaxRate());
        // The flags mean add, edit and delete, in that order.
        slip->pAssignStatus(true, false, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
    QStringList snapshot() {
        return mv::test::snapshot(cn, {QStringLiteral("DS_FORM_INDUK"), QStringLiteral("DS_FORM_LAMPIRAN"),
                                       QStringLiteral("SETTING_NOBUKTI_PPH")});
    }
};

}  // namespace slipfixture2326
