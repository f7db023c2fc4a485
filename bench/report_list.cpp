// Prints a PPh 21/26 slip list of 5,000 lines (4,000 in chapter A, 1,000 in
// chapter B) whose addresses wrap, through the print dispatcher into a PDF
// folder, the three loads of the list included, and prints rows per second.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "COutputPPh.h"
#include "FormSchema.h"
#include "Quillet.h"
#include "mv/MessageService.h"
#include "mv/Settings.h"
#include "mv/StoredText.h"
#include "mv/report/PrintSink.h"
#include "mv/test/TestDatabase.h"

// Fills a temporary database with what the print needs: the taxpayer's profile, the return
// F113201, the list header D113201 and its lines. It then times a single call of the print
// dispatcher. The records share March 2009, correction 0, and the call at the end must name the
// same key. The exit code is 0 whatever happens, so the message count in the output is the sign of
// a print that complained.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int linesA = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 4000;
    // Chapter B gets a quarter of chapter A in whole numbers: 4,000 gives 1,000, while 3 gives
    // none.
    const int linesB = linesA / 4;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345678901000");
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NmPjSPT2126, JbtnPjSPT2126, "
                       "NmKuasaSPT2126, JbtnKuasaSPT2126) VALUES (?, 'PT BENCH', 'JAKARTA', 'PEJABAT', "
                       "'DIREKTUR', 'KUASA', 'KONSULTAN')"),
        {npwp});
    // Builds the stored text of a form. The values are joined by position, so the loop follows the
    // order of the schema's fields and not that of the map. A field without a value adds an empty
    // QVariant to hold its place, and a key that the schema lacks is dropped without notice, so a
    // misspelt name shows up just as a blank cell.
    auto text = [&](const QString& schema, const QVariantMap& values) {
        QVariantList items;
        for (const mv::Field& f : FormSchema::parse(FormSchema::text(cn, schema))) {
            QVariant v;
            for (auto it = values.begin(); it != values.end(); ++it)
                if (it.key().compare(f.name, Qt::CaseInsensitive) == 0) v = it.value();
            items << v;
        }
        return mv::stored::join(items);
    };
    // Serves both the return and the list header. The period and the number '-' are fixed here and
    // match the arguments of the print call.
    const QString insert = QStringLiteral(
        "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
        "NOBUKTI, "
        "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, ?, ?, 3, 2009, 0, '-', '111', ?, "
        "'01/04/2009', '01/04/2009', '-')");
    cn.execute(insert,
               {npwp, QStringLiteral("F113201"), QStringLiteral("01"),
                text(QStringLiteral("F113201"),
                     {{QStringLiteral("CHKC2"), 0}, {QStringLiteral("TGL_LAPOR"), QDate(2009, 4, 20)}})});
    // The totals are small fixed numbers and not the sums of the lines below, so the printed
    // totals do not add up with them.
    cn.execute(insert, {npwp, QStringLiteral("D113201"), QStringLiteral("05"),
                        text(QStringLiteral("D113201"), {{QStringLiteral("NPWP"), npwp},
                                                         {QStringLiteral("NMWP"), QStringLiteral("PT BENCH")},
                                                         {QStringLiteral("MS_PAJAK"), 3},
                                                         {QStringLiteral("TH_PAJAK"), 2009},
                                                         {QStringLiteral("KD_PEMBETULAN_KE"), 0},
                                                         {QStringLiteral("TOTA6"), 1},
                                                         {QStringLiteral("TOTA7"), 1},
                                                         {QStringLiteral("TOTB6"), 1},
                                                         {QStringLiteral("TOTB7"), 1},
                                                         {QStringLiteral("TOTAB6"), 2},
                                                         {QStringLiteral("TOTAB7"), 2}})});
    // COLLNO holds the chapter, 0 for A and 1 for B. SEQ is 0 on every line, so within a chapter
    // the slip number tells the lines apart.
    mv::Statement line =
        cn.prepare(QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                  "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) "
                                  "VALUES ('D113201', 3, 2009, 0, ?, 0, ?, ?)"));
    for (int chapter : {0, 1}) {
        const bool a = chapter == 0;
        for (int i = 1; i <= (a ? linesA : linesB); ++i) {
            // Numbering starts again in each chapter, so 000001/PPH21 occurs in both. The same
            // string goes into the NOBUKTI column and the NoBukti cell.
            const QString no = QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0'));
            // The two chapters have schemas of their own, with different names for the date,
            // amount and tax cells; a name from the wrong chapter would be dropped by text().
            line.exec(
                {chapter, no,
                 text(a ? QStringLiteral("D113201-CollA") : QStringLiteral("D113201-CollB"),
                      {{QStringLiteral("MS_PAJAK"), 3},
                       {QStringLiteral("TH_PAJAK"), 2009},
                       {QStringLiteral("SEQ"), 0},
                       {QStringLiteral("NPWPdetails"), QStringLiteral("098765432109000")},
                       {QStringLiteral("ALMdetails"),
                        QStringLiteral("JALAN PANJANG NOMOR %1 KELURAHAN KEBON JERUK JAKARTA BARAT").arg(i)},
                       {QStringLiteral("NmWPdetails"), QStringLiteral("PENERIMA %1").arg(i)},
                       {QStringLiteral("NoBukti"), no},
                       {a ? QStringLiteral("DtA5details") : QStringLiteral("DtB5details"), QDate(2009, 3, 5)},
                       {a ? QStringLiteral("A6Details") : QStringLiteral("B6Details"), 1000000 + i},
                       {a ? QStringLiteral("A7Details") : QStringLiteral("B7Details"), 50000}})});
        }
    }
    QTemporaryDir dir;
    // The sink is set for the whole process and must be in place before the print, which then goes
    // to PDF in the temporary folder.
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    QElapsedTimer t;
    t.start();
    COutputPPh out;
    out.pCetakSPTLNG(npwp, QStringLiteral("D113201"), 3, 2009, QStringLiteral("-"), 0);
    const double sec = t.nsecsElapsed() / 1e9;
    // Both chapters count: 5,000 lines in 2 seconds would print as 2,500 rows/s.
    const int rows = linesA + linesB;
    QTextStream(stdout) << rows << " list lines laid out and written to PDF: " << qRound(rows / sec)
                        << " rows/s (" << messages->shown().size() << " messages)\n";
    return 0;
}
