/*
 * Reads a slip exchange file in two passes and keeps its rows for the two import lists. The first
 * pass runs the blocks through Utf8Decision to settle the text encoding; the second decodes the
 * file again, cuts it into lines and hands the data lines to a callback. RowStore keeps a row once
 * and sorts its position into valid or refused, and RowModel reads the store by reference. The
 * model takes its row count on a reset, so a change to the store has to be followed by reload().
 */
#include "SlipImportLoad.h"

#include <QFile>
#include <QFileInfo>

#include "SlipImportItems.h"
#include "mv/AnsiText.h"

namespace SlipImportLoad {

void RowStore::clear() {
    rows_.clear();
    valid_.clear();
    errors_.clear();
}

// The row's position is the size before the append, so it is noted first: valid, refused, valid
// gives valid_ {0, 2} and errors_ {1}.
void RowStore::add(StoredRow row) {
    (row.valid ? valid_ : errors_).append(rows_.size());
    rows_.append(std::move(row));
}

RowModel::RowModel(const RowStore& store, bool errors, QObject* parent)
    : QAbstractTableModel(parent), store_(store), errors_(errors) {}

void RowModel::setTitles(const QStringList& titles) {
    beginResetModel();
    // A row number may mean another row after the reset, so the fields cached under it are
    // dropped.
    cachedRow_ = -1;
    titles_ = titles;
    rows_ = errors_ ? store_.errorCount() : store_.validCount();
    endResetModel();
}

void RowModel::reload() {
    beginResetModel();
    cachedRow_ = -1;
    rows_ = errors_ ? store_.errorCount() : store_.validCount();
    endResetModel();
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

// Column 0 counts from 1, columns 1 to n hold the n fields, and the error list has the message in
// column n + 1. With 52 fields that is column 53; in the valid list the same column stays blank.
QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
    const StoredRow& row = errors_ ? store_.errorRow(index.row()) : store_.validRow(index.row());
    const int c = index.column();
    if (c == 0) return QString::number(index.row() + 1);
    if (cachedRow_ != index.row()) {
        cached_ = row.fields();
        cachedRow_ = index.row();
    }
    if (c - 1 < cached_.size()) return cached_[c - 1].trimmed();
    if (errors_ && c == cached_.size() + 1) return row.message.trimmed();
    return {};
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return titles_.value(section);
}

void Utf8Decision::feed(QByteArrayView block) {
    if (!valid_) return;
    for (const char ch : block)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            nonAscii_ = true;
            break;
        }
    const QString text = decoder_.decode(block);  // stateful: a sequence cut at a block's end is carried over
    if (decoder_.hasError() || text.contains(QChar::ReplacementCharacter)) valid_ = false;
    // Four bytes are enough for the check at the end, as no UTF-8 sequence is longer; a short
    // block adds to the bytes kept before.
    tail_ = (tail_ + block.toByteArray()).right(4);
}

// Walks back over continuation bytes to the last lead byte and compares the length it announces
// with the bytes present. A file ending in E2 82 has needed 3 and seen 2, so it is refused; E2 82
// AC passes.
void Utf8Decision::finish() {
    // A sequence left open at the end is no valid UTF-8.
    for (qsizetype i = tail_.size() - 1, seen = 1; i >= 0; --i, ++seen) {
        const auto b = static_cast<unsigned char>(tail_[i]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte
        const int needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (needed > seen) valid_ = false;
        break;
    }
}

namespace {

constexpr qint64 kBlock = 1 << 20;

QString readFailure(const QFile& file) {
    return QStringLiteral("File \"%1\" Tidak Dapat Dibaca: %2").arg(file.fileName(), file.errorString());
}

}  // namespace

ReadResult readFile(const QString& path, int width,
                    const std::function<void(QStringList& fields, int line, const QString& text)>& onRow,
                    const std::function<bool(qint64 done, qint64 total)>& progress) {
    // The rows' checks read each form schema once for the whole file.
    const SlipImportItems::SchemaScope schemas;
    ReadResult r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.kind = ReadResult::Kind::Unreadable;
        r.reason = readFailure(file);
        return r;
    }
    const qint64 total = file.size();
    // First pass: which text the bytes are.
    Utf8Decision decision;
    qint64 seen = 0;
    for (;;) {
        const QByteArray block = file.read(kBlock);
        if (block.isEmpty()) break;
        seen += block.size();
        decision.feed(block);
    }
    decision.finish();
    if (file.error() != QFileDevice::NoError) {
        r.kind = ReadResult::Kind::Unreadable;
        r.reason = readFailure(file);
        return r;
    }
    if (seen == 0) {
        r.kind = ReadResult::Kind::Empty;
        return r;
    }
    if (!file.seek(0)) {
        r.kind = ReadResult::Kind::Unreadable;
        r.reason = readFailure(file);
        return r;
    }
    const bool utf8 = decision.utf8();
    // Keeps a sequence cut at a block's end for the next call, so it must live across the whole
    // loop.
    QStringDecoder utf8Decoder(QStringDecoder::Utf8);

    int lineNo = 1;
    QString current;
    // Outlives the block, so a CR at the end of one block and the LF at the start of the next
    // count as one line end.
    bool afterCR = false;
    bool stopped = false;
    qint64 done = 0;
    // Ends the line in `current`; false when the read stops there.
    const auto endLine = [&]() -> bool {
        // The title line is counted but not checked for its number of fields.
        if (lineNo > 1) {
            // Splitting an empty text would give one empty field, so an empty line is set to none
            // and fails for any width above 0.
            QStringList fields = current.isEmpty() ? QStringList() : current.split(u';');
            if (fields.size() != width) {
                r.kind = ReadResult::Kind::BadFormat;
                r.line = lineNo;
                return false;
            }
            onRow(fields, lineNo, current);
        }
        current.clear();
        ++lineNo;
        return true;
    };
    while (!stopped) {
        const QByteArray block = file.read(kBlock);
        if (block.isEmpty()) break;
        done += block.size();
        const QString text = utf8 ? utf8Decoder.decode(block) : mv::ansi::decode(block);
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'\n' && afterCR) {  // the LF of a CR LF
                afterCR = false;
                start = i + 1;
                continue;
            }
            afterCR = false;
            if (ch == u'\r' || ch == u'\n') {
                current += QStringView(text).mid(start, i - start);
                start = i + 1;
                afterCR = ch == u'\r';
                if (!endLine()) {
                    stopped = true;
                    break;
                }
            }
        }
        if (stopped) break;
        current += QStringView(text).mid(start);
        if (progress && !progress(done, total)) {
            r.kind = ReadResult::Kind::Cancelled;
            return r;
        }
    }
    // An empty block means the end or a read error; the error state tells which.
    if (!stopped && file.error() != QFileDevice::NoError) {
        r.kind = ReadResult::Kind::Unreadable;
        r.reason = readFailure(file);
        return r;
    }
    // The last line without its line end.
    if (!stopped && !current.isEmpty()) (void)endLine();
    return r;
}

}  // namespace SlipImportLoad
