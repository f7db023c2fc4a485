// The reporting file of a PPh 21/26 return with 100,000 PPh 21 slips and 50
// payment slips, against the least any writer must do: read the same stored
// texts forward and compress their CR LF-joined bytes. Prints both times
// and their ratio.
//
//     bench_reporting_file [slips] [23_2009 | 23]
//
// With "23_2009" the return is a 2009 PPh 23/26 return and its slips half
// 2009 PPh 23 slips, whose lines the writer rebuilds from their records, and
// half PPh 26 slips, written as stored; with "23" an older-layout PPh 23/26
// return and older PPh 23 slips, which go out as stored.

#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "CLaporData.h"
#include "CSSP.h"
#include "Pph21Period.h"
#include "Pph23Period.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    mv::ScopedScriptedMessages messages;

    const QString kind = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("21");
    const bool pph23 = kind == u"23_2009";
    const bool older = kind == u"23";
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    CSSP().CreateNewRefSSP();
    if (pph23 || older) {
        if (pph23)
            bench23::storePph23Period(cn, slips, true);
        else
            bench23::storeOlderPeriod(cn, slips);
        mv::ActionScope scope;
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 23, ?, ?, '0114', '100', ?, '0000000000000000', 1000)"));
        for (int i = 0; i < 50; ++i)
            ssp.exec({i, bench23::kNpwp, pph23 ? QStringLiteral("052009") : QStringLiteral("102008"),
                      pph23 ? QDate(2009, 6, 1 + i % 28) : QDate(2008, 11, 1 + i % 28)});
        scope.commit();
    } else {
        bench::createMarchReturn();
        mv::ActionScope scope;
        mv::Statement doc = cn.prepare(QStringLiteral(
            "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
            "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', '02', 3, "
            "2009, 0, "
            "?, '111', ?, '10/04/2009', '10/04/2009', '')"));
        for (int i = 0; i < slips; ++i) {
            const QString number = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
            QStringList items;
            for (int k = 0; k < 47; ++k) items << QString::number(k < 18 ? k : 1000000 + i + k);
            items[0] = bench::kNpwp;
            items[1] = QStringLiteral("PT BENCH");
            items[2] = QStringLiteral("JL BENCH");
            items[6] = number;
            items[9] = QStringLiteral("PAYEE %1").arg(i);
            doc.exec({bench::kNpwp, number, items.join(u';')});
        }
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 21, ?, '032009', '0111', '100', ?, '0000000000000000', 1000)"));
        for (int i = 0; i < 50; ++i) ssp.exec({i, bench::kNpwp, QDate(2009, 4, 1 + i % 28)});
        scope.commit();
    }

    QTextStream out(stdout);
    QElapsedTimer t;
    t.start();
    QByteArray plain;
    {
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? "
                                     "AND TH_PAJAK = ? ORDER BY JENIS_DOKUMEN, rowid"),
                      {bench::kNpwp,
                       pph23   ? 5
                       : older ? 10
                               : 3,
                       older ? 2008 : 2009});
        while (c.next()) {
            plain += mv::ansi::encode(c.value(0).toString());
            plain += "\r\n";
        }
    }
    QByteArray stream(compressBound(static_cast<uLong>(plain.size())), '\0');
    uLongf length = static_cast<uLongf>(stream.size());
    compress(reinterpret_cast<Bytef*>(stream.data()), &length,
             reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()));
    const qint64 baseNs = t.nsecsElapsed();

    QTemporaryDir dir;
    const QString file = dir.filePath(bench::kNpwp + (pph23   ? QStringLiteral("0520090F113203.csv")
                                                      : older ? QStringLiteral("1020080F113203.csv")
                                                              : QStringLiteral("0320090F113201.csv")));
    t.restart();
    bool written = false;
    {
        CLaporData writer;
        written = pph23 ? writer.pEksporDataSPT23_2009(QStringLiteral("05"), QStringLiteral("2009"), 0, file,
                                                       1, bench::kNpwp, 0)
                  : older ? writer.pEksporDataSPT23(QStringLiteral("10"), QStringLiteral("2008"), 0, file, 1,
                                                    bench::kNpwp, 0)
                          : writer.pEksporDataSPT21(QStringLiteral("03"), QStringLiteral("2009"), 0, file, 1,
                                                    bench::kNpwp, 0);
    }
    const qint64 writerNs = t.nsecsElapsed();

    out << "(a) read and compress " << slips << " stored texts: " << baseNs / 1e6 << " ms" << Qt::endl;
    out << "(b) reporting file of " << slips << " slips and 50 SSPs: " << writerNs / 1e6 << " ms" << Qt::endl;
    out << "b/a: " << double(writerNs) / double(baseNs) << " (target at most 2)" << Qt::endl;
    if (!written) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    return 0;
}
