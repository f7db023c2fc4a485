// Creates, computes and saves PPh 21 slips into one period through the slip
// class, as the slip window does, and runs the same statements by hand (one
// prepared transaction per save, straight on SQLite) on a copy of the same
// database in the same process. Prints both rates and their ratio, for the
// save and for the creation and computation of a slip.
//
// The two take turns in rounds, so that a busy machine slows both alike.
// Each save is one transaction: the slip, the counter, the list line, the
// list totals and the return.
//
// The run is made twice, on disk (the temporary folder) and on tmpfs
// (/dev/shm, in a second process of this program), where no sync hides
// what the layers cost.
//
// Arguments: the slips (3,000); or "sizes" and the cost of a save by the
// size of its period, or "empty" and its cost into an empty period, against
// its own statements replayed (SaveCost.h).

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <stdexcept>
#include <vector>

#include "CF113201.h"
#include "CF113301.h"
#include "Pph21Period.h"
#include "RawSqlite.h"
#include "SaveCost.h"
#include "SizeRun.h"
#include "TimedAction.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

namespace {

using bench::kNpwp;
const QString kProvisional = QStringLiteral("TempleteKodeNoBukti");

QString slipNumber(int i) {
    return QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0'));
}

// One slip through the class, as the window does it.
struct ClassSlip {
    qint64 createNs = 0;
    qint64 saveNs = 0;
    int saved = 0;

    void run(int i) {
        QElapsedTimer t;
        t.start();
        CF113301 slip;
        slip.pCreateF113301Hdr(kNpwp, QStringLiteral("PT BENCH"), 3, 2009, kProvisional, 0,
                               QStringLiteral("JL. BENCH 1"));
        slip.pGetDataF113301(kNpwp, 3, 2009, kProvisional, 0);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        slip.pAssignOldValues();
        slip.pHitPjk3302(1);
        slip.aNoBukti(slipNumber(i));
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
        createNs += t.nsecsElapsed();
        if (bench::timedAction(saveNs, [&] { return slip.pUpdate(); })) ++saved;
    }
};

// The statements of one slip written by hand, with the texts the class wrote.
struct RawSlip {
    explicit RawSlip(const QString& file) : raw(file) {}
    bench::RawSqlite raw;
    QString provisionalText, slipText, lineText, listText, returnText;
    qint64 createNs = 0;
    qint64 saveNs = 0;

    sqlite3_stmt* clearProvisional = raw.prepare(
        "DELETE FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113301' AND MS_PAJAK = 3 AND TH_PAJAK = "
        "2009 "
        "AND KD_PEMBETULAN_KE = 0 AND JENIS_DOKUMEN = '02' AND NOBUKTI = ?");
    sqlite3_stmt* insertProvisional = raw.prepare(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', '02', 3, 2009, 0, ?, "
        "'111', ?, "
        "'10/04/2009', '10/04/2009', '-')");
    sqlite3_stmt* readSlip = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113301' AND JENIS_DOKUMEN = '02' "
        "AND MS_PAJAK = 3 AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ? AND KD_JENIS_PAJAK = "
        "'111'");
    sqlite3_stmt* rates = raw.prepare(
        "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 21 AND KODE_FORM = "
        "'F113301' ORDER BY ITEM_PENGHASILAN");
    sqlite3_stmt* brackets =
        raw.prepare("SELECT LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3 FROM SETTING_PS_17_UU36");
    sqlite3_stmt* bracketRates = raw.prepare(
        "SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 1736 ORDER BY "
        "ITEM_PENGHASILAN");
    sqlite3_stmt* numberSlip =
        raw.prepare("UPDATE DS_FORM_INDUK SET NOBUKTI = ?, DAT_FORM = ? WHERE rowid = ?");
    sqlite3_stmt* readCounter =
        raw.prepare("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = 21");
    sqlite3_stmt* writeCounter = raw.prepare("UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = ? WHERE PASAL = 21");
    sqlite3_stmt* deleteLine = raw.prepare(
        "DELETE FROM DS_FORM_LAMPIRAN WHERE KD_FORM = 'D113201' AND MS_PAJAK = 3 AND TH_PAJAK = 2009 "
        "AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ? AND COLLNO = 0");
    sqlite3_stmt* insertLine = raw.prepare(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113201', 3, 2009, 0, 0, 0, ?, ?)");
    sqlite3_stmt* readList = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'D113201' AND MS_PAJAK = 3 "
        "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0");
    sqlite3_stmt* readReturn = raw.prepare(
        "SELECT rowid, * FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'F113201' AND MS_PAJAK = 3 "
        "AND TH_PAJAK = 2009 AND KD_PEMBETULAN_KE = 0");
    sqlite3_stmt* writeDocument = raw.prepare("UPDATE DS_FORM_INDUK SET DAT_FORM = ? WHERE rowid = ?");

