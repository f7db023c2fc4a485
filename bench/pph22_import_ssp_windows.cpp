// The PPh 22 import SSP windows: the import list's activation on 10,000
// SSPs, and 1,000 saves through each entry window (frmPPh22Impor, then
// frmPPh22DbyrSdr) as a user makes them (importer, NTPP, date, value, PPh,
// Save, Yes), into an empty period and into one already holding 10,000 SSPs
// of the window's form; prints the seconds and the saves per second.

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <memory>

#include "ReturnClasses.h"
#include "Shell.h"
#include "mCommon.h"
#include "mv/ActionScope.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Validation.h"
#include "mv/WindowRegistry.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"
#include "mv/test/WindowsLeftOpen.h"

namespace {

// The taxpayer under which the returns, the SSPs and the Shell are all set up. kImporter has to
// stay equal to the number spelled out in the PARTNER_INFO insert of main, which gives that
// importer its name and address.
const QString kNpwp = QStringLiteral("012345674123000");
const QString kImporter = QStringLiteral("987654324012000");

// Builds a 16-digit number: two digits of month, then i padded to 14. ntpp(3, 7) gives
// 0300000000000007, so numbers of different months cannot meet, and within a month i alone tells
// them apart.
QString ntpp(int month, int i) {
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(i, 14, 10, QLatin1Char('0'));
}

// `count` SSPs of the import form (or the self-paid one) in `month`, with
// their list lines, in the texts the entry windows store.
void store(const mv::Connection& cn, int month, int count, bool selfPaid) {
    // One scope spans the whole loop and is committed once at the end, so the rows are not
    // committed one by one.
    mv::ActionScope scope;
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= count; ++i) {
        const QString number = ntpp(month, i);
        // The two-argument arg(mm, number) fills the next two markers in one pass. For month 5 and
        // i 7 the self-paid text ends in 05/05/2009;0500000000000007;7;1000000;25000;PIB-7. The
        // import text carries the importer's number, name and address instead of a PIB number.
        const QString text =
            selfPaid ? QStringLiteral("%1;PT AGEN;JL AGEN 1;%2;2009;0;05/%3/2009;%4;%5;1000000;25000;PIB-%5")
                           .arg(kNpwp)
                           .arg(month)
                           .arg(mm, number)
                           .arg(i)
                     : QStringLiteral(
                           "%1;PT AGEN;JL AGEN 1;%2;2009;0;05/%3/2009;%4;%5;%6;PT TEST;JL TEST;"
                           "1000000;25000;")
                           .arg(kNpwp)
                           .arg(month)
                           .arg(mm, number)
                           .arg(i)
                           .arg(kImporter);
        // NOBUKTI holds the same number as the text in DAT_FORM. The form code and JENIS_DOKUMEN
        // change together: 11 with the self-paid form, 10 with the import form.
        cn.execute(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                           "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                           "VALUES (?, ?, ?, ?, 2009, 0, ?, '112', ?, '10/04/2009', '10/04/2009', '')"),
            {kNpwp, selfPaid ? QStringLiteral("PPh22ImporDbyrSdr") : QStringLiteral("PPh22Impor"),
             selfPaid ? QStringLiteral("11") : QStringLiteral("10"), month, number, text});
        // The field order differs by form: the self-paid line has amounts, number, date and PIB,
        // while the import line puts the address before the name, has no date and ends in an empty
        // field.
        const QString line = selfPaid ? QStringLiteral("%1;2009;%2;1000000;25000;%3;05/%4/2009;PIB-%2")
                                            .arg(month)
                                            .arg(i)
                                            .arg(number, mm)
                                      : QStringLiteral("%1;2009;%2;%3;JL TEST;PT TEST %2;25000;%4;")
                                            .arg(month)
                                            .arg(i)
                                            .arg(kImporter, number);
        // The list line has a form code of its own, different from the SSP's, and is tied to it by
        // NOBUKTI. SEQ runs from 1 to count without gaps.
        cn.execute(
            QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
                           "COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES (?, ?, 2009, 0, 0, ?, ?, ?)"),
            {selfPaid ? QStringLiteral("DImporDbyrSdr") : QStringLiteral("D113203"), month, i, number, line});
    }
    scope.commit();
}

