#pragma once
// What an object knows one stored row of its own to hold, for the comparing
// save: the one text it last knows to be stored there, never every text the
// row held while the object knew it. A row that another window or program
// brought back to an earlier text is still another user's row, and the
// object's old values are those of its own last save, not of that text.

#include <QString>
#include <memory>

namespace store {

class KnownText {
  public:
    KnownText() = default;
    KnownText(KnownText&&) noexcept = default;
    KnownText& operator=(KnownText&&) noexcept = default;
    // One object's knowledge: a copy would not learn how its saves ended.
    KnownText(const KnownText&) = delete;
    KnownText& operator=(const KnownText&) = delete;
    ~KnownText() = default;

    // Whether the object knows anything of the row.
    bool known() const;
    // Nothing known: the object reads the row again before its next save.
    void forget();
    // The row was read holding `text`: that is what it is known to hold.
    void read(const QString& text);
    // Whether a row that holds `stored` (none: the row is gone) holds the
    // very text the object knows: what the object's save of the action
    // still open wrote there, else the one it read or its last save that
    // landed wrote. False when nothing is known.
    bool holds(const QString* stored) const;
    // The object's save wrote `text` into the row. A second save of the
    // same action is measured against it at once; once the outermost action
    // has ended, it is what the row is known to hold if the action landed,
    // and what was known before it if it was rolled back (at once outside
    // any action, which the write was of its own).
    void wrote(const QString& text);
    // The object's save took its document out of the row (a slip saved
    // under another number): once that lands, no later save of it passes.
    void left();

  private:
    // One version of the row as the object knows it.
    struct Version {
        enum class Kind { None, Text, Left } kind = Kind::None;
        QString text;
    };
    struct State;
    void pend(Version version);
    std::shared_ptr<State> s_;
};

}  // namespace store
