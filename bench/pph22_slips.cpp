// Saves PPh 22 import collection slips into one 2009 period through their
// class, as the slip window does (start, load, rates, status, old values,
// cells, save in one action): first into an empty period, then as many more
// into the same period holding what the first run saved. Prints the saves
// per second of each run (the save alone: its action, from the slip's
// pUpdate to the commit) and the second's share of the first; then the
// deletions per second of slips of the full period. Each save writes the
// slip row, the counter, one list line and the list header, and the return.
//
// Arguments: the number of slips per run (10,000 by default) and the number
// of deletions (100); or "sizes" and the cost of a save by the size of its
// period, or "empty" and its cost into an empty period (SaveCost.h).

#include <QCoreApplication>
#include <QTextStream>

#include "CF113303.h"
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
    return QStringLiteral("%1/PPH22").arg(i, 6, 10, QLatin1Char('0'));
}

qint64 actionNs = 0;

bool saveImport(int i) {
    CF113303 slip;
    slip.pCreateF113303Hdr(kNpwp, QStringLiteral("F113303"), QStringLiteral("02"), 3, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("112"), kName, kAddress, kDay);
    slip.pGetF113303(kNpwp, QStringLiteral("F113303"), QStringLiteral("02"), 3, 2009, 0, QStringLiteral("-"));
    slip.getTaxRate();
    slip.pAssignStatus(true, false, false);
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    slip.aNoBukti(number(i));
    slip.aNPWPLT(i % 5 ? QStringLiteral("987654324012000") : QStringLiteral("000000000123000"));
    slip.aNMWPLT(QStringLiteral("IMPORTIR %1").arg(i));
    slip.aALMLT(QStringLiteral("JL PELABUHAN 2"));
    slip.aTGL_POTONG(kDay);
    slip.aJnsBrg(QStringLiteral("MESIN"));
    slip.aB1(1000000.0 + i);
    slip.aB3a3(1000000.0 + i);
    slip.aB3b3(i % 3 ? 0.0 : 500000.0);
    slip.pHitPjk(1);
    return bench::timedAction(actionNs, [&] { return slip.pUpdate(); });
}

bool removeImport(int i) {
    CF113303 slip;
    return bench::timedAction(actionNs, [&] {
        return slip.pDeleteF113303(kNpwp, QStringLiteral("F113303"), QStringLiteral("02"), 3, 2009, 0,
                                   number(i), QStringLiteral("112"));
    });
}

bool addReturn() {
    mv::ActionScope scope;
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
    if (!ret) return false;
    ret->setAgentKind(QStringLiteral("Pemungut"));
    return ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), QDate(2009, 4, 10)) &&
           ret->load(kNpwp, 3, 2009, 0) && ret->total() && ret->defaultRates() && ret->store() &&
           scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::saveCostAsked(argc, argv))
        return bench::saveCost(
            argc, argv,
            {[] {
                 mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
                 return addReturn();
             },
             saveImport, &actionNs, 1, 3, 2009, number});
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {10000, 100});
    const int n = sizes.value(0, 10000);
    const int deletions = sizes.value(1, 100);
    QTextStream out(stdout);
    bench::ageDataSourceEntry();
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    if (!addReturn()) {
        QTextStream(stderr) << "no return: " << messages->texts().join(QStringLiteral(" | ")) << '\n';
        return 1;
    }
    out << " import slips   slips in period   saves/s   of the first run\n";
    double first = 0;
    for (int run = 0; run < 2; ++run) {
        const int base = run * n;
        actionNs = 0;
        for (int i = 0; i < n; ++i)
            if (!saveImport(base + i + 1)) {
                QTextStream(stderr) << "save failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return 1;
            }
        const double rate = n / (actionNs / 1e9);
        if (run == 0) first = rate;
        out << (run == 0 ? " empty        " : " full         ") << QString::number(base).rightJustified(17)
            << QString::number(rate, 'f', 0).rightJustified(10)
            << QString::number(rate / first * 100, 'f', 0).rightJustified(18) << " %" << Qt::endl;
    }
    actionNs = 0;
    for (int i = 0; i < deletions; ++i)
        if (!removeImport(2 * n - i)) {
            QTextStream(stderr) << "deletion failed: " << messages->texts().join(QStringLiteral(" | "))
                                << '\n';
            return 1;
        }
    out << " deletions from " << 2 * n << " slips: " << QString::number(deletions / (actionNs / 1e9), 'f', 0)
        << " per second" << Qt::endl;
    mv::setClock(nullptr);
    return 0;
}
