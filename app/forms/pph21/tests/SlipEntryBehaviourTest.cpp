// What the user types lands where the user typed it, in each of the three
// slip windows: a click after a passed check keeps its box, Enter keeps the
// window's order, an amount box entered anew is typed over, a paste that
// does not fit is refused whole, and a partner picked from the table fills
// the payee's three boxes.

#include <QClipboard>
#include <QGuiApplication>

#include "PartnerReceiver.h"
#include "WindowFixture2126.h"
#include "mv/AmountBox.h"
#include "mv/NpwpBox.h"

namespace {

using namespace windows2126;

struct SlipBoxes {
    const char* window;
    int number;  // where Enter goes from the NPWP of a registered payee
    int amount;  // a gross amount box of the first row
    int name;    // the payee's name and address
    int address;
};

const SlipBoxes kWindows[] = {
    {"frmF113301", 2, 10, 4, 5},
    {"frmF113302", 2, 4, 1, 0},
    {"frmF113308_A", 39, 16, 37, 2},
};

class SlipEntryBehaviour : public WindowTest {
  protected:
    static mv::NpwpBox* npwp(QWidget* w) { return mv::test::child<mv::NpwpBox>(w, "mskNPWPLT"); }
    static void click(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    }
    // The NPWP typed, the box not yet left.
    static void typeNpwp(QWidget* w, const QString& digits) {
        mv::NpwpBox* box = npwp(w);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, digits);
    }
};

TEST_F(SlipEntryBehaviour, AClickAfterAPassedNpwpKeepsTheClickedBox) {
    for (const SlipBoxes& c : kWindows) {
        SCOPED_TRACE(c.window);
        auto w = open(c.window);
        const QString number = fld(w.get(), c.number)->text();
        typeNpwp(w.get(), kPartner);
        QLineEdit* amount = fld(w.get(), c.amount);
        click(amount);
        EXPECT_EQ(focus(), amount) << focusName().toStdString();
        EXPECT_EQ(fld(w.get(), c.name)->text(), QStringLiteral("PT TEST"));
        QTest::keyClicks(focus(), QStringLiteral("4000000"));
        EXPECT_EQ(amount->text(), QStringLiteral("4000000"));
        EXPECT_EQ(fld(w.get(), c.number)->text(), number);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        w->close();
    }
}

TEST_F(SlipEntryBehaviour, EnterStillFollowsTheWindowsOrder) {
    for (const SlipBoxes& c : kWindows) {
        SCOPED_TRACE(c.window);
        auto w = open(c.window);
        typeNpwp(w.get(), kPartner);
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_EQ(focus(), fld(w.get(), c.number)) << focusName().toStdString();
        w->close();
    }
}

TEST_F(SlipEntryBehaviour, AnAmountBoxEnteredByClickOrTabIsTypedOver) {
    for (const SlipBoxes& c : kWindows) {
        for (const bool byClick : {true, false}) {
            SCOPED_TRACE(std::string(c.window) + (byClick ? " click" : " Tab"));
            auto w = open(c.window);
            payee(w.get(), kPartner);
            auto* amount = fld<mv::AmountBox>(w.get(), c.amount);
            amount->setValue(0.0);
            ASSERT_EQ(amount->text(), QStringLiteral("0"));
            if (byClick)
                click(amount);
            else
                amount->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(focus(), amount) << focusName().toStdString();
            QTest::keyClick(amount, Qt::Key_5);
            EXPECT_EQ(amount->text(), QStringLiteral("5"));
            w->close();
        }
    }
}

TEST_F(SlipEntryBehaviour, ANpwpPasteLongerThanTheBoxIsRefusedWhole) {
    for (const SlipBoxes& c : kWindows) {
        SCOPED_TRACE(c.window);
        auto w = open(c.window);
        mv::NpwpBox* box = npwp(w.get());
        box->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("1234567820130009"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->digits(), QString());
        EXPECT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
        EXPECT_EQ(focus(), box);
        // Fifteen digits fit, with or without the mask's points.
        messages->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("98.765.432.4-012.000"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->digits(), kPartner);
        EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
        w->close();
    }
}

TEST_F(SlipEntryBehaviour, APickedPartnerFillsNpwpNameAndAddress) {
    const struct Partner {
        const char* what;
        PartnerPick pick;
    } partners[] = {
        {"with NPWP", {kPartner, QStringLiteral("PT TEST"), QStringLiteral("JL TEST")}},
        {"without NPWP",
         {QStringLiteral("000000000123000"), QStringLiteral("CV SINAR ABADI"),
          QStringLiteral("JL MERDEKA 5")}},
    };
    for (const SlipBoxes& c : kWindows) {
        for (const Partner& p : partners) {
            SCOPED_TRACE(std::string(c.window) + " " + p.what);
            auto w = open(c.window);
            mv::NpwpBox* box = npwp(w.get());
            // The cursor stands where leaving the box puts it: at the mask's end.
            box->setFocus(Qt::TabFocusReason);
            box->end(false);
            shell().gKdFormPemanggil = QString::fromLatin1(c.window).mid(3);
            ASSERT_TRUE(PartnerReceiver::deliver(p.pick, PartnerReceiver::Source::Picker));
            EXPECT_EQ(box->digits(), p.pick.npwp);
            EXPECT_EQ(fld(w.get(), c.name)->text(), p.pick.nama);
            EXPECT_EQ(fld(w.get(), c.address)->text(), p.pick.alamat);
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
            EXPECT_NE(focus(), box);
            w->close();
        }
    }
}

}  // namespace
