#include "mv/Validation.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "mv/test/Windows.h"

using mv::Validation;

namespace {

class ValidationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        const std::pair<QLineEdit**, const char*> boxes[] = {
            {&txtA, "txtA"}, {&txtB, "txtB"}, {&txtC, "txtC"}};
        for (const auto& [box, name] : boxes) {
            *box = new QLineEdit(&form);
            (*box)->setObjectName(QString::fromLatin1(name));
            layout->addWidget(*box);
        }
        cmdSimpan = new QPushButton(QStringLiteral("&Simpan"), &form);
        cmdBatal = new QPushButton(QStringLiteral("&Batal"), &form);
        layout->addWidget(cmdSimpan);
        layout->addWidget(cmdBatal);
        QObject::connect(cmdSimpan, &QPushButton::clicked, [this] { ++saved; });
        QObject::connect(cmdBatal, &QPushButton::clicked, [this] { ++cancelled; });
        Validation::setCausesValidation(cmdBatal, false);
        Validation::attach(txtA, [this] {
            ++checks;
            return accept;
        });
        ASSERT_TRUE(mv::test::showActive(form));
        enterA();
    }

    void enterA() {
        txtA->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), txtA);
        checks = 0;
    }

    QWidget form;
    QLineEdit* txtA = nullptr;
    QLineEdit* txtB = nullptr;
    QLineEdit* txtC = nullptr;
    QPushButton* cmdSimpan = nullptr;
    QPushButton* cmdBatal = nullptr;
    bool accept = false;
    int checks = 0;
    int saved = 0;
    int cancelled = 0;
};

