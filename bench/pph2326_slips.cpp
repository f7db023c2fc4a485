// Saves PPh 26 slips and final PPh 23 slips into one period of the PPh
// 23/26 family through their classes, as their windows do (start, load,
// tariff, status, old values, cells, save in one action), first into an
// empty period, then into the same period holding what the first run saved.
// Prints saves per second of each run (the save alone: its action, from the
// slip's pUpdate to the commit) and the second's share of the first, and the
// rate of the whole cycle from start to commit.
//
// Arguments: the number of slips of each kind per run (10,000 by default);
// or "sizes" and the cost of a save by the size of its period; or "empty"
// and the cost of a PPh 23 slip save (2009 layout) into an empty period
// (SaveCost.h).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113306_2009.h"
#include "CF113307.h"
#include "CF113308.h"
#include "DataSourceEntry.h"
#include "SaveCost.h"
#include "Sizes.h"
#include "TimedAction.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
const QDate kDay(2009, 3, 31);

QString number(int i) {
    return QStringLiteral("%1/PPH23").arg(i, 6, 10, QLatin1Char('0'));
}

qint64 saveNs = 0;

// The save alone, as the window's handler runs it.
template <class Slip>
bool timedSave(Slip& slip) {
    return bench::timedAction(saveNs, [&] { return slip.pUpdate(); });
}

bool savePph26(int i) {
    CF113308 slip;
    slip.pCreateF113308Hdr(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("114"), {}, QStringLiteral("PT BENCH"),
                           QStringLiteral("JL. BENCH 1"), kDay);
    slip.pGetF113308(kNpwp, QStringLiteral("F113308"), QStringLiteral("05"), 3, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    slip.aNoBukti(number(i));
    slip.aNPWPLT(QStringLiteral("888888888888000"));
    slip.aNMWPLT(QStringLiteral("PAYEE %1").arg(i));
    slip.aALMLT(QVariant(QStringLiteral("1 MAIN STREET")));
    slip.aTGL_POTONG(kDay);
    slip.aA52(1000000.0 + i);
    slip.aA82(2000000.0);
    slip.aA83(25.0);
    slip.pHitPjk(1);
    return timedSave(slip);
}

// A PPh 23 slip of the 2009 layout: dividends and a services line.
bool savePph23(int i) {
    CF113306_2009 slip;
    slip.pCreateF113306_2009Hdr(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), 3, 2009, 0,
                                QStringLiteral("-"), QStringLiteral("114"), {}, QStringLiteral("PT BENCH"),
                                QStringLiteral("JL. BENCH 1"), kDay);
    slip.pGetF113306_2009(kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), 3, 2009, 0,
                          QStringLiteral("-"), QStringLiteral("114"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    slip.aNoBukti(number(i));
    slip.aNPWPLT(QStringLiteral("098765432109000"));
    slip.aNMWPLT(QStringLiteral("CV PENERIMA %1").arg(i));
    slip.aALMLT(QVariant(QStringLiteral("JL SAMPING 2")));
    slip.aTGL_POTONG(kDay);
    slip.aA13(1000000.0 + i);
    slip.aA63a(2000000.0);
    slip.aA64a(33.33);
    slip.pHitPjk(1);
    return timedSave(slip);
}

bool saveFinal(int i) {
    CF113307 slip;
    slip.pCreateF113307Hdr(kNpwp, QStringLiteral("F113307"), QStringLiteral("04"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("114"), {}, QStringLiteral("PT BENCH"),
                           QStringLiteral("JL. BENCH 1"), kDay);
    slip.pGetF113307(kNpwp, QStringLiteral("F113307"), QStringLiteral("04"), 3, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    slip.aNoBukti(number(i));
    slip.aNPWPLT(QStringLiteral("777777777777000"));
    slip.aNMWPLT(QStringLiteral("ANGGOTA %1").arg(i));
    slip.aJMLPHSL(500000.0 + i);
    slip.pHitPjk(1);
    return timedSave(slip);
}

bool addReturn() {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    cf113203_2009 ret;
    return ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 3, 2009, 0,
                                 QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 4, 10),
                                 QStringLiteral("PT BENCH"), QStringLiteral("JL. BENCH 1"),
                                 QDate(2009, 4, 10)) &&
           ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("114")) &&
           ret.pHitPjk3203(1) && ret.pUpdate();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArrayView(argv[1]) == "empty")
        return bench::saveCost(argc, argv,
                               {[] {
                                    mv::test::loadServiceTables();
                                    return addReturn();
                                },
                                savePph23, &saveNs, 1, 3, 2009, number});
    if (argc > 1 && QByteArrayView(argv[1]) == "sizes")
        return bench::saveCost(argc, argv,
                               {addReturn, [](int i) { return i % 2 ? savePph26(i) : saveFinal(i); }, &saveNs,
                                2, 3, 2009, number});
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int n = bench::sizes(argc, argv, {10000}).first();
    QTextStream out(stdout);
    bench::ageDataSourceEntry();
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    if (!addReturn()) {
        QTextStream(stderr) << "no return: " << messages->texts().join(QStringLiteral(" | ")) << '\n';
        return 1;
    }
    out << " run       slips in period   PPh 26 saves/s   final saves/s   of the first run   cycles/s\n";
    double first26 = 0, firstFinal = 0;
    for (int run = 0; run < 2; ++run) {
        const int base = run * n;
        QElapsedTimer t;
        t.start();
        saveNs = 0;
        for (int i = 0; i < n; ++i)
            if (!savePph26(2 * (base + i) + 1)) {
                QTextStream(stderr) << "save failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return 1;
            }
        const double rate26 = n / (saveNs / 1e9);
        double cycleNs = t.nsecsElapsed();
        t.restart();
        saveNs = 0;
        for (int i = 0; i < n; ++i)
            if (!saveFinal(2 * (base + i) + 2)) {
                QTextStream(stderr) << "save failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return 1;
            }
        const double rateFinal = n / (saveNs / 1e9);
        cycleNs += t.nsecsElapsed();
        if (run == 0) {
            first26 = rate26;
            firstFinal = rateFinal;
        }
        out << (run == 0 ? " empty " : " full  ") << QString::number(2 * base).rightJustified(17)
            << QString::number(rate26, 'f', 0).rightJustified(19)
            << QString::number(rateFinal, 'f', 0).rightJustified(16)
            << QStringLiteral("%1 / %2")
                   .arg(rate26 / first26 * 100, 0, 'f', 0)
                   .arg(rateFinal / firstFinal * 100, 0, 'f', 0)
                   .rightJustified(19)
            << " %" << QString::number(2 * n / (cycleNs / 1e9), 'f', 0).rightJustified(11) << Qt::endl;
    }
    mv::setClock(nullptr);
    return 0;
}
