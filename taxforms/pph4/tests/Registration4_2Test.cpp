// The PPh 4(2) return through the landed registries: the set-up's correction
// copy by the stored layout, the payment recount and the import's return
// update.

#include "CGeneralClass.h"
#include "CImporSSPPBK.h"
#include "Fixture4_2.h"
#include "PaymentRecount.h"
#include "ReturnClasses.h"

using namespace fixture4_2;

namespace {

using Registered4_2 = Family4_2Fixture;

void payments(const mv::Connection& cn) {
    cn.execute(q("INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) VALUES "
                 "(?, '032009', 4, '0118', '409', '1', '2009-04-05', 1000000), "
                 "(?, '032009', 4, '0118', '390', '2', '2009-04-05', 200000)"),
               {kNpwp, kNpwp});
    cn.execute(
        q("INSERT INTO datGorvine (NoBuktiPBK, NPWPTertuju, PASAL, MsPjkPBK, ThPjkPBK, JumlahPBK) VALUES "
          "('PBK-1', ?, 4, 3, 2009, 30)"),
        {kNpwp});
}

}  // namespace

TEST_F(Registered4_2, TheRecountStoresTheSameCountAsTheClass) {
    setUp2009();
    payments(cn);
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113204"), 3, 2009, 0));
    CF113204_2009 ret;
    ASSERT_TRUE(load(ret, 3, 2009));
    EXPECT_EQ(ret.aC1(), 3);
    EXPECT_EQ(*ret.aJumlahSSP(kNpwp, q("3"), q("2009")) + *ret.aJumlahPBK(kNpwp, 4, 3, 2009), 3);
    EXPECT_EQ(stored(q("F113204")).split(u';').size(), 107);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();

    // The import's update writes the count and its tick into the latest
    // correction only.
    setUp2009(1);
    for (int corr : {0, 1}) {
        CF113204_2009 r;
        ASSERT_TRUE(load(r, 3, 2009, corr));
        r.aC1(0);
        r.aCHKC1(0);
        ASSERT_TRUE(r.pUpdate());
    }
    CImporSSPPBK import;
    ASSERT_TRUE(import.pUpdateSPTPPh4_2009(kNpwp, 3, 2009));
    CF113204_2009 latest, first;
    ASSERT_TRUE(load(latest, 3, 2009, 1));
    ASSERT_TRUE(load(first, 3, 2009, 0));
    EXPECT_EQ(latest.aC1(), 3);
    EXPECT_EQ(latest.aCHKC1(), 1);
    EXPECT_EQ(first.aC1(), 0);
    EXPECT_EQ(first.aCHKC1(), 0);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// A return of a 2009 period stored with the older item count stays in the
// older layout on every path.
TEST_F(Registered4_2, AReturnStoredWithTheOlderCountStaysOlder) {
    setUpReturn<CF113204>(12, 2008);
    const auto items = [&](int corr = 0) { return stored(q("F113204"), 12, 2008, corr).split(u';').size(); };
    ASSERT_EQ(items(), 56);
    CGeneralClass g;
    EXPECT_FALSE(g.IsNewSchema(q("12"), q("2008"), q("0"), kNpwp, q("F113204")));
    cn.execute(q("UPDATE datSSP SET MsPjk = '122008'"));
    ASSERT_TRUE(PaymentRecount::run(cn, kNpwp, q("F113204"), 12, 2008, 0));
    EXPECT_EQ(items(), 56);
    CImporSSPPBK import;
    ASSERT_TRUE(import.pUpdateSPTPPh4(kNpwp, 12, 2008));
    EXPECT_EQ(items(), 56);
    auto ret = ReturnClasses::instance().create(q("F113204"));
    ASSERT_TRUE(ret && ret->copyCorrection(kNpwp, 12, 2008, 0));
    EXPECT_EQ(items(1), 56);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}
