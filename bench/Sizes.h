#pragma once
// The sizes a benchmark runs at: its arguments from `first` on, else its
// defaults.

#include <QList>
#include <QString>
#include <initializer_list>

namespace bench {

inline QList<int> sizes(int argc, char** argv, std::initializer_list<int> defaults, int first = 1) {
    QList<int> out;
    for (int i = first; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]).toInt();
    return out.isEmpty() ? QList<int>(defaults) : out;
}

}  // namespace bench
