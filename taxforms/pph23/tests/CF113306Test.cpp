// The PPh 23 slip of the older layout: its cells, normalisation and
// default tariffs, its stored text, and its save and deletion through the
// "F113306" updater.

#include "SlipFixture23.h"

using namespace slips23;

namespace {

// Sets up period 10/2008 with its list header, since a slip save has to move that header's totals.
// The base class brings the payee helpers, the stored-text readers and the locale parameter.
class OlderSlipTest : public SlipTest23 {
  public:
    // Records the updater calls with their key and add or delete flag. It is a member, so each
    // test starts with an empty record.
    RecordingUpdaters updaters;

    // The list header of an older period (its return class comes with the
    // older layout).
    OlderSlipTest() {
        // The four totals are given as 0 and not left out, because the list refuses to move a
        // total that is empty.
        mv::test::addDocument(cn, {kNpwp, q("D113205"), 10, 2008, 0, q("-")}, q("08"), q("114"),
                              mv::test::textOf(cn, q("D113205"),
                                               {{q("NPWP"), kNpwp},
                                                {q("MS_PAJAK"), 10},
                                                {q("TH_PAJAK"), 2008},
                                                {q("KD_PEMBETULAN_KE"), 0},
                                                {q("TOTA6"), 0},
                                                {q("TOTA7"), 0},
                                                {q("TOTB6"), 0},
                                                {q("TOTB7"), 0}}));
    }
    // Opens a stored slip for editing. The old values are taken before any cell changes, since the
    // save moves the list by new less old; pHitPjk then brings the cells to their normal form. The
    // checks do not stop the test, so the slip is returned even when one fails.
    std::unique_ptr<CF113306> openOlder(const QString& number) {
        auto slip = std::make_unique<CF113306>();
        EXPECT_TRUE(slip->pGetF113306(kNpwp, q("F113306"), q("03"), 10, 2008, 0, number, q("114")));
        slip->pAssignStatus(false, true, false);
        EXPECT_TRUE(slip->pAssignOldValues());
        EXPECT_TRUE(slip->pHitPjk(1));
        return slip;
    }
};
// Runs every test under each locale, as typed amounts and stored texts must come out the same
// whatever the decimal sign.
INSTANTIATE_TEST_SUITE_P(Locales, OlderSlipTest, ::testing::ValuesIn(kLocales));

// The tax follows at once when gross or tariff is set, with fractions kept: 999999 at 15 % is
// 149999.85. pHitPjk then cuts to whole rupiah without rounding up, giving 149999.
TEST_P(OlderSlipTest, LinesOneToFiveOnTheGross) {
    auto slip = newOlderSlip(10, 2008);
    slip->aA13(1234567);
    EXPECT_EQ(amount(*slip, "A16"), 185185.05000000002);
    slip->aA15(15);
    slip->aA13(999999);
    EXPECT_EQ(amount(*slip, "A16"), 149999.85);
    // Given as text in the current locale, so the decimal sign may be a comma; it must still be
    // read as 1000.7.
    slip->aA23(QLocale().toString(1000.7));
    EXPECT_EQ(amount(*slip, "A26"), 150.105);
    slip->aA43(2000000);
    EXPECT_EQ(amount(*slip, "A46"), 300000);
    slip->aA45(10);
    EXPECT_EQ(amount(*slip, "A46"), 200000);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(amount(*slip, "A16"), 149999);
    EXPECT_EQ(amount(*slip, "A23"), 1000);
    EXPECT_EQ(amount(*slip, "A26"), 150);
    // No doubling in this layout.
    slip->aNPWPLT(kNoNpwp);
    // With a doubled tariff this would be 30000; 15 % of 100000 stays 15000.
    slip->aA53(100000);
    EXPECT_EQ(amount(*slip, "A56"), 15000);
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A share that is a third cut or rounded to its decimals counts as the exact fraction: 33.33 % of
// 3000000 at 15 % gives 150000, not 149985. 66.68 and 33.3 are not near enough and are taken as
// typed, so 2000000 at 66.68 gives 200040.
TEST_P(OlderSlipTest, NetIncomeLinesByTheThirdsRule) {
    struct Case {
        const char* line;  // "A6", "A7", "A8a" ...
        double share, gross, tax;
    } cases[] = {
        {"A6", 33.33, 3000000, 150000},
        {"A6", 6.33, 10000000, 95000},
        {"A7", 66.66, 2000000, 200000},
        {"A7", 66.67, 2000000, 200000},
        {"A6", 66.68, 2000000, 200040.00000000003},
        {"A7", 13.33, 1000000, 20000},
        {"A7", 26.67, 1000000, 40000},
        {"A6", 3.33, 1000000, 5000},
        {"A6", 33.3, 1000000, 49949.99999999999},
        {"A7", 6.667, 10000000, 100000},
        {"A8a", 16.67, 1000000, 25000},
        {"A8a", 8.33, 1000000, 12500},
        {"A8c", 33.33, 3000000, 150000},
    };
    auto slip = newOlderSlip(10, 2008);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.share);
        const QByteArray l(c.line);
        // Builds the cell name from line and column, so "A8a" and '3' address A8a3. Column 3 is
        // the gross, 4 the share, 5 the tariff and 6 the tax.
        const auto set = [&](char column, const QVariant& v) { slip->set((l + column).constData(), v); };
        set('5', 15);
        set('3', c.gross);
        set('4', c.share);
        EXPECT_EQ(amount(*slip, (l + '6').constData()), c.tax);
    }
    ASSERT_TRUE(slip->pHitPjk(1));
    // The last A6 case left 49949.99999999999, just under 49950, and cutting the fraction makes it
    // 49949.
    EXPECT_EQ(amount(*slip, "A66"), 49949);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(OlderSlipTest, NormalisationAndDefaultTariffs) {
    auto slip = newOlderSlip(10, 2008);
    // The taxes are set directly, without a gross. JMLA6 is the sum of the cut amounts: 150000 +
    // 20000 + 12500 = 182500, without the half rupiah of A8b6.
    slip->aA16(150000);
    slip->aA26(20000);
    slip->aA8b6(12500.5);
    ASSERT_TRUE(slip->pHitPjk(1));
    EXPECT_EQ(amount(*slip, "A8b6"), 12500);
    EXPECT_EQ(amount(*slip, "JMLA6"), 182500);
    EXPECT_EQ(cell(*slip, "A8a2"), QVariant(q("00")));

    // The shipped rows: every tariff 15, "A75" and "A85" included.
    for (const char* c : {"A15", "A25", "A35", "A45", "A55", "A65", "A75", "A8a5", "A8b5", "A8c5"})
        EXPECT_EQ(amount(*slip, c), 15) << c;
    // Only "A15" and "A85": 8a to 8c take "A85", the others keep theirs;
    // "a15" is no "A15".
    cn.execute(
        q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND KODE_FORM = 'F113306' AND "
          "ITEM_PENGHASILAN NOT IN ('A15', 'A85')"));
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = 6 WHERE PASAL = 23 AND ITEM_PENGHASILAN = 'A85'"));
    // 7 and 9 differ from the stored rates, so the result shows which cells were overwritten: A15
    // has a row and returns to 15, A25 has none and keeps 7.
    slip->aA25(7);
    slip->aA15(9);
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(amount(*slip, "A15"), 15);
    EXPECT_EQ(amount(*slip, "A25"), 7);
    for (const char* c : {"A8a5", "A8b5", "A8c5"}) EXPECT_EQ(amount(*slip, c), 6) << c;
    cn.execute(
        q("UPDATE SETTING_TARIF_PPH SET ITEM_PENGHASILAN = 'a15' WHERE PASAL = 23 AND "
          "ITEM_PENGHASILAN = 'A15'"));
    slip->aA15(9);
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(amount(*slip, "A15"), 9);
    // No row at all: the ten tariffs 0.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 23 AND KODE_FORM = 'F113306'"));
    // With no row for the form the tariffs are cleared, unlike above, where a single missing row
    // left its cell alone.
    ASSERT_TRUE(slip->getTaxRate());
    for (const char* c : {"A15", "A25", "A35", "A45", "A55", "A65", "A75", "A8a5", "A8b5", "A8c5"})
        EXPECT_EQ(amount(*slip, c), 0) << c;
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_P(OlderSlipTest, SaveListLineStoredTextAndDeletion) {
    // A new slip: its line carries the gross of every line and JMLA6.
    auto slip = newOlderSlip(10, 2008);
    // 2000000 at 15 % is 300000, and with the 22500 entered for 8b the total tax is 322500. The
    // gross is 2000000 + 500000 = 2500000.
    slip->aA13(2000000);
    slip->aA8b3(500000);
    slip->aA8b6(22500);
    fillPayee(*slip, q("000042/PPH23"), QDate(2008, 10, 10));
    EXPECT_EQ(amount(*slip, "JMLA6"), 322500);
    ASSERT_TRUE(windowAction([&] { return slip->pUpdate(); }));
    EXPECT_EQ(total("TOTA6", 10, 2008), 2500000);
    EXPECT_EQ(total("TOTA7", 10, 2008), 322500);
    EXPECT_TRUE(lines(10, 2008).value(0).endsWith(q(";2500000;322500;TF")));
    ASSERT_EQ(updaters.calls.size(), 1u);
    EXPECT_EQ(updaters.calls[0].key, q("F113306"));
    EXPECT_TRUE(updaters.calls[0].add);

    // An edit from A33 10,000,000 / 1,500,000 to 8,000,000 / 1,200,000.
    auto bond = newOlderSlip(10, 2008);
    bond->aA33(10000000);
    fillPayee(*bond, q("000043/PPH23"), QDate(2008, 10, 11));
    ASSERT_TRUE(windowAction([&] { return bond->pUpdate(); }));
    EXPECT_EQ(total("TOTA7", 10, 2008), 1822500);
    // The list stood at 12500000 and 1822500. The edit moves it by -2000000 and -300000, the
    // difference from the values kept at opening, not by the full new amounts.
    auto edited = openOlder(q("000043/PPH23"));
    edited->aA33(8000000);
    ASSERT_TRUE(edited->pHitPjk(1));
    ASSERT_TRUE(windowAction([&] { return edited->pUpdate(); }));
    EXPECT_EQ(total("TOTA6", 10, 2008), 10500000);
    EXPECT_EQ(total("TOTA7", 10, 2008), 1522500);

    // The stored text: 51 items, the gross items where the reporting file
    // reads them.
    auto all = newOlderSlip(10, 2008);
    const char* gross[] = {"A13", "A23", "A33", "A43", "A53", "A63", "A73", "A8a3", "A8b3", "A8c3"};
    int n = 0;
    // Written straight into the record, past the setters, so no tax is worked out. The values 1000
    // to 10000 differ, which makes a misplaced item visible, and add up to 55000.
    for (const char* g : gross) all->rs2326Form().setValue(QString::fromLatin1(g), 1000.0 * ++n);
    fillPayee(*all, q("000044/PPH23"), QDate(2008, 10, 12));
    ASSERT_TRUE(windowAction([&] { return all->pUpdate(); }));
    const QStringList items = stored(10, 2008, q("000044/PPH23")).split(u';');
    ASSERT_EQ(items.size(), 51);
    n = 0;
    for (int position : {11, 14, 17, 20, 23, 26, 30, 35, 40, 45})
        EXPECT_EQ(items[position], QString::number(1000 * ++n)) << position;

    // The deletion, through the same updater.
    CF113306 gone;
    // A fresh object deletes the slip by its keys alone, without loading it first. The list loses
    // the edited 8000000, which leaves the first slip and the 55000.
    ASSERT_TRUE(windowAction([&] {
        return gone.pDeleteF113306(kNpwp, q("F113306"), q("03"), 10, 2008, 0, q("000043/PPH23"), q("114"));
    }));
    EXPECT_EQ(updaters.calls.back().key, q("F113306"));
    EXPECT_TRUE(updaters.calls.back().del);
    EXPECT_EQ(total("TOTA6", 10, 2008), 2500000 + 55000);
    EXPECT_EQ(stored(10, 2008, q("000043/PPH23")), QString());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();
}

TEST_P(OlderSlipTest, EveryStatementOfASaveFailedInTurn) {
    auto slip = newOlderSlip(10, 2008);
    slip->aA13(2000000);
    fillPayee(*slip, q("000042/PPH23"), QDate(2008, 10, 10));
    messages->clear();
    // The same slip object is saved again after each failed try, so a failure must leave it fit
    // for another save.
    const int swept = mv::test::sweepFaults(
        *messages, [this] { return snapshot(); },
        [&] { return windowAction([&] { return slip->pUpdate(); }); });
    EXPECT_GT(swept, 4);
    // One slip's gross and one line, however many tries were made: no failed attempt added its
    // share.
    EXPECT_EQ(total("TOTA6", 10, 2008), 2000000);
    EXPECT_EQ(lines(10, 2008).size(), 1);
}

}  // namespace
