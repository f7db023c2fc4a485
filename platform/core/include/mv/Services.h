#pragma once
// Services that tests must script: today's date, file dialogs, started
// programs. No window calls QDate::currentDate, QFileDialog or QProcess itself.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace mv {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

struct FileDialogRequest {
    enum Kind { Open, Save, Folder } kind = Open;
    QString title;
    QString directory;
    QString fileName;
    QString filter;  // "Text (*.txt);;All (*)"
    // Save: the dialog asks before replacing an existing file. A caller that
    // asks its own question turns this off, so the user is asked once.
    bool confirmOverwrite = true;
    // The entry of `filter` shown at opening; empty: the first. A Save
    // dialog appends the extension of the entry chosen to a name typed
    // without one.
    QString selectedFilter;
};

struct FileDialogChoice {
    QString path;
    QString filter;  // the entry of the request's filter the user chose
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen path and filter, or nothing when the user cancelled.
    virtual std::optional<FileDialogChoice> chooseFile(const FileDialogRequest& request) = 0;
    // The chosen path alone.
    std::optional<QString> choose(const FileDialogRequest& request);
};

// The entries of a filter ("Text (*.txt);;All (*)") and the extension of
// one entry ("txt"; empty when its first pattern has none).
QStringList filterEntries(const QString& filter);
QString filterExtension(const QString& entry);

class Commands {
  public:
    virtual ~Commands() = default;
    // Starts a program without a shell and without waiting. False (and the
    // reason) when it cannot be started.
    virtual bool start(const QString& program, const QStringList& arguments, QString* error) = 0;
};

Clock& clock();
FileDialogs& fileDialogs();
Commands& commands();
void setClock(std::shared_ptr<Clock>);
void setFileDialogs(std::shared_ptr<FileDialogs>);
void setCommands(std::shared_ptr<Commands>);

// Splits a command line kept in the settings into program and arguments
// (double quotes group; no shell).
QStringList splitCommandLine(const QString& line);

// Scripted versions for tests.
class FixedClock : public Clock {
  public:
    explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime now() const override { return t_; }
    void set(QDateTime t) { t_ = std::move(t); }

  private:
    QDateTime t_;
};

class ScriptedFileDialogs : public FileDialogs {
  public:
    std::optional<FileDialogChoice> chooseFile(const FileDialogRequest& request) override;
    // A path (nothing: cancelled) chosen with the filter shown at opening.
    void answer(std::optional<QString> path);
    // A path chosen with another filter entry.
    void answer(const QString& path, const QString& filter) {
        answers_.append(FileDialogChoice{path, filter});
    }
    const QList<FileDialogRequest>& requests() const { return requests_; }

  private:
    QList<std::optional<FileDialogChoice>> answers_;
    QList<FileDialogRequest> requests_;
};

class RecordingCommands : public Commands {
  public:
    bool start(const QString& program, const QStringList& arguments, QString* error) override;
    QList<QStringList> started;  // program followed by its arguments
    bool fail = false;
};

}  // namespace mv
