// A slip exchange file of each size given (rows; by default 1,000, 10,000
// and 100,000) imported through the one import action SlipImport, for
// PPh 21/26 (80 % F113301, 10 % F113302, 10 % F113308_A) and PPh 23/26 in the
// 2009 layout (70 % F113306 over five service kinds, 15 % F113307, 15 %
// F113308), each into an empty period and into a period whose year already
// holds 100,000 slips; PPh 4(2) (the eight forms over three stock
// exchanges), PPh 22 (the seven forms over three commodities) and PPh 15
// (its five forms), each into an empty period. Beside the action, on a copy of the same
// database, the floor: the same documents and lines joined by hand and inserted with two prepared statements
// in one transaction, without tests or recomputation. Prints the row phase in rows per second, the
// recomputation, the whole import, the row phase's ratio to the floor, the
// same ratio in processor time (which a loaded machine does not sway), the
// cost per row and its growth, and the peak memory.

#include <QElapsedTimer>
#include <QTextStream>
#include <ctime>
#include <string>

#include "ImportRows.h"
#include "PeakMemory.h"
#include "RawSqlite.h"
#include "SizeRun.h"
#include "SlipImport.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"

namespace {

using bench::Article;
using bench::kArticleCount;
using bench::kArticles;
const QString& kNpwp = bench::kImportNpwp;
constexpr int kFullYear = 100000;

// The processor time of the process so far, in nanoseconds.
qint64 cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// When the two phases of the action began, elapsed and in processor time.
class PhaseClock : public mv::Progress {
  public:
    void start(const QString&, qint64) override {
        starts << timer.nsecsElapsed();
        cpuStarts << cpuNs();
    }
    bool step(qint64) override { return true; }
    void finish() override {}
    QElapsedTimer timer;
    QList<qint64> starts, cpuStarts;
};

// A year that already holds 100,000 slips of the article, in the months
// before the period imported.
void fillYear(const mv::Connection& cn, const Article& a) {
    mv::ActionScope scope;
    mv::Statement doc =
        cn.prepare(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                                  "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
                                  "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, "
                                  "2009, 0, ?, ?, ?, '01/01/2009', "
                                  "'01/01/2009', '-')"));
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES (?, ?, 2009, 0, ?, ?, ?, ?)"));
    const bool is21 = QLatin1StringView(a.code) == QLatin1StringView("21");
    for (int i = 0; i < kFullYear; ++i) {
        const int month = 1 + i % (a.month - 1);
        const QStringList r = a.row(i);
        const QString number = QStringLiteral("Y") + r[7];
        doc.exec({kNpwp, r[0], is21 ? QStringLiteral("02") : QStringLiteral("03"), month, number,
                  is21 ? QStringLiteral("111") : QStringLiteral("114"), r.join(u';')});
        line.exec(
            {QLatin1StringView(a.listForm), month, a.collection, i / 2 + 1, number, r.mid(4, 6).join(u';')});
    }
    scope.commit();
}

