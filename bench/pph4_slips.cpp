// Saves lottery-prize and deposit-interest slips of the PPh 4(2) family into
// one 2009 period through their classes, as their windows do (start, load,
// rates, status, old values, cells, save in one action): first into an
// empty period, then into the same period holding what the first run saved.
// Prints the saves per second of each run (the save alone: its action, from
// the slip's pUpdate to the commit) and the second's share of the first;
// then the deletions per second of slips of the full period. Last, share-sale
// slips over two stock exchanges saved into another period, then more into
// that full period: saves per second of both (the daily list's header and
// line of an exchange are found by lookups on indexed columns, so the full
// period keeps the pace). Then construction slips, the three modes in turn,
// saved into a third period, then as many more into that full period.
//
// Arguments: the number of slips per run, half of each kind (10,000 by
// default), the number of deletions (100), the share-sale slips of the first
// run (10,000) and of the second (1,000), the construction slips of each run
// (10,000); or "sizes" and the cost of a save of the first two kinds by the
// size of its period, or "empty" and their cost into an empty period
// (SaveCost.h).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113309.h"
#include "CF113310.h"
#include "CF113311.h"
#include "CF113316.h"
#include "DataSourceEntry.h"
#include "ReturnClasses.h"
#include "SaveCost.h"
#include "Sizes.h"
#include "TimedAction.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
const QString kName = QStringLiteral("PT BENCH");
const QString kAddress = QStringLiteral("JL. BENCH 1");
const QDate kDay(2009, 3, 15);

QString number(int i) {
    return QStringLiteral("%1/PPH4").arg(i, 6, 10, QLatin1Char('0'));
}

qint64 actionNs = 0;

template <class Step>
bool timed(const Step& step) {
    return bench::timedAction(actionNs, step);
}

template <class Slip>
void payee(Slip& slip, int i) {
    slip.aNoBukti(number(i));
    slip.aNPWPLT(QStringLiteral("987654324012000"));
    slip.aNMWPLT(QStringLiteral("PENERIMA %1").arg(i));
    slip.aALMLT(QStringLiteral("JL TEST 2"));
}

