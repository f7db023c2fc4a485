/*
 * Gives access to three process-wide services, a clock, file dialogs and external commands, each
 * held in a shared pointer that starts with a default and can be swapped through its setter.
 * Helpers take apart command lines and file dialog filters. The scripted dialogs replay queued
 * answers and the recording commands note what would have been started, so code using these
 * services can run without a desktop.
 */
#include "mv/Services.h"

#include <QProcess>
#include <QRegularExpression>

namespace mv {

namespace {

class SystemClock : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Without a window layer, every dialog counts as cancelled.
class NoFileDialogs : public FileDialogs {
  public:
    std::optional<FileDialogChoice> chooseFile(const FileDialogRequest&) override { return std::nullopt; }
};

class ProcessCommands : public Commands {
  public:
    bool start(const QString& program, const QStringList& arguments, QString* error) override {
        if (program.isEmpty()) {
            if (error) *error = QStringLiteral("No program is set up for this command.");
            return false;
        }
        qint64 pid = 0;
        // The program runs detached: true means that it started, and says nothing of how it ended.
        if (!QProcess::startDetached(program, arguments, QString(), &pid)) {
            if (error) *error = QStringLiteral("The program \"%1\" could not be started.").arg(program);
            return false;
        }
        return true;
    }
};

// The static is built on the first call, so the service exists whenever it is first asked for,
// even while other globals are being set up.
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

Clock& clock() {
    return *clockRef();
}
FileDialogs& fileDialogs() {
    return *dialogsRef();
}
Commands& commands() {
    return *commandsRef();
}
// Null brings back the system clock. The old clock is destroyed here if nothing else owns it, so a
// reference from clock() must not be kept across this call.
void setClock(std::shared_ptr<Clock> c) {
    clockRef() = c ? std::move(c) : std::make_shared<SystemClock>();
}
void setFileDialogs(std::shared_ptr<FileDialogs> d) {
    dialogsRef() = d ? std::move(d) : std::make_shared<NoFileDialogs>();
}
void setCommands(std::shared_ptr<Commands> c) {
    commandsRef() = c ? std::move(c) : std::make_shared<ProcessCommands>();
}

QStringList splitCommandLine(const QString& line) {
    return QProcess::splitCommand(line);
}

std::optional<QString> FileDialogs::choose(const FileDialogRequest& request) {
    std::optional<FileDialogChoice> c = chooseFile(request);
    if (!c) return std::nullopt;
    return c->path;
}

QStringList filterEntries(const QString& filter) {
    return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

// The search begins at the last "(", so a pattern in the descriptive text before it is passed
// over. "Tables (*.csv *.txt)" gives "csv", the first extension; "All files (*.*)" has no letter,
// digit or underscore after the dot and gives an empty string.
QString filterExtension(const QString& entry) {
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9_]+))"));
    const qsizetype open = entry.lastIndexOf(u'(');
    const QRegularExpressionMatch m = pattern.match(entry, open < 0 ? 0 : open);
    return m.hasMatch() ? m.captured(1) : QString();
}

void ScriptedFileDialogs::answer(std::optional<QString> path) {
    if (path)
        answers_.append(FileDialogChoice{*path, QString()});
    else
        answers_.append(std::nullopt);
}

std::optional<FileDialogChoice> ScriptedFileDialogs::chooseFile(const FileDialogRequest& request) {
    requests_.append(request);
    // An empty queue counts as a cancelled dialog, and the request has been recorded by then.
    if (answers_.isEmpty()) return std::nullopt;
    std::optional<FileDialogChoice> c = answers_.takeFirst();
    // answer() queues a path with no filter, so one is filled in here: the preselected filter, or
    // else the first entry. value(0) gives an empty string when the request has no entries.
    if (c && c->filter.isEmpty())
        c->filter = request.selectedFilter.isEmpty() ? filterEntries(request.filter).value(0)
                                                     : request.selectedFilter;
    return c;
}

bool RecordingCommands::start(const QString& program, const QStringList& arguments, QString* error) {
    // A refused start is not recorded, so started holds only the commands that were accepted, each
    // as the program followed by its arguments.
    if (fail || program.isEmpty()) {
        if (error) *error = QStringLiteral("The program \"%1\" could not be started.").arg(program);
        return false;
    }
    started.append(QStringList{program} + arguments);
    return true;
}

}  // namespace mv
