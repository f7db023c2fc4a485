#pragma once
// The "ANSI" code page of every file the program reads or writes: Windows-1252,
// through Qt's converter. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
// character of their own and read as the control character of the same
// value, so every byte value survives a read and a write.
//
// A character the code page cannot hold is never written as a stand-in
// ("?" or 0x1A): a file would then carry a different name or address than
// the one stored, with nobody told. Encoding reports it instead.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace mv::ansi {

// The first character of a text that Windows-1252 cannot hold.
struct Unencodable {
    qsizetype position = 0;  // in UTF-16 units, from 0
    char32_t character = 0;

    // The character as text (both halves of a surrogate pair).
    QString text() const;
    // "Karakter "日" (U+65E5) tidak dapat ditulis dalam kode halaman
    // Windows-1252".
    QString description() const;
};

// Whether Windows-1252 holds the character.
bool holds(char32_t character);
// The first character of `text` that Windows-1252 cannot hold, if any.
std::optional<Unencodable> firstUnencodable(QStringView text);

// The bytes of `text`, or nothing (and `bad`, when given, says which
// character) when it holds a character the code page cannot hold.
std::optional<QByteArray> tryEncode(QStringView text, Unencodable* bad = nullptr);
// As tryEncode; raises mv::Error (err::StoredTextInvalid) naming the
// character instead of giving nothing.
QByteArray encode(QStringView text);

QString decode(QByteArrayView bytes);

// Why a text cannot be one value of a line in a file of this code page:
// "Memuat Karakter Kontrol (Kode 0D)" for its first control character (CR,
// LF, NUL and the like end or break the line), else the description of its
// first character Windows-1252 cannot hold. Nothing when it fits.
std::optional<QString> lineValueFault(QStringView text);

// The text of a file that a person may have saved from a spreadsheet or an
// editor rather than from this program: UTF-8 when the bytes are valid UTF-8
// holding at least one non-ASCII character (a leading byte-order mark
// dropped), Windows-1252 otherwise. ASCII reads the same either way.
QString decodeFileText(QByteArrayView bytes);

// The lines of a text, each CR LF, lone LF or lone CR ending one; the end
// of the last line ends no further, empty one.
QStringList lines(QStringView text);

}  // namespace mv::ansi
