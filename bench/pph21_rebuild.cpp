// Rebuilds a PPh 21/26 return from 10,000 stored slips (as after an import)
// and copies the whole family into the next correction, and prints the time
// per slip of each. Both read each slip kind in one pass.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CD113201.h"
#include "CF113201.h"
#include "Pph21Period.h"
#include "mv/ActionScope.h"
#include "mv/test/TestDatabase.h"

using bench::kNpwp;

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    bench::storePph21Period(cn, slips);

    QTextStream out(stdout);
    QElapsedTimer t;

    t.start();
    bool ok;
    {
        mv::ActionScope scope;
        CD113201 list;
        ok = list.pGetD113201(kNpwp, 3, 2009, 0);
        list.pHitDaftarAfterImpor();
        ok = ok && list.pUpdate() && list.pUpdF113201(kNpwp, 3, 2009, 0) && scope.commit();
    }
    const qint64 rebuildNs = t.nsecsElapsed();

    t.restart();
    {
        mv::ActionScope scope;
        CF113201 ret;
        ok = ok && ret.pCopyAllData(kNpwp, QStringLiteral("111"), 3, 2009, 0) && scope.commit();
    }
    const qint64 copyNs = t.nsecsElapsed();

    const auto report = [&](const char* what, qint64 ns) {
        out << what << ": " << slips << " slips in " << ns / 1e6 << " ms, " << ns / 1e3 / slips
            << " us per slip" << Qt::endl;
    };
    report("list recount and return rebuild", rebuildNs);
    report("correction copy", copyNs);
    const int copied =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt();
    return ok && copied == slips + 2 ? 0 : 1;
}
