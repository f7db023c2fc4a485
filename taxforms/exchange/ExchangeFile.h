#pragma once
// What the writers of the exchange files share: the stored forms of values
// in a line, the one write of a whole file, and their own connection.

#include <QString>
#include <QVariant>
#include <optional>

#include "mv/Database.h"

namespace ExchangeFile {

// The text of a stored value in an exchange file: numbers and dates in the
// stored forms ("." decimal, "DD/MM/YYYY"), texts trimmed, Null empty.
QString value(const QVariant& v);

// The period month or year text as a whole number ("01" gives 1); raises
// mv::Error (type mismatch) for any other text.
int wholeNumber(const QString& text);

// Shows "Lokasi Atau Tempat Penyimpanan Data Yang Akan Diekspor Tidak
// Valid/Tidak Ditemukan" (INFORMASI).
void showBadFolder();

// Writes the text (Windows-1252) as the whole file, for its owner only,
// replacing an older one only once every byte is on disk. False after its
// one message naming the file and the reason.
bool write(const QString& path, const QString& text);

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
