// Correction 1 of a PPh 23/26 period of 20,000 slips with their list lines,
// copied by the return class, against the least any copy must do: the same
// rows copied by two INSERT ... SELECT statements that leave the texts as
// they are. Prints both times, slips per second and the ratio.
//
//     bench_pph23_copy [slips] [older]
//
// The period is a 2009 one (May 2009) of half PPh 23 and half PPh 26 slips;
// with "older" an older-layout one (October 2008) of PPh 23 slips, copied by
// the older return class.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "Pph23Period.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    mv::ScopedScriptedMessages messages;

    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    const bool older = argc > 2 && QString::fromLocal8Bit(argv[2]) == u"older";
    if (older)
        bench23::storeOlderPeriod(cn, slips);
    else
        bench23::storePph23Period(cn, slips, true);

    QTextStream out(stdout);
    QElapsedTimer t;
    t.start();
    {
        mv::ActionScope scope;
        cn.execute(QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) SELECT NPWP, KD_FORM, "
            "JENIS_DOKUMEN, "
            "MS_PAJAK, TH_PAJAK, 2, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP FROM "
            "DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 0"));
        cn.execute(QStringLiteral(
            "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, "
            "NOBUKTI, "
            "DAT_FORM) SELECT KD_FORM, MS_PAJAK, TH_PAJAK, 2, COLLNO, SEQ, NOBUKTI, DAT_FORM FROM "
            "DS_FORM_LAMPIRAN WHERE KD_PEMBETULAN_KE = 0"));
        scope.rollback();
    }
    const qint64 baseNs = t.nsecsElapsed();

    t.restart();
    bool copied = false;
    {
        mv::ActionScope scope;
        if (older) {
            cf113203 ret;
            copied = ret.pCopyAllData(bench23::kNpwp, QStringLiteral("114"), 10, 2008, 0);
        } else {
            cf113203_2009 ret;
            copied = ret.pCopyAllData(bench23::kNpwp, QStringLiteral("114"), 5, 2009, 0);
        }
        copied = copied && scope.commit();
    }
    const qint64 copyNs = t.nsecsElapsed();

    out << "(a) INSERT ... SELECT of " << slips << " slips and lines: " << baseNs / 1e6 << " ms" << Qt::endl;
    out << "(b) correction copy of " << slips << " slips and lines: " << copyNs / 1e6 << " ms, "
        << qint64(slips * 1e9 / copyNs) << " slips/s" << Qt::endl;
    out << "b/a: " << double(copyNs) / double(baseNs) << Qt::endl;
    const int copies =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt();
    if (!copied || copies != slips + 2) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    return 0;
}
