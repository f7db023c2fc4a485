// The Load step of the slip import window ("Tampilkan Data": read, split,
// check, list model) at SIZE rows of each article (PPh 23/26 in both
// layouts; default 1,000, 10,000 and 100,000), beside a raw baseline in the
// same run (read and split into fields only). Prints the rows per second,
// the ratio to the baseline, the per-row cost and its growth from the first
// size, and the peak memory of the Load against the file's size; for PPh
// 21/26 and PPh 23/26 also the Import through the window with scripted
// answers, and Load plus Import.
//
//     bench_slip_import_load [SIZE ...]

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include "PeakMemory.h"
#include "Shell.h"
#include "SizeRun.h"
#include "SlipImportLoad.h"
#include "frmImportREdEvuvPer42.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/ServiceTables.h"
#include "mv/test/SlipFiles.h"
#include "mv/test/TestDatabase.h"

namespace {

// The file member holds the article code, the month and the year. The option is the number at the
// end of the radio button's object name, optPasal_2 for both PPh 23/26 entries, and import tells
// whether the Import step is timed after the Load.
struct Article {
    const char* name;
    mv::test::SlipFile file;
    int option;
    bool import;
};

// The search goes by object name and type, and Qt returns null when nothing matches. Callers use
// the pointer at once, so the names passed here must stay in step with the object names in the
// window.
template <typename T>
T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// The file of `size` rows, every form of the article in turn.
bool writeFile(const QString& path, const mv::test::SlipFile& file, int size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("title\r\n");
    // One row of every form in turn, each with its own number, name and address.
    const QList<QStringList> forms = mv::test::slipRows(file, 840);
    for (int i = 0; i < size; ++i) {
        // The remainder walks through the forms again and again: with three forms, row 4 (i = 3)
        // starts from the first one. The row is a copy, so overwriting its fields leaves the
        // pattern row unchanged for its next turn.
        QStringList r = forms[i % forms.size()];
        r[5] = QStringLiteral("WP NOMOR %1").arg(i + 1);
        r[6] = QStringLiteral("JL MAWAR %1").arg(i + 1);
        // The first row gets 1000000000000001. The LL suffix makes the sum 64-bit, and the number
        // keeps 16 digits for every int size, so no two rows share one.
        r[7] = QStringLiteral("%1").arg(1000000000000000LL + i + 1);
        f.write(r.join(u';').toLatin1() + "\r\n");
    }
    // Leaving the function destroys the QFile, which flushes and closes it, so the caller can
    // measure and read the whole file.
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    // Qt picks its platform plugin while QApplication is being constructed, so this must be set
    // before the next line for the benchmark to run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {1000, 10000, 100000});
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
    mv::ScopedScriptedMessages messages;
    auto dialogs = std::make_shared<mv::ScriptedFileDialogs>();
    mv::setFileDialogs(dialogs);
    // Both PPh 23/26 entries use option 2 and differ only in period: October 2008 for the older
    // layout, May 2009 for the newer one.
    const QList<Article> articles{
        {"PPh 21/26", {QStringLiteral("21"), 5, 2009}, 0, true},
        {"PPh 23/26 older", {QStringLiteral("23"), 10, 2008}, 2, true},
        {"PPh 23/26 2009", {QStringLiteral("23"), 5, 2009}, 2, true},
        {"PPh 4(2)", {QStringLiteral("4"), 5, 2009}, 3, false},
        {"PPh 22", {QStringLiteral("22"), 5, 2009}, 1, false},
        {"PPh 15", {QStringLiteral("15"), 5, 2009}, 4, false},
    };
    QTextStream out(stdout);
    out << bench::PeakMemory::note()
        << "article            rows   file KB   raw s  raw rows/s   Load s  rows/s   us/row  x raw  growth"
           "  peak MB  x file   valid  Import s  Load+Import s\n";
    // MORVANE_BENCH_ARTICLE=21 (or 23, 4, 22, 15) runs that article alone.
    const QString only = qEnvironmentVariable("MORVANE_BENCH_ARTICLE");
    for (const Article& a : articles) {
        // The test is on the article code, not the printed name, so 23 runs both layouts.
        if (!only.isEmpty() && a.file.article != only) continue;
        // One growth record per article, so the first size of each article is the base for its own
        // later sizes.
        bench::Growth growth;
        for (const int size : sizes) {
            // Every size starts from a new database, so rows imported at a smaller size can
            // neither count as stored nor slow the next run.
            mv::test::TempDatabase db;
            const mv::Connection cn = db.connection();
            const QString npwp = QString::fromLatin1(mv::test::kSlipAgentNpwp);
            cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, "
                                      "'PT CONTOH', 'JL MERDEKA 1')"),
                       {npwp});
            if (a.file.article == u"23") mv::test::loadServiceTables();
            // The shell is global state that outlives the window, so it is reset for each size and
            // filled before the window is constructed.
            shell() = Shell{};
            shell().gNPWP = npwp;
            shell().gJenisWP = QStringLiteral("Pemungut");
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("slips.csv"));
            if (!writeFile(path, a.file, size)) return 1;
            const qint64 bytes = QFileInfo(path).size();

