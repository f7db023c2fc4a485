// Reading a reporting file back trusts no length the file claims: anyone
// who knows a file's name can make one, since the key comes from it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <QProcess>
#include <QTemporaryDir>
#include <iostream>

#include "ReportingFile.h"
#include "mv/Crypto.h"
#include "mv/Error.h"
#include "mv/test/Files.h"
#include "mv/test/Sanitizers.h"

namespace {

const QString kName = QStringLiteral("0123456789010000320090F113201.csv");

// A file of the final form over a compressed form that claims `claimed`
// bytes of plain text and holds the zlib stream of `plain`.
QByteArray craftedFile(qint64 claimed, const QByteArray& plain) {
    QByteArray stream(static_cast<qsizetype>(compressBound(static_cast<uLong>(plain.size()))), '\0');
    uLongf length = static_cast<uLongf>(stream.size());
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                       reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size())),
              Z_OK);
    stream.truncate(static_cast<qsizetype>(length));
    const QByteArray compressed = QByteArray::number(claimed).rightJustified(20, '0') + stream + "\r\n";
    return ReportingFile::finalForm(compressed, ReportingFile::reportKey(kName));
}

// 50 KB of data that zlib cannot shrink.
QByteArray noise(qsizetype n) {
    QByteArray out(n, '\0');
    quint32 x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return out;
}

struct ToolRun {
    int exitCode;
    QString said;
};

// morvane-readreport under a limit on its memory, as a small machine has.
// Under AddressSanitizer no program starts under such a limit: the tool
// then runs without it, and the test says so.
ToolRun readUnderLimit(const QString& file, rlim_t bytes) {
    QProcess tool;
    if (mv::test::kAddressSanitizer) {
        std::cout << "Not limited to " << (bytes >> 20)
                  << " MB of address space: AddressSanitizer reserves more than that at the tool's start\n";
    } else {
        tool.setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    tool.start(QStringLiteral(MORVANE_READREPORT), {file});
    tool.waitForFinished(60000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()};
}

TEST(ReportingFileRead, AClaimedLengthIsNeverTakenOnTrust) {
    QTemporaryDir dir;
    const QString file = dir.filePath(kName);
    struct Case {
        const char* what;
        qint64 claimed;
        qsizetype data;
        QString expected;
    };
    const Case cases[] = {
        {"the largest 32-bit length", 2147483647, 50 * 1024,
         QStringLiteral("Panjang data 2147483647 byte melebihi batas 1073741824 byte (file rusak atau bukan "
                        "file pelaporan)")},
        {"one byte above the limit", (qint64(1) << 30) + 1, 50 * 1024,
         QStringLiteral("Panjang data 1073741825 byte melebihi batas 1073741824 byte (file rusak atau bukan "
                        "file pelaporan)")},
        {"the limit itself, with 50 KB behind it", qint64(1) << 30, 50 * 1024,
         QStringLiteral("Data zlib memuat 51200 byte, bukan 1073741824")},
        {"a length no file holds", 99999999999999999, 10,
         QStringLiteral("Panjang data 99999999999999999 byte melebihi batas 1073741824 byte (file rusak atau "
                        "bukan file pelaporan)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mv::test::putFile(file, craftedFile(c.claimed, noise(c.data))));
        const ReportingFile::Contents contents = ReportingFile::read(file);
        EXPECT_EQ(contents.error, c.expected);
        EXPECT_TRUE(contents.plain.isEmpty());
        // The tool says the same under 1.5 GB, which a claimed 2 GB would exhaust.
        const ToolRun run = readUnderLimit(file, rlim_t(1536) << 20);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.said, QStringLiteral("morvane-readreport: ") + c.expected);
    }
}

TEST(ReportingFileRead, GoodFilesOfAnySizeStillRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath(kName);
    for (const int slips : {10, 100000}) {
        SCOPED_TRACE(slips);
        QByteArray plain;
        for (int i = 1; i <= slips; ++i)
            plain += "F113301;1;2009;0;012345678901000;" + QByteArray::number(i).rightJustified(6, '0') +
                     "/PPH21;Payee " + QByteArray::number(i) + ";Jl. Merdeka " + QByteArray::number(i % 97) +
                     ";1500000;75000;\r\n";
        const QByteArray compressed = ReportingFile::compressedForm(plain);
        ASSERT_TRUE(
            mv::test::putFile(file, ReportingFile::finalForm(compressed, ReportingFile::reportKey(kName))));
        const ReportingFile::Contents contents = ReportingFile::read(file);
        EXPECT_TRUE(contents.ok()) << contents.error.toStdString();
        EXPECT_EQ(contents.plain, plain);
        const ToolRun run = readUnderLimit(file, rlim_t(1536) << 20);
        EXPECT_EQ(run.exitCode, 0) << run.said.toStdString();
    }
}

// The tool answers --help and -h with its usage on standard output, and
// refuses an option it does not know by its name, as the program's other
// tools do.
TEST(ReadReportTool, ShowsItsUsageOnHelpAndRefusesAnUnknownOption) {
    QTemporaryDir dir;
    const QString renamed = dir.filePath(QStringLiteral("renamed.csv"));
    const QByteArray plain =
        "F113301;1;2009;0;012345678901000;000001/PPH21;Payee;Jl. Merdeka;1500000;75000;\r\n";
    ASSERT_TRUE(mv::test::putFile(renamed, ReportingFile::finalForm(ReportingFile::compressedForm(plain),
                                                                    ReportingFile::reportKey(kName))));
    const QByteArray usage =
        "Usage: morvane-readreport FILE [--name ORIGINAL_NAME]\n"
        "Writes the plain form of the reporting file FILE to standard output; a renamed file is read "
        "with the name it was written under.\n";
    struct Case {
        QStringList args;
        int exitCode;
        QByteArray out, err;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, usage, {}},
        {{QStringLiteral("-h")}, 0, usage, {}},
        {{QStringLiteral("--bogus"), renamed},
         2,
         {},
         "morvane-readreport: unknown option \"--bogus\"\n" + usage},
        {{renamed, QStringLiteral("-x")}, 2, {}, "morvane-readreport: unknown option \"-x\"\n" + usage},
        {{}, 2, {}, usage},
        {{renamed, renamed}, 2, {}, usage},
        {{renamed, QStringLiteral("--name")},
         2,
         {},
         "morvane-readreport: --name needs the original file name\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QProcess tool;
        tool.start(QStringLiteral(MORVANE_READREPORT), c.args);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), c.exitCode);
        EXPECT_EQ(tool.readAllStandardOutput(), c.out);
        EXPECT_EQ(tool.readAllStandardError(), c.err);
    }
}

