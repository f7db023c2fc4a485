// Enters and saves slips through the final PPh 21 slip window and then the
// PPh 26 slip window, as a user does (payee, number, date, gross, Save, Yes),
// into an empty period and into one holding each size of slips (stored in
// bulk), the two alternated in rounds so that a machine whose load changes
// weighs on both alike, and prints the rates and the growth of a save.
//
//     bench_pph21_final_slip_windows [saves [size ...]]
//
// By default 1,000 saves at 10,000 and 100,000 slips.

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTextStream>
#include <memory>

#include "Sizes.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "pph21_window_bench.h"

namespace {

struct Form {
    const char* window;
    int number, gross;
};

// Saves `count` slips numbered from `first` through one open window; the
// number of saves that landed.
int enter(mv::ScriptedMessages& messages, const Form& form, int month, int count, int first) {
    bench2126::setPeriod(month);
    shell().gModeBaru = 1;
    shell().gModeDaftar = shell().gModeUbah = 0;
    auto w = mv::WindowRegistry::create(QString::fromLatin1(form.window));
    w->show();
    const auto box = [&w](int index) {
        return w->findChild<QLineEdit*>(QStringLiteral("txtfld_%1").arg(index));
    };
    auto* npwp = w->findChild<mv::NpwpBox*>(QStringLiteral("mskNPWPLT"));
    auto* date = w->findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
    auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSimpan"));
    int saved = 0;
    for (int i = 0; i < count; ++i) {
        messages.clear();
        npwp->setDigits(bench2126::kPartner);
        mv::Validation::validate(npwp);
        box(form.number)->setText(QString::number(first + i));
        mv::Validation::validate(box(form.number));
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        box(form.gross)->setText(QStringLiteral("60000000"));
        mv::Validation::validate(box(form.gross));
        messages.answer(mv::Answer::Yes);
        save->click();
        if (messages.texts().contains(QStringLiteral("Data Berhasil Disimpan"))) ++saved;
    }
    return saved;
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
    bench2126::setUp(cn);
    QTextStream out(stdout);
    const Form forms[] = {{"frmF113302", 2, 4}, {"frmF113308_A", 39, 16}};
    const QLocale english(QLocale::English);
    constexpr int kRounds = 5;
    int first = 1, held = 0, stored = 500000;
    for (const int size : sizes) {
        if (size > held) {
            bench2126::addSlips(cn, 6, size - held, stored);
            stored += size - held;
            held = size;
        }
        for (const Form& form : forms) {
            // Empty and full in turn, a fifth of the saves each time.
            qint64 ns[2] = {0, 0};
            int saved[2] = {0, 0};
            for (int r = 0; r < kRounds; ++r) {
                const int count = slips / kRounds + (r < slips % kRounds ? 1 : 0);
                for (int m = 0; m < 2; ++m) {
                    QElapsedTimer t;
                    t.start();
                    saved[m] += enter(*messages, form, 5 + m, count, first);
                    ns[m] += t.nsecsElapsed();
                    first += count;
                }
            }
            held += saved[1];
            for (int m = 0; m < 2; ++m)
                out << form.window << ": " << saved[m] << " of " << slips << " slips saved into a period holding "
                    << (m == 0 ? QStringLiteral("no slip") : english.toString(size) + QStringLiteral(" slips"))
                    << " in " << ns[m] / 1e6 << " ms (" << qint64(saved[m] / (ns[m] / 1e9)) << " saves/s)"
                    << Qt::endl;
            out << form.window << ": growth of a save from an empty period to " << size
                << " slips: " << (double(ns[1]) / saved[1]) / (double(ns[0]) / saved[0]) << Qt::endl;
        }
    }
    return 0;
}
