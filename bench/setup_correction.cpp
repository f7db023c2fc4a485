// Starts correction 1 of a PPh 21/26 period of 10,000 slips with their list
// lines through the return set-up, then deletes it again as the deletion
// screen does, and prints slips per second for each. Each is one
// transaction.

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CGeneralClass.h"
#include "Pph21Period.h"
#include "SetingSPT.h"
#include "Shell.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    bench::storePph21Period(cn, slips);
    Shell& s = shell();
    // SetupSPT is given no taxpayer in its arguments, so the taxpayer is set in the shared shell
    // first.
    s.gNPWP = bench::kNpwp;
    s.gNamaWP = QStringLiteral("PT BENCH");
    s.gAlamatWP = QStringLiteral("JL BENCH");

    QTextStream out(stdout);
    QElapsedTimer t;
    t.start();
    // Month 3, 2009 and correction 1 must match the pDelete call and the count below.
    const bool copied = SetingSPT::SetupSPT({QStringLiteral("New"), 21, 3, 2009, QStringLiteral("1")}) ==
                        SetingSPT::Outcome::Done;
    const qint64 copyNs = t.nsecsElapsed();

    t.restart();
    bool deleted = false;
    {
        CGeneralClass general;
        deleted = general.pDelete(bench::kNpwp, QStringLiteral("111"), 3, 2009, 1);
    }
    const qint64 deleteNs = t.nsecsElapsed();

    const auto report = [&](const char* what, qint64 ns) {
        // For 10,000 slips in 2,000,000,000 ns this prints 2000 ms and 5000 slips/s.
        out << what << ": " << slips << " slips in " << ns / 1e6 << " ms, " << qint64(slips * 1e9 / ns)
            << " slips/s" << Qt::endl;
    };
    report("correction 1 through the set-up", copyNs);
    report("deletion of correction 1", deleteNs);
    // Counts rows of correction 1 whatever their form, so a deletion that reports success but
    // leaves rows behind still fails the run.
    const int left =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt();
    if (!copied || !deleted || left != 0) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    return 0;
}
