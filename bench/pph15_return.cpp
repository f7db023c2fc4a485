// A PPh 15 period of 10,000 slips over the three slip forms, 500 PPh 24
// entries and 1,000 self-paid payments: the return's rebuild from them
// (pUpdF113205, the slip import's step) and the correction copy of the
// family in one transaction. Prints the time and documents a second of each.
//
//     bench_pph15_return [slips] [entries] [payments]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113205.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

namespace {

// The period is stored, rebuilt and copied under this one taxpayer number, so the three steps meet
// the same rows.
const QString kNpwp = QStringLiteral("012345674123000");

QString q(const char* s) {
    return QString::fromLatin1(s);
}

// Creates the return, loads it, totals it, sets its rates and stores it, then adds the documents
// by plain inserts under the same key of March 2009, correction 0. All of it belongs to one
// action: a failed step of the return leaves before the commit, and the result is that of the
// commit.
bool storePeriod(const mv::Connection& cn, int slips, int entries, int payments) {
    mv::ActionScope scope;
    CF113205 ret;
    if (!ret.pCreateF113205Hdr(kNpwp, q("PT PELAYARAN NUSANTARA"), 3, 2009, 0, QDate(2009, 4, 1),
                               QDate(2009, 4, 10), q("JL PELABUHAN 1")) ||
        !ret.pGetF113205(kNpwp, 3, 2009, 0) || !ret.pHitPjk(1) || !ret.getTaxRate() || !ret.pUpdate())
        return false;
    // The two arrays are read with the same index, i % 3, so a form and its document kind must
    // stay at the same position.
    const char* forms[] = {"F113313", "F113314", "F113315"};
    const char* kinds[] = {"02", "03", "04"};
    mv::Statement doc = cn.prepare(q(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '118', "
        "?, '01/04/2009', '01/04/2009', '')"));
    mv::Statement line = cn.prepare(q(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113209', 3, 2009, 0, ?, ?, ?, ?)"));
    for (int i = 0; i < slips; ++i) {
        const QString form = QLatin1StringView(forms[i % 3]);
        const QString number = QStringLiteral("%1/PPH15").arg(i + 1, 6, 10, QLatin1Char('0'));
        // The option moves on after each three slips, so each form meets all four: slips 0 to 2
        // get option 1, slips 9 to 11 option 4, and slip 12 starts again at 1.
        const int option = (i / 3) % 4 + 1;
        doc.exec({kNpwp, form, QLatin1StringView(kinds[i % 3]), number,
                  mv::test::textOf(cn, form,
                                   {{q("NPWP"), kNpwp},
                                    {q("NoBukti"), number},
                                    {q("MS_PAJAK"), 3},
                                    {q("TH_PAJAK"), 2009},
                                    {q("KD_PEMBETULAN_KE"), 0},
                                    {q("KD_PEMOTONG"), option},
                                    {q("JMLBRUTO"), 1000000 + i},
                                    {q("PPHDIPTG"), 12000}})});
        // Option 4 is listed in chapter 0 and the other options in chapter 1. The number is the
        // one the slip was stored under, which ties the line to its document.
        line.exec(
            {option == 4 ? 0 : 1, i + 1, number,
             QStringLiteral("3;2009;%1;987654324012000;PT KAPAL;%2;1000000;12000").arg(i + 1).arg(number)});
    }
    // The entries share both tables with the slips but have plain numbers, 1, 2 and so on, where a
    // slip has 000001/PPH15.
    for (int i = 0; i < entries; ++i) {
        const QString number = QString::number(i + 1);
        doc.exec(
            {kNpwp, q("PPh24"), q("05"), number,
             QStringLiteral("3;2009;%1;%2;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;0;JEPANG;100000;20000;10000;")
                 .arg(number, kNpwp)});
        // Entries are listed in chapter 2, and their SEQ runs on after the slips: with 10,000
        // slips the first entry gets 10001.
        line.exec(
            {2, slips + i + 1, number,
             QStringLiteral("3;2009;%1;%2;PT PELAYARAN NUSANTARA;JL PELABUHAN 1;JEPANG;100000;20000;10000")
                 .arg(number, kNpwp)});
    }
    // The payments go into a table of their own, which is why the check of the copy has to count
    // two tables.
    mv::Statement ssp = cn.prepare(q(
        "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '118', "
        "?, '01/04/2009', '01/04/2009', '')"));
    for (int i = 0; i < payments; ++i) {
        const QString form = i % 2 == 0 ? q("FImblnPelPenLN") : q("FWklDagang");
        // The base has 16 digits, more than an int holds, hence the LL suffix.
        const QString number = QString::number(1000000000000000LL + i);
        // The layouts the database ships: the fees payment has its gross and
        // tax, the trading-agent payment its income and tax under names of its own.
        const bool fees = i % 2 == 0;
        ssp.exec({kNpwp, form, fees ? q("08") : q("10"), number,
                  mv::test::textOf(cn, form,
                                   {{q("NPWP"), kNpwp},
                                    {q("MS_PAJAK"), 3},
                                    {q("TH_PAJAK"), 2009},
                                    {q("KD_PEMBETULAN_KE"), 0},
                                    {q("NTTP"), number},
                                    {fees ? q("JMLBRUTO") : q("JMLPHSL"), 1000000},
                                    {fees ? q("PPH") : q("JMLPPH"), 26400}})});
    }
    return scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    // Text that is not a number turns into 0, which leaves that group of documents empty.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int entries = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int payments = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    QTextStream out(stdout);
    if (!storePeriod(cn, slips, entries, payments)) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    // The clock starts once the period is stored, so filling the database is not in the figure.
    QElapsedTimer t;
    t.start();
    bool rebuilt = false;
    {
        mv::ActionScope scope;
        CF113205 ret;
        // The order matters: the return is loaded and totalled, rebuilt from the documents,
        // totalled again over the rebuilt figures, and only then stored and committed. The first
        // step that fails skips the rest, the commit included.
        rebuilt = ret.pGetF113205(kNpwp, 3, 2009, 0) && ret.pHitPjk(1) && ret.pUpdF113205(3, 2009, 0) &&
                  ret.pHitPjk(1) && ret.pUpdate() && scope.commit();
    }
    // Read after the block has closed, so the figure includes the commit and the end of the action
    // and of the return object.
    const qint64 rebuildNs = t.nsecsElapsed();
    // Only half of the payments count here, rounded down: the defaults give 10,000 + 500 + 500 =
    // 11,000 documents.
    const int documents = slips + entries + payments / 2;
    if (!rebuilt) {
        out << "rebuild failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    out << "rebuild from " << slips << " slips, " << entries << " PPh 24 entries and " << payments / 2
        << " self-paid payments: " << rebuildNs / 1e6 << " ms, "
        << qint64(double(documents) * 1e9 / double(rebuildNs)) << " documents/s" << Qt::endl;

    t.restart();
    bool copied = false;
    {
        // The class is created by its form name and may come back null, which counts as a failed
        // copy.
        auto ret = ReturnClasses::instance().create(q("F113205"));
        copied = ret && ret->copyCorrection(kNpwp, 3, 2009, 0);
    }
    const qint64 copyNs = t.nsecsElapsed();
    // The period was stored as correction 0 in a fresh database, so rows with correction 1 come
    // from the copy. By default 10,000 + 500 + 1,000 + 4 = 11,504 are expected, with all the
    // payments this time. Counting happens after the time is read.
    const int copies = cn.scalar(q("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt() +
                       cn.scalar(q("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1")).toInt();
    // The return and the three list headers beside the documents.
    if (!copied || copies != slips + entries + payments + 4) {
        out << "copy failed: " << copies << " rows; " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    // The rate is over the rows counted in the two document tables; the list lines add to the time
    // but not to the count.
    out << "correction copy of " << copies << " documents and their lines: " << copyNs / 1e6 << " ms, "
        << qint64(double(copies) * 1e9 / double(copyNs)) << " documents/s" << Qt::endl;
    return 0;
}
