// Payment slips and transfers of one period that already holds a number of
// each (the argument; 10,000 by default): slips saved through the entry dialog's save path, the slip list
// (read and filled), recounts, the recap, and transfers saved through a
// load, the setters and pUpdate. Prints each figure.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTreeWidget>

#include "CF113201.h"
#include "CPBK.h"
#include "CSSP.h"
#include "Shell.h"
#include "SspEntry.h"
#include "frmSSP.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345678901000");

QString ntpp(int i) {
    return QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('1'));
}

void report(const char* what, int n, qint64 ns) {
    const double s = ns / 1e9;
    QTextStream(stdout) << what << ": " << n << " in " << QString::number(s * 1000, 'f', 1) << " ms, "
                        << QString::number(n / s, 'f', 0) << " a second\n";
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int kStored = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    {
        CSSP ssp;
        ssp.CreateNewRefSSP();
        QFile f(QStringLiteral(MORVANE_APP_DATA "/REF_SSP_NEW.csv"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty()) ssp.InsertDataNewRefSSP(QString::fromLatin1(line.trimmed()));
        CF113201 ret;
        ret.pCreateF113201Hdr(kNpwp, QStringLiteral("F113201"), QStringLiteral("01"), 1, 2009, 0,
                              QStringLiteral("-"), QStringLiteral("111"), QStringLiteral("PT BENCH"),
                              QStringLiteral("JL. BENCH"), QDate(2009, 2, 1), QDate(2009, 2, 1));
        mv::ActionScope scope;
        mv::Connection cn = db.connection();
        mv::Statement slip = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (0, 21, ?, '012009', '0111', '100', ?, ?, 1000)"));
        mv::Statement pbk =
            cn.prepare(QStringLiteral("INSERT INTO datGorvine (PASAL, NoBuktiPBK, MsPjkPBK, ThPjkPBK, "
                                      "NPWPTertuju, NamaTertuju, JumlahPBK) "
                                      "VALUES (21, ?, 1, 2009, ?, 'PT BENCH', 1000)"));
        for (int i = 0; i < kStored; ++i) {
            slip.exec({kNpwp, QDate(2009, 1, 1 + i % 28), ntpp(i)});
            pbk.exec({QStringLiteral("P%1").arg(i), kNpwp});
        }
        scope.commit();
    }
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gKdForm = QStringLiteral("F113201");
    s.period(CodeSets::Article::PPh21).month = QStringLiteral("01");
    s.period(CodeSets::Article::PPh21).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh21).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh21).active = true;

    QElapsedTimer t;
    const int saves = 1000;
    t.start();
    const SspReturn ret{21, kNpwp, QStringLiteral("012009")};
    for (int i = 0; i < saves; ++i)
        SspEntry::save(ret, nullptr,
                       {QStringLiteral("0117"), QStringLiteral("100"), ntpp(kStored + i),
                        QDate(2009, 1, 1 + i % 28), 0, 500});
    report("slips saved (key or duplicate test and insert, one transaction each)", saves, t.nsecsElapsed());

    {
        frmSSP list;
        t.restart();
        list.RefreshList();
        const int rows = list.findChild<QTreeWidget*>(QStringLiteral("lstSSP"))->topLevelItemCount();
        report("slip list read and filled (rows)", rows, t.nsecsElapsed());
    }

    const int recounts = 200;
    t.restart();
    for (int i = 0; i < recounts; ++i) CSSP().pHitJumlahSSP(kNpwp, QStringLiteral("F113201"), 1, 2009, 0);
    report("recounts", recounts, t.nsecsElapsed());

    {
        auto recap = mv::WindowRegistry::create(QStringLiteral("frmRekafSSP"));
        auto* to = recap->findChild<QDateEdit*>(QStringLiteral("dtZuvuPajak2"));
        recap->findChild<QDateEdit*>(QStringLiteral("dtZuvuPajak1"))->setDate(QDate(2009, 1, 1));
        t.restart();
        to->setDate(QDate(2009, 12, 31));
        const int rows = recap->findChild<QTreeWidget*>(QStringLiteral("lvSSP"))->topLevelItemCount();
        report("recap of the range (rows)", rows, t.nsecsElapsed());
    }

    const int transfers = 1000;
    t.restart();
    for (int i = 0; i < transfers; ++i) {
        CPBK pbk;
        const QString number = QStringLiteral("P%1").arg(i);
        pbk.pGetListPBK(kNpwp, 21, number, 1, 2009);
        pbk.aJumlahPBK(2000 + i);
        pbk.aUraianLain(QStringLiteral("bench"));
        pbk.pUpdate(kNpwp, 21, 1, 2009, number);
    }
    report("transfers saved (load, setters, pUpdate)", transfers, t.nsecsElapsed());
    if (!messages->shown().isEmpty())
        QTextStream(stdout) << "messages: " << messages->texts().join(QStringLiteral(" | ")) << "\n";
    return 0;
}
