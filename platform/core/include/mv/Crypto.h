#pragma once
// Hashing and encipherment of the reporting file. The parameters are fixed
// for good (ARCHITECTURE.md lists them): a file written by one release must
// be read by every other.
//
// The report key comes from public facts (the NPWP and the period in the
// file's name), so the encipherment shows that a file was altered; it keeps
// nothing secret from someone who knows the rule.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace mv::crypto {

// The length of a report key, in characters.
inline constexpr qsizetype kReportKeyLength = 16;

// BLAKE2b-256 (hash 1) and BLAKE2b-512 (hash 2) of the text's Windows-1252
// bytes, as lower-case hexadecimal (64 and 128 characters). Raise mv::Error
// for a text the code page cannot hold.
QString hash1(QStringView text);
QString hash2(QStringView text);

// The report key of a source text: characters 0-3, 20-23, 40-43 and 60-63
// of hash 1 joined, and of hash 2 of that, the first 16 characters.
QString reportKey(QStringView source);

// The bytes enciphered under a report key: XChaCha20-Poly1305 with a key of
// BLAKE2b-256 of the report key and a random nonce, as one line of padded
// standard base64 of nonce, cipher text and tag. Raises mv::Error for a key
// that is not 16 characters long (nothing is enciphered).
QByteArray encipher(QByteArrayView bytes, const QString& key);
// The same encipherment made piece by piece, for bytes never held whole:
// the texts that add and finish give, joined, are encipher's line for the
// bytes given, joined (the nonce drawn at the start). Raises as encipher.
class Encipherment {
  public:
    explicit Encipherment(const QString& key);
    ~Encipherment();
    Encipherment(const Encipherment&) = delete;
    Encipherment& operator=(const Encipherment&) = delete;
    // The line's next text: what the bytes so far make whole, perhaps none.
    QByteArray add(QByteArrayView bytes);
    // The line's last text: the bytes held back and the tag. Once only.
    QByteArray finish();

  private:
    struct State;
    std::unique_ptr<State> s_;
};

// The bytes back, or nothing when the text is not such a line, was altered
// or was enciphered under another key. Raises mv::Error as encipher does.
std::optional<QByteArray> decipher(QByteArrayView text, const QString& key);

// Test-only: the next hash, or the next encipherment, fails with mv::Error.
class FaultInjection {
  public:
    static void failNextHash();
    static void failNextCipher();
    static void clear();
};

}  // namespace mv::crypto
