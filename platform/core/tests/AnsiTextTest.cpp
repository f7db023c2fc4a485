/*
 * Holds the Windows-1252 text conversion to an exact round trip and to refusal instead of
 * substitution. The whole byte range is decoded and encoded back against a table built here, then
 * texts with one foreign character go through the query, the non-throwing encoder and the throwing
 * one, which must agree on the culprit. File text is a separate path that picks UTF-8 or the code
 * page from the bytes themselves. Line splitting is checked last. The tests share only the
 * constant table.
 */
#include <gtest/gtest.h>

#include "mv/AnsiText.h"
#include "mv/Error.h"

namespace {

namespace ansi = mv::ansi;

// What each byte of 0x80 to 0x9F stands for in the code page; the five bytes
// without a character read as the control character of their own value.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

TEST(AnsiText, EveryByteValueReadsAsItsCharacterAndWritesBack) {
    QByteArray all;
    QString expected;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
        // Only 0x80 to 0x9F go through the table, so 0x80 becomes U+20AC; any other byte is its
        // own code point, as 0xE9 is U+00E9.
        expected += QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b));
    }
    const QString text = ansi::decode(all);
    // The loop below indexes text by byte value, so a wrong length has to end the test here.
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(text[b].unicode(), expected[b].unicode());
        EXPECT_TRUE(ansi::holds(expected[b].unicode()));
        EXPECT_EQ(ansi::encode(QStringView(expected).mid(b, 1)), all.mid(b, 1));
    }
    EXPECT_EQ(ansi::encode(text), all);
    EXPECT_FALSE(ansi::firstUnencodable(text));
}

TEST(AnsiText, ACharacterOutsideTheCodePageIsReportedNeverReplaced) {
    struct Case {
        QString text;
        // Counted in UTF-16 units from 0: in the first case four letters and a space come before
        // the culprit, giving 5.
        qsizetype position;
        // A whole code point, so a surrogate pair is reported as one character, 0x1F600, at the
        // position of its first half.
        char32_t character;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Caf\u00E9 \u65E5\u672C \u00DCber"), 5, 0x65E5, QStringLiteral("\u65E5")},
        {QStringLiteral("\u0416"), 0, 0x0416, QStringLiteral("\u0416")},
        {QStringLiteral("A\u0080"), 1, 0x80, QStringLiteral("\u0080")},  // 0x80 is the euro sign
        {QStringLiteral("ok \U0001F600"), 3, 0x1F600, QStringLiteral("\U0001F600")},
        {QStringLiteral("\uFFFD"), 0, 0xFFFD, QStringLiteral("\uFFFD")},
        {QStringLiteral("\u001A\u0100"), 1, 0x100, QStringLiteral("\u0100")},  // no best fit to "A"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto bad = ansi::firstUnencodable(c.text);
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->position, c.position);
        EXPECT_EQ(bad->character, c.character);
        EXPECT_EQ(bad->text(), c.shown);
        EXPECT_FALSE(ansi::holds(c.character));
        ansi::Unencodable told;
        EXPECT_FALSE(ansi::tryEncode(c.text, &told));
        EXPECT_EQ(told.character, c.character);
        try {
            ansi::encode(c.text);
            // Reached only if encode returns, which would mean the character was silently replaced
            // or dropped.
            ADD_FAILURE() << "encoded";
        } catch (const mv::Error& e) {
            EXPECT_EQ(e.number(), mv::err::StoredTextInvalid);
            EXPECT_TRUE(e.description().contains(c.shown));
        }
    }
    EXPECT_EQ(
        ansi::Unencodable({0, 0x65E5}).description(),
        QStringLiteral("Karakter \"\u65E5\" (U+65E5) tidak dapat ditulis dalam kode halaman Windows-1252"));
}

TEST(AnsiText, AFileIsReadAsUtf8OnlyWhenItIsValidUtf8WithNonAscii) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // One malformed sequence sends the whole text to the code page: in C3 A9 E9 the first two
    // bytes are valid UTF-8, but the lone E9 is not, so three characters come out. A leading
    // byte-order mark is dropped.
    const Case cases[] = {
        {"ASCII", "PT A;JL B", QStringLiteral("PT A;JL B")},
        {"UTF-8", "Caf\xC3\xA9", QStringLiteral("Caf\u00E9")},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9",
         QStringLiteral("Caf\u00E9")},
        {"Windows-1252", "Caf\xE9 \x80", QStringLiteral("Caf\u00E9 \u20AC")},
        {"Windows-1252 that starts like UTF-8", "\xC3\xA9\xE9", QStringLiteral("\u00C3\u00A9\u00E9")},
        {"a UTF-8 sequence cut at the end", "Caf\xC3", QStringLiteral("Caf\u00C3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ansi::decodeFileText(c.bytes), c.text);
    }
}

TEST(AnsiText, LinesEndAtEveryLineEnd) {
    // CR LF counts as one end, and an end that closes the text adds no empty line after it.
    EXPECT_EQ(ansi::lines(u"a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ansi::lines(u"a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    // LF followed by CR is two ends, so an empty line lies between them.
    EXPECT_EQ(ansi::lines(u"a\n\r"), (QStringList{"a", ""}));
    EXPECT_TRUE(ansi::lines(u"").isEmpty());
}

}  // namespace
