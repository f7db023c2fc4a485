/*
 * Creates a return for a period together with the empty headers of its lists, and checks the exact
 * texts, codes and rates that end up stored. Creation comes first and writes a short record;
 * loading, totalling, setting the default rates and storing then turn it into the full record of
 * its layout. The tests run either creation alone or the whole sequence through the class
 * registry. Repeated, refused and failing runs are compared by database snapshots, and a last test
 * repeats the sequence under another locale.
 */
#include "CGeneralClass.h"
#include "Fixture4_2.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/test/Layouts.h"
#include "mv/test/Locale.h"

using namespace fixture4_2;

namespace {

using Create4_2 = Family4_2Fixture;

// The set-up's sequence through the registry, in one action.
bool setUpThroughRegistry(const char* key, int month, int year, const QString& npwp = kNpwp) {
    auto ret = ReturnClasses::instance().create(q(key));
    if (!ret) return false;
    // Holds the five steps together. They are chained with &&, so the first one to fail skips the
    // rest and the commit. The date passed is the first day of the following month, for example
    // 01/04/2009 for March 2009.
    mv::ActionScope scope;
    return ret->createReturn(npwp, month, year, 0, kName, kAddress, QDate(year, month, 1).addMonths(1),
                             kToday) &&
           ret->load(npwp, month, year, 0) && ret->total() && ret->defaultRates() && ret->store() &&
           scope.commit();
}

// Asks about correction 0 of the stored return. The answer depends on the stored record and not
// just on the period: March 2009 gives false right after creation and true once the full record is
// stored.
bool isNewSchema(int month, int year) {
    CGeneralClass g;
    return g.IsNewSchema(QString::number(month), QString::number(year), QStringLiteral("0"), kNpwp,
                         QStringLiteral("F113204"));
}

}  // namespace

TEST_F(Create4_2, TheSetUpCreatesTheReturnAndTheHeadersOfEveryList) {
    auto ret = ReturnClasses::instance().create(q("F113204_2009"));
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->formCode(), q("F113204"));
    EXPECT_EQ(ret->taxKind(), q("113"));
    EXPECT_EQ(ret->paymentCountCell(), q("C1"));
    EXPECT_EQ(ret->proxyTickCell(), q("CHKC2"));
    EXPECT_EQ(ret->paymentCountTickCell(), q("CHKC1"));
    ASSERT_TRUE(ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), kToday));

    // Creation alone stores these eight items, with the same date twice and the correction number
    // last. The cells and rates come with the later steps.
    EXPECT_EQ(stored(q("F113204")),
              q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;01/04/2009;01/04/2009;0"));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113204' AND JENIS_DOKUMEN = '01' "
                      "AND NOBUKTI = '-' AND KD_JENIS_PAJAK = '113' AND TGL_REKAM = '10/04/2009' AND "
                      "TGL_UBAH = '10/04/2009' AND NIP = ''")),
              1);
    // The six items that all list headers share. What follows differs by list: two zeros for the
    // self-paid lists, four for the others, and the exchange name before the four zeros for
    // D113207.
    const QString head = q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0");
    const struct {
        const char* table;
        const char* form;
        const char* kind;
        QString text;
    } headers[] = {
        {"DAT_SSP_PPh22", "DSewaTnhBgn", "11", head + q(";0;0")},
        {"DAT_SSP_PPh22", "DJasaKonstruksi", "13", head + q(";0;0")},
        {"DS_FORM_INDUK", "D113206", "08", head + q(";0;0;0;0")},
        {"DS_FORM_INDUK", "D113208", "10", head + q(";0;0;0;0")},
        {"DS_FORM_INDUK", "D113207", "09", head + q(";JAKARTA;0;0;0;0")},
        {"DS_FORM_INDUK", "D113207", "10", head + q(";SURABAYA;0;0;0;0")},
    };
    // Form and kind are both needed to find a header, since kind 10 is used by D113208 and by the
    // second exchange of D113207.
    for (const auto& h : headers)
        EXPECT_EQ(count(q("SELECT COUNT(*) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND "
                          "MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = '-' AND "
                          "KD_JENIS_PAJAK = '113' AND DAT_FORM = ?")
                            .arg(q(h.table)),
                        {kNpwp, q(h.form), q(h.kind), h.text}),
                  1)
            << h.form << " " << h.kind;
    // The table was empty before, so creation has filled in the two exchanges that the D113207
    // headers above are named after.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM BURSA")), 2);
    EXPECT_EQ(
        count(q("SELECT COUNT(*) FROM BURSA WHERE (BURSA = 'JAKARTA' AND ID = 1) OR (BURSA = 'SURABAYA' "
                "AND ID = 2)")),
        2);
    // The stored text still has its eight items here, so the period does not count as the new
    // layout yet, although it lies in 2009.
    EXPECT_FALSE(isNewSchema(3, 2009));
}

