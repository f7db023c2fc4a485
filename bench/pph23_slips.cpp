// PPh 23 slips saved and deleted as their windows do it, with the real
// return updaters, on two paths: 2009-layout slips of tax year 2009 (the
// PMK-244 updater) and older-layout slips of a period from April 2007. At
// each size given (by default 10,000) that many slips are saved into one
// period whose services list holds five kinds, so that every save rewrites
// it (one action each: slip row, counter, list line and header, services
// list, return), then 100 of them are deleted. Prints saves and deletions per
// second beside the same run with an updater that does nothing, and the
// ratio of the two save rates. The update reads and writes one return and
// one list whatever the number of slips. TMPDIR on a tmpfs leaves out the
// disk's syncs.

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "CGeneralClass.h"

#include "CF113306.h"
#include "CF113306_2009.h"
#include "SizeRun.h"
#include "SlipReturnUpdaters.h"
#include "cf113203.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
const QString kForm = QStringLiteral("F113306");
constexpr int kDeletions = 100;

class NoUpdate : public SlipReturnUpdater {
  public:
    bool update(Slip2326&) override { return true; }
};

QString number(int i) {
    return QStringLiteral("%1/PPH23").arg(i, 6, 10, QChar(u'0'));
}

// The service reference table as start-up loads it from its shipped file.
bool loadServices() {
    CGeneralClass g;
    QFile f(QStringLiteral(MORVANE_APP_DATA "/REF_JASA_PMK244.csv"));
    if (!g.CreateNewRefJasaPMK244() || !f.open(QIODevice::ReadOnly)) return false;
    for (const QString& line :
         QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!line.isEmpty() && !g.InsertDataNewRefJasaPMK244(line)) return false;
    return true;
}

// The two paths: 2009-layout slips of tax year 2009 (the PMK-244 updater)
// and older-layout slips of a period from April 2007.
struct Path {
    const char* name;
    int month;
    int year;
    bool older;
    const char* key;
};
const Path kPaths[] = {{"PMK 03/2009", 3, 2009, false, "F113306_2009_PMK"},
                       {"older 05/2008", 5, 2008, true, "F113306"}};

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

// The period's other services cycle through five kinds, so that from the
// fourth slip on every save rewrites the services list.
QString serviceCode(int i) {
    return QStringLiteral("0%1").arg(1 + i % 5);
}

// One new slip as its window starts, edits and saves it.
bool saveSlip(const Path& p, int i) {
    const QDate date(p.year, p.month, 10);
    const auto finish = [&](Slip2326& slip) {
        if (!slip.pHitPjk(1)) return false;
        slip.aNoBukti(number(i));
        slip.aTGL_POTONG(date);
        slip.aNMWPLT(QStringLiteral("CV PENERIMA"));
        slip.aALMLT(QStringLiteral("JL SAMPING 2"));
        mv::ActionScope scope;
        return slip.pUpdate() && scope.commit();
    };
    if (p.older) {
        CF113306 slip;
        if (!slip.pCreateF113306Hdr(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0,
                                    QStringLiteral("-"), QStringLiteral("114"), QStringLiteral("user"),
                                    QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1 JAKARTA"),
                                    date) ||
            !slip.pGetF113306(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0, QStringLiteral("-"),
                              QStringLiteral("114")) ||
            !slip.getTaxRate())
            return false;
        slip.pAssignStatus(true, false, false);
        if (!slip.pAssignOldValues() || !slip.pHitPjk(1)) return false;
        slip.aNPWPLT(QStringLiteral("098765432109000"));
        slip.aA13(1000000.0 + i);
        slip.aA63(2000000.0);
        slip.aA64(33.33);
        slip.aA8a2(serviceCode(i));
        slip.aA8a3(1500000.0);
        return finish(slip);
    }
    CF113306_2009 slip;
    if (!slip.pCreateF113306_2009Hdr(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0,
                                     QStringLiteral("-"), QStringLiteral("114"), QStringLiteral("user"),
                                     QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1 JAKARTA"),
                                     date) ||
        !slip.pGetF113306_2009(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0, QStringLiteral("-"),
                               QStringLiteral("114")) ||
        !slip.getTaxRate())
        return false;
    slip.pAssignStatus(true, false, false);
    if (!slip.pAssignOldValues() || !slip.pHitPjk(1)) return false;
    slip.aNPWPLT(QStringLiteral("098765432109000"));
    slip.aA13(1000000.0 + i);
    slip.aA63a(2000000.0);
    slip.aA64a(33.33);
    slip.aA8a2(serviceCode(i));
    slip.aA8a3(1500000.0);
    return finish(slip);
}

bool deleteSlip(const Path& p, int i) {
    mv::ActionScope scope;
    if (p.older) {
        CF113306 slip;
        return slip.pDeleteF113306(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0, number(i),
                                   QStringLiteral("114")) &&
               scope.commit();
    }
    CF113306_2009 slip;
    return slip.pDeleteF113306_2009(kNpwp, kForm, QStringLiteral("03"), p.month, p.year, 0, number(i),
                                    QStringLiteral("114")) &&
           scope.commit();
}

struct Rates {
    double saves = 0;
    double deletions = 0;
};

// `slips` saves into one period, then deletions spread over them.
Rates measure(const Path& p, int slips, bool& ok) {
    bench::FreshDatabase db;
    ok = loadServices() && (p.older ? createReturn<cf113203>(p) : createReturn<cf113203_2009>(p)) && ok;
    const qint64 saves = bench::nsOf([&] {
        for (int i = 1; ok && i <= slips; ++i) ok = saveSlip(p, i);
    });
    const qint64 deletions = bench::nsOf([&] {
        for (int i = 1; ok && i <= kDeletions; ++i) ok = deleteSlip(p, i * (slips / kDeletions));
    });
    return {slips / (saves / 1e9), kDeletions / (deletions / 1e9)};
}

}  // namespace

int main(int argc, char** argv) {
    mv::ScopedScriptedMessages messages;
    bool ok = true;
    const int code = bench::eachSize(
        argc, argv, {10000},
        "path            slips   saves/s   no-op saves/s   ratio   deletions/s   no-op deletions/s\n",
        [&](int slips, QTextStream& out, bench::Growth&) {
            for (const Path& p : kPaths) {
                const QString key = QString::fromLatin1(p.key);
                const Rates real = measure(p, slips, ok);
                // The same run with an updater that does nothing.
                SlipReturnUpdaters::Factory updater = SlipReturnUpdaters::instance().remove(key);
                SlipReturnUpdaters::instance().add(key, [] { return std::make_unique<NoUpdate>(); });
                const Rates none = measure(p, slips, ok);
                SlipReturnUpdaters::instance().remove(key);
                if (updater) SlipReturnUpdaters::instance().add(key, updater);
                out << QString::fromLatin1(p.name).leftJustified(14)
                    << QString::number(slips).rightJustified(7) << bench::figure(real.saves, 10)
                    << bench::figure(none.saves, 16) << bench::figure(real.saves / none.saves, 8)
                    << bench::figure(real.deletions, 14) << bench::figure(none.deletions, 20) << Qt::endl;
            }
            if (!ok) out << messages->texts().join(u'\n') << Qt::endl;
            return ok;
        });
    return code == 0 && ok ? 0 : 1;
}
