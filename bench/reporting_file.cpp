// The reporting file of a return with 100,000 slips and 50 payment slips,
// against the least any writer must do: read the same stored texts forward
// and compress their CR LF-joined bytes. Prints both times and their ratio,
// for a PPh 21/26 return ("21", PPh 21 slips) and an older-layout PPh 23/26
// return ("23", older PPh 23 slips).

#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "CLaporData.h"
#include "CSSP.h"
#include "Pph21Period.h"
#include "mv/AnsiText.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

// The stored texts of the period read forward and compressed, as any writer
// of the file must at least.
qint64 baseline(const mv::Connection& cn, int month, int year) {
    QElapsedTimer t;
    t.start();
    QByteArray plain;
    {
        mv::Cursor c =
            cn.cursor(QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE NPWP = ? AND MS_PAJAK = ? "
                                     "AND TH_PAJAK = ? ORDER BY JENIS_DOKUMEN, rowid"),
                      {bench::kNpwp, month, year});
        while (c.next()) {
            plain += mv::ansi::encode(c.value(0).toString());
            plain += "\r\n";
        }
    }
    QByteArray stream(compressBound(static_cast<uLong>(plain.size())), '\0');
    uLongf length = static_cast<uLongf>(stream.size());
    compress(reinterpret_cast<Bytef*>(stream.data()), &length,
             reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uLong>(plain.size()));
    return t.nsecsElapsed();
}

void storePayments(const mv::Connection& cn, int article, const QString& period, const QString& map,
                   const QDate& from) {
    mv::Statement ssp = cn.prepare(QStringLiteral(
        "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
        "VALUES (?, ?, ?, ?, ?, '100', ?, '0000000000000000', 1000)"));
    for (int i = 0; i < 50; ++i) ssp.exec({i, article, bench::kNpwp, period, map, from.addDays(i % 28)});
}

// The items of slip `i`: the first `head` numbered, the rest distinct
// amounts, under the benchmark's agent and a payee of its own.
QStringList slipItems(int count, int head, int i) {
    QStringList items;
    for (int k = 0; k < count; ++k) items << QString::number(k < head ? k : 1000000 + i + k);
    items[0] = bench::kNpwp;
    items[1] = QStringLiteral("PT BENCH");
    items[2] = QStringLiteral("JL BENCH");
    items[9] = QStringLiteral("PAYEE %1").arg(i);
    return items;
}

// The PPh 21/26 return of March 2009 with its PPh 21 slips.
void store21(const mv::Connection& cn, int slips) {
    bench::createMarchReturn();
    mv::ActionScope scope;
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', '02', 3, "
        "2009, 0, ?, '111', ?, '10/04/2009', '10/04/2009', '')"));
    for (int i = 0; i < slips; ++i) {
        const QString number = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
        QStringList items = slipItems(47, 18, i);
        items[6] = number;
        doc.exec({bench::kNpwp, number, items.join(u';')});
    }
    storePayments(cn, 21, QStringLiteral("032009"), QStringLiteral("0111"), QDate(2009, 4, 1));
    scope.commit();
}

// The older PPh 23/26 return of October 2008 (101 items) with its older
// PPh 23 slips (51 items), as stored texts.
void store23(const mv::Connection& cn, int slips) {
    mv::ActionScope scope;
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 10, 2008, 0, ?, "
        "'114', "
        "?, '10/11/2008', '10/11/2008', '')"));
    QStringList ret(101, QStringLiteral("0"));
    ret[0] = bench::kNpwp;
    ret[1] = QStringLiteral("PT BENCH");
    ret[2] = QStringLiteral("JL BENCH");
    ret[3] = QStringLiteral("10");
    ret[4] = QStringLiteral("2008");
    ret[6] = ret[7] = QStringLiteral("01/11/2008");
    for (int k : {34, 40, 46}) ret[k] = QStringLiteral("00");
    for (int k : {35, 41, 47, 53}) ret[k] = QStringLiteral("411124/104");
    ret[52] = QString();
    doc.exec(
        {bench::kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), QStringLiteral("-"), ret.join(u';')});
    for (int i = 0; i < slips; ++i) {
        const QString number = QStringLiteral("%1/PPH23").arg(i + 1, 6, 10, QLatin1Char('0'));
        QStringList items = slipItems(51, 11, i);
        items[6] = QStringLiteral("05/10/2008");
        items[7] = number;
        for (int k : {34, 39, 44}) items[k] = QStringLiteral("05");
        items[50] = QStringLiteral("INV %1").arg(i);
        doc.exec({bench::kNpwp, QStringLiteral("F113306"), QStringLiteral("03"), number, items.join(u';')});
    }
    storePayments(cn, 23, QStringLiteral("102008"), QStringLiteral("0114"), QDate(2008, 11, 1));
    scope.commit();
}

struct Case {
    const char* name;
    int month;
    int year;
    const char* returnForm;
    std::function<void(const mv::Connection&, int)> store;
    std::function<bool(CLaporData&, const QString&, const QString&, const QString&)> write;
};

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    mv::ScopedScriptedMessages messages;
    QTextStream out(stdout);

    const Case cases[]{
        {"21", 3, 2009, "F113201", store21,
         [](CLaporData& w, const QString& m, const QString& y, const QString& file) {
             return w.pEksporDataSPT21(m, y, 0, file, 1, bench::kNpwp, 0);
         }},
        {"23", 10, 2008, "F113203", store23,
         [](CLaporData& w, const QString& m, const QString& y, const QString& file) {
             return w.pEksporDataSPT23(m, y, 0, file, 1, bench::kNpwp, 0);
         }},
    };
    int failed = 0;
    for (const Case& c : cases) {
        mv::test::TempDatabase db;
        mv::Connection cn = db.connection();
        CSSP().CreateNewRefSSP();
        c.store(cn, slips);
        const qint64 baseNs = baseline(cn, c.month, c.year);

        const QString month = QStringLiteral("%1").arg(c.month, 2, 10, QLatin1Char('0'));
        const QString year = QString::number(c.year);
        QTemporaryDir dir;
        const QString file = dir.filePath(bench::kNpwp + month + year + QStringLiteral("0") +
                                          QLatin1StringView(c.returnForm) + QStringLiteral(".csv"));
        QElapsedTimer t;
        t.start();
        bool written = false;
        {
            CLaporData writer;
            written = c.write(writer, month, year, file);
        }
        const qint64 writerNs = t.nsecsElapsed();

        out << "[" << c.name << "] (a) read and compress " << slips << " stored texts: " << baseNs / 1e6
            << " ms" << Qt::endl;
        out << "[" << c.name << "] (b) reporting file of " << slips
            << " slips and 50 SSPs: " << writerNs / 1e6 << " ms" << Qt::endl;
        out << "[" << c.name << "] b/a: " << double(writerNs) / double(baseNs) << " (target at most 2)"
            << Qt::endl;
        if (!written) {
            out << "[" << c.name << "] failed: " << messages->texts().join(u'|') << Qt::endl;
            ++failed;
        }
        messages->clear();
    }
    return failed ? 1 : 0;
}
