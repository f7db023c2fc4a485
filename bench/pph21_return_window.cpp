// Opens the PPh 21/26 return window again and again over a period holding
// 10,000 saved slips and 1,000 payment slips, each activation reading the
// return and counting the attachments, and prints the rate.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <memory>

#include "mv/MessageService.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "pph21_window_bench.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    const int activations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    bench2126::setUp(cn);
    bench2126::setPeriod(5);
    bench2126::addSlips(cn, 5, 10000, 1);
    {
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 21, ?, '052009', '0111', '100', '2009-06-02', '0000000000000000', 1000)"));
        mv::ActionScope scope;
        for (int i = 0; i < 1000; ++i) ssp.exec({i + 1, bench2126::kNpwp});
        scope.commit();
    }

    QElapsedTimer t;
    t.start();
    QString shown;
    for (int i = 0; i < activations; ++i) {
        auto w = mv::WindowRegistry::create(QStringLiteral("frmF113201"));
        w->show();  // the first activation: load, normalise, both counts
        shown = w->findChild<QLineEdit*>(QStringLiteral("txtfld_62"))->text();
    }
    const qint64 ns = t.nsecsElapsed();
    QTextStream(stdout) << "PPh 21/26 return window: " << activations << " activations over 10,000 slips and "
                        << "1,000 payment slips (C4 shows " << shown << ") in " << ns / 1e6 << " ms ("
                        << qint64(activations / (ns / 1e9)) << " activations/s)" << Qt::endl;
    return messages->shown().isEmpty() ? 0 : 1;
}
