/*
 * Checks the hashes against fixed digests and the cipher against libsodium called directly. A
 * report key is a 16-character text derived by hashing, and such a text keys the cipher, whose
 * output is one Base64 line of nonce, cipher text and tag. The one-call form and the piecewise
 * form must yield lines that decipher opens alike. A text that fails to open gives no value, while
 * a key of the wrong length or an injected fault throws.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <QList>
#include <algorithm>

#include "mv/Crypto.h"
#include "mv/Error.h"

namespace {

using namespace mv::crypto;

// Digests computed once with an independent BLAKE2b.
TEST(Crypto, HashesAreBlake2bInLowerCaseHex) {
    EXPECT_EQ(hash1(u""), "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8");
    EXPECT_EQ(hash2(u"abc"),
              "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
              "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923");
    // The text is hashed as its Windows-1252 bytes, never as UTF-8.
    EXPECT_EQ(hash1(u"\u00e9"), "0ba2b9648d2f996f5748c0497ae6855347180215932a54191adff786c7dd04a1");
    // A character outside Windows-1252 has no bytes to hash, so it throws instead of hashing a
    // substitute.
    EXPECT_THROW(hash1(u"\u4e2d"), mv::Error);
}

TEST(Crypto, ReportKeyOfSourceText) {
    EXPECT_EQ(reportKey(u"0123456741230000120090"), "c1468f831a4e5e79");
    EXPECT_EQ(reportKey(u"1234567412300001200910"), "d76c3950686bff83");
}

TEST(Crypto, EnciphersToOneBase64LineThatOnlyItsKeyOpens) {
    // The length is explicit: 20 digits, 3 letters, CR and LF make 25 bytes. The line break
    // belongs to the plain bytes and must survive the round trip.
    const QByteArray plain("00000000000000000003abc\r\n", 25);
    const QString key = QStringLiteral("c1468f831a4e5e79");
    const QByteArray text = encipher(plain, key);
    // 24 bytes of nonce, the cipher text, 16 bytes of tag.
    EXPECT_EQ(QByteArray::fromBase64(text).size(), 24 + plain.size() + 16);
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_EQ(decipher(text, key), plain);
    // A random nonce: the same bytes never give the same text twice.
    EXPECT_NE(encipher(plain, key), text);

    EXPECT_EQ(decipher(text, QStringLiteral("d76c3950686bff83")), std::nullopt);
    QByteArray altered = QByteArray::fromBase64(text);
    // Index 30 lies past the 24 nonce bytes, in the cipher text, so flipping one bit there must
    // make the tag check fail.
    altered[30] = static_cast<char>(altered[30] ^ 0x01);
    EXPECT_EQ(decipher(altered.toBase64(), key), std::nullopt);
    EXPECT_EQ(decipher("not base64!", key), std::nullopt);
    // 20 Base64 characters decode to 15 bytes, fewer than the nonce alone.
    EXPECT_EQ(decipher(text.left(20), key), std::nullopt);
}

// The line made in pieces is the one-call cipher's line for its nonce,
// however the bytes are cut: across the stream's 64-byte blocks, the tag's
// 16 and the text's groups of three.
TEST(Crypto, EnciphermentInPiecesIsTheOneCallLine) {
    // libsodium returns 0 on first initialisation and 1 when already initialised; only a negative
    // result is a failure.
    ASSERT_GE(sodium_init(), 0);
    const QString key = QStringLiteral("c1468f831a4e5e79");
    unsigned char k[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    // The cipher's 32-byte key is the unkeyed BLAKE2b of the key text's 16 characters, not those
    // characters themselves. The direct call below needs the same derivation to match.
    ASSERT_EQ(crypto_generichash(k, sizeof k, reinterpret_cast<const unsigned char*>("c1468f831a4e5e79"), 16,
                                 nullptr, 0),
              0);
    QByteArray plain(1000, '\0');
    // A pattern that repeats only every 251 bytes, so swapped or repeated 64-byte blocks would
    // show in the comparison.
    for (qsizetype i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>((i * 7919) % 251);
    const struct {
        const char* what;
        qsizetype size;
        QList<qsizetype> cuts;  // piece lengths, repeated over the bytes
    } cases[] = {
        {"nothing", 0, {}},
        {"one byte", 1, {1}},
        {"byte by byte", 200, {1}},
        {"short of a block, then across", 1000, {63, 2, 64, 129}},
        {"whole blocks", 1000, {64, 128}},
        {"groups of three and seven", 1000, {3, 7, 5}},
        {"one piece", 1000, {1000}},
        {"empty pieces between", 130, {0, 65, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = plain.left(c.size);
        Encipherment e(key);
        QByteArray line;
        qsizetype at = 0;
        // With no bytes the loop is never entered, so the empty cut list is never used as a
        // divisor. Cuts wrap around: {0, 65, 0} over 130 bytes gives pieces of 0, 65, 0, 0 and 65.
        for (qsizetype n = 0; at < bytes.size(); ++n) {
            const qsizetype take = std::min(c.cuts[n % c.cuts.size()], bytes.size() - at);
            line += e.add(QByteArrayView(bytes).sliced(at, take));
            at += take;
        }
        // Needed even when nothing was added: the line must still carry the nonce and tag, 40
        // bytes.
        line += e.finish();
        EXPECT_FALSE(line.contains('\n'));
        const QByteArray all = QByteArray::fromBase64(line);
        ASSERT_EQ(all.size(), 24 + bytes.size() + 16);
        // Encoding again must give the same line, which rules out padding left in the middle where
        // pieces meet.
        EXPECT_EQ(all.toBase64(), line);
        QByteArray expected(all.size() - 24, '\0');
        unsigned long long written = 0;
        // The nonce is random, so it is taken from the first 24 bytes of the line under test; only
        // then can the two results be equal.
        ASSERT_EQ(crypto_aead_xchacha20poly1305_ietf_encrypt(
                      reinterpret_cast<unsigned char*>(expected.data()), &written,
                      reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<unsigned long long>(bytes.size()), nullptr, 0, nullptr,
                      reinterpret_cast<const unsigned char*>(all.constData()), k),
                  0);
        EXPECT_EQ(all.mid(24), expected);
        EXPECT_EQ(decipher(line, key), bytes);
    }
}

TEST(Crypto, RefusesKeysOfAnotherLength) {
    // Lengths 0, 15 and 17, around the required 16.
    for (const QString& key :
         {QString(), QStringLiteral("c1468f831a4e5e7"), QStringLiteral("c1468f831a4e5e790")}) {
        EXPECT_THROW(encipher("abc", key), mv::Error) << key.toStdString();
        // "abc" is no cipher text either, yet the call must throw and not return nullopt: a wrong
        // key length is an error, not a failed opening.
        EXPECT_THROW(decipher("abc", key), mv::Error) << key.toStdString();
    }
}

TEST(Crypto, InjectedFailures) {
    // Each injected fault is used up by the next operation of its kind, so the same call succeeds
    // right after.
    FaultInjection::failNextHash();
    EXPECT_THROW(reportKey(u"x"), mv::Error);
    EXPECT_NO_THROW(reportKey(u"x"));
    FaultInjection::failNextCipher();
    EXPECT_THROW(encipher("abc", QStringLiteral("c1468f831a4e5e79")), mv::Error);
    EXPECT_NO_THROW(encipher("abc", QStringLiteral("c1468f831a4e5e79")));
}

}  // namespace
