/*
 * Gives each test its own seeded store: GoogleTest constructs the members first, then SetUp loads
 * the reference rows through CSSP, and the test body adds slips and counts rows.
 */
#pragma once
// A temporary database with the shipped payment-code reference rows, the
// scripted message service and a few helpers shared by the payment tests.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringConverter>

#include "CSSP.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

class PaymentFixture : public ::testing::Test {
  public:
    static constexpr const char* kNpwp = "012345678901000";

    // A failed assertion here keeps the test body from running on partly loaded rows. Skipping
    // empty parts drops the piece after a closing CR LF.
    void SetUp() override {
        CSSP ssp;
        ASSERT_TRUE(ssp.CreateNewRefSSP());
        QFile f(QStringLiteral(MORVANE_APP_DATA "/REF_SSP_NEW.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto decode = QStringDecoder(QStringDecoder::Latin1);
        const QString text = decode(f.readAll());
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            ASSERT_TRUE(ssp.InsertDataNewRefSSP(line)) << line.toStdString();
    }

    static QString npwp() { return QString::fromLatin1(kNpwp); }
    int count(const QString& sql, const mv::Params& p = {}) { return db.connection().scalar(sql, p).toInt(); }
    // A refused slip marks the test failed but ends only this helper, so the caller's next
    // statements still run.
    void addSlip(int article, const QString& period, const QString& map, const QString& kjs, const QDate& day,
                 double amount = 100000, const QString& ntpp = CSSP::noNtpp(), double key = 0,
                 const QString& who = QString::fromLatin1(kNpwp)) {
        CSSP ssp;
        ASSERT_TRUE(ssp.pCreateSSP(article, who, period, map, ntpp, amount, kjs, day, key));
    }

    // Declared before messages, so it is destroyed after it.
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
};