            int raw = 0;
            // The baseline calls the same reader with a callback that only counts. Its rate uses
            // the rows actually delivered, not the size asked for.
            const double rawSec =
                bench::nsOf([&] {
                    SlipImportLoad::readFile(path, a.file.width(),
                                             [&](QStringList&, int, const QString&) { ++raw; });
                }) /
                1e9;

            frmImportREdEvuvPer42 w;
            auto* option =
                child<QRadioButton>(w, QStringLiteral("optPasal_%1").arg(a.option).toLatin1().constData());
            // A disabled option ends the size loop for this article only; the next article still
            // runs.
            if (!option->isEnabled()) {
                out << QString::fromLatin1(a.name).leftJustified(16)
                    << "  not offered (its family is not built)" << Qt::endl;
                break;
            }
            option->click();
            // The index counts from zero, so May (5) selects entry 4.
            child<QComboBox>(w, "cmbMsPajak")->setCurrentIndex(a.file.month - 1);
            child<QDateEdit>(w, "DtThPajak")->setDate(QDate(a.file.year, 1, 1));
            // The answer must be queued before the click, because the click runs its handler
            // before it returns.
            dialogs->answer(path);
            child<QPushButton>(w, "cmdBrowse")->click();
            bench::PeakMemory memory;
            const double loadSec = bench::nsOf([&] { child<QPushButton>(w, "cmdLoad")->click(); }) / 1e9;
            // The peak is read before the Import starts, so it belongs to the Load alone.
            const qint64 peakKb = memory.peakKb();
            // The row count of the list model is what the Load let through. It is printed as valid
            // and is also the number the import message must name.
            const int valid = child<QTableView>(w, "lvImport")->model()->rowCount();
            // Seconds per row turned into microseconds: 2 s for 100,000 rows gives 20.
            const double perRow = loadSec / size * 1e6;

            out << QString::fromLatin1(a.name).leftJustified(16) << QString::number(size).rightJustified(8)
                << QString::number(bytes / 1024).rightJustified(10) << bench::figure(rawSec, 8)
                << QString::number(qRound(raw / rawSec)).rightJustified(12) << bench::figure(loadSec, 9)
                << QString::number(qRound(size / loadSec)).rightJustified(8) << bench::figure(perRow, 9)
                << bench::figure(loadSec / rawSec, 7) << bench::figure(growth(perRow), 8)
                << bench::figure(peakKb / 1024.0, 9) << bench::figure(peakKb * 1024.0 / bytes, 8)
                << QString::number(valid).rightJustified(8);
            if (a.import) {
                // Messages from the Load are dropped first, so the positions tested below count
                // from the Import's own first message.
                messages->clear();
                messages->answer({mv::Answer::Yes, mv::Answer::Ok, mv::Answer::No});
                const double importSec =
                    bench::nsOf([&] { child<QPushButton>(w, "cmdInsert")->click(); }) / 1e9;
                const QStringList told = messages->texts();
                // The import counts as landed only if its second message reports exactly the
                // number of valid rows. The length is tested first because told[1] needs two
                // entries.
                const bool landed =
                    told.size() >= 2 &&
                    told[1] == QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris (Record)").arg(valid);
                // The timings are printed either way; a failed import adds the messages it gave,
                // so its figures are not taken for a full run.
                out << bench::figure(importSec, 10) << bench::figure(loadSec + importSec, 15)
                    << (landed ? "" : "  (not imported: " + told.join(u'|') + u')');
            }
            out << Qt::endl;
        }
    }
    mv::setClock(nullptr);
    mv::setFileDialogs(nullptr);
    return 0;
}
