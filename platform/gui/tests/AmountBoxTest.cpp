#include "mv/AmountBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include "mv/EntryState.h"
#include "mv/KeyFilter.h"
#include "mv/MessageService.h"
#include "mv/RateBox.h"
#include "mv/Validation.h"
#include "mv/Vb.h"
#include "mv/test/Windows.h"

namespace {

// A window with the box and somewhere else to go.
template <typename Box>
struct Form {
    Form() {
        auto* layout = new QVBoxLayout(&window);
        box = new Box;
        other = new QLineEdit;
        layout->addWidget(box);
        layout->addWidget(other);
    }
    void enter() {
        box->setFocus();
        QCoreApplication::processEvents();
    }
    void leave() {
        other->setFocus();
        QCoreApplication::processEvents();
    }
    QWidget window;
    Box* box;
    QLineEdit* other;
};

TEST(AmountBoxTest, TypedAmountIsShownAndValuedAsTheDisplayFormatRoundsIt) {
    struct Case {
        bool rate;
        QString typed;
        QString shown;
        QVariant value;
    } cases[] = {
        {false, QStringLiteral("1234567"), QStringLiteral("1.234.567"), 1234567.0},
        {false, QStringLiteral("2,5"), QStringLiteral("3"), 3.0},
        {false, QStringLiteral("-1500"), QStringLiteral("-1.500"), -1500.0},
        {false, QStringLiteral("1.234.567"), QStringLiteral("1.234.567"), 1234567.0},  // pasted display text
        {false, QString(), QString(), QVariant()},
        {true, QStringLiteral("12,5"), QStringLiteral("12,50"), 12.5},
        {true, QStringLiteral("2,125"), QStringLiteral("2,13"), 2.13},
        {true, QStringLiteral("15"), QStringLiteral("15,00"), 15.0},
    };
    Form<mv::AmountBox> amount;
    Form<mv::RateBox> rate;
    ASSERT_TRUE(mv::test::showActive(amount.window));
    ASSERT_TRUE(mv::test::showActive(rate.window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QWidget& window = c.rate ? rate.window : amount.window;
        mv::AmountBox* box = c.rate ? static_cast<mv::AmountBox*>(rate.box) : amount.box;
        ASSERT_TRUE(mv::test::showActive(window));
        c.rate ? rate.enter() : amount.enter();
        box->clear();
        box->insert(c.typed);
        c.rate ? rate.leave() : amount.leave();
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(box->value(), c.value);
    }
}

TEST(AmountBoxTest, EditFormatWhileFocusedDisplayFormatOtherwise) {
    Form<mv::AmountBox> f;
    ASSERT_TRUE(mv::test::showActive(f.window));
    f.leave();
    f.box->setValue(1234567.5);
    EXPECT_EQ(f.box->text(), QStringLiteral("1.234.568"));
    EXPECT_EQ(f.box->value(), QVariant(1234568.0));
    f.enter();
    EXPECT_EQ(f.box->text(), QStringLiteral("1234568"));
    QTest::keyClicks(f.box, QStringLiteral("9"));
    EXPECT_EQ(f.box->value(), QVariant(12345689.0));  // read while typing
    f.leave();
    EXPECT_EQ(f.box->text(), QStringLiteral("12.345.689"));

    f.box->setValue(QVariant());
    EXPECT_EQ(f.box->text(), QString());
    EXPECT_FALSE(f.box->value().isValid());

    // A text set by code reads as its number; a locked box stays formatted.
    f.box->setText(QStringLiteral("1.500"));
    EXPECT_EQ(f.box->value(), QVariant(1500.0));
    mv::setEntryLocked(f.box, true);
    f.enter();
    EXPECT_EQ(f.box->text(), QStringLiteral("1.500"));
}

TEST(AmountBoxTest, FollowsTheDisplayLocale) {
    const QLocale before = mv::vb::displayLocale();
    mv::vb::setDisplayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    Form<mv::AmountBox> amount;
    Form<mv::RateBox> rate;
    mv::vb::setDisplayLocale(before);
    amount.box->setValue(1234567.0);
    rate.box->setValue(12.5);
    EXPECT_EQ(amount.box->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(rate.box->text(), QStringLiteral("12.50"));
    ASSERT_TRUE(mv::test::showActive(rate.window));
    rate.enter();
    rate.box->clear();
    rate.box->insert(QStringLiteral("7,5"));  // "," is grouping here
    rate.leave();
    EXPECT_EQ(rate.box->value(), QVariant(75.0));
}

}  // namespace

namespace {

TEST(AmountBoxTest, EditLengthAndSignApplyToTypingOnly) {
    Form<mv::AmountBox> amount;
    Form<mv::RateBox> rate;
    EXPECT_EQ(amount.box->editLength(), 15);
    EXPECT_EQ(rate.box->editLength(), 5);
    amount.box->setSignAllowed(false);
    ASSERT_TRUE(mv::test::showActive(amount.window));
    amount.enter();
    QTest::keyClicks(amount.box, QStringLiteral("-12345678901234567"));
    EXPECT_EQ(amount.box->text(), QStringLiteral("123456789012345"));
    amount.leave();
    EXPECT_EQ(amount.box->text(), QStringLiteral("123.456.789.012.345"));  // the display is longer

    amount.box->setValue(-1500);  // a value set by code keeps its sign
    EXPECT_EQ(amount.box->text(), QStringLiteral("-1.500"));

    ASSERT_TRUE(mv::test::showActive(rate.window));
    rate.enter();
    rate.box->clear();
    QTest::keyClicks(rate.box, QStringLiteral("12,345"));
    EXPECT_EQ(rate.box->text(), QStringLiteral("12,34"));
    QTest::keyClicks(rate.box, QStringLiteral("-"));
    EXPECT_EQ(rate.box->text(), QStringLiteral("12,34"));
}

TEST(AmountBoxTest, WholeAmountsRefuseTheDecimalSeparatorAndKeepTheirOwnFilter) {
    Form<mv::AmountBox> whole;
    whole.box->setDecimalsAllowed(false);
    ASSERT_TRUE(mv::test::showActive(whole.window));
    whole.enter();
    QTest::keyClicks(whole.box, QStringLiteral("12,5.3"));
    EXPECT_EQ(whole.box->text(), QStringLiteral("1253"));
    whole.leave();
    EXPECT_EQ(whole.box->text(), QStringLiteral("1.253"));

    // A filter applied from outside takes the box's own away; the box puts
    // its own on again when entered and stays usable.
    Form<mv::AmountBox> outside;
    mv::KeyFilter::digits(15).apply(outside.box);
    ASSERT_TRUE(mv::test::showActive(outside.window));
    outside.enter();
    QTest::keyClicks(outside.box, QStringLiteral("1234,5"));
    EXPECT_EQ(outside.box->text(), QStringLiteral("1234,5"));
    outside.leave();
    EXPECT_EQ(outside.box->text(), QStringLiteral("1.235"));
}

TEST(AmountBoxTest, EnteredValueIsTheNumberAsTypedUntilAValueIsSet) {
    Form<mv::AmountBox> f;
    ASSERT_TRUE(mv::test::showActive(f.window));
    f.enter();
    QTest::keyClicks(f.box, QStringLiteral("1500,7"));
    EXPECT_EQ(f.box->enteredValue(), QVariant(1500.7));
    f.leave();
    EXPECT_EQ(f.box->text(), QStringLiteral("1.501"));
    EXPECT_EQ(f.box->value(), QVariant(1501.0));
    EXPECT_EQ(f.box->enteredValue(), QVariant(1500.7));

    // Sent back into the box (a refused check), the user finds what was typed.
    f.enter();
    EXPECT_EQ(f.box->text(), QStringLiteral("1500,7"));
    f.leave();

    f.box->setValue(1500);
    EXPECT_EQ(f.box->enteredValue(), QVariant(1500.0));
    f.box->setText(QStringLiteral("2.000"));
    EXPECT_EQ(f.box->enteredValue(), QVariant(2000.0));

    f.enter();
    f.box->clear();
    f.leave();
    EXPECT_FALSE(f.box->enteredValue().isValid());  // an empty box is no number
}

// Entered by a click or by Tab, an amount or rate box is typed over: "0"
// and then 5 is 5, never 50. A box the program itself puts the focus in
// keeps its cursor.
TEST(AmountBoxTest, EnteredByClickOrTabTheWholeTextIsTypedOver) {
    struct Case {
        const char* what;
        bool rate;
        const char* how;  // "click", "tab", "code"
    } cases[] = {
        {"amount by click", false, "click"},      {"amount by Tab", false, "tab"},
        {"rate by click", true, "click"},         {"rate by Tab", true, "tab"},
        {"amount by the program", false, "code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form<mv::AmountBox> amount;
        Form<mv::RateBox> rate;
        QWidget& window = c.rate ? rate.window : amount.window;
        mv::AmountBox* box = c.rate ? static_cast<mv::AmountBox*>(rate.box) : amount.box;
        QLineEdit* other = c.rate ? rate.other : amount.other;
        box->setValue(0.0);
        ASSERT_TRUE(mv::test::showActive(window));
        other->setFocus();
        const QString how = QString::fromLatin1(c.how);
        if (how == u"click")
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                              QPoint(box->width() - 3, box->height() / 2));
        else if (how == u"tab")
            QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            box->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString start = box->text();
        if (how == u"code") box->setCursorPosition(static_cast<int>(start.size()));
        QTest::keyClick(box, Qt::Key_5);
        const QString expected = how == u"code" ? start + u'5' : QStringLiteral("5");
        EXPECT_EQ(box->text(), expected);
    }
}

// Reached by Enter, the box already has the focus when the user clicks into
// it: the severance typed after such a click became 600.000.000 for
// 60.000.000. A nought is typed over; another amount is edited where clicked.
TEST(AmountBoxTest, AClickIntoAFocusedBoxShowingNoughtTypesOverIt) {
    struct Case {
        const char* what;
        bool rate;
        double value;
        const char* expected;
    } cases[] = {
        {"amount nought", false, 0.0, "5"},
        {"rate nought", true, 0.0, "5"},
        {"amount", false, 1000.0, "10005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form<mv::AmountBox> amount;
        Form<mv::RateBox> rate;
        QWidget& window = c.rate ? rate.window : amount.window;
        mv::AmountBox* box = c.rate ? static_cast<mv::AmountBox*>(rate.box) : amount.box;
        box->setValue(c.value);
        ASSERT_TRUE(mv::test::showActive(window));
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
        QTest::keyClick(box, Qt::Key_5);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.expected));
    }
}

}  // namespace

namespace {

// The bond rate box: three decimals shown and typed, six characters.
TEST(AmountBoxTest, TheThreeDecimalRateBoxKeepsThreeDecimals) {
    const struct {
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {
        {"12,5", "12,500", 12.5},
        {"99,994", "99,994", 99.994},
        {"2,1255", "2,126", 2.126},  // the sixth character is the last one taken
    };
    Form<mv::RateBox3> f;
    ASSERT_TRUE(mv::test::showActive(f.window));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.enter();
        f.box->clear();
        QTest::keyClicks(f.box, QString::fromLatin1(c.typed));
        f.leave();
        EXPECT_EQ(f.box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.box->value(), QVariant(c.value));
    }
    f.box->setValue(0.5);
    f.enter();
    EXPECT_EQ(f.box->text(), QStringLiteral("0,500"));
}

// The window lost its activation while the user typed (a question box),
// and the program put the focus elsewhere meanwhile: back in the window, the
// box is no longer being typed into and shows its amounts in the display
// format.
TEST(AmountBoxTest, AFocusMovedWhileTheWindowWasInactiveEndsTheTyping) {
    Form<mv::AmountBox> f;
    ASSERT_TRUE(mv::test::showActive(f.window));
    f.enter();
    QTest::keyClicks(f.box, QStringLiteral("22500"));
    QWidget question;
    ASSERT_TRUE(mv::test::showActive(question));
    f.other->setFocus();
    question.hide();
    ASSERT_TRUE(mv::test::showActive(f.window));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.other);
    EXPECT_EQ(f.box->text(), QStringLiteral("22.500"));
    f.box->setValue(150000.0);
    EXPECT_EQ(f.box->text(), QStringLiteral("150.000"));
}

}  // namespace

