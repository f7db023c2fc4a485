// Saves domestic-shipping slips of the PPh 15 family (the four variants in
// turn) into one 2009 period through CF113313, as its window does (start,
// load, status, rate, old values, cells, then in one action the save with
// its carry into the return; the window's list line follows in an action of
// its own, outside the figure): first into an empty period, then as many
// more into the same period holding what the first run saved. Prints the
// saves per second of each run (the save's action alone) and the second's
// share of the first; then the deletions per second, each with its
// after-delete step in one action, from the full period.
//
// Arguments: the number of slips per run (10,000 by default) and the number
// of deletions (100); or "sizes" and the cost of a save by the size of its
// period, or "empty" and its cost into an empty period (SaveCost.h).

#include <QCoreApplication>
#include <QTextStream>

#include "CD113209.h"
#include "CF113313.h"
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

QString number(int i) {
    return QStringLiteral("%1/PPH15").arg(i, 6, 10, QLatin1Char('0'));
}

// The chapter of D113209 the window lists a variant in.
int chapterOf(int variant) {
    return variant == 4 ? 0 : 1;
}

qint64 actionNs = 0;

bool save(int i) {
    const int variant = i % 4 + 1;
    CF113313 slip;
    slip.pCreateF113313Hdr(kNpwp, kName, 3, 2009, 0, QString(),
                           QStringLiteral("%1;%2;%3;;;;3;2009;0;15/03/2009;%4;;0;0;0;")
                               .arg(kNpwp, kName, kAddress)
                               .arg(variant));
    slip.pGetF113313(kNpwp, QString(), 3, 2009, 0);
    slip.pAssignStatus(true, false, false);
    slip.getTaxRate();
    slip.pAssignOldValues();
    slip.pHitPjk(1);
    slip.aNoBukti(number(i));
    slip.aNPWPLT(QStringLiteral("987654324012000"));
    slip.aNMWPLT(QStringLiteral("PT KAPAL %1").arg(i));
    slip.aALMLT(QStringLiteral("JL PELABUHAN 2"));
    slip.aTarif(1.2);
    slip.ajmlBruto(1000000.0 + i);
    slip.pHitPjk(1);
    const double gross = slip.rs15Form().value(QStringLiteral("JMLBRUTO")).toDouble();
    const double tax = slip.rs15Form().value(QStringLiteral("PPHDIPTG")).toDouble();
    if (!bench::timedAction(actionNs, [&] { return slip.pUpdate(); })) return false;
    // The window's list line, outside the figure: the deletions below find it.
    mv::ActionScope scope;
    CD113209 list;
    return list.pCreateD113209Br(kNpwp, 3, 2009, 0, chapterOf(variant), number(i), QStringLiteral("3;2009"),
                                 QStringLiteral("987654324012000;PT KAPAL;%1;%2;%3")
                                     .arg(number(i))
                                     .arg(gross, 0, 'f', 0)
                                     .arg(tax, 0, 'f', 0),
                                 0, number(i)) &&
           scope.commit();
}

bool remove(int i) {
    CF113313 slip;
    const QString form = QStringLiteral("F113313");
    const QString kind = QStringLiteral("02");
    const QString taxKind = QStringLiteral("118");
    return bench::timedAction(actionNs, [&] {
        return slip.pDeleteF113313(kNpwp, form, kind, 3, 2009, 0, number(i), taxKind, chapterOf(i % 4 + 1)) &&
               slip.pUpdAfterDelete(kNpwp, form, kind, 3, 2009, 0, number(i), taxKind);
    });
}

bool addReturn() {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    mv::Connection::current().execute(
        QStringLiteral("INSERT OR REPLACE INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) "
                       "VALUES (15, '000000', '/PPH15')"));
    mv::ActionScope scope;
    auto ret = ReturnClasses::instance().create(QStringLiteral("F113205"));
    return ret &&
           ret->createReturn(kNpwp, 3, 2009, 0, kName, kAddress, QDate(2009, 4, 1), QDate(2009, 4, 10)) &&
           ret->load(kNpwp, 3, 2009, 0) && ret->total() && ret->defaultRates() && ret->store() &&
           scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::saveCostAsked(argc, argv))
        return bench::saveCost(argc, argv, {addReturn, save, &actionNs, 4, 3, 2009, number});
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
    if (!addReturn()) {
        QTextStream(stderr) << "no return: " << messages->texts().join(QStringLiteral(" | ")) << '\n';
        return 1;
    }
    out << " run       slips in period   saves/s   of the first run\n";
    double first = 0;
    for (int run = 0; run < 2; ++run) {
        const int base = run * n;
        actionNs = 0;
        for (int i = 0; i < n; ++i)
            if (!save(base + i + 1)) {
                QTextStream(stderr) << "save failed: " << messages->texts().join(QStringLiteral(" | "))
                                    << '\n';
                return 1;
            }
        const double rate = n / (actionNs / 1e9);
        if (run == 0) first = rate;
        out << (run == 0 ? " empty " : " full  ") << QString::number(base).rightJustified(17)
            << QString::number(rate, 'f', 0).rightJustified(10)
            << QString::number(rate / first * 100, 'f', 0).rightJustified(18) << " %" << Qt::endl;
    }
    actionNs = 0;
    for (int i = 0; i < deletions; ++i)
        if (!remove(2 * n - i)) {
            QTextStream(stderr) << "deletion failed: " << messages->texts().join(QStringLiteral(" | "))
                                << '\n';
            return 1;
        }
    out << " deletions with after-delete from " << 2 * n
        << " slips: " << QString::number(deletions / (actionNs / 1e9), 'f', 0) << " per second" << Qt::endl;
    mv::setClock(nullptr);
    return 0;
}
