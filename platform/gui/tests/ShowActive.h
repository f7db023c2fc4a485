#pragma once
// Shows a window and makes it the active one, as a user's click would; focus
// tests need an active window even under the offscreen platform.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace mv::test {

inline bool showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace mv::test
