// Correction 1 of a 2009 PPh 4(2) period of 10,000 slips over the six slip
// forms with their list lines and 1,000 self-paid entries with theirs,
// copied by the return class in one transaction, against the least any copy
// must do: the same rows copied by INSERT ... SELECT statements that leave
// the texts as they are. Prints both times, slips per second and the ratio.
//
//     bench_pph4_copy [slips] [entries]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "CF113204_2009.h"
#include "ReturnClasses.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

namespace {

// Stores one period, March 2009 at correction 0, and times two ways of duplicating it. The schemas
// go in first, then the return through its class and the slips, entries and list lines through
// prepared inserts. The plain SQL copy runs first, writes its rows as correction 2 and is rolled
// back, so the return class afterwards starts from the same stored rows. Its copy is checked by
// counting the rows that stand under correction 1.
const QString kNpwp = QStringLiteral("012345674123000");

// The schemas of the lists, slips and entries, where no class ships its own.
void schemas(const mv::Connection& cn) {
    // Every form's schema is this head followed by its own tail. Each tail therefore begins with a
    // comma, and the two can be joined as they are.
    const QString head = QStringLiteral(
        "Shape Append NEW adVarChar(15) AS NPWP, NEW adVarChar(50) AS NMWP, NEW adVarChar(255) AS ALM, "
        "NEW adInteger AS MS_PAJAK, NEW adInteger AS TH_PAJAK, NEW adInteger AS KD_PEMBETULAN_KE");
    const QString totals =
        QStringLiteral(", NEW adDouble AS A, NEW adDouble AS B, NEW adDouble AS C, NEW adDouble AS D");
    const QString slip = QStringLiteral(
        ", NEW adVarChar(50) AS NOBUKTI, NEW adVarChar(15) AS NPWPLT, NEW adVarChar(50) AS NMWPLT, NEW "
        "adDouble AS "
        "B13, NEW adDouble AS B15, NEW adDouble AS B23, NEW adDouble AS B25, NEW adDouble AS JmlB5");
    const QString entry = QStringLiteral(
        ", NEW adDate AS Tgl_Potong, NEW adVarChar(30) AS NTTP, NEW adDouble AS SEQ, NEW adDouble AS "
        "JMLBRUTO, "
        "NEW adDouble AS PPH, NEW adVarChar(100) AS keterangan");
    const QList<std::pair<const char*, QString>> all{
        {"D113206", totals},
        {"D113208", totals},
        {"D113207", QStringLiteral(", NEW adVarChar(50) AS BURSA") + totals},
        {"DSewaTnhBgn", QStringLiteral(", NEW adDouble AS A, NEW adDouble AS B")},
        {"DJasaKonstruksi", QStringLiteral(", NEW adDouble AS A, NEW adDouble AS B")},
        {"FSewaTnhBgn", entry},
        {"FJasaKonstruksi", entry},
        {"F113309", slip},
        {"F113310", slip},
        {"F113311", slip},
        {"F113312", slip},
        {"F113316", slip},
        {"F113317", slip}};
    // A form that already has a conflicting row keeps its own schema, since OR IGNORE skips the
    // insert instead of failing.
    for (const auto& [form, tail] : all)
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES (?, ?)"),
                   {QLatin1StringView(form), head + tail});
}

