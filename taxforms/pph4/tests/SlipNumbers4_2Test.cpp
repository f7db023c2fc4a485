// Slip numbers of the PPh 4(2) slips: one series over the six slip forms per
// NPWP, tax year and correction, whatever the month.

#include "SlipFixture4_2.h"

using namespace slipfixture4_2;

namespace {

class SlipNumbers4_2Test : public SlipTest4_2 {
  protected:
    void counter(const QStringList& rows) {
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4"));
        for (const QString& row : rows) {
            const QStringList parts = row.split(u'|');
            cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (4, ?, ?)"),
                       {parts.value(0), parts.value(1)});
        }
    }
    void numbered(const QString& form, const QString& kind, const QString& number, int month = 3) {
        addDocument(form, kind, number, textOf(form, {{q("NPWP"), kNpwp}, {q("NOBUKTI"), number}}), month);
    }
};

// The store's one rule for every family: the first number from the counter's
// next (its first row; "000001" with the article's suffix without one) that
// no slip of the year and correction bears.
TEST_F(SlipNumbers4_2Test, TheProposalTakesTheFirstFreeNumberFromTheCounter) {
    struct Case {
        QStringList counter;
        QStringList stored;
        QString expected;
    };
    const Case cases[] = {
        {{}, {}, q("000001/PPH4")},
        {{q("12|/PPH4 ")}, {}, q("000013/PPH4")},
        {{q("12|/PPH4")},
         {q("000010/PPH4"), q("000015/PPH4"), q("000020/PPH23"), q("-"), q("TempleteKodeNoBukti"),
          q("00A030/PPH4"), q("0000031/PPH4")},
         q("000013/PPH4")},
        {{q("20|/PPH4")}, {q("000015/PPH4")}, q("000021/PPH4")},
        // The number check compares without regard to case and would refuse
        // 000013/PPH4 beside a stored 000013/pph4: the proposal skips it too.
        {{q("12|/PPH4")}, {q("000013/pph4")}, q("000014/PPH4")},
        {{q("99999|/PPH4")}, {}, q("100000/PPH4")},
        // A counter without a suffix: only the bare number is in use.
        {{q("6|")}, {q("000007"), q("000008/PPH4")}, q("000008")},
    };
    for (const Case& c : cases) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        counter(c.counter);
        int month = 1;
        for (const QString& n : c.stored) numbered(q("F113309"), q("02"), n, month++);
        CF113309 slip;
        EXPECT_EQ(slip.getNoBuktiHdr(2009, 0), c.expected) << c.counter.join(u',').toStdString();
    }
}

TEST_F(SlipNumbers4_2Test, TheCheckFindsTheNumberAmongEverySlipFormOfTheYear) {
    numbered(q("F113310"), q("03"), q("000042/PPH4"), 3);
    CF113309 prize;
    mv::Recordset found = prize.pCheckNoBukti(kNpwp, 2009, q("000042/PPH4"), 0);
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.recordCount(), 1);
    EXPECT_EQ(prize.pCheckNoBukti(q("098765432123000"), 2009, q("000042/PPH4"), 0).recordCount(), 0);
    EXPECT_EQ(prize.pCheckNoBukti(kNpwp, 2008, q("000042/PPH4"), 0).recordCount(), 0);
    EXPECT_EQ(prize.pCheckNoBukti(kNpwp, 2009, q("000042/PPH4"), 1).recordCount(), 0);
    // Never a list or return document; two imported slips of different forms.
    addDocument(q("D113206"), q("08"), q("000043/PPH4"), q("x"));
    EXPECT_EQ(prize.pCheckNoBukti(kNpwp, 2009, q("000043/PPH4"), 0).recordCount(), 0);
    numbered(q("F113309"), q("02"), q("000042/PPH4"), 7);
    EXPECT_EQ(prize.pCheckNoBukti(kNpwp, 2009, q("000042/PPH4"), 0).recordCount(), 2);
}

TEST_F(SlipNumbers4_2Test, AFailedCheckAnswersNoRecordSet) {
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    CF113309 prize;
    EXPECT_TRUE(prize.pCheckNoBukti(kNpwp, 2009, q("000042/PPH4"), 0).isNull());
    EXPECT_EQ(messages->shown().size(), 1);
}

}  // namespace
