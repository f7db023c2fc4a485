// The industry and exporter slip window: the default tariffs, the line
// taxes with the doubled rate of a collectee without NPWP, the tariff rule
// of line 5, its industry sending the user back, the PPh bounds, and the
// save into the return.

#include "SlipWindowFixture22.h"
#include "forms/pph22/frmF113304.h"

namespace {

using namespace windows22;
using mv::Answer;

// Equality is refused too: TariffAndPphRules types a PPh of 1,000,000 on a price of 1,000,000 and
// expects this text.
const QString kHigh = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Harga");

class IndustrySlipWindowTest : public SlipWindowTest {
  protected:
    IndustrySlipWindowTest() { open("frmF113304"); }
    // The cast is unchecked, so w must hold a frmF113304 when this is called; the constructor
    // opens one, and a test that calls open() again has to name the same window.
    CF113304* slip() { return static_cast<frmF113304*>(w.get())->slip(); }
};

TEST_F(IndustrySlipWindowTest, CollecteeAndNumberBoxes) {
    EXPECT_EQ(
        w->windowTitle(),
        QStringLiteral("BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )"));
    EXPECT_TRUE(child(QStringLiteral("cmdClose")));
    payeeAndNumberCases("frmF113304");
}

TEST_F(IndustrySlipWindowTest, ANewSlipTakesItsTariffs) {
    const int rates[] = {5, 8, 11, 14, 18, 22, 26};
    const char* shown[] = {"0,25", "0,10", "0,30", "0,45", "0,00", "1,50", "1,50"};
    // rates and shown are paired by position, so a box added to one needs its text at the same
    // place in the other.
    for (size_t i = 0; i < std::size(rates); ++i) {
        EXPECT_EQ(text(rates[i]), QLatin1StringView(shown[i])) << rates[i];
    }
}

TEST_F(IndustrySlipWindowTest, LineTaxes) {
    struct Case {
        const QString& payee;
        int price, rate, tax;
        const char *typedPrice, *typedRate, *shown;
    } cases[] = {
        {kPartner, 7, 8, 9, "10000000", "0,25", "25.000"},
        {kNil, 7, 8, 9, "10000000", "0,25", "50.000"},
        {kPartner, 4, 5, 6, "1234567", "0,3", "3.703"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A fresh window per case keeps the amounts and collectee of one case out of the next. The
        // tax is floored: 1,234,567 at 0.3 % is 3,703.701 and gives 3703. 10,000,000 at 0.25 %
        // gives 25,000, and 50,000 for kNil.
        open("frmF113304");
        collectee(c.payee);
        type(box(c.price), QString::fromLatin1(c.typedPrice));
        type(box(c.rate), QString::fromLatin1(c.typedRate));
        // The PPh box has the focus, and shows the number as edited.
        EXPECT_EQ(focus(), box(c.tax));
        EXPECT_EQ(text(c.tax), QString::fromLatin1(c.shown).remove(u'.'));
    }
}

TEST_F(IndustrySlipWindowTest, TariffAndPphRules) {
    type(npwp(), kPartner);
    // A price of 100 at 0.25 % floors to 0: the PPh must be typed.
    type(box(4), QStringLiteral("100"));
    messages->clear();
    type(box(6), QStringLiteral("0"));
    EXPECT_EQ(texts().join(u'|'), kLow);
    messages->clear();
    // 50 lies between the bounds, above 0 and below the price of 100.
    type(box(6), QStringLiteral("50"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    type(box(4), QStringLiteral("1000000"));
    messages->clear();
    type(box(6), QStringLiteral("1000000"));
    EXPECT_EQ(texts().join(u'|'), kHigh);

    // Line 5: a tariff of 0 only without a price.
    messages->clear();
    type(box(18), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
    type(box(17), QStringLiteral("1000000"));
    messages->clear();
    type(box(18), QStringLiteral("0"));
    EXPECT_EQ(texts().join(u'|'), kRateLow);
}

TEST_F(IndustrySlipWindowTest, APphOfLineFiveWithoutItsIndustrySendsTheUserThere) {
    type(npwp(), kPartner);
    type(box(17), QStringLiteral("1000000"));
    type(box(18), QStringLiteral("1"));
    // Read after the price and tariff are in, so the comparison at the end shows that the refused
    // 1000 did not reach B55.
    const QVariant before = slip()->rs22Form().value(QStringLiteral("B55"));
    messages->clear();
    type(box(19), QStringLiteral("1000"));
    EXPECT_EQ(texts().join(u'|'), QStringLiteral("Jenis Industri Harus Diisi"));
    EXPECT_EQ(focusName(), QStringLiteral("txtfld_16"));
    EXPECT_EQ(slip()->rs22Form().value(QStringLiteral("B55")), before);
}

TEST_F(IndustrySlipWindowTest, YesStoresTheSlipIntoTheReturn) {
    // The return may already hold amounts, so B13 and B15 are compared as increases: 3,000,000 at
    // 1.5 % adds 45,000.
    const double base = returnCell("B13"), tax = returnCell("B15");
    type(npwp(), kPartner);
    type(box(0), QStringLiteral("7"));
    date()->setDate(QDate(2009, 3, 15));
    QTest::keyClick(date(), Qt::Key_Return);
    type(box(7), QStringLiteral("3000000"));
    type(box(8), QStringLiteral("1,5"));
    messages->clear();
    save(Answer::Yes);
    EXPECT_TRUE(texts().contains(kSaved)) << texts().join(u'|').toStdString();
    EXPECT_EQ(returnCell("B13"), base + 3000000);
    EXPECT_EQ(returnCell("B15"), tax + 45000);
    EXPECT_DOUBLE_EQ(returnCell("B14"), 1.5);
    EXPECT_EQ(listLines().size(), 1);
}

}  // namespace
