#include "mv/Crypto.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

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

// XChaCha20-Poly1305 as the one-call form makes it, kept open between
// pieces: the subkey of the nonce's first 16 bytes, the stream from block 1
// (block 0 keys the tag), the tag over the cipher text, its padding and the
// two lengths. The stream goes whole blocks at a time, and the text whole
// groups of three bytes, so that each piece's text is final.
struct Encipherment::State {
    static constexpr qsizetype kBlock = 64;
    unsigned char subkey[crypto_core_hchacha20_OUTPUTBYTES];
    unsigned char nonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES] = {};
    crypto_onetimeauth_poly1305_state tag;
    quint32 block = 1;
    quint64 length = 0;  // cipher text bytes so far
    QByteArray pending;  // plain bytes short of a whole block
    QByteArray untold;   // output bytes short of a group of three
    bool finished = false;

    ~State() {
        sodium_memzero(subkey, sizeof subkey);
        sodium_memzero(&tag, sizeof tag);
    }

    void cipher(const char* plain, qsizetype size) {
        const qsizetype at = untold.size();
        untold.resize(at + size);
        auto* out = reinterpret_cast<unsigned char*>(untold.data() + at);
        crypto_stream_chacha20_ietf_xor_ic(out, reinterpret_cast<const unsigned char*>(plain),
                                           static_cast<unsigned long long>(size), nonce, block, subkey);
        crypto_onetimeauth_poly1305_update(&tag, out, static_cast<unsigned long long>(size));
        block += static_cast<quint32>((size + kBlock - 1) / kBlock);
        length += static_cast<quint64>(size);
    }

    QByteArray text(bool last) {
        const qsizetype whole = last ? untold.size() : untold.size() - untold.size() % 3;
        QByteArray out = QByteArray::fromRawData(untold.constData(), whole).toBase64();
        untold.remove(0, whole);
        return out;
    }
};

Encipherment::Encipherment(const QString& key) : s_(std::make_unique<State>()) {
    const QByteArray k = cipherKey(key);
    if (failCipher) {
        failCipher = false;
        throw Error(err::DataError, QStringLiteral("Data tidak dapat dienkripsi"));
    }
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    randombytes_buf(nonce, sizeof nonce);
    crypto_core_hchacha20(s_->subkey, nonce, reinterpret_cast<const unsigned char*>(k.constData()), nullptr);
    std::memcpy(s_->nonce + 4, nonce + crypto_core_hchacha20_INPUTBYTES, sizeof s_->nonce - 4);
    unsigned char block0[State::kBlock];
    crypto_stream_chacha20_ietf(block0, sizeof block0, s_->nonce, s_->subkey);
    crypto_onetimeauth_poly1305_init(&s_->tag, block0);
    sodium_memzero(block0, sizeof block0);
    s_->untold = QByteArray(reinterpret_cast<const char*>(nonce), sizeof nonce);
}

Encipherment::~Encipherment() = default;

QByteArray Encipherment::add(QByteArrayView bytes) {
    if (s_->finished) throw Error(err::DataError, QStringLiteral("Enkripsi sudah selesai"));
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    if (!s_->pending.isEmpty()) {
        const qsizetype take = std::min(left, State::kBlock - s_->pending.size());
        s_->pending.append(at, take);
        at += take;
        left -= take;
        if (s_->pending.size() < State::kBlock) return s_->text(false);
        s_->cipher(s_->pending.constData(), State::kBlock);
        s_->pending.clear();
    }
    const qsizetype whole = left - left % State::kBlock;
    if (whole > 0) s_->cipher(at, whole);
    s_->pending.append(at + whole, left - whole);
    return s_->text(false);
}

QByteArray Encipherment::finish() {
    if (s_->finished) throw Error(err::DataError, QStringLiteral("Enkripsi sudah selesai"));
    s_->finished = true;
    if (!s_->pending.isEmpty()) s_->cipher(s_->pending.constData(), s_->pending.size());
    // No associated data: its padding and length are nothing and zero.
    static const unsigned char zeros[16] = {};
    crypto_onetimeauth_poly1305_update(&s_->tag, zeros, (0x10 - (s_->length & 0xf)) & 0xf);
    unsigned char lengths[16] = {};
    for (int i = 0; i < 8; ++i) lengths[8 + i] = static_cast<unsigned char>(s_->length >> (8 * i));
    crypto_onetimeauth_poly1305_update(&s_->tag, lengths, sizeof lengths);
    unsigned char mac[crypto_aead_xchacha20poly1305_ietf_ABYTES];
    crypto_onetimeauth_poly1305_final(&s_->tag, mac);
    s_->untold.append(reinterpret_cast<const char*>(mac), sizeof mac);
    return s_->text(true);
}

QByteArray encipher(QByteArrayView bytes, const QString& key) {
    Encipherment e(key);
    QByteArray line = e.add(bytes);
    return line + e.finish();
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
