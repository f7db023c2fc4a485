#pragma once
// The outermost action (ActionScope) now running on this thread, by a
// number no other action of the thread had; 0 outside any. What an action
// reads once and holds for its length (the rates of a save) is held under it.

#include <QtGlobal>

namespace mv {

quint64 currentAction();

}  // namespace mv
