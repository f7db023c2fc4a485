#include "ExchangeFile.h"

#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/OwnerOnlyFile.h"
#include "mv/StoredText.h"

namespace ExchangeFile {

QString value(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
        case QMetaType::QDate:
            return mv::stored::dateText(v.toDate());
        case QMetaType::QDateTime:
            return mv::stored::dateText(v.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float:
            return mv::stored::numberText(v.toDouble());
        default:
            return v.toString().trimmed();
    }
}

int wholeNumber(const QString& text) {
    const auto n = mv::stored::parseInteger(text.trimmed());
    if (!n) throw mv::typeMismatchError();
    return *n;
}

void showBadFolder() {
    mv::showError(
        QStringLiteral("Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak Valid/Tidak Ditemukan"),
        QStringLiteral("INFORMASI"), mv::Icon::Information);
}

namespace {

// A piece that could not be written: the production stops, and the write
// reports the reason.
struct Stopped {};

// What the file holds in memory at a time, at most about.
constexpr qsizetype kRun = 64 * 1024;

}  // namespace

bool write(const QString& path, const std::function<void(const TextSink& add)>& produce) {
    QString why;
    const bool written = mv::writeOwnerOnly(
        path,
        [&](const mv::PieceWriter& write) {
            QString run;
            const auto flush = [&] {
                if (!write(mv::ansi::encode(run))) throw Stopped{};
                run.clear();
            };
            try {
                produce([&](const QString& piece) {
                    run += piece;
                    if (run.size() >= kRun) flush();
                });
                flush();
            } catch (const Stopped&) {
                return false;  // writeOwnerOnly has the reason
            }
            return true;
        },
        &why);
    if (!written) mv::showError(why);
    return written;
}

bool write(const QString& path, const QString& text) {
    // A character the code page lacks raises here, before any byte is down.
    const QByteArray bytes = mv::ansi::encode(text);
    QString why;
    if (!mv::writeOwnerOnly(path, bytes, &why)) {
        mv::showError(why);
        return false;
    }
    return true;
}

OwnConnection::OwnConnection() {
    try {
        cn_ = mv::Connection::current();
    } catch (const mv::Error& e) {
        openError_ = e;
    }
}

const mv::Connection& OwnConnection::get() const {
    if (!cn_.isOpen()) {
        if (openError_) throw *openError_;
        throw mv::Error(mv::err::ObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."));
    }
    return cn_;
}

namespace {

// The position of each cell in the records of one schema (-1 for a literal
// column), found once: the records the export builds of one schema share
// its field list, and the writers of one kind their column list. The entry
// holds both, so that what it compares stays that list and is never freed
// and given to another: a list is known by its held data, never by where
// the caller keeps it.
struct CellPositions {
    QStringList cells;
    QList<mv::Field> fields;
    QList<int> positions;
};

bool literal(const QString& cell) {
    return cell.isEmpty() || cell == QLatin1StringView("0") || cell == QLatin1StringView("1");
}

const QList<int>& positionsOf(const QStringList& cells, const mv::Recordset& record) {
    // One entry for each column list of a file's document kinds.
    thread_local CellPositions known[12];
    CellPositions* slot = nullptr;
    for (CellPositions& k : known) {
        if (k.cells.constData() == cells.constData() && k.cells.size() == cells.size()) {
            if (k.fields.constData() == record.fields().constData()) return k.positions;
            slot = &k;
            break;
        }
        if (k.cells.isEmpty() && !slot) slot = &k;
    }
    CellPositions& k = slot ? *slot : known[0];
    QList<int> positions;
    for (const QString& cell : cells) {
        if (literal(cell)) {
            positions << -1;
            continue;
        }
        const int i = record.fieldIndex(cell);
        if (i < 0) record.value(cell);  // raises "Item cannot be found"
        positions << i;
    }
    k = {cells, record.fields(), std::move(positions)};
    return k.positions;
}

}  // namespace

QString slipLine(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
                 const QString& month, const QString& year, int correction) {
    return slipLine(cells, formCode, record, month, year, correction,
                    [](qsizetype, const QVariant& v) { return value(v); });
}

QString slipLine(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
                 const QString& month, const QString& year, int correction, CellText text) {
    const QList<int>& positions = positionsOf(cells, record);
    QString line = formCode;
    line.reserve(640);
    line += u';';
    line += QString::number(wholeNumber(month));
    line += u';';
    line += QString::number(wholeNumber(year));
    line += u';';
    line += QString::number(correction);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        line += u';';
        if (positions[i] < 0)
            line += cells[i];
        else
            line += text(i, record.value(positions[i]));
    }
    return line;
}

}  // namespace ExchangeFile
