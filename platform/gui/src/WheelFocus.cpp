#include "mv/WheelFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabBar>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace mv {

namespace {

// The toolkit gives a widget whose focus policy holds the wheel the focus
// as soon as the wheel turns over it (or over one of its children); the
// program's policies keep Tab and the click only.
void noWheelFocus(QWidget* w) {
    constexpr int wheelOnly = int(Qt::WheelFocus) & ~int(Qt::StrongFocus);
    const int policy = int(w->focusPolicy());
    if (policy & wheelOnly) w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~wheelOnly));
}

// Whether the wheel over `w` would change what it shows.
bool stepsByWheel(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// The box `w` is, or whose text part it is (the line of a spin box or of a
// choice box one may type into); none for any other widget.
QWidget* boxOf(QWidget* w) {
    if (stepsByWheel(w)) return w;
    QWidget* up = w->parentWidget();
    return up && !w->isWindow() && stepsByWheel(up) ? up : nullptr;
}

// The top-level widget a window of the window system shows.
QWidget* widgetOf(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

class WheelWithFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            noWheelFocus(static_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::Wheel) {
            if (watched->isWidgetType())
                return leftToThePage(static_cast<QWidget*>(watched), static_cast<QWheelEvent*>(event));
            if (watched->isWindowType()) beforeItReachesAWidget(static_cast<QWindow*>(watched), event);
        }
        return false;
    }

  private:
    // The window system's wheel reaches the window first; before the toolkit
    // hands it to the widget under the pointer and gives the focus by it,
    // that widget and those it lies in lose the wheel from their focus
    // policy, whatever set it since they were first shown.
    static void beforeItReachesAWidget(QWindow* window, QEvent* event) {
        QWidget* top = QApplication::activePopupWidget();
        if (!top) top = widgetOf(window);
        if (!top || top->windowType() == Qt::Popup) return;
        const QPoint at = top->mapFromGlobal(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
        for (QWidget* w = top->childAt(at); w && w != top; w = w->parentWidget()) noWheelFocus(w);
        noWheelFocus(top);
    }

    // A box without the focus lets the wheel by: ignored, the toolkit hands
    // it to the widget the box lies in, and so on to the page or the list
    // that scrolls. An open list or calendar is a window of its own and keeps
    // its wheel.
    static bool leftToThePage(QWidget* w, QWheelEvent* event) {
        QWidget* box = boxOf(w);
        if (!box || box->hasFocus() || box->window()->windowType() == Qt::Popup) return false;
        event->ignore();
        return true;
    }
};

}  // namespace

void keepWheelWithFocus() {
    static WheelWithFocus* installed = nullptr;
    if (installed || !qApp) return;
    installed = new WheelWithFocus(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace mv
