// Saves collection slips through the PPh 22 import (API and non-API
// lines), industry (two lines) and cigarette slip windows as a user does
// (collectee, number, date, the lines, Save, Yes), into an empty period and
// into one holding each size of slips of the window's form (one saved
// through the window, the rest copies of it through the store),
// alternating, and prints the saves per second of each and the growth of a
// save (WindowGrowth.h).
//
//     bench_pph22_slip_windows [saves [size ...]]
//
// By default 1,000 saves at 10,000 and 100,000 slips.

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <memory>
#include <vector>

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

struct Run {
    const char* window;
    const char* form;
    std::vector<int> amounts;  // the value boxes typed, each 1,000,000
};

// `count` slips numbered from `first` + 1 through the window in `month`;
// the seconds taken.
double saveSlips(mv::ScriptedMessages& messages, const Run& run, int month, int first, int count) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    auto w = mv::WindowRegistry::create(QString::fromLatin1(run.window));
    mv::test::showActive(*w);
    const auto box = [&w](int i) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(i));
    };
    const auto enter = [](QLineEdit* b, const QString& text) {
        b->setText(text);
        mv::Validation::validate(b);
    };
    auto* npwp = mv::test::child<QLineEdit>(w.get(), "mskNPWPLT");
    auto* date = mv::test::child<QDateEdit>(w.get(), "DTPicker2");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdSimpan");
    QElapsedTimer t;
    t.start();
    for (int i = first; i < first + count; ++i) {
        enter(npwp, QStringLiteral("987654324012000"));
        enter(box(0), QString::number(i + 1));
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        for (int b : run.amounts) enter(box(b), QStringLiteral("1000000"));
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
    const QList<int> sizes = bench::sizes(argc, argv, {10000, 100000}, 2);
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT AGEN");
    s.gAlamatWP = QStringLiteral("JL AGEN 1");
    s.gJenisWP = QStringLiteral("Pemungut");
    s.period(CodeSets::Article::PPh22).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh22).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh22).active = true;
    s.gTglSetor = QDate(2009, 4, 10);
    for (int month = 1; month <= 6; ++month) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113202"));
        mv::ActionScope scope;
        ret->setAgentKind(s.gJenisWP);
        ret->createReturn(kNpwp, month, 2009, 0, s.gNamaWP, s.gAlamatWP, QDate(2009, month, 1).addMonths(1),
                          mv::clock().today());
        ret->load(kNpwp, month, 2009, 0);
        ret->total();
        ret->defaultRates();
        ret->store();
        scope.commit();
    }

    QTextStream out(stdout);
    bool complete = true;
    // Slip numbers are unique over the year and the three forms: each run
    // starts its own range.
    const struct {
        Run run;
        int month, numbers;
    } runs[] = {{{"frmF113303", "F113303", {27, 29}}, 1, 0},
                {{"frmF113304", "F113304", {4, 7}}, 3, 300000},
                {{"frmF113305", "F113305", {4}}, 5, 600000}};
    for (const auto& r : runs) {
        bench::WindowSaves w;
        w.window = QString::fromLatin1(r.run.window);
        w.saves = slips;
        w.numbers = r.numbers;
        w.save = [&](bool full, int first, int count) {
            return saveSlips(*messages, r.run, r.month + (full ? 1 : 0), first, count);
        };
        w.fill = [&](int first, int count) {
            saveSlips(*messages, r.run, r.month + 1, first, 1);
            bench::copyLastSaved(cn, QStringLiteral("DS_FORM_INDUK"), QString::fromLatin1(r.run.form),
                                 r.month + 1, 2009, count - 1);
        };
        const bench::WindowTotals held = bench::windowGrowth(out, w, sizes);
        const int saved = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND "
                                                   "NOBUKTI <> '-' AND MS_PAJAK IN (?, ?)"),
                                    {QString::fromLatin1(r.run.form), r.month, r.month + 1})
                              .toInt();
        const int expected = held.empty + held.full;
        out << "stored: " << saved << " of " << expected << "\n";
        out.flush();
        complete = complete && saved == expected;
    }
    return complete ? 0 : 1;
}
