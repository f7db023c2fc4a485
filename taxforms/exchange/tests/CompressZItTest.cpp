#include <gtest/gtest.h>
#include <zlib.h>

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

}  // namespace
