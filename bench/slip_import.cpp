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
#include <QFile>
#include <QTextStream>
#include <ctime>
#include <iterator>
#include <string>

#include "CGeneralClass.h"
#include "PeakMemory.h"
#include "RawSqlite.h"
#include "SizeRun.h"
#include "SlipImport.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Progress.h"
#include "mv/Services.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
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

QStringList row21(int i) {
    QStringList r(52, QStringLiteral("0"));
    const int kind = i % 10;
    r[0] = kind < 8    ? QStringLiteral("F113301")
           : kind == 8 ? QStringLiteral("F113302")
                       : QStringLiteral("F113308_A");
    r[4] = QStringLiteral("%1").arg(100000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PEGAWAI %1").arg(i % 5000);
    r[6] = QStringLiteral("JL MAWAR %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH21").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("15/05/2009");
    r[13] = QString::number(5000000 + i);
    r[14] = QStringLiteral("5");
    r[15] = QString::number(250000 + i / 20);
    r[27] = QString::number(1000 + i % 100);
    r[50] = QString::number(250000 + i / 20);
    r[51] = QStringLiteral("INV-%1").arg(i);
    return r;
}

QStringList row23(int i) {
    QStringList r(68, QStringLiteral("0"));
    const int kind = i % 20;
    r[0] = kind < 14   ? QStringLiteral("F113306")
           : kind < 17 ? QStringLiteral("F113307")
                       : QStringLiteral("F113308");
    r[4] = QStringLiteral("%1").arg(200000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("CV MITRA %1").arg(i % 5000);
    r[6] = QStringLiteral("JL ANGGREK %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH23").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("10/03/2009");
    r[9] = QString();
    r[13] = QString();
    r[10] = QString::number(1000000 + i);
    r[11] = QStringLiteral("15");
    r[12] = QString::number(150000 + i);
    r[46] = QStringLiteral("0%1").arg(1 + i % 5);
    r[47] = QString::number(2000000 + i);
    r[49] = QStringLiteral("2");
    r[50] = QString::number(40000 + i);
    r[51] = QStringLiteral("00");
    r[56] = QStringLiteral("00");
    r[61] = QString::number(190000 + 2 * i);
    for (int c = 62; c < 68; ++c) r[c] = QString();
    return r;
}

// PPh 4(2): the eight forms in turn over three exchanges.
QStringList row4(int i) {
    static const char* const forms[] = {"F113309", "F113310", "F113311",     "F113312",
                                        "F113316", "F113317", "FSewaTnhBgn", "FJasaKonstruksi"};
    static const char* const exchanges[] = {"JAKARTA", "SURABAYA", "BALI"};
    QStringList r(59, QStringLiteral("0"));
    const int kind = i % 8;
    r[0] = QLatin1StringView(forms[kind]);
    r[4] = QStringLiteral("%1").arg(300000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT EMITEN %1").arg(i % 5000);
    r[6] = QStringLiteral("JL BURSA %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH4").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("05/03/2009");
    r[9] = QLatin1StringView(exchanges[i % 3]);
    r[11] = QString::number(1 + i % 3);
    r[12] = QString::number(1000000 + i);
    r[14] = QString::number(1000 + i % 100);
    r[46] = r[14];
    for (int c : {16, 21, 26, 31, 36, 43, 48, 49, 50, 51, 54, 55, 56, 57, 58, 59}) r[c - 1] = QString();
    return r;
}

// PPh 22: the seven forms in turn, the oil and gas payments over three
// commodities.
QStringList row22(int i) {
    static const char* const forms[] = {
        "F113303",    "F113304",          "F113305", "PPh22MigasFinal", "PPh22MigasTdkFinal",
        "PPh22Impor", "PPh22ImporDbyrSdr"};
    static const char* const commodities[] = {"SOLAR", "PREMIUM", "AVTUR"};
    QStringList r(39, QStringLiteral("0"));
    r[0] = QLatin1StringView(forms[i % 7]);
    r[4] = QStringLiteral("%1").arg(400000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT NIAGA %1").arg(i % 5000);
    r[6] = QStringLiteral("JL KILANG %1").arg(i % 97);
    r[7] = QStringLiteral("%1/PPH22").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("10/03/2009");
    r[9] = QLatin1StringView(commodities[i % 3]);
    r[13] = QString::number(2000000 + i);
    r[15] = QString::number(5000 + i % 100);
    r[37] = r[15];
    for (int c : {12, 26, 30, 34, 39}) r[c - 1] = QString();
    return r;
}

// PPh 15: the slips, entries and self-paid payments in turn.
QStringList row15(int i) {
    static const char* const forms[] = {"F113313", "F113314", "F113315", "PPh24", "FImblnPelPenLN"};
    QStringList r(15, QStringLiteral("0"));
    r[0] = QLatin1StringView(forms[i % 5]);
    r[4] = QStringLiteral("%1").arg(500000000000000LL + i % 5000, 15, 10, QLatin1Char('0'));
    r[5] = QStringLiteral("PT KAPAL %1").arg(i % 5000);
    r[6] = QStringLiteral("JL PELABUHAN %1").arg(i % 97);
    r[7] = r[0] == u"PPh24" ? QString::number(i) : QStringLiteral("%1/PPH15").arg(i, 7, 10, QLatin1Char('0'));
    r[8] = QStringLiteral("12/05/2009");
    r[9] = QStringLiteral("SINGAPURA");
    r[10] = QString::number(1 + i % 4);
    r[11] = QString::number(3000000 + i);
    r[13] = QString::number(36000 + i % 100);
    r[14] = QString();
    return r;
}

struct Article {
    const char* code;
    int month;
    bool layout2009;
    QStringList (*row)(int);
    const char* listForm;
    int collection;
    // Whether it imports into a year that already holds slips.
    bool fullYear;
};

const Article kArticles[] = {
    {"21", 5, false, row21, "D113201", 0, true},  {"23", 3, true, row23, "D113205", 0, true},
    {"4", 3, true, row4, "D113206", 0, false},    {"22", 3, false, row22, "D113204", 0, false},
    {"15", 5, false, row15, "D113209", 1, false},
};
constexpr int kArticleCount = int(std::size(kArticles));

SlipImport::Lists listsOf(const Article& a) {
    SlipImport::Lists l;
    const QStringList names{QStringLiteral("JAKARTA"), QStringLiteral("SURABAYA"), QStringLiteral("BALI")};
    if (QLatin1StringView(a.code) == QLatin1StringView("4")) l.exchanges = names;
    if (QLatin1StringView(a.code) == QLatin1StringView("22")) {
        l.commodities = {QStringLiteral("SOLAR"), QStringLiteral("PREMIUM"), QStringLiteral("AVTUR")};
        l.collector = true;
    }
    return l;
}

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
    if (QLatin1StringView(a.code) == QLatin1StringView("23")) {
        // The service tables as start-up loads them from the application folder.
        CGeneralClass g;
        g.CreateNewRefJasaPer70_2007();
        g.CreateNewRefJasaPMK244();
        for (const char* file : {"REF_JASA_PER70_2007.csv", "REF_JASA_PMK244.csv"}) {
            QFile f(QStringLiteral(MORVANE_APP_DATA "/") + QLatin1StringView(file));
            if (!f.open(QIODevice::ReadOnly)) {
                failure = QStringLiteral("%1 cannot be read").arg(QLatin1StringView(file));
                return false;
            }
            for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
                if (!l.trimmed().isEmpty())
                    QLatin1StringView(file).startsWith(QLatin1StringView("REF_JASA_PMK"))
                        ? g.InsertDataNewRefJasaPMK244(l)
                        : g.InsertDataNewRefJasaPer70_2007(l);
        }
    }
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
                        listsOf(a));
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
