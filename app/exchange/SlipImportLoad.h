#pragma once
// The Load step of the slip import, without widgets: the reader of a slip
// exchange file (in blocks, lines ended by CR LF, LF or CR, the title line
// skipped, every line split at ";"), the row store that holds each data row
// once with its line and message, and the table model over it that both
// lists of the import window show.
//
//     SlipImportLoad::RowStore store;
//     const auto r = SlipImportLoad::readFile(path, 52, [&](QStringList& f, int line) { ... });

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <functional>

#include "SlipImportParts.h"

namespace SlipImportLoad {

// One data row of the file: its text (fields untrimmed, split at ";" when
// asked: a row held as one text takes a fraction of the memory of its
// fields), its line counted from 1 with the title line, and its message
// when refused.
struct StoredRow {
    QString text;
    int line = 0;
    bool valid = false;
    QString message;
    QStringList fields() const { return text.split(u';'); }
};

// The rows of one Load, in file order, with the positions of the valid and
// the refused ones.
class RowStore {
  public:
    void clear();
    void add(StoredRow row);
    int validCount() const { return static_cast<int>(valid_.size()); }
    int errorCount() const { return static_cast<int>(errors_.size()); }
    const StoredRow& validRow(int i) const { return rows_[valid_[i]]; }
    const StoredRow& errorRow(int i) const { return rows_[errors_[i]]; }

  private:
    QList<StoredRow> rows_;
    QList<qsizetype> valid_;
    QList<qsizetype> errors_;
};

// A list over the store: "No." (counted per list), the fields trimmed, and
// for the refused rows the message.
class RowModel : public QAbstractTableModel {
  public:
    RowModel(const RowStore& store, bool errors, QObject* parent = nullptr);
    void setTitles(const QStringList& titles);
    // Shows the store as it now is.
    void reload();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const RowStore& store_;
    bool errors_;
    QStringList titles_;
    int rows_ = 0;
    // The fields of the row last shown: a view paints a row's cells in turn.
    mutable int cachedRow_ = -1;
    mutable QStringList cached_;
};

// The titles of columns 1 to 10 of both lists, by article and the agent's
// collector status; the titles from column 11 on, the last one the error
// list's message: as the article's family registers them.
inline QStringList leadingTitles(const QString& article, bool collector) {
    return SlipImportTitles::leading(article, collector);
}
inline const QStringList& furtherTitles(const QString& article, CodeSets::Layout layout) {
    return SlipImportTitles::further(article, layout);
}

struct ReadResult {
    enum class Kind {
        Loaded,      // every data line went to the row callback
        Empty,       // the file holds no byte
        BadFormat,   // `line` has another field count
        Unreadable,  // `reason` says why
        Cancelled,
    };
    Kind kind = Kind::Loaded;
    int line = 0;
    QString reason;
};

// Whether the bytes of a file read as UTF-8 (valid UTF-8 holding a
// non-ASCII byte), decided over blocks: feed every block, then ask.
class Utf8Decision {
  public:
    void feed(QByteArrayView block);
    bool utf8() const { return valid_ && nonAscii_; }

    // After the last block.
    void finish();

  private:
    QStringDecoder decoder_{QStringDecoder::Utf8};
    bool valid_ = true;
    bool nonAscii_ = false;
    QByteArray tail_;  // the last bytes fed
};

// Reads the file: every data line with exactly `width` fields goes to
// `onRow` with its text; the first with another count (an empty line has none) stops the
// read. `progress` is told the bytes read of the total and answers false to
// cancel.
ReadResult readFile(const QString& path, int width,
                    const std::function<void(QStringList& fields, int line, const QString& text)>& onRow,
                    const std::function<bool(qint64 done, qint64 total)>& progress = {});

}  // namespace SlipImportLoad
