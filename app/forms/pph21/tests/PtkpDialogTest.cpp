// The PTKP dialog over a slip of the slip window: the tax of the wage,
// commission and honoraria rows from the PTKP status, dependants and days.

#include <QComboBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "CF113301.h"
#include "WindowFixture21.h"
#include "forms/pph21/frmF113301.h"
#include "forms/pph21/frmInputPTKP.h"
#include "frmMenu.h"
#include "mv/AmountBox.h"
#include "mv/NpwpBox.h"
#include "mv/Vb.h"
#include "mv/WindowRegistry.h"

namespace {

using mv::test::child;

// Drives the PTKP dialog as a user would and checks the tax it shows, the messages it raises and
// the cells it writes to the slip. A typical test opens a slip window with payee and date, then
// the dialog over that window's slip object for one of three rows: 0 wages, 1 commissions, 2
// honoraria. Boxes go by index: 0 dependants, 1 working days, 2 gross, 4 tax. The window is
// declared before its dialog so that it outlives it. Recorded messages are cleared before a step
// whose messages are counted.
class PtkpDialog : public Window21Test {
  public:
    // The slip window with a payee and a slip date, as the user leaves them.
    std::unique_ptr<frmF113301> slipWindow(const QString& payee = kPartner, QDate date = QDate(2009, 5, 15)) {
        auto w = std::make_unique<frmF113301>();
        EXPECT_TRUE(mv::test::showActive(*w));
        enter(child<mv::NpwpBox>(w.get(), "mskNPWPLT"), payee);
        // A number that starts with nine zeros stands for a payee without NPWP, so name and
        // address are typed here. For kPartner the window fills them in itself (PT TEST).
        if (payee.startsWith(QLatin1StringView("000000000"))) {
            enter(child<QLineEdit>(w.get(), "txtfld_4"), QStringLiteral("TOKO A"));
            enter(child<QLineEdit>(w.get(), "txtfld_5"), QStringLiteral("PASAR A"));
        }
        auto* picker = child<QDateEdit>(w.get(), "DTPicker2");
        // setDate changes the picker from code; the focus and the Return that follow leave it the
        // way a user does.
        picker->setDate(date);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Return);
        return w;
    }
    std::unique_ptr<frmInputPTKP> dialog(frmF113301* w, int optCase) {
        // The dialog gets the window and the window's own slip object, so what OK writes is read
        // back through the same objF113301(). When a test assigns a second dialog to the same
        // pointer, the new one is shown before the old one is destroyed.
        auto d = std::make_unique<frmInputPTKP>(w, optCase, *w->objF113301());
        EXPECT_TRUE(mv::test::showActive(*d));
        return d;
    }
    static QLineEdit* box(QWidget* d, int i) {
        return child<QLineEdit>(d, QStringLiteral("txtFld_%1").arg(i));
    }
    // A box as it reads once left (the focused one shows its plain number).
    static QString shown(QWidget* d, int i) {
        // Compares on value() rather than text(), which changes with the focus: 106000 reads as
        // 106.000 in the display locale. A box that is no AmountBox gives a null cast and its
        // plain text.
        auto* a = qobject_cast<mv::AmountBox*>(box(d, i));
        return a ? mv::vb::Format(a->value(), QStringLiteral("#,##0"), mv::vb::displayLocale())
                 : box(d, i)->text();
    }
    // Reads the slip object and not the dialog, so it shows what was really written. A value that
    // does not convert to a number reads as 0.
    static double cell(frmF113301* w, const char* name) {
        return w->objF113301()->rs2126Form().value(QString::fromLatin1(name)).toDouble();
    }
};

