/*
 * Turns the bytes of a file into a list of lines and back again, and searches that list. Load
 * reads in blocks and hands each decoded piece to splitPiece, which appends the lines, while
 * LoadFR1 decodes and splits the file in one go. Loads drop the old lines only once the file has
 * opened, so a missing file leaves them in place. Save encodes everything in memory before it
 * touches the disk. FindFirst stores the search text, the case rule and the match position that
 * FindNext continues from.
 */
#include "clsTextObj.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <new>

#include "mv/AnsiText.h"
#include "mv/Error.h"
#include "mv/OwnerOnlyFile.h"

namespace {

constexpr int kLoadBlockWhenZero = 327680000;
constexpr int kLoadBlockMax = 655350000;
constexpr int kSaveBlockMax = 52428800;
constexpr long kSubscriptOutOfRange = 9;

const QString kFileDoesNotExist = QStringLiteral("File Does Not Exist");

// Opens a file for reading only (a missing file is never created); false
// when it cannot be opened or holds nothing.
bool openForReading(QFile& f) {
    if (QFileInfo(f.fileName()).isDir()) return false;
    if (!f.open(QIODevice::ReadOnly)) return false;
    // An empty file is turned down here as well, so the loads report it with the same error as a
    // missing one and keep their lines.
    if (f.size() == 0) {
        f.close();
        return false;
    }
    return true;
}

// Gives the block size a load uses: 0 or less becomes 327680000, and 700000000 comes down to
// 655350000. The callers divide by the result or read that many bytes at a time, so it must stay
// above zero.
int loadBlock(int size) {
    if (size <= 0) return kLoadBlockWhenZero;
    return size > kLoadBlockMax ? kLoadBlockMax : size;
}

// Handles pending events in the middle of a load. Their handlers can therefore run while lines_ is
// only partly filled. Without an application object there is nothing to process.
void letWindowsBreathe() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace

void clsTextObj::fail(int number, const QString& message) {
    ErrorNum = number;
    ErrorMsg = message;
}

void clsTextObj::clearError() {
    ErrorNum = 0;
    ErrorMsg.clear();
}

void clsTextObj::CreateNew(int lLineCount) {
    clearError();
    if (lLineCount < 1) {
        fail(kErrCreateNew, QStringLiteral("Subscript out of range"));
        return;
    }
    try {
        // The new list is built aside and moved in at the end, so running out of memory leaves the
        // old lines as they were.
        QStringList fresh;
        fresh.resize(lLineCount);
        lines_ = std::move(fresh);
    } catch (const std::bad_alloc&) {
        fail(kErrCreateNew, QStringLiteral("Out of memory"));
    }
}

QString clsTextObj::Line(int lIndex) const {
    if (lIndex < 1 || lIndex > lines_.size()) return {};
    return lines_[lIndex - 1];
}

void clsTextObj::Line(int lIndex, const QString& value) {
    if (lIndex < 1 || lIndex > lines_.size())
        throw mv::Error(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                        QStringLiteral("clsTextObj"));
    // The order of the two chops matters: "abc" with CR LF loses the LF first, which brings the CR
    // to the end for the second test.
    QString v = value;
    if (v.endsWith(u'\n')) v.chop(1);
    if (v.endsWith(u'\r')) v.chop(1);
    lines_[lIndex - 1] = v;
}

// ---------------------------------------------------------------------------
// Loads

void clsTextObj::addLine(const QString& line) {
    lines_.append(line);
    letWindowsBreathe();
}

// Walks the piece from pos, storing one line per round. Before each line it looks past leading
// spaces for ";;" and returns false there, so that line and what follows it are not stored. Text
// "a", CR LF, "b" stores "a", skips the LF that belongs to the CR, finds no further break and
// stores "b". A piece that ends with a break adds no empty line after it.
bool clsTextObj::splitPiece(const QString& t) {
    const qsizetype n = t.size();
    qsizetype pos = 0;
    // A CR anywhere in the rest of the piece breaks before any lone LF; only
    // when no CR is left do lone LFs break lines.
    qsizetype cr = t.indexOf(u'\r');
    while (true) {
        qsizetype k = pos;
        while (k < n && t[k] == u' ') ++k;
        if (k + 1 < n && t[k] == u';' && t[k + 1] == u';') return false;
        if (cr >= 0) {
            addLine(t.mid(pos, cr - pos));
            pos = cr + 1;
            if (pos < n && t[pos] == u'\n') ++pos;
            cr = t.indexOf(u'\r', pos);
            continue;
        }
        const qsizetype lf = t.indexOf(u'\n', pos);
        if (lf >= 0) {
            addLine(t.mid(pos, lf - pos));
            pos = lf + 1;
            continue;
        }
        if (pos < n) addLine(t.mid(pos));
        return true;
    }
}

void clsTextObj::Load(const QString& szFileName) {
    clearError();
    QFile f(szFileName);
    if (!openForReading(f)) {
        fail(kErrFileDoesNotExist, kFileDoesNotExist);
        return;
    }
    lines_.clear();
    BlockSize = loadBlock(BlockSize);
    const qint64 length = f.size();
    const qint64 pieces = length / BlockSize;
    const qint64 rest = length % BlockSize;
    // The progress event carries int values, so very large counts are capped for it; the loop
    // itself runs on the 64-bit count.
    const int maxIdx = static_cast<int>(std::min<qint64>(pieces, INT_MAX));

    // The unfinished last line of a piece waits for the next piece; an LF
    // that starts a piece after one that ended with CR ends no second line.
    QString carry;
    bool skipLf = false;
    // Handles one block: puts the held-over text in front, cuts off an unfinished last line unless
    // this is the final block, and splits the rest. If one block ends "ab" CR and the next starts
    // LF "cd", skipLf drops that LF, so the lines are "ab" and "cd" with no empty one between
    // them.
    const auto piece = [&](const QByteArray& bytes, bool last) {
        QString text = carry + mv::ansi::decode(bytes);
        carry.clear();
        if (skipLf && text.startsWith(u'\n')) text.remove(0, 1);
        skipLf = false;
        bool endsWithCr = false;
        if (!last) {
            endsWithCr = text.endsWith(u'\r');
            if (!endsWithCr) {
                // Without a break in the text both searches give -1, so cut is 0 and the whole
                // piece is held over. A line longer than a block thus grows in carry until its end
                // is read.
                const qsizetype cut = std::max(text.lastIndexOf(u'\r'), text.lastIndexOf(u'\n')) + 1;
                carry = text.mid(cut);
                text.truncate(cut);
            }
        }
        // A ";;" line ends the piece: the rest of it, held-over text
        // included, is not stored.
        if (splitPiece(text)) {
            skipLf = endsWithCr;
        } else {
            carry.clear();
        }
    };
    for (qint64 i = 1; i <= pieces; ++i) {
        const QByteArray bytes = f.read(BlockSize);
        bool cancel = false;
        // The event comes after the read but before the piece is split, which is why a cancel
        // loses this piece and keeps the lines of the earlier ones.
        if (PercentDone) PercentDone(static_cast<int>(std::min<qint64>(i, INT_MAX)), maxIdx, cancel);
        if (cancel) return;
        piece(bytes, i == pieces && rest == 0);
    }
    if (rest > 0) piece(f.read(rest), true);
}

QString clsTextObj::Load1(const QString& szFileName) {
    clearError();
    QFile f(szFileName);
    if (!openForReading(f)) {
        fail(kErrFileDoesNotExist, kFileDoesNotExist);
        return {};
    }
    lines_.clear();
    BlockSize = loadBlock(BlockSize);
    QByteArray all;
    all.reserve(f.size());
    while (!f.atEnd()) {
        const QByteArray bytes = f.read(BlockSize);
        // A read that returns nothing before the end of the file would otherwise repeat without
        // end.
        if (bytes.isEmpty()) break;
        all += bytes;
    }
    return mv::ansi::decode(all);
}

void clsTextObj::LoadFR(const QString& szFileName) {
    int length = 0;
    LoadFR1(szFileName, length);
}

QString clsTextObj::LoadFR1(const QString& szFileName, int& lFileLen) {
    clearError();
    lFileLen = 0;
    QFile f(szFileName);
    if (!openForReading(f)) {
        fail(kErrFileDoesNotExist, kFileDoesNotExist);
        return {};
    }
    lFileLen = static_cast<int>(std::min<qint64>(f.size(), INT_MAX));
    lines_.clear();
    const QString text = mv::ansi::decode(f.readAll());
    // A text that ends with CR LF yields an empty last part, which is no line and is removed. "a",
    // CR LF, "b", CR LF gives three parts, two pairs and two lines, and the event reports 1.
    QStringList parts = text.split(QStringLiteral("\r\n"));
    const int pairs = static_cast<int>(parts.size()) - 1;
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    lines_ = std::move(parts);
    bool cancel = false;  // not looked at: the lines are all in
    if (PercentDone) PercentDone(pairs - 1, 0, cancel);
    letWindowsBreathe();
    return text;
}

// ---------------------------------------------------------------------------
// Save

void clsTextObj::Save(const QString& szFileName) {
    if (lines_.isEmpty()) {
        fail(kErrNothingToSave, QStringLiteral("Save: There is nothing to save"));
        return;
    }
    if (szFileName.isEmpty()) {
        fail(kErrNoFileSpecified, QStringLiteral("Save: No File Specified"));
        return;
    }
    clearError();
    const QString couldNotWrite = QStringLiteral("Save: Could Not Write File ") + szFileName;
    // The limit is lower than the one for loads. The initial BlockSize of 524288000 is above it,
    // so a first Save sets the field to 52428800, and a later block load then uses that size.
    if (BlockSize <= 0 || BlockSize > kSaveBlockMax) BlockSize = kSaveBlockMax;
    // A character the code page lacks fails the save, naming its line,
    // rather than reaching the file as a stand-in; the old file stays.
    QByteArray file;
    QString chunk;
    int firstLineOfChunk = 1;
    const auto encodeChunk = [&](int nextLine) {
        mv::ansi::Unencodable bad;
        const std::optional<QByteArray> bytes = mv::ansi::tryEncode(chunk, &bad);
        if (!bytes) {
            int line = firstLineOfChunk;
            for (qsizetype at = bad.position; at >= lines_[line - 1].size() + 2; ++line)
                at -= lines_[line - 1].size() + 2;
            fail(kErrCouldNotWrite, couldNotWrite + QStringLiteral("\r\n") +
                                        QStringLiteral("Baris %1: ").arg(line) + bad.description());
            return false;
        }
        file += *bytes;
        chunk.clear();
        firstLineOfChunk = nextLine;
        return true;
    };
    int lineNumber = 0;
    for (const QString& line : std::as_const(lines_)) {
        ++lineNumber;
        chunk += line;
        chunk += QStringLiteral("\r\n");
        // Chunks are cut only after a whole line, so the walk in encodeChunk can start at a line's
        // first character.
        if (chunk.size() >= BlockSize && !encodeChunk(lineNumber + 1)) return;
    }
    if (!chunk.isEmpty() && !encodeChunk(lineNumber + 1)) return;
    // The whole file, or the old one as it was.
    QString why;
    // Reached only when all chunks were encoded, so a character that cannot be stored never gets
    // as far as the target file.
    if (!mv::writeOwnerOnly(szFileName, file, &why))
        fail(kErrCouldNotWrite, couldNotWrite + QStringLiteral("\r\n") + why);
}

// ---------------------------------------------------------------------------
// Search

int clsTextObj::FindFirst(const QString& szText, int nCase) {
    foundPos_ = 0;
    caseRule_ = nCase;
    searchText_ = nCase != 0 ? szText : szText.toUpper();
    const Qt::CaseSensitivity cs = nCase != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < lines_.size(); ++i) {
        const qsizetype at = lines_[i].indexOf(searchText_, 0, cs);
        if (at >= 0) {
            foundPos_ = static_cast<int>(at) + 1;
            currentLine_ = i + 1;
            return currentLine_;
        }
    }
    return 0;
}

int clsTextObj::FindNext() {
    const Qt::CaseSensitivity cs = caseRule_ != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int line = currentLine_;
    qsizetype from = 0;
    // With a current match the search goes on in the same line: found at position 3 with a text of
    // 2 characters, it resumes at index 4. Without one it starts on the line after currentLine_.
    if (foundPos_ > 0 && line >= 1) {
        // After the end of the last match on its own line (one character on
        // for an empty search text, which matches everywhere).
        from = foundPos_ - 1 + std::max<qsizetype>(searchText_.size(), 1);
    } else {
        ++line;
    }
    for (; line >= 1 && line <= lines_.size(); ++line, from = 0) {
        const QString& text = lines_[line - 1];
        // The resume index can lie past the end of the line, for instance after an empty search
        // text matched at its end; the loop header then resets it to 0 for the next line.
        if (from > text.size()) continue;
        const qsizetype at = text.indexOf(searchText_, from, cs);
        if (at >= 0) {
            foundPos_ = static_cast<int>(at) + 1;
            currentLine_ = line;
            return line;
        }
    }
    foundPos_ = 0;
    return 0;
}
