// Opens the PPh 15 slip list over as many lines in each of its three
// chapters as the first size and prints the lines read per second; then
// saves PPh 15 slips through frmF113313 as a user does (the partner, the
// number, the date, the gross and the rate, Save, Yes) into an empty period
// and into one holding each size of slips (one saved through the window,
// the rest copies of it through the store), alternating, and prints the
// saves per second of each and the growth of a save (WindowGrowth.h).
//
//     bench_pph15_windows [saves [size ...]]
//
// By default 1,000 saves at 10,000 and 30,000 slips, the list's limit.

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <memory>

#include "ReturnClasses.h"
#include "Shell.h"
#include "Sizes.h"
#include "StoreCopies.h"
#include "WindowGrowth.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");

// `count` slips numbered from `first` + 1 in `month`; the seconds taken.
double saveSlips(mv::ScriptedMessages& messages, int month, int first, int count) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh15).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    s.gJenisBP = 1;
    auto w = mv::WindowRegistry::create(QStringLiteral("frmF113313"));
    mv::test::showActive(*w);
    const auto box = [&w](int i) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(i));
    };
    const auto enter = [](QLineEdit* b, const QString& text) {
        b->setText(text);
        mv::Validation::validate(b);
    };
    auto* npwp = mv::test::child<QLineEdit>(w.get(), "mskNPWPLT");
    auto* date = mv::test::child<QDateEdit>(w.get(), "DTPicker1");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdUpdate");
    QElapsedTimer t;
    t.start();
    for (int i = first; i < first + count; ++i) {
        enter(npwp, QStringLiteral("987654324012000"));
        enter(box(2), QString::number(i + 1));
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        enter(box(6), QStringLiteral("1000000"));
        enter(box(7), QStringLiteral("1,2"));
        save->setFocus(Qt::MouseFocusReason);
        messages.answer(mv::Answer::Yes);
        save->click();
    }
    const double seconds = t.elapsed() / 1000.0;
    w->close();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    const int slips = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const QList<int> sizes = bench::sizes(argc, argv, {10000, 30000}, 2);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('987654324012000', 'PT KAPAL', 'JL LAUT 1')"));
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT PELAYARAN NUSANTARA");
    s.gAlamatWP = QStringLiteral("JL PELABUHAN 1");
    s.period(CodeSets::Article::PPh15).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh15).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh15).active = true;
    s.gTglSetor = QDate(2009, 4, 10);
    for (int month = 1; month <= 2; ++month) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113205"));
        mv::ActionScope scope;
        ret->createReturn(kNpwp, month, 2009, 0, s.gNamaWP, s.gAlamatWP, QDate(2009, month, 1).addMonths(1),
                          mv::clock().today());
        ret->load(kNpwp, month, 2009, 0);
        ret->total();
        ret->defaultRates();
        ret->store();
        scope.commit();
    }

    QTextStream out(stdout);
    {
        // The list of March: 10,000 lines in each chapter.
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113205"));
        mv::ActionScope scope;
        ret->createReturn(kNpwp, 3, 2009, 0, s.gNamaWP, s.gAlamatWP, QDate(2009, 4, 1), mv::clock().today());
        scope.commit();
    }
    const int lines = sizes.first();
    {
        mv::ActionScope scope;
        for (int chapter = 0; chapter < 3; ++chapter)
            for (int i = 1; i <= lines; ++i) {
                const int seq = chapter * lines + i;
                const QString number = chapter == 2 ? QString::number(i) : QStringLiteral("L%1").arg(seq);
                const QString text = chapter == 2
                                         ? QStringLiteral("3;2009;%1;%2;PT A;JL A;NEGARA %3;1000;100;10")
                                               .arg(i)
                                               .arg(kNpwp)
                                               .arg(i)
                                         : QStringLiteral("3;2009;%1;987654324012000;PT %2;%3;1000;12")
                                               .arg(seq)
                                               .arg(i)
                                               .arg(number);
                cn.execute(
                    QStringLiteral("INSERT INTO DS_FORM_LAMPIRAN (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                   "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES ('D113209', 3, "
                                   "2009, 0, ?, ?, ?, ?)"),
                    {chapter, chapter == 2 ? i : seq, number, text});
            }
        scope.commit();
    }
    s.period(CodeSets::Article::PPh15).month = QStringLiteral("03");
    const int openings = 5;
    QElapsedTimer listTimer;
    listTimer.start();
    for (int i = 0; i < openings; ++i) {
        mCommon::InitFormMode();
        auto list = mv::WindowRegistry::create(QStringLiteral("frmD113209"));
        mv::test::showActive(*list);
    }
    const double listSeconds = listTimer.elapsed() / 1000.0;
    out << "frmD113209: " << openings << " activations over 3 x " << lines
        << " lines: " << openings * 3.0 * lines / listSeconds << " lines/s\n";
    out.flush();
    // January is the empty period, February the full one.
    bench::WindowSaves w;
    w.window = QStringLiteral("frmF113313");
    w.saves = slips;
    w.save = [&](bool full, int first, int count) { return saveSlips(*messages, full ? 2 : 1, first, count); };
    w.fill = [&](int first, int count) {
        saveSlips(*messages, 2, first, 1);
        bench::copyLastSaved(cn, QStringLiteral("DS_FORM_INDUK"), QStringLiteral("F113313"), 2, 2009,
                             count - 1);
    };
    const bench::WindowTotals held = bench::windowGrowth(out, w, sizes);
    const int saved = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = 'F113313' "
                                               "AND NOBUKTI <> ''"))
                          .toInt();
    const int expected = held.empty + held.full;
    out << "stored: " << saved << " of " << expected << "\n";
    return saved == expected ? 0 : 1;
}
