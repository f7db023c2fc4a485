// The 2009 PPh 23 slip: however the payee's NPWP box is left, the partner
// lookup runs, and the tax shown and the tax stored are those of the NPWP
// the slip holds (double for a payee without NPWP from tax year 2009).

#include <QDateEdit>

#include "WindowFixture2326.h"
#include "forms/pph23/frmF113306_2009.h"
#include "mv/NpwpBox.h"
#include "mv/Vb.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/PayeeEntry.h"

namespace {

using namespace windows2326;
using mv::Answer;
using mv::test::Leave;
using mv::test::Payee;

const QString kPartner = QStringLiteral("987654324012000");
const QString kNew = QStringLiteral("240012349123000");
const QString kNilPartner = QStringLiteral("000000000123000");

class PayeeNpwpTax23 : public WindowTest {
  protected:
    PayeeNpwpTax23() {
        addPartnerAndCounter();
        cn.execute(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                                  "VALUES (?, 'TOKO NIHIL', 'PASAR NIHIL')"),
                   {kNilPartner});
        createReturn(1, 2009);
        shell().gTglSetor = QDate(2009, 2, 10);
    }
};

// A dividend of 10.000.000 at 15 %: 1.500.000, doubled to 3.000.000 for a
// payee without NPWP. The line is typed before the payee is.
TEST_F(PayeeNpwpTax23, TheSlipsTaxFollowsTheNpwpHowLeft) {
    int number = 0;
    for (const auto& [p, l] : mv::test::everyPayeeAndLeave()) {
        SCOPED_TRACE(mv::test::caseName(p, l));
        cn.execute(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNew});
        auto w = open("frmF113306_2009");
        ASSERT_TRUE(w);
        const auto box = [&](int i) { return fld(w.get(), i); };
        // The box keeps the focus until it holds an NPWP: the slip starts
        // with a partner, whom the case's payee then replaces.
        type(mv::test::child<QWidget>(w.get(), "mskNPWPLT"), kPartner);
        type(box(11), QStringLiteral("10000000"));
        type(box(50), QStringLiteral("15"));
        const QString digits = p == Payee::Registered ? kPartner : p == Payee::New ? kNew : kNilPartner;
        mv::test::leaveNpwpBox(mv::test::child<mv::NpwpBox>(w.get(), "mskNPWPLT"), digits, l, box(11),
                               mv::test::child<QPushButton>(w.get(), "cmdCari"), p == Payee::New);
        if (p == Payee::None) {
            mv::test::typeNameAndAddress(mv::test::child<mv::NpwpBox>(w.get(), "mskNPWPLT"), l, box(9),
                                         box(10));
        } else {
            EXPECT_EQ(box(9)->text(),
                      p == Payee::New ? QStringLiteral("PT BARU") : QStringLiteral("PT TEST"));
        }
        const QString slipNumber = QStringLiteral("%1/PPH23").arg(++number, 6, 10, QLatin1Char('0'));
        type(box(7), slipNumber);
        const QString tax = p == Payee::None ? QStringLiteral("3.000.000") : QStringLiteral("1.500.000");
        EXPECT_EQ(box(12)->text(), tax);
        EXPECT_EQ(box(48)->text(), tax);
        messages->clear();
        messages->answer(Answer::Yes);
        mv::test::child<QPushButton>(w.get(), "cmdSimpan")->click();
        ASSERT_TRUE(messages->texts().contains(kSaved)) << messages->texts().join(u'|').toStdString();
        const mv::Recordset saved = mv::test::stored(
            cn, {kNpwp, QStringLiteral("F113306"), 1, 2009, 0, slipNumber}, QStringLiteral("F113306_2009"));
        ASSERT_TRUE(saved && saved.position() >= 0);
        EXPECT_EQ(saved.value(QStringLiteral("NPWPLT")).toString(), digits);
        EXPECT_EQ(mv::vb::CDbl(saved.value(QStringLiteral("A16"))), p == Payee::None ? 3000000 : 1500000);
    }
}

}  // namespace
