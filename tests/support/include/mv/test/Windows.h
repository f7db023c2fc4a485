#pragma once
// Driving windows under the offscreen platform: making a window the active
// one, acting inside a modal window once it is open, and finding controls by
// their names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mv::test {

// Shows a window and makes it the active one, as a user's click would; focus
// tests need an active window even under the offscreen platform.
inline bool showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Runs `f` with the modal window once it is open (the caller then opens it).
inline void whenModal(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) {
            QApplication::setActiveWindow(w);
            w->activateWindow();
        }
        f(w);
    });
}

// The control of `w` named `name`; a missing one fails the test.
template <typename T>
T* child(QWidget* w, const QString& name) {
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}
template <typename T>
T* child(QWidget* w, const char* name) {
    return child<T>(w, QString::fromLatin1(name));
}

}  // namespace mv::test
