// The share-sale slip window: the exchange picked from BURSA, the two rows
// and their tax tests, and the save into both share-sale lists.

#include <QComboBox>

#include "CD113207.h"
#include "SlipWindowFixture4_2.h"
#include "forms/pph4/frmF113311.h"
#include "mv/CheckListView.h"

namespace {

using namespace windows4_2;
using mv::Answer;

// The window is open from the start with the first exchange chosen, so a test that never touches
// the combo box saves on JAKARTA.
class ShareSaleSlipWindowTest : public SlipWindowTest {
  protected:
    ShareSaleSlipWindowTest() { w = open(QStringLiteral("frmF113311")); }

    QComboBox* combo() { return child<QComboBox>(QStringLiteral("Combo1")); }
    // Takes the number as a parameter so that one test can store several slips of the same payee;
    // the exchange is left as it stands.
    void fillSlip(const QString& number) {
        type(npwp(), kPartner);
        type(box(0), number);
        date()->setDate(QDate(2009, 3, 15));
        type(box(4), QStringLiteral("1000000"));
    }
    // Counts the lines of a list that carry a slip. The semicolons round the number make LIKE
    // match a whole field, so a longer number that merely contains it isn't counted.
    int lines(const char* form, const QString& number) {
        return cn
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM DS_FORM_LAMPIRAN WHERE KD_FORM = ? AND DAT_FORM LIKE ?"),
                {QString::fromLatin1(form), QStringLiteral("%;") + number + QStringLiteral(";%")})
            .toInt();
    }
    // The total of an exchange's daily list (0 without its header).
    double exchangeTotal(const char* exchange) {
        CD113207 list;
        const QString name = QString::fromLatin1(exchange);
        // Two results in one: an empty value means the check itself failed and fails the test,
        // while a false one only means that the exchange has no header yet and counts as 0.
        const auto has = list.pCheckHdr(kNpwp, 3, 2009, 0, name);
        EXPECT_TRUE(has);
        if (!has || !*has) return 0;
        EXPECT_TRUE(list.pGetInduk(kNpwp, 3, 2009, 0, name));
        return mv::vb::CDbl(list.rs4_2Form().value(QStringLiteral("Total")));
    }
};

TEST_F(ShareSaleSlipWindowTest, PayeeAndNumberBoxes) {
    payeeAndNumberCases(
        [this] {
            w.reset();
            w = open(QStringLiteral("frmF113311"));
        },
        {2, 3, 0, "DTPicker3"});
}

