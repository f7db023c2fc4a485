#pragma once
// What the writers of the exchange files share: the stored forms of values
// in a line, the one write of a whole file, and their own connection.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "mv/Database.h"

namespace ExchangeFile {

// The text of a stored value in an exchange file: numbers and dates in the
// stored forms ("." decimal, "DD/MM/YYYY"), texts trimmed, Null empty.
QString value(const QVariant& v);

// The period month or year text as a whole number ("01" gives 1); raises
// mv::Error (type mismatch) for any other text.
int wholeNumber(const QString& text);

// One line of a slip exchange file without its line end: the form code as
// passed, the month and year as whole numbers, the correction, then one
// column for each of `cells`: the value of the record's cell of that name,
// or, for "0" and "", that text itself. The positions of the cells are found
// once for the column list and the field list the records of one schema
// share. Raises mv::Error for a cell the record lacks.
QString slipLine(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
                 const QString& month, const QString& year, int correction);
// The same with the text of each named cell given by `text` (the cell's
// index in `cells` and its value), for a kind that writes a code derived
// from a cell.
using CellText = QString (*)(qsizetype column, const QVariant& value);
QString slipLine(const QStringList& cells, const QString& formCode, const mv::Recordset& record,
                 const QString& month, const QString& year, int correction, CellText text);

// Shows "Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak
// Valid/Tidak Ditemukan" (INFORMASI).
void showBadFolder();

// Writes the text (Windows-1252) as the whole file, for its owner only,
// replacing an older one only once every byte is on disk. False after its
// one message naming the file and the reason.
bool write(const QString& path, const QString& text);

// The same for a file made as its lines are read, never held whole:
// `produce` hands the text to `add` piece by piece, and each run of pieces
// is encoded and written as it fills. A character the code page lacks
// raises from `add`, and an exception from `produce` leaves no file.
using TextSink = std::function<void(const QString& piece)>;
bool write(const QString& path, const std::function<void(const TextSink& add)>& produce);

// A business object's own connection; a failure to open it is the error of
// every later use.
class OwnConnection {
  public:
    OwnConnection();
    const mv::Connection& get() const;

  private:
    mv::Connection cn_;
    std::optional<mv::Error> openError_;
};

}  // namespace ExchangeFile
