#include "DatePicker.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>

namespace {

class TabLeaves : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* picker = static_cast<QDateTimeEdit*>(watched);
            const int key = static_cast<QKeyEvent*>(event)->key();
            // From the last part Tab goes on to the next control, from the
            // first Backtab to the one before.
            if (key == Qt::Key_Tab) picker->setCurrentSectionIndex(picker->sectionCount() - 1);
            if (key == Qt::Key_Backtab) picker->setCurrentSectionIndex(0);
        }
        return false;
    }
};

}  // namespace

void DatePicker::tabLeaves(QDateTimeEdit* picker) {
    picker->installEventFilter(new TabLeaves(picker));
}
