// The stock exchange list and its input dialog: what they show, what the
// name check refuses, and that a stored name is the only success.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "Shell.h"
#include "frmMaintainBursa.h"
#include "frmMenu.h"
#include "frmTambahBursa.h"
#include "mCommon.h"
#include "mv/CheckListView.h"
#include "mv/HelpService.h"
#include "mv/MenuLock.h"
#include "mv/MessageService.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Text.h"
#include "mv/test/Windows.h"

// Drives the stock exchange list and its input dialog through the main menu, against a temporary
// database, and checks both the widgets and the rows left in BURSA. The fixture seeds two rows,
// permits one menu item and swaps in recording help and scripted messages. A test calls open()
// first, because the list and dialog helpers work on the window it finds. Expectations about the
// dialog run inside the callback given to inDialog(), while it is still up; those about stored
// rows follow once it has closed.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using mv::test::child;
using mv::test::q;

namespace {

inline const QString kEmpty = q("Nama Bursa Harus Diisi");
inline const QString kTaken = q("Nama Bursa Tersebut Telah Terdaftar");

class MaintainBursa : public ::testing::Test {
  protected:
    // The order matters: the shell state is reset before the menu is built, and the permission is
    // set before refresh(), so that the menu lock is worked out from the rights this test grants.
    MaintainBursa() {
        // Clears whatever rows are there, so that the IDs are exactly 1 and 2 and the next one
        // expected is 3.
        cn.execute(q("DELETE FROM BURSA"));
        cn.execute(q("INSERT INTO BURSA (BURSA, ID) VALUES ('JAKARTA', 1), ('SURABAYA', 2)"));
        // The service is process-wide; the one replaced is kept so that the destructor can put it
        // back.
        previousHelp = mv::setHelpService(help);
        shell() = Shell{};
        menu = std::make_unique<frmMenu>();
        shell().gHakMenu.set(QLatin1StringView("smnuBursa"), true);
        mCommon::SetMenuPermission(true);
        menu->menuLock().refresh();
        menu->resize(1200, 800);
        mv::test::showActive(*menu);
    }
    // Undoes the global state, which would otherwise reach the next test. The menu goes while the
    // recording help is still installed and, as members die after this body, while the database
    // and scripted messages still exist.
    ~MaintainBursa() override {
        mCommon::SetMenuPermission(false);
        mv::FaultInjection::clear();
        menu.reset();
        mv::setHelpService(previousHelp);
    }

    // Goes through the menu action, so a locked or missing item shows up as a null result. Callers
    // wrap it in ASSERT_TRUE, since everything after it dereferences `w`.
    frmMaintainBursa* open() {
        menu->item(q("smnuBursa"))->trigger();
        QApplication::processEvents();
        w = menu->findChild<frmMaintainBursa*>();
        EXPECT_TRUE(w);
        return w;
    }
    mv::CheckListView* list() { return child<mv::CheckListView>(w, "lvBursa"); }
    QStringList names() { return mv::test::columnTexts(list(), 2); }
    // Reads the table itself rather than the list, one "ID NAME" text per row in ID order, such as
    // "1 JAKARTA".
    QStringList stored() {
        QStringList out;
        for (mv::Recordset rs = cn.query(q("SELECT ID, BURSA FROM BURSA ORDER BY ID")); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toString() + q(" ") + rs.value(1).toString();
        return out;
    }
    // Opens the dialog from "&Tambah" and runs `f` in it; the dialog closed
    // by `f` or, when it is still open after `f`, by "&Batal".
    void inDialog(std::function<void(frmTambahBursa*)> f) {
        // Registered before the click below, because the dialog opens during that click and `f`
        // has to run while it is modal.
        mv::test::whenModal([f](QWidget* d) {
            auto* dialog = qobject_cast<frmTambahBursa*>(d);
            EXPECT_TRUE(dialog);
            if (!dialog) return;
            f(dialog);
            // A dialog left open by `f` would keep the modal call from returning to the test.
            if (dialog->isVisible()) child<QPushButton>(dialog, "cmdCancel")->click();
        });
        child<QPushButton>(w, "cmdTambah")->click();
        QApplication::processEvents();
    }

    // Declared before `cn`, which is initialised from it; members are built in this order and
    // destroyed in reverse.
    mv::test::TempDatabase db;
    mv::Connection cn = db.connection();
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::RecordingHelp> help = std::make_shared<mv::RecordingHelp>();
    std::shared_ptr<mv::HelpService> previousHelp;
    std::unique_ptr<frmMenu> menu;
    // Set by open() and not owned here; the window belongs to the menu's object tree, so the
    // pointer must not be used once the window is closed.
    frmMaintainBursa* w = nullptr;
};

TEST_F(MaintainBursa, ListsTheExchangesAndLocksTheMenusUntilClosed) {
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), q("Form Maintain Bursa Efek"));
    EXPECT_EQ(mv::test::columnTexts(list(), 1), (QStringList{q("1"), q("2")}));
    EXPECT_EQ(names(), (QStringList{q("JAKARTA"), q("SURABAYA")}));
    EXPECT_EQ(menu->menuLock().count(), 1);  // the main menus locked
    w->parentWidget()->close();
    QApplication::processEvents();
    // processEvents() leaves deferred deletes queued, so they are delivered explicitly before the
    // lock count is read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu->menuLock().count(), 0);
}

