// Saving and deleting a slip as one action: keys, duplicate tests, rewrites
// of a slip found by its old values, and nothing stored after a failure.

#include <gtest/gtest.h>

#include "CSSP.h"
#include "SspEntry.h"
#include "mv/MessageService.h"
#include "mv/test/Faults.h"
#include "mv/test/TestDatabase.h"

namespace {

using SspEntry::Outcome;

// Shared by the tests below: one payment day and two NTPPs of 16 digits whose first four digits
// differ, so the shortened rows of stored() still tell the two slips apart.
const QDate kDay(2009, 2, 5);
const QString kNtpp = QStringLiteral("1234567890123456");
const QString kOther = QStringLiteral("6543210987654321");

// googletest builds a fresh fixture for each test, so each one starts with its own database and
// message log. Slips saved in one test never count as duplicates in another. All slips belong to
// the single return in ret.
class SlipSave : public ::testing::Test {
  protected:
    // The parameters put the amount before the key, while the SspSlip initializer takes the key
    // first. So slip(kNtpp, kDay, 5) is a slip of amount 5 with key 0, not one with key 5.
    SspSlip slip(const QString& ntpp, QDate day = kDay, double amount = 1000, double key = 0) {
        return {QStringLiteral("0111"), QStringLiteral("100"), ntpp, day, key, amount};
    }
    Outcome add(const SspSlip& s) { return SspEntry::save(ret, nullptr, s); }
    // Gives each row as the first four characters of the NTPP, the day of the month, the key and
    // the amount: kNtpp paid on 5 February with 1000 reads "1234 05 0 1000". Ordering by rowid
    // makes the expected lists depend on the order of insertion.
    QStringList stored() {
        QStringList out;
        mv::Recordset rs = db.connection().query(
            QStringLiteral("SELECT NTPP, TglSSP, TableKey, JmlByr FROM datSSP ORDER BY rowid"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.value(0).toString().left(4),
                            rs.value(1).toDate().toString(QStringLiteral("dd")))
                       .arg(rs.value(2).toDouble())
                       .arg(rs.value(3).toDouble());
        return out;
    }
    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    SspReturn ret{21, QStringLiteral("012345678901000"), QStringLiteral("012009")};
};

}  // namespace

TEST_F(SlipSave, NewSlipsTakeTheirKeysOrAreRefusedAsDuplicates) {
    EXPECT_EQ(add(slip(CSSP::noNtpp())), Outcome::Done);
    // The same slip without a receipt number may be saved twice. The second is told apart by
    // TableKey 1, where a real NTPP would be refused.
    EXPECT_EQ(add(slip(CSSP::noNtpp())), Outcome::Done);
    EXPECT_EQ(add(slip(kNtpp)), Outcome::Done);
    // The amount is not part of a slip's identity: the same NTPP and day with 5 instead of 1000 is
    // still a duplicate. One day later, on the next line, it counts as a new slip.
    EXPECT_EQ(add(slip(kNtpp, kDay, 5)), Outcome::Duplicate);
    EXPECT_EQ(add(slip(kNtpp, kDay.addDays(1))), Outcome::Done);
    EXPECT_EQ(stored(),
              QStringList({"0000 05 0 1000", "0000 05 1 1000", "1234 05 0 1000", "1234 06 0 1000"}));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipSave, RewritesTestWhatChangedTheirIdentity) {
    ASSERT_EQ(add(slip(kNtpp)), Outcome::Done);
    ASSERT_EQ(add(slip(kOther)), Outcome::Done);
    ASSERT_EQ(add(slip(kNtpp, kDay.addDays(1))), Outcome::Done);
    // The cases run in order on the same three rows, and only the first one writes. After it the
    // stored amount is 2500, while first still carries 1000.
    const SspSlip first = slip(kNtpp), third = slip(kNtpp, kDay.addDays(1));
    struct Case {
        const char* what;
        SspSlip old;
        SspSlip now;
        Outcome outcome;
    } cases[] = {
        {"the amount alone", first, slip(kNtpp, kDay, 2500), Outcome::Done},
        {"an NTPP of another slip", first, slip(kOther), Outcome::Duplicate},
        {"a date of another slip", third, slip(kNtpp, kDay), Outcome::Duplicate},
        {"a slip removed meanwhile", slip(QStringLiteral("1111111111111111")),
         slip(QStringLiteral("2222222222222222")), Outcome::Gone},
    };
    for (const Case& c : cases) EXPECT_EQ(SspEntry::save(ret, &c.old, c.now), c.outcome) << c.what;
    // The rewritten slip keeps its place in rowid order, and the refused and missing ones left the
    // other rows as they were.
    EXPECT_EQ(stored(), QStringList({"1234 05 0 2500", "6543 05 0 1000", "1234 06 0 1000"}));
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(SlipSave, ASlipWithoutReceiptNumberSavedUnchangedCountsUp) {
    ASSERT_EQ(add(slip(CSSP::noNtpp())), Outcome::Done);
    ASSERT_EQ(add(slip(CSSP::noNtpp())), Outcome::Done);
    // Both stored slips share NTPP, day and amount, so the key alone names the one to rewrite.
    // Saved again on the same day, key 0 becomes 2, one above the highest key 1; the key 0 in the
    // new values is not what gets stored.
    const SspSlip old = slip(CSSP::noNtpp(), kDay, 1000, 0);
    EXPECT_EQ(SspEntry::save(ret, &old, slip(CSSP::noNtpp(), kDay, 700)), Outcome::Done);
    // Moved to a day of its own it takes 0 again.
    const SspSlip second = slip(CSSP::noNtpp(), kDay, 1000, 1);
    EXPECT_EQ(SspEntry::save(ret, &second, slip(CSSP::noNtpp(), kDay.addDays(3))), Outcome::Done);
    EXPECT_EQ(stored(), QStringList({"0000 05 2 700", "0000 08 0 1000"}));
}

TEST_F(SlipSave, DeletingChecksTheSlipIsStillThere) {
    ASSERT_EQ(add(slip(kNtpp)), Outcome::Done);
    // Asking whether the slip is stored must not remove it, which the successful remove on the
    // next line confirms.
    EXPECT_EQ(SspEntry::stillStored(ret, slip(kNtpp)), Outcome::Done);
    EXPECT_EQ(SspEntry::remove(ret, slip(kNtpp)), Outcome::Done);
    EXPECT_EQ(SspEntry::remove(ret, slip(kNtpp)), Outcome::Gone);
    EXPECT_EQ(SspEntry::stillStored(ret, slip(kNtpp)), Outcome::Gone);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SlipSave, FailedReadsStopEveryWriteWithOneMessage) {
    ASSERT_EQ(add(slip(kNtpp)), Outcome::Done);
    const QStringList before = mv::test::snapshot(db.connection(), {QStringLiteral("datSSP")});
    const SspSlip old = slip(kNtpp);
    // The actions cover a new slip and a rewrite, each with and without a receipt number, and a
    // delete.
    const std::function<Outcome()> actions[] = {
        [&] { return add(slip(CSSP::noNtpp())); },
        [&] { return add(slip(kOther)); },
        [&] { return SspEntry::save(ret, &old, slip(kOther)); },
        [&] { return SspEntry::save(ret, &old, slip(CSSP::noNtpp())); },
        [&] { return SspEntry::remove(ret, old); },
    };
    for (const auto& action : actions) {
        messages->clear();
        mv::FaultInjection::failTable(QStringLiteral("datSSP"), true);
        EXPECT_EQ(action(), Outcome::Failed);
        // The fault is lifted before the next round, and before the closing snapshot, which has to
        // read the same table.
        mv::FaultInjection::clear();
        EXPECT_EQ(messages->shown().size(), 1);
        // A duplicate test that could not be read must end as a failure, not be taken for a
        // duplicate that was found.
        EXPECT_FALSE(messages->texts().contains(QStringLiteral("Data SSP Tersebut Sudah Ada")));
    }
    EXPECT_EQ(mv::test::snapshot(db.connection(), {QStringLiteral("datSSP")}), before);
}

TEST_F(SlipSave, AFaultAtAnyStatementOfASaveChangesNothing) {
    ASSERT_EQ(add(slip(kNtpp)), Outcome::Done);
    ASSERT_EQ(add(slip(CSSP::noNtpp())), Outcome::Done);
    const SspSlip real = slip(kNtpp), zero = slip(CSSP::noNtpp());
    // Each path returns true only when its action ends as Done. The order matters, because the
    // paths share one database: the last one removes the kOther slip that only the second one
    // adds.
    const std::function<bool()> paths[] = {
        [&] { return add(slip(CSSP::noNtpp())) == Outcome::Done; },
        [&] { return add(slip(kOther)) == Outcome::Done; },
        [&] { return SspEntry::save(ret, &real, slip(kNtpp, kDay.addDays(2))) == Outcome::Done; },
        [&] { return SspEntry::save(ret, &zero, slip(CSSP::noNtpp(), kDay, 9)) == Outcome::Done; },
        [&] { return SspEntry::remove(ret, slip(kOther)) == Outcome::Done; },
    };
    for (const auto& path : paths)
        EXPECT_GT(mv::test::sweepFaults(
                      *messages,
                      [&] { return mv::test::snapshot(db.connection(), {QStringLiteral("datSSP")}); }, path),
                  0);
}
