// The PPh 4(2) windows: the slip list over 10,000 lines in list A and 1,000
// in list B (activation, a sort by name, a search, paging to the last page),
// then the 2009 return window opened again and again over a period holding
// 10,000 saved slips and 1,000 payment slips, each activation reading the
// return and counting both attachments; last, 1,000 saved lottery-prize
// slips of another period marked in the slip list and deleted in one
// action. Prints the rates.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <functional>
#include <memory>

#include "CD113206.h"
#include "CF113309.h"
#include "ReturnClasses.h"
#include "Shell.h"
#include "forms/pph4/ReturnWindow4_2.h"
#include "forms/pph4/frmD113206.h"
#include "mv/ActionScope.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"

// Runs three timings over one temporary database that it fills itself: the slip list window,
// repeated openings of the 2009 return window, and a delete of marked slips. The windows are built
// without arguments, so the taxpayer, period and form come from the shared shell() state, which
// has to be set before the first window is made. The exit code is 1 if the delete does not report
// success or if a message is left over at the end.
int main(int argc, char** argv) {
    // Set before QApplication is constructed, because Qt picks its platform plugin there. It
    // replaces any value the caller has set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    // Text that is not a number becomes 0, and the return window loop then does not run.
    const int activations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    const QString npwp = QStringLiteral("012345674123000");
    // The 2009-layout return of a month of 2009, as the set-up makes it.
    const auto addReturn = [&npwp](int month) {
        // The first of the following month is passed as a date: month 3 gives 1 April 2009. The
        // month must stay below 12, since 13 would make an invalid QDate.
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
        ret->createReturn(npwp, month, 2009, 0, QStringLiteral("PT CONTOH"), QStringLiteral("JL MERDEKA 1"),
                          QDate(2009, month + 1, 1), QDate(2009, 4, 10));
        ret->load(npwp, month, 2009, 0);
        ret->total();
        ret->defaultRates();
        ret->store();
    };
    addReturn(3);
    {
        // Month, year, correction and tax type are fixed in the SQL, so each row binds just the
        // taxpayer, form, document type and slip number. DAT_FORM stays empty.
        mv::Statement slip = cn.prepare(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, 3, 2009, 0, ?, '113', '', '01/04/2009', '01/04/2009', '-')"));
        mv::Statement ssp = cn.prepare(QStringLiteral(
            "INSERT INTO datSSP (TableKey, KODEPASAL, NPWP, MsPjk, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr) "
            "VALUES (?, 4, ?, '032009', '0118', '409', '2009-03-20', '0000000000000000', 1000)"));
        // Each form code is paired with the JENIS_DOKUMEN stored beside it. With i % 6 over 10,000
        // rows, the first four pairs get 1,667 slips each and the last two 1,666.
        const char* forms[6][2] = {{"F113309", "02"}, {"F113310", "03"}, {"F113311", "04"},
                                   {"F113312", "05"}, {"F113316", "06"}, {"F113317", "07"}};
        // One action holds all 11,000 inserts and is committed once.
        mv::ActionScope scope;
        for (int i = 0; i < 10000; ++i)
            slip.exec({npwp, QString::fromLatin1(forms[i % 6][0]), QString::fromLatin1(forms[i % 6][1]),
                       QStringLiteral("%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0'))});
        // TableKey runs from 1 to 1,000, and each payment is 1,000, which makes 1,000,000 in
        // total.
        for (int i = 0; i < 1000; ++i) ssp.exec({i + 1, npwp});
        scope.commit();
    }
    Shell& s = shell();
    s.gNPWP = npwp;
    s.period(CodeSets::Article::PPh4_2).month = QStringLiteral("03");
    s.period(CodeSets::Article::PPh4_2).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh4_2).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh4_2).active = true;
    s.gKdForm = QStringLiteral("F113204");
    s.gNoBukti = QStringLiteral("-");

    {
        CD113206 list;
        mv::ActionScope scope;
        // The first 10,000 lines go to list A (0) and the remaining 1,000 to list B (1). The payee
        // number (i * 7919) % 100000 scatters the names so that the sort has work to do: i = 1
        // gives 7919, i = 13 gives 2947. As 7919 and 100000 share no factor, no name repeats. The
        // day 1 + i % 28 stays inside March.
        for (int i = 0; i < 11000; ++i)
            list.pCreateD113206Hdr(3, 2009, 0, i < 10000 ? 0 : 1,
                                   QStringLiteral("%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0')),
                                   QStringLiteral("555555555555000"), QStringLiteral("STREET %1").arg(i),
                                   QStringLiteral("PAYEE %1").arg((i * 7919) % 100000),
                                   QDate(2009, 3, 1 + i % 28), 1000000 + i, 50000);
        scope.commit();
    }
    // Measures just what f does before it returns; work left to the event loop is not counted.
    const auto nsOf = [](const std::function<void()>& f) {
        QElapsedTimer timer;
        timer.start();
        f();
        return timer.nsecsElapsed();
    };
    {
        frmD113206 w;
        w.show();
        const qint64 activation = nsOf([&] { w.activate(); });
        auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("LvFinal"));
        // Emits the header's signal directly, which stands in for a mouse click on column 3, the
        // name.
        const qint64 sort = nsOf([&] { emit list->horizontalHeader()->sectionClicked(3); });
        // The search column and text are set outside the timer, so the button click alone is
        // measured.
        w.findChild<QComboBox*>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
        w.findChild<QLineEdit*>(QStringLiteral("txtCariLvFinal"))->setText(QStringLiteral("PAYEE 1"));
        const qint64 search =
            nsOf([&] { w.findChild<QPushButton*>(QStringLiteral("cmdCariLvFinal"))->click(); });
        const qint64 last =
            nsOf([&] { w.findChild<QPushButton*>(QStringLiteral("cmdFirstLastPgFinal_1"))->click(); });
        // Lines per second, cut to a whole number: 11,000 lines in 0.5 s give 22,000. Activation
        // is rated over both lists, the other three steps over the 10,000 lines of list A.
        const auto rate = [](qint64 ns, int lines) { return qint64(lines / (ns / 1e9)); };
        QTextStream(stdout) << "PPh 4(2) slip list (10,000 + 1,000 lines): activation "
                            << rate(activation, 11000) << " lines/s, sort by name " << rate(sort, 10000)
                            << " lines/s, search " << rate(search, 10000) << " lines/s, last page "
                            << rate(last, 10000) << " lines/s" << Qt::endl;
    }

    QElapsedTimer t;
    t.start();
    double counted = 0;
    // A new window is created in each pass, so its construction is part of the measured time.
    for (int i = 0; i < activations; ++i) {
        auto w = mv::WindowRegistry::create(QStringLiteral("frmF113204_2009"));
        w->show();  // the first activation: load, normalise, both counts
        // The cast relies on the registry name giving a ReturnWindow4_2. The last C4 read is
        // printed with the rate, to show that the attachments were counted.
        counted =
            static_cast<ReturnWindow4_2*>(w.get())->returnObject()->value(QStringLiteral("C4")).toDouble();
    }
    const qint64 ns = t.nsecsElapsed();
    QTextStream(stdout) << "PPh 4(2) return window (2009): " << activations
                        << " activations over 10,000 slips and 1,000 payment slips (C4 " << counted << ") in "
                        << ns / 1e6 << " ms (" << qint64(activations / (ns / 1e9)) << " activations/s)"
                        << Qt::endl;

    // The delete of 1,000 marked slips, in a period of their own.
    addReturn(5);
    const int deleted = 1000;
    // These slips are built through the slip class instead of plain SQL, each saved in its own
    // action and outside the timing.
    for (int i = 0; i < deleted; ++i) {
        CF113309 slip;
        const QString f = QStringLiteral("F113309"), k = QStringLiteral("02"), none = QStringLiteral("-");
        // The slip is created and read back under the number "-" and gets its own number further
        // down, before pUpdate().
        slip.pCreateF113309Hdr(npwp, f, k, 5, 2009, 0, none, QStringLiteral("113"),
                               QStringLiteral("PT CONTOH"), QStringLiteral("JL MERDEKA 1"),
                               QDate(2009, 5, 15));
        slip.pGetF113309(npwp, f, k, 5, 2009, 0, none);
        slip.getTaxRate();
        slip.pAssignStatus(true, false, false);
        // Called while the slip still has the values it was loaded with, before the new ones are
        // assigned.
        slip.pAssignOldValues();
        // Numbers run from 020001/PPH4 to 021000/PPH4, clear of those used for March.
        slip.aNoBukti(QStringLiteral("%1/PPH4").arg(20001 + i, 6, 10, QLatin1Char('0')));
        slip.aNPWPLT(QStringLiteral("987654324012000"));
        slip.aNMWPLT(QStringLiteral("PENERIMA %1").arg(i));
        slip.aALMLT(QStringLiteral("JL TEST 2"));
        slip.aB13(1000000.0 + i);
        slip.pHitPjk(1);
        mv::ActionScope scope;
        slip.pUpdate();
        scope.commit();
    }
    // Moves the shell to May; year and correction stay as set above.
    s.period(CodeSets::Article::PPh4_2).month = QStringLiteral("05");
    {
        frmD113206 w;
        w.show();
        w.activate();
        auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("LvFinal"));
        // All 1,000 on one page.
        w.findChild<QLineEdit*>(QStringLiteral("txtDataFinal"))->setText(QStringLiteral("1000"));
        // Going to the first page comes after the page size is typed, so that the rows ticked
        // below are those of the enlarged page.
        w.findChild<QPushButton*>(QStringLiteral("cmdFirstLastPgFinal_0"))->click();
        for (int r = 0; r < list->rowTotal(); ++r) list->setTickedRow(r, true);
        // Taken before the delete, as the rate needs the number of rows that were ticked.
        const int marked = list->rowTotal();
        messages->clear();
        // The answer must be queued before the click, because the question comes up while the
        // click is being handled.
        messages->answer(mv::Answer::Yes);
        const qint64 del = nsOf([&] { w.findChild<QPushButton*>(QStringLiteral("cmdHapus"))->click(); });
        // Success is judged by the message text, so a change of that wording makes the run fail.
        const bool done = messages->texts().contains(QStringLiteral("Data Berhasil Dihapus"));
        QTextStream(stdout) << "PPh 4(2) slip list: delete of " << marked << " marked slips in one action "
                            << (done ? "" : "(FAILED) ") << del / 1e6 << " ms ("
                            << qint64(marked / (del / 1e9)) << " slips/s)" << Qt::endl;
        if (!done) return 1;
        messages->clear();
    }
    mv::setClock(nullptr);
    // Just the messages shown since the last clear() count here.
    return messages->shown().isEmpty() ? 0 : 1;
}
