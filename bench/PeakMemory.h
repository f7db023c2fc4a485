#pragma once
// The memory a step of a benchmark takes at its peak: the process's peak
// resident size is reset before the step, and what it reached above the
// resident size at the start is read after it (Linux).

#include <malloc.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

namespace bench {

class PeakMemory {
  public:
    PeakMemory() {
        // What earlier steps freed goes back to the system first, so that
        // the step's own memory is what raises the peak.
        malloc_trim(0);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly)) reset.write("5");
        start_ = kilobytes("VmRSS:");
    }
    // What a benchmark prints beside its memory figures: the reset makes an
    // outer measure of the whole process read too little.
    static const char* note() {
        return "(peak memory: above the resident size at the step's start; each step clears the kernel's "
               "peak mark, so GNU time and other outer measures of the process report too little)\n";
    }
    // Kilobytes above the resident size at the start, or -1 where unknown.
    qint64 peakKb() const {
        const qint64 peak = kilobytes("VmHWM:");
        return peak < 0 || start_ < 0 ? -1 : peak - start_;
    }

  private:
    static qint64 kilobytes(const char* key) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
        return -1;
    }
    qint64 start_ = -1;
};

// The time and the peak memory of one step; `ok` stays true only while
// every step measured answers true.
struct StepCost {
    qint64 ns = 0;
    qint64 peakKb = 0;
};

template <typename F>
StepCost costOf(F&& step, bool& ok) {
    PeakMemory memory;
    QElapsedTimer t;
    t.start();
    ok = step() && ok;
    const qint64 ns = t.nsecsElapsed();
    return {ns, memory.peakKb()};
}

}  // namespace bench
