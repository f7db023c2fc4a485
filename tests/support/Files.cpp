/*
 * Gives tests files, programs and small file systems to work with, and records the permission bits
 * files have while they are being written. SmallFileSystem mounts a size-limited tmpfs, which
 * needs root, to bring about a full or read-only disk. ModeWatch gathers inotify events on its own
 * thread from construction until stop(), which joins the thread and hands over the list.
 */
#include "mv/test/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace mv::test {

// The marker text lets a comparison tell an unreadable file from an empty one.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// A program that does not start, crashes or runs past 60 seconds gives a default Outcome. An empty
// env leaves the program the test's own environment.
Outcome runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

bool putFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // The flush brings out an error, such as a full disk, that buffering would hide until the file
    // is closed.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// With the variable set to 1 the file is written and nothing is compared.
void expectGolden(const QString& path, const QString& actual) {
    QFile g(path);
    if (qEnvironmentVariableIntValue("MORVANE_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << path.toStdString() << " (MORVANE_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(QString::fromUtf8(g.readAll()), actual) << path.toStdString();
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

unsigned modeOf(const QString& path) {
    struct stat st {};
    // lstat() reads a link itself and not its target; 0 also stands for a path that is gone.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

SmallFileSystem::SmallFileSystem(const QString& folder, int kilobytes) : folder_(folder) {
    QDir().mkpath(folder);
    if (::geteuid() != 0) return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
    // Detaching works even while a file in the mount is still open.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill() {
    const int fd = ::open(QFile::encodeName(folder_ + QStringLiteral("/filler")).constData(),
                          O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    // Read before the next loop, whose last write sets errno again.
    const bool full = errno == ENOSPC;
    // A last few bytes of a page that is not whole yet.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
    return full;
}

bool SmallFileSystem::makeReadOnly() {
    // A remount sets the flags anew, so the two from the first mount are repeated.
    return mounted_ && ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs",
                               MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

ModeWatch::ModeWatch(const QString& folder) : folder_(folder) {
    // Non-blocking, because run() reads until nothing is left and would otherwise hang there and
    // never see the wake-up.
    inotify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (::pipe2(wake_, O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
    if (inotify_ >= 0)
        ::inotify_add_watch(inotify_, QFile::encodeName(folder).constData(),
                            IN_CREATE | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MODIFY);
    thread_ = std::thread([this] { run(); });
}

ModeWatch::~ModeWatch() {
    // The thread polls these descriptors, so it must have ended before they are closed.
    stop();
    if (inotify_ >= 0) ::close(inotify_);
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void ModeWatch::run() {
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
        bool stopping = fds[1].revents != 0;
        // Every event already queued is looked at, even when stopping.
        for (;;) {
            const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // Records vary in length: a fixed header, then e->len bytes of padded name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->len == 0 || (e->mask & IN_ISDIR)) continue;
                const QString name = QFile::decodeName(e->name);
                // The mode is that of the moment of reading, which can be later than the event.
                const unsigned mode = modeOf(folder_ + u'/' + name);
                const std::lock_guard lock(mutex_);
                seen_.append({name, mode, (e->mask & IN_ATTRIB) != 0, (e->mask & IN_CREATE) != 0});
            }
        }
        if (stopping) return;
    }
}

// A second call finds no thread to join and returns the same list, so the destructor may follow an
// explicit stop().
QList<ModeWatch::Seen> ModeWatch::stop() {
    if (thread_.joinable()) {
        if (wake_[1] >= 0) (void)!::write(wake_[1], "x", 1);
        thread_.join();
    }
    const std::lock_guard lock(mutex_);
    return seen_;
}

}  // namespace mv::test
