#pragma once
// zlib's one-call compress and uncompress for texts and byte arrays, with
// the sizes of the last operation. The text forms hold raw bytes, one
// Windows-1252 character for each byte, so a compressed text survives being
// written to and read from a file in that code page.
//
// Results are zlib's codes (0 success, negative on failure), never raised.
// The member replaces its argument only on success.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class CompressZIt {
  public:
    // The system's message for an error number; the empty text for a number
    // the system does not know.
    QString WinAPIError(qint32 lLastDLLError) const;
    // One information box about the component; always false.
    bool About() const;

    qint32 CompressData(QByteArray& TheData);
    qint32 CompressString(QString& TheString);
    // OrigSize is the expected size; a stream that inflates to more than
    // OrigSize + 1 fails with zlib's buffer error.
    qint32 DecompressData(QByteArray& TheData, qint32 OrigSize);
    qint32 DecompressString(QString& TheString, qint32 OrigSize);

    qint32 CompressedSize() const { return compressedSize_; }
    qint32 OriginalSize() const { return originalSize_; }

    // The output buffer of compressing n units: n + n/100 + 12, halves to
    // even, large enough that compress never needs a second attempt.
    static qint32 outputBufferSize(qint64 n);

    // The byte form of the text forms, and back (one byte per character).
    static QByteArray bytesOf(const QString& text);
    static QString textOf(const QByteArray& bytes);

    // zlib over whole byte arrays, for callers that hold bytes already:
    // the stream, or the zlib code of the failure.
    static qint32 compressBytes(const QByteArray& source, QByteArray& stream);

    // The same zlib stream made piece by piece, for bytes never held whole:
    // the pieces that add and finish append to `out`, joined, are
    // compressBytes' stream of the bytes given, joined. Each answers 0 or
    // the zlib code of the failure, after which the stream is dead.
    class Deflater {
      public:
        Deflater();
        ~Deflater();
        Deflater(const Deflater&) = delete;
        Deflater& operator=(const Deflater&) = delete;
        qint32 add(QByteArrayView bytes, QByteArray& out);
        qint32 finish(QByteArray& out);

      private:
        qint32 run(QByteArrayView bytes, int flush, QByteArray& out);
        struct Stream;
        std::unique_ptr<Stream> z_;
        qint32 failed_ = 0;
    };

    // Test-only: the next compress or uncompress of any object gives `code`.
    static void failNextForTests(qint32 code);

  private:
    qint32 compressedSize_ = 0;
    qint32 originalSize_ = 0;
};
