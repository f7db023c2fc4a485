#include "mv/AnsiText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "mv/Error.h"

namespace mv::ansi {

namespace {

constexpr char kCodePage[] = "windows-1252";

// A converter keeps its error state for good, so each call takes a new one.
QStringEncoder encoder() {
    QStringEncoder e(kCodePage);
    if (!e.isValid()) throw Error(err::DataError, QStringLiteral("Kode halaman Windows-1252 tidak tersedia"));
    return e;
}

QStringDecoder decoder() {
    QStringDecoder d(kCodePage);
    if (!d.isValid()) throw Error(err::DataError, QStringLiteral("Kode halaman Windows-1252 tidak tersedia"));
    return d;
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

QString Unencodable::text() const {
    return QString::fromUcs4(&character, 1);
}

QString Unencodable::description() const {
    return QStringLiteral("Karakter \"%1\" (U+%2) tidak dapat ditulis dalam kode halaman Windows-1252")
        .arg(text(), QString::number(character, 16).toUpper().rightJustified(4, u'0'));
}

bool holds(char32_t character) {
    // Every ASCII character; the rest is asked of the converter.
    if (character < 0x80) return true;
    if (character > 0xFFFF) return false;
    const QChar c(static_cast<char16_t>(character));
    QStringEncoder e = encoder();
    const QByteArray bytes = e.encode(QStringView(&c, 1));
    Q_UNUSED(bytes);
    return !e.hasError();
}

std::optional<Unencodable> firstUnencodable(QStringView text) {
    // Most texts are ASCII and Latin-1 letters, which the code page holds as
    // the same numbers; only the others need the converter.
    bool plain = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x100 || (u >= 0x80 && u < 0xA0)) {
            plain = false;
            break;
        }
    }
    if (plain) return std::nullopt;
    {
        QStringEncoder e = encoder();
        const QByteArray bytes = e.encode(text);
        Q_UNUSED(bytes);
        if (!e.hasError()) return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype at = i;
        char32_t c = text[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i++].unicode());
        if (!holds(c)) return Unencodable{at, c};
    }
    return std::nullopt;
}

std::optional<QByteArray> tryEncode(QStringView text, Unencodable* bad) {
    QStringEncoder e = encoder();
    QByteArray bytes = e.encode(text);
    if (!e.hasError()) return bytes;
    if (bad) *bad = firstUnencodable(text).value_or(Unencodable{});
    return std::nullopt;
}

QByteArray encode(QStringView text) {
    Unencodable bad;
    std::optional<QByteArray> bytes = tryEncode(text, &bad);
    if (!bytes) throw Error(err::StoredTextInvalid, bad.description());
    return *bytes;
}

QString decode(QByteArrayView bytes) {
    QStringDecoder d = decoder();
    return d.decode(bytes);
}

std::optional<QString> lineValueFault(QStringView text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Memuat Karakter Kontrol (Kode %1)")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0'));
    if (const auto bad = firstUnencodable(text)) return bad->description();
    return std::nullopt;
}

QString decodeFileText(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
    // Valid UTF-8 is exactly what reads back to the same bytes: a broken or
    // unfinished sequence comes back as something else.
    QString text = QString::fromUtf8(body);
    if (text.toUtf8() == body) return text;
    return decode(bytes);
}

QStringList lines(QStringView text) {
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        out.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) out.append(text.mid(start).toString());
    return out;
}

}  // namespace mv::ansi
