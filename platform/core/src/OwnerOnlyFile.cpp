#include "mv/OwnerOnlyFile.h"

#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace mv {

bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo target(path);
    if (target.isDir()) return fail(QStringLiteral("\"%1\" adalah folder").arg(path));
    // QTemporaryFile creates its file for the owner only.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!temp.open()) return fail(temp.errorString());
    if (!temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(temp.errorString());
    if (temp.write(bytes) != bytes.size() || !temp.flush()) return fail(temp.errorString());
    if (::fsync(temp.handle()) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
    temp.close();
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), ec);
    if (ec) return fail(QString::fromStdString(ec.message()));
    temp.setAutoRemove(false);
    return true;
}

}  // namespace mv
