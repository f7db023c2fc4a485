// PPh 22 oil and gas SSP inputs saved one by one as the SSP window saves
// them (provisional start, load, cells, next line number, save: row, list
// line and totals, return), over the six seeded commodities: first into an
// empty period, then as many again into the full one; then deletions from
// the full period. Prints the saves and deletions per second.
//
//     bench_pph22_ssp [saves] [deletions]

#include <QCoreApplication>
#include <QTextStream>

#include "CF113202.h"
#include "SspInput22.h"
#include "TimedAction.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
const QString kName = QStringLiteral("PT MAJU JAYA");
const QString kAddress = QStringLiteral("JL MERDEKA 1");
// Both saveOne and the deletion loop pick a commodity with i % 6, so the 6 must change along with
// the number of entries here. Save 8, for example, takes entry 2, "PREMIUM".
const char* const kCommodities[] = {"PREMIX/SUPER TT", "SOLAR",   "PREMIUM",
                                    "MINYAK TANAH",    "GAS LPG", "PELUMAS"};

// Stores the profile row first, then creates, loads, calculates and saves the March 2009 return in
// one action. The && chain stops at the first step that fails, so commit runs only when each step
// before it has succeeded.
bool setUp(const mv::Connection& cn) {
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, "
                       "'Pemungut')"),
        {kNpwp, kName, kAddress});
    mv::ActionScope scope;
    CF113202 ret;
    return ret.pCreateF113202Hdr(kNpwp, QStringLiteral("F113202"), QStringLiteral("01"), 3, 2009, 0,
                                 QStringLiteral("-"), QStringLiteral("112"), kName, kAddress,
                                 QDate(2009, 4, 1), QDate(2009, 4, 10), QStringLiteral("Pemungut")) &&
           ret.pGetF113202(kNpwp, 3, QStringLiteral("2009"), QStringLiteral("0")) && ret.pHitPjk3202(1) &&
           ret.getTaxRate() && ret.pUpdate() && scope.commit();
}

QString ntpp(int i) {
    // Gives 16 digits that differ for each save: 42 becomes "1000000000000042". The deletion loop
    // calls this again with the same i to find the row, so the result must depend on i alone. The
    // LL suffix is needed because the base does not fit in 32 bits.
    return QString::number(1000000000000000LL + i);
}

bool saveOne(int i) {
    const QString commodity = QString::fromLatin1(kCommodities[i % 6]);
    CInputMigasFinal ssp;
    if (!ssp.pCreateHdr(kNpwp, {}, {}, 3, 2009, 0, QStringLiteral("-"), QStringLiteral("112"), kName,
                        kAddress, QDate(2009, 4, 1), commodity, QStringLiteral("Pemungut")) ||
        !ssp.pGet(kNpwp, {}, {}, 3, 2009, 0, QStringLiteral("-"), QStringLiteral("112"), kName, kAddress,
                  QDate(2009, 4, 1), 0, commodity))
        return false;
    ssp.pAssignStatus(true, false, false);
    if (!ssp.pAssignOldValues() || !ssp.pHitPjk(1)) return false;
    ssp.aTGL_PUNGUT(QDate(2009, 3, 5));
    ssp.aNTTP(ntpp(i));
    ssp.aNPWPLT(QStringLiteral("987654324012000"));
    ssp.aNMWPLT(QStringLiteral("SPBU 34.123"));
    ssp.aALMLT(QStringLiteral("JL RAYA 5"));
    ssp.aINVOICE(QStringLiteral("INV"));
    ssp.ajmlBruto(1000000);
    // The optional is tested for presence, not for its value, so a returned 0 would count as a
    // number and only an empty result fails the save.
    const std::optional<double> seq = ssp.pGetMaxSeqNo(3, 2009, 0, 0);
    if (!seq) return false;
    ssp.aSEQ(*seq);
    return ssp.pUpdate();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const int saves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int deletions = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    QTextStream out(stdout);
    if (!setUp(cn)) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    // Nanosecond totals, hence the factor 1e9 in the rates below.
    qint64 empty = 0, full = 0, deleted = 0;
    // With 10,000 saves, i from 0 to 9999 is charged to empty and i from 10000 to 19999 to full.
    // The "empty" figure is therefore an average over a period that fills up as it is measured.
    for (int i = 0; i < 2 * saves; ++i)
        if (!bench::timedAction(i < saves ? empty : full, [&] { return saveOne(i); })) {
            out << "save " << i << " failed: " << messages->texts().join(u'|') << Qt::endl;
            return 1;
        }
    for (int k = 0; k < deletions; ++k) {
        // Spreads the deletions evenly over what was saved: with 10,000 saves and 100 deletions
        // the step is 200, giving i = 0, 200, 400 up to 19800. The picks are distinct as long as
        // deletions do not exceed 2 * saves, and max keeps the divisor above zero when none are
        // asked for.
        const int i = k * (2 * saves / std::max(1, deletions));
        // saveOne does not hand back its line number, so it is read from the list line here,
        // outside the timed lambda, to keep the query out of the deletion rate.
        const double seq =
            cn.scalar(QStringLiteral("SELECT SEQ FROM LAMPIRAN_SSP_PPh22 WHERE KD_FORM = 'D113202' "
                                     "AND NOBUKTI = ?"),
                      {ntpp(i)})
                .toDouble();
        if (!bench::timedAction(deleted, [&] {
                CInputMigasFinal ssp;
                return ssp.pDeleteForm(kNpwp, {}, {}, 3, 2009, 0, ntpp(i), QStringLiteral("112"),
                                       QString::fromLatin1(kCommodities[i % 6]), seq);
            })) {
            out << "deletion " << k << " failed: " << messages->texts().join(u'|') << Qt::endl;
            return 1;
        }
    }
    const double emptyRate = double(saves) * 1e9 / double(empty);
    const double fullRate = double(saves) * 1e9 / double(full);
    out << saves << " oil and gas SSP saves into an empty period: " << qint64(emptyRate) << " saves/s"
        << Qt::endl;
    out << saves << " more into the full period: " << qint64(fullRate) << " saves/s ("
        << qint64(100 * fullRate / emptyRate) << " % of the empty one)" << Qt::endl;
    out << deletions
        << " deletions from the full period: " << qint64(double(deletions) * 1e9 / double(deleted))
        << " deletions/s" << Qt::endl;
    return 0;
}
