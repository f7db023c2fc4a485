/*
 * Wraps zlib's one-call compress and uncompress for byte arrays and text, and its deflate for data
 * that arrives in pieces. The text members convert to code page bytes, use the same byte routines
 * and convert back. Results are zlib codes, and the caller's data is replaced only after Z_OK.
 * Unpacking needs the plain size from the caller, so it has to be kept beside the stream. A
 * Deflater holds one zlib stream across its calls: any number of add(), then one finish().
 */
#include "CompressZIt.h"

#include <zlib.h>

#include <cstring>

#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/Vb.h"

namespace {

// Z_OK means nothing is pending. The next compression, decompression or Deflater start uses the
// code up, so one setting fails one operation.
qint32 injectedFailure = Z_OK;

bool takeInjectedFailure(qint32& result) {
    if (injectedFailure == Z_OK) return false;
    result = injectedFailure;
    injectedFailure = Z_OK;
    return true;
}

qint32 inflateInto(const QByteArray& stream, qint32 origSize, QByteArray& out) {
    qint32 result = Z_OK;
    if (takeInjectedFailure(result)) return result;
    if (origSize < 0) return Z_BUF_ERROR;
    // One byte more than asked, so that size 0 still gives zlib a buffer. With origSize 10 there
    // are 11 bytes, and a stream that unpacks to 12 answers Z_BUF_ERROR.
    QByteArray buffer(static_cast<qsizetype>(origSize) + 1, '\0');
    uLongf length = static_cast<uLongf>(buffer.size());
    result =
        uncompress(reinterpret_cast<Bytef*>(buffer.data()), &length,
                   reinterpret_cast<const Bytef*>(stream.constData()), static_cast<uLong>(stream.size()));
    if (result != Z_OK) return result;
    buffer.truncate(static_cast<qsizetype>(length));
    out = std::move(buffer);
    return Z_OK;
}

}  // namespace

// Room for data that does not shrink: the size, one percent and 12 bytes. For 1000 bytes that is
// 1000 + 10 + 12 = 1022.
qint32 CompressZIt::outputBufferSize(qint64 n) {
    return static_cast<qint32>(mv::vb::Round(static_cast<double>(n) + static_cast<double>(n) / 100.0 + 12.0));
}

QByteArray CompressZIt::bytesOf(const QString& text) {
    return mv::ansi::encode(text);
}

QString CompressZIt::textOf(const QByteArray& bytes) {
    return mv::ansi::decode(bytes);
}

qint32 CompressZIt::compressBytes(const QByteArray& source, QByteArray& stream) {
    qint32 result = Z_OK;
    if (takeInjectedFailure(result)) return result;
    QByteArray buffer(outputBufferSize(source.size()), '\0');
    uLongf length = static_cast<uLongf>(buffer.size());
    result = compress(reinterpret_cast<Bytef*>(buffer.data()), &length,
                      reinterpret_cast<const Bytef*>(source.constData()), static_cast<uLong>(source.size()));
    if (result != Z_OK) return result;
    buffer.truncate(static_cast<qsizetype>(length));
    stream = std::move(buffer);
    return Z_OK;
}

// compress() is deflate at the default level with every byte given at
// once; given in pieces, deflate makes the same stream.
struct CompressZIt::Deflater::Stream {
    // `open` is set only after deflateInit succeeded, so the destructor never ends a stream that
    // was not begun.
    z_stream z{};
    bool open = false;
    ~Stream() {
        if (open) deflateEnd(&z);
    }
};

CompressZIt::Deflater::Deflater() : z_(std::make_unique<Stream>()) {}

// Must stay below the definition of Stream, since unique_ptr needs the complete type to delete it.
CompressZIt::Deflater::~Deflater() = default;

qint32 CompressZIt::Deflater::run(QByteArrayView bytes, int flush, QByteArray& out) {
    // The first failure sticks: later calls answer it again without touching zlib.
    if (failed_ != Z_OK) return failed_;
    if (!z_->open) {
        if (takeInjectedFailure(failed_)) return failed_;
        failed_ = deflateInit(&z_->z, Z_DEFAULT_COMPRESSION);
        if (failed_ != Z_OK) return failed_;
        z_->open = true;
    }
    z_stream& z = z_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    constexpr qsizetype kStep = 64 * 1024;
    int result = Z_OK;
    // A full output buffer may mean that more is waiting, so deflate is called again until room is
    // left; with Z_FINISH it goes on until the stream's end.
    do {
        const qsizetype at = out.size();
        out.resize(at + kStep);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = static_cast<uInt>(kStep);
        result = deflate(&z, flush);
        out.resize(at + kStep - static_cast<qsizetype>(z.avail_out));
        // Z_BUF_ERROR without Z_FINISH only says there was nothing to do, as with an empty piece,
        // and is no failure.
        if (result == Z_STREAM_ERROR || (flush == Z_FINISH && result == Z_BUF_ERROR && z.avail_out > 0))
            return failed_ = result;
    } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return Z_OK;
}

