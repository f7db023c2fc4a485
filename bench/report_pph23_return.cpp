// Prints stored PPh 23/26 returns directly through the print dispatcher into
// a PDF folder, half of them in the older layout and half in the 2009 one,
// the layout test and the signer lookups included, and prints returns per
// second. Argument: the number of returns (500).

#include <QApplication>

#include "CGeneralClass.h"
#include "Quillet.h"
#include "ReturnPrintBench.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

// Fills a temporary database with a profile, the service lists and one stored document per period,
// then hands the same list of periods to the shared timed print. The year of a period decides
// which schema its text is built with, while the document is stored as F113203 either way.
// Taxpayer, month, year and correction tie the stored documents to the prints, so they must agree.
// The order matters: environment first, then the application, then the data, and printing last.
int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that; a value already present is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int returns = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2326, "
                       "JbtnPjSPT2326, NmKuasaSPT2326, JbtnKuasaSPT2326) VALUES (?, 'PT BENCH', 'JL. BENCH', "
                       "'JAKARTA', 'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
        {npwp});
    // OR IGNORE keeps a row that would conflict with this one instead of failing the insert.
    cn.execute(QStringLiteral("INSERT OR IGNORE INTO refSchForm (NmForm, FrmSchema) VALUES ('F113203', ?)"),
               {CGeneralClass::schemaF113203()});
    {
        // Each list is created before its row goes in. The two older lists get code 01 and the
        // PMK244 list code 04, the digits that B19A1 starts with below.
        CGeneralClass g;
        g.CreateNewRefJasa();
        g.CreateNewRefJasaPer70_2007();
        g.CreateNewRefJasaPMK244();
        g.InsertDataNewRefJasa(QStringLiteral("01;Jasa teknik;23;30"));
        g.InsertDataNewRefJasaPer70_2007(QStringLiteral("01;Jasa teknik;23;30"));
        g.InsertDataNewRefJasaPMK244(QStringLiteral("04;Jasa Penilai;23;2"));
    }
    // Periods: 2008 months 1 to 10 (older), 2009 months 1 to 10 (2009), each
    // with as many corrections as the count asks.
    const QList<returnbench::Period> periods = returnbench::periods(returns, 2008);
    for (const returnbench::Period& p : periods) {
        const bool l2009 = p.year == 2009;
        // The amounts add up: B116 1,500,000 plus B19A6 180,000 gives JMLB16 1,680,000. CHKC2 is 0
        // for even corrections and 1 for odd ones, so both values occur once a period has a
        // correction 1.
        QVariantMap cells = {{QStringLiteral("NPWP"), npwp},
                             {QStringLiteral("MS_PAJAK"), p.month},
                             {QStringLiteral("TH_PAJAK"), p.year},
                             {QStringLiteral("KD_PEMBETULAN_KE"), p.corr},
                             {QStringLiteral("TGL_LAPOR"), QDate(p.year, p.month, 20)},
                             {QStringLiteral("TGL_SETOR"), QDate(p.year, p.month, 10)},
                             {QStringLiteral("B113"), 10000000},
                             {QStringLiteral("B116"), 1500000},
                             {QStringLiteral("B19A1"), l2009 ? QStringLiteral("042") : QStringLiteral("012")},
                             {QStringLiteral("B19A3"), 4000000},
                             {QStringLiteral("B19A6"), 180000},
                             {QStringLiteral("JMLB16"), 1680000},
                             {QStringLiteral("JMLB26"), 0},
                             {QStringLiteral("CHKC1"), 1},
                             {QStringLiteral("CHKC2"), p.corr % 2},
                             {QStringLiteral("C1"), 2}};
        // The key repeats the period cells in the text, so both must come from the same p.
        mv::test::addDocument(
            cn, {npwp, QStringLiteral("F113203"), p.month, p.year, p.corr}, QStringLiteral("01"),
            QStringLiteral("114"),
            mv::test::textOf(cn, l2009 ? QStringLiteral("F113203_2009") : QStringLiteral("F113203"), cells));
    }
    returnbench::printTimed(npwp, QStringLiteral("F113203"), periods, *messages);
    return 0;
}
