/*
 * Registers one window under a code from a namespace-scope object, then checks that opening the
 * code puts the built widget into an MDI area at its computed position, and that an unknown code
 * gives null and adds no subwindow.
 */
#include "mv/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "mv/ChildPlacement.h"
#include "mv/test/Windows.h"

namespace {

mv::WindowRegistration registration(QStringLiteral("FTEST01"), [](QWidget* parent) {
    auto w = std::make_unique<QWidget>(parent);
    w->setObjectName(QStringLiteral("frmTest"));
    w->setFixedSize(300, 200);
    return w;
});

TEST(WindowRegistryTest, OpensThePlacedWindowOfACodeAndNothingForAnUnknownOne) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(800, 600);
    ASSERT_TRUE(mv::test::showActive(main));

    // The code was registered in capitals and is asked for in small letters, here and in open(),
    // so the lookup must disregard case.
    EXPECT_TRUE(mv::WindowRegistry::contains(QStringLiteral("ftest01")));
    QWidget* w = mv::WindowRegistry::open(QStringLiteral("ftest01"), area);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmTest"));
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* sub = area->subWindowList()[0];
    EXPECT_EQ(sub->widget(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(sub->pos(), mv::childPosition(main.frameGeometry().size(), sub->frameGeometry().size()));

    EXPECT_EQ(mv::WindowRegistry::open(QStringLiteral("F999999"), area), nullptr);
    EXPECT_EQ(mv::WindowRegistry::create(QStringLiteral("F999999")), nullptr);
    EXPECT_EQ(area->subWindowList().size(), 1);
}

}  // namespace
