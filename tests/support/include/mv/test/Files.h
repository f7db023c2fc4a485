#pragma once
// Folders that fail as a user's disk does, and a watch over the modes of
// the files that appear in a folder, for the tests of the file writers.

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace mv::test {

// The bytes of a file; "<no file>" when it cannot be read.
QByteArray bytesOf(const QString& path);
// Writes the bytes as the whole file (a test's own set-up).
bool putFile(const QString& path, const QByteArray& bytes);
// Compares a text with the golden file at `path` (its expected text, UTF-8);
// MORVANE_UPDATE_GOLDEN=1 writes the file instead.
void expectGolden(const QString& path, const QString& actual);
// The files and folders of a folder, hidden ones included, sorted.
QStringList entriesOf(const QString& folder);
// The permission bits of a file; 0 when it is missing.
unsigned modeOf(const QString& path);

// What a program of this build answered: its exit code (-1 when it did not
// end by itself within a minute) and what it wrote on either channel.
struct Outcome {
    int exitCode = -1;
    QString output;
};
// Runs a program to its end, in the environment given (this process's when
// none is).
Outcome runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env = {});

// A small file system of its own (tmpfs) mounted on a new folder, so that
// a disk can be made full or read-only. Mounting needs root: without it
// isMounted() is false and the test skips what needs it.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(const QString& folder, int kilobytes = 256);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return mounted_; }
    const QString& path() const { return folder_; }
    // Takes the rest of the space with a file named "filler".
    bool fill();
    bool makeReadOnly();

  private:
    QString folder_;
    bool mounted_ = false;
};

// Watches a folder (inotify, on a thread of its own) and looks at the mode
// of every file the moment it appears, is closed, renamed in or changes its
// attributes, temporary names included. A mode changes only with a change
// of attributes, so a file that none had kept the mode it was created with.
class ModeWatch {
  public:
    explicit ModeWatch(const QString& folder);
    ~ModeWatch();
    ModeWatch(const ModeWatch&) = delete;
    ModeWatch& operator=(const ModeWatch&) = delete;

    struct Seen {
        QString name;
        unsigned mode;    // 0: gone before it could be looked at
        bool attributes;  // an attribute of the file changed
        bool created;
    };
    // Stops the watch and gives every look it took, in order.
    QList<Seen> stop();

  private:
    void run();

    QString folder_;
    int inotify_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::mutex mutex_;
    QList<Seen> seen_;
};

}  // namespace mv::test
