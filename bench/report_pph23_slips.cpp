// Prints stored 2009-layout PPh 23 slips directly through the print
// dispatcher into a PDF folder, each with its layout test, signer lookups
// and the query of its services list, and prints slips per second (design
// target above 50). Argument: the number of slips (1000).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "CGeneralClass.h"
#include "COutputPPh.h"
#include "Quillet.h"
#include "mv/MessageService.h"
#include "mv/report/PrintSink.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

// Stores one January 2009 return and the requested number of slips for the same taxpayer and
// period, then prints the slips one by one under a timer. The list of slip numbers links the two
// loops: the first adds each number as it stores a slip, and the second uses it to ask for that
// slip. The print sink is process-wide state and must be installed before the first print.
// Preparation of the data stays outside the measured time.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    // Text that is not a number converts to 0, in which case no slip is stored or printed.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                       "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT BENCH', 'JL. BENCH', "
                       "'JAKARTA', 'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
        {npwp});
    {
        // The list must exist before its row is inserted. Code 04 is the one each slip carries in
        // A8a2, so the two should be changed together.
        CGeneralClass g;
        g.CreateNewRefJasaPMK244();
        g.InsertDataNewRefJasaPMK244(QStringLiteral("04;Jasa Penilai (Appraisal);23;2"));
    }
    // The slips have no CHKC2 of their own; it stands only in this return, which shares their
    // taxpayer, month, year and correction.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113203"), 1, 2009, 0}, QStringLiteral("01"),
                          QStringLiteral("114"),
                          mv::test::textOf(cn, QStringLiteral("F113203_2009"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 1},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("TGL_LAPOR"), QDate(2009, 2, 20)},
                                            {QStringLiteral("CHKC2"), 0}}));
    QStringList numbers;
    for (int i = 1; i <= slips; ++i) {
        // The number is padded to six digits, so i = 7 gives 000007/PPH23. It is the only part of
        // the key that differs between slips and must therefore be unique.
        const QString number = QStringLiteral("%1/PPH23").arg(i, 6, 10, QLatin1Char('0'));
        numbers << number;
        // The tax cells are consistent at 2 percent: 200,000 on about 10,000,000 and 20,000 on
        // 1,000,000, together 220,000 in JMLA6. Adding i to A73a makes the amounts differ from
        // slip to slip, while the tax stays fixed.
        mv::test::addDocument(cn, {npwp, QStringLiteral("F113306"), 1, 2009, 0, number}, QStringLiteral("03"),
                              QStringLiteral("114"),
                              mv::test::textOf(cn, QStringLiteral("F113306_2009"),
                                               {{QStringLiteral("NPWP"), npwp},
                                                {QStringLiteral("MS_PAJAK"), 1},
                                                {QStringLiteral("TH_PAJAK"), 2009},
                                                {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                {QStringLiteral("NOBUKTI"), number},
                                                {QStringLiteral("TGL_POTONG"), QDate(2009, 1, 15)},
                                                {QStringLiteral("NPWPLT"), QStringLiteral("098765432109000")},
                                                {QStringLiteral("NMWPLT"), QStringLiteral("CV PENERIMA")},
                                                {QStringLiteral("ALMLT"), QStringLiteral("JL. MELATI 9")},
                                                {QStringLiteral("A73a"), 10000000 + i},
                                                {QStringLiteral("A74a"), 100},
                                                {QStringLiteral("A75a"), 2},
                                                {QStringLiteral("A76a"), 200000},
                                                {QStringLiteral("A8a2"), QStringLiteral("04")},
                                                {QStringLiteral("A8a3"), 1000000},
                                                {QStringLiteral("A8a5"), 2},
                                                {QStringLiteral("A8a6"), 20000},
                                                {QStringLiteral("JMLA6"), 220000}}));
    }
    // The folder is deleted with its contents when dir goes out of scope, so it has to outlive the
    // prints and the file count.
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    for (const QString& number : numbers) {
        // A new object per slip puts its construction and destruction inside the measured time.
        COutputPPh out;
        out.pCetakSPTLNG(npwp, QStringLiteral("F113306"), 1, 2009, number, 0);
    }
    // The time is read before the folder is listed, which keeps the listing out of the rate.
    const double sec = t.nsecsElapsed() / 1e9;
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    // The rate uses the requested number of slips, for example 1000 in 12.5 s gives 80. The counts
    // of files and messages show whether the prints really took place.
    QTextStream(stdout) << slips << " slips printed to PDF (" << files << " files): " << qRound(slips / sec)
                        << " slips/s (" << messages->shown().size() << " messages)\n";
    return 0;
}
