#pragma once
// Test-only: how long a statement waits for another connection's write lock
// before it fails as locked. A test of a lock held past the wait holds it a
// moment instead of the program's five seconds.

namespace mv {

// For the connections of this thread open now and those opened later;
// 0 or below gives the program's own wait again.
void setBusyTimeout(int milliseconds);

}  // namespace mv
