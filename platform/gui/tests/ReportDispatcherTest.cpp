/*
 * Checks how print requests reach a dispatcher through the registry that
 * ReportDispatchers::instance() holds for the whole program. Print code asks the registry for a
 * dispatcher by its code and hands it a request; a recording one, installed for a scope, keeps the
 * calls instead. Because the registry is shared, each test has to leave it as empty as it found
 * it.
 */
#include "mv/ReportDispatcher.h"

#include <gtest/gtest.h>

namespace {

using Call = mv::RecordingReportDispatcher::Call;

TEST(ReportDispatcherTest, EachPrintObjectHandsItsExactRequestToTheOneLog) {
    ASSERT_FALSE(mv::printingAvailable());
    mv::PrintRequest slip{QStringLiteral("012345674123000"),
                          QStringLiteral("F113301"),
                          5,
                          2009,
                          QStringLiteral("000007/PPH21"),
                          1,
                          {},
                          true,
                          1};
    mv::PrintRequest list{QStringLiteral("012345674123000"),
                          QStringLiteral("D113202"),
                          12,
                          2008,
                          QStringLiteral("-"),
                          0,
                          QStringLiteral("02"),
                          false,
                          0};
    {
        // Stands in only as long as this block lasts; after it printing is unavailable again.
        mv::RecordingReportDispatcher::Installed recording;
        ASSERT_TRUE(mv::printingAvailable());
        mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode)->pCetakSPT(slip);
        // A different dispatcher code and a different print method, yet the call lands in the same
        // log, in call order.
        mv::ReportDispatchers::instance().create(QStringLiteral("COutputPPh"))->pCetakSPTLNG(list);

        ASSERT_EQ(recording.calls().size(), 2);
        EXPECT_EQ(recording.calls()[0].kind, Call::Preview);
        EXPECT_TRUE(recording.calls()[0].request == slip);
        EXPECT_EQ(recording.calls()[1].kind, Call::Direct);
        EXPECT_TRUE(recording.calls()[1].request == list);
        EXPECT_EQ(recording.calls()[1].request.filter, QStringLiteral("02"));
    }
    EXPECT_FALSE(mv::printingAvailable());
}

TEST(ReportDispatcherTest, ReplacingADispatcherPutsTheRegisteredOneBack) {
    int created = 0;
    // The factory only counts and hands back a null pointer, so its result must not be called
    // through.
    mv::ReportDispatchers::instance().add(mv::kReportDispatcherCode, [&created] {
        ++created;
        return std::unique_ptr<mv::ReportDispatcher>();
    });
    {
        mv::RecordingReportDispatcher::Installed recording;
        mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode)->pCetakSPT({});
        EXPECT_EQ(recording.calls().size(), 1);
    }
    {
        // While this object lives printing counts as unavailable, although a factory is still
        // registered.
        mv::NoReportDispatcher none;
        EXPECT_FALSE(mv::printingAvailable());
    }
    ASSERT_TRUE(mv::printingAvailable());
    // The first call to reach the counting factory: the two scopes above and the availability
    // checks left it at 0, so the count ends at 1.
    mv::ReportDispatchers::instance().create(mv::kReportDispatcherCode);
    EXPECT_EQ(created, 1);
    // Left registered, the factory would break the test that expects no printing at its start.
    mv::ReportDispatchers::instance().remove(mv::kReportDispatcherCode);
}

}  // namespace

TEST(ReportDispatcherTest, ARecordingDispatcherAnswersCanPrintAsTheTestTellsIt) {
    {
        mv::RecordingReportDispatcher::Installed recording;
        EXPECT_TRUE(mv::canPrintAll({QStringLiteral("F113203"), QStringLiteral("frmListJasa")}));
        recording.setCanPrint(QStringLiteral("frmListJasa"), false);
        // A report the test has said nothing about counts as printable, so one refused name turns
        // the whole list down.
        EXPECT_TRUE(mv::canPrintAll({QStringLiteral("F113203")}));
        EXPECT_FALSE(mv::canPrintAll({QStringLiteral("F113203"), QStringLiteral("frmListJasa")}));
    }
    mv::NoReportDispatcher none;
    EXPECT_FALSE(mv::canPrintAll({QStringLiteral("F113203")}));
}
