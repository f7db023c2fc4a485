// The run of slip numbers that the PPh 21, final PPh 21 and PPh 26 slips
// share: the proposal and the test of a number, through each slip class.

#include <vector>

#include "CF113308_A.h"
#include "SlipFixture21.h"
#include "mv/test/Text.h"

using namespace fixture2126;

namespace {

using mv::test::q;

class SlipNumberTest : public SlipTest {
  protected:
    // The proposal of each of the three slip classes, which must agree.
    std::optional<QString> proposal(int year, int corr) {
        CF113301 pph21;
        CF113302 final21;
        CF113308_A pph26;
        const std::optional<QString> a = pph21.getNoBuktiHdr(year, corr);
        EXPECT_EQ(final21.getNoBuktiHdr(year, corr), a);
        EXPECT_EQ(pph26.getNoBuktiHdr(year, corr), a);
        return a;
    }
    QStringList taken(const QString& npwp, int year, const QString& number, int corr) {
        CF113301 pph21;
        CF113302 final21;
        CF113308_A pph26;
        const auto numbers = [](mv::Recordset rs) {
            QStringList out;
            if (rs.isNull()) return QStringList{q("<failed>")};
            for (rs.moveFirst(); !rs.isEmpty() && !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
            return out;
        };
        const QStringList a = numbers(pph21.pCheckNoBukti(npwp, year, number, corr));
        EXPECT_EQ(numbers(final21.pCheckNoBukti(npwp, year, number, corr)), a);
        EXPECT_EQ(numbers(pph26.pCheckNoBukti(npwp, year, number, corr)), a);
        return a;
    }
};

TEST_F(SlipNumberTest, TheProposalIsTheFirstNumberFromTheCounterThatNoSlipOfTheYearBears) {
    useCounter(q("000041"));
    addSlip(q("F113301"), q("000042/PPH21"), {}, 1);
    addSlip(q("F113302"), q("000043/PPH21"), {}, 7);                          // another month counts
    addSlip(q("F113308_A"), q("000044/pph21"), {}, 12, 2009, 0, kPayeeNpwp);  // so do another agent, case
    addSlip(q("F113308_A"), q("000045/PPH23"), {}, 3);                        // another suffix does not
    addSlip(q("F113301"), q("000046/PPH21"), {}, 3);                          // beyond the first gap
    addSlip(q("F113301"), q("000041/PPH21"), {}, 3);                          // below the counter
    addSlip(q("F113302"), q("000042/PPH21"), {}, 3, 2009, 1);                 // another correction
    addSlip(q("F113301"), q("000042/PPH21"), {}, 3, 2008);                    // another year
    addSlip(q("F113301"), q("000047/PPH21"), {}, 3, 2009, 0, kNpwp, q("114"));
    EXPECT_EQ(proposal(2009, 0), q("000045/PPH21"));
    EXPECT_EQ(proposal(2009, 1), q("000043/PPH21"));
    EXPECT_EQ(proposal(2008, 0), q("000043/PPH21"));
    EXPECT_EQ(proposal(2010, 0), q("000042/PPH21"));

    struct Case {
        const char* counter;
        const char* expected;
    } counters[] = {{"099999", "100000/PPH21"}, {"999999", "1000000/PPH21"}, {"000000", "000001/PPH21"}};
    for (const Case& c : counters) {
        useCounter(q(c.counter));
        EXPECT_EQ(proposal(2011, 0), q(c.expected)) << c.counter;
    }

    // Without a counter row: the first number with the article's suffix.
    cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21"));
    EXPECT_EQ(proposal(2011, 0), q("000001/PPH21"));
    addSlip(q("F113302"), q("000001/PPH21"), {}, 5, 2011);
    EXPECT_EQ(proposal(2011, 0), q("000002/PPH21"));
    EXPECT_TRUE(messages->shown().isEmpty());

    // A counter without its number is a failure, not a proposal.
    cn.execute(
        q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, NULL, '/PPH21')"));
    EXPECT_FALSE(proposal(2011, 0));
    EXPECT_EQ(messages->shown().size(), 3);
}

// Slips saved one after the other under the number proposed each time, as
// a window that leaves the number box empty saves them: no proposal is a
// number already used, and the counter moves only as its saves move it.
TEST_F(SlipNumberTest, SlipsSavedUnderTheProposalNeverMeetANumberInUse) {
    struct Step {
        int month;
        const char* expected;
        const char* counterAfter;
    };
    struct Case {
        const char* name;
        const char* counter;  // none: a fresh database
        const char* stored;   // a number stored beforehand, in month 1
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"FreshDatabaseMonthByMonth",
         nullptr,
         nullptr,
         {{1, "000001/PPH21", "000000"}, {2, "000002/PPH21", "000002"}, {3, "000003/PPH21", "000003"}}},
        {"FreshDatabaseWithinOneMonth",
         nullptr,
         nullptr,
         {{3, "000001/PPH21", "000000"}, {3, "000002/PPH21", "000002"}, {3, "000003/PPH21", "000003"}}},
        {"CounterBelowAStoredNumber",
         "000005",
         "000007/PPH21",
         {{3, "000006/PPH21", "000006"}, {3, "000008/PPH21", "000008"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH"));
        for (int month = 1; month <= 3; ++month) createReturn(month);
        if (c.counter) useCounter(q(c.counter));
        if (c.stored) {
            addSlip(q("F113302"), q(c.stored), {}, 1);
            // Numbers of another year or correction take no number away.
            addSlip(q("F113301"), q("000006/PPH21"), {}, 1, 2008);
            addSlip(q("F113301"), q("000006/PPH21"), {}, 1, 2009, 1);
        }
        for (const Step& step : c.steps) {
            const std::optional<QString> number = proposal(2009, 0);
            ASSERT_EQ(number, q(step.expected));
            auto slip = newSlip(step.month);
            fill(slip->rs2126Form(), {{q("NoBukti"), *number}, {q("B13"), 1000000.0}});
            ASSERT_TRUE(slip->pHitPjk3302(1));
            ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
            EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21")).toString(),
                      q(step.counterAfter));
        }
        // A number typed by hand is still tested: a used one is found.
        EXPECT_EQ(taken(kNpwp, 2009, q(c.steps.back().expected), 0), QStringList{q(c.steps.back().expected)});
        EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'\n').toStdString();
    }
}

TEST_F(SlipNumberTest, ANumberIsTakenForTheAgentYearAndCorrectionInAnyMonthAndForm) {
    addSlip(q("F113302"), q("000045/PPH21"), {}, 7);
    addSlip(q("F113308_A"), q("000046/PPH21"), {}, 11);
    addSlip(q("F113301"), q("000047/PPH21"), {}, 3, 2009, 1);
    addSlip(q("F113301"), q("000048/PPH21"), {}, 3, 2009, 0, kNpwp, q("114"));  // not of this family

    struct Case {
        QString npwp;
        int year;
        const char* number;
        int corr;
        QStringList expected;
    } cases[] = {
        {kNpwp, 2009, "000045/PPH21", 0, {q("000045/PPH21")}},
        {kNpwp, 2009, "000046/PPH21", 0, {q("000046/PPH21")}},
        {kNpwp, 2009, "000045/PPH23", 0, {}},
        {kNpwp, 2009, "000045/PPH21 ", 0, {}},
        {kNpwp, 2010, "000045/PPH21", 0, {}},
        {kNpwp, 2009, "000045/PPH21", 1, {}},
        {kPayeeNpwp, 2009, "000045/PPH21", 0, {}},
        {kNpwp, 2009, "000047/PPH21", 1, {q("000047/PPH21")}},
        {kNpwp, 2009, "000048/PPH21", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.year << " " << c.corr);
        EXPECT_EQ(taken(c.npwp, c.year, q(c.number), c.corr), c.expected);
    }
    EXPECT_TRUE(messages->shown().isEmpty());

    // A test that could not be made says so: no answer, never "free".
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    EXPECT_EQ(taken(kNpwp, 2009, q("000099/PPH21"), 0), QStringList{q("<failed>")});
    mv::FaultInjection::clear();
    EXPECT_EQ(messages->shown().size(), 3);
}

}  // namespace
