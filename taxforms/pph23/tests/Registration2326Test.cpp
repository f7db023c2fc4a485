// The 2009 PPh 23/26 return through the landed registries: the return class
// the set-up, the payment recount and the signer lookup take, the reporting
// content and the reporting screen's amounts.

#include "CImporSSPPBK.h"
#include "Fixture2326.h"
#include "PaymentRecount.h"
#include "ReportingAmounts.h"
#include "ReportingContent.h"
#include "ReturnClasses.h"

using namespace fixture2326;

namespace {

using Registered2009 = Family2326Test;

// Takes one stored 2009 return through three routes and checks what each leaves in the database:
// the object made by the registry, the payment recount with the import's update, and two return
// objects open at once. The first test calls the registry object step by step, from creating and
// loading to totals, default rates, storing and the copy into a correction. Results are mostly
// read back from the stored row, so a value that stayed in the object alone would not pass. The
// message list is checked as well, because a step can show a message whatever it returns.
TEST_F(Registered2009, TheReturnClassAnswersUnderItsLayoutsKeyOnly) {
    // The registries are not keyed alike: return classes and contents take the form code with the
    // layout year, the amounts the bare form code.
    EXPECT_FALSE(ReturnClasses::instance().contains(q("23")));
    EXPECT_TRUE(ReportingContents::instance().contains(q("F113203_2009")));
    EXPECT_TRUE(ReportingAmounts::instance().contains(q("F113203")));
    const std::unique_ptr<ReturnClass> ret = ReturnClasses::instance().create(q("F113203_2009"));
    ASSERT_TRUE(ret);
    const struct {
        const char* what;
        QString value;
        const char* expected;
    } cells[] = {
        {"form", ret->formCode(), "F113203"},
        {"tax kind", ret->taxKind(), "114"},
        {"payment count", ret->paymentCountCell(), "C1"},
        {"its tick", ret->paymentCountTickCell(), "CHKC1"},
        {"proxy tick", ret->proxyTickCell(), "CHKC2"},
        {"report date", ret->reportDateCell(), "TGL_LAPOR"},
    };
    for (const auto& c : cells) EXPECT_EQ(c.value, q(c.expected)) << c.what;

    // The set-up's sequence through the registry.
    ASSERT_TRUE(ret->createReturn(kNpwp, 5, 2009, 0, kName, kAddress, QDate(2009, 6, 1), kToday));
    ASSERT_TRUE(ret->load(kNpwp, 5, 2009, 0));
    ASSERT_TRUE(ret->total());
    ASSERT_TRUE(ret->defaultRates());
    ASSERT_TRUE(ret->store());
    // split() keeps empty parts, so 115 counts the blank cells too; a dropped cell would shift
    // those after it.
    EXPECT_EQ(stored(q("F113203")).split(u';').size(), 115);
    EXPECT_EQ(ret->record().value(q("B185a")).toDouble(), 2);
    // The number passed is the correction copied from: 0 goes in and the copy is stored as
    // correction 1.
    ASSERT_TRUE(ret->copyCorrection(kNpwp, 5, 2009, 0));
    EXPECT_EQ(record(5, 2009, 1).value(q("KD_PEMBETULAN_KE")).toInt(), 1);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(Registered2009, ThePaymentRecountWritesTheCountIntoTheStoredReturn) {
    setUpReturn();
    // Two payments and the transfer below make the expected count, 2 + 1 = 3; the amounts 100, 100
    // and 30 play no part in it.
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '052009', 23, '0114', '100', '1', '2009-06-05', 100), "
                 "(?, '052009', 23, '0119', '100', '2', '2009-06-05', 100)"),
               {kNpwp, kNpwp});
    cn.execute(
        q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) VALUES "
          "('PBK-1', ?, 23, 5, 2009, 30)"),
        {kNpwp});
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113203"), 5, 2009, 0));
    EXPECT_EQ(record().value(q("C1")).toDouble(), 3);
    EXPECT_EQ(stored(q("F113203")).split(u';').size(), 115);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // The import's return update writes the count and its tick into the
    // latest correction only.
    setUpReturn(5, 2009, 1);
    // Both corrections start from 0, so a 3 found later can only come from the import, and a 0
    // left in correction 0 shows it was not touched.
    for (int corr : {0, 1}) {
        cf113203_2009 ret;
        ASSERT_TRUE(load(ret, 5, 2009, corr));
        ret.aC1(0);
        ret.aCHKC1(0);
        ASSERT_TRUE(ret.pUpdate());
    }
    CImporSSPPBK import;
    // No correction number is passed; the update finds the latest one itself.
    ASSERT_TRUE(import.pUpdateSPTPPh23_2009(kNpwp, 5, 2009));
    EXPECT_EQ(record(5, 2009, 1).value(q("C1")).toDouble(), 3);
    EXPECT_EQ(record(5, 2009, 1).value(q("CHKC1")).toDouble(), 1);
    EXPECT_EQ(record(5, 2009, 0).value(q("C1")).toDouble(), 0);
    EXPECT_EQ(record(5, 2009, 0).value(q("CHKC1")).toDouble(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// Two objects of one return, as two programs hold it: the second save over
// the first one's is refused, and the first one's text stays.
TEST_F(Registered2009, OfTwoHoldersOfOneReturnTheLaterSaveIsRefused) {
    setUpReturn();
    cf113203_2009 first;
    cf113203_2009 second;
    // Both load before either saves, so they start from the same stored text.
    ASSERT_TRUE(load(first, 5, 2009));
    ASSERT_TRUE(load(second, 5, 2009));
    first.aB113(100);
    ASSERT_TRUE(first.pHitPjk3203(1) && first.pUpdate());
    const QString saved = stored(q("F113203"));
    second.aB123(200);
    ASSERT_TRUE(second.pHitPjk3203(1));
    EXPECT_FALSE(second.pUpdate());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(stored(q("F113203")), saved);
    // Loaded again, it saves.
    messages->clear();
    // Loading drops the refused 200, which is why B123 is set again, and brings in the first
    // holder's B113, so the last save keeps both amounts.
    ASSERT_TRUE(load(second, 5, 2009));
    second.aB123(200);
    EXPECT_TRUE(second.pHitPjk3203(1) && second.pUpdate());
    EXPECT_EQ(record().value(q("B113")).toDouble(), 100);
    EXPECT_EQ(record().value(q("B123")).toDouble(), 200);
    EXPECT_TRUE(messages->shown().isEmpty());
}

}  // namespace
