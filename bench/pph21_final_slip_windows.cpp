// Enters and saves slips through the final PPh 21 slip window and then the
// PPh 26 slip window, as a user does (payee, number, date, gross, Save, Yes),
// first into an empty period and then into one holding 10,000 slips, and
// prints the rates.

#include <QDateEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextStream>
#include <memory>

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
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    bench2126::setUp(cn);
    bench2126::addSlips(cn, 6, 10000, 500000);

    QTextStream out(stdout);
    const Form forms[] = {{"frmF113302", 2, 4}, {"frmF113308_A", 39, 16}};
    int first = 1;
    for (const Form& form : forms) {
        for (int month : {5, 6}) {
            QElapsedTimer t;
            t.start();
            const int saved = enter(*messages, form, month, slips, first);
            const qint64 ns = t.nsecsElapsed();
            first += slips;
            out << form.window << ": " << saved << " of " << slips << " slips saved into a period holding "
                << (month == 5 ? "no slip" : "10,000 slips") << " in " << ns / 1e6 << " ms ("
                << qint64(saved / (ns / 1e9)) << " saves/s)" << Qt::endl;
        }
    }
    return 0;
}
