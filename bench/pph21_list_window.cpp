// The PPh 21/26 slip list window at each size given (chapter-A lines, with a
// tenth as many in chapter B; by default 1,000, 10,000 and 100,000): its
// activation, a sort by name, a turn to the next page, a search and paging
// to the last page. Prints the cost per line of each and the growth of the
// sort with its page turn from the smallest size.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "Pph21Shell.h"
#include "SizeRun.h"
#include "forms/pph21/frmD113201.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"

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
    bench::Growth growth;
    bool ok = true;
    for (const int linesA : sizes) {
        const int linesB = std::max(1, linesA / 10);
        mv::ScopedScriptedMessages messages;
        bench::FreshDatabase db;
        bench::createMarchReturn();
        storeLines(db.connection(), linesA, linesB);
        bench::openMarch2009(shell());

        frmD113201 w;
        w.show();
        const qint64 activationNs = bench::nsOf([&] { w.activate(); });

        auto* list = w.findChild<mv::CheckListView*>(QStringLiteral("lvFinal"));
        const qint64 sortNs = bench::nsOf([&] { emit list->horizontalHeader()->sectionClicked(3); });
        const auto click = [&](const char* button) {
            return bench::nsOf([&] { w.findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
        };
        const qint64 pageNs = click("cmdPrevNextPgFinal_1");

        w.findChild<QComboBox*>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
        w.findChild<QLineEdit*>(QStringLiteral("txtCariLvFinal"))->setText(QStringLiteral("PAYEE 1"));
        const qint64 searchNs = click("cmdCariLvFinal");
        const qint64 lastNs = click("cmdFirstLastPgFinal_1");
        ok = ok && list->rowTotal() > 0;

        const double sortUs = (sortNs + pageNs) / 1e3 / linesA;
        std::printf("%7d  %18.2f  %22.2f  %12.2f  %14.2f  %12.2f  %6.2f\n", linesA,
                    activationNs / 1e3 / (linesA + linesB), sortUs, pageNs / 1e6, searchNs / 1e3 / linesA,
                    lastNs / 1e6, growth(sortUs));
    }
    return ok ? 0 : 1;
}
