// The bond-interest attachment: its creation text, its computed cells (never
// through a display text), its save under its slip's number, its deletions.

#include "CF113318.h"
#include "DocumentStore.h"
#include "SlipFixture2326.h"
#include "mv/ActionScope.h"
#include "mv/Vb.h"
#include "mv/test/Text.h"

using namespace slipfixture2326;
using mv::test::q;

namespace {

// Exercises the attachment from its creation to its deletion against real rows. A row is first
// written by create, then load reads it, notes its old values and normalises it, stopping at the
// first step that fails; started does both under the provisional number "-". Setters then round
// and compute cells in the record, pHitPjk brings the total up to date, and pUpdate writes the
// record back, inside an ActionScope where the outcome of the commit matters. Setters round to the
// nearest whole number while pHitPjk floors, so the expected amounts depend on which of them ran
// last.
class AttachmentTest : public SlipTest2326 {
  protected:
    bool create(CF113318& a, const QString& number = q("-"), int optPPh = 1) {
        return a.pCreateF113318HdrInduk(q("F113318"), kNpwp, kName, kAddress, kPayee, q("JOHN DOE"),
                                        q("1 MAIN STREET"), 3, 2009, 0, number, kWorkingDate, q("06"),
                                        q("114"), optPPh, 0);
    }
    bool load(CF113318& a, const QString& number = q("-")) {
        return a.pGetF113318Induk(kNpwp, q("F113318"), q("06"), 3, 2009, 0, number, q("114")) &&
               a.pAssignOldValues() && a.pHitPjk(1);
    }
    std::unique_ptr<CF113318> started() {
        auto a = std::make_unique<CF113318>();
        EXPECT_TRUE(create(*a));
        EXPECT_TRUE(load(*a));
        return a;
    }
    static double value(const CF113318& a, const char* name) {
        return a.rs2326Form().value(QString::fromLatin1(name)).toDouble();
    }
};

TEST_F(AttachmentTest, ANewAttachmentHoldsItsSixteenItemsThenAnEmptyBond) {
    auto a = started();
    const QString d = q("31/03/2009");
    // Sixteen header items are followed by ten for the bond, 26 in all: an empty a1, a 0 for b1,
    // an empty c1, six zeros from d1 to JML, and an empty INVOICE.
    EXPECT_EQ(datForm(q("F113318")),
              QStringList({kNpwp, kName, kAddress, kPayee, q("JOHN DOE"), q("1 MAIN STREET"), q("3"),
                           q("2009"), q("0"), q("-"), d, q("1"), q("0"), d, d, d})
                      .join(u';') +
                  q(";;0;;0;0;0;0;0;0;"));
    const mv::Recordset r = a->rs2326Form();
    // Checked with IsNull because value() would read a Null cell as 0.
    for (const char* empty : {"a1", "c1", "INVOICE"}) EXPECT_TRUE(mv::vb::IsNull(r.value(q(empty)))) << empty;
    for (const char* zero : {"b1", "d1", "h1", "i1", "j2", "k2", "JML"})
        EXPECT_EQ(value(*a, zero), 0) << zero;
    for (const char* date : {"Tgl_Potong", "e1", "f1", "g1"})
        EXPECT_EQ(r.value(q(date)).toDate(), kWorkingDate) << date;
    EXPECT_TRUE(messages->texts().isEmpty());
}

// A second creation with the key keeps what the first row holds, for a
// saved slip's attachment and for the one this object is entering.
TEST_F(AttachmentTest, CreatedTwiceTheFirstRowStays) {
    for (const QString& number : {q("000043/PPH23"), q("-")}) {
        SCOPED_TRACE(number.toStdString());
        CF113318 a;
        ASSERT_TRUE(create(a, number));
        ASSERT_TRUE(load(a, number));
        // Gives the first row a text that a second creation would wipe out if it wrote the row
        // again.
        a.aA1(q("OBLIGASI X"));
        a.aNoBukti(number);
        ASSERT_TRUE(a.pUpdate());
        const QString before = datForm(q("F113318"), 3, 2009, 0, number);
        ASSERT_TRUE(create(a, number, 0));
        EXPECT_EQ(datForm(q("F113318"), 3, 2009, 0, number), before);
        // A fresh object has loaded nothing, so the row must be kept because of what is stored,
        // not because of what the first object remembers.
        CF113318 other;
        ASSERT_TRUE(create(other, number, 0));
        EXPECT_EQ(datForm(q("F113318"), 3, 2009, 0, number), before);
    }
    // One row for each of the two numbers, although each was created three times.
    EXPECT_EQ(rowsOf(q("F113318")), 2);
}

// Whole amounts are the number rounded as "#,##0" shows it, halves away
// from zero, whatever the display locale groups with.
TEST_F(AttachmentTest, ComputedCellsRoundOnTheNumber) {
    const struct {
        const char* name;
        std::function<void(CF113318&)> edit;
        const char* cell;
        double expected;
    } cases[] = {
        {"interest",
         [](CF113318& a) {
             // 1000000 x 7.25 / 100 = 72500.
             a.aB1(1000000.0);
             a.aD1(7.25);
         },
         "k2", 72500},
        {"rate kept",
         [](CF113318& a) {
             a.aB1(1000000.0);
             a.aD1(7.25);
         },
         "d1", 7.25},
        {"nominal", [](CF113318& a) { a.aB1(1234.6); }, "b1", 1235},
        {"nominal as text", [](CF113318& a) { a.aB1(q("1234.6")); }, "b1", 1235},
        {"1.7 of interest",
         [](CF113318& a) {
             // 170 x 1 / 100 = 1.7, which rounds to 2. The rate is set first here, so the
             // nominal's setter must compute the interest too.
             a.aD1(1.0);
             a.aB1(170.0);
         },
         "k2", 2},
        {"half up", [](CF113318& a) { a.aK2(2.5); }, "k2", 3},
        {"half down", [](CF113318& a) { a.aK2(-2.5); }, "k2", -3},
        {"discount",
         [](CF113318& a) {
             // j2 is i1 less h1, so a price below the nominal gives a negative amount: 950000 -
             // 1000000 = -50000.
             a.aH1(1000000.0);
             a.aI1(950000.0);
         },
         "j2", -50000},
        {"total", [](CF113318& a) { a.aJML(1234.5); }, "JML", 1235},
    };
    // In the Indonesian locale a dot groups thousands, yet the text "1234.6" must still give 1235
    // and not 12346.
    for (const bool indonesian : {false, true}) {
        mv::vb::setDisplayLocale(indonesian ? QLocale(QLocale::Indonesian, QLocale::Indonesia)
                                            : QLocale::c());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (indonesian ? " (id)" : " (C)"));
            // The provisional row from the case before is kept by the second creation, but the
            // edits were never saved, so the loaded cells are zero again.
            auto a = started();
            c.edit(*a);
            EXPECT_EQ(value(*a, c.cell), c.expected);
        }
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AttachmentTest, TheTotalFollowsOnlyInTheNormalisation) {
    auto a = started();
    a->aB1(1000000.0);
    a->aD1(7.25);
    a->aH1(1000000.0);
    a->aI1(950000.0);
    // j2 and k2 are already -50000 and 72500 here, but their setters leave JML alone.
    EXPECT_EQ(value(*a, "JML"), 0);
    ASSERT_TRUE(a->pHitPjk(1));
    EXPECT_EQ(a->aJML(), 72500.0 - 50000.0);
    a->aJ2(10.0);
    a->aK2(20.0);
    // Still the sum from the last pHitPjk; the typed 10 and 20 have not reached it.
    EXPECT_EQ(a->aJML(), 22500.0);
    // Writing to the record directly bypasses the setter, which would have rounded 1234.9 to 1235,
    // so pHitPjk meets the fraction and floors it.
    a->rs2326Form().setValue(q("b1"), 1234.9);
    a->rs2326Form().setValue(q("j2"), -0.5);
    ASSERT_TRUE(a->pHitPjk(1));
    EXPECT_EQ(value(*a, "b1"), 1234);
    EXPECT_EQ(value(*a, "j2"), -1);
    // -1 + 20 = 19: the total uses the floored j2, and k2 keeps its typed 20 although b1 and d1
    // would now give another interest.
    EXPECT_EQ(value(*a, "JML"), 19);
    EXPECT_EQ(value(*a, "d1"), 7.25);
}

