#pragma once
// Rehearsing failures: every statement of a write path is made to fail in
// turn, and each failure must leave the database as it was, with one message.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "mv/Database.h"
#include "mv/MessageService.h"

namespace mv::test {

// Every row of `tables` (all tables of the database when empty), in rowid
// order where the table has one, for before-and-after comparisons.
QStringList snapshot(const Connection& cn, const QStringList& tables = {});

// Makes the first, second, ... statement of `action` fail until the action
// succeeds. Each failed run must leave `state()` as it was before and show
// exactly one message. Gives the number of statements that were made to fail.
int sweepFaults(ScriptedMessages& messages, const std::function<QStringList()>& state,
                const std::function<bool()>& action);

// Answers every question Yes and leaves it out of the record, so that a
// sweep counts only what the user is told: an error or a success.
class ConfirmingMessages : public MessageService {
  public:
    explicit ConfirmingMessages(ScriptedMessages& told) : told_(told) {}
    Answer show(const Message& m) override {
        if (m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel) return Answer::Yes;
        return told_.show(m);
    }

  private:
    ScriptedMessages& told_;
};

}  // namespace mv::test
