#pragma once
// Files that hold taxpayer data (NPWPs, names, addresses) are readable by
// their owner only at every moment: the bytes go into a temporary file of
// the target's folder, created 0600 whatever the umask, which then takes
// the target's name in one step. A failure leaves any old file of that name
// as it was and no temporary file behind.

#include <QByteArray>
#include <QString>

namespace mv {

// False, with the reason in `error`, when the file could not be written.
bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace mv
