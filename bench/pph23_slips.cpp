// 2009-layout PPh 23 slips through CF113306_2009, at each size given (by
// default 10,000): that many new slips (lines 1, 6a and 8a) started,
// computed and saved, each as its window saves it (one action: row,
// counter, list line and totals, the return updater), into an empty period;
// 100 of them deleted; then as many again into the period holding them. Prints saves per second into the
// empty and into the full period, their ratio (no step of a save should read the whole period), and deletions
// per second. The return updater is the one registered under "F113306_2009_PMK", else a no-op of this
// program's own. TMPDIR on a tmpfs leaves out the disk's syncs.

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "CGeneralClass.h"

#include "CF113306_2009.h"
#include "SizeRun.h"
#include "SlipReturnUpdaters.h"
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

bool createPeriod(int month) {
    cf113203_2009 ret;
    return ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, 2009, 0,
                                 QStringLiteral("-"), QStringLiteral("114"), QDate(2009, month, 1),
                                 QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1 JAKARTA"),
                                 QDate(2009, month, 1).addMonths(1)) &&
           ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, 2009, 0,
                           QStringLiteral("-"), QStringLiteral("114")) &&
           ret.pHitPjk3203(1) && ret.getTaxRate() && ret.pUpdate();
}

// One new slip as its window starts, edits and saves it.
bool saveSlip(int month, int i) {
    CF113306_2009 slip;
    const QDate date(2009, month, 10);
    if (!slip.pCreateF113306_2009Hdr(kNpwp, kForm, QStringLiteral("03"), month, 2009, 0, QStringLiteral("-"),
                                     QStringLiteral("114"), QStringLiteral("user"),
                                     QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL MERDEKA 1 JAKARTA"),
                                     date) ||
        !slip.pGetF113306_2009(kNpwp, kForm, QStringLiteral("03"), month, 2009, 0, QStringLiteral("-"),
                               QStringLiteral("114")) ||
        !slip.getTaxRate())
        return false;
    slip.pAssignStatus(true, false, false);
    if (!slip.pAssignOldValues() || !slip.pHitPjk(1)) return false;
    slip.aNPWPLT(QStringLiteral("098765432109000"));
    slip.aA13(1000000.0 + i);
    slip.aA63a(2000000.0);
    slip.aA64a(33.33);
    slip.aA8a2(QStringLiteral("04"));
    slip.aA8a3(1500000.0);
    if (!slip.pHitPjk(1)) return false;
    slip.aNoBukti(number(i));
    slip.aTGL_POTONG(date);
    slip.aNMWPLT(QStringLiteral("CV PENERIMA"));
    slip.aALMLT(QStringLiteral("JL SAMPING 2"));
    mv::ActionScope scope;
    return slip.pUpdate() && scope.commit();
}

bool deleteSlip(int month, int i) {
    CF113306_2009 slip;
    mv::ActionScope scope;
    return slip.pDeleteF113306_2009(kNpwp, kForm, QStringLiteral("03"), month, 2009, 0, number(i),
                                    QStringLiteral("114")) &&
           scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::ScopedScriptedMessages messages;
    const QString key = QStringLiteral("F113306_2009_PMK");
    if (!SlipReturnUpdaters::instance().contains(key))
        SlipReturnUpdaters::instance().add(key, [] { return std::make_unique<NoUpdate>(); });
    bool ok = true;
    const int code =
        bench::eachSize(argc, argv, {10000},
                        "slips    saves/s empty period   saves/s full period   full/empty    deletions/s\n",
                        [&](int slips, QTextStream& out, bench::Growth&) {
                            bench::FreshDatabase db;
                            ok = loadServices() && createPeriod(3) && ok;
                            const qint64 empty = bench::nsOf([&] {
                                for (int i = 1; ok && i <= slips; ++i) ok = saveSlip(3, i);
                            });
                            // 100 deletions from the period of `slips` lines.
                            const qint64 deletions = bench::nsOf([&] {
                                for (int i = 1; ok && i <= kDeletions; ++i)
                                    ok = deleteSlip(3, i * (slips / kDeletions));
                            });
                            // The period already holding them: the next `slips` go on top.
                            const qint64 full = bench::nsOf([&] {
                                for (int i = slips + 1; ok && i <= 2 * slips; ++i) ok = saveSlip(3, i);
                            });
                            const double emptyRate = slips / (empty / 1e9);
                            const double fullRate = slips / (full / 1e9);
                            out << QString::number(slips).rightJustified(5) << bench::figure(emptyRate, 22)
                                << bench::figure(fullRate, 22) << bench::figure(fullRate / emptyRate, 13)
                                << bench::figure(kDeletions / (deletions / 1e9), 15) << Qt::endl;
                            if (!ok) out << messages->texts().join(u'\n') << Qt::endl;
                            return ok;
                        });
    return code == 0 && ok ? 0 : 1;
}
