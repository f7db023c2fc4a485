#pragma once
// The hourglass while a handler runs: `mv::BusyCursor busy;` at its top, and
// the cursor comes back however the handler returns. Guards may nest.

namespace mv {

class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace mv
