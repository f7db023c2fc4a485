// The keyboard of the three exchange windows: F1, the access keys and the
// fixed Enter and Tab moves, one table for all three.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "Shell.h"
#include "frmEksporSSPPBK.h"
#include "frmEksportREdEvuv.h"
#include "frmImporSSPPBK.h"
#include "mv/HelpService.h"
#include "mv/MessageService.h"
#include "mv/Services.h"
#include "mv/test/TestDatabase.h"
#include "mv/test/Windows.h"

namespace {

using mv::test::child;

// One step of the focus table: the control named `from` gets the focus and the key, and the focus
// must then stand on `to`. The names are object names, looked up in the window under test.
struct Move {
    const char* from;
    Qt::Key key;
    const char* to;
};
// The button is what gets looked up and must emit clicked; `control` only names the entry in a
// failure's trace.
struct AccessKey {
    const char* control;  // a button, or a label whose buddy is the button
    Qt::Key key;
    const char* button;
};
struct Case {
    const char* name;
    // A factory rather than a window, so that each window is built in its own turn of the loop,
    // after the fixture has set the services, and is gone before the next one is made.
    std::function<QWidget*()> make;
    int help;
    QList<Move> moves;
    QList<AccessKey> keys;  // "&Tutup" last: it closes the window
};

// Puts recording or scripted services in place of the real ones for each test. Clock, dialogs,
// help and shell() are shared by the whole process, so the destructor has to put the services
// back.
class ExchangeKeys : public ::testing::Test {
  public:
    ExchangeKeys() {
        mv::setClock(std::make_shared<mv::FixedClock>(QDateTime(QDate(2010, 3, 20), QTime(9, 0))));
        mv::setFileDialogs(std::make_shared<mv::ScriptedFileDialogs>());  // every dialog cancelled
        // The earlier service is kept, since the destructor restores it. `help` already has its
        // value here because member initializers run before the constructor's body.
        previousHelp = mv::setHelpService(help);
        // A fresh Shell drops whatever an earlier test left in the session; the taxpayer number is
        // then set on the empty one.
        shell() = Shell{};
        shell().gNPWP = QStringLiteral("012345678901000");
    }
    // The body runs before the members are destroyed, so the services are taken out while the
    // database and the messages still exist.
    ~ExchangeKeys() override {
        mv::setHelpService(previousHelp);
        mv::setFileDialogs(nullptr);
        mv::setClock(nullptr);
    }

