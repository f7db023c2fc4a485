// Prints stored PPh 4(2) slips directly through the print dispatcher into a
// PDF folder, the kinds in turn, each with its load, profile read and signer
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

// Builds a small table of slip kinds and cycles through it to store the requested number of slips,
// each a copy of its kind's cells with the common cells added. Form and number of each slip are
// remembered in order, because both are needed to ask for it again. A single return for March 2009
// is stored beside them under the same taxpayer. The timed loop then prints the remembered pairs
// through one process-wide sink, so kinds alternate during the measurement as they did during
// storage.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    // A count below six leaves some kinds out, and text that is not a number gives 0 and prints
    // nothing.
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NKKPP, NmPjSPT4, "
                              "JbtnPjSPT4, NmKuasaSPT4, JbtnKuasaSPT4) VALUES (?, 'PT BENCH', 'JL. BENCH', "
                              "'JAKARTA', 'KPP BENCH', 'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
               {npwp});
    // The slips set no CHKC2, so this return is the only document here that holds it. Its period
    // and correction must stay equal to those of the slips.
    mv::test::addDocument(cn, {npwp, QStringLiteral("F113204"), 3, 2009, 0}, QStringLiteral("01"),
                          QStringLiteral("113"),
                          mv::test::textOf(cn, QStringLiteral("F113204_2009"),
                                           {{QStringLiteral("NPWP"), npwp},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                            {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)},
                                            {QStringLiteral("CHKC2"), 0}}));
    // The kinds of slip, each with the rows of a filled form.
    const struct {
        // form serves both as the stored form name and as the schema of the text; kind is the
        // document type stored with it.
        QString form, kind;
        // Only cells particular to the kind belong here, since the common ones are added in the
        // loop. The figures are consistent within a kind: in F113311, 0.5 percent of 250,000,000
        // is 1,250,000 and 0.1 percent of 40,000,000 is 40,000, which makes 1,290,000 in JmlB5.
        QVariantMap cells;
    } kinds[] = {
        {QStringLiteral("F113309"),
         QStringLiteral("02"),
         {{QStringLiteral("B12"), QStringLiteral("Mobil")},
          {QStringLiteral("B13"), 200000000},
          {QStringLiteral("B15"), 50000000},
          {QStringLiteral("B32"), QStringLiteral("Televisi")},
          {QStringLiteral("B33"), 6000000},
          {QStringLiteral("B35"), 1500000},
          {QStringLiteral("JmlB5"), 51500000}}},
        {QStringLiteral("F113310"),
         QStringLiteral("03"),
         {{QStringLiteral("B1A3"), 10000000},
          {QStringLiteral("B1A4"), 20},
          {QStringLiteral("B1A5"), 2000000},
          {QStringLiteral("B33"), 1000000},
          {QStringLiteral("B34"), 20},
          {QStringLiteral("B35"), 200000},
          {QStringLiteral("JmlB5"), 2200000}}},
        {QStringLiteral("F113311"),
         QStringLiteral("04"),
         {{QStringLiteral("B13"), 250000000},
          {QStringLiteral("B14"), 0.5},
          {QStringLiteral("B15"), 1250000},
          {QStringLiteral("B23"), 40000000},
          {QStringLiteral("B24"), 0.1},
          {QStringLiteral("B25"), 40000},
          {QStringLiteral("JmlB5"), 1290000},
          {QStringLiteral("BURSA"), QStringLiteral("BURSA EFEK INDONESIA")}}},
        {QStringLiteral("F113312"),
         QStringLiteral("05"),
         {{QStringLiteral("KD_PEMOTONG"), 3},
          {QStringLiteral("ALM"), QStringLiteral("JL. BENCH")},
          {QStringLiteral("Lokasi"), QStringLiteral("RUKO BLOK A 12")},
          {QStringLiteral("JMLBRUTO"), 10000000},
          {QStringLiteral("Tarif"), 10},
          {QStringLiteral("PPHDIPTG"), 1000000}}},
        {QStringLiteral("F113316"),
         QStringLiteral("06"),
         {{QStringLiteral("KD_PEMOTONG"), 1},
          {QStringLiteral("B13"), 10000000},
          {QStringLiteral("B14"), 2},
          {QStringLiteral("B15"), 200000},
          {QStringLiteral("B23"), 5000000},
          {QStringLiteral("B24"), 4},
          {QStringLiteral("B25"), 200000},
          {QStringLiteral("JmlB5"), 400000}}},
        {QStringLiteral("F113317"),
         QStringLiteral("07"),
         {{QStringLiteral("a1"), QStringLiteral("OBLIGASI FR0027")},
          {QStringLiteral("b1"), 100000000},
          {QStringLiteral("d1"), 12.5},
          {QStringLiteral("E1"), QDate(2009, 1, 15)},
          {QStringLiteral("F1"), QDate(2008, 7, 15)},
          {QStringLiteral("G1"), QDate(2009, 3, 5)},
          {QStringLiteral("k2"), 1500000},
          {QStringLiteral("JML"), 1500000},
          {QStringLiteral("Tarif"), 20},
          {QStringLiteral("PPhFinal"), 300000}}},
    };
    // Taken from the array, so a new kind joins the rotation and the printed summary without
    // another change.
    const int kindCount = static_cast<int>(std::size(kinds));
    QList<std::pair<QString, QString>> printed;
    for (int i = 1; i <= slips; ++i) {
        // i starts at 1, hence the subtraction: slips 1 to 6 take entries 0 to 5 and slip 7 starts
        // again at 0. With 1000 slips the first four kinds get 167 each and the last two 166.
        const auto& k = kinds[(i - 1) % kindCount];
        // Numbering runs on across the kinds, so a number is unique even without its form.
        const QString number = QStringLiteral("%1/PPH4").arg(i, 6, 10, QLatin1Char('0'));
        // A copy is needed because the table entry is used again six slips later and must not pick
        // up this slip's cells.
        QVariantMap cells = k.cells;
        // insert replaces the value of an equal key, so a common cell would override one of the
        // same name in the table.
        cells.insert(QStringLiteral("NPWP"), npwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        cells.insert(QStringLiteral("NOBUKTI"), number);
        cells.insert(QStringLiteral("TGL_POTONG"), QDate(2009, 3, 15));
        cells.insert(QStringLiteral("NPWPLT"), QStringLiteral("098765432109000"));
        cells.insert(QStringLiteral("NMWPLT"), QStringLiteral("ANDI WIJAYA"));
        cells.insert(QStringLiteral("ALMLT"), QStringLiteral("JL. MELATI 9"));
        // The number in the key and the NOBUKTI cell are the same value, and the later print looks
        // for the slip under it.
        mv::test::addDocument(cn, {npwp, k.form, 3, 2009, 0, number}, k.kind, QStringLiteral("113"),
                              mv::test::textOf(cn, k.form, cells));
        printed << std::pair{k.form, number};
    }
    // Declared before the prints and alive until main returns; its destructor removes the PDF
    // files.
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    // Constructing the output object is part of each measured slip, as nothing is reused between
    // rounds.
    for (const auto& [form, number] : printed) {
        COutputPPh out;
        out.pCetakSPTLNG(npwp, form, 3, 2009, number, 0);
    }
    const double sec = t.nsecsElapsed() / 1e9;
    // Counted after the time is taken; a total that differs from the number of slips shows that
    // they did not each yield one file.
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    QTextStream(stdout) << slips << " PPh 4(2) slips (" << kindCount << " kinds) printed to PDF (" << files
                        << " files): " << qRound(slips / sec) << " slips/s (" << messages->shown().size()
                        << " messages)\n";
    return 0;
}
