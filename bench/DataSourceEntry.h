#pragma once
// The data source entry as on a user's machine: written long ago, so that
// the data source reads it once, as it does there, and not again while the
// file's times cannot tell a second write from the first.

#include <QDateTime>
#include <QFile>

namespace bench {

inline void ageDataSourceEntry() {
    QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    if (ini.open(QIODevice::ReadWrite))
        ini.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

}  // namespace bench
