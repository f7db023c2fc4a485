// The three failure regimes of the printout procedures, over one script of
// steps and conditions: which steps run, which messages show.

#include <gtest/gtest.h>

#include <QStringList>

#include "FillRunner.h"
#include "mv/Error.h"
#include "mv/MessageService.h"

namespace {

// The three errors stand for the three kinds the runner tells apart: an empty value, an ordinary
// failure, and a record that has no current row.
const mv::Error kEmpty = mv::invalidUseOfNullError();
const mv::Error kMissingCell(3265, QStringLiteral("Item cannot be found"));
const mv::Error kNoRow(mv::err::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True"));

enum class Outcome { Writes, Empty, Fails, NoRow };

// Writes matches none of the tests and returns normally, which lets the step or condition go on.
void raise(Outcome o) {
    if (o == Outcome::Empty) throw kEmpty;
    if (o == Outcome::Fails) throw kMissingCell;
    if (o == Outcome::NoRow) throw kNoRow;
}

// step "a"; if (condition) { "b"; "c" (fails as told) } else { "d" }; step "e".
QStringList runScript(FillRunner::Policy policy, Outcome a, Outcome condition, Outcome c, Outcome e) {
    // The script has no early return. After a failure that ends the fill, the later steps are
    // still handed to the runner, which has to pass over them; their missing letters are the
    // proof.
    QStringList written;
    FillRunner run(policy);
    auto step = [&](const char* name, Outcome o) {
        run([&] {
            // The outcome is raised before the name is written, so a failed step leaves no letter.
            raise(o);
            written << QLatin1String(name);
        });
    };
    step("a", a);
    // A condition that does not throw is true, so step "d" can run only when the runner itself
    // answers false for a condition that threw.
    if (run.test([&] {
            raise(condition);
            return true;
        })) {
        step("b", Outcome::Writes);
        step("c", c);
    } else {
        step("d", Outcome::Writes);
    }
    step("e", e);
    return written;
}

}  // namespace

TEST(FillRunner, EachRegimeMeetsFailuresAsItsProceduresNeed) {
    using O = Outcome;
    using P = FillRunner::Policy;
    // One row gives the outcomes of "a", the condition, "c" and "e", then the letters expected and
    // the number of messages. Steps "b" and "d" have no column because they do not fail by
    // themselves.
    struct Case {
        const char* name;
        P policy;
        O a, condition, c, e;
        const char* written;
        int messages;
    };
    // The sharpest contrast is under ResumeNext: an empty condition leads to "d" without a
    // message, a failing one enters the block with "b" and "c" and shows one, and a missing row
    // ends the script.
    const Case cases[] = {
        {"all well", P::SkipEmpty, O::Writes, O::Writes, O::Writes, O::Writes, "a b c e", 0},
        {"an empty value passes over its step", P::SkipEmpty, O::Empty, O::Writes, O::Empty, O::Writes, "b e",
         0},
        {"an empty condition is not met", P::SkipEmpty, O::Writes, O::Empty, O::Writes, O::Writes, "a d e",
         0},
        {"a failure ends the fill", P::SkipEmpty, O::Fails, O::Writes, O::Writes, O::Writes, "", 1},
        {"a failing condition ends the fill", P::SkipEmpty, O::Writes, O::Fails, O::Writes, O::Writes, "a",
         1},
        {"an empty value ends an entry", P::StopOnAny, O::Writes, O::Empty, O::Writes, O::Writes, "a", 1},
        {"a failure ends an entry", P::StopOnAny, O::Writes, O::Writes, O::Fails, O::Writes, "a b", 1},
        {"resume: empty passes silently", P::ResumeNext, O::Empty, O::Empty, O::Writes, O::Empty, "d", 0},
        {"resume: every failure its message", P::ResumeNext, O::Fails, O::Writes, O::Writes, O::Fails, "b c",
         2},
        {"resume: a failing condition runs its block", P::ResumeNext, O::Writes, O::Fails, O::Writes,
         O::Writes, "a b c e", 1},
        {"resume: a failing last step goes on after the condition", P::ResumeNext, O::Writes, O::Writes,
         O::Fails, O::Writes, "a b e", 1},
        {"resume: a record without a row ends it", P::ResumeNext, O::Writes, O::NoRow, O::Writes, O::Writes,
         "a", 1},
        {"resume: no row in a step ends it", P::ResumeNext, O::Writes, O::Writes, O::NoRow, O::Writes, "a b",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new message script for each case starts the count at zero, so the messages of one case
        // do not add to the next.
        mv::ScopedScriptedMessages messages;
        EXPECT_EQ(runScript(c.policy, c.a, c.condition, c.c, c.e).join(u' '), QLatin1String(c.written));
        EXPECT_EQ(messages->shown().size(), c.messages);
    }
}
