// The PPh 21/26 slip list window at each size given (chapter-A lines, with a
// tenth as many in chapter B; by default 1,000, 10,000 and 100,000): its
// activation, a sort by name, a turn to the next page, a search and paging
// to the last page. Prints the cost per line of each and the growth of the
// sort with its page turn from the smallest size.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "DataSourceEntry.h"
#include "Pph21Period.h"
#include "Shell.h"
#include "Sizes.h"
#include "forms/pph21/frmD113201.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

void storeLines(mv::Connection& cn, int linesA, int linesB) {
    mv::ActionScope scope;
    mv::Statement line = cn.prepare(
        QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                       "SEQ, NOBUKTI, DAT_FORM) VALUES ('D113201', 3, 2009, 0, ?, 0, ?, ?)"));
    for (int i = 0; i < linesA + linesB; ++i) {
        const int coll = i < linesA ? 0 : 1;
        const QString number = QStringLiteral("%1/PPH21").arg(i + 1, 6, 10, QLatin1Char('0'));
        line.exec({coll, number,
                   QStringLiteral("3;2009;0;555555555555000;STREET %1;PAYEE %2;%3;10/03/2009;%4;%5")
                       .arg(i)
                       .arg((i * 7919) % 100000)
                       .arg(number)
                       .arg(1000000 + i)
                       .arg(50000)});
    }
    scope.commit();
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::sizes(argc, argv, {1000, 10000, 100000});

    std::printf(
        "  lines  activation us/line  sort+page turn us/line  page turn ms  search us/line  "
        "last page ms  growth\n");
    double first = 0;
    bool ok = true;
    for (const int linesA : sizes) {
        const int linesB = std::max(1, linesA / 10);
        mv::ScopedScriptedMessages messages;
        mv::test::TempDatabase db;
        bench::ageDataSourceEntry();
        mv::Connection cn = db.connection();
        bench::createMarchReturn();
        storeLines(cn, linesA, linesB);
        Shell& s = shell();
        s.gNPWP = bench::kNpwp;
        s.gZuvu21 = QStringLiteral("03");
        s.gTahun21 = QStringLiteral("2009");
        s.gPembetulan21 = QStringLiteral("0");
        s.gSPTAktif21 = true;

        frmD113201 w;
        w.show();
        QElapsedTimer t;
        t.start();
        w.activate();
        const qint64 activationNs = t.nsecsElapsed();

        auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("lvFinal"));
        t.restart();
        emit list->horizontalHeader()->sectionClicked(3);
        const qint64 sortNs = t.nsecsElapsed();
        t.restart();
        w.findChild<QPushButton*>(QStringLiteral("cmdPrevNextPgFinal_1"))->click();
        const qint64 pageNs = t.nsecsElapsed();

        w.findChild<QComboBox*>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
        w.findChild<QLineEdit*>(QStringLiteral("txtCariLvFinal"))->setText(QStringLiteral("PAYEE 1"));
        t.restart();
        w.findChild<QPushButton*>(QStringLiteral("cmdCariLvFinal"))->click();
        const qint64 searchNs = t.nsecsElapsed();
        t.restart();
        w.findChild<QPushButton*>(QStringLiteral("cmdFirstLastPgFinal_1"))->click();
        const qint64 lastNs = t.nsecsElapsed();
        ok = ok && list->rowTotal() > 0;

        const double sortUs = (sortNs + pageNs) / 1e3 / linesA;
        if (first == 0) first = sortUs;
        std::printf("%7d  %18.2f  %22.2f  %12.2f  %14.2f  %12.2f  %6.2f\n", linesA,
                    activationNs / 1e3 / (linesA + linesB), sortUs, pageNs / 1e6, searchNs / 1e3 / linesA,
                    lastNs / 1e6, sortUs / first);
    }
    return ok ? 0 : 1;
}