// The file made piece by piece deciphers to the compressed form made
// whole, byte for byte, however the plain form is cut; and its length must
// be the one it announced, or no last piece goes out.
TEST(ReportingFileWrite, AFileMadeInPiecesIsTheCompressedFormMadeWhole) {
    QByteArray plain;
    for (int i = 1; i <= 20000; ++i)
        plain += "F113301;1;2009;0;012345678901000;" + QByteArray::number(i).rightJustified(6, '0') +
                 "/PPH21;Payee " + QByteArray::number(i * 7919 % 100003) + ";1500000;75000;\r\n";
    plain += noise(70 * 1024);
    const QString key = ReportingFile::reportKey(kName);
    const struct {
        const char* what;
        qsizetype size;
        qsizetype cut;
    } cases[] = {
        {"nothing", 0, 1},
        {"a line", 60, 7},
        {"pieces below a block", plain.size(), 1000},
        {"the step's pieces", plain.size(), 64 * 1024},
        {"one piece", plain.size(), plain.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = plain.left(c.size);
        QByteArray file;
        qsizetype pieces = 0;
        ReportingFile::FinalFormWriter out(bytes.size(), key, [&](QByteArrayView piece) {
            file += piece;
            ++pieces;
            return true;
        });
        for (qsizetype at = 0; at < bytes.size(); at += c.cut)
            ASSERT_TRUE(out.add(QByteArrayView(bytes).sliced(at, std::min(c.cut, bytes.size() - at))));
        ASSERT_TRUE(out.finish());
        ASSERT_TRUE(file.endsWith("\r\n"));
        EXPECT_EQ(file.count('\n'), 1);
        EXPECT_EQ(mv::crypto::decipher(QByteArrayView(file).chopped(2), key),
                  ReportingFile::compressedForm(bytes));
        if (c.cut < 64 * 1024 && c.size > 200000) {
            EXPECT_GT(pieces, 10);
        }
    }

    const auto finishes = [&](qint64 announced, qsizetype given) {
        ReportingFile::FinalFormWriter out(announced, key, [](QByteArrayView) { return true; });
        return out.add(plain.left(given)) && out.finish();
    };
    EXPECT_THROW(finishes(100, 99), mv::Error);
    EXPECT_THROW(finishes(100, 101), mv::Error);
    EXPECT_TRUE(finishes(100, 100));

    // A piece the file refuses stops the writer.
    qsizetype refused = 0;
    ReportingFile::FinalFormWriter out(plain.size(), key,
                                       [&](QByteArrayView) { return ++refused > 1 ? false : true; });
    bool ok = true;
    for (qsizetype at = 0; ok && at < plain.size(); at += 64 * 1024)
        ok = out.add(QByteArrayView(plain).sliced(at, std::min<qsizetype>(64 * 1024, plain.size() - at)));
    EXPECT_FALSE(ok && out.finish());
}

}  // namespace
