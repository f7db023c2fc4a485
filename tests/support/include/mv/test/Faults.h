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
// exactly one message; with `besideQuestions`, one besides the questions the
// action answers on its way (a save's "Simpan?", asked or not before the
// failure). Gives the number of statements that were made to fail.
int sweepFaults(ScriptedMessages& messages, const std::function<QStringList()>& state,
                const std::function<bool()>& action, bool besideQuestions = false);

// The reads (SELECTs) naming `table` that `action` makes, counted from the
// statements the data layer runs.
int readsOf(const QString& table, const std::function<void()>& action);

// The tables a payee slip's save or discard writes: the documents, their
// lines, the number counters and the partner rows.
QStringList slipStoreTables();

// Sweeps the answer No on a new slip of `form` (`answerNo` clicks the save
// and answers No): each failed run leaves the slip tables as they were, with
// one message and `number()` still on screen. The run that removed the
// provisional slip may have failed in starting the next one (one message
// more, the window closed), never leaving a second provisional slip.
void sweepDiscard(const Connection& cn, ScriptedMessages& messages, const QString& form,
                  const std::function<void()>& answerNo, const std::function<QString()>& number);

// The stored form texts (DAT_FORM of every table that has one) holding a
// number in exponent form ("1E+15"), each as "<table> <rowid>: <item>".
QStringList exponentTexts(const Connection& cn);

// What a slip class refuses at its save whatever the window let through,
// one value at a time on a fresh slip from `made`: an amount past the
// store's limit and one below zero handed to the class's own amount setter
// (`amount`), an empty payee NPWP, and a payee name that Windows-1252 cannot
// hold. Each save (`save`, in an action) must give false with one message
// holding the refusal's text, and leave the slip tables as they were; the
// same slip with none of them saves, and no stored text holds an exponent.
struct SlipUnderTest {
    std::function<void(double)> amount;
    std::function<void(const QString&)> npwp;
    std::function<void(const QString&)> name;
    std::function<bool()> save;
};
void expectSlipRefusals(const Connection& cn, ScriptedMessages& messages,
                        const std::function<SlipUnderTest()>& made);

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
