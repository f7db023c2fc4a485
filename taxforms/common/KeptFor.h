#pragma once
// What a computation keeps a memory for (a layout, a slip form, a table of
// cells moved together): a number of its own, given once and never again,
// so that a memory made for one is never served to another, wherever in
// memory either stands or has stood. A copy is another owner, with a number
// of its own.

#include <QtGlobal>
#include <atomic>

namespace store {

class KeptFor {
  public:
    KeptFor() noexcept : id_(next()) {}
    KeptFor(const KeptFor&) noexcept : KeptFor() {}
    KeptFor& operator=(const KeptFor&) noexcept { return *this; }
    quint64 id() const { return id_; }

  private:
    static quint64 next() {
        static std::atomic<quint64> last{0};
        return ++last;
    }
    quint64 id_;
};

}  // namespace store
