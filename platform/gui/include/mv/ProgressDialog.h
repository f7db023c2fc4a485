#pragma once
// The progress service on a window: a modal QProgressDialog with its count
// and a Cancel button ("Batal"), over the active window. Events are let
// through while the work runs, so the program keeps drawing and the Cancel
// button answers; the dialog is redrawn at most every few tens of
// milliseconds, so reporting every step costs next to nothing.

#include <QElapsedTimer>
#include <QPointer>

#include "mv/Progress.h"

#include <QProgressDialog>

namespace mv {

class DialogProgress : public Progress {
  public:
    DialogProgress();
    ~DialogProgress() override;
    void start(const QString& label, qint64 total) override;
    bool step(qint64 done) override;
    void finish() override;

    // The dialog while work runs (tests).
    QProgressDialog* dialog() const { return dialog_; }

  private:
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceDrawn_;
    QString label_;
    qint64 total_ = 0;
    bool cancelled_ = false;
};

}  // namespace mv
