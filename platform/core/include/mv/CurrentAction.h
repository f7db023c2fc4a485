#pragma once
// The outermost action (ActionScope) now running on this thread, by a
// number no other action of the thread had; 0 outside any. What an action
// reads once and holds for its length (the rates of a save) is held under it.

#include <QtGlobal>
#include <functional>

namespace mv {

quint64 currentAction();

// Runs `then` once the outermost action now running on this thread has
// ended, telling whether it landed (committed whole); outside any action at
// once, with true: a step with no action around it was an action of its own
// and has ended. An object that keeps what its save stored learns so
// whether the save stands, without a read that could itself fail.
void whenActionEnds(std::function<void(bool landed)> then);

}  // namespace mv