// Everything is written inside one action. An early false return leaves before the commit, so a
// period that failed half way is not committed.
bool storePeriod(const mv::Connection& cn, int slips, int entries) {
    mv::ActionScope scope;
    CF113204_2009 ret;
    if (!ret.pCreateF113204Hdr(kNpwp, QStringLiteral("F113204"), QStringLiteral("01"), 3, 2009, 0,
                               QStringLiteral("-"), QStringLiteral("113"), QStringLiteral("PT CONTOH"),
                               QStringLiteral("JL MERDEKA 1"), QDate(2009, 4, 1), QDate(2009, 4, 10)))
        return false;
    // The steps depend on their order: the header just created is read back, computed, given its
    // rates and saved. The first one that fails stops the rest.
    if (!ret.pGetF113204(kNpwp, QStringLiteral("F113204"), QStringLiteral("01"), 3, 2009, 0,
                         QStringLiteral("-"), QStringLiteral("113")) ||
        !ret.pHitPjk3204(1) || !ret.getTaxRate() || !ret.pUpdate())
        return false;
    // The two arrays run in parallel and share the index i % 6, so a change to one needs the same
    // change in the other. Slip 7, for example, gets F113310 and kind 03.
    const char* forms[] = {"F113309", "F113310", "F113311", "F113312", "F113316", "F113317"};
    const char* kinds[] = {"02", "03", "04", "05", "06", "07"};
    mv::Statement doc = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '113', ?, "
        "'01/04/2009', '01/04/2009', '')"));
    // All slips, whatever their form, are listed under the one list D113206, told apart by SEQ and
    // NOBUKTI.
    mv::Statement line = cn.prepare(QStringLiteral(
        "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
        "DAT_FORM) VALUES ('D113206', 3, 2009, 0, 0, ?, ?, ?)"));
    for (int i = 0; i < slips; ++i) {
        const QString form = QLatin1StringView(forms[i % 6]);
        // Padded to six digits: index 0 gives 000001/PPH4 and index 9999 gives 010000/PPH4.
        const QString number = QStringLiteral("%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0'));
        // The period and number given here repeat the row's own columns, so they must agree with
        // the values bound and fixed in the insert.
        const QString text = mv::test::textOf(cn, form,
                                              {{QStringLiteral("NPWP"), kNpwp},
                                               {QStringLiteral("MS_PAJAK"), 3},
                                               {QStringLiteral("TH_PAJAK"), 2009},
                                               {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                               {QStringLiteral("NOBUKTI"), number},
                                               {QStringLiteral("NPWPLT"), QStringLiteral("011111111111000")},
                                               {QStringLiteral("NMWPLT"), QStringLiteral("CV PENERIMA")},
                                               {QStringLiteral("B13"), 1000000 + i},
                                               {QStringLiteral("B15"), 20000},
                                               {QStringLiteral("JmlB5"), 20000}});
        doc.exec({kNpwp, form, QLatin1StringView(kinds[i % 6]), number, text});
        // The first arg fills %1 and the second %2, so index 0 gives
        // 3;2009;1;000001/PPH4;1000000;20000.
        line.exec({i + 1, number, QStringLiteral("3;2009;%1;%2;1000000;20000").arg(i + 1).arg(number)});
    }
    mv::Statement ssp = cn.prepare(QStringLiteral(
        "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, ?, '113', ?, "
        "'01/04/2009', '01/04/2009', '')"));
    mv::Statement sspLine =
        cn.prepare(QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                  "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                                  "DAT_FORM) VALUES (?, 3, 2009, 0, 0, ?, ?, ?)"));
    for (int i = 0; i < entries; ++i) {
        // Even indexes use FSewaTnhBgn, kind 12 and list DSewaTnhBgn; odd ones use
        // FJasaKonstruksi, kind 14 and list DJasaKonstruksi. With 1,000 entries that is 500 of
        // each.
        const bool rent = i % 2 == 0;
        const QString form = rent ? QStringLiteral("FSewaTnhBgn") : QStringLiteral("FJasaKonstruksi");
        const QString number = QString::number(100000 + i);
        const QString text = mv::test::textOf(cn, form,
                                              {{QStringLiteral("NPWP"), kNpwp},
                                               {QStringLiteral("MS_PAJAK"), 3},
                                               {QStringLiteral("TH_PAJAK"), 2009},
                                               {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                               {QStringLiteral("NTTP"), number},
                                               {QStringLiteral("SEQ"), i + 1},
                                               {QStringLiteral("JMLBRUTO"), 500000},
                                               {QStringLiteral("PPH"), 50000}});
        ssp.exec({kNpwp, form, rent ? QStringLiteral("12") : QStringLiteral("14"), number, text});
        // Index 0 gives 3;2009;1;500000;50000;JAKARTA;100000;05/03/2009; where 100000 is the
        // entry's number, the same one its row and text carry.
        sspLine.exec(
            {rent ? QStringLiteral("DSewaTnhBgn") : QStringLiteral("DJasaKonstruksi"), i + 1, number,
             QStringLiteral("3;2009;%1;500000;50000;JAKARTA;%2;05/03/2009;").arg(i + 1).arg(number)});
    }
    return scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    QCoreApplication app(argc, argv);
    // An argument that is not a number counts as 0, which stores the return without slips or
    // entries.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int entries = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    schemas(cn);
    QTextStream out(stdout);
    if (!storePeriod(cn, slips, entries)) {
        out << "failed: " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }

    QElapsedTimer t;
    t.start();
    {
        mv::ActionScope scope;
        // The placeholder stands where the correction column belongs. The insert list puts the
        // column's name there and the select list the constant 2, so the copied rows differ from
        // their source in that column alone.
        const QString columns = QStringLiteral(
            "NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, %1, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, "
            "TGL_REKAM, "
            "TGL_UBAH, NIP");
        const QString lineColumns =
            QStringLiteral("KD_FORM, MS_PAJAK, TH_PAJAK, %1, COLLNO, SEQ, NOBUKTI, DAT_FORM");
        // The three values are filled in by one arg call, and the WHERE clause limits the source
        // to the rows stored at correction 0.
        for (const char* table : {"DS_FORM_INDUK", "DAT_SSP_PPh22"})
            cn.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE KD_PEMBETULAN_KE = 0")
                           .arg(QLatin1StringView(table), columns.arg(QStringLiteral("KD_PEMBETULAN_KE")),
                                columns.arg(QStringLiteral("2"))));
        // The line tables have no NPWP column and need the shorter column list.
        for (const char* table : {"DS_FORM_LAMPIRAN", "LAMPIRAN_SSP_PPh22"})
            cn.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE KD_PEMBETULAN_KE = 0")
                           .arg(QLatin1StringView(table), lineColumns.arg(QStringLiteral("KD_PEMBETULAN_KE")),
                                lineColumns.arg(QStringLiteral("2"))));
        // Undone so that the second copy does not meet these rows. The rollback falls inside the
        // measured time.
        scope.rollback();
    }
    const qint64 baseNs = t.nsecsElapsed();

    t.restart();
    bool copied = false;
    {
        // Creating the return object is part of the measured time. If the registry gives none,
        // copied stays false and the run is reported as failed.
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
        // The last argument is the correction copied from; the new rows are looked for under
        // correction 1 below.
        copied = ret && ret->copyCorrection(kNpwp, 3, 2009, 0);
    }
    const qint64 copyNs = t.nsecsElapsed();

    out << "(a) INSERT ... SELECT of " << slips << " slips, " << entries
        << " self-paid entries and lines: " << baseNs / 1e6 << " ms" << Qt::endl;
    // Only slips enter the rate, though the time also covers entries and lines: 10,000 slips in 2
    // seconds print 5000.
    out << "(b) correction copy of the same: " << copyNs / 1e6 << " ms, " << qint64(slips * 1e9 / copyNs)
        << " slips/s" << Qt::endl;
    out << "b/a: " << double(copyNs) / double(baseNs) << Qt::endl;
    // Counts the document rows only, not the list lines. With the default sizes the sum must be
    // 10,000 + 1,000 + 7 = 11,007.
    const int copies =
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_PEMBETULAN_KE = 1")).toInt() +
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1")).toInt();
    // The return, four list headers and the two self-paid headers beside the
    // slips and entries.
    if (!copied || copies != slips + entries + 7) {
        out << "failed: " << copies << " rows; " << messages->texts().join(u'|') << Qt::endl;
        return 1;
    }
    return 0;
}
