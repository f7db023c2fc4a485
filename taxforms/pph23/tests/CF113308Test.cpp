// The PPh 26 slip of the PPh 23/26 family: its provisional start, its cells
// and line taxes, its normalisation, its default tariffs and its numbers.

#include "CF113308.h"
#include "SlipFixture2326.h"
#include "mv/Vb.h"
#include "mv/test/Text.h"

using namespace slipfixture2326;
using mv::test::q;

namespace {

// Drives a CF113308 slip through its setters and pHitPjk, then compares its record and the
// database rows with amounts worked out by hand. A slip is created, read with pGetF113308 and
// normalised with pHitPjk before its setters can compute a line's tax; the tests take such a slip
// from startSlip or run the steps themselves. Setters change the record in memory, so the stored
// text is looked at only where a row is created or cleared. The captured messages tell a refused
// value from an accepted one.
const char* const kTariffs[] = {"A14", "A24", "A34", "A44", "A54", "A64", "A74", "A84", "A94", "A104"};

class Pph26SlipTest : public SlipTest2326 {
  protected:
    static QVariant cell(const CF113308& slip, const char* name) {
        return slip.rs2326Form().value(QString::fromLatin1(name));
    }
    // An empty variant becomes 0 here, so an expected 0 read this way does not tell a Null cell
    // from a zero one.
    static double amount(const CF113308& slip, const char* name) { return cell(slip, name).toDouble(); }
};

TEST_F(Pph26SlipTest, ANewSlipStartsProvisionalWithItsDefaultTariffs) {
    auto slip = startSlip();
    // The stored text ends after seven header items; the tariffs and zeros checked below are in
    // the record alone.
    EXPECT_EQ(datForm(q("F113308")),
              QStringList({kNpwp, kName, kAddress, q("3"), q("2009"), q("0"), q("31/03/2009")}).join(u';'));
    EXPECT_EQ(count(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113308' AND NOBUKTI = '-' AND "
                      "JENIS_DOKUMEN = '05' AND KD_JENIS_PAJAK = '114'")),
              1);
    const mv::Recordset r = slip->rs2326Form();
    ASSERT_EQ(r.fields().size(), 45);
    for (const char* t : kTariffs) EXPECT_EQ(amount(*slip, t), 20) << t;
    for (const mv::Field& f : r.fields()) {
        // Names such as A12 and A105 pass, ALM is shut out by name, and the total JMLA5 is let in
        // by the next condition.
        const bool cellOrTotal = f.name.size() <= 4 && f.name.startsWith(u'A') && f.name != u"ALM";
        if (!cellOrTotal && f.name != u"JMLA5") continue;
        if (f.name.endsWith(u'4') && f.name != u"A83") continue;  // the tariffs
        // Compared as a variant because a Null cell would pass for 0 through amount().
        EXPECT_EQ(r.value(f.name), QVariant(0.0)) << f.name.toStdString();
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Each setter recomputes its line's tax unrounded; the normalisation floors
// it and adds JMLA5.
TEST_F(Pph26SlipTest, LineTaxes) {
    const struct {
        const char* name;
        std::function<void(CF113308&)> edit;
        const char* cell;
        double before;  // after the setter
        double after;   // after pHitPjk
    } cases[] = {
        {"line 1", [](CF113308& s) { s.aA12(1234567.0); }, "A15", 246913.4, 246913},
        {"line 2 at 17.5",
         [](CF113308& s) {
             // 1310800 x 17.5 / 100 is exactly 229390; a product that came out a fraction too low
             // would be floored to 229389.
             s.aA24(17.5);
             s.aA22(1310800.0);
         },
         "A25", 229390, 229390},
        {"line 8 on its net income",
         [](CF113308& s) {
             // A83 is a percentage of the gross: 10000000 x 25% x 20% = 500000.
             s.aA82(10000000.0);
             s.aA83(25.0);
         },
         "A85", 500000, 500000},
        {"line 9",
         [](CF113308& s) {
             // The share comes before the gross and the tariff last, so the result must not depend
             // on the order of entry: 1000000 x 50% x 10% = 50000.
             s.aA93(50.0);
             s.aA92(1000000.0);
             s.aA94(10.0);
         },
         "A95", 50000, 50000},
        {"line 10",
         [](CF113308& s) {
             s.aA102(1000.0);
             s.aA104(100.0);
         },
         "A105", 1000, 1000},
        {"a typed tax holds",
         [](CF113308& s) {
             // The gross first gives 1000 x 20% = 200. The typed 100 replaces it and survives
             // pHitPjk, which floors a tax without working it out again from its line.
             s.aA22(1000.0);
             s.aA25(100.0);
         },
         "A25", 100, 100},
        {"until the line's next setter",
         [](CF113308& s) {
             // The gross is still 0, so the tariff's setter replaces the typed 100 with 0 x 10% =
             // 0.
             s.aA25(100.0);
             s.aA24(10.0);
         },
         "A25", 0, 0},
        {"a gross floors", [](CF113308& s) { s.aA52(1500.75); }, "A52", 1500.75, 1500},
        {"a negative tax floors", [](CF113308& s) { s.aA55(-0.5); }, "A55", -0.5, -1},
        {"a tariff keeps its fraction", [](CF113308& s) { s.aA64(20.5); }, "A64", 20.5, 20.5},
        {"no bound on tariffs",
         [](CF113308& s) {
             s.aA72(1000.0);
             s.aA74(150.0);
         },
         "A75", 1500, 1500},
        {"a text as the user sees numbers",
         [](CF113308& s) {
             // Dots group the thousands and the comma marks the decimals: 1000000 x 17.5% =
             // 175000.
             s.aA42(q("1.000.000"));
             s.aA44(q("17,5"));
         },
         "A45", 175000, 175000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slip for each case keeps one case's amounts out of the next one's JMLA5.
        auto slip = startSlip();
        c.edit(*slip);
        // Compared with a tolerance, since an unrounded product such as 246913.4 has no exact
        // binary form.
        EXPECT_DOUBLE_EQ(amount(*slip, c.cell), c.before);
        ASSERT_TRUE(slip->pHitPjk(1));
        EXPECT_EQ(amount(*slip, c.cell), c.after);
        // Added up from the cells as pHitPjk left them, so JMLA5 must be the sum of the floored
        // taxes and not the floor of their sum.
        double total = 0;
        for (int line = 1; line <= 10; ++line)
            total += amount(*slip, (u'A' + QString::number(line) + u'5').toLatin1());
        EXPECT_EQ(amount(*slip, "JMLA5"), total);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(Pph26SlipTest, RefusedValuesStoreNothing) {
    auto slip = startSlip();
    slip->aA12(1000.0);
    // An empty text is refused rather than taken as 0: the gross stays 1000, its tax stays 1000 x
    // 20% = 200, and one message appears.
    slip->aA12(q(""));
    EXPECT_EQ(amount(*slip, "A12"), 1000);
    EXPECT_EQ(amount(*slip, "A15"), 200);
    ASSERT_EQ(messages->texts().size(), 1);

    // On a record not yet normalised the setter stores its own cell and the
    // tax stays.
    messages->clear();
    CF113308 raw;
    // Reads the row startSlip stored, which holds header items only. Without pHitPjk the line's
    // gross is still Null, and computing with it raises the message expected below.
    ASSERT_TRUE(raw.pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-")));
    // A tax of 7 can be told from a computed 0, so it shows that the failed computation wrote
    // nothing.
    raw.aA25(7.0);
    raw.aA24(20.0);
    EXPECT_EQ(raw.rs2326Form().value(q("A24")).toDouble(), 20);
    EXPECT_EQ(raw.rs2326Form().value(q("A25")).toDouble(), 7);
    EXPECT_EQ(messages->texts(), QStringList{q("Invalid use of Null")});
}

TEST_F(Pph26SlipTest, DefaultTariffsFromTheRateSettings) {
    // Only an "A54" row: it alone is taken, the others keep their values;
    // an item in another letter case is no cell.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 26 AND KODE_FORM = 'F113308'"));
    cn.execute(
        q("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO, "
          "KODE_FORM) VALUES (26, 'A54', 15, 0, 'F113308')"));
    auto slip = std::make_unique<CF113308>();
    ASSERT_TRUE(slip->pCreateF113308Hdr(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-"), q("114"), {}, kName,
                                        kAddress, kWorkingDate));
    ASSERT_TRUE(slip->pGetF113308(kNpwp, q("F113308"), q("05"), 3, 2009, 0, q("-")));
    ASSERT_TRUE(slip->pHitPjk(1));
    // Set between pHitPjk and getTaxRate, so that the 3 still there afterwards proves a cell
    // without a row is not reset.
    slip->aA14(3.0);
    ASSERT_TRUE(slip->getTaxRate());
    EXPECT_EQ(amount(*slip, "A54"), 15);
    EXPECT_EQ(amount(*slip, "A14"), 3);
    EXPECT_EQ(amount(*slip, "A24"), 0);

    // No row of the form: all ten 0.
    cn.execute(q("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 26 AND KODE_FORM = 'F113308'"));
    // With no row at all the call does not keep old values: even the 3 in A14 and the 15 in A54 go
    // to 0.
    ASSERT_TRUE(slip->getTaxRate());
    for (const char* t : kTariffs) EXPECT_EQ(amount(*slip, t), 0) << t;
}

// A leftover provisional slip, and the attachment it had, are cleared when
// the next new slip starts.
TEST_F(Pph26SlipTest, ALeftoverProvisionalSlipAndItsAttachmentAreCleared) {
    addDocument(q("F113308"), q("05"), q("-"), q("left;over"));
    addDocument(q("F113318"), q("06"), q("-"), q("left;over"));
    auto slip = startSlip();
    EXPECT_EQ(rowsOf(q("F113308")), 1);
    // The leftover text would split into two items, so seven show that the row was written anew.
    EXPECT_EQ(datForm(q("F113308")).split(u';').size(), 7);
    EXPECT_EQ(rowsOf(q("F113318")), 0);
}

TEST_F(Pph26SlipTest, NumbersRunOverTheFamilysSlips) {
    // Clears the slips and the counter before each proposal, so the calls do not affect one
    // another. An invalid counter leaves the settings table without a row.
    const auto number = [&](QVariant counter, const QStringList& stored) {
        cn.execute(q("DELETE FROM DS_FORM_INDUK"));
        cn.execute(q("DELETE FROM SETTING_NOBUKTI_PPH"));
        if (counter.isValid())
            cn.execute(
                q("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (23, ?, '/PPH23')"),
                {counter});
        for (const QString& n : stored) addDocument(q("F113306"), q("03"), n, q("x"), 5);
        CF113308 slip;
        return slip.getNoBuktiHdr(2009, 0).value_or(q("<none>"));
    };
    // The store's proposal: the first number from the counter's next on
    // that no PPh 23/26 slip of the year and correction bears.
    EXPECT_EQ(number(q("000014"), {q("000003/PPH23"), q("000020/PPH23"), q("000021/PPH22"), q("-"),
                                   q("TempleteKodeNoBukti")}),
              q("000015/PPH23"));
    // 15 is taken, but 16 is free because the stored "000016" lacks the suffix and so is another
    // number.
    EXPECT_EQ(number(q("000014"), {q("000015/PPH23"), q("000016")}), q("000016/PPH23"));
    EXPECT_EQ(number(q("000014"), {}), q("000015/PPH23"));
    // Without a counter row the search begins at 1 and still uses the suffix /PPH23; 000001/PPH23
    // is taken, which leaves 2.
    EXPECT_EQ(number(QVariant(), {q("000001"), q("000001/PPH23")}), q("000002/PPH23"));
    // Six digits are a minimum width, so the number grows to seven digits instead of wrapping
    // round.
    EXPECT_EQ(number(q("999999"), {}), q("1000000/PPH23"));

    cn.execute(q("DELETE FROM DS_FORM_INDUK"));
    addDocument(q("F113306"), q("03"), q("000050/PPH23"), q("x"), 7);
    // Stored under correction 1, so the check for correction 0 below must not find it, while it
    // does find the number borne by the F113306 slip.
    addDocument(q("F113307"), q("04"), q("000051/PPH23"), q("x"), 7, 2009, 1);
    CF113308 slip;
    EXPECT_EQ(slip.pCheckNoBukti(kNpwp, 2009, q("000050/PPH23"), 0).recordCount(), 1);
    EXPECT_EQ(slip.pCheckNoBukti(kNpwp, 2009, q("000051/PPH23"), 0).recordCount(), 0);
}

}  // namespace
