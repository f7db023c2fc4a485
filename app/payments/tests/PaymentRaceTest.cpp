// Two programs saving the same payment at the same moment: each has passed
// the window's own check before either saves, so only the save's own test
// inside its action (and the database's unique index behind it) keeps the
// payment single. The loser is told and writes nothing.

#include <gtest/gtest.h>

#include <QProcess>

#include "CPBK.h"
#include "mv/MessageService.h"
#include "mv/test/SecondProgram.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

constexpr int kRounds = 30;

class PaymentRace : public ::testing::Test {
  protected:
    void SetUp() override {
        db.connection().execute(q("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
                                {q("012345678901000"), q("PT MAJU JAYA"), q("JL. SUDIRMAN 1")});
    }
    void TearDown() override { mv::test::endAll({&first, &second}); }
    void start(const char* mode) {
        for (QProcess* p : {&first, &second}) {
            p->start(q(PAYMENT_SAVER), {q(mode), QString::number(kRounds)});
            ASSERT_TRUE(p->waitForStarted(10000));
        }
    }
    static QString nextLine(QProcess& p) { return mv::test::nextLine(p); }
    // The line reaches both before either answer is awaited.
    void send(const char* line) { mv::test::sendToAll({&first, &second}, line); }
    // Both load and check, then both save at once; the two outcomes.
    QStringList round(int n) {
        const QString ready = q("ready %1").arg(n);
        send("load\n");
        for (QProcess* p : {&first, &second}) EXPECT_EQ(nextLine(*p), ready);
        send("save\n");
        QStringList outcomes;
        for (QProcess* p : {&first, &second}) outcomes << nextLine(*p);
        outcomes.sort();  // the winner ("saved") after the loser ("refused")
        return outcomes;
    }
    int count(const QString& sql, const mv::Params& p) { return db.connection().scalar(sql, p).toInt(); }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    QProcess first, second;
};

TEST_F(PaymentRace, OneTransferNumberSavedByTwoProgramsAtOnceIsStoredOnce) {
    start("pbk");
    const QString taken = CPBK::numberTakenText().replace(q("\r\n"), q("|"));
    for (int n = 1; n <= kRounds; ++n) {
        {
            // The list window's step: the provisional transfer both load.
            CPBK pbk;
            ASSERT_TRUE(pbk.pCreateNewPBK(21, q("-"), 3, 2009));
        }
        EXPECT_EQ(round(n), (QStringList{q("refused %1 ").arg(n) + taken, q("saved %1").arg(n)}))
            << "round " << n;
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM datGorvine WHERE NoBuktiPBK = ?"), {q("%1/PBK").arg(n)}), 1)
            << "round " << n;
        // The loser wrote nothing: no provisional transfer left, no other row.
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM datGorvine"), {}), n);
    }
}

TEST_F(PaymentRace, OneSlipSavedByTwoProgramsAtOnceIsStoredOnce) {
    start("ssp");
    for (int n = 1; n <= kRounds; ++n) {
        EXPECT_EQ(round(n),
                  (QStringList{q("refused %1 Data SSP Tersebut Sudah Ada").arg(n), q("saved %1").arg(n)}))
            << "round " << n;
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM datSSP WHERE NTPP = ?"),
                        {q("%1").arg(n, 16, 10, QLatin1Char('0'))}),
                  1);
    }
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM datSSP"), {}), kRounds);
}

}  // namespace
