#include "mv/Services.h"

#include <QProcess>

namespace mv {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Without a window layer, every dialog counts as cancelled.
class NoFileDialogs : public FileDialogs {
public:
    std::optional<QString> choose(const FileDialogRequest&) override { return std::nullopt; }
};

class ProcessCommands : public Commands {
public:
    bool start(const QString& program, const QStringList& arguments, QString* error) override {
        if (program.isEmpty()) {
            if (error) *error = QStringLiteral("No program is set up for this command.");
            return false;
        }
        qint64 pid = 0;
        if (!QProcess::startDetached(program, arguments, QString(), &pid)) {
            if (error) *error = QStringLiteral("The program \"%1\" could not be started.").arg(program);
            return false;
        }
        return true;
    }
};

std::shared_ptr<Clock>& clockRef() {
    static std::shared_ptr<Clock> c = std::make_shared<SystemClock>();
    return c;
}
std::shared_ptr<FileDialogs>& dialogsRef() {
    static std::shared_ptr<FileDialogs> d = std::make_shared<NoFileDialogs>();
    return d;
}
std::shared_ptr<Commands>& commandsRef() {
    static std::shared_ptr<Commands> c = std::make_shared<ProcessCommands>();
    return c;
}

}  // namespace

Clock& clock() { return *clockRef(); }
FileDialogs& fileDialogs() { return *dialogsRef(); }
Commands& commands() { return *commandsRef(); }
void setClock(std::shared_ptr<Clock> c) { clockRef() = c ? std::move(c) : std::make_shared<SystemClock>(); }
void setFileDialogs(std::shared_ptr<FileDialogs> d) {
    dialogsRef() = d ? std::move(d) : std::make_shared<NoFileDialogs>();
}
void setCommands(std::shared_ptr<Commands> c) { commandsRef() = c ? std::move(c) : std::make_shared<ProcessCommands>(); }

QStringList splitCommandLine(const QString& line) { return QProcess::splitCommand(line); }

std::optional<QString> ScriptedFileDialogs::choose(const FileDialogRequest& request) {
    requests_.append(request);
    if (answers_.isEmpty()) return std::nullopt;
    return answers_.takeFirst();
}

bool RecordingCommands::start(const QString& program, const QStringList& arguments, QString* error) {
    if (fail || program.isEmpty()) {
        if (error) *error = QStringLiteral("The program \"%1\" could not be started.").arg(program);
        return false;
    }
    started.append(QStringList{program} + arguments);
    return true;
}

}  // namespace mv
