// The PPh 22 oil and gas SSP windows: the list's activation on a commodity
// with 5,000 final and 5,000 non-final SSPs, and 1,000 saves through the
// final input window as a user makes them (buyer, NTPP, date, gross, Save,
// Yes), first into an empty period and then into one already holding
// 10,000 SSPs; prints the seconds and the saves per second.

#include <QApplication>
#include <QComboBox>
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

namespace {

const QString kNpwp = QStringLiteral("012345674123000");
const QString kBuyer = QStringLiteral("987654324012000");

// Month in two digits and a serial in fourteen, both padded with zeros: ntpp(3, 500007) is
// "0300000000500007". The month prefix keeps the numbers of different periods apart.
QString ntpp(int month, int i) {
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(i, 14, 10, QLatin1Char('0'));
}

// `count` SOLAR SSPs of each collection in `month`, stored as the window
// stores them (the SSP rows of the final form with their list lines).
void store(const mv::Connection& cn, int month, int count, bool bothCollections) {
    // One action spans both collections, so the rows are committed once at the end and not one by
    // one.
    mv::ActionScope scope;
    for (int coll = 0; coll < (bothCollections ? 2 : 1); ++coll) {
        // Collection 0 holds the final SSPs with document type 05, collection 1 the non-final ones
        // with 06. The form, the type and COLLNO of the list line must agree.
        const QString form =
            coll == 0 ? QStringLiteral("PPh22MigasFinal") : QStringLiteral("PPh22MigasTdkFinal");
        for (int i = 1; i <= count; ++i) {
            // The offset keeps the two collections' numbers apart up to a count of 100,000: i = 7
            // gives serial 7 in the first and 100007 in the second.
            const QString number = ntpp(month, coll * 100000 + i);
            // Each arg() fills the lowest numbered marker still left, so the calls must follow the
            // order of %1 to %6. The month goes in twice, plain as a field of its own and padded
            // inside the date: 1 and 05/01/2009 for January.
            cn.execute(
                QStringLiteral(
                    "INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                    "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM, TGL_REKAM, TGL_UBAH, NIP) "
                    "VALUES (?, ?, ?, ?, 2009, 0, ?, '112', ?, '10/04/2009', '10/04/2009', '')"),
                {kNpwp, form, coll == 0 ? QStringLiteral("05") : QStringLiteral("06"), month, number,
                 QStringLiteral("%1;PT AGEN;JL AGEN 1;%2;2009;0;SOLAR;05/%3/2009;%4;%5;%6;PT TEST;JL TEST;"
                                "1000000;3000;")
                     .arg(kNpwp)
                     .arg(month)
                     .arg(month, 2, 10, QLatin1Char('0'))
                     .arg(number)
                     .arg(i)
                     .arg(kBuyer)});
            // The list line belongs to the SSP row through NOBUKTI, which is also the last field
            // of its text. SEQ is likewise held twice, in its column and as the fourth field, so
            // both come from i.
            cn.execute(QStringLiteral("INSERT INTO LAMPIRAN_SSP_PPh22 (KD_FORM, MS_PAJAK, TH_PAJAK, "
                                      "KD_PEMBETULAN_KE, COLLNO, SEQ, NOBUKTI, DAT_FORM) VALUES "
                                      "('D113202', ?, 2009, 0, ?, ?, ?, ?)"),
                       {month, coll, i, number,
                        QStringLiteral("%1;2009;SOLAR;%2;%3;PEMBELI %2;05/%4/2009;1000000;3000;%5")
                            .arg(month)
                            .arg(i)
                            .arg(kBuyer)
                            .arg(month, 2, 10, QLatin1Char('0'))
                            .arg(number)});
        }
    }
    scope.commit();
}

