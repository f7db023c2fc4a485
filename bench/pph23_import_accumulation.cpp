// Imported PPh 23/26 slip rows added into the return of their period through
// the slip import's per-row entry, all in one action as the import runs
// them: 10,000 PPh 23 rows whose other services cycle through five kinds
// (so that from the fourth row on every row rewrites the services list),
// 1,000 final PPh 23 and 1,000 PPh 26 rows, into one 2009 period and into
// one older period from April 2007. Prints rows per second on each path;
// the design target is above 1,000. TMPDIR on a tmpfs leaves out the disk's
// syncs.

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "CGeneralClass.h"
#include "ImportAccumulation23.h"
#include "ImportRow23.h"
#include "SizeRun.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");

bool loadServices() {
    CGeneralClass g;
    QFile f(QStringLiteral(MORVANE_APP_DATA "/REF_JASA_PMK244.csv"));
    if (!g.CreateNewRefJasaPMK244() || !f.open(QIODevice::ReadOnly)) return false;
    for (const QString& line :
         QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!line.isEmpty() && !g.InsertDataNewRefJasaPMK244(line)) return false;
    return true;
}

struct Path {
    const char* name;
    int month;
    int year;
    bool layout2009;
};
const Path kPaths[] = {{"2009 05/2009", 5, 2009, true}, {"older 05/2008", 5, 2008, false}};

template <class Face>
bool createReturn(const Path& p) {
    Face ret;
    return ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), p.month, p.year, 0,
                                 QStringLiteral("-"), QStringLiteral("114"), QDate(p.year, p.month, 1),
                                 QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1 JAKARTA"),
                                 QDate(p.year, p.month, 1).addMonths(1)) &&
           ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), p.month, p.year, 0,
                           QStringLiteral("-"), QStringLiteral("114")) &&
           ret.pHitPjk3203(1) && ret.getTaxRate() && ret.pUpdate();
}

// A row as the import screens hand it over.
QStringList row(const Path& p, const char* form, int i) {
    QStringList r(p.layout2009 ? ImportRow23::kColumns2009 : ImportRow23::kColumnsOlder, QStringLiteral("0"));
    r[0] = QString::fromLatin1(form);
    r[1] = QString::number(p.month);
    r[2] = QString::number(p.year);
    r[4] = QStringLiteral("098765432109000");
    r[7] = QStringLiteral("%1/PPH23").arg(i, 6, 10, QChar(u'0'));
    r[8] = QDate(p.year, p.month, 10).toString(QStringLiteral("dd/MM/yyyy"));
    const int code = p.layout2009 ? 46 : 34;
    for (int c = code; c <= code + 10; c += 5) r[c] = QStringLiteral("00");
    r[10] = QString::number(1000000 + i);
    r[11] = QStringLiteral("15");
    r[12] = QString::number(150000);
    if (r[0] == u"F113306") {
        r[code] = QStringLiteral("0%1").arg(1 + i % 5);
        r[code + 1] = QStringLiteral("1500000");
        r[code + 3] = QStringLiteral("2");
        r[code + 4] = QStringLiteral("30000");
    }
    return r;
}

double measure(const Path& p, int rows, bool& ok) {
    bench::FreshDatabase db;
    ok = loadServices() && (p.layout2009 ? createReturn<cf113203_2009>(p) : createReturn<cf113203>(p)) && ok;
    int done = 0;
    const qint64 ns = bench::nsOf([&] {
        mv::ActionScope scope;
        const auto add = [&](const char* form, int count) {
            for (int i = 1; ok && i <= count; ++i, ++done)
                ok = ImportAccumulation23::addRow(row(p, form, i), kNpwp, p.month, p.year, 0) ==
                     ImportAccumulation23::Outcome::Added;
        };
        add("F113306", rows);
        add("F113307", rows / 10);
        add("F113308", rows / 10);
        ok = scope.commit() && ok;
    });
    return done / (ns / 1e9);
}

}  // namespace

int main(int argc, char** argv) {
    mv::ScopedScriptedMessages messages;
    bool ok = true;
    const int code = bench::eachSize(argc, argv, {10000}, "path           PPh 23 rows   rows/s\n",
                                     [&](int rows, QTextStream& out, bench::Growth&) {
                                         for (const Path& p : kPaths)
                                             out << QString::fromLatin1(p.name).leftJustified(14)
                                                 << QString::number(rows).rightJustified(12)
                                                 << bench::figure(measure(p, rows, ok), 9) << Qt::endl;
                                         if (!ok) out << messages->texts().join(u'\n') << Qt::endl;
                                         return ok;
                                     });
    return code == 0 && ok ? 0 : 1;
}
