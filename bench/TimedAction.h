#pragma once
// One user action of a benchmark, timed as the window's handler runs it: the
// step inside its ActionScope, up to the commit. Adds the time to `ns` and
// answers whether the action landed. Under a Capture, its statements are
// the timed ones of the replay. The processor time of the timed actions is
// kept in `cpuNs` as well: on a loaded machine it shows what the action
// costs without the waits for a processor that the elapsed time includes.

#include <QElapsedTimer>
#include <ctime>

#include "StatementCapture.h"
#include "mv/ActionScope.h"

namespace bench {

// The processor time of this thread, in nanoseconds.
inline qint64 threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The processor time of every timed action so far.
inline qint64 cpuNs = 0;

// Never inlined, so that a profiler can count the timed actions alone
// (valgrind --toggle-collect='bench::timedAction*').
template <class Step>
[[gnu::noinline]] bool timedAction(qint64& ns, const Step& step) {
    capture::timed = capture::on;
    QElapsedTimer t;
    t.start();
    const qint64 cpu = threadCpuNs();
    bool landed = false;
    {
        mv::ActionScope scope;
        const bool done = step();
        landed = scope.commit() && done;
    }
    ns += t.nsecsElapsed();
    cpuNs += threadCpuNs() - cpu;
    capture::timed = false;
    return landed;
}

}  // namespace bench
