#pragma once
// The return printout benchmarks: stored returns printed directly through
// the print dispatcher into a PDF folder, half of them in the older layout
// and half in the 2009 one, the layout test and the signer lookups
// included; each layout timed on its own, then the whole.

#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QTemporaryDir>
#include <QTextStream>

#include "COutputPPh.h"
#include "mv/MessageService.h"
#include "mv/report/PrintSink.h"

namespace returnbench {

struct Period {
    int month, year, corr;
};

// Months 1 to 10 of `olderYear` (older layout) and of 2009 by turns, each
// with as many corrections as the count asks.
inline QList<Period> periods(int returns, int olderYear) {
    QList<Period> out;
    for (int i = 0; i < returns; ++i) {
        const bool l2009 = i % 2 == 1;
        const int n = i / 2;
        out.push_back({n % 10 + 1, l2009 ? 2009 : olderYear, n / 10});
    }
    return out;
}

// Prints every period's return and says returns per second.
inline void printTimed(const QString& npwp, const QString& form, const QList<Period>& periods,
                       const mv::ScriptedMessages& messages) {
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    double seconds[2] = {0, 0};
    int counts[2] = {0, 0};
    for (const bool l2009 : {false, true}) {
        QElapsedTimer t;
        t.start();
        for (const Period& p : periods) {
            if ((p.year == 2009) != l2009) continue;
            COutputPPh out;
            out.pCetakSPTLNG(npwp, form, p.month, p.year, QStringLiteral("-"), p.corr);
            ++counts[l2009];
        }
        seconds[l2009] = t.nsecsElapsed() / 1e9;
    }
    const double sec = seconds[0] + seconds[1];
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    QTextStream(stdout) << periods.size() << " returns printed to PDF (" << files
                        << " files): " << qRound(periods.size() / sec) << " returns/s; older layout "
                        << qRound(counts[0] / seconds[0]) << "/s, 2009 layout "
                        << qRound(counts[1] / seconds[1]) << "/s (" << messages.shown().size()
                        << " messages)\n";
    mv::report::setPrintSink(nullptr);
}

}  // namespace returnbench
