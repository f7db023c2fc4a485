#pragma once
// Progress of long work (imports, exports, reporting files): the work says
// how much there is, reports each step, and stops when the user cancels.
// The program shows a progress dialog with a Cancel button; tests script
// the cancel. Work that runs without a window layer is never cancelled.

#include <QList>
#include <QString>
#include <memory>

namespace mv {

class Progress {
  public:
    virtual ~Progress() = default;
    // Work of `total` steps begins (0: the total is not known).
    virtual void start(const QString& label, qint64 total) = 0;
    // `done` steps are done; false once the user has cancelled, and from
    // then on until the next start.
    virtual bool step(qint64 done) = 0;
    // The work has ended, done or not.
    virtual void finish() = 0;
};

// The service in force; without one installed, one that shows nothing and
// never cancels.
Progress& progress();
// Installs a service (null: the silent one again); returns the one replaced.
std::shared_ptr<Progress> setProgress(std::shared_ptr<Progress> service);

// Closes the progress however the work leaves its scope.
class ProgressScope {
  public:
    ProgressScope(const QString& label, qint64 total) { progress().start(label, total); }
    ~ProgressScope() { progress().finish(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    bool step(qint64 done) { return progress().step(done); }
};

// Records what the work reported and cancels where told (tests).
class ScriptedProgress : public Progress {
  public:
    struct Run {
        QString label;
        qint64 total = 0;
        qint64 lastStep = -1;
        int steps = 0;
        bool finished = false;
    };
    void start(const QString& label, qint64 total) override;
    bool step(qint64 done) override;
    void finish() override;

    // The first step that reaches `done` in the next runs answers false.
    void cancelAt(qint64 done) { cancelAt_ = done; }
    QList<Run> runs;

  private:
    qint64 cancelAt_ = -1;
    bool cancelled_ = false;
};

}  // namespace mv
