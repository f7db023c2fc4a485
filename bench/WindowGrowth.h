#pragma once
// What the slip windows' benchmarks share: a window's saves into an empty
// period against its saves into a period filled to each size given, the two
// alternated in rounds so that a machine whose load changes weighs on both
// alike, and the lines each size prints:
//
//     <window>: <saves> saves into an empty period: <rate> saves/s
//     <window>: <saves> saves into a period holding <size> slips<more>: <rate> saves/s (ratio <full/empty>)
//     <window>: growth of a save from an empty period to <size> slips: <empty rate/full rate>
//
// The full period is filled up to each size in turn (the saves measured at
// one size stay in it for the next); the empty one keeps every save made
// into it, a few thousand at most.

#include <QList>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace bench {

struct WindowSaves {
    QString window;
    int saves = 1000;  // into each period at each size
    int rounds = 5;
    // The seconds `count` saves numbered from `first` + 1 into the empty or
    // the full period take.
    std::function<double(bool full, int first, int count)> save;
    // Adds `count` slips to the full period, one numbered `first` + 1 saved
    // through the window, the rest copies of it.
    std::function<void(int first, int count)> fill;
    // Slip numbers are unique over the year: the empty period's saves are
    // numbered from `numbers` + 1, the fills' from `numbers` + 100,001, the
    // full period's saves from `numbers` + 200,001.
    int numbers = 0;
    // What else the full period holds (" and 1000 payments").
    QString more;
};

// The slips the full period holds after the sizes (the fills and the saves
// measured into it), and the saves made into the empty one.
struct WindowTotals {
    int full = 0, empty = 0;
};

inline WindowTotals windowGrowth(QTextStream& out, const WindowSaves& w, const QList<int>& sizes) {
    WindowTotals held;
    const int rounds = std::clamp(w.rounds, 1, std::max(1, w.saves));
    int emptyNext = w.numbers, fillNext = w.numbers + 100000, fullNext = w.numbers + 200000;
    for (const int size : sizes) {
        if (size > held.full) w.fill(fillNext++, size - held.full);
        held.full = std::max(held.full, size);
        double empty = 0, full = 0;
        for (int r = 0; r < rounds; ++r) {
            const int count = w.saves / rounds + (r < w.saves % rounds ? 1 : 0);
            empty += w.save(false, emptyNext, count);
            full += w.save(true, fullNext, count);
            emptyNext += count;
            fullNext += count;
        }
        held.full += w.saves;
        held.empty += w.saves;
        const double emptyRate = w.saves / empty, fullRate = w.saves / full;
        out << w.window << ": " << w.saves << " saves into an empty period: " << emptyRate << " saves/s\n";
        out << w.window << ": " << w.saves << " saves into a period holding " << size << " slips" << w.more
            << ": " << fullRate << " saves/s (ratio " << fullRate / emptyRate << ")\n";
        out << w.window << ": growth of a save from an empty period to " << size
            << " slips: " << emptyRate / fullRate << "\n";
        out.flush();
    }
    return held;
}

}  // namespace bench
