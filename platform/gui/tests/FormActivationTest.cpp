/*
 * Checks when a callback attached to a form runs. In an MDI area it runs on the form's first show
 * and on each switch to it from another child; in a window of its own, on the first show alone.
 * The counts are running totals, so each expectation builds on the steps before it.
 */
#include "mv/FormActivation.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "mv/test/Windows.h"

namespace {

struct Child {
    QWidget* form = new QWidget;
    QMdiSubWindow* sub = nullptr;
    int activations = 0;
};

TEST(FormActivationTest, FiresOnFirstShowAndOnSwitchesBetweenChildrenButNotBackFromOwnDialogs) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));

    Child a, b;
    for (Child* c : {&a, &b}) {
        mv::FormActivation::attach(c->form, [c] { ++c->activations; });
        c->sub = area->addSubWindow(c->form);
        c->sub->show();
        area->setActiveSubWindow(c->sub);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(b.activations, 1);

    area->setActiveSubWindow(a.sub);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.activations, 2);
    EXPECT_EQ(b.activations, 1);

    // A dialog of the window, and back.
    {
        QDialog dialog(a.form);
        ASSERT_TRUE(mv::test::showActive(dialog));
        dialog.close();
    }
    ASSERT_TRUE(mv::test::showActive(main));
    area->setActiveSubWindow(a.sub);
    QCoreApplication::processEvents();
    // Still 2: the dialog took the activation and gave it back, but a stayed the area's active
    // child, so activating a.sub again is no switch.
    EXPECT_EQ(a.activations, 2);

    area->setActiveSubWindow(b.sub);
    area->setActiveSubWindow(a.sub);
    // Both switches are made before the events are drained, and each still counts: b goes from 1
    // to 2, a from 2 to 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(a.activations, 3);
    EXPECT_EQ(b.activations, 2);
}

TEST(FormActivationTest, WindowOfItsOwnFiresOnFirstShowOnly) {
    QWidget form;
    int activations = 0;
    mv::FormActivation::attach(&form, [&] { ++activations; });
    ASSERT_TRUE(mv::test::showActive(form));
    form.hide();
    ASSERT_TRUE(mv::test::showActive(form));
    EXPECT_EQ(activations, 1);
}

}  // namespace
