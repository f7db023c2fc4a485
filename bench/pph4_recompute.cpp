// The full recomputation of a 2009 PPh 4(2) return (pUpdF113204, the slip
// import's step) over a period of 10,000 stored slips spread over the six
// slip forms (every mode and payee kind) and 1,000 self-paid entries, and
// over a period of a tenth of that: the recomputation's time and documents
// a second for each, and the ratio of the times (linear: about 10).
//
//     bench_pph4_recompute [slips] [entries]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113204_2009.h"
#include "Sizes.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

namespace {

// Fills March and April 2009 in one database, April with a tenth of March's documents, and times
// the recomputation of each month's return. storePeriod creates and stores the return through its
// class first, then inserts the slips and self-paid entries by plain SQL, so no step there adds
// them to the return. recompute loads that return again and brings it up to date. main stops at
// the first period that fails and prints the messages collected so far.
const QString kNpwp = QStringLiteral("012345674123000");

QString q(const char* s) {
    return QString::fromLatin1(s);
}

// Return, slips and entries belong to one action, committed at the very end; an early false leaves
// it uncommitted. The first date passed is the first day of the next month, so month must stay
// below 12: 3 gives 1 April 2009.
bool storePeriod(const mv::Connection& cn, int month, int slips, int entries) {
    mv::ActionScope scope;
    CF113204_2009 ret;
    if (!ret.pCreateF113204Hdr(kNpwp, q("F113204"), q("01"), month, 2009, 0, q("-"), q("113"), q("PT CONTOH"),
                               q("JL MERDEKA 1"), QDate(2009, month + 1, 1), QDate(2009, 6, 10)))
        return false;
    // Loads the return by the key it was just created with; recompute later finds it by the same
    // key.
    if (!ret.pGetF113204(kNpwp, q("F113204"), q("01"), month, 2009, 0, q("-"), q("113")) ||
        !ret.pHitPjk3204(1) || !ret.getTaxRate() || !ret.pUpdate())
        return false;
    // The two arrays are read in step: forms[k] goes with kinds[k], both picked by i % 6. A form
    // added here needs its kind at the same place and both divisors changed.
    const char* forms[] = {"F113309", "F113310", "F113311", "F113312", "F113316", "F113317"};
    const char* kinds[] = {"02", "03", "04", "05", "06", "07"};
    mv::Statement doc = cn.prepare(
        q("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
          "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, 2009, 0, ?, "
          "'113', ?, '01/04/2009', '01/04/2009', '')"));
    for (int i = 0; i < slips; ++i) {
        const QString form = QLatin1StringView(forms[i % 6]);
        // The month leads the number: March starts at 300001/PPH4 and April at 400001/PPH4. The
        // two ranges stay apart up to 100,000 slips in March, whose last number is then 400000.
        const QString number = QStringLiteral("%1/PPH4").arg(month * 100000 + i + 1, 6, 10, QLatin1Char('0'));
        // The code moves on once per round of six forms, so slips 0 to 5 get 1, 6 to 11 get 2, 12
        // to 17 get 3, and 18 starts again at 1. Taking i % 3 instead would tie each form to a
        // single code, as 3 divides 6.
        const int code = (i / 6) % 3 + 1;  // mode 1 to 3; payee kind 1 or 2
        // The same list of cells is handed over for each form; within a month only the number, the
        // options derived from code and B13 vary.
        const QString text = mv::test::textOf(cn, form,
                                              {{q("NPWP"), kNpwp},
                                               {q("MS_PAJAK"), month},
                                               {q("TH_PAJAK"), 2009},
                                               {q("KD_PEMBETULAN_KE"), 0},
                                               {q("NOBUKTI"), number},
                                               {q("KD_PEMOTONG"), code},
                                               {q("OPTWP"), code == 3 ? 2 : 1},
                                               {q("OPTDN1"), 1},
                                               {q("OPTLN2"), 1},
                                               {q("OptPPhFinTdkDiptg"), code % 2},
                                               {q("B13"), 1000000 + i},
                                               {q("B15"), 20000},
                                               {q("B23"), 500000},
                                               {q("B25"), 20000},
                                               {q("B1A3"), 1000000},
                                               {q("B1A5"), 200000},
                                               {q("JMLBRUTO"), 2000000},
                                               {q("PPHDIPTG"), 200000},
                                               {q("JML"), 3000000},
                                               {q("PPhFinal"), 600000},
                                               {q("JmlB5"), 40000}});
        doc.exec({kNpwp, form, QLatin1StringView(kinds[i % 6]), month, number, text});
    }
    // Entries go to a table of their own, with the bound values in the same order as for the
    // slips.
    mv::Statement ssp = cn.prepare(
        q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
          "NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, ?, 2009, 0, ?, "
          "'113', ?, '01/04/2009', '01/04/2009', '')"));
    for (int i = 0; i < entries; ++i) {
        // Even entries are rent, odd ones construction; SEQ counts through both, so rent gets 1,
        // 3, 5 and construction 2, 4, 6.
        const bool rent = i % 2 == 0;
        const QString form = rent ? q("FSewaTnhBgn") : q("FJasaKonstruksi");
        // One number serves as the NTTP cell and the NOBUKTI column. March starts at 3000000 and
        // April at 4000000.
        const QString number = QString::number(1000000 * month + i);
        const QString text = mv::test::textOf(cn, form,
                                              {{q("NPWP"), kNpwp},
                                               {q("MS_PAJAK"), month},
                                               {q("TH_PAJAK"), 2009},
                                               {q("KD_PEMBETULAN_KE"), 0},
                                               {q("NTTP"), number},
                                               {q("SEQ"), i + 1},
                                               {q("JMLBRUTO"), 500000},
                                               {q("PPH"), 50000}});
        ssp.exec({kNpwp, form, rent ? q("12") : q("14"), month, number, text});
    }
    return scope.commit();
}

