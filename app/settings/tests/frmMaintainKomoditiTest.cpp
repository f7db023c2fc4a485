// The oil and gas commodity list and its input dialog: the list by name,
// the checks of the name and of the rate, and what an add or a change stores.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "Shell.h"
#include "frmMaintainKomoditi.h"
#include "frmMenu.h"
#include "frmTambahKomoditi.h"
#include "mCommon.h"
#include "mv/CheckListView.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// Drives the commodity window and its input dialog by clicks and keys against a temporary
// database. The fixture seeds six rows, grants the menu right and shows the menu; open() then
// triggers the menu item and keeps the window in `w`, which the other helpers need, so it comes
// first in a test. inDialog() arms a callback for the modal dialog before it clicks the button
// that opens it. Results are read from the rows of JENIS_KOMODITI, the cells of the list and the
// recorded messages. PrintTo makes a failed QString comparison readable.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using mv::test::child;
using mv::test::q;

namespace {

class MaintainKomoditi : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so `cn` and `help` are ready here. Only
    // the rows of article 22 are replaced.
    MaintainKomoditi() {
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        cn.execute(
            q("INSERT INTO JENIS_KOMODITI VALUES ('01', 'PREMIX/SUPER TT', 22, 0.3), ('02', 'PREMIUM', 22, "
              "0.3), ('03', 'MINYAK TANAH', 22, 0.3), ('04', 'SOLAR', 22, 0.3), ('05', 'GAS LPG', 22, "
              "0.3), ('06', 'PELUMAS', 22, 0.3)"));
        // The call hands back the service it replaces, which the destructor puts back.
        previousHelp = mv::setHelpService(help);
        shell() = Shell{};
        menu = std::make_unique<frmMenu>();
        // The right and the permission are both set before refresh(), so that it works from the
        // new state.
        shell().gHakMenu.set(QLatin1StringView("smnuMigas"), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1200, 800);
        mv::test::showActive(*menu);
    }
    // Clearing the faults here also covers a test that an ASSERT ended early with one still armed.
    // The menu goes before the help service is swapped back, so its windows never outlive the
    // service they were tested with.
    ~MaintainKomoditi() override {
        mCommon::SetMenuPermission(false);
        mv::FaultInjection::clear();
        menu.reset();
        mv::setHelpService(previousHelp);
    }

