// Saves slips through the PPh 4(2) lottery, share-sale, rent and bond slip
// windows as a user does (payee, number, date, a row or the bond, Save, Yes),
// and self-paid rent
// payments through their entry window (NTPP, date, location, rent, tax,
// Save, Yes), into an empty period and into one holding each size of slips
// of the window's form (and, for the rent windows, as many payments as
// saves too), one of each saved through its window and the rest copies of
// it through the store, alternating, and prints the saves per second of
// each and the growth of a save (WindowGrowth.h).
//
//     bench_pph4_slip_windows [saves [size ...]]
//
// By default 1,000 saves at 10,000 and 100,000 slips.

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
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"
#include "mv/test/WindowsLeftOpen.h"

namespace {

const QString kNpwp = QStringLiteral("012345674123000");

struct Run {
    const char* window;
    const char* form;
    int grossBox;
    int numberBox = 0;  // -1: a self-paid payment (box 0 its NTPP)
    int textBox = -1;   // the row's text box (kind, location), -1: none
    const char* npwp = "mskNPWPLT";
    bool bond = false;  // the bond's items instead of one row
};

// `count` slips numbered from `first` + 1 through the window in `month`;
// the seconds taken.
double saveSlips(mv::ScriptedMessages& messages, const Run& run, int month, int first, int count) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh4_2).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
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
    const bool payment = run.numberBox < 0;
    auto* npwp = payment ? nullptr : mv::test::child<QLineEdit>(w.get(), run.npwp);
    // The bond keeps its withholding date in a picker of its own.
    auto* date = mv::test::child<QDateEdit>(w.get(), run.bond ? "DTPicker4" : "DTPicker3");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdSimpan");
    QElapsedTimer t;
    t.start();
    for (int i = first; i < first + count; ++i) {
        if (payment) {
            enter(box(0), QStringLiteral("%1").arg(i + 1, 16, 10, QLatin1Char('0')));
        } else {
            enter(npwp, QStringLiteral("987654324012000"));
            enter(box(run.numberBox), QString::number(i + 1));
        }
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        if (run.bond) {
            // Name, nominal, serial, interest rate, acquisition and sale
            // prices, holding and time periods.
            for (const auto& [index, text] :
                 {std::pair{4, "OBLIGASI ABC"}, std::pair{5, "1000000000"}, std::pair{6, "SERI 1"},
                  std::pair{7, "10"}, std::pair{8, "980000000"}, std::pair{9, "1000000000"},
                  std::pair{1, "30"}, std::pair{16, "365"}})
                enter(box(index), QString::fromLatin1(text));
        } else {
            if (run.textBox >= 0) enter(box(run.textBox), QStringLiteral("MOBIL"));
            enter(box(run.grossBox), QStringLiteral("1000000"));
        }
        if (payment) enter(box(6), QStringLiteral("100000"));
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
    s.period(CodeSets::Article::PPh4_2).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh4_2).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh4_2).active = true;
    s.gTglSetor = QDate(2009, 4, 10);
    for (int month = 1; month <= 10; ++month) {
        auto ret = ReturnClasses::instance().create(QStringLiteral("F113204_2009"));
        ret->createReturn(kNpwp, month, 2009, 0, s.gNamaWP, s.gAlamatWP, QDate(2009, month, 1).addMonths(1),
                          mv::clock().today());
        ret->load(kNpwp, month, 2009, 0);
        ret->total();
        ret->defaultRates();
        ret->store();
    }

    QTextStream out(stdout);
    bool complete = true;
    // Slip numbers are unique over the year: each run starts its own range.
    const struct {
        Run run;
        int month, numbers;
    } runs[] = {{{"frmF113309", "F113309", 5, 0, 4}, 1, 0},
                {{"frmF113311", "F113311", 4}, 3, 300000},
                {{"frmF113312", "F113312", 5, 1, 4}, 5, 600000},
                {{"frmFSewaTanahBangunan", "FSewaTnhBgn", 4, -1, 1}, 7, 900000},
                {{"frmF113317", "F113317", 0, 0, -1, "mskNPWPLT", true}, 9, 1200000}};
    const Run rent{"frmF113312", "F113312", 5, 1, 4};
    const Run payment{"frmFSewaTanahBangunan", "FSewaTnhBgn", 4, -1, 1};
    for (const auto& r : runs) {
        const bool rentFamily = r.month == 5 || r.month == 7;
        s.gJenisBP = 1;
        // The full period: slips of the form; for the rent windows rent
        // slips and as many payments as saves.
        const auto fill = [&](const Run& by, int first, int count) {
            saveSlips(*messages, by, r.month + 1, first, 1);
            bench::copyLastSaved(
                cn, by.numberBox < 0 ? QStringLiteral("DAT_SSP_PPh22") : QStringLiteral("DS_FORM_INDUK"),
                QString::fromLatin1(by.form), r.month + 1, 2009, count - 1);
        };
        if (rentFamily) fill(payment, r.numbers + 150000, slips);
        bench::WindowSaves w;
        w.window = QString::fromLatin1(r.run.window);
        w.saves = slips;
        w.numbers = r.numbers;
        w.more = rentFamily ? QStringLiteral(" and %1 payments").arg(slips) : QString();
        w.save = [&](bool full, int first, int count) {
            return saveSlips(*messages, r.run, r.month + (full ? 1 : 0), first, count);
        };
        w.fill = [&](int first, int count) { fill(rentFamily ? rent : r.run, first, count); };
        const bench::WindowTotals held = bench::windowGrowth(out, w, sizes);
        const int saved =
            cn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KD_FORM = ? AND NOBUKTI <> '-' AND "
                                     "MS_PAJAK IN (?, ?)")
                          .arg(r.run.numberBox < 0 ? QStringLiteral("DAT_SSP_PPh22")
                                                   : QStringLiteral("DS_FORM_INDUK")),
                      {QString::fromLatin1(r.run.form), r.month, r.month + 1})
                .toInt();
        // The payments' window counts its own saves and the payments filled.
        const int expected = held.empty + (r.run.numberBox < 0 ? held.empty + slips : held.full);
        out << "stored: " << saved << " of " << expected << "\n";
        out.flush();
        complete = complete && saved == expected;
    }
    mv::test::deleteWindowsLeftOpen();
    return complete ? 0 : 1;
}
