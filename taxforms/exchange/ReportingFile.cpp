#include "ReportingFile.h"

#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "CompressZIt.h"
#include "mv/Crypto.h"
#include "mv/Error.h"

namespace ReportingFile {

namespace {

constexpr qsizetype kLengthDigits = 20;
const QByteArray kLineEnd("\r\n");

// Inflates a stream that must give exactly `size` bytes and be followed by
// nothing but `tail`.
QString inflateExactly(QByteArrayView data, qint64 size, QByteArray& out) {
    out = QByteArray(size, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return QStringLiteral("zlib tidak dapat dimulai");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int result = inflate(&z, Z_FINISH);
    if (result == Z_BUF_ERROR && z.avail_out == 0 && z.avail_in > 0) {
        // The output is full: one byte more tells a longer stream apart.
        char extra = 0;
        z.next_out = reinterpret_cast<Bytef*>(&extra);
        z.avail_out = 1;
        result = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        return result == Z_STREAM_END || result == Z_OK || result == Z_BUF_ERROR
                   ? QStringLiteral("Data zlib lebih panjang dari %1 byte").arg(size)
                   : QStringLiteral("Data zlib rusak");
    }
    const uInt remaining = z.avail_in;
    const uInt unfilled = z.avail_out;
    inflateEnd(&z);
    if (result != Z_STREAM_END)
        return result == Z_BUF_ERROR ? QStringLiteral("Data zlib terpotong")
                                     : QStringLiteral("Data zlib rusak");
    if (unfilled != 0)
        return QStringLiteral("Data zlib memuat %1 byte, bukan %2").arg(size - unfilled).arg(size);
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
    if (!fits || size > std::numeric_limits<qint32>::max())
        return {{}, QStringLiteral("Panjang data terlalu besar")};

    Contents contents;
    contents.error = inflateExactly(QByteArrayView(c).sliced(kLengthDigits), size, contents.plain);
    if (!contents.ok()) contents.plain.clear();
    return contents;
}

}  // namespace ReportingFile
