// Lays out a PPh 15 slip list D113209 of 5,000 lines over its three
// chapters (2,000 slips withheld by others, 2,000 withheld by the taxpayer,
// 1,000 PPh 24 entries; every tenth name wraps), with its one load, and
// writes it to PDF through the print dispatcher; prints rows per second.
// Arguments: the lines of the three chapters (2000 2000 1000).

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

// Stores a profile, the list header D113209, the return F113205 and the lines of three chapters,
// then times one call of the print dispatcher. The header, the return and the lines are all for
// March 2009, correction 0, the period the print call asks for. Messages are counted and printed,
// but do not change the exit code.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    int chapters[3] = {2000, 2000, 1000};
    // Arguments replace the defaults from the left: a single argument of 100 gives 100, 2000 and
    // 1000 lines. Text that is not a number becomes 0 and leaves that chapter without lines.
    for (int i = 0; i < 3 && i + 1 < argc; ++i) chapters[i] = QString::fromLocal8Bit(argv[i + 1]).toInt();
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674123000");
    cn.execute(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT15, JbtnPjSPT15, "
                              "NmKuasaSPT15, JbtnKuasaSPT15) VALUES (?, 'PT BENCH', 'JAKARTA', 'PEJABAT', "
                              "'DIREKTUR', 'KUASA', 'KONSULTAN')"),
               {npwp});
    // Takes the map by value and returns it with the four key cells added, so the header and the
    // return carry the same key. A key cell passed in by the caller would be overwritten.
    const auto period = [&](QVariantMap cells) {
        cells.insert(QStringLiteral("NPWP"), npwp);
        cells.insert(QStringLiteral("MS_PAJAK"), 3);
        cells.insert(QStringLiteral("TH_PAJAK"), 2009);
        cells.insert(QStringLiteral("KD_PEMBETULAN_KE"), 0);
        return cells;
    };
    // The chapter totals are fixed at 1,000 and 10 and do not follow the line counts.
    mv::test::addDocument(cn, {npwp, QStringLiteral("D113209"), 3, 2009, 0}, QStringLiteral("06"),
                          QStringLiteral("118"),
                          mv::test::textOf(cn, QStringLiteral("D113209"),
                                           period({{QStringLiteral("I4A"), 1000.0},
                                                   {QStringLiteral("I5A"), 10.0},
                                                   {QStringLiteral("I4B"), 1000.0},
                                                   {QStringLiteral("I5B"), 10.0},
                                                   {QStringLiteral("II4"), 1000.0},
                                                   {QStringLiteral("II5"), 10.0}})));
    mv::test::addDocument(
        cn, {npwp, QStringLiteral("F113205"), 3, 2009, 0}, QStringLiteral("01"), QStringLiteral("118"),
        mv::test::textOf(
            cn, QStringLiteral("F113205"),
            period({{QStringLiteral("DtL"), QDate(2009, 4, 10)}, {QStringLiteral("CHKC2"), 0}})));
    const QString wrapping = QStringLiteral("PT PELAYARAN SAMUDRA RAYA NUSANTARA INDONESIA");
    // Indexed by chapter, the same number that is stored as COLLNO, so the order here must be
    // kept.
    static const char* const schemas[] = {"D113209-Coll1A", "D113209-Coll1B", "D113209-Coll2"};
    // A single transaction around all the line inserts; it has to be committed before the print.
    cn.execute(QStringLiteral("BEGIN"));
    int seq = 0;
    for (int chapter = 0; chapter < 3; ++chapter)
        for (int i = 0; i < chapters[chapter]; ++i) {
            // Runs on over the chapters instead of starting again: by default the second begins at
            // 2001 and the third at 4001. Slip numbers are therefore unique over the whole list,
            // and the final value is the row total used for the rate.
            ++seq;
            // i starts at 0, so the first line of each chapter wraps; 2,000 lines hold 200 long
            // names.
            const QString name = i % 10 == 0 ? wrapping : QStringLiteral("WP %1").arg(seq);
            QVariantMap cells = {{QStringLiteral("MS_PAJAK"), 3},
                                 {QStringLiteral("TH_PAJAK"), 2009},
                                 {QStringLiteral("SEQ"), seq},
                                 {QStringLiteral("JmlBruto"), 1000000}};
            // The first two chapters share their cell names. The third has its own and carries the
            // name in NegSP, so the wrapping text reaches that chapter too. Inserting a map merges
            // it into the common cells above.
            if (chapter < 2) {
                cells.insert({{QStringLiteral("NPWPdetails"), QStringLiteral("987654324012000")},
                              {QStringLiteral("Nmdetails"), name},
                              {QStringLiteral("PPhDiptg"), 12000}});
            } else {
                cells.insert({{QStringLiteral("NegSP"), name},
                              {QStringLiteral("JmlPjkLN"), 50000},
                              {QStringLiteral("PPh24"), 10000}});
            }
            // The row's COLLNO and the schema its text was built with must belong to the same
            // chapter, as the text is stored by field position.
            cn.execute(
                QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, "
                               "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 3, "
                               "2009, 0, ?, ?, ?, ?)"),
                {chapter, seq, QStringLiteral("%1/PPH15").arg(seq, 6, 10, QLatin1Char('0')),
                 mv::test::textOf(cn, QLatin1String(schemas[chapter]), cells)});
        }
    cn.execute(QStringLiteral("COMMIT"));
    QTemporaryDir dir;
    // Must be set before the print, so that the output goes to the temporary folder as PDF.
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    COutputPPh out;
    out.pCetakSPTLNG(npwp, QStringLiteral("D113209"), 3, 2009, QStringLiteral("-"), 0);
    const double sec = t.nsecsElapsed() / 1e9;
    // Counted after the time is taken, so reading the folder does not affect the rate.
    const int files = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    QTextStream(stdout) << seq << " list rows over three chapters laid out and written to PDF (" << files
                        << " file): " << qRound(seq / sec) << " rows/s (" << messages->shown().size()
                        << " messages)\n";
    return 0;
}