// The seconds of `count` saves through the entry window in `month`.
double saveSsps(mv::ScriptedMessages& messages, const QString& window, int month, int count) {
    // The period and the slip number are handed to the window through the global Shell, so they
    // are set before the window is created. The month is two-digit text, such as 03.
    Shell& s = shell();
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    auto w = mv::WindowRegistry::create(window);
    mv::test::showActive(*w);
    const auto box = [&w](int i) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(i));
    };
    // QLineEdit::setText does not emit editingFinished as a user leaving the box would, so the
    // validation is called explicitly after each text.
    const auto enter = [](QLineEdit* b, const QString& text) {
        b->setText(text);
        mv::Validation::validate(b);
    };
    // Only the import window is asked for the importer box; for the self-paid one the pointer
    // stays null and the loop skips that entry.
    const bool selfPaid = window == u"frmPPh22DbyrSdr";
    auto* npwp = selfPaid ? nullptr : mv::test::child<QLineEdit>(w.get(), "mskNPWPLT");
    auto* date = mv::test::child<QDateEdit>(w.get(), "DTPicker3");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdSimpan");
    // Started once the window is shown and its boxes are found, so the time covers only the typing
    // and the saves.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        if (npwp) enter(npwp, kImporter);
        // Typed numbers start at 500000, while store() numbers its SSPs from 1, so they stay apart
        // as long as fewer than 500000 are stored in the month.
        enter(box(0), ntpp(month, 500000 + i));
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        enter(box(4), QStringLiteral("1000000"));
        enter(box(6), QStringLiteral("25000"));
        enter(box(13), QStringLiteral("PIB"));
        // QPushButton::click() does not move the focus, which a real mouse click would, so it is
        // moved by hand first.
        save->setFocus(Qt::MouseFocusReason);
        // The answer is queued before the click because click() runs its handlers before it
        // returns; afterwards it would be too late for the question.
        messages.answer(mv::Answer::Yes);
        save->click();
    }
    const double seconds = t.elapsed() / 1000.0;
    w->close();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    // The first argument is the saves per run, the second the SSPs stored beforehand. Text that is
    // not a number becomes 0.
    const int saves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int stored = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    // A fixed day, 10 April 2009, keeps each run alike and matches the recording dates that
    // store() writes.
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, 'PT AGEN', "
                       "'JL AGEN 1', 'Pemungut')"),
        {kNpwp});
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT AGEN");
    s.gAlamatWP = QStringLiteral("JL AGEN 1");
    s.gJenisWP = QStringLiteral("Pemungut");
    s.period(CodeSets::Article::PPh22).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh22).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh22).active = true;
    s.gTglSetor = QDate(2009, 4, 10);
    // Each month used below gets its own return: January for the list, February to May for the
    // four save runs. The date passed is the first of the following month, so May gets 1 June.
    for (int month = 1; month <= 5; ++month) {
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

    // The import list of January with 10,000 SSPs.
    store(cn, 1, stored, false);
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("01");
    mCommon::InitFormMode();
    auto list = mv::WindowRegistry::create(QStringLiteral("frmD113203"));
    QElapsedTimer t;
    t.start();
    mv::test::showActive(*list);
    const double activation = t.elapsed() / 1000.0;
    out << QStringLiteral("import list activation, %1 SSPs: %2 s (%3)\n")
               .arg(stored)
               .arg(activation, 0, 'f', 3)
               .arg(mv::test::child<QLineEdit>(list.get(), "txtPageFinal")->text());
    // Destroys the list window before the save runs, so it is not alive while they are timed.
    list.reset();

    // The saves of each window: into an empty period, then into one holding
    // 10,000 SSPs of its form (import: February, March; self-paid: April, May).
    store(cn, 3, stored, false);
    store(cn, 5, stored, true);
    bool complete = true;
    // The flag full only chooses the printed label. What fills the period is the pair of store()
    // calls above, so a month changed here must be changed there too.
    const struct {
        const char* window;
        int month;
        bool full;
    } runs[] = {{"frmPPh22Impor", 2, false},
                {"frmPPh22Impor", 3, true},
                {"frmPPh22DbyrSdr", 4, false},
                {"frmPPh22DbyrSdr", 5, true}};
    for (const auto& r : runs) {
        // Clears the messages of the run before, since the successes are counted from this list.
        messages->clear();
        const double seconds = saveSsps(*messages, QString::fromLatin1(r.window), r.month, saves);
        // Counts the messages equal to this whole text, one for each save that went through.
        const int landed =
            static_cast<int>(messages->texts().count(QStringLiteral("Data Berhasil Disimpan")));
        // A short run does not stop the benchmark; the remaining windows are still timed and the
        // exit code becomes 1.
        if (landed != saves) complete = false;
        // The rate uses the saves that landed, not those asked for: 1,000 landed in 8 s print 125.
        // A time of 0 ms prints 0 instead of dividing by zero.
        out << QStringLiteral("%1, %2 saves, %3: %4 s, %5 saves/s\n")
                   .arg(QString::fromLatin1(r.window))
                   .arg(landed)
                   .arg(r.full ? QStringLiteral("%1 stored").arg(stored) : QStringLiteral("empty period"))
                   .arg(seconds, 0, 'f', 2)
                   .arg(seconds > 0 ? landed / seconds : 0, 0, 'f', 0);
    }
    out.flush();
    // Done while the QApplication, a local of main, still exists, because widgets must not outlive
    // it.
    mv::test::deleteWindowsLeftOpen();
    return complete ? 0 : 1;
}
