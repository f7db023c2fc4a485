#pragma once
// The cost of one save of a slip class as its period fills: for each size,
// a fresh database whose period holds that many slips (the first of each
// kind saved through the class, the rest copies of them through the store),
// then `saves` more saves through the class, each timed as its window's
// handler runs it. Their statements are captured as they run and replayed
// straight on SQLite on a copy of the database as it stood before them.
// Prints the microseconds per save, those of its replay, their ratio and the
// save's growth from the first size; then the processor time per save, its
// growth, that of its replay and their ratio, which a loaded machine does
// not inflate.
//
//     bench_<family> sizes [saves] [size ...]     (300; 1,000 10,000 100,000)
//
// The database lies where the temporary folder is: TMPDIR=/dev/shm for
// tmpfs, a folder on disk otherwise.

#include <QTextStream>
#include <functional>
#include <stdexcept>

#include "SizeRun.h"
#include "StatementCapture.h"
#include "StoreCopies.h"
#include "TimedAction.h"
#include "mv/MessageService.h"

namespace bench {

struct SaveCostFamily {
    // The return (and whatever else) the period's slips need.
    std::function<bool()> setUp;
    // One save of slip `i` through the class, its action through
    // timedAction into `*ns`; the kind of slip follows i % kinds.
    std::function<bool(int i)> save;
    qint64* ns;
    int kinds;
    int month, year;
    // The number slip `i` is stored under.
    std::function<QString(int i)> number;
};

inline int saveCost(int argc, char** argv, const SaveCostFamily& f) {
    // After the word "sizes": the saves, then the sizes.
    const int saves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    Growth cpuGrowth;
    return eachSize(
        argc > 3 ? argc - 2 : 1, argc > 3 ? argv + 2 : argv, {1000, 10000, 100000},
        " slips in period   us/save   replay us/save   ratio   growth   cpu us/save   cpu growth"
        "   cpu replay us/save   cpu ratio\n",
        [&](int n, QTextStream& out, Growth& growth) {
            mv::ScopedScriptedMessages messages;
            FreshDatabase db;
            const auto failed = [&](const char* what) {
                QTextStream(stderr) << what << ": " << messages->texts().join(QStringLiteral(" | ")) << '\n';
                return false;
            };
            if (!f.setUp()) return failed("no return");
            for (int i = 1; i <= f.kinds; ++i)
                if (!f.save(i)) return failed("save failed");
            for (int i = 1; i <= f.kinds; ++i)
                copySlip(db.connection(), f.month, f.year, f.number(i), (n - f.kinds) / f.kinds, f.kinds);
            const QString copy = db.copyForFloor();
            *f.ns = 0;
            const qint64 cpuBefore = cpuNs;
            Capture capture;
            for (int i = 0; i < saves; ++i)
                if (!f.save(f.kinds + 1 + i)) return failed("save failed");
            capture.stop();
            const double us = *f.ns / 1e3 / saves;
            const double cpuUs = (cpuNs - cpuBefore) / 1e3 / saves;
            double replayUs = 0;
            qint64 replayCpuNs = 0;
            try {
                replayUs = capture.replayNs(copy, &replayCpuNs) / 1e3 / saves;
            } catch (const std::exception& e) {
                QTextStream(stderr) << e.what() << '\n';
                return false;
            }
            out << QString::number(n).rightJustified(16) << figure(us, 10) << figure(replayUs, 17)
                << figure(us / replayUs, 8) << figure(growth(us), 9) << figure(cpuUs, 14)
                << figure(cpuGrowth(cpuUs), 13) << figure(replayCpuNs / 1e3 / saves, 21)
                << figure(cpuUs / (replayCpuNs / 1e3 / saves), 12) << Qt::endl;
            return true;
        });
}

}  // namespace bench