// The floor: each document and line joined by hand and inserted, prepared
// once, in one transaction; its elapsed time, and its processor time in
// `cpu`.
qint64 byHand(const QString& file, const Article& a, const QList<SlipImport::Row>& rows, qint64& cpu) {
    bench::RawSqlite raw(file);
    sqlite3_stmt* doc = raw.prepare(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, '02', ?, 2009, 0, ?, '111', ?, "
        "'20/06/2009', '20/06/2009', '-')");
    sqlite3_stmt* line = raw.prepare(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES (?, ?, 2009, 0, 0, ?, ?, ?)");
    const QString prefix = kNpwp + QStringLiteral(";PT CONTOH;JL MERDEKA 1;%1;2009;0;").arg(a.month);
    const qint64 cpuStart = cpuNs();
    const qint64 ns = bench::nsOf([&] {
        raw.begin();
        qint64 seq = 0;
        for (const SlipImport::Row& row : rows) {
            const QStringList& f = row.fields;
            raw.run(doc, {kNpwp, f[0].trimmed(), a.month, f[7].trimmed(), prefix + f.mid(4).join(u';')});
            raw.run(line, {QString::fromLatin1(a.listForm), a.month, ++seq, f[7].trimmed(),
                           QStringLiteral("%1;2009;%2;").arg(a.month).arg(seq) + f.mid(4, 5).join(u';') +
                               u';' + f.value(13) + u';' + f.value(50)});
        }
        raw.commit();
    });
    cpu = cpuNs() - cpuStart;
    return ns;
}

struct Figures {
    double rowsPerSecond = 0, recomputeMs = 0, wholeMs = 0, ratio = 0, cpuRatio = 0, usPerRow = 0;
    qint64 peakKb = 0;
};

bool measure(const Article& a, int n, bool full, Figures& out, QString& failure) {
    mv::ScopedScriptedMessages messages;
    bench::FreshDatabase db;
    mv::Connection& cn = db.connection();
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, 'PT CONTOH', "
                              "'JL MERDEKA 1')"),
               {kNpwp});
    // The service tables as start-up loads them from the application folder.
    if (QLatin1StringView(a.code) == QLatin1StringView("23") &&
        !bench::loadServiceTables(QStringLiteral(MORVANE_APP_DATA), failure))
        return false;
    if (full) fillYear(cn, a);
    QList<SlipImport::Row> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) rows << SlipImport::Row{a.row(i), i + 2};
    const QString rawFile = db.copyForFloor();

    auto clock = std::make_shared<PhaseClock>();
    mv::setProgress(clock);
    const bench::PeakMemory memory;
    clock->timer.start();
    const SlipImport::Result r =
        SlipImport::run(QString::fromLatin1(a.code), {kNpwp, a.month, 2009, 0}, rows,
                        CodeSets::layoutNamed(QStringLiteral("F113203"),
                                              a.layout2009 ? CodeSets::k2009 : QLatin1StringView{}),
                        bench::listsOf(a));
    const qint64 whole = clock->timer.nsecsElapsed();
    out.peakKb = memory.peakKb();
    mv::setProgress(nullptr);
    if (r.kind != SlipImport::Result::Kind::Landed || r.stored != n || clock->starts.size() < 2) {
        failure = messages->texts().join(QStringLiteral(" | "));
        if (failure.isEmpty()) failure = QStringLiteral("stored %1 of %2").arg(r.stored).arg(n);
        return false;
    }
    const qint64 rowPhase = clock->starts[1] - clock->starts[0];
    out.rowsPerSecond = n / (rowPhase / 1e9);
    out.recomputeMs = (whole - clock->starts[1]) / 1e6;
    out.wholeMs = whole / 1e6;
    out.usPerRow = rowPhase / 1e3 / n;
    const qint64 rowCpu = clock->cpuStarts[1] - clock->cpuStarts[0];
    qint64 floorCpu = 0;
    out.ratio = double(rowPhase) / double(byHand(rawFile, a, rows, floorCpu));
    out.cpuRatio = double(rowCpu) / double(floorCpu);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 20), QTime(9, 0))));
    return bench::eachSize(
        argc, argv, {1000, 10000, 100000},
        (std::string(bench::PeakMemory::note()) + "article  year    rows    rows/s  recompute ms   whole ms  "
                                                  "ratio to floor  cpu ratio  us/row  growth  peak MB\n")
            .c_str(),
        [](int n, QTextStream& out, bench::Growth&) {
            static bench::Growth growth[kArticleCount][2];
            // SLIP_IMPORT_ARTICLE=22 measures that article alone.
            const QByteArray only = qgetenv("SLIP_IMPORT_ARTICLE");
            for (int ai = 0; ai < kArticleCount; ++ai) {
                if (!only.isEmpty() && only != kArticles[ai].code) continue;
                for (const bool full : {false, true}) {
                    if (full && !kArticles[ai].fullYear) continue;
                    Figures f;
                    QString failure;
                    if (!measure(kArticles[ai], n, full, f, failure)) {
                        QTextStream(stderr) << "import did not land: " << failure << '\n';
                        return false;
                    }
                    out << QString::fromLatin1(kArticles[ai].code).rightJustified(7)
                        << (full ? QStringLiteral("   full") : QStringLiteral("  empty"))
                        << QString::number(n).rightJustified(8) << bench::figure(f.rowsPerSecond, 10)
                        << bench::figure(f.recomputeMs, 14) << bench::figure(f.wholeMs, 11)
                        << bench::figure(f.ratio, 16) << bench::figure(f.cpuRatio, 11)
                        << bench::figure(f.usPerRow, 8) << bench::figure(growth[ai][full](f.usPerRow), 8)
                        << bench::figure(f.peakKb / 1024.0, 9) << Qt::endl;
                }
            }
            return true;
        });
}
