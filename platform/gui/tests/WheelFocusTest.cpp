#include "mv/WheelFocus.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mv/test/Windows.h"

namespace {

// A page taller than its window: a text box at its top, then a choice box,
// a date box and a spin box, far enough apart that the page scrolls.
struct TallPage {
    QScrollArea window;
    QLineEdit* text = nullptr;
    QComboBox* choice = nullptr;
    QDateEdit* date = nullptr;
    QSpinBox* spin = nullptr;

    TallPage() {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        text = new QLineEdit(page);
        choice = new QComboBox(page);
        choice->addItems({QStringLiteral("Jasa Teknik"), QStringLiteral("Jasa Manajemen"),
                          QStringLiteral("Jasa Penilai (Appraisal)")});
        date = new QDateEdit(QDate(2026, 12, 31), page);
        spin = new QSpinBox(page);
        spin->setValue(5);
        layout->addWidget(text);
        for (QWidget* box : std::initializer_list<QWidget*>{choice, date, spin}) {
            layout->addSpacing(300);
            layout->addWidget(box);
        }
        layout->addSpacing(300);
        window.setWidget(page);
        window.resize(300, 400);
    }
};

QString shown(const QWidget* box) {
    if (const auto* choice = qobject_cast<const QComboBox*>(box)) return choice->currentText();
    return static_cast<const QAbstractSpinBox*>(box)->text();
}

// The focus in the text box, the wheel turned over each box, down then up:
// the box keeps its value, the focus stays and the page scrolls. With the
// focus in the box, the wheel steps it. A focus policy set again after the
// box was shown (as a box unlocked gives back the one it had) does not give
// the wheel back.
TEST(WheelFocusTest, OnlyTheBoxWithTheFocusTakesTheWheel) {
    mv::keepWheelWithFocus();
    for (const bool policySetAgain : {false, true}) {
        SCOPED_TRACE(policySetAgain ? "policy set again after showing" : "as built");
        TallPage p;
        ASSERT_TRUE(mv::test::showActive(p.window));
        for (QWidget* box : std::initializer_list<QWidget*>{p.choice, p.date, p.spin}) {
            SCOPED_TRACE(box->metaObject()->className());
            if (policySetAgain) box->setFocusPolicy(Qt::WheelFocus);
            p.window.ensureWidgetVisible(box, 0, 0);
            p.text->setFocus();
            const QString before = shown(box);
            const int scrolled = p.window.verticalScrollBar()->value();
            mv::test::turnWheel(box, -1);
            EXPECT_EQ(shown(box), before);
            EXPECT_EQ(QApplication::focusWidget(), p.text);
            EXPECT_GT(p.window.verticalScrollBar()->value(), scrolled);

            p.window.ensureWidgetVisible(box, 0, 0);
            box->setFocus();
            mv::test::turnWheel(box, -1);
            EXPECT_NE(shown(box), before);
            EXPECT_TRUE(box->hasFocus());
        }
    }
}

// A box inside a list (a choice box as a cell's editor) lets the wheel
// scroll the list, which takes no focus by it either.
TEST(WheelFocusTest, ABoxInAListLetsTheListScroll) {
    mv::keepWheelWithFocus();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* text = new QLineEdit(&window);
    auto* list = new QTableWidget(60, 1, &window);
    layout->addWidget(text);
    layout->addWidget(list);
    auto* choice = new QComboBox;
    choice->addItems({QStringLiteral("A"), QStringLiteral("B")});
    list->setCellWidget(2, 0, choice);
    window.resize(300, 300);
    ASSERT_TRUE(mv::test::showActive(window));
    text->setFocus();
    mv::test::turnWheel(choice, -1);
    EXPECT_EQ(choice->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

}  // namespace
