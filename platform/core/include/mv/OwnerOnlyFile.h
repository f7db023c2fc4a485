#pragma once
// Every file the program writes goes through one writer, and files that
// hold taxpayer data (NPWPs, names, addresses, amounts) are readable by
// their owner only at every moment: the bytes go into a temporary file of
// the target's folder, created 0600 whatever the umask, which is written,
// flushed, checked and synced to disk before it takes the target's name in
// one step. A failure at any step leaves any old file of that name byte for
// byte as it was and no temporary file behind. (Qt's save-file class is not
// used: it can lose the error of a buffered write.)

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace mv {

// False, with one message in `error` naming the file and the system's
// reason ("File [<path>] tidak dapat ditulis: No space left on device"),
// when the file could not be written whole.
bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same for a file made in pieces, so that it is never held whole:
// `produce` hands each piece to `write` in turn and answers whether the file
// is complete; false abandons it (no file, nothing in `error`). A piece that
// cannot be written makes `write` answer false, and `produce` should stop:
// the file then fails as above. An exception from `produce` leaves no file
// behind and passes on.
using PieceWriter = std::function<bool(QByteArrayView piece)>;
bool writeOwnerOnly(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                    QString* error = nullptr);

// Tests only: the next write through writeOwnerOnly fails at `step` with
// the system error `errnoValue`, as a full or failing disk would make it.
enum class OwnerOnlyStep { None, Create, Write, Sync, Close, Rename };
void failNextOwnerOnlyWrite(OwnerOnlyStep step, int errnoValue);

}  // namespace mv
