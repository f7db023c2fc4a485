// The batch print window: its opening, the reactions of its controls, the
// print run in list order (previews or direct prints, cancelled between
// documents), the date-format check and its keyboard and help.

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "SetupFixture.h"
#include "frmCetakPPh.h"
#include "mv/CheckListView.h"
#include "mv/HelpService.h"
#include "mv/Progress.h"
#include "mv/ReportDispatcher.h"
#include "mv/Settings.h"

using mv::test::child;

namespace {

// The fixture replaces printing, started commands and progress with recorders, so the window can
// be driven through its controls and its effects read back as data. Documents are stored as bare
// rows, open finds the window and keeps it in w, and the other helpers work on that pointer, so
// nothing but storing may come before it. Tests then read the listed rows, the recorded print
// requests and the messages shown. Most tests start from the same period, whose rows are expected
// as kPeriod.
class CetakPPh : public SetupFixture {
  protected:
    mv::RecordingReportDispatcher::Installed printer;
    std::shared_ptr<mv::RecordingCommands> commands = std::make_shared<mv::RecordingCommands>();
    std::shared_ptr<mv::ScriptedProgress> progress = std::make_shared<mv::ScriptedProgress>();

    CetakPPh() {
        mv::setCommands(commands);
        mv::setProgress(progress);
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        // The window starts this command when the date format is wrong. It is one string here and
        // is expected back split at the space, as a program name and one argument.
        mv::Settings::open()->setValue(QStringLiteral("Commands/RegionalSettings"),
                                       QStringLiteral("regional-settings --panel"));
        logIn({"mnuCetak"});
    }
    ~CetakPPh() override {
        mv::setCommands(nullptr);
        mv::setProgress(nullptr);
    }
    // The year, the correction and tax kind 111 are fixed, and the month is June unless given. The
    // form's text is a mere 'x', which is enough because prints are recorded as requests.
    void store(const char* form, const char* kind, const char* number, int month = 6) {
        cn.execute(QStringLiteral(
                       "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, ?, ?, 2009, 0, ?, "
                       "'111', 'x')"),
                   {kNpwp, QLatin1String(form), QLatin1String(kind), month, QLatin1String(number)});
    }
    // Five documents fall in June and the last in May. The May row must stay out of the list while
    // June is chosen.
    void storePeriod() {
        store("F113201", "01", "-");
        store("D113201", "05", "-");
        store("F113301", "02", "000001/PPH21");
        store("F113301", "02", "000150/PPH21");
        store("F113302", "03", "000002/PPH21");
        store("F113201", "01", "-", 5);
    }
    // Keeps the window in w for the other helpers and returns it, null when none was opened, so
    // that a test can assert on the call.
    frmCetakPPh* open() {
        menu->item(QStringLiteral("mnuCetak"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmCetakPPh*>();
        return w;
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvData"); }
    // Gives each row as form code and slip number, from columns 6 and 4, in the order listed; a
    // document without a number reads like "F113201 -".
    QStringList rows() {
        QStringList out;
        for (int r = 0; r < list()->rowTotal(); ++r)
            out << list()->item(r, 6)->text() + u' ' + list()->item(r, 4)->text();
        return out;
    }
    void click(const char* name) { child<QAbstractButton>(w, name)->click(); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(w, name); }

    frmCetakPPh* w = nullptr;
};

// The order is by form code and then by number, not by time of storing: D113201 comes first
// although F113201 was stored before it.
const QStringList kPeriod = {u"D113201 -"_qs, u"F113201 -"_qs, u"F113301 000001/PPH21"_qs,
                             u"F113301 000150/PPH21"_qs, u"F113302 000002/PPH21"_qs};

TEST_F(CetakPPh, OpensOnTodaysPeriodWithEveryDocumentListed) {
    storePeriod();
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cetak SPT REd Evuv"));
    EXPECT_TRUE(child<QRadioButton>(w, "optPajak_0")->isChecked());
    // The window opens in June 2009, the month that store uses by default.
    EXPECT_EQ(child<QDateEdit>(w, "dtMsPjk")->date(), QDate(2009, 6, 10));
    EXPECT_EQ(box("txtKdPemb")->text(), QStringLiteral("0"));
    EXPECT_EQ(rows(), kPeriod);
    EXPECT_TRUE(list()->tickedKeys().isEmpty());
    EXPECT_EQ(list()->item(0, 1)->text().isEmpty(), false) << "the list's description";
    // The open window holds one lock on the menu.
    EXPECT_EQ(menu->menuLock().count(), 1);
    EXPECT_FALSE(box("txtNoBukti_0")->isEnabled());
    // The closed range box must refuse focus as well as input, so that Tab passes it by.
    EXPECT_EQ(box("txtNoBukti_0")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(CetakPPh, FiltersAndTheRange) {
    storePeriod();
    ASSERT_TRUE(open());
    // The document groups cannot be chosen until chkMode is on, which is why it is clicked first.
    EXPECT_FALSE(child<QCheckBox>(w, "chkFilter_2")->isEnabled());
    click("chkMode");
    click("chkFilter_2");
    EXPECT_EQ(rows(), (QStringList{u"F113301 000001/PPH21"_qs, u"F113301 000150/PPH21"_qs,
                                   u"F113302 000002/PPH21"_qs}));
    // Opening the range fills in 1 to 100 and refreshes the list, so slip 000150 drops out while
    // 000001 and 000002 stay.
    click("chkFtrNoBukti");
    EXPECT_EQ(box("txtNoBukti_0")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtNoBukti_1")->text(), QStringLiteral("100"));
    EXPECT_TRUE(box("txtNoBukti_0")->hasFocus());
    EXPECT_EQ(rows(), (QStringList{u"F113301 000001/PPH21"_qs, u"F113302 000002/PPH21"_qs}));
    // Emptying the lower box gives "1" and no refresh; the upper refreshes.
    store("F113302", "03", "000003/PPH21");
    box("txtNoBukti_0")->clear();
    box("txtNoBukti_1")->setFocus();
    EXPECT_EQ(box("txtNoBukti_0")->text(), QStringLiteral("1"));
    // Slip 000003 is already stored and lies within 1 to 100, so a count still at 2 proves that
    // leaving the lower box did not read the list again.
    EXPECT_EQ(rows().size(), 2);
    // The text takes effect when the box loses focus, hence the move to the button. With 1 to 200
    // the slips 000001, 000150, 000002 and 000003 are listed, four rows.
    box("txtNoBukti_1")->setText(QStringLiteral("200"));
    child<QPushButton>(w, "cmdBtn_0")->setFocus();
    EXPECT_EQ(rows().size(), 4);
    // Clearing the slip group closes the range again.
    click("chkFilter_2");
    EXPECT_FALSE(child<QCheckBox>(w, "chkFtrNoBukti")->isChecked());
    EXPECT_FALSE(box("txtNoBukti_1")->isEnabled());
    EXPECT_TRUE(box("txtNoBukti_1")->text().isEmpty());
    click("chkMode");
    // With the groups off again the whole period is back: the five stored at first and the slip
    // added above.
    EXPECT_EQ(rows().size(), 6);
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

TEST_F(CetakPPh, PrintsTheTickedRowsInListOrder) {
    storePeriod();
    ASSERT_TRUE(open());
    click("cmdBtn_0");
    EXPECT_TRUE(printer.calls().isEmpty()) << "nothing ticked";
    ASSERT_EQ(messages->texts(), QStringList{u"Pilih Data Yang Akan Dicetak"_qs});
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    messages->clear();
    // The rows are ticked out of order on purpose; the prints must still come as rows 0, 2 and 4.
    for (int r : {4, 0, 2}) list()->setTickedRow(r, true);
    click("chkPrint");
    click("cmdBtn_0");
    ASSERT_EQ(printer.calls().size(), 3);
    const QStringList expected = {u"D113201 -"_qs, u"F113301 000001/PPH21"_qs, u"F113302 000002/PPH21"_qs};
    for (int i = 0; i < 3; ++i) {
        const mv::PrintRequest& r = printer.calls()[i].request;
        EXPECT_EQ(printer.calls()[i].kind, mv::RecordingReportDispatcher::Call::Direct);
        EXPECT_EQ(r.formCode + u' ' + r.slipNumber, expected[i]);
        EXPECT_EQ(r.npwp, kNpwp);
        EXPECT_EQ(r.month, 6);
        EXPECT_EQ(r.year, 2009);
        EXPECT_EQ(r.correction, 0);
    }
    // This second click turns direct printing off, so the next run asks for previews. The three
    // ticks are still set from the run before.
    click("chkPrint");
    // The count starts at 0, so the run stops at the second document. One preview joins the three
    // direct prints, which makes four calls.
    progress->cancelAt(1);
    click("cmdBtn_0");
    ASSERT_EQ(printer.calls().size(), 4) << "cancelled before the second document";
    EXPECT_EQ(printer.calls()[3].kind, mv::RecordingReportDispatcher::Call::Preview);
    EXPECT_TRUE(messages->shown().isEmpty());

    // An empty list says so.
    box("txtKdPemb")->setFocus();
    box("txtKdPemb")->setText(QStringLiteral("5"));
    child<QPushButton>(w, "cmdBtn_0")->setFocus();
    EXPECT_EQ(list()->rowTotal(), 0);
    click("chkAll");
    // With no rows there is nothing to select, so the box does not stay checked.
    EXPECT_FALSE(child<QCheckBox>(w, "chkAll")->isChecked());
    click("cmdBtn_0");
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].text, QStringLiteral("Tidak Ada Data Yang Dapat Dicetak"));
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
}

// "&Pilih Semua" shows whether every row is ticked: a new period, chosen by
// the keyboard, and the way back list their rows unticked and clear it; a
// row the user clears or ticks by hand clears or ticks it.
TEST_F(CetakPPh, PilihSemuaFollowsTheRows) {
    storePeriod();
    // A second document in May gives that period two rows, enough to clear one and keep the other
    // ticked.
    store("D113201", "05", "-", 5);
    ASSERT_TRUE(open());
    // The test sends real mouse and key events and moves the focus, which needs the window shown
    // and active.
    ASSERT_TRUE(mv::test::showActive(*w));
    auto* all = child<QCheckBox>(w, "chkAll");
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1, 2, 3, 4}));

    auto* period = child<QDateEdit>(w, "dtMsPjk");
    period->setFocus(Qt::TabFocusReason);
    // The arrow keys step the section that is current, so Down here takes June to May and leaves
    // day and year alone.
    period->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(period, Qt::Key_Down);
    ASSERT_EQ(period->date().month(), 5);
    EXPECT_EQ(rows(), (QStringList{u"D113201 -"_qs, u"F113201 -"_qs}));
    EXPECT_EQ(mv::test::tickedRows(list()), QList<int>{});
    EXPECT_FALSE(all->isChecked());
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(mv::test::tickedRows(list()), (QList<int>{0, 1}));
    // Clearing row 1 by hand leaves row 0 ticked and must clear the box; ticking it again
    // completes the rows and must set it.
    mv::test::toggleTick(list(), 1);
    EXPECT_EQ(mv::test::tickedRows(list()), QList<int>{0});
    EXPECT_FALSE(all->isChecked());
    mv::test::toggleTick(list(), 1);
    EXPECT_TRUE(all->isChecked());

    period->setFocus(Qt::TabFocusReason);
    period->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(period, Qt::Key_Up);
    ASSERT_EQ(period->date().month(), 6);
    EXPECT_EQ(rows(), kPeriod);
    // The five ticks set before the change of period are not remembered on the way back.
    EXPECT_EQ(mv::test::tickedRows(list()), QList<int>{});
    EXPECT_FALSE(all->isChecked());
    // Pressing the button proves that no tick survives out of sight: the answer is the message for
    // nothing ticked.
    QTest::mouseClick(child<QPushButton>(w, "cmdBtn_0"), Qt::LeftButton);
    EXPECT_TRUE(printer.calls().isEmpty());
    EXPECT_EQ(messages->texts(), QStringList{u"Pilih Data Yang Akan Dicetak"_qs});
}

// The oil and gas lists of a period, one per commodity, and the share-sale
// lists, one per stock exchange: each row names its own, and prints by it.
TEST_F(CetakPPh, EachListOfACommodityOrExchangeIsNamedAndPrintedByItsOwn) {
    // The name is the seventh field of the semicolon-separated text, in both tables. The first
    // text has spaces around MINYAK BUMI, and the expected name has none, so the field must be
    // trimmed.
    const struct {
        const char *option, *table, *form, *taxKind;
        const char* texts[2];
        QString names[2];
    } cases[] = {
        {"optPajak_1",
         "DAT_SSP_PPh22",
         "D113202",
         "112",
         {"a;b;c;d;e;f; MINYAK BUMI ;h", "a;b;c;d;e;f;GAS ALAM;h"},
         {u"MINYAK BUMI"_qs, u"GAS ALAM"_qs}},
        {"optPajak_3",
         "DS_FORM_INDUK",
         "D113207",
         "113",
         {"a;b;c;6;2009;0;JAKARTA;0;0;0;0", "a;b;c;6;2009;0;SURABAYA;0;0;0;0"},
         {u"JAKARTA"_qs, u"SURABAYA"_qs}},
    };
    // The two rows of a case share form, period and number '-', so they are given the document
    // kinds 09 and 10 to stay distinct.
    for (const auto& c : cases)
        for (int i = 0; i < 2; ++i)
            cn.execute(
                QStringLiteral("INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                               "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, ?, ?, 6, "
                               "2009, 0, '-', ?, ?)")
                    .arg(QLatin1String(c.table)),
                {kNpwp, QLatin1String(c.form), QStringLiteral("%1").arg(9 + i, 2, 10, QChar(u'0')),
                 QLatin1String(c.taxKind), QLatin1String(c.texts[i])});
    ASSERT_TRUE(open());
    click("chkPrint");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Calls pile up over both cases, so each case looks only at those added after this count.
        const qsizetype before = printer.calls().size();
        click(c.option);
        // Form code and number are the same for both rows, so only the description in column 1 can
        // tell them apart for the user.
        ASSERT_EQ(rows(), (QStringList{QLatin1String(c.form) + u" -"_qs, QLatin1String(c.form) + u" -"_qs}));
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(list()->item(i, 1)->text().endsWith(u" - "_qs + c.names[i]));
        EXPECT_NE(list()->item(0, 1)->text(), list()->item(1, 1)->text());
        // Choosing another article lists new rows unticked and clears the box, so one click ticks
        // both rows in each case.
        click("chkAll");
        click("cmdBtn_0");
        ASSERT_EQ(printer.calls().size(), before + 2);
        // The request carries the name as its filter; without it both prints would ask for the
        // same form and number.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(printer.calls()[before + i].request.filter, c.names[i]);
    }
    EXPECT_TRUE(messages->shown().isEmpty()) << messages->texts().join(u'|').toStdString();
}

// The oil and gas lists' description, and the longer one of the share-sale
// lists, show whole in the list.
TEST_F(CetakPPh, TheLongestDescriptionsShowWhole) {
    cn.execute(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'D113202', '01', "
                       "6, 2009, 0, '-', '112', 'a;b;c;d;e;f;MINYAK BUMI;h')"),
        {kNpwp});
    // The text 'x' has no seventh field, so it names no exchange.
    cn.execute(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, "
                       "KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, DAT_FORM) VALUES (?, 'D113207', '01', "
                       "6, 2009, 0, '-', '113', 'x')"),
        {kNpwp});
    ASSERT_TRUE(open());
    ASSERT_TRUE(mv::test::showActive(*w));
    for (const char* article : {"optPajak_1", "optPajak_3"}) {
        SCOPED_TRACE(article);
        click(article);
        // Pending layout and paint events are run first, so the column has its final width when it
        // is measured.
        QApplication::processEvents();
        ASSERT_EQ(list()->rowTotal(), 1);
        const QString text = list()->item(0, 1)->text();
        ASSERT_FALSE(text.isEmpty());
        const int room = list()->columnWidth(1) - 6;  // the cell's own margins
        EXPECT_GE(room, list()->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
}

TEST_F(CetakPPh, AWrongDateFormatClosesTheWindowAlone) {
    // This replaces the pattern set by the fixture and has to come before open, since the check
    // belongs to the opening of the window.
    mv::Settings::setShortDatePattern(QStringLiteral("MM/dd/yyyy"));
    ASSERT_TRUE(open());
    // The window deletes itself, after which w points at nothing valid; the QPointer turns null
    // and can be asked.
    QPointer<frmCetakPPh> window = w;
    // The closing runs through the event loop, and the second pass delivers what the first one
    // queued.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(messages->shown().size(), 1);
    EXPECT_EQ(messages->shown()[0].title, QStringLiteral("INFORMASI"));
    ASSERT_EQ(commands->started.size(), 1);
    EXPECT_EQ(commands->started[0], (QStringList{u"regional-settings"_qs, u"--panel"_qs}));
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(CetakPPh, EveryControlIsReachedByTabAndItsAccessKey) {
    storePeriod();
    ASSERT_TRUE(open());
    // A disabled control is skipped by Tab, so the groups and the range are opened before the
    // walk.
    click("chkMode");
    click("chkFilter_2");
    click("chkFtrNoBukti");
    QSet<QString> reached;
    QWidget* at = child<QRadioButton>(w, "optPajak_0");
    at->setFocus();
    // Forty steps are more than the sixteen controls looked for, so the walk has room to pass
    // other stops and start over. The names go into a set, so repeats do no harm.
    for (int i = 0; i < 40; ++i) {
        QWidget* f = QApplication::focusWidget();
        // The picker's own line edit stands for the picker.
        reached << (f->objectName().startsWith(u"qt_") ? f->parentWidget()->objectName() : f->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // One article button is looked for and not all, because Tab enters a group of radio buttons as
    // a single stop.
    for (const char* name : {"optPajak_0", "dtMsPjk", "txtKdPemb", "chkMode", "chkFilter_0", "chkFilter_1",
                             "chkFilter_2", "chkFtrNoBukti", "txtNoBukti_0", "txtNoBukti_1", "chkPrint",
                             "lvData", "chkAll", "cmdBtn_0", "cmdBtn_2", "cmdBtn_3"})
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
    // Access keys: an article, a group and the select-all box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::AltModifier);
    // The access keys count from 1 and the names from 0, so Alt+3 picks optPajak_2.
    EXPECT_TRUE(child<QRadioButton>(w, "optPajak_2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(child<QCheckBox>(w, "chkFilter_1")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // Only the focus is checked for this key, not whether the box became ticked.
    EXPECT_TRUE(child<QCheckBox>(w, "chkAll")->hasFocus());
}

TEST_F(CetakPPh, HelpAndF1ShowItsPage) {
    auto help = std::make_shared<mv::RecordingHelp>();
    // The service set before is kept, and put back ahead of the checks below, so a failed count
    // does not leave the recorder installed.
    auto previous = mv::setHelpService(help);
    ASSERT_TRUE(open());
    click("cmdBtn_3");
    // F1 is pressed in a text box, away from the help button, and must lead to the same page.
    QTest::keyClick(box("txtKdPemb"), Qt::Key_F1);
    mv::setHelpService(previous);
    ASSERT_EQ(help->calls.size(), 2);
    EXPECT_EQ(help->calls[0].context, 10032);
    EXPECT_EQ(help->calls[1].context, 10032);
}

}  // namespace