TEST_F(ShareSaleSlipWindowTest, ANewSlipCarriesTheFirstExchangeUntouched) {
    EXPECT_EQ(combo()->currentText(), QStringLiteral("JAKARTA"));
    EXPECT_EQ(combo()->count(), 2);
    fillSlip(QStringLiteral("7"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    const mv::Recordset slip =
        mv::test::stored(cn, {kNpwp, QStringLiteral("F113311"), 3, 2009, 0, QStringLiteral("000007/PPH4")});
    // The exchange was only proposed, never picked, and still has to be in the stored slip.
    EXPECT_EQ(slip.value(QStringLiteral("BURSA")).toString(), QStringLiteral("JAKARTA"));
    // One save writes a line into both lists, so the tests that move or discard a slip look at
    // both as well.
    EXPECT_EQ(lines("D113208", QStringLiteral("000007/PPH4")), 1);
    EXPECT_EQ(lines("D113207", QStringLiteral("000007/PPH4")), 1);
}

TEST_F(ShareSaleSlipWindowTest, RowTaxes) {
    type(npwp(), kPartner);
    // A rate of 0,1 per cent makes the tax of 1000000 exactly 1000. For 1000001 it is 1000.001,
    // still shown as 1.000, and the total in box 8 agrees.
    type(box(11), QStringLiteral("0,1"));
    for (const char* value : {"1000000", "1000001"}) {
        SCOPED_TRACE(value);
        type(box(4), QString::fromLatin1(value));
        EXPECT_EQ(text(6), QStringLiteral("1.000"));
        EXPECT_EQ(text(8), QStringLiteral("1.000"));
    }
    // The limit is strict: 999999 on a value of 1000000 passes, 1000000 does not. With a value of
    // 0 a tax of 5 brings another wording, and a tax of 0 is accepted.
    struct Case {
        const char* value;
        const char* tax;
        const char* message;
    } cases[] = {
        {"1000000", "0", "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
        {"1000000", "1000000",
         "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Transaksi Penjualan "},
        {"1000000", "999999", ""},
        {"0", "5", "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan"},
        {"0", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.tax);
        enter(box(4), QString::fromLatin1(c.value));
        // Drops whatever the value box reported, so that the joined text below is the tax box's
        // alone.
        messages->clear();
        type(box(6), QString::fromLatin1(c.tax));
        EXPECT_EQ(texts().join(u'|'), QLatin1StringView(c.message));
    }
}

TEST_F(ShareSaleSlipWindowTest, TheExchangeTakesNoTyping) {
    combo()->setFocus();
    // A plain combo box would search its entries for typed letters and jump to SURABAYA; here they
    // change nothing.
    QTest::keyClicks(combo(), QStringLiteral("SUR"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("JAKARTA"));
    QTest::keyClick(combo(), Qt::Key_Down);
    EXPECT_EQ(combo()->currentText(), QStringLiteral("SURABAYA"));
    // The slip follows the arrow key at once, without waiting for a save.
    EXPECT_EQ(static_cast<frmF113311*>(w.get())->slip()->aBursa(), QStringLiteral("SURABAYA"));
}

TEST_F(ShareSaleSlipWindowTest, AListedSlipMovedToAnotherNumberAndExchange) {
    fillSlip(QStringLiteral("7"));
    save(Answer::Yes);
    openListed("frmF113311", QStringLiteral("000007/PPH4"));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("JAKARTA"));
    type(box(0), QStringLiteral("8"));
    // Index 1 is SURABAYA. Number and exchange change together, so the save must find the old
    // lines by the old number and not by what the boxes show now.
    combo()->setCurrentIndex(1);
    messages->clear();
    save(Answer::Yes);
    EXPECT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    // The old number is gone from both lists, and the new one stands once in each.
    EXPECT_EQ(lines("D113208", QStringLiteral("000007/PPH4")), 0);
    EXPECT_EQ(lines("D113207", QStringLiteral("000007/PPH4")), 0);
    EXPECT_EQ(lines("D113208", QStringLiteral("000008/PPH4")), 1);
    EXPECT_EQ(lines("D113207", QStringLiteral("000008/PPH4")), 1);
}

TEST_F(ShareSaleSlipWindowTest, AMoveToAnotherExchangeMovesItsTotals) {
    fillSlip(QStringLiteral("6"));
    save(Answer::Yes);
    fillSlip(QStringLiteral("7"));
    // Overwrites the 1000000 from fillSlip(), so the two slips differ in amount and the totals
    // tell which one moved.
    type(box(4), QStringLiteral("2000000"));
    save(Answer::Yes);
    // Asserted as the starting point: 1000000 and 2000000 both on JAKARTA, nothing on SURABAYA.
    ASSERT_EQ(exchangeTotal("JAKARTA"), 3000000);
    ASSERT_EQ(exchangeTotal("SURABAYA"), 0);

    openListed("frmF113311", QStringLiteral("000007/PPH4"));
    type(box(0), QStringLiteral("8"));
    combo()->setCurrentIndex(1);
    messages->clear();
    save(Answer::Yes);
    ASSERT_EQ(texts(), (QStringList{kSlipAsk, kSaved}));
    // Slip 7 takes its 2000000 along: 3000000 less 2000000 stays on JAKARTA. A line added without
    // removing the old one would leave 3000000 here.
    EXPECT_EQ(exchangeTotal("JAKARTA"), 1000000);
    EXPECT_EQ(exchangeTotal("SURABAYA"), 2000000);
    EXPECT_EQ(lines("D113207", QStringLiteral("000007/PPH4")), 0);
    EXPECT_EQ(lines("D113208", QStringLiteral("000007/PPH4")), 0);

    // The broker list: one line for each slip, the moved one on SURABAYA.
    w.reset();
    // Opened after the saves, so the list window shows what was stored.
    w = open(QStringLiteral("frmD113208"));
    auto* brokers = child<mv::CheckListView>(QStringLiteral("LvFinal"));
    ASSERT_EQ(brokers->rowTotal(), 2);
    // Both slips have the same payee, and the exchange after the slash is what keeps their lines
    // apart.
    EXPECT_EQ(mv::test::columnTexts(brokers, 2),
              (QStringList{QStringLiteral("98.765.432.4-012.000/JAKARTA"),
                           QStringLiteral("98.765.432.4-012.000/SURABAYA")}));
    EXPECT_EQ(mv::test::columnTexts(brokers, 3),
              (QStringList{QStringLiteral("1.000.000"), QStringLiteral("2.000.000")}));
}

TEST_F(ShareSaleSlipWindowTest, AFailureAnywhereInTheSaveLeavesTheStoreAsItWas) {
    fillSlip(QStringLiteral("7"));
    sweepTheSave();
    // One line in each list after the sweep, so no failed try left a line behind that a later one
    // doubled.
    EXPECT_EQ(lines("D113208", QStringLiteral("000007/PPH4")), 1);
    EXPECT_EQ(lines("D113207", QStringLiteral("000007/PPH4")), 1);
}

TEST_F(ShareSaleSlipWindowTest, AFailureAnywhereInTheDiscardKeepsTheSlip) {
    fillSlip(QStringLiteral("7"));
    // After the failures the discard does land in the end: the slip is gone, and no line of it is
    // left in either list.
    sweepTheDiscard("F113311", 0);
    EXPECT_EQ(formRows("F113311", QStringLiteral("000007/PPH4")), 0);
    EXPECT_EQ(lines("D113208", QStringLiteral("000007/PPH4")), 0);
    EXPECT_EQ(lines("D113207", QStringLiteral("000007/PPH4")), 0);
}

}  // namespace