TEST_F(MaintainBursa, ANewNameIsStoredAfterTwoEntersAndListed) {
    ASSERT_TRUE(open());
    bool ok = false;
    inDialog([&](frmTambahBursa* d) {
        auto* box = child<QLineEdit>(d, "Text1_0");
        // Key_unknown leaves the text without the closing Enter. Letters are raised to capitals
        // and #(_{~@ are dropped, while the blank and -./ stay, giving "MEDAN -./".
        mv::test::typeInto(box, q("medan #(_{~@-./"), Qt::Key_unknown);
        EXPECT_EQ(box->text(), q("MEDAN -./"));
        // Replaces the earlier text and ends with the first Enter, which passes the name check and
        // moves the focus to "&Ok"; the second Enter then presses that button.
        mv::test::typeInto(box, q("MEDAN"));
        EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdOK"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ok = d->bOK();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(stored(), (QStringList{q("1 JAKARTA"), q("2 SURABAYA"), q("3 MEDAN")}));
    EXPECT_EQ(mv::test::columnTexts(list(), 1), (QStringList{q("1"), q("2"), q("3")}));
    EXPECT_EQ(names().value(2), q("MEDAN"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(q("|")).toStdString();
}

// With no highest ID to count on from, numbering must still give 1.
TEST_F(MaintainBursa, AnEmptyTableStartsAtOne) {
    cn.execute(q("DELETE FROM BURSA"));
    ASSERT_TRUE(open());
    inDialog([&](frmTambahBursa* d) {
        mv::test::typeInto(child<QLineEdit>(d, "Text1_0"), q("MEDAN"));
        child<QPushButton>(d, "cmdOK")->click();
    });
    EXPECT_EQ(stored(), QStringList{q("1 MEDAN")});
    EXPECT_EQ(mv::test::columnTexts(list(), 1), QStringList{q("1")});
}

// Each refused name: its message, the focus kept in the box, "&Ok" doing
// nothing, nothing stored.
TEST_F(MaintainBursa, RefusedNamesKeepTheFocusAndStoreNothing) {
    // Blanks alone count as empty, a leading blank does not make a taken name new, and small
    // letters match the stored capitals.
    struct Case {
        const char* typed;
        QString message;
    } cases[] = {{"   ", kEmpty}, {" JAKARTA", kTaken}, {"surabaya", kTaken}};
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        inDialog([&](frmTambahBursa* d) {
            auto* box = child<QLineEdit>(d, "Text1_0");
            mv::test::typeInto(box, q(c.typed));
            EXPECT_EQ(QApplication::focusWidget(), box);
            child<QPushButton>(d, "cmdOK")->click();
            QApplication::processEvents();
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->bOK());
        });
        // One message comes from the Enter after typing and the same one again from the click on
        // "&Ok"; clearing them for each case keeps the count at two.
        EXPECT_EQ(messages->texts(), (QStringList{c.message, c.message}));
    }
    EXPECT_EQ(stored(), (QStringList{q("1 JAKARTA"), q("2 SURABAYA")}));
}

TEST_F(MaintainBursa, CancelAndEscapeCloseWithoutAWord) {
    ASSERT_TRUE(open());
    // Key_unknown stands for a click on "&Batal" here, the other pass for the Escape key.
    for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Escape}) {
        // Starts as true, so the check after the dialog fails if the callback never ran.
        bool ok = true;
        inDialog([&](frmTambahBursa* d) {
            auto* box = child<QLineEdit>(d, "Text1_0");
            // A taken name on purpose: had either way out run the name check, a message would
            // appear.
            mv::test::typeInto(box, q("JAKARTA"), Qt::Key_unknown);
            if (key == Qt::Key_Escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                child<QPushButton>(d, "cmdCancel")->click();
            QApplication::processEvents();
            EXPECT_FALSE(d->isVisible());
            ok = d->bOK();
        });
        EXPECT_FALSE(ok);
    }
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(stored().size(), 2);
}

// A check that could not run is no answer: only its own message, the focus
// stays. A failed add keeps the dialog open with the name.
TEST_F(MaintainBursa, FailuresShowOneMessageAndStoreNothing) {
    ASSERT_TRUE(open());
    inDialog([&](frmTambahBursa* d) {
        auto* box = child<QLineEdit>(d, "Text1_0");
        // With `true` the fault reaches the name check itself; the later call without it is for
        // the add.
        mv::FaultInjection::failTable(q("BURSA"), true);
        mv::test::typeInto(box, q("MEDAN"));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_FALSE(messages->texts().contains(kTaken));
        mv::FaultInjection::clear();
        QTest::keyClick(box, Qt::Key_Return);  // the check passes now
        // Drops the message of the failed check, so that the single one counted below belongs to
        // the add.
        messages->clear();
        mv::FaultInjection::failTable(q("BURSA"));
        child<QPushButton>(d, "cmdOK")->click();
        QApplication::processEvents();
        // Lifted before the dialog ends, as stored() has to read the same table afterwards.
        mv::FaultInjection::clear();
        EXPECT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->bOK());
        EXPECT_EQ(box->text(), q("MEDAN"));
    });
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(MaintainBursa, ANameTakesFiftyCharactersAndASecondDialogIsEmpty) {
    ASSERT_TRUE(open());
    inDialog([&](frmTambahBursa* d) {
        auto* box = child<QLineEdit>(d, "Text1_0");
        // One character over the limit: 51 are typed and 50 remain.
        mv::test::typeInto(box, QString(51, QLatin1Char('A')), Qt::Key_unknown);
        EXPECT_EQ(box->text().size(), 50);
    });
    // The first dialog was cancelled with its 50 characters still in the box; none of them may
    // carry over.
    inDialog([&](frmTambahBursa* d) { EXPECT_EQ(child<QLineEdit>(d, "Text1_0")->text(), QString()); });
}

TEST_F(MaintainBursa, AClickTogglesItsRowAndClearsTheOthers) {
    ASSERT_TRUE(open());
    mv::CheckListView* l = list();
    const auto click = [l](int row) {
        // The rectangle is in viewport coordinates, and the viewport is also the widget that
        // receives an item view's mouse events.
        const QRect r = l->visualItemRect(l->item(row, 1));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    click(0);
    EXPECT_EQ(mv::test::tickedRows(l), QList<int>{0});
    click(0);
    EXPECT_TRUE(mv::test::tickedRows(l).isEmpty());
    // Row 0 is ticked again so that the click on row 1 has a tick to clear; the result is {1}, not
    // {0, 1}.
    click(0);
    click(1);
    EXPECT_EQ(mv::test::tickedRows(l), QList<int>{1});
}

TEST_F(MaintainBursa, HelpButtonAndF1ShowPage10189) {
    ASSERT_TRUE(open());
    child<QPushButton>(w, "cmdHelp")->click();
    // F1 is pressed in the list rather than on the window, so the key has to work from a child
    // control too.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F1);
    // Asserted first, because the loop below would pass without checking anything if no call had
    // been recorded.
    ASSERT_EQ(help->calls.size(), 2);
    for (const auto& c : help->calls) EXPECT_EQ(c.context, 10189);
}

}  // namespace
