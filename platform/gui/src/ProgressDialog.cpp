#include "mv/ProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <limits>

#include "mv/report/PreviewWindow.h"

namespace mv {

namespace {

constexpr int kDrawEveryMs = 40;

// QProgressDialog counts in int; a larger total is shown in proportion.
int scaled(qint64 value, qint64 total) {
    if (total <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    return static_cast<int>(static_cast<double>(value) / static_cast<double>(total) *
                            std::numeric_limits<int>::max());
}

}  // namespace

DialogProgress::DialogProgress() = default;

DialogProgress::~DialogProgress() {
    delete dialog_;
}

void DialogProgress::start(const QString& label, qint64 total) {
    delete dialog_;
    total_ = total;
    label_ = label;
    cancelled_ = false;
    // Right after a question box closes no window is active yet: the dialog
    // then belongs to the main window, and is centred over it, not left
    // without a frame in the screen's corner.
    QWidget* owner = QApplication::activeWindow();
    if (!owner) owner = report::PreviewWindow::ownerWindow();
    dialog_ =
        new QProgressDialog(label, QStringLiteral("Batal"), 0, total > 0 ? scaled(total, total) : 0, owner);
    dialog_->setWindowTitle(QStringLiteral("PROSES"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(0);
    dialog_->show();
    QCoreApplication::processEvents();
    sinceDrawn_.start();
}

bool DialogProgress::step(qint64 done) {
    if (!dialog_ || cancelled_) return !cancelled_;
    if (sinceDrawn_.elapsed() >= kDrawEveryMs || done >= total_) {
        if (total_ > 0) {
            dialog_->setValue(scaled(std::min(done, total_), total_));
            dialog_->setLabelText(label_ + QStringLiteral("\n%1 dari %2").arg(done).arg(total_));
        }
        QCoreApplication::processEvents();
        sinceDrawn_.restart();
    }
    cancelled_ = dialog_->wasCanceled();
    return !cancelled_;
}

void DialogProgress::finish() {
    if (dialog_) dialog_->hide();
    delete dialog_;
}

}  // namespace mv