// Worked from a PTKP of 15,840,000 a year, 1,320,000 a month. Wages of 3,000,000 over 20 days lose
// 20 x 44,000 (a 360th of the year): 5% of 2,120,000 is 106,000. Wages of 1,300,000 over 5 days
// lose 5 x 132,000 (a tenth of the month): 5% of 640,000 is 32,000, while 600,000 lies below those
// 660,000 and bears no tax. Commissions and honoraria lose the month's 1,320,000: 5% of 3,680,000
// is 184,000. Without NPWP the tax is a fifth higher, 220,800.
TEST_F(PtkpDialog, TaxOfEachRowFollowsThePtkpRules) {
    struct Case {
        const char* what;
        int optCase;
        int year;
        const char* payee;
        int days;  // -1: not typed
        const char* gross;
        const char* tax;
    } cases[] = {
        {"wages", 0, 2009, "987654324012000", 20, "3000000", "106.000"},
        {"wages with the daily deduction", 0, 2009, "987654324012000", 5, "1300000", "32.000"},
        {"wages below the day's PTKP", 0, 2009, "987654324012000", 5, "600000", "0"},
        {"no working days", 0, 2009, "987654324012000", 0, "9000000", "0"},
        {"commissions", 1, 2009, "987654324012000", -1, "5000000", "184.000"},
        {"honoraria", 2, 2009, "987654324012000", -1, "5000000", "184.000"},
        {"honoraria without NPWP", 2, 2009, "000000000123000", -1, "5000000", "220.800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPeriod(5, c.year);
        auto w = slipWindow(QString::fromLatin1(c.payee), QDate(c.year, 5, 15));
        // Filling the slip window may have raised messages; clearing here makes the later check
        // count the dialog's alone.
        messages->clear();
        auto d = dialog(w.get(), c.optCase);
        // The commission and honoraria cases leave the days box untouched. A typed 0 is a case of
        // its own and must give no tax, even on 9,000,000.
        if (c.days >= 0) enter(box(d.get(), 1), QString::number(c.days));
        enter(box(d.get(), 2), QString::fromLatin1(c.gross));
        EXPECT_EQ(shown(d.get(), 4), QString::fromLatin1(c.tax));
        EXPECT_TRUE(texts().isEmpty()) << texts().join(QStringLiteral(" | ")).toStdString();
        d->close();
        w->close();
    }
}

// The periods here run from 01/01/2001 to 31/12/2012 (those shipped and
// added at start-up end on 31/12/2016): a slip dated outside them gets no tax
// from a PTKP of 0, only the message that sends the user to the table, and
// the dialog writes nothing.
TEST_F(PtkpDialog, NoPeriodOnTheSlipDateStopsTheComputation) {
    struct Case {
        const char* what;
        int optCase;
        QDate date;
        const char* message;  // null: the period's amounts are used
    } cases[] = {
        {"first day of the first period", 1, QDate(2001, 1, 1), nullptr},
        {"last day of the last period", 2, QDate(2012, 12, 31), nullptr},
        {"before the first period", 1, QDate(2000, 12, 31),
         "Tabel PTKP Untuk Tanggal 31/12/2000 Belum Ada, Silahkan Lengkapi Tabel PTKP"},
        {"after the last period", 2, QDate(2026, 11, 30),
         "Tabel PTKP Untuk Tanggal 30/11/2026 Belum Ada, Silahkan Lengkapi Tabel PTKP"},
        {"wages the day after the last period", 0, QDate(2013, 1, 1),
         "Tabel PTKP Untuk Tanggal 01/01/2013 Belum Ada, Silahkan Lengkapi Tabel PTKP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPeriod(c.date.month(), c.date.year());
        auto w = slipWindow(kPartner, c.date);
        messages->clear();
        auto d = dialog(w.get(), c.optCase);
        // Each row keeps its tax in its own cell; the one read here must match the row the dialog
        // was opened for.
        const char* taxCell = c.optCase == 0 ? "B16" : c.optCase == 1 ? "B66" : "B86";
        if (!c.message) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join(QStringLiteral(" | ")).toStdString();
            // Both end dates belong to their period: 01/01/2001 and 31/12/2012 find their PTKP,
            // 31/12/2000 and 01/01/2013 do not.
            EXPECT_TRUE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
        } else {
            EXPECT_EQ(texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_FALSE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
            // The dialog closes by itself after the message, possibly not until events run, so the
            // check polls for up to a second instead of looking once.
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 1000);
            EXPECT_NE(d->result(), QDialog::Accepted);
            EXPECT_EQ(cell(w.get(), taxCell), 0);
        }
        d->close();
        w->close();
    }
}

// The message asks the user to complete the table: its OK takes the user
// there (the computation button and the honoraria row's kind alike), the
// slip staying open as typed, and an open table comes forward rather than a
// second one; a user without the right to the reference tables gets the
// message alone.
TEST_F(PtkpDialog, AMissingPeriodTakesTheUserToTheTableWithTheSlipKept) {
    const QString message =
        QStringLiteral("Tabel PTKP Untuk Tanggal 30/11/2026 Belum Ada, Silahkan Lengkapi Tabel PTKP");
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "with the right" : "without");
        shell().gHakMenu.set(QStringLiteral("mnuTabelReferensi"), right);
        frmMenu menu;
        menu.resize(1280, 800);
        ASSERT_TRUE(mv::test::showActive(menu));
        setPeriod(11, 2026);
        // release() gives the window away to the menu, so w is a plain pointer here and must not
        // be deleted by the test.
        auto* w = qobject_cast<frmF113301*>(
            menu.openChild(mv::WindowRegistry::create(QStringLiteral("frmF113301")).release()));
        ASSERT_TRUE(w);
        QApplication::processEvents();
        enter(child<mv::NpwpBox>(w, "mskNPWPLT"), kPartner);
        auto* picker = child<QDateEdit>(w, "DTPicker2");
        picker->setDate(QDate(2026, 11, 30));
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Return);
        // Counts the table windows by object name at any depth below the menu, so a second copy
        // would show as 2.
        const auto tables = [&menu] {
            return menu.findChildren<QWidget*>(QStringLiteral("frmSettingPTKP")).size();
        };
        // Null when no sub-window is active, hence the ASSERT_TRUE before objectName() is read.
        const auto active = [&menu]() -> QWidget* {
            QMdiSubWindow* sub = menu.mdiArea()->activeSubWindow();
            return sub ? sub->widget() : nullptr;
        };
        messages->clear();
        child<QPushButton>(w, "cmdPerhitungan_0")->click();
        QApplication::processEvents();
        EXPECT_EQ(texts(), QStringList{message});
        EXPECT_EQ(tables(), right ? 1 : 0);
        if (right) {
            ASSERT_TRUE(active());
            EXPECT_EQ(active()->objectName(), u"frmSettingPTKP");
        }
        // Back to the slip while the table is open, and once it is closed:
        // still the slip as typed, not a new one.
        const auto kept = [&] {
            EXPECT_EQ(menu.findChild<frmF113301*>(), w);
            EXPECT_EQ(child<mv::NpwpBox>(w, "mskNPWPLT")->digits(), kPartner);
            EXPECT_EQ(child<QLineEdit>(w, "txtfld_4")->text(), QStringLiteral("PT TEST"));
        };
        // The MDI area activates the sub-window frame, which is the parent of the form, not the
        // form itself.
        menu.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QApplication::processEvents();
        kept();

        messages->clear();
        auto* kind = child<QComboBox>(w, "Combo2");
        // setCurrentIndex does not emit activated, the signal Qt sends for a user's choice, so it
        // is sent by hand to run the window's handler.
        kind->setCurrentIndex(1);
        emit kind->activated(1);
        QApplication::processEvents();
        EXPECT_EQ(texts(), QStringList{message});
        // Still one: the second request has to reuse the table that the button opened.
        EXPECT_EQ(tables(), right ? 1 : 0);
        if (right) {
            QWidget* table = menu.findChild<QWidget*>(QStringLiteral("frmSettingPTKP"));
            ASSERT_TRUE(table);
            table->parentWidget()->close();
            QApplication::processEvents();
            // processEvents does not carry out deleteLater, so the deferred deletes are sent
            // explicitly; otherwise a closed table could still be counted below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            EXPECT_EQ(tables(), 0);
            EXPECT_EQ(active(), w);
        }
        kept();
    }
}

