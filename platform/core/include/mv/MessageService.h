#pragma once
// Every message box of the system goes through one service: the program
// installs a window implementation, tests a scripted one. Business code never
// touches the window toolkit.

#include <QList>
#include <QString>
#include <memory>

namespace mv {

class Error;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString title;          // empty: the implementation shows the application title
    int defaultButton = 0;  // index of the default button among `buttons`
};

class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual Answer show(const Message& message) = 0;
};

// The service in force. Without one installed, messages go to standard error
// and are answered with the default button.
MessageService& messages();
// Installs a service; returns the one it replaces (may be null).
std::shared_ptr<MessageService> setMessageService(std::shared_ptr<MessageService> service);

// VB's MsgBox, in one call.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = {}, int defaultButton = 0);

// The windows' information box: OK, the information icon, "INFORMASI".
void info(const QString& text);

// The "show the error's description and go on" path of nearly every member.
// Inside an ActionScope the first error is recorded on the scope instead and
// shown once when the scope rolls back.
void showError(const QString& description, const QString& title = {}, Icon icon = Icon::None);
void showError(const Error& error, const QString& title = {}, Icon icon = Icon::None);

// The answer a box gives when taken with its default button.
Answer defaultAnswer(const Message& message);

// Scripted service for tests: records every box, answers from a queue, and
// with an empty queue answers with the box's default button.
class ScriptedMessages : public MessageService {
  public:
    Answer show(const Message& message) override;

    void answer(Answer a) { queue_.append(a); }
    void answer(std::initializer_list<Answer> as) {
        for (auto a : as) queue_.append(a);
    }
    const QList<Message>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() {
        shown_.clear();
        queue_.clear();
    }
    int pendingAnswers() const { return static_cast<int>(queue_.size()); }

  private:
    QList<Message> shown_;
    QList<Answer> queue_;
};

// Installs a scripted service for the lifetime of the guard (tests).
class ScopedScriptedMessages {
  public:
    ScopedScriptedMessages();
    ~ScopedScriptedMessages();
    ScriptedMessages& operator*() { return *scripted_; }
    ScriptedMessages* operator->() { return scripted_.get(); }

  private:
    std::shared_ptr<ScriptedMessages> scripted_;
    std::shared_ptr<MessageService> previous_;
};

}  // namespace mv
