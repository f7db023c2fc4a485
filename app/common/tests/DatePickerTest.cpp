// Tab and Backtab leave a date box from whatever part of the date holds the
// cursor, so that Tab walks each window's controls in its order; a whole
// date typed after any way into the box is the date the box keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <ostream>
#include <span>

#include "CF113201.h"
#include "DatePicker.h"
#include "FrmProfile.h"
#include "Shell.h"
#include "forms/pph21/frmF113201.h"
#include "forms/pph21/frmF113301.h"
#include "frmCetakPPh.h"
#include "frmHapusSPT.h"
#include "frmLaporData.h"
#include "frmPBK.h"
#include "frmRekafSSP.h"
#include "frmSSPDetail.h"
#include "frmSettingSPT.h"
#include "mv/MessageService.h"
#include "mv/NpwpBox.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Validation.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

// The dates in a failure as the box shows them.
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << d.toString(u"dd/MM/yyyy").toStdString();
}

namespace {

using mv::test::child;

// Fixture for the tests that open whole windows. Each test starts from the same state: a clock
// standing at 10 June 2009, a fresh Shell with May 2009 as the period, and a database holding one
// partner and one return header. The clock and the Shell are shared by the whole program, so
// TearDown puts both back.
class DateBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0))));
        Shell& s = shell();
        // s is a reference to the one shared Shell, so this assignment wipes whatever an earlier
        // test left before the fields below are filled.
        s = Shell{};
        s.gNPWP = QStringLiteral("012345674123000");
        // The five articles get the same period, month 05 of 2009 with correction 0; only the one
        // for PPh21 is then made active.
        for (int article : {4, 15, 21, 22, 23}) {
            Shell::Period& p = s.period(article);
            p.month = QStringLiteral("05");
            p.year = QStringLiteral("2009");
            p.correction = QStringLiteral("0");
        }
        s.period(CodeSets::Article::PPh21).active = true;
        // The click positions in the tables below count characters of this pattern. In
        // "19/05/2009" the day starts at 0, the month at 3 and the year at 6, so another pattern
        // would send the clicks into the wrong part.
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        // The partner's number must be the one that enterPayee and the slip's case below type as
        // the payee.
        db.connection().execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
        // The header carries the same taxpayer number, month, year and correction as the Shell's
        // periods above; keep the two in step when either changes. A failed assertion here ends
        // the set-up, and the test body does not run.
        CF113201 ret;
        ASSERT_TRUE(ret.pCreateF113201Hdr(s.gNPWP, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2009,
                                          0, QStringLiteral("-"), QStringLiteral("111"),
                                          QStringLiteral("PT A"), QStringLiteral("JL A"), QDate(2009, 6, 1),
                                          QDate(2009, 6, 10)));
    }
    void TearDown() override {
        shell() = Shell{};
        mv::setClock(nullptr);
    }

    // The slip's payee comes first: its boxes open once it is known.
    static void enterPayee(QWidget* w) {
        // The number is typed as bare digits into the focused box, and Return comes last to enter
        // it. The window must already be shown and active, so callers run this after showActive.
        auto* npwp = child<QLineEdit>(w, "mskNPWPLT");
        npwp->setFocus();
        QTest::keyClicks(npwp, QStringLiteral("987654324012000"));
        QTest::keyClick(npwp, Qt::Key_Return);
    }

    // Gives an empty name when nothing has the focus, so a lost focus shows up as a failed
    // comparison and not as a crash on a null widget.
    static QString focusName() {
        QWidget* f = QApplication::focusWidget();
        // The picker's own line edit stands for the picker.
        if (f && f->objectName().startsWith(u"qt_")) f = f->parentWidget();
        return f ? f->objectName() : QString();
    }

    // Made with the fixture, before SetUp runs and fills it, and gone only after TearDown.
    mv::test::TempDatabase db;
    // Collects the texts of the messages told while a test runs; the tests compare them or clear
    // them between cases.
    mv::ScopedScriptedMessages messages;
};

