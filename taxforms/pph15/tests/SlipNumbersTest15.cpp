// Slip numbers of the PPh 15 slips: one series over the three slip forms
// per year and correction, whatever the month; a PPh 24 entry bears none.

#include "SlipFixture15.h"

using namespace slipfixture15;

namespace {

class SlipNumbersTest15 : public SlipTest15 {
  protected:
    void numbered(const char* form, const QString& number, int month = 3, int corr = 0,
                  const QString& npwp = kNpwp) {
        const QString f = q(form);
        const QString kind = f == u"F113313" ? q("02") : f == u"F113314" ? q("03") : q("04");
        mv::test::addDocument(cn, {npwp, f, month, 2009, corr, number}, kind, q("118"),
                              mv::test::textOf(cn, f, {{q("NPWP"), npwp}, {q("NoBukti"), number}}));
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, SlipNumbersTest15, ::testing::ValuesIn(kLocales));

// The store's one rule for every family: the first number from the
// counter's next that no slip of the year and correction bears, any NPWP
// and month.
TEST_P(SlipNumbersTest15, TheProposalTakesTheFirstFreeNumberFromTheCounter) {
    struct Case {
        QVariant counter;  // NO_URUT with "/PPH15"; Null: no settings row
        std::vector<std::pair<const char*, QString>> stored;
        QString expected;
    };
    const Case cases[] = {
        {0, {}, q("000001/PPH15")},
        {12, {{"F113315", q("000003/PPH15")}, {"F113313", q("000040/PPH15")}}, q("000013/PPH15")},
        {12, {{"F113315", q("000013/PPH15")}, {"F113314", q("000014/pph15")}}, q("000015/PPH15")},
        {57, {{"F113313", q("000040/PPH15")}}, q("000058/PPH15")},
        {0,
         {{"F113313", q("-")},
          {"F113313", q("TempleteKodeNoBukti")},
          {"F113313", kUnnumbered},
          {"F113314", q("000001/PPH4")},
          {"F113315", q("1/PPH15")}},
         q("000001/PPH15")},
        {999999, {}, q("1000000/PPH15")},
        {QVariant(), {{"F113313", q("000001/PPH15")}}, q("000002/PPH15")},
    };
    for (const Case& c : cases) {
        cn.execute(
            q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113313', 'F113314', 'F113315', 'PPh24')"));
        if (c.counter.isNull())
            cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
        else
            counter(q("%1").arg(c.counter.toInt(), 6, 10, QLatin1Char('0')), q("/PPH15"));
        int month = 1;
        for (const auto& [form, number] : c.stored) numbered(form, number, month++);
        // A PPh 24 entry and another NPWP's slip of the year.
        mv::test::addDocument(cn, {kNpwp, q("PPh24"), 3, 2009, 0, q("000002/PPH15")}, q("05"), q("118"),
                              q("3;2009"));
        CF113313 slip;
        const auto proposed = slip.getNoBuktiHdr(2009, 0);
        ASSERT_TRUE(proposed);
        EXPECT_EQ(*proposed, c.expected) << c.counter.toString().toStdString();
    }
    // Another year or correction does not count.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM IN ('F113313', 'F113314', 'F113315', 'PPh24')"));
    counter(q("000000"), q("/PPH15"));
    numbered("F113313", q("000001/PPH15"), 3, 1);
    cf113315 airline;
    EXPECT_EQ(airline.getNoBuktiHdr(2009, 0).value_or(QString()), q("000001/PPH15"));
    EXPECT_EQ(airline.getNoBuktiHdr(2009, 1).value_or(QString()), q("000002/PPH15"));
}

TEST_P(SlipNumbersTest15, TheCheckFindsTheNumberOnEverySlipFormOfTheYear) {
    numbered("F113315", q("000042/PPH15"), 7);
    CF113314 slip;
    mv::Recordset found = slip.pCheckNoBukti(kNpwp, 2009, q("000042/PPH15"), 0);
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.recordCount(), 1);
    EXPECT_EQ(slip.pCheckNoBukti(q("098765432123000"), 2009, q("000042/PPH15"), 0).recordCount(), 0);
    EXPECT_EQ(slip.pCheckNoBukti(kNpwp, 2008, q("000042/PPH15"), 0).recordCount(), 0);
    EXPECT_EQ(slip.pCheckNoBukti(kNpwp, 2009, q("000042/PPH15"), 1).recordCount(), 0);
    // The provisional row counts: a slip saved with an empty number is taken.
    auto started = start<CF113313>(1);
    EXPECT_EQ(slip.pCheckNoBukti(kNpwp, 2009, kUnnumbered, 0).recordCount(), 1);
    mv::FaultInjection::failTable(q("DS_FORM_INDUK"), true);
    messages->clear();
    EXPECT_TRUE(slip.pCheckNoBukti(kNpwp, 2009, q("000042/PPH15"), 0).isNull());
    EXPECT_EQ(messages->shown().size(), 1);
}

// Deletions give no number back: the counter stays where the save put it.
TEST_P(SlipNumbersTest15, TheSaveRaisesTheCounterAndADeletionLeavesIt) {
    ASSERT_TRUE(saveNew<cf113315>(0, q("000020/PPH15"), 1000000, 18000));
    EXPECT_EQ(cn.scalar(q("SELECT NO_URUT FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15")).toString(),
              q("000020"));
    cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
    ASSERT_TRUE(saveNew<CF113313>(1, q("000021/PPH15"), 1000000, 12000));
    const mv::Recordset row =
        cn.query(q("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.value(q("NO_URUT")).toString(), q("000000"));
    EXPECT_EQ(row.value(q("FORMAT_STRING")).toString(), q("/PPH15"));
}

}  // namespace
