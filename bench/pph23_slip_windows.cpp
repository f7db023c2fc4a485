// Saves slips through the 2009 PPh 23 slip window (payee, number, date,
// rows 1, 6a and 8a with a kind, Save, Yes), through the final PPh 23 slip
// window (payee, number, date, interest) and through the PPh 26 slip window
// (a payee without NPWP with name and address, number, date, rows 1, 5 and
// 8 with its net income) as a user does, into an empty period and into one
// holding each size of slips (one saved through the window, the rest copies
// of it through the store), alternating, and prints the saves per second of
// each and the growth of a save (WindowGrowth.h). The PPh 23 slip's return
// updates are not the window's and stand aside here: an updater that lands
// takes their place; the final slip updates its return itself.
//
//     bench_pph23_slip_windows [saves [size ...]]
//
// By default 1,000 saves at 10,000 and 100,000 slips.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <memory>

#include "ReferenceFile.h"
#include "Shell.h"
#include "SlipReturnUpdaters.h"
#include "Sizes.h"
#include "StoreCopies.h"
#include "WindowGrowth.h"
#include "cf113203_2009.h"
#include "mCommon.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

class Landing : public SlipReturnUpdater {
  public:
    bool update(Slip2326&) override { return true; }
};

const QString kNpwp = QStringLiteral("012345674123000");

void createReturn(int month) {
    cf113203_2009 ret;
    ret.pCreateF113203Hdr(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, 2009, 0,
                          QStringLiteral("-"), QStringLiteral("114"), QDate(2009, 2, 10),
                          QStringLiteral("PT AGEN"), QStringLiteral("JL AGEN 1"),
                          QDate(2009, month, 1).addMonths(1));
    ret.pGetF113203(kNpwp, QStringLiteral("F113203"), QStringLiteral("01"), month, 2009, 0,
                    QStringLiteral("-"), QStringLiteral("114"));
    ret.pHitPjk3203(1);
    ret.getTaxRate();
    ret.pUpdate();
}

// `count` slips through `window` in `month`; the seconds taken.
double saveSlips(mv::ScriptedMessages& messages, const QString& window, int month, int first, int count) {
    Shell& s = shell();
    s.period(CodeSets::Article::PPh23).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    s.gTglSetor = QDate(2009, month, 10);
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    auto w = mv::WindowRegistry::create(window);
    const bool final = window == u"frmF113307";
    const bool pph26 = window == u"frmF113308";
    mv::test::showActive(*w);
    const auto box = [&w](int i) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtFld_%1").arg(i));
    };
    const auto enter = [](QWidget* b, const QString& text) {
        if (auto* line = qobject_cast<QLineEdit*>(b)) line->setText(text);
        mv::Validation::validate(b);
    };
    auto* npwp = mv::test::child<QLineEdit>(w.get(), "mskNPWPLT");
    auto* date = mv::test::child<QDateEdit>(w.get(), "DTPicker3");
    auto* kind = final || pph26 ? nullptr : mv::test::child<QComboBox>(w.get(), "cmbJasa_0");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdSimpan");
    QElapsedTimer t;
    t.start();
    for (int i = first; i < first + count; ++i) {
        if (pph26) {
            enter(npwp, QStringLiteral("000000000000000"));
            enter(box(9), QStringLiteral("JOHN DOE"));
            enter(box(10), QStringLiteral("SINGAPORE"));
        } else {
            enter(npwp, QStringLiteral("987654324012000"));
        }
        enter(box(7), QString::number(i + 1));
        date->setDate(QDate(2009, month, 15));
        enter(box(11), QStringLiteral("1000000"));
        if (pph26) {
            enter(box(23), QStringLiteral("1000007"));
            enter(box(32), QStringLiteral("2000000"));
            enter(box(33), QStringLiteral("25"));
        } else if (!final) {
            enter(box(21), QStringLiteral("2000000"));
            enter(box(22), QStringLiteral("33,33"));
            kind->setCurrentIndex(4);
            enter(box(37), QStringLiteral("3000000"));
        }
        // The user's click on Save takes the focus there first.
        save->setFocus(Qt::MouseFocusReason);
        messages.answer(mv::Answer::Yes);
        save->click();
    }
    const double seconds = t.elapsed() / 1000.0;
    w.reset();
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
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 3, 10), QTime(9, 0))));
    // The services' reference files come from the application's data folder:
    // without them no PPh 23 slip is saved.
    qputenv("MORVANE_APP_FOLDER", MORVANE_APP_DATA);
    for (auto t : {ReferenceFile::Table::ServicesPer178, ReferenceFile::Table::ServicesPer70,
                   ReferenceFile::Table::ServicesPmk244})
        ReferenceFile::load(t);
    for (const char* key : {"F113306_2009", "F113306_2009_PMK"}) {
        SlipReturnUpdaters::instance().remove(QString::fromLatin1(key));
        SlipReturnUpdaters::instance().add(QString::fromLatin1(key),
                                           [] { return std::make_unique<Landing>(); });
    }
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT AGEN");
    s.gAlamatWP = QStringLiteral("JL AGEN 1");
    s.period(CodeSets::Article::PPh23).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh23).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh23).active = true;
    for (int month = 1; month <= 6; ++month) createReturn(month);

    QTextStream out(stdout);
    bool complete = true;
    const struct {
        const char* window;
        const char* form;
        int month;
        int numbers;  // the first slip number of the run, less one: unique over the year
    } runs[] = {{"frmF113306_2009", "F113306", 1, 0},
                {"frmF113307", "F113307", 3, 300000},
                {"frmF113308", "F113308", 5, 600000}};
    for (const auto& run : runs) {
        const QString window = QString::fromLatin1(run.window);
        bench::WindowSaves w;
        w.window = window;
        w.saves = slips;
        w.numbers = run.numbers;
        w.save = [&](bool full, int first, int count) {
            return saveSlips(*messages, window, run.month + (full ? 1 : 0), first, count);
        };
        w.fill = [&](int first, int count) {
            saveSlips(*messages, window, run.month + 1, first, 1);
            bench::copyLastSaved(cn, QStringLiteral("DS_FORM_INDUK"), QString::fromLatin1(run.form),
                                 run.month + 1, 2009, count - 1);
        };
        const bench::WindowTotals held = bench::windowGrowth(out, w, sizes);
        const int saved = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE KD_FORM = ? "
                                                   "AND NOBUKTI <> '-'"),
                                    {QString::fromLatin1(run.form)})
                              .toInt();
        const int expected = held.empty + held.full;
        out << "slips stored: " << saved << " of " << expected << "\n";
        out.flush();
        complete = complete && saved == expected;
    }
    return complete ? 0 : 1;
}
