// The batch print over a period of 10,000 stored slips: the list refresh in
// rows per second, and the direct print of 1,000 ticked slips into a PDF
// folder in documents per second.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "FormSchema.h"
#include "Quillet.h"
#include "Shell.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/StoredText.h"
#include "mv/report/PrintSink.h"
#include "mv/test/TestDatabase.h"

// Stores a profile, one return and the slips in a temporary database, then opens the batch print
// window and drives it through its own controls, so that both timings cover what a user's clicks
// set off. The slips and the return share one period, March 2009, and one taxpayer number, which
// the shell is given as well. Settings, clock and shell values are in place before the window is
// built; the print sink is set later, before the click that prints.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    // A platform named in the environment is kept; otherwise the run needs no display.
    // QApplication picks its platform plugin when constructed, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    // Never more than were stored: 300 slips print 300, 10,000 print 1,000.
    const int printed = std::min(slips, 1000);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 3, 20), QTime(9, 0))));
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345678901000");
    shell().gNPWP = npwp;
    shell().gJenisWP = QStringLiteral("Pemungut");
    cn.execute(QStringLiteral(
                   "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, KOTA_WP, NKKPP, NmPjSPT2126, JbtnPjSPT2126, "
                   "NmKuasaSPT2126, JbtnKuasaSPT2126) VALUES (?, 'PT BENCH', 'JAKARTA', 'KPP BENCH', "
                   "'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
               {npwp});
    QVariantList items;
    // The items follow the schema's field order, because the joined text carries no names. A field
    // without a value here still adds a null item, which keeps the later ones in place.
    for (const mv::Field& f : FormSchema::parse(FormSchema::text(cn, QStringLiteral("F113301")))) {
        const QString n = f.name.toUpper();
        items << (n == u"NPWP"     ? QVariant(npwp)
                  : n == u"NPWPLT" ? QVariant(QStringLiteral("098765432109000"))
                  : n == u"NMWPLT" ? QVariant(QStringLiteral("PENERIMA"))
                  : n == u"DTP"    ? QVariant(QDate(2009, 3, 15))
                  : n == u"B13"    ? QVariant(1000000)
                  : n == u"JMLB6"  ? QVariant(50000)
                                   : QVariant());
    }
    const QString slipText = mv::stored::join(items);
    // The return of the period, whose signer every slip prints.
    QVariantList ret;
    for (const mv::Field& f : FormSchema::parse(FormSchema::text(cn, QStringLiteral("F113201"))))
        ret << (f.name.toUpper() == u"CHKC2" ? QVariant(0) : QVariant());
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'F113201', '01', 3, "
                       "2009, 0, '-', '111', ?)"),
        {npwp, mv::stored::join(ret)});
    mv::Statement insert =
        cn.prepare(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, "
                                  "TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
                                  "KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) VALUES (?, 'F113301', "
                                  "'02', 3, 2009, 0, ?, '111', ?, "
                                  "'01/04/2009', '01/04/2009', '-')"));
    // Each slip carries the same text and differs only in its number, padded to six digits: 7
    // becomes "000007/PPH21".
    for (int i = 1; i <= slips; ++i)
        insert.exec({npwp, QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0')), slipText});

    // Built before the timer starts, so that constructing the window is not counted as a refresh.
    frmCetakPPh w;
    auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("lvData"));
    auto* mode = w.findChild<QAbstractButton*>(QStringLiteral("chkMode"));
    QElapsedTimer t;
    t.start();
    // Each click of "Filter Data" refreshes; an even count ends unfiltered.
    constexpr int kRefreshes = 6;
    // click() returns after the connected handlers have run, so the elapsed time covers their
    // work.
    for (int i = 0; i < kRefreshes; ++i) mode->click();
    const double refresh = t.nsecsElapsed() / 1e9;

    // Declared in main's own scope so that the folder outlasts the printing; it is removed with
    // its PDFs when main returns.
    QTemporaryDir dir;
    mv::report::setPrintSink(std::make_shared<mv::report::PdfFolderSink>(dir.path()));
    // Ticking the rows and switching chkPrint on both come before the restart, which leaves only
    // the printing click in the second time.
    for (int r = 0; r < printed; ++r) list->setTickedRow(r, true);
    w.findChild<QCheckBox*>(QStringLiteral("chkPrint"))->setChecked(true);
    t.restart();
    w.findChild<QPushButton*>(QStringLiteral("cmdBtn_0"))->click();
    const double print = t.nsecsElapsed() / 1e9;
    // The row rate counts each refresh at the final row total: six refreshes of 10,000 rows in 0.5
    // s make 120,000 rows/s.
    QTextStream(stdout) << list->rowTotal()
                        << " rows listed: " << qRound(kRefreshes * list->rowTotal() / refresh) << " rows/s; "
                        << printed << " slips printed to PDF: " << qRound(printed / print) << " documents/s ("
                        << messages->shown().size() << " messages)\n";
    if (!messages->shown().isEmpty()) QTextStream(stdout) << messages->texts().first() << "\n";
    mv::setClock(nullptr);
    return 0;
}
