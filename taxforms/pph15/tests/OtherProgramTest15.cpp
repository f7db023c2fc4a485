// A PPh 15 slip's save and deletion against another program's writes to the
// same file between this program's actions: the rate a deletion gives the
// emptied row and the return a save moves are those stored now, also after
// this program let go of every object and of its connection (as database
// maintenance does) and opened a new one.

#include "SlipFixture15.h"
#include "mv/test/SecondProgram.h"

using namespace slipfixture15;

namespace {

class OtherProgramTest15 : public SlipTest15 {
  protected:
    // A slip saved new and deleted again from the list, each in an action
    // of its own, as the windows do; the row it leaves empty takes the
    // form's rate.
    void saveAndDelete(const QString& number) {
        ASSERT_TRUE(saveNew<CF113313>(1, number, 1000000, 12000));
        CF113313 slip;
        mv::ActionScope scope;
        ASSERT_TRUE(slip.pDeleteF113313(kNpwp, q("F113313"), q("02"), 3, 2009, 0, number, q("118"), 1) &&
                    slip.pUpdAfterDelete(kNpwp, q("F113313"), q("02"), 3, 2009, 0, number, q("118")) &&
                    scope.commit())
            << messages->texts().join(u'|').toStdString();
    }
    QString otherProgramSetsRate(const char* rate) {
        return mv::test::secondProgramRuns(
            db.file(),
            q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = 15 AND KODE_FORM = 'F113313'"),
            {q(rate)});
    }
    // The stored return with row 1's gross moved by `by`, written by the
    // other program.
    QString otherProgramMovesGross(double by) {
        const mv::Recordset stored = storedReturn();
        QVariantMap values;
        for (int i = 0; i < stored.fieldCount(); ++i) values.insert(stored.field(i).name, stored.value(i));
        values.insert(q("B13"), stored.value(q("B13")).toDouble() + by);
        return mv::test::secondProgramRuns(
            db.file(),
            q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE NPWP = ? AND KD_FORM = 'F113205' AND MS_PAJAK = 3 "
              "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0"),
            {mv::test::textOf(cn, q("F113205"), values), kNpwp});
    }
    void reconnect() {
        cn = {};  // the last object holding the connection goes
        cn = db.connection();
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, OtherProgramTest15, ::testing::Values(kLocales[0]));

TEST_P(OtherProgramTest15, ADeletionGivesTheEmptiedRowTheRateStoredNow) {
    saveAndDelete(q("000001/PPH15"));
    EXPECT_EQ(cell("B14"), 1.2);

    // Released, changed by the other program, opened anew.
    cn = {};
    ASSERT_EQ(otherProgramSetsRate("7.7"), QString());
    cn = db.connection();
    saveAndDelete(q("000002/PPH15"));
    EXPECT_EQ(cell("B14"), 7.7);

    // Changed while this program holds its connection.
    ASSERT_EQ(otherProgramSetsRate("2.5"), QString());
    saveAndDelete(q("000003/PPH15"));
    EXPECT_EQ(cell("B14"), 2.5);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_P(OtherProgramTest15, ASaveMovesTheReturnAsStoredNow) {
    ASSERT_TRUE(saveNew<CF113313>(1, q("000001/PPH15"), 1000000, 12000));
    EXPECT_EQ(cell("B13"), 1000000);
    ASSERT_EQ(otherProgramMovesGross(500000), QString());
    ASSERT_TRUE(saveNew<CF113313>(1, q("000002/PPH15"), 2000000, 24000));
    EXPECT_EQ(cell("B13"), 3500000);

    reconnect();
    ASSERT_EQ(otherProgramMovesGross(250000), QString());
    reconnect();
    ASSERT_TRUE(saveNew<CF113313>(1, q("000003/PPH15"), 1000000, 12000));
    EXPECT_EQ(cell("B13"), 4750000);
    EXPECT_EQ(cell("C4"), 3);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

}  // namespace
