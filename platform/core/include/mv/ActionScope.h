#pragma once
// One user action that writes several documents lands whole or not at all.
//
//     mv::ActionScope scope;
//     if (!cls.pSave()) return;          // already recorded on the scope
//     if (scope.commit()) mv::msgBox("Data Berhasil Disimpan");
//
// Scopes nest (savepoints). Inside a scope, showError() records the first
// error on the scope instead of showing it; when the outermost scope rolls
// back it shows that one message. A failed inner scope fails its parent, and
// once a scope has failed no further statement runs inside it.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "mv/ActionKind.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace mv {

namespace detail {
struct Handle;
}

class ActionScope {
  public:
    ActionScope();
    // An action of that kind; the kind of the outermost scope is the
    // action's, whatever the scopes inside it say.
    explicit ActionScope(ActionKind kind);
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

    // Commits when nothing failed. Returns true when the work landed; on
    // false everything since the scope began is rolled back (and, for the
    // outermost scope, the recorded message has been shown).
    bool commit();
    // Rolls back without a message when nothing failed.
    void rollback();

    bool failed() const { return failed_; }
    // Records a failure (the first message is kept). Returns false so that
    // members can `return scope.fail(e);`.
    bool fail(const Message& message);
    bool fail(const Error& error);
    bool fail(const QString& description);
    const std::optional<Message>& firstError() const { return first_; }

    static ActionScope* current();
    // The kind of the running action; Save when none runs.
    static ActionKind currentKind();
    int level() const { return level_; }  // 1 for the outermost

    // Internal: a statement is about to run on the handle.
    static void enlist(detail::Handle& handle);

  private:
    void finish(bool commit);
    // Opens the levels (BEGIN, then a savepoint per scope) the handle lacks.
    static void openLevels(detail::Handle& handle);
    int level_;
    ActionKind kind_ = ActionKind::Save;
    bool failed_ = false;
    bool done_ = false;
    std::optional<Message> first_;
    // The handles it opened a level on: mostly one, held without a list.
    std::shared_ptr<detail::Handle> handle_;
    std::vector<std::shared_ptr<detail::Handle>> moreHandles_;
};

}  // namespace mv