    // EXPECT_TRUE does not stop a test, so callers wrap the call in ASSERT_TRUE before they use
    // `w`. The search goes by type under the menu, so an earlier window must be deleted first or
    // it may be the one found.
    frmMaintainKomoditi* open() {
        menu->item(q("smnuMigas"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmMaintainKomoditi*>();
        EXPECT_TRUE(w);
        return w;
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvKomoditi"); }
    // Gives code and rate in one string, such as "07 2.5", the rate with the point of the database
    // and not the comma of the window. An empty string means that article 22 has no such name.
    QString stored(const QString& name) {
        mv::Recordset rs = cn.query(
            q("SELECT KODE_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI = ?"),
            {name});
        return rs.eof() ? QString() : rs.value(0).toString() + q(" ") + rs.value(1).toString();
    }
    int rows() { return cn.scalar(q("SELECT COUNT(*) FROM JENIS_KOMODITI WHERE PASAL = 22")).toInt(); }
    // Clicks `button` of the window and runs `f` in the dialog it opens;
    // a dialog still open after `f` is closed by "&Batal".
    void inDialog(const char* button, std::function<void(frmTambahKomoditi*)> f) {
        // Armed before the click because the modal dialog lives inside it: code after the click
        // would run only once the dialog has closed.
        mv::test::whenModal([f](QWidget* d) {
            auto* dialog = qobject_cast<frmTambahKomoditi*>(d);
            EXPECT_TRUE(dialog);
            // EXPECT_TRUE lets the code run on, so this return keeps a null dialog away from `f`.
            if (!dialog) return;
            f(dialog);
            // A refused entry leaves the dialog open, and the click that opened it would then not
            // return.
            if (dialog->isVisible()) child<QPushButton>(dialog, "cmdCancel")->click();
        });
        child<QPushButton>(w, button)->click();
        QApplication::processEvents();
    }
    // Types the name and the rate, each left by Enter, then "&Ok" by Enter.
    static void enter(frmTambahKomoditi* d, const QString& name, const QString& rate) {
        mv::test::typeInto(child<QLineEdit>(d, "Text1_0"), name);
        mv::test::typeInto(child<QLineEdit>(d, "Text1_1"), rate);
        // The focus is on cmdOK only if the rate was accepted; a refused rate keeps it in its box
        // and nothing is pressed. Space is the key that clicks a focused push button.
        if (QApplication::focusWidget() == child<QPushButton>(d, "cmdOK"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
    }
    // Takes a row as the list is sorted, from 0, so 5 is SOLAR among the six seeded names.
    // visualItemRect() is in viewport coordinates, hence the click on the viewport.
    void tick(int row) {
        const QRect r = list()->visualItemRect(list()->item(row, 2));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    // The order of these members matters: `cn` is made from `db`, so `db` must stand before it.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::RecordingHelp> help = std::make_shared<mv::RecordingHelp>();
    std::shared_ptr<mv::HelpService> previousHelp;
    std::unique_ptr<frmMenu> menu;
    // Set by open() and not owned here; it dangles once the window has been closed and deleted.
    frmMaintainKomoditi* w = nullptr;
};

TEST_F(MaintainKomoditi, ListsTheCommoditiesByNameWithTheirRates) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), q("Form Maintain Komoditi Migas PPh Pasal 22"));
    // The order is by name and not by code: GAS LPG has code 05 and comes first, PREMIX/SUPER TT
    // has 01 and comes fifth.
    EXPECT_EQ(mv::test::columnTexts(list(), 2),
              (QStringList{q("GAS LPG"), q("MINYAK TANAH"), q("PELUMAS"), q("PREMIUM"), q("PREMIX/SUPER TT"),
                           q("SOLAR")}));
    // Column 1 is a running number over the sorted rows, not the stored code.
    EXPECT_EQ(mv::test::columnTexts(list(), 1).join(q(",")), q("1,2,3,4,5,6"));
    EXPECT_EQ(mv::test::columnTexts(list(), 3), QStringList(6, q("0,30")));
    // The mask drops the vertical flags, which share the same value.
    EXPECT_EQ(list()->item(0, 3)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(menu->menuLock().count(), 1);  // the main menus locked
}

// The list shows up to nine commodities whole, without a scroll bar (a
// fresh database holds six); the tenth needs the scroll bar.
TEST_F(MaintainKomoditi, NineCommoditiesShowWhole) {
    for (const auto& [count, scrolls] : {std::pair{6, false}, std::pair{9, false}, std::pair{10, true}}) {
        SCOPED_TRACE(count);
        cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        // Both code and name are padded to two digits, so 10 sorts after 09 as text and the rows
        // keep the order of `i`.
        for (int i = 1; i <= count; ++i)
            cn.execute(
                q("INSERT INTO JENIS_KOMODITI VALUES (?, ?, 22, 0.3)"),
                {q("%1").arg(i, 2, 10, QLatin1Char('0')), q("KOMODITI %1").arg(i, 2, 10, QLatin1Char('0'))});
        ASSERT_TRUE(open());
        QApplication::processEvents();
        ASSERT_EQ(list()->rowCount(), count);
        EXPECT_EQ(list()->verticalScrollBar()->isVisible(), scrolls);
        // With ten rows the ninth must still be whole, so the check never goes past nine.
        const int shown = std::min(count, 9);
        // QRect::bottom() is the last pixel inside the rectangle, so the largest value that fits
        // is the height less one.
        EXPECT_LE(list()->visualItemRect(list()->item(shown - 1, 2)).bottom(),
                  list()->viewport()->height() - 1);
        EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
        child<QPushButton>(w, "cmdTutup")->click();
        QApplication::processEvents();
        // processEvents() alone may leave a deferred delete pending, and the next open() could
        // then find the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MaintainKomoditi, AnAddTakesTheNextCodeAndTheStoredRate) {
    ASSERT_TRUE(open());
    bool ok = false;
    // The result is copied out inside the callback, while the dialog is still there to be asked.
    inDialog("cmdTambah", [&](frmTambahKomoditi* d) {
        enter(d, q("minyak bakar"), q("2,5"));
        ok = d->bOK();
    });
    EXPECT_TRUE(ok);
    // Codes 01 to 06 are taken, so the new one is 07. The name was typed in small letters and is
    // stored in capitals.
    EXPECT_EQ(stored(q("MINYAK BAKAR")), q("07 2.5"));
    // Row 1, because MINYAK BAKAR sorts between GAS LPG and MINYAK TANAH: the list was refilled in
    // order, not appended to.
    EXPECT_EQ(mv::test::columnTexts(list(), 2).value(1), q("MINYAK BAKAR"));
    EXPECT_EQ(mv::test::columnTexts(list(), 3).value(1), q("2,50"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(q("|")).toStdString();
}

TEST_F(MaintainKomoditi, ChangeNeedsATickAndChangesTheTickedRow) {
    ASSERT_TRUE(open());
    // Without a tick only a message comes and no dialog, so the button is clicked directly and not
    // through inDialog().
    child<QPushButton>(w, "cmdUbah")->click();
    EXPECT_EQ(messages->texts(), QStringList{q("Pilih Salah Satu Data Yang Akan Diubah")});
    messages->clear();
    tick(5);  // SOLAR
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Up);  // the current line moves, the tick stays
    inDialog("cmdUbah", [&](frmTambahKomoditi* d) {
        EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), q("SOLAR"));
        // The dialog shows the shortest form, "0,3", where the list shows "0,30".
        EXPECT_EQ(child<QLineEdit>(d, "Text1_1")->text(), q("0,3"));
        // The row's own name is typed again, which must not count as a duplicate.
        enter(d, q("SOLAR"), q("0,35"));
        EXPECT_TRUE(d->bOK());
    });
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(q("|")).toStdString();
    EXPECT_EQ(stored(q("SOLAR")), q("04 0.35"));
    // PREMIX/SUPER TT is row 4, where Key_Up put the current line; its old rate shows that the
    // tick decided.
    EXPECT_EQ(stored(q("PREMIX/SUPER TT")), q("01 0.3"));
}

TEST_F(MaintainKomoditi, ANameHeldByAnyArticleIsRefused) {
    // A row of article 23, so the second name below is refused only if the check looks beyond
    // article 22.
    cn.execute(q("INSERT INTO JENIS_KOMODITI VALUES ('90', 'JASA MAKLON', 23, 2)"));
    ASSERT_TRUE(open());
    // Ticked once for both passes: a cancelled dialog leaves the tick, without which cmdUbah would
    // open no dialog.
    tick(5);
    for (const char* name : {"PREMIUM", "JASA MAKLON"}) {
        SCOPED_TRACE(name);
        messages->clear();
        inDialog("cmdUbah", [&](frmTambahKomoditi* d) {
            auto* box = child<QLineEdit>(d, "Text1_0");
            mv::test::typeInto(box, q(name));
            EXPECT_EQ(QApplication::focusWidget(), box);
        });
        EXPECT_EQ(messages->texts(), QStringList{q("Nama Komoditi Tersebut Telah Terdaftar")});
    }
    EXPECT_EQ(stored(q("SOLAR")), q("04 0.3"));
}

// The rate as the dialog checks it on leaving its box: the message, or the
// shortest form it then shows.
TEST_F(MaintainKomoditi, RateChecksOnLeavingTheBox) {
    // A case has either a message, when the rate is refused, or the text shown after it is
    // accepted. The edges follow two decimals: 0,004 is refused like zero while 0,01 passes, and
    // 2,567 becomes 2,57.
    struct Case {
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %", nullptr},
        {"0,004", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %", nullptr},
        {"100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", nullptr},
        {"150", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %", nullptr},
        {"", "Invalid Number Format", nullptr},
        {"99,99", nullptr, "99,99"},
        {"0,01", nullptr, "0,01"},
        {"2,567", nullptr, "2,57"},
        {"2,50", nullptr, "2,5"},
        {"07", nullptr, "7"},
    };
    ASSERT_TRUE(open());
    inDialog("cmdTambah", [&](frmTambahKomoditi* d) {
        auto* rate = child<QLineEdit>(d, "Text1_1");
        mv::test::typeInto(child<QLineEdit>(d, "Text1_0"), q("AVTUR"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            messages->clear();
            mv::test::typeInto(rate, q(c.typed));
            if (c.message) {
                EXPECT_EQ(messages->texts(), QStringList{q(c.message)});
                // A refused rate holds the focus, so the next case is typed into the same box.
                EXPECT_EQ(QApplication::focusWidget(), rate);
            } else {
                EXPECT_TRUE(messages->texts().isEmpty());
                EXPECT_EQ(rate->text(), q(c.shown));
            }
        }
        messages->clear();
        mv::test::typeInto(rate, q(""));
        // ASSERT leaves only this callback, before shown()[0] is read from an empty list;
        // inDialog() still closes the dialog.
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_EQ(messages->shown()[0].title, q("WARNING"));
        EXPECT_EQ(messages->shown()[0].icon, mv::Icon::Critical);
        // Qt::Key_unknown stands for no leaving key, so the text is seen before any rounding:
        // point, letter and minus are dropped, and the digits after "1,234" no longer go in.
        mv::test::typeInto(rate, q(".a-1,23456"), Qt::Key_unknown);
        EXPECT_EQ(rate->text(), q("1,234"));
    });
    EXPECT_EQ(rows(), 6);
}

TEST_F(MaintainKomoditi, OkFromTheNameBoxWithoutARate) {
    ASSERT_TRUE(open());
    inDialog("cmdTambah", [&](frmTambahKomoditi* d) {
        // The name box is not left and the rate box never entered, so the missing rate has to be
        // caught by cmdOK itself.
        mv::test::typeInto(child<QLineEdit>(d, "Text1_0"), q("AVTUR"), Qt::Key_unknown);
        child<QPushButton>(d, "cmdOK")->click();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), QStringList{q("Tarif Harus Diisi")});
        EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(d, "Text1_1"));
        EXPECT_FALSE(d->bOK());
    });
    EXPECT_EQ(rows(), 6);
}

// A rename of a commodity a stored SSP holds, and a change of one deleted
// since the list was filled: the one message, the dialog open, bOK false.
TEST_F(MaintainKomoditi, RefusedChangesKeepTheDialogOpen) {
    // The stored form holds SOLAR as one field of its semicolon-separated text, which is what
    // blocks the rename.
    cn.execute(
        q("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, "
          "DAT_FORM) VALUES ('1', 'D113202', '6', 1, 2009, 0, '1;2;3;4;5;6;SOLAR;8')"));
    ASSERT_TRUE(open());
    tick(5);
    inDialog("cmdUbah", [&](frmTambahKomoditi* d) {
        enter(d, q("SOLAR B"), q("1"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->bOK());
    });
    EXPECT_EQ(messages->texts(),
              QStringList{q("Nama Komoditi Tersebut Telah Dipakai, Nama Tidak Dapat Diubah")});
    // The rate typed along with the refused name is not stored either.
    EXPECT_EQ(stored(q("SOLAR")), q("04 0.3"));
    messages->clear();
    // Deleted behind the open window, whose list still shows the row and its tick.
    cn.execute(q("DELETE FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = 'SOLAR'"));
    inDialog("cmdUbah", [&](frmTambahKomoditi* d) {
        // The name is unchanged, so the rename check stays out of the way and the missing row is
        // what stops the change.
        enter(d, q("SOLAR"), q("1"));
        EXPECT_FALSE(d->bOK());
    });
    EXPECT_EQ(messages->texts(), QStringList{q("Tidak Ada Data Yang Dapat Diubah!")});
}

TEST_F(MaintainKomoditi, AFailedAddShowsOneMessageAndKeepsTheDialog) {
    ASSERT_TRUE(open());
    inDialog("cmdTambah", [&](frmTambahKomoditi* d) {
        mv::test::typeInto(child<QLineEdit>(d, "Text1_0"), q("AVTUR"));
        mv::test::typeInto(child<QLineEdit>(d, "Text1_1"), q("1"));
        // Armed only after both boxes have passed their checks, so that the fault meets the save.
        mv::FaultInjection::failTable(q("JENIS_KOMODITI"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        // Cleared before rows() reads the same table below.
        mv::FaultInjection::clear();
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->bOK());
    });
    EXPECT_EQ(rows(), 6);
}

TEST_F(MaintainKomoditi, HelpButtonAndF1ShowPage10190) {
    ASSERT_TRUE(open());
    child<QPushButton>(w, "cmdHelp")->click();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F1);
    // One call from the button and one from F1; both must carry the same page.
    ASSERT_EQ(help->calls.size(), 2);
    for (const auto& c : help->calls) EXPECT_EQ(c.context, 10190);
}

}  // namespace
