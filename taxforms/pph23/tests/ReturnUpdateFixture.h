#pragma once
// The PPh 23 slip fixture with the returns of both layouts set up as the
// set-up makes them, for the return update's tests.

#include <QVariantMap>

#include "SlipFixture23.h"
#include "cf113203.h"

namespace slips23 {

// A slip whose period the test sets as the save sets it.
template <class Base>
class Driven : public Base {
  public:
    void period(int month, int year, int corr = 0) {
        this->miMsPjk_ = month;
        this->miThPjk_ = year;
        this->miCorrSeq_ = corr;
    }
};
using Slip2009 = Driven<CF113306_2009>;
using SlipOlder = Driven<CF113306>;

class ReturnUpdateFixture : public SlipTest23 {
  protected:
    // The return of a period in the layout of `Face`: create, load, compute,
    // rates, store.
    template <class Face>
    void setUpFace(int month, int year) {
        Face ret;
        ASSERT_TRUE(ret.pCreateF113203Hdr(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114"),
                                          kToday, kName, kAddress, QDate(year, month, 1).addMonths(1)));
        ASSERT_TRUE(ret.pGetF113203(kNpwp, q("F113203"), q("01"), month, year, 0, q("-"), q("114")));
        ASSERT_TRUE(ret.pHitPjk3203(1));
        ASSERT_TRUE(ret.getTaxRate());
        ASSERT_TRUE(ret.pUpdate());
    }

    // A new slip of the period, started as its window starts it.
    std::unique_ptr<Slip2009> slip(int month, int year, const QVariant& date = {}) {
        auto s = std::make_unique<Slip2009>();
        const QDate d = date.isValid() ? date.toDate() : QDate(year, month, 10);
        EXPECT_TRUE(s->pCreateF113306_2009Hdr(kNpwp, q("F113306"), q("03"), month, year, 0, q("-"), q("114"),
                                              q("user"), kName, kAddress, d));
        EXPECT_TRUE(s->pGetF113306_2009(kNpwp, q("F113306"), q("03"), month, year, 0, q("-"), q("114")));
        EXPECT_TRUE(s->getTaxRate());
        s->pAssignStatus(true, false, false);
        EXPECT_TRUE(s->pAssignOldValues());
        EXPECT_TRUE(s->pHitPjk(1));
        s->aNPWPLT(kPayee);
        s->period(month, year);
        return s;
    }
    // A new older-layout slip of the period, started as its window starts it.
    std::unique_ptr<SlipOlder> older(int month, int year, const QDate& date = {}) {
        auto s = std::make_unique<SlipOlder>();
        EXPECT_TRUE(s->pCreateF113306Hdr(kNpwp, q("F113306"), q("03"), month, year, 0, q("-"), q("114"),
                                         q("user"), kName, kAddress,
                                         date.isValid() ? date : QDate(year, month, 10)));
        EXPECT_TRUE(s->pGetF113306(kNpwp, q("F113306"), q("03"), month, year, 0, q("-"), q("114")));
        EXPECT_TRUE(s->getTaxRate());
        s->pAssignStatus(true, false, false);
        EXPECT_TRUE(s->pAssignOldValues());
        EXPECT_TRUE(s->pHitPjk(1));
        s->aNPWPLT(kPayee);
        s->period(month, year);
        return s;
    }
    static void set(Slip2326& s, const QVariantMap& cells) {
        mv::Recordset rs = s.rs2326Form();
        for (auto it = cells.begin(); it != cells.end(); ++it) rs.setValue(it.key(), it.value());
    }
    // The return update the slip's save runs (the updater of its key).
    static QString key(const Slip2326& s) {
        if (dynamic_cast<const CF113306*>(&s)) return q("F113306");
        return s.is2009() ? q("F113306_2009_PMK") : q("F113306_2009");
    }
    bool update(Slip2326& s) { return SlipReturnUpdaters::instance().create(key(s))->update(s); }
};

}  // namespace slips23
