#pragma once
// One user action of a benchmark, timed as the window's handler runs it: the
// step inside its ActionScope, up to the commit. Adds the time to `ns` and
// answers whether the action landed.

#include <QElapsedTimer>

#include "mv/ActionScope.h"

namespace bench {

template <class Step>
bool timedAction(qint64& ns, const Step& step) {
    QElapsedTimer t;
    t.start();
    mv::ActionScope scope;
    const bool done = step();
    const bool landed = scope.commit() && done;
    ns += t.nsecsElapsed();
    return landed;
}

}  // namespace bench
