#include "KnownText.h"

#include <optional>

#include "mv/CurrentAction.h"

namespace store {

struct KnownText::State {
    // What the row holds as far as the object knows past any action.
    Version stored;
    // What the object's saves of the action still open wrote there.
    std::optional<Version> pending;
    // Moved by every read and forget, so that the end of an action begun
    // under an earlier knowledge changes nothing.
    quint64 era = 0;

    const Version& now() const { return pending ? *pending : stored; }
};

bool KnownText::known() const {
    return s_ && s_->now().kind != Version::Kind::None;
}

void KnownText::forget() {
    if (!s_) return;
    s_->stored = {};
    s_->pending.reset();
    ++s_->era;
}

void KnownText::read(const QString& text) {
    if (!s_) s_ = std::make_shared<State>();
    s_->stored = {Version::Kind::Text, text};
    s_->pending.reset();
    ++s_->era;
}

bool KnownText::holds(const QString* stored) const {
    if (!s_ || !stored) return false;
    const Version& v = s_->now();
    if (v.kind != Version::Kind::Text) return false;
    // The text a save just stored is mostly the very same string.
    if (v.text.constData() == stored->constData() && v.text.size() == stored->size()) return true;
    return v.text == *stored;
}

void KnownText::wrote(const QString& text) {
    pend(Version{Version::Kind::Text, text});
}

void KnownText::left() {
    pend(Version{Version::Kind::Left, {}});
}

void KnownText::pend(Version version) {
    if (!s_) s_ = std::make_shared<State>();
    const bool awaited = s_->pending.has_value();
    s_->pending = std::move(version);
    if (awaited) return;  // a save of this action already waits for its end
    mv::whenActionEnds([alive = std::weak_ptr<State>(s_), era = s_->era](bool landed) {
        const std::shared_ptr<State> s = alive.lock();
        if (!s || s->era != era || !s->pending) return;
        if (landed) s->stored = std::move(*s->pending);
        s->pending.reset();
    });
}

}  // namespace store
