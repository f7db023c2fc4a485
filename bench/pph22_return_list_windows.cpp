// The PPh 22 windows over a period holding 10,000 collection slips (with
// their list lines) and 1,000 SSP inputs: the return window opened again and
// again, each activation reading the return and taking both attachment
// counts; then the collection-slip list activated over the 10,000 lines and
// sorted by name. Prints the rates.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTextStream>
#include <functional>
#include <memory>

#include "CF113202.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "forms/pph22/frmD113204.h"
#include "forms/pph22/frmF113202.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/StoredText.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"

// Fills one period, March 2009, with a return, slips and SSP inputs, then times two windows over
// it. The Shell and the fixed clock are set first, the return is created and committed next, and
// the rows follow in a second scope, so the windows find the period complete. The return window is
// built anew on each pass, while the slip list is built once and timed for its activation and its
// sort. The exit code is 0 only if no message was shown.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    const int activations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int slips = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    const QString npwp = QStringLiteral("012345674123000");
    Shell& s = shell();
    s.gNPWP = npwp;
    s.gJenisWP = QStringLiteral("Pemungut");
    // The month, year and correction must agree with the 3, 2009 and 0 written into the inserts
    // below, or the windows would look at a period without these rows.
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("03");
    s.period(CodeSets::Article::PPh22).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh22).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh22).active = true;
    s.gNoBukti = QStringLiteral("-");
    {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
        mv::ActionScope scope;
        ret->setAgentKind(s.gJenisWP);
        ret->createReturn(npwp, 3, 2009, 0, QStringLiteral("PT CONTOH"), QStringLiteral("JL MERDEKA 1"),
                          QDate(2009, 4, 1), mv::clock().today());
        ret->load(npwp, 3, 2009, 0);
        ret->total();
        ret->defaultRates();
        ret->store();
        scope.commit();
    }
    {
        // The four statements are prepared once and run again with new values for each row, which
        // spares parsing the SQL thousands of times.
        mv::Statement slip = cn.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 3, 2009, 0, ?, '112', '', '01/04/2009', '01/04/2009', '-')"));
        mv::Statement line = cn.prepare(
            QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113204', 3, 2009, 0, 0, ?, ?, ?)"));
        mv::Statement input = cn.prepare(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, '01', 3, 2009, 0, ?, '112', '', '01/04/2009', '01/04/2009', '')"));
        // Each SSP input also gets a row here, where the period is a single text, 032009, instead
        // of separate month and year columns.
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (NPWP, MsPjk, KODEPASAL, KdMAP, KdJnsStr, NTPP, TglSSP, JmlByr) "
            "VALUES (?, '032009', 22, '0112', '100', ?, '2009-04-05', 1000)"));
        // Form code and document type are picked together by i % 3, so 10,000 slips split into
        // 3334, 3333 and 3333.
        const char* forms[3][2] = {{"F113303", "02"}, {"F113304", "03"}, {"F113305", "04"}};
        const char* inputs[3] = {"PPh22Impor", "PPh22MigasFinal", "PPh22MigasTdkFinal"};
        mv::ActionScope scope;
        for (int i = 0; i < slips; ++i) {
            const QString number = QStringLiteral("%1/PPH22").arg(i + 1, 6, 10, QLatin1Char('0'));
            slip.exec(
                {npwp, QString::fromLatin1(forms[i % 3][0]), QString::fromLatin1(forms[i % 3][1]), number});
            // The payee numbers are scattered so that the sort has work to do: i of 1, 2 and 13
            // give 7919, 15838 and 2947. As 7919 shares no factor with 100000, names do not repeat
            // within 100,000 slips. The day, 1 + i % 28, stays between 1 and 28, valid in any
            // month.
            line.exec({i + 1, number,
                       mv::stored::join({3, 2009, i + 1, QStringLiteral("987654324012000"),
                                         QStringLiteral("STREET %1").arg(i),
                                         QStringLiteral("PAYEE %1").arg((i * 7919) % 100000), number,
                                         QDate(2009, 3, 1 + i % 28), 1000000.0 + i, 25000.0})});
        }
        // The count is fixed at 1,000, whatever the slips argument says; the printed text names
        // the same figure.
        for (int i = 0; i < 1000; ++i) {
            input.exec({npwp, QString::fromLatin1(inputs[i % 3]), QStringLiteral("NTPP%1").arg(i)});
            ssp.exec({npwp, QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('0'))});
        }
        scope.commit();
    }
    // Wall-clock nanoseconds of one call of f, whatever it does, including the destruction of
    // objects local to it.
    const auto nsOf = [](const std::function<void()>& f) {
        QElapsedTimer timer;
        timer.start();
        f();
        return timer.nsecsElapsed();
    };

    double counts[2] = {0, 0};
    // The window is created and destroyed inside the timed function, so the figure is the cost of
    // a full opening, not of the activation alone.
    const qint64 ns = nsOf([&] {
        for (int i = 0; i < activations; ++i) {
            auto w = mv::WindowRegistry::create(QStringLiteral("frmF113202"));
            w->show();  // the first activation: load, normalise, both counts
            // The cast relies on the name passed to create() just above: change one and the other
            // must follow. Both counts are overwritten on each pass, so the printed ones come from
            // the last.
            const mv::Recordset rs = static_cast<frmF113202*>(w.get())->returnObject()->rs22Form();
            counts[0] = rs.value(QStringLiteral("C2")).toDouble();
            counts[1] = rs.value(QStringLiteral("C3")).toDouble();
        }
    });
    // The rate is cut to a whole number: 100 activations in 3 s print 33.
    QTextStream(stdout) << "PPh 22 return window: " << activations << " activations over " << slips
                        << " slips and 1,000 SSP inputs (C2 " << counts[0] << ", C3 " << counts[1] << ") in "
                        << ns / 1e6 << " ms (" << qint64(activations / (ns / 1e9)) << " activations/s)"
                        << Qt::endl;
    {
        frmD113204 w;
        // Shown outside the timer; what is measured is the explicit activate() that follows.
        w.show();
        const qint64 activation = nsOf([&] { w.activate(); });
        auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("lvFinal"));
        // Emitting the header's signal stands in for a user's click. Directly connected slots run
        // before emit returns, so their sorting falls within the measured time. Sections count
        // from 0, so 3 is the fourth column.
        const qint64 sort = nsOf([&] { emit list->horizontalHeader()->sectionClicked(3); });
        QTextStream(stdout) << "PPh 22 slip list (" << slips << " lines): activation " << activation / 1e6
                            << " ms, sort by name " << sort / 1e6 << " ms, " << list->rowTotal()
                            << " rows shown" << Qt::endl;
    }
    mv::setClock(nullptr);
    // No answers are scripted here, so a message from either window means the run did not go as
    // planned, and the exit code turns to 1.
    return messages->shown().isEmpty() ? 0 : 1;
}
