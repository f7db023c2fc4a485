// Enters and saves PPh 21 slips into one period of the database that the
// environment's data source names, as a slip window does, so that a test
// can run two programs on one database at once. Prints how many saves
// reported success and exits 0 when the run itself could be made.
//
//     pph21_slip_writer FIRST COUNT STEP   saves numbers FIRST, FIRST+STEP, ...

#include <QCoreApplication>
#include <QTextStream>

#include "CF113301.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const int first = QString::fromLocal8Bit(argv[1]).toInt();
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const int step = QString::fromLocal8Bit(argv[3]).toInt();
    mv::ScopedScriptedMessages messages;
    const QString npwp = QStringLiteral("012345678901000");
    const QString provisional = QStringLiteral("TempleteKodeNoBukti");
    QTextStream out(stdout);
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1/PPH21").arg(first + i * step, 6, 10, QLatin1Char('0'));
        CF113301 slip;
        if (!slip.pCreateF113301Hdr(npwp, QStringLiteral("PT MAJU MUNDUR"), 3, 2009, provisional, 0,
                                    QStringLiteral("JL. MERDEKA NO. 1")) ||
            !slip.pGetDataF113301(npwp, 3, 2009, provisional, 0)) {
            out << "refused " << number << Qt::endl;
            continue;
        }
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNoBukti(number);
        slip.aNPWPLT(QStringLiteral("098765432109000"));
        slip.aNMWPLT(QStringLiteral("BUDI"));
        slip.aALM(QStringLiteral("JL. MAWAR 2"));
        slip.aCMB1(i % 3);
        slip.aB13(1000000 + 1000 * i);
        slip.aB16(50000 + i);
        slip.pHitPjk3302(1);
        mv::ActionScope scope;
        if (slip.pUpdate() && scope.commit())
            out << "saved " << number << Qt::endl;
        else
            out << "refused " << number << Qt::endl;
    }
    return 0;
}
