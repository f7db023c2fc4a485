#pragma once
// The two ways a printout procedure meets a failure, named so that each
// procedure says which it follows:
//
//   SkipEmpty  an empty value (invalid use of Null) passes over its one step
//              and the procedure goes on; any other failure shows its
//              description and ends the procedure (the fills);
//   StopOnAny  every failure shows its description and ends the procedure
//              (the slip entries, the designer events).
//
//     FillRunner fill(FillRunner::SkipEmpty);
//     fill([&] { r.field("TGLCTK").text = date(rec, "DtP", "DD"); });
//     fill([&] { ... });              // skipped once a step has ended it
//
// The message is the bare description, OK only, no title of its own.

#include <exception>

#include "mv/Error.h"
#include "mv/MessageService.h"

class FillRunner {
  public:
    enum Policy { SkipEmpty, StopOnAny };
    explicit FillRunner(Policy policy) : policy_(policy) {}

    // Runs one step; false once the procedure has ended.
    template <typename F>
    bool operator()(F&& step) {
        if (ended_) return false;
        try {
            step();
        } catch (const mv::Error& e) {
            if (policy_ == SkipEmpty && e.number() == mv::err::InvalidUseOfNull) return true;
            end(e.description());
        } catch (const std::exception& e) {
            end(QString::fromUtf8(e.what()));
        }
        return !ended_;
    }
    bool ended() const { return ended_; }

  private:
    void end(const QString& description) {
        ended_ = true;
        mv::msgBox(description);
    }
    Policy policy_;
    bool ended_ = false;
};