bool savePrize(int i) {
    CF113309 slip;
    slip.pCreateF113309Hdr(kNpwp, QStringLiteral("F113309"), QStringLiteral("02"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("113"), kName, kAddress, kDay);
    slip.pGetF113309(kNpwp, QStringLiteral("F113309"), QStringLiteral("02"), 3, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    payee(slip, i);
    slip.aB13(1000000.0 + i);
    slip.aB23(250000.0);
    slip.pHitPjk(1);
    return timed([&] { return slip.pUpdate(); });
}

bool saveInterest(int i) {
    CF113310 slip;
    slip.pCreateF113310Hdr(kNpwp, QStringLiteral("F113310"), QStringLiteral("03"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("113"), kName, kAddress, kDay, 1);
    slip.pGetF113310(kNpwp, QStringLiteral("F113310"), QStringLiteral("03"), 3, 2009, 0, QStringLiteral("-"));
    slip.pHitPjk(1);
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    payee(slip, i);
    slip.aB1A3(2000000.0 + i);
    slip.aOPTDN4(0);
    slip.aOPTLN4(1);
    slip.aB23(500000.0);
    slip.aB53(300000.0);
    slip.pHitPjk(1);
    return timed([&] { return slip.pUpdate(); });
}

bool removeSlip(int i) {
    if (i % 2) {
        CF113309 slip;
        return timed([&] {
            return slip.pDeleteF113309(kNpwp, QStringLiteral("F113309"), QStringLiteral("02"), 3, 2009, 0,
                                       number(i), QStringLiteral("113"));
        });
    }
    CF113310 slip;
    return timed([&] {
        return slip.pDeleteF113310(kNpwp, QStringLiteral("F113310"), QStringLiteral("03"), 3, 2009, 0,
                                   number(i), QStringLiteral("113"));
    });
}

bool saveShare(int i) {
    CF113311 slip;
    const QDate day(2009, 4, 15);
    slip.pCreateF113311Hdr(kNpwp, QStringLiteral("F113311"), QStringLiteral("04"), 4, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("113"), {}, kName, kAddress, day);
    slip.pGetF113311(kNpwp, QStringLiteral("F113311"), QStringLiteral("04"), 4, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    payee(slip, i);
    slip.aBursa(i % 2 ? QStringLiteral("JAKARTA") : QStringLiteral("SURABAYA"));
    slip.aB13(2000000000.0 + i);
    slip.aB23(500000000.0);
    slip.pHitPjk(1);
    return timed([&] { return slip.pUpdate(); });
}

bool saveConstruction(int i) {
    CF113316 slip;
    const QDate day(2009, 5, 15);
    slip.pCreateF113316Hdr(kNpwp, QStringLiteral("F113316"), QStringLiteral("06"), 5, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("113"), i % 3 + 1, kName, kAddress, day);
    slip.pGetF113316(kNpwp, QStringLiteral("F113316"), QStringLiteral("06"), 5, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    payee(slip, i);
    slip.aB13(10000000.0 + i);
    slip.aB23(5000000.0);
    slip.aB33(2000000.0);
    slip.pHitPjk(1);
    return timed([&] { return slip.pUpdate(); });
}

bool addReturn(int month, int year) {
    mv::ActionScope scope;
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
    return ret &&
           ret->createReturn(kNpwp, month, year, 0, kName, kAddress, QDate(year, month, 1).addMonths(1),
                             QDate(2009, 4, 10)) &&
           ret->load(kNpwp, month, year, 0) && ret->total() && ret->defaultRates() && ret->store() &&
           scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::saveCostAsked(argc, argv))
        return bench::saveCost(
            argc, argv,
            {[] {
                 mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
                 return addReturn(3, 2009);
             },
             [](int i) { return i % 2 ? savePrize(i) : saveInterest(i); }, &actionNs, 2, 3, 2009, number});
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {10000, 100, 10000, 1000, 10000});
    const int n = sizes.value(0, 10000);
    const int deletions = sizes.value(1, 100);
    const QList<int> shareRuns{sizes.value(2, 10000), sizes.value(3, 1000)};
    const int constructionRun = sizes.value(4, 10000);
    QTextStream out(stdout);
    bench::ageDataSourceEntry();
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    if (!addReturn(3, 2009) || !addReturn(4, 2009) || !addReturn(5, 2009)) {
        QTextStream(stderr) << "no return: " << messages->texts().join(QStringLiteral(" | ")) << '\n';
        return 1;
    }
    out << " run       slips in period   saves/s   of the first run\n";
    double first = 0;
    for (int run = 0; run < 2; ++run) {
        const int base = run * n;
        actionNs = 0;
        for (int i = 0; i < n; ++i) {
            const int k = base + i + 1;
            if (!(k % 2 ? savePrize(k) : saveInterest(k))) {
                QTextStream(stderr) << "save failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return 1;
            }
        }
        const double rate = n / (actionNs / 1e9);
        if (run == 0) first = rate;
        out << (run == 0 ? " empty " : " full  ") << QString::number(base).rightJustified(17)
            << QString::number(rate, 'f', 0).rightJustified(10)
            << QString::number(rate / first * 100, 'f', 0).rightJustified(18) << " %" << Qt::endl;
    }
    actionNs = 0;
    for (int i = 0; i < deletions; ++i)
        if (!removeSlip(2 * n - i)) {
            QTextStream(stderr) << "deletion failed: " << messages->texts().join(QStringLiteral(" | "))
                                << '\n';
            return 1;
        }
    out << " deletions from " << 2 * n << " slips: " << QString::number(deletions / (actionNs / 1e9), 'f', 0)
        << " per second" << Qt::endl;
    out << " share sales over two exchanges   slips in period   saves/s   of the first run\n";
    double shareFirst = 0;
    int saved = 0;
    for (int run = 0; run < 2; ++run) {
        actionNs = 0;
        const int base = saved;
        for (int i = 0; i < shareRuns[run]; ++i) {
            if (!saveShare(2 * n + 1 + saved)) {
                QTextStream(stderr) << "share-sale save failed: "
                                    << messages->texts().join(QStringLiteral(" | ")) << '\n';
                return 1;
            }
            ++saved;
        }
        const double rate = shareRuns[run] / (actionNs / 1e9);
        if (run == 0) shareFirst = rate;
        out << (run == 0 ? " empty                          " : " full                           ")
            << QString::number(base).rightJustified(17) << QString::number(rate, 'f', 0).rightJustified(10)
            << QString::number(rate / shareFirst * 100, 'f', 0).rightJustified(18) << " %" << Qt::endl;
    }
    out << " construction, three modes        slips in period   saves/s   of the first run\n";
    double constructionFirst = 0;
    for (int run = 0; run < 2; ++run) {
        actionNs = 0;
        const int base = run * constructionRun;
        // The family's slips share one numbering: the construction slips
        // take the numbers after the share sales'.
        for (int i = 0; i < constructionRun; ++i)
            if (!saveConstruction(2 * n + shareRuns[0] + shareRuns[1] + base + i + 1)) {
                QTextStream(stderr) << "construction save failed: "
                                    << messages->texts().join(QStringLiteral(" | ")) << '\n';
                return 1;
            }
        const double rate = constructionRun / (actionNs / 1e9);
        if (run == 0) constructionFirst = rate;
        out << (run == 0 ? " empty                          " : " full                           ")
            << QString::number(base).rightJustified(17) << QString::number(rate, 'f', 0).rightJustified(10)
            << QString::number(rate / constructionFirst * 100, 'f', 0).rightJustified(18) << " %" << Qt::endl;
    }
    mv::setClock(nullptr);
    return 0;
}
