// The run of slip numbers that the PPh 21, final PPh 21 and PPh 26 slips
// share: the proposal and the test of a number, through each slip class.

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

TEST_F(SlipNumberTest, TheProposalFollowsTheCounterAndEveryStoredSlipOfTheYear) {
    useCounter(q("000041"));
    addSlip(q("F113301"), q("000038/PPH21"), {}, 1);
    addSlip(q("F113302"), q("000045/PPH21"), {}, 7);  // another month counts
    addSlip(q("F113308_A"), q("000046/PPH23"), {}, 3);
    addSlip(q("F113301"), q("0000500/PPH21"), {}, 3);
    addSlip(q("F113301"), q("A00050/PPH21"), {}, 3);
    addSlip(q("F113301"), kProvisional, {}, 4);
    addSlip(q("F113302"), q("000070/PPH21"), {}, 3, 2009, 1);                 // another correction
    addSlip(q("F113301"), q("000080/PPH21"), {}, 3, 2008);                    // another year
    addSlip(q("F113308_A"), q("000044/PPH21"), {}, 12, 2009, 0, kPayeeNpwp);  // another agent counts
    EXPECT_EQ(proposal(2009, 0), q("000046/PPH21"));
    EXPECT_EQ(proposal(2009, 1), q("000071/PPH21"));
    EXPECT_EQ(proposal(2008, 0), q("000081/PPH21"));
    EXPECT_EQ(proposal(2010, 0), q("000042/PPH21"));

    struct Case {
        const char* counter;
        const char* expected;
    } counters[] = {{"099999", "100000/PPH21"}, {"999999", "1000000/PPH21"}, {"000000", "000001/PPH21"}};
    for (const Case& c : counters) {
        useCounter(q(c.counter));
        EXPECT_EQ(proposal(2011, 0), q(c.expected)) << c.counter;
    }

    // Without a counter row: from 0 and without a suffix, so that only
    // six-character numbers count.
    cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21"));
    EXPECT_EQ(proposal(2011, 0), q("000001"));
    addSlip(q("F113302"), q("000007"), {}, 5, 2011);
    EXPECT_EQ(proposal(2011, 0), q("000008"));
    EXPECT_TRUE(messages->shown().isEmpty());

    // A counter without its number is a failure, not a proposal.
    cn.execute(
        q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, NULL, '/PPH21')"));
    EXPECT_FALSE(proposal(2011, 0));
    EXPECT_EQ(messages->shown().size(), 3);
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
