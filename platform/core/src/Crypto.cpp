#include "mv/Crypto.h"

#include <sodium.h>

#include "mv/AnsiText.h"
#include "mv/Error.h"

namespace mv::crypto {

namespace {

bool failHash = false;
bool failCipher = false;

void ensureInitialised() {
    static const int result = sodium_init();  // 0 the first time, 1 after: both fine
    if (result < 0) throw Error(err::DataError, QStringLiteral("Pustaka kriptografi tidak dapat dimulai"));
}

QByteArray blake2b(QByteArrayView bytes, size_t length) {
    ensureInitialised();
    if (failHash) {
        failHash = false;
        throw Error(err::DataError, QStringLiteral("Hash tidak dapat dihitung"));
    }
    QByteArray digest(static_cast<qsizetype>(length), '\0');
    if (crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), length,
                           reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<unsigned long long>(bytes.size()), nullptr, 0) != 0)
        throw Error(err::DataError, QStringLiteral("Hash tidak dapat dihitung"));
    return digest;
}

QString hexHash(QStringView text, size_t length) {
    return QString::fromLatin1(blake2b(ansi::encode(text), length).toHex());
}

QByteArray cipherKey(const QString& key) {
    if (key.size() != kReportKeyLength)
        throw Error(err::DataError, QStringLiteral("Kunci pelaporan harus %1 karakter, bukan %2")
                                        .arg(kReportKeyLength)
                                        .arg(key.size()));
    return blake2b(ansi::encode(key), crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
}

}  // namespace

QString hash1(QStringView text) {
    return hexHash(text, crypto_generichash_BYTES);
}

QString hash2(QStringView text) {
    return hexHash(text, crypto_generichash_BYTES_MAX);
}

QString reportKey(QStringView source) {
    const QString first = hash1(source);
    const QString pieces = first.mid(0, 4) + first.mid(20, 4) + first.mid(40, 4) + first.mid(60, 4);
    return hash2(pieces).left(kReportKeyLength);
}

QByteArray encipher(QByteArrayView bytes, const QString& key) {
    const QByteArray k = cipherKey(key);
    if (failCipher) {
        failCipher = false;
        throw Error(err::DataError, QStringLiteral("Data tidak dapat dienkripsi"));
    }
    constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    QByteArray out(nonceSize + bytes.size() + tagSize, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, nonceSize);
    unsigned long long written = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(
            nonce + nonceSize, &written, reinterpret_cast<const unsigned char*>(bytes.data()),
            static_cast<unsigned long long>(bytes.size()), nullptr, 0, nullptr, nonce,
            reinterpret_cast<const unsigned char*>(k.constData())) != 0)
        throw Error(err::DataError, QStringLiteral("Data tidak dapat dienkripsi"));
    out.truncate(nonceSize + static_cast<qsizetype>(written));
    return out.toBase64();
}

std::optional<QByteArray> decipher(QByteArrayView text, const QString& key) {
    const QByteArray k = cipherKey(key);
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray& all = *decoded;
    constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
    if (all.size() < nonceSize + tagSize) return std::nullopt;
    // Only the canonical line: the same bytes always have one text.
    if (all.toBase64() != text) return std::nullopt;
    QByteArray plain(all.size() - nonceSize - tagSize, '\0');
    unsigned long long written = 0;
    const auto* nonce = reinterpret_cast<const unsigned char*>(all.constData());
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &written, nullptr, nonce + nonceSize,
            static_cast<unsigned long long>(all.size() - nonceSize), nullptr, 0, nonce,
            reinterpret_cast<const unsigned char*>(k.constData())) != 0)
        return std::nullopt;
    plain.truncate(static_cast<qsizetype>(written));
    return plain;
}

void FaultInjection::failNextHash() {
    failHash = true;
}

void FaultInjection::failNextCipher() {
    failCipher = true;
}

void FaultInjection::clear() {
    failHash = failCipher = false;
}

}  // namespace mv::crypto
