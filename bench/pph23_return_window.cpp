// Opens the 2009 PPh 23/26 return window again and again over a period
// holding 10,000 saved slips (8,000 PPh 23, 1,000 final, 1,000 PPh 26) and
// 1,000 payment slips, each activation reading the return, naming its
// services and counting the attachments, and prints the rate.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <memory>

#include "ReferenceFile.h"
#include "Shell.h"
#include "cf113203_2009.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"

// Measures how fast one window is built, shown and destroyed over a well filled period. Set-up
// comes first: a fixed clock, the reference tables, a return stored through its own class, then
// slip and payment rows written straight into their tables. The shell's shared state then names
// that period, because the window is created by name alone and is handed no period here. The timed
// loop follows, and the exit code is 1 if any message was shown during the run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    // Text that is not a number gives 0, and the loop below then runs no activation.
    const int activations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 2, 10), QTime(9, 0))));
    for (auto t : {ReferenceFile::Table::ServicesPer178, ReferenceFile::Table::ServicesPer70,
                   ReferenceFile::Table::ServicesPmk244})
        ReferenceFile::load(t);
    const QString npwp = QStringLiteral("012345674123000");
    {
        // The header is created first so that the read after it finds a row; the return is then
        // computed and saved before any slip is inserted.
        cf113203_2009 ret;
        ret.pCreateF113203Hdr(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 1, 2009, 0,
                              QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 2, 10),
                              QStringLiteral("PT AGEN"), QStringLiteral("JL AGEN 1"), QDate(2009, 2, 1));
        ret.pGetF113203(npwp, QStringLiteral("F113203"), QStringLiteral("01"), 1, 2009, 0,
                        QStringLiteral("-"), QStringLiteral("114"));
        ret.pHitPjk3203(1);
        ret.getTaxRate();
        ret.pUpdate();
    }
    {
        mv::Statement slip = cn.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 1, 2009, 0, ?, '114', '', '01/02/2009', '01/02/2009', '-')"));
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 23, ?, '012009', '0114', '100', '2009-02-02', '0000000000000000', 1000)"));
        // One action holds all 11,000 inserts and ends in a single commit, so set-up does not pay
        // for a commit per row.
        mv::ActionScope scope;
        for (int i = 0; i < 10000; ++i) {
            // Index 7999 is still F113306 with kind 03, 8000 to 8999 give F113307 with 04, and
            // 9000 onwards give F113308 with 05.
            const bool final = i >= 8000 && i < 9000;
            const bool pph26 = i >= 9000;
            slip.exec({npwp,
                       final   ? QStringLiteral("F113307")
                       : pph26 ? QStringLiteral("F113308")
                               : QStringLiteral("F113306"),
                       final   ? QStringLiteral("04")
                       : pph26 ? QStringLiteral("05")
                               : QStringLiteral("03"),
                       QStringLiteral("%1/PPH23").arg(i + 1, 6, 10, QLatin1Char('0'))});
        }
        for (int i = 0; i < 1000; ++i) ssp.exec({i + 1, npwp});
        scope.commit();
    }
    Shell& s = shell();
    s.gNPWP = npwp;
    s.period(CodeSets::Article::PPh23).month = QStringLiteral("01");
    s.period(CodeSets::Article::PPh23).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh23).active = true;
    s.gKdForm = QStringLiteral("F113203");
    s.gNoBukti = QStringLiteral("-");

    // Started after the seeding, so only the activations count.
    QElapsedTimer t;
    t.start();
    QString shown;
    for (int i = 0; i < activations; ++i) {
        // Each round gets a new window, which is destroyed when the round ends, so its teardown is
        // timed too.
        auto w = mv::WindowRegistry::create(QStringLiteral("frmF113203_2009"));
        w->show();  // the first activation: load, normalise, names, the three counts
        shown = w->findChild<QLineEdit*>(QStringLiteral("txtFld_111"))->text();
    }
    const qint64 ns = t.nsecsElapsed();
    // The rate is cut to a whole number: 100 activations in 3 seconds print 33.
    QTextStream(stdout) << "PPh 23/26 return window (2009): " << activations
                        << " activations over 10,000 slips and 1,000 payment slips (C4 shows " << shown
                        << ") in " << ns / 1e6 << " ms (" << qint64(activations / (ns / 1e9))
                        << " activations/s)" << Qt::endl;
    mv::setClock(nullptr);
    return messages->shown().isEmpty() ? 0 : 1;
}
