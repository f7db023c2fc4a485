#include "mv/OwnerOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace mv {

namespace {

std::atomic<OwnerOnlyStep> g_failStep{OwnerOnlyStep::None};
std::atomic<int> g_failErrno{0};

// The injected fault of a step, once: sets errno and answers true.
bool injected(OwnerOnlyStep step) {
    OwnerOnlyStep expected = step;
    if (!g_failStep.compare_exchange_strong(expected, OwnerOnlyStep::None)) return false;
    errno = g_failErrno.load();
    return true;
}

// Removes the temporary file unless it took the target's name.
class TempFile {
  public:
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.isEmpty()) ::unlink(name_.constData());
    }
    // mkstemp creates the file 0600 whatever the umask, under a name no
    // other file of the folder has.
    bool create(const QByteArray& pattern) {
        QByteArray name = pattern;
        if (injected(OwnerOnlyStep::Create)) return false;
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) return false;
        name_ = name;
        return true;
    }
    bool writeAll(QByteArrayView bytes) {
        const char* at = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            if (injected(OwnerOnlyStep::Write)) return false;
            const ssize_t n = ::write(fd_, at, static_cast<size_t>(left));
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            at += n;
            left -= n;
        }
        return true;
    }
    bool sync() {
        if (injected(OwnerOnlyStep::Sync)) return false;
        return ::fsync(fd_) == 0;
    }
    // A file system may tell a failed write only at the close.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        if (injected(OwnerOnlyStep::Close)) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        return ::close(fd) == 0;
    }
    bool renameTo(const QByteArray& target) {
        if (injected(OwnerOnlyStep::Rename)) return false;
        if (::rename(name_.constData(), target.constData()) != 0) return false;
        name_.clear();
        return true;
    }

  private:
    int fd_ = -1;
    QByteArray name_;
};

// The rename is on disk once the folder is.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void failNextOwnerOnlyWrite(OwnerOnlyStep step, int errnoValue) {
    g_failErrno = errnoValue;
    g_failStep = step;
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* error) {
    return writeOwnerOnly(
        path, [&bytes](const PieceWriter& write) { return write(bytes); }, error);
}

bool writeOwnerOnly(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                    QString* error) {
    const auto fail = [error, &path](int reason) {
        if (error)
            *error = QStringLiteral("File [%1] tidak dapat ditulis: %2").arg(path, qt_error_string(reason));
        return false;
    };
    const QFileInfo target(path);
    if (target.isDir()) return fail(EISDIR);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    TempFile temp;
    if (!temp.create(folder + "/." + QFile::encodeName(target.fileName()) + ".XXXXXX")) return fail(errno);
    int failed = 0;  // the reason of the first piece that could not be written
    const PieceWriter write = [&](QByteArrayView piece) {
        if (failed == 0 && !temp.writeAll(piece)) failed = errno != 0 ? errno : EIO;
        return failed == 0;
    };
    const bool complete = produce(write);
    if (failed != 0) return fail(failed);
    if (!complete) return false;
    if (!temp.sync() || !temp.close()) return fail(errno);
    if (!temp.renameTo(QFile::encodeName(target.absoluteFilePath()))) return fail(errno);
    syncFolder(folder);
    return true;
}

}  // namespace mv
