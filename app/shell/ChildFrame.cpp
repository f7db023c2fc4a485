#include "ChildFrame.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace ChildFrame {

void makeFixed(QWidget* window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame || frame->property("mvFixedFrame").toBool()) return;
    frame->setProperty("mvFixedFrame", true);
    const bool shown = frame->isVisible();
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A frame that was already shown is hidden by the change of its flags.
    if (shown) frame->show();
}

}  // namespace ChildFrame
