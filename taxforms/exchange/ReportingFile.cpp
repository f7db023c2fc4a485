/*
 * Makes the reporting file from its plain form and reads it back. Writing runs through three
 * layers: twenty length digits and a zlib stream, the cipher over both, then the closing line end.
 * compressedForm and finalForm do this in memory one after the other, while FinalFormWriter passes
 * each piece through all layers and must be given its total length beforehand. read undoes the
 * layers from the outside in and reports the first one that does not hold.
 */
#include "ReportingFile.h"

#include <zlib.h>

#include <QFile>
#include <QFileInfo>

#include "CompressZIt.h"
#include "mv/Crypto.h"
#include "mv/Error.h"

namespace ReportingFile {

namespace {

constexpr qsizetype kLengthDigits = 20;
const QByteArray kLineEnd("\r\n");

// The largest plain form a reader takes: far above what the writer makes
// for one period, and refused before any memory is taken, since anyone who knows a file's name can make one
// that claims any length.
constexpr qint64 kMaxPlainSize = qint64(1) << 30;

// Inflates a stream that must give exactly `size` bytes and be followed by
// nothing but `tail`. The output grows only as the stream gives data.
QString inflateExactly(QByteArrayView data, qint64 size, QByteArray& out) {
    out.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return QStringLiteral("zlib tidak dapat dimulai");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    constexpr qsizetype kStep = 64 * 1024;
    char step[kStep];
    int result = Z_OK;
    // Each round either moves the stream on or ends the loop. A cut stream runs out of input, so
    // the next call can do nothing and gives Z_BUF_ERROR with no output, reported below as cut
    // off.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(step);
        z.avail_out = static_cast<uInt>(kStep);
        result = inflate(&z, Z_NO_FLUSH);
        const qsizetype got = kStep - static_cast<qsizetype>(z.avail_out);
        // Checked before the append, so `out` never outgrows the claimed size: with size 100 and a
        // stream of 70,000 bytes, the first step yields 65,536 and is refused.
        if (out.size() + got > size) {
            inflateEnd(&z);
            return QStringLiteral("Data zlib lebih panjang dari %1 byte").arg(size);
        }
        out.append(step, got);
        if (result == Z_BUF_ERROR && got > 0) result = Z_OK;  // room again: go on
    }
    // The input zlib left untouched after the stream's end, which has to be the line end and
    // nothing more.
    const uInt remaining = z.avail_in;
    inflateEnd(&z);
    if (result != Z_STREAM_END)
        return result == Z_BUF_ERROR ? QStringLiteral("Data zlib terpotong")
                                     : QStringLiteral("Data zlib rusak");
    if (out.size() != size)
        return QStringLiteral("Data zlib memuat %1 byte, bukan %2").arg(out.size()).arg(size);
    if (data.last(remaining) != QByteArrayView(kLineEnd))
        return QStringLiteral("Data zlib tidak diakhiri tepat oleh CR LF");
    return {};
}

}  // namespace

QString reportKey(const QString& fileName) {
    // A name of 40 characters loses its first 7 and gives the next 22; the last 11 never affect
    // the key. A name of 33 or fewer is taken from its start.
    return mv::crypto::reportKey(fileName.right(33).left(22));
}

namespace {

QString zlibFailure(qint32 code) {
    return QStringLiteral("Kompresi data gagal (kode zlib %1)").arg(code);
}

QByteArray lengthDigits(qint64 plainSize) {
    // 1234 becomes sixteen zeros and "1234". A qint64 has at most nineteen digits, so the width
    // holds and read can cut at a fixed place.
    return QByteArray::number(plainSize).rightJustified(kLengthDigits, '0');
}

}  // namespace

QByteArray compressedForm(const QByteArray& plain) {
    QByteArray out = lengthDigits(plain.size());
    CompressZIt::Deflater deflater;
    if (const qint32 r = deflater.add(plain, out); r != 0)
        throw mv::Error(mv::err::DataError, zlibFailure(r));
    if (const qint32 r = deflater.finish(out); r != 0) throw mv::Error(mv::err::DataError, zlibFailure(r));
    return out + kLineEnd;
}

QByteArray finalForm(const QByteArray& compressed, const QString& key) {
    return mv::crypto::encipher(compressed, key) + kLineEnd;
}

// The compressed form goes to the cipher as zlib gives it, and the
// cipher's text to the file as it comes: each holds at most a step's worth.
FinalFormWriter::FinalFormWriter(qint64 plainSize, const QString& key, mv::PieceWriter write)
    : plainSize_(plainSize), write_(std::move(write)), cipher_(key) {}

