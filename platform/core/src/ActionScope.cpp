#include "mv/ActionScope.h"

#include <vector>

#include "DatabaseInternal.h"
#include "mv/CurrentAction.h"

namespace mv {

namespace {
// Looked at by every statement the layer runs. The library is loaded with
// the program, never later, so its thread's state lies in the thread's own
// static block, reached without a call into the loader each time. The open
// scopes, innermost last, are held there through a plain pointer: an
// object of the thread with a destructor is reached through a guard that
// the loader keeps.
[[gnu::tls_model("initial-exec")]] constinit thread_local std::vector<ActionScope*>* tScopes = nullptr;
[[gnu::tls_model("initial-exec")]] thread_local quint64 tActions = 0;        // outermost actions begun
[[gnu::tls_model("initial-exec")]] thread_local quint64 tCurrentAction = 0;  // the one running, while any is
// What is to be told when the running outermost action ends (whenActionEnds).
[[gnu::tls_model("initial-exec")]] constinit thread_local std::vector<std::function<void(bool)>>* tEnded =
    nullptr;

// Frees the thread's list of open scopes as the thread ends.
struct ScopesOwner {
    ScopesOwner() = default;
    ScopesOwner(const ScopesOwner&) = delete;
    ScopesOwner& operator=(const ScopesOwner&) = delete;
    ~ScopesOwner() {
        delete tScopes;
        tScopes = nullptr;
        delete tEnded;
        tEnded = nullptr;
    }
};

// The thread's list of open scopes, made on its first scope.
std::vector<ActionScope*>& scopes() {
    if (!tScopes) {
        thread_local ScopesOwner owner;
        tScopes = new std::vector<ActionScope*>;
    }
    return *tScopes;
}

bool noneOpen() {
    return !tScopes || tScopes->empty();
}

enum class SavepointVerb { Open, Release, RollBackTo };

// The statement of a savepoint at that level, made once per level: every
// save nests its steps a few levels deep, and a text kept at one address is
// found again without being compared.
const QString& savepointStatement(SavepointVerb verb, int level) {
    static constexpr const char* kVerbs[] = {"SAVEPOINT ", "RELEASE ", "ROLLBACK TO "};
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<QString> made[3];
    std::vector<QString>& texts = made[static_cast<int>(verb)];
    while (texts.size() <= static_cast<std::size_t>(level))
        texts.push_back(QLatin1StringView(kVerbs[static_cast<int>(verb)]) +
                        QStringLiteral("mv_action_%1").arg(texts.size()));
    return texts[static_cast<std::size_t>(level)];
}

// Ends the whole transaction. This one must not be left open: the next
// action's COMMIT would land this one's writes.
void rollbackAll(detail::Handle& h) {
    try {
        h.control(QStringLiteral("ROLLBACK"));
    } catch (const Error& e) {
        // The database may have rolled it back itself (a full disk, an I/O
        // error); otherwise closing the handle discards the transaction.
        if (!e.description().contains(QLatin1StringView("no transaction is active"))) h.close();
    }
}
}  // namespace

ActionScope::ActionScope() : level_(static_cast<int>(scopes().size()) + 1) {
    if (tScopes->empty()) tCurrentAction = ++tActions;
    tScopes->push_back(this);
}

ActionScope::ActionScope(ActionKind kind) : ActionScope() {
    kind_ = kind;
}

ActionScope::~ActionScope() {
    finish(false);
}

ActionScope* ActionScope::current() {
    return noneOpen() ? nullptr : tScopes->back();
}

ActionKind ActionScope::currentKind() {
    return noneOpen() ? ActionKind::Save : tScopes->front()->kind_;
}

quint64 currentAction() {
    return noneOpen() ? 0 : tCurrentAction;
}

void whenActionEnds(std::function<void(bool landed)> then) {
    if (noneOpen()) {
        then(true);
        return;
    }
    // The list of open scopes exists, and with it the owner that frees this one.
    if (!tEnded) tEnded = new std::vector<std::function<void(bool)>>;
    tEnded->push_back(std::move(then));
}

bool ActionScope::fail(const Message& message) {
    if (!first_) first_ = message;
    failed_ = true;
    return false;
}

bool ActionScope::fail(const Error& error) {
    return fail(Message{error.description(), Buttons::Ok, Icon::None, {}, 0});
}

bool ActionScope::fail(const QString& description) {
    return fail(Message{description, Buttons::Ok, Icon::None, {}, 0});
}

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void refuseAfterFailure() {
    throw Error(err::DataError, QStringLiteral("The action has already failed; nothing more is written."));
}
}  // namespace

