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
// Or the cost of a save into an empty period, where the save's own work
// weighs most: `saves` saves through the class into a fresh period, against
// the very statements they ran, captured as they ran and replayed on a copy
// of the database as it stood before them, each text prepared once. The
// class and the replay take turns in rounds of 50 saves, so that a busy
// moment slows both alike. Prints each run and the best of them.
//
//     bench_<family> empty [saves] [runs]          (500; 3)
//
// The database lies where the temporary folder is: TMPDIR=/dev/shm for
// tmpfs, a folder on disk otherwise.

#include <QTextStream>
#include <algorithm>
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

// Whether the program was asked for the cost of a save ("sizes" or "empty").
inline bool saveCostAsked(int argc, char** argv) {
    return argc > 1 && (QByteArrayView(argv[1]) == "sizes" || QByteArrayView(argv[1]) == "empty");
}

inline int emptyPeriodCost(int argc, char** argv, const SaveCostFamily& f) {
    constexpr int kRound = 50;
    const int saves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int runs = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 3;
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << " run   saves   us/save   replay us/save   statements/save   ratio   cpu us/save"
           "   cpu replay us/save   cpu ratio\n";
    double best = 0, bestCpu = 0;
    for (int run = 1; run <= runs; ++run) {
        mv::ScopedScriptedMessages messages;
        FreshDatabase db;
        const auto failed = [&](const char* what) {
            QTextStream(stderr) << what << ": " << messages->texts().join(QStringLiteral(" | ")) << '\n';
            return 1;
        };
        if (!f.setUp()) return failed("no return");
        Replay replay(db.copyForFloor());
        *f.ns = 0;
        const qint64 cpuBefore = cpuNs;
        qint64 replayNs = 0, replayCpuNs = 0;
        qsizetype statements = 0;
        for (int from = 1; from <= saves; from += kRound) {
            Capture capture;
            for (int i = from; i < std::min(from + kRound, saves + 1); ++i)
                if (!f.save(i)) return failed("save failed");
            capture.stop();
            statements += capture.timedStatements();
            qint64 cpu = 0;
            try {
                replayNs += capture.replayNs(replay, &cpu);
            } catch (const std::exception& e) {
                QTextStream(stderr) << e.what() << '\n';
                return 1;
            }
            replayCpuNs += cpu;
        }
        const double ratio = double(*f.ns) / double(replayNs);
        const double cpuRatio = double(cpuNs - cpuBefore) / double(replayCpuNs);
        if (best == 0 || ratio < best) best = ratio;
        if (bestCpu == 0 || cpuRatio < bestCpu) bestCpu = cpuRatio;
        out << QString::number(run).rightJustified(4) << QString::number(saves).rightJustified(8)
            << figure(*f.ns / 1e3 / saves, 10) << figure(replayNs / 1e3 / saves, 17)
            << figure(double(statements) / saves, 18) << figure(ratio, 8)
            << figure((cpuNs - cpuBefore) / 1e3 / saves, 14) << figure(replayCpuNs / 1e3 / saves, 21)
            << figure(cpuRatio, 12) << Qt::endl;
    }
    out << " best ratio " << figure(best, 0) << ", cpu " << figure(bestCpu, 0) << Qt::endl;
    return 0;
}

inline int saveCost(int argc, char** argv, const SaveCostFamily& f) {
    if (QByteArrayView(argv[1]) == "empty") return emptyPeriodCost(argc, argv, f);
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