// The seconds of `count` saves through the final window in `month`.
double saveSsps(mv::ScriptedMessages& messages, int month, int count) {
    Shell& s = shell();
    // The window is created from its name alone, so the month and the number must be in the shell
    // before that. The month is two-digit text, "02" for February.
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    mCommon::InitFormMode();
    s.gNoBukti = QStringLiteral("-");
    auto w = mv::WindowRegistry::create(QStringLiteral("frmPPh22MigasFinal"));
    mv::test::showActive(*w);
    const auto box = [&w](int i) {
        return mv::test::child<QLineEdit>(w.get(), QStringLiteral("txtfld_%1").arg(i));
    };
    // setText does not emit editingFinished as leaving the box after typing does, so the
    // validation is called explicitly.
    const auto enter = [](QLineEdit* b, const QString& text) {
        b->setText(text);
        mv::Validation::validate(b);
    };
    // These pointers are looked up once, before the timer starts, and stay valid because the same
    // window serves all the saves until it is closed below.
    auto* npwp = mv::test::child<QLineEdit>(w.get(), "mskNPWPLT");
    auto* date = mv::test::child<QDateEdit>(w.get(), "DTPicker3");
    auto* save = mv::test::child<QPushButton>(w.get(), "cmdSimpan");
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        enter(npwp, kBuyer);
        // Serials from 500000 up stay clear of those that store() wrote into the same month, as
        // long as fewer than 500,000 are stored there.
        enter(box(0), ntpp(month, 500000 + i));
        date->setDate(QDate(2009, month, 15));
        mv::Validation::validate(date);
        enter(box(4), QStringLiteral("1000000"));
        // click() does not move the focus as a real mouse click can, so the button is given it
        // first and the last edited box loses it.
        save->setFocus(Qt::MouseFocusReason);
        // The answer must be queued before the click, because click() runs the connected handler
        // before it returns and the question is asked within it.
        messages.answer(mv::Answer::Yes);
        save->click();
    }
    const double seconds = t.elapsed() / 1000.0;
    w->close();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which loads the platform plugin when constructed. With
    // "offscreen" the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::test::isolateEnvironment();
    QApplication app(argc, argv);
    const int saves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int stored = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    // Counted per collection, so the default of 5000 puts 10,000 SSPs in the list.
    const int listed = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5000;
    mv::ScopedScriptedMessages messages;
    mv::test::TempDatabase db;
    const mv::Connection cn = db.connection();
    // Pins today to 10 April 2009, so the dates taken from the clock, such as the one passed to
    // createReturn below, are the same on every run.
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 4, 10), QTime(9, 0))));
    // The same number as kBuyer. saveSsps enters only this number for the buyer, with no name or
    // address.
    cn.execute(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                       "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
    cn.execute(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, 'PT AGEN', "
                       "'JL AGEN 1', 'Pemungut')"),
        {kNpwp});
    // The windows opened below share this state. The month is left out here because each stage
    // sets its own before it opens a window.
    Shell& s = shell();
    s.gNPWP = kNpwp;
    s.gNamaWP = QStringLiteral("PT AGEN");
    s.gAlamatWP = QStringLiteral("JL AGEN 1");
    s.gJenisWP = QStringLiteral("Pemungut");
    s.period(CodeSets::Article::PPh22).year = QStringLiteral("2009");
    s.period(CodeSets::Article::PPh22).correction = QStringLiteral("0");
    s.period(CodeSets::Article::PPh22).active = true;
    s.gTglSetor = QDate(2009, 4, 10);
    // A return for each period used below: January for the list, February for the saves into an
    // empty period, March for those into a filled one. Each is stored in its own action.
    for (int month = 1; month <= 3; ++month) {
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

    // The list: 5,000 final and 5,000 non-final SSPs of SOLAR in January.
    store(cn, 1, listed, true);
    s.period(CodeSets::Article::PPh22).month = QStringLiteral("01");
    mCommon::InitFormMode();
    auto list = mv::WindowRegistry::create(QStringLiteral("frmD113202"));
    mv::test::showActive(*list);
    auto* combo = mv::test::child<QComboBox>(list.get(), "Combo1");
    QElapsedTimer t;
    t.start();
    // The combo box emits its change signal inside this call, so the slots connected directly to
    // it have run by the time the timer is read. The window was shown before the timer started and
    // is not counted.
    combo->setCurrentIndex(combo->findText(QStringLiteral("SOLAR")));
    const double activation = t.elapsed() / 1000.0;
    out << QStringLiteral("list activation, %1 + %2 SSPs: %3 s\n")
               .arg(listed)
               .arg(listed)
               .arg(activation, 0, 'f', 3);
    // Destroys the list window before the shell moves on to another month.
    list.reset();

    // The saves: into an empty February, then into March with 10,000 stored.
    store(cn, 3, stored, false);
    bool complete = true;
    for (const auto& [month, label] : {std::pair{2, QStringLiteral("empty period")},
                                       std::pair{3, QStringLiteral("%1 stored").arg(stored)}}) {
        // Drops the texts of the earlier stage, so that the count below covers this run alone.
        messages->clear();
        const double seconds = saveSsps(*messages, month, saves);
        // click() reports no result, so a save counts only if its success message appeared. A
        // shortfall does not stop the benchmark: both lines are still printed, and the exit code
        // becomes 1.
        const int landed =
            static_cast<int>(messages->texts().count(QStringLiteral("Data Berhasil Disimpan")));
        if (landed != saves) complete = false;
        // The rate is based on the saves that landed, not on those attempted: 1000 in 4 s gives
        // 250. It is shown as 0 when the elapsed time rounds down to 0 ms.
        out << QStringLiteral("%1 saves, %2: %3 s, %4 saves/s\n")
                   .arg(landed)
                   .arg(label)
                   .arg(seconds, 0, 'f', 2)
                   .arg(seconds > 0 ? landed / seconds : 0, 0, 'f', 0);
    }
    out.flush();
    return complete ? 0 : 1;
}
