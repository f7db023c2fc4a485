#include "mv/ActionScope.h"

#include <vector>

#include "DatabaseInternal.h"

namespace mv {

namespace {
thread_local std::vector<ActionScope*> tScopes;

QString savepoint(int level) { return QStringLiteral("mv_action_%1").arg(level); }
}  // namespace

ActionScope::ActionScope() : level_(static_cast<int>(tScopes.size()) + 1) { tScopes.push_back(this); }

ActionScope::~ActionScope() { finish(false); }

ActionScope* ActionScope::current() { return tScopes.empty() ? nullptr : tScopes.back(); }

bool ActionScope::fail(const Message& message) {
    if (!first_) first_ = message;
    failed_ = true;
    return false;
}

bool ActionScope::fail(const Error& error) { return fail(Message{error.description(), Buttons::Ok, Icon::None, {}, 0}); }

bool ActionScope::fail(const QString& description) { return fail(Message{description, Buttons::Ok, Icon::None, {}, 0}); }

void ActionScope::enlist(detail::Handle& handle) {
    if (tScopes.empty()) return;
    for (const ActionScope* s : tScopes) {
        if (s->failed_)
            throw Error(err::DataError, QStringLiteral("The action has already failed; nothing more is written."));
    }
    const int target = static_cast<int>(tScopes.size());
    while (handle.depth < target) {
        ActionScope* s = tScopes[handle.depth];
        handle.control(handle.depth == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                         : QStringLiteral("SAVEPOINT ") + savepoint(handle.depth));
        ++handle.depth;
        s->handles_.push_back(handle.shared_from_this());
    }
}

bool ActionScope::commit() {
    finish(true);
    return !failed_;
}

void ActionScope::rollback() { finish(false); }

void ActionScope::finish(bool commit) {
    if (done_) return;
    done_ = true;
    bool ok = commit && !failed_;
    if (ok) {
        for (auto& h : handles_) {
            if (h->closed || h->depth != level_) continue;
            try {
                h->control(level_ == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint(level_ - 1));
                --h->depth;
            } catch (const Error& e) {
                fail(e);
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        for (auto& h : handles_) {
            if (h->closed || h->depth != level_) continue;
            try {
                if (level_ == 1) {
                    h->control(QStringLiteral("ROLLBACK"));
                } else {
                    h->control(QStringLiteral("ROLLBACK TO ") + savepoint(level_ - 1));
                    h->control(QStringLiteral("RELEASE ") + savepoint(level_ - 1));
                }
            } catch (const Error&) {
                // The transaction is gone already (the database rolled it back itself).
            }
            --h->depth;
            detail::noteRollback(*h);
        }
    }
    handles_.clear();
    // Scopes end in reverse order of their start; remove this one wherever it stands.
    for (auto it = tScopes.begin(); it != tScopes.end(); ++it) {
        if (*it == this) {
            tScopes.erase(it);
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
}

}  // namespace mv
