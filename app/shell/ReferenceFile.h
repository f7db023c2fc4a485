#pragma once
// The lines of a reference file as the release ships them: Windows-1252
// text, one record a line, lines ended by CR LF. The line break after the
// last line ends that line; an empty line after it is a line of its own.

#include <QString>
#include <QStringList>
#include <optional>

namespace ReferenceFile {

// Nothing when the file cannot be opened or read.
std::optional<QStringList> readLines(const QString& path);

// Windows-1252 bytes as text.
QString fromWindows1252(const QByteArray& bytes);

}  // namespace ReferenceFile