TEST_F(DateBoxes, TabAndBacktabLeaveFromAnyPartOfTheDate) {
    // One date box in one window, with the control that Tab must reach from it and the one that
    // Backtab must reach. A window with several date boxes has a row for each and is built anew
    // for each row.
    struct Case {
        std::function<std::unique_ptr<QWidget>()> make;
        const char* picker;
        const char* next;
        const char* previous;
        std::function<void(QWidget*)> prepare = {};
    } cases[] = {
        {[] {
             auto w = std::make_unique<frmSettingSPT>();
             // The date box is looked for on the second page, and a control on a page that is not
             // current cannot take the focus.
             child<QTabWidget>(w.get(), "ssTabNewWizard")->setCurrentIndex(1);
             return w;
         },
         "DTPicker4", "Text1", "ssTabNewWizard"},
        {[] { return std::make_unique<frmHapusSPT>(); }, "dtpThPajak", "lvData", "cmbBln"},
        {[] { return std::make_unique<frmF113301>(); }, "DTPicker2", "Combo1", "txtfld_2",
         [](QWidget* w) {
             // The payee comes first: the slip's boxes open once it is known.
             auto* npwp = child<QLineEdit>(w, "mskNPWPLT");
             npwp->setFocus();
             QTest::keyClicks(npwp, QStringLiteral("987654324012000"));
             QTest::keyClick(npwp, Qt::Key_Return);
         }},
        {[] { return std::make_unique<frmCetakPPh>(); }, "dtMsPjk", "txtKdPemb", "optPajak_0"},
        {[] { return std::make_unique<frmPBK>(); }, "dtpTanggalPBK", "txtFld_3", "txtFld_2"},
        {[] { return std::make_unique<frmPBK>(); }, "dtpTglBerlaku", "txtFld_17", "txtFld_16"},
        {[] { return std::make_unique<frmPBK>(); }, "dtpTglBuatPBK", "txtFld_20", "txtFld_19"},
        {[] { return std::make_unique<frmSSPDetail>(nullptr, std::nullopt); }, "dtMsPjk", "txtNTPP",
         "cmdLovMAP"},
        {[] { return std::make_unique<frmSSPDetail>(nullptr, std::nullopt); }, "dtTglSetor", "cmdClose",
         "txtJumlahBayar"},
        {[] { return std::make_unique<frmRekafSSP>(); }, "dtZuvuPajak1", "dtZuvuPajak2", "cmbPasal"},
        {[] { return std::make_unique<frmRekafSSP>(); }, "dtZuvuPajak2", "cmbMAP", "dtZuvuPajak1"},
    };
    // The window of a case is destroyed at the end of its round, so no two of these windows are
    // open together. A failed ASSERT ends the whole test, while a failed EXPECT lets the remaining
    // cases run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        std::unique_ptr<QWidget> w = c.make();
        ASSERT_TRUE(mv::test::showActive(*w));
        // Runs only once the window is active, since it moves the focus and types keys.
        if (c.prepare) c.prepare(w.get());
        auto* picker = child<QDateEdit>(w.get(), c.picker);
        ASSERT_TRUE(picker);
        picker->setFocus();
        // The first part is the hard place for Tab: a plain QDateTimeEdit would move from the day
        // to the month and keep the focus. Starting from the last part would pass even without the
        // rule tested here.
        picker->setCurrentSectionIndex(0);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(focusName().toStdString(), c.next);

        // Tab has just taken the focus away, so the box is entered again. For Backtab the hard
        // place is the last part: with three parts that is index 2, from which a plain box would
        // step back to the month.
        picker->setFocus();
        picker->setCurrentSectionIndex(picker->sectionCount() - 1);
        QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName().toStdString(), c.previous);
        messages->clear();
    }
}