    void run(int i) {
        QElapsedTimer t;
        t.start();
        raw.run(clearProvisional, {kNpwp, kProvisional});
        raw.begin();
        raw.run(insertProvisional, {kNpwp, kProvisional, provisionalText});
        raw.commit();
        const qint64 slipRow = raw.run(readSlip, {kNpwp, kProvisional});
        raw.run(rates, {});
        raw.run(brackets, {});
        raw.run(bracketRates, {});
        createNs += t.nsecsElapsed();
        t.restart();
        const QString number = slipNumber(i);
        raw.begin();
        raw.run(readSlip, {kNpwp, kProvisional});
        raw.run(numberSlip, {number, slipText, slipRow});
        raw.expectOneRow();
        const qint64 counter = raw.run(readCounter, {});
        raw.run(writeCounter, {QString::number(counter + 1).rightJustified(6, u'0')});
        raw.expectOneRow();
        raw.run(deleteLine, {number});
        raw.run(insertLine, {number, lineText});
        raw.expectOneRow();
        raw.run(writeDocument, {listText, raw.run(readList, {kNpwp})});
        raw.expectOneRow();
        raw.run(writeDocument, {returnText, raw.run(readReturn, {kNpwp})});
        raw.expectOneRow();
        raw.commit();
        saveNs += t.nsecsElapsed();
    }
};

QString storedText(const mv::Connection& cn, const QString& sql, const QVariantList& params) {
    return cn.scalar(sql, params).toString();
}

// The run on tmpfs: this program again, its temporary folder on /dev/shm.
int runOnTmpfs(int slips) {
    QTextStream out(stdout);
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        out << "tmpfs: /dev/shm cannot be written here" << Qt::endl;
        return 0;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/dev/shm"));
    env.insert(QStringLiteral("MORVANE_BENCH_PLACE"), QStringLiteral("tmpfs"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::number(slips)});
    if (!child.waitForFinished(-1)) return 1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::saveCostAsked(argc, argv)) {
        static ClassSlip sized;
        return bench::saveCost(argc, argv,
                               {[] {
                                    bench::addBrackets2008(mv::Connection::current());
                                    bench::createMarchReturn(QStringLiteral("JL. BENCH 1"));
                                    sized = ClassSlip();
                                    return true;
                                },
                                [](int i) {
                                    const int before = sized.saved;
                                    sized.run(i);
                                    return sized.saved == before + 1;
                                },
                                &sized.saveNs, 1, 3, 2009, slipNumber});
    }
    const QString place = qEnvironmentVariableIsSet("MORVANE_BENCH_PLACE")
                              ? qEnvironmentVariable("MORVANE_BENCH_PLACE")
                              : QStringLiteral("disk");
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    constexpr int kRound = 50;
    mv::ScopedScriptedMessages messages;

    bench::FreshDatabase db;
    const mv::Connection cn = db.connection();
    bench::addBrackets2008(cn);
    bench::createMarchReturn(QStringLiteral("JL. BENCH 1"));

    // One slip first: it writes the counter and the list header, and its
    // texts are what the hand-written saves store.
    ClassSlip bySlipClass;
    bySlipClass.run(1);
    RawSlip byHand(db.copyForFloor());
    const QString document =
        QStringLiteral("SELECT DAT_FORM FROM DS_FORM_INDUK WHERE KD_FORM = ? ORDER BY rowid DESC");
    byHand.slipText = storedText(cn, document, {QStringLiteral("F113301")});
    byHand.provisionalText = byHand.slipText.section(u';', 0, 7);
    byHand.listText = storedText(cn, document, {QStringLiteral("D113201")});
    byHand.returnText = storedText(cn, document, {QStringLiteral("F113201")});
    byHand.lineText = storedText(cn, QStringLiteral("SELECT DAT_FORM FROM DS_FORM_LAMPIRAN"), {});
    bySlipClass = ClassSlip();

    try {
        for (int i = 2; i < slips + 2; i += kRound) {
            const int end = std::min(i + kRound, slips + 2);
            for (int k = i; k < end; ++k) bySlipClass.run(k);
            for (int k = i; k < end; ++k) byHand.run(k);
        }
    } catch (const std::exception& e) {
        QTextStream(stderr) << "hand-written statements failed: " << e.what() << Qt::endl;
        return 1;
    }

    QTextStream out(stdout);
    const auto rate = [&](qint64 ns) { return qint64(slips / (ns / 1e9)); };
    const auto line = [&](const char* what, qint64 classNs, qint64 rawNs) {
        out << place << ": " << what << ": slip class " << rate(classNs) << "/s, hand-written statements "
            << rate(rawNs) << "/s, ratio " << QString::number(double(classNs) / double(rawNs), 'f', 2)
            << Qt::endl;
    };
    out << place << ": PPh 21 slips: " << bySlipClass.saved << " of " << slips << " saved into one period"
        << Qt::endl;
    line("save (CF113301::pUpdate)", bySlipClass.saveNs, byHand.saveNs);
    line("creation and computation", bySlipClass.createNs, byHand.createNs);
    if (!messages->shown().isEmpty()) out << "first message: " << messages->shown().first().text << Qt::endl;
    if (bySlipClass.saved != slips) return 1;
    return place == QLatin1StringView("disk") ? runOnTmpfs(slips) : 0;
}
