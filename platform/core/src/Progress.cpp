/*
 * Keeps one process-wide progress service behind a replaceable shared pointer, starting with a
 * silent one that never cancels. ScriptedProgress instead records its runs and can cancel at a set
 * count.
 */
#include "mv/Progress.h"

namespace mv {

namespace {

class SilentProgress : public Progress {
  public:
    void start(const QString&, qint64) override {}
    bool step(qint64) override { return true; }
    void finish() override {}
};

std::shared_ptr<Progress>& current() {
    static std::shared_ptr<Progress> p = std::make_shared<SilentProgress>();
    return p;
}

}  // namespace

Progress& progress() {
    return *current();
}

// A null service installs a new silent one, so progress() has an object to dereference. The
// previous one is returned for restoring later.
std::shared_ptr<Progress> setProgress(std::shared_ptr<Progress> service) {
    std::shared_ptr<Progress> previous = current();
    current() = service ? std::move(service) : std::make_shared<SilentProgress>();
    return previous;
}

void ScriptedProgress::start(const QString& label, qint64 total) {
    runs.append({label, total, -1, 0, false});
    cancelled_ = false;
}

bool ScriptedProgress::step(qint64 done) {
    if (!runs.isEmpty()) {
        runs.last().lastStep = done;
        ++runs.last().steps;
    }
    // A negative cancelAt_ turns this off. Cancelling lasts until the next start: with cancelAt_
    // 5, step(5) answers false and so does a later step(3).
    if (cancelAt_ >= 0 && done >= cancelAt_) cancelled_ = true;
    return !cancelled_;
}

void ScriptedProgress::finish() {
    if (!runs.isEmpty()) runs.last().finished = true;
}

}  // namespace mv