// A whole date typed after a click into any part of the date, or after
// Ctrl+A, is the date the box shows; a part clicked and typed alone
// replaces only that part; Enter then goes on as the window's order says.
TEST_F(DateBoxes, ADateTypedAfterAClickOrSelectAllIsTheDateTyped) {
    const auto slip = [] { return std::unique_ptr<QWidget>(std::make_unique<frmF113301>()); };
    const auto payee = enterPayee;
    const auto printing = [] { return std::unique_ptr<QWidget>(std::make_unique<frmCetakPPh>()); };
    const auto wizard = [] {
        auto w = std::make_unique<frmSettingSPT>();
        child<QTabWidget>(w.get(), "ssTabNewWizard")->setCurrentIndex(1);
        return std::unique_ptr<QWidget>(std::move(w));
    };
    // Cannot be mistaken for a character position, since those start at 0.
    constexpr int selectAll = -1;
    // One way into the box and what is typed there. How much is typed decides how much is
    // replaced: after a click on the month of 19/05/2009, "03" gives 19/03/2009, "032010" gives
    // 19/03/2010 and "10122026" gives 10/12/2026. A row without afterEnter skips the check of
    // Enter.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<void(QWidget*)> prepare;
        const char* picker;
        QDate shown;
        int clickAt;  // the character clicked, or selectAll for Ctrl+A
        const char* typed;
        QDate expected;
        const char* afterEnter = nullptr;
    } cases[] = {
        {"slip: click on the month, whole date", slip, payee, "DTPicker2", QDate(2009, 5, 19), 4, "10122026",
         QDate(2026, 12, 10), "Combo1"},
        {"slip: click on the year, whole date", slip, payee, "DTPicker2", QDate(2009, 5, 19), 8, "10122026",
         QDate(2026, 12, 10), "Combo1"},
        {"slip: click on the day, whole date", slip, payee, "DTPicker2", QDate(2009, 5, 19), 0, "10122026",
         QDate(2026, 12, 10), "Combo1"},
        {"slip: click on the month, month alone", slip, payee, "DTPicker2", QDate(2009, 5, 19), 4, "03",
         QDate(2009, 3, 19), "Combo1"},
        {"slip: click on the year, year alone", slip, payee, "DTPicker2", QDate(2009, 5, 19), 8, "2010",
         QDate(2010, 5, 19), "Combo1"},
        {"slip: click on the month, month and year", slip, payee, "DTPicker2", QDate(2009, 5, 19), 4,
         "032010", QDate(2010, 3, 19), "Combo1"},
        {"slip: Ctrl+A, whole date", slip, payee, "DTPicker2", QDate(2009, 5, 19), selectAll, "10122026",
         QDate(2026, 12, 10), "Combo1"},
        {"slip: Ctrl+A, whole date with its separators", slip, payee, "DTPicker2", QDate(2009, 5, 19),
         selectAll, "15/03/2009", QDate(2009, 3, 15), "Combo1"},
        {"slip: Ctrl+A, one-digit parts with separators", slip, payee, "DTPicker2", QDate(2009, 5, 19),
         selectAll, "5/3/2009", QDate(2009, 3, 5), "Combo1"},
        {"slip: click on the day, whole date with its separators", slip, payee, "DTPicker2",
         QDate(2009, 5, 19), 0, "15/03/2009", QDate(2009, 3, 15), "Combo1"},
        {"period: click on the year, whole period",
         printing,
         {},
         "dtMsPjk",
         QDate(2009, 5, 1),
         5,
         "112026",
         QDate(2026, 11, 1)},
        {"period: click on the year, year alone",
         printing,
         {},
         "dtMsPjk",
         QDate(2009, 5, 1),
         5,
         "2008",
         QDate(2008, 5, 1)},
        {"period: Ctrl+A, whole period",
         printing,
         {},
         "dtMsPjk",
         QDate(2009, 5, 1),
         selectAll,
         "112026",
         QDate(2026, 11, 1)},
        {"wizard period: Ctrl+A, whole period",
         wizard,
         {},
         "DTPicker4",
         QDate(2009, 5, 1),
         selectAll,
         "112026",
         QDate(2026, 11, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w = c.make();
        ASSERT_TRUE(mv::test::showActive(*w));
        if (c.prepare) c.prepare(w.get());
        auto* picker = child<QDateEdit>(w.get(), c.picker);
        ASSERT_TRUE(picker);
        // Set after prepare, so that nothing done there can change the starting date. The rows
        // that type one part alone rely on it for the parts they leave standing.
        picker->setDate(c.shown);
        // The picker's text, its selection and the mouse clicks belong to the line edit inside it,
        // while the keys are sent to the picker itself.
        auto* line = picker->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        if (c.clickAt == selectAll) {
            picker->setFocus();
            QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
            // Shows that Ctrl+A took the separators and all the parts, not only the part under the
            // cursor, before anything is typed over them.
            EXPECT_EQ(line->selectedText(), line->text());
        } else {
            const QString text = picker->text();
            const QFontMetrics fm = line->fontMetrics();
            // Aims at the middle of the character: the width of the text before it, half its own
            // width and two pixels more. For position 4 of "19/05/2009" that is the width of
            // "19/0", half of the "5" and 2. The widths are measured in the line's own font, so
            // the aim holds whatever font is in use.
            const int x = fm.horizontalAdvance(text.left(c.clickAt)) +
                          fm.horizontalAdvance(text.mid(c.clickAt, 1)) / 2 + 2;
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
            // The selection may come only when the event loop runs again, so the typing waits for
            // it, up to a second. Keys sent earlier could land before the clicked part is
            // selected.
            QTRY_VERIFY_WITH_TIMEOUT(line->hasSelectedText(), 1000);
        }
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.expected);
        if (c.afterEnter) {
            QTest::keyClick(picker, Qt::Key_Return);
            EXPECT_EQ(focusName().toStdString(), c.afterEnter);
            // Checked a second time because Enter leaves the box, and leaving must not change the
            // date just typed.
            EXPECT_EQ(picker->date(), c.expected);
        }
        messages->clear();
    }
}

