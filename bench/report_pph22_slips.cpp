// Prints stored PPh 22 import collection slips directly through the print
// dispatcher into a PDF folder, each with its load, profile read and signer
// lookups, and prints slips per second (design target above 50). Argument:
// the number of slips (1000).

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

// Stores a profile, one return F113202 and the requested number of F113303 slips, all for March
// 2009, correction 0. It then prints the slips one after another, with a separate call of the
// dispatcher for each. Filling the database is outside the timing. Messages are counted in the
// output but leave the exit code at 0.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    // Text that is not a number becomes 0, so no slips are stored or printed.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    // Besides the signers' names and positions, the profile gives the taxpayer's address and the
    // NKKPP cell.
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT22, "
                       "JbtnPjSPT22, NmKuasaSPT22, JbtnKuasaSPT22) VALUES (?, 'PT BENCH', 'JL. BENCH', "
                       "'JAKARTA', 'KPP BENCH', 'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
        {npwp});
    // The return has the same taxpayer, period and correction as the slips. Its key has no slip
    // number, while theirs has one.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113202"), 3, 2009, 0}, QStringLiteral("01"),
                          QStringLiteral("112"),
                          mv::test::textOf(cn, QStringLiteral("F113202"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)},
                                            {QStringLiteral("CHKC4"), 0}}));
    // Collects the stored numbers so that the print loop asks for exactly the slips that were
    // written, in the same order.
    QStringList numbers;
    // One transaction for all slips, committed before the first is printed.
    cn.execute(QStringLiteral("BEGIN"));
    for (int i = 1; i <= slips; ++i) {
        // Padded to six digits: 1 gives 000001/IMP.
        const QString number = QStringLiteral("%1/IMP").arg(i, 6, 10, QLatin1Char('0'));
        // The number is part of the document key and is repeated in the NoBukti cell. Apart from
        // it the slips are identical. The amounts fit together: 2.5 percent (B3a4) of 10,000,000
        // (B3a3) is 250,000 (B3a5), which is also the total in JmlB5.
        mv::test::addDocument(cn, {npwp, QStringLiteral("F113303"), 3, 2009, 0, number}, QStringLiteral("02"),
                              QStringLiteral("112"),
                              mv::test::textOf(cn, QStringLiteral("F113303"),
                                               {{QStringLiteral("NPWP"), npwp},
                                                {QStringLiteral("MS_PAJAK"), 3},
                                                {QStringLiteral("TH_PAJAK"), 2009},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("NoBukti"), number},
                                                {QStringLiteral("TGL_POTONG"), QDate(2009, 3, 15)},
                                                {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                                                {QStringLiteral("NMWPLT"), QStringLiteral("PT IMPORTIR")},
                                                {QStringLiteral("ALMLT"), QStringLiteral("JL. PELABUHAN 2")},
                                                {QStringLiteral("JnsBrg"), QStringLiteral("KERTAS")},
                                                {QStringLiteral("BykBrg"), 40},
                                                {QStringLiteral("SatBrg"), QStringLiteral("ROL")},
                                                {QStringLiteral("Nil_Impor"), 10000000},
                                                {QStringLiteral("B1"), 10000000},
                                                {QStringLiteral("B3"), 1000000},
                                                {QStringLiteral("B4"), 10000000},
                                                {QStringLiteral("B6"), 1000000},
                                                {QStringLiteral("B3a3"), 10000000},
                                                {QStringLiteral("B3a4"), 2.5},
                                                {QStringLiteral("B3a5"), 250000},
                                                {QStringLiteral("JmlB5"), 250000}}));
        numbers << number;
    }
    cn.execute(QStringLiteral("COMMIT"));
    QTemporaryDir dir;
    // The sink applies to the whole process and must be set before the loop, which then writes to
    // the temporary folder instead of a printer.
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    for (const QString& number : numbers) {
        // A new object for each slip, so nothing it loaded for one slip is kept in it for the
        // next, and the rate reflects the full cost of a single print.
        COutputPPh out;
        out.pCetakSPTLNG(npwp, QStringLiteral("F113303"), 3, 2009, number, 0);
    }
    const double sec = t.nsecsElapsed() / 1e9;
    // Read from the folder after the clock has stopped. It shows what was really written, so it
    // can be compared with the number of slips asked for.
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    // 1,000 slips in 10 seconds would print as 100 slips/s.
    QTextStream(stdout) << slips << " PPh 22 import slips printed to PDF (" << files
                        << " files): " << qRound(slips / sec) << " slips/s (" << messages->shown().size()
                        << " messages)\n";
    return 0;
}
