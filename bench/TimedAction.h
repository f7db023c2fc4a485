#pragma once
// One user action of a benchmark, timed as the window's handler runs it: the
// step inside its ActionScope, up to the commit. Adds the time to `ns` and
// answers whether the action landed. Under a Capture, its statements are
// the timed ones of the replay.

#include <QElapsedTimer>

#include "StatementCapture.h"
#include "mv/ActionScope.h"

namespace bench {

template <class Step>
bool timedAction(qint64& ns, const Step& step) {
    capture::timed = capture::on;
    QElapsedTimer t;
    t.start();
    bool landed = false;
    {
        mv::ActionScope scope;
        const bool done = step();
        landed = scope.commit() && done;
    }
    ns += t.nsecsElapsed();
    capture::timed = false;
    return landed;
}

}  // namespace bench
