// The PPh 21/26 payee slips: however the payee's NPWP box is left, the
// partner lookup runs, and the tax shown and the tax stored are those of
// the NPWP the slip holds (the surcharge for a payee without NPWP).

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CF113301.h"
#include "CF113302.h"
#include "WindowFixture21.h"
#include "forms/pph21/frmF113301.h"
#include "forms/pph21/frmF113302.h"
#include "mv/NpwpBox.h"
#include "mv/test/PayeeEntry.h"

namespace {

using mv::Answer;
using mv::test::child;
using mv::test::Leave;
using mv::test::Payee;

const QString kNew = QStringLiteral("240012349123000");
const QString kNil = QStringLiteral("000000000123000");

using Case = std::pair<Payee, Leave>;

class PayeeNpwpTax : public Window21Test {
  protected:
    PayeeNpwpTax() {
        // A payee without NPWP saved before is a partner of its own.
        cn().execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES (?, 'TOKO NIHIL', 'PASAR NIHIL')"),
            {kNil});
    }
    static QString npwpOf(Payee p) {
        return p == Payee::Registered ? kPartner : p == Payee::New ? kNew : kNil;
    }
    static QLineEdit* fld(QWidget* w, int i) {
        return child<QLineEdit>(w, QStringLiteral("txtfld_%1").arg(i));
    }
    // The payee entered and its box left as the case says; a payee without
    // NPWP typed then gets a name and an address.
    void enterPayee(QWidget* w, const Case& c, QWidget* gross, int nameBox, int addressBox,
                    const char* table) {
        cn().execute(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {kNew});
        mv::test::leaveNpwpBox(child<mv::NpwpBox>(w, "mskNPWPLT"), npwpOf(c.first), c.second, gross,
                               child<QPushButton>(w, table), c.first == Payee::New);
        if (c.first == Payee::None)
            mv::test::typeNameAndAddress(child<mv::NpwpBox>(w, "mskNPWPLT"), c.second, fld(w, nameBox),
                                         fld(w, addressBox));
    }
    static QString name(Payee p) {
        return p == Payee::Registered ? QStringLiteral("PT TEST")
               : p == Payee::New      ? QStringLiteral("PT BARU")
                                      : QString();
    }
    void save(QWidget* w) {
        messages->clear();
        messages->answer(Answer::Yes);
        child<QPushButton>(w, "cmdSimpan")->click();
        EXPECT_EQ(texts(), (QStringList{QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"),
                                        QStringLiteral("Data Berhasil Disimpan")}));
    }
};

// A "tenaga ahli" line of 10.000.000 at 50 % / 15 %: 750.000, with the
// 20 % surcharge 900.000 for a payee without NPWP. The line is typed before
// the payee, so the tax must follow the NPWP taken after it.
TEST_F(PayeeNpwpTax, TheExpertsTaxOfThePph21SlipFollowsTheNpwpHowLeft) {
    int number = 0;
    for (const Case& c : mv::test::everyPayeeAndLeave()) {
        SCOPED_TRACE(mv::test::caseName(c.first, c.second));
        ++number;
        auto w = std::make_unique<frmF113301>();
        ASSERT_TRUE(mv::test::showActive(*w));
        enter(fld(w.get(), 22), QStringLiteral("10000000"));
        enter(fld(w.get(), 23), QStringLiteral("50"));
        enter(fld(w.get(), 39), QStringLiteral("15"));
        enterPayee(w.get(), c, fld(w.get(), 22), 4, 5, "Command1");
        if (!name(c.first).isEmpty()) {
            EXPECT_EQ(fld(w.get(), 4)->text(), name(c.first));
            EXPECT_TRUE(mv::isEntryLocked(fld(w.get(), 4)));
        }
        enter(fld(w.get(), 2), QString::number(number));
        const QString shown = fld(w.get(), 24)->text();
        const double tax = c.first == Payee::None ? 900000 : 750000;
        EXPECT_EQ(shown, c.first == Payee::None ? QStringLiteral("900.000") : QStringLiteral("750.000"));
        EXPECT_EQ(fld(w.get(), 25)->text(), shown);
        save(w.get());
        CF113301 saved;
        ASSERT_TRUE(saved.pGetEditF113301(
            kAgent, 5, 2009, QStringLiteral("%1/PPH21").arg(number, 6, 10, QLatin1Char('0')), 0));
        EXPECT_EQ(saved.aNPWPLT(), npwpOf(c.first));
        EXPECT_EQ(saved.aB96(), tax);
        w->close();
    }
}

