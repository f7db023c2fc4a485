#pragma once
// The reporting file's three forms and their read-back.
//
//   plain form       one line per document, then per SSP and per PBK, each
//                    ending in ";" and CR LF, in Windows-1252
//   compressed form  the plain form's length N as twenty digits, its zlib
//                    stream, CR LF
//   final form       the compressed form enciphered under the report key of
//                    the file's name (one base64 line), CR LF
//
// The key comes from the name alone, so a file stays readable wherever it
// is moved, but not once it is renamed to another period or correction.

#include <QByteArray>
#include <QString>

#include "CompressZIt.h"
#include "mv/Crypto.h"
#include "mv/OwnerOnlyFile.h"

namespace ReportingFile {

// The report key of a file name: of its last 33 characters the first 22
// (NPWP, month, year and a one-digit correction), through mv::crypto.
QString reportKey(const QString& fileName);

// The compressed form of a plain form. Raises mv::Error when zlib fails.
QByteArray compressedForm(const QByteArray& plain);
// The final form of a compressed form under a key. Raises mv::Error.
QByteArray finalForm(const QByteArray& compressed, const QString& key);

// The final form of a plain form of `plainSize` bytes given piece by piece,
// handed on to `write` as it is made: the plain form is never held whole.
// The constructor raises mv::Error as finalForm does; add and finish answer
// false once `write` has, and raise mv::Error when zlib fails or the pieces
// do not come to `plainSize` bytes.
class FinalFormWriter {
  public:
    FinalFormWriter(qint64 plainSize, const QString& key, mv::PieceWriter write);
    ~FinalFormWriter();
    bool add(QByteArrayView plain);
    bool finish();

  private:
    bool send(QByteArrayView compressed);
    qint64 plainSize_;
    qint64 given_ = 0;
    bool headed_ = false;
    mv::PieceWriter write_;
    mv::crypto::Encipherment cipher_;
    CompressZIt::Deflater deflater_;
    QByteArray stream_;
};

struct Contents {
    QByteArray plain;
    QString error;  // why the plain form cannot be had; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The plain form of the file at `path`, deciphered under the key of `name`
// (the file's own name when empty).
Contents read(const QString& path, const QString& name = {});

}  // namespace ReportingFile
