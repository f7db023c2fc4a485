// The PPh 21/26 slip list window at each size given (chapter-A lines, with a
// tenth as many in chapter B; by default 1,000, 10,000 and 100,000): its
// activation, a sort by name, a turn to the next page, a search and paging
// to the last page. Prints the cost per line of each and the growth of the
// sort with its page turn from the smallest size. Then the same for the
// PPh 23/26 slip list window over 10,000 Pasal 23 and 1,000 Pasal 26 lines,
// and the delete of 1,000 ticked slips of 10,000 stored PPh 23 slips in one
// action.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "Pph21Shell.h"
#include "Pph23ListWindow.h"
#include "Pph23Period.h"
#include "SizeRun.h"
#include "forms/pph21/frmD113201.h"
#include "forms/pph23/frmD113205.h"
#include "mv/CheckListView.h"
#include "mv/MessageService.h"
#include "mv/Validation.h"
#include "mv/test/DocumentStore.h"

namespace {

// The list lines of `form` (D113201 or D113205): chapter A, then chapter B.
void storeLines(mv::Connection& cn, const QString& form, int linesA, int linesB) {
    const bool pph23 = form == u"D113205";
    mv::ActionScope scope;
    mv::Statement line = cn.prepare(
        QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, COLLNO, "
                       "SEQ, NOBUKTI, DAT_FORM) VALUES (?, 3, 2009, 0, ?, 0, ?, ?)"));
    for (int i = 0; i < linesA + linesB; ++i) {
        const int coll = i < linesA ? 0 : 1;
        const QString number =
            QStringLiteral("%1/PPH%2").arg(i + 1, 6, 10, QLatin1Char('0')).arg(pph23 ? 23 : 21);
        QString text = QStringLiteral("3;2009;0;555555555555000;STREET %1;PAYEE %2;%3;10/03/2009;%4;%5")
                           .arg(i)
                           .arg((i * 7919) % 100000)
                           .arg(number)
                           .arg(1000000 + i)
                           .arg(50000);
        if (pph23) text += coll == 0 ? QStringLiteral(";TF") : QStringLiteral(";F");
        line.exec({form, coll, number, text});
    }
    scope.commit();
}

// The PPh 23/26 list header of March 2009, as the return's set-up stores it.
void storeHeader23(mv::Connection& cn) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh23).month = QStringLiteral("03");
    s.period(CodeSets::Article::PPh23).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh23).active = true;
    const QString form = QStringLiteral("D113205");
    mv::test::addDocument(cn, {bench::kNpwp, form, 3, 2009, 0, QStringLiteral("-")}, QStringLiteral("08"),
                          QStringLiteral("114"),
                          mv::test::textOf(cn, form,
                                           {{QStringLiteral("NPWP"), bench::kNpwp},
                                            {QStringLiteral("NMWP"), QStringLiteral("PT BENCH")},
                                            {QStringLiteral("MS_PAJAK"), 3},
                                            {QStringLiteral("TH_PAJAK"), 2009},
                                            {QStringLiteral("KD_PEMBETULAN_KE"), 0}}));
}

// Activation, a sort by name with the page turn after it, a search and the
// last page of one window over its lines; prints one row of the table.
template <typename Window>
bool measure(int linesA, int linesB, const char* listA, bench::Growth* growth) {
    Window w;
    w.show();
    const qint64 activationNs = bench::nsOf([&] { w.activate(); });

    auto* list = w.template findChild<mv::CheckListView*>(QString::fromLatin1(listA));
    const qint64 sortNs = bench::nsOf([&] { emit list->horizontalHeader()->sectionClicked(3); });
    const auto click = [&](const char* button) {
        return bench::nsOf([&] { w.template findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
    };
    const qint64 pageNs = click("cmdPrevNextPgFinal_1");

    w.template findChild<QComboBox*>(QStringLiteral("cmbCariLvFinal"))->setCurrentIndex(2);
    w.template findChild<QLineEdit*>(QStringLiteral("txtCariLvFinal"))->setText(QStringLiteral("PAYEE 1"));
    const qint64 searchNs = click("cmdCariLvFinal");
    const qint64 lastNs = click("cmdFirstLastPgFinal_1");

    const double sortUs = (sortNs + pageNs) / 1e3 / linesA;
    std::printf("%7d  %18.2f  %22.2f  %12.2f  %14.2f  %12.2f", linesA, activationNs / 1e3 / (linesA + linesB),
                sortUs, pageNs / 1e6, searchNs / 1e3 / linesA, lastNs / 1e6);
    if (growth)
        std::printf("  %6.2f\n", (*growth)(sortUs));
    else
        std::printf("\n");
    return list->rowTotal() > 0;
}

// A 2009 PPh 23 slip of May 2009 without amounts or services (63 items):
// its delete does all its steps and takes nothing out of the return.
QString emptySlipText(int i, const QString& number) {
    QStringList items(63, QStringLiteral("0"));
    const QStringList head = bench23::slipText(i, number).split(u';').mid(0, 11);
    for (int k = 0; k < head.size(); ++k) items[k] = head[k];
    for (int code : {46, 51, 56}) items[code] = QStringLiteral("00");
    items[62] = QStringLiteral("INV");
    return items.join(u';');
}

// The delete of the first `ticked` of `slips` stored PPh 23 slips through
// the list window's "Hapus", in one action.
bool measureDelete(int slips, int ticked) {
    mv::ScopedScriptedMessages messages;
    bench::FreshDatabase db;
    {
        CGeneralClass g;
        g.CreateNewRefJasaPMK244();
        g.CreateNewRefJasaPer70_2007();
    }
    bench23::setUpReturn<cf113203_2009>(5, 2009);
    bench23::storeSlips(db.connection(), 5, 2009, slips, emptySlipText);
    frmD113205 w;
    bench::openTicked(w, bench23::kNpwp, 5, 2009, ticked);
    messages->answer(mv::Answer::Yes);
    const qint64 ns = bench::nsOf([&] { w.findChild<QPushButton*>(QStringLiteral("cmdHapus"))->click(); });
    const bool done = messages->texts().contains(QStringLiteral("Data Berhasil Dihapus"));
    const auto left =
        db.connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113306'"))
            .toInt();
    std::printf("%7d  %7d  %10.2f  %12.1f  %s\n", slips, ticked, ns / 1e9, ticked / (ns / 1e9),
                done && left == slips - ticked ? "deleted" : "NOT DELETED");
    return done && left == slips - ticked;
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
        storeLines(db.connection(), QStringLiteral("D113201"), linesA, linesB);
        bench::openMarch2009(shell());
        ok = measure<frmD113201>(linesA, linesB, "lvFinal", &growth) && ok;
    }

    std::printf("\nPPh 23/26 slip list (frmD113205)\n");
    {
        mv::ScopedScriptedMessages messages;
        bench::FreshDatabase db;
        bench::openMarch2009(shell());
        storeHeader23(db.connection());
        storeLines(db.connection(), QStringLiteral("D113205"), 10000, 1000);
        ok = measure<frmD113205>(10000, 1000, "lvPasal23", nullptr) && ok;
    }

    std::printf("\nPPh 23/26 slip list (frmD113205): delete of ticked slips in one action\n");
    std::printf("  slips   ticked   seconds  slips/second\n");
    ok = measureDelete(10000, 1000) && ok;
    return ok ? 0 : 1;
}
