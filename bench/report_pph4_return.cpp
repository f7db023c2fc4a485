// Prints stored PPh 4(2) returns directly through the print dispatcher into
// a PDF folder, half of them in the older layout and half in the 2009 one,
// the layout test and the signer lookups included, and prints returns per
// second. Argument: the number of returns (500).

#include <QApplication>

#include "Quillet.h"
#include "ReturnPrintBench.h"
#include "mv/MessageService.h"
#include "mv/test/DocumentStore.h"
#include "mv/test/TestDatabase.h"

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillet::init();
    const int returns = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    const QString npwp = QStringLiteral("012345674001000");
    const QString form = QStringLiteral("F113204");
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT4, JbtnPjSPT4, "
                       "NmKuasaSPT4, JbtnKuasaSPT4) VALUES (?, 'PT BENCH', 'JL. BENCH', 'JAKARTA', "
                       "'PEJABAT', 'DIREKTUR', 'KUASA', 'KONSULTAN')"),
        {npwp});
    // Periods: 2007 months 1 to 10 (older), 2009 months 1 to 10 (2009), each
    // with as many corrections as the count asks.
    const QList<returnbench::Period> periods = returnbench::periods(returns, 2007);
    for (const returnbench::Period& p : periods) {
        const bool l2009 = p.year == 2009;
        QVariantMap cells = {{QStringLiteral("NPWP"), npwp},
                             {QStringLiteral("MS_PAJAK"), p.month},
                             {QStringLiteral("TH_PAJAK"), p.year},
                             {QStringLiteral("KD_PEMBETULAN_KE"), p.corr},
                             {QStringLiteral("TGL_LAPOR"), QDate(p.year, p.month, 20)},
                             {QStringLiteral("TGL_SETOR"), QDate(p.year, p.month, 10)},
                             {QStringLiteral("B2a3"), 10000000},
                             {QStringLiteral("B2a4"), 0.5},
                             {QStringLiteral("B2a5"), 50000},
                             {QStringLiteral("B53"), 48000000},
                             {QStringLiteral("B54"), 10},
                             {QStringLiteral("B55"), 4800000},
                             {QStringLiteral("JmlB5"), 4850000},
                             {QStringLiteral("CHKC1"), 1},
                             {QStringLiteral("CHKC2"), p.corr % 2},
                             {QStringLiteral("CHKC4"), 1},
                             {QStringLiteral("C1"), 2}};
        if (l2009) cells.insert(QStringLiteral("B9A2"), QStringLiteral("SEWA ALAT"));
        mv::test::addDocument(cn, {npwp, form, p.month, p.year, p.corr}, QStringLiteral("01"),
                              QStringLiteral("113"),
                              mv::test::textOf(cn, l2009 ? QStringLiteral("F113204_2009") : form, cells));
    }
    returnbench::printTimed(npwp, form, periods, *messages);
    return 0;
}
