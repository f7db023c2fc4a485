#include "mv/test/FailedSaves.h"

#include <gtest/gtest.h>

#include "mv/Database.h"

namespace mv::test {

namespace {

std::string told(const ScriptedMessages& messages) {
    return messages.texts().join(u'|').toStdString();
}

// What the user is told, besides the questions a save asks on its way.
QStringList toldBesideQuestions(const ScriptedMessages& messages) {
    QStringList out;
    for (const Message& m : messages.shown())
        if (m.buttons == Buttons::Ok) out << m.text;
    return out;
}

}  // namespace

int expectFailedSavesRecover(ScriptedMessages& messages, const QString& databaseFile, const FailedSaves& c) {
    const auto ready = [&] {
        HeldSlip slip = c.open();
        if (c.savedBefore) {
            slip.edit(0);
            EXPECT_TRUE(slip.save()) << told(messages);
        }
        return slip;
    };

    {
        SCOPED_TRACE("the write lock held past the wait");
        HeldSlip slip = ready();
        slip.edit(1);
        const QStringList before = c.state();
        OtherConnection other(databaseFile);
        const ShortBusyTimeout wait;
        other.holdWriteLock();
        messages.clear();
        EXPECT_FALSE(slip.save());
        other.releaseWriteLock();
        const QStringList shown = toldBesideQuestions(messages);
        EXPECT_EQ(shown.size(), 1) << told(messages);
        EXPECT_EQ(shown.value(0), engine::busyText()) << told(messages);
        EXPECT_EQ(c.state(), before);
        messages.clear();
        EXPECT_TRUE(slip.save()) << told(messages);
        c.expectReturnRebuilt();
    }

    // Each statement fails in turn, in turn as a plain failure, as a full
    // disk and as a file that can no longer be written; the last two are
    // told in the program's own words.
    struct Fault {
        FaultInjection::As as;
        QString told;
    };
    const Fault faults[] = {{FaultInjection::As::Failure, {}},
                            {FaultInjection::As::DiskFull, engine::diskFullText()},
                            {FaultInjection::As::ReadOnly, engine::readOnlyText()}};
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(::testing::Message() << "a fault at statement " << n);
        const Fault& fault = faults[n % std::size(faults)];
        HeldSlip slip = ready();
        slip.edit(10 + n);
        const QStringList before = c.state();
        messages.clear();
        FaultInjection::failStatement(n, fault.as);
        const bool landed = slip.save();
        const int ran = FaultInjection::statementCount();
        FaultInjection::clear();
        if (landed) break;
        if (ran < n) {
            ADD_FAILURE() << "the save fails without the fault: " << told(messages);
            break;
        }
        const QStringList shown = toldBesideQuestions(messages);
        EXPECT_EQ(shown.size(), 1) << told(messages);
        if (!fault.told.isEmpty()) {
            EXPECT_EQ(shown.value(0), fault.told) << told(messages);
        }
        EXPECT_EQ(c.state(), before);
        messages.clear();
        EXPECT_TRUE(slip.save()) << told(messages);
        c.expectReturnRebuilt();
        if (::testing::Test::HasFailure()) break;
    }

    {
        SCOPED_TRACE("another user's change");
        HeldSlip slip = ready();
        slip.edit(2);
        OtherConnection other(databaseFile);
        c.otherEdit(other);
        const QStringList before = c.state();
        messages.clear();
        EXPECT_FALSE(slip.save());
        EXPECT_EQ(toldBesideQuestions(messages), QStringList{c.changedText});
        EXPECT_EQ(c.state(), before);
    }
    return n - 1;
}

}  // namespace mv::test