// However the box was entered (Tab, Backtab, Enter from the box before, a
// click into any part of the date, Ctrl+A), a whole date typed, with its
// separators or without, is the date kept, across months of 28, 29, 30 and
// 31 days: never the day clamped by the month shown before the month was
// typed. A day that the typed month cannot have is refused as such, and the
// date shown stays. Over a sample of the program's date boxes; a box of a
// year alone takes the year typed.
TEST_F(DateBoxes, AWholeDateTypedAfterAnyWayInIsTheDateKept) {
    // The smallest window that can hold a picker: a line edit before it and one after it give the
    // focus somewhere else to be. The widgets are children of the window and go with it.
    const auto plain = [] {
        auto w = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(w.get());
        layout->addWidget(new QLineEdit(w.get()));
        layout->addWidget(DatePicker::create("DTPicker1", w.get()));
        layout->addWidget(new QLineEdit(w.get()));
        return w;
    };
    const auto profile = [] {
        auto w = std::make_unique<FrmProfile>();
        w->setTag(QStringLiteral("INITIALIZE"));
        return std::unique_ptr<QWidget>(std::move(w));
    };
    // The profile's NPWP is checked on leaving it: a valid one first.
    const auto npwp = [](QWidget* w) {
        // Leaves the number box here, with a valid number in it, so that its check is over before
        // the date cases begin. The events are processed to let anything put off by the move
        // finish first.
        auto* box = child<mv::NpwpBox>(w, "mskNPWP");
        box->setFocus();
        box->setDigits(shell().gNPWP);
        child<QLineEdit>(w, "txtProfil_2")->setFocus();
        QCoreApplication::processEvents();
    };
    const auto payee = enterPayee;
    // A window and its date box, with the kind that chooses both the table of typed texts and the
    // clicks that make sense. Rows that name no kind are full dates.
    struct Box {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<void(QWidget*)> prepare;
        const char* picker;
        enum Kind { Date, Period, Year } kind = Date;
    } boxes[] = {
        {"a work window's date box", plain, {}, "DTPicker1"},
        {"profile: Tgl Pengukuhan PKP", profile, npwp, "DTPicker4"},
        {"profile: Tgl Ijin", profile, npwp, "DTPicker3"},
        {"SSP: Tanggal Setor",
         [] { return std::make_unique<frmSSPDetail>(nullptr, std::nullopt); },
         {},
         "dtTglSetor"},
        {"return: payment date", [] { return std::make_unique<frmF113201>(); }, {}, "dtTglPsl2126"},
        {"slip: Tanggal Bukti Pemotongan", [] { return std::make_unique<frmF113301>(); }, payee, "DTPicker2"},
        {"reporting: Tahun Pajak",
         [] { return std::make_unique<frmLaporData>(); },
         {},
         "DtThPajak",
         Box::Year},
        {"profile: Tahun Buku", profile, npwp, "DTPicker1", Box::Period},
        {"set-up: Zuvu Pajak", [] { return std::make_unique<frmSettingSPT>(); },
         [](QWidget* w) { child<QTabWidget>(w, "ssTabNewWizard")->setCurrentIndex(1); }, "DTPicker4",
         Box::Period},
    };
    // The three clicks have no label of their own in the switch below: they share its default
    // branch, which works out the place to click. A new way that is not a click therefore needs
    // its own case there.
    enum Way { Tab, Backtab, Enter, ClickDay, ClickMonth, ClickYear, SelectAll };
    const std::pair<Way, const char*> ways[] = {{Tab, "Tab"},
                                                {Backtab, "Backtab"},
                                                {Enter, "Enter from the box before"},
                                                {ClickDay, "click on the day"},
                                                {ClickMonth, "click on the month"},
                                                {ClickYear, "click on the year"},
                                                {SelectAll, "Ctrl+A"}};
    // A QDate made without arguments is null and so not valid, which is how the loop below
    // recognises a refused row.
    const QDate refused;
    // A typed text and what must come of it. The dates shown are chosen so that the month on
    // display would spoil the day: November has 30 days, so a box that settled the day first would
    // turn the 31 of "31012027" into 30 before January was typed. 2028 is a leap year and 2027 is
    // not, so 29 February is kept in one and refused in the other.
    struct Typed {
        QDate shown;
        const char* typed;
        QDate kept;  // null: refused, the date shown stays
        const char* why = nullptr;
    } dates[] = {
        {QDate(2026, 11, 15), "31012027", QDate(2027, 1, 31)},
        {QDate(2026, 11, 15), "31/01/2027", QDate(2027, 1, 31)},
        {QDate(2027, 2, 15), "30042027", QDate(2027, 4, 30)},
        {QDate(2027, 2, 15), "30/4/2027", QDate(2027, 4, 30)},
        {QDate(2027, 4, 15), "31122026", QDate(2026, 12, 31)},
        {QDate(2026, 11, 15), "28022027", QDate(2027, 2, 28)},
        {QDate(2026, 11, 15), "29022028", QDate(2028, 2, 29)},
        {QDate(2027, 4, 15), "29/02/2028", QDate(2028, 2, 29)},
        {QDate(2027, 2, 28), "5/3/2027", QDate(2027, 3, 5)},
        {QDate(2026, 11, 15), "31042027", refused,
         "Tanggal 31/04/2027 Tidak Ada: Bulan 04/2027 Hanya Sampai Tanggal 30"},
        {QDate(2027, 2, 15), "31/04/2027", refused,
         "Tanggal 31/04/2027 Tidak Ada: Bulan 04/2027 Hanya Sampai Tanggal 30"},
        {QDate(2026, 11, 15), "29022027", refused,
         "Tanggal 29/02/2027 Tidak Ada: Bulan 02/2027 Hanya Sampai Tanggal 28"},
    };
    // The year alone is typed, so day and month stay. Where the new year lacks the day, it is cut
    // to the last one of the month without a message: 29/02/2008 with "2007" gives 28/02/2007.
    const Typed years[] = {
        {QDate(2007, 11, 15), "2008", QDate(2008, 11, 15)},
        {QDate(2008, 2, 29), "2007", QDate(2007, 2, 28)},
    };
    // A month shown by its name takes its number, and the year after it.
    const Typed periods[] = {
        {QDate(2026, 11, 1), "022027", QDate(2027, 2, 1)},
        {QDate(2027, 2, 1), "122026", QDate(2026, 12, 1)},
    };
    // One window serves all the ways and texts of its box, so a case must undo what the last one
    // left. A full date box runs 7 ways with 12 texts, 84 cases; a period box runs 6 with 2, and a
    // year box 5 with 2.
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        std::unique_ptr<QWidget> w = box.make();
        ASSERT_TRUE(mv::test::showActive(*w));
        if (box.prepare) box.prepare(w.get());
        auto* picker = child<QDateEdit>(w.get(), box.picker);
        // A disabled box could not take the focus, so this also shows that prepare has opened it.
        ASSERT_TRUE(picker && picker->isEnabled());
        auto* line = picker->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        for (const auto& [way, wayName] : ways) {
            // A period box has no day to click, and a year box has neither day nor month.
            if (box.kind != Box::Date && way == ClickDay) continue;
            if (box.kind == Box::Year && way == ClickMonth) continue;
            // The tables differ in length, and a span carries the length along with the pointer.
            // Each branch names the span type because the three arrays have no common type that
            // would keep it.
            const std::span<const Typed> typed = box.kind == Box::Year     ? std::span<const Typed>(years)
                                                 : box.kind == Box::Period ? std::span<const Typed>(periods)
                                                                           : std::span<const Typed>(dates);
            for (const Typed& t : typed) {
                SCOPED_TRACE(std::string(wayName) + ", " + t.typed);
                // Each case must enter the box afresh: setFocus on a box that already has the
                // focus sends it no focus event. The starting date is set while the box is out of
                // focus, and the messages are cleared last, so that only those caused by this case
                // are counted.
                picker->clearFocus();
                QCoreApplication::processEvents();
                picker->setDate(t.shown);
                messages->clear();
                switch (way) {
                    case Tab:
                        picker->setFocus(Qt::TabFocusReason);
                        break;
                    case Backtab:
                        // A plain QDateTimeEdit entered by Backtab starts in its last part, the
                        // year, yet the first digits typed must still be taken as the day.
                        picker->setFocus(Qt::BacktabFocusReason);
                        break;
                    case Enter:
                        // No Return key is pressed here. This is the reason that setFocus gives
                        // when called without one, so it stands for a move made by the program.
                        picker->setFocus(Qt::OtherFocusReason);
                        break;
                    case SelectAll:
                        picker->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
                        break;
                    default: {
                        // The place of the character to click. In "15/11/2026" the day is at 0,
                        // the month at 3 and the year at 6. In a period box the month stands first
                        // and its name varies in length, so the year is found from the end: a text
                        // of 13 characters is clicked at 11.
                        const int at = box.kind == Box::Year ? 0
                                       : box.kind == Box::Period
                                           ? (way == ClickMonth ? 0 : int(picker->text().size()) - 2)
                                       : way == ClickDay   ? 0
                                       : way == ClickMonth ? 3
                                                           : 6;
                        const QString text = picker->text();
                        const QFontMetrics fm = line->fontMetrics();
                        const int x = fm.horizontalAdvance(text.left(at)) +
                                      fm.horizontalAdvance(text.mid(at, 1)) / 2 + 2;
                        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
                        QTRY_VERIFY_WITH_TIMEOUT(line->hasSelectedText(), 1000);
                    }
                }
                // Lets a selection that was put off until the event loop runs take place before
                // the first key arrives.
                QCoreApplication::processEvents();
                // The keys below go straight to the picker whether or not it has the focus, so
                // only this check proves that the way in worked.
                ASSERT_TRUE(picker->hasFocus());
                QTest::keyClicks(picker, QString::fromLatin1(t.typed));
                // A refused row falls back to the date shown: "31042027" over 15/11/2026 must
                // leave 15/11/2026.
                const QDate kept = t.kept.isValid() ? t.kept : t.shown;
                EXPECT_EQ(picker->date(), kept);
                // The whole list is compared: a refusal must be told exactly once, in these words,
                // and an accepted date must bring no message.
                EXPECT_EQ(messages->texts(), t.why ? QStringList{QString::fromLatin1(t.why)} : QStringList{});
                // Leaving keeps it.
                messages->clear();
                // Leaving must neither alter the date nor tell the refusal a second time.
                picker->clearFocus();
                QCoreApplication::processEvents();
                EXPECT_EQ(picker->date(), kept);
                EXPECT_EQ(messages->texts(), QStringList{});
            }
        }
        messages->clear();
    }
}