// December's slips made in January: the slip shows the month's last day, and
// the PTKP is the one of that day (the record took the day the slip was
// started on, which no period covers here, and the message named it).
TEST_F(PtkpDialog, TheComputationTakesTheDateTheSlipShows) {
    // The clock stands in January 2013, past the last period, while the tax period is December
    // 2012. A computation on the clock's day would raise the message for 10/01/2013; one on the
    // slip's day finds its PTKP.
    mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2013, 1, 10), QTime(9, 0))));
    setPeriod(12, 2012);
    // Built directly and not through slipWindow, which sets the date itself and would cover up the
    // one the window proposes.
    auto w = std::make_unique<frmF113301>();
    ASSERT_TRUE(mv::test::showActive(*w));
    enter(child<mv::NpwpBox>(w.get(), "mskNPWPLT"), kPartner);
    EXPECT_EQ(child<QDateEdit>(w.get(), "DTPicker2")->date(), QDate(2012, 12, 31));
    // Picker and record are checked apart, since the dialog is opened over the record and not over
    // the picker.
    EXPECT_EQ(w->objF113301()->aDtP().toDate(), QDate(2012, 12, 31));
    messages->clear();
    auto d = dialog(w.get(), 1);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
    d->close();
    w->close();
}

// OK writes the row's gross and tax, its days and PTKP choice, and brings the slip's total along:
// with the wage row alone, JmlB6 equals B16. The second dialog does the same for the commission
// row of the same slip, whose cells have other names.
TEST_F(PtkpDialog, OkWritesTheRowAndTheTotal) {
    auto w = slipWindow();
    auto d = dialog(w.get(), 0);
    enter(box(d.get(), 1), QStringLiteral("20"));
    enter(box(d.get(), 2), QStringLiteral("3000000"));
    child<QPushButton>(d.get(), "cmdOK")->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(cell(w.get(), "B13"), 3000000);
    EXPECT_EQ(cell(w.get(), "B16"), 106000);
    EXPECT_EQ(cell(w.get(), "JMLHARIKERJA"), 20);
    EXPECT_EQ(cell(w.get(), "OPTPTKP1"), 0);
    EXPECT_EQ(cell(w.get(), "JmlB6"), 106000);

    d = dialog(w.get(), 1);
    child<QRadioButton>(d.get(), "optPTKP_1")->setChecked(true);
    enter(box(d.get(), 0), QStringLiteral("2"));
    enter(box(d.get(), 2), QStringLiteral("5000000"));
    child<QPushButton>(d.get(), "cmdOK")->click();
    EXPECT_EQ(cell(w.get(), "B63"), 5000000);
    EXPECT_EQ(cell(w.get(), "OPTPTKP6"), 1);
    EXPECT_EQ(cell(w.get(), "JMLTNGGN6"), 2);
    // K with two: 15,840,000 + 3 x 1,320,000 a year.
    EXPECT_EQ(cell(w.get(), "B66"), 5 * (5000000 - 19800000 / 12) / 100);
}

