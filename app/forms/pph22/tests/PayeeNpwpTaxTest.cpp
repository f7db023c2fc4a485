// The PPh 22 collection slip: however the collectee's NPWP box is left, the
// partner lookup runs, and the tax shown and the tax stored are those of
// the NPWP the slip holds (double for a collectee without NPWP).

#include "SlipWindowFixture22.h"
#include "mv/NpwpBox.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/PayeeEntry.h"

namespace {

using namespace windows22;
using mv::test::Leave;
using mv::test::Payee;

const QString kNew = QStringLiteral("240012349123000");
const QString kNilPartner = QStringLiteral("000000000123000");

class PayeeNpwpTax22 : public SlipWindowTest {
  protected:
    PayeeNpwpTax22() {
        cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                                  "VALUES (?, 'TOKO NIHIL', 'PASAR NIHIL')"),
                   {kNilPartner});
    }
};

// A price of 3.000.000 at 1,5 %: 45.000, doubled to 90.000 for a collectee
// without NPWP. The line is typed before the collectee is.
TEST_F(PayeeNpwpTax22, TheIndustrySlipsTaxFollowsTheNpwpHowLeft) {
    int number = 0;
    for (const auto& [p, l] : mv::test::everyPayeeAndLeave()) {
        SCOPED_TRACE(mv::test::caseName(p, l));
        cn.execute(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNew});
        open("frmF113304");
        // The box keeps the focus until it holds an NPWP: the slip starts
        // with a partner, whom the case's payee then replaces.
        type(npwp(), kPartner);
        type(box(7), QStringLiteral("3000000"));
        type(box(8), QStringLiteral("1,5"));
        const QString digits = p == Payee::Registered ? kPartner : p == Payee::New ? kNew : kNilPartner;
        mv::test::leaveNpwpBox(mv::test::child<mv::NpwpBox>(w.get(), "mskNPWPLT"), digits, l, box(7),
                               child(QStringLiteral("Command1")), p == Payee::New);
        if (p == Payee::None) {
            mv::test::typeNameAndAddress(mv::test::child<mv::NpwpBox>(w.get(), "mskNPWPLT"), l, box(2),
                                         box(3));
        } else {
            EXPECT_EQ(text(2), p == Payee::New ? QStringLiteral("PT BARU") : QStringLiteral("PT TEST"));
        }
        const QString slipNumber = QStringLiteral("%1/PPH22").arg(++number, 6, 10, QLatin1Char('0'));
        type(box(0), slipNumber);
        const QString tax = p == Payee::None ? QStringLiteral("90.000") : QStringLiteral("45.000");
        EXPECT_EQ(text(9), tax);
        EXPECT_EQ(text(28), tax);
        ASSERT_TRUE(saveYes()) << texts().join(u'|').toStdString();
        const mv::Recordset saved =
            mv::test::stored(cn, {kNpwp, QStringLiteral("F113304"), 3, 2009, 0, slipNumber});
        ASSERT_TRUE(saved && saved.position() >= 0);
        EXPECT_EQ(saved.value(QStringLiteral("NPWPLT")).toString(), digits);
        EXPECT_EQ(mv::vb::CDbl(saved.value(QStringLiteral("B25"))), p == Payee::None ? 90000 : 45000);
    }
}

}  // namespace