// A date box of a work window and a control after it.
class DateBoxRefused : public ::testing::Test {
  protected:
    // Needs no Shell and no database, only a bare form. Showing it comes last, when both controls
    // are in place, because the tests need an active window to move the focus.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        picker = DatePicker::create("DTPicker1", &form);
        next = new QLineEdit(&form);
        layout->addWidget(picker);
        layout->addWidget(next);
        ASSERT_TRUE(mv::test::showActive(form));
    }
    // Owns the two controls below, which are plain pointers to its children and must not be
    // deleted.
    QWidget form;
    QDateEdit* picker = nullptr;
    QLineEdit* next = nullptr;
};

// A date refused on leaving comes back with the whole of it selected, and a
// whole date typed then replaces it, as after Ctrl+A.
TEST_F(DateBoxRefused, AWholeDateTypedAfterARefusalIsTheDateTyped) {
    picker->setDate(QDate(2009, 5, 19));
    bool refuse = false;
    // The check reads refuse anew each time it runs, so the loop can allow or refuse the date
    // without attaching another check.
    mv::Validation::attach(picker, [&refuse] { return !refuse; });
    for (const char* typed : {"01042009", "15/03/2009"}) {
        SCOPED_TRACE(typed);
        // The check lets the date pass while the box is entered and refuses it only for the move
        // to next. The second round starts from the date typed in the first.
        refuse = false;
        picker->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        refuse = true;
        next->setFocus(Qt::TabFocusReason);
        // The return of the focus may be queued, so the events run before the picker is expected
        // to have it again.
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), picker);
        QTest::keyClicks(picker, QString::fromLatin1(typed));
        // The separators are taken out so that one format reads both texts: "15/03/2009" becomes
        // "15032009", 15 March 2009.
        EXPECT_EQ(picker->date(), QDate::fromString(QString::fromLatin1(typed).remove(u'/'), u"ddMMyyyy"));
    }
}

// A window's own check that refuses the date at its save puts the focus
// back itself: the whole date is selected then too.
// The message box may still hold the window then: the box takes the focus
// when the window is active again.
TEST_F(DateBoxRefused, AWholeDateTypedAfterTheWindowsOwnRefusalIsTheDateTyped) {
    for (const bool windowActive : {true, false}) {
        SCOPED_TRACE(windowActive ? "window active" : "message box still up");
        picker->setDate(QDate(2026, 12, 20));
        // The focus starts on the other control, so that the picker really gains it below.
        next->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // With no active window, setFocus only marks the picker as the form's choice; the focus
        // itself arrives when showActive brings the form back. The selection must then be made at
        // that later moment.
        if (!windowActive) QApplication::setActiveWindow(nullptr);
        picker->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        if (!windowActive) {
            ASSERT_TRUE(mv::test::showActive(form));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), picker);
        QTest::keyClicks(picker, QStringLiteral("15112026"));
        EXPECT_EQ(picker->date(), QDate(2026, 11, 15));
    }
}

}  // namespace
