/*
 * Gives one column of a table view the room its other visible columns leave, but no less than the
 * width it had at the start. Resizing or showing the view, resizing another column or changing the
 * column count leads to fit(), which sets the width. fitting_ stops fit() from nesting, and
 * queued_ allows one delayed call at a time.
 */
#include "mv/SpareWidth.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace mv {

namespace {

class SpareWidth : public QObject {
  public:
    SpareWidth(QTableView* view, int column)
        : QObject(view), view_(view), column_(column), least_(view->columnWidth(column)) {
        QHeaderView* header = view->horizontalHeader();
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int) {
            if (section != column_) fit();
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { fit(); });
        fit();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            fit();
            // The view sets its scroll bars, and so the room, once its own
            // resize is done.
            if (!queued_) {
                queued_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        queued_ = false;
                        fit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    void fit() {
        // A column the view does not have yet is left alone; sectionCountChanged calls again when
        // columns arrive.
        if (fitting_ || column_ >= view_->horizontalHeader()->count()) return;
        fitting_ = true;
        int others = 0;
        for (int c = 0; c < view_->horizontalHeader()->count(); ++c)
            if (c != column_ && !view_->isColumnHidden(c)) others += view_->columnWidth(c);
        // With a viewport of 600 and least_ at 100, others of 450 leave 150; others of 550 leave
        // 50, so the column gets 100.
        view_->setColumnWidth(column_, std::max(least_, view_->viewport()->width() - others));
        fitting_ = false;
    }

    QTableView* view_;
    int column_;
    int least_;
    bool fitting_ = false;
    bool queued_ = false;
};

}  // namespace

void giveSpareWidth(QTableView* view, int column) {
    // The view is its parent and deletes it.
    new SpareWidth(view, column);
}

}  // namespace mv