TEST_F(ValidationTest, LeavingTheBoxRunsTheCheckOnlyTowardsControlsThatCauseIt) {
    QWidget other;
    auto* elsewhere = new QLineEdit(&other);
    struct Case {
        const char* what;
        QWidget* target;
        bool accept;
        int checks;
        QWidget* focusAfter;
    } cases[] = {
        {"refused: the focus stays", txtB, false, 1, txtA},
        {"accepted: the focus moves", txtB, true, 1, txtB},
        {"to a control that causes none", cmdBatal, false, 0, cmdBatal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterA();
        accept = c.accept;
        c.target->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
    }

    // Another window (a message box the check itself shows, a second work
    // window) is no move inside this one.
    enterA();
    ASSERT_TRUE(mv::test::showActive(other));
    elsewhere->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(QApplication::focusWidget(), elsewhere);
}

TEST_F(ValidationTest, RefusedCheckCancelsTheClickThatMovedTheFocus) {
    QTest::mouseClick(cmdSimpan, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(QApplication::focusWidget(), txtA);

    // The next click, once the value is right, goes through.
    accept = true;
    QTest::mouseClick(cmdSimpan, Qt::LeftButton);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(saved, 1);

    // A button that causes no check is clicked whatever the box holds.
    enterA();
    accept = false;
    QTest::mouseClick(cmdBatal, Qt::LeftButton);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(cancelled, 1);
}

// A check that passes and moves the focus on itself (to the next box of the
// window's Enter order) decides where Enter and Tab go; a click chose its box.
TEST_F(ValidationTest, APassedCheckThatMovesTheFocusLeavesAClickedControlFocused) {
    Validation::attach(txtA, [this] {
        ++checks;
        txtC->setFocus(Qt::OtherFocusReason);
        return true;
    });
    struct Case {
        const char* what;
        std::function<void()> leave;
        QWidget* focusAfter;
    } cases[] = {
        {"click into a box", [this] { QTest::mouseClick(txtB, Qt::LeftButton); }, txtB},
        {"click on a button", [this] { QTest::mouseClick(cmdSimpan, Qt::LeftButton); }, cmdSimpan},
        {"Tab", [this] { QTest::keyClick(txtA, Qt::Key_Tab); }, txtC},
        {"Enter", [this] { QTest::keyClick(txtA, Qt::Key_Return); }, txtC},
    };
    Validation::enterMovesTo(txtA, txtB);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterA();
        saved = 0;
        c.leave();
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
        // Typing goes into the control that has the focus.
        if (auto* box = qobject_cast<QLineEdit*>(c.focusAfter)) {
            box->clear();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
            EXPECT_EQ(box->text(), QStringLiteral("45"));
        }
    }
    EXPECT_TRUE(txtA->text().isEmpty());
    enterA();
    saved = 0;
    QTest::mouseClick(cmdSimpan, Qt::LeftButton);
    EXPECT_EQ(saved, 1);
}

// A slip's NPWP check that meets an unknown NPWP opens the new partner's
// dialog from inside the check: that dialog's own boxes are checked as the
// user leaves them (its OK button waited on them and never came on).
TEST_F(ValidationTest, AWindowOpenedByACheckChecksItsOwnBoxes) {
    int inner = 0;
    bool innerFocusKept = false;
    Validation::attach(txtA, [&] {
        ++checks;
        QDialog dialog(&form);
        auto* layout = new QVBoxLayout(&dialog);
        auto* first = new QLineEdit(&dialog);
        auto* second = new QLineEdit(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        Validation::attach(first, [&] {
            ++inner;
            return !first->text().isEmpty();
        });
        mv::test::whenModal([&](QWidget*) {
            first->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(first, Qt::Key_Tab);  // empty: refused
            innerFocusKept = QApplication::focusWidget() == first;
            QTest::keyClicks(first, QStringLiteral("CV"));
            QTest::keyClick(first, Qt::Key_Tab);
            QTest::mouseClick(first, Qt::LeftButton);
            QTest::mouseClick(second, Qt::LeftButton);  // by a click as well
            dialog.accept();
        });
        dialog.exec();
        return true;
    });
    QTest::keyClick(txtA, Qt::Key_Tab);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(inner, 3);
    EXPECT_TRUE(innerFocusKept);
}

TEST_F(ValidationTest, RefusedCheckCancelsTheAccessKeyOfAButton) {
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(250);  // an access key clicks with a short press animation
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(QApplication::focusWidget(), txtA);

    accept = true;
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(saved, 1, 1000);
    EXPECT_EQ(checks, 2);  // once, not again when the focus arrives
}

// A check that sends the user to another box neither keeps him in the one
// he left nor lets the click, access key or Enter go on.
// A save pressed with the focus still in a box checks that box first: once,
// refused or passed; after an access key that checked it on its way to the
// button, or with the focus on a control without a check, nothing runs.
TEST_F(ValidationTest, CheckFocusedRunsTheCheckOfTheBoxStillBeingTypedIn) {
    for (const bool passes : {false, true}) {
        SCOPED_TRACE(passes);
        enterA();
        accept = passes;
        EXPECT_EQ(Validation::checkFocused(&form), passes);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(QApplication::focusWidget(), txtA);
    }
    accept = true;
    enterA();
    QTest::keyClick(txtA, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(Validation::checkFocused(&form));
    EXPECT_EQ(checks, 1);
    txtB->setFocus();
    checks = 0;
    EXPECT_TRUE(Validation::checkFocused(&form));
    EXPECT_EQ(checks, 0);
}

TEST_F(ValidationTest, ARedirectingCheckSendsTheFocusOnAndDropsTheClickOrKey) {
    Validation::attach(txtA, [this] {
        ++checks;
        Validation::redirect(txtC);
        return false;
    });
    Validation::enterMovesTo(txtA, txtB);
    struct Case {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"click", [this] { QTest::mouseClick(cmdSimpan, Qt::LeftButton); }},
        {"access key",
         [this] {
             QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
             QTest::qWait(250);
         }},
        {"Enter", [this] { QTest::keyClick(txtA, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(txtA, Qt::Key_Tab); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterA();
        c.leave();
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(QApplication::focusWidget(), txtC);
    }

    // A check that passes after a redirect of an earlier run lets the focus go.
    Validation::attach(txtA, [this] {
        ++checks;
        return true;
    });
    enterA();
    QTest::keyClick(txtA, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), txtB);
}

TEST_F(ValidationTest, EnterMovesOnAndRunsTheSameCheckAsLeaving) {
    Validation::enterMovesOn(txtA);
    QTest::keyClick(txtA, Qt::Key_Return);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), txtA);

    accept = true;
    QTest::keyClick(txtA, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), txtB);

    // A fixed table sends Enter to its named control, past one that cannot
    // take the focus now.
    EXPECT_TRUE(Validation::setNextFocus(&form, {{"txtA", "txtB"}}));
    txtB->setEnabled(false);
    enterA();
    QTest::keyClick(txtA, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), txtC);
    EXPECT_EQ(checks, 1);

    EXPECT_FALSE(Validation::setNextFocus(&form, {{"txtA", "txtMissing"}}));
}

