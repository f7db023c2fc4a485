// What the PPh 23 slips give beside their cells: the services list of the
// period for the return updaters, the reporting items of a 2009 slip, and
// the slip numbers.

#include "Reporting2326.h"
#include "SlipFixture23.h"

using namespace slips23;

namespace {

// Every amount and rate cell of the 2009 slip, and its total.
const char* const kAmounts[] = {
    "A13",  "A15",  "A16",  "A23",  "A25",  "A26",  "A33",  "A35",  "A36",  "A43",  "A45",  "A46",
    "A53",  "A55",  "A56",  "A63a", "A64a", "A65a", "A66a", "A63b", "A64b", "A65b", "A66b", "A73a",
    "A74a", "A75a", "A76a", "A73b", "A74b", "A75b", "A76b", "A73c", "A74c", "A75c", "A76c", "A8a3",
    "A8a4", "A8a5", "A8a6", "A8b3", "A8b4", "A8b5", "A8b6", "A8c3", "A8c4", "A8c5", "A8c6", "JMLA6"};

// Puts slips into the store as text and reads them back through the classes under test. Each test
// runs once per display locale, so an item such as "2.5" must keep its decimal point in all three.
class Slip2326ServicesTest : public SlipTest23 {
  public:
    // Reads the raw text of the services list. The list has no slip number of its own and stands
    // under "-", one per NPWP, month, year and correction.
    QString listText(int month = 3, int year = 2009, int corr = 0) {
        return mv::test::datForm(cn, {kNpwp, q("frmListJasa"), month, year, corr, q("-")});
    }
    // Gives 38 slots, of which slot 0 is a filler: the stored list starts at code 01, so a slot's
    // index equals its code number. Amounts are "0" and not empty, because one empty amount makes
    // pUpdListJasa fail.
    static Slip2326::ServicesRows emptyRows() {
        Slip2326::ServicesRows rows;
        for (int i = 0; i < 38; ++i)
            rows[static_cast<size_t>(i)] = {QString::asprintf("%02d", i), q("0"), q("0")};
        return rows;
    }
    // Writes the row straight to the store, so neither a save nor an updater runs and no return is
    // needed for the period. Cells that are not passed stay empty, which is not the same as 0 for
    // the reporting items.
    void addSlip(int month, int year, const QVariantMap& cells, const QString& number = q("000042/PPH23")) {
        QVariantMap all{{q("NPWP"), kNpwp},     {q("NMWP"), kName},
                        {q("ALM"), kAddress},   {q("MS_PAJAK"), month},
                        {q("TH_PAJAK"), year},  {q("KD_PEMBETULAN_KE"), 0},
                        {q("NOBUKTI"), number}, {q("TGL_POTONG"), QDate(year, month, 5)}};
        // QVariantMap::insert replaces the value of a key already there, so a caller's cell wins
        // over the head value of the same name.
        for (auto it = cells.begin(); it != cells.end(); ++it) all.insert(it.key(), it.value());
        mv::test::addDocument(cn, {kNpwp, q("F113306"), month, year, 0, number}, q("03"), q("114"),
                              mv::test::textOf(cn, q("F113306_2009"), all));
    }
    // Uses a fresh slip object for each call, so the text can come only from the stored row and
    // not from an earlier load. An empty optional means that no text was made.
    std::optional<QString> report(int month, int year, const QString& number = q("000042/PPH23")) {
        CF113306_2009 slip;
        return slip.pSetRepotF113306_2009(kNpwp, q("03"), month, year, 0, number, q("114"));
    }
};
INSTANTIATE_TEST_SUITE_P(Locales, Slip2326ServicesTest, ::testing::ValuesIn(kLocales));

TEST_P(Slip2326ServicesTest, TheServicesListOfThePeriod) {
    auto slip = newSlip(3, 2009);
    EXPECT_EQ(slip->IsListJasaExist(), std::optional<bool>(false));
    ASSERT_TRUE(windowAction([&] { return slip->pCreateListJasa(); }));
    // Eight head items, then a code, amount and tax for each of 37 slots: 8 + 37 * 3 = 119 items.
    QStringList expected{kNpwp, kName, kAddress, q("3"), q("2009"), q("0"), q("0"), q("0")};
    for (int i = 1; i <= 37; ++i) expected << QString::asprintf("%02d", i) << q("0") << q("0");
    EXPECT_EQ(listText().split(u';'), expected);
    mv::Recordset row =
        cn.query(q("SELECT NOBUKTI, JENIS_DOKUMEN, KD_JENIS_PAJAK, TGL_REKAM, TGL_UBAH FROM DS_FORM_INDUK "
                   "WHERE KD_FORM = "
                   "'frmListJasa'"));
    ASSERT_EQ(row.recordCount(), 1);
    row.moveFirst();
    EXPECT_EQ(row.value(0).toString(), q("-"));
    EXPECT_EQ(row.value(1).toString(), q("02"));
    EXPECT_EQ(row.value(2).toString(), q("114"));
    // The dates are those newSlip passed for its slip, the tenth of the month, and not the
    // fixture's clock, which stands in the following month.
    EXPECT_EQ(row.value(3).toString(), q("10/03/2009"));
    EXPECT_EQ(row.value(4).toString(), q("10/03/2009"));
    // A second creation leaves it.
    ASSERT_TRUE(windowAction([&] { return slip->pCreateListJasa(); }));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa'")), 1);
    EXPECT_EQ(slip->IsListJasaExist(), std::optional<bool>(true));

    Slip2326::ServicesRows rows = emptyRows();
    // Slot 0 must be ignored. If it were summed, the totals below would be 3500007 and 70007
    // instead of 3500000 and 70000.
    rows[0] = {q("99"), q("7"), q("7")};
    rows[1] = {q("01"), q("1500000"), q("30000")};
    rows[5] = {q("05"), q("2000000"), q("40000")};
    ASSERT_TRUE(windowAction([&] { return slip->pUpdListJasa(rows); }));
    mv::Recordset list = slip->pGetListJasa();
    ASSERT_FALSE(list.isNull());
    // Slot n starts at field 8 + 3 * (n - 1) with its code, followed by amount and tax. Slot 1
    // thus has its amount at 9, and slot 5, whose code is at 20, has its amount at 21 and its tax
    // at 22.
    EXPECT_EQ(list.value(9).toDouble(), 1500000);
    EXPECT_EQ(list.value(10).toDouble(), 30000);
    EXPECT_EQ(list.value(21).toDouble(), 2000000);
    EXPECT_EQ(list.value(22).toDouble(), 40000);
    EXPECT_EQ(list.value(q("JmlPhsl")).toDouble(), 3500000);
    EXPECT_EQ(list.value(q("JmlPjk")).toDouble(), 70000);

    // A slot with an empty amount fails the action; the list stays.
    const QString before = listText();
    rows[7].gross = QString();
    messages->clear();
    // A false result skips the commit in windowAction. The list must therefore read the same
    // afterwards, including slots 1 to 6, which come before the empty one.
    EXPECT_FALSE(windowAction([&] { return slip->pUpdListJasa(rows); }));
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(listText(), before);

    // The one match is followed by three calls that each change a single part of the key:
    // correction, month, then NPWP.
    EXPECT_TRUE(slip->pCheckExistOfListJasa(kNpwp, 3, 2009, 0));
    EXPECT_FALSE(slip->pCheckExistOfListJasa(kNpwp, 3, 2009, 1));
    EXPECT_FALSE(slip->pCheckExistOfListJasa(kNpwp, 4, 2009, 0));
    EXPECT_FALSE(slip->pCheckExistOfListJasa(kPayee, 3, 2009, 0));

    ASSERT_TRUE(windowAction([&] { return slip->pDeleteListJasa(); }));
    EXPECT_EQ(listText(), QString());
    // Deleting a list that is already gone still counts as success.
    EXPECT_TRUE(windowAction([&] { return slip->pDeleteListJasa(); }));
}

TEST_P(Slip2326ServicesTest, ReportingItemsOfA2009Slip) {
    // All amounts 0, no invoice, no payee address: "0" items, empty items.
    auto fresh = newSlip(1, 2009, kPayee);
    fillPayee(*fresh, q("000042/PPH23"), QDate(2009, 1, 5));
    // Must follow fillPayee, which sets an address of its own.
    fresh->aALMLT(QVariant());
    {
        // The save runs against an existing return for the period. The recording updaters stand in
        // for the registered ones only inside this block; their destructor puts the old factories
        // back.
        setUpReturn(1, 2009);
        RecordingUpdaters updaters;
        ASSERT_TRUE(windowAction([&] { return fresh->pUpdate(); }));
    }
    const std::optional<QString> zero = report(1, 2009);
    ASSERT_TRUE(zero);
    const QStringList items = zero->split(u';');
    // The text always has 51 items, indexed 0 to 50 here. An empty cell keeps its place as an
    // empty item, so later items do not shift.
    ASSERT_EQ(items.size(), 51);
    EXPECT_EQ(items[3], q("1"));
    EXPECT_EQ(items[10], QString());
    EXPECT_EQ(items[50], QString());
    for (int i : {11, 13, 14, 16, 26, 29, 30, 33, 35, 38, 49}) EXPECT_EQ(items[i], q("0")) << i;

    // 6b only in the summed items 27 and 30; a net share of 2.5.
    addSlip(3, 2009,
            {{q("A63b"), 1000000},
             {q("A64b"), 50},
             {q("A65b"), 15},
             {q("A66b"), 75000},
             {q("A63a"), 0},
             {q("A64a"), 2.5},
             {q("A65a"), 0},
             {q("A66a"), 0}});
    const std::optional<QString> rent = report(3, 2009);
    // Its other amounts are empty: the summed items need every cell.
    EXPECT_FALSE(rent);
    EXPECT_EQ(messages->texts().size(), 1) << messages->texts().join(u'|').toStdString();
    messages->clear();
    QVariantMap all;
    for (const char* c : kAmounts) all.insert(QString::fromLatin1(c), 0);
    // Goes in after the zeros, since inserting a map overwrites the keys both share. The other way
    // round the zeros would wipe out these eight cells.
    all.insert({{q("A63b"), 1000000},
                {q("A64b"), 50},
                {q("A65b"), 15},
                {q("A66b"), 75000},
                {q("A63a"), 0},
                {q("A64a"), 2.5},
                {q("A65a"), 0},
                {q("A66a"), 0}});
    addSlip(3, 2009, all, q("000043/PPH23"));
    const std::optional<QString> six = report(3, 2009, q("000043/PPH23"));
    ASSERT_TRUE(six);
    const QStringList s = six->split(u';');
    ASSERT_EQ(s.size(), 51);
    // Index 26 is item 27: A63a + A63b = 0 + 1000000. Index 29 sums A66a and A66b to 75000 in the
    // same way. The two between take the "a" cells alone, so 2.5 and 0 appear and not 50 and 15.
    EXPECT_EQ(s[26], q("1000000"));
    EXPECT_EQ(s[27], q("2.5"));
    EXPECT_EQ(s[28], q("0"));
    EXPECT_EQ(s[29], q("75000"));
    // The 6b amount may show up only in its sum, not a second time as an item of its own.
    EXPECT_EQ(six->count(q("1000000")), 1);
    EXPECT_TRUE(messages->texts().isEmpty());

    // No stored row: nothing, no message; a row that cannot be built: one.
    EXPECT_FALSE(report(3, 2009, q("000099/PPH23")));
    EXPECT_TRUE(messages->texts().isEmpty());
    // This text is written by hand and not through textOf: a normal head, then one field of forty
    // nines.
    mv::test::addDocument(cn, {kNpwp, q("F113306"), 3, 2009, 0, q("000044/PPH23")}, q("03"), q("114"),
                          kNpwp + q(";;;3;2009;0;05/03/2009;000044/PPH23;") + QString(40, u'9'));
    EXPECT_FALSE(report(3, 2009, q("000044/PPH23")));
    EXPECT_EQ(messages->texts().size(), 1) << messages->texts().join(q(" | ")).toStdString();
}

TEST_P(Slip2326ServicesTest, TheMemberAndTheReportingContentGiveTheSameText) {
    for (int n = 1; n <= 200; ++n) {
        QVariantMap all;
        int k = 0;
        for (const char* c : kAmounts) {
            ++k;
            // Mixes whole and half amounts that differ between cells and slips. For n = 1, cell 1
            // gets (37 + 11) % 997 + 0.5 = 48.5 and cell 3 gets 37 + 33 = 70 with no fraction.
            all.insert(QString::fromLatin1(c), (n * 37 + k * 11) % 997 + (k % 3 ? 0.5 : 0.0));
        }
        all.insert(q("A8a2"), q("04"));
        all.insert(q("NPWPLT"), kPayee);
        all.insert(q("INVOICE"), QString::asprintf("INV %d", n));
        addSlip(3, 2009, all, QString::asprintf("%06d/PPH23", n));
    }
    // Runs after all 200 slips are stored, so each lookup has to pick its slip by number among the
    // others of the same period.
    for (int n = 1; n <= 200; ++n) {
        const QString number = QString::asprintf("%06d/PPH23", n);
        const std::optional<QString> member = report(3, 2009, number);
        ASSERT_TRUE(member);
        const mv::Recordset record =
            mv::test::stored(cn, {kNpwp, q("F113306"), 3, 2009, 0, number}, q("F113306_2009"));
        ASSERT_EQ(*member, Reporting2326::slipText(record)) << n;
    }
}

TEST_P(Slip2326ServicesTest, SlipNumbersOfTheFamily) {
    // The text holds nothing but the NPWP, so what the number lookups find must come from the
    // row's key columns.
    const auto stored = [&](const char* form, const char* number, int month = 3, int year = 2009,
                            int corr = 0, const QString& npwp = kNpwp) {
        mv::test::addDocument(cn, {npwp, q(form), month, year, corr, q(number)}, q("03"), q("114"), npwp);
    };
    // Removes the old counter first; a null number leaves no counter row at all.
    const auto counterAt = [&](const char* no, const char* suffix) {
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 23"));
        if (no) cn.execute(q("INSERT INTO SETTING_NOBUKTI_PPH VALUES (23, ?, ?)"), {q(no), q(suffix)});
    };
    // The store's proposal: the first number from the counter's next on that
    // no slip of the three forms bears in the year and correction.
    struct Case {
        // A missing counter starts at 1. Six digits are a minimum width and not a limit, so 999999
        // is followed by 1000000.
        const char* counter;
        std::vector<std::pair<const char*, const char*>> numbers;  // form, number
        // The lowest free number wins, not the one after the highest used: with the counter at 12
        // and 15 taken, 13 is proposed. With the counter at 41 and both 42 and 43 taken by other
        // forms, it is 44.
        const char* proposal;
    } cases[] = {
        {"000041",
         {{"F113306", "000040/PPH23"},
          {"F113306", "000057/PPH23"},
          {"F113307", "57/PPH23"},
          {"F113308", "000060/PPH26"},
          {"F113306", "-"},
          {"F113306", "TempleteKodeNoBukti"}},
         "000042/PPH23"},
        {"000012",
         {{"F113306", "000012/PPH23"},
          {"F113306", "000015/PPH23"},
          {"F113306", "000016/PPH22"},
          {"F113306", "00017/PPH23"},
          {"F113306", "-"}},
         "000013/PPH23"},
        {nullptr, {}, "000001/PPH23"},
        {"99999", {}, "100000/PPH23"},
        {"999999", {}, "1000000/PPH23"},
        {"000014", {{"F113306", "000020/pph23"}}, "000015/PPH23"},
        {"000041", {{"F113308", "000042/PPH23"}, {"F113307", "000043/PPH23"}}, "000044/PPH23"},
    };
    // One object serves every case, so a proposal kept from an earlier call would fail the next
    // case.
    CF113306_2009 slip;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposal);
        cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM LIKE 'F1133%'"));
        counterAt(c.counter, "/PPH23");
        int month = 1;
        // Spreads the numbers over months from February on, so a search limited to one month would
        // miss some.
        for (const auto& [form, number] : c.numbers) stored(form, number, month++ % 12 + 1);
        EXPECT_EQ(slip.getNoBuktiHdr(2009, 0), std::optional<QString>(q(c.proposal)));
    }

    // Used per NPWP, year and correction across the three slip forms.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM LIKE 'F1133%'"));
    counterAt("000049", "/PPH23");
    stored("F113307", "000050/PPH23");
    stored("F113308", "000051/PPH23");
    stored("F113306", "000052/PPH23", 7);
    stored("F113306", "000053/PPH23", 3, 2009, 0, kPayee);
    stored("F113306", "000054/PPH23", 3, 2009, 1);
    stored("F113306", "000055/PPH23", 3, 2008);
    stored("F113306", "000012/PPH23");
    const auto used = [&](const char* number) {
        // A null recordset is a failure here; a number is free only when the recordset is there
        // and empty.
        const mv::Recordset rs = slip.pCheckNoBukti(kNpwp, 2009, q(number), 0);
        EXPECT_FALSE(rs.isNull());
        return !rs.isNull() && !rs.isEmpty();
    };
    EXPECT_TRUE(used("000050/PPH23"));
    EXPECT_TRUE(used("000051/PPH23"));
    EXPECT_TRUE(used("000052/PPH23"));
    // Letter case does not matter, but digits are compared as text: "12/PPH23" below is free
    // although 000012/PPH23 is stored.
    EXPECT_TRUE(used("000052/pph23"));
    EXPECT_FALSE(used("000053/PPH23"));
    EXPECT_FALSE(used("000054/PPH23"));
    EXPECT_FALSE(used("000055/PPH23"));
    EXPECT_FALSE(used("12/PPH23"));
    // The proposal counts the other NPWP, not another correction or year.
    EXPECT_EQ(slip.getNoBuktiHdr(2009, 0), std::optional<QString>(q("000054/PPH23")));
    EXPECT_TRUE(messages->texts().isEmpty());
}

}  // namespace
