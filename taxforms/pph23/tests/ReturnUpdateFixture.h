#pragma once
// The PPh 23 slip fixture with the returns of both layouts set up as the
// set-up makes them, for the return update's tests.

#include "SlipFixture23.h"
#include "cf113203.h"

namespace slips23 {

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
};

}  // namespace slips23
