// Opens the PPh 15 slip list over as many lines in each of its three
// chapters as the first size and prints the lines read per second; then
// saves PPh 15 slips through frmF113313 as a user does (the partner, the
// number, the date, the gross and the rate, Save, Yes) into an empty period
// and into one holding each size of slips (one saved through the window,
// the rest copies of it through the store), alternating, and prints the
// saves per second of each and the growth of a save (WindowGrowth.h). The
// same for PPh 24 entries saved through frmPPhPs24 (the country, the gross,
// the foreign tax and the credit, Save, Yes), the full period holding each
// size of entries.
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
#include <functional>
#include <memory>

#include "CD113209.h"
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

// `count` saves numbered from `first` + 1 through window `name`, opened for
// new documents of `month`: `enter(window, i)` types the (i + 1)th, then
// Save and Yes. The seconds taken.
double timedSaves(mv::ScriptedMessages& messages, const char* name, int month, int first, int count,
                  const std::function<void(QWidget&, int)>& enter) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh15).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    auto w = mv::WindowRegistry::create(QString::fromLatin1(name));
    mv::test::showActive(*w);
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdUpdate");
    QElapsedTimer t;
    t.start();
    for (int i = first; i < first + count; ++i) {
        enter(*w, i);
        save->setFocus(Qt::MouseFocusReason);
        messages.answer(mv::Answer::Yes);
        save->click();
    }
    const double seconds = t.elapsed() / 1000.0;
    w->close();
    return seconds;
}

// Types `text` into the box `box` of `w` and leaves it.
void enter(QWidget& w, const QString& box, const QString& text) {
    auto* b = mv::test::child<QLineEdit>(&w, box);
    b->setText(text);
    mv::Validation::validate(b);
}

QString field(int i) {
    return QStringLiteral("txtfld_%1").arg(i);
}

// `count` slips numbered from `first` + 1 in `month`; the seconds taken.
double saveSlips(mv::ScriptedMessages& messages, int month, int first, int count) {
    shell().gJenisBP = 1;
    return timedSaves(messages, "frmF113313", month, first, count, [month](QWidget& w, int i) {
        enter(w, QStringLiteral("mskNPWPLT"), QStringLiteral("987654324012000"));
        enter(w, field(2), QString::number(i + 1));
        auto* date = mv::test::child<QDateEdit>(&w, "DTPicker1");
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        enter(w, field(6), QStringLiteral("1000000"));
        enter(w, field(7), QStringLiteral("1,2"));
    });
}

// `count` new PPh 24 entries in `month`, through one window as a user
// enters one after another; the seconds taken.
double saveEntries(mv::ScriptedMessages& messages, int month, int first, int count) {
    return timedSaves(messages, "frmPPhPs24", month, first, count, [](QWidget& w, int i) {
        enter(w, field(6), QStringLiteral("NEGARA %1").arg(i + 1));
        enter(w, field(7), QStringLiteral("1000000"));
        enter(w, field(8), QStringLiteral("300000"));
        enter(w, field(12), QStringLiteral("200000"));
    });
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
    for (const int month : {1, 2, 4, 5}) {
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
    // A window's saves into an empty period and into a full one, and
    // whether every save stored its document of `form`.
    const auto grows = [&](const char* window, const char* form, std::function<double(bool, int, int)> save,
                           std::function<void(int, int)> fill) {
        bench::WindowSaves w;
        w.window = QString::fromLatin1(window);
        w.saves = slips;
        w.save = std::move(save);
        w.fill = std::move(fill);
        const bench::WindowTotals held = bench::windowGrowth(out, w, sizes);
        const int saved =
            cn.scalar(
                  QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? AND NOBUKTI <> ''"),
                  {QString::fromLatin1(form)})
                .toInt();
        const int expected = held.empty + held.full;
        out << "stored: " << saved << " of " << expected << "\n";
        out.flush();
        return saved == expected;
    };
    // January is the empty period, February the full one.
    const bool slipsStored = grows(
        "frmF113313", "F113313",
        [&](bool full, int first, int count) { return saveSlips(*messages, full ? 2 : 1, first, count); },
        [&](int first, int count) {
            saveSlips(*messages, 2, first, 1);
            bench::copyLastSaved(cn, QStringLiteral("DS_FORM_INDUK"), QStringLiteral("F113313"), 2, 2009,
                                 count - 1);
        });
    // April is the empty period of the PPh 24 entries, May the full one: one
    // entry saved through the window, the rest copies of it under the numbers
    // that follow, and the list's totals recounted over them.
    const bool entriesStored = grows(
        "frmPPhPs24", "PPh24",
        [&](bool full, int first, int count) { return saveEntries(*messages, full ? 5 : 4, first, count); },
        [&](int first, int count) {
            saveEntries(*messages, 5, first, 1);
            const QString last =
                cn.scalar(QStringLiteral("SELECT NOBUKTI FROM DS_FORM_LAMPIRAN WHERE KD_FORM = "
                                         "'D113209' AND MS_PAJAK = 5 AND TH_PAJAK = 2009 AND "
                                         "COLLNO = 2 ORDER BY SEQ DESC LIMIT 1"))
                    .toString();
            bench::copySlip(cn, 5, 2009, last, count - 1);
            mv::ActionScope scope;
            CD113209 list;
            if (list.pGetD113209Induk(kNpwp, 5, 2009, 0) && list.pHitStoredPPh24() && list.pUpdateInduk())
                scope.commit();
        });
    return slipsStored && entriesStored ? 0 : 1;
}
