// Lists 10,000 transfers of one period in the transfer list window, as its
// activation does, and prints the time and the rate.

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTreeWidget>

#include "Shell.h"
#include "frmDaftarPBK.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int transfers = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345678901000");
    {
        mv::ActionScope scope;
        mv::Statement insert = cn.prepare(QStringLiteral(
            "INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, NPWPTertuju, JumlahPBK, "
            "TanggalBerlaku, OptDasarPBK) VALUES (21, ?, 3, 2009, ?, ?, ?, 1)"));
        for (int i = 0; i < transfers; ++i)
            insert.exec(
                {QStringLiteral("PBK-%1").arg(i), npwp, 1000.0 * (i + 1), QDate(2009, 3, 1 + i % 28)});
        if (!scope.commit()) return 1;
    }
    Shell& s = shell();
    s.gNPWP = npwp;
    s.gKdForm = QStringLiteral("F113201");
    s.period(21).month = QStringLiteral("03");
    s.period(21).year = QStringLiteral("2009");
    s.period(21).correction = QStringLiteral("0");

    frmDaftarPBK w;
    QElapsedTimer t;
    t.start();
    w.show();  // the activation fills the list
    const double secs = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const int rows = w.findChild<QTreeWidget*>(QStringLiteral("lstPBK"))->topLevelItemCount();
    QTextStream(stdout) << "transfer list: " << rows << " transfers listed in "
                        << QString::number(secs, 'f', 3) << " s, " << QString::number(rows / secs, 'f', 0)
                        << " rows/s\n";
    return rows == transfers && messages->shown().isEmpty() ? 0 : 1;
}