TEST_F(AttachmentTest, AValueThatIsNoNumberChangesNothing) {
    auto a = started();
    a->aB1(1000.0);
    a->aD1(10.0);
    // The refused text leaves the nominal at 1000, so the interest stays 1000 x 10% = 100.
    a->aB1(q("abc"));
    EXPECT_EQ(value(*a, "b1"), 1000);
    EXPECT_EQ(value(*a, "k2"), 100);
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(AttachmentTest, SavedUnderItsSlipsNumberItKeepsOneRowAndItsDates) {
    auto a = started();
    a->aA1(q("OBLIGASI X"));
    a->aB1(1000000.0);
    a->aD1(7.25);
    ASSERT_TRUE(a->pHitPjk(1));
    const auto dates = [&] {
        return cn
            .scalar(q("SELECT TGL_REKAM || '|' || TGL_UBAH FROM DS_FORM_INDUK WHERE KD_FORM = 'F113318'"))
            .toString();
    };
    const QString datesBefore = dates();
    EXPECT_EQ(datesBefore, q("10/04/2009|10/04/2009"));
    // Changes the number in the record only; the stored row still bears "-" until pUpdate. The
    // save must find it by that old number, or a second row would appear.
    a->aNoBukti(q("000043/PPH23"));
    {
        mv::ActionScope scope;
        ASSERT_TRUE(a->pUpdate());
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(rowsOf(q("F113318")), 1);
    const QStringList items = datForm(q("F113318"), 3, 2009, 0, q("000043/PPH23")).split(u';');
    ASSERT_EQ(items.size(), 26);
    // Counted from 0, item 9 is the slip's number, item 16 is a1 and item 23 is k2.
    EXPECT_EQ(items[9], q("000043/PPH23"));
    EXPECT_EQ(items[16], q("OBLIGASI X"));
    EXPECT_EQ(items[23], q("72500"));
    // A save leaves both dates as they were, the date of change included.
    EXPECT_EQ(dates(), datesBefore);
}

TEST_F(AttachmentTest, ARowChangedByAnotherConnectionIsNotOverwritten) {
    CF113318 seed;
    ASSERT_TRUE(create(seed, q("000043/PPH23")));
    CF113318 a;
    ASSERT_TRUE(load(a, q("000043/PPH23")));
    // Runs after the attachment was loaded, so the stored text no longer matches what the object
    // read.
    cn.execute(
        q("UPDATE DS_FORM_INDUK SET DAT_FORM = replace(DAT_FORM, 'JOHN DOE', 'JANE DOE') "
          "WHERE KD_FORM = 'F113318'"));
    const QStringList before = snapshot();
    a.aA1(q("OBLIGASI Y"));
    {
        mv::ActionScope scope;
        // The result is left unread because the refusal must also make the commit below fail.
        a.pUpdate();
        EXPECT_FALSE(scope.commit());
    }
    // The snapshot was taken after the other change, so JANE DOE must remain and OBLIGASI Y must
    // not be stored.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages->texts(), QStringList{DocumentStore::changedByOtherText()});
}

TEST_F(AttachmentTest, DeleteAllTakesOnlyTheAttachmentsOfTheNumber) {
    CF113318 a;
    ASSERT_TRUE(create(a, q("000043/PPH23")));
    ASSERT_TRUE(create(a, q("000044/PPH23")));
    addDocument(q("F113306"), q("03"), q("000043/PPH23"), q("x"));
    // The call names the slip's form and number together with the attachment's kind "06". The slip
    // bearing the same number stays, and so does the attachment of 000044/PPH23.
    ASSERT_TRUE(a.deleteAll(kNpwp, q("F113306"), 3, 2009, 0, 0, q("000043/PPH23"), q("06"), q("114")));
    EXPECT_EQ(rowsOf(q("F113318")), 1);
    EXPECT_EQ(rowsOf(q("F113306")), 1);
    EXPECT_FALSE(datForm(q("F113318"), 3, 2009, 0, q("000044/PPH23")).isEmpty());
    // pDelete has no kind condition, and a number not stored changes nothing.
    ASSERT_TRUE(a.pDelete(kNpwp, q("F113318"), 3, 2009, 0, q("000099/PPH23")));
    EXPECT_EQ(rowsOf(q("F113318")), 1);
    ASSERT_TRUE(a.pDelete(kNpwp, q("F113318"), 3, 2009, 0, q("000044/PPH23")));
    EXPECT_EQ(rowsOf(q("F113318")), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

}  // namespace
