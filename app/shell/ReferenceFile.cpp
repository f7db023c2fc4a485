#include "ReferenceFile.h"

#include <QFile>

namespace ReferenceFile {

QString fromWindows1252(const QByteArray& bytes) {
    // 0x80 to 0x9F differ from Latin-1; 0 marks the five unassigned bytes,
    // which are kept as the control characters Latin-1 gives them.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && high[b - 0x80] != 0)
            text.append(QChar(high[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}

std::optional<QStringList> readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    QStringList lines = fromWindows1252(bytes).split(u'\n');
    // The break after the last line ends it rather than starting another.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

}  // namespace ReferenceFile