    mv::test::TempDatabase db;
    mv::ScopedScriptedMessages messages;
    std::shared_ptr<mv::RecordingHelp> help = std::make_shared<mv::RecordingHelp>();
    std::shared_ptr<mv::HelpService> previousHelp;
};

QWidget* focused() {
    // Null when no widget has the focus, and then returned as null: the name is read only after
    // that check.
    QWidget* f = QApplication::focusWidget();
    // A picker's own line edit stands for the picker.
    return f && f->objectName().startsWith(u"qt_") ? f->parentWidget() : f;
}

// Each window goes through the same three stages: focus moves, F1, then the access keys. The
// access keys come last because the final one closes the window.
TEST_F(ExchangeKeys, HelpAccessKeysAndFixedMovesOfEveryWindow) {
    const QList<Case> cases{
        {"slip export",
         [] { return new frmEksportREdEvuv; },
         10031,
         {{"TvJnsPasal", Qt::Key_Return, "cmbMsPajak"},
          {"cmbMsPajak", Qt::Key_Return, "DtThPajak"},
          {"DtThPajak", Qt::Key_Return, "TxtPembetulan"},
          {"TvJnsPasal", Qt::Key_Tab, "cmbMsPajak"},
          {"cmbMsPajak", Qt::Key_Tab, "DtThPajak"},
          {"DtThPajak", Qt::Key_Tab, "TxtPembetulan"},
          {"TxtPembetulan", Qt::Key_Tab, "cmdLokasi"},
          {"cmdLokasi", Qt::Key_Tab, "cmdEkspor"},
          {"cmdEkspor", Qt::Key_Tab, "cmdHelp"},
          {"cmdHelp", Qt::Key_Tab, "cmdTutup"}},
         {{"cmdLokasi", Qt::Key_L, "cmdLokasi"},
          {"cmdEkspor", Qt::Key_E, "cmdEkspor"},
          {"cmdHelp", Qt::Key_H, "cmdHelp"},
          {"cmdTutup", Qt::Key_T, "cmdTutup"}}},
        {"SSP/PBK export",
         [] { return new frmEksporSSPPBK; },
         10137,
         {{"cmbSPT", Qt::Key_Return, "cmbMsPajak"},
          {"cmbMsPajak", Qt::Key_Return, "DtThPajak"},
          {"DtThPajak", Qt::Key_Return, "lstSSP"},
          {"cmbSPT", Qt::Key_Tab, "cmbMsPajak"},
          {"cmbMsPajak", Qt::Key_Tab, "DtThPajak"},
          {"DtThPajak", Qt::Key_Tab, "lstSSP"}},
         {{"cmdEkspor", Qt::Key_E, "cmdEkspor"},
          {"cmdHelp", Qt::Key_H, "cmdHelp"},
          {"cmdTutup", Qt::Key_T, "cmdTutup"}}},
        {"SSP/PBK import",
         [] { return new frmImporSSPPBK; },
         10135,
         {{"optPasal_0", Qt::Key_Return, "cmbMsPajak"},
          {"optPasal_4", Qt::Key_Return, "cmbMsPajak"},
          {"optPasal_0", Qt::Key_Tab, "cmbMsPajak"},
          {"optPasal_3", Qt::Key_Tab, "cmbMsPajak"},
          {"cmbMsPajak", Qt::Key_Tab, "DtThPajak"},
          {"DtThPajak", Qt::Key_Tab, "cmdBrowse"}},
         {{"optPasal_0", Qt::Key_1, "optPasal_0"},
          {"optPasal_1", Qt::Key_2, "optPasal_1"},
          {"optPasal_2", Qt::Key_3, "optPasal_2"},
          {"optPasal_3", Qt::Key_4, "optPasal_3"},
          {"optPasal_4", Qt::Key_5, "optPasal_4"},
          {"cmdBrowse", Qt::Key_C, "cmdBrowse"},
          {"cmdLoad", Qt::Key_D, "cmdLoad"},
          {"cmdInsert", Qt::Key_I, "cmdInsert"},
          {"cmdHelp", Qt::Key_H, "cmdHelp"},
          {"cmdTutup", Qt::Key_T, "cmdTutup"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the three windows, and the counts of 1 and 2 below are meant
        // per window.
        help->calls.clear();
        // With WA_DeleteOnClose the window may destroy itself once closed; the QPointer then turns
        // null instead of dangling.
        QPointer<QWidget> w = c.make();
        w->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(mv::test::showActive(*w));

        for (const Move& m : c.moves) {
            SCOPED_TRACE(std::string(m.from) + (m.key == Qt::Key_Tab ? " Tab" : " Enter"));
            auto* from = child<QWidget>(w, m.from);
            // The focus is set anew for every move, so a failed move does not spoil the ones after
            // it.
            from->setFocus();
            QTest::keyClick(from, m.key);
            EXPECT_EQ(focused(), child<QWidget>(w, m.to));
        }

        // F1 goes to whichever control the last move left focused, not to the window itself.
        QTest::keyClick(focused(), Qt::Key_F1);
        ASSERT_EQ(help->calls.size(), 1);
        EXPECT_EQ(help->calls[0].context, c.help);

        for (const AccessKey& k : c.keys) {
            SCOPED_TRACE(k.control);
            ASSERT_TRUE(w);
            auto* button = child<QAbstractButton>(w, k.button);
            // Buttons that wait for a file are tried too: the key must reach them.
            button->setEnabled(true);
            // The spy has to exist before the key is sent, or a click emitted at once would be
            // missed.
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(focused(), k.key, Qt::AltModifier);
            // A button reached by its shortcut may emit clicked only after a short animation. The
            // count catches a click already made; otherwise the test waits up to one second for
            // it.
            EXPECT_TRUE(clicked.count() == 1 || clicked.wait(1000));
        }
        // "&Help" reached the same page as F1; "&Tutup" closed the window.
        ASSERT_EQ(help->calls.size(), 2);
        EXPECT_EQ(help->calls[1].context, c.help);
        QApplication::processEvents();
        // Closing may have destroyed the window or only hidden it with its deletion pending; both
        // count as closed, and isNull() is asked first so that a null pointer is not followed.
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        // Does nothing if the window is already gone; otherwise it frees it now, before the next
        // window is opened.
        delete w.data();
    }
}

}  // namespace
