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

// The largest plain form a reader takes: far above what the writer, which
// builds the file in memory, makes for one period, and refused before any
// memory is taken, since anyone who knows a file's name can make one that
// claims any length.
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
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(step);
        z.avail_out = static_cast<uInt>(kStep);
        result = inflate(&z, Z_NO_FLUSH);
        const qsizetype got = kStep - static_cast<qsizetype>(z.avail_out);
        if (out.size() + got > size) {
            inflateEnd(&z);
            return QStringLiteral("Data zlib lebih panjang dari %1 byte").arg(size);
        }
        out.append(step, got);
        if (result == Z_BUF_ERROR && got > 0) result = Z_OK;  // room again: go on
    }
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
    return mv::crypto::reportKey(fileName.right(33).left(22));
}

QByteArray compressedForm(const QByteArray& plain) {
    QByteArray stream;
    const qint32 result = CompressZIt::compressBytes(plain, stream);
    if (result != 0)
        throw mv::Error(mv::err::DataError, QStringLiteral("Kompresi data gagal (kode zlib %1)").arg(result));
    QByteArray out = QByteArray::number(plain.size()).rightJustified(kLengthDigits, '0');
    out.reserve(out.size() + stream.size() + 2);
    return out + stream + kLineEnd;
}

QByteArray finalForm(const QByteArray& compressed, const QString& key) {
    return mv::crypto::encipher(compressed, key) + kLineEnd;
}

Contents read(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("%1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith(kLineEnd)) return {{}, QStringLiteral("File tidak diakhiri oleh CR LF")};
    const QByteArrayView body(bytes.constData(), bytes.size() - kLineEnd.size());
    if (body.contains('\r') || body.contains('\n'))
        return {{}, QStringLiteral("File memuat lebih dari satu baris")};

    const QString keyName = name.isEmpty() ? QFileInfo(path).fileName() : name;
    std::optional<QByteArray> compressed;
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
    for (char d : digits)
        if (d < '0' || d > '9') return {{}, QStringLiteral("Panjang data bukan dua puluh angka")};
    bool fits = false;
    const qint64 size = digits.toLongLong(&fits);
    if (!fits || size > kMaxPlainSize)
        return {{},
                QStringLiteral("Panjang data %1 byte melebihi batas %2 byte (file rusak atau bukan file "
                               "pelaporan)")
                    .arg(fits ? QString::number(size) : QString::fromLatin1(digits))
                    .arg(kMaxPlainSize)};

    Contents contents;
    contents.error = inflateExactly(QByteArrayView(c).sliced(kLengthDigits), size, contents.plain);
    if (!contents.ok()) contents.plain.clear();
    return contents;
}

}  // namespace ReportingFile
