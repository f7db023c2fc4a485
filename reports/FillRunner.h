#pragma once
// The ways a printout procedure meets a failure, named so that each
// procedure says which it follows:
//
//   SkipEmpty   an empty value (invalid use of Null) passes over its one step
//               and the procedure goes on; any other failure shows its
//               description and ends the procedure (the fills);
//   StopOnAny   every failure shows its description and ends the procedure
//               (the slip entries, the designer events);
//   ResumeNext  an empty value passes over its step; any other failure shows
//               its description and the next step runs, except a read from
//               a record that stands on no row, which ends the procedure
//               after its one message (the 2009 return preview).
//
//     FillRunner fill(FillRunner::SkipEmpty);
//     fill([&] { r.field("TGLCTK").text = date(rec, "DtP", "DD"); });
//     if (fill.test([&] { return notZero(rec.value("B113")); })) { ... }
//
// A condition (`test`) that meets an empty value is not met (StopOnAny ends). One whose
// evaluation fails otherwise ends the procedure, or under ResumeNext shows
// its message and counts as met, so that the steps of its block run, each
// failing or succeeding on its own; a failure in the block's last step goes
// on after the whole condition (the caller's if/else never runs its other
// branch). The message is the bare description, OK only, no title of its own.

#include <exception>

#include "mv/Error.h"
#include "mv/MessageService.h"

class FillRunner {
  public:
    enum Policy { SkipEmpty, StopOnAny, ResumeNext };
    explicit FillRunner(Policy policy) : policy_(policy) {}

    // Runs one step; false once the procedure has ended.
    template <typename F>
    bool operator()(F&& step) {
        if (ended_) return false;
        try {
            step();
        } catch (const mv::Error& e) {
            if (policy_ != StopOnAny && e.number() == mv::err::InvalidUseOfNull) return true;
            fail(e.description(), e.number());
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()), 0);
        }
        return !ended_;
    }

    // Evaluates a condition as a step of its own (see above).
    template <typename F>
    bool test(F&& condition) {
        if (ended_) return false;
        try {
            return condition();
        } catch (const mv::Error& e) {
            if (policy_ != StopOnAny && e.number() == mv::err::InvalidUseOfNull) return false;
            fail(e.description(), e.number());
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()), 0);
        }
        return !ended_;
    }

    bool ended() const { return ended_; }
    // Ends the procedure without a message of its own: the failure has been
    // said already (a loader's message for a document that is not stored).
    void end() { ended_ = true; }

  private:
    void fail(const QString& description, long number) {
        if (policy_ != ResumeNext || number == mv::err::NoCurrentRecord) ended_ = true;
        mv::msgBox(description);
    }
    Policy policy_;
    bool ended_ = false;
};
