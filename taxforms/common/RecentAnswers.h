#pragma once
// The answers to the last few questions asked, kept for the questions asked
// again: a run of saves asks the same few over and over. The oldest answer
// makes room for a new one. Held by one thread.

#include <array>
#include <cstddef>
#include <utility>

template <typename Key, typename Value, std::size_t N = 4>
class RecentAnswers {
  public:
    // The answer kept for `key`, or the one `work` gives, kept from now on.
    template <typename Work>
    Value of(const Key& key, Work&& work) {
        for (std::size_t i = 0; i < used_; ++i)
            if (kept_[i].key == key) return kept_[i].value;
        Value value = std::forward<Work>(work)();
        kept_[next_] = {key, value};
        next_ = (next_ + 1) % N;
        if (used_ < N) ++used_;
        return value;
    }

  private:
    struct Kept {
        Key key{};
        Value value{};
    };
    std::array<Kept, N> kept_{};
    std::size_t next_ = 0;
    std::size_t used_ = 0;
};
