// PPh 21 slips saved through the slip window, as the user saves them
// (payee, number, date, prize, Save, Yes), into an empty March of a year
// whose other months hold each number of slips given. Arguments: the saves
// (300 by default), then the slips of the year (0, 10,000 and 100,000 by
// default). Prints the cost per save and its growth from the first size.

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "Pph21Shell.h"
#include "SizeRun.h"
#include "forms/pph21/frmF113301.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Services.h"

namespace {

void enter(QWidget* box, const QString& text) {
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Saves `count` slips and answers the saves per second.
double saveSlips(frmF113301& w, mv::ScriptedMessages& messages, int count) {
    auto* npwp = w.findChild<mv::NpwpBox*>(QStringLiteral("mskNPWPLT"));
    auto* number = w.findChild<QLineEdit*>(QStringLiteral("txtfld_2"));
    auto* date = w.findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
    auto* prize = w.findChild<QLineEdit*>(QStringLiteral("txtfld_10"));
    auto* save = w.findChild<QPushButton*>(QStringLiteral("cmdSimpan"));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        enter(npwp, QStringLiteral("987654324012000"));
        enter(number, QStringLiteral("W%1/PPH21").arg(i, 6, 10, QLatin1Char('0')));
        date->setDate(QDate(2009, 3, 15));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Return);
        enter(prize, QString::number(30000000 + i));
        messages.clear();
        messages.answer(mv::Answer::Yes);
        save->click();
        if (messages.shown().size() != 2) {
            std::fprintf(stderr, "slip %d was not saved:", i);
            for (const mv::Message& m : messages.shown()) std::fprintf(stderr, " [%s]", qPrintable(m.text));
            std::fprintf(stderr, "\n");
            return 0;
        }
    }
    const qint64 ms = std::max<qint64>(1, t.elapsed());
    return count * 1000.0 / ms;
}

double run(int stored, int saves) {
    mv::ScopedScriptedMessages messages;
    bench::FreshDatabase db;
    mv::Connection& cn = db.connection();
    if (stored > 0) {
        bench::storePph21Period(cn, stored);
        // The slips belong to January and February: March, where the window
        // saves, starts empty, and only what reads the whole year grows.
        cn.execute(
            QStringLiteral("UPDATE DS_FORM_INDUK SET MS_PAJAK = 1 + rowid % 2 WHERE KD_FORM IN "
                           "('F113301', 'F113302', 'F113308_A')"));
        cn.execute(QStringLiteral("UPDATE DS_FORM_LAMPIRAN SET MS_PAJAK = 1 + rowid % 2"));
    } else {
        bench::createMarchReturn();
    }
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO VALUES ('987654324012000', 'PT TEST', '-', 2, 'JL TEST', "
                       "'', '', '')"));
    bench::addBrackets2008(cn);
    Shell& s = shell();
    s = Shell{};
    bench::openMarch2009(s);
    s.gNamaWP = QStringLiteral("PT BENCH");
    s.gAlamatWP = QStringLiteral("JL BENCH");
    frmF113301 w;
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return 0;
    const double rate = saveSlips(w, *messages, saves);
    w.close();
    return rate;
}

}  // namespace

int main(int argc, char** argv) {
    mv::test::isolateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    const int saves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const QList<int> years = bench::sizes(argc, argv, {0, 10000, 100000}, 2);
    std::printf("slips of the year  saves  ms per save  growth\n");
    bench::Growth growth;
    for (const int stored : years) {
        const double rate = run(stored, saves);
        if (rate <= 0) return 1;
        const double ms = 1000.0 / rate;
        std::printf("%17d  %5d  %11.2f  %6.2f\n", stored, saves, ms, growth(ms));
    }
    return 0;
}
