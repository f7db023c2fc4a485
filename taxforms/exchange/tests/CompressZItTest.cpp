#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "CompressZIt.h"
#include "mv/MessageService.h"

namespace {

QString everyByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
    return CompressZIt::textOf(bytes);
}

TEST(CompressZIt, Cases) {
    {  // empty text: a short stream all the same
        CompressZIt z;
        QString text;
        EXPECT_EQ(z.CompressString(text), 0);
        EXPECT_EQ(z.OriginalSize(), 0);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(z.CompressedSize(), text.size());
        EXPECT_EQ(z.DecompressString(text, 0), 0);
        EXPECT_EQ(text, QString());
    }
    {  // a one-byte array is left alone
        CompressZIt z;
        QByteArray one("x");
        EXPECT_EQ(z.CompressData(one), 0);
        EXPECT_EQ(one, QByteArray("x"));
        EXPECT_EQ(z.OriginalSize(), 0);
        EXPECT_EQ(z.CompressedSize(), 0);
        EXPECT_EQ(z.DecompressData(one, 10), 0);
        EXPECT_EQ(one, QByteArray("x"));
    }
    {  // every byte value survives the text forms
        CompressZIt z;
        QString text = everyByte();
        ASSERT_EQ(z.CompressString(text), 0);
        EXPECT_EQ(z.OriginalSize(), 256);
        EXPECT_EQ(z.CompressedSize(), text.size());
        const QString compressed = text;
        ASSERT_EQ(z.DecompressString(text, 256), 0);
        EXPECT_EQ(text, everyByte());
        EXPECT_EQ(z.OriginalSize(), 256);
        EXPECT_EQ(z.CompressedSize(), compressed.size());

        // An expected size below the real size minus one: zlib's buffer error.
        QString again = compressed;
        EXPECT_EQ(z.DecompressString(again, 254), Z_BUF_ERROR);
        EXPECT_EQ(again, compressed);
        EXPECT_EQ(z.OriginalSize(), 0);
        EXPECT_EQ(z.CompressedSize(), 0);
        // One unit short still fits the buffer of OrigSize + 1.
        EXPECT_EQ(z.DecompressString(again, 255), 0);
    }
    {  // array forms: exactly the stream, then exactly the bytes
        CompressZIt z;
        QByteArray data = CompressZIt::bytesOf(everyByte());
        ASSERT_EQ(z.CompressData(data), 0);
        QByteArray expected(256, '\0');
        uLongf length = 256;
        ASSERT_EQ(
            uncompress(reinterpret_cast<Bytef*>(expected.data()), &length,
                       reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size())),
            Z_OK);
        EXPECT_EQ(expected, CompressZIt::bytesOf(everyByte()));
        EXPECT_EQ(z.CompressedSize(), data.size());
        ASSERT_EQ(z.DecompressData(data, 256), 0);
        EXPECT_EQ(data, CompressZIt::bytesOf(everyByte()));
        EXPECT_EQ(z.OriginalSize(), 256);
    }
    {  // a stream that is not zlib's
        CompressZIt z;
        QByteArray junk("not a stream");
        EXPECT_EQ(z.DecompressData(junk, 100), Z_DATA_ERROR);
        EXPECT_EQ(junk, QByteArray("not a stream"));
        EXPECT_EQ(z.CompressedSize(), 0);
    }
    EXPECT_EQ(CompressZIt::outputBufferSize(1000), 1022);
    EXPECT_EQ(CompressZIt::outputBufferSize(50), 62);
    EXPECT_EQ(CompressZIt::outputBufferSize(0), 12);
    EXPECT_EQ(CompressZIt().WinAPIError(987654), QString());
    EXPECT_FALSE(CompressZIt().WinAPIError(2).isEmpty());
}

TEST(CompressZIt, AboutShowsOneBoxAndAnswersFalse) {
    mv::ScopedScriptedMessages messages;
    EXPECT_FALSE(CompressZIt().About());
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Information);
}

// Given in pieces, deflate makes the one-call stream to the byte, so a file
// streamed through it is the file made whole: over text that compresses,
// bytes that do not, and cuts from one byte to more than zlib's window.
TEST(CompressZIt, TheStreamMadeInPiecesIsTheOneCallStream) {
    QByteArray bytes;
    for (int i = 1; i <= 30000; ++i)
        bytes += "F113301;1;2009;0;" + QByteArray::number(i * 7919 % 100003).rightJustified(6, '0') + ";\r\n";
    quint32 x = 2463534242u;
    for (int i = 0; i < 100000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes += static_cast<char>(x);
    }
    QByteArray whole;
    ASSERT_EQ(CompressZIt::compressBytes(bytes, whole), 0);
    for (const qsizetype cut :
         {qsizetype(1), qsizetype(4093), qsizetype(64 * 1024), qsizetype(100000), bytes.size()}) {
        SCOPED_TRACE(cut);
        const qsizetype size = cut == 1 ? 20000 : bytes.size();  // byte by byte over a part only
        QByteArray expected;
        ASSERT_EQ(CompressZIt::compressBytes(bytes.left(size), expected), 0);
        CompressZIt::Deflater deflater;
        QByteArray stream;
        for (qsizetype at = 0; at < size; at += cut)
            ASSERT_EQ(deflater.add(QByteArrayView(bytes).sliced(at, std::min(cut, size - at)), stream), 0);
        ASSERT_EQ(deflater.finish(stream), 0);
        EXPECT_EQ(stream, expected);
    }
    CompressZIt::Deflater empty;
    QByteArray stream;
    ASSERT_EQ(empty.finish(stream), 0);
    QByteArray expected;
    ASSERT_EQ(CompressZIt::compressBytes(QByteArray(), expected), 0);
    EXPECT_EQ(stream, expected);
}

}  // namespace
