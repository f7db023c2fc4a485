#pragma once
// What another window or program does while the user reads a box: the step
// runs once, when the first box of that text is shown, before the service
// in force (the test's scripted one) records and answers it. For the cases
// where a check before a question is overtaken by a save elsewhere.

#include <functional>
#include <memory>
#include <utility>

#include "mv/MessageService.h"

namespace mv::test {

class MessageHook {
  public:
    MessageHook(QString text, std::function<void()> step)
        : hook_(std::make_shared<Hook>(std::move(text), std::move(step))) {
        hook_->inner = setMessageService(hook_);
    }
    ~MessageHook() { setMessageService(hook_->inner); }
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

  private:
    struct Hook : MessageService {
        Hook(QString t, std::function<void()> s) : text(std::move(t)), step(std::move(s)) {}
        Answer show(const Message& message) override {
            if (step && message.text == text) std::exchange(step, nullptr)();
            return inner ? inner->show(message) : defaultAnswer(message);
        }
        QString text;
        std::function<void()> step;
        std::shared_ptr<MessageService> inner;
    };
    std::shared_ptr<Hook> hook_;
};

}  // namespace mv::test