void ActionScope::enlist(detail::Handle& handle) {
    // Asked before every statement: mostly the handle already has a level
    // for each scope open, and nothing is to be done.
    if (noneOpen()) return;
    const std::vector<ActionScope*>& open = *tScopes;
    for (const ActionScope* s : open)
        if (s->failed_) refuseAfterFailure();
    if (handle.depth < static_cast<int>(open.size())) openLevels(handle);
}

void ActionScope::openLevels(detail::Handle& handle) {
    const std::vector<ActionScope*>& open = scopes();
    const int target = static_cast<int>(open.size());
    while (handle.depth < target) {
        ActionScope* s = open[std::size_t(handle.depth)];
        if (handle.depth == 0)
            handle.transaction(QStringLiteral("BEGIN IMMEDIATE"));
        else
            handle.transaction(savepointStatement(SavepointVerb::Open, handle.depth));
        if (handle.depth == 0) handle.beginEra();
        ++handle.depth;
        if (!s->handle_)
            s->handle_ = handle.shared_from_this();
        else
            s->moreHandles_.push_back(handle.shared_from_this());
    }
}

bool ActionScope::commit() {
    finish(true);
    return !failed_;
}

void ActionScope::rollback() {
    finish(false);
}

void ActionScope::finish(bool commit) {
    if (done_) return;
    done_ = true;
    bool ok = commit && !failed_;
    const std::size_t handles = handle_ ? 1 + moreHandles_.size() : 0;
    const auto handleAt = [&](std::size_t i) -> detail::Handle* {
        return i == 0 ? handle_.get() : moreHandles_[i - 1].get();
    };
    if (ok) {
        for (std::size_t i = 0; i < handles; ++i) {
            detail::Handle* h = handleAt(i);
            if (h->closed || h->depth != level_) continue;
            try {
                if (level_ == 1)
                    h->transaction(QStringLiteral("COMMIT"));
                else
                    h->transaction(savepointStatement(SavepointVerb::Release, level_ - 1));
                --h->depth;
            } catch (const Error& e) {
                fail(e);
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        for (std::size_t i = 0; i < handles; ++i) {
            detail::Handle* h = handleAt(i);
            if (h->closed || h->depth != level_) continue;
            if (level_ == 1) {
                rollbackAll(*h);
            } else {
                try {
                    h->transaction(savepointStatement(SavepointVerb::RollBackTo, level_ - 1));
                    // The data is back as it was; a savepoint name left over
                    // goes with its parent's release or rollback.
                    try {
                        h->control(savepointStatement(SavepointVerb::Release, level_ - 1));
                    } catch (const Error&) {
                    }
                } catch (const Error& e) {
                    // This scope's work cannot be undone on its own: it must
                    // not land with its parent either, so the parent fails
                    // and the outermost scope rolls the whole action back.
                    fail(e);
                }
            }
            --h->depth;
            detail::noteRollback(*h);
        }
    }
    handle_.reset();
    moreHandles_.clear();
    // Scopes end in reverse order of their start; remove this one wherever it stands.
    std::vector<ActionScope*>& open = scopes();
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (*it == this) {
            open.erase(it);
            break;
        }
    }
    if (failed_ && first_) {
        if (ActionScope* parent = current(); parent && parent->level_ < level_) {
            parent->fail(*first_);
        } else {
            messages().show(*first_);
        }
    }
    if (level_ == 1 && tEnded && !tEnded->empty()) {
        const bool landed = commit && !failed_;
        std::vector<std::function<void(bool)>> told;
        told.swap(*tEnded);
        for (const std::function<void(bool)>& then : told) then(landed);
    }
}

}  // namespace mv