// The payment recount, the import and the signer lookup find the same
// attachment cells in the older layout as in the 2009 one.
TEST_F(Create4_2, TheOlderLayoutsReturnClassNamesTheSameAttachmentCells) {
    const auto older = ReturnClasses::instance().create(q("F113204"));
    const auto newer = ReturnClasses::instance().create(q("F113204_2009"));
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(older->paymentCountCell(), newer->paymentCountCell());
    EXPECT_EQ(older->paymentCountTickCell(), newer->paymentCountTickCell());
    EXPECT_EQ(older->proxyTickCell(), newer->proxyTickCell());
}

TEST_F(Create4_2, TheWholeSetUpGivesTheFullRecordWithItsRatesInEitherLayout) {
    // The same steps must give 107 items for the 2009 class and 56 for the older one, with equal
    // rates in the part both layouts share.
    struct Case {
        const char* key;
        int month, year, items;
        bool newSchema;
    } cases[] = {{"F113204_2009", 3, 2009, 107, true}, {"F113204", 10, 2008, 56, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(setUpThroughRegistry(c.key, c.month, c.year));
        const QString text = stored(q("F113204"), c.month, c.year);
        EXPECT_EQ(text.split(u';').size(), c.items);
        EXPECT_EQ(isNewSchema(c.month, c.year), c.newSchema);
        for (int item : {10, 13, 16, 25}) EXPECT_EQ(itemOf(text, item), q("20")) << item;
        EXPECT_EQ(itemOf(text, 19), q("0.5"));
        EXPECT_EQ(itemOf(text, 22), q("0.1"));
        EXPECT_EQ(itemOf(text, 28), q("25"));
        for (int item : {31, 34, 37}) EXPECT_EQ(itemOf(text, item), q("10")) << item;
        for (int item : {40, 43, 46}) EXPECT_EQ(itemOf(text, item), q("4")) << item;
        EXPECT_EQ(itemOf(text, 48), q("0"));
        // mid counts from 0, so this is items 49 to 56, the last eight of the older layout.
        EXPECT_EQ(text.split(u';').mid(48, 8).join(u';'), q("1;0;1;1;1;1;0;0"));
        // Items above 56 exist in the longer layout alone. Item 58 holds a zero while item 96
        // stays empty, so the two kinds of blank must not be mixed up.
        if (c.items == 107) {
            EXPECT_EQ(itemOf(text, 58), q("0"));
            EXPECT_EQ(itemOf(text, 96), QString());
        }
    }
    EXPECT_TRUE(messages->shown().isEmpty());
}

TEST_F(Create4_2, TheExchangeHeadersFollowThePositionInBursa) {
    // MEDAN has the ID 5 but stands third, and its name is padded with spaces. Its header must get
    // kind 11, from 8 plus position 3, where the ID would have given 13, and the name must be
    // stored trimmed.
    cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES ('JAKARTA', 1), ('SURABAYA', 2), (' MEDAN ', 5)"));
    CF113204_2009 ret;
    ASSERT_TRUE(create(ret, 3, 2009));
    const QString head = q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;");
    EXPECT_EQ(shareHeaders(),
              (QStringList{q("09 ") + head + q("JAKARTA;0;0;0;0"), q("10 ") + head + q("SURABAYA;0;0;0;0"),
                           q("11 ") + head + q("MEDAN;0;0;0;0")}));
}

TEST_F(Create4_2, CreatingAgainKeepsTheListsInUseAndReplacesABareLeftover) {
    setUp2009();
    // Two slip-list lines and their totals in the header.
    addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 1, q("000001/PPH4"), q("a"));
    addLine(q("DS_FORM_LAMPIRAN"), q("D113206"), 2, q("000002/PPH4"), q("b"));
    // Gives the header totals that belong to the two lines. A second creation that wrote its empty
    // header again would lose them and show up in the snapshot.
    cn.execute(q("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE KD_FORM = 'D113206'"),
               {q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;10000000;200000;0;0")});
    const QStringList before = snapshot();
    {
        CF113204_2009 ret;
        ASSERT_TRUE(create(ret, 3, 2009));
    }
    EXPECT_EQ(snapshot(), before);

    // No return, a bare header left over: replaced by the empty one.
    cn.execute(q("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'F113204'"));
    // With the return and the lines gone, the header still carries its old totals and nothing
    // stands behind them any more.
    cn.execute(q("DELETE FROM DS_FORM_LAMPIRAN"));
    {
        CF113204_2009 ret;
        ASSERT_TRUE(create(ret, 3, 2009));
    }
    EXPECT_EQ(stored(q("D113206")), q("012345674123000;PT CONTOH;JL MERDEKA 1;3;2009;0;0;0;0;0"));
    // The leftover must be replaced and not joined by a second header; the two exchange headers
    // must not be doubled either.
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113206'")), 1);
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'D113207'")), 2);
}

TEST_F(Create4_2, ARefusedCreationStoresNothing) {
    struct Case {
        const char* what;
        bool otherNpwp;
        QString name;
        const char* message;
    } cases[] = {
        {"the period held under another NPWP", true, kName,
         "SPT Zuvu PPh Pasal 4 Ayat (2) 3/2009 Pembetulan Ke-0 Sudah Ada Dengan NPWP 098765432123000"},
        {"a name the stored text cannot hold", false, q("PT A;B"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // BURSA is cleared as well because creation fills it when it is empty.
        for (const char* t : {"DS_FORM_INDUK", "DAT_SSP_PPh22", "BURSA"})
            cn.execute(q("DELETE FROM ") + q(t));
        if (c.otherNpwp) setUp2009(0, kOldNpwp);
        const QStringList before = snapshot();
        messages->clear();
        CF113204_2009 ret;
        EXPECT_FALSE(create(ret, 3, 2009, 0, kNpwp, c.name));
        ASSERT_EQ(messages->shown().size(), 1);
        if (c.message) {
            EXPECT_EQ(messages->shown()[0].text, q(c.message));
        }
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(Create4_2, AFailureAtAnyStatementOfTheSetUpLandsNothing) {
    for (const char* key : {"F113204_2009", "F113204"}) {
        SCOPED_TRACE(key);
        const bool is2009 = QLatin1StringView(key) == u"F113204_2009";
        const int swept = mv::test::sweepFaults(
            *messages, [this] { return snapshot(); },
            [&] { return setUpThroughRegistry(key, is2009 ? 3 : 10, is2009 ? 2009 : 2008); });
        // The set-up writes the return, six list headers and the exchanges before it stores the
        // rates, so the bound is higher than the one for the copies.
        EXPECT_GE(swept, 10);
    }
}

// Stored texts keep the "." decimal whatever the process's and the display's
// locale: the same set-up, carry and copy store the same texts.
TEST_F(Create4_2, ADecimalCommaLocaleChangesNoStoredText) {
    // Starts from empty tables so that both runs begin alike, then goes through set-up, a carried
    // slip, a fractional rate, the recalculation and a copy to correction 1. These are the steps
    // in which numbers are turned into text and read back.
    const auto run = [&] {
        for (const char* t :
             {"DS_FORM_INDUK", "DS_FORM_LAMPIRAN", "DAT_SSP_PPh22", "LAMPIRAN_SSP_PPh22", "BURSA"})
            cn.execute(q("DELETE FROM ") + q(t));
        EXPECT_TRUE(setUpThroughRegistry("F113204_2009", 3, 2009));
        CF113204_2009 ret;
        EXPECT_TRUE(load(ret, 3, 2009));
        EXPECT_TRUE(ret.carrySlip(LineMap4_2::constructionSlip(1, {{8'000, 0, 0}, {170, 0, 0}},
                                                               mv::test::layoutOf(q("F113204"), true)),
                                  1));
        ret.aB6a4(2.5);
        EXPECT_TRUE(ret.pHitPjk3204(1) && ret.pUpdate());
        auto entry = ReturnClasses::instance().create(q("F113204_2009"));
        EXPECT_TRUE(entry->copyCorrection(kNpwp, 3, 2009, 0));
        return snapshot();
    };
    // The reference run has to come before the locale is switched. The test is skipped where the
    // system does not have the German locale.
    const QStringList plain = run();
    if (!mv::test::useProcessLocale("de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale here";
    QStringList comma;
    {
        mv::test::DisplayLocale display("de_DE");
        comma = run();
    }
    // The process locale is global and would otherwise stay in force for the tests that run after
    // this one.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(comma, plain);
    // Proves that a fractional value was stored at all; without one, the two snapshots could be
    // equal and say nothing about the decimal sign.
    EXPECT_TRUE(plain.join(u'|').contains(q(";2.12;")));
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
