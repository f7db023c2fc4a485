// Amounts are stored exactly or not at all: a save whose slip, list line,
// list total or return line would reach 10^15, which the stored form's 15
// digits cannot hold, is refused with one message naming the amount and
// stores nothing; up to 999,999,999,999,999 every total is kept to the
// rupiah.

#include "SlipFixture23.h"

using namespace slips23;

namespace {

class AmountLimitTest : public SlipTest23 {
  protected:
    AmountLimitTest() { setUpReturn(1, 2009); }

    // A 2009 slip of 01/2009 with one other service of that gross at 2 %.
    bool save(const QString& number, double gross) {
        auto slip = newSlip(1, 2009, kPayee);
        slip->aA73a(gross);
        slip->aA75a(2);
        fillPayee(*slip, number, QDate(2009, 1, 10));
        return windowAction([&] { return slip->pUpdate(); });
    }
    QString returnText() { return stored(1, 2009, q("-"), q("F113203")); }
};
INSTANTIATE_TEST_SUITE_P(Locales, AmountLimitTest, ::testing::ValuesIn(kLocales));

TEST_P(AmountLimitTest, ASaveThatWouldMoveATotalToTenToTheFifteenStoresNothing) {
    ASSERT_TRUE(save(q("000042/PPH23"), 240001));
    const QStringList before = snapshot();
    // Fifteen digits are taken by the slip, but its list total and its
    // return line would be 1,000,000,000,239,999.
    EXPECT_FALSE(save(q("000043/PPH23"), 999999999999998.0));
    EXPECT_EQ(messages->texts(),
              QStringList{q("Jumlah 1.000.000.000.239.999 Melebihi Batas Nilai Yang Dapat Disimpan "
                            "(999.999.999.999.999), Data Tidak Disimpan")});
    // Nothing of it is stored but its provisional row.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306' AND NOBUKTI = '-'"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(total("TOTA6", 1, 2009), 240001);
}

TEST_P(AmountLimitTest, FifteenDigitsAreStoredToTheRupiah) {
    ASSERT_TRUE(save(q("000042/PPH23"), 999999999999000.0));
    ASSERT_TRUE(save(q("000043/PPH23"), 999.0)) << messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(total("TOTA6", 1, 2009), 999999999999999.0);
    const QStringList items = returnText().split(u';');
    EXPECT_TRUE(items.contains(q("999999999999999"))) << returnText().toStdString();
    const QRegularExpression exponent(q("^-?[0-9.]+E[-+][0-9]+$"));
    for (const QString& text : {returnText(), stored(1, 2009, q("-"), q("D113205"))})
        for (const QString& item : text.split(u';'))
            EXPECT_FALSE(exponent.match(item).hasMatch()) << text.toStdString();
}

}  // namespace