FinalFormWriter::~FinalFormWriter() = default;

bool FinalFormWriter::send(QByteArrayView compressed) {
    if (!headed_) {  // the compressed form opens with the plain form's length
        // Set before the inner call, which would otherwise come back here without end. The digits
        // thus enter the cipher ahead of the first stream bytes.
        headed_ = true;
        if (!send(lengthDigits(plainSize_))) return false;
    }
    const QByteArray text = cipher_.add(compressed);
    // The cipher may have no text to give yet; that counts as success and nothing is written.
    return text.isEmpty() || write_(text);
}

bool FinalFormWriter::add(QByteArrayView plain) {
    // Counted before compressing, so a piece that goes past the promised length is refused whole.
    given_ += plain.size();
    if (given_ > plainSize_)
        throw mv::Error(mv::err::DataError,
                        QStringLiteral("Data pelaporan lebih panjang dari %1 byte").arg(plainSize_));
    // The deflater appends, so bytes left from the last call would be enciphered twice.
    stream_.clear();
    if (const qint32 r = deflater_.add(plain, stream_); r != 0)
        throw mv::Error(mv::err::DataError, zlibFailure(r));
    // zlib may keep a small piece back and give nothing; its bytes then come out with a later add
    // or with finish.
    return stream_.isEmpty() || send(stream_);
}

bool FinalFormWriter::finish() {
    // The length may already have gone out at the head of the file and cannot be changed, so too
    // few bytes must fail here. Call finish once, after the last add.
    if (given_ != plainSize_)
        throw mv::Error(
            mv::err::DataError,
            QStringLiteral("Data pelaporan memuat %1 byte, bukan %2").arg(given_).arg(plainSize_));
    stream_.clear();
    if (const qint32 r = deflater_.finish(stream_); r != 0)
        throw mv::Error(mv::err::DataError, zlibFailure(r));
    // This line end belongs to the compressed form and is enciphered with it; the one added below
    // stays outside the cipher and ends the file's line. It also keeps stream_ from being empty,
    // so the length digits are sent even for a plain form of 0 bytes.
    stream_ += kLineEnd;
    if (!send(stream_)) return false;
    return write_(cipher_.finish() + kLineEnd);
}

Contents read(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("%1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith(kLineEnd)) return {{}, QStringLiteral("File tidak diakhiri oleh CR LF")};
    const QByteArrayView body(bytes.constData(), bytes.size() - kLineEnd.size());
    if (body.contains('\r') || body.contains('\n'))
        return {{}, QStringLiteral("File memuat lebih dari satu baris")};

    // Passing `name` lets a file stored under another name be read with the key it was written
    // under.
    const QString keyName = name.isEmpty() ? QFileInfo(path).fileName() : name;
    std::optional<QByteArray> compressed;
    // Deciphering fails in two ways: an error raised, whose description is passed on, or no value,
    // reported as a key that does not fit.
    try {
        compressed = mv::crypto::decipher(body, reportKey(keyName));
    } catch (const mv::Error& e) {
        return {{}, e.description()};
    }
    if (!compressed)
        return {{},
                QStringLiteral("File tidak dapat dibuka dengan kunci nama \"%1\" (diubah, atau nama lain)")
                    .arg(keyName)};

    const QByteArray& c = *compressed;
    if (c.size() < kLengthDigits) return {{}, QStringLiteral("Panjang data tidak ada")};
    const QByteArray digits = c.left(kLengthDigits);
    // Checked digit by digit because toLongLong would also take a sign or leading blanks.
    for (char d : digits)
        if (d < '0' || d > '9') return {{}, QStringLiteral("Panjang data bukan dua puluh angka")};
    bool fits = false;
    // Twenty digits can exceed a qint64: twenty nines leave `fits` false, and the message then
    // shows the digits themselves.
    const qint64 size = digits.toLongLong(&fits);
    if (!fits || size > kMaxPlainSize)
        return {{},
                QStringLiteral("Panjang data %1 byte melebihi batas %2 byte (file rusak atau bukan file "
                               "pelaporan)")
                    .arg(fits ? QString::number(size) : QString::fromLatin1(digits))
                    .arg(kMaxPlainSize)};

    Contents contents;
    contents.error = inflateExactly(QByteArrayView(c).sliced(kLengthDigits), size, contents.plain);
    // A failed stream may have left part of its output, which must not pass for the plain form.
    if (!contents.ok()) contents.plain.clear();
    return contents;
}

}  // namespace ReportingFile