// The two limits act differently: too many dependants are cut to 3 and the entry goes on, too many
// days are refused and the focus stays in the box.
TEST_F(PtkpDialog, DependantsStopAtThreeAndDaysAtTheMonthsLength) {
    auto w = slipWindow();
    auto d = dialog(w.get(), 1);
    child<QRadioButton>(d.get(), "optPTKP_1")->setChecked(true);
    enter(box(d.get(), 0), QStringLiteral("5"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Jumlah Tanggungan Maksimal Adalah 3 Orang")});
    EXPECT_EQ(box(d.get(), 0)->text(), QStringLiteral("3"));
    enter(box(d.get(), 2), QStringLiteral("5000000"));
    // K with three: 21,120,000 a year.
    EXPECT_EQ(shown(d.get(), 4), QStringLiteral("162.000"));
    d->close();
    w->close();

    // The limit is the calendar length of the month: 29 days pass in February 2008, a leap year,
    // and fail in February 2009.
    struct Case {
        int month, year, days;
        bool taken;
    } cases[] = {{2, 2009, 28, true},
                 {2, 2009, 29, false},
                 {2, 2008, 29, true},
                 {12, 2009, 31, true},
                 {12, 2009, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.month).arg(c.year).arg(c.days).toStdString());
        setPeriod(c.month, c.year);
        auto w2 = slipWindow(kPartner, QDate(c.year, c.month, 15));
        auto d2 = dialog(w2.get(), 0);
        messages->clear();
        enter(box(d2.get(), 1), QString::number(c.days));
        if (c.taken) {
            EXPECT_TRUE(texts().isEmpty());
            // The focus tells acceptance: a number that is taken moves on to the gross, a refused
            // one keeps the user in the days box.
            EXPECT_EQ(focusName(), QStringLiteral("txtFld_2"));
        } else {
            EXPECT_EQ(texts(),
                      QStringList{QStringLiteral("Maksimal Jumlah Hari Kerja Bulan Ini Adalah %1 Hari")
                                      .arg(QDate(c.year, c.month, 1).daysInMonth())});
            EXPECT_EQ(focusName(), QStringLiteral("txtFld_1"));
        }
        d2->close();
        w2->close();
    }
}

// A tax equal to the gross is already refused, 5,000,000 against 5,000,000. Zero against zero is
// the exception, so a row without income can go on to OK.
TEST_F(PtkpDialog, ATypedTaxMustStayBelowTheGross) {
    auto w = slipWindow();
    auto d = dialog(w.get(), 1);
    enter(box(d.get(), 2), QStringLiteral("5000000"));
    enter(box(d.get(), 4), QStringLiteral("5000000"));
    // The comparison is exact, so the space at the end belongs to the message.
    EXPECT_EQ(texts(), QStringList{QStringLiteral(
                           "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Penghasilan Bruto ")});
    EXPECT_EQ(focusName(), QStringLiteral("txtFld_4"));
    d->close();
    messages->clear();
    d = dialog(w.get(), 1);
    enter(box(d.get(), 2), QStringLiteral("0"));
    enter(box(d.get(), 4), QStringLiteral("0"));
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(focusName(), QStringLiteral("cmdOK"));
}

// With CMB8 at 1 the dialog opens with status and dependants disabled and shows the stored 1,234
// as it is. Typing a gross recomputes without taking off a PTKP: 5% of 5,000,000 is 250,000,
// against the 184,000 of the ordinary honoraria case.
TEST_F(PtkpDialog, HonorariaOfAFormerEmployeeKeepTheStoredTaxUntilRecomputed) {
    auto w = slipWindow();
    w->objF113301()->aCMB8(1);
    w->objF113301()->aB86(1234);
    auto d = dialog(w.get(), 2);
    EXPECT_EQ(shown(d.get(), 4), QStringLiteral("1.234"));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(child<QRadioButton>(d.get(), QStringLiteral("optPTKP_%1").arg(i))->isEnabled());
    EXPECT_FALSE(box(d.get(), 0)->isEnabled());
    enter(box(d.get(), 2), QStringLiteral("5000000"));
    EXPECT_EQ(shown(d.get(), 4), QStringLiteral("250.000"));
}

TEST_F(PtkpDialog, CloseWritesNothingAndViewOnlyWritesNothingEither) {
    auto w = slipWindow();
    // Copied to strings at once, field by field, so the later comparison covers the whole row as
    // it stood before the dialog and not just the cells the dialog is known to fill.
    const QStringList before = [&] {
        QStringList values;
        const mv::Recordset rs = w->objF113301()->rs2126Form();
        for (int i = 0; i < rs.fields().size(); ++i) values << rs.value(i).toString();
        return values;
    }();
    auto d = dialog(w.get(), 0);
    child<QRadioButton>(d.get(), "optPTKP_2")->setChecked(true);
    enter(box(d.get(), 0), QStringLiteral("2"));
    enter(box(d.get(), 1), QStringLiteral("10"));
    enter(box(d.get(), 2), QStringLiteral("4000000"));
    enter(box(d.get(), 4), QStringLiteral("1000"));
    // Escape comes after every kind of input was given, so nothing typed may have reached the slip
    // before OK.
    QTest::keyClick(box(d.get(), 4), Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    QStringList after;
    const mv::Recordset rs = w->objF113301()->rs2126Form();
    for (int i = 0; i < rs.fields().size(); ++i) after << rs.value(i).toString();
    EXPECT_EQ(after, before);

    // An inactive period makes the dialog view-only: OK is disabled, and leaving the tax box leads
    // to cmdTutup instead of cmdOK.
    shell().period(CodeSets::Article::PPh21).active = false;
    d = dialog(w.get(), 0);
    EXPECT_FALSE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
    enter(box(d.get(), 4), QStringLiteral("0"));
    EXPECT_EQ(focusName(), QStringLiteral("cmdTutup"));
}

// The read failure is reported once and OK stays off. The failure is not kept: with the table
// readable again, the next gross typed turns OK back on.
TEST_F(PtkpDialog, UnreadableBracketsGiveOneMessageAndNoOk) {
    auto w = slipWindow();
    mv::FaultInjection::failTable(QStringLiteral("SETTING_PS_17_UU36"), true);
    auto d = dialog(w.get(), 1);
    EXPECT_EQ(messages->shown().size(), 1);
    EXPECT_FALSE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
    mv::FaultInjection::clear();
    enter(box(d.get(), 2), QStringLiteral("5000000"));
    EXPECT_TRUE(child<QPushButton>(d.get(), "cmdOK")->isEnabled());
}

TEST_F(PtkpDialog, HelpShowsTheSlipPage) {
    auto w = slipWindow();
    auto d = dialog(w.get(), 0);
    child<QPushButton>(d.get(), "cmdHelp")->click();
    // ASSERT and not EXPECT, because calls[0] below needs an entry to read.
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].context, 10043);
}

}  // namespace