// The wages, MLM commission and honoraria rows worked out in the PTKP
// dialog: 3.000.000 over 20 days (TK), 5.000.000 (K with two dependants)
// and 5.000.000 (TK) give 106.000, 167.500 and 184.000 for a payee with
// NPWP, 20 % more without. The payee changes after the dialog, by the box or by a
// pick: what is shown and saved is the tax of the payee the slip holds.
TEST_F(PayeeNpwpTax, TheRowsOfThePtkpDialogFollowTheNpwpTakenAfterIt) {
    const std::pair<Payee, Payee> changes[] = {{Payee::None, Payee::Registered},
                                               {Payee::Registered, Payee::None}};
    const auto taxes = [](Payee p) {
        return p == Payee::None ? QStringList{QStringLiteral("127.200"), QStringLiteral("201.000"),
                                              QStringLiteral("220.800"), QStringLiteral("549.000")}
                                : QStringList{QStringLiteral("106.000"), QStringLiteral("167.500"),
                                              QStringLiteral("184.000"), QStringLiteral("457.500")};
    };
    const auto shownTaxes = [](QWidget* w) {
        QStringList out;
        for (int box : {7, 17, 21, 25}) out << fld(w, box)->text();
        return out;
    };
    int number = 0;
    for (const auto& [from, to] : changes)
        for (const Leave how : {Leave::Enter, Leave::Pick}) {
            SCOPED_TRACE(std::string(mv::test::nameOf(from)) + " to " + mv::test::caseName(to, how));
            ++number;
            auto w = std::make_unique<frmF113301>();
            ASSERT_TRUE(mv::test::showActive(*w));
            enterPayee(w.get(), {from, Leave::Enter}, fld(w.get(), 22), 4, 5, "Command1");
            auto* date = child<QDateEdit>(w.get(), "DTPicker2");
            date->setDate(QDate(2009, 5, 15));
            date->setFocus();
            QTest::keyClick(date, Qt::Key_Return);
            for (int row = 0; row < 3; ++row) {
                mv::test::whenModal([row](QWidget* d) {
                    ASSERT_TRUE(d);
                    if (row == 0) enter(child<QLineEdit>(d, "txtFld_1"), QStringLiteral("20"));
                    if (row == 1) {
                        child<QRadioButton>(d, "optPTKP_1")->setChecked(true);
                        enter(child<QLineEdit>(d, "txtFld_0"), QStringLiteral("2"));
                    }
                    enter(child<QLineEdit>(d, "txtFld_2"),
                          row == 0 ? QStringLiteral("3000000") : QStringLiteral("5000000"));
                    child<QPushButton>(d, "cmdOK")->click();
                });
                child<QPushButton>(w.get(), QStringLiteral("cmdPerhitungan_%1").arg(row))->click();
            }
            // The offscreen platform gives the slip no activation back when a
            // dialog closes, as a window manager does.
            ASSERT_TRUE(mv::test::showActive(*w));
            EXPECT_EQ(shownTaxes(w.get()), taxes(from));
            enterPayee(w.get(), {to, how}, fld(w.get(), 22), 4, 5, "Command1");
            enter(fld(w.get(), 2), QString::number(number));
            EXPECT_EQ(shownTaxes(w.get()), taxes(to));
            save(w.get());
            CF113301 saved;
            ASSERT_TRUE(saved.pGetEditF113301(
                kAgent, 5, 2009, QStringLiteral("%1/PPH21").arg(number, 6, 10, QLatin1Char('0')), 0));
            EXPECT_EQ(saved.aNPWPLT(), npwpOf(to));
            const double rupiah = to == Payee::None ? 1.2 : 1;
            EXPECT_EQ(saved.aB16(), 106000 * rupiah);
            EXPECT_EQ(saved.aB66(), 167500 * rupiah);
            EXPECT_EQ(saved.aB86(), 184000 * rupiah);
            w->close();
        }
}

// The final slip's row 2: a gross of 10.000.000 at 5 %, 500.000, with the
// surcharge 600.000 for a payee without NPWP.
TEST_F(PayeeNpwpTax, TheFinalSlipsTaxFollowsTheNpwpHowLeft) {
    int number = 0;
    for (const Case& c : mv::test::everyPayeeAndLeave()) {
        SCOPED_TRACE(mv::test::caseName(c.first, c.second));
        ++number;
        std::unique_ptr<QWidget> w = mv::WindowRegistry::create(QStringLiteral("frmF113302"), nullptr);
        ASSERT_TRUE(w && mv::test::showActive(*w));
        enter(fld(w.get(), 6), QStringLiteral("10000000"));
        enter(fld(w.get(), 7), QStringLiteral("5"));
        enterPayee(w.get(), c, fld(w.get(), 6), 1, 0, "Command1");
        if (!name(c.first).isEmpty()) {
            EXPECT_EQ(fld(w.get(), 1)->text(), name(c.first));
        }
        enter(fld(w.get(), 2), QString::number(number));
        const QString shown = fld(w.get(), 8)->text();
        EXPECT_EQ(shown, c.first == Payee::None ? QStringLiteral("600.000") : QStringLiteral("500.000"));
        save(w.get());
        CF113302 saved;
        ASSERT_TRUE(saved.pGetEditF113302(
            kAgent, 5, 2009, QStringLiteral("%1/PPH21").arg(number, 6, 10, QLatin1Char('0')), 0));
        EXPECT_EQ(saved.rs2126Form().value(QStringLiteral("NPWPLT")).toString(), npwpOf(c.first));
        EXPECT_EQ(saved.rs2126Form().value(QStringLiteral("B25")).toDouble(),
                  c.first == Payee::None ? 600000 : 500000);
        w->close();
    }
}

}  // namespace
