// A slip of a 2009-layout period whose return was stored with the older 56
// items, saved and then deleted through each of the six slip classes: both
// carries go through the older return, which keeps its 56 items and ends
// without the slip.

#include "ConstructionFixture4_2.h"

using namespace slipfixture4_2;

namespace {

// Stores the return for December 2008 in the older layout before each test. A slip goes through
// numbered() to be computed and saved, and an ActionScope carries its deletion, so both directions
// update that one stored return.
class OlderReturnDeletionTest : public ConstructionTest4_2 {
  protected:
    // By its date December 2008 belongs to the 2009 layout, which starts with November 2008. The
    // explicit false is what makes the stored return the older one that the 56-item checks rely
    // on.
    OlderReturnDeletionTest() { addPeriod(12, 2008, false); }
    static constexpr int kMonth = 12;
    static constexpr int kYear = 2008;
    static QDate date() { return QDate(kYear, kMonth, 15); }
    // Gives the slip its payee and number, computes it and then saves it. The && keeps that order
    // and skips the save when the computation fails, so a false result from pHitPjk stores nothing
    // here.
    template <class Slip>
    static bool numbered(Slip& slip) {
        payee(slip, q("000043/PPH4"));
        return slip.pHitPjk(1) && save(slip);
    }
    // Runs a deletion inside its own action scope. The commit is evaluated before the result of
    // fn, so it is called even after fn returned false; true needs both to succeed.
    template <class Fn>
    static bool inScope(Fn&& fn) {
        mv::ActionScope scope;
        const bool done = fn();
        return scope.commit() && done;
    }
};

// The cases run one after another on the same return with the same slip number. Each must
// therefore end with its cells back at 0: a slip left behind would make C4 2 instead of 1 in the
// next case.
TEST_F(OlderReturnDeletionTest, EachSlipClassDeletesThroughTheOlderReturn) {
    const QString n = q("000043/PPH4");
    struct Case {
        const char* form;
        const char* cell;  // a base cell the slip moves
        std::function<bool()> add;
        std::function<bool()> remove;
    };
    const Case cases[] = {
        {"F113309", "B43",
         [&] {
             auto s = startPrize(kMonth, kYear);
             s->aB13(1000);
             return numbered(*s);
         },
         [&] {
             // The deletion starts from a new object, so it has nothing but the key values passed
             // to it and what is stored; nothing is carried over from the object that saved the
             // slip.
             CF113309 s;
             return inScope([&] {
                 return s.pDeleteF113309(kNpwp, q("F113309"), q("02"), kMonth, kYear, 0, n, q("113"));
             });
         }},
        {"F113310", "B1a31",
         [&] {
             auto s = startInterest(1, kMonth, kYear);
             s->aB1A3(1000);
             return numbered(*s);
         },
         [&] {
             CF113310 s;
             return inScope([&] {
                 return s.pDeleteF113310(kNpwp, q("F113310"), q("03"), kMonth, kYear, 0, n, q("113"));
             });
         }},
        {"F113311", "B2a3",
         [&] {
             auto s = startShare(kMonth, kYear, date());
             // A share slip is also identified by its exchange, so the deletion below has to name
             // the same JAKARTA.
             s->aBursa(q("JAKARTA"));
             s->aB13(1000);
             return numbered(*s);
         },
         [&] {
             CF113311 s;
             return inScope([&] {
                 return s.pDeleteF113311(kNpwp, q("F113311"), q("04"), kMonth, kYear, 0, n, q("113"),
                                         q("JAKARTA"));
             });
         }},
        {"F113312", "B53",
         [&] {
             auto s = startRent(1, kMonth, kYear, date());
             s->ajmlBruto(1000);
             return numbered(*s);
         },
         [&] {
             CF113312 s;
             return inScope([&] {
                 return s.pDeleteF113312(kNpwp, q("F113312"), q("05"), kMonth, kYear, 0, n, q("113"));
             });
         }},
        {"F113316", "B73",
         [&] {
             auto s = startConstruction(1, kMonth, kYear);
             s->aB13(1000);
             return numbered(*s);
         },
         [&] { return removeConstruction(n, kMonth, kYear); }},
        {"F113317", "B33",
         [&] {
             auto s = startBond(kMonth, kYear);
             s->aI1(1000);
             return numbered(*s);
         },
         [&] {
             CF113317 s;
             return inScope([&] {
                 return s.pDeleteF113317(kNpwp, q("F113317"), q("07"), kMonth, kYear, 0, n, q("113"));
             });
         }},
    };
    for (const Case& c : cases) {
        // An assertion rather than an expectation, because the cases after a failed save or
        // deletion would start from a return that still holds other amounts.
        ASSERT_TRUE(c.add()) << c.form << shown().toStdString();
        EXPECT_EQ(returnItems(kMonth, kYear), 56) << c.form;
        EXPECT_EQ(returnCell(kMonth, kYear, c.cell), 1000) << c.form;
        EXPECT_EQ(returnCell(kMonth, kYear, "C4"), 1) << c.form;
        ASSERT_TRUE(c.remove()) << c.form << shown().toStdString();
        EXPECT_EQ(rowsOf(q(c.form)), 0) << c.form;
        // Checked again after the deletion, since that is a second rewrite of the return. A carry
        // that chose the layout by the period would store the 107 items of the 2009 layout here.
        EXPECT_EQ(returnItems(kMonth, kYear), 56) << c.form;
        EXPECT_EQ(returnCell(kMonth, kYear, c.cell), 0) << c.form;
        EXPECT_EQ(returnCell(kMonth, kYear, "C4"), 0) << c.form;
        EXPECT_TRUE(messages->shown().isEmpty()) << c.form << shown().toStdString();
    }
}

}  // namespace