namespace {

// A box that shows a negative amount in parentheses: only below 0, and
// read back as the negative amount it shows.
TEST(AmountBoxTest, ANegativeAmountShowsInParenthesesWhenAsked) {
    Form<mv::AmountBox> f;
    ASSERT_TRUE(mv::test::showActive(f.window));
    f.leave();
    f.box->setNegativeInParentheses(true);
    const struct {
        double value;
        const char* shown;
    } cases[] = {{-50000, "(50.000)"}, {30000, "30.000"}, {0, "0"}, {-0.4, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        f.box->setValue(c.value);
        EXPECT_EQ(f.box->text(), QString::fromLatin1(c.shown));
    }
    f.box->setValue(-50000);
    EXPECT_EQ(f.box->value(), QVariant(-50000.0));
    EXPECT_EQ(f.box->enteredValue(), QVariant(-50000.0));
    // Typed over, the amount is a plain number again.
    f.enter();
    EXPECT_EQ(f.box->text(), QStringLiteral("-50000"));
    f.leave();
    EXPECT_EQ(f.box->text(), QStringLiteral("(50.000)"));
    EXPECT_EQ(f.box->enteredValue(), QVariant(-50000.0));

    f.box->setNegativeInParentheses(false);
    EXPECT_EQ(f.box->text(), QStringLiteral("-50.000"));
}

}  // namespace

namespace {

// The plain editing form of a rate: rounded to two decimals, without
// grouping or trailing zeros; the display form stays "0.00".
// The check of a box runs after its focus has gone: the refusal shows over
// the text as typed, and the display format comes only once the box is left
// for good.
TEST(AmountBoxTest, ARefusalShowsOverTheTextAsTyped) {
    Form<mv::RateBox> f;
    bool accept = false;
    QStringList seen;
    mv::Validation::attach(f.box, [&] {
        seen << f.box->text();
        return accept;
    });
    ASSERT_TRUE(mv::test::showActive(f.window));
    f.enter();
    QTest::keyClicks(f.box, QStringLiteral("150"));
    f.leave();
    EXPECT_EQ(seen, QStringList{QStringLiteral("150")});
    EXPECT_EQ(QApplication::focusWidget(), f.box);
    EXPECT_EQ(f.box->text(), QStringLiteral("150"));
    accept = true;
    f.leave();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("150"), QStringLiteral("150")}));
    EXPECT_EQ(QApplication::focusWidget(), f.other);
    EXPECT_EQ(f.box->text(), QStringLiteral("150,00"));
    EXPECT_EQ(f.box->value().toDouble(), 150.0);
}

