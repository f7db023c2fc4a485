#include "DatePicker.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

class TabLeaves : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* picker = qobject_cast<QDateTimeEdit*>(parent());
        if (!picker) return false;
        if (event->type() == QEvent::KeyPress && watched == picker) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // From the last part Tab goes on to the next control, from the
            // first Backtab to the one before.
            if (key == Qt::Key_Tab) picker->setCurrentSectionIndex(picker->sectionCount() - 1);
            if (key == Qt::Key_Backtab) picker->setCurrentSectionIndex(0);
        }
        // A click puts the cursor into a part of the date: that part is
        // selected, so that what is typed replaces it (a year typed over
        // "2026"; at the cursor it would not fit and be dropped).
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            QTimer::singleShot(0, picker, [picker] {
                if (picker->hasFocus()) picker->setSelectedSection(picker->currentSection());
            });
        }
        return false;
    }
};

}  // namespace

void DatePicker::tabLeaves(QDateTimeEdit* picker) {
    auto* filter = new TabLeaves(picker);
    picker->installEventFilter(filter);
    // The clicks go to the box's text line inside it.
    if (auto* line = picker->findChild<QLineEdit*>()) line->installEventFilter(filter);
}
