/*
 * Exercises clsTextObj, which loads a text file into numbered lines, searches them and saves them,
 * on files written byte for byte into a temporary folder. Load, LoadFR and LoadFR1 fill the lines,
 * while Load1 returns the whole text and empties them. Loads, saves and CreateNew report failure
 * through ErrorNum and ErrorMsg instead of throwing, and a later success clears both, so they have
 * to be checked right after the call. FindFirst starts a search that FindNext carries on, with
 * FoundPos giving the column of the match.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "clsTextObj.h"
#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/test/Text.h"

namespace {

using mv::test::q;

// Lines are numbered from 1, so the loop runs up to and including Lines().
QStringList linesOf(const clsTextObj& t) {
    QStringList out;
    for (int i = 1; i <= t.Lines(); ++i) out << t.Line(i);
    return out;
}

class TextObjTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    // Opened without the Text flag, so CR and LF reach the disk unchanged. The QFile closes on
    // return, which makes the bytes readable through the returned path. Calls that use the default
    // name overwrite the same file.
    QString file(const QByteArray& bytes, const char* name = "in.txt") {
        const QString path = dir.filePath(q(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    QByteArray bytesOf(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(TextObjTest, FailuresAreRecordedWithTheirNumbers) {
    // The numbers are compared as signed ints: 0x80040001 becomes -2147221503.
    EXPECT_EQ(clsTextObj::kErrFileDoesNotExist, static_cast<int>(0x80040001u));
    EXPECT_EQ(clsTextObj::kErrCreateNew, static_cast<int>(0x80040005u));

    const QString missing = dir.filePath(q("missing.txt"));
    // An empty file is reported with the same number and message as a missing one.
    const QString empty = file({}, "empty.txt");
    using Load = std::function<void(clsTextObj&, const QString&)>;
    const std::pair<const char*, Load> loads[]{
        {"Load", [](clsTextObj& t, const QString& f) { t.Load(f); }},
        {"LoadFR", [](clsTextObj& t, const QString& f) { t.LoadFR(f); }},
        {"LoadFR1",
         [](clsTextObj& t, const QString& f) {
             // Starts at 7 so that the reset to 0 on failure can be seen.
             int len = 7;
             EXPECT_TRUE(t.LoadFR1(f, len).isEmpty());
             EXPECT_EQ(len, 0);
         }},
        {"Load1", [](clsTextObj& t, const QString& f) { EXPECT_TRUE(t.Load1(f).isEmpty()); }},
    };
    for (const auto& [name, load] : loads) {
        for (const QString& path : {missing, empty}) {
            SCOPED_TRACE(std::string(name) + " " + path.toStdString());
            clsTextObj t;
            // The store is filled first to show that a failed load leaves the old lines in place.
            t.CreateNew(2);
            t.Line(1, q("kept"));
            load(t, path);
            EXPECT_EQ(t.ErrorNum, clsTextObj::kErrFileDoesNotExist);
            EXPECT_EQ(t.ErrorMsg, q("File Does Not Exist"));
            EXPECT_EQ(linesOf(t), (QStringList{q("kept"), q("")}));
        }
    }
    EXPECT_FALSE(QFile::exists(missing));

    struct SaveCase {
        bool withLines;
        QString path;
        int number;
        QString message;
    };
    const QString noFolder = dir.filePath(q("no/such/folder.txt"));
    const SaveCase saves[]{
        {false, dir.filePath(q("out.txt")), clsTextObj::kErrNothingToSave,
         q("Save: There is nothing to save")},
        {true, QString(), clsTextObj::kErrNoFileSpecified, q("Save: No File Specified")},
        {true, noFolder, clsTextObj::kErrCouldNotWrite, q("Save: Could Not Write File ") + noFolder},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.message.toStdString());
        clsTextObj t;
        if (c.withLines) t.CreateNew(1);
        t.Save(c.path);
        EXPECT_EQ(t.ErrorNum, c.number);
        EXPECT_TRUE(t.ErrorMsg.startsWith(c.message)) << t.ErrorMsg.toStdString();
    }

    clsTextObj t;
    t.CreateNew(2);
    // CreateNew refuses 0 lines and keeps the two made before.
    t.CreateNew(0);
    EXPECT_EQ(t.ErrorNum, clsTextObj::kErrCreateNew);
    EXPECT_FALSE(t.ErrorMsg.isEmpty());
    EXPECT_EQ(t.Lines(), 2);
    // A member that succeeds clears the failure.
    t.CreateNew(1);
    EXPECT_EQ(t.ErrorNum, 0);
    EXPECT_TRUE(t.ErrorMsg.isEmpty());
}

TEST_F(TextObjTest, LoadsSplitLinesTheirOwnWay) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList block;  // Load
        QStringList fast;   // LoadFR
    };
    // LoadFR splits at CR LF only. Load also splits at a lone CR, and at lone LFs when the text
    // has no CR, as "a\nb\nc" shows against "a\nb\r\nc". Load stops at a line that starts with ;;
    // after blanks and drops it with all that follows. A final CR LF adds no empty line in either.
    const Case cases[]{
        {"CR LF", "a\r\nb\r\n", {q("a"), q("b")}, {q("a"), q("b")}},
        {"no final CR LF", "a\r\nb", {q("a"), q("b")}, {q("a"), q("b")}},
        {"empty line kept", "a\r\n\r\nb\r\n", {q("a"), q(""), q("b")}, {q("a"), q(""), q("b")}},
        {"lone LF before a CR stays in the line", "a\nb\r\nc", {q("a\nb"), q("c")}, {q("a\nb"), q("c")}},
        {"lone LF only", "a\nb\nc", {q("a"), q("b"), q("c")}, {q("a\nb\nc")}},
        {"lone CR", "a\rb", {q("a"), q("b")}, {q("a\rb")}},
        {";; ends the block load",
         "a\r\nb\r\n  ;;end\r\nd\r\n",
         {q("a"), q("b")},
         {q("a"), q("b"), q("  ;;end"), q("d")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = file(c.bytes);
        clsTextObj t;
        t.Load(path);
        EXPECT_EQ(t.ErrorNum, 0);
        EXPECT_EQ(linesOf(t), c.block);
        // Reuses the store that Load has filled, so LoadFR has to replace the lines, not append to
        // them.
        t.LoadFR(path);
        EXPECT_EQ(linesOf(t), c.fast);
    }
}

TEST_F(TextObjTest, BlockLoadReportsWholePiecesAndCarriesLinesAcrossThem) {
    QByteArray bytes;
    QStringList expected;
    for (int i = 1; i <= 10; ++i) {
        bytes += QByteArray("line") + QByteArray::number(i).rightJustified(2, '0') + "\r\n";
        expected << QStringLiteral("line%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    const QString path = file(bytes);  // 80 bytes: two pieces of 30 and a rest of 20

    clsTextObj t;
    t.BlockSize = 30;
    QList<std::pair<int, int>> events;
    // The first argument is the number of the piece, not a percentage, and the second the count of
    // whole pieces. The rest of 20 bytes is not reported.
    t.PercentDone = [&](int percent, int maxIdx, bool&) { events.append({percent, maxIdx}); };
    t.Load(path);
    EXPECT_EQ(events, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(linesOf(t), expected);

    // Cancelling at the second piece keeps the lines the first one ended.
    t.PercentDone = [](int percent, int, bool& cancel) { cancel = percent == 2; };
    t.Load(path);
    EXPECT_EQ(t.ErrorNum, 0);
    EXPECT_EQ(linesOf(t), expected.mid(0, 3));

    // A CR LF pair split by a piece boundary ends one line, not two.
    t.PercentDone = nullptr;
    t.BlockSize = 3;
    // The pieces are "ab\r", "\ncd" and "\r\n", so the first pair is split between two of them.
    t.Load(file("ab\r\ncd\r\n"));
    EXPECT_EQ(linesOf(t), (QStringList{q("ab"), q("cd")}));

    // The piece size is corrected and kept.
    struct Case {
        int given, load, save;
    };
    // Load and Save correct the size differently: 524288000 passes in Load but becomes 52428800 in
    // Save, and 0 is replaced by a default in both.
    for (const Case& c : {Case{0, 327680000, 52428800}, Case{700000000, 655350000, 52428800},
                          Case{524288000, 524288000, 52428800}, Case{1000, 1000, 1000}}) {
        SCOPED_TRACE(c.given);
        clsTextObj u;
        u.BlockSize = c.given;
        u.Load(path);
        EXPECT_EQ(u.BlockSize, c.load);
        // Load has written its corrected size back into BlockSize, so the given one is set again
        // for Save.
        u.BlockSize = c.given;
        u.Save(dir.filePath(q("size.txt")));
        EXPECT_EQ(u.BlockSize, c.save);
    }
}

TEST_F(TextObjTest, WholeTextLoads) {
    const QByteArray bytes = "a\r\nb\r\nc";
    const QString path = file(bytes);
    clsTextObj t;
    t.CreateNew(4);
    EXPECT_EQ(t.Load1(path), q("a\r\nb\r\nc"));
    // Load1 has emptied the four lines made above; it returns text without filling the store.
    EXPECT_EQ(t.Lines(), 0);
    EXPECT_EQ(t.Load2(path), q("a\r\nb\r\nc"));

    QList<std::pair<int, int>> events;
    t.PercentDone = [&](int percent, int maxIdx, bool& cancel) {
        events.append({percent, maxIdx});
        cancel = true;  // not looked at
    };
    int length = 0;
    EXPECT_EQ(t.LoadFR1(path, length), q("a\r\nb\r\nc"));
    EXPECT_EQ(length, bytes.size());
    EXPECT_EQ(linesOf(t), (QStringList{q("a"), q("b"), q("c")}));
    // LoadFR1 reports once, as piece 1 of 0, and goes on to load all three lines although the
    // handler asked to cancel.
    EXPECT_EQ(events, (QList<std::pair<int, int>>{{1, 0}}));
}

TEST_F(TextObjTest, SaveWritesCrLfLinesInTheAnsiCodePage) {
    // The old file is 200 bytes long and the new text 6, so any bytes left over from the old one
    // would show.
    const QString path = file(QByteArray(200, 'z'), "out.txt");
    clsTextObj t;
    t.CreateNew(2);
    t.Line(1, q("a"));
    t.Line(2, q("b"));
    t.Save(path);
    EXPECT_EQ(t.ErrorNum, 0);
    EXPECT_EQ(bytesOf(path), QByteArray("a\r\nb\r\n"));

    // Written in pieces of BlockSize characters, the content is the same.
    t.CreateNew(3);
    // The euro sign and the accented e each take one byte in the code page, 0x80 and 0xE9.
    t.Line(1, QString::fromUtf8("\u20AC caf\u00E9"));
    t.Line(2, q(""));
    t.Line(3, q("z"));
    t.BlockSize = 4;
    t.Save(path);
    EXPECT_EQ(bytesOf(path), QByteArray("\x80 caf\xE9\r\n\r\nz\r\n"));

    clsTextObj back;
    back.LoadFR(path);
    EXPECT_EQ(back.Line(1), QString::fromUtf8("\u20AC caf\u00E9"));

    // A character the code page lacks fails the save, naming its line and
    // the character, whether it comes in the first piece or a later one; the
    // file keeps what it held.
    for (int block : {4, 1000}) {
        SCOPED_TRACE(block);
        t.Line(3, QString::fromUtf8("ab\u0416"));
        t.BlockSize = block;
        t.Save(path);
        EXPECT_EQ(t.ErrorNum, clsTextObj::kErrCouldNotWrite);
        EXPECT_TRUE(t.ErrorMsg.startsWith(q("Save: Could Not Write File ") + path))
            << t.ErrorMsg.toStdString();
        EXPECT_TRUE(t.ErrorMsg.contains(q("Baris 3: Karakter \"\u0416\""))) << t.ErrorMsg.toStdString();
        EXPECT_EQ(bytesOf(path), QByteArray("\x80 caf\xE9\r\n\r\nz\r\n"));
    }
}

TEST_F(TextObjTest, EveryByteValueSurvivesALoadAndASave) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') all += static_cast<char>(b);
    const QString path = file(all + "\r\n");
    clsTextObj t;
    t.LoadFR(path);
    ASSERT_EQ(t.Lines(), 1);
    // Each byte has to become exactly one character, zero and the control codes included, or the
    // save could not give the same bytes back.
    EXPECT_EQ(t.Line(1).size(), all.size());
    EXPECT_EQ(t.Line(1), mv::ansi::decode(all));
    t.Save(dir.filePath(q("back.txt")));
    EXPECT_EQ(t.ErrorNum, 0);
    EXPECT_EQ(bytesOf(dir.filePath(q("back.txt"))), all + "\r\n");
}

TEST_F(TextObjTest, SearchFindsEveryMatchInOrder) {
    const QString path = file("xabc\r\nabc ABC\r\nnone\r\n");
    clsTextObj t;
    t.Load(path);

    EXPECT_EQ(t.FindFirst(q("ABC"), 1), 2);
    EXPECT_EQ(t.FoundPos(), 5);
    EXPECT_EQ(t.FindFirst(q("ABC"), 0), 1);
    EXPECT_EQ(t.FoundPos(), 2);
    EXPECT_EQ(t.FindFirst(q("NONE"), 1), 0);
    EXPECT_EQ(t.FoundPos(), 0);

    EXPECT_EQ(t.FindFirst(q("abc"), 0), 1);
    QList<std::pair<int, int>> hits;
    for (int line = t.FindNext(); line != 0; line = t.FindNext()) hits.append({line, t.FoundPos()});
    EXPECT_EQ(hits, (QList<std::pair<int, int>>{{2, 1}, {2, 5}}));
    EXPECT_EQ(t.FoundPos(), 0);

    EXPECT_EQ(t.FindFirst(QString(), 1), 1);
    EXPECT_EQ(t.FoundPos(), 1);

    // Setting these changes nothing.
    t.FoundPos(9);
    t.Lines(9);
    EXPECT_EQ(t.FoundPos(), 1);
    EXPECT_EQ(t.Lines(), 3);
}

TEST_F(TextObjTest, LinesOfANewStore) {
    clsTextObj t;
    EXPECT_EQ(t.BlockSize, 524288000);
    EXPECT_EQ(t.Lines(), 0);
    t.CreateNew(3);
    EXPECT_EQ(t.Lines(), 3);
    EXPECT_EQ(t.Line(3), q(""));
    // Reading outside 1 to Lines() gives an empty string, while writing there throws error 9, as
    // the next step shows.
    EXPECT_EQ(t.Line(4), q(""));
    EXPECT_EQ(t.Line(0), q(""));
    try {
        t.Line(4, q("x"));
        ADD_FAILURE() << "no error";
    } catch (const mv::Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
    // Storing a line drops a CR LF or a lone CR at its end; the LF in front of that CR stays.
    t.Line(1, q("x\r\n"));
    t.Line(2, q("y\n\r"));
    EXPECT_EQ(t.Line(1), q("x"));
    EXPECT_EQ(t.Line(2), q("y\n"));
}

}  // namespace
