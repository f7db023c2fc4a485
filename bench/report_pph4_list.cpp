// Lays out a PPh 4(2) slip list D113206 of 4,000 lines in collection A and
// 1,000 in B, some of whose addresses wrap, with its one load, and writes it
// to PDF through the print dispatcher; prints rows per second (design target
// above 5,000). Arguments: the lines of the two collections (4000 1000).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "COutputPPh.h"
#include "Quillet.h"
#include "mv/MessageService.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

// Stores one list document, a return of the same period and the detail lines of both collections,
// then makes a single print call and divides the lines by its time. The lines go straight into
// DS_FORM_LAMPIRAN, while the two documents go through the test helper. Form, month, year and
// correction connect the lines to their list. Lines must be committed and the print sink set
// before the call, since that one call covers both the load and the layout.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    // The arguments are read by position, so giving only one changes collection A and leaves B at
    // 1000.
    const int collA = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 4000;
    const int collB = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT4, "
                              "JbtnPjSPT4, NmKuasaSPT4, "
                              "JbtnKuasaSPT4) VALUES (?, 'PT BENCH', 'JAKARTA', 'PEJABAT', 'DIREKTUR', "
                              "'KUASA', 'KONSULTAN')"),
               {npwp});
    // The header amounts are constants and do not follow the line counts given as arguments. Tax
    // is 2 percent in both sections: 80,000 of 4,000,000 and 20,000 of 1,000,000.
    mv::test::addDocument(cn, {npwp, QStringLiteral("D113206"), 3, 2009, 0}, QStringLiteral("08"),
                          QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("D113206"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("NMWP"), QStringLiteral("PT BENCH")},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("A6"), 4000000.0},
                                            {QStringLiteral("A7"), 80000.0},
                                            {QStringLiteral("B6"), 1000000.0},
                                            {QStringLiteral("B7"), 20000.0}}));
    // This return shares the taxpayer, month, year and correction of the list, and it holds the
    // CHKC2 cell that the list text does not set.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113204"), 3, 2009, 0}, QStringLiteral("01"),
                          QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("F113204_2009"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 10)},
                                            {QStringLiteral("CHKC2"), 0}}));
    const QString wrapping = QStringLiteral(
        "JALAN PANJANG SEKALI NOMOR SERATUS DUA PULUH TIGA KELURAHAN KEBON JERUK JAKARTA BARAT");
    // One transaction spans the inserts; without it each of the 5,000 default lines would be
    // committed separately and the preparation would take much longer.
    cn.execute(QStringLiteral("BEGIN"));
    // One counter runs through both collections, so SEQ and the slip number do not restart in B.
    // With the default sizes the first B line has i = 4000, SEQ 4001 and number 004001/PPH4.
    for (int i = 0; i < collA + collB; ++i) {
        // Stored as COLLNO, 0 for A and 1 for B; it also selects the schema of the line's text, so
        // the two always match.
        const int section = i < collA ? 0 : 1;
        const QString number = QStringLiteral("%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0'));
        // SEQ and NOBUKTI are written both as columns and inside the text and must be equal in
        // both. Every tenth line gets the long address: 400 lines in A and 100 in B by default,
        // which makes row heights vary.
        cn.execute(QStringLiteral(
                       "INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                       "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113206', 3, 2009, 0, ?, ?, ?, ?)"),
                   {section, i + 1, number,
                    mv::test::textOf(
                        cn, section == 0 ? QStringLiteral("D113206-CollA") : QStringLiteral("D113206-CollB"),
                        {{QStringLiteral("MS_PAJAK"), 3},
                         {QStringLiteral("TH_PAJAK"), 2009},
                         {QStringLiteral("SEQ"), i + 1},
                         {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                         {QStringLiteral("ALMLT"), i % 10 == 0 ? wrapping : QStringLiteral("JL. SATU")},
                         {QStringLiteral("NMWPLT"), QStringLiteral("WP %1").arg(i + 1)},
                         {QStringLiteral("NOBUKTI"), number},
                         {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 5)},
                         {QStringLiteral("NOP"), 1000000},
                         {QStringLiteral("PPHDIPTG"), 20000}})});
    }
    // The commit comes before the timer starts, so its cost is not part of the result.
    cn.execute(QStringLiteral("COMMIT"));
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    COutputPPh out;
    // The list was stored without a slip number, and "-" is passed in that position. The other
    // arguments repeat the key it was stored under.
    out.pCetakSPTLNG(npwp, QStringLiteral("D113206"), 3, 2009, QStringLiteral("-"), 0);
    const double sec = t.nsecsElapsed() / 1e9;
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    // Only detail lines count as rows, not headings or totals; 5,000 rows in 0.5 s would print as
    // 10000 rows/s.
    const int rows = collA + collB;
    QTextStream(stdout) << rows << " list rows laid out and written to PDF (" << files
                        << " file): " << qRound(rows / sec) << " rows/s (" << messages->shown().size()
                        << " messages)\n";
    return 0;
}