// A box holding its five characters: what is typed over a selection
// replaces it, however the selection was made.
TEST(AmountBoxTest, TypingOverASelectionInAFullBoxReplacesIt) {
    const struct {
        const char* what;
        bool plain;
        const char* how;  // "tab", "ctrl+a", "shift+home"
    } cases[] = {
        {"entered by Tab", false, "tab"},
        {"Ctrl+A", false, "ctrl+a"},
        {"Shift+Home", false, "shift+home"},
        {"plain editing, Ctrl+A", true, "ctrl+a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form<mv::RateBox> f;
        f.box->setPlainEditing(c.plain);
        f.box->setValue(13.33);
        ASSERT_TRUE(mv::test::showActive(f.window));
        const QString how = QString::fromLatin1(c.how);
        if (how == u"tab") {
            f.other->setFocus();
            QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            f.enter();
            f.box->setCursorPosition(static_cast<int>(f.box->text().size()));
            if (how == u"ctrl+a")
                QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(f.box, Qt::Key_Home, Qt::ShiftModifier);
        }
        ASSERT_EQ(QApplication::focusWidget(), f.box);
        ASSERT_EQ(f.box->text(), QStringLiteral("13,33"));
        ASSERT_EQ(f.box->selectedText(), QStringLiteral("13,33"));
        QTest::keyClicks(f.box, QStringLiteral("25"));
        EXPECT_EQ(f.box->text(), QStringLiteral("25"));
        f.leave();
        EXPECT_EQ(f.box->text(), QStringLiteral("25,00"));
    }
}

TEST(AmountBoxTest, PlainEditingRateDropsTrailingZeros) {
    struct Case {
        double value;
        QString editing;
        QString shown;
    } cases[] = {
        {2.5, QStringLiteral("2,5"), QStringLiteral("2,50")},
        {15, QStringLiteral("15"), QStringLiteral("15,00")},
        {7.456, QStringLiteral("7,46"), QStringLiteral("7,46")},
        {0, QStringLiteral("0"), QStringLiteral("0,00")},
    };
    Form<mv::RateBox> plain;
    plain.box->setPlainEditing(true);
    Form<mv::RateBox> landed;
    ASSERT_TRUE(mv::test::showActive(plain.window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        plain.leave();
        plain.box->setValue(c.value);
        EXPECT_EQ(plain.box->text(), c.shown);
        plain.enter();
        EXPECT_EQ(plain.box->text(), c.editing);
    }
    ASSERT_TRUE(mv::test::showActive(landed.window));
    landed.box->setValue(2.5);
    landed.enter();
    EXPECT_EQ(landed.box->text(), QStringLiteral("2,50"));
}

// A paste is the number pasted or nothing: one holding a character the box
// does not take is refused whole, and the box keeps what it held. Typing
// keeps the key filter: the character is not taken, the rest is.
TEST(AmountBoxTest, APasteHoldingACharacterTheBoxDoesNotTakeIsRefusedWhole) {
    mv::ScopedScriptedMessages messages;
    Form<mv::AmountBox> any;
    Form<mv::AmountBox> whole;  // whole rupiah without a sign, as the rent gross
    whole.box->setSignAllowed(false);
    whole.box->setDecimalsAllowed(false);
    struct Case {
        const char* pasted;
        bool wholeBox;
        const char* held;  // the box's text after the paste
        bool refused;
    } cases[] = {
        {"75O000", false, "10", true},
        {"12abc34", false, "10", true},
        {"-5000", true, "10", true},
        {"150,5", true, "10", true},
        {"1-2", false, "10", true},
        {"75.000", false, "75000", false},  // the grouping of a display text
        {" 750000\n", false, "750000", false},
        {"-5000", false, "-5000", false},
        {"150,5", false, "150,5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Form<mv::AmountBox>& f = c.wholeBox ? whole : any;
        ASSERT_TRUE(mv::test::showActive(f.window));
        f.enter();
        f.box->setText(QStringLiteral("10"));
        f.box->selectAll();
        messages->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.box->text(), QString::fromLatin1(c.held));
        EXPECT_EQ(messages->texts(),
                  c.refused ? QStringList{QStringLiteral("Invalid Number Format")} : QStringList{});
        if (c.refused) {
            EXPECT_EQ(messages->shown().value(0).title, QStringLiteral("WARNING"));
        }
    }
    // Typed, a letter or a sign the box refuses is left out as before.
    whole.enter();
    whole.box->clear();
    messages->clear();
    QTest::keyClicks(whole.box, QStringLiteral("-75O000"));
    EXPECT_EQ(whole.box->text(), QStringLiteral("75000"));
    EXPECT_TRUE(messages->shown().isEmpty());
}

// Fifteen digits with their grouping are shown whole in a box laid out for
// fewer: the font is made smaller until the text fits, and takes its own
// size again for a shorter amount.
TEST(AmountBoxTest, AnAmountIsShownWholeWhateverTheWidthOfItsBox) {
    Form<mv::AmountBox> f;
    f.box->setFixedWidth(97);  // the slip windows' 1,455 twips
    ASSERT_TRUE(mv::test::showActive(f.window));
    const QFont own = f.box->font();
    const auto fits = [&] { return mv::test::showsWhole(f.box); };
    for (const double amount : {999999999999999.0, -999999999999999.0, 123456789012345.0}) {
        SCOPED_TRACE(amount);
        f.box->setValue(amount);
        EXPECT_TRUE(fits());
        EXPECT_LT(f.box->font().pointSizeF(), own.pointSizeF());
        f.enter();  // the edit format too
        EXPECT_TRUE(fits());
        f.leave();
    }
    f.box->setValue(1500.0);
    EXPECT_EQ(f.box->font(), own);
}

// Laid out with room to spare, a box is given the width its largest amount
// needs: fifteen digits show at the box's own size, and a box of fewer digits
// asks for less.
TEST(AmountBoxTest, ALaidOutBoxIsAsWideAsItsLargestAmountInItsOwnFont) {
    struct Case {
        int editLength;
        double largest;
    } cases[] = {{15, 999999999999999.0}, {3, 999.0}};
    int widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].editLength);
        Form<mv::AmountBox> f;
        f.box->setEditLength(cases[i].editLength);
        ASSERT_TRUE(mv::test::showActive(f.window));
        const QFont own = f.box->font();
        f.box->setValue(cases[i].largest);
        EXPECT_TRUE(mv::test::showsWhole(f.box));
        EXPECT_EQ(f.box->font(), own);
        widths[i] = f.box->minimumSizeHint().width();
    }
    EXPECT_LT(widths[1], widths[0]);
}

}  // namespace
