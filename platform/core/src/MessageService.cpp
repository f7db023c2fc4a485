/*
 * Sends message boxes to one process-wide service, which can be swapped, and hands back its
 * answer. msgBox goes straight to that service, while showError first offers its message to the
 * current action scope. Until a service is set, the text goes to standard error and the default
 * answer comes back, so nothing waits for a user.
 */
#include "mv/MessageService.h"

#include <QTextStream>

#include "mv/ActionScope.h"
#include "mv/Error.h"

namespace mv {

namespace {

// The order matters: defaultButton is an index into this list.
QList<Answer> answersOf(Buttons b) {
    switch (b) {
        case Buttons::Ok:
            return {Answer::Ok};
        case Buttons::OkCancel:
            return {Answer::Ok, Answer::Cancel};
        case Buttons::YesNo:
            return {Answer::Yes, Answer::No};
        case Buttons::YesNoCancel:
            return {Answer::Yes, Answer::No, Answer::Cancel};
        case Buttons::RetryCancel:
            return {Answer::Retry, Answer::Cancel};
        case Buttons::AbortRetryIgnore:
            return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

// Without a window service (command-line tools), boxes go to standard error.
class StderrMessages : public MessageService {
  public:
    Answer show(const Message& m) override {
        QTextStream err(stderr);
        if (!m.title.isEmpty()) err << m.title << ": ";
        err << m.text << Qt::endl;
        return defaultAnswer(m);
    }
};

std::shared_ptr<MessageService>& current() {
    static std::shared_ptr<MessageService> service = std::make_shared<StderrMessages>();
    return service;
}

}  // namespace

// Counts from 0: with YesNo, 1 gives No, while 2 or -1 falls back to the first answer, Yes.
Answer defaultAnswer(const Message& message) {
    const auto answers = answersOf(message.buttons);
    const int i =
        message.defaultButton >= 0 && message.defaultButton < answers.size() ? message.defaultButton : 0;
    return answers[i];
}

MessageService& messages() {
    return *current();
}

// Gives back the replaced service so that the caller can restore it; null installs a new standard
// error one, so current() always holds a service.
std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service) {
    auto previous = current();
    current() = service ? std::move(service) : std::make_shared<StderrMessages>();
    return previous;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton) {
    return messages().show(Message{text, buttons, icon, title, defaultButton});
}

void info(const QString& text) {
    msgBox(text, Buttons::Ok, Icon::Information, QStringLiteral("INFORMASI"));
}

void showError(const QString& description, const QString& title, Icon icon) {
    Message m{description, Buttons::Ok, icon, title, 0};
    // Within an action the scope takes the message, and no box is shown from here.
    if (auto* scope = ActionScope::current()) {
        scope->fail(m);
        return;
    }
    messages().show(m);
}

void showError(const Error& error, const QString& title, Icon icon) {
    showError(error.description(), title, icon);
}

// Queued answers go out in order, one per box; once they run out, the default answer is given.
Answer ScriptedMessages::show(const Message& message) {
    shown_.append(message);
    if (!queue_.isEmpty()) return queue_.takeFirst();
    return defaultAnswer(message);
}

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const auto& m : shown_) out << m.text;
    return out;
}

ScopedScriptedMessages::ScopedScriptedMessages()
    : scripted_(std::make_shared<ScriptedMessages>()), previous_(setMessageService(scripted_)) {}

// Nested scopes must end in reverse order, or a service already replaced comes back.
ScopedScriptedMessages::~ScopedScriptedMessages() {
    setMessageService(previous_);
}

}  // namespace mv
