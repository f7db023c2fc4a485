#pragma once
// The lines of a reference file as the release ships them: Windows-1252
// text, one record a line, lines ended by CR LF. The line break after the
// last line ends that line; an empty line after it is a line of its own.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ReferenceFile {

// Nothing when the file cannot be opened or read. `complete` tells whether
// the last line has its line break: a file without it was cut short.
std::optional<QStringList> readLines(const QString& path, bool* complete = nullptr);

// The four reference tables a new database lacks, each with its file.
enum class Table { PaymentCodes, ServicesPer178, ServicesPer70, ServicesPmk244 };

// Loads the table from its file in the application folder unless it holds
// rows already; false, after the loader's message, when it cannot be
// loaded. The load lands whole or leaves no table. `fileExists` tells
// whether the file is there (a plain file test when not given). A payment
// code table that an earlier start loaded gets the file's pairs it lacks,
// and so does the recap's table of old-code and payment-type pairs.
bool load(Table table, const std::function<bool(const QString&)>& fileExists = {});

}  // namespace ReferenceFile
