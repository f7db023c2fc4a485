// Loads a PPh 21/26 slip file of SIZE rows (default 100,000) in the slip
// import window, as "Tampilkan Data" does, beside a raw baseline (read and
// split only) in the same run, then imports it with scripted answers; prints
// the rows per second, the ratio to the baseline, the per-row cost and the
// peak memory of the Load.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include "PeakMemory.h"
#include "Shell.h"
#include "SlipImportLoad.h"
#include "frmImportREdEvuvPer42.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int size = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 5, 20), QTime(9, 0))));
    mv::ScopedScriptedMessages messages;
    auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    mv::setFileDialogs(dialogs);
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674123000");
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                              "'JL MERDEKA 1')"),
               {npwp});
    shell().gNPWP = npwp;
    shell().gJenisWP = QStringLiteral("Pemungut");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slips.csv"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("title\r\n");
        for (int i = 0; i < size; ++i) {
            QList<QByteArray> fields(52, "");
            fields[0] = "F113301";
            fields[1] = "5";
            fields[2] = "2009";
            fields[3] = "0";
            fields[4] = "987654324012000";
            fields[5] = "BUDI SANTOSO " + QByteArray::number(i);
            fields[6] = "JL MAWAR " + QByteArray::number(i);
            fields[7] = QByteArray::number(i + 1).rightJustified(6, '0') + "/PPH21";
            fields[8] = "15/05/2009";
            fields[9] = "1";  // the employee's codes, dependants and working days
            fields[10] = "1";
            fields[11] = "2";
            fields[12] = "22";
            fields[25] = "0";
            fields[33] = "0";
            fields[35] = "0";
            fields[13] = "5000000";
            fields[14] = "5";
            fields[15] = "250000";
            f.write(fields.join(';') + "\r\n");
        }
    }
    const qint64 bytes = QFileInfo(path).size();
    QTextStream out(stdout);

    QElapsedTimer t;
    t.start();
    int raw = 0;
    SlipImportLoad::readFile(path, 52, [&](QStringList&, int, const QString&) { ++raw; });
    const double rawSec = t.nsecsElapsed() / 1e9;

    frmImportREdEvuvPer42 w;
    dialogs->answer(path);
    w.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
    bench::PeakMemory memory;
    t.restart();
    w.findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();
    const double loadSec = t.nsecsElapsed() / 1e9;
    const qint64 peakKb = memory.peakKb();
    const int valid = w.findChild<QTableView*>(QStringLiteral("lvImport"))->model()->rowCount();

    messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
    t.restart();
    w.findChild<QPushButton*>(QStringLiteral("cmdInsert"))->click();
    const double importSec = t.nsecsElapsed() / 1e9;
    const int stored =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113301'")).toInt();

    out << "PPh 21/26 rows: " << size << ", file " << bytes / 1024 << " KB\n"
        << "raw read and split: " << rawSec << " s, " << qRound(raw / rawSec) << " rows/s\n"
        << "Load (read, split, check, list): " << loadSec << " s, " << qRound(size / loadSec) << " rows/s, "
        << loadSec / size * 1e6 << " us/row, " << loadSec / rawSec << "x the baseline; valid " << valid
        << "\n"
        << "Load peak memory: " << peakKb / 1024 << " MB (" << (peakKb * 1024.0 / bytes) << "x the file)\n"
        << "Import: " << importSec << " s, stored " << stored << "; Load and Import " << loadSec + importSec
        << " s\n";
    mv::setClock(nullptr);
    mv::setFileDialogs(nullptr);
    return 0;
}
