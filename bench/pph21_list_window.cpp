// The PPh 21/26 slip list window over 10,000 chapter-A and 1,000 chapter-B
// lines: its activation, a sort by name, a search and paging to the last
// page, each printed in lines per second.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "Pph21Period.h"
#include "Shell.h"
#include "forms/pph21/frmD113201.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"

namespace {

void report(const char* what, int lines, qint64 ms) {
    std::printf("%-28s %6d lines %7lld ms %10.0f lines/s\n", what, lines, static_cast<long long>(ms),
                ms > 0 ? lines * 1000.0 / ms : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    bench::createMarchReturn();
    const int linesA = 10000, linesB = 1000;
    {
        mv::ActionScope scope;
        mv::Statement line =
            cn.prepare(QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                      "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, "
                                      "DAT_FORM) VALUES ('D113201', 3, 2009, 0, ?, 0, ?, ?)"));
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
        if (!scope.commit()) return 1;
    }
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
    report("activation", linesA + linesB, t.elapsed());

    auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("lvFinal"));
    t.restart();
    emit list->horizontalHeader()->sectionClicked(3);
    report("sort by name", linesA, t.elapsed());

    w.findChild<QComboBox*>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
    w.findChild<QLineEdit*>(QStringLiteral("txtCariLvFinal"))->setText(QStringLiteral("PAYEE 1"));
    t.restart();
    w.findChild<QPushButton*>(QStringLiteral("cmdCariLvFinal"))->click();
    report("search by name", linesA, t.elapsed());

    t.restart();
    w.findChild<QPushButton*>(QStringLiteral("cmdFirstLastPgFinal_1"))->click();
    report("paging to the last page", linesA, t.elapsed());
    return list->rowTotal() > 0 ? 0 : 1;
}
