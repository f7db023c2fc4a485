// Tab and Backtab leave a date box from whatever part of the date holds the
// cursor, so that Tab walks each window's controls in its order; a date
// typed after a click or after Ctrl+A is the date the box keeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "CF113201.h"
#include "DatePicker.h"
#include "Shell.h"
#include "forms/pph21/frmF113301.h"
#include "frmCetakPPh.h"
#include "frmHapusSPT.h"
#include "frmPBK.h"
#include "frmRekafSSP.h"
#include "frmSSPDetail.h"
#include "frmSettingSPT.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/Settings.h"
#include "mv/Validation.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

class DateBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2009, 6, 10), QTime(9, 0))));
        Shell& s = shell();
        s = Shell{};
        s.gNPWP = QStringLiteral("012345674123000");
        for (int article : {4, 15, 21, 22, 23}) {
            Shell::Period& p = s.period(article);
            p.month = QStringLiteral("05");
            p.year = QStringLiteral("2009");
            p.correction = QStringLiteral("0");
        }
        s.period(CodeSets::Article::PPh21).active = true;
        mv::Settings::setShortDatePattern(QStringLiteral("DD/MM/YYYY"));
        db.connection().execute(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) "
                           "VALUES ('987654324012000', 'PT TEST', 'JL TEST')"));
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

    static QString focusName() {
        QWidget* f = QApplication::focusWidget();
        // The picker's own line edit stands for the picker.
        if (f && f->objectName().startsWith(u"qt_")) f = f->parentWidget();
        return f ? f->objectName() : QString();
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
};

TEST_F(DateBoxes, TabAndBacktabLeaveFromAnyPartOfTheDate) {
    struct Case {
        std::function<std::unique_ptr<QWidget>()> make;
        const char* picker;
        const char* next;
        const char* previous;
        std::function<void(QWidget*)> prepare = {};
    } cases[] = {
        {[] {
             auto w = std::make_unique<frmSettingSPT>();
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        std::unique_ptr<QWidget> w = c.make();
        ASSERT_TRUE(mv::test::showActive(*w));
        if (c.prepare) c.prepare(w.get());
        auto* picker = child<QDateEdit>(w.get(), c.picker);
        ASSERT_TRUE(picker);
        picker->setFocus();
        picker->setCurrentSectionIndex(0);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(focusName().toStdString(), c.next);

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
    const auto payee = [](QWidget* w) {
        auto* npwp = child<QLineEdit>(w, "mskNPWPLT");
        npwp->setFocus();
        QTest::keyClicks(npwp, QStringLiteral("987654324012000"));
        QTest::keyClick(npwp, Qt::Key_Return);
    };
    const auto printing = [] { return std::unique_ptr<QWidget>(std::make_unique<frmCetakPPh>()); };
    const auto wizard = [] {
        auto w = std::make_unique<frmSettingSPT>();
        child<QTabWidget>(w.get(), "ssTabNewWizard")->setCurrentIndex(1);
        return std::unique_ptr<QWidget>(std::move(w));
    };
    constexpr int selectAll = -1;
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
        picker->setDate(c.shown);
        auto* line = picker->findChild<QLineEdit*>();
        ASSERT_TRUE(line);
        if (c.clickAt == selectAll) {
            picker->setFocus();
            QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(line->selectedText(), line->text());
        } else {
            const QString text = picker->text();
            const QFontMetrics fm = line->fontMetrics();
            const int x = fm.horizontalAdvance(text.left(c.clickAt)) +
                          fm.horizontalAdvance(text.mid(c.clickAt, 1)) / 2 + 2;
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
            QTRY_VERIFY_WITH_TIMEOUT(line->hasSelectedText(), 1000);
        }
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        EXPECT_EQ(picker->date(), c.expected);
        if (c.afterEnter) {
            QTest::keyClick(picker, Qt::Key_Return);
            EXPECT_EQ(focusName().toStdString(), c.afterEnter);
            EXPECT_EQ(picker->date(), c.expected);
        }
        messages->clear();
    }
}

// A date box of a work window and a control after it.
class DateBoxRefused : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        picker = DatePicker::create("DTPicker1", &form);
        next = new QLineEdit(&form);
        layout->addWidget(picker);
        layout->addWidget(next);
        ASSERT_TRUE(mv::test::showActive(form));
    }
    QWidget form;
    QDateEdit* picker = nullptr;
    QLineEdit* next = nullptr;
};

// A date refused on leaving comes back with the whole of it selected, and a
// whole date typed then replaces it, as after Ctrl+A.
TEST_F(DateBoxRefused, AWholeDateTypedAfterARefusalIsTheDateTyped) {
    picker->setDate(QDate(2009, 5, 19));
    bool refuse = false;
    mv::Validation::attach(picker, [&refuse] { return !refuse; });
    for (const char* typed : {"01042009", "15/03/2009"}) {
        SCOPED_TRACE(typed);
        refuse = false;
        picker->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        refuse = true;
        next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), picker);
        QTest::keyClicks(picker, QString::fromLatin1(typed));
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
        next->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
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