qint32 CompressZIt::Deflater::add(QByteArrayView bytes, QByteArray& out) {
    // A piece zlib counts in 32 bits at most: larger ones go in turns.
    constexpr qsizetype kMost = qsizetype(1) << 30;
    // 2.5 GiB go in as 1, 1 and 0.5 GiB; the last part takes the call after the loop.
    while (bytes.size() > kMost) {
        if (const qint32 r = run(bytes.first(kMost), Z_NO_FLUSH, out); r != Z_OK) return r;
        bytes = bytes.sliced(kMost);
    }
    return run(bytes, Z_NO_FLUSH, out);
}

qint32 CompressZIt::Deflater::finish(QByteArray& out) {
    const qint32 r = run({}, Z_FINISH, out);
    if (r == Z_OK) failed_ = Z_STREAM_ERROR;  // finished: nothing more goes in
    return r;
}

void CompressZIt::failNextForTests(qint32 code) {
    injectedFailure = code;
}

QString CompressZIt::WinAPIError(qint32 lLastDLLError) const {
    // Only numbers the system has a name for have a message of their own;
    // strerror would make up "Unknown error n" for the others.
    if (strerrorname_np(lLastDLLError) == nullptr) return {};
    return QString::fromLocal8Bit(std::strerror(lLastDLLError));
}

bool CompressZIt::About() const {
    mv::msgBox(
        QStringLiteral("CompressZIt: kompresi data dengan zlib %1").arg(QString::fromLatin1(zlibVersion())),
        mv::Buttons::Ok, mv::Icon::Information, QStringLiteral("INFORMASI"));
    return false;
}

qint32 CompressZIt::CompressString(QString& TheString) {
    compressedSize_ = 0;
    // Counted in characters and taken now, because the text is overwritten below; the compressed
    // size is counted in bytes.
    originalSize_ = static_cast<qint32>(TheString.size());
    QByteArray stream;
    const qint32 result = compressBytes(bytesOf(TheString), stream);
    if (result != Z_OK) {
        originalSize_ = 0;
        return result;
    }
    TheString = textOf(stream);
    compressedSize_ = static_cast<qint32>(stream.size());
    return Z_OK;
}

qint32 CompressZIt::CompressData(QByteArray& TheData) {
    compressedSize_ = originalSize_ = 0;
    // Fewer than two bytes stay as they are, with Z_OK and both sizes 0. DecompressData has the
    // same limit, so such data passes through both unchanged.
    if (TheData.size() < 2) return Z_OK;
    originalSize_ = static_cast<qint32>(TheData.size());
    QByteArray stream;
    const qint32 result = compressBytes(TheData, stream);
    if (result != Z_OK) return result;
    TheData = std::move(stream);
    compressedSize_ = static_cast<qint32>(TheData.size());
    return Z_OK;
}

qint32 CompressZIt::DecompressString(QString& TheString, qint32 OrigSize) {
    compressedSize_ = static_cast<qint32>(TheString.size());
    originalSize_ = 0;
    QByteArray plain;
    // OrigSize counts the bytes of the plain text in the code page.
    const qint32 result = inflateInto(bytesOf(TheString), OrigSize, plain);
    if (result != Z_OK) {
        compressedSize_ = 0;
        return result;
    }
    TheString = textOf(plain);
    originalSize_ = static_cast<qint32>(plain.size());
    return Z_OK;
}

qint32 CompressZIt::DecompressData(QByteArray& TheData, qint32 OrigSize) {
    compressedSize_ = originalSize_ = 0;
    if (TheData.size() < 2) return Z_OK;
    compressedSize_ = static_cast<qint32>(TheData.size());
    QByteArray plain;
    const qint32 result = inflateInto(TheData, OrigSize, plain);
    if (result != Z_OK) {
        compressedSize_ = 0;
        return result;
    }
    // Reached only on success, so a failed call leaves the compressed data in place for another
    // try.
    TheData = std::move(plain);
    originalSize_ = static_cast<qint32>(TheData.size());
    return Z_OK;
}