// The import's sequence on the period's return; the recomputation timed.
bool recompute(int month, qint64& ns) {
    mv::ActionScope scope;
    CF113204_2009 ret;
    if (!ret.pGetF113204(kNpwp, q("F113204"), q("01"), month, 2009, 0, q("-"), q("113")) || !ret.getTaxRate())
        return false;
    QElapsedTimer t;
    t.start();
    const bool ok = ret.pUpdF113204(month, 2009, 0);
    ns = t.nsecsElapsed();
    return ok && ret.pHitPjk3204(1) && ret.pUpdate() && scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {10000, 1000});
    const int slips = sizes.value(0, 10000);
    const int entries = sizes.value(1, 1000);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    QTextStream out(stdout);
    if (!storePeriod(cn, 3, slips, entries) || !storePeriod(cn, 4, slips / 10, entries / 10)) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    out << " slips   entries   recomputation ms   documents/s\n";
    qint64 full = 0;
    qint64 tenth = 0;
    // The tuples carry pointers, so each time lands in full or tenth and is still there for the
    // ratio after the loop.
    for (const auto& [month, ns, n, m] :
         {std::tuple{3, &full, slips, entries}, std::tuple{4, &tenth, slips / 10, entries / 10}}) {
        if (!recompute(month, *ns)) {
            out << "failed: " << messages->texts().join(u'|') << Qt::endl;
            return 1;
        }
        // For 10,000 slips and 1,000 entries in 550,000,000 ns this prints 550.0 ms and 11,000 /
        // 0.55 = 20000 documents a second.
        out << QString::number(n).rightJustified(6) << QString::number(m).rightJustified(10)
            << QString::number(*ns / 1e6, 'f', 1).rightJustified(19)
            << QString::number((n + m) / (*ns / 1e9), 'f', 0).rightJustified(14) << Qt::endl;
    }
    // The cast keeps the fraction: 525 ms against 50 ms prints 10.5, where whole division would
    // give 10.
    out << " time of the full period / time of the tenth: " << QString::number(double(full) / tenth, 'f', 1)
        << Qt::endl;
    return 0;
}