TEST_F(ValidationTest, EnterRunsTheCheckOnceWhateverControlComesNext) {
    struct Case {
        const char* what;
        QPushButton* next;
        bool accept;
        QWidget* focusAfter;
    } cases[] = {
        {"to a button that causes no check, refused", cmdBatal, false, txtA},
        {"to a button that causes no check, accepted", cmdBatal, true, cmdBatal},
        {"to a button that causes the check, accepted", cmdSimpan, true, cmdSimpan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Validation::enterMovesTo(txtA, c.next);
        enterA();
        accept = c.accept;
        QTest::keyClick(txtA, Qt::Key_Return);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
    }
    EXPECT_EQ(saved + cancelled, 0);  // Enter moved the focus, it pressed nothing
}

TEST_F(ValidationTest, TabActingAsEnterChecksTowardsAnyControlAndShiftTabChecksNothing) {
    // The next control causes no check and is not next in the Tab order.
    Validation::setCausesValidation(txtC, false);
    Validation::enterMovesTo(txtA, txtC);
    Validation::setTabActsAsEnter(txtA);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        enterA();
        accept = ok;
        QTest::keyClick(txtA, Qt::Key_Tab);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(QApplication::focusWidget(), ok ? txtC : txtA);
    }
    QWidget::setTabOrder(txtB, txtA);  // txtB just before txtA
    enterA();
    accept = false;
    QTest::keyClick(txtA, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(QApplication::focusWidget(), txtB);
}

TEST(ValidationTabsTest, EnterToABoxOnAHiddenTabPageShowsThatPage) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs);
    auto* first = new QWidget;
    auto* second = new QWidget;
    auto* overpaid = new QLineEdit(first);  // the last box of the first page
    auto* finalRow = new QLineEdit(second);
    tabs->addTab(first, QStringLiteral("PPh Pasal 21 dan Pasal 26 yang telah dipotong"));
    tabs->addTab(second, QStringLiteral("PPh Pasal 21 final yang dipotong"));
    int checks = 0;
    Validation::attach(overpaid, [&] { return ++checks > 0; });
    Validation::enterMovesTo(overpaid, finalRow);
    ASSERT_TRUE(mv::test::showActive(form));
    overpaid->setFocus();
    QCoreApplication::processEvents();

    QTest::keyClick(overpaid, Qt::Key_Return);
    EXPECT_EQ(tabs->currentWidget(), second);
    EXPECT_EQ(QApplication::focusWidget(), finalRow);
    EXPECT_EQ(checks, 1);
}

// The program losing the focus (another program's window, or none given yet
// at start-up) tells no move inside the window: a Tab pressed meanwhile moves
// the focus without a change told. The box left is checked when the program
// has the focus back elsewhere in its window; back in the box, nothing runs.
TEST_F(ValidationTest, ABoxLeftWhileTheProgramHadNoFocusIsCheckedWhenItComesBack) {
    const struct {
        const char* what;
        bool tab;
        bool accept;
        int checks;
        QWidget* focusAfter;
    } cases[] = {
        {"Tab, refused: back in the box", true, false, 1, txtA},
        {"Tab, accepted: on in the next box", true, true, 1, txtB},
        {"no move: nothing checked", false, false, 0, txtA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterA();
        accept = c.accept;
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
        if (c.tab) QTest::keyClick(txtA, Qt::Key_Tab);
        EXPECT_EQ(checks, 0);
        ASSERT_TRUE(mv::test::showActive(form));
        QCoreApplication::processEvents();
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
    }
}

TEST_F(ValidationTest, CausesValidationIsOnUnlessSwitchedOff) {
    EXPECT_TRUE(Validation::causesValidation(txtB));
    EXPECT_FALSE(Validation::causesValidation(cmdBatal));
    Validation::setCausesValidation(cmdBatal, true);
    EXPECT_TRUE(Validation::causesValidation(cmdBatal));
    EXPECT_TRUE(Validation::validate(txtB));  // no check of its own
    EXPECT_FALSE(Validation::validate(txtA));
}

// After a refusal the box the focus comes back to has its value selected:
// a full masked box or a date box takes no typed character at a caret, so
// the user could not type the value anew.
TEST(ValidationRefocusTest, TypingAfterARefusalReplacesTheRefusedValue) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* npwp = new QLineEdit(&form);
    npwp->setInputMask(QStringLiteral("99.999.999.9-999.999;_"));
    npwp->setText(QStringLiteral("123456789012345"));
    auto* date = new QDateEdit(QDate(2009, 3, 15), &form);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* next = new QLineEdit(&form);
    for (QWidget* w : {static_cast<QWidget*>(npwp), static_cast<QWidget*>(date), static_cast<QWidget*>(next)})
        layout->addWidget(w);
    QWidget* refusing = nullptr;  // the box whose check refuses now
    for (QWidget* box : {static_cast<QWidget*>(npwp), static_cast<QWidget*>(date)})
        Validation::attach(box, [box, &refusing] { return box != refusing; });
    ASSERT_TRUE(mv::test::showActive(form));

    // The text line of a box: the box itself or the one inside a date box.
    const auto lineOf = [](QWidget* box) {
        auto* line = qobject_cast<QLineEdit*>(box);
        return line ? line : box->findChild<QLineEdit*>();
    };
    const struct {
        const char* what;
        QWidget* box;
        bool byEnter;
    } cases[] = {
        {"masked box left", npwp, false},
        {"masked box refused on Enter", npwp, true},
        {"date box left", date, false},
        {"date box refused on Enter", date, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Validation::enterMovesTo(c.box, next);
        refusing = nullptr;
        c.box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        refusing = c.box;
        lineOf(c.box)->end(false);
        if (c.byEnter)
            QTest::keyClick(c.box, Qt::Key_Return);
        else
            next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.box);
        QLineEdit* line = lineOf(c.box);
        EXPECT_EQ(line->selectedText(), line->text());
        if (c.box == npwp) {
            QTest::keyClicks(npwp, QStringLiteral("9"));
            EXPECT_EQ(npwp->displayText(), QStringLiteral("9_.___.___._-___.___"));
            npwp->setText(QStringLiteral("123456789012345"));
        }
    }
}

}  // namespace
