// Creates, computes and saves PPh 21 slips into one period through the slip
// class, as the slip window does, and prints the rate. Each save is one
// transaction: the slip, the counter, the list line, the list totals and the
// return.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113201.h"
#include "CF113301.h"
#include "Pph21Period.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;

    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    // What start-up adds: the brackets of the 2008 law.
    cn.execute(
        QStringLiteral("CREATE TABLE SETTING_PS_17_UU36 (LAPISAN_0 DOUBLE, LAPISAN_1 DOUBLE, "
                       "LAPISAN_2 DOUBLE, LAPISAN_3 DOUBLE)"));
    cn.execute(QStringLiteral("INSERT INTO SETTING_PS_17_UU36 VALUES (0, 50000000, 250000000, 500000000)"));
    cn.execute(
        QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, KODE_FORM) "
                       "VALUES (1736, 'Lapisan1', 5, '-'), (1736, 'Lapisan2', 15, '-'), "
                       "(1736, 'Lapisan3', 25, '-'), (1736, 'Lapisan4', 30, '-')"));
    const QString npwp = bench::kNpwp;
    const QString provisional = QStringLiteral("TempleteKodeNoBukti");
    bench::createMarchReturn(QStringLiteral("JL. BENCH 1"));

    qint64 saveNs = 0;
    int saved = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 1; i <= slips; ++i) {
        CF113301 slip;
        slip.pCreateF113301Hdr(npwp, QStringLiteral("PT BENCH"), 3, 2009, provisional, 0,
                               QStringLiteral("JL. BENCH 1"));
        slip.pGetDataF113301(npwp, 3, 2009, provisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNoBukti(QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0')));
        slip.aNPWPLT(QStringLiteral("0987654321%1").arg(i % 100000, 5, 10, QLatin1Char('0')));
        slip.aNMWPLT(QStringLiteral("PENERIMA %1").arg(i));
        slip.aALM(QStringLiteral("JL. MAWAR %1").arg(i));
        slip.aCMB1(i % 3);
        slip.aB13(1000000 + i);
        slip.aB16(50000);
        slip.aB33(5000000 + 1000 * (i % 50));
        slip.aB93(2000000);
        slip.aB94(33.33);
        slip.pHitPjk3302(1);
        QElapsedTimer t;
        t.start();
        mv::ActionScope scope;  // the window's
        if (slip.pUpdate() && scope.commit()) ++saved;
        saveNs += t.nsecsElapsed();
    }
    const qint64 allNs = all.nsecsElapsed();

    QTextStream out(stdout);
    out << "PPh 21 slips: " << saved << " of " << slips << " saved into one period; saves " << saveNs / 1e6
        << " ms (" << qint64(saved / (saveNs / 1e9)) << " saves/s); created, computed and saved in "
        << allNs / 1e6 << " ms (" << qint64(saved / (allNs / 1e9)) << " slips/s)" << Qt::endl;
    if (!messages->shown().isEmpty()) out << "first message: " << messages->shown().first().text << Qt::endl;
    return saved == slips ? 0 : 1;
}
